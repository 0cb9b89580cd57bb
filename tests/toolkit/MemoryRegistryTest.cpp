// The in-memory registry: opening keys, reading values, closing, and the rights an ordinary account has.

#include "tests/support/CaseName.h"
#include "toolkit/registry/MemoryRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using toolkit::ERROR_ACCESS_DENIED;
using toolkit::ERROR_FILE_NOT_FOUND;
using toolkit::ERROR_INVALID_HANDLE;
using toolkit::ERROR_MORE_DATA;
using toolkit::ERROR_SUCCESS;
using toolkit::HKEY;
using toolkit::HKEY_CURRENT_USER;
using toolkit::HKEY_LOCAL_MACHINE;
using toolkit::KEY_READ;
using toolkit::KEY_SET_VALUE;
using toolkit::LSTATUS;
using toolkit::MemoryRegistry;
using toolkit::REGSAM;
using toolkit::REG_DWORD;
using toolkit::REG_NONE;
using toolkit::REG_SZ;

// The key the fixture fills and most tests open; the OpenKeyTest cases reach it again through
// other spellings of the same path.
const QString SharedTools = QStringLiteral("SOFTWARE\\Vendor\\Tools");

// Each test gets a fresh registry holding two values under HKEY_LOCAL_MACHINE, so no key is open
// at the start and openKeyCount starts from zero.
class MemoryRegistryTest : public ::testing::Test {
protected:
    MemoryRegistryTest()
    {
        // Stored as text and read back as REG_SZ with a terminating zero: 13 characters plus one
        // give the 14 bytes the tests expect.
        registry.setText(HKEY_LOCAL_MACHINE, SharedTools, QStringLiteral("Path"), QStringLiteral("/usr/bin/tool"));
        // Four distinct bytes make the byte order of the read-back value visible: little-endian
        // puts 0x04 first and 0x01 last.
        registry.setNumber(HKEY_LOCAL_MACHINE, SharedTools, QStringLiteral("Count"), 0x01020304U);
    }

    // Opens a key for reading and returns the status.
    LSTATUS open(HKEY root, const QString& subKey, HKEY& key, REGSAM access = KEY_READ)
    {
        // access defaults to KEY_READ, so only OpenKeyTest asks for other rights; the handle comes
        // back through key.
        return registry.openKey(root, subKey, access, key);
    }

    MemoryRegistry registry;
};

TEST_F(MemoryRegistryTest, ReadsATextWithItsTerminatingZero)
{
    HKEY key = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, key), ERROR_SUCCESS);
    std::array<char, 64> buffer{};
    // Filling after zeroing lets the test see exactly how many bytes queryValue wrote.
    buffer.fill('x');
    // size is in and out: it offers 64 bytes of room and comes back as the number of bytes the
    // value holds.
    std::uint32_t size = 64;
    std::uint32_t type = REG_NONE;
    ASSERT_EQ(registry.queryValue(key, QStringLiteral("Path"), type, buffer, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 14U); // "/usr/bin/tool" and its zero
    EXPECT_EQ(std::memcmp(buffer.data(), "/usr/bin/tool\0", 14), 0);
    // Index 14 is the first byte past the value.
    EXPECT_EQ(buffer.at(14), 'x'); // nothing beyond the value is touched
    EXPECT_EQ(registry.closeKey(key), ERROR_SUCCESS);
}

TEST_F(MemoryRegistryTest, ReadsANumberLittleEndian)
{
    HKEY key = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, key), ERROR_SUCCESS);
    std::array<char, 8> buffer{};
    std::uint32_t size = 8;
    std::uint32_t type = REG_NONE;
    ASSERT_EQ(registry.queryValue(key, QStringLiteral("Count"), type, buffer, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // ASSERT, because the memcmp below reads four bytes.
    ASSERT_EQ(size, 4U);
    EXPECT_EQ(std::memcmp(buffer.data(), "\x04\x03\x02\x01", 4), 0);
}

TEST_F(MemoryRegistryTest, TooLittleRoomCopiesNothingAndTellsTheRoomNeeded)
{
    HKEY key = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, key), ERROR_SUCCESS);
    // The room offered is the smaller of the size given and the buffer; the text needs 14 bytes.
    struct Room {
        std::uint32_t sizeGiven;
        std::size_t bufferLength;
    };
    // Both cases fall one or more bytes short of 14. Given 13 with a 64-byte buffer, the size is
    // too small; given 100 with a 10-byte span, the span is, so the registry may not trust the
    // size beyond the buffer.
    for (const Room room : {Room{13, 64}, Room{100, 10}}) {
        std::array<char, 64> buffer{};
        std::uint32_t size = room.sizeGiven;
        std::uint32_t type = REG_NONE;
        // first(bufferLength) hands queryValue a view of only the leading bytes, so the view's
        // length is the buffer it sees.
        EXPECT_EQ(registry.queryValue(key, QStringLiteral("Path"), type, std::span<char>(buffer).first(room.bufferLength),
                                      size),
                  ERROR_MORE_DATA)
            << room.sizeGiven;
        // On ERROR_MORE_DATA the size is rewritten to the full 14 bytes, so a caller can retry
        // with enough room.
        EXPECT_EQ(size, 14U) << room.sizeGiven;
        // The buffer starts zeroed, so a zero at index 0 shows that not even part of the text was
        // copied.
        EXPECT_EQ(buffer.at(0), '\0') << room.sizeGiven;
    }
}

struct OpenCase {
    const char* name;
    HKEY root;
    QString subKey;
    REGSAM access;
    LSTATUS expected;
};

