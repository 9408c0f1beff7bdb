#ifndef QUADRILO_TECLADO_H
#define QUADRILO_TECLADO_H

#include <bitset>
#include <iterator>

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

#include "lib/classes.h"
#include "lib/controle.h"

// Xlib's Display, by its own name, kept out of this header: its macros clash with
// SFML's.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

// A key the game reads, with the name of its X keysym: on X11 the frame finds
// the key on the keyboard by that name, as SFML 2 does. A key left without a
// name reads nothing there, and never counts.
struct TeclaDoJogo {
    sf::Keyboard::Key tecla;
    const char* simbolo = "";
};

// Every key the game reads, each frame. A new key is one line here, and the
// rule that uses it reads it through the Teclado seam (a test fails naming a
// key the rules read that is not here); CONTRIBUTING.md lists where else a
// key is told of.
const TeclaDoJogo TECLAS_DO_JOGO[] = {
    {sf::Keyboard::Escape, "Escape"}, {sf::Keyboard::Return, "Return"}, {sf::Keyboard::Left, "Left"},
    {sf::Keyboard::Right, "Right"},   {sf::Keyboard::Num1, "1"},        {sf::Keyboard::Num2, "2"},
    {sf::Keyboard::Num3, "3"},        {sf::Keyboard::C, "c"},           {sf::Keyboard::M, "m"},
    {sf::Keyboard::F11, "F11"},       {sf::Keyboard::LAlt, "Alt_L"},    {sf::Keyboard::RAlt, "Alt_R"},
    {sf::Keyboard::P, "p"},           {sf::Keyboard::Pause, "Pause"},
};

// Keys held through a loss of the focus. A key seen down while the window
// lacks the focus is held over: it reads as let go until it is let go,
// however long the focus takes to come back. Else a key held on would count
// as a new press once the focus came: the F11 (or Alt+Enter) still held
// after a switch of the screen, whose new window sway hands the focus only
// some 600 ms later, would switch back. A key first seen down in the frame
// the focus is back counts: it cannot be told from one pressed just after
// the focus came (the test harness presses keys a few milliseconds after
// it), and a loss and a return both between two frames go unseen.
class Retidas {
  public:
    // The keys of one frame, one bit each, by SFML's number.
    using Conjunto = std::bitset<sf::Keyboard::KeyCount>;

    // The keys down this frame, less those held over. temFoco is asked only
    // when some key is down.
    template <class Foco>
    Conjunto filtrar(const Conjunto& baixas, Foco temFoco) {
        // A key let go is held over no more.
        retidas &= baixas;
        if (baixas.none())
            return baixas;
        if (!temFoco())
            retidas |= baixas;
        return baixas & ~retidas;
    }

  private:
    Conjunto retidas;
};

// Which hand made the last new press, the keyboard's or the pad's: the menu
// and the paused screen show that one's keys or buttons. A press is a key
// going down, from the keyboard or from the pad (a button that stands for a
// key, or the d-pad or the stick leaning past its threshold: lib/controle.h;
// Back alone stands for none); one held on is no new press, nor is one the
// focus rules dropped (Retidas), nor a pad's button held while the pad is
// plugged in: a pad merely plugged in switches nothing. A key and a button
// pressed in the same frame leave it to the keyboard.
class Aparelho {
  public:
    // The keys this frame reads, as each hand holds them, and whether a pad
    // is there at all.
    void ler(const Retidas::Conjunto& doTeclado, const Retidas::Conjunto& doControle, bool conectado) {
        if (conectado && !conectadoAntes)
            controleAntes = doControle;
        if ((doControle & ~controleAntes).any())
            controle = true;
        if ((doTeclado & ~tecladoAntes).any())
            controle = false;
        tecladoAntes = doTeclado;
        controleAntes = doControle;
        conectadoAntes = conectado;
    }

    // The last new press came from the pad.
    bool doControle() const { return controle; }

  private:
    Retidas::Conjunto tecladoAntes;
    Retidas::Conjunto controleAntes;
    bool conectadoAntes = false;
    bool controle = false;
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
// only when some key is down, so most frames ask nothing more. A key held
// through a loss of the focus is held over (Retidas) until it is let go. The
// pad's keys count under the same rules. Which of the two hands pressed last
// is kept too (Aparelho).
class TecladoDoQuadro {
  public:
    // On X11, the connection to read through (main keeps it open); null
    // elsewhere, and there SFML is asked.
    explicit TecladoDoQuadro(_XDisplay* tela = nullptr);

    // The keys of this frame, the pad's among them; call once a frame,
    // before the rules.
    void ler(const sf::Window& window, const Controle& controle = Controle());

    // Held this frame, as read. A key outside TECLAS_DO_JOGO is asked of SFML
    // on the spot, held only while the window has the focus, and never held
    // over: put it in the table to read it with the others.
    bool segurada(sf::Keyboard::Key tecla) const;

    // The seam the rules read keys through.
    Teclado leitor() const {
        return [this](sf::Keyboard::Key tecla) { return segurada(tecla); };
    }

    // The last new press, up to this frame, came from the pad.
    bool doControle() const { return aparelho.doControle(); }

  private:
    void lerDoSistema();

#ifdef QUADRILO_TELA_X11
    void lerCodigos();
    _XDisplay* tela;
    unsigned char codigos[std::size(TECLAS_DO_JOGO)]{}; // X11 keycodes, 0 for none
#endif
    const sf::Window* janela = nullptr;
    Retidas::Conjunto seguradas;
    Retidas retidas;
    Aparelho aparelho;
};

#endif
