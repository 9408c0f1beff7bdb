/*
 * Declares the affine transform that Transformable and View build and cache, with its operators as
 * free functions. The steps that change a transform return a Transform reference, so calls can be
 * chained, and the overloads that take a vector only unpack it for the ones that take floats.
 */
#ifndef QUADRILO_WEB_SFML_TRANSFORM_HPP
#define QUADRILO_WEB_SFML_TRANSFORM_HPP

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

// A 2-D affine transform, kept as a 3 x 3 matrix (row by row) and given to
// GL as a 4 x 4 one, column by column.
class Transform {
  public:
    Transform();
    Transform(float a00, float a01, float a02, float a10, float a11, float a12, float a20, float a21, float a22);

    // No copy is made: the pointer leads into this object, so it lasts no longer than the object
    // does, and a later change to the transform shows through it.
    const float* getMatrix() const { return m; }
    Transform getInverse() const;

    Vector2f transformPoint(float x, float y) const;
    Vector2f transformPoint(const Vector2f& p) const { return transformPoint(p.x, p.y); }
    FloatRect transformRect(const FloatRect& r) const;

    Transform& combine(const Transform& outra);
    Transform& translate(float x, float y);
    Transform& translate(const Vector2f& d) { return translate(d.x, d.y); }
    Transform& rotate(float graus);
    Transform& rotate(float graus, float cx, float cy);
    Transform& scale(float fx, float fy);
    Transform& scale(float fx, float fy, float cx, float cy);
    Transform& scale(const Vector2f& f) { return scale(f.x, f.y); }

    static const Transform Identity;

  private:
    // Column by column, row r and column c sit at m[c * 4 + r], so the shift in x is m[12] and the
    // shift in y m[13].
    float m[16];
};

Transform operator*(const Transform& a, const Transform& b);
Transform& operator*=(Transform& a, const Transform& b);
Vector2f operator*(const Transform& t, const Vector2f& p);
bool operator==(const Transform& a, const Transform& b);
bool operator!=(const Transform& a, const Transform& b);

} // namespace sf

#endif
