#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Points one of the user's XDG folders (XDG_CONFIG_HOME, XDG_CACHE_HOME) at a temporary folder for the
// lifetime of the object, so that what the program keeps there is the test's own; the variable comes back as
// it was.
class XdgHome {
public:
    explicit XdgHome(const char* variable);
    ~XdgHome();
    XdgHome(const XdgHome&) = delete;
    XdgHome& operator=(const XdgHome&) = delete;

    QString path() const { return folder_.path(); }

private:
    QByteArray variable_;
    QTemporaryDir folder_;
    bool wasSet_;
    QByteArray previous_;
};

} // namespace testsupport
