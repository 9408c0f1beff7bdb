// Catching falling blocks with the paddle, and where the caught blocks go.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/jogo/partida.h"

namespace {

// ---- The catch window ----

// The paddle (centre y 460, rows 450 to 470) can catch a block only while the
// block's centre is at 440, 448, ..., 480; the catch test of a frame sees the
// paddle where the previous frame's step left it.
struct CasoJanela {
    const char* nome;
    Plano plano;
    int yPego; // 0: missed
};

class JanelaDeCaptura : public ::testing::TestWithParam<CasoJanela> {};

TEST_P(JanelaDeCaptura, DecidesWhereTheBlockEnds) {
    const CasoJanela& caso = GetParam();
    for (unsigned int semente : {3u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(semente));
        Partida p(semente);
        // The first two blocks follow the case; later ones are simply caught.
        p.plano = [&caso](const Lancamento& l) { return l.numero < 2 ? caso.plano : Plano{}; };
        p.comecar();
        ASSERT_TRUE(
            p.jogarAte([&p] { return p.contar(Lancamento::CAINDO) == 1 && p.lancamentos().size() == 3; }, 1000));

        for (int n = 0; n < 2; ++n) {
            const Lancamento& l = p.lancamentos()[n];
            SCOPED_TRACE("block " + std::to_string(n) + " at x " + std::to_string(l.x));
            if (caso.yPego != 0) {
                EXPECT_EQ(l.fim, Lancamento::PEGO);
                EXPECT_FLOAT_EQ(l.yPego, static_cast<float>(caso.yPego));
                EXPECT_EQ(l.quadroFim - l.quadro, (caso.yPego - 40) / B_VELOCIDADE);
            } else {
                EXPECT_EQ(l.fim, Lancamento::PERDIDO);
                EXPECT_EQ(l.quadroFim - l.quadro, (504 - 40) / B_VELOCIDADE) << "missed when its centre reaches 504";
            }
        }
        EXPECT_EQ(p.jogo().p1.getVidas(), caso.yPego != 0 ? 3 : 1);
        EXPECT_EQ(p.vidasPerdidas(), p.contar(Lancamento::PERDIDO));
    }
}

const CasoJanela casosJanela[] = {
    {"UnderItAllAlong", {Plano::CEDO, 0}, 440},
    {"ArrivesFor440", {Plano::CHEGAR, 440}, 440},
    {"ArrivesFor448", {Plano::CHEGAR, 448}, 448},
    {"ArrivesFor456", {Plano::CHEGAR, 456}, 456},
    {"ArrivesFor464", {Plano::CHEGAR, 464}, 464},
    {"ArrivesFor472", {Plano::CHEGAR, 472}, 472},
    {"ArrivesFor480", {Plano::CHEGAR, 480}, 480},
    // It steps in while the block goes from 472 to 480: too late.
    {"ArrivesFor488", {Plano::CHEGAR, 488}, 0},
    // It steps out while the block goes from 432 to 440: the catch test of
    // that frame still sees it.
    {"LeavesAfter440", {Plano::SAIR, 440}, 440},
    // Within reach across x at 432, but not yet down at the paddle.
    {"LeavesAfter432", {Plano::SAIR, 432}, 0},
    {"FarAway", {Plano::LONGE, 0}, 0},
};

INSTANTIATE_TEST_SUITE_P(Planos, JanelaDeCaptura, ::testing::ValuesIn(casosJanela),
                         [](const ::testing::TestParamInfo<CasoJanela>& info) { return std::string(info.param.nome); });

// ---- The column a catch goes to ----

struct CasoColuna {
    const char* nome;
    std::function<int(int)> rota;
};

class ColunaDaCaptura : public ::testing::TestWithParam<CasoColuna> {};

// The paddle's kind picks the column; the block keeps its own kind and colour
// and is stacked from the bottom, 42 pixels a place.
TEST_P(ColunaDaCaptura, FollowsThePaddlesKind) {
    Partida p(21);
    p.rota = GetParam().rota;
    p.plano = [](const Lancamento&) { return Plano{}; };
    p.comecar();
    std::array<int, 4> naColuna{};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("block " + std::to_string(n));
        ASSERT_TRUE(p.jogarAte(
            [&p, n] {
                return p.lancamentos().size() > static_cast<std::size_t>(n) &&
                       p.lancamentos()[n].fim != Lancamento::CAINDO;
            },
            200));
        const Lancamento& l = p.lancamentos()[n];
        const int coluna = p.rota(l.tipo);
        ASSERT_EQ(l.fim, Lancamento::PEGO);
        EXPECT_EQ(l.coluna, coluna);
        EXPECT_EQ(p.jogo().p1.getTipo(), coluna);

        const Bloco& bloco = p.jogo().Blocos[l.slot];
        const float y = static_cast<float>(438 - 42 * naColuna[coluna]);
        ++naColuna[coluna];
        EXPECT_EQ(bloco.getTipo(), l.tipo);
        EXPECT_FLOAT_EQ(bloco.x(), xDaColuna(coluna));
        EXPECT_FLOAT_EQ(bloco.y(), y);
        EXPECT_EQ(p.foto().tamanhos, (std::array<int, 3>{naColuna[1], naColuna[2], naColuna[3]}));

        const sf::Image tela = p.tela();
        EXPECT_EQ(tela.getPixel(static_cast<unsigned int>(xDaColuna(coluna)), static_cast<unsigned int>(y)),
                  corDoTipo(l.tipo))
            << "drawn in the block's colour, not the paddle's";
        EXPECT_EQ(tela.getPixel(static_cast<unsigned int>(p.jogo().p1.x()), 460), corDoTipo(coluna));
    }

    // The queues hold copies in catch order, each with its block's kind and
    // place.
    Fila<Bloco>* filas[] = {nullptr, &p.jogo().fila_1, &p.jogo().fila_2, &p.jogo().fila_3};
    std::array<int, 4> lidos{};
    for (int n = 0; n < 3; ++n) {
        const Lancamento& l = p.lancamentos()[n];
        Bloco copia;
        ASSERT_TRUE(filas[l.coluna]->Remover(&copia));
        EXPECT_EQ(copia.getTipo(), l.tipo);
        EXPECT_FLOAT_EQ(copia.x(), xDaColuna(l.coluna));
        EXPECT_FLOAT_EQ(copia.y(), static_cast<float>(438 - 42 * lidos[l.coluna]++));
    }
}

const CasoColuna casosColuna[] = {
    {"AllBlue", [](int) { return 1; }},
    {"AllGreen", [](int) { return 2; }},
    {"AllYellow", [](int) { return 3; }},
    // Never the block's own kind.
    {"NextKind", [](int tipo) { return tipo % 3 + 1; }},
    {"OwnKind", [](int tipo) { return tipo; }},
};

INSTANTIATE_TEST_SUITE_P(Rotas, ColunaDaCaptura, ::testing::ValuesIn(casosColuna),
                         [](const ::testing::TestParamInfo<CasoColuna>& info) { return std::string(info.param.nome); });

} // namespace
