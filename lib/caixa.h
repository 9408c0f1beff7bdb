#ifndef QUADRILO_CAIXA_H
#define QUADRILO_CAIXA_H

#include <array>
#include <cstddef>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "lib/som.h"

#include <memory>

class Caixa;

// The cues' player on the system's audio device, or none when the system has
// no device that opens. The device is opened once, by SFML with the first of
// the player's sounds; while it looks, whatever the sound libraries say of a
// missing device (a dozen lines of ALSA and OpenAL on Linux, and one of SFML
// for every sound it could not make) is kept quiet.
std::unique_ptr<Caixa> abrirCaixa();

// The cues played through SFML's audio. abrirCaixa builds one only when
// there is a device.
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
