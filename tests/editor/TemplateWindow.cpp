/*
 * These helpers drive the main window the way a user does and read the template file straight from
 * disk for comparison. Each action first queues its dialog answer on dialogs_ and then clicks, so
 * the window finds the answer ready when it asks. The reading helpers open the file afresh on each
 * call, so they see changes made by another TemplateFile as well as the window's own.
 */
#include "tests/editor/TemplateWindow.h"

#include "editor/PaperAndPicture.h"
#include "model/TemplateFile.h"
#include "model/Trim.h"
#include "tests/editor/ShownStart.h"

#include <QComboBox>
#include <QTest>

namespace editortest {

QString TemplateWindow::makePicture(const QString& fileName, int width, int height) const
{
    // The same colour is passed for both colour arguments.
    return writeScan(fileName, QSize(width, height), Qt::darkCyan, Qt::darkCyan);
}

model::Nyomtatvany TemplateWindow::withPicture(model::Nyomtatvany record) const
{
    // The record is taken by value, and its copy is returned with the path of a picture that
    // exists.
    record.KepUtvonal.setText(makePicture(QStringLiteral("minta.jpg")));
    return record;
}

void TemplateWindow::browse(const QString& path)
{
    // The path is queued before the click, because the browse button opens the file dialog during
    // the click.
    dialogs_.answerOpenFile(path);
    click(start().cmdNyomtatvany);
}

void TemplateWindow::click(toolkit::CommandButton& button)
{
    // The click goes to the widget as a left mouse button press, so a disabled button ignores it
    // like a user's click.
    QTest::mouseClick(button.widget(), Qt::LeftButton);
}

void TemplateWindow::saveAs(const QString& name)
{
    // The typed name is queued before the click that opens the name dialog; an empty name cancels
    // the save.
    dialogs_.answerInput(name);
    click(start().cmdNyomtatvanySave);
}

void TemplateWindow::choose(int item)
{
    chooseAnswering(item, toolkit::MessageAnswer::Discard);
}

void TemplateWindow::chooseAnswering(int item, toolkit::MessageAnswer answer)
{
    // An answer is queued only when the layout has changed since the last save, the case in which
    // the window asks about the changes.
    if (start().layoutChangedSinceSaved()) {
        dialogs_.answerMessage(answer);
    }
    // The combo's widget is cast to QComboBox so its drop-down list can be opened and clicked.
    auto* combo = static_cast<QComboBox*>(start().cmbNyomtatvanyok.widget());
    // On an index outside the list the assertion ends this helper before anything is clicked.
    ASSERT_LT(item, combo->count());
    combo->showPopup();
    clickOpenListRow(*combo, item);
    // The scan's copy for the screen is decoded on a worker thread: the choice is done once it is shown.
    start().paper().finishShownPicture();
}

QStringList TemplateWindow::listed()
{
    QStringList items;
    for (int i = 0; i < start().cmbNyomtatvanyok.ListCount(); ++i) {
        items.append(start().cmbNyomtatvanyok.List(i));
    }
    return items;
}

QStringList TemplateWindow::listedTrimmed()
{
    QStringList items = listed();
    for (QString& item : items) {
        item = model::trimSpaces(item);
    }
    return items;
}

QStringList TemplateWindow::namesInFile() const
{
    const QByteArray bytes = templateFileBytes();
    QStringList names;
    // Only whole records are counted, numbered from 1, so trailing partial bytes add no name.
    for (int k = 1; k <= model::TemplateFile::recordCountOf(bytes.size()); ++k) {
        names.append(model::trimSpaces(model::nevOf(model::TemplateFile::recordIn(bytes, k))));
    }
    return names;
}

model::Nyomtatvany TemplateWindow::recordInFile(int recordNumber) const
{
    // Each call opens the file again, so the record read is what is on disk now.
    return model::TemplateFile(templateFilePath()).read(recordNumber);
}

QByteArray TemplateWindow::fileOf(std::initializer_list<model::Nyomtatvany> records, const QByteArray& tail)
{
    QByteArray bytes;
    for (const model::Nyomtatvany& record : records) {
        const model::RecordBytes encoded = record.encode();
        // Records are encoded one after another with no separator, so record k begins after k − 1
        // encoded records.
        bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
    }
    return bytes + tail;
}

QStringList TemplateWindow::strayFiles() const
{
    QStringList entries = folderEntries();
    entries.removeOne(QStringLiteral("Nyomtatvanyok.dat"));
    // The lock file is expected to remain after use, so it is not counted as stray.
    entries.removeOne(QStringLiteral(".Nyomtatvanyok.dat.lock")); // the lock file stays for good
    // Pictures made by makePicture end in ".jpg" and are removed here as well.
    entries.removeIf([](const QString& entry) { return entry.endsWith(QStringLiteral(".jpg")); });
    return entries;
}

} // namespace editortest
