/*
 * A small value type for durations, compared and added as whole microseconds, so sums do not drift
 * as floats would. The constructor from a number is private, so code outside must name its unit by
 * calling seconds, milliseconds or microseconds.
 */
#ifndef QUADRILO_WEB_SFML_TIME_HPP
#define QUADRILO_WEB_SFML_TIME_HPP

#include <SFML/Config.hpp>

namespace sf {

// A span of time, kept in microseconds.
class Time {
  public:
    Time() = default;
    // A float holds whole numbers exactly only up to 16777216, so past about 16.8 seconds the
    // microseconds begin to be rounded.
    float asSeconds() const { return static_cast<float>(micro) / 1000000.f; }
    // The division drops the remainder towards zero: 1999 microseconds give 1, and -1999 give -1.
    Int32 asMilliseconds() const { return static_cast<Int32>(micro / 1000); }
    Int64 asMicroseconds() const { return micro; }

    static const Time Zero;

  private:
    friend Time seconds(float);
    friend Time milliseconds(Int32);
    friend Time microseconds(Int64);
    explicit Time(Int64 us) : micro(us) {}
    Int64 micro = 0;
};

// Defined after the class, which must be complete first; inline lets many sources include this
// header and share one object.
inline const Time Time::Zero;

// The cast drops any part of a microsecond; 0.5f gives 500000.
inline Time seconds(float s) { return Time(static_cast<Int64>(s * 1000000.f)); }
// Widened before the product: 3000000 ms (50 minutes) times 1000 would overflow 32 bits.
inline Time milliseconds(Int32 ms) { return Time(static_cast<Int64>(ms) * 1000); }
inline Time microseconds(Int64 us) { return Time(us); }

inline bool operator==(Time a, Time b) { return a.asMicroseconds() == b.asMicroseconds(); }
inline bool operator!=(Time a, Time b) { return a.asMicroseconds() != b.asMicroseconds(); }
inline bool operator<(Time a, Time b) { return a.asMicroseconds() < b.asMicroseconds(); }
inline bool operator>(Time a, Time b) { return a.asMicroseconds() > b.asMicroseconds(); }
inline bool operator<=(Time a, Time b) { return a.asMicroseconds() <= b.asMicroseconds(); }
inline bool operator>=(Time a, Time b) { return a.asMicroseconds() >= b.asMicroseconds(); }
inline Time operator+(Time a, Time b) { return microseconds(a.asMicroseconds() + b.asMicroseconds()); }
inline Time operator-(Time a, Time b) { return microseconds(a.asMicroseconds() - b.asMicroseconds()); }

} // namespace sf

#endif
