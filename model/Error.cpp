#include "model/Error.h"

#include <system_error>

namespace model {

Error::Error(const QString& message, Change change)
    : std::runtime_error(message.toStdString()), message_(message), change_(change)
{
}

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace model
