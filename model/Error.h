#pragma once

#include <QString>

#include <stdexcept>

namespace model {

// The one way the model reports a failure: it throws model::Error. It is not toolkit::Error because
// neither layer may know the other (the model has no widgets, the toolkit no templates); the window's
// handler guard shows both alike, as standard exceptions. The message is Hungarian, ready to
// show to the user as it is, and names what failed (the file and the reason, or the field and its value).
// Nothing has been written when a value is rejected; a failed file change leaves the file as it was,
// unless changeLanded() says the new file is already in place.
class Error : public std::runtime_error {
public:
    // Whether a file change is in place although it failed: the new file was renamed over the old
    // one, and only making that durable on disk (syncing the folder) failed.
    enum class Change { Lost, Landed };

    explicit Error(const QString& message, Change change = Change::Lost);

    const QString& message() const noexcept { return message_; }
    bool changeLanded() const noexcept { return change_ == Change::Landed; }

private:
    QString message_;
    Change change_;
};

// A failure that lies in one field's text (a number in words that is no number, fields copying each other in
// a circle): `slot` is the field, so that a caller filling fields from elsewhere can say where the text came from.
class FieldError : public Error {
public:
    FieldError(const QString& message, int slot) : Error(message), slot_(slot) {}
    int slot() const noexcept { return slot_; }

private:
    int slot_;
};

// The system's description of an errno value, for the reason part of a message.
QString systemReason(int error);

} // namespace model
