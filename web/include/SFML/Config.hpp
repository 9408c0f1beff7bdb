#ifndef QUADRILO_WEB_SFML_CONFIG_HPP
#define QUADRILO_WEB_SFML_CONFIG_HPP

// The browser build's stand-in for SFML 2: only the part the game and its
// tests use, over the page's own APIs (web/). The version is the one the
// game is written for.
#define SFML_VERSION_MAJOR 2
#define SFML_VERSION_MINOR 5
#define SFML_VERSION_PATCH 1

#include <cstdint>

namespace sf {
using Int8 = std::int8_t;
using Uint8 = std::uint8_t;
using Int16 = std::int16_t;
using Uint16 = std::uint16_t;
using Int32 = std::int32_t;
using Uint32 = std::uint32_t;
using Int64 = std::int64_t;
using Uint64 = std::uint64_t;
} // namespace sf

#endif
