#pragma once
// OpenSSL started for this program: before its first use, and never from a configuration file.
// On Windows the library looks for one in a folder that any user may create; a file there
// could load an engine or a provider into this process.

namespace quelvo::web {

// Any thread, any number of times; the first call starts the library. Throws
// std::runtime_error when it cannot start.
void StartOpenSsl();

} // namespace quelvo::web
