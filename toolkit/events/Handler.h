#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace toolkit {

// Runs one event handler to its end. A failure that escapes it (an unreadable number, a file that
// cannot be written, a picture that cannot be loaded) stops that handler only: its message is shown
// in a message box and the program goes on with the next event.
void runHandler(const std::function<void()>& handler);

// Runs one step of a sequence that goes on when a step fails (loading a template, filling the About
// window): the failure leaves that step out, without a message.
void skipOnFailure(const std::function<void()>& step);

// Connects a control's event to a handler that runs under runHandler.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto... args) {
        runHandler([&] { handler(args...); });
    });
}

} // namespace toolkit
