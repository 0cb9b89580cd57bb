// Forbidden: the pdf library knows no window.
#include "editor/Start.h"
