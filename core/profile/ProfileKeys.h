#pragma once
// The one table of every profile section, key and default. Nothing else in the program
// spells a section name, a key name or a default.

#include <array>
#include <cstddef>
#include <string_view>

namespace quelvo::profile {

struct IntKey {
    std::string_view section;
    std::string_view key;
    int defaultValue;
};

struct TextKey {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
};

namespace keys {

// [Settings]
inline constexpr IntKey mapIndex{"Settings", "map", 0};
inline constexpr IntKey comPort{"Settings", "com_p", 1};
inline constexpr IntKey mainLeft{"Settings", "mainleft", 0};
inline constexpr IntKey mainTop{"Settings", "maintop", 0};
inline constexpr IntKey mainRight{"Settings", "mainright", 640};
inline constexpr IntKey mainBottom{"Settings", "mainbottom", 480};
// A stored placement value below 0 or of this or more is replaced by the key's default.
inline constexpr int placementLimit = 4000;

// [Read] period has two defaults: the poll timer (start-up and after accepted settings)
// uses 5, the settings dialog is filled with 2.
inline constexpr IntKey pollPeriod{"Read", "period", 5};
inline constexpr IntKey pollPeriodWhenFilling{"Read", "period", 2};

inline constexpr IntKey nudgeTime{"Inst", "time", 3};
inline constexpr IntKey targetThreshold{"ObjectAD", "th", 10};
inline constexpr IntKey stallTimeout{"Timeout", "time", 3};
inline constexpr IntKey needleWidth{"Width", "needle", 3};

// Needle colours: 0x00BBGGRR, the default is red 40, green 40, blue 240.
inline constexpr int defaultNeedleColor = 15738920;
inline constexpr std::array<IntKey, 3> needleColor{{
    {"Color", "needle1", defaultNeedleColor},
    {"Color", "needle2", defaultNeedleColor},
    {"Color", "needle3", defaultNeedleColor},
}};

// Map selector captions; at most 63 bytes are shown and stored.
inline constexpr std::array<TextKey, 3> mapCaption{{
    {"STR", "MAP1", "MAP1"},
    {"STR", "MAP2", "MAP2"},
    {"STR", "MAP3", "MAP3"},
}};
inline constexpr std::size_t mapCaptionMaxBytes = 63;

// Usable AD range and the calibration rows, kept as the texts the operator typed.
inline constexpr TextKey minAd{"AZ", "min", ""};
inline constexpr TextKey maxAd{"AZ", "max", ""};
inline constexpr std::array<TextKey, 5> calibrationAd{{
    {"AZ", "0", ""},
    {"AZ", "1", ""},
    {"AZ", "2", ""},
    {"AZ", "3", ""},
    {"AZ", "4", ""},
}};
inline constexpr std::array<TextKey, 5> calibrationBearing{{
    {"DIR", "0", ""},
    {"DIR", "1", ""},
    {"DIR", "2", ""},
    {"DIR", "3", ""},
    {"DIR", "4", ""},
}};

inline constexpr IntKey rotateSlant{"RotateSlant", "up", 0};
inline constexpr IntKey degreeSelector{"CompenEquation", "N", 1};

// Compensation equation coefficients, stored as "%e" texts.
inline constexpr TextKey equationA0{"EQU", "a0", "0"};
inline constexpr TextKey equationA1{"EQU", "a1", "0"};
inline constexpr std::array<TextKey, 3> equationXx2{{
    {"EQU", "xx2[0]", "0"},
    {"EQU", "xx2[1]", "0"},
    {"EQU", "xx2[2]", "0"},
}};
inline constexpr std::array<TextKey, 4> equationXx3{{
    {"EQU", "xx3[0]", "0"},
    {"EQU", "xx3[1]", "0"},
    {"EQU", "xx3[2]", "0"},
    {"EQU", "xx3[3]", "0"},
}};

// [Network]: the rotctld server for other station software. It listens on loopback unless
// the operator names another IPv4 address; allow lists the client addresses (comma-separated)
// accepted when the address is not loopback. park is an older profile's park bearing, which
// stands in while [Park] bearing is absent.
inline constexpr IntKey networkEnabled{"Network", "enabled", 0};
inline constexpr TextKey networkAddress{"Network", "address", "127.0.0.1"};
inline constexpr IntKey networkPort{"Network", "port", 4533};
inline constexpr IntKey networkPark{"Network", "park", 0};
inline constexpr TextKey networkAllow{"Network", "allow", ""};

// [N1MM]: rotor messages of contest loggers over UDP, on address:port as [Network] listens
// (its allow list applies beyond loopback). rotor is the name answered to (empty: any) and
// sent with the heading, which goes to heading (IPv4 host:port; empty: not sent).
inline constexpr IntKey n1mmEnabled{"N1MM", "enabled", 0};
inline constexpr TextKey n1mmAddress{"N1MM", "address", "127.0.0.1"};
inline constexpr IntKey n1mmPort{"N1MM", "port", 12040};
inline constexpr TextKey n1mmRotor{"N1MM", "rotor", ""};
inline constexpr TextKey n1mmHeading{"N1MM", "heading", "127.0.0.1:13010"};

// [PstUdp]: PstRotator-style commands over UDP, bound as [N1MM] is.
inline constexpr IntKey pstUdpEnabled{"PstUdp", "enabled", 0};
inline constexpr TextKey pstUdpAddress{"PstUdp", "address", "127.0.0.1"};
inline constexpr IntKey pstUdpPort{"PstUdp", "port", 12000};

// [Rotator]: which driver turns the antenna. driver "unit" (the default) is the interface
// unit on [Settings] com_p; "hamlib" is Hamlib's rotator model on port (a COMn name of
// [Ports], a device path, or host:port for a network rotator) at speed baud. offset (degrees,
// a decimal number) is added to what the controller reports and taken off what is sent.
inline constexpr TextKey rotatorDriver{"Rotator", "driver", "unit"};
inline constexpr IntKey rotatorModel{"Rotator", "model", 1};
inline constexpr TextKey rotatorPort{"Rotator", "port", ""};
inline constexpr IntKey rotatorSpeed{"Rotator", "speed", 9600};
inline constexpr TextKey rotatorOffset{"Rotator", "offset", "0"};

// [Tracking]: go-to requests that come as a stream (a tracker's "P az el" every second) are
// turned to in steps. A request within tolerance degrees (a decimal number; 0 turns stepping
// off) of where the antenna stands starts nothing, and the motor is started again no sooner
// than interval seconds after it stopped.
inline constexpr TextKey trackingTolerance{"Tracking", "tolerance", "3"};
inline constexpr IntKey trackingInterval{"Tracking", "interval", 2};
// The Sun or the Moon followed from the window: offset degrees (a decimal number, clockwise)
// added to the body's azimuth, for an antenna whose bearing is not read from true north or a
// dish fed off its axis; below min_elevation degrees (a decimal number) the antenna waits
// at the azimuth where the body next rises (below=wait) or turns to the park bearing
// (below=park).
inline constexpr TextKey trackingOffset{"Tracking", "offset", "0"};
inline constexpr TextKey trackingMinElevation{"Tracking", "min_elevation", "0"};
inline constexpr TextKey trackingBelow{"Tracking", "below", "wait"};

// [Station]: the operator's own place, for the generated maps and for turning to a place.
// lat/lon (decimal degrees, north and east positive) win over locator when both are set.
inline constexpr TextKey stationLocator{"Station", "locator", ""};
inline constexpr TextKey stationLatitude{"Station", "lat", ""};
inline constexpr TextKey stationLongitude{"Station", "lon", ""};
inline constexpr TextKey stationName{"Station", "name", ""};

// [Map1]..[Map3]: generate=1 shows a map drawn around the station instead of the picture
// file; radius is the distance in km at the edge of its inscribed circle.
inline constexpr std::array<IntKey, 3> mapGenerate{{
    {"Map1", "generate", 0},
    {"Map2", "generate", 0},
    {"Map3", "generate", 0},
}};
inline constexpr std::array<IntKey, 3> mapRadius{{
    {"Map1", "radius", 20000},
    {"Map2", "radius", 3000},
    {"Map3", "radius", 500},
}};
// greyline=1 draws the night side, the grey line and the Sun's and the Moon's bearings over
// the generated map, renewed every minute.
inline constexpr std::array<IntKey, 3> mapGreyLine{{
    {"Map1", "greyline", 0},
    {"Map2", "greyline", 0},
    {"Map3", "greyline", 0},
}};

// [Goto]: precise go-to. With precise 0 a go-to stops at ObjectAD/th as always. The rest
// is learned from the rotator's own stops: how far it coasts after a stop in each
// direction (AD counts, as text), how fast it turns (AD counts per second) and how long a
// turn command takes to move it (milliseconds), each with the number of stops it was
// learned from.
inline constexpr IntKey precise{"Goto", "precise", 0};
inline constexpr TextKey coastRight{"Goto", "coastRight", ""};
inline constexpr IntKey coastRightStops{"Goto", "coastRightStops", 0};
inline constexpr TextKey coastLeft{"Goto", "coastLeft", ""};
inline constexpr IntKey coastLeftStops{"Goto", "coastLeftStops", 0};
inline constexpr TextKey turnSpeed{"Goto", "speed", ""};
inline constexpr IntKey turnSpeedStops{"Goto", "speedStops", 0};
inline constexpr TextKey startDelay{"Goto", "startDelay", ""};
inline constexpr IntKey startDelayStops{"Goto", "startDelayStops", 0};

// [Park]: the bearing in degrees that "K", PARK and the window's park entry turn to; empty
// means no park position, and they are refused.
inline constexpr TextKey parkBearing{"Park", "bearing", ""};

// [Presets]: the window's named turns. A place is a bearing in degrees, a locator or
// "lat,lon", turned to by the short path from the station.
inline constexpr std::size_t presetCount = 10;
inline constexpr std::array<TextKey, presetCount> presetName{{
    {"Presets", "name1", ""},
    {"Presets", "name2", ""},
    {"Presets", "name3", ""},
    {"Presets", "name4", ""},
    {"Presets", "name5", ""},
    {"Presets", "name6", ""},
    {"Presets", "name7", ""},
    {"Presets", "name8", ""},
    {"Presets", "name9", ""},
    {"Presets", "name10", ""},
}};
inline constexpr std::array<TextKey, presetCount> presetPlace{{
    {"Presets", "place1", ""},
    {"Presets", "place2", ""},
    {"Presets", "place3", ""},
    {"Presets", "place4", ""},
    {"Presets", "place5", ""},
    {"Presets", "place6", ""},
    {"Presets", "place7", ""},
    {"Presets", "place8", ""},
    {"Presets", "place9", ""},
    {"Presets", "place10", ""},
}};

// [UI] language: the language of every window, "ja" or "en"; absent or empty is Japanese.
inline constexpr TextKey uiLanguage{"UI", "language", ""};

// [Web]: the web remote, off by default. It listens on address:port; certificate and key
// (PEM files) serve it over TLS, without which only a loopback address is served unless
// plain_http allows it for a trusted network. password and api_key hold salted hashes, never
// the secrets. viewers 1 lets anyone who reaches the page watch; browser_language 1 shows the
// page in the browser's language where it is one of ours. A session unused for idle_timeout
// seconds ends.
inline constexpr IntKey webEnabled{"Web", "enabled", 0};
inline constexpr TextKey webAddress{"Web", "address", "127.0.0.1"};
inline constexpr IntKey webPort{"Web", "port", 8073};
inline constexpr TextKey webPassword{"Web", "password", ""};
inline constexpr TextKey webApiKey{"Web", "api_key", ""};
inline constexpr IntKey webViewers{"Web", "viewers", 0};
inline constexpr TextKey webCertificate{"Web", "certificate", ""};
inline constexpr TextKey webKey{"Web", "key", ""};
inline constexpr IntKey webPlainHttp{"Web", "plain_http", 0};
inline constexpr IntKey webBrowserLanguage{"Web", "browser_language", 0};
inline constexpr IntKey webIdleTimeout{"Web", "idle_timeout", 1800};

// The port table of this platform: one key a port name, COM3=/dev/ttyUSB0.
inline constexpr std::string_view portsSection = "Ports";

} // namespace keys
} // namespace quelvo::profile
