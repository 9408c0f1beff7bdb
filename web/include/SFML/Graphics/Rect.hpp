/*
 * Keeps a rectangle as corner and size, and tests points and other rectangles against it. Sizes
 * may be negative: the tests first sort each pair of edges into a lower and an upper one, without
 * changing the stored fields.
 */
#ifndef QUADRILO_WEB_SFML_RECT_HPP
#define QUADRILO_WEB_SFML_RECT_HPP

#include <algorithm>

#include <SFML/System/Vector2.hpp>

namespace sf {

// An axis-aligned rectangle by its top-left corner and its size.
template <typename T>
class Rect {
  public:
    Rect() : left(0), top(0), width(0), height(0) {}
    Rect(T l, T t, T w, T h) : left(l), top(t), width(w), height(h) {}
    Rect(const Vector2<T>& posicao, const Vector2<T>& tamanho)
        : left(posicao.x), top(posicao.y), width(tamanho.x), height(tamanho.y) {}
    // Explicit because it can lose precision: from float to int, 2.7 becomes 2 and -2.7 becomes
    // -2.
    template <typename U>
    explicit Rect(const Rect<U>& r)
        : left(static_cast<T>(r.left)), top(static_cast<T>(r.top)), width(static_cast<T>(r.width)),
          height(static_cast<T>(r.height)) {}

    // A negative size counts from the other side, as the corner moves.
    bool contains(T x, T y) const {
        // With left 10 and width -4, x runs from 6 to 10. The cast is needed for types narrower
        // than int, whose sum is an int that std::min would not accept beside a T.
        const T x0 = std::min(left, static_cast<T>(left + width)), x1 = std::max(left, static_cast<T>(left + width));
        const T y0 = std::min(top, static_cast<T>(top + height)), y1 = std::max(top, static_cast<T>(top + height));
        // The upper edges are outside, so two rectangles side by side never both contain a point
        // on their common edge, and a zero size contains nothing.
        return x >= x0 && x < x1 && y >= y0 && y < y1;
    }
    bool contains(const Vector2<T>& p) const { return contains(p.x, p.y); }

    bool intersects(const Rect<T>& o) const {
        Rect<T> ignorado;
        return intersects(o, ignorado);
    }
    bool intersects(const Rect<T>& o, Rect<T>& comum) const {
        const T ax0 = std::min(left, static_cast<T>(left + width)), ax1 = std::max(left, static_cast<T>(left + width));
        const T ay0 = std::min(top, static_cast<T>(top + height)), ay1 = std::max(top, static_cast<T>(top + height));
        const T bx0 = std::min(o.left, static_cast<T>(o.left + o.width));
        const T bx1 = std::max(o.left, static_cast<T>(o.left + o.width));
        const T by0 = std::min(o.top, static_cast<T>(o.top + o.height));
        const T by1 = std::max(o.top, static_cast<T>(o.top + o.height));
        const T x0 = std::max(ax0, bx0), x1 = std::min(ax1, bx1), y0 = std::max(ay0, by0), y1 = std::min(ay1, by1);
        // Strict comparisons, so rectangles that only touch do not intersect. Spans 0 to 10 and 6
        // to 16 share 6 to 10, giving left 6 and width 4.
        if (x0 < x1 && y0 < y1) {
            comum = Rect<T>(x0, y0, x1 - x0, y1 - y0);
            return true;
        }
        // Without an overlap comum is overwritten with zeros, not left as it was.
        comum = Rect<T>(0, 0, 0, 0);
        return false;
    }

    T left;
    T top;
    T width;
    T height;
};

template <typename T>
bool operator==(const Rect<T>& a, const Rect<T>& b) {
    // Compares fields, not areas: left 10 with width -4 differs from left 6 with width 4.
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
template <typename T>
bool operator!=(const Rect<T>& a, const Rect<T>& b) {
    return !(a == b);
}

using IntRect = Rect<int>;
using FloatRect = Rect<float>;

} // namespace sf

#endif
