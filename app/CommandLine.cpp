#include "app/CommandLine.h"

#include <QDir>

namespace app {

namespace {

const QString TemplatesOption = QStringLiteral("--templates");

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
        }
    }
    if (help) {
        result.request = CommandLine::Request::Help;
    } else if (version) {
        result.request = CommandLine::Request::Version;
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
