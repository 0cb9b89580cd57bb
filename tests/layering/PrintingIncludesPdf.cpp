// Forbidden: the print layout draws any picture and knows nothing of PDF files.
#include "pdf/PdfPage.h"
