/*
 * Holds a colour as four bytes, converts it to and from one 32-bit integer with red in the highest
 * byte, and names some common colours.
 */
#ifndef QUADRILO_WEB_SFML_COLOR_HPP
#define QUADRILO_WEB_SFML_COLOR_HPP

#include <SFML/Config.hpp>

namespace sf {

// 8 bits a channel, alpha last; opaque unless told.
class Color {
  public:
    constexpr Color() : r(0), g(0), b(0), a(255) {}
    constexpr Color(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha = 255) : r(red), g(green), b(blue), a(alpha) {}
    // Each cast keeps the low byte of the shifted value: 0xFF800040 gives red 255, green 128, blue
    // 0 and alpha 64. Being explicit, it stops a plain integer from turning into a colour
    // unnoticed.
    explicit constexpr Color(Uint32 rgba)
        : r(static_cast<Uint8>(rgba >> 24)), g(static_cast<Uint8>(rgba >> 16)), b(static_cast<Uint8>(rgba >> 8)),
          a(static_cast<Uint8>(rgba)) {}

    constexpr Uint32 toInteger() const {
        // The casts come before the shifts because a Uint8 is promoted to int, where 255 << 24
        // does not fit.
        return (static_cast<Uint32>(r) << 24) | (static_cast<Uint32>(g) << 16) | (static_cast<Uint32>(b) << 8) | a;
    }

    // Declared here and defined after the class, since a constexpr member of the class's own type
    // needs the type complete.
    static const Color Black;
    static const Color White;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Magenta;
    static const Color Cyan;
    static const Color Transparent;

    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
};

inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Magenta{255, 0, 255};
inline constexpr Color Color::Cyan{0, 255, 255};
inline constexpr Color Color::Transparent{0, 0, 0, 0};

constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

} // namespace sf

#endif
