/*
 * Checks the Windows-1250 conversion, fixed-length text fields and space trimming. The conversion
 * tests go both ways over named letters, undefined bytes and all 256 byte values. They also check
 * that unconvertible characters become '?' and that unstorableCharacters names exactly those
 * characters. The FixedText tests pad or cut text to the field length and keep raw bytes. The trim
 * tests show that only U+0020 is removed.
 */
#include "model/FixedText.h"
#include "model/Trim.h"
#include "model/Windows1250.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using model::FixedText;
using model::fromWindows1250;
using model::toWindows1250;
using model::trimSpaces;
using model::trimTrailingSpaces;
using model::trimmedEquals;
using model::unstorableCharacters;

// The cast to char makes values above 0x7F the byte of that number, such as 0xF5 for ő.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

struct CharacterCase {
    char16_t character;
    int byte;
};

// Hungarian letters, the euro sign and typographic marks at their Windows-1250 places.
constexpr CharacterCase kCharacters[] = {
    {u'A', 0x41},    {u'á', 0xE1},    {u'Á', 0xC1},    {u'é', 0xE9},    {u'É', 0xC9},    {u'í', 0xED},
    {u'Í', 0xCD},    {u'ó', 0xF3},    {u'Ó', 0xD3},    {u'ö', 0xF6},    {u'Ö', 0xD6},    {u'ő', 0xF5},
    {u'Ő', 0xD5},    {u'ú', 0xFA},    {u'Ú', 0xDA},    {u'ü', 0xFC},    {u'Ü', 0xDC},    {u'ű', 0xFB},
    {u'Ű', 0xDB},    {u'€', 0x80},    {u'„', 0x84},    {u'”', 0x94},    {u'–', 0x96},    {u'Š', 0x8A},
    {u'ł', 0xB3},    {u'\u00A0', 0xA0}, {u'˙', 0xFF},  {u'\r', 0x0D},   {u'\n', 0x0A},   {u'\0', 0x00},
};

TEST(Windows1250, MapsCharactersToTheirBytesBothWays)
{
    for (const CharacterCase& c : kCharacters) {
        // Tags a failure with the byte of the entry being checked.
        SCOPED_TRACE(c.byte);
        const QString text(QChar(c.character));
        EXPECT_EQ(toWindows1250(text), bytesOf({c.byte}));
        const QByteArray byte = bytesOf({c.byte});
        EXPECT_EQ(fromWindows1250(byte), text);
    }
}

TEST(Windows1250, UndefinedBytesReadAsControlCharactersOfTheSameNumber)
{
    // These byte values have no letter in Windows-1250. They must read as the control character of
    // the same number, such as 0x81 as U+0081, and write back unchanged.
    for (const int byte : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const QString text = fromWindows1250(bytesOf({byte}));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), byte);
        EXPECT_EQ(toWindows1250(text), bytesOf({byte}));
    }
}

TEST(Windows1250, EveryByteReadsAsItsOwnCharacterAndWritesBack)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = fromWindows1250(all);
    ASSERT_EQ(text.size(), 256);
    // 256 distinct characters show that no two bytes collapse into one, which the byte-for-byte
    // write back then relies on.
    EXPECT_EQ(QSet<QChar>(text.cbegin(), text.cend()).size(), 256) << "two bytes read as the same character";
    EXPECT_EQ(toWindows1250(text), all);
}

