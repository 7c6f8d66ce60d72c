#pragma once
// Where the program's own data lies beside it.

#include <filesystem>

namespace quelvo::geo {

// <exe dir>/../data/<relative> in the build tree, else <exe dir>/data/<relative> in a Windows
// package (the zip or the installed program), else <prefix>/share/quelvo/<relative> when
// installed. The first of these when none exists, so that an error names a place to put it.
std::filesystem::path ProgramDataPath(const std::filesystem::path& executable,
                                      const std::filesystem::path& relative);

} // namespace quelvo::geo
