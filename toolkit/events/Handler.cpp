#include "toolkit/events/Handler.h"

#include "toolkit/dialogs/Dialogs.h"

#include <exception>

namespace toolkit {

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
    }
}

} // namespace toolkit
