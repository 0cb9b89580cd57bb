#pragma once

#include <QString>

#include <stdexcept>

namespace toolkit {

// A failure the platform reports to the program (a picture that cannot be read, a printer that is
// missing). Its message is Hungarian and is shown to the user as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace toolkit
