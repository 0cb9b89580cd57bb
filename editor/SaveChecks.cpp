// What a save or a modify checks before the template file is touched: the numbers a template keeps
// must be exactly what the boxes say, and a text the record cannot hold as typed is shown to the user,
// who chooses between storing it changed and going back.
#include "editor/TemplateStore.h"

#include "editor/Start.h"

#include "editor/BoxNames.h"
#include "model/NumberReading.h"
#include "model/RecordLayout.h"
#include "model/Windows1250.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

#include <QStringList>

namespace editor {

namespace {

const QString NotSaved = QStringLiteral("A nyomtatvány nem lett elmentve.");

void requireWholeMillimetres(const QString& text, const QString& box)
{
    if (!model::wholeNumber(text)) {
        throw toolkit::Error(QStringLiteral("%1 csak egész milliméter lehet (például 3 vagy -2): „%2”. %3")
                                 .arg(box, text, NotSaved));
    }
}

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

void TemplateStore::checkStoredNumbers() const
{
    requireWholeMillimetres(window_.txtXkorrekcio.Text(), BoxNames::xKorrekcio);
    requireWholeMillimetres(window_.txtYkorrekcio.Text(), BoxNames::yKorrekcio);
    const std::optional<std::int16_t> count = model::wholeNumber(window_.cmbMezoNum.Text());
    if (!count || *count < 1 || *count > Start::SlotCount) {
        throw toolkit::Error(QStringLiteral("A „Mezők száma” mezőben 1 és %1 közötti egész szám állhat: „%2”. %3")
                                 .arg(QString::number(Start::SlotCount), window_.cmbMezoNum.Text(), NotSaved));
    }
}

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
    return toolkit::MsgBox(question, toolkit::vbYesNo | toolkit::vbQuestion, QStringLiteral(" Mentés ")) ==
           toolkit::vbYes;
}

} // namespace editor
