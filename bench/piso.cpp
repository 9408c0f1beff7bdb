// The floor the game is measured against: a bare window of the game's size
// and context that draws, every frame, as many rectangles as full play does
// (9 falling blocks, 30 stacked in the columns, 3 lives and the paddle) on a
// black clear, with no game logic and no keyboard.
//
//   piso limitador [X Y]   paced by SFML's own setFramerateLimit(60)
//   piso ritmo [X Y]       paced by the game's Ritmo
//   piso ritmo cheia       full screen, the field letterboxed as the game
//                          does it
//
// X Y place the window, so that floors measured beside the game do not
// cover it. It runs until it is killed.
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include "lib/classes.h"
#include "lib/jogo.h"
#include "lib/ritmo.h"
#include "lib/tela.h"

namespace {

sf::RectangleShape retangulo(float x, float y, float largura, float altura, sf::Color cor) {
    sf::RectangleShape r(sf::Vector2f(largura, altura));
    r.setOrigin(largura / 2, altura / 2);
    r.setPosition(x, y);
    r.setFillColor(cor);
    return r;
}

// Laid out where play puts them, so the same pixels get filled.
std::vector<sf::RectangleShape> cena() {
    const sf::Color cores[3] = {sf::Color::Blue, sf::Color::Green, sf::Color::Yellow};
    std::vector<sf::RectangleShape> r;
    r.reserve(43);
    for (int k = 0; k < 9; ++k)
        r.push_back(retangulo(32.0f + 32 * k, 32.0f + 48 * k, B_LARGURA, B_ALTURA, cores[k % 3]));
    for (int coluna = 1; coluna <= 3; ++coluna)
        for (int k = 1; k <= 10; ++k)
            r.push_back(retangulo(40.0f * coluna + 352, 480.0f - 42 * k, B_LARGURA, B_ALTURA, cores[k % 3]));
    for (int k = 0; k < 3; ++k)
        r.push_back(retangulo(588, 418.0f - 40 * k, B_LARGURA, B_ALTURA, sf::Color::Red));
    r.push_back(retangulo(160, 460, P_LARGURA, P_ALTURA, sf::Color::Blue));
    return r;
}

// The falling ones fall, and start again at the top, as in play.
void mover(std::vector<sf::RectangleShape>& r) {
    for (int k = 0; k < 9; ++k) {
        r[k].move(0, B_VELOCIDADE);
        if (r[k].getPosition().y > ALTURA)
            r[k].setPosition(r[k].getPosition().x, 32);
    }
}

// The game's window, under a title of its own.
void criarJanelaNua(sf::RenderWindow& window) {
    const sf::ContextSettings contexto(0, 0, 0, 2, 0);
    window.create(sf::VideoMode(LARGURA, ALTURA, 32), "Quadrilo piso", sf::Style::Default, contexto);
}

} // namespace

int main(int argc, char** argv) {
    const bool limitador = argc > 1 && std::strcmp(argv[1], "limitador") == 0;
    sf::RenderWindow window;
    if (argc == 3 && std::strcmp(argv[2], "cheia") == 0) {
        criarJanela(window, sf::VideoMode::getDesktopMode(), sf::Style::Fullscreen);
        window.setTitle("Quadrilo piso");
        enquadrar(window);
    } else {
        criarJanelaNua(window);
    }
    if (argc > 3)
        window.setPosition(sf::Vector2i(std::atoi(argv[2]), std::atoi(argv[3])));
    if (limitador)
        window.setFramerateLimit(60);
    Ritmo ritmo(60);
    std::vector<sf::RectangleShape> retangulos = cena();
    while (true) {
        sf::Event evento;
        while (window.pollEvent(evento)) {
        }
        window.clear(sf::Color::Black);
        mover(retangulos);
        for (const sf::RectangleShape& r : retangulos)
            window.draw(r);
        window.display();
        if (!limitador)
            ritmo.esperar();
    }
}
