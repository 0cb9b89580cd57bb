// XLSX and ODS files zipped by the tests: the sample table reads as from a text table, and the sheets'
// own ways of storing cells (shared and inline strings, styles, skipped and repeated cells, merges).
#include "TableFiles.h"

#include "table/Table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using table::ReadOptions;
using table::Table;
using table::readTable;
using tabletest::odsParts;
using tabletest::sampleTable;
using tabletest::writeFile;
using tabletest::xlsxParts;
using tabletest::XlsxSheet;
using tabletest::zipOf;

// The sample table as Excel stores it: shared strings (one of rich text runs), an inline string, numbers,
// dates by a built-in and a custom format and as an ISO date, a skipped cell, a merged cell over two
// rows, an escaped CR and a styled empty row after the data.
const QStringList kSharedStrings = {
    "Név", "Város", "Összeg", "Dátum", "Megjegyzés", "Kovács Ödön", "Győr", "első; sor, vesszővel\tés tabbal",
    "Budapest", R"(<r><t xml:space="preserve">Árvíztűrő </t></r><r><rPr><b/></rPr><t>"tükör"</t></r><rPh><t>x</t></rPh>)",
};

// An s attribute indexes the cellXfs list xlsxParts writes. Index 1 is built-in format 14 and 2
// the custom yyyy\.mm\.dd, so 45356 and 36525 read as dates, and 4 (format 2) reads 12.5 as
// "12,5". Row 3 has no r attributes, so its cells take columns A to D in order. B4 is absent and
// gets "Budapest" from the B3:B4 merge, and C4's cached -3 stands for its formula. The _x000D_
// escape with the line feed after it reads as one line break, and row 7's styled empty cells give
// no row.
const QString kSampleSheet = QStringLiteral(R"(<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c></row>
<row r="2"><c r="A2" t="s"><v>5</v></c><c r="B2" t="s"><v>6</v></c><c r="C2"><v>1250</v></c><c r="D2" s="1"><v>45356</v></c><c r="E2" t="s"><v>7</v></c></row>
<row r="3"><c t="inlineStr"><is><t>ŐRZŐ Űrs</t></is></c><c t="s"><v>8</v></c><c s="4"><v>12.5</v></c><c s="2"><v>36525</v></c></row>
<row r="4"><c r="A4" t="s"><v>9</v></c><c r="C4"><f>-1-2</f><v>-3</v></c><c r="D4" t="d"><v>2000-01-01T00:00:00</v></c><c r="E4" t="inlineStr"><is><t>két_x000D_
sor</t></is></c></row>
<row r="7"><c r="A7" s="1"/><c r="B7" t="s"/></row>
</sheetData>
<mergeCells count="1"><mergeCell ref="B3:B4"/></mergeCells>)");

// The data starts at B3, with column A and rows 1 and 2 empty. The named-sheet test expects header
// "Kód" and one row "7" numbered 4, so the sheet's own row number is kept.
const QString kSecondXlsxSheet = QStringLiteral(R"(<sheetData>
<row r="3"><c r="B3" t="inlineStr"><is><t>Kód</t></is></c></row>
<row r="4"><c r="B4"><v>7</v></c></row>
</sheetData>)");

// The sample table as LibreOffice stores it: paragraphs with spans, a tab and two paragraphs in a cell,
// typed values beside their shown text, a merge over two rows with its covered cell, repeated empty
// cells to the sheet's edge and a million repeated empty rows.
const QString kSampleOdsTable = QStringLiteral(R"(<table:table table:name="Munka1">
<table:table-column table:number-columns-repeated="1024"/>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>Név</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Város</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Összeg</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Dátum</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Megjegyzés</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="1019"/>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>Kovács Ödön</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Győr</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="1250"><text:p>1 250</text:p></table:table-cell>
 <table:table-cell office:value-type="date" office:date-value="2024-03-05"><text:p>24. márc. 5.</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>első; sor, vesszővel<text:tab/>és tabbal</text:p><office:annotation><text:p>megjegyzés</text:p></office:annotation></table:table-cell>
 <table:table-cell table:number-columns-repeated="1019"/>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>ŐRZŐ <text:span text:style-name="T1">Űrs</text:span></text:p></table:table-cell>
 <table:table-cell office:value-type="string" table:number-rows-spanned="2"><text:p>Budapest</text:p></table:table-cell>
 <table:table-cell office:value-type="currency" office:currency="HUF" office:value="12.5"><text:p>12,50 Ft</text:p></table:table-cell>
 <table:table-cell office:value-type="date" office:date-value="1999-12-31"><text:p>1999.12.31</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="1020"/>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>Árvíztűrő "tükör"</text:p></table:table-cell>
 <table:covered-table-cell/>
 <table:table-cell office:value-type="float" office:value="-3"><text:p>-3</text:p></table:table-cell>
 <table:table-cell office:value-type="date" office:date-value="2000-01-01T00:00:00"><text:p>2000.01.01</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>két</text:p><text:p>sor</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="1019"/>
</table:table-row>
<table:table-row table:number-rows-repeated="1048572"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>
</table:table>)");

