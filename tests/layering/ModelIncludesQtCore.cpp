// Allowed: the model uses QtCore.
#include <QString>
