/*
 * Keeps the four values a placed object is set by, and two cached matrices made from them. The
 * relative calls (move, rotate, scale) work out an absolute value and hand it to the setter, so a
 * change made either way takes the same path.
 */
#ifndef QUADRILO_WEB_SFML_TRANSFORMABLE_HPP
#define QUADRILO_WEB_SFML_TRANSFORMABLE_HPP

#include <SFML/Graphics/Transform.hpp>

namespace sf {

// Position, rotation, scale and origin, and the transform they make
// (worked out again only after a change).
class Transformable {
  public:
    Transformable() = default;
    virtual ~Transformable() = default;

    void setPosition(float x, float y);
    void setPosition(const Vector2f& p) { setPosition(p.x, p.y); }
    void setRotation(float graus);
    void setScale(float fx, float fy);
    void setScale(const Vector2f& f) { setScale(f.x, f.y); }
    void setOrigin(float x, float y);
    void setOrigin(const Vector2f& o) { setOrigin(o.x, o.y); }

    const Vector2f& getPosition() const { return posicao; }
    float getRotation() const { return rotacao; }
    const Vector2f& getScale() const { return escala; }
    const Vector2f& getOrigin() const { return origem; }

    void move(float dx, float dy) { setPosition(posicao.x + dx, posicao.y + dy); }
    void move(const Vector2f& d) { move(d.x, d.y); }
    void rotate(float graus) { setRotation(rotacao + graus); }
    // Factors multiply: a scale of 2 followed by scale(3, 3) gives 6. After a factor of 0 no later
    // factor brings the size back; only setScale does.
    void scale(float fx, float fy) { setScale(escala.x * fx, escala.y * fy); }
    void scale(const Vector2f& f) { scale(f.x, f.y); }

    // The reference is to the cached matrix, which is written again after a change; copy it to
    // keep an old one.
    const Transform& getTransform() const;
    const Transform& getInverseTransform() const;

  private:
    Vector2f origem;
    Vector2f posicao;
    float rotacao = 0;
    Vector2f escala{1, 1};
    mutable Transform transformacao;
    // Starts true because no matrix has been worked out yet. The inverse has a flag of its own, so
    // its cost is paid only when it is asked for.
    mutable bool mudou = true;
    mutable Transform inversa;
    mutable bool inversaMudou = true;
};

} // namespace sf

#endif
