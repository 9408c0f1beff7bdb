// The still screens (menu, lost, won): drawn once, shown once, and then left
// alone until a key or the window changes what they show.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <SFML/Window/Event.hpp>

#include "lib/tela.h"
#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

// The state reached in the frame just played: the menu's first frame, or
// the frame that lost or won.
bool chegar(Partida& p, int estado) {
    if (estado == MENU)
        return p.quadro();
    return levarAoEstado(p, estado);
}

struct CasoParada {
    const char* nome;
    int estado;
    sf::Color cor;
    sf::Vector2u tamanho;
};

class Parada : public ::testing::TestWithParam<CasoParada> {};

// The frame that reaches the screen draws it; from then on no frame draws,
// whatever is held that does not change the picture (the marks and the sound
// show nothing there; Return starts nothing but in the menu; P and Pause
// pause play only).
TEST_P(Parada, IsDrawnOnceAndThenLeftAlone) {
    const CasoParada& caso = GetParam();
    Partida p(5);
    ASSERT_TRUE(chegar(p, caso.estado));
    ASSERT_TRUE(p.jogo().desenhou);
    ASSERT_TRUE(soTela(p.tela(), caso.tamanho, caso.cor)) << "the screen's first frame is drawn";
    marcarFundo(p);
    std::vector<std::vector<K::Key>> teclas = {{}, {K::C}, {K::M}, {K::Left, K::Num3}, {K::P}, {}, {K::Pause}, {}};
    if (caso.estado != MENU)
        teclas.push_back({K::Return});
    for (const auto& seguradas : teclas) {
        p.teclas.soltarTodas();
        for (K::Key t : seguradas)
            p.teclas.segurar({t});
        for (int q = 0; q < 30; ++q) {
            ASSERT_TRUE(p.quadro());
            ASSERT_FALSE(p.jogo().desenhou);
        }
    }
    EXPECT_EQ(p.jogo().gameState, caso.estado);
    EXPECT_FALSE(p.jogo().pausa.ligado());
    EXPECT_TRUE(soTela(p.tela(), janelaDeTeste().getSize(), MARCA)) << "a still frame drew something";
}

// Main forgets the screen shown whenever the window may have lost its picture
// (a new size, a new window, uncovered): the next frame draws it whole again,
// pixel for pixel what the first one drew.
TEST_P(Parada, IsDrawnAgainWhenTheWindowLostItsPicture) {
    const CasoParada& caso = GetParam();
    Partida p(5);
    ASSERT_TRUE(chegar(p, caso.estado));
    const sf::Image primeira = p.tela();
    p.rodar(10);
    marcarFundo(p);
    p.jogo().telaMostrada = SEM_TELA;
    ASSERT_TRUE(p.quadro());
    EXPECT_TRUE(p.jogo().desenhou);
    const sf::Image outra = p.tela();
    EXPECT_TRUE(iguais(outra, primeira));
    p.rodar(1);
    EXPECT_FALSE(p.jogo().desenhou) << "and once more only";
}

INSTANTIATE_TEST_SUITE_P(Telas, Parada,
                         ::testing::Values(CasoParada{"Menu", MENU, COR_MENU, TAM_MENU},
                                           CasoParada{"Lost", PERDEU, COR_DERROTA, TAM_DERROTA},
                                           CasoParada{"Won", VENCEU, COR_VITORIA, TAM_VITORIA}),
                         [](const ::testing::TestParamInfo<CasoParada>& info) { return std::string(info.param.nome); });

// Return in a menu that has stood still: play is drawn in that same frame,
// over the menu, as it was before the menu stood still.
TEST(Parada, ReturnInAStillMenuDrawsPlayInTheSameFrame) {
    Partida p(9);
    p.rodar(20);
    ASSERT_FALSE(p.jogo().desenhou);
    p.comecar();
    EXPECT_EQ(p.jogo().gameState, JOGANDO);
    EXPECT_TRUE(p.jogo().desenhou);
    const sf::Image tela = p.tela();
    const sf::Vector2f paddle(p.jogo().p1.x(), p.jogo().p1.y());
    EXPECT_EQ(tela.getPixel(static_cast<unsigned>(paddle.x), static_cast<unsigned>(paddle.y)), sf::Color::Blue);
    EXPECT_EQ(tela.getPixel(5, 5), COR_MENU) << "the menu under play, in the frame that leaves it";
    for (int q = 0; q < 60; ++q) {
        ASSERT_TRUE(p.quadro());
        ASSERT_TRUE(p.jogo().desenhou) << "every frame of play is drawn";
    }
}

// Play ends on a frame that draws the outcome; the frames after it do not.
TEST(Parada, TheFrameThatEndsPlayIsDrawnTheNextAreNot) {
    Partida p(3);
    p.comecar();
    ASSERT_TRUE(p.jogarAte([&p] { return p.jogo().gameState == PERDEU; }, 100000));
    EXPECT_TRUE(p.jogo().desenhou);
    EXPECT_TRUE(soTela(p.tela(), TAM_DERROTA, COR_DERROTA));
    p.rodar(1);
    EXPECT_FALSE(p.jogo().desenhou);
}

// The frames, of 180, on which a still window without the X server's word
// is taken to have lost its picture.
std::vector<int> quadrosRedesenhados() {
    sf::RenderWindow& janela = janelaDeTeste();
    sf::Event pendente; // what earlier tests left: a new size is a lost picture too
    while (janela.pollEvent(pendente)) {
    }
    Moldura moldura;
    std::vector<int> quadros;
    for (int q = 1; q <= 180; ++q)
        if (moldura.tratarEventos(janela))
            quadros.push_back(q);
    return quadros;
}

#ifdef QUADRILO_TELA_GUARDADA
// A page keeps its canvas's picture: a still screen is never drawn again.
TEST(Parada, InAPageAStillScreenIsNeverDrawnAgain) { EXPECT_EQ(quadrosRedesenhados(), std::vector<int>{}); }
#else
// Where the X server cannot say that the window was uncovered (no
// connection of the game's own: Windows, macOS), the window is taken to
// have lost its picture once a second, and only then.
TEST(Parada, WithoutTheServersWordTheScreenIsDrawnAgainOnceASecond) {
    EXPECT_EQ(quadrosRedesenhados(), (std::vector<int>{60, 120, 180}));
}
#endif

} // namespace
