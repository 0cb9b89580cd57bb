// A field's settings through the window: asked in one box from the field's menu, shown on the labels,
// undone as one step, saved and loaded with the template beside it, and running numbers moved on by a
// print.
#include "tests/editor/TemplateWindow.h"

#include "editor/FieldEditing.h"
#include "editor/PrintCommands.h"
#include "editor/TemplateStore.h"
#include "model/ExtrasFile.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// The rows of the box, in the order it asks them.
enum Row {
    Kind, BoxCount, BoxPitch, BoxGroups, BoxGap, WordsField, WordsPrefix, WordsSuffix, WordsCapital, DateFormat,
    CopyField, CounterNext, CounterStep, CounterDigits, Align, Width, Fit
};
enum KindChoice { Plain, InBoxes, Words, Date, Copy, Running };

// What the user leaves in the box: a plain field's values, with the rows given changed.
QStringList answer(const std::map<Row, QString>& changed)
{
    QStringList values{"0", "", "", "", "", "", "", "", "0", "yyyy.MM.dd.", "", "1", "1", "0", "0", "", ""};
    for (const auto& [row, value] : changed)
        values[row] = value;
    return values;
}

class FieldSettings : public editortest::TemplateWindow {
protected:
    // Opens field `slot`'s menu on its label and chooses "Mező beállításai...".
    void openSettings(int slot)
    {
        dialogs_.answerPopup(1);
        QTest::mouseClick(start().Label1(slot).widget(), Qt::RightButton, {}, QPoint(3, 3));
    }

