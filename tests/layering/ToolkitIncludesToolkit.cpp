// Allowed: the toolkit includes its own headers.
#include "toolkit/units/Twips.h"
