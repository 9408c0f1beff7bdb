// The spawner's pace and draws, and the fate of every block it spawns, also
// across the wrap of its cursor.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

// ---- Pace and draws ----

class Cadencia : public ::testing::TestWithParam<unsigned int> {};

// A spawn every 55 frames of play, into slots 0 to 8 in turn; the kind is
// drawn before the place, kind 1 to 3, place one of ten across the field.
TEST_P(Cadencia, ASpawnEvery55FramesWithKindThenPlace) {
    const unsigned int semente = GetParam();
    const int n = 150;
    struct Sorteio {
        int tipo;
        int k;
    };
    std::vector<Sorteio> esperado;
    std::srand(semente);
    for (int m = 0; m < n; ++m) {
        const int tipo = std::rand() % 3 + 1;
        const int k = std::rand() % 10 + 1;
        esperado.push_back({tipo, k});
    }

    Partida p(semente);
    p.plano = [](const Lancamento&) { return Plano{}; };
    p.comecar();
    ASSERT_TRUE(p.jogarAteLancamentos(n));
    ASSERT_EQ(p.jogo().gameState, JOGANDO);

    const std::array<float, 10> xs = lugares();
    std::set<int> tipos;
    std::set<float> lugaresVistos;
    for (int m = 0; m < n; ++m) {
        const Lancamento& l = p.lancamentos()[m];
        SCOPED_TRACE("spawn " + std::to_string(m));
        EXPECT_EQ(l.quadro, 55 * (m + 1));
        EXPECT_EQ(l.slot, m % 9);
        EXPECT_GE(l.tipo, 1);
        EXPECT_LE(l.tipo, 3);
        EXPECT_NE(std::find(xs.begin(), xs.end(), l.x), xs.end()) << "x " << l.x;
        EXPECT_EQ(l.tipo, esperado[m].tipo);
        EXPECT_EQ(l.x, xs[esperado[m].k - 1]);
        tipos.insert(l.tipo);
        lugaresVistos.insert(l.x);
    }
    EXPECT_EQ(tipos.size(), 3u);
    EXPECT_EQ(lugaresVistos.size(), 10u);
    EXPECT_EQ(p.jogo().ativos, 9);
    EXPECT_FLOAT_EQ(p.jogo().Blocos[9].x(), 160) << "slot 9 is never used";
    EXPECT_FLOAT_EQ(p.jogo().Blocos[9].y(), 32);
}

INSTANTIATE_TEST_SUITE_P(Sementes, Cadencia, ::testing::Values(1u, 2026u));

// ---- The wrap of the cursor ----

// When the cursor wraps from 9 to 0, the block spawned 55 frames earlier into
// slot 8 has just reached 480, the last height it can be caught at. It must
// go on falling: caught in that very frame, or missed three frames later.
struct CasoVolta {
    const char* nome;
    Plano plano;
};

class VoltaDoCursor : public ::testing::TestWithParam<CasoVolta> {};

TEST_P(VoltaDoCursor, TheBlockInSlot8StaysInPlay) {
    Partida p(37);
    const Plano plano = GetParam().plano;
    p.plano = [plano](const Lancamento& l) { return l.numero == 8 ? plano : Plano{}; };
    p.comecar();
    ASSERT_TRUE(p.jogarAteLancamentos(10));
    const Lancamento& volta = p.lancamentos()[9];
    ASSERT_EQ(volta.slot, 0);
    EXPECT_EQ(p.jogo().i, 1);
    p.rodar(10);

    const Lancamento& l = p.lancamentos()[8];
    ASSERT_EQ(l.slot, 8);
    if (plano.jeito == Plano::CHEGAR) {
        EXPECT_EQ(l.fim, Lancamento::PEGO);
        EXPECT_FLOAT_EQ(l.yPego, 480);
        EXPECT_EQ(l.quadroFim, volta.quadro) << "caught in the frame of the wrap";
        EXPECT_EQ(p.jogo().p1.getVidas(), 3);
    } else {
        EXPECT_EQ(l.fim, Lancamento::PERDIDO);
        EXPECT_EQ(l.quadroFim, volta.quadro + 3);
        EXPECT_EQ(p.jogo().p1.getVidas(), 2);
    }
    EXPECT_EQ(p.contar(Lancamento::SUMIU), 0);
}

