// Gamepads in the browser: the Gamepad API through emscripten, sampled once
// a frame (sf::Joystick::update, called as the window's events are polled)
// and renumbered as SFML numbers an Xbox-layout pad on Linux, the numbers
// lib/controle.h goes by. A pad the browser lays out in its standard mapping
// numbers A 0, B 1, X 2, Y 3, LB 4, RB 5, LT 6, RT 7, Back 8, Start 9, the
// sticks' buttons 10 and 11, the d-pad as buttons 12 to 15 (up, down, left,
// right) and Guide 16, with its sticks' axes from -1 to 1; SFML on Linux has
// A 0, B 1, X 2, Y 3, LB 4, RB 5, Back 6, Start 7, Guide 8, the sticks' 9 and
// 10, the triggers as the axes Z and R, the d-pad as the axes PovX and PovY,
// all from -100 to 100. A pad the browser does not know is passed through as
// the browser numbers it (on Linux, the kernel's order, which is SFML's), its
// first two axes the stick's.

#include <SFML/Window/Joystick.hpp>

#include <array>
#include <cstring>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace {

struct Estado {
    bool conectado = false;
    unsigned int botoes = 0; // how many
    std::array<bool, sf::Joystick::ButtonCount> apertados{};
    std::array<bool, sf::Joystick::AxisCount> temEixo{};
    std::array<float, sf::Joystick::AxisCount> eixos{};
};

std::array<Estado, sf::Joystick::Count> pads;

// Whether the page may read pads at all: not under Node, nor in a frame whose
// host denies it the gamepads (the browser then throws). Asked once.
// clang-format off
EM_JS(int, gamepadsAoAlcance, (), {
    try {
        return typeof navigator == 'object' && typeof navigator.getGamepads == 'function' &&
            navigator.getGamepads() != null ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// Standard mapping's button number to SFML's, on Linux; -1 where SFML has an
// axis (the triggers, the d-pad) or nothing.
constexpr int BOTAO_DO_SFML[] = {0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 9, 10, -1, -1, -1, -1, 8};

float posicao(double valor) {
    const double p = valor * 100;
    return static_cast<float>(p < -100 ? -100 : (p > 100 ? 100 : p));
}

void lerPadrao(const EmscriptenGamepadEvent& g, Estado& e) {
    const auto botao = [&g](int n) { return n < g.numButtons && g.digitalButton[n] != 0; };
    const auto analogico = [&g](int n) { return n < g.numButtons ? g.analogButton[n] : 0.0; };
    const auto eixo = [&g](int n) { return n < g.numAxes ? g.axis[n] : 0.0; };
    e.botoes = 11;
    for (int n = 0; n < static_cast<int>(std::size(BOTAO_DO_SFML)); ++n)
        if (BOTAO_DO_SFML[n] >= 0)
            e.apertados[static_cast<std::size_t>(BOTAO_DO_SFML[n])] = botao(n);
    e.temEixo.fill(true);
    e.eixos[sf::Joystick::X] = posicao(eixo(0));
    e.eixos[sf::Joystick::Y] = posicao(eixo(1));
    e.eixos[sf::Joystick::U] = posicao(eixo(2));
    e.eixos[sf::Joystick::V] = posicao(eixo(3));
    // A trigger at rest is -100, pressed home 100.
    e.eixos[sf::Joystick::Z] = posicao(2 * analogico(6) - 1);
    e.eixos[sf::Joystick::R] = posicao(2 * analogico(7) - 1);
    // Down positive, as the sticks' Y.
    e.eixos[sf::Joystick::PovX] = static_cast<float>(100 * (botao(15) - botao(14)));
    e.eixos[sf::Joystick::PovY] = static_cast<float>(100 * (botao(13) - botao(12)));
}

void lerComoVem(const EmscriptenGamepadEvent& g, Estado& e) {
    e.botoes = static_cast<unsigned int>(g.numButtons < 0 ? 0 : g.numButtons);
    if (e.botoes > sf::Joystick::ButtonCount)
        e.botoes = sf::Joystick::ButtonCount;
    for (unsigned int n = 0; n < e.botoes; ++n)
        e.apertados[n] = g.digitalButton[n] != 0;
    for (const sf::Joystick::Axis a : {sf::Joystick::X, sf::Joystick::Y})
        if (static_cast<int>(a) < g.numAxes) {
            e.temEixo[a] = true;
            e.eixos[a] = posicao(g.axis[a]);
        }
}

const Estado* pad(unsigned int joystick) {
    return joystick < sf::Joystick::Count && pads[joystick].conectado ? &pads[joystick] : nullptr;
}

} // namespace

namespace sf {

void Joystick::update() {
    static const bool aoAlcance = gamepadsAoAlcance() != 0;
    pads.fill(Estado());
    if (!aoAlcance || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const int quantos = emscripten_get_num_gamepads();
    for (int n = 0; n < quantos && n < static_cast<int>(Count); ++n) {
        EmscriptenGamepadEvent g;
        if (emscripten_get_gamepad_status(n, &g) != EMSCRIPTEN_RESULT_SUCCESS || g.connected == 0)
            continue;
        Estado& e = pads[static_cast<std::size_t>(n)];
        e.conectado = true;
        if (std::strcmp(g.mapping, "standard") == 0)
            lerPadrao(g, e);
        else
            lerComoVem(g, e);
    }
}

bool Joystick::isConnected(unsigned int joystick) { return pad(joystick) != nullptr; }

unsigned int Joystick::getButtonCount(unsigned int joystick) {
    const Estado* e = pad(joystick);
    return e != nullptr ? e->botoes : 0;
}

bool Joystick::hasAxis(unsigned int joystick, Axis axis) {
    const Estado* e = pad(joystick);
    return e != nullptr && static_cast<unsigned int>(axis) < AxisCount && e->temEixo[axis];
}

bool Joystick::isButtonPressed(unsigned int joystick, unsigned int button) {
    const Estado* e = pad(joystick);
    return e != nullptr && button < ButtonCount && e->apertados[button];
}

float Joystick::getAxisPosition(unsigned int joystick, Axis axis) {
    const Estado* e = pad(joystick);
    return e != nullptr && static_cast<unsigned int>(axis) < AxisCount ? e->eixos[axis] : 0;
}

} // namespace sf
