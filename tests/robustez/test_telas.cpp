// The screens drawn from bad and odd images, in the game's own process:
// the won screen cannot be reached by the real binary in a test (its blocks
// come from the clock), so all three are checked here, next to imagens.sh.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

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
        ASSERT_TRUE(pasta.entrar("quadrilo-telas"));
        fs::create_directories(pasta.caminho() / "lib");
        for (const char* nome : {"menu", "game_over", "game_win", "pausa"})
            escrever(pasta.caminho() / "lib" / (std::string(nome) + ".png"), GetParam().tipo);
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

    PastaDeTrabalho pasta;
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

// ---- A language's pictures, and the English ones they fall back on ----

// Each screen's English picture is one colour and the German one another:
// the screen shows the German picture when it is good, and the English one
// when the German is missing, empty, cut short or no picture at all; never
// a black screen, never the paused panel left out.
const sf::Color INGLES(200, 0, 200);
const sf::Color ALEMAO(0, 150, 0);

struct CasoDoIdioma {
    const char* tela; // the picture's name, less .png
    const char* nome;
    bool boa;  // lib/de/ holds a good picture for it, or else one of this kind:
    Tipo tipo; // missing, empty, truncated or not an image
};

void PrintTo(const CasoDoIdioma& c, std::ostream* os) { *os << c.tela << "_" << c.nome; }

class TelasDoIdioma : public ::testing::TestWithParam<CasoDoIdioma> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.entrar("quadrilo-idioma"));
        fs::create_directories(pasta.caminho() / "lib" / "de");
        for (const char* nome : {"menu", "game_over", "game_win", "pausa"}) {
            const fs::path ingles = pasta.caminho() / "lib" / (std::string(nome) + ".png");
            const fs::path alemao = pasta.caminho() / "lib" / "de" / (std::string(nome) + ".png");
            const bool pausa = std::string(nome) == "pausa";
            sf::Image img;
            img.create(pausa ? 480 : 640, pausa ? 430 : 480, INGLES);
            img.saveToFile(ingles.string());
            img.create(pausa ? 480 : 640, pausa ? 430 : 480, ALEMAO);
            if (std::string(nome) != GetParam().tela || GetParam().boa)
                img.saveToFile(alemao.string());
            else
                escrever(alemao, GetParam().tipo);
        }
    }
    PastaDeTrabalho pasta;
};

TEST_P(TelasDoIdioma, ShowTheLanguagesPictureOrTheEnglishOne) {
    const std::string tela = GetParam().tela;
    Jogo jogo;
    jogo.idioma = "de";
    carregarImagens(jogo);
    prepararJogo(jogo, 1);
    Teclas teclas;
    jogo.gameState = tela == "menu" ? MENU : tela == "game_over" ? PERDEU : tela == "game_win" ? VENCEU : JOGANDO;
    if (tela == "game_over")
        jogo.p1.setVidas(0);
    if (tela == "pausa")
        teclas.segurar({sf::Keyboard::P});
    sf::RenderWindow& janela = janelaDeTeste();
    ASSERT_TRUE(quadro(jogo, janela, teclas.leitor()));
    const sf::Image imagem = capturar(janela);
    // Inside the paused panel (at 80,40 on the field), clear of its words.
    const sf::Color visto = tela == "pausa" ? imagem.getPixel(100, 60) : imagem.getPixel(320, 240);
    const sf::Color esperado = GetParam().boa ? ALEMAO : INGLES;
    EXPECT_EQ(visto.toInteger(), esperado.toInteger())
        << "expected " << (GetParam().boa ? "the German" : "the English") << " picture";
}

std::vector<CasoDoIdioma> casosDoIdioma() {
    std::vector<CasoDoIdioma> casos;
    for (const char* tela : {"menu", "game_over", "game_win", "pausa"})
        for (const Caso c : {Caso{"good", Tipo::Ausente}, Caso{"missing", Tipo::Ausente}, Caso{"empty", Tipo::Vazia},
                             Caso{"truncated", Tipo::Truncada}, Caso{"not_an_image", Tipo::NaoImagem}})
            casos.push_back({tela, c.nome, std::string(c.nome) == "good", c.tipo});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Alemao, TelasDoIdioma, ::testing::ValuesIn(casosDoIdioma()),
                         [](const ::testing::TestParamInfo<CasoDoIdioma>& info) {
                             return std::string(info.param.tela) + "_" + info.param.nome;
                         });

} // namespace