class OpenKeyTest : public MemoryRegistryTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenKeyTest, AnswersAsTheWindowsRegistryDoes)
{
    // This key exists only for these cases; other_root still fails because SharedTools lives only
    // under HKEY_LOCAL_MACHINE.
    registry.addKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Brevaro"));
    const OpenCase& c = GetParam();
    HKEY key = 0;
    EXPECT_EQ(open(c.root, c.subKey, key, c.access), c.expected);
    // A refused open leaves no handle behind, so the count is 1 only on success.
    EXPECT_EQ(registry.openKeyCount(), c.expected == ERROR_SUCCESS ? 1 : 0);
}

// Paths match ignoring case, and leading, doubled and trailing backslashes are ignored. A parent
// key or the empty path opens too, while a root value that is no known root gives
// ERROR_INVALID_HANDLE rather than not found.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenKeyTest,
    ::testing::Values(
        OpenCase{"exact", HKEY_LOCAL_MACHINE, SharedTools, KEY_READ, ERROR_SUCCESS},
        OpenCase{"other_case", HKEY_LOCAL_MACHINE, QStringLiteral("software\\VENDOR\\tools"), KEY_READ, ERROR_SUCCESS},
        OpenCase{"extra_backslashes", HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\\\Vendor\\Tools\\"), KEY_READ,
                 ERROR_SUCCESS},
        OpenCase{"key_above", HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE"), KEY_READ, ERROR_SUCCESS},
        OpenCase{"root_itself", HKEY_LOCAL_MACHINE, QString(), KEY_READ, ERROR_SUCCESS},
        OpenCase{"missing", HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Vendor\\Other"), KEY_READ,
                 ERROR_FILE_NOT_FOUND},
        OpenCase{"other_root", HKEY_CURRENT_USER, SharedTools, KEY_READ, ERROR_FILE_NOT_FOUND},
        OpenCase{"not_a_handle", 0x1234U, SharedTools, KEY_READ, ERROR_INVALID_HANDLE},
        // An ordinary account may read under HKEY_LOCAL_MACHINE but not change it; asking for the
        // right to change anything there is refused, under its own root it is granted.
        OpenCase{"write_local_machine", HKEY_LOCAL_MACHINE, SharedTools, 0x2003FU, ERROR_ACCESS_DENIED},
        OpenCase{"set_value_local_machine", HKEY_LOCAL_MACHINE, SharedTools, KEY_READ | KEY_SET_VALUE,
                 ERROR_ACCESS_DENIED},
        OpenCase{"write_current_user", HKEY_CURRENT_USER, QStringLiteral("Software\\Brevaro"), 0x2003FU,
                 ERROR_SUCCESS}),
    testsupport::CaseName());

TEST_F(MemoryRegistryTest, OpensASubKeyOfAnOpenedKey)
{
    HKEY software = 0;
    // "Software" differs in case from the stored "SOFTWARE", yet it opens.
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, QStringLiteral("Software"), software), ERROR_SUCCESS);
    HKEY tools = 0;
    // A handle from openKey serves as a root: the path is resolved below it, again ignoring case.
    ASSERT_EQ(open(software, QStringLiteral("vendor\\tools"), tools), ERROR_SUCCESS);
    EXPECT_NE(tools, software);
    std::array<char, 64> buffer{};
    std::uint32_t size = 64;
    std::uint32_t type = REG_NONE;
    // Value names also match ignoring case: "PATH" finds "Path".
    EXPECT_EQ(registry.queryValue(tools, QStringLiteral("PATH"), type, buffer, size), ERROR_SUCCESS);
    // Opening through a key does not close it; the parent and the child stay counted.
    EXPECT_EQ(registry.openKeyCount(), 2);
}

TEST_F(MemoryRegistryTest, QueryAnswersForMissingValuesAndBadHandles)
{
    HKEY key = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, key), ERROR_SUCCESS);
    std::array<char, 64> buffer{};
    std::uint32_t size = 64;
    std::uint32_t type = REG_NONE;
    EXPECT_EQ(registry.queryValue(key, QStringLiteral("Nothing"), type, buffer, size), ERROR_FILE_NOT_FOUND);
    // key + 1 is not a handle this test opened, so it is refused rather than taken as some other
    // key.
    EXPECT_EQ(registry.queryValue(key + 1, QStringLiteral("Path"), type, buffer, size), ERROR_INVALID_HANDLE);
}

TEST_F(MemoryRegistryTest, AClosedKeyCannotBeUsedOrClosedAgain)
{
    HKEY key = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, key), ERROR_SUCCESS);
    EXPECT_EQ(registry.openKeyCount(), 1);
    EXPECT_EQ(registry.closeKey(key), ERROR_SUCCESS);
    EXPECT_EQ(registry.openKeyCount(), 0);
    // After its first close the handle is invalid, so a second close reports ERROR_INVALID_HANDLE.
    EXPECT_EQ(registry.closeKey(key), ERROR_INVALID_HANDLE);
    std::array<char, 64> buffer{};
    std::uint32_t size = 64;
    std::uint32_t type = REG_NONE;
    EXPECT_EQ(registry.queryValue(key, QStringLiteral("Path"), type, buffer, size), ERROR_INVALID_HANDLE);
}

TEST_F(MemoryRegistryTest, EachOpeningGetsItsOwnHandle)
{
    HKEY first = 0;
    HKEY second = 0;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, first), ERROR_SUCCESS);
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, SharedTools, second), ERROR_SUCCESS);
    // Two openings of one path get distinct handles, and closing one leaves the other counted.
    EXPECT_NE(first, second);
    EXPECT_EQ(registry.closeKey(first), ERROR_SUCCESS);
    EXPECT_EQ(registry.openKeyCount(), 1);
}

} // namespace