TEST(Windows1250, CharactersItCannotHoldBecomeQuestionMarks)
{
    EXPECT_EQ(toWindows1250(u"a\u4E2Db"), QByteArray("a?b"));
    EXPECT_EQ(toWindows1250(u"ñ"), QByteArray("?")); // Spanish ñ has no place
    // A character outside the basic plane is one character, so one '?'.
    EXPECT_EQ(toWindows1250(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
}

TEST(Windows1250, NamesEachCharacterItCannotHoldOnce)
{
    EXPECT_EQ(unstorableCharacters(u"Árvíztűrő tükörfúrógép"), QString());
    EXPECT_EQ(unstorableCharacters(u"To\u030Bzs"), QString()); // composes to ő first
    EXPECT_EQ(unstorableCharacters(u"ñaña\u4E2D"), QString::fromUtf16(u"ñ\u4E2D"));
    // The emoji appears twice but is named once. The result is one character held as two UTF-16
    // units.
    EXPECT_EQ(unstorableCharacters(QString::fromUcs4(U"x\U0001F600y\U0001F600")), QString::fromUcs4(U"\U0001F600"));
    // Exactly what the stored bytes would lose.
    const QString text = QString::fromUtf16(u"€ő€ñ→");
    // € and ő are storable while ñ and → are not, so two '?' appear. unstorableCharacters lists
    // the same two, in order of first appearance.
    EXPECT_EQ(toWindows1250(text).count('?'), 2);
    EXPECT_EQ(unstorableCharacters(text), QString::fromUtf16(u"ñ→"));
}

TEST(Windows1250, ComposesSeparateAccentsFirst)
{
    // "o" followed by a combining double acute is the letter ő.
    EXPECT_EQ(toWindows1250(u"To\u030Bzs"), bytesOf({'T', 0xF5, 'z', 's'}));
}

TEST(FixedText, NewFieldHoldsSpaces)
{
    EXPECT_EQ(FixedText<5>().text(), QStringLiteral("     "));
}

struct FixedTextCase {
    const char16_t* value;
    const char16_t* stored;
};

TEST(FixedText, PadsShortTextsAndCutsLongOnesToTheFieldLength)
{
    // With a length of 6, "abcdefgh" keeps six characters and "Árvíztűrő" keeps "Árvízt". "a\r\nb"
    // is four characters, so two spaces follow it.
    const FixedTextCase cases[] = {
        {u"", u"      "},
        {u"ab", u"ab    "},
        {u"abcdef", u"abcdef"},
        {u"abcdefgh", u"abcdef"},
        {u"őűŐŰáé", u"őűŐŰáé"},
        {u"Árvíztűrő", u"Árvízt"},
        {u"  x  ", u"  x   "}, // leading and trailing spaces are kept as typed
        {u"a\r\nb", u"a\r\nb  "},
    };
    for (const FixedTextCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        FixedText<6> field;
        field.setText(QString::fromUtf16(c.value));
        EXPECT_EQ(field.text(), QString::fromUtf16(c.stored));
    }
}

TEST(FixedText, ShorterTextOverwritesTheWholeOldValue)
{
    FixedText<8> field;
    field.setText(u"hosszabb");
    // The new value is padded to 8 with "rövid" plus three spaces. No tail of "hosszabb" remains.
    field.setText(u"rövid");
    EXPECT_EQ(field.text(), QStringLiteral("rövid   "));
}

TEST(FixedText, KeepsStoredBytesExactly)
{
    const QByteArray stored = bytesOf({0x00, 0x81, 0xFF, 'a'});
    FixedText<4> field;
    // The bytes include 0x00 and the undefined 0x81. Reading them as text and setting that text
    // again must give an equal field.
    field.setBytes(std::span<const char, 4>(stored.constData(), 4));
    EXPECT_EQ(QByteArray(field.bytes().data(), 4), stored);
    FixedText<4> again;
    again.setText(field.text());
    EXPECT_EQ(again, field);
}

struct TrimCase {
    const char16_t* text;
    const char16_t* trimmed;
};

TEST(TrimSpaces, RemovesOnlySpacesAtBothEnds)
{
    // Only plain spaces go. Tabs, CR LF and the no-break space U+00A0 stay, wherever they are.
    const TrimCase cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u"  Kérvény (A5)   ", u"Kérvény (A5)"},
        {u"a  b", u"a  b"},
        {u"\tx\t", u"\tx\t"},
        {u" \r\nsor\r\n ", u"\r\nsor\r\n"},
        {u"\u00A0x\u00A0", u"\u00A0x\u00A0"},
    };
    for (const TrimCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString trimmed = QString::fromUtf16(c.trimmed);
        EXPECT_EQ(trimSpaces(text), trimmed);
        // The search's comparison agrees, and tells apart what trimming would not make equal.
        EXPECT_TRUE(trimmedEquals(text, trimmed)) << text.toStdString();
        EXPECT_FALSE(trimmedEquals(text, trimmed + u'x')) << text.toStdString();
        EXPECT_FALSE(trimmedEquals(text + u'x', trimmed)) << text.toStdString();
        // Dropping the last character makes the strings differ unless trimmed is empty. In that
        // case chopped(0) is still empty, so the comparison holds.
        EXPECT_EQ(trimmedEquals(text, trimmed.chopped(trimmed.isEmpty() ? 0 : 1)), trimmed.isEmpty())
            << text.toStdString();
    }
}

TEST(TrimTrailingSpaces, KeepsTheStartAndAnyOtherBlank)
{
    const TrimCase cases[] = {
        {u"", u""}, {u"   ", u""}, {u" /képek/csekk.jpg   ", u" /képek/csekk.jpg"}, {u"a\t ", u"a\t"},
    };
    for (const TrimCase& c : cases)
        EXPECT_EQ(trimTrailingSpaces(QString::fromUtf16(c.text)), QString::fromUtf16(c.trimmed));
}

} // namespace
