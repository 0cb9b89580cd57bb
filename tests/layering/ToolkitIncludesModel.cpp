// Forbidden: the toolkit knows nothing of templates, so the model's headers are out of its reach.
#include "model/Nyomtatvany.h"
