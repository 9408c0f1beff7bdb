#ifndef QUADRILO_WEB_SFML_AUDIO_SOUNDBUFFER_HPP
#define QUADRILO_WEB_SFML_AUDIO_SOUNDBUFFER_HPP

// The web layer's sound buffer: the samples of one sound, kept here and
// handed to OpenAL (emscripten's, on WebAudio) as they are. web/som.cpp.

#include <vector>

#include <SFML/Config.hpp>

namespace sf {

class Sound;

class SoundBuffer {
  public:
    SoundBuffer();
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // 16-bit samples, interleaved when there is more than one channel. False,
    // and the buffer left as it was, for no samples, no channel or more than
    // two, or no rate.
    bool loadFromSamples(const Int16* samples, Uint64 sampleCount, unsigned int channelCount, unsigned int sampleRate);

    const Int16* getSamples() const;
    Uint64 getSampleCount() const;
    unsigned int getSampleRate() const;
    unsigned int getChannelCount() const;

  private:
    friend class Sound; // plays it by OpenAL's name

    std::vector<Int16> amostras;
    unsigned int taxa = 0;
    unsigned int canais = 0;
    unsigned int nome = 0; // OpenAL's buffer, 0 without an audio device
};

} // namespace sf

#endif
