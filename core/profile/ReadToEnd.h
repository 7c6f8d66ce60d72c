#pragma once
// The whole content of an open file, read in chunks by a platform's read call.

#include "profile/AtomicFile.h"

#include <cstddef>
#include <functional>
#include <system_error>

namespace quelvo::profile {

// Reads up to size bytes into buffer: how many it read, 0 at the end; on failure it sets error.
using ReadChunk =
    std::function<std::size_t(char* buffer, std::size_t size, std::error_code& error)>;

// The file's bytes, starting with the size it had when opened; read to the end even if it grew
// since, up to maxWholeFileBytes.
WholeFile ReadToEnd(std::size_t expectedSize, const ReadChunk& read);

} // namespace quelvo::profile
