// Any window size and full screen: the field letterboxed into the window,
// and F11 or Alt+Enter switching the window, which changes nothing else.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "lib/tela.h"
#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

// ---- Where the field lies ----

struct CasoCampo {
    sf::Vector2u janela;
    sf::IntRect campo;
};

void PrintTo(const CasoCampo& caso, std::ostream* os) { *os << caso.janela.x << 'x' << caso.janela.y; }

class Campo : public ::testing::TestWithParam<CasoCampo> {};

// The field's whole 640 x 480 drawn through the view covers exactly its
// place, and everything else stays the clear's black.
TEST_P(Campo, FillsItsPlaceAndNothingElse) {
    // The test window first, as in every test that draws: it keeps the GL
    // driver loaded to the end (see apoio.cpp).
    janelaDeTeste();
    const CasoCampo& caso = GetParam();
    EXPECT_EQ(campoNaJanela(caso.janela), caso.campo);

    sf::RenderTexture alvo;
    ASSERT_TRUE(alvo.create(caso.janela.x, caso.janela.y));
    const sf::View vista = vistaDoCampo(caso.janela);
    EXPECT_EQ(alvo.getViewport(vista), caso.campo);
    alvo.clear(sf::Color::Black);
    alvo.setView(vista);
    sf::RectangleShape tudo(sf::Vector2f(LARGURA, ALTURA));
    tudo.setFillColor(sf::Color::White);
    alvo.draw(tudo);
    alvo.display();
    const sf::Image imagem = alvo.getTexture().copyToImage();
    long errados = 0;
    for (unsigned int y = 0; y < caso.janela.y; ++y)
        for (unsigned int x = 0; x < caso.janela.x; ++x) {
            const bool dentro = caso.campo.contains(static_cast<int>(x), static_cast<int>(y));
            errados += imagem.getPixel(x, y) != (dentro ? sf::Color::White : sf::Color::Black) ? 1 : 0;
        }
    EXPECT_EQ(errados, 0);
}

const CasoCampo casosCampo[] = {
    {{640, 480}, {0, 0, 640, 480}},     {{1280, 720}, {160, 0, 960, 720}},    {{500, 700}, {0, 162, 500, 375}},
    {{1280, 1024}, {0, 32, 1280, 960}}, {{1920, 1080}, {240, 0, 1440, 1080}}, {{960, 720}, {0, 0, 960, 720}},
    {{641, 480}, {0, 0, 640, 480}},     {{640, 481}, {0, 0, 640, 480}},       {{3, 1000}, {0, 499, 3, 2}},
    {{2000, 7}, {995, 0, 9, 7}},
};

INSTANTIATE_TEST_SUITE_P(Tamanhos, Campo, ::testing::ValuesIn(casosCampo),
                         [](const ::testing::TestParamInfo<CasoCampo>& info) {
                             return std::to_string(info.param.janela.x) + "x" + std::to_string(info.param.janela.y);
                         });

// At the window's first size the view is the window's own default one.
TEST(Campo, AtTheFirstSizeIsTheDefaultView) {
    const sf::View vista = vistaDoCampo(sf::Vector2u(LARGURA, ALTURA));
    const sf::View padrao(sf::FloatRect(0, 0, LARGURA, ALTURA));
    EXPECT_EQ(vista.getCenter(), padrao.getCenter());
    EXPECT_EQ(vista.getSize(), padrao.getSize());
    EXPECT_EQ(vista.getViewport(), padrao.getViewport());
}

// ---- The screen images, scaled ----

struct CasoImagem {
    sf::Vector2u janela;
    int escala; // whole scale of the field, 0 for a fraction
};

void PrintTo(const CasoImagem& caso, std::ostream* os) { *os << caso.janela.x << 'x' << caso.janela.y; }

class ImagemEscalada : public ::testing::TestWithParam<CasoImagem> {};

// A one-pixel checkerboard screen: at a whole scale every pixel of the field
// is the image's own pixel under it, black or white; at a fraction it is
// filtered, so greys show.
TEST_P(ImagemEscalada, ExactAtAWholeScaleFilteredAtAFraction) {
    janelaDeTeste();
    const CasoImagem& caso = GetParam();
    sf::Image xadrez;
    xadrez.create(LARGURA, ALTURA, sf::Color::Black);
    for (unsigned int y = 0; y < ALTURA; ++y)
        for (unsigned int x = (y % 2); x < LARGURA; x += 2)
            xadrez.setPixel(x, y, sf::Color::White);
    sf::Texture textura;
    ASSERT_TRUE(textura.loadFromImage(xadrez));
    sf::Sprite sprite;
    sf::RenderWindow janela;
    criarJanela(janela, sf::VideoMode(caso.janela.x, caso.janela.y, 32));
    janela.setVisible(false);
    enquadrar(janela);
    DesenharTela(sprite, textura, janela);
    const sf::Image tela = capturar(janela);
    const sf::IntRect campo = campoNaJanela(caso.janela);
    long cinzas = 0, errados = 0;
    for (int y = campo.top; y < campo.top + campo.height; ++y)
        for (int x = campo.left; x < campo.left + campo.width; ++x) {
            const sf::Color c = tela.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
            cinzas += c != sf::Color::Black && c != sf::Color::White ? 1 : 0;
            if (caso.escala > 0) {
                const unsigned int fx = static_cast<unsigned int>((x - campo.left) / caso.escala);
                const unsigned int fy = static_cast<unsigned int>((y - campo.top) / caso.escala);
                errados += c != xadrez.getPixel(fx, fy) ? 1 : 0;
            }
        }
    EXPECT_EQ(errados, 0);
    if (caso.escala > 0)
        EXPECT_EQ(cinzas, 0);
    else
        EXPECT_GT(cinzas, static_cast<long>(campo.width) * campo.height / 4);
}

