#pragma once

#include "toolkit/shell/Shell.h"

namespace toolkit {

// The real shell on a freedesktop system: addresses go to the desktop's default handler
// (QDesktopServices, which asks xdg-open or the desktop portal), programs start detached.
class DesktopShell final : public Shell {
public:
    bool openAddress(const QString& address) override;
    bool startProgram(const QString& path) override;
    QString findProgram(const QString& name) override;
};

} // namespace toolkit
