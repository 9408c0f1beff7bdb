// The screens drawn from bad and odd images, in the game's own process:
// the won screen cannot be reached by the real binary in a test (its blocks
// come from the clock), so all three are checked here, next to imagens.sh.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "lib/jogo.h"
#include "tests/apoio/apoio.h"

namespace {

namespace fs = std::filesystem;

const sf::Color COR(255, 0, 255);
const sf::Color OUTRA(32, 32, 128);

enum class Tipo { Ausente, Vazia, Truncada, NaoImagem, Pequena, Grande };

struct Caso {
    const char* nome;
    Tipo tipo;
};

// gtest names a case by this, instead of its bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// A picture of COR whose right half, from x = 320, is OUTRA.
sf::Image imagem(unsigned int largura, unsigned int altura) {
    sf::Image img;
    img.create(largura, altura, COR);
    for (unsigned int y = 0; y < altura; ++y)
        for (unsigned int x = 320; x < largura; ++x)
            img.setPixel(x, y, OUTRA);
    return img;
}

void escrever(const fs::path& arquivo, Tipo tipo) {
    switch (tipo) {
    case Tipo::Ausente: break;
    case Tipo::Vazia: std::ofstream(arquivo.string()); break;
    case Tipo::NaoImagem: std::ofstream(arquivo.string()) << "this is no picture\n"; break;
    case Tipo::Pequena: imagem(100, 50).saveToFile(arquivo.string()); break;
    case Tipo::Grande: imagem(3000, 2000).saveToFile(arquivo.string()); break;
    case Tipo::Truncada: {
        imagem(640, 480).saveToFile(arquivo.string());
        fs::resize_file(arquivo, fs::file_size(arquivo) / 2);
        break;
    }
    }
}

// What the screen must show at (x, y) for an image of this kind.
sf::Color esperado(Tipo tipo, unsigned int x, unsigned int y) {
    if (tipo == Tipo::Grande)
        return x < 320 ? COR : OUTRA;
    if (tipo == Tipo::Pequena && x < 100 && y < 50)
        return COR;
    return sf::Color::Black;
}

class Telas : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        anterior = fs::current_path();
        // A folder of its own: under Node every process has the same pid.
        std::string modelo = (fs::temp_directory_path() / "quadrilo-telas-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        dir = modelo;
        fs::create_directories(dir / "lib");
        for (const char* nome : {"menu", "game_over", "game_win", "pausa"})
            escrever(dir / "lib" / (std::string(nome) + ".png"), GetParam().tipo);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(anterior);
        fs::remove_all(dir);
    }

    // Draws one frame in the given state and compares the whole window.
    void conferir(int estado) {
        Jogo jogo;
        carregarImagens(jogo);
        prepararJogo(jogo, 1);
        jogo.gameState = estado;
        if (estado == PERDEU)
            jogo.p1.setVidas(0);
        sf::RenderWindow& janela = janelaDeTeste();
        Teclas nenhuma;
        ASSERT_TRUE(quadro(jogo, janela, nenhuma.leitor()));
        const sf::Image tela = capturar(janela);
        int erradas = 0;
        for (unsigned int y = 0; y < ALTURA; y += 7)
            for (unsigned int x = 0; x < LARGURA; x += 7)
                erradas += tela.getPixel(x, y) != esperado(GetParam().tipo, x, y) ? 1 : 0;
        EXPECT_EQ(erradas, 0) << "state " << estado;
    }

    fs::path anterior, dir;
};

// The paused screen's panel is cut from its picture: from one it cannot use,
// nothing is drawn over the dimmed field, and never a blank white box.
TEST_P(Telas, PausedScreenShowsNoBlankPanel) {
    Jogo jogo;
    carregarImagens(jogo);
    prepararJogo(jogo, 1);
    jogo.gameState = JOGANDO;
    Teclas p;
    p.segurar({sf::Keyboard::P});
    sf::RenderWindow& janela = janelaDeTeste();
    ASSERT_TRUE(quadro(jogo, janela, p.leitor()));
    ASSERT_TRUE(jogo.pausa.ligado());
    const sf::Image tela = capturar(janela);
    int brancas = 0;
    for (unsigned int y = 0; y < ALTURA; ++y)
        for (unsigned int x = 0; x < LARGURA; ++x)
            brancas += tela.getPixel(x, y) == sf::Color::White ? 1 : 0;
    EXPECT_EQ(brancas, 0);
}

TEST_P(Telas, MenuShowsWhatTheImageAllows) { conferir(MENU); }
TEST_P(Telas, LostScreenShowsWhatTheImageAllows) { conferir(PERDEU); }
TEST_P(Telas, WonScreenShowsWhatTheImageAllows) { conferir(VENCEU); }

INSTANTIATE_TEST_SUITE_P(Imagens, Telas,
                         ::testing::Values(Caso{"missing", Tipo::Ausente}, Caso{"empty", Tipo::Vazia},
                                           Caso{"truncated", Tipo::Truncada}, Caso{"not_an_image", Tipo::NaoImagem},
                                           Caso{"smaller", Tipo::Pequena}, Caso{"larger", Tipo::Grande}),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace
