// Sound in the browser: SFML's Sound and SoundBuffer over OpenAL, which
// emscripten builds on WebAudio (-lopenal). The samples the game makes are
// handed over as they are, at their own rate: the context asks WebAudio for
// 44100 Hz, so that between the game and the browser's output nothing is
// resampled.
//
// As with SFML, the device is opened with the first sound or buffer and its
// context kept current while any lives, so that lib/caixa.cpp can ask OpenAL
// whether there is a device: under Node, which has no WebAudio, there is
// none, and every call below does nothing.

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>

namespace {

ALCdevice* dispositivo = nullptr;
ALCcontext* contexto = nullptr;
int usuarios = 0; // sounds and buffers alive

// The browser's audio, opened by the first sound or buffer. An AudioContext
// starts suspended; it is resumed on the first key or click that the browser
// counts as the player's (web/som.js).
void entrar() {
    if (usuarios++ > 0)
        return;
    dispositivo = alcOpenDevice(nullptr);
    if (dispositivo == nullptr)
        return;
    const ALCint taxa[] = {ALC_FREQUENCY, 44100, 0};
    contexto = alcCreateContext(dispositivo, taxa);
    // A browser that will not run WebAudio at that rate runs it at its own.
    if (contexto == nullptr)
        contexto = alcCreateContext(dispositivo, nullptr);
    if (contexto == nullptr || alcMakeContextCurrent(contexto) == ALC_FALSE) {
        if (contexto != nullptr)
            alcDestroyContext(contexto);
        contexto = nullptr;
        alcCloseDevice(dispositivo);
        dispositivo = nullptr;
    }
}

// The last one gone closes the device.
void sair() {
    if (--usuarios > 0 || dispositivo == nullptr)
        return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(contexto);
    alcCloseDevice(dispositivo);
    contexto = nullptr;
    dispositivo = nullptr;
}

bool temDispositivo() { return contexto != nullptr; }

// Whether the browser's audio runs, or is starting at the player's key or
// click (web/som.js). Until then it is suspended, and a sound started would
// wait to sound with every other one at that key, and the browser would
// write a warning in the console for each (a pad player starts play without
// a key). Emscripten's OpenAL keeps the AudioContext in its AL object.
// clang-format off
EM_JS(int, audioRodando, (), {
    var c = AL.currentCtx && AL.currentCtx.audioCtx;
    return c && (c.state == 'running' || (c.state == 'suspended' && c.retomando)) ? 1 : 0;
});
// clang-format on

// A voice's volume, as OpenAL on the desktop sets it: gliding, in a few
// milliseconds, while the voice plays (M in the middle of a cue must not
// click), at once while it is still. Emscripten's OpenAL would step it at
// once in both.
// clang-format off
EM_JS(void, ajustarVolume, (unsigned int fonte, double ganho), {
    var ctx = AL.currentCtx;
    var src = ctx && ctx.sources[fonte];
    if (!src) return;
    var g = src.gain.gain;
    var agora = ctx.audioCtx.currentTime;
    g.cancelScheduledValues(0);
    if (src.state == 0x1012 /* AL_PLAYING */) {
        g.setValueAtTime(g.value, agora);
        g.setTargetAtTime(ganho, agora, 0.005);
    } else {
        g.value = ganho;
    }
});
// clang-format on

} // namespace

namespace sf {

SoundBuffer::SoundBuffer() {
    entrar();
    if (temDispositivo())
        alGenBuffers(1, &nome);
}

SoundBuffer::~SoundBuffer() {
    if (nome != 0)
        alDeleteBuffers(1, &nome);
    sair();
}

bool SoundBuffer::loadFromSamples(const Int16* samples, Uint64 sampleCount, unsigned int channelCount,
                                  unsigned int sampleRate) {
    if (samples == nullptr || sampleCount == 0 || channelCount < 1 || channelCount > 2 || sampleRate == 0)
        return false;
    amostras.assign(samples, samples + sampleCount);
    canais = channelCount;
    taxa = sampleRate;
    if (nome != 0)
        alBufferData(nome, canais == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, amostras.data(),
                     static_cast<ALsizei>(amostras.size() * sizeof(Int16)), static_cast<ALsizei>(taxa));
    return true;
}

const Int16* SoundBuffer::getSamples() const { return amostras.empty() ? nullptr : amostras.data(); }
Uint64 SoundBuffer::getSampleCount() const { return amostras.size(); }
unsigned int SoundBuffer::getSampleRate() const { return taxa; }
unsigned int SoundBuffer::getChannelCount() const { return canais; }

Sound::Sound() {
    entrar();
    if (temDispositivo())
        alGenSources(1, &fonte);
}

Sound::Sound(const SoundBuffer& buffer) : Sound() { setBuffer(buffer); }

Sound::~Sound() {
    if (fonte != 0) {
        alSourceStop(fonte);
        alSourcei(fonte, AL_BUFFER, 0);
        alDeleteSources(1, &fonte);
    }
    sair();
}

void Sound::play() {
    if (fonte != 0 && audioRodando() != 0)
        alSourcePlay(fonte);
}

void Sound::stop() {
    if (fonte != 0)
        alSourceStop(fonte);
}

void Sound::setBuffer(const SoundBuffer& b) {
    stop();
    buffer = &b;
    if (fonte != 0)
        alSourcei(fonte, AL_BUFFER, static_cast<ALint>(b.nome));
}

const SoundBuffer* Sound::getBuffer() const { return buffer; }

void Sound::setVolume(float v) {
    volume = v < 0 ? 0 : (v > 100 ? 100 : v);
    if (fonte != 0)
        ajustarVolume(fonte, volume / 100);
}

float Sound::getVolume() const { return volume; }

} // namespace sf
