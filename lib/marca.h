#ifndef QUADRILO_MARCA_H
#define QUADRILO_MARCA_H

#include <cmath>

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

// The marks for players who cannot tell the colours apart: a row of dark dots
// across the middle of a block or of the paddle, as many as the digit key of
// its kind (1 blue, 2 green, 3 yellow).
const float M_RAIO = 3.5f; // of one dot
const float M_PASSO = 10;  // from the centre of one dot to the next
const sf::Color M_COR(24, 24, 24);

// Any T with getTipo(), x() and y(). Kinds outside 1 to 3 (the red life
// markers) have no mark.
template <class T>
void DesenharMarca(const T& objeto, sf::RenderWindow& janela) {
    const int pontos = objeto.getTipo();
    if (pontos < 1 || pontos > 3)
        return;
    sf::CircleShape ponto(M_RAIO, 12);
    ponto.setOrigin(M_RAIO, M_RAIO);
    ponto.setFillColor(M_COR);
    // Centred on a pixel, so that every dot covers the same pixels wherever
    // the block stands; the spawn places are not whole pixels.
    const float primeiro = std::floor(objeto.x() - M_PASSO * static_cast<float>(pontos - 1) / 2) + 0.5f;
    const float y = std::floor(objeto.y()) + 0.5f;
    for (int k = 0; k < pontos; ++k) {
        ponto.setPosition(primeiro + M_PASSO * static_cast<float>(k), y);
        janela.draw(ponto);
    }
}

#endif