    QJsonObject entryInFile(const QString& name) const
    {
        QFile file(model::extrasPathOf(templateFilePath()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value("templates").toObject().value(name).toObject();
    }
};

TEST_F(FieldSettings, TheBoxKeepsTheKindTheLabelsShowItAndUndoTakesItBack)
{
    editor::Start& window = open();
    window.Text1(2).setText(QStringLiteral("12 345"));
    window.Text1(0).setText(QStringLiteral("Kiss Anna"));
    dialogs_.answerSettings(answer({{Kind, QString::number(Words)}, {WordsField, "3"}, {WordsSuffix, " forint"},
                                    {WordsCapital, "1"}}));
    openSettings(4);

    ASSERT_EQ(dialogs_.settingsRequests().size(), 1U);
    EXPECT_EQ(dialogs_.settingsRequests()[0].title, QStringLiteral("Mező beállításai"));
    EXPECT_EQ(window.Label1(4).Caption(), QStringLiteral("Tizenkétezer-háromszáznegyvenöt forint"));
    EXPECT_TRUE(window.Text1(4).Locked());

    // The words follow the amount as it is typed.
    window.Text1(2).setText(QStringLiteral("2001"));
    EXPECT_EQ(window.Label1(4).Caption(), QStringLiteral("Kétezer-egy forint"));

    // A copy shows the copied text in its own box, which takes no typing.
    dialogs_.answerSettings(answer({{Kind, QString::number(Copy)}, {CopyField, "1"}}));
    openSettings(7);
    EXPECT_EQ(window.Text1(7).Text(), QStringLiteral("Kiss Anna"));
    EXPECT_EQ(window.Label1(7).Caption(), QStringLiteral("Kiss Anna"));
    EXPECT_TRUE(window.Text1(7).Locked());

    window.history.undo();
    EXPECT_TRUE(window.form().field(7).extras.plain());
    EXPECT_FALSE(window.Text1(7).Locked());
    EXPECT_TRUE(std::holds_alternative<model::WordsOf>(window.form().field(4).extras.source));
    window.history.redo();
    EXPECT_TRUE(std::holds_alternative<model::CopyOf>(window.form().field(7).extras.source));
}

// The columns of the label's picture that hold ink (clearly darker than its background, its commonest
// shade), as runs of neighbouring columns: each run's middle. The outermost pixels, where a chosen field's
// frame runs, are left out.
std::vector<double> inkColumnCentres(QWidget& label)
{
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    std::map<int, int> shades;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            ++shades[qGray(image.pixel(x, y))];
    }
    const int background =
        std::max_element(shades.cbegin(), shades.cend(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    std::vector<double> centres;
    int runStart = -1;
    for (int x = 1; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 1; x < image.width() - 1 && y < image.height() - 1 && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < background - 40;
        if (ink && runStart < 0)
            runStart = x;
        if (!ink && runStart >= 0) {
            centres.push_back((runStart + x - 1) / 2.0);
            runStart = -1;
        }
    }
    return centres;
}

TEST_F(FieldSettings, TheLabelShowsWhereTheTextWillPrint)
{
    editor::Start& window = open();
    window.Text1(2).setText(QStringLiteral("17"));
    // Four boxes of 5 mm, right-aligned: the digits stand in the last two, centred on 12,5 and 17,5 mm.
    dialogs_.answerSettings(answer({{Kind, QString::number(InBoxes)}, {BoxCount, "4"}, {BoxPitch, "5"}, {Align, "1"}}));
    openSettings(2);
    toolkit::Label& label = window.Label1(2);
    EXPECT_NEAR(label.Width(), 20.0 * model::MmTwip, 15.0);
    const std::vector<double> digits = inkColumnCentres(*label.widget());
    ASSERT_EQ(digits.size(), 2U);
    EXPECT_NEAR(digits[0], 12.5 * model::MmTwip / 15.0, 1.5);
    EXPECT_NEAR(digits[1], 17.5 * model::MmTwip / 15.0, 1.5);

    // Right-aligned in 30 mm: the label is that wide and the text ends at its right edge.
    dialogs_.answerSettings(answer({{Align, "1"}, {Width, "30"}}));
    openSettings(2);
    EXPECT_NEAR(label.Width(), 30.0 * model::MmTwip, 15.0);
    const QImage aligned = label.widget()->grab().toImage();
    EXPECT_GT(inkColumnCentres(*label.widget()).front(), aligned.width() / 2.0);

    // Back to a plain field: the label fits its text again.
    dialogs_.answerSettings(answer({}));
    openSettings(2);
    EXPECT_LT(label.Width(), 10.0 * model::MmTwip);
    // "17" as one text: its digits side by side, no longer a box apart.
    const std::vector<double> plain = inkColumnCentres(*label.widget());
    ASSERT_EQ(plain.size(), 2U);
    EXPECT_LT(plain[1] - plain[0], 5.0 * model::MmTwip / 15.0 - 4.0);
}

TEST_F(FieldSettings, AValueThatCannotBeReadIsNamedAndChangesNothing)
{
    struct Case {
        const char* what;
        std::map<Row, QString> answers;
        const char* named;
    };
    const Case cases[] = {
        {"a pitch that is text", {{Kind, QString::number(InBoxes)}, {BoxCount, "8"}, {BoxPitch, "öt"}}, "Egy doboz szélessége"},
        {"no box count", {{Kind, QString::number(InBoxes)}, {BoxPitch, "5"}}, "Dobozok száma"},
        {"groups that do not add up", {{Kind, QString::number(InBoxes)}, {BoxCount, "24"}, {BoxPitch, "4,5"}, {BoxGroups, "8 8 7"}},
         "a csoportok összege (23)"},
        {"words of field 48", {{Kind, QString::number(Words)}, {WordsField, "48"}}, "words_of"},
        {"right without a width", {{Align, "1"}}, "„width”"},
        {"a fit of zero", {{Fit, "0"}}, "Legfeljebb ilyen szélesen"},
    };
    editor::Start& window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shown = dialogs_.messages().size();
        dialogs_.answerSettings(answer(c.answers));
        openSettings(2);
        ASSERT_EQ(dialogs_.messages().size(), shown + 1);
        EXPECT_TRUE(dialogs_.messages().back().prompt.contains(QString::fromUtf8(c.named)))
            << dialogs_.messages().back().prompt.toStdString();
        EXPECT_TRUE(window.form().field(2).extras.plain());
    }
    EXPECT_FALSE(window.history.canUndo());
}

TEST_F(FieldSettings, SettingsAreSavedBesideTheTemplateAndComeBackWithIt)
{
    open();
    browse(makePicture(QStringLiteral("csekk.jpg")));
    start().Text1(2).setText(QStringLiteral("7391"));
    dialogs_.answerSettings(answer({{Kind, QString::number(InBoxes)}, {BoxCount, "6"}, {BoxPitch, "4,5"},
                                    {BoxGroups, "2 4"}, {BoxGap, "2,5"}, {Align, "1"}}));
    openSettings(2);
    saveAs(QStringLiteral("Csekk"));

    const QJsonObject entry = entryInFile(QStringLiteral("Csekk"));
    EXPECT_EQ(entry.value("sorszam").toInt(), 1);
    EXPECT_EQ(entry.value("fields").toObject().value("3").toObject().value("align").toString(), "right");

    // Another window (another copy of the program) loads the template with its settings.
    editor::Start& window = open();
    choose(0);
    const std::optional<model::Boxes> boxes = window.form().field(2).extras.boxes;
    ASSERT_TRUE(boxes);
    EXPECT_EQ(*boxes, (model::Boxes{6, 4.5, {2, 4}, 2.5}));
    EXPECT_FALSE(window.layoutChangedSinceSaved());

    // Deleting it drops its entry.
    dialogs_.answerMessage(toolkit::vbYes);
    window.templates().cmdNyomtatvanyDel_Click();
    EXPECT_TRUE(entryInFile(QStringLiteral("Csekk")).isEmpty());
}

TEST_F(FieldSettings, AStaleEntryOrABrokenFileIsToldOnceAndTheTemplateLoadsPlain)
{
    open();
    browse(makePicture(QStringLiteral("csekk.jpg")));
    saveAs(QStringLiteral("Csekk"));
    const QString extrasPath = model::extrasPathOf(templateFilePath());
    const auto writeExtras = [&extrasPath](const QByteArray& bytes) {
        QFile file(extrasPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    writeExtras(R"({"version":1,"templates":{"Csekk":{"sorszam":9,"fields":{"3":{"fit":20}}}}})");

    editor::Start& window = open();
    auto shown = dialogs_.messages().size();
    choose(0);
    choose(0);
    ASSERT_EQ(dialogs_.messages().size(), shown + 1) << "told once";
    EXPECT_TRUE(dialogs_.messages().back().prompt.contains(extrasPath));
    EXPECT_FALSE(window.form().field(2).extras.fit);

    const QByteArray broken = "{\"version\":1,";
    writeExtras(broken);
    shown = dialogs_.messages().size();
    choose(0);
    choose(0);
    ASSERT_EQ(dialogs_.messages().size(), shown + 1) << "told once";
    EXPECT_TRUE(dialogs_.messages().back().prompt.contains(extrasPath));

    // Modifying the template without settings goes ahead and leaves the broken file as it is.
    dialogs_.answerMessage(toolkit::vbYes);
    window.templates().cmdModosit_Click();
    QFile file(extrasPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}

TEST_F(FieldSettings, APrintMovesTheRunningNumberOnInTheWindowAndTheFile)
{
    editor::Start& window = open();
    browse(makePicture(QStringLiteral("szamla.jpg")));
    dialogs_.answerSettings(answer({{Kind, QString::number(Running)}, {CounterNext, "41"}, {CounterDigits, "4"}}));
    openSettings(8);
    EXPECT_EQ(window.Label1(8).Caption(), QStringLiteral("0041"));
    window.Label1(8).setLeft(1500.0F); // on the sheet, clear of its edge
    saveAs(QStringLiteral("Számla"));
    choose(0);

    dialogs_.answerSaveFile(folder_.filePath("szamla.pdf"));
    window.printing().mnuPdf_Click();

    EXPECT_EQ(window.Label1(8).Caption(), QStringLiteral("0042"));
    EXPECT_FALSE(window.layoutChangedSinceSaved());
    EXPECT_EQ(entryInFile(QStringLiteral("Számla")).value("fields").toObject().value("9").toObject()
                  .value("counter").toObject().value("next").toInt(),
              42);
}

} // namespace