// Two repeated empty rows and an empty first cell put "Kód" at B3 and 7 at B4, the same places as
// in kSecondXlsxSheet, so both formats give the same table.
const QString kSecondOdsTable = QStringLiteral(R"(<table:table table:name="Második">
<table:table-row table:number-rows-repeated="2"><table:table-cell/></table:table-row>
<table:table-row><table:table-cell/><table:table-cell><text:p>Kód</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell/><table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell></table:table-row>
</table:table>)");

// Each test writes its zips into its own temporary folder, which is removed with the fixture.
class Spreadsheets : public ::testing::Test {
protected:
    QString write(const QString& name, const std::vector<tabletest::Part>& parts)
    {
        const QString path = folder.filePath(name);
        writeFile(path, zipOf(parts));
        return path;
    }

    // All three parts of the table are compared: the header, the cell texts and the line each row
    // is numbered with, 2 to 4 for the sample.
    static void expectSample(const Table& read)
    {
        const Table expected = sampleTable();
        EXPECT_EQ(read.header, expected.header);
        EXPECT_EQ(read.rows, expected.rows);
        EXPECT_EQ(read.lineOfRow, expected.lineOfRow);
    }

    // The folder is a member, so every path write returns stays valid until the test ends.
    QTemporaryDir folder;
};

TEST_F(Spreadsheets, XlsxGivesTheSampleRows)
{
    // Without a sheet name the first sheet, Munka1, is read. The rich-text shared string must read
    // without the text of its rPh element.
    expectSample(readTable(write("adatok.xlsx", xlsxParts({{"Munka1", kSampleSheet}, {"Második", kSecondXlsxSheet}},
                                                          kSharedStrings))));
}

TEST_F(Spreadsheets, OdsGivesTheSampleRows)
{
    // Both tables go into one content.xml. The reader must take typed values over shown text ("1
    // 250" becomes 1250, the currency 12.5 becomes "12,5") and drop the annotation. It must turn
    // text:tab into a tab and the two paragraphs into "két\nsor", and fill the covered cell from
    // the spanned one. The 1019 and 1024 repeated empty cells and the 1048572 repeated empty rows
    // must add no columns or rows.
    expectSample(readTable(write("adatok.ods", odsParts(kSampleOdsTable + kSecondOdsTable))));
}

// The sheet name is matched after trimming spaces and ignoring case, including the accented Á of "
// MÁSODIK ", and "munka1" still selects the first sheet. The first ReadOptions field is left at
// its default.
TEST_F(Spreadsheets, NamedSheetIsReadIgnoringCase)
{
    // Header, rows, then line numbers: the single row is numbered by its sheet row, 4.
    const Table second = {{"Kód"}, {{"7"}}, {4}};
    for (const QString& path :
         {write("adatok.xlsx", xlsxParts({{"Munka1", kSampleSheet}, {"Második", kSecondXlsxSheet}}, kSharedStrings)),
          write("adatok.ods", odsParts(kSampleOdsTable + kSecondOdsTable))}) {
        const Table read = readTable(path, ReadOptions{{}, QStringLiteral(" MÁSODIK ")});
        EXPECT_EQ(read.header, second.header) << path.toStdString();
        EXPECT_EQ(read.rows, second.rows) << path.toStdString();
        EXPECT_EQ(read.lineOfRow, second.lineOfRow) << path.toStdString();
        EXPECT_EQ(readTable(path, ReadOptions{{}, QStringLiteral("munka1")}).rows, sampleTable().rows);
    }
}

