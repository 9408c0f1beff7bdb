// The marks for colour-blind players: dark dots that C switches on and off.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

// ---- Reading the picture ----

// Rec. 709 luma of an sRGB colour, 0 to 255.
float luma(float r, float g, float b) { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
float luma(sf::Color c) { return luma(c.r, c.g, c.b); }

bool escuro(sf::Color c) { return luma(c) < 64; }

// The pixels an object of this centre and size covers for sure: its edges
// may fall between pixels, so one pixel in from each side.
sf::IntRect dentro(float x, float y, float largura, float altura) {
    const int esquerda = static_cast<int>(std::ceil(x - largura / 2 - 0.5f)) + 1;
    const int cima = static_cast<int>(std::ceil(y - altura / 2 - 0.5f)) + 1;
    const int direita = static_cast<int>(std::floor(x + largura / 2 - 0.5f)) - 1;
    const int baixo = static_cast<int>(std::floor(y + altura / 2 - 0.5f)) - 1;
    return {esquerda, cima, direita - esquerda + 1, baixo - cima + 1};
}
sf::IntRect dentro(const Bloco& b) { return dentro(b.x(), b.y(), B_LARGURA, B_ALTURA); }
sf::IntRect dentro(const Player& p) { return dentro(p.x(), p.y(), P_LARGURA, P_ALTURA); }

// The dots inside the area of an object of this colour: blobs of dark pixels
// (other than the object's own, since blue is dark too) that touch side by
// side. -1 when anything else is drawn there, neither the object's colour nor
// dark.
int contarPontos(const sf::Image& imagem, sf::IntRect area, sf::Color cor) {
    const auto indice = [&area](int x, int y) { return (y - area.top) * area.width + (x - area.left); };
    std::vector<bool> visto(static_cast<std::size_t>(area.width * area.height), false);
    const auto pixel = [&imagem](int x, int y) {
        return imagem.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
    };
    int pontos = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c = pixel(x, y);
            if (c == cor || visto[indice(x, y)])
                continue;
            if (!escuro(c))
                return -1;
            ++pontos;
            std::vector<std::pair<int, int>> pilha{{x, y}};
            visto[indice(x, y)] = true;
            while (!pilha.empty()) {
                const auto [px, py] = pilha.back();
                pilha.pop_back();
                const std::pair<int, int> vizinhos[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
                for (const auto& [vx, vy] : vizinhos) {
                    if (!area.contains(vx, vy) || visto[indice(vx, vy)] || pixel(vx, vy) == cor ||
                        !escuro(pixel(vx, vy)))
                        continue;
                    visto[indice(vx, vy)] = true;
                    pilha.emplace_back(vx, vy);
                }
            }
        }
    return pontos;
}

int pontosNoPaddle(Partida& p, const sf::Image& tela) {
    const Player& raquete = p.jogo().p1;
    return contarPontos(tela, dentro(raquete), corDoTipo(raquete.getTipo()));
}

sf::Keyboard::Key digito(int tipo) {
    const sf::Keyboard::Key digitos[] = {K::Num1, K::Num2, K::Num3};
    return digitos[tipo - 1];
}

// C for one frame, in whatever state the game is.
void apertarC(Partida& p) {
    p.teclas.segurar({K::C});
    p.quadro();
    p.teclas.soltar({K::C});
}

// ---- The dots of each kind ----

class PontosPorTipo : public ::testing::TestWithParam<int> {};

// Blocks of one kind falling at every spawn place (at different heights, so
// they never overlap), one in a column, and the paddle: each shows as many
// dots as its kind's digit key, and the life markers none.
TEST_P(PontosPorTipo, FallingInAColumnAndOnThePaddle) {
    const int tipo = GetParam();
    Partida p(1);
    apertarC(p);
    p.comecar();
    Jogo& j = p.jogo();
    const std::array<float, 10> xs = lugares();
    for (int s = 0; s < 9; ++s) {
        j.Blocos[s] = Bloco(tipo, xs[s] / J_LARGURA);
        for (int k = 0; k < 6 * s; ++k)
            j.Blocos[s].update();
    }
    j.i = 9;
    j.ativos = 9;
    Bloco naColuna(tipo, 0);
    naColuna.setPos(xDaColuna(2), 438);
    j.fila_2.Adicionar(naColuna);
    p.teclas.segurar({digito(tipo)});
    ASSERT_TRUE(p.quadro());

    const sf::Image tela = p.tela();
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(contarPontos(tela, dentro(j.Blocos[s]), corDoTipo(tipo)), tipo)
            << "falling block in slot " << s << " at x " << j.Blocos[s].x();
    EXPECT_EQ(contarPontos(tela, dentro(naColuna), corDoTipo(tipo)), tipo) << "block in the middle column";
    ASSERT_EQ(j.p1.getTipo(), tipo);
    EXPECT_EQ(pontosNoPaddle(p, tela), tipo) << "paddle";
    for (const Bloco& vida : j.Vidas)
        EXPECT_EQ(contarPontos(tela, dentro(vida), sf::Color::Red), 0) << "life marker at y " << vida.y();
}

std::string nomeDoTipo(const ::testing::TestParamInfo<int>& info) {
    const char* nomes[] = {"", "Blue", "Green", "Yellow"};
    return nomes[info.param];
}

INSTANTIATE_TEST_SUITE_P(Tipos, PontosPorTipo, ::testing::Values(1, 2, 3), nomeDoTipo);

// In play, every block caught into the left column until it is full and
// moves down a place at each further catch: the dots go with the blocks, each
// showing those of its own kind. The pool keeps the caught blocks where they
// were caught, under the column's copies, and their dots must not show
// through once the column has moved down.
TEST(PontosNaColuna, FollowTheBlocksAsTheColumnFillsAndMovesDown) {
    Partida p(23);
    p.rota = [](int) { return 1; };
    p.plano = [](const Lancamento&) { return Plano{}; };
    apertarC(p);
    p.comecar();
    int quadrosCheia = 0;
    int pegos = 0;
    int olharAte = 0; // the column changes only with a catch: its frame and the next are looked at
    while (p.contar(Lancamento::PEGO) < 14) {
        ASSERT_TRUE(p.quadro());
        ASSERT_EQ(p.jogo().gameState, JOGANDO);
        if (p.contar(Lancamento::PEGO) != pegos) {
            pegos = p.contar(Lancamento::PEGO);
            olharAte = p.quadrosDeJogo() + 1;
        }
        if (p.quadrosDeJogo() > olharAte)
            continue;
        const sf::Image tela = p.tela();
        int lugar = 0;
        p.jogo().fila_1.percorrer([&](const Bloco& b, bool) {
            EXPECT_EQ(contarPontos(tela, dentro(b), corDoTipo(b.getTipo())), b.getTipo())
                << "frame " << p.quadrosDeJogo() << ", place " << lugar << " from the bottom";
            ++lugar;
            return true;
        });
        quadrosCheia += p.jogo().fila_1.Cheio() ? 1 : 0;
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(quadrosCheia, 0) << "the column never filled";
}

// ---- The C key ----

enum Visto { MENU_AINDA, SEM_PONTOS, COM_PONTOS };

struct Passo {
    int quadros;
    std::vector<sf::Keyboard::Key> teclas;
    Visto esperado; // on the paddle, in every frame of the step
    bool foco = true;
};

struct CasoTecla {
    const char* nome;
    std::vector<Passo> passos;
};

void PrintTo(const CasoTecla& caso, std::ostream* os) { *os << caso.nome; }

class TeclaC : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclaC, SwitchesOncePerPress) {
    Partida p(4);
    int quadro = 0;
    for (const Passo& passo : GetParam().passos) {
        p.teclas.soltarTodas();
        for (sf::Keyboard::Key t : passo.teclas)
            p.teclas.segurar({t});
        p.foco = passo.foco;
        for (int k = 0; k < passo.quadros; ++k) {
            ++quadro;
            const bool continuou = p.quadro();
            if (passo.esperado == MENU_AINDA)
                continue;
            ASSERT_TRUE(continuou);
            ASSERT_EQ(p.jogo().gameState, JOGANDO) << "frame " << quadro;
            ASSERT_EQ(pontosNoPaddle(p, p.tela()), passo.esperado == COM_PONTOS ? 1 : 0) << "frame " << quadro;
        }
    }
}

const std::vector<K::Key> nada;
const std::vector<K::Key> soC{K::C};
const std::vector<K::Key> enter{K::Return};

const CasoTecla casosTecla[] = {
    {"OffUntilPressed", {{1, enter, SEM_PONTOS}, {120, nada, SEM_PONTOS}}},
    {"HeldManyFramesSwitchesOnce", {{1, enter, SEM_PONTOS}, {150, soC, COM_PONTOS}, {30, nada, COM_PONTOS}}},
    {"SecondPressSwitchesBack",
     {{1, enter, SEM_PONTOS},
      {5, soC, COM_PONTOS},
      {5, nada, COM_PONTOS},
      {40, soC, SEM_PONTOS},
      {30, nada, SEM_PONTOS}}},
    // Each frame C is seen again after a frame without it is a new press.
    {"QuickTaps",
     {{1, enter, SEM_PONTOS},
      {1, soC, COM_PONTOS},
      {1, nada, COM_PONTOS},
      {1, soC, SEM_PONTOS},
      {1, nada, SEM_PONTOS},
      {1, soC, COM_PONTOS}}},
    {"PressedInTheMenu",
     {{10, soC, MENU_AINDA}, {10, nada, MENU_AINDA}, {1, enter, COM_PONTOS}, {60, nada, COM_PONTOS}}},
    {"PressedTwiceInTheMenu",
     {{3, soC, MENU_AINDA},
      {3, nada, MENU_AINDA},
      {3, soC, MENU_AINDA},
      {3, nada, MENU_AINDA},
      {60, enter, SEM_PONTOS}}},
    {"HeldFromTheMenuIntoPlay", {{5, soC, MENU_AINDA}, {1, {K::C, K::Return}, COM_PONTOS}, {60, soC, COM_PONTOS}}},
    {"WithReturnInTheSameFrame", {{1, {K::C, K::Return}, COM_PONTOS}, {10, nada, COM_PONTOS}}},
    // Typed into another window: nothing, until the game's window has the
    // focus again and C is pressed there.
    {"IgnoredWithoutFocus",
     {{1, enter, SEM_PONTOS},
      {30, soC, SEM_PONTOS, false},
      {5, nada, SEM_PONTOS, false},
      {30, soC, SEM_PONTOS, false},
      {5, nada, SEM_PONTOS},
      {5, soC, COM_PONTOS}}},
    {"FocusLeavingWhileHeldKeepsThemOn",
     {{1, enter, SEM_PONTOS},
      {5, soC, COM_PONTOS},
      {20, soC, COM_PONTOS, false},
      {10, nada, COM_PONTOS, false},
      {10, nada, COM_PONTOS}}},
    // Escape ends the frame before C is looked at.
    {"EscapeComesFirst", {{1, enter, SEM_PONTOS}, {1, {K::Escape, K::C}, MENU_AINDA}, {10, nada, SEM_PONTOS}}},
};

INSTANTIATE_TEST_SUITE_P(Roteiros, TeclaC, ::testing::ValuesIn(casosTecla),
                         [](const ::testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nome); });

