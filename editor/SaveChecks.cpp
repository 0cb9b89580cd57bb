// What a save or a modify asks before the template file is touched: a text the record cannot hold as
// typed is shown to the user, who chooses between storing it changed and going back.
#include "editor/TemplateStore.h"

#include "editor/Start.h"
#include "model/RecordLayout.h"
#include "model/Windows1250.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QStringList>

namespace editor {

namespace {

// One text of the record: what the user calls it, the text, and how many characters the record keeps.
struct StoredText {
    QString what;
    QString text;
    std::size_t capacity;
};

// A line of the question for a text that would not come back as typed, or nothing.
QString problemWith(const StoredText& stored)
{
    QStringList problems;
    const QString lost = model::unstorableCharacters(stored.text);
    if (!lost.isEmpty()) {
        problems << QStringLiteral("ezeket a karaktereket nem tudja tárolni: „%1”").arg(lost);
    }
    if (static_cast<std::size_t>(model::toWindows1250(stored.text).size()) > stored.capacity) {
        problems << QStringLiteral("%1 karakter hosszú, de csak az első %2 fér el")
                        .arg(model::toWindows1250(stored.text).size())
                        .arg(stored.capacity);
    }
    return problems.isEmpty() ? QString() : QStringLiteral("– %1: %2").arg(stored.what, problems.join(QStringLiteral("; ")));
}

} // namespace

bool TemplateStore::confirmStoredTexts(const model::Form& form, const QString& name) const
{
    namespace layout = model::layout;
    std::vector<StoredText> texts;
    if (!name.isNull()) {
        texts.push_back({QStringLiteral("a nyomtatvány neve"), name, layout::kNevLength});
    }
    texts.push_back({QStringLiteral("a háttérkép útvonala"), form.picturePath, layout::kKepUtvonalLength});
    texts.push_back({QStringLiteral("a betűtípus"), form.font.face, layout::kBetuTipusLength});
    for (int i = 0; i < Start::SlotCount; ++i) {
        const bool multiLine = i == Start::MultiLineSlot;
        const model::FormField& field = form.field(i);
        texts.push_back({QStringLiteral("a(z) %1. mező szövege").arg(i + 1), field.text,
                         multiLine ? layout::kHosszuSzovegLength : layout::kSzovegLength});
        texts.push_back({QStringLiteral("a(z) %1. mező neve").arg(i + 1), field.name, layout::kMezonevLength});
    }

    QStringList problems;
    for (const StoredText& stored : texts) {
        const QString problem = problemWith(stored);
        if (!problem.isEmpty()) {
            problems << problem;
        }
    }
    if (problems.isEmpty()) {
        return true;
    }
    const QString question =
        QStringLiteral("A nyomtatványfájl nem tudja pontosan úgy tárolni, ahogy beírta:\n%1\n\n"
                       "Mentsem így, a hiányzó karakterek helyén „?” jellel, a hosszú szöveg végét elhagyva?\n"
                       "(Nem: vissza a szerkesztéshez, semmi sem kerül a fájlba.)")
            .arg(problems.join(QLatin1Char('\n')));
    // Enter goes back: a text stored cut, such as a picture path that no longer loads, is kept only when
    // the user says so.
    return toolkit::MsgBox(question, toolkit::vbYesNo | toolkit::vbQuestion | toolkit::vbDefaultButton2,
                           QStringLiteral(" Mentés ")) == toolkit::vbYes;
}

} // namespace editor
