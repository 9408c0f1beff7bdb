#ifndef QUADRILO_WEB_SFML_AUDIO_SOUND_HPP
#define QUADRILO_WEB_SFML_AUDIO_SOUND_HPP

// The web layer's sound: one OpenAL source playing a SoundBuffer from its
// start. Without an audio device (Node has none) it keeps its settings and
// plays nothing. web/som.cpp.

#include <SFML/Audio/SoundBuffer.hpp>

namespace sf {

class Sound {
  public:
    Sound();
    explicit Sound(const SoundBuffer& buffer);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // From the start, also when it is playing already.
    void play();
    void stop();

    void setBuffer(const SoundBuffer& buffer);
    const SoundBuffer* getBuffer() const;

    // 0 (silent) to 100 (the samples as they are).
    void setVolume(float volume);
    float getVolume() const;

  private:
    const SoundBuffer* buffer = nullptr;
    float volume = 100;
    unsigned int fonte = 0; // OpenAL's source, 0 without an audio device
};

} // namespace sf

#endif