// ---- Drawn, nothing else ----

// Two runs of one seed and one autopilot side by side. C is pressed in one of
// them only, in the frames [inicio, fim) of each press; both press Return in
// one frame.
struct CasoDuas {
    const char* nome;
    int quadroDoReturn;
    std::vector<std::pair<int, int>> apertos;
};

void PrintTo(const CasoDuas& caso, std::ostream* os) { *os << caso.nome; }

class DuasPartidas : public ::testing::TestWithParam<CasoDuas> {};

bool ligadasNoQuadro(const CasoDuas& caso, int quadro) {
    const auto vezes =
        std::count_if(caso.apertos.begin(), caso.apertos.end(), [quadro](const auto& a) { return quadro >= a.first; });
    return vezes % 2 == 1;
}

bool apertandoNoQuadro(const CasoDuas& caso, int quadro) {
    return std::any_of(caso.apertos.begin(), caso.apertos.end(),
                       [quadro](const auto& a) { return quadro >= a.first && quadro < a.second; });
}

// The pictures are read back from the GL driver, which is what costs: every
// frame a few frames around each press, and every eighth frame elsewhere.
bool olharNoQuadro(const CasoDuas& caso, int quadro) {
    return quadro % 8 == 0 || std::any_of(caso.apertos.begin(), caso.apertos.end(), [quadro](const auto& a) {
               return quadro >= a.first - 2 && quadro < a.second + 3;
           });
}

