// The pad as the browser reports it, through the web layer's sf::Joystick,
// to the keys it stands for (lib/controle.h): a stand-in Gamepad API
// (pad_falso.js) answers navigator.getGamepads() with the pads a case sets.

#include <gtest/gtest.h>

#include <emscripten/emscripten.h>

#include <ostream>
#include <string>
#include <vector>

#include "lib/controle.h"

namespace {

using K = sf::Keyboard;

// One pad: the buttons held, by the browser's numbers, and the left stick.
struct Pad {
    std::vector<int> botoes;
    double eixoX = 0;
    bool padrao = true; // the browser's standard mapping, or a layout it does not know
};

// The pads the browser reports, slot by slot: an empty slot is a pad pulled
// out.
void poisPads(const std::vector<const Pad*>& pads) {
    std::string js = "globalThis.padsFalsos = [";
    for (std::size_t n = 0; n < pads.size(); ++n) {
        const Pad* p = pads[n];
        if (p == nullptr) {
            js += "null,";
            continue;
        }
        js += "{id: 'pad', index: " + std::to_string(n) + ", connected: true, timestamp: 1, mapping: '" +
              (p->padrao ? "standard" : "") + "', axes: [" + std::to_string(p->eixoX) + ", 0, 0, 0], buttons: [";
        for (int b = 0; b < 17; ++b) {
            bool segura = false;
            for (const int s : p->botoes)
                segura = segura || s == b;
            js += segura ? "{pressed: true, value: 1}," : "{pressed: false, value: 0},";
        }
        js += "]},";
    }
    js += "];";
    emscripten_run_script(js.c_str());
    sf::Joystick::update();
}

struct Caso {
    const char* nome;
    Pad pad;
    std::vector<K::Key> teclas; // the keys it holds, of all the game reads
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const K::Key LIDAS[] = {K::Left, K::Right, K::Num1, K::Num2, K::Num3, K::Return, K::Pause, K::Escape};

class PadNoNavegador : public ::testing::TestWithParam<Caso> {};

TEST_P(PadNoNavegador, SeguraAsTeclasDoDesktop) {
    const Caso& c = GetParam();
    poisPads({&c.pad});
    const Controle controle = lerControle();
    ASSERT_TRUE(controle.conectado);
    for (const K::Key t : LIDAS) {
        bool esperada = false;
        for (const K::Key e : c.teclas)
            esperada = esperada || e == t;
        EXPECT_EQ(segura(controle, t), esperada) << "key " << t;
    }
}

// The standard mapping's numbers: A 0, B 1, X 2, Y 3, Back 8, Start 9, the
// d-pad 12 to 15 (up, down, left, right).
INSTANTIATE_TEST_SUITE_P(
    Botoes, PadNoNavegador,
    ::testing::Values(Caso{"nothing held", {{}}, {}}, Caso{"X paints blue", {{2}}, {K::Num1}},
                      Caso{"A paints green", {{0}}, {K::Num2}}, Caso{"Y paints yellow", {{3}}, {K::Num3}},
                      Caso{"B does nothing", {{1}}, {}}, Caso{"Start alone", {{9}}, {K::Return, K::Pause}},
                      Caso{"Back alone does nothing", {{8}}, {}}, Caso{"Back and Start quit", {{8, 9}}, {K::Escape}},
                      Caso{"the triggers do nothing", {{6, 7}}, {}}, Caso{"d-pad left", {{14}}, {K::Left}},
                      Caso{"d-pad right", {{15}}, {K::Right}}, Caso{"d-pad up and down do nothing", {{12, 13}}, {}},
                      Caso{"stick well left", {{}, -0.6}, {K::Left}}, Caso{"stick well right", {{}, 0.6}, {K::Right}},
                      Caso{"stick within the dead zone", {{}, 0.35}, {}},
                      Caso{"stick just past the dead zone", {{}, -0.41}, {K::Left}},
                      // A layout the browser does not know: its own numbers, which
                      // on Linux are the kernel's, as SFML's.
                      Caso{"unknown layout, its Start", {{7}, 0, false}, {K::Return, K::Pause}},
                      Caso{"unknown layout, its X", {{2}, 0, false}, {K::Num1}},
                      Caso{"unknown layout, its stick", {{}, 0.9, false}, {K::Right}}));

TEST(PadNoNavegador, SemPadNenhumNaoHaControle) {
    poisPads({});
    EXPECT_FALSE(lerControle().conectado);
}

// Pulled out, a pad leaves its slot empty; the next one plays.
TEST(PadNoNavegador, OPrimeiroPadNoLugarDeOutroTirado) {
    const Pad segundo{{2}};
    poisPads({nullptr, &segundo});
    const Controle controle = lerControle();
    EXPECT_TRUE(controle.conectado);
    EXPECT_TRUE(segura(controle, K::Num1));
    EXPECT_FALSE(sf::Joystick::isConnected(0));
    EXPECT_TRUE(sf::Joystick::isConnected(1));
}

// A pad pulled out while a button is held lets it go.
TEST(PadNoNavegador, TiradoSoltaOQueSegurava) {
    const Pad pad{{15}};
    poisPads({&pad});
    ASSERT_TRUE(segura(lerControle(), K::Right));
    poisPads({nullptr});
    const Controle controle = lerControle();
    EXPECT_FALSE(controle.conectado);
    EXPECT_FALSE(segura(controle, K::Right));
}

// The numbers SFML gives on Linux, which lib/controle.h goes by.
TEST(PadNoNavegador, NumerosDoSfmlNoLinux) {
    const Pad pad{{0, 1, 2, 3, 4, 5, 8, 9, 16}};
    poisPads({&pad});
    for (unsigned int b = 0; b <= 8; ++b)
        EXPECT_TRUE(sf::Joystick::isButtonPressed(0, b)) << "button " << b;
    EXPECT_FALSE(sf::Joystick::isButtonPressed(0, 9));
    EXPECT_FALSE(sf::Joystick::isButtonPressed(0, 10));
    const Pad dpad{{14}};
    poisPads({&dpad});
    EXPECT_EQ(sf::Joystick::getAxisPosition(0, sf::Joystick::PovX), -100);
    const Pad gatilhos{{}};
    poisPads({&gatilhos});
    EXPECT_EQ(sf::Joystick::getAxisPosition(0, sf::Joystick::Z), -100);
}

} // namespace
