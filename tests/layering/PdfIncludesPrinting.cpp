// Allowed: the pdf library places fields as the print layout prints them.
#include "printing/PlanPage.h"