bool mesmaCor(const sf::Uint8* p, sf::Color cor) { return p[0] == cor.r && p[1] == cor.g && p[2] == cor.b; }

bool semCor(const sf::Image& imagem, sf::Color cor) {
    const sf::Uint8* p = imagem.getPixelsPtr();
    const std::size_t n = static_cast<std::size_t>(imagem.getSize().x) * imagem.getSize().y;
    for (std::size_t k = 0; k < n; ++k)
        if (mesmaCor(p + 4 * k, cor))
            return false;
    return true;
}

// The pixels where the marked frame differs; -1 if one of them is not a dot
// (the dots' colour) over a blue, green or yellow pixel of the plain frame.
int pontosSobreBlocos(const sf::Image& marcada, const sf::Image& lisa) {
    const sf::Uint8* m = marcada.getPixelsPtr();
    const sf::Uint8* l = lisa.getPixelsPtr();
    const std::size_t n = static_cast<std::size_t>(lisa.getSize().x) * lisa.getSize().y;
    int diferentes = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (std::memcmp(m + 4 * k, l + 4 * k, 4) == 0)
            continue;
        const bool sobreBloco = mesmaCor(l + 4 * k, sf::Color::Blue) || mesmaCor(l + 4 * k, sf::Color::Green) ||
                                mesmaCor(l + 4 * k, sf::Color::Yellow);
        if (!mesmaCor(m + 4 * k, M_COR) || !sobreBloco)
            return -1;
        ++diferentes;
    }
    return diferentes;
}

