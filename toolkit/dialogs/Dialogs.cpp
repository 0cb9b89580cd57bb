#include "toolkit/dialogs/Dialogs.h"

#include "toolkit/app/App.h"
#include "toolkit/dialogs/QtDialogs.h"

namespace toolkit {

namespace {
std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> layer = std::make_unique<QtDialogs>();
    return layer;
}
} // namespace

Dialogs& dialogs()
{
    return *installed();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> replacement)
{
    std::swap(installed(), replacement);
    return replacement;
}

int MsgBox(const QString& prompt, int flags, const QString& title)
{
    return dialogs().messageBox(prompt, flags, title.isEmpty() ? App::Title() : title);
}

QString InputBox(const QString& prompt, const QString& title, int maxLength)
{
    return dialogs().inputBox(prompt, title.isEmpty() ? App::Title() : title, maxLength);
}

std::optional<QStringList> TextsBox(const QString& prompt, const QStringList& captions, const QStringList& texts,
                                    const QString& title)
{
    return dialogs().textsBox({title.isEmpty() ? App::Title() : title, prompt, captions, texts});
}

std::optional<int> PopupMenu(const QStringList& items)
{
    return dialogs().popupMenu(items);
}

} // namespace toolkit
