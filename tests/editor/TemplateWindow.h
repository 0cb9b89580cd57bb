#pragma once

#include "model/Nyomtatvany.h"
#include "tests/editor/StartFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace editortest {

// The main window with helpers for the saved-template operations: a picture to browse for, the
// buttons pressed as a user presses them, list entries chosen from the open list, and the
// template file read back record by record.
class TemplateWindow : public StartFixture {
protected:
    // A small JPEG picture of the given size in the program folder; returns its path.
    QString makePicture(const QString& fileName, int width = 40, int height = 60) const;
    // The record with its picture path on a small picture made in the program folder: loading it
    // shows that picture, where a record's made-up path would bring the missing-picture message.
    model::Nyomtatvany withPicture(model::Nyomtatvany record) const;
    // Browses for the picture as the user does, which also enables the save button.
    void browse(const QString& path);

    // A left click on the button's widget; a disabled button ignores it.
    void click(toolkit::CommandButton& button);
    // Saves the layout under `name`, typed into the name dialog.
    void saveAs(const QString& name);
    // Opens the template list and clicks entry `item`; changes on screen not saved are let go when the
    // window asks about them. Returns once the template's picture is shown.
    void choose(int item);
    // The same, answering the question about changes not saved with `answer` when it comes.
    void chooseAnswering(int item, toolkit::MessageAnswer answer);

    QStringList listed();
    // The list's entries without their surrounding spaces: start-up lists the names as stored.
    QStringList listedTrimmed();
    // The space-trimmed names of the whole records in the template file, in file order.
    QStringList namesInFile() const;
    model::Nyomtatvany recordInFile(int recordNumber) const;
    // The file's bytes made of the given records, then `tail`.
    static QByteArray fileOf(std::initializer_list<model::Nyomtatvany> records, const QByteArray& tail = {});
    // Files in the program folder other than the template file and the pictures made here.
    QStringList strayFiles() const;
};

} // namespace editortest
