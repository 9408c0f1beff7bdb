#ifndef QUADRILO_CAIXA_H
#define QUADRILO_CAIXA_H

#include <array>
#include <cstddef>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "lib/som.h"

// Whether the system has an audio device that opens. Asked before any of
// SFML's audio exists: without a device SFML would print an error for every
// sound it was asked to play.
bool haDispositivoDeAudio();

// The cues played through SFML's audio. Build one only when there is a
// device.
class Caixa final : public Som {
  public:
    Caixa();
    ~Caixa() override;
    Caixa(const Caixa&) = delete;
    Caixa& operator=(const Caixa&) = delete;

    void tocar(Deixa deixa) override;
    void calar() override;

  private:
    void pararTodas();

    // Two voices a cue, taken in turn, so that a cue asked for again while it
    // still sounds (a quick change of colour and back) plays in full beside
    // the first rather than cutting it off with a click.
    static const int VOZES = 2;

    // The buffers are declared first, so the voices that play them go first.
    std::array<sf::SoundBuffer, N_DEIXAS> amostras;
    std::array<std::array<sf::Sound, VOZES>, N_DEIXAS> vozes;
    std::array<std::size_t, N_DEIXAS> proxima{};
};

#endif
