// The floors the game is measured against: bare windows of the game's size
// and context, with no game logic and no keyboard.
//
//   piso limitador [X Y]     as many rectangles as full play draws (9 falling
//                            blocks, 30 stacked in the columns, 3 lives and
//                            the paddle), one draw call each, on a black
//                            clear, paced by SFML's setFramerateLimit(60)
//   piso ritmo [OPTION...]   the same, paced by the game's Ritmo
//   piso tela [OPTION...]    the menu's image (lib/menu.png) drawn as the game
//                            draws it, every frame, with the same pacer
//   piso tela-uma [OPTION...]
//                            the menu's image drawn once; then, every frame,
//                            only the window's events and the pacer
//   piso pausa [OPTION...]   a paused screen drawn as the game draws its own,
//                            every frame, with the same pacer: the field of
//                            full play standing still in one draw call,
//                            dimmed, and lib/pausa.png's panel with its two
//                            words over it
//   piso pausa-uma [OPTION...]
//                            that paused screen drawn once; then as tela-uma
//
// OPTIONs: cheia, full screen, the field letterboxed as the game does it;
// som, the game's cues through SFML's audio as the bot's play makes them:
// a colour tick and, 20 frames later, a catch, every 55 frames (a block),
// the three colours in turn; X Y, where the window goes, so that floors
// measured beside the game do not cover it. It runs until it is killed.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include "lib/classes.h"
#include "lib/lote.h"
#include "lib/pausa.h"
#include "lib/ritmo.h"
#include "lib/sintese.h"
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

// One piece of lib/pausa.png at a place on the field.
void desenharPeca(sf::RenderWindow& window, const sf::Texture& textura, const sf::IntRect& peca, sf::Vector2f lugar) {
    sf::Sprite sprite(textura, peca);
    sprite.setPosition(lugar);
    window.draw(sprite);
}

// What the game's desenharPausa draws, in the same calls: the field in one
// batch, the veil over it, the panel, and the marks' word (off) and the
// sound's (on) in their slots.
void desenharPausa(sf::RenderWindow& window, const Lote& campo, const sf::Texture& painel) {
    campo.Desenhar(window);
    sf::RectangleShape veu(sf::Vector2f(LARGURA, ALTURA));
    veu.setFillColor(sf::Color(0, 0, 0, 170));
    window.draw(veu);
    desenharPeca(window, painel, PAINEL, LUGAR_DO_PAINEL);
    desenharPeca(window, painel, PALAVRA_DESLIGADO, LUGAR_DO_PAINEL + LUGAR_DAS_MARCAS);
    desenharPeca(window, painel, PALAVRA_LIGADO, LUGAR_DO_PAINEL + LUGAR_DO_SOM);
}

// The game's window, under a title of its own.
void criarJanelaNua(sf::RenderWindow& window) {
    const sf::ContextSettings contexto(0, 0, 0, 2, 0);
    window.create(sf::VideoMode(LARGURA, ALTURA, 32), "Quadrilo piso", sf::Style::Default, contexto);
}

// The cues of play at play's pace: one sound a cue, no more.
class Cues {
  public:
    Cues() {
        for (int d = 0; d < N_DEIXAS; ++d) {
            const std::vector<sf::Int16> amostra = sintetizar(static_cast<Deixa>(d));
            buffers[d].loadFromSamples(amostra.data(), amostra.size(), 1, S_TAXA);
            sons[d].setBuffer(buffers[d]);
        }
    }

    void quadro(long long q) {
        const int cor = static_cast<int>(q / 55 % 3) + 1;
        if (q % 55 == 0)
            sons[static_cast<int>(deixaDeCor(cor))].play();
        if (q % 55 == 20)
            sons[static_cast<int>(deixaDePegar(cor))].play();
    }

  private:
    sf::SoundBuffer buffers[N_DEIXAS];
    sf::Sound sons[N_DEIXAS];
};

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "ritmo";
    bool cheia = false, som = false;
    std::vector<int> lugar;
    for (int k = 2; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "cheia")
            cheia = true;
        else if (a == "som")
            som = true;
        else
            lugar.push_back(std::atoi(argv[k]));
    }
    sf::RenderWindow window;
    if (cheia) {
        criarJanela(window, sf::VideoMode::getDesktopMode(), sf::Style::Fullscreen);
        window.setTitle("Quadrilo piso");
        enquadrar(window);
    } else {
        criarJanelaNua(window);
    }
    if (lugar.size() == 2)
        window.setPosition(sf::Vector2i(lugar[0], lugar[1]));
    const bool limitador = modo == "limitador";
    if (limitador)
        window.setFramerateLimit(60);
    const std::unique_ptr<Cues> cues = som ? std::make_unique<Cues>() : nullptr;
    sf::Texture menu;
    sf::Sprite imagem;
    const bool tela = modo == "tela" || modo == "tela-uma";
    if (tela) {
        menu.loadFromFile("lib/menu.png");
        menu.setSmooth(!escalaInteira(window));
        imagem.setTexture(menu);
    }
    const bool pausa = modo == "pausa" || modo == "pausa-uma";
    const bool umaVez = modo == "tela-uma" || modo == "pausa-uma";
    sf::Texture painel;
    if (pausa) {
        painel.loadFromFile("lib/pausa.png");
        painel.setSmooth(!escalaInteira(window));
    }
    Ritmo ritmo(60);
    std::vector<sf::RectangleShape> retangulos = cena();
    // Paused, nothing falls: the batch is made once.
    Lote campo;
    for (const sf::RectangleShape& r : retangulos)
        campo.draw(r);
    for (long long q = 0;; ++q) {
        sf::Event evento;
        while (window.pollEvent(evento)) {
        }
        if (cues)
            cues->quadro(q);
        if (umaVez && q > 0) {
            ritmo.esperar();
            continue;
        }
        window.clear(sf::Color::Black);
        if (tela) {
            window.draw(imagem);
        } else if (pausa) {
            desenharPausa(window, campo, painel);
        } else {
            mover(retangulos);
            for (const sf::RectangleShape& r : retangulos)
                window.draw(r);
        }
        window.display();
        if (!limitador)
            ritmo.esperar();
    }
}
