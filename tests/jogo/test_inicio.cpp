// The start of a game: the menu, Return, Escape, and the first block.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

const sf::IntRect CAMPO_ACIMA_DO_PADDLE(0, 0, J_LARGURA, 450);

// ---- Escape ----

struct CasoEscape {
    const char* nome;
    int estado;
    std::vector<sf::Keyboard::Key> teclas;
};

class Escape : public ::testing::TestWithParam<CasoEscape> {};

// Escape is looked at before anything else of the frame: whatever the state
// and whatever else is held, the frame stops before it draws anything and the
// game is left exactly as it was.
TEST_P(Escape, EndsTheGameBeforeAnythingElseHappens) {
    const CasoEscape& caso = GetParam();
    Partida p(11);
    ASSERT_TRUE(levarAoEstado(p, caso.estado));
    const Foto antes = p.foto();
    p.teclas.segurar({sf::Keyboard::Escape});
    for (sf::Keyboard::Key t : caso.teclas)
        p.teclas.segurar({t});

    // A colour no frame draws, left in the back buffer once the last frame
    // is shown.
    const sf::Color marca(1, 2, 3);
    p.mostrar();
    janelaDeTeste().clear(marca);

    EXPECT_FALSE(p.quadro());
    EXPECT_EQ(p.foto(), antes);
    EXPECT_FALSE(p.jogo().desenhou);
    EXPECT_TRUE(soTela(p.tela(), janelaDeTeste().getSize(), marca)) << "nothing may be drawn";
}

std::vector<CasoEscape> casosEscape() {
    const std::vector<sf::Keyboard::Key> nada;
    const std::vector<sf::Keyboard::Key> enter{sf::Keyboard::Return};
    const std::vector<sf::Keyboard::Key> tudo{sf::Keyboard::Return, sf::Keyboard::Left, sf::Keyboard::Right,
                                              sf::Keyboard::Num2};
    return {
        {"Menu", MENU, nada},
        {"MenuComReturn", MENU, enter},
        {"MenuComTudo", MENU, tudo},
        {"Jogando", JOGANDO, nada},
        {"JogandoComTudo", JOGANDO, tudo},
        {"Perdeu", PERDEU, nada},
        {"PerdeuComTudo", PERDEU, tudo},
        {"Venceu", VENCEU, nada},
        {"VenceuComTudo", VENCEU, tudo},
    };
}

INSTANTIATE_TEST_SUITE_P(Estados, Escape, ::testing::ValuesIn(casosEscape()),
                         [](const ::testing::TestParamInfo<CasoEscape>& info) { return std::string(info.param.nome); });

// ---- Menu and Return ----

TEST(Menu, WaitsForReturnWhateverElseIsHeld) {
    Partida p(5);
    const Foto inicio = p.foto();
    p.teclas.segurar({sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Num3});
    for (int k = 0; k < 120; ++k) {
        ASSERT_TRUE(p.quadro());
        ASSERT_EQ(p.foto(), inicio) << "frame " << k + 1;
    }
    EXPECT_EQ(p.quadrosDeJogo(), 0);
    EXPECT_TRUE(soTela(p.tela(), TAM_MENU, COR_MENU)) << "neither paddle nor life markers on the menu";
}

TEST(Menu, ReturnStartsPlayInTheSameFrameOnTopOfTheMenu) {
    Partida p(5);
    p.teclas.segurar({sf::Keyboard::Return, sf::Keyboard::Right, sf::Keyboard::Num2});
    ASSERT_TRUE(p.quadro());

    EXPECT_EQ(p.jogo().gameState, JOGANDO);
    EXPECT_GT(p.jogo().timer, 0.0f) << "the play step has already run";
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 170) << "and the paddle has already taken its step";
    EXPECT_EQ(p.jogo().p1.getTipo(), 2);
    const sf::Image primeiro = p.tela();
    EXPECT_EQ(primeiro.getPixel(10, 10), COR_MENU) << "play is drawn over the menu in this frame";
    EXPECT_EQ(primeiro.getPixel(300, 200), COR_MENU);
    EXPECT_EQ(primeiro.getPixel(170, 460), sf::Color::Green);
    for (unsigned int y : {418u, 378u, 338u})
        EXPECT_EQ(primeiro.getPixel(588, y), sf::Color::Red) << "life marker at y " << y;
}

TEST(Menu, IsNeverShownAgainOncePlayHasStarted) {
    Partida p(5);
    p.comecar();
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(p.quadro());
        const sf::Image tela = p.tela();
        ASSERT_EQ(tela.getPixel(10, 10), sf::Color::Black) << "frame " << k + 2;
        ASSERT_EQ(tela.getPixel(639, 479), sf::Color::Black) << "frame " << k + 2;
        ASSERT_EQ(tela.getPixel(160, 460), sf::Color::Blue) << "frame " << k + 2;
    }
}

// ---- The first block ----

class PrimeiroBloco : public ::testing::TestWithParam<unsigned int> {};

// The timer first passes 0.9 at its 55th step: 54 frames of an empty field,
// counting the Return frame as the first.
TEST_P(PrimeiroBloco, NoBlockDuringTheFirst54FramesOfPlay) {
    Partida p(GetParam());
    p.comecar();
    for (int quadro = 1; quadro <= 54; ++quadro) {
        if (quadro > 1) {
            ASSERT_TRUE(p.quadro());
        }
        ASSERT_EQ(p.jogo().ativos, 0) << "frame " << quadro;
        ASSERT_EQ(p.jogo().i, 0) << "frame " << quadro;
        ASSERT_TRUE(semCorDeJogo(p.tela(), CAMPO_ACIMA_DO_PADDLE)) << "a block drawn in frame " << quadro;
    }
    ASSERT_TRUE(p.lancamentos().empty());

    ASSERT_TRUE(p.quadro());
    ASSERT_EQ(p.lancamentos().size(), 1u);
    EXPECT_EQ(p.lancamentos()[0].quadro, 55);
    EXPECT_EQ(p.lancamentos()[0].slot, 0);
    EXPECT_EQ(p.jogo().i, 1);
    EXPECT_EQ(p.jogo().ativos, 1);
}

// A block is updated once in its spawn frame before it is drawn: its square
// first covers rows 24 to 55 (centre 40), never 16 to 47 (centre 32).
TEST_P(PrimeiroBloco, IsFirstShownWithItsCentreAt40) {
    Partida p(GetParam());
    p.comecar();
    ASSERT_TRUE(p.jogarAteLancamentos(1, 100));
    const Bloco& bloco = p.jogo().Blocos[0];
    EXPECT_FLOAT_EQ(bloco.y(), 40);

    const sf::Image tela = p.tela();
    const unsigned int x = static_cast<unsigned int>(bloco.x());
    const sf::Color cor = corDoTipo(bloco.getTipo());
    EXPECT_EQ(tela.getPixel(x, 23), sf::Color::Black);
    EXPECT_EQ(tela.getPixel(x, 24), cor);
    EXPECT_EQ(tela.getPixel(x, 40), cor);
    EXPECT_EQ(tela.getPixel(x, 55), cor);
    EXPECT_EQ(tela.getPixel(x, 56), sf::Color::Black);
}

INSTANTIATE_TEST_SUITE_P(Sementes, PrimeiroBloco, ::testing::Values(1u, 99u, 2026u));

} // namespace
