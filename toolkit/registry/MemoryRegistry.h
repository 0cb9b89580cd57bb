#pragma once

#include "toolkit/registry/Registry.h"

#include <QByteArray>

#include <map>
#include <set>

namespace toolkit {

// A registry held in memory. The system's registry is one of these, filled at start with what the
// machine offers; tests fill their own. As for an ordinary user's account, only
// HKEY_CURRENT_USER may be opened for writing: asking for a write right under any other root is
// refused with ERROR_ACCESS_DENIED.
class MemoryRegistry final : public Registry {
public:
    // Adds a key (and the keys above it) without values.
    void addKey(HKEY root, const QString& keyPath);
    // Sets a value, adding its key. Texts are stored as the system's 8-bit encoding of the text
    // followed by a terminating zero, as REG_SZ.
    void setText(HKEY root, const QString& keyPath, const QString& valueName, const QString& text);
    void setNumber(HKEY root, const QString& keyPath, const QString& valueName, std::uint32_t number);
    void setValue(HKEY root, const QString& keyPath, const QString& valueName, std::uint32_t type,
                  const QByteArray& data);

    // How many opened keys are not closed yet.
    int openKeyCount() const { return static_cast<int>(openKeys_.size()); }

    LSTATUS openKey(HKEY root, const QString& subKey, REGSAM access, HKEY& opened) override;
    LSTATUS queryValue(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                       std::uint32_t& size) override;
    LSTATUS closeKey(HKEY key) override;

private:
    struct Value {
        std::uint32_t type = REG_NONE;
        QByteArray data;
    };
    struct OpenKey {
        HKEY root = 0;
        QString path; // case-folded, without leading or trailing backslashes
    };
    using Values = std::map<QString, Value>; // by case-folded value name

    // The full name of a key: its root and its folded path, e.g. "80000002\software\x".
    static QString fullName(HKEY root, const QString& foldedPath);
    static QString joined(const QString& parent, const QString& child);
    // Where a handle leads: a predefined root or an open key.
    bool resolve(HKEY handle, OpenKey& key) const;

    std::map<QString, Values> keys_;
    std::map<HKEY, OpenKey> openKeys_;
    HKEY nextHandle_ = 0x1000U;
};

} // namespace toolkit
