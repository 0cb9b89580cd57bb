#include "app/DisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The one guard's state: a message handler is a plain function.
Language guardLanguage = Language::English;
QtMessageHandler handlerBefore = nullptr;
QList<HeldMessage> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt's platform plugin found no display; what it printed before would only repeat that.
        std::fputs(noDisplayText(guardLanguage, qEnvironmentVariable("DISPLAY")).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(Language language)
{
    guardLanguage = language;
    handlerBefore = qInstallMessageHandler(holdOrEnd);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(handlerBefore);
    for (const HeldMessage& message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace app
