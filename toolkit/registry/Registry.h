#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

namespace toolkit {

// The registry as the program reads it: keys under a few predefined roots, each key holding named,
// typed values. Only the three calls the program makes are offered: open a key, read a value,
// close the key. The numbers below are the classic ones, so the program's calls read as written.
using HKEY = std::uint32_t;
using REGSAM = std::uint32_t;
using LSTATUS = std::int32_t;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000U;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001U;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002U;
inline constexpr HKEY HKEY_USERS = 0x80000003U;

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

// Access rights asked for when a key is opened.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001U;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002U;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004U;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008U;
inline constexpr REGSAM KEY_NOTIFY = 0x0010U;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020U;
inline constexpr REGSAM READ_CONTROL = 0x00020000U;
inline constexpr REGSAM KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
// The rights that change a key; asking for any of them where the account may not write fails.
inline constexpr REGSAM KEY_WRITE_RIGHTS = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

// Value types.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// One registry. The program uses the system's (see SystemRegistry.h); tests install one filled with
// their own values with setRegistry(). Key and value names are matched without regard to letter
// case; key paths are separated by backslashes.
class Registry {
public:
    virtual ~Registry() = default;
    // Opens subKey under root (a predefined root or a key opened before); an empty subKey opens
    // root itself again. On success the new handle is stored in opened.
    virtual LSTATUS openKey(HKEY root, const QString& subKey, REGSAM access, HKEY& opened) = 0;
    // Reads a value into data. On entry size is the room offered (at most data.size()); on return
    // it is the value's size in bytes, a text's terminating zero included, and type its type. When
    // the room is too small nothing is copied, size is the room needed and ERROR_MORE_DATA results.
    virtual LSTATUS queryValue(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                               std::uint32_t& size) = 0;
    virtual LSTATUS closeKey(HKEY key) = 0;
};

Registry& registry();
// Installs another registry and returns the one it replaces.
std::unique_ptr<Registry> setRegistry(std::unique_ptr<Registry> replacement);

// The program's own calls, on the installed registry.
LSTATUS RegOpenKeyExA(HKEY root, const QString& subKey, REGSAM samDesired, HKEY& result);
LSTATUS RegQueryValueExA(HKEY key, const QString& valueName, std::uint32_t& type, std::span<char> data,
                         std::uint32_t& size);
LSTATUS RegCloseKey(HKEY key);

} // namespace toolkit
