#include "editor/PrinterChoice.h"

#include "toolkit/settings/Settings.h"

namespace editor {

namespace {

const QString NameKey = QStringLiteral("Nyomtato/Nev");
const QString TemplatePaperKey = QStringLiteral("Nyomtato/NyomtatvanyMerete");

// The paper source is kept per printer, so that going back to a printer brings its source back too.
QString paperSourceKey(const QString& name)
{
    return QStringLiteral("Papirforras/") + name;
}

} // namespace

PrinterChoice rememberedPrinterChoice()
{
    const toolkit::Settings& settings = toolkit::settings();
    const QString name = settings.text(NameKey, QString());
    return {name, settings.flag(TemplatePaperKey, false), name.isEmpty() ? QString() : rememberedPaperSource(name)};
}

void rememberPrinterChoice(const PrinterChoice& choice)
{
    toolkit::Settings& settings = toolkit::settings();
    settings.setText(NameKey, choice.name);
    settings.setFlag(TemplatePaperKey, choice.templatePaper);
    // Written only when it changes: a printer whose own source is used leaves the file as earlier versions
    // wrote it.
    if (!choice.name.isEmpty() && choice.paperSource != rememberedPaperSource(choice.name)) {
        settings.setText(paperSourceKey(choice.name), choice.paperSource);
    }
}

QString rememberedPaperSource(const QString& name)
{
    return toolkit::settings().text(paperSourceKey(name), QString());
}

} // namespace editor
