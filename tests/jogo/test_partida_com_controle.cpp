// Whole games played with a gamepad, frame by frame, through the same reader
// as the keys.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lib/controle.h"
#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

Controle pad(std::initializer_list<unsigned int> botoes, float povX = 0, float eixoX = 0) {
    Controle c;
    c.conectado = true;
    for (unsigned int b : botoes)
        c.botoes[b] = true;
    c.povX = povX;
    c.eixoX = eixoX;
    return c;
}

// Counts the colour cues the game asks for.
class Gravador : public Som {
  public:
    void tocar(Deixa deixa) override { tocadas.push_back(deixa); }
    void calar() override {}
    int quantas(Deixa deixa) const {
        int n = 0;
        for (Deixa d : tocadas)
            n += d == deixa ? 1 : 0;
        return n;
    }
    std::vector<Deixa> tocadas;
};

// The paddle's centre after so many frames from the centre of the field.
float andar(Partida& p, const Controle& controle, int quadros) {
    p.controle = controle;
    p.rodar(quadros);
    p.controle = Controle{};
    return p.jogo().p1.x();
}

} // namespace

TEST(Controle, AButtonHeldOverManyFramesPicksItsColourOnce) {
    struct Botao {
        unsigned int numero;
        int tipo;
    };
    Partida p(11);
    Gravador gravador;
    p.jogo().som = &gravador;
    p.comecar();
    for (const Botao b : {Botao{BOTAO_A, 2}, Botao{BOTAO_Y, 3}, Botao{BOTAO_X, 1}}) {
        SCOPED_TRACE("button " + std::to_string(b.numero));
        gravador.tocadas.clear();
        p.controle = pad({b.numero});
        for (int k = 0; k < 90; ++k) {
            p.quadro();
            ASSERT_EQ(p.jogo().p1.getTipo(), b.tipo) << "frame " << k;
        }
        EXPECT_EQ(gravador.quantas(deixaDeCor(b.tipo)), 1);
        p.controle = Controle{};
        p.rodar(2);
        EXPECT_EQ(p.jogo().p1.getTipo(), b.tipo) << "let go, the colour stays";
    }
}

struct CasoDirecao {
    const char* nome;
    float povX, eixoX;
    float passo; // the paddle's move each frame
};

class DirecaoDoControle : public ::testing::TestWithParam<CasoDirecao> {};

TEST_P(DirecaoDoControle, MovesThePaddleAsTheArrowsWould) {
    const CasoDirecao& caso = GetParam();
    Partida p(12);
    p.comecar();
    const float x0 = p.jogo().p1.x();
    EXPECT_FLOAT_EQ(andar(p, pad({}, caso.povX, caso.eixoX), 5), x0 + 5 * caso.passo);
    EXPECT_FLOAT_EQ(andar(p, Controle{}, 3), x0 + 5 * caso.passo) << "let go, the paddle stays";
}

const CasoDirecao CASOS_DIRECAO[] = {
    {"DpadLeft", -100, 0, -P_VELOCIDADE},
    {"DpadRight", 100, 0, P_VELOCIDADE},
    {"StickLeft", 0, -100, -P_VELOCIDADE},
    {"StickRightJustPastTheDeadZone", 0, 41, P_VELOCIDADE},
    {"StickDriftInsideTheDeadZone", 0, -39, 0},
    {"DpadAndStickTogetherNoFaster", 100, 100, P_VELOCIDADE},
    {"DpadAndStickOppositeRightWinsAsWithBothArrows", -100, 100, P_VELOCIDADE},
    {"DpadRightDespiteStickDrift", 100, -30, P_VELOCIDADE},
};

INSTANTIATE_TEST_SUITE_P(Controle, DirecaoDoControle, ::testing::ValuesIn(CASOS_DIRECAO),
                         [](const ::testing::TestParamInfo<CasoDirecao>& info) {
                             return std::string(info.param.nome);
                         });

