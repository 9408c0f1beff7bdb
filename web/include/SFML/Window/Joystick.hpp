#ifndef QUADRILO_WEB_SFML_WINDOW_JOYSTICK_HPP
#define QUADRILO_WEB_SFML_WINDOW_JOYSTICK_HPP

// The web layer's gamepads, read through the browser's Gamepad API and
// numbered as SFML numbers an Xbox-layout pad on Linux (docs/gamepad.md), so
// that lib/controle.cpp reads them unchanged. web/controle.cpp.

namespace sf {

class Joystick {
  public:
    enum {
        Count = 8,        // pads at most
        ButtonCount = 32, // buttons a pad, at most
        AxisCount = 8     // axes a pad, at most
    };

    enum Axis { X, Y, Z, R, U, V, PovX, PovY };

    static bool isConnected(unsigned int joystick);
    static unsigned int getButtonCount(unsigned int joystick);
    static bool hasAxis(unsigned int joystick, Axis axis);
    static bool isButtonPressed(unsigned int joystick, unsigned int button);
    // -100 to 100.
    static float getAxisPosition(unsigned int joystick, Axis axis);

    // The pads as the browser has them now; the window does it as its events
    // are polled, as SFML's does.
    static void update();
};

} // namespace sf

#endif
