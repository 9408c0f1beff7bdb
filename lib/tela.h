#ifndef QUADRILO_TELA_H
#define QUADRILO_TELA_H

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include "lib/classes.h"

// Xlib's Display, by its own name, kept out of this header: its macros clash with
// SFML's.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)

// Titled "Quadrilo", 640 x 480 in the default style unless asked otherwise.
void criarJanela(sf::RenderWindow& window, sf::VideoMode modo = sf::VideoMode(LARGURA, ALTURA, 32),
                 sf::Uint32 estilo = sf::Style::Default);

// Where the 640 x 480 field lies in a window of this size, in whole pixels:
// as large as fits at its own 4:3 shape, centred; the rest is black bars.
sf::IntRect campoNaJanela(sf::Vector2u janela);

// The view that draws the field there. The game's coordinates stay those of
// the field; at 640 x 480 this is the window's default view.
sf::View vistaDoCampo(sf::Vector2u janela);

// Whether the field is drawn at a whole multiple of its size (1, 2, 3...).
bool escalaInteira(const sf::RenderTarget& alvo);

// The field letterboxed into the window's size as it is now.
void enquadrar(sf::RenderWindow& window);

// The window wears the game's icon when lib/icone.png is there; without it
// the window keeps the desktop's default.
void colocarIcone(sf::RenderWindow& window);

// The frame around the field: the game's window at any size, or the whole
// screen. Only the window changes here, never the game: the rules say which
// one is wanted (the Interruptor of F11 and Alt+Enter), main asks for it
// between two frames.
class Moldura {
  public:
    // On X11, a connection of the game's own on which the server tells when
    // part of the window was uncovered and must be drawn again: SFML has no
    // event for that. Call before abrir.
    void vigiar(_XDisplay* conexao) { tela = conexao; }

    // The game's window, 640 x 480, with its icon.
    void abrir(sf::RenderWindow& window);

    // Empties the window's events: a new size puts the field anew; nothing
    // else in them changes anything (the close button does not end the game).
    // True when the window's picture was lost and must be drawn again: a new
    // size, or (on X11) part of it uncovered; in a page, never else; elsewhere,
    // once a second.
    bool tratarEventos(sf::RenderWindow& window);

    // Full screen, or back to the window it was, as asked; true when it
    // switched. SFML cannot restyle an open window, so a new one is made, with
    // the same title, icon and settings, and the keyboard focus if the old
    // one had it: it waits up to half a second for the window manager to
    // hand the focus over.
    bool acompanhar(sf::RenderWindow& window, bool cheia);

    bool cheia() const { return emTelaCheia; }

  private:
    void vigiarJanela(const sf::RenderWindow& window);
    bool exposta();

    _XDisplay* tela = nullptr;
#ifndef QUADRILO_TELA_GUARDADA
    int quadrosSemAviso = 0; // without the X server's word: frames since the picture was drawn again
#endif
    bool emTelaCheia = false;
    // The window's size and place, kept while the screen is full.
    sf::Vector2u tamanho{LARGURA, ALTURA};
    sf::Vector2i posicao;
};

#endif
