#ifndef QUADRILO_WEB_PROVISORIO_SOUND_HPP
#define QUADRILO_WEB_PROVISORIO_SOUND_HPP

#include <SFML/Audio/SoundBuffer.hpp>

// Stands in until the sound's part of the layer is in: silent.
namespace sf {
class Sound {
  public:
    void setBuffer(const SoundBuffer&) {}
    void setVolume(float) {}
    void play() {}
    void stop() {}
};
} // namespace sf

#endif
