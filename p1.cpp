#include <ctime>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Event.hpp>

#include "lib/jogo.h"
#include "lib/ritmo.h"

namespace {

// Events change nothing in this game; emptying the queue keeps the window
// responsive. The close button does not end the game: Escape does.
void descartarEventos(sf::RenderWindow& window) {
    sf::Event evento;
    while (window.pollEvent(evento)) {
    }
}

// The window wears the game's icon when it is there; without it the window
// keeps the desktop's default.
void colocarIcone(sf::RenderWindow& window) {
    sf::Image icone;
    if (icone.loadFromFile("lib/icone.png"))
        window.setIcon(icone.getSize().x, icone.getSize().y, icone.getPixelsPtr());
}

} // namespace

int main() {
    Jogo jogo;
    carregarImagens(jogo);
    sf::RenderWindow window;
    criarJanela(window);
    colocarIcone(window);
    Ritmo ritmo(60);
    prepararJogo(jogo, static_cast<unsigned int>(std::time(nullptr)));

    // Keys typed into other programs are not ours: they count only while the
    // window has the keyboard focus, asked once a frame.
    bool foco = false;
    const Teclado teclaPressionada = [&foco](sf::Keyboard::Key tecla) {
        return foco && sf::Keyboard::isKeyPressed(tecla);
    };

    while (true) {
        descartarEventos(window);
        foco = window.hasFocus();
        if (!quadro(jogo, window, teclaPressionada))
            return 0;
        window.display();
        ritmo.esperar();
    }
}
