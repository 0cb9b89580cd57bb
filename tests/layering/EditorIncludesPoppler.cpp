// Forbidden: Poppler is the pdf module's own; the window reaches PDF files only through the pdf library.
#include <poppler-qt6.h>
