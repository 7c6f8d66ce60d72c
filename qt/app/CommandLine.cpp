#include "qt/app/CommandLine.h"

#include "presenter/main/ProgramInfo.h"
#include "presenter/main/WebPasswordCommand.h"
#include "qt/common/ToQString.h"
#include "text/CurrentLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <array>

namespace quelvo::qt {
namespace {

// Options that QGuiApplication takes out of the command line for itself.
constexpr std::array toolkitOptionsWithValue{
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "session",
    "name",
    "title",
};
constexpr std::array toolkitFlags{"reverse", "widgetcount", "nograb", "dograb"};

void AddHiddenOption(QCommandLineParser& parser, const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString());
    if (takesValue) {
        option.setValueName(QStringLiteral("value"));
    }
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

} // namespace

std::variant<LaunchOptions, ExitNow> ReadCommandLine(const QStringList& arguments) {
    QCoreApplication::setApplicationName(ToQString(presenter::programName));
    QCoreApplication::setApplicationVersion(ToQString(presenter::programVersion));

    QCommandLineParser parser;
    // "-platform offscreen" is one option, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Points an antenna through a rotator."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Run against a simulated interface unit on a pseudo-terminal, opened as "
                       "the configured COM port for this run."));
    parser.addOption(simulate);
    const QCommandLineOption bentCurve(
        QStringLiteral("simulate-bent"),
        QStringLiteral("With --simulate: the unit's position voltage bends like a worn "
                       "potentiometer, so that only a cubic calibration follows it closely."));
    parser.addOption(bentCurve);
    const QCommandLineOption language(QStringLiteral("language"),
                                      ToQString(presenter::languageOptionUsage),
                                      QStringLiteral("en|ja"));
    parser.addOption(language);
    const QCommandLineOption track(QStringLiteral("track"), ToQString(presenter::trackOptionUsage),
                                   QStringLiteral("sun|moon"));
    parser.addOption(track);
    const QCommandLineOption webPassword(QStringLiteral("web-password"),
                                         ToQString(presenter::webPasswordOptionUsage));
    parser.addOption(webPassword);
    const QCommandLineOption makeMap(
        QStringLiteral("make-map"),
        QStringLiteral("Write a great-circle map of a station to a picture file and exit; "
                       "quelvo --make-map --help tells its options."));
    parser.addOption(makeMap);
    for (const char* name : toolkitOptionsWithValue) {
        AddHiddenOption(parser, name, true);
    }
    for (const char* name : toolkitFlags) {
        AddHiddenOption(parser, name, false);
    }

    const QString program = QFileInfo(arguments.value(0)).fileName();
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << program << ": " << parser.errorText() << "\n\n" << parser.helpText();
        return ExitNow{2};
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return ExitNow{0};
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << ToQString(presenter::programName) << ' '
                            << ToQString(presenter::programVersion) << '\n';
        return ExitNow{0};
    }
    if (!parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << program << ": unexpected argument '"
                            << parser.positionalArguments().front() << "'\n\n"
                            << parser.helpText();
        return ExitNow{2};
    }
    LaunchOptions options{parser.isSet(simulate), parser.isSet(bentCurve), std::nullopt,
                          std::nullopt, parser.isSet(webPassword)};
    // An option's value read into its field; false when it is not one the option takes.
    const auto readValue = [&](const QCommandLineOption& option, auto& field, auto parse,
                               const char* takes) {
        if (!parser.isSet(option)) {
            return true;
        }
        const QString value = parser.value(option);
        field = parse(value.toStdString());
        if (field) {
            return true;
        }
        QTextStream(stderr) << program << ": --" << option.names().constFirst() << " takes "
                            << takes << ", not '" << value << "'.\n\n"
                            << parser.helpText();
        return false;
    };
    if (!readValue(language, options.language, text::LanguageOfCode, "en or ja") ||
        !readValue(track, options.track, presenter::BodyOfName, "sun or moon")) {
        return ExitNow{2};
    }
    return options;
}

} // namespace quelvo::qt
