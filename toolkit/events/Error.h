#pragma once

#include <QString>

#include <stdexcept>

namespace toolkit {

// A failure the platform reports to the program (a picture that cannot be read, a printer that is
// missing). Its message is Hungarian and is shown to the user as it stands. A notice stops the
// handler too but reports no failure ("there is nothing to print"): it is shown with the
// information icon instead of the error icon.
class Error : public std::runtime_error {
public:
    enum class Kind { Failure, Notice };

    explicit Error(const QString& message, Kind kind = Kind::Failure)
        : std::runtime_error(message.toStdString()), kind_(kind)
    {
    }

    bool isNotice() const noexcept { return kind_ == Kind::Notice; }

private:
    Kind kind_;
};

} // namespace toolkit
