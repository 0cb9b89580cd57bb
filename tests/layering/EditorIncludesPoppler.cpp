// Forbidden: Poppler is the pdf library's own; the window reaches PDF files only through it.
#include <poppler-qt6.h>
