/*
 * Holds what part of the world is seen and the matrices worked out from it, cached behind two
 * flags as in Transformable. The relative calls (move, rotate, zoom) go through the setters with
 * an absolute value. The viewport is a separate matter: it places the picture on the target and
 * does not change how much of the world is seen.
 */
#ifndef QUADRILO_WEB_SFML_VIEW_HPP
#define QUADRILO_WEB_SFML_VIEW_HPP

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

// The part of the world a target shows (a centre, a size, a rotation), and
// where on the target, as fractions of its size.
class View {
  public:
    View();
    explicit View(const FloatRect& r);
    View(const Vector2f& centro, const Vector2f& tamanho);

    void setCenter(float x, float y);
    void setCenter(const Vector2f& c) { setCenter(c.x, c.y); }
    void setSize(float largura, float altura);
    void setSize(const Vector2f& t) { setSize(t.x, t.y); }
    void setRotation(float graus);
    void setViewport(const FloatRect& v);
    void reset(const FloatRect& r);

    const Vector2f& getCenter() const { return centro; }
    const Vector2f& getSize() const { return tamanho; }
    float getRotation() const { return rotacao; }
    const FloatRect& getViewport() const { return porta; }

    void move(float dx, float dy) { setCenter(centro.x + dx, centro.y + dy); }
    void move(const Vector2f& d) { move(d.x, d.y); }
    void rotate(float graus) { setRotation(rotacao + graus); }
    // A factor above 1 shows more of the world, so things look smaller: 800 x 600 with zoom(0.5f)
    // becomes 400 x 300, and things look twice as large. Repeated calls multiply.
    void zoom(float fator) { setSize(tamanho.x * fator, tamanho.y * fator); }

    const Transform& getTransform() const;
    const Transform& getInverseTransform() const;

  private:
    Vector2f centro;
    Vector2f tamanho;
    float rotacao = 0;
    // Left, top, width and height as fractions: the whole target until set otherwise.
    FloatRect porta{0, 0, 1, 1};
    mutable Transform transformacao;
    mutable Transform inversa;
    // Both flags start true, so that the first call for either matrix works it out.
    mutable bool mudou = true;
    mutable bool inversaMudou = true;
};

} // namespace sf

#endif
