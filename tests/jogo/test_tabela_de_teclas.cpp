// The keys the rules read and the table main reads them from. Main reads the
// keyboard once a frame, and only the keys of TECLAS_DO_JOGO (lib/teclado.h);
// a key the rules ask for that is not in the table still works, asked of
// SFML on the spot at one more request to the X server a frame, so nothing
// but this test would notice it missing.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "lib/teclado.h"
#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

// SFML 2's keys by name, in the enum's order.
const char* const NOMES[] = {
    "A",       "B",        "C",        "D",         "E",       "F",         "G",        "H",       "I",
    "J",       "K",        "L",        "M",         "N",       "O",         "P",        "Q",       "R",
    "S",       "T",        "U",        "V",         "W",       "X",         "Y",        "Z",       "Num0",
    "Num1",    "Num2",     "Num3",     "Num4",      "Num5",    "Num6",      "Num7",     "Num8",    "Num9",
    "Escape",  "LControl", "LShift",   "LAlt",      "LSystem", "RControl",  "RShift",   "RAlt",    "RSystem",
    "Menu",    "LBracket", "RBracket", "Semicolon", "Comma",   "Period",    "Quote",    "Slash",   "Backslash",
    "Tilde",   "Equal",    "Hyphen",   "Space",     "Enter",   "Backspace", "Tab",      "PageUp",  "PageDown",
    "End",     "Home",     "Insert",   "Delete",    "Add",     "Subtract",  "Multiply", "Divide",  "Left",
    "Right",   "Up",       "Down",     "Numpad0",   "Numpad1", "Numpad2",   "Numpad3",  "Numpad4", "Numpad5",
    "Numpad6", "Numpad7",  "Numpad8",  "Numpad9",   "F1",      "F2",        "F3",       "F4",      "F5",
    "F6",      "F7",       "F8",       "F9",        "F10",     "F11",       "F12",      "F13",     "F14",
    "F15",     "Pause",
};
static_assert(std::size(NOMES) == K::KeyCount, "one name a key");

bool naTabela(int tecla) {
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (t.tecla == tecla)
            return true;
    return false;
}

void segurarUmQuadro(Partida& p, std::initializer_list<K::Key> teclas) {
    p.teclas.segurar(teclas);
    p.quadro();
    p.teclas.soltar(teclas);
}

// Every key a player can press, pressed where each can do something: in the
// menu, in play, paused and going on, and on the outcome screen.
void apertarTudo(Partida& p) {
    for (const auto teclas : {std::initializer_list<K::Key>{K::Left},
                              {K::Right},
                              {K::Num1},
                              {K::Num2},
                              {K::Num3},
                              {K::C},
                              {K::M},
                              {K::F11},
                              {K::LAlt, K::Return},
                              {K::RAlt, K::Return},
                              {K::P},
                              {K::Pause}}) {
        segurarUmQuadro(p, teclas);
        p.rodar(2);
    }
}

// The union of the keys asked for across a lost game and a won one, each
// through menu, play, pause and outcome, with every key pressed in each.
std::bitset<K::KeyCount> pedidasEmDuasPartidas() {
    std::bitset<K::KeyCount> pedidas;
    for (const int desfecho : {PERDEU, VENCEU}) {
        Partida p(7);
        p.rodar(3);
        apertarTudo(p);
        EXPECT_TRUE(levarAoEstado(p, JOGANDO));
        apertarTudo(p);
        segurarUmQuadro(p, {K::P});
        EXPECT_TRUE(p.jogo().pausa.ligado());
        apertarTudo(p);
        segurarUmQuadro(p, {K::Pause});
        EXPECT_FALSE(p.jogo().pausa.ligado());
        pedidas |= p.teclasPedidas();

        Partida fim(7);
        EXPECT_TRUE(levarAoEstado(fim, desfecho));
        apertarTudo(fim);
        segurarUmQuadro(fim, {K::Escape});
        pedidas |= fim.teclasPedidas();
    }
    return pedidas;
}

TEST(TabelaDeTeclas, EveryKeyTheRulesReadIsInTheTable) {
    const std::bitset<K::KeyCount> pedidas = pedidasEmDuasPartidas();
    ASSERT_TRUE(pedidas.any());
    for (int t = 0; t < K::KeyCount; ++t)
        EXPECT_TRUE(!pedidas.test(t) || naTabela(t))
            << NOMES[t] << " is read by the rules but missing from TECLAS_DO_JOGO (lib/teclado.h): "
            << "main would ask SFML for it on the spot, one more X request a frame";
    // And the other way: a row no rule reads costs a lookup every frame.
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        EXPECT_TRUE(pedidas.test(t.tecla)) << NOMES[t.tecla] << " is in TECLAS_DO_JOGO, but no rule read it";
}

} // namespace
