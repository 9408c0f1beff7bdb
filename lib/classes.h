#ifndef QUADRILO_CLASSES_H
#define QUADRILO_CLASSES_H

#include <functional>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

const int LARGURA = 640;
const int ALTURA = 480;
const int J_ALTURA = 480;
const int J_LARGURA = 320;
const int B_ALTURA = 32;
const int B_LARGURA = 32;
const int B_VELOCIDADE = 8;
const float P_LARGURA = 80;
const float P_ALTURA = 20;
const float P_VELOCIDADE = 10;
// The three columns of caught blocks, right of the play field: the paddle's
// kind picks one (1 blue, 2 green, 3 yellow). Their centres stand at x 392,
// 432 and 472, a block's width and a gap of 8 apart; the blue one's left edge
// is 56 right of the field. A column stacks its blocks up from the bottom of
// the window, a block and a gap of 10 a place: place 0, the lowest, has its
// centre one such step above the bottom (y 438), place 9, the top, y 60.
const int F_X_DA_PRIMEIRA = 392;       // the blue column's centre
const int F_DISTANCIA = B_LARGURA + 8; // from one column's centre to the next
const int F_DEGRAU = B_ALTURA + 10;    // from one place's centre to the next up
const int F_FUNDO = ALTURA - F_DEGRAU; // the lowest place's centre

// Answers "is this key held right now?". The game passes one that reads the
// real keyboard; tests pass a script.
using Teclado = std::function<bool(sf::Keyboard::Key)>;

// Blue, green, yellow, red; any other kind keeps the fill it has.
inline void pintar(sf::Shape& forma, int tipo) {
    switch (tipo) {
    case 1: forma.setFillColor(sf::Color::Blue); break;
    case 2: forma.setFillColor(sf::Color::Green); break;
    case 3: forma.setFillColor(sf::Color::Yellow); break;
    case 4: forma.setFillColor(sf::Color::Red); break;
    default: break;
    }
}

// The paddle at the bottom of the play field: its kind picks the column a
// caught block goes to, and it keeps the lives.
class Player {
  public:
    Player() : corpo(sf::Vector2f(0, 0)), velocidade(0, 0), tipo(1), vidas(3) {
        corpo.setPosition(160, 460);
        corpo.setSize(sf::Vector2f(P_LARGURA, P_ALTURA));
        corpo.setFillColor(sf::Color::Blue);
        corpo.setOrigin(P_LARGURA / 2, P_ALTURA / 2);
    }

    int getTipo() const { return tipo; }
    void setTipo(int nTipo) { tipo = nTipo; }
    int getVidas() const { return vidas; }
    void setVidas(int nvidas) { vidas = nvidas; }

    // A lambda, since from SFML 2.6 isKeyPressed is overloaded (a Key, a
    // Scancode) and its address alone names no one function.
    void updateMov() {
        updateMov([](sf::Keyboard::Key tecla) { return sf::Keyboard::isKeyPressed(tecla); });
    }

    // The highest digit held wins; with both arrows held Right is applied
    // last, unless the paddle already stands at that end.
    void updateMov(const Teclado& teclaPressionada) {
        if (teclaPressionada(sf::Keyboard::Num1)) {
            tipo = 1;
            corpo.setFillColor(sf::Color::Blue);
        }
        if (teclaPressionada(sf::Keyboard::Num2)) {
            tipo = 2;
            corpo.setFillColor(sf::Color::Green);
        }
        if (teclaPressionada(sf::Keyboard::Num3)) {
            tipo = 3;
            corpo.setFillColor(sf::Color::Yellow);
        }
        if (teclaPressionada(sf::Keyboard::Left) && esquerda() > 0)
            velocidade.x = -P_VELOCIDADE;
        if (teclaPressionada(sf::Keyboard::Right) && direita() < J_LARGURA)
            velocidade.x = P_VELOCIDADE;
        corpo.move(velocidade);
        velocidade.x = 0;
    }

    // Onto the window, or into a Lote (anything with draw).
    template <class Alvo>
    void Desenhar(Alvo& janela) const {
        janela.draw(corpo);
    }

