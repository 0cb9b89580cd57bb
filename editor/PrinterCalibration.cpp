// The printer calibration dialog: measured crosses in, a printer profile out.
#include "editor/PrinterCalibration.h"

#include "editor/Start.h"
#include "model/NumberReading.h"
#include "printing/AffineFit.h"
#include "printing/Calibration.h"
#include "printing/PrinterProfilesFile.h"
#include "toolkit/dialogs/Dialogs.h"

#include <QLocale>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace editor {

namespace {

// Each message box the dialog raises uses this title. The button labels below also identify the
// buttons: calibratePrinter compares the label at the answered index with RemoveButton, so a label
// must match the text in request.buttons.
const QString Title = QStringLiteral("Nyomtató kalibrálása");
const QString SaveButton = QStringLiteral("&Mentés");
const QString RemoveButton = QStringLiteral("&Törlés");

QString shown(double number, int decimals)
{
    return QLocale().toString(number, 'f', decimals);
}

// With its sign, "+1,70" or "-0,80"; what rounds to nothing shows as "0,00".
QString signedShown(double number, int decimals)
{
    // The check compares against the formatted zero rather than testing number == 0. This way a
    // value such as -0.004 at 2 decimals gives size "0,00", matches zero and shows "0,00" instead
    // of "-0,00".
    const QString zero = shown(0.0, decimals);
    const QString size = shown(std::abs(number), decimals);
    if (size == zero) {
        return zero;
    }
    return (number > 0.0 ? QLatin1Char('+') : QLatin1Char('-')) + size;
}

// A row of the box: the cross it measures, by where it was sent, how messages name it and its caption.
struct CrossRow {
    QPointF sentMm;
    QString name;    // "3. kereszt", or "60/40 kereszt" for one kept in the profile but not numbered
    QString caption; // "3. kereszt (100/160):", "60/40 kereszt:"
};

// Each coordinate uses the locale's default conversion, so (100, 160) reads "100/160", and a
// fractional coordinate keeps the locale's decimal separator.
QString distances(QPointF sentMm)
{
    return QStringLiteral("%1/%2").arg(QLocale().toString(sentMm.x()), QLocale().toString(sentMm.y()));
}

// The numbered crosses of the sheet, and after them any other cross the stored profile holds.
std::vector<CrossRow> crossRows(const QPageLayout& sheet, const std::optional<printing::PrinterProfile>& stored)
{
    // Numbered crosses come first, named by k + 1. The order matters because shownRows and
    // readCrosses pair rows with the box's texts purely by index.
    std::vector<CrossRow> rows;
    const std::vector<QPoint> numbered = printing::numberedCrosses(sheet.paintRect(QPageLayout::Millimeter).size());
    for (std::size_t k = 0; k < numbered.size(); ++k) {
        const QString name = QStringLiteral("%1. kereszt").arg(k + 1);
        rows.push_back({QPointF(numbered[k]), name, QStringLiteral("%1 (%2):").arg(name, distances(QPointF(numbered[k])))});
    }
    // A stored cross whose sentMm matches no numbered cross gets its own row, named by its
    // distances. That row is prefilled by shownRows, so a save keeps it unless the user blanks it.
    if (stored) {
        for (const printing::MeasuredCross& cross : stored->crosses) {
            // Exact QPointF equality: a stored cross is listed under a numbered row only when its
            // sent point is exactly the same.
            const bool listed = std::any_of(rows.cbegin(), rows.cend(),
                                            [&cross](const CrossRow& row) { return row.sentMm == cross.sentMm; });
            if (!listed) {
                const QString name = QStringLiteral("%1 kereszt").arg(distances(cross.sentMm));
                rows.push_back({cross.sentMm, name, name + QLatin1Char(':')});
            }
        }
    }
    return rows;
}

// Builds the texts the box opens with. A row stays blank unless the stored profile has a cross
// sent to the same point. In that case the landed coordinates are written in the locale's shortest
// form, so 21.5 shows "21,5". If the profile held that point twice, the later cross wins.
std::vector<toolkit::MeasuredRow> shownRows(const std::vector<CrossRow>& rows,
                                            const std::optional<printing::PrinterProfile>& stored)
{
    std::vector<toolkit::MeasuredRow> shown;
    for (const CrossRow& row : rows) {
        toolkit::MeasuredRow line{row.caption, {}, {}};
        if (stored) {
            for (const printing::MeasuredCross& cross : stored->crosses) {
                if (cross.sentMm == row.sentMm) {
                    line.x = QLocale().toString(cross.landedMm.x(), 'g', QLocale::FloatingPointShortest);
                    line.y = QLocale().toString(cross.landedMm.y(), 'g', QLocale::FloatingPointShortest);
                }
            }
        }
        shown.push_back(line);
    }
    return shown;
}

// The crosses the rows measure, blank rows skipped, or what keeps a row from being read.
struct ReadCrosses {
    std::vector<printing::MeasuredCross> crosses;
    std::vector<std::size_t> rowOf; // the row each cross came from
    QString problem;
};

// Walks rows and texts in step, up to the shorter of the two. A row with both fields blank is
// skipped. A row with one field blank, or with text that is not a number, ends the walk at once
// and sets only that problem, so callers check problem before the crosses.
ReadCrosses readCrosses(const std::vector<CrossRow>& rows, const std::vector<toolkit::MeasuredRow>& texts)
{
    ReadCrosses read;
    for (std::size_t k = 0; k < rows.size() && k < texts.size(); ++k) {
        const QString x = texts[k].x.trimmed();
        const QString y = texts[k].y.trimmed();
        if (x.isEmpty() && y.isEmpty()) {
            continue;
        }
        if (x.isEmpty() || y.isEmpty()) {
            // Names the missing distance: "vízszintes" when the x text is blank, otherwise
            // "függőleges".
            read.problem = QStringLiteral("A(z) %1 sorából hiányzik a %2 távolság: írja be azt is, vagy hagyja üresen a sort.")
                               .arg(rows[k].name, x.isEmpty() ? QStringLiteral("vízszintes") : QStringLiteral("függőleges"));
            return read;
        }
        const std::optional<double> landedX = model::localeNumber(x);
        const std::optional<double> landedY = model::localeNumber(y);
        if (!landedX || !landedY) {
            // Quotes the y text when x was read, and the x text otherwise, even when both failed.
            // The example goes through shown, so it uses the user's decimal separator.
            read.problem = QStringLiteral("A(z) %1 sorában nem milliméter áll: „%2”. Adja meg milliméterben, például %3.")
                               .arg(rows[k].name, landedX ? y : x, shown(21.5, 1));
            return read;
        }
        // rowOf keeps k alongside each cross, so fitSummary can turn fit.worstCross, an index into
        // crosses, back into a row name.
        read.crosses.push_back({rows[k].sentMm, QPointF(*landedX, *landedY)});
        read.rowOf.push_back(k);
    }
    return read;
}

// What the fit says, as the box shows it under the rows.
QString fitSummary(const printing::AffineFit& fit, const ReadCrosses& read, const std::vector<CrossRow>& rows,
                   const QPageLayout& sheet)
{
    // The offset is where the fitted printable corner lands minus where the page layout states it,
    // both in mm from the paper's top-left. For example, a stated (4.2, 4.2) against a landed
    // (5.9, 3.4) shows "+1,70" and "-0,80".
    const QPointF stated = sheet.paintRect(QPageLayout::Millimeter).topLeft();
    const QPointF offset = fit.cornerLandsMm - stated;
    const QString worst = rows[read.rowOf[fit.worstCross]].name;
    QStringList lines{
        QStringLiteral("Eltolás a nyomtató szerinti helyhez képest: vízszintesen %1 mm, függőlegesen %2 mm "
                       "(a nyomtatható terület sarka a papír bal szélétől %3 mm-re, a felső szélétől %4 mm-re esik).")
            .arg(signedShown(offset.x(), 2), signedShown(offset.y(), 2), shown(fit.cornerLandsMm.x(), 2),
                 shown(fit.cornerLandsMm.y(), 2)),
        QStringLiteral("Lépték: vízszintesen %1 %, függőlegesen %2 %.").arg(shown(fit.scaleXPercent, 2), shown(fit.scaleYPercent, 2)),
        QStringLiteral("Elforgatás: %1° (ferdeség: %2°).").arg(signedShown(fit.rotationDegrees, 2), signedShown(fit.skewDegrees, 2)),
        QStringLiteral("Legnagyobb eltérés: %1 mm (%2).").arg(shown(fit.largestResidualMm, 2), worst),
    };
    // The mistyped warning takes precedence over the note on too few crosses. That note appears
    // only when exactly printing::FewestCrosses crosses were read.
    if (fit.probablyMistyped()) {
        lines << QStringLiteral("A(z) %1 értéke valószínűleg elírás: %2 mm-nél messzebb esik attól, ahova a többi "
                                "kereszt szerint kerülnie kellett. Ellenőrizze.")
                     .arg(worst, shown(printing::MistypedResidualMm, 1));
    } else if (read.crosses.size() == printing::FewestCrosses) {
        lines << QStringLiteral("Három keresztből az elírás nem látszik: mérjen meg többet is.");
    }
    return lines.join(QLatin1Char('\n'));
}

// The box's summary of the rows as they stand: the fit, or what keeps it.
QString summaryOf(const std::vector<CrossRow>& rows, const std::vector<toolkit::MeasuredRow>& texts, const QPageLayout& sheet)
{
    // Runs through request.summary, so it re-reads the texts and fits again from scratch as the
    // box asks. A reading problem replaces the fit; a refused fit shows its refusal text.
    const ReadCrosses read = readCrosses(rows, texts);
    if (!read.problem.isEmpty()) {
        return read.problem;
    }
    const printing::FitOutcome outcome = printing::fitAffine(read.crosses);
    return outcome.fit ? fitSummary(*outcome.fit, read, rows, sheet) : outcome.refusal;
}

// Changes the profiles file as read now. A faulty file is overwritten only when the user agrees to lose its
// unreadable lines; false when the user does not.
bool changeProfiles(const std::function<void(printing::PrinterProfilesFile&)>& change)
{
    printing::PrinterProfilesFile file;
    if (!file.fault().isEmpty()) {
        const QString question = file.fault()
                                 + QStringLiteral("\r\n\r\nHa felülírom, a fájl olvashatatlan sorai elvesznek, a többi "
                                                  "nyomtató profilja megmarad. Felülírjam a fájlt?");
        // No is the default button, so Enter leaves a faulty file untouched. The unreadable lines
        // are dropped only after a Yes and before the change, so the other profiles are written
        // back.
        if (toolkit::MsgBox(question, toolkit::vbYesNo | toolkit::vbExclamation | toolkit::vbDefaultButton2, Title) != toolkit::vbYes) {
            return false;
        }
        file.dropFaultyLines();
    }
    change(file);
    file.write();
    return true;
}

// With the profile the paper's edges place the texts: corrections found by trial without it go back to 0.
void offerCorrectionsToZero(Start& window)
{
    // A copy of the window's form: the reset reaches the window only through showForm below.
    model::Form form = window.form();
    // Only exact zeros skip the question; any other correction, however small, leads to it.
    if (form.xCorrection.mm() == 0.0 && form.yCorrection.mm() == 0.0) {
        return;
    }
    const QString question =
        QStringLiteral("A nyomtatvány szövegkorrekciója vízszintesen %1 mm, függőlegesen %2 mm. Ha ezt ehhez a "
                       "nyomtatóhoz próbanyomtatással, profil nélkül állította be, a profil mellett kétszer tolná el a "
                       "szövegeket, ezért vissza kell állítani 0-ra. Visszaállítsam 0-ra az ablakban?")
            .arg(QLocale().toString(form.xCorrection.mm()), QLocale().toString(form.yCorrection.mm()));
    if (toolkit::MsgBox(question, toolkit::vbYesNo | toolkit::vbQuestion, Title) != toolkit::vbYes) {
        return;
    }
    // The corrections as typed are kept first, so that undo brings them back.
    window.history.remember();
    form.xCorrection = model::Millimetres::of(0.0);
    form.yCorrection = model::Millimetres::of(0.0);
    window.showForm(form);
    // This second snapshot holds the zeroed corrections, so the reset forms one undo step between
    // the two remembered states.
    window.history.remember();
}

} // namespace

