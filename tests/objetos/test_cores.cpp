/*
 * Checks the colours of blocks, paddle and life markers by drawing them and reading pixels back.
 * The helpers clear a shared window, draw one object and sample its centre. A block takes its
 * colour from its kind when it is drawn, so a test that needs an earlier colour must draw first.
 * The paddle takes its colour from the digit keys in updateMov, and its setTipo leaves the colour
 * alone.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "lib/classes.h"
#include "tests/apoio/apoio.h"

// The colours as they reach the screen: a few pixels of the hidden test
// window's back buffer, under Xvfb.

namespace {

using K = sf::Keyboard;

// The window is shared between draws, so what an earlier one left would show up in the sampled
// pixel if it were not cleared.
sf::RenderWindow& limpa() {
    sf::RenderWindow& janela = janelaDeTeste();
    janela.clear(sf::Color::Black);
    return janela;
}

// The colour at the centre of a block drawn alone on a black window.
sf::Color corDesenhada(Bloco& b) {
    // The centre must lie inside the window with no negative coordinate, since it is cast to
    // unsigned for getPixel. The cast also drops any fraction.
    sf::RenderWindow& janela = limpa();
    b.Desenhar(janela);
    return capturar(janela).getPixel(static_cast<unsigned>(b.x()), static_cast<unsigned>(b.y()));
}

sf::Color corDoPaddle(Player& p) {
    sf::RenderWindow& janela = limpa();
    p.Desenhar(janela);
    return capturar(janela).getPixel(static_cast<unsigned>(p.x()), static_cast<unsigned>(p.y()));
}

} // namespace

// Readable colours in failure messages.
namespace sf {
// It sits in namespace sf because GoogleTest finds PrintTo by the argument's namespace. The casts
// to int matter: the channels are 8-bit and would otherwise be printed as characters.
void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
}
} // namespace sf

// The case printers below stream a colour with <<, which does not look for PrintTo, so this passes
// it on.
std::ostream& operator<<(std::ostream& os, const sf::Color& c) {
    sf::PrintTo(c, &os);
    return os;
}

struct CasoCor {
    int tipo;
    sf::Color cor;
};

std::ostream& operator<<(std::ostream& os, const CasoCor& c) { return os << "kind " << c.tipo << " -> " << c.cor; }

class CorDoBloco : public ::testing::TestWithParam<CasoCor> {};

// A fresh block gets its kind's colour on its first Desenhar.
TEST_P(CorDoBloco, KindDecidesTheColour) {
    Bloco b(GetParam().tipo, 0.5f);
    EXPECT_EQ(corDesenhada(b), GetParam().cor);
}

INSTANTIATE_TEST_SUITE_P(Tipos, CorDoBloco,
                         ::testing::Values(CasoCor{1, sf::Color::Blue}, CasoCor{2, sf::Color::Green},
                                           CasoCor{3, sf::Color::Yellow}, CasoCor{4, sf::Color::Red},
                                           // Never coloured: the library's default fill.
                                           CasoCor{9, sf::Color::White}, CasoCor{0, sf::Color::White}));

TEST(Cores, UnknownKindKeepsTheFillItHad) {
    Bloco b(2, 0.5f);
    // This draw is what turns the fill green. Without it the block would still have the default
    // white when its kind becomes unknown.
    ASSERT_EQ(corDesenhada(b), sf::Color::Green);
    b.setTipo(9);
    EXPECT_EQ(corDesenhada(b), sf::Color::Green);
    b.setTipo(-1);
    EXPECT_EQ(corDesenhada(b), sf::Color::Green);
}

TEST(Cores, BlockColourFollowsTheKindAtTheNextDraw) {
    Bloco b; // blue
    // Drawing blue first shows that a later kind replaces a colour already applied, not just the
    // default fill.
    ASSERT_EQ(corDesenhada(b), sf::Color::Blue);
    b.setTipo(3);
    EXPECT_EQ(corDesenhada(b), sf::Color::Yellow);
    b.setTipo(4);
    EXPECT_EQ(corDesenhada(b), sf::Color::Red);
}

TEST(Cores, CopiesCarryTheColour) {
    Bloco amarelo(3, 0.25f);
    // The fill must be yellow before the copies are made, since kind 9 will not colour them
    // afterwards.
    ASSERT_EQ(corDesenhada(amarelo), sf::Color::Yellow);
    amarelo.setTipo(9); // from now on only the fill tells its colour
    Bloco copia(amarelo);
    // This block has never been drawn, so its yellow can only come from the assigned fill.
    Bloco atribuido(1, 0.75f);
    atribuido = amarelo;
    EXPECT_EQ(corDesenhada(copia), sf::Color::Yellow);
    EXPECT_EQ(corDesenhada(atribuido), sf::Color::Yellow);
}

struct CasoPaddle {
    std::vector<K::Key> teclas;
    sf::Color cor;
};

// Keys are printed as their numeric codes, because the enum has no names to print.
std::ostream& operator<<(std::ostream& os, const CasoPaddle& c) {
    os << "keys {";
    for (K::Key k : c.teclas)
        os << ' ' << static_cast<int>(k);
    return os << " } -> " << c.cor;
}

class CorDoPaddle : public ::testing::TestWithParam<CasoPaddle> {};

TEST_P(CorDoPaddle, DigitKeysSetTheColour) {
    Player p;
    Teclas t;
    // Each call adds to the keys already held, so the single updateMov below sees the whole set at
    // once.
    for (K::Key k : GetParam().teclas)
        t.segurar({k});
    p.updateMov(t.leitor());
    EXPECT_EQ(corDoPaddle(p), GetParam().cor);
}

// When several digits are held the highest one decides: 1 with 2 gives green, and adding 3 gives
// yellow. With none held the paddle keeps its initial blue.
INSTANTIATE_TEST_SUITE_P(Teclas, CorDoPaddle,
                         ::testing::Values(CasoPaddle{{}, sf::Color::Blue}, CasoPaddle{{K::Num1}, sf::Color::Blue},
                                           CasoPaddle{{K::Num2}, sf::Color::Green},
                                           CasoPaddle{{K::Num3}, sf::Color::Yellow},
                                           CasoPaddle{{K::Num1, K::Num2}, sf::Color::Green},
                                           CasoPaddle{{K::Num2, K::Num3}, sf::Color::Yellow},
                                           CasoPaddle{{K::Num1, K::Num2, K::Num3}, sf::Color::Yellow}));

TEST(Cores, PaddleGoesBackToBlueWithOne) {
    Player p;
    Teclas t;
    t.segurar({K::Num3});
    p.updateMov(t.leitor());
    ASSERT_EQ(corDoPaddle(p), sf::Color::Yellow);
    // If 3 stayed held it would win over 1 and the paddle would remain yellow.
    t.soltarTodas();
    t.segurar({K::Num1});
    p.updateMov(t.leitor());
    EXPECT_EQ(corDoPaddle(p), sf::Color::Blue);
}

TEST(Cores, PaddleSetTipoLeavesTheColour) {
    Player p;
    p.setTipo(3);
    EXPECT_EQ(corDoPaddle(p), sf::Color::Blue);
    Teclas t;
    t.segurar({K::Num2});
    p.updateMov(t.leitor());
    // The kind goes back to 1 but the green from the key must remain, so the colour cannot be
    // derived from the kind at drawing time.
    p.setTipo(1);
    EXPECT_EQ(corDoPaddle(p), sf::Color::Green);
}

struct CasoVidas {
    int vidas;
    int marcadores; // drawn from the lowest up
};

std::ostream& operator<<(std::ostream& os, const CasoVidas& c) {
    return os << c.vidas << " lives -> " << c.marcadores << " markers";
}

class MarcadoresDeVida : public ::testing::TestWithParam<CasoVidas> {};

TEST_P(MarcadoresDeVida, OneRedMarkerALife) {
    // The life-marker set-up of the play set-up.
    Bloco Vidas[3];
    // The array runs from the lowest marker up, 40 pixels apart. The expected count relies on this
    // order, as marker k must show when k is less than the count.
    Vidas[0].setPos(588, 418);
    Vidas[1].setPos(588, 378);
    Vidas[2].setPos(588, 338);
    for (Bloco& v : Vidas)
        v.setTipo(4);
    Player p;
    p.setVidas(GetParam().vidas);

    sf::RenderWindow& janela = limpa();
    DesenharVidas(p, Vidas, janela);
    const sf::Image tela = capturar(janela);

    // The markers' centres, in the same order as the array.
    const unsigned alturas[] = {418, 378, 338};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(tela.getPixel(588, alturas[k]), k < GetParam().marcadores ? sf::Color::Red : sf::Color::Black)
            << "marker " << k << " with " << GetParam().vidas << " lives";
    // Between the markers the window stays clear, and they stay in place.
    EXPECT_EQ(tela.getPixel(588, 398), sf::Color::Black);
    // Markers reach 16 from their centres, so 378 ends at 394 and 418 starts at 402; 398 is in the
    // middle of that gap, and 358 likewise in the upper one.
    EXPECT_EQ(tela.getPixel(588, 358), sf::Color::Black);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Vidas[k].getPos(), sf::Vector2f(588, alturas[k]));
}

// Markers appear only for 1 to 3 lives. Counts of zero or less draw none, and neither do 4 or 100:
// the row is not capped at three.
INSTANTIATE_TEST_SUITE_P(Vidas, MarcadoresDeVida,
                         ::testing::Values(CasoVidas{3, 3}, CasoVidas{2, 2}, CasoVidas{1, 1}, CasoVidas{0, 0},
                                           CasoVidas{-1, 0}, CasoVidas{-40, 0}, CasoVidas{4, 0}, CasoVidas{100, 0}));
