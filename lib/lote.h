#ifndef QUADRILO_LOTE_H
#define QUADRILO_LOTE_H

#include <vector>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

// Everything a frame of play draws, gathered in the order it is drawn and
// sent to the window in one draw call: with the software GL every call costs
// about as much as filling a block, and a frame has some fifty of them. Later
// triangles cover earlier ones as later calls would, so the picture is the
// same. The objects draw into it as they would into the window.
class Lote {
  public:
    // A plain filled rectangle (no outline, no texture): two triangles.
    void draw(const sf::RectangleShape& retangulo) {
        const sf::Transform& t = retangulo.getTransform();
        const sf::Color cor = retangulo.getFillColor();
        sf::Vector2f canto[4];
        for (std::size_t k = 0; k < 4; ++k)
            canto[k] = t.transformPoint(retangulo.getPoint(k));
        for (std::size_t k : {0, 1, 2, 0, 2, 3})
            vertices.emplace_back(canto[k], cor);
    }

    // Triangles made elsewhere (the marks).
    void draw(const sf::VertexArray& triangulos) {
        for (std::size_t k = 0; k < triangulos.getVertexCount(); ++k)
            vertices.push_back(triangulos[k]);
    }

    void Desenhar(sf::RenderTarget& janela) const {
        if (!vertices.empty())
            janela.draw(vertices.data(), vertices.size(), sf::Triangles);
    }

    // Empty again, keeping the memory for the next frame.
    void limpar() { vertices.clear(); }

  private:
    std::vector<sf::Vertex> vertices;
};

#endif
