#ifndef QUADRILO_ROBUSTEZ_PILOTO_H
#define QUADRILO_ROBUSTEZ_PILOTO_H

// Players for the long runs: an autopilot that chases blocks, and a random
// player that mixes it with random and idle stretches so that games are won,
// lost and left.

#include <random>

#include "lib/controle.h"
#include "lib/jogo.h"
#include "tests/apoio/apoio.h"

// Holds the arrows towards the lowest falling block. With acertarCor it also
// holds the digit of that block's kind, so every column stays of one kind and
// the game can be won; without it the paddle keeps its kind.
void seguirBloco(const Jogo& jogo, Teclas& teclas, bool acertarCor);

// The keyboard and a gamepad read as one, as the game reads them.
Teclado leitorCom(const Teclas& teclas, const Controle& controle);

// Hands what a pad can hold over from the keyboard to the pad: the arrows to
// the d-pad, or to the stick; 1 2 3 to X A Y; Return to Start; Escape to
// Back and Start.
void passarAoControle(Teclas& teclas, Controle& controle, bool pelaAlavanca);

class Piloto {
  public:
    explicit Piloto(unsigned int semente) : gerador(semente) {}

    // Sets the keys and the pad held in the next frame.
    void escolher(const Jogo& jogo, Teclas& teclas, Controle& controle);

  private:
    enum Modo { ACERTANDO, MISTURANDO, AO_ACASO, PARADO };

    void sortearModo();
    void usarControle(Teclas& teclas, Controle& controle);
    void pausar(const Jogo& jogo, Teclas& teclas);

    std::mt19937 gerador;
    Modo modo = ACERTANDO;
    int restantes = 0;         // frames left in this mode
    bool peloControle = false; // this stretch played on the pad
    bool pelaAlavanca = false; // steering with the stick, not the d-pad
    sf::Keyboard::Key teclaDaPausa = sf::Keyboard::P;
    int segurandoPausa = 0; // frames left holding it
};

#endif
