/*
 * Keeps the one program-wide dialog layer and routes the program's free dialog functions through
 * it. Each of MsgBox, InputBox and TextsBox replaces an empty title with the application title
 * before passing the call on.
 */
#include "toolkit/dialogs/Dialogs.h"

#include "toolkit/app/App.h"
#include "toolkit/dialogs/QtDialogs.h"
#include "toolkit/events/Replaceable.h"

namespace toolkit {

namespace {
Replaceable<Dialogs>& installed()
{
    // A function-local static: the Qt layer is built on the first call to dialogs() or
    // setDialogs(), not at program start.
    static Replaceable<Dialogs> layer([]() -> std::unique_ptr<Dialogs> { return std::make_unique<QtDialogs>(); });
    return layer;
}
} // namespace

Dialogs& dialogs()
{
    return installed().get();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> replacement)
{
    // The caller owns the returned layer and can put it back with a later setDialogs call.
    return installed().replace(std::move(replacement));
}

MessageAnswer MsgBox(const QString& prompt, MessageStyle style, const QString& title)
{
    return dialogs().messageBox(prompt, style, title.isEmpty() ? App::Title() : title);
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
