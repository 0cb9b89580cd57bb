// A Modify or a Delete that found the chosen template changed by another copy of the program since this
// window loaded or last wrote it: nothing has been written, and the user says whose version stands.
#include "editor/TemplateStore.h"

#include "editor/PaperAndPicture.h"
#include "editor/Start.h"
#include "model/Trim.h"

namespace editor {

bool TemplateStore::goOnOverChangeMeanwhile(const model::TemplateChangedMeanwhile& changed,
                                            toolkit::MessageButtons buttons)
{
    const bool deleting = buttons == toolkit::MessageButtons::LoadDeleteCancel;
    const QString name = model::trimSpaces(chosen_.nev);
    const QString goOn = deleting ? QStringLiteral("Törlés: a nyomtatványt az ő változatával együtt törli.")
                                  : QStringLiteral("Felülírás: az itteni változat kerül az övé helyére.");
    // Enter takes the answer that changes nothing.
    const toolkit::MessageAnswer answer = toolkit::MsgBox(
        QStringLiteral("A(z) „%1” nyomtatványt egy másik példány közben megváltoztatta.\r\n\r\n"
                       "Betöltés: az ő változatát tölti be ide, az itteni változások elvesznek.\r\n%2\r\n"
                       "Mégse: semmi sem változik.")
            .arg(name, goOn),
        buttons | toolkit::vbExclamation | toolkit::vbDefaultButton3,
        deleting ? QStringLiteral(" Törlés ") : QStringLiteral(" Módosítás "));
    if (answer == toolkit::MessageAnswer::Load) {
        recordBuffer_.buffer = changed.current();
        applyTemplate(changed.recordNumber());
        window_.cmbNyomtatvanyok.setText(name);
        window_.paper().showTemplatePicture();
        return false;
    }
    if (answer == toolkit::MessageAnswer::Overwrite || answer == toolkit::MessageAnswer::Delete) {
        chosen_ = changed.currentRef();
        return true;
    }
    return false;
}

void TemplateStore::noteWrittenByName(int recordNumber, const model::Nyomtatvany& record)
{
    if (state_.AktRekord != 0 && record.Sorszam == chosen_.sorszam && record.Nev.text() == chosen_.nev) {
        chosen_ = model::TemplateRef::of(recordNumber, record);
    }
}

} // namespace editor
