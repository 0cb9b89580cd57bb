/*
 * Keeps a registry in memory as a map from each key's full name (its root in hex, then its
 * case-folded path) to the key's values, and a second map from each open handle to the key it
 * leads to. addKey and setValue fill the key map. openKey resolves its root handle through
 * resolve, checks that the key exists and that the write rule allows it, then hands out a new
 * handle. queryValue and closeKey resolve handles the same way. The predefined roots count as
 * handles without being opened, and closing one does nothing. Names are folded once on the way in,
 * so every lookup compares folded text.
 */
#include "toolkit/registry/MemoryRegistry.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace toolkit {

namespace {

// These four handles resolve and close without any openKey call.
constexpr std::array predefinedRoots{HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};

bool isPredefinedRoot(HKEY handle)
{
    return std::find(predefinedRoots.begin(), predefinedRoots.end(), handle) != predefinedRoots.end();
}

// Names are matched without regard to letter case; empty parts of a path ("a\\b", "\a") are
// dropped.
QString foldedPath(const QString& path)
{
    // For example "\\Software\\\\X\\" becomes "software\\x", so paths spelled differently reach
    // the same key.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toCaseFolded();
}

} // namespace

QString MemoryRegistry::fullName(HKEY root, const QString& folded)
{
    // The root is written in lowercase hex without a prefix: HKEY_LOCAL_MACHINE gives "80000002",
    // and an empty path leaves just that, the root key itself.
    return joined(QString::number(root, 16), folded);
}

QString MemoryRegistry::joined(const QString& parent, const QString& child)
{
    // An empty side adds no separator: joined("", "a") and joined("a", "") both give "a", so an
    // empty subKey reopens the parent key.
    if (parent.isEmpty() || child.isEmpty()) {
        return parent + child;
    }
    return parent + QLatin1Char('\\') + child;
}

void MemoryRegistry::addKey(HKEY root, const QString& keyPath)
{
    // A key implies every key above it, as a folder implies its parents.
    QString path;
    // operator[] makes an empty value map only when the key is missing and keeps an existing key's
    // values. The root's own entry comes first, so openKey(root, "") finds it.
    keys_[fullName(root, path)];
    // For example "A\\B" under HKEY_LOCAL_MACHINE adds "80000002\\a" and then "80000002\\a\\b".
    for (const QString& part : foldedPath(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        path = joined(path, part);
        keys_[fullName(root, path)];
    }
}

void MemoryRegistry::setText(HKEY root, const QString& keyPath, const QString& valueName, const QString& text)
{
    QByteArray data = text.toLocal8Bit();
    // The zero counts in the stored size, so "ab" is stored as 3 bytes.
    data.append('\0');
    setValue(root, keyPath, valueName, REG_SZ, data);
}

void MemoryRegistry::setNumber(HKEY root, const QString& keyPath, const QString& valueName, std::uint32_t number)
{
    // REG_DWORD is stored little-endian.
    QByteArray data;
    // For example 0x01020304 is stored as the bytes 04 03 02 01.
    for (unsigned shift = 0; shift < 32U; shift += 8U) {
        data.append(static_cast<char>((number >> shift) & 0xFFU));
    }
    setValue(root, keyPath, valueName, REG_DWORD, data);
}

void MemoryRegistry::setValue(HKEY root, const QString& keyPath, const QString& valueName, std::uint32_t type,
                              const QByteArray& data)
{
    // The key and its parents must exist first; setting the same folded value name again replaces
    // the earlier value.
    addKey(root, keyPath);
    keys_[fullName(root, foldedPath(keyPath))][valueName.toCaseFolded()] = Value{type, data};
}

bool MemoryRegistry::resolve(HKEY handle, OpenKey& key) const
{
    // A root resolves to itself with an empty path; an unknown handle yields false and leaves key
    // as it was.
    if (isPredefinedRoot(handle)) {
        key = OpenKey{handle, QString()};
        return true;
    }
    const auto open = openKeys_.find(handle);
    if (open == openKeys_.end()) {
        return false;
    }
    key = open->second;
    return true;
}

LSTATUS MemoryRegistry::openKey(HKEY root, const QString& subKey, REGSAM access, HKEY& opened)
{
    OpenKey parent;
    if (!resolve(root, parent)) {
        return ERROR_INVALID_HANDLE;
    }
    // The path is taken relative to whatever the root handle leads to, so subkeys of an opened key
    // are reached by joining.
    const OpenKey key{parent.root, joined(parent.path, foldedPath(subKey))};
    if (!keys_.contains(fullName(key.root, key.path))) {
        return ERROR_FILE_NOT_FOUND;
    }
    // The key must exist before the rights are checked, so a missing key gives
    // ERROR_FILE_NOT_FOUND even when writing is asked for. Read rights pass under any root.
    if ((access & KEY_WRITE_RIGHTS) != 0U && key.root != HKEY_CURRENT_USER) {
        return ERROR_ACCESS_DENIED;
    }
    // Every open gets a fresh number, even when the same key is opened again, so each handle has
    // to be closed on its own to bring openKeyCount back down.
    opened = nextHandle_;
    nextHandle_ += 4U;
    openKeys_[opened] = key;
    return ERROR_SUCCESS;
}

LSTATUS MemoryRegistry::queryValue(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                                   std::uint32_t& size)
{
    OpenKey where;
    if (!resolve(key, where)) {
        return ERROR_INVALID_HANDLE;
    }
    const auto found = keys_.find(fullName(where.root, where.path));
    if (found == keys_.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const auto value = found->second.find(valueName.toCaseFolded());
    if (value == found->second.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    const QByteArray& bytes = value->second.data;
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    // The room is the smaller of size and the span, so a size larger than the span cannot copy
    // past it. For example, a 3-byte value with size 2 returns ERROR_MORE_DATA with type set, size
    // 3, and nothing copied.
    const std::size_t room = std::min<std::size_t>(size, data.size());
    type = value->second.type;
    size = needed;
    if (needed > room) {
        return ERROR_MORE_DATA;
    }
    std::memcpy(data.data(), bytes.constData(), needed);
    return ERROR_SUCCESS;
}

LSTATUS MemoryRegistry::closeKey(HKEY key)
{
    if (isPredefinedRoot(key)) {
        return ERROR_SUCCESS;
    }
    // A handle that is unknown or already closed gives ERROR_INVALID_HANDLE.
    return openKeys_.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace toolkit