const CasoVolta casosVolta[] = {
    {"CaughtAt480", {Plano::CHEGAR, 480}},
    {"Missed", {Plano::LONGE, 0}},
};

INSTANTIATE_TEST_SUITE_P(Planos, VoltaDoCursor, ::testing::ValuesIn(casosVolta),
                         [](const ::testing::TestParamInfo<CasoVolta>& info) { return std::string(info.param.nome); });

// ---- Every block accounted for ----

struct CasoContas {
    const char* nome;
    std::function<Plano(const Lancamento&)> plano;
};

class Contas : public ::testing::TestWithParam<CasoContas> {};

// Over several wraps, every block spawned ends in a column or costs a life,
// within its own lifetime: caught 50 to 55 frames after its spawn (centre 440
// to 480) or missed 58 frames after (centre 504).
TEST_P(Contas, EveryBlockIsCaughtOrMissed) {
    Partida p(41);
    p.plano = GetParam().plano;
    p.comecar();
    const int n = 40;
    ASSERT_TRUE(p.jogarAteLancamentos(n));
    p.rodar(4); // the block before the last is now past its last chance
    ASSERT_EQ(p.jogo().gameState, JOGANDO);
    ASSERT_EQ(p.lancamentos().size(), static_cast<std::size_t>(n));

    EXPECT_EQ(p.contar(Lancamento::SUMIU), 0);
    EXPECT_EQ(p.contar(Lancamento::CAINDO), 1);
    EXPECT_EQ(p.lancamentos().back().fim, Lancamento::CAINDO);
    EXPECT_EQ(p.contar(Lancamento::PEGO) + p.contar(Lancamento::PERDIDO), n - 1);
    EXPECT_EQ(p.vidasPerdidas(), p.contar(Lancamento::PERDIDO));
    EXPECT_EQ(p.jogo().p1.getVidas(), 3 - p.contar(Lancamento::PERDIDO));
    for (const Lancamento& l : p.lancamentos()) {
        SCOPED_TRACE("block " + std::to_string(l.numero) + " in slot " + std::to_string(l.slot));
        const Plano plano = p.plano(l);
        if (l.fim == Lancamento::CAINDO)
            continue;
        if (plano.jeito == Plano::LONGE) {
            EXPECT_EQ(l.fim, Lancamento::PERDIDO);
            EXPECT_EQ(l.quadroFim - l.quadro, 58);
        } else {
            EXPECT_EQ(l.fim, Lancamento::PEGO);
            EXPECT_GE(l.quadroFim - l.quadro, 50);
            EXPECT_LE(l.quadroFim - l.quadro, 55);
        }
    }
}

const CasoContas casosContas[] = {
    {"AllCaughtEarly", [](const Lancamento&) { return Plano{}; }},
    {"AllCaughtLast",
     [](const Lancamento&) {
         return Plano{Plano::CHEGAR, 480};
     }},
    {"CaughtAtEveryHeight",
     [](const Lancamento& l) {
         return Plano{Plano::CHEGAR, 440 + 8 * (l.numero % 6)};
     }},
    // The blocks of slot 8 at the first two wraps are let go.
    {"TwoWrapsMissed",
     [](const Lancamento& l) {
         return l.numero == 8 || l.numero == 17 ? Plano{Plano::LONGE, 0} : Plano{};
     }},
};

INSTANTIATE_TEST_SUITE_P(Planos, Contas, ::testing::ValuesIn(casosContas),
                         [](const ::testing::TestParamInfo<CasoContas>& info) { return std::string(info.param.nome); });

} // namespace
