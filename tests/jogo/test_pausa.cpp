// The pause: P, Pause or the pad's Start stops the rules where they stand,
// shows the controls, and the same keys again let play go on as if nothing
// had happened.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

// One press of P: down for a frame, then up.
void apertarP(Partida& p) {
    p.teclas.segurar({K::P});
    p.quadro();
    p.teclas.soltar({K::P});
}

bool pausado(Partida& p) { return p.jogo().pausa.ligado(); }

Controle padCom(std::initializer_list<unsigned int> botoes) {
    Controle c;
    c.conectado = true;
    for (const unsigned int b : botoes)
        c.botoes[b] = true;
    return c;
}

// ---- A pause changes nothing in the game ----

// Two games to pause, each played by the autopilot: one that lets every
// third block go (it loses), one that catches every block into the column of
// its kind (it wins).
enum class Roteiro { PERDE, VENCE };

void pilotar(Partida& p, Roteiro roteiro) {
    if (roteiro == Roteiro::VENCE) {
        p.rota = [](int tipo) { return tipo; };
        p.plano = [](const Lancamento&) { return Plano{}; };
    } else {
        p.plano = [](const Lancamento& l) { return l.numero % 3 == 2 ? Plano{Plano::LONGE, 0} : Plano{}; };
    }
}

unsigned int semente(Roteiro roteiro) { return roteiro == Roteiro::VENCE ? 22 : 21; }

// A whole game without a pause: the state after every frame of play (the
// first is the Return frame's), and its ledger.
struct Referencia {
    std::vector<Foto> fotos;
    std::vector<Lancamento> livro;
};

// Each played once, and before the paused game: both draw from the one
// random generator the C library keeps.
const Referencia& referencia(Roteiro roteiro) {
    static std::map<Roteiro, Referencia> feitas;
    auto achada = feitas.find(roteiro);
    if (achada != feitas.end())
        return achada->second;
    Referencia r;
    Partida p(semente(roteiro));
    pilotar(p, roteiro);
    p.comecar();
    r.fotos.push_back(p.foto());
    while (p.jogo().gameState == JOGANDO && r.fotos.size() < 20000) {
        p.quadro();
        r.fotos.push_back(p.foto());
    }
    r.livro = p.lancamentos();
    return feitas[roteiro] = r;
}

const Lancamento& primeiro(const Referencia& r, Lancamento::Fim fim) {
    for (const Lancamento& l : r.livro)
        if (l.fim == fim)
            return l;
    static const Lancamento nenhum;
    return nenhum;
}

// Where the pause falls: the frame of play it holds back, taken from the
// game without it.
struct Momento {
    const char* nome;
    Roteiro roteiro;
    std::function<int(const Referencia&)> quadro;
};

const Momento MOMENTOS[] = {
    {"MidFall", Roteiro::PERDE, [](const Referencia& r) { return r.livro.at(3).quadro + 20; }},
    {"TheFrameABlockAppears", Roteiro::PERDE, [](const Referencia& r) { return r.livro.at(3).quadro; }},
    {"TheFrameABlockIsCaught", Roteiro::PERDE,
     [](const Referencia& r) { return primeiro(r, Lancamento::PEGO).quadroFim; }},
    {"TheFrameABlockIsMissed", Roteiro::PERDE,
     [](const Referencia& r) { return primeiro(r, Lancamento::PERDIDO).quadroFim; }},
    {"TheFrameOfTheWinningCatch", Roteiro::VENCE, [](const Referencia& r) { return static_cast<int>(r.fotos.size()); }},
};

// Paused for 2 frames (the shortest: pressed, let go, pressed again) or for
// 300, at each moment.
class PausaNoMeio : public ::testing::TestWithParam<std::tuple<Momento, int>> {};

