// The gamepad as keys: which keys each state of the pad holds down.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "lib/controle.h"
#include "lib/teclado.h"

namespace {

using K = sf::Keyboard;

// The names come out in table order, not in the order the buttons were pressed, with one space
// between them and an empty string when nothing is held.
std::string seguradas(const Controle& controle) {
    std::string s;
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (segura(controle, t.tecla))
            s += std::string(s.empty() ? "" : " ") + t.simbolo;
    return s;
}

// Each number in botoes is an index into Controle's button array and must be within it. Buttons
// and axes are filled in even for a pad that is not connected, so that case shows the flag
// overriding them.
Controle pad(std::initializer_list<unsigned int> botoes, float povX = 0, float eixoX = 0, bool conectado = true) {
    Controle c;
    c.conectado = conectado;
    for (unsigned int b : botoes)
        c.botoes[b] = true;
    c.povX = povX;
    c.eixoX = eixoX;
    return c;
}

struct Caso {
    const char* nome;
    Controle controle;
    const char* teclas; // held, by their keysyms in the order of TECLAS_DO_JOGO
};

class Mapeamento : public ::testing::TestWithParam<Caso> {};

TEST_P(Mapeamento, HoldsTheKeysThePadStandsFor) { EXPECT_EQ(seguradas(GetParam().controle), GetParam().teclas); }

// The stick has to go past 40 in either direction: 40 holds nothing and 40.5 holds Right. Back
// turns Start's two keys into Escape alone. In XAYAtOnce the buttons 2, 0, 3 still read as 1 2 3.
const Caso CASOS[] = {
    {"AtRest", pad({}), ""},
    {"XIsBlue", pad({2}), "1"},
    {"AIsGreen", pad({0}), "2"},
    {"YIsYellow", pad({3}), "3"},
    {"XAYAtOnce", pad({2, 0, 3}), "1 2 3"},
    {"BBumpersAndGuideHoldNothing", pad({1, 4, 5, 8, 9, 10}), ""},
    {"StartAloneIsReturnAndPause", pad({7}), "Return Pause"},
    {"BackAloneHoldsNothing", pad({6}), ""},
    {"BackAndStartAreEscapeNotReturn", pad({6, 7}), "Escape"},
    {"DpadLeft", pad({}, -100), "Left"},
    {"DpadRight", pad({}, 100), "Right"},
    {"DpadDiagonalAsWindowsGivesIt", pad({}, -70.7f), "Left"},
    {"StickFullyRight", pad({}, 0, 100), "Right"},
    {"StickDriftLeftInsideTheDeadZone", pad({}, 0, -39.9f), ""},
    {"StickDriftRightInsideTheDeadZone", pad({}, 0, 39.9f), ""},
    {"StickOnTheDeadZonesEdge", pad({}, 0, 40), ""},
    {"StickJustPastItLeft", pad({}, 0, -40.5f), "Left"},
    {"StickJustPastItRight", pad({}, 0, 40.5f), "Right"},
    {"DpadAndStickTheSameWay", pad({}, -100, -100), "Left"},
    {"DpadAndStickOppositeWays", pad({}, -100, 100), "Left Right"},
    {"SteerAndPickAtOnce", pad({0}, 100), "Right 2"},
    {"NotConnectedHoldsNothing", pad({0, 2, 3, 6, 7}, -100, 100, false), ""},
};

// The names become part of the test names, so they must be unique and made of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Controle, Mapeamento, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace
