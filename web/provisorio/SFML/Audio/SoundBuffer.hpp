#ifndef QUADRILO_WEB_PROVISORIO_SOUNDBUFFER_HPP
#define QUADRILO_WEB_PROVISORIO_SOUNDBUFFER_HPP

#include <cstddef>

#include <SFML/Config.hpp>

// Stands in for the sound's declarations until the sound's part of the
// layer is in: silent.
namespace sf {
class SoundBuffer {
  public:
    bool loadFromSamples(const Int16*, Uint64, unsigned int, unsigned int) { return true; }
};
} // namespace sf

#endif
