// Forbidden: Poppler is the pdf module's own; the pdf library reaches it only through the module it loads.
#include <poppler-qt6.h>
