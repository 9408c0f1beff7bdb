// The checks of the soak and the fuzzer must see a broken frame: each case
// plays a real game to a point, breaks one rule by hand, plays one more frame
// and expects the Vigia to name what broke.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "lib/jogo.h"
#include "tests/apoio/apoio.h"
#include "tests/robustez/invariantes.h"

namespace {

struct Quebra {
    const char* nome;
    std::function<void(Jogo&)> quebrar;
    const char* esperado; // part of the message
};

// gtest names a case by this, instead of its bytes.
void PrintTo(const Quebra& c, std::ostream* os) { *os << c.nome; }

// Plays from the menu until the first block has fallen to y = 200, every
// frame checked. setPos stops a block, so a block placed by hand stays put.
void jogarAte200(Jogo& jogo, Vigia& vigia) {
    Teclas teclas;
    teclas.segurar({sf::Keyboard::Return});
    for (int q = 0; q < 200 && !(jogo.ativos > 0 && jogo.Blocos[0].y() >= 200); ++q) {
        ASSERT_TRUE(quadro(jogo, janelaDeTeste(), teclas.leitor()));
        ASSERT_EQ(vigia.depoisDoQuadro(jogo, true), "") << "frame " << q;
    }
    ASSERT_EQ(jogo.Blocos[0].y(), 200);
}

class Vigiando : public ::testing::TestWithParam<Quebra> {};

TEST_P(Vigiando, NamesTheBrokenRule) {
    Jogo jogo;
    prepararJogo(jogo, 7);
    Vigia vigia(jogo);
    jogarAte200(jogo, vigia);
    GetParam().quebrar(jogo);
    const Teclas nenhuma;
    ASSERT_TRUE(quadro(jogo, janelaDeTeste(), nenhuma.leitor()));
    const std::string erro = vigia.depoisDoQuadro(jogo, true);
    EXPECT_NE(erro.find(GetParam().esperado), std::string::npos) << "got: '" << erro << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Quebras, Vigiando,
    ::testing::Values(
        Quebra{"TwoLivesAtOnce", [](Jogo& j) { j.p1.setVidas(1); }, "in one frame"},
        Quebra{"LifeBack", [](Jogo& j) { j.p1.setVidas(4); }, "lives = 4"},
        Quebra{"BlockStopsFalling", [](Jogo& j) { j.Blocos[0].setPos(j.Blocos[0].x(), 200); }, "fell from"},
        Quebra{"MissedAboveTheBottom", [](Jogo& j) { j.Blocos[0].setPos(320, -100); }, "above the bottom edge"},
        Quebra{"CaughtWithoutAColumn", [](Jogo& j) { j.Blocos[0].setPos(392, 438); }, "away from the paddle"},
        Quebra{"BlockOutsideItsColumn", [](Jogo& j) { j.fila_2.Adicionar(Bloco(2, 0.5f)); },
               "holds a block outside its column"},
        Quebra{"ColumnGrowsByItself",
               [](Jogo& j) {
                   Bloco b(2, 0.5f);
                   b.setPos(xDaColuna(2), 438);
                   j.fila_2.Adicionar(b);
               },
               "column 2 grew while the paddle was of kind 1"},
        Quebra{"StateBackToMenu", [](Jogo& j) { j.gameState = MENU; }, "the state moved from 1 to 0"},
        Quebra{"WonWithoutColumns", [](Jogo& j) { j.gameState = VENCEU; }, "won state without"}),
    [](const ::testing::TestParamInfo<Quebra>& info) { return std::string(info.param.nome); });

} // namespace
