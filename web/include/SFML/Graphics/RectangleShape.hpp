/*
 * A Shape of four points that keeps its own size; the point count is fixed, and getPoint gives the
 * corners by index.
 */
#ifndef QUADRILO_WEB_SFML_RECTANGLESHAPE_HPP
#define QUADRILO_WEB_SFML_RECTANGLESHAPE_HPP

#include <SFML/Graphics/Shape.hpp>

namespace sf {

class RectangleShape : public Shape {
  public:
    explicit RectangleShape(const Vector2f& tamanho = Vector2f(0, 0));

    void setSize(const Vector2f& t);
    const Vector2f& getSize() const { return tamanho; }

    std::size_t getPointCount() const override { return 4; }
    Vector2f getPoint(std::size_t k) const override;

  private:
    Vector2f tamanho;
};

} // namespace sf

#endif
