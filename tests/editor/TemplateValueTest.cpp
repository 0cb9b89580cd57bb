// A value that does not fit its 16-bit field stops a save or a modify before anything is written:
// one message names the field and the value, the file keeps every byte and the list still matches it.
#include "tests/editor/TemplateWindow.h"

#include "tests/model/TestRecords.h"

#include <functional>

namespace {

using modeltest::makeRecord;

// One box that can be given a value out of range, with what the error report must say about it.
struct Value {
    const char* control;
    // The setter that puts the text into the box on a given window.
    std::function<void(editor::Start&, const QString&)> type;
    QString text;
    QString fieldName;
    // The text that must appear in the report; here it is the same as the typed text.
    QString shownValue;
};

// Each value lies outside the 16-bit signed range −32768 to 32767 or has a fraction, such as
// 32767.5, so none of them fits a 16-bit field.
const Value kValues[] = {
    {"txtMagas", [](editor::Start& w, const QString& t) { w.txtMagas.setText(t); }, QStringLiteral("40000"),
     QStringLiteral("Magasság"), QStringLiteral("40000")},
    {"txtSzeles", [](editor::Start& w, const QString& t) { w.txtSzeles.setText(t); }, QStringLiteral("-32769"),
     QStringLiteral("Szélesség"), QStringLiteral("-32769")},
    {"txtXkorrekcio", [](editor::Start& w, const QString& t) { w.txtXkorrekcio.setText(t); },
     QStringLiteral("99999"), QStringLiteral("Vízszintes korrekció"), QStringLiteral("99999")},
    {"txtYkorrekcio", [](editor::Start& w, const QString& t) { w.txtYkorrekcio.setText(t); },
     QStringLiteral("32767.5"), QStringLiteral("Függőleges korrekció"), QStringLiteral("32767.5")},
    {"cmbBetuMeret", [](editor::Start& w, const QString& t) { w.cmbBetuMeret.setText(t); }, QStringLiteral("70000"),
     QStringLiteral("Méret"), QStringLiteral("70000")},
    {"cmbMezoNum", [](editor::Start& w, const QString& t) { w.cmbMezoNum.setText(t); }, QStringLiteral("32768"),
     QStringLiteral("Mezők száma"), QStringLiteral("32768")},
};

// Runs every value in kValues through a save or a modify and expects the same untouched outcome.
class ValueTooLarge : public editortest::TemplateWindow {
protected:
    // Runs a save (`modify` false) or a modify of template 1 with the value typed, and checks the outcome.
    void check(bool modify)
    {
        // Two templates serve as the starting file, and each value is measured against these
        // bytes.
        const QByteArray before = fileOf({makeRecord(1), makeRecord(2)});
        for (const Value& value : kValues) {
            SCOPED_TRACE(value.control);
            // Each value starts from the same file and a newly opened window, so one value's run
            // cannot affect the next.
            writeTemplateFile(before);
            editor::Start& window = open();
            browse(makePicture(QStringLiteral("kep.jpg")));
            if (modify) {
                // A modify acts on the chosen template, so template 1 is chosen first.
                choose(0);
            }
            value.type(window, value.text);
            // Messages shown so far are counted, since choosing and opening may already have added
            // some.
            const auto messagesBefore = dialogs_.messages().size();

            if (modify) {
                // Yes answers the modify question, so the refusal comes from the value and not
                // from the answer.
                dialogs_.answerMessage(toolkit::vbYes);
                click(window.cmdModosit);
            } else {
                saveAs(QStringLiteral("Nem fér el"));
            }

            EXPECT_EQ(templateFileBytes(), before);
            EXPECT_EQ(listedTrimmed(), namesInFile());
            EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(' ').toStdString();
            const auto& messages = dialogs_.messages();
            // A modify shows its question and then the error; a save shows only the error.
            ASSERT_EQ(messages.size(), messagesBefore + (modify ? 2U : 1U));
            const QString& report = messages.back().prompt;
            EXPECT_TRUE(report.contains(value.fieldName)) << report.toStdString();
            EXPECT_TRUE(report.contains(value.shownValue)) << report.toStdString();
            // The last message is a critical error that names the field and the value.
            EXPECT_EQ(messages.back().style, toolkit::vbCritical);
        }
    }
};

TEST_F(ValueTooLarge, StopsASaveWithTheFileUntouched)
{
    check(false);
}

TEST_F(ValueTooLarge, StopsAModifyWithTheFileUntouched)
{
    check(true);
}

} // namespace
