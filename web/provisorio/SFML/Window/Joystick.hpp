#ifndef QUADRILO_WEB_PROVISORIO_JOYSTICK_HPP
#define QUADRILO_WEB_PROVISORIO_JOYSTICK_HPP

// Stands in for the pad's declarations until the pad's part of the layer is
// in: no pad is ever connected.
namespace sf {
class Joystick {
  public:
    enum { Count = 8, ButtonCount = 32, AxisCount = 8 };
    enum Axis { X, Y, Z, R, U, V, PovX, PovY };
    static bool isConnected(unsigned int) { return false; }
    static bool isButtonPressed(unsigned int, unsigned int) { return false; }
    static float getAxisPosition(unsigned int, Axis) { return 0; }
    static void update() {}
};
} // namespace sf

#endif
