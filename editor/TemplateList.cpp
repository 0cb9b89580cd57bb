// The template list kept in step with the template file: filled once from the names read on a worker thread
// at start-up, changed by the one entry a save or a deletion adds or removes, and read again only when
// another copy of the program has changed the file.
#include "editor/TemplateStore.h"

#include "editor/Start.h"
#include "model/Trim.h"
#include "toolkit/controls/FirstPaint.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QMetaObject>
#include <QScopeGuard>

#include <utility>

namespace editor {

// The file is opened or created at once, and the list is disabled while it loads. The names are
// read only after the list has been painted once. The callback starts no read if finishListing has
// already ended the start-up listing or a read is already under way.
void TemplateStore::listAtStartUp()
{
    const model::TemplateFile file = templateFile();
    file.openOrCreate();
    listingAtStartUp_ = true;
    window_.cmbNyomtatvanyok.setEnabled(false);
    window_.cmbNyomtatvanyok.setText(QStringLiteral("Betöltés..."));
    toolkit::afterFirstPaint(window_.cmbNyomtatvanyok.widget(), [this] {
        if (listingAtStartUp_ && !namesBeingRead_.valid()) {
            startReadingNames();
        }
    });
}

void TemplateStore::startReadingNames()
{
    // The read runs on its own thread with its own copy of templateFile(). The scope guard queues
    // awaitTemplateList on the window's thread whether list() returns or throws, so the window is
    // told in both cases.
    namesBeingRead_ = std::async(std::launch::async, [this, file = templateFile()] {
        // However the read ends, the window hears of it in its own thread.
        const auto tellWindow = qScopeGuard([this] {
            QMetaObject::invokeMethod(&window_, [this] { window_.awaitTemplateList(); }, Qt::QueuedConnection);
        });
        return file.list();
    });
}

// Later calls return at once. If no worker read was started, the names are read here on this
// thread; get() rethrows whatever the worker's list() threw.
void TemplateStore::finishListing()
{
    if (!listingAtStartUp_) {
        return;
    }
    listingAtStartUp_ = false;
    // Before the list is painted the names are read here, at once.
    model::TemplateFile::Listing listing = namesBeingRead_.valid() ? namesBeingRead_.get() : templateFile().list();
    window_.cmbNyomtatvanyok.setText(QString());
    window_.cmbNyomtatvanyok.setEnabled(true);
    // A focus request made while loading is honoured only if focus is still on the client area
    // where focusList put it.
    if (focusListWhenFilled_ && window_.window()->focusWidget() == window_.client()) {
        window_.cmbNyomtatvanyok.SetFocus();
    }
    focusListWhenFilled_ = false;
    showListing(recordBuffer_.adopt(std::move(listing)), templateFile());
}

void TemplateStore::focusList()
{
    // The list is disabled while it loads, so focus goes to the client area and the request is
    // remembered for finishListing.
    if (listingAtStartUp_) {
        window_.client()->setFocus(Qt::OtherFocusReason);
        focusListWhenFilled_ = true;
    } else {
        window_.cmbNyomtatvanyok.SetFocus();
    }
}

bool TemplateStore::listReady()
{
    return window_.awaitTemplateList();
}

void TemplateStore::listTemplates(const model::TemplateFile& file)
{
    showListing(recordBuffer_.listNames(file), file);
}

void TemplateStore::showListing(model::TemplateFile::Listing listing, const model::TemplateFile& file)
{
    listed_ = std::move(listing);
    // A fresh listing adds the names untrimmed, so the next addition or removal rebuilds the whole
    // list with trimmed names.
    listTrimmed_ = false;
    window_.cmbNyomtatvanyok.AddItems(listed_.names);
    // When the file holds more whole records than were listed, the user is told how many of them
    // the list shows.
    if (listed_.wholeRecords > listed_.names.size()) {
        toolkit::MsgBox(QStringLiteral("A(z) „%1” nyomtatványfájl %2 rekordot tartalmaz; a listában csak az első %3 "
                                       "jelenik meg.")
                            .arg(file.path())
                            .arg(listed_.wholeRecords)
                            .arg(listed_.names.size()),
                        toolkit::vbInformation);
    }
}

void TemplateStore::relistIfChanged()
{
    // While the start-up read is pending, nothing is done; finishListing fills the list then.
    if (!listingAtStartUp_) {
        relistIfChanged(templateFile());
    }
}

void TemplateStore::rebuildTemplateList()
{
    QStringList trimmed;
    trimmed.reserve(listed_.names.size());
    for (const QString& name : listed_.names) {
        trimmed.append(model::trimSpaces(name));
    }
    // The list is rebuilt from listed_, so item i matches listed_.names[i]; listRemoved relies on
    // this when it removes by index.
    window_.cmbNyomtatvanyok.Clear();
    window_.cmbNyomtatvanyok.AddItems(trimmed);
    listTrimmed_ = true;
}

void TemplateStore::relistTemplates(const model::TemplateFile& file)
{
    listed_ = file.list();
    // The text in the box is kept across the rebuild.
    const QString text = window_.cmbNyomtatvanyok.Text();
    rebuildTemplateList();
    window_.cmbNyomtatvanyok.setText(text);
}

void TemplateStore::relistIfChanged(const model::TemplateFile& file)
{
    if (file.stamp() != listed_.stamp) {
        relistTemplates(file);
    }
}

bool TemplateStore::listInStep(const model::TemplateFile& file, const model::TemplateFile::Change& change)
{
    // The stamp from before the change must equal the one the list was built from. Otherwise
    // another copy of the program changed the file, so the whole list is read again and the caller
    // skips its one-entry update. On a match the list takes the new stamp.
    if (change.before != listed_.stamp) {
        relistTemplates(file);
        return false;
    }
    listed_.stamp = change.after;
    return true;
}

void TemplateStore::listAdded(const model::TemplateFile& file, const model::TemplateFile::Change& change,
                      const QString& storedName)
{
    if (!listInStep(file, change)) {
        return;
    }
    listed_.names.append(storedName);
    if (listTrimmed_) {
        window_.cmbNyomtatvanyok.AddItem(model::trimSpaces(storedName));
    } else {
        rebuildTemplateList();
    }
}

void TemplateStore::listRemoved(const model::TemplateFile& file, const model::TemplateFile::Change& change)
{
    if (!listInStep(file, change)) {
        return;
    }
    // recordNumber is 1-based: record 3 removes list item 2.
    const int index = change.recordNumber - 1;
    listed_.names.removeAt(index);
    if (listTrimmed_) {
        window_.cmbNyomtatvanyok.RemoveItem(index);
    } else {
        rebuildTemplateList();
    }
}

bool TemplateStore::mayOverwrite(const model::TemplateFile& file, const QString& name)
{
    relistIfChanged(file);
    // A find result of 0 means the name is not listed, so no question is asked; storeAsNew treats
    // a positive result as an existing entry. The file is relisted first, so a name added by
    // another copy of the program is caught.
    if (listed_.find(name) == 0) {
        return true;
    }
    return toolkit::MsgBox(QStringLiteral("Már van „%1” nevű nyomtatvány. Felülírja a jelenlegi elrendezéssel?\r\n\r\n")
                               .arg(model::trimSpaces(name)),
                           toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Mentés ")) == toolkit::vbYes;
}

} // namespace editor
