#include "toolkit/events/Handler.h"

#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

#include <exception>

namespace toolkit {

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& error) {
        MsgBox(QString::fromUtf8(error.what()), error.isNotice() ? vbInformation : vbCritical);
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
    }
}

void skipOnFailure(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
        // What the step had not changed stays as it was; the sequence goes on.
    }
}

} // namespace toolkit
