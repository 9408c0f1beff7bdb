/*
 * Checks how a block spawns, falls, is missed and is copied, comparing positions with exact pixel
 * values. A test builds a block, moves it with update or setPos and hands it to Caiu with a
 * player, whose lives are the visible result of a miss. Each test builds its own blocks and
 * player, so no state passes between tests. The expected numbers rest on a half size of 16, a fall
 * of 8 an update and a field that ends at 480; changing one of these moves them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "lib/classes.h"

// The edges stand 16 from the centre: x 160 gives 144 and 176, y 32 gives 16 and 48.
TEST(Bloco, DefaultBlockStandsAtTheTopOfTheFieldAndFalls) {
    Bloco b;
    EXPECT_EQ(b.getTipo(), 1);
    EXPECT_FLOAT_EQ(b.x(), 160);
    EXPECT_FLOAT_EQ(b.y(), 32);
    EXPECT_FLOAT_EQ(b.esquerda(), 144);
    EXPECT_FLOAT_EQ(b.direita(), 176);
    EXPECT_FLOAT_EQ(b.cima(), 16);
    EXPECT_FLOAT_EQ(b.baixo(), 48);
    b.update();
    EXPECT_FLOAT_EQ(b.y(), 40);
    EXPECT_FLOAT_EQ(b.x(), 160);
}

struct CasoLancamento {
    float fracao;
    float x;
};

// GoogleTest prints a failing case's parameter through this operator; without it the report would
// show raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoLancamento& c) {
    return os << "fraction " << c.fracao << " -> x " << c.x;
}

class BlocoLancamento : public ::testing::TestWithParam<CasoLancamento> {};

// The expected centre is the fraction times 320, so 0.375 gives 120. Nothing clamps it: fraction 0
// leaves the left edge at -16, half the block outside the field.
TEST_P(BlocoLancamento, SpawnsAtAFractionOfTheFieldWidth) {
    Bloco b(3, GetParam().fracao);
    EXPECT_EQ(b.getTipo(), 3);
    EXPECT_FLOAT_EQ(b.x(), GetParam().x);
    EXPECT_FLOAT_EQ(b.y(), 32);
    EXPECT_FLOAT_EQ(b.direita() - b.esquerda(), 32);
    EXPECT_FLOAT_EQ(b.baixo() - b.cima(), 32);
}

INSTANTIATE_TEST_SUITE_P(Fracoes, BlocoLancamento,
                         ::testing::Values(CasoLancamento{0.0f, 0}, CasoLancamento{0.1f, 32}, CasoLancamento{0.5f, 160},
                                           CasoLancamento{0.9f, 288}, CasoLancamento{1.0f, 320},
                                           CasoLancamento{0.05f, 16}, CasoLancamento{0.25f, 80},
                                           CasoLancamento{0.375f, 120}, CasoLancamento{0.33f, 105.6f}));

// After n updates the centre is at 32 + 8n, so the 58th gives 496 and a top edge of 480.
TEST(Bloco, FallsEightPixelsAnUpdateAndIsMissedOnlyAtTheFiftyNinth) {
    Player p;
    Bloco b(2, 0.5f);
    for (int n = 1; n <= 58; ++n) {
        b.update();
        ASSERT_FLOAT_EQ(b.y(), 32 + 8 * n);
        b.Caiu(p);
        ASSERT_EQ(p.getVidas(), 3) << "missed too early, after update " << n;
    }
    // After the 58th update the top edge is exactly at 480: not yet missed.
    EXPECT_FLOAT_EQ(b.cima(), 480);
    // Now the centre is at 504 and the top edge at 488, past the field.
    b.update();
    b.Caiu(p);
    EXPECT_EQ(p.getVidas(), 2);
}

struct CasoBorda {
    float y;
    bool perdido;
};

std::ostream& operator<<(std::ostream& os, const CasoBorda& c) {
    return os << "centre y " << c.y << (c.perdido ? " missed" : " not missed");
}

class BlocoBorda : public ::testing::TestWithParam<CasoBorda> {};

// A miss has two effects, one life less and a move to (320, -100); a block that is not missed must
// show neither.
TEST_P(BlocoBorda, MissedOnlyWhenTheTopEdgeIsPastTheField) {
    Player p;
    Bloco b(1, 0.25f);
    b.setPos(100, GetParam().y);
    b.Caiu(p);
    EXPECT_EQ(p.getVidas(), GetParam().perdido ? 2 : 3);
    if (GetParam().perdido) {
        EXPECT_FLOAT_EQ(b.x(), 320);
        EXPECT_FLOAT_EQ(b.y(), -100);
    } else {
        EXPECT_FLOAT_EQ(b.x(), 100);
        EXPECT_FLOAT_EQ(b.y(), GetParam().y);
    }
}

// The float just above 496 puts the top edge just above 480, so this pair pins the comparison as
// strict.
INSTANTIATE_TEST_SUITE_P(TopoEm480, BlocoBorda,
                         ::testing::Values(CasoBorda{496, false}, CasoBorda{std::nextafter(496.0f, 1000.0f), true},
                                           CasoBorda{504, true}, CasoBorda{460, false}, CasoBorda{-100, false},
                                           CasoBorda{5000, true}));

// The block falls past the field on its own, so only the miss rule can stop it.
TEST(Bloco, ParkedBlockNeverCostsASecondLife) {
    Player p;
    Bloco b(3, 0.75f);
    for (int quadro = 0; quadro < 59; ++quadro)
        b.update();
    b.Caiu(p);
    ASSERT_EQ(p.getVidas(), 2);
    EXPECT_FLOAT_EQ(b.cima(), -116);
    // Falling 8 an update from -100, a block that was not stopped would pass 496 at the 75th
    // update, so 200 are enough to show a second miss.
    for (int quadro = 0; quadro < 200; ++quadro) {
        b.update();
        b.Caiu(p);
    }
    EXPECT_EQ(p.getVidas(), 2);
    EXPECT_FLOAT_EQ(b.x(), 320) << "a parked block must stay parked";
    EXPECT_FLOAT_EQ(b.y(), -100);
}

TEST(Bloco, MissTakesALifeFromWhateverIsLeft) {
    Player p;
    // The count is not held at zero, so a miss with no lives left gives -1.
    p.setVidas(0);
    Bloco b;
    b.setPos(160, 600);
    b.Caiu(p);
    EXPECT_EQ(p.getVidas(), -1);
}

TEST(Bloco, SetPosStopsTheBlockEvenInPlace) {
    Bloco b(2, 0.5f);
    b.update();
    ASSERT_FLOAT_EQ(b.y(), 40);
    // The position does not change here, so only the stopping effect of setPos can keep the block
    // at 40.
    b.setPos(b.x(), b.y());
    for (int quadro = 0; quadro < 5; ++quadro)
        b.update();
    EXPECT_FLOAT_EQ(b.x(), 160);
    EXPECT_FLOAT_EQ(b.y(), 40);
    EXPECT_EQ(b.getPos(), sf::Vector2f(160, 40));
}

TEST(Bloco, SetTipoChangesTheKind) {
    Bloco b(1, 0.5f);
    b.setTipo(4);
    EXPECT_EQ(b.getTipo(), 4);
    EXPECT_FLOAT_EQ(b.y(), 32);
}

// Copies and assignments carry the falling or stopped state along with the
// position and the kind.
TEST(Bloco, CopiesCarryTheFallingOrStoppedState) {
    Bloco caindo(2, 0.5f);
    Bloco parado(3, 0.25f);
    parado.setPos(80, 200);

    Bloco copiaCaindo(caindo);
    Bloco copiaParada(parado);
    Bloco atribuidoCaindo;
    atribuidoCaindo.setPos(10, 10); // a stopped slot that receives a falling block
    atribuidoCaindo = caindo;
    Bloco atribuidoParado(1, 0.1f); // a falling slot that receives a stopped block
    atribuidoParado = parado;

    // The list holds pointers, so update acts on the blocks themselves and not on temporary
    // copies.
    for (Bloco* b : {&copiaCaindo, &atribuidoCaindo}) {
        EXPECT_EQ(b->getTipo(), 2);
        b->update();
        EXPECT_EQ(b->getPos(), sf::Vector2f(160, 40));
    }
    for (Bloco* b : {&copiaParada, &atribuidoParado}) {
        EXPECT_EQ(b->getTipo(), 3);
        b->update();
        EXPECT_EQ(b->getPos(), sf::Vector2f(80, 200));
    }
    // The originals are untouched by what the copies did.
    EXPECT_EQ(caindo.getPos(), sf::Vector2f(160, 32));
    EXPECT_EQ(parado.getPos(), sf::Vector2f(80, 200));
}
