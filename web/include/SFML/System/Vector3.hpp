/*
 * Three components that start at zero, as plain storage: unlike Vector2 it has no operators.
 */
#ifndef QUADRILO_WEB_SFML_VECTOR3_HPP
#define QUADRILO_WEB_SFML_VECTOR3_HPP

namespace sf {

template <typename T>
class Vector3 {
  public:
    Vector3() : x(0), y(0), z(0) {}
    Vector3(T X, T Y, T Z) : x(X), y(Y), z(Z) {}

    T x;
    T y;
    T z;
};

using Vector3i = Vector3<int>;
using Vector3f = Vector3<float>;

} // namespace sf

#endif