// Frame by frame: the rules go the same way in both runs; while the marks are
// off the two pictures (where looked at) are the same and hold no pixel of the dots' colour,
// every block and the paddle drawn plain; while they are on, the only
// difference is dots on blue, green and yellow pixels.
TEST_P(DuasPartidas, OffIsThePlainPictureOnOnlyAddsDots) {
    const CasoDuas& caso = GetParam();
    Partida semC(17);
    Partida comC(17);
    for (Partida* p : {&semC, &comC}) {
        // Everything into the left column, so it fills and moves down; every
        // fifth block is let go.
        p->rota = [](int) { return 1; };
        p->plano = [](const Lancamento& l) { return l.numero % 5 == 4 ? Plano{Plano::LONGE, 0} : Plano{}; };
    }
    int comPontos = 0;
    int ligadasEmJogo = 0;
    for (int quadro = 1; quadro <= 800; ++quadro) {
        SCOPED_TRACE("frame " + std::to_string(quadro));
        for (Partida* p : {&semC, &comC}) {
            p->teclas.soltar({K::Return, K::C});
            if (quadro == caso.quadroDoReturn)
                p->teclas.segurar({K::Return});
        }
        if (apertandoNoQuadro(caso, quadro))
            comC.teclas.segurar({K::C});
        // The runs share the C library's generator: seeded alike before
        // every frame, they draw alike.
        std::srand(static_cast<unsigned int>(quadro));
        ASSERT_TRUE(semC.quadro());
        const bool olhar = olharNoQuadro(caso, quadro);
        const sf::Image lisa = olhar ? semC.tela() : sf::Image();
        std::srand(static_cast<unsigned int>(quadro));
        ASSERT_TRUE(comC.quadro());
        const sf::Image outra = olhar ? comC.tela() : sf::Image();
        ASSERT_EQ(comC.foto(), semC.foto());
        if (!olhar)
            continue;

        ASSERT_TRUE(semCor(lisa, M_COR));
        const Jogo& j = semC.jogo();
        if (j.gameState == JOGANDO) {
            ASSERT_EQ(contarPontos(lisa, dentro(j.p1), corDoTipo(j.p1.getTipo())), 0);
            for (int s = 0; s < j.ativos; ++s) {
                const Bloco& b = j.Blocos[s];
                if (b.y() > 16 && b.y() < 432 && b.x() < J_LARGURA) {
                    ASSERT_EQ(contarPontos(lisa, dentro(b), corDoTipo(b.getTipo())), 0) << "slot " << s;
                }
            }
        }
        if (!ligadasNoQuadro(caso, quadro)) {
            ASSERT_TRUE(iguais(outra, lisa));
            continue;
        }
        const int pontos = pontosSobreBlocos(outra, lisa);
        ASSERT_GE(pontos, 0) << "something else than dots on blocks changed";
        comPontos += pontos > 0 ? 1 : 0;
        ligadasEmJogo += j.gameState == JOGANDO ? 1 : 0;
    }
    EXPECT_EQ(semC.jogo().gameState, JOGANDO) << "the runs should stay in play to compare";
    EXPECT_TRUE(semC.jogo().fila_1.Cheio()) << "the left column should have filled";
    EXPECT_EQ(comPontos, ligadasEmJogo) << "every frame of play with the marks on shows them, at least on the paddle";
}