INSTANTIATE_TEST_SUITE_P(Escalas, ImagemEscalada,
                         ::testing::Values(CasoImagem{{640, 480}, 1}, CasoImagem{{1280, 1024}, 2},
                                           CasoImagem{{960, 720}, 0}, CasoImagem{{1280, 720}, 0}),
                         [](const ::testing::TestParamInfo<CasoImagem>& info) {
                             return std::to_string(info.param.janela.x) + "x" + std::to_string(info.param.janela.y);
                         });

// ---- The switch's keys ----

struct Passo {
    int quadros;
    std::vector<K::Key> teclas;
    int estado; // at the end of the step
    bool cheia; // the switch, at the end of the step
    bool foco = true;
};

struct CasoTecla {
    const char* nome;
    std::vector<Passo> passos;
};

void PrintTo(const CasoTecla& caso, std::ostream* os) { *os << caso.nome; }

class TeclaDaTela : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclaDaTela, SwitchesOncePerPressAndAltEnterNeverStarts) {
    Partida p(5);
    int n = 0;
    for (const Passo& passo : GetParam().passos) {
        ++n;
        p.teclas.soltarTodas();
        for (K::Key t : passo.teclas)
            p.teclas.segurar({t});
        p.foco = passo.foco;
        p.rodar(passo.quadros);
        EXPECT_EQ(p.jogo().gameState, passo.estado) << "step " << n;
        EXPECT_EQ(p.jogo().telaCheia.ligado(), passo.cheia) << "step " << n;
    }
}

const std::vector<K::Key> nada;
const std::vector<K::Key> f11{K::F11};
const std::vector<K::Key> enter{K::Return};
const std::vector<K::Key> altEnter{K::LAlt, K::Return};

const CasoTecla casosTecla[] = {
    {"F11HeldSwitchesOnce", {{90, f11, MENU, true}, {10, nada, MENU, true}, {5, f11, MENU, false}}},
    {"AltEnterInTheMenuDoesNotStart", {{30, altEnter, MENU, true}, {10, nada, MENU, true}, {1, enter, JOGANDO, true}}},
    {"AltLetGoBeforeReturnDoesNotStartEither",
     {{5, altEnter, MENU, true}, {30, enter, MENU, true}, {2, nada, MENU, true}, {1, enter, JOGANDO, true}}},
    {"ReturnLetGoBeforeAlt",
     {{5, {K::RAlt, K::Return}, MENU, true}, {30, {K::RAlt}, MENU, true}, {1, enter, JOGANDO, true}}},
    {"AltAloneDoesNothing", {{30, {K::LAlt, K::RAlt}, MENU, false}, {1, enter, JOGANDO, false}}},
    // Return first starts play; Alt pressed while it is still held switches.
    {"ReturnThenAlt", {{1, enter, JOGANDO, false}, {5, altEnter, JOGANDO, true}, {5, enter, JOGANDO, true}}},
    {"AltEnterInPlaySwitchesBothWays",
     {{1, enter, JOGANDO, false},
      {10, nada, JOGANDO, false},
      {3, altEnter, JOGANDO, true},
      {3, enter, JOGANDO, true},
      {3, nada, JOGANDO, true},
      {3, {K::RAlt, K::Return}, JOGANDO, false}}},
    {"F11AndAltEnterTogetherAreOnePress",
     {{1, enter, JOGANDO, false},
      {5, {K::F11, K::LAlt, K::Return}, JOGANDO, true},
      {5, f11, JOGANDO, true},
      {5, nada, JOGANDO, true}}},
    {"F11WithReturnStartsAndSwitches", {{1, {K::F11, K::Return}, JOGANDO, true}}},
    {"IgnoredWithoutFocus",
     {{10, f11, MENU, false, false}, {10, altEnter, MENU, false, false}, {1, nada, MENU, false}, {1, f11, MENU, true}}},
    {"EscapeComesFirst", {{1, {K::Escape, K::F11}, MENU, false}}},
};

INSTANTIATE_TEST_SUITE_P(Roteiros, TeclaDaTela, ::testing::ValuesIn(casosTecla),
                         [](const ::testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nome); });

// ---- A real switch changes nothing but the window ----