void calibratePrinter(Start& window, const QString& queue, const QPageLayout& sheet)
{
    // The stored profile is read once, when the dialog opens. It seeds the rows and their texts
    // and decides whether "Törlés" is offered.
    const std::optional<printing::PrinterProfile> stored = printing::PrinterProfilesFile().profile(queue);
    const std::vector<CrossRow> rows = crossRows(sheet, stored);
    toolkit::MeasurementsRequest request;
    request.title = Title;
    request.prompt =
        QStringLiteral("Nyomtassa ki a kalibráló lapot a(z) „%1” nyomtatóra (Nyomtatás menü, Kalibráló lap), és mérje "
                       "meg, milyen messze van a számozott keresztek közepe a papír bal szélétől (vízszintesen) és felső "
                       "szélétől (függőlegesen), milliméterben. Három kereszt is elég, de több pontosabb; az üresen "
                       "hagyott sorokat kihagyom.\n\nA profil a nyomtatóé: ezen a nyomtatón minden nyomtatvány szövegei "
                       "a papír szélétől mérve kerülnek a helyükre. A próbanyomtatással, profil nélkül beállított "
                       "korrekciókat ezért vissza kell állítani 0-ra; mentés után felajánlom.")
            .arg(queue);
    request.xHeading = QStringLiteral("Vízszintesen (mm)");
    request.yHeading = QStringLiteral("Függőlegesen (mm)");
    request.rows = shownRows(rows, stored);
    // The summary closure holds its own copies of rows and sheet.
    request.summary = [rows, sheet](const std::vector<toolkit::MeasuredRow>& texts) { return summaryOf(rows, texts, sheet); };
    request.buttons = QStringList{SaveButton};
    // Removal is offered only when a profile for the queue was found at open.
    if (stored) {
        request.buttons << RemoveButton;
    }

    // The box comes back with the rows as typed until they make a profile, or the user gives up.
    for (;;) {
        // No answer means the box was closed without a button: nothing is written.
        const std::optional<toolkit::MeasurementsAnswer> answer = toolkit::dialogs().measurementsBox(request);
        if (!answer) {
            return;
        }
        // The answer's button is an index into request.buttons. QStringList::value gives an empty
        // string for an index out of range, which cannot match RemoveButton.
        if (request.buttons.value(answer->button) == RemoveButton) {
            const QString question = QStringLiteral("Törli a(z) „%1” nyomtató profilját? Utána a nyomtató ismét profil "
                                                    "nélkül nyomtat: a szövegek 6 mm-rel a leolvasott helyük előtt, a "
                                                    "nyomtatható terület sarkától mérve kerülnek a lapra.")
                                         .arg(queue);
            // The && short-circuits: changeProfiles runs only after a Yes, and the status is set
            // only when the file was written. In every case the dialog then ends, without going
            // back to the box.
            if (toolkit::MsgBox(question, toolkit::vbYesNo | toolkit::vbQuestion | toolkit::vbDefaultButton2,
                                QStringLiteral(" Törlés ")) == toolkit::vbYes
                && changeProfiles([&queue](printing::PrinterProfilesFile& file) { file.removeProfile(queue); })) {
                window.setStatusText(QStringLiteral("A(z) „%1” nyomtató profilja törölve.").arg(queue));
            }
            return;
        }
        // Keeping the typed rows in the request makes the box reopen with what the user entered
        // after a refused save.
        request.rows = answer->rows;
        const ReadCrosses read = readCrosses(rows, answer->rows);
        // This is the same test the live summary makes: a reading problem first, otherwise the
        // fit's refusal. Only the read crosses are stored, never the fit.
        const QString refusal = read.problem.isEmpty() ? printing::fitAffine(read.crosses).refusal : read.problem;
        if (!refusal.isEmpty()) {
            toolkit::MsgBox(refusal + QStringLiteral(" A profilt nem mentettem."), toolkit::vbExclamation, Title);
            continue;
        }
        // If the user will not overwrite a faulty file, the dialog ends with nothing saved and no
        // offer to reset the corrections.
        if (!changeProfiles([&](printing::PrinterProfilesFile& file) { file.setProfile({queue, read.crosses}); })) {
            return;
        }
        window.setStatusText(QStringLiteral("A(z) „%1” nyomtató profilja elmentve: ezen a nyomtatón a szövegek a papír "
                                            "szélétől mérve kerülnek a helyükre.")
                                 .arg(queue));
        // Reached only after a successful save.
        offerCorrectionsToZero(window);
        return;
    }
}

} // namespace editor