TEST_F(Spreadsheets, OdsRepeatedCellsAndRowsCountAsManyTimes)
{
    const QString path = write("adatok.ods", odsParts(QStringLiteral(R"(<table:table table:name="Lap">
<table:table-row><table:table-cell table:number-columns-repeated="2"/><table:table-cell><text:p>a</text:p></table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell><table:table-cell><text:p>c</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="2"/><table:table-cell table:number-columns-repeated="2"><text:p>x</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16000"/></table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
<table:table-row><table:table-cell table:number-columns-repeated="4"/><table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>IGAZ</text:p></table:table-cell></table:table-row>
</table:table>)")));
    const Table read = readTable(path);
    EXPECT_EQ(read.header, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(read.rows, (std::vector<QStringList>{{"x", "x", ""}, {"x", "x", ""}, {"x", "x", ""}, {"", "", "IGAZ"}}));
    EXPECT_EQ(read.lineOfRow, (std::vector<int>{2, 3, 4, 7}));
}

// A percentage reads as its stored fraction, "0,155", not as its shown "15,5%", and a time value
// reads as hours and minutes. text:s with c="3" gives three spaces, and text:line-break gives a
// newline. A date with a time gives both from office:date-value, though its shown text is only
// "x".
TEST_F(Spreadsheets, OdsValueKinds)
{
    const QString path = write("adatok.ods", odsParts(QStringLiteral(R"(<table:table table:name="Lap">
<table:table-row>
 <table:table-cell><text:p>százalék</text:p></table:table-cell><table:table-cell><text:p>idő</text:p></table:table-cell>
 <table:table-cell><text:p>hamis</text:p></table:table-cell><table:table-cell><text:p>szóközök</text:p></table:table-cell>
 <table:table-cell><text:p>időpont</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="percentage" office:value="0.155"><text:p>15,5%</text:p></table:table-cell>
 <table:table-cell office:value-type="time" office:time-value="PT14H30M00S"><text:p>14:30</text:p></table:table-cell>
 <table:table-cell office:value-type="boolean" office:boolean-value="false"><text:p>HAMIS</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>b<text:line-break/>c</text:p></table:table-cell>
 <table:table-cell office:value-type="date" office:date-value="2024-03-05T08:05:00"><text:p>x</text:p></table:table-cell>
</table:table-row>
</table:table>)")));
    EXPECT_EQ(readTable(path).rows, (std::vector<QStringList>{{"0,155", "14:30", "HAMIS", "a   b\nc", "2024.03.05. 08:05"}}));
}

// t="b" with 1 reads "IGAZ", and an error cell keeps its text. s="3" points at custom format 165,
// hh:mm:ss, so 0.5 reads "12:00:00". A t="str" formula gives its cached value, and
// 0.30000000000000004 reads "0,3". s="4" (format 2) still reads 2 as "2", without decimals.
TEST_F(Spreadsheets, XlsxValueKinds)
{
    const QString path = write("adatok.xlsx", xlsxParts({{"Lap", QStringLiteral(R"(<sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>igaz</t></is></c><c r="B1" t="inlineStr"><is><t>hiba</t></is></c><c r="C1" t="inlineStr"><is><t>idő</t></is></c><c r="D1" t="inlineStr"><is><t>képlet</t></is></c><c r="E1" t="inlineStr"><is><t>pontosság</t></is></c><c r="F1" t="inlineStr"><is><t>tizedes</t></is></c></row>
<row r="2"><c r="A2" t="b"><v>1</v></c><c r="B2" t="e"><v>#DIV/0!</v></c><c r="C2" s="3"><v>0.5</v></c><c r="D2" t="str"><f>A1&amp;"x"</f><v>igazx</v></c><c r="E2"><v>0.30000000000000004</v></c><c r="F2" s="4"><v>2</v></c></row>
</sheetData>)")}}, {}));
    EXPECT_EQ(readTable(path).rows,
              (std::vector<QStringList>{{"IGAZ", "#DIV/0!", "12:00:00", "igazx", "0,3", "2"}}));
}

TEST_F(Spreadsheets, XlsxDates1904)
{
    // The last xlsxParts argument sets date1904 in workbook.xml. With s="1" (built-in format 14),
    // serial 43894 then reads as the day that 45356 gives without the flag.
    const QString path = write("adatok.xlsx", xlsxParts({{"Lap", QStringLiteral(R"(<sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Dátum</t></is></c></row><row r="2"><c r="A2" s="1"><v>43894</v></c></row>
</sheetData>)")}}, {}, true));
    EXPECT_EQ(readTable(path).rows, (std::vector<QStringList>{{"2024.03.05."}}));
}

TEST_F(Spreadsheets, MergeAcrossColumnsAndHeaderMergeNamesOnlyItsFirstColumn)
{
    // A1:B1 merged as one header name leaves B unnamed; C2:D3 spreads over C and D of both rows; A4:XFD4,
    // as wide as a sheet, over the named columns of its row.
    const QString path = write("adatok.xlsx", xlsxParts({{"Lap", QStringLiteral(R"(<sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Név</t></is></c><c r="C1" t="inlineStr"><is><t>C</t></is></c><c r="D1" t="inlineStr"><is><t>D</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>x</t></is></c><c r="C2" t="inlineStr"><is><t>egyesített</t></is></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>y</t></is></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>z</t></is></c></row>
</sheetData><mergeCells><mergeCell ref="A1:B1"/><mergeCell ref="C2:D3"/><mergeCell ref="A4:XFD4"/></mergeCells>)")}}, {}));
    const Table read = readTable(path);
    // Column B has no name, so it is left out of the header and of every row: each row holds the
    // values of A, C and D.
    EXPECT_EQ(read.header, (QStringList{"Név", "C", "D"}));
    // C2:D3 copies "egyesített" into C and D of rows 2 and 3, and A4:XFD4 copies z only into the
    // named columns.
    EXPECT_EQ(read.rows, (std::vector<QStringList>{{"x", "egyesített", "egyesített"},
                                                   {"y", "egyesített", "egyesített"},
                                                   {"z", "z", "z"}}));
}

} // namespace