// Two runs of one seed, one after the other (the spawner's generator is
// global): one on the hidden test window, the other on a window of its own
// that goes full screen and back as main does it, with the switch's key
// pressed in frames [inicio, fim). Both hold the same keys otherwise: Return
// in one frame, and the autopilot's or Left.
struct CasoTroca {
    const char* nome;
    std::vector<std::pair<int, int>> apertos;
    std::vector<K::Key> teclaDaTroca;
    std::vector<std::pair<int, int>> esquerda = {}; // frames Left is held, without the autopilot
    int quadroDoReturn = 1;
    bool piloto = true;
};

void PrintTo(const CasoTroca& caso, std::ostream* os) { *os << caso.nome; }

class Troca : public ::testing::TestWithParam<CasoTroca> {};

bool entre(const std::vector<std::pair<int, int>>& faixas, int quadro) {
    for (const auto& [inicio, fim] : faixas)
        if (quadro >= inicio && quadro < fim)
            return true;
    return false;
}

// The pictures are read back where they can differ: around each switch, and
// every tenth frame.
bool olhar(const CasoTroca& caso, int quadro) {
    for (const auto& [inicio, fim] : caso.apertos)
        if (quadro >= inicio - 1 && quadro < fim + 3)
            return true;
    return quadro % 10 == 0;
}

// One run: the rules' state of every frame, and the pictures looked at.
struct Rodada {
    std::vector<Foto> fotos;
    std::map<int, sf::Image> telas; // by frame
};

// Every frame the rules' state is the same in both runs; in full screen the
// window is the desktop's size; in the window, 640 x 480 again, every pixel
// of the frame is the one the hidden window drew.
TEST_P(Troca, ChangesNothingButTheWindow) {
    const CasoTroca& caso = GetParam();
    const int quadros = caso.apertos.back().second + 60;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    sf::RenderWindow janela;
    Moldura moldura;
    int trocas = 0;
    const auto jogar = [&](bool trocando) {
        Rodada r;
        Partida p(77);
        if (caso.piloto)
            p.plano = [](const Lancamento&) { return Plano{}; };
        std::optional<sf::Image> mostrada; // what the window shows, once read
        if (trocando) {
            moldura.abrir(janela);
            p.janela = &janela;
        }
        for (int q = 0; q < quadros; ++q) {
            p.teclas.soltar({K::Return, K::F11, K::LAlt});
            if (trocando && entre(caso.apertos, q))
                for (K::Key t : caso.teclaDaTroca)
                    p.teclas.segurar({t});
            if (q == caso.quadroDoReturn)
                p.teclas.segurar({K::Return});
            if (!caso.piloto) {
                if (entre(caso.esquerda, q))
                    p.teclas.segurar({K::Left});
                else
                    p.teclas.soltar({K::Left});
            }
            EXPECT_TRUE(p.quadro());
            r.fotos.push_back(p.foto());
            // Read before the switch, which makes a new window. A frame of a
            // still screen draws nothing and the window goes on showing the
            // last one drawn, which the back buffer still holds; a new window
            // holds nothing until a frame draws in it.
            if (p.jogo().desenhou)
                mostrada.reset();
            if (olhar(caso, q) && !moldura.cheia()) {
                if (!mostrada)
                    mostrada = p.tela();
                r.telas[q] = *mostrada;
            }
            if (!trocando)
                continue;
            if (moldura.acompanhar(janela, p.jogo().telaCheia.ligado())) {
                ++trocas;
                p.jogo().telaMostrada = SEM_TELA;
                mostrada.reset();
            }
            const sf::Vector2u esperado =
                moldura.cheia() ? sf::Vector2u(desktop.width, desktop.height) : sf::Vector2u(LARGURA, ALTURA);
            EXPECT_EQ(janela.getSize(), esperado) << "frame " << q;
            EXPECT_EQ(janela.getViewport(janela.getView()), campoNaJanela(esperado)) << "frame " << q;
        }
        return r;
    };
    const Rodada lisa = jogar(false);
    const Rodada trocada = jogar(true);
    for (int q = 0; q < quadros; ++q)
        ASSERT_EQ(lisa.fotos[q], trocada.fotos[q]) << "frame " << q;
    // The frames drawn full screen are not looked at in the second run.
    int comparadas = 0;
    for (const auto& [q, imagem] : trocada.telas) {
        ASSERT_TRUE(iguais(lisa.telas.at(q), imagem)) << "frame " << q;
        ++comparadas;
    }
    EXPECT_EQ(trocas, static_cast<int>(caso.apertos.size()));
    EXPECT_FALSE(moldura.cheia());
    EXPECT_GT(comparadas, 5);
}

const CasoTroca casosTroca[] = {
    {"InTheMenu", {{5, 8}, {20, 30}}, {K::F11}, {}, 40},
    {"InPlay", {{60, 61}, {150, 240}}, {K::F11}},
    {"AltEnterInPlay", {{100, 104}, {180, 190}}, {K::LAlt, K::Return}},
    // Left held from before the first switch to after the second: the paddle
    // goes on moving every frame, and stops where the other one does.
    {"LeftHeldAcrossTheSwitches", {{3, 5}, {8, 9}}, {K::F11}, {{2, 11}}, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Roteiros, Troca, ::testing::ValuesIn(casosTroca),
                         [](const ::testing::TestParamInfo<CasoTroca>& info) { return std::string(info.param.nome); });

} // namespace
