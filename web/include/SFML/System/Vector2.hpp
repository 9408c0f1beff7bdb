/*
 * A pair of numbers with arithmetic done component by component. The operators are free templates
 * that deduce T from both operands, so the types must match exactly: a Vector2f times 2.f
 * compiles, times 2 does not. The compound forms change their left operand and return it, and the
 * others give a new value.
 */
#ifndef QUADRILO_WEB_SFML_VECTOR2_HPP
#define QUADRILO_WEB_SFML_VECTOR2_HPP

namespace sf {

template <typename T>
class Vector2 {
  public:
    Vector2() : x(0), y(0) {}
    Vector2(T X, T Y) : x(X), y(Y) {}
    // Explicit, because it can lose data: Vector2f(2.9f, -2.9f) becomes Vector2i(2, -2). A
    // negative float has no defined result as unsigned.
    template <typename U>
    explicit Vector2(const Vector2<U>& outro) : x(static_cast<T>(outro.x)), y(static_cast<T>(outro.y)) {}

    T x;
    T y;
};

template <typename T>
Vector2<T> operator-(const Vector2<T>& v) {
    return Vector2<T>(-v.x, -v.y);
}
template <typename T>
Vector2<T>& operator+=(Vector2<T>& a, const Vector2<T>& b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}
template <typename T>
Vector2<T>& operator-=(Vector2<T>& a, const Vector2<T>& b) {
    a.x -= b.x;
    a.y -= b.y;
    return a;
}
template <typename T>
Vector2<T> operator+(const Vector2<T>& a, const Vector2<T>& b) {
    return Vector2<T>(a.x + b.x, a.y + b.y);
}
// With Vector2u a difference below zero wraps: 3 - 5 gives 4294967294. Convert to Vector2i first
// where the sign matters.
template <typename T>
Vector2<T> operator-(const Vector2<T>& a, const Vector2<T>& b) {
    return Vector2<T>(a.x - b.x, a.y - b.y);
}
template <typename T>
Vector2<T> operator*(const Vector2<T>& v, T k) {
    return Vector2<T>(v.x * k, v.y * k);
}
template <typename T>
Vector2<T> operator*(T k, const Vector2<T>& v) {
    return Vector2<T>(v.x * k, v.y * k);
}
template <typename T>
Vector2<T>& operator*=(Vector2<T>& v, T k) {
    v.x *= k;
    v.y *= k;
    return v;
}
// Integer vectors round towards zero, so (7, -7) / 2 gives (3, -3), and for them k must not be 0.
template <typename T>
Vector2<T> operator/(const Vector2<T>& v, T k) {
    return Vector2<T>(v.x / k, v.y / k);
}
template <typename T>
Vector2<T>& operator/=(Vector2<T>& v, T k) {
    v.x /= k;
    v.y /= k;
    return v;
}
// Exact comparison, with no tolerance: floats reached by different sums may differ, and a NaN is
// unequal even to itself.
template <typename T>
bool operator==(const Vector2<T>& a, const Vector2<T>& b) {
    return a.x == b.x && a.y == b.y;
}
template <typename T>
bool operator!=(const Vector2<T>& a, const Vector2<T>& b) {
    return !(a == b);
}

using Vector2i = Vector2<int>;
using Vector2u = Vector2<unsigned int>;
using Vector2f = Vector2<float>;

} // namespace sf

#endif
