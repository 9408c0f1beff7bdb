/*
 * A tagged record: type says what happened and which member of the union, if any, goes with it.
 * Window::novoTamanho fills one with type Resized and the new width and height and puts it at the
 * back of the window's queue; pollEvent copies the front one out to the caller. Read a member only
 * after checking type.
 */
#ifndef QUADRILO_WEB_SFML_EVENT_HPP
#define QUADRILO_WEB_SFML_EVENT_HPP

#include <SFML/Config.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace sf {

// What the page told the window, in the order it came. Only the events the
// page gives are ever sent: a new size, the focus, keys.
class Event {
  public:
    struct SizeEvent {
        unsigned int width;
        unsigned int height;
    };
    struct KeyEvent {
        Keyboard::Key code;
        bool alt;
        bool control;
        bool shift;
        bool system;
    };
    struct TextEvent {
        Uint32 unicode;
    };
    struct MouseMoveEvent {
        int x;
        int y;
    };
    struct MouseButtonEvent {
        int button;
        int x;
        int y;
    };
    struct JoystickConnectEvent {
        unsigned int joystickId;
    };
    struct JoystickButtonEvent {
        unsigned int joystickId;
        unsigned int button;
    };
    struct JoystickMoveEvent {
        unsigned int joystickId;
        int axis;
        float position;
    };

    enum EventType {
        Closed,
        Resized,
        LostFocus,
        GainedFocus,
        TextEntered,
        KeyPressed,
        KeyReleased,
        MouseWheelMoved,
        MouseWheelScrolled,
        MouseButtonPressed,
        MouseButtonReleased,
        MouseMoved,
        MouseEntered,
        MouseLeft,
        JoystickButtonPressed,
        JoystickButtonReleased,
        JoystickMoved,
        JoystickConnected,
        JoystickDisconnected,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        SensorChanged,
        // Not an event but the number of them, 23, as the values run from 0; a new type must go
        // above it.
        Count
    };

    // A fresh Event already reads as Closed, so set type before queueing one.
    EventType type = Closed;

    // The members share the same bytes, so writing one overwrites the others. Types with no data
    // of their own, such as LostFocus, leave them without meaning.
    union {
        SizeEvent size;
        KeyEvent key;
        TextEvent text;
        MouseMoveEvent mouseMove;
        MouseButtonEvent mouseButton;
        JoystickMoveEvent joystickMove;
        JoystickButtonEvent joystickButton;
        JoystickConnectEvent joystickConnect;
    };
};

} // namespace sf

#endif
