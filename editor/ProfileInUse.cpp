/*
 * Decides which printer profile, if any, a page printed on a queue goes through, and turns that
 * decision into two notes for the user. profileInUse reads the profiles file and asks the queue
 * how it turns a lying page, but only when the file stores a profile for that queue. It catches
 * model::Error into `unusable`. correctionsNote and previewNote only read the resulting
 * ProfileInUse, so they must be given one that profileInUse built.
 */
#include "editor/ProfileInUse.h"

#include "model/Error.h"
#include "printing/PrinterProfilesFile.h"

namespace editor {

ProfileInUse profileInUse(const QString& queue, const std::optional<QPageLayout>& lyingSheet)
{
    ProfileInUse used;
    used.queue = queue;
    if (queue.isEmpty()) {
        return used;
    }
    // Only model::Error is caught. Reading the file, asking for the turn and choosing the profile
    // all happen inside this block.
    try {
        const printing::PrinterProfilesFile file;
        // A faulty file is told whichever queue is asked for.
        if (!file.profile(queue)) {
            used.profile = printing::profileInForce(file, queue);
            return used;
        }
        // The turn is asked for only here, so with no stored profile lyingTurn stays Unknown.
        used.lyingTurn = toolkit::landscapeTurn(queue);
        // A lying page the queue does not tell the turn of prints without the profile, whatever the profile is.
        if (lyingSheet && used.lyingTurn == toolkit::LandscapeTurn::Unknown) {
            used.lyingPageWithout = true;
            return used;
        }
        used.profile = printing::profileInForce(file, queue);
    } catch (const model::Error& error) {
        used.unusable = error.message();
        return used;
    }
    // With a lying sheet, reaching this point means the turn is known, since an Unknown turn
    // returned above.
    if (lyingSheet) {
        used.profile = printing::lyingOnto(std::move(*used.profile), *lyingSheet, used.lyingTurn);
    }
    return used;
}

QString correctionsNote(const ProfileInUse& used)
{
    // The checks run in order: an unusable profile first, then no profile at all, then the turn.
    if (!used.unusable.isEmpty()) {
        return QStringLiteral("A(z) „%1” nyomtató profilja nem használható, a szövegek profil nélkül kerülnek a lapra. %2")
            .arg(used.queue, used.unusable);
    }
    if (!used.profile && !used.lyingPageWithout) {
        return {};
    }
    if (used.lyingTurn == toolkit::LandscapeTurn::Unknown) {
        return QStringLiteral("A(z) „%1” nyomtató profilja érvényes: álló lapon a szövegek a papír bal és felső szélétől "
                              "mérve kerülnek a helyükre, ezért ez a korrekció csak a nyomtatvány saját eltolása, a "
                              "legtöbb nyomtatványnál 0. Fekvő lapot a nyomtató profil nélkül nyomtat.")
            .arg(used.queue);
    }
    return QStringLiteral("A(z) „%1” nyomtató profilja érvényes: a szövegek a papír bal és felső szélétől mérve "
                          "kerülnek a helyükre (fekvő lapon a fekvő papír széleitől), ezért ez a korrekció csak a "
                          "nyomtatvány saját eltolása, a legtöbb nyomtatványnál 0.")
        .arg(used.queue);
}

QString previewNote(const ProfileInUse& used)
{
    // A profile in force wins over every other field; the unusable reason comes before the note on
    // lying pages.
    if (used.profile) {
        return QStringLiteral(" – a(z) „%1” nyomtató profiljával").arg(used.queue);
    }
    if (!used.unusable.isEmpty()) {
        return QStringLiteral(" – profil nélkül: a(z) „%1” nyomtató profilja nem használható").arg(used.queue);
    }
    if (used.lyingPageWithout) {
        return QStringLiteral(" – profil nélkül: a(z) „%1” nyomtató profilja csak álló lapra érvényes").arg(used.queue);
    }
    return {};
}

} // namespace editor
