// Forbidden: the model knows no widgets.
#include <QWidget>
