// Which frame sounds which cue: the rules tell the sound what to play, and
// the tests write down what they were told.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

using Ouvidas = std::vector<Deixa>;

std::string texto(const Ouvidas& ouvidas) {
    std::string s = "{";
    for (const Deixa d : ouvidas)
        s += std::string(" ") + nomeDaDeixa(d);
    return s + " }";
}

// Writes down what the game asks of its sound.
class Gravador : public Som {
  public:
    void tocar(Deixa deixa) override { tocadas.push_back(deixa); }
    void calar() override { ++calados; }

    Ouvidas tocadas;
    int calados = 0;
};

// A game whose sound is a recorder, one frame at a time.
class Ouvinte {
  public:
    explicit Ouvinte(unsigned int semente) : p(semente) { p.jogo().som = &gravador; }

    // The cues of one frame, in the order they were asked for.
    Ouvidas quadro() {
        gravador.tocadas.clear();
        continua = p.quadro();
        return gravador.tocadas;
    }
    Ouvidas segurarUmQuadro(K::Key tecla) {
        p.teclas.segurar({tecla});
        Ouvidas o = quadro();
        p.teclas.soltar({tecla});
        return o;
    }
    // All the cues of so many frames.
    Ouvidas quadros(int n) {
        Ouvidas todas;
        for (int k = 0; k < n; ++k) {
            const Ouvidas o = quadro();
            todas.insert(todas.end(), o.begin(), o.end());
        }
        return todas;
    }

    Partida p;
    Gravador gravador;
    bool continua = true;
};

// ---- Play start ----

TEST(Som, ReturnInTheMenuSoundsTheStartOnceAndTheMenuIsSilent) {
    Ouvinte o(1);
    EXPECT_EQ(texto(o.quadros(30)), texto({})) << "the menu sounds nothing by itself";
    o.p.teclas.segurar({K::Return});
    EXPECT_EQ(texto(o.quadro()), texto({Deixa::COMECO}));
    EXPECT_EQ(texto(o.quadros(20)), texto({})) << "Return still held: play has started once";
}

// ---- The paddle's colour ----

TEST(Som, AColourSoundsInTheFrameItChangesNotWhileItsDigitIsHeld) {
    Ouvinte o(2);
    o.p.comecar();
    o.p.teclas.segurar({K::Num2});
    EXPECT_EQ(texto(o.quadro()), texto({Deixa::COR_2}));
    EXPECT_EQ(texto(o.quadros(20)), texto({})) << "2 held on";
    o.p.teclas.soltarTodas();
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num3)), texto({Deixa::COR_3}));
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num1)), texto({Deixa::COR_1}));
}

TEST(Som, ADigitForTheColourThePaddleHasIsSilent) {
    Ouvinte o(3);
    o.p.comecar();
    ASSERT_EQ(o.p.jogo().p1.getTipo(), 1) << "the paddle starts blue";
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num1)), texto({}));
    o.segurarUmQuadro(K::Num2);
    o.quadros(3);
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num2)), texto({})) << "2 again, let go in between";
}

TEST(Som, DigitsInTheMenuAreSilent) {
    Ouvinte o(4);
    for (const K::Key k : {K::Num2, K::Num3, K::Num1})
        EXPECT_EQ(texto(o.segurarUmQuadro(k)), texto({}));
}

// ---- The pause ----

// Pausing quiets what still sounds and sounds its own cue; nothing sounds
// while paused; going on sounds another.
TEST(Som, PausingAndGoingOnEachSoundTheirCue) {
    Ouvinte o(40);
    o.p.comecar();
    o.quadros(5);
    EXPECT_EQ(texto(o.segurarUmQuadro(K::P)), texto({Deixa::PAUSA}));
    EXPECT_EQ(o.gravador.calados, 1) << "the cues still sounding are quieted";
    o.p.teclas.segurar({K::Num3, K::Right});
    EXPECT_EQ(texto(o.quadros(100)), texto({})) << "paused, a digit held";
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Pause)), texto({Deixa::COR_3, Deixa::RETOMADA}))
        << "going on, the held digit counts in that frame";
    EXPECT_EQ(o.gravador.calados, 1) << "going on quiets nothing";
}

TEST(Som, ThePauseIsSilentMutedAndOutsidePlay) {
    Ouvinte o(41);
    EXPECT_EQ(texto(o.segurarUmQuadro(K::P)), texto({})) << "in the menu";
    o.segurarUmQuadro(K::M);
    o.p.comecar();
    EXPECT_EQ(texto(o.segurarUmQuadro(K::P)), texto({})) << "muted";
    o.quadros(3);
    EXPECT_EQ(texto(o.segurarUmQuadro(K::P)), texto({})) << "muted";
    ASSERT_FALSE(o.p.jogo().pausa.ligado());
    o.segurarUmQuadro(K::M);
    ASSERT_TRUE(levarAoEstado(o.p, PERDEU));
    EXPECT_EQ(texto(o.segurarUmQuadro(K::P)), texto({})) << "on the lost screen";
}

