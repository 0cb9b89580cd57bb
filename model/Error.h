#pragma once

#include <QString>

#include <stdexcept>

namespace model {

// The one way the model reports a failure: it throws model::Error. The message is Hungarian, ready to
// show to the user as it is, and names what failed (the file and the reason, or the field and its value).
// Nothing has been written when a value is rejected; a failed file change leaves the file as it was.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);

    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// The system's description of an errno value, for the reason part of a message.
QString systemReason(int error);

} // namespace model
