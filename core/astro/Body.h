#pragma once
// The bodies the station can follow.

namespace quelvo::astro {

enum class Body { sun, moon };

} // namespace quelvo::astro
