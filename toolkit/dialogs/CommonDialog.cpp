/*
 * Shows the open dialog through the installed dialog layer and stores the chosen path in FileName.
 */
#include "toolkit/dialogs/CommonDialog.h"

#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/events/Error.h"

namespace toolkit {

void CommonDialog::ShowOpen()
{
    const auto chosen = dialogs().openFile({Filter, FileName, InitDir});
    if (chosen) {
        FileName = *chosen;
    } else if (CancelError) {
        // Reached only on cancel with CancelError set; otherwise a cancel leaves FileName
        // unchanged.
        throw Error(QStringLiteral("A fájl kiválasztása megszakítva."));
    }
}

} // namespace toolkit