// ---- A whole game: every frame's cues follow from what happened in it ----

// What a frame should sound: the start, each column that took a catch, a
// life lost, the paddle's new colour; the frame that ends the game only its
// outcome.
Ouvidas esperado(const Foto& antes, const Foto& depois, const std::set<int>& colunasPegas) {
    if (antes.gameState == PERDEU || antes.gameState == VENCEU)
        return {};
    if (depois.gameState == VENCEU)
        return {Deixa::VITORIA};
    if (depois.gameState == PERDEU)
        return {Deixa::DERROTA};
    Ouvidas o;
    for (const int coluna : colunasPegas)
        o.push_back(deixaDePegar(coluna));
    if (depois.tipo != antes.tipo)
        o.push_back(deixaDeCor(depois.tipo));
    if (depois.vidas < antes.vidas)
        o.push_back(Deixa::VIDA);
    if (antes.gameState == MENU && depois.gameState == JOGANDO)
        o.push_back(Deixa::COMECO);
    return o;
}

struct CasoPartida {
    const char* nome;
    unsigned int semente;
    int desfecho;
    std::function<int(int)> rota;
    Plano::Jeito jeito;
};

void PrintTo(const CasoPartida& caso, std::ostream* os) { *os << caso.nome; }

class SomDaPartida : public ::testing::TestWithParam<CasoPartida> {};

TEST_P(SomDaPartida, EveryFrameSoundsWhatHappenedInItAndNothingAfterTheEnd) {
    const CasoPartida& caso = GetParam();
    Ouvinte o(caso.semente);
    o.p.rota = caso.rota;
    const Plano::Jeito jeito = caso.jeito;
    o.p.plano = [jeito](const Lancamento&) { return Plano{jeito, 0}; };
    o.p.rodar(10);
    o.p.teclas.segurar({K::Return});
    int falhas = 0;
    int pegas = 0;
    for (int k = 0; k < 20000 && o.p.jogo().gameState != caso.desfecho; ++k) {
        const Foto antes = o.p.foto();
        const Ouvidas ouvidas = o.quadro();
        if (k == 0)
            o.p.teclas.soltar({K::Return});
        const Foto depois = o.p.foto();
        std::set<int> colunas;
        for (const Lancamento& l : o.p.lancamentos())
            if (l.fim == Lancamento::PEGO && l.quadroFim == o.p.quadrosDeJogo()) {
                colunas.insert(l.coluna);
                ++pegas;
            }
        const Ouvidas quero = esperado(antes, depois, colunas);
        if (texto(ouvidas) != texto(quero) && ++falhas <= 5)
            ADD_FAILURE() << "frame of play " << o.p.quadrosDeJogo() << ": heard " << texto(ouvidas)
                          << ", the frame called for " << texto(quero) << "\n  before " << antes << "\n  after  "
                          << depois;
    }
    ASSERT_EQ(o.p.jogo().gameState, caso.desfecho);
    if (caso.desfecho == VENCEU) {
        EXPECT_GE(pegas, 30) << "a won game catches at least thirty";
    }

    // After the end: keys of every kind, and nothing more to hear.
    o.p.plano = nullptr;
    o.p.teclas.soltarTodas();
    for (const K::Key k : {K::Return, K::Num2, K::Num3, K::Left, K::Right, K::C})
        EXPECT_EQ(texto(o.segurarUmQuadro(k)), texto({})) << "after the end";
    EXPECT_EQ(texto(o.quadros(200)), texto({}));
}

INSTANTIATE_TEST_SUITE_P(
    Partidas, SomDaPartida,
    ::testing::Values(CasoPartida{"Perdida", 13, PERDEU, [](int) { return 1; }, Plano::LONGE},
                      CasoPartida{"PerdidaMudandoDeCor", 21, PERDEU, [](int t) { return t % 3 + 1; }, Plano::LONGE},
                      CasoPartida{"Vencida", 5, VENCEU, [](int t) { return t; }, Plano::CEDO}),
    [](const ::testing::TestParamInfo<CasoPartida>& info) { return std::string(info.param.nome); });

// ---- Frames built by hand ----

// A block of this kind at x 160 (under the paddle's start), after so many
// frames of fall.
Bloco caindo(int tipo, int quadros) {
    Bloco b(tipo, 0.5f);
    for (int k = 0; k < quadros; ++k)
        b.update();
    return b;
}

