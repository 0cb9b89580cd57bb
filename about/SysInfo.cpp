#include "about/SysInfo.h"

#include "toolkit/app/App.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/shell/Shell.h"

#include <array>

namespace about {

namespace {

// Closes an opened key when the look-up ends, whichever way it ends.
class OpenedKey {
public:
    explicit OpenedKey(toolkit::HKEY key) : key_(key) {}
    ~OpenedKey() { toolkit::RegCloseKey(key_); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    toolkit::HKEY get() const { return key_; }

private:
    toolkit::HKEY key_;
};

// The text buffer the value is read into, in characters.
constexpr std::uint32_t ValueBufferSize = 1024;

bool findSysInfoPath(QString& path)
{
    if (GetKeyValue(toolkit::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)) {
        return true;
    }
    // The second place names a folder of Windows style; the program file is looked for in it as
    // the folder's name followed by a backslash and the file name.
    QString folder;
    if (GetKeyValue(toolkit::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), folder)) {
        const QString candidate = folder + QStringLiteral("\\MSINFO32.EXE");
        if (toolkit::shell().fileExists(candidate)) {
            path = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

bool GetKeyValue(toolkit::HKEY root, const QString& keyName, const QString& valueName, QString& keyValue)
{
    keyValue.clear();
    toolkit::HKEY opened = 0;
    if (toolkit::RegOpenKeyExA(root, keyName, toolkit::KEY_READ, opened) != toolkit::ERROR_SUCCESS) {
        return false;
    }
    const OpenedKey key(opened);

    std::array<char, ValueBufferSize> buffer{};
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = toolkit::REG_NONE;
    if (toolkit::RegQueryValueExA(key.get(), valueName, type, buffer, size) != toolkit::ERROR_SUCCESS) {
        return false;
    }
    // Only text is read; a number or any other kind of value counts as not found.
    if (type != toolkit::REG_SZ) {
        return false;
    }
    // The size counts the terminating zero when the value was stored with one.
    if (size > 0 && buffer.at(size - 1) == '\0') {
        --size;
    }
    keyValue = QString::fromLocal8Bit(buffer.data(), static_cast<qsizetype>(size));
    return true;
}

void StartSysInfo()
{
    QString path;
    if (findSysInfoPath(path) && toolkit::shell().startProgram(path)) {
        return;
    }
    toolkit::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), toolkit::vbOKOnly,
                    toolkit::App::Title());
}

} // namespace about