    float x() const { return corpo.getPosition().x; }
    float y() const { return corpo.getPosition().y; }
    float esquerda() const { return x() - corpo.getSize().x / 2; }
    float direita() const { return x() + corpo.getSize().x / 2; }
    float cima() const { return y() - corpo.getSize().y / 2; }
    float baixo() const { return y() + corpo.getSize().y / 2; }

  private:
    sf::RectangleShape corpo;
    sf::Vector2f velocidade;
    int tipo;
    int vidas;
};

// A 32 x 32 square: a falling block, a caught block in a column, or a life
// marker.
class Bloco {
  public:
    Bloco() : tipo(1), corpo(sf::Vector2f(0, 0)), velocidade(0, B_VELOCIDADE) {
        corpo.setPosition(160, 32);
        corpo.setSize(sf::Vector2f(B_LARGURA, B_ALTURA));
        corpo.setFillColor(sf::Color::Blue);
        corpo.setOrigin(B_LARGURA / 2, B_ALTURA / 2);
    }

    // A new falling block; pos is a fraction of the play field's width. Its
    // colour comes with its first Desenhar.
    Bloco(int ntipo, float pos) : tipo(ntipo), corpo(sf::Vector2f(0, 0)), velocidade(0, B_VELOCIDADE) {
        corpo.setPosition(pos * J_LARGURA, 32);
        corpo.setSize(sf::Vector2f(B_LARGURA, B_ALTURA));
        corpo.setOrigin(B_LARGURA / 2, B_ALTURA / 2);
    }

    int getTipo() const { return tipo; }
    void setTipo(int nTipo) { tipo = nTipo; }

    template <class Alvo>
    void Desenhar(Alvo& janela) {
        pintar(corpo, tipo);
        janela.draw(corpo);
    }

    void update() { corpo.move(velocidade); }

    // Every placement also stops the block.
    void setPos(float x, float y) {
        corpo.setPosition(x, y);
        velocidade.y = 0;
    }

    sf::Vector2f getPos() const { return corpo.getPosition(); }

    // Missed once its top edge is below the field: a life goes, and the block
    // is parked above the window where it can never be missed again.
    void Caiu(Player& P) {
        if (cima() > J_ALTURA) {
            P.setVidas(P.getVidas() - 1);
            setPos(320, -100);
        }
    }

    float x() const { return corpo.getPosition().x; }
    float y() const { return corpo.getPosition().y; }
    float esquerda() const { return x() - corpo.getSize().x / 2; }
    float direita() const { return x() + corpo.getSize().x / 2; }
    float cima() const { return y() - corpo.getSize().y / 2; }
    float baixo() const { return y() + corpo.getSize().y / 2; }

  private:
    int tipo;
    sf::RectangleShape corpo;
    sf::Vector2f velocidade;
};

// Inclusive overlap: rectangles that only touch along an edge overlap. A NaN
// edge fails its comparison, so it never overlaps.
template <class T1, class T2>
bool estaColidindo(T1 a, T2 b) {
    return b.esquerda() <= a.direita() && b.direita() >= a.esquerda() && b.cima() <= a.baixo() && b.baixo() >= a.cima();
}

// The catch: a block touching the paddle moves to the paddle's column, on top
// of the stack there, and the column's queue keeps a copy. A full column takes
// it one place lower, since its oldest block is about to drop out. Says
// whether it caught the block, so that nothing else need decide it again.
template <class T>
bool colocaNaFila(Player P, Bloco& B, T& F) {
    if (!estaColidindo(P, B))
        return false;
    // The place, counted from the bottom (0): the next free one, or in a full
    // column the one below the top (8).
    const int lugar = F.Cheio() ? F.getTamanho() - 2 : F.getTamanho();
    const int y = F_FUNDO - F_DEGRAU * lugar;
    const int x = F_X_DA_PRIMEIRA + F_DISTANCIA * (P.getTipo() - 1);
    B.setPos(static_cast<float>(x), static_cast<float>(y));
    F.Adicionar(B);
    return true;
}

// One red marker a life, the lowest one the last to go.
template <class Alvo>
void DesenharVidas(Player P, Bloco* Vidas, Alvo& window) {
    const int vidas = P.getVidas();
    if (vidas < 1 || vidas > 3)
        return;
    for (int k = 0; k < vidas; ++k)
        Vidas[k].Desenhar(window);
}

#endif
