#include <ctime>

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

} // namespace

int main() {
    Jogo jogo;
    carregarImagens(jogo);
    sf::RenderWindow window;
    criarJanela(window);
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
