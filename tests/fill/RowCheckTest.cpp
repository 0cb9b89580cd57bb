// Every chosen row is checked before the first page: each fault names its row, the column its text came
// from and the field, and a fault of one row never hides another's.
#include "fill/RowCheck.h"

#include "tests/printing/FormToPrint.h"
#include "toolkit/printer/PrinterTarget.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// "Név" (field 1), "Összeg" in 6 boxes (field 2), its words (field 3) and a "Megjegyzés" that may be at most
// 30 mm wide (field 4).
model::Form cheque()
{
    model::Form form = printingtest::startForm();
    printingtest::showField(form, 0, QString(), 30.0, 30.0);
    printingtest::showField(form, 1, QString(), 30.0, 50.0);
    printingtest::showField(form, 2, QString(), 30.0, 70.0);
    printingtest::showField(form, 3, QString(), 30.0, 90.0);
    form.fieldCount = 4;
    form.field(0).name = QStringLiteral("Név:");
    form.field(1).name = QStringLiteral("Összeg:");
    // Six boxes: the seven digits of row 4 do not fit.
    form.field(1).extras.boxes = model::Boxes{6, 5.0, {}, 0.0};
    form.field(2).name = QStringLiteral("Betűvel:");
    // The words read field 2 in the one-based numbering of the messages, the "Összeg" field, so a
    // non-number amount is a fault reported against the "Összeg" column.
    form.field(2).extras.source = model::WordsOf{2, {}, QStringLiteral(" forint"), true};
    form.field(3).name = QStringLiteral("Megjegyzés:");
    // Row 5's 80 characters break both this field's width and its 60-character limit, giving two
    // faults for one row.
    form.field(3).extras.fit = 30.0;
    return form;
}

// Row k is given line k + 2, the row number the faults report.
table::Table rowsOf(const QStringList& header, const std::vector<QStringList>& rows)
{
    table::Table table;
    table.header = header;
    table.rows = rows;
    for (std::size_t k = 0; k < rows.size(); ++k)
        table.lineOfRow.push_back(static_cast<int>(k) + 2);
    return table;
}

// The printer's target has an empty path and is used only to measure texts; every row is chosen
// and the form has no picture.
std::vector<fill::RowFault> check(const model::Form& form, const table::Table& table)
{
    toolkit::Printer printer(std::make_unique<toolkit::PdfFileTarget>(QString()));
    std::vector<std::size_t> rows;
    for (std::size_t k = 0; k < table.rows.size(); ++k)
        rows.push_back(k);
    table::HeldTable held(table);
    return fill::checkRows(printer, form, fill::matchColumns(form, table.header), held, fill::chosenAmong(rows), {});
}

TEST(RowCheck, GoodRowsPassAndEachFaultNamesRowColumnAndField)
{
    const QStringList header{QStringLiteral("Név"), QStringLiteral("Összeg"), QStringLiteral("Megjegyzés")};
    const table::Table table = rowsOf(
        header, {
                    {QStringLiteral("Kiss Ödön"), QStringLiteral("1200"), QStringLiteral("rövid")},           // 2: good
                    {QStringLiteral("Nagy Éva"), QStringLiteral("12x"), QString()},                           // 3: no number
                    {QStringLiteral("Tóth Ákos"), QStringLiteral("1234567"), QString()},                      // 4: 7 in 6 boxes
                    {QStringLiteral("Szabó"), QStringLiteral("5"), QString(80, QLatin1Char('W'))},           // 5: too long, too wide
                    {QStringLiteral("Kovács 漢"), QStringLiteral("7"), QString()},                            // 6: no glyph
                    {QStringLiteral("Kovács 𓀀 𓀀"), QStringLiteral("8"), QString()},                         // 7: no glyph, beyond 16 bits
                    {QString(), QString(), QString()},                                                        // 8: nothing
                });
    // Row 2 passes, each other row gives one fault and row 5 gives two, so seven faults in row
    // order.
    const std::vector<fill::RowFault> faults = check(cheque(), table);

    struct Expected {
        int row;
        const char* column;
        const char* field;
        const char* problemStart;
    };
    // Field names are one-based with the colon dropped; an empty row has no column or field, so
    // both stay empty.
    const std::vector<Expected> expected = {
        {3, "Összeg", "2. mező (Összeg)", "A(z) 3. mező (Betűvel) a(z) 2. mező (Összeg) számát írja ki betűvel"},
        {4, "Összeg", "2. mező (Összeg)", "A(z) 2. mező (Összeg) szövege 7 karakter, de csak 6 doboz van rá"},
        {5, "Megjegyzés", "4. mező (Megjegyzés)", "80 karakter, de a mező szövege legfeljebb 60 karakter lehet."},
        {5, "Megjegyzés", "4. mező (Megjegyzés)", "A(z) 4. mező (Megjegyzés) szövege a betűméret 60 %-ára kicsinyítve sem fér el"},
        {6, "Név", "1. mező (Név)", "a(z) „Times New Roman” betűtípusban nincs meg: „漢”."},
        {7, "Név", "1. mező (Név)", "a(z) „Times New Roman” betűtípusban nincs meg: „𓀀”."},
        {8, "", "", "a sor egyetlen mezőbe sem ad nyomtatható szöveget."},
    };
    ASSERT_EQ(faults.size(), expected.size()) << fill::rowFaultsText(faults).toStdString();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(faults[k].row, expected[k].row) << k;
        EXPECT_EQ(faults[k].column, QString::fromUtf8(expected[k].column)) << k;
        EXPECT_EQ(faults[k].field, QString::fromUtf8(expected[k].field)) << k;
        // Only the start of each problem is compared, so the rest of a message may grow without
        // breaking the test.
        EXPECT_TRUE(faults[k].problem.startsWith(QString::fromUtf8(expected[k].problemStart)))
            << k << ": " << faults[k].problem.toStdString();
    }
}

