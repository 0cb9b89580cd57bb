#include "app/CommandLine.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace app {

namespace {

const QString TemplatesOption = QStringLiteral("--templates");
const QString ImportPdfOption = QStringLiteral("--import-pdf");
const QString NameOption = QStringLiteral("--name");

// The value of `option` at `arguments[i]`: joined after "=" or the next argument, which `i` then passes.
// Nothing when the argument is not that option; an empty text when its value is missing.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i, const QString& option)
{
    const QString& argument = arguments.at(i);
    if (argument == option) {
        return i + 1 < arguments.size() ? arguments.at(++i) : QString();
    }
    if (argument.startsWith(option + QLatin1Char('='))) {
        return argument.mid(option.size() + 1);
    }
    return std::nullopt;
}

// How many arguments after it one of Qt's own options takes, or nothing for an option Qt does not know.
// Qt takes each with one dash or two; those with a value, "-style" and "-stylesheet", also as
// "-style=VALUE", and "-qmljsdebugger" only so.
std::optional<qsizetype> qtOptionValues(const QString& argument)
{
    static const QStringList withValue = {
        QStringLiteral("platform"),  QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),    QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),          QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),      QStringLiteral("session"),            QStringLiteral("display"),
        QStringLiteral("name"),      QStringLiteral("visual"),             QStringLiteral("style"),
        QStringLiteral("stylesheet"),
    };
    static const QStringList switches = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                         QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                         QStringLiteral("sync"),    QStringLiteral("testability")};
    static const QStringList withJoinedValue = {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                                QStringLiteral("qmljsdebugger=")};
    if (!argument.startsWith(QLatin1Char('-'))) {
        return std::nullopt;
    }
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    if (withValue.contains(name)) {
        return 1;
    }
    const auto joined = [&name](const QString& prefix) { return name.startsWith(prefix); };
    if (switches.contains(name) || std::any_of(withJoinedValue.begin(), withJoinedValue.end(), joined)) {
        return 0;
    }
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine result;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else if (argument == TemplatesOption) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                result.request = CommandLine::Request::TemplatesFileMissing;
                return result;
            }
            result.templatesFile = QDir::cleanPath(QDir::current().absoluteFilePath(arguments.at(++i)));
        } else if (argument.startsWith(TemplatesOption + QLatin1Char('='))) {
            const QString file = argument.mid(TemplatesOption.size() + 1);
            if (file.isEmpty()) {
                result.request = CommandLine::Request::TemplatesFileMissing;
                return result;
            }
            result.templatesFile = QDir::cleanPath(QDir::current().absoluteFilePath(file));
        } else if (const std::optional<QString> pdf = optionValue(arguments, i, ImportPdfOption)) {
            if (pdf->isEmpty()) {
                result.request = CommandLine::Request::ImportPdfIncomplete;
                return result;
            }
            result.importPdf = QDir::cleanPath(QDir::current().absoluteFilePath(*pdf));
        } else if (const std::optional<QString> name = optionValue(arguments, i, NameOption)) {
            if (name->isEmpty()) {
                result.request = CommandLine::Request::ImportPdfIncomplete;
                return result;
            }
            result.templateName = *name;
        } else if (const std::optional<qsizetype> values = qtOptionValues(argument)) {
            // Qt takes the option and its value; one missing at the end is Qt's to pass over.
            i = std::min(i + *values, arguments.size() - 1);
        } else {
            result.request = argument.startsWith(QLatin1Char('-')) && argument.size() > 1
                                 ? CommandLine::Request::UnknownOption
                                 : CommandLine::Request::UnexpectedArgument;
            result.offending = argument;
            return result;
        }
    }
    if (help) {
        result.request = CommandLine::Request::Help;
    } else if (version) {
        result.request = CommandLine::Request::Version;
    } else if (!result.importPdf.isEmpty() || !result.templateName.isEmpty()) {
        result.request = result.importPdf.isEmpty() || result.templateName.isEmpty()
                             ? CommandLine::Request::ImportPdfIncomplete
                             : CommandLine::Request::ImportPdf;
    }
    return result;
}

QStringList argumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace app
