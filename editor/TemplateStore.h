#pragma once

#include "model/FileSystem.h"
#include "model/Form.h"
#include "model/RecordBuffer.h"
#include "model/TemplateFile.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <future>

namespace editor {

class Start;

// The saved templates: the list of their names kept in step with the template file, and saving the form
// the window shows as a new template, loading one chosen from the list, overwriting the one last chosen
// and deleting it. Every change of the template file lands whole or not at all; a value that does not fit
// its field stops the operation before anything is written.
class TemplateStore {
public:
    explicit TemplateStore(Start& window);

    struct State {
        std::int16_t AktRekord = 0; // record number of the template last chosen, 0 for none
    };
    const State& state() const { return state_; }
    // The record buffer the template operations share: it holds the record last read or written.
    const model::RecordBuffer& recordBuffer() const { return recordBuffer_; }

    // The template file: the one set before the window is shown, else the one beside the program.
    QString templateFilePath() const;
    void setTemplateFilePath(const QString& path) { templateFilePath_ = path; }
    // Creates the template file when it is missing (throws model::Error when it cannot be opened), then has
    // every saved template's name as stored read on a worker thread once the list is first painted, so that
    // the window shows without waiting for thousands of names. Until finishListing() the list is disabled and
    // says "Betöltés...", so that nothing is chosen from part of it.
    void listAtStartUp();
    // Waits for the names start-up is reading (reads them here when the list has not been painted yet) and
    // fills the list with them; nothing when no listing is under way. Throws model::Error when they cannot
    // be read; the list then stays disabled.
    void finishListing();
    // Whether start-up's names are still to be put in the list.
    bool listing() const { return listingAtStartUp_; }
    // Puts the focus on the list; while start-up's names are being read the window holds it, and the list
    // takes it when filled unless the user has moved it meanwhile.
    void focusList();
    // Fills the template list with every saved template by its name as stored, as start-up does.
    void listTemplates(const model::TemplateFile& file);
    // Re-lists when another copy of the program has changed the file since it was listed. Nothing while
    // start-up's names are being read: they are the file as it is now.
    void relistIfChanged();

    // Keeps the window's changes: in the template last chosen without asking, or as a new template under a
    // name the user types. Afterwards the window has no changes not saved, unless the save was given up
    // or refused.
    void saveChanges();

    // After a print job: moves the running numbers of the template last chosen on by `edit` in the extras
    // file, where its entry is current. A failure is shown; the print stands.
    void advanceStoredCounters(const std::function<void(model::Form&)>& edit);

    void cmdNyomtatvanySave_Click();
    void cmbNyomtatvanyok_Click();
    void cmdModosit_Click();
    void cmdNyomtatvanyDel_Click();
    // A new template from a fillable PDF's text fields (TemplateFromPdf.cpp): the PDF and its page, the name,
    // then saved as a new template and shown as choosing it shows it.
    void mnuPdfbol_Click();

private:
    // Tests put a file layer that fails chosen calls, or a stored state, in place through it
    // (tests/editor/StartTestHook.h).
    friend class StartTestHook;

    model::TemplateFile templateFile() const;
    // Starts start-up's read of the names on a worker thread; when it ends, the window is told.
    void startReadingNames();
    // Shows `listing` as read from `file`, as stored; says so when the file holds more than is listed.
    void showListing(model::TemplateFile::Listing listing, const model::TemplateFile& file);
    // Before an operation that goes by the list: waits for start-up's names. False when they could not be
    // read; the program is then ending.
    bool listReady();
    // The stored template's settings from the extras file, put into `stored`. A file that cannot be read, or
    // an entry left by an older template of the same name, is told once and leaves the template plain.
    void addStoredSettings(model::Form& stored, const model::TemplateFile& file);
    // Shows the listed names trimmed, after emptying the list.
    void rebuildTemplateList();
    // Reads the names again from the file and shows them trimmed, keeping the text of the edit line.
    void relistTemplates(const model::TemplateFile& file);
    void relistIfChanged(const model::TemplateFile& file);
    // After a change this window made: true when the list was in step with the file the change found, so
    // that the change's own entry is all that differs; otherwise the names have been read again.
    bool listInStep(const model::TemplateFile& file, const model::TemplateFile::Change& change);
    // The entry a save added, or the one a deletion removed, unless the names were read again.
    void listAdded(const model::TemplateFile& file, const model::TemplateFile::Change& change,
                   const QString& storedName);
    void listRemoved(const model::TemplateFile& file, const model::TemplateFile::Change& change);
    // Saves the window's form as a new template under a name the user types.
    void saveAsNew();
    // Saves `saved` as a new template named `name`, once the user has agreed to texts stored changed and to
    // overwriting a template of the same name; false when the user went back.
    bool storeAsNew(model::Form saved, const QString& name);
    // Loads the template the list entry `entry` names, as choosing it does once unsaved changes are settled.
    void chooseEntry(const QString& entry);
    // Overwrites the template last chosen with the window's form, without asking.
    void modifyChosen();
    // Before another template replaces a layout with changes not saved: asks whether to save them, let
    // them go or stay. True when the choice may go ahead.
    bool settleUnsavedChanges(const QString& entry);
    // Saving under a name the file already holds asks first; false when the user keeps the old template.
    bool mayOverwrite(const model::TemplateFile& file, const QString& name);
    // Texts of `form` the record would keep changed (characters Windows-1250 lacks, a picture path past
    // its field) are listed in a question; false when the user goes back. A null name is not checked.
    bool confirmStoredTexts(const model::Form& form, const QString& name) const;
    // Restores the template just found, which is in the record buffer.
    void applyTemplate(int recordNumber);
    // After a Modify or a Delete found the chosen template changed by another copy: asks whether to load
    // that version, go on over it (`buttons` names "Felülírás" or "Törlés") or leave everything as it is.
    // True when the change is to go on, over the version now in the file, which is then the chosen one.
    bool goOnOverChangeMeanwhile(const model::TemplateChangedMeanwhile& changed, toolkit::MessageButtons buttons);
    // After a save that wrote the chosen template by its name: that record is what Modify and Delete go over.
    void noteWrittenByName(int recordNumber, const model::Nyomtatvany& record);
    // The stored template, shown as choosing it shows it.
    void showLoaded(const model::Form& stored);

    Start& window_;
    State state_;
    model::RecordBuffer recordBuffer_;
    // The file layer under the template file.
    model::FileSystem* templateFileSystem_ = &model::FileSystem::posix();
    QString templateFilePath_;
    // The names the template list shows, as stored, and the file they were read from.
    model::TemplateFile::Listing listed_;
    // Whether the list shows them trimmed, as after a save or a deletion, or as stored, as after start-up.
    bool listTrimmed_ = false;
    // Start-up's listing: under way from listAtStartUp() to finishListing(); the read, once started.
    bool listingAtStartUp_ = false;
    std::future<model::TemplateFile::Listing> namesBeingRead_;
    // The list is to take the focus from the window once filled.
    bool focusListWhenFilled_ = false;
    // The template last chosen, found again by its name and Sorszam when another copy has moved it, with
    // its record as this window loaded or last wrote it.
    model::TemplateRef chosen_;
    // What the user was last told about the extras file, so that the same fault is told once.
    QString extrasFaultTold_;
    QStringList staleEntriesTold_;
};

} // namespace editor
