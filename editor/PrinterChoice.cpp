#include "editor/PrinterChoice.h"

#include "toolkit/settings/Settings.h"

namespace editor {

namespace {

const QString NameKey = QStringLiteral("Nyomtato/Nev");
const QString TemplatePaperKey = QStringLiteral("Nyomtato/NyomtatvanyMerete");

} // namespace

PrinterChoice rememberedPrinterChoice()
{
    const toolkit::Settings& settings = toolkit::settings();
    return {settings.text(NameKey, QString()), settings.flag(TemplatePaperKey, false)};
}

void rememberPrinterChoice(const PrinterChoice& choice)
{
    toolkit::Settings& settings = toolkit::settings();
    settings.setText(NameKey, choice.name);
    settings.setFlag(TemplatePaperKey, choice.templatePaper);
}

} // namespace editor
