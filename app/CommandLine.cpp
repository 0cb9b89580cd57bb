/*
 * Turns the program's arguments into a CommandLine. readCommandLine walks the arguments once:
 * flags set booleans, value options store their value (valueOf says which FillRequest field takes
 * it), and Qt's own options are skipped with their values through qtOptionValues. A missing value,
 * an unknown option or a stray argument ends the walk at once. After the walk, the data, PDF and
 * import paths are made absolute, and the request is chosen in a fixed order: help, version, a
 * misuse found by misuseOf, list, fill, import, run.
 */
#include "app/CommandLine.h"

#include "table/Table.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <utility>

namespace app {

namespace {

// These two options have their own Request when their value is missing, so they are matched before
// the general value options.
const QString TemplatesOption = QStringLiteral("--templates");
const QString ImportPdfOption = QStringLiteral("--import-pdf");
const QString NameOption = QStringLiteral("--name");

// How many arguments after it one of Qt's own options takes, or nothing for an option Qt does not know.
// Qt takes each with one dash or two; those with a value, "-style" and "-stylesheet", also as
// "-style=VALUE", and "-qmljsdebugger" only so.
std::optional<qsizetype> qtOptionValues(const QString& argument)
{
    // Each of these takes the next argument as its value, so the caller skips one more argument.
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
    // Strips one or two dashes, so "-style" and "--style" both become "style"; "---style" becomes
    // "-style" and matches nothing.
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    if (withValue.contains(name)) {
        return 1;
    }
    const auto joined = [&name](const QString& prefix) { return name.startsWith(prefix); };
    // A joined value is matched by prefix: "-style=fusion" gives "style=fusion", which starts with
    // "style=", so nothing further is skipped.
    if (switches.contains(name) || std::any_of(withJoinedValue.begin(), withJoinedValue.end(), joined)) {
        return 0;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The options that take a value, and where it goes.
QString* valueOf(const QString& option, CommandLine& result)
{
    FillRequest& fill = result.fill;
    // "--start-slot" is missing from this table because its value is a number; the caller handles
    // it when this returns nullptr.
    const std::pair<const char*, QString*> options[] = {
        {"--fill", &fill.templateName}, {"--data", &fill.data}, {"--sheet", &fill.sheet},
        {"--rows", &fill.rows},         {"--encoding", &fill.encoding}, {"--pdf", &fill.pdf},
        {"--printer", &fill.printer},   {"--profile", &fill.profile},   {"--source", &fill.source},
    };
    for (const auto& [name, value] : options) {
        if (option == QLatin1String(name))
            return value;
    }
    return nullptr;
}

// Options that go together wrongly, or a value that cannot be: the first such mistake.
CommandLine::Misuse misuseOf(const CommandLine& result, bool list, bool startSlotGiven, QString& offending)
{
    // The checks run in this order and the first that fails wins: "--pdf a.pdf --print" without
    // --fill is OutputWithoutFill, not TwoOutputs.
    const FillRequest& fill = result.fill;
    const bool filling = !fill.templateName.isEmpty();
    if (list && filling)
        return CommandLine::Misuse::ListWithFill;
    if (!fill.source.isEmpty() && !fill.print)
        return CommandLine::Misuse::SourceWithoutPrint;
    if (!filling && (!fill.pdf.isEmpty() || fill.print || !fill.printer.isEmpty() || !fill.profile.isEmpty()
                     || fill.withPicture || !fill.data.isEmpty()))
        return CommandLine::Misuse::OutputWithoutFill;
    if (fill.data.isEmpty()) {
        const std::pair<const char*, bool> dataOptions[] = {{"--sheet", !fill.sheet.isEmpty()},
                                                            {"--rows", !fill.rows.isEmpty()},
                                                            {"--encoding", !fill.encoding.isEmpty()},
                                                            {"--start-slot", startSlotGiven}};
        // With no --fill either, a data option is reported as OutputWithoutFill, but `offending`
        // still names it.
        for (const auto& [name, given] : dataOptions) {
            if (given) {
                offending = QLatin1String(name);
                return filling ? CommandLine::Misuse::DataOptionWithoutData : CommandLine::Misuse::OutputWithoutFill;
            }
        }
    }
    if (!fill.printer.isEmpty() && !fill.print)
        return CommandLine::Misuse::PrinterWithoutPrint;
    if (!fill.pdf.isEmpty() && fill.print)
        return CommandLine::Misuse::TwoOutputs;
    if (!fill.profile.isEmpty() && fill.pdf.isEmpty())
        return CommandLine::Misuse::ProfileWithoutPdf;
    if (filling && fill.pdf.isEmpty() && !fill.print)
        return CommandLine::Misuse::NoOutput;
    // The encoding name is checked only after every combination check has passed.
    if (!fill.encoding.isEmpty() && !table::encodingNamed(fill.encoding)) {
        offending = fill.encoding;
        return CommandLine::Misuse::UnknownEncoding;
    }
    return CommandLine::Misuse::None;
}

QString absolute(const QString& path)
{
    // Relative to the current folder, with "." and ".." resolved: in /home/u, "../x.pdf" becomes
    // "/home/x.pdf".
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine result;
    bool help = false;
    bool version = false;
    bool list = false;
    bool startSlotGiven = false;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Only double-dash arguments are split at "=": "--pdf=out.pdf" gives the option "--pdf".
        // "-h=x" stays whole and ends up unknown.
        const QString option = argument.startsWith(QStringLiteral("--")) && equals > 0 ? argument.left(equals) : argument;
        // A value joined with "=" or the next argument, which may not be empty.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (option != argument)
                return argument.mid(equals + 1);
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        // Flags must match exactly. "--print=x" reaches qtOptionValues as "print=x" and becomes
        // UnknownOption.
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else if (argument == QStringLiteral("--list")) {
            list = true;
        } else if (argument == QStringLiteral("--print")) {
            result.fill.print = true;
        } else if (argument == QStringLiteral("--with-picture")) {
            result.fill.withPicture = true;
        } else if (option == TemplatesOption) {
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty()) {
                result.request = CommandLine::Request::TemplatesFileMissing;
                return result;
            }
            result.templatesFile = absolute(*file);
        } else if (option == ImportPdfOption || option == NameOption) {
            const std::optional<QString> value = takeValue();
            if (!value || value->isEmpty()) {
                result.request = CommandLine::Request::ImportPdfIncomplete;
                return result;
            }
            (option == NameOption ? result.templateName : result.importPdf) = *value;
        } else if (QString* const target = valueOf(option, result);
                   target != nullptr || option == QStringLiteral("--start-slot")) {
            const std::optional<QString> value = takeValue();
            if (!value || value->isEmpty()) {
                result.request = CommandLine::Request::ValueMissing;
                result.offending = option;
                return result;
            }
            if (target == nullptr) {
                bool number = false;
                // A value that is not a number gives 0 and number false. "0" converts but is below
                // 1; both cases are BadStartSlot.
                result.fill.startSlot = value->toInt(&number);
                startSlotGiven = true;
                if (!number || result.fill.startSlot < 1) {
                    result.request = CommandLine::Request::Misused;
                    result.misuse = CommandLine::Misuse::BadStartSlot;
                    result.offending = *value;
                    return result;
                }
            } else {
                *target = *value;
            }
        } else if (const std::optional<qsizetype> values = qtOptionValues(argument)) {
            // Qt takes the option and its value; one missing at the end is Qt's to pass over.
            i = std::min(i + *values, arguments.size() - 1);
        } else {
            // A lone "-" counts as an unexpected argument, not an unknown option.
            result.request = argument.startsWith(QLatin1Char('-')) && argument.size() > 1
                                 ? CommandLine::Request::UnknownOption
                                 : CommandLine::Request::UnexpectedArgument;
            result.offending = argument;
            return result;
        }
    }
    // The templates file was already made absolute in the loop. These three wait until the last
    // occurrence of each option has won.
    for (QString* path : {&result.fill.data, &result.fill.pdf, &result.importPdf}) {
        if (!path->isEmpty())
            *path = absolute(*path);
    }
    // These early returns in the loop beat help: "--help --bogus" is UnknownOption.
    if (help) {
        result.request = CommandLine::Request::Help;
    } else if (version) {
        result.request = CommandLine::Request::Version;
    } else if (const CommandLine::Misuse misuse = misuseOf(result, list, startSlotGiven, result.offending);
               misuse != CommandLine::Misuse::None) {
        result.request = CommandLine::Request::Misused;
        result.misuse = misuse;
    } else if (list) {
        result.request = CommandLine::Request::List;
    } else if (!result.fill.templateName.isEmpty()) {
        result.request = CommandLine::Request::Fill;
    } else if (!result.importPdf.isEmpty() || !result.templateName.isEmpty()) {
        result.request = result.importPdf.isEmpty() || result.templateName.isEmpty()
                             ? CommandLine::Request::ImportPdfIncomplete
                             : CommandLine::Request::ImportPdf;
    }
    // Nothing matched: request stays Run.
    return result;
}

QStringList argumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // argv[0] is kept, since readCommandLine skips the first element.
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace app
