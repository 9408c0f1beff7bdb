#ifndef QUADRILO_TESTES_PECA_H
#define QUADRILO_TESTES_PECA_H

// An element for Fila that is not a Bloco: it counts its live copies, so a
// test can see the queue release what it drops, and it writes down every
// update and draw with where it stood, so a test can see the stack order
// without reading pixels.

#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

struct Evento {
    char acao; // 'u' update, 'd' Desenhar
    int id;
    sf::Vector2f pos;
};

class Peca {
  public:
    static inline int vivas = 0;
    static inline std::vector<Evento> eventos;

    Peca() { ++vivas; }
    Peca(int nId, int nTipo, sf::Vector2f nPos = {0, 0}, float nQueda = 0)
        : id(nId), tipo(nTipo), pos(nPos), queda(nQueda) {
        ++vivas;
    }
    Peca(const Peca& outra) : id(outra.id), tipo(outra.tipo), pos(outra.pos), queda(outra.queda) { ++vivas; }
    Peca& operator=(const Peca&) = default;
    ~Peca() { --vivas; }

    int getId() const { return id; }
    int getTipo() const { return tipo; }
    sf::Vector2f getPos() const { return pos; }
    void setPos(float x, float y) {
        pos = {x, y};
        queda = 0;
    }
    void update() {
        pos.y += queda;
        eventos.push_back({'u', id, pos});
    }
    void Desenhar(sf::RenderWindow&) { eventos.push_back({'d', id, pos}); }

  private:
    int id = 0;
    int tipo = 0;
    sf::Vector2f pos;
    float queda = 0; // like a block's fall: cleared by setPos
};

#endif
