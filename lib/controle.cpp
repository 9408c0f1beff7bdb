/*
 * Turns a gamepad into key answers: lerControle copies the first connected pad's state into a
 * plain struct, and segura answers from that copy alone, so keys asked of one copy agree on the
 * same instant.
 */
#include "lib/controle.h"

namespace {

// The index is unchecked: numero must stay below sf::Joystick::ButtonCount.
bool botao(const Controle& controle, unsigned int numero) { return controle.botoes[numero]; }

} // namespace

bool segura(const Controle& controle, sf::Keyboard::Key tecla) {
    if (!controle.conectado)
        return false;
    const bool back = botao(controle, BOTAO_BACK);
    const bool start = botao(controle, BOTAO_START);
    switch (tecla) {
    // Either source suffices, and the limits are strict: a stick at -40 does not steer, at -41 it
    // does.
    case sf::Keyboard::Left: return controle.povX < -LIMIAR_DO_POV || controle.eixoX < -ZONA_MORTA;
    case sf::Keyboard::Right: return controle.povX > LIMIAR_DO_POV || controle.eixoX > ZONA_MORTA;
    case sf::Keyboard::Num1: return botao(controle, BOTAO_X);
    case sf::Keyboard::Num2: return botao(controle, BOTAO_A);
    case sf::Keyboard::Num3: return botao(controle, BOTAO_Y);
    // Back first and then Start must not start play on the way to quitting.
    case sf::Keyboard::Return:
    case sf::Keyboard::Pause: return start && !back;
    case sf::Keyboard::Escape: return start && back;
    default: return false;
    }
}

Controle lerControle() {
    Controle controle;
    for (unsigned int n = 0; n < sf::Joystick::Count; ++n) {
        if (!sf::Joystick::isConnected(n))
            continue;
        controle.conectado = true;
        // Buttons the pad lacks read as not pressed.
        for (unsigned int b = 0; b < sf::Joystick::ButtonCount; ++b)
            controle.botoes[b] = sf::Joystick::isButtonPressed(n, b);
        controle.povX = sf::Joystick::getAxisPosition(n, sf::Joystick::PovX);
        controle.eixoX = sf::Joystick::getAxisPosition(n, sf::Joystick::X);
        break;
    }
    return controle;
}
