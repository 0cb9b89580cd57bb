/*
 * Gives the program's folder, which setPath can replace until it is set back to empty. It also
 * gives the primary screen's size, converted from pixels to twips.
 */
#include "toolkit/app/App.h"

#include "toolkit/units/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

namespace {
// A function-local static, made on first use and shared by Path and setPath.
QString& pathOverride()
{
    static QString folder;
    return folder;
}

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().size() : QSize();
}
} // namespace

QString App::Path()
{
    return pathOverride().isEmpty() ? QCoreApplication::applicationDirPath() : pathOverride();
}

void App::setPath(const QString& folder)
{
    pathOverride() = folder;
}

float Screen::Width()
{
    return pixelsToTwips(screenSize().width());
}

float Screen::Height()
{
    return pixelsToTwips(screenSize().height());
}

} // namespace toolkit
