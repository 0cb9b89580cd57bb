// Saved templates: save the layout as a new one, load one chosen from the list, overwrite the one
// last chosen, delete it. Every change of the template file lands whole or not at all; a value that
// does not fit its field stops the operation before anything is written.
#include "editor/TemplateStore.h"

#include "editor/FieldEditing.h"
#include "editor/LoadedForm.h"
#include "editor/PaperAndPicture.h"
#include "editor/SettingsBoxes.h"
#include "editor/Start.h"
#include "model/Error.h"
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/NumberReading.h"
#include "model/Numbers.h"
#include "model/RecordLayout.h"
#include "model/TemplateFile.h"
#include "model/Trim.h"
#include "toolkit/app/App.h"
#include "toolkit/controls/HeldRepaints.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Handler.h"

#include <algorithm>
#include <limits>

namespace editor {

namespace {

// `change` changes the template file and brings the window in line with it. It can fail after the new
// file is already in place, when its folder cannot be synced: then `landed` brings the window in line
// instead. Whatever failed, the list is read again when the file is no longer the one it shows (another
// copy of the program may have changed it), so that the list shows what the file holds before the
// failure is reported.
template <typename Change, typename Landed, typename Relist>
void changeTemplateFile(Change change, Landed landed, Relist relistIfChanged)
{
    try {
        change();
    } catch (const model::Error& error) {
        if (error.changeLanded()) {
            landed();
        }
        try {
            relistIfChanged();
        } catch (const model::Error&) {
            // The failure being reported already says what is wrong with the file.
        }
        throw;
    }
}

} // namespace

TemplateStore::TemplateStore(Start& window) : window_(window)
{
    using toolkit::onEvent;
    onEvent(&window.cmbNyomtatvanyok, &toolkit::ComboBox::Click, &window, [this] { cmbNyomtatvanyok_Click(); });
    onEvent(&window.cmdNyomtatvanySave, &toolkit::CommandButton::Click, &window, [this] { cmdNyomtatvanySave_Click(); });
    onEvent(&window.cmdModosit, &toolkit::CommandButton::Click, &window, [this] { cmdModosit_Click(); });
    onEvent(&window.cmdNyomtatvanyDel, &toolkit::CommandButton::Click, &window, [this] { cmdNyomtatvanyDel_Click(); });
    onEvent(window.mnuPdfbol, &toolkit::MenuCommand::Click, &window, [this] { mnuPdfbol_Click(); });
    // A turn of the wheel over the closed list would replace the layout on screen unasked.
    window.cmbNyomtatvanyok.setWheelChooses(false);
}

QString TemplateStore::templateFilePath() const
{
    if (!templateFilePath_.isEmpty()) {
        return templateFilePath_;
    }
    return toolkit::App::Path() + QStringLiteral("/Nyomtatvanyok.dat");
}

model::TemplateFile TemplateStore::templateFile() const
{
    return model::TemplateFile(templateFilePath(), *templateFileSystem_);
}

void TemplateStore::saveChanges()
{
    if (state_.AktRekord != 0) {
        modifyChosen();
    } else {
        saveAsNew();
    }
}

void TemplateStore::cmdNyomtatvanySave_Click()
{
    saveAsNew();
}

void TemplateStore::saveAsNew()
{
    const QString name = toolkit::InputBox(QStringLiteral("Kérem adja meg a nyomtatvány nevét (max. 48 karakter)."),
                                           QStringLiteral("Nyomtatvány mentése!"),
                                           static_cast<int>(model::layout::kNevLength));
    if (name.isEmpty()) {
        return;
    }
    checkStoredBoxes(window_.settingsBoxes());
    storeAsNew(window_.form(), name);
}

bool TemplateStore::storeAsNew(model::Form saved, const QString& name)
{
    if (!listReady()) {
        return false;
    }
    saved.name = name;
    if (!confirmStoredTexts(saved, name)) {
        return false;
    }
    const model::TemplateFile file = templateFile();
    if (!mayOverwrite(file, name)) {
        return false;
    }
    const model::ExtrasFile extras(file, *templateFileSystem_);
    const bool overwrite = listed_.find(name) > 0;
    // A value that does not fit stops the save here, with the buffer unchanged.
    model::Nyomtatvany record = model::recordOf(saved);
    changeTemplateFile(
        [&] {
            // The sequence number follows the last record of the file as it is when the lock is held.
            const model::TemplateFile::Change done =
                overwrite ? file.overwriteNamed(name, record, extras.changeWith(saved))
                          : file.appendNew(record, extras.changeWith(saved));
            recordBuffer_.buffer = record;
            noteWrittenByName(done.recordNumber, record);
            if (done.recordNumber > listed_.names.size()) {
                listAdded(file, done, record.Nev.text());
            } else if (listInStep(file, done) && !listTrimmed_) {
                rebuildTemplateList();
            }
            window_.cmbNyomtatvanyok.setText(QString());
            window_.markLayoutSaved();
            window_.setStatusText(QStringLiteral("A(z) „%1” nyomtatvány mentve.").arg(model::trimSpaces(name)));
        },
        [&] {
            recordBuffer_.buffer = record;
            noteWrittenByName(chosen_.recordNumber, record);
            window_.markLayoutSaved();
        },
        [&] { relistIfChanged(file); });
    return true;
}

bool TemplateStore::settleUnsavedChanges(const QString& entry)
{
    const toolkit::MessageAnswer answer = toolkit::MsgBox(
        QStringLiteral("A nyomtatvány változásai nincsenek elmentve.\r\nMenti őket, mielőtt a(z) „%1” nyomtatványt "
                       "betölti?")
            .arg(model::trimSpaces(entry)),
        toolkit::MessageButtons::SaveDiscardCancel | toolkit::vbQuestion, QStringLiteral(" Nyomtatvány választása "));
    if (answer == toolkit::MessageAnswer::Save) {
        // A save given up or refused keeps the layout.
        saveChanges();
        return !window_.layoutChangedSinceSaved();
    }
    return answer == toolkit::MessageAnswer::Discard;
}

void TemplateStore::cmbNyomtatvanyok_Click()
{
    if (!listReady()) {
        return;
    }
    const QString entry = window_.cmbNyomtatvanyok.Text();
    if (window_.layoutChangedSinceSaved()) {
        // The list shows the entry chosen while the question is open; when the layout stays, it shows the
        // template on screen again.
        const auto showEntryOnScreen = [&] {
            window_.cmbNyomtatvanyok.setText(state_.AktRekord != 0 ? model::trimSpaces(chosen_.nev) : QString());
        };
        bool settled = false;
        try {
            settled = settleUnsavedChanges(entry);
        } catch (...) {
            showEntryOnScreen();
            throw;
        }
        if (!settled) {
            showEntryOnScreen();
            return;
        }
        window_.cmbNyomtatvanyok.setText(entry);
    }
    chooseEntry(entry);
}

void TemplateStore::chooseEntry(const QString& entry)
{
    toolkit::skipOnFailure([&] {
        const model::TemplateFile file = templateFile();
        // Reading any record enables Modify; a file that cannot be read changes nothing.
        const model::RecordBuffer::Found found = recordBuffer_.find(file, listed_, entry);
        if (found.relisted) {
            rebuildTemplateList();
            window_.cmbNyomtatvanyok.setText(entry);
        }
        if (found.recordNumber > 0 || !listed_.names.isEmpty()) {
            window_.cmdModosit.setEnabled(true);
        }
        if (found.recordNumber > 0) {
            applyTemplate(found.recordNumber);
        }
    });
    window_.paper().showTemplatePicture();
}

void TemplateStore::applyTemplate(int recordNumber)
{
    const model::Nyomtatvany& record = recordBuffer_.buffer;
    // A record beyond what the 16-bit record number can name loads, but is not chosen: Modify and
    // Delete would otherwise act on another template.
    const bool nameable = recordNumber <= std::numeric_limits<std::int16_t>::max();
    window_.cmdNyomtatvanyDel.setEnabled(nameable);
    state_.AktRekord = nameable ? static_cast<std::int16_t>(recordNumber) : std::int16_t{0};
    chosen_ = model::TemplateRef::of(recordNumber, record);

    model::Form stored = model::formOf(record);
    addStoredSettings(stored, templateFile());
    showLoaded(stored);
    // A loaded template is a layout worth saving: saving it under another name makes a copy.
    window_.cmdNyomtatvanySave.setEnabled(true);
    window_.markLayoutSaved();
}

void TemplateStore::addStoredSettings(model::Form& stored, const model::TemplateFile& file)
{
    const model::ExtrasFile extras(file, *templateFileSystem_);
    try {
        const model::ExtrasDocument document = extras.read();
        extrasFaultTold_.clear();
        if (document.applyTo(stored, stored.name, stored.sorszam) == model::ExtrasDocument::Found::Stale) {
            const QString told = QStringLiteral("%1\n%2").arg(model::trimSpaces(stored.name)).arg(stored.sorszam);
            if (!staleEntriesTold_.contains(told)) {
                staleEntriesTold_.append(told);
                toolkit::MsgBox(QStringLiteral("A(z) „%1” nyomtatvány mezőbeállításai a(z) „%2” fájlban egy korábbi, "
                                               "azonos nevű nyomtatványé, ezért nem érvényesek rá.")
                                    .arg(model::trimSpaces(stored.name), extras.path()),
                                toolkit::vbExclamation);
            }
        }
    } catch (const model::Error& error) {
        if (error.message() != extrasFaultTold_) {
            extrasFaultTold_ = error.message();
            toolkit::MsgBox(error.message() + QStringLiteral("\r\nA nyomtatványok mezőbeállítások nélkül töltődnek be."),
                            toolkit::vbExclamation);
        }
    }
}

void TemplateStore::advanceStoredCounters(const std::function<void(model::Form&)>& edit)
{
    if (state_.AktRekord == 0) {
        return;
    }
    const model::TemplateFile file = templateFile();
    try {
        model::ExtrasFile(file, *templateFileSystem_).changeEntry(chosen_.nev, chosen_.sorszam, edit);
    } catch (const model::Error& error) {
        toolkit::MsgBox(error.message() + QStringLiteral("\r\nA sorszámok a fájlban nem léptek tovább."),
                        toolkit::vbExclamation);
    }
}

void TemplateStore::showLoaded(const model::Form& stored)
{
    // The field labels scattered over the picture move and change together: the picture area repaints once.
    const toolkit::HeldRepaints held(window_.Frame1.widget());
    const EditHistory::Held history(window_.history);
    window_.showForm(loadedForm(window_.form(), stored));
    window_.fields().MezoNumBeallit(stored.fieldCount);
    window_.paper().chooseStoredPaper(stored.paper);
}

void TemplateStore::cmdModosit_Click()
{
    if (state_.AktRekord == 0) {
        return;
    }
    if (toolkit::MsgBox(QStringLiteral("Biztos módosítható a kijelölt nyomtatvány?\r\n\r\n"),
                        toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Módosítás ")) == toolkit::vbNo) {
        return;
    }
    modifyChosen();
}

void TemplateStore::modifyChosen()
{
    if (!listReady()) {
        return;
    }
    checkStoredBoxes(window_.settingsBoxes());
    const model::Form modified = window_.form();
    if (!confirmStoredTexts(modified, QString())) {
        return;
    }
    const model::TemplateFile file = templateFile();
    // The name and the sequence number stay those of the chosen template, which the change finds where
    // it is now, should another copy of the program have moved it.
    model::Nyomtatvany record = model::recordOf(modified);
    chosen_.recordNumber = state_.AktRekord;
    const model::ExtrasFile extras(file, *templateFileSystem_);
    for (;;) {
        try {
            changeTemplateFile(
                [&] {
                    const model::TemplateFile::Change done = file.rewrite(chosen_, record, extras.changeWith(modified));
                    recordBuffer_.buffer = record;
                    chosen_ = model::TemplateRef::of(done.recordNumber, record);
                    state_.AktRekord = static_cast<std::int16_t>(
                        std::min<int>(done.recordNumber, std::numeric_limits<std::int16_t>::max()));
                    listInStep(file, done);
                    window_.markLayoutSaved();
                    window_.setStatusText(
                        QStringLiteral("A(z) „%1” nyomtatvány módosítva.").arg(model::trimSpaces(record.Nev.text())));
                },
                [&] {
                    recordBuffer_.buffer = record;
                    chosen_ = model::TemplateRef::of(chosen_.recordNumber, record);
                    window_.markLayoutSaved();
                },
                [&] { relistIfChanged(file); });
            return;
        } catch (const model::TemplateChangedMeanwhile& changed) {
            if (!goOnOverChangeMeanwhile(changed, toolkit::MessageButtons::LoadOverwriteCancel)) {
                return;
            }
        }
    }
}

void TemplateStore::cmdNyomtatvanyDel_Click()
{
    if (!listReady()) {
        return;
    }
    if (toolkit::MsgBox(QStringLiteral("Biztos törölhető a kijelölt nyomtatvány?\r\n\r\n"),
                        toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Törlés ")) == toolkit::vbNo) {
        return;
    }
    const model::TemplateFile file = templateFile();
    const auto endChoice = [&] {
        window_.cmdNyomtatvanyDel.setEnabled(false);
        window_.cmdModosit.setEnabled(false);
        state_.AktRekord = 0;
        chosen_ = model::TemplateRef();
    };
    // With no template chosen every record survives: the file is left as it is, and the list shows it.
    if (state_.AktRekord == 0) {
        endChoice();
        if (file.stamp() == listed_.stamp) {
            rebuildTemplateList();
        } else {
            relistTemplates(file);
            window_.cmbNyomtatvanyok.setText(QString());
        }
        return;
    }
    chosen_.recordNumber = state_.AktRekord;
    const QString name = model::trimSpaces(chosen_.nev);
    for (;;) {
        try {
            changeTemplateFile(
                [&] {
                    const model::TemplateFile::Change done =
                        file.remove(chosen_, model::ExtrasFile(file, *templateFileSystem_).changeWith({}));
                    endChoice();
                    listRemoved(file, done);
                    window_.cmbNyomtatvanyok.setText(QString());
                    window_.setStatusText(QStringLiteral("A(z) „%1” nyomtatvány törölve.").arg(name));
                },
                endChoice, [&] { relistIfChanged(file); });
            return;
        } catch (const model::TemplateChangedMeanwhile& changed) {
            if (!goOnOverChangeMeanwhile(changed, toolkit::MessageButtons::LoadDeleteCancel)) {
                return;
            }
        }
    }
}

} // namespace editor
