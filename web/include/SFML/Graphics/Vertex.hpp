#ifndef QUADRILO_WEB_SFML_VERTEX_HPP
#define QUADRILO_WEB_SFML_VERTEX_HPP

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

// A point with its colour and its place in a texture, in the texture's pixels.
class Vertex {
  public:
    Vertex() : color(255, 255, 255) {}
    Vertex(const Vector2f& p) : position(p), color(255, 255, 255) {}
    Vertex(const Vector2f& p, const Color& c) : position(p), color(c) {}
    Vertex(const Vector2f& p, const Vector2f& t) : position(p), color(255, 255, 255), texCoords(t) {}
    Vertex(const Vector2f& p, const Color& c, const Vector2f& t) : position(p), color(c), texCoords(t) {}

    Vector2f position;
    Color color;
    Vector2f texCoords;
};

} // namespace sf

#endif
