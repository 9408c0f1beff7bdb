/*
 * Checks the overlap test and the catch that moves a falling block to a queue's column.
 * estaColidindo is tried first on plain rectangles, then on a real paddle and block. The remaining
 * tests go through colocaNaFila, which reports whether it caught the block, repositions it and
 * adds a stopped copy to the queue. The paddle's kind decides the column's x and the queue's size
 * before the catch decides the height, so each test sets up both before it calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "lib/classes.h"
#include "lib/fila.h"
#include "tests/apoio/apoio.h"

namespace {

// A rectangle that is neither paddle nor block: the overlap test must work on
// anything with the four edge accessors.
class Caixa {
  public:
    // The order is left, right, top, bottom, with y growing downwards, so Caixa(0, 10, 10, 20)
    // lies below a box that ends at y 10.
    Caixa(float esq, float dir, float cim, float bai) : e(esq), d(dir), c(cim), b(bai) {}
    float esquerda() const { return e; }
    float direita() const { return d; }
    float cima() const { return c; }
    float baixo() const { return b; }

  private:
    float e, d, c, b;
};

// Only the edges, and a different type again.
struct Faixa {
    // These accessors are not const and return double, unlike Caixa's, so estaColidindo has to
    // accept a non-const object and compare double with float.
    double esquerda() { return l; }
    double direita() { return r; }
    double cima() { return t; }
    double baixo() { return u; }
    double l, r, t, u;
};

// An ordered comparison with NaN is false, which is what the NaN cases below depend on.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// The nearest float above or below v, so a case can miss an edge by the smallest possible amount.
float depois(float v) { return std::nextafter(v, 1e9f); }
float antes(float v) { return std::nextafter(v, -1e9f); }

// The paddle walked to centre x.
Player paddleEm(float x, int tipo = 1) {
    // The walk ends only when the centre equals x exactly, so x must be a place the paddle's steps
    // can reach from 160. Otherwise it gives up after 100 passes and returns the paddle wherever
    // it then stands.
    Player p;
    p.setTipo(tipo);
    Teclas t;
    for (int passo = 0; passo < 100 && p.x() != x; ++passo) {
        // Keys stay held until released, so the last pass's direction must go before the new one
        // is pressed.
        t.soltarTodas();
        t.segurar({p.x() < x ? sf::Keyboard::Right : sf::Keyboard::Left});
        p.updateMov(t.leitor());
    }
    return p;
}

} // namespace

struct CasoSobreposicao {
    const char* nome;
    Caixa b;
    bool colide;
};

std::ostream& operator<<(std::ostream& os, const CasoSobreposicao& c) { return os << c.nome; }

class Sobreposicao : public ::testing::TestWithParam<CasoSobreposicao> {};

// a is the square [0, 10] x [0, 10].
TEST_P(Sobreposicao, InclusiveOnEveryEdge) {
    // It is const, so the overlap test must also work through const accessors.
    const Caixa a(0, 10, 0, 10);
    EXPECT_EQ(estaColidindo(a, GetParam().b), GetParam().colide) << GetParam().nome;
    // Swapping the arguments must not change the answer; a comparison that is strict on one side
    // only would fail here for the touching cases.
    EXPECT_EQ(estaColidindo(GetParam().b, a), GetParam().colide) << GetParam().nome << ", swapped";
}

// The touching cases need comparisons that include equality. The NaN cases need the overlap stated
// positively: a test that only looked for a gap and negated the result would find none and answer
// true.
INSTANTIATE_TEST_SUITE_P(Caixas, Sobreposicao,
                         ::testing::Values(CasoSobreposicao{"inside", Caixa(2, 8, 2, 8), true},
                                           CasoSobreposicao{"covering", Caixa(-5, 15, -5, 15), true},
                                           CasoSobreposicao{"touching on the right", Caixa(10, 20, 0, 10), true},
                                           CasoSobreposicao{"touching on the left", Caixa(-10, 0, 0, 10), true},
                                           CasoSobreposicao{"touching below", Caixa(0, 10, 10, 20), true},
                                           CasoSobreposicao{"touching above", Caixa(0, 10, -10, 0), true},
                                           CasoSobreposicao{"touching at a corner", Caixa(10, 20, 10, 20), true},
                                           CasoSobreposicao{"just right", Caixa(depois(10), 20, 0, 10), false},
                                           CasoSobreposicao{"just left", Caixa(-10, antes(0), 0, 10), false},
                                           CasoSobreposicao{"just below", Caixa(0, 10, depois(10), 20), false},
                                           CasoSobreposicao{"just above", Caixa(0, 10, -10, antes(0)), false},
                                           CasoSobreposicao{"overlapping in x only", Caixa(2, 8, 30, 40), false},
                                           CasoSobreposicao{"overlapping in y only", Caixa(30, 40, 2, 8), false},
                                           CasoSobreposicao{"NaN left edge", Caixa(NaN, 8, 2, 8), false},
                                           CasoSobreposicao{"NaN right edge", Caixa(2, NaN, 2, 8), false},
                                           CasoSobreposicao{"NaN top edge", Caixa(2, 8, NaN, 8), false},
                                           CasoSobreposicao{"NaN bottom edge", Caixa(2, 8, 2, NaN), false}));

// With the edge of f at 10, a box starting at 10 touches it and one starting at 11 does not. The
// two calls also put the types in either order.
TEST(Colisao, MixesAnyTwoTypesWithEdges) {
    Faixa f{0, 10, 0, 10};
    EXPECT_TRUE(estaColidindo(f, Caixa(10, 12, 5, 6)));
    EXPECT_FALSE(estaColidindo(Caixa(11, 12, 5, 6), f));
}

TEST(Colisao, BlockTouchingThePaddleAlongAnEdgeOverlapsIt) {
    const Player p; // x 120..200, y 450..470
    Bloco b;
    b.setPos(216, 460); // left edge 200
    EXPECT_TRUE(estaColidindo(p, b));
    // 216 and 200 lie in the same float range, so taking off the half size of 16 keeps the tiny
    // step and the left edge ends just past 200.
    b.setPos(depois(216), 460);
    EXPECT_FALSE(estaColidindo(p, b));
    b.setPos(160, 434); // bottom edge 450
    EXPECT_TRUE(estaColidindo(p, b));
    b.setPos(160, antes(434));
    EXPECT_FALSE(estaColidindo(p, b));
    b.setPos(NaN, 460);
    EXPECT_FALSE(estaColidindo(p, b));
}

// y of the caught block by the column's size before the catch; a full column
// takes it at 102, one place below the top, since its oldest block drops.
class CapturaAltura : public ::testing::TestWithParam<int> {};

TEST_P(CapturaAltura, StacksByTheSizeOfTheColumn) {
    const int tamanho = GetParam();
    // Indexed by the size before the catch: 438 - 42 * size up to size 9, which gives 60. Size 10
    // gives 102 again, the place for size 8.
    const float esperado[] = {438, 396, 354, 312, 270, 228, 186, 144, 102, 60, 102};
    Fila<Bloco> fila;
    for (int k = 0; k < tamanho; ++k)
        fila.Adicionar(Bloco(1, 0.5f));
    const Player p = paddleEm(160);
    Bloco b(1, 0.5f);
    // The bottom edge is then at 456, inside the paddle's 450..470, so the catch happens.
    b.setPos(160, 440);

    EXPECT_TRUE(colocaNaFila(p, b, fila));

    EXPECT_EQ(b.getPos(), sf::Vector2f(392, esperado[tamanho]));
    EXPECT_EQ(fila.getTamanho(), tamanho < 10 ? tamanho + 1 : 10);
}

// The upper bound of Range is left out, so the sizes run from 0 to 10 and include the full queue.
INSTANTIATE_TEST_SUITE_P(Tamanhos, CapturaAltura, ::testing::Range(0, 11));

struct CasoColuna {
    int tipoPaddle;
    int tipoBloco;
    float x;
};

std::ostream& operator<<(std::ostream& os, const CasoColuna& c) {
    return os << "paddle " << c.tipoPaddle << ", block " << c.tipoBloco << " -> x " << c.x;
}

class CapturaColuna : public ::testing::TestWithParam<CasoColuna> {};

// The column is the paddle's, whatever the block's kind; the block keeps its own.
TEST_P(CapturaColuna, GoesToThePaddlesColumnAndTheQueueGetsAStoppedCopy) {
    Fila<Bloco> fila;
    // One block already in the queue puts the caught one in the second place, 438 - 42 = 396.
    fila.Adicionar(Bloco(2, 0.5f));
    const Player p = paddleEm(100, GetParam().tipoPaddle);
    Bloco b(GetParam().tipoBloco, 0.3f); // x 96, falling
    // 32 + 51 * 8 = 440. The paddle covers x 60..140 and the block 80..112, so they overlap on
    // both axes.
    for (int k = 0; k < 51; ++k)
        b.update();
    ASSERT_FLOAT_EQ(b.y(), 440); // its bottom edge is into the paddle

    colocaNaFila(p, b, fila);

    EXPECT_EQ(b.getPos(), sf::Vector2f(GetParam().x, 396));
    EXPECT_EQ(b.getTipo(), GetParam().tipoBloco);
    // A block still falling would move to 404 here.
    b.update();
    EXPECT_EQ(b.getPos(), sf::Vector2f(GetParam().x, 396)) << "the pool block must be stopped";

    ASSERT_EQ(fila.getTamanho(), 2);
    Bloco copia;
    ASSERT_TRUE(fila.Remover(&copia)); // the one that was there
    ASSERT_TRUE(fila.Remover(&copia));
    EXPECT_EQ(copia.getTipo(), GetParam().tipoBloco);
    EXPECT_EQ(copia.getPos(), sf::Vector2f(GetParam().x, 396));
    copia.update();
    EXPECT_EQ(copia.getPos(), sf::Vector2f(GetParam().x, 396)) << "the queue's copy must be stopped";
}

// The column's x is 352 + 40 * the paddle's kind. The last three cases mix the kinds, so using the
// block's kind by mistake would give another x.
INSTANTIATE_TEST_SUITE_P(Tipos, CapturaColuna,
                         ::testing::Values(CasoColuna{1, 1, 392}, CasoColuna{2, 2, 432}, CasoColuna{3, 3, 472},
                                           CasoColuna{2, 1, 432}, CasoColuna{1, 3, 392}, CasoColuna{3, 2, 472}));

TEST(Captura, BlockAwayFromThePaddleStaysWhereItIs) {
    Fila<Bloco> fila;
    const Player p;
    Bloco b(1, 0.9f); // x 288, far right of the paddle
    // 32 + 50 * 8 = 432, so the bottom edge is at 448, just above the paddle's 450, and the left
    // edge at 272 is well right of its 200.
    for (int k = 0; k < 50; ++k)
        b.update();
    EXPECT_FALSE(colocaNaFila(p, b, fila));
    EXPECT_EQ(fila.getTamanho(), 0);
    EXPECT_EQ(b.getPos(), sf::Vector2f(288, 432));
    b.update();
    EXPECT_FLOAT_EQ(b.y(), 440) << "an uncaught block keeps falling";
}

TEST(Captura, CaughtBlockCannotBeCaughtAgain) {
    Fila<Bloco> fila;
    Bloco b(3, 0.5f);
    b.setPos(160, 440);
    colocaNaFila(paddleEm(160, 3), b, fila);
    ASSERT_EQ(fila.getTamanho(), 1);
    // Even with the paddle at the right end of the field.
    const Player noFim = paddleEm(280, 3);
    // The caught block covers y 422..454 and so still shares the paddle's height. Only x keeps
    // them apart: its left edge is at 456, while a paddle centred on 280 ends at 320.
    EXPECT_FALSE(colocaNaFila(noFim, b, fila));
    EXPECT_EQ(fila.getTamanho(), 1);
    EXPECT_EQ(b.getPos(), sf::Vector2f(472, 438));
}
