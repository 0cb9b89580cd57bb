// Choosing another template while the window holds changes not saved asks what becomes of them:
// "Mentés" keeps them (in the template on screen, or as a new one), "Elvetés" lets them go, "Mégse"
// stays. The wheel over the closed list chooses nothing.
#include "tests/editor/TemplateWindow.h"
#include "tests/model/TestRecords.h"

#include "editor/TemplateStore.h"
#include "model/Trim.h"

#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

namespace {

using modeltest::makeRecord;
using toolkit::MessageAnswer;

class TemplateChoiceAsks : public editortest::TemplateWindow {
protected:
    // Two saved templates, the first loaded, with a text typed over it.
    editor::Start& openWithChangedTemplate()
    {
        writeTemplateFile(fileOf({withPicture(makeRecord(1)), withPicture(makeRecord(2))}));
        editor::Start& window = open();
        choose(0);
        window.Text1(4).setText(QStringLiteral("gépelt"));
        return window;
    }
    static QString nameOf(int seed) { return model::trimSpaces(makeRecord(seed).Nev.text()); }
};

TEST_F(TemplateChoiceAsks, CancelKeepsTheLayoutAndTheListShowsTheTemplateOnScreen)
{
    editor::Start& window = openWithChangedTemplate();
    const QByteArray before = templateFileBytes();

    chooseAnswering(1, MessageAnswer::Cancel);

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    const testsupport::ScriptedDialogs::Message& question = dialogs_.messages()[0];
    EXPECT_EQ(question.style, toolkit::MessageButtons::SaveDiscardCancel | toolkit::vbQuestion);
    EXPECT_TRUE(question.prompt.contains(QStringLiteral("„%1”").arg(nameOf(2))));
    EXPECT_EQ(window.Text1(4).Text(), QStringLiteral("gépelt"));
    EXPECT_EQ(window.templates().state().AktRekord, 1);
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), nameOf(1));
    EXPECT_TRUE(window.layoutChangedSinceSaved());
    EXPECT_EQ(templateFileBytes(), before);
}

TEST_F(TemplateChoiceAsks, DiscardLoadsTheChosenTemplate)
{
    editor::Start& window = openWithChangedTemplate();
    const QByteArray before = templateFileBytes();

    chooseAnswering(1, MessageAnswer::Discard);

    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_EQ(window.Text1(4).Text(), model::trimTrailingSpaces(makeRecord(2).Szoveg[4].text()));
    EXPECT_FALSE(window.layoutChangedSinceSaved());
    EXPECT_EQ(templateFileBytes(), before);
}

TEST_F(TemplateChoiceAsks, SaveKeepsTheChangesInTheTemplateOnScreenThenLoads)
{
    editor::Start& window = openWithChangedTemplate();

    chooseAnswering(1, MessageAnswer::Save);

    EXPECT_EQ(model::trimTrailingSpaces(recordInFile(1).Szoveg[4].text()), QStringLiteral("gépelt"));
    EXPECT_EQ(recordInFile(1).Sorszam, makeRecord(1).Sorszam);
    EXPECT_EQ(window.templates().state().AktRekord, 2);
    EXPECT_EQ(namesInFile(), (QStringList{nameOf(1), nameOf(2)}));
}

// With no template on screen the changes are saved as a new template under the name typed; a save given
// up keeps the layout on screen.
TEST_F(TemplateChoiceAsks, SaveWithoutATemplateOnScreenAsksForAName)
{
    writeTemplateFile(fileOf({withPicture(makeRecord(1))}));
    editor::Start& window = open();
    browse(makePicture(QStringLiteral("uj.jpg")));
    window.Text1(0).setText(QStringLiteral("új munka"));

    chooseAnswering(0, MessageAnswer::Save);
    EXPECT_EQ(window.Text1(0).Text(), QStringLiteral("új munka")) << "the name dialog was cancelled";
    EXPECT_EQ(namesInFile(), QStringList{nameOf(1)});

    dialogs_.answerInput(QStringLiteral("Új sablon"));
    chooseAnswering(0, MessageAnswer::Save);
    EXPECT_EQ(namesInFile(), (QStringList{nameOf(1), QStringLiteral("Új sablon")}));
    EXPECT_EQ(model::trimTrailingSpaces(recordInFile(2).Szoveg[0].text()), QStringLiteral("új munka"));
    EXPECT_EQ(window.templates().state().AktRekord, 1);
}

TEST_F(TemplateChoiceAsks, TheWheelOverTheClosedListChoosesNothing)
{
    editor::Start& window = openWithChangedTemplate();
    QWidget* list = window.cmbNyomtatvanyok.widget();
    const QPointF at(10.0, 5.0);
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);

    EXPECT_EQ(model::trimSpaces(static_cast<QComboBox*>(list)->currentText()), nameOf(1));
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_EQ(window.Text1(4).Text(), QStringLiteral("gépelt"));
}

} // namespace