TEST(Som, ACatchAndAMissInOneFrameBothSound) {
    Ouvinte o(6);
    o.p.comecar();
    Jogo& j = o.p.jogo();
    j.p1.setTipo(2);
    // Next frame: the first falls to 504, past the bottom; the second to
    // 448, onto the paddle.
    j.Blocos[0] = caindo(3, 58);
    j.Blocos[1] = caindo(1, 51);
    j.ativos = 2;
    j.i = 2;
    const Ouvidas ouvidas = o.quadro();
    ASSERT_EQ(j.p1.getVidas(), 2);
    ASSERT_EQ(j.fila_2.getTamanho(), 1);
    EXPECT_EQ(texto(ouvidas), texto({Deixa::PEGOU_2, Deixa::VIDA}));
}

TEST(Som, TwoCatchesIntoOneColumnInOneFrameSoundOnce) {
    Ouvinte o(7);
    o.p.comecar();
    Jogo& j = o.p.jogo();
    j.Blocos[0] = caindo(2, 51);
    j.Blocos[1] = caindo(3, 52);
    j.ativos = 2;
    j.i = 2;
    EXPECT_EQ(texto(o.quadro()), texto({Deixa::PEGOU_1}));
    EXPECT_EQ(j.fila_1.getTamanho(), 2);
}

// Both outcomes in one frame: the won screen shows, and only its cue sounds.
TEST(Som, LostAndWonInOneFrameSoundsTheWin) {
    Ouvinte o(8);
    o.p.comecar();
    Jogo& j = o.p.jogo();
    for (Fila<Bloco>* f : {&j.fila_1, &j.fila_2, &j.fila_3})
        for (int k = 0; k < 10; ++k)
            f->Adicionar(Bloco(2, 0.5f));
    j.p1.setVidas(0);
    EXPECT_EQ(texto(o.quadro()), texto({Deixa::VITORIA}));
    EXPECT_EQ(j.gameState, VENCEU);
}

// ---- Escape ----

TEST(Som, EscapeEndsWithoutASound) {
    for (const bool jogando : {false, true}) {
        Ouvinte o(9);
        if (jogando)
            o.p.comecar();
        o.p.teclas.segurar({K::Escape, K::Return, K::Num3});
        EXPECT_EQ(texto(o.quadro()), texto({})) << (jogando ? "in play" : "in the menu");
        EXPECT_FALSE(o.continua);
    }
}

// ---- M ----

TEST(Som, MSilencesOncePerPressAndNothingSoundsUntilMAgain) {
    Ouvinte o(10);
    // Muted in the menu: the sound is told to stop at once, once, however
    // long M is held.
    o.p.teclas.segurar({K::M});
    o.quadros(15);
    EXPECT_EQ(o.gravador.calados, 1);
    o.p.teclas.soltar({K::M});
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Return)), texto({})) << "the start, muted";
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num3)), texto({})) << "a colour, muted";
    o.p.plano = [](const Lancamento&) { return Plano{Plano::LONGE, 0}; };
    EXPECT_EQ(texto(o.quadros(150)), texto({})) << "misses, muted";
    ASSERT_LT(o.p.jogo().p1.getVidas(), 3) << "a life went while muted";
    o.p.plano = nullptr;
    o.p.teclas.soltarTodas();

    // M again: on, without a cue of its own, and the next event sounds.
    EXPECT_EQ(texto(o.segurarUmQuadro(K::M)), texto({}));
    EXPECT_EQ(o.gravador.calados, 1) << "unmuting stops nothing";
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Num2)), texto({Deixa::COR_2}));
}

TEST(Som, MWithoutFocusDoesNothing) {
    Ouvinte o(11);
    o.p.foco = false;
    o.segurarUmQuadro(K::M);
    o.p.foco = true;
    EXPECT_EQ(o.gravador.calados, 0);
    EXPECT_EQ(texto(o.segurarUmQuadro(K::Return)), texto({Deixa::COMECO}));
}

// The end of the game muted: no outcome cue; unmuted afterwards, still none.
TEST(Som, TheLostScreenMutedStaysSilent) {
    Ouvinte o(12);
    o.segurarUmQuadro(K::M);
    ASSERT_TRUE(levarAoEstado(o.p, PERDEU));
    o.gravador.tocadas.clear();
    o.segurarUmQuadro(K::M);
    EXPECT_EQ(texto(o.quadros(100)), texto({}));
}

// Without a sound the game plays just the same. One game after the other:
// both draw from the one random generator.
Foto seiscentosQuadros(Som* som) {
    Partida p(14);
    p.jogo().som = som;
    p.plano = [](const Lancamento&) { return Plano{}; };
    p.rota = [](int t) { return t; };
    p.comecar();
    p.rodar(600);
    return p.foto();
}

TEST(Som, NoSoundIsNoDifference) {
    Gravador g;
    EXPECT_EQ(seiscentosQuadros(&g), seiscentosQuadros(nullptr));
    EXPECT_FALSE(g.tocadas.empty());
}

} // namespace
