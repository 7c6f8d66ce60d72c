#pragma once
// quelvo --make-map: writes a station map to a picture file and exits, without a display.

namespace quelvo::qt {

// Whether the command line asks for --make-map.
bool IsMakeMapCommand(int argc, char** argv);

// Runs the command: 0 when the picture was written; usage or the error on stderr and non-zero
// otherwise. Creates its own application object, so call it before any other.
int RunMakeMap(int argc, char** argv);

} // namespace quelvo::qt