const CasoDuas casosDuas[] = {
    {"NeverPressed", 1, {}},
    {"OnAndOffInTheMenu", 10, {{2, 4}, {6, 7}}},
    {"OnInTheMenuOffDuringPlay", 10, {{2, 4}, {500, 501}}},
    {"OnAndOffDuringPlay", 1, {{100, 130}, {400, 401}}},
    // On again after the left column is full, and left on.
    {"ThreePressesDuringPlay", 1, {{60, 61}, {200, 260}, {650, 652}}},
};

INSTANTIATE_TEST_SUITE_P(Roteiros, DuasPartidas, ::testing::ValuesIn(casosDuas),
                         [](const ::testing::TestParamInfo<CasoDuas>& info) { return std::string(info.param.nome); });

// ---- For the eyes they are for ----

// The simulations of Machado, Oliveira and Fernandes (2009) at severity 1,
// applied to linear RGB.
using Matriz = std::array<float, 9>;

struct Deficiencia {
    const char* nome;
    Matriz matriz;
    // Whether the plain green and yellow already look alike to it.
    bool confundeVerdeEAmarelo;
};

float linear(float c) {
    c /= 255;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float deLinear(float c) {
    c = std::min(1.0f, std::max(0.0f, c));
    return 255 * (c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f);
}

// The luma of the colour as the simulated eye sees it.
float lumaVista(const Matriz& m, sf::Color cor) {
    const float r = linear(cor.r);
    const float g = linear(cor.g);
    const float b = linear(cor.b);
    return luma(deLinear(m[0] * r + m[1] * g + m[2] * b), deLinear(m[3] * r + m[4] * g + m[5] * b),
                deLinear(m[6] * r + m[7] * g + m[8] * b));
}

// The share of the pixels of two same-sized areas whose luma, as seen, is
// more than 40 apart.
float parteDiferente(const Matriz& m, const sf::Image& a, sf::IntRect areaA, const sf::Image& b, sf::IntRect areaB) {
    int diferentes = 0;
    for (int y = 0; y < areaA.height; ++y)
        for (int x = 0; x < areaA.width; ++x) {
            const sf::Color ca =
                a.getPixel(static_cast<unsigned int>(areaA.left + x), static_cast<unsigned int>(areaA.top + y));
            const sf::Color cb =
                b.getPixel(static_cast<unsigned int>(areaB.left + x), static_cast<unsigned int>(areaB.top + y));
            if (std::abs(lumaVista(m, ca) - lumaVista(m, cb)) > 40)
                ++diferentes;
        }
    return static_cast<float>(diferentes) / static_cast<float>(areaA.width * areaA.height);
}

// A green block at x 80 and a yellow one at x 240, whole pixels both, in
// their first frame (centre y 40); the paddle at x 160 in the given kind.
sf::Image verdeEAmarelo(bool marcas, int tipoDoPaddle) {
    Partida p(1);
    if (marcas)
        apertarC(p);
    p.comecar();
    Jogo& j = p.jogo();
    j.Blocos[0] = Bloco(2, 0.25f);
    j.Blocos[1] = Bloco(3, 0.75f);
    j.i = 2;
    j.ativos = 2;
    p.teclas.segurar({digito(tipoDoPaddle)});
    p.quadro();
    return p.tela();
}

const sf::IntRect BLOCO_VERDE(64, 24, 32, 32);
const sf::IntRect BLOCO_AMARELO(224, 24, 32, 32);
const sf::IntRect PADDLE(120, 450, 80, 20);

void PrintTo(const Deficiencia& d, std::ostream* os) { *os << d.nome; }

class Daltonismo : public ::testing::TestWithParam<Deficiencia> {};

// With the marks, a green block and a yellow one (and the paddle in green and
// in yellow) differ in a good share of their pixels for every simulated eye;
// without them they look the same to the red-green deficiencies.
TEST_P(Daltonismo, MarksTellGreenFromYellow) {
    const Deficiencia& d = GetParam();
    const Matriz& m = d.matriz;
    std::array<float, 2> blocos{};
    std::array<float, 2> paddles{};
    for (const bool marcas : {false, true}) {
        const sf::Image paddleVerde = verdeEAmarelo(marcas, 2);
        const sf::Image paddleAmarelo = verdeEAmarelo(marcas, 3);
        ASSERT_EQ(paddleVerde.getPixel(80, 40), sf::Color::Green);
        ASSERT_EQ(paddleVerde.getPixel(240, 40), marcas ? M_COR : sf::Color::Yellow);
        blocos[marcas] = parteDiferente(m, paddleVerde, BLOCO_VERDE, paddleVerde, BLOCO_AMARELO);
        paddles[marcas] = parteDiferente(m, paddleVerde, PADDLE, paddleAmarelo, PADDLE);
    }
    std::cout << "[ " << d.nome << " ] share of pixels more than 40 apart in luma, green against yellow: block "
              << blocos[0] << " plain, " << blocos[1] << " marked; paddle " << paddles[0] << " plain, " << paddles[1]
              << " marked\n";

    const float CLARAMENTE = 0.08f; // about ten rows of a dot's width on a 32 x 32 block
    EXPECT_GE(blocos[1], CLARAMENTE);
    EXPECT_GE(paddles[1], CLARAMENTE * 0.75f) << "the paddle is larger than its dots";
    if (d.confundeVerdeEAmarelo) {
        EXPECT_LE(blocos[0], 0.01f);
        EXPECT_LE(paddles[0], 0.01f);
    } else {
        EXPECT_GE(blocos[0], 0.9f);
        EXPECT_GE(paddles[0], 0.9f);
    }
}

const Deficiencia deficiencias[] = {
    {"Deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f},
     true},
    {"Protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f},
     true},
    // Tritanopes tell green from yellow by the red in yellow; the marks must
    // not take that away.
    {"Tritanopia",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f},
     false},
};

INSTANTIATE_TEST_SUITE_P(Simulacoes, Daltonismo, ::testing::ValuesIn(deficiencias),
                         [](const ::testing::TestParamInfo<Deficiencia>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
