#include "editor/ProfileInUse.h"

#include "model/Error.h"
#include "printing/PrinterProfilesFile.h"

namespace editor {

ProfileInUse profileInUse(const QString& queue, toolkit::PageOrientation orientation)
{
    ProfileInUse used;
    used.queue = queue;
    if (queue.isEmpty()) {
        return used;
    }
    try {
        const printing::PrinterProfilesFile file;
        if (orientation == toolkit::vbPRORLandscape) {
            used.lyingPageWithout = file.profile(queue).has_value();
            return used;
        }
        used.profile = printing::profileInForce(file, queue);
    } catch (const model::Error& error) {
        used.unusable = error.message();
    }
    return used;
}

QString correctionsNote(const ProfileInUse& used)
{
    if (!used.unusable.isEmpty()) {
        return QStringLiteral("A(z) „%1” nyomtató profilja nem használható, a szövegek profil nélkül kerülnek a lapra. %2")
            .arg(used.queue, used.unusable);
    }
    if (!used.profile && !used.lyingPageWithout) {
        return {};
    }
    return QStringLiteral("A(z) „%1” nyomtató profilja érvényes: álló lapon a szövegek a papír bal és felső szélétől "
                          "mérve kerülnek a helyükre, ezért ez a korrekció csak a nyomtatvány saját eltolása, a "
                          "legtöbb nyomtatványnál 0. Fekvő lapot a nyomtató profil nélkül nyomtat.")
        .arg(used.queue);
}

QString previewNote(const ProfileInUse& used)
{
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
