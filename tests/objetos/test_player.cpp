#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "lib/classes.h"
#include "tests/apoio/apoio.h"

namespace {

using K = sf::Keyboard;

// One frame with exactly these keys held.
void quadroCom(Player& p, std::initializer_list<K::Key> teclas) {
    Teclas t;
    t.segurar(teclas);
    p.updateMov(t.leitor());
}

// Walks the paddle to centre x a step at a time, as the player would.
void levarA(Player& p, float x) {
    for (int passo = 0; passo < 100 && p.x() != x; ++passo)
        quadroCom(p, {p.x() < x ? K::Right : K::Left});
    ASSERT_FLOAT_EQ(p.x(), x);
}

} // namespace

TEST(Paddle, StartsCentredAtTheBottomOfTheField) {
    Player p;
    EXPECT_FLOAT_EQ(p.x(), 160);
    EXPECT_FLOAT_EQ(p.y(), 460);
    EXPECT_FLOAT_EQ(p.esquerda(), 120);
    EXPECT_FLOAT_EQ(p.direita(), 200);
    EXPECT_FLOAT_EQ(p.cima(), 450);
    EXPECT_FLOAT_EQ(p.baixo(), 470);
    EXPECT_EQ(p.getTipo(), 1);
    EXPECT_EQ(p.getVidas(), 3);
}

struct CasoDigitos {
    std::vector<K::Key> teclas;
    int tipo;
};

std::ostream& operator<<(std::ostream& os, const std::vector<sf::Keyboard::Key>& teclas) {
    os << "keys {";
    for (sf::Keyboard::Key k : teclas)
        os << ' ' << static_cast<int>(k);
    return os << " }";
}

std::ostream& operator<<(std::ostream& os, const CasoDigitos& c) { return os << c.teclas << " -> kind " << c.tipo; }

class PaddleDigitos : public ::testing::TestWithParam<CasoDigitos> {};

// The paddle starts from kind 2 so that "nothing held" and "1 held" differ.
TEST_P(PaddleDigitos, HighestDigitHeldDecidesTheKind) {
    Player p;
    quadroCom(p, {K::Num2});
    ASSERT_EQ(p.getTipo(), 2);
    Teclas t;
    for (K::Key k : GetParam().teclas)
        t.segurar({k});
    p.updateMov(t.leitor());
    EXPECT_EQ(p.getTipo(), GetParam().tipo);
    EXPECT_FLOAT_EQ(p.x(), 160) << "a digit key must not move the paddle";
}

INSTANTIATE_TEST_SUITE_P(Teclas, PaddleDigitos,
                         ::testing::Values(CasoDigitos{{}, 2}, CasoDigitos{{K::Num1}, 1}, CasoDigitos{{K::Num3}, 3},
                                           CasoDigitos{{K::Num1, K::Num2}, 2}, CasoDigitos{{K::Num1, K::Num3}, 3},
                                           CasoDigitos{{K::Num2, K::Num3}, 3},
                                           CasoDigitos{{K::Num1, K::Num2, K::Num3}, 3},
                                           // The keypad's digits are not the paddle's keys.
                                           CasoDigitos{{K::Numpad1}, 2}, CasoDigitos{{K::Numpad3}, 2}));

struct CasoMovimento {
    float desde;
    std::vector<K::Key> teclas;
    float ate;
};

std::ostream& operator<<(std::ostream& os, const CasoMovimento& c) {
    return os << "from x " << c.desde << ' ' << c.teclas << " -> x " << c.ate;
}

class PaddleMovimento : public ::testing::TestWithParam<CasoMovimento> {};

TEST_P(PaddleMovimento, OneFrameOfArrows) {
    Player p;
    levarA(p, GetParam().desde);
    Teclas t;
    for (K::Key k : GetParam().teclas)
        t.segurar({k});
    p.updateMov(t.leitor());
    EXPECT_FLOAT_EQ(p.x(), GetParam().ate);
    EXPECT_FLOAT_EQ(p.y(), 460);
}

INSTANTIATE_TEST_SUITE_P(Setas, PaddleMovimento,
                         ::testing::Values(
                             // Away from the ends: each arrow is one step of 10; with both held
                             // Right is applied last.
                             CasoMovimento{160, {}, 160}, CasoMovimento{160, {K::Left}, 150},
                             CasoMovimento{160, {K::Right}, 170}, CasoMovimento{160, {K::Left, K::Right}, 170},
                             // Right end: the right edge is exactly 320, so Right is refused and
                             // Left's step stands.
                             CasoMovimento{280, {K::Right}, 280}, CasoMovimento{280, {K::Left}, 270},
                             CasoMovimento{280, {K::Left, K::Right}, 270},
                             // Left end: the left edge is exactly 0.
                             CasoMovimento{40, {K::Left}, 40}, CasoMovimento{40, {K::Right}, 50},
                             CasoMovimento{40, {K::Left, K::Right}, 50},
                             // One step short of each end the step is still taken.
                             CasoMovimento{270, {K::Right}, 280}, CasoMovimento{50, {K::Left}, 40}));

TEST(Paddle, HoldingAnArrowStopsAtTheEndOfTheField) {
    for (K::Key seta : {K::Left, K::Right}) {
        Player p;
        for (int quadro = 0; quadro < 60; ++quadro) {
            quadroCom(p, {seta});
            ASSERT_GE(p.esquerda(), 0);
            ASSERT_LE(p.direita(), J_LARGURA);
        }
        EXPECT_FLOAT_EQ(p.x(), seta == K::Left ? 40 : 280);
    }
}

TEST(Paddle, HasNoInertia) {
    Player p;
    quadroCom(p, {K::Right});
    ASSERT_FLOAT_EQ(p.x(), 170);
    quadroCom(p, {});
    EXPECT_FLOAT_EQ(p.x(), 170) << "a released arrow must not keep moving the paddle";
    quadroCom(p, {K::Left});
    EXPECT_FLOAT_EQ(p.x(), 160) << "the previous frame's step must not add to this one";
}

TEST(Paddle, SetTipoChangesOnlyTheNumber) {
    Player p;
    p.setTipo(3);
    EXPECT_EQ(p.getTipo(), 3);
    EXPECT_FLOAT_EQ(p.x(), 160);
    EXPECT_FLOAT_EQ(p.esquerda(), 120);
    // The colour staying blue is checked on the drawn pixels (Cores suite).
}

TEST(Paddle, StoresAnyNumberOfLives) {
    Player p;
    for (int vidas : {2, 0, -1, 7}) {
        p.setVidas(vidas);
        EXPECT_EQ(p.getVidas(), vidas);
    }
}

TEST(Paddle, CopyIsIndependentOfTheOriginal) {
    Player p;
    quadroCom(p, {K::Num3, K::Right});
    p.setVidas(2);
    Player copia = p;
    EXPECT_FLOAT_EQ(copia.x(), 170);
    EXPECT_EQ(copia.getTipo(), 3);
    EXPECT_EQ(copia.getVidas(), 2);
    quadroCom(copia, {K::Num1, K::Left});
    copia.setVidas(0);
    EXPECT_FLOAT_EQ(p.x(), 170);
    EXPECT_EQ(p.getTipo(), 3);
    EXPECT_EQ(p.getVidas(), 2);
}