// SFML forgets a pad that is pulled out; even one that came back as not
// connected with its last buttons still set holds nothing.
TEST(Controle, APadPulledOutMidHoldLetsEverythingGo) {
    Partida p(13);
    p.comecar();
    p.controle = pad({BOTAO_Y, BOTAO_BACK}, 100, 100);
    p.rodar(3);
    ASSERT_FLOAT_EQ(p.jogo().p1.x(), 190);
    ASSERT_EQ(p.jogo().p1.getTipo(), 3);
    p.controle.conectado = false;
    p.rodar(10);
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 190) << "the paddle stops in the frame the pad is gone";
    EXPECT_EQ(p.jogo().p1.getTipo(), 3);
    p.controle = pad({BOTAO_A}, -100);
    p.quadro();
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 180) << "plugged in again, it steers from the next frame";
    EXPECT_EQ(p.jogo().p1.getTipo(), 2);
}

// Buttons that stand for no key in play leave the game exactly as a game in
// which nothing is held. The two games are played one after the other: the
// spawner draws from the one generator the C library keeps.
class BotaoSemEfeito : public ::testing::TestWithParam<unsigned int> {};

namespace {

std::vector<Foto> jogar200(const Controle& controle) {
    Partida p(14);
    p.comecar();
    p.controle = controle;
    std::vector<Foto> fotos;
    for (int k = 0; k < 200 && p.quadro(); ++k)
        fotos.push_back(p.foto());
    return fotos;
}

} // namespace

TEST_P(BotaoSemEfeito, InPlayChangesNothing) {
    const std::vector<Foto> semNada = jogar200(Controle{});
    const std::vector<Foto> comBotao = jogar200(pad({GetParam()}));
    ASSERT_EQ(comBotao.size(), 200U) << "the game ended";
    for (std::size_t k = 0; k < semNada.size(); ++k)
        ASSERT_EQ(comBotao[k], semNada[k]) << "frame " << k;
}

// Start pauses play (test_pausa.cpp).
INSTANTIATE_TEST_SUITE_P(Controle, BotaoSemEfeito, ::testing::Values(BOTAO_BACK, 1u, 4u, 5u, 8u));

TEST(Controle, BackAndStartTogetherQuitInPlayAndInTheMenu) {
    Partida jogando(15);
    jogando.comecar();
    jogando.controle = pad({BOTAO_BACK, BOTAO_START});
    EXPECT_FALSE(jogando.quadro());

    Partida menu(15);
    menu.controle = pad({BOTAO_BACK});
    menu.rodar(5);
    ASSERT_EQ(menu.jogo().gameState, MENU) << "Back alone in the menu";
    menu.controle = pad({BOTAO_BACK, BOTAO_START});
    EXPECT_FALSE(menu.quadro()) << "Back held, then Start: quits without starting play first";
}

TEST(Controle, StartInTheMenuStartsPlayInThatFrame) {
    Partida p(16);
    p.rodar(3);
    p.controle = pad({BOTAO_START});
    ASSERT_TRUE(p.quadro());
    EXPECT_EQ(p.jogo().gameState, JOGANDO);
    EXPECT_EQ(p.quadrosDeJogo(), 1);
}

TEST(Controle, PadAndKeyboardAtOnceAreOneSetOfHeldKeys) {
    Partida p(17);
    p.comecar();
    // The highest digit wins, whichever holds it; Right wins over Left.
    p.teclas.segurar({K::Num3, K::Left});
    p.controle = pad({BOTAO_A}, 100);
    p.quadro();
    EXPECT_EQ(p.jogo().p1.getTipo(), 3);
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 170);
    p.teclas.soltarTodas();
    // Both holding Right move it one step a frame, not two.
    p.teclas.segurar({K::Right});
    p.quadro();
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 180);
    // The keyboard's Escape with the pad in any state.
    p.teclas.segurar({K::Escape});
    EXPECT_FALSE(p.quadro());
}

TEST(Controle, WithoutTheFocusThePadHoldsNothing) {
    Partida p(18);
    p.comecar();
    p.foco = false;
    p.controle = pad({BOTAO_Y, BOTAO_BACK, BOTAO_START}, -100, -100);
    p.rodar(20);
    EXPECT_FLOAT_EQ(p.jogo().p1.x(), 160);
    EXPECT_EQ(p.jogo().p1.getTipo(), 1);
    EXPECT_TRUE(p.quadro());
    p.foco = true;
    EXPECT_FALSE(p.quadro()) << "focused again, Back and Start quit";
}
