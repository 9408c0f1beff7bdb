#ifndef QUADRILO_TECLADO_H
#define QUADRILO_TECLADO_H

#include <bitset>

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

#include "lib/classes.h"
#include "lib/controle.h"

// Xlib's Display, by its own name, kept out of this header: its macros clash with
// SFML's.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

// Every key the game reads, each frame.
const sf::Keyboard::Key TECLAS_DO_JOGO[] = {
    sf::Keyboard::Escape, sf::Keyboard::Return, sf::Keyboard::Left, sf::Keyboard::Right,
    sf::Keyboard::Num1,   sf::Keyboard::Num2,   sf::Keyboard::Num3, sf::Keyboard::C,
    sf::Keyboard::M,      sf::Keyboard::F11,    sf::Keyboard::LAlt, sf::Keyboard::RAlt,
};

// The keyboard as one frame sees it, read from the system once a frame, with
// the keys the first gamepad stands for (lib/controle.h) held too. On
// X11 a single XQueryKeymap answers for every key at once, where SFML's
// isKeyPressed asks the server again for each key; elsewhere SFML's own call
// is kept, which reads local state and is cheap.
//
// Keys typed into other programs are not ours: a key counts only if the
// window still has the keyboard focus once the keys are seen down. Asked the
// other way round, focus could move to another program and a key go down
// there between the two questions, and that key would count. Focus is asked
// only when some key is down, so most frames ask nothing more. The pad's
// keys count under the same rule.
class TecladoDoQuadro {
  public:
    // On X11, the connection to read through (main keeps it open); null
    // elsewhere, and there SFML is asked.
    explicit TecladoDoQuadro(_XDisplay* tela = nullptr);

    // The keys of this frame, the pad's among them; call once a frame,
    // before the rules.
    void ler(const sf::Window& window, const Controle& controle = Controle());

    // Held this frame, as read. A key outside TECLAS_DO_JOGO is asked of SFML
    // on the spot, with the same focus rule: put it in the list to read it
    // with the others.
    bool segurada(sf::Keyboard::Key tecla) const;

    // The seam the rules read keys through.
    Teclado leitor() const {
        return [this](sf::Keyboard::Key tecla) { return segurada(tecla); };
    }

  private:
    void lerDoSistema();
    void lerCodigos();

    _XDisplay* tela;
    const sf::Window* janela = nullptr;
    unsigned char codigos[sizeof(TECLAS_DO_JOGO) / sizeof(TECLAS_DO_JOGO[0])]{}; // X11 keycodes, 0 for none
    std::bitset<sf::Keyboard::KeyCount> seguradas;
};

#endif
