// A frame of play reaches the window as one batch of triangles: it must fill
// exactly the pixels the objects' own draw calls fill, one after the other,
// at the first size and scaled.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <SFML/Graphics/RenderTexture.hpp>

#include "lib/classes.h"
#include "lib/fila.h"
#include "lib/lote.h"
#include "lib/marca.h"
#include "lib/tela.h"
#include "tests/apoio/apoio.h"

namespace {

// Every place a block can be in play, stacked so that they overlap (and the
// order shows), the columns, the lives and the paddle at each of its places
// and kinds, with the marks; drawn into Alvo as play draws.
template <class Alvo>
void cena(Alvo& alvo) {
    for (int k = 1; k <= 10; ++k)
        for (int passo = 0; passo < 57; ++passo) {
            Bloco b(1 + (k + passo) % 3, static_cast<float>(k / 10.5));
            for (int q = 0; q < passo; ++q)
                b.update();
            b.Desenhar(alvo);
            if (passo % 5 == 0)
                DesenharMarca(b, alvo);
        }
    Fila<Bloco> coluna;
    for (int k = 0; k < 12; ++k) {
        Bloco b(1 + k % 3, 0);
        b.setPos(432, static_cast<float>(438 - 42 * (k % 10)));
        coluna.Adicionar(b);
    }
    coluna.Desenhar(alvo);
    Marcas marcas;
    coluna.JuntarMarcas(marcas);
    marcas.Desenhar(alvo);
    Bloco vidas[3];
    for (int k = 0; k < 3; ++k) {
        vidas[k].setPos(588, static_cast<float>(418 - 40 * k));
        vidas[k].setTipo(4);
    }
    Player p;
    DesenharVidas(p, vidas, alvo);
    const sf::Keyboard::Key digitos[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3};
    for (int passo = 0; passo < 30; ++passo) {
        const sf::Keyboard::Key direcao = passo < 12 ? sf::Keyboard::Left : sf::Keyboard::Right;
        const sf::Keyboard::Key digito = digitos[passo % 3];
        p.updateMov([&](sf::Keyboard::Key t) { return t == direcao || t == digito; });
        p.Desenhar(alvo);
        DesenharMarca(p, alvo);
    }
}

bool iguais(const sf::Image& a, const sf::Image& b) {
    return a.getSize() == b.getSize() && std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(),
                                                     static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4) == 0;
}

// The scene drawn call by call, and as one batch, on the same target.
template <class Alvo>
void compararEm(Alvo& alvo, const std::function<sf::Image()>& ler) {
    alvo.clear(sf::Color::Black);
    cena(alvo);
    const sf::Image umAUm = ler();
    alvo.clear(sf::Color::Black);
    Lote lote;
    cena(lote);
    lote.Desenhar(alvo);
    const sf::Image emLote = ler();
    EXPECT_TRUE(iguais(umAUm, emLote));
    // Not a blank picture compared with itself: the lowest life is there.
    const sf::Vector2i vida = alvo.mapCoordsToPixel(sf::Vector2f(588, 418));
    EXPECT_EQ(umAUm.getPixel(static_cast<unsigned>(vida.x), static_cast<unsigned>(vida.y)), sf::Color::Red);
}

TEST(Lote, FillsThePixelsTheDrawCallsFillInTheWindow) {
    sf::RenderWindow& janela = janelaDeTeste();
    compararEm(janela, [&janela] { return capturar(janela); });
}

class LoteEscalado : public ::testing::TestWithParam<sf::Vector2u> {};

// Letterboxed into larger and odd sizes, as in a resized window or full
// screen, at whole and fractional scales.
TEST_P(LoteEscalado, FillsTheSamePixelsScaled) {
    janelaDeTeste(); // first: it keeps the GL driver loaded for the leak check
    sf::RenderTexture alvo;
    ASSERT_TRUE(alvo.create(GetParam().x, GetParam().y));
    alvo.setView(vistaDoCampo(GetParam()));
    compararEm(alvo, [&alvo] {
        alvo.display();
        return alvo.getTexture().copyToImage();
    });
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, LoteEscalado,
                         ::testing::Values(sf::Vector2u(1280, 1024), sf::Vector2u(960, 720), sf::Vector2u(1920, 1080),
                                           sf::Vector2u(500, 700)),
                         [](const ::testing::TestParamInfo<sf::Vector2u>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
