#ifndef QUADRILO_ROBUSTEZ_PILOTO_H
#define QUADRILO_ROBUSTEZ_PILOTO_H

// Players for the long runs: an autopilot that chases blocks, and a random
// player that mixes it with random and idle stretches so that games are won,
// lost and left.

#include <random>

#include "apoio/apoio.h"
#include "lib/jogo.h"

// Holds the arrows towards the lowest falling block. With acertarCor it also
// holds the digit of that block's kind, so every column stays of one kind and
// the game can be won; without it the paddle keeps its kind.
void seguirBloco(const Jogo& jogo, Teclas& teclas, bool acertarCor);

class Piloto {
  public:
    explicit Piloto(unsigned int semente) : gerador(semente) {}

    // Sets the keys held in the next frame.
    void escolher(const Jogo& jogo, Teclas& teclas);

  private:
    enum Modo { ACERTANDO, MISTURANDO, AO_ACASO, PARADO };

    void sortearModo();

    std::mt19937 gerador;
    Modo modo = ACERTANDO;
    int restantes = 0; // frames left in this mode
};

#endif