TEST_P(PausaNoMeio, PlayGoesOnAsTheSameGameWithoutThePause) {
    const Momento& momento = std::get<0>(GetParam());
    const int duracao = std::get<1>(GetParam());
    const Referencia& r = referencia(momento.roteiro);
    const int f = momento.quadro(r);
    ASSERT_GT(f, 1);
    ASSERT_LE(f, static_cast<int>(r.fotos.size()));
    ASSERT_EQ(r.fotos.back().gameState, momento.roteiro == Roteiro::VENCE ? VENCEU : PERDEU);

    Partida p(semente(momento.roteiro));
    pilotar(p, momento.roteiro);
    p.comecar();
    while (p.quadrosDeJogo() < f - 1)
        p.quadro();
    ASSERT_EQ(p.foto(), r.fotos[f - 2]);

    // The autopilot goes on holding its keys through the pause: they count
    // again only once play goes on.
    apertarP(p);
    ASSERT_TRUE(pausado(p));
    for (int k = 1; k < duracao; ++k) {
        p.quadro();
        ASSERT_EQ(p.foto(), r.fotos[f - 2]) << "paused frame " << k;
    }
    apertarP(p);
    ASSERT_FALSE(pausado(p));
    EXPECT_EQ(p.quadrosDeJogo(), f);
    for (std::size_t q = static_cast<std::size_t>(f - 1); q < r.fotos.size(); ++q) {
        if (q > static_cast<std::size_t>(f - 1))
            p.quadro();
        ASSERT_EQ(p.foto(), r.fotos[q]) << "frame of play " << q + 1 << ", paused before frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Pausa, PausaNoMeio,
                         ::testing::Combine(::testing::ValuesIn(MOMENTOS), ::testing::Values(2, 300)),
                         [](const ::testing::TestParamInfo<std::tuple<Momento, int>>& info) {
                             return std::string(std::get<0>(info.param).nome) + "For" +
                                    std::to_string(std::get<1>(info.param)) + "Frames";
                         });

// A key held down through the pause counts once play goes on as held from
// then on, as in the same game where it went down at that frame: the paddle
// moves and turns yellow once, no more.
TEST(Pausa, AKeyHeldThroughThePauseCountsAfterItAsHeld) {
    const auto jogar = [](bool comPausa) {
        Partida p(23);
        p.comecar();
        p.rodar(40);
        if (comPausa) {
            apertarP(p);
            p.teclas.segurar({K::Right, K::Num3});
            p.rodar(100);
            apertarP(p);
        } else {
            p.teclas.segurar({K::Right, K::Num3});
            p.quadro();
        }
        std::vector<Foto> fotos{p.foto()};
        for (int k = 0; k < 30; ++k) {
            p.quadro();
            fotos.push_back(p.foto());
        }
        return fotos;
    };
    const std::vector<Foto> semPausa = jogar(false);
    const std::vector<Foto> comPausa = jogar(true);
    ASSERT_EQ(comPausa.size(), semPausa.size());
    for (std::size_t k = 0; k < semPausa.size(); ++k)
        ASSERT_EQ(comPausa[k], semPausa[k]) << "frame " << k << " after the key counted";
    EXPECT_EQ(comPausa.front().tipo, 3);
    EXPECT_GT(comPausa.back().px, comPausa.front().px);
}

// ---- What works while paused ----

TEST(Pausa, ArrowsDigitsAndReturnChangeNothingAndDrawNothing) {
    Partida p(31);
    p.comecar();
    p.rodar(70);
    apertarP(p);
    ASSERT_TRUE(pausado(p));
    ASSERT_TRUE(p.jogo().desenhou) << "the paused screen is drawn in the frame that pauses";
    const Foto parada = p.foto();
    marcarFundo(p);
    const std::vector<std::vector<K::Key>> teclas = {{},        {K::Left},   {K::Right},         {K::Num2},
                                                     {K::Num3}, {K::Return}, {K::Left, K::Num1}, {}};
    for (const auto& seguradas : teclas) {
        p.teclas.soltarTodas();
        for (const K::Key t : seguradas)
            p.teclas.segurar({t});
        for (int q = 0; q < 30; ++q) {
            ASSERT_TRUE(p.quadro());
            ASSERT_FALSE(p.jogo().desenhou);
            ASSERT_EQ(p.foto(), parada);
        }
    }
    EXPECT_TRUE(pausado(p));
    EXPECT_TRUE(soTela(p.tela(), janelaDeTeste().getSize(), MARCA)) << "a paused frame drew something";
}

// Held on, P pauses once; let go and pressed again, play goes on, and held
// on again it stays going.
TEST(Pausa, HoldingPDoesNotFlicker) {
    for (const K::Key tecla : {K::P, K::Pause}) {
        Partida p(32);
        p.comecar();
        p.teclas.segurar({tecla});
        for (int q = 0; q < 120; ++q) {
            p.quadro();
            ASSERT_TRUE(pausado(p)) << "frame " << q;
            ASSERT_EQ(p.jogo().desenhou, q == 0) << "frame " << q;
        }
        p.teclas.soltar({tecla});
        p.rodar(5);
        ASSERT_TRUE(pausado(p));
        const int jogados = p.quadrosDeJogo();
        p.teclas.segurar({tecla});
        p.rodar(120);
        EXPECT_FALSE(pausado(p));
        EXPECT_EQ(p.quadrosDeJogo(), jogados + 120) << "every frame held after going on is played";
    }
}

TEST(Pausa, EscapeAndBackWithStartQuitWhilePaused) {
    for (const bool comPad : {false, true}) {
        Partida p(33);
        p.comecar();
        p.rodar(10);
        apertarP(p);
        p.rodar(10);
        ASSERT_TRUE(pausado(p));
        if (comPad)
            p.controle = padCom({BOTAO_BACK, BOTAO_START});
        else
            p.teclas.segurar({K::Escape});
        EXPECT_FALSE(p.quadro()) << (comPad ? "Back and Start" : "Escape");
    }
}

// The pad's Start alone pauses and goes on; held from the menu, where it
// started play, it does not also pause it. P alike.
TEST(Pausa, ThePadsStartPausesAndGoesOnButNotWhenItStartedPlay) {
    Partida p(34);
    p.controle = padCom({BOTAO_START});
    p.quadro();
    ASSERT_EQ(p.jogo().gameState, JOGANDO);
    p.rodar(30);
    EXPECT_FALSE(pausado(p)) << "the Start that started play";
    EXPECT_EQ(p.quadrosDeJogo(), 31);
    p.controle = Controle{};
    p.quadro();
    p.controle = padCom({BOTAO_START});
    p.quadro();
    EXPECT_TRUE(pausado(p));
    p.controle = Controle{};
    p.rodar(20);
    p.controle = padCom({BOTAO_START});
    p.quadro();
    EXPECT_FALSE(pausado(p));
    EXPECT_EQ(p.quadrosDeJogo(), 33);

    Partida q(35);
    q.teclas.segurar({K::P});
    q.rodar(5);
    q.comecar();
    q.rodar(5);
    EXPECT_FALSE(pausado(q)) << "P held in the menu, into play";
    EXPECT_EQ(q.quadrosDeJogo(), 6);
}

// Keys count only with the keyboard focus: P pressed elsewhere pauses
// nothing, and a pause outlasts the focus.
TEST(Pausa, PFollowsTheFocusRule) {
    Partida p(36);
    p.comecar();
    p.foco = false;
    apertarP(p);
    EXPECT_FALSE(pausado(p));
    p.foco = true;
    apertarP(p);
    ASSERT_TRUE(pausado(p));
    p.foco = false;
    p.rodar(30);
    EXPECT_TRUE(pausado(p)) << "losing the focus neither pauses nor goes on";
}

// ---- The paused screen ----

sf::Color pixel(const sf::Image& imagem, sf::Vector2f ponto) {
    return imagem.getPixel(static_cast<unsigned>(ponto.x), static_cast<unsigned>(ponto.y));
}

// The middle of the slot where the panel says whether marks or sound are on.
sf::Vector2f meioDaPalavra(sf::Vector2f lugar) {
    return LUGAR_DO_PAINEL + lugar + sf::Vector2f(PALAVRA_LIGADO.width / 2.0f, PALAVRA_LIGADO.height / 2.0f);
}

// A colour at about a third of its brightness.
bool escurecida(sf::Color visto, sf::Color cor) {
    const auto canal = [](sf::Uint8 v, sf::Uint8 c) { return v >= c * 30 / 100 && v <= c * 37 / 100; };
    return canal(visto.r, cor.r) && canal(visto.g, cor.g) && canal(visto.b, cor.b);
}

TEST(Pausa, ThePausedScreenIsTheFieldDimmedUnderThePanel) {
    Partida p(37);
    p.comecar();
    p.rodar(70);
    const sf::Vector2f paddle(p.jogo().p1.x(), p.jogo().p1.y());
    const sf::Vector2f vida(588, 418);
    ASSERT_EQ(pixel(p.tela(), paddle), sf::Color::Blue);
    ASSERT_EQ(pixel(p.tela(), vida), sf::Color::Red);
    apertarP(p);
    const sf::Image tela = p.tela();
    EXPECT_TRUE(escurecida(pixel(tela, paddle), sf::Color::Blue)) << "the paddle, below the panel";
    EXPECT_TRUE(escurecida(pixel(tela, vida), sf::Color::Red)) << "a life, beside the panel";
    EXPECT_EQ(pixel(tela, LUGAR_DO_PAINEL + sf::Vector2f(240, 100)), COR_PAINEL);
    EXPECT_EQ(pixel(tela, meioDaPalavra(LUGAR_DAS_MARCAS)), COR_DESLIGADO) << "the marks start off";
    EXPECT_EQ(pixel(tela, meioDaPalavra(LUGAR_DO_SOM)), COR_LIGADO) << "the sound starts on";
}

// C and M switch while paused, and the paused screen is drawn again once to
// show it: the marks on the dimmed field, and the words on the panel. F11
// switches the screen as ever.
TEST(Pausa, CMAndF11SwitchWhilePausedAndThePanelShowsIt) {
    Partida p(38);
    p.comecar();
    p.rodar(70);
    apertarP(p);
    const sf::Image antes = p.tela();
    marcarFundo(p);

    p.teclas.segurar({K::C});
    p.quadro();
    EXPECT_TRUE(p.jogo().marcas.ligado());
    ASSERT_TRUE(p.jogo().desenhou);
    const sf::Image comMarcas = p.tela();
    EXPECT_EQ(pixel(comMarcas, meioDaPalavra(LUGAR_DAS_MARCAS)), COR_LIGADO);
    const sf::Vector2f paddle(p.jogo().p1.x(), p.jogo().p1.y());
    int mudaram = 0;
    for (int dx = -40; dx < 40; ++dx)
        for (int dy = -10; dy < 10; ++dy)
            mudaram += pixel(antes, paddle + sf::Vector2f(dx, dy)) != pixel(comMarcas, paddle + sf::Vector2f(dx, dy));
    EXPECT_GT(mudaram, 0) << "the paddle's mark, dimmed with the field";
    p.rodar(10);
    EXPECT_FALSE(p.jogo().desenhou) << "C held on";
    p.teclas.soltar({K::C});

    p.teclas.segurar({K::M});
    p.quadro();
    EXPECT_TRUE(p.jogo().mudo.ligado());
    ASSERT_TRUE(p.jogo().desenhou);
    EXPECT_EQ(pixel(p.tela(), meioDaPalavra(LUGAR_DO_SOM)), COR_DESLIGADO);
    p.teclas.soltar({K::M});

    p.teclas.segurar({K::F11});
    p.quadro();
    EXPECT_TRUE(p.jogo().telaCheia.ligado());
    p.teclas.soltar({K::F11});
    p.quadro();
    p.teclas.segurar({K::LAlt, K::Return});
    p.quadro();
    EXPECT_FALSE(p.jogo().telaCheia.ligado()) << "Alt+Enter";
    p.teclas.soltarTodas();
    EXPECT_TRUE(pausado(p));
}

// Main forgets the screen shown whenever the window may have lost its
// picture: the paused screen is drawn again whole, as it was, once.
TEST(Pausa, ThePausedScreenIsDrawnAgainWhenTheWindowLostItsPicture) {
    Partida p(39);
    p.comecar();
    p.rodar(70);
    apertarP(p);
    const sf::Image primeira = p.tela();
    p.rodar(10);
    marcarFundo(p);
    p.jogo().telaMostrada = SEM_TELA;
    p.quadro();
    ASSERT_TRUE(p.jogo().desenhou);
    const sf::Image outra = p.tela();
    EXPECT_TRUE(iguais(outra, primeira));
    p.rodar(1);
    EXPECT_FALSE(p.jogo().desenhou);
}

} // namespace
