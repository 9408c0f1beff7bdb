/*
 * Keeps a growing list of vertices and the primitive type that says how they are joined, as one
 * Drawable. Callers fill it by append, or by a size first and then operator[]; the type is kept
 * apart from the list, so clear leaves it as it was.
 */
#ifndef QUADRILO_WEB_SFML_VERTEXARRAY_HPP
#define QUADRILO_WEB_SFML_VERTEXARRAY_HPP

#include <cstddef>
#include <vector>

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>

namespace sf {

class VertexArray : public Drawable {
  public:
    VertexArray() = default;
    explicit VertexArray(PrimitiveType tipo, std::size_t n = 0) : vertices(n), tipo(tipo) {}

    std::size_t getVertexCount() const { return vertices.size(); }
    // There is no bounds check: k must be below getVertexCount(). The reference may dangle after
    // append, resize or clear, as the vector can move or drop its elements.
    Vertex& operator[](std::size_t k) { return vertices[k]; }
    const Vertex& operator[](std::size_t k) const { return vertices[k]; }
    void clear() { vertices.clear(); }
    // Growing adds white vertices at (0, 0); shrinking drops them from the end.
    void resize(std::size_t n) { vertices.resize(n); }
    void append(const Vertex& v) { vertices.push_back(v); }
    void setPrimitiveType(PrimitiveType t) { tipo = t; }
    PrimitiveType getPrimitiveType() const { return tipo; }
    FloatRect getBounds() const;

  protected:
    void draw(RenderTarget& alvo, RenderStates estados) const override;

  private:
    std::vector<Vertex> vertices;
    PrimitiveType tipo = Points;
};

} // namespace sf

#endif
