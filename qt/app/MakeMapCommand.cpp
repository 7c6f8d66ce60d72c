#include "qt/app/MakeMapCommand.h"

#include "geo/PlaceText.h"
#include "geo/StationMap.h"
#include "qt/map/StationMapImage.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace quelvo::qt {

namespace {

constexpr int defaultSide = 1000;
constexpr int largestSide = 16384;
constexpr int usageExit = 2;

const char usage[] =
    "usage: quelvo --make-map (--locator LOCATOR | --lat DEGREES --lon DEGREES)\n"
    "              [--radius KM] [--size PIXELS] [--name TEXT] -o FILE\n"
    "Writes the azimuthal-equidistant map centred on the station, north up, as a square\n"
    "picture of --size pixels (default 1000) whose inscribed circle lies --radius km\n"
    "(100..20037, default 20000) from the station. The file name's suffix picks the format.\n";

int Refuse(const QString& why) {
    std::fprintf(stderr, "quelvo --make-map: %s\n%s", why.toLocal8Bit().constData(), usage);
    return usageExit;
}

struct Options {
    QCommandLineOption makeMap{QStringLiteral("make-map")};
    QCommandLineOption locator{QStringLiteral("locator"), {}, QStringLiteral("LOCATOR")};
    QCommandLineOption lat{QStringLiteral("lat"), {}, QStringLiteral("DEGREES")};
    QCommandLineOption lon{QStringLiteral("lon"), {}, QStringLiteral("DEGREES")};
    QCommandLineOption radius{QStringLiteral("radius"), {}, QStringLiteral("KM")};
    QCommandLineOption size{QStringLiteral("size"), {}, QStringLiteral("PIXELS")};
    QCommandLineOption name{QStringLiteral("name"), {}, QStringLiteral("TEXT")};
    QCommandLineOption output{
        {QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("FILE")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
};

// The station from --locator or --lat/--lon, or why not.
geo::ParsedPlace Station(const QCommandLineParser& parser, const Options& options) {
    const bool byLocator = parser.isSet(options.locator);
    const bool byDegrees = parser.isSet(options.lat) || parser.isSet(options.lon);
    if (byLocator == byDegrees) {
        return {std::nullopt, "give either --locator or both --lat and --lon", {}};
    }
    if (byLocator) {
        return geo::ParseLocator(parser.value(options.locator).toStdString());
    }
    return geo::ParseLatLon(parser.value(options.lat).toStdString(),
                            parser.value(options.lon).toStdString());
}

std::optional<double> Number(const QCommandLineParser& parser, const QCommandLineOption& option,
                             double fallback) {
    if (!parser.isSet(option)) {
        return fallback;
    }
    bool ok = false;
    const double value = parser.value(option).toDouble(&ok);
    // "nan" and "inf" read as numbers too, and no range check refuses a NaN.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

bool IsMakeMapCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--make-map") {
            return true;
        }
    }
    return false;
}

int RunMakeMap(int argc, char** argv) {
    // Drawing text wants an application object; none of it needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const Options options;
    QCommandLineParser parser;
    parser.addOptions({options.makeMap, options.locator, options.lat, options.lon, options.radius,
                       options.size, options.name, options.output, options.help});
    if (!parser.parse(QCoreApplication::arguments())) {
        return Refuse(parser.errorText());
    }
    if (parser.isSet(options.help)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("unexpected: ") + parser.positionalArguments().join(' '));
    }
    if (!parser.isSet(options.output) || parser.value(options.output).isEmpty()) {
        return Refuse(QStringLiteral("-o FILE is missing"));
    }
    const geo::ParsedPlace station = Station(parser, options);
    if (!station.place) {
        return Refuse(QString::fromStdString(station.error));
    }
    const auto radius = Number(parser, options.radius, 20000);
    if (!radius || *radius < geo::smallestRadiusKm || *radius > geo::largestRadiusKm) {
        return Refuse(QStringLiteral("--radius takes %1..%2 km")
                          .arg(geo::smallestRadiusKm)
                          .arg(geo::largestRadiusKm));
    }
    const auto side = Number(parser, options.size, defaultSide);
    // In range before the whole-number test: a double beyond int cannot be converted.
    if (!side || *side < 64 || *side > largestSide || *side != static_cast<int>(*side)) {
        return Refuse(
            QStringLiteral("--size takes a whole number of pixels, 64..%1").arg(largestSide));
    }

    geo::StationMapSpec spec;
    spec.station = *station.place;
    spec.name = parser.value(options.name).toStdString();
    if (parser.isSet(options.locator)) {
        spec.locator = parser.value(options.locator).trimmed().toStdString();
    }
    spec.radiusKm = *radius;
    spec.side = static_cast<int>(*side);
    const StationMapImage map = RenderStationMap(spec);
    if (map.image.isNull()) {
        std::fprintf(stderr, "quelvo --make-map: %s\n", map.error.toLocal8Bit().constData());
        return 1;
    }
    const QString file = parser.value(options.output);
    if (!map.image.save(file)) {
        std::fprintf(stderr, "quelvo --make-map: cannot write %s\n",
                     file.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace quelvo::qt
