#include "editor/PrinterChoice.h"

#include <QSettings>

namespace editor {

namespace {

const QString NameKey = QStringLiteral("Nyomtato/Nev");
const QString TemplatePaperKey = QStringLiteral("Nyomtato/NyomtatvanyMerete");

QSettings userSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Brevaro"), QStringLiteral("Brevaro"));
}

} // namespace

PrinterChoice rememberedPrinterChoice()
{
    const QSettings settings = userSettings();
    return {settings.value(NameKey).toString(), settings.value(TemplatePaperKey, false).toBool()};
}

void rememberPrinterChoice(const PrinterChoice& choice)
{
    QSettings settings = userSettings();
    settings.setValue(NameKey, choice.name);
    settings.setValue(TemplatePaperKey, choice.templatePaper);
}

} // namespace editor