TEST(RowCheck, TheMessageListsTheFirstFaultsAndCountsTheRest)
{
    // Rows 2 to 26 give 25 faults, and row 30 a 26th.
    std::vector<fill::RowFault> faults;
    for (int row = 2; row < 27; ++row)
        faults.push_back({row, QStringLiteral("Összeg"), QStringLiteral("2. mező (Összeg)"), QStringLiteral("hibás.")});
    faults.push_back({30, {}, {}, QStringLiteral("üres.")});
    // With a limit of 3, three faults are listed and the other 23 counted on one line.
    const QStringList lines = fill::rowFaultsText(faults, 3).split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("A táblázat 26 helyen nem nyomtatható így, ezért egy lap sem ment ki:"),
                         QStringLiteral("- 2. sor, „Összeg” oszlop, 2. mező (Összeg): hibás."),
                         QStringLiteral("- 3. sor, „Összeg” oszlop, 2. mező (Összeg): hibás."),
                         QStringLiteral("- 4. sor, „Összeg” oszlop, 2. mező (Összeg): hibás."),
                         QStringLiteral("… és még 23 hiba."),
                     }));
    // Without the limit argument, a fault with no column or field prints only its row and problem.
    EXPECT_EQ(fill::rowFaultsText({faults.back()}).split(QLatin1Char('\n')).last(), QStringLiteral("- 30. sor: üres."));
}

TEST(RowCheck, RowFormPutsEachColumnIntoItsFieldAndKeepsTheRest)
{
    model::Form form = cheque();
    form.field(3).text = QStringLiteral("mentett");
    // Column 0 fills field index 1 by its number, column 1 fills field 0 by name, and "x" fills
    // nothing.
    const fill::ColumnMatch match = fill::matchColumns(form, {QStringLiteral("#2"), QStringLiteral("Név"), QStringLiteral("x")});
    fill::RowForm rowForm(form, match);
    const model::Form& filled = rowForm.filledWith({QStringLiteral("99"), QStringLiteral("Kiss"), QStringLiteral("y")});
    EXPECT_EQ(filled.field(0).text, QStringLiteral("Kiss"));
    EXPECT_EQ(filled.field(1).text, QStringLiteral("99"));
    EXPECT_EQ(filled.field(3).text, QStringLiteral("mentett"));

    // The next row takes the fields its columns fill, an empty value included; the saved text stays.
    const model::Form& next = rowForm.filledWith({QString(), QStringLiteral("Nagy"), QStringLiteral("z")});
    EXPECT_EQ(next.field(0).text, QStringLiteral("Nagy"));
    EXPECT_EQ(next.field(1).text, QString());
    EXPECT_EQ(next.field(3).text, QStringLiteral("mentett"));
}

} // namespace
