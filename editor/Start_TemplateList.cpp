// The template list kept in step with the template file: filled once from the names read, changed by the
// one entry a save or a deletion adds or removes, and read again only when another copy of the program
// has changed the file.
#include "editor/Start.h"

#include "model/Trim.h"
#include "toolkit/dialogs/Dialogs.h"

namespace editor {

void Start::rebuildTemplateList()
{
    QStringList trimmed;
    trimmed.reserve(listed_.names.size());
    for (const QString& name : listed_.names) {
        trimmed.append(model::trimSpaces(name));
    }
    cmbNyomtatvanyok.Clear();
    cmbNyomtatvanyok.AddItems(trimmed);
    listTrimmed_ = true;
}

void Start::relistTemplates(const model::TemplateFile& file)
{
    listed_ = file.list();
    const QString text = cmbNyomtatvanyok.Text();
    rebuildTemplateList();
    cmbNyomtatvanyok.setText(text);
}

void Start::relistIfChanged(const model::TemplateFile& file)
{
    if (file.stamp() != listed_.stamp) {
        relistTemplates(file);
    }
}

bool Start::listInStep(const model::TemplateFile& file, const model::TemplateFile::Change& change)
{
    if (change.before != listed_.stamp) {
        relistTemplates(file);
        return false;
    }
    listed_.stamp = change.after;
    return true;
}

void Start::listAdded(const model::TemplateFile& file, const model::TemplateFile::Change& change,
                      const QString& storedName)
{
    if (!listInStep(file, change)) {
        return;
    }
    listed_.names.append(storedName);
    if (listTrimmed_) {
        cmbNyomtatvanyok.AddItem(model::trimSpaces(storedName));
    } else {
        rebuildTemplateList();
    }
}

void Start::listRemoved(const model::TemplateFile& file, const model::TemplateFile::Change& change)
{
    if (!listInStep(file, change)) {
        return;
    }
    const int index = change.recordNumber - 1;
    listed_.names.removeAt(index);
    if (listTrimmed_) {
        cmbNyomtatvanyok.RemoveItem(index);
    } else {
        rebuildTemplateList();
    }
}

bool Start::mayOverwrite(const model::TemplateFile& file, const QString& name)
{
    relistIfChanged(file);
    if (listed_.find(name) == 0) {
        return true;
    }
    return toolkit::MsgBox(QStringLiteral("Már van „%1” nevű nyomtatvány. Felülírja a jelenlegi elrendezéssel?\r\n\r\n")
                               .arg(model::trimSpaces(name)),
                           toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Mentés ")) == toolkit::vbYes;
}

} // namespace editor
