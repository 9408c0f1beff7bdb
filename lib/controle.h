#ifndef QUADRILO_CONTROLE_H
#define QUADRILO_CONTROLE_H

// The gamepad as keys: the rules never see a pad, only the keys it stands
// for, read through the same Teclado as the keyboard.

#include <array>

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

// The buttons of an Xbox-layout pad, numbered as SFML numbers them both on
// Linux (the kernel's order) and on Windows (DirectInput). A pad of another
// layout gets the same numbers, whatever its buttons are called there.
const unsigned int BOTAO_A = 0;     // green, as 2
const unsigned int BOTAO_X = 2;     // blue, as 1
const unsigned int BOTAO_Y = 3;     // yellow, as 3
const unsigned int BOTAO_BACK = 6;  // with Start: Escape
const unsigned int BOTAO_START = 7; // alone: Return, and Pause

// How far, of SFML's -100 to 100, the stick must lean before it steers: a
// worn stick drifts a good way off its centre at rest.
const float ZONA_MORTA = 40;
// The d-pad: full travel on Linux, 71 on a diagonal on Windows.
const float LIMIAR_DO_POV = 50;

// One pad as it stands in one frame.
struct Controle {
    bool conectado = false;
    std::array<bool, sf::Joystick::ButtonCount> botoes{};
    float povX = 0;  // the d-pad, -100 (left) to 100 (right)
    float eixoX = 0; // the left stick
};

// Whether the pad holds down the key it stands for: Left and Right (d-pad or
// stick), 1 2 3 (X A Y), Return and Pause (Start alone: it starts play from
// the menu and pauses play), Escape (Back and Start).
bool segura(const Controle& controle, sf::Keyboard::Key tecla);

// The first connected pad as SFML last updated it (it does so while the
// window's events are polled); not connected when there is none.
Controle lerControle();

#endif
