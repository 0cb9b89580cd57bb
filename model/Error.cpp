/*
 * Builds model::Error so that the Hungarian message is kept as a QString beside the std::string
 * copy the standard base holds for what(). systemReason turns an errno value into the short reason
 * part of a message: the common file errors get fixed Hungarian wording, and any other value gets
 * the system's own text.
 */
#include "model/Error.h"

#include <cerrno>
#include <system_error>

namespace model {

// The base receives the message encoded as UTF-8, so a handler that sees only std::exception still
// has the full text; message_ keeps the QString, so the window shows it without decoding it again.
Error::Error(const QString& message, Change change)
    : std::runtime_error(message.toStdString()), message_(message), change_(change)
{
}

QString systemReason(int error)
{
    // The errors a user meets with files, in the program's language; the system's own text, whose
    // language follows the machine, only for the rare rest.
    switch (error) {
    case EACCES: return QStringLiteral("Nincs jogosultság");
    case EPERM: return QStringLiteral("A művelet nem engedélyezett");
    case ENOSPC: return QStringLiteral("Nincs elég hely a lemezen");
    case EDQUOT: return QStringLiteral("Elfogyott a lemezkvóta");
    case EROFS: return QStringLiteral("Az adathordozó csak olvasható");
    case ENOENT: return QStringLiteral("A fájl vagy a mappa nem létezik");
    case EISDIR: return QStringLiteral("Ez egy mappa, nem fájl");
    case ENOTDIR: return QStringLiteral("Az útvonal egyik eleme nem mappa");
    case EIO: return QStringLiteral("Írási vagy olvasási hiba az adathordozón");
    case EEXIST: return QStringLiteral("A fájl már létezik");
    case ENAMETOOLONG: return QStringLiteral("A fájlnév túl hosszú");
    case ELOOP: return QStringLiteral("Túl sok egymásra mutató szimbolikus hivatkozás");
    case EFBIG: return QStringLiteral("A fájl túl nagy");
    // Errors the user would not tell apart share one wording: EMFILE and ENFILE both say too many
    // files are open, EBUSY and ETXTBSY both say the file is busy.
    case EMFILE:
    case ENFILE: return QStringLiteral("Túl sok megnyitott fájl");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("A fájl foglalt");
    case EAGAIN: return QStringLiteral("Az erőforrás átmenetileg nem érhető el");
    case ENOMEM: return QStringLiteral("Nincs elég memória");
    case ESTALE: return QStringLiteral("A hálózati fájl már nem érhető el");
    case ENOLCK: return QStringLiteral("A fájl nem zárolható");
    case EINTR: return QStringLiteral("A műveletet megszakították");
    // Any value not listed here, for example EXDEV, falls back to std::generic_category(), whose
    // wording follows the machine's language settings.
    default: return QString::fromStdString(std::generic_category().message(error));
    }
}

} // namespace model
