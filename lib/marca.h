#ifndef QUADRILO_MARCA_H
#define QUADRILO_MARCA_H

#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/VertexArray.hpp>

// The marks for players who cannot tell the colours apart: a row of dark dots
// across the middle of a block or of the paddle, as many as the digit key of
// its kind (1 blue, 2 green, 3 yellow).
const float M_RAIO = 3.5f; // of one dot
const float M_PASSO = 10;  // from the centre of one dot to the next
const sf::Color M_COR(24, 24, 24);

// The dots of several objects, gathered to reach the window in one draw call:
// with the software GL every call costs about as much as drawing a block.
class Marcas {
  public:
    // Any T with getTipo(), x() and y(). Kinds outside 1 to 3 (the red life
    // markers) have no mark.
    template <class T>
    void Juntar(const T& objeto) {
        const int pontos = objeto.getTipo();
        if (pontos < 1 || pontos > 3)
            return;
        // Centred on a pixel, so that every dot covers the same pixels
        // wherever the block stands; the spawn places are not whole pixels.
        const float primeiro = std::floor(objeto.x() - M_PASSO * static_cast<float>(pontos - 1) / 2) + 0.5f;
        const float y = std::floor(objeto.y()) + 0.5f;
        for (int k = 0; k < pontos; ++k)
            juntarPonto(sf::Vector2f(primeiro + M_PASSO * static_cast<float>(k), y));
    }

    template <class Alvo>
    void Desenhar(Alvo& janela) const {
        janela.draw(triangulos);
    }

  private:
    // A round dot of whole pixels, 7 across: three crossed bars, the widest
    // 3 pixels high, the middle one 5 by 5, the tallest 3 pixels wide.
    void juntarPonto(sf::Vector2f centro) {
        juntarBarra(centro, M_RAIO, M_RAIO - 2);
        juntarBarra(centro, M_RAIO - 1, M_RAIO - 1);
        juntarBarra(centro, M_RAIO - 2, M_RAIO);
    }

    void juntarBarra(sf::Vector2f centro, float meiaLargura, float meiaAltura) {
        const sf::Vector2f a(centro.x - meiaLargura, centro.y - meiaAltura);
        const sf::Vector2f b(centro.x + meiaLargura, centro.y - meiaAltura);
        const sf::Vector2f c(centro.x + meiaLargura, centro.y + meiaAltura);
        const sf::Vector2f d(centro.x - meiaLargura, centro.y + meiaAltura);
        for (const sf::Vector2f& canto : {a, b, c, a, c, d})
            triangulos.append(sf::Vertex(canto, M_COR));
    }

    sf::VertexArray triangulos{sf::Triangles};
};

// The mark of one object on its own.
template <class T, class Alvo>
void DesenharMarca(const T& objeto, Alvo& janela) {
    Marcas marcas;
    marcas.Juntar(objeto);
    marcas.Desenhar(janela);
}

#endif
