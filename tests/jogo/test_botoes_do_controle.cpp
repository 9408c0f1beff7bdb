// The menu and the paused screen show the pad's buttons once the last new
// press came from the pad, and the keys again at the next key press: scripts
// of held keys and pad buttons, frame by frame, with the pad's pictures read
// from a folder of their own as the game reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "lib/teclado.h"
#include "tests/jogo/partida.h"

namespace {

namespace fs = std::filesystem;
using K = sf::Keyboard;

// The pad's pictures, each one colour no other screen uses.
const sf::Color COR_MENU_CONTROLE(20, 120, 60);
const sf::Color COR_PAINEL_CONTROLE(60, 30, 90);

Controle pad(std::initializer_list<unsigned int> botoes, float povX = 0, float eixoX = 0) {
    Controle c;
    c.conectado = true;
    for (const unsigned int b : botoes)
        c.botoes[b] = true;
    c.povX = povX;
    c.eixoX = eixoX;
    return c;
}
const Controle SEM_PAD{};

// What a frame shows: the menu or the paused panel, with the keys or the
// pad's buttons; in play, whatever play draws; nothing new at all.
enum class Ve { MENU_TECLAS, MENU_BOTOES, PAINEL_TECLAS, PAINEL_BOTOES, JOGO, NADA };

const char* nome(Ve ve) {
    switch (ve) {
    case Ve::MENU_TECLAS: return "the menu with the keys";
    case Ve::MENU_BOTOES: return "the menu with the pad's buttons";
    case Ve::PAINEL_TECLAS: return "the panel with the keys";
    case Ve::PAINEL_BOTOES: return "the panel with the pad's buttons";
    case Ve::JOGO: return "play";
    case Ve::NADA: return "nothing drawn";
    }
    return "?";
}

// One frame of a script: the keys and the pad as held in it, and what it
// must show.
struct Passo {
    std::vector<K::Key> teclas;
    Controle controle;
    Ve ve;
};

struct Roteiro {
    const char* nome;
    std::vector<Passo> passos;
};

void PrintTo(const Roteiro& r, std::ostream* os) { *os << r.nome; }

class PastaComImagens : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.entrar("quadrilo-botoes"));
        fs::create_directories(pasta.caminho() / "lib");
    }

    // The pad's two pictures, as the game's would be: the menu whole, the
    // paused screen's panel with the two state words under it.
    void escreverImagens() {
        sf::Image menu;
        menu.create(LARGURA, ALTURA, COR_MENU_CONTROLE);
        ASSERT_TRUE(menu.saveToFile((pasta.caminho() / "lib" / "menu_controle.png").string()));
        sf::Image pausa;
        pausa.create(480, 430, sf::Color::Transparent);
        pintar(pausa, PAINEL, COR_PAINEL_CONTROLE);
        pintar(pausa, PALAVRA_LIGADO, COR_LIGADO);
        pintar(pausa, PALAVRA_DESLIGADO, COR_DESLIGADO);
        ASSERT_TRUE(pausa.saveToFile((pasta.caminho() / "lib" / "pausa_controle.png").string()));
    }

    static void pintar(sf::Image& imagem, const sf::IntRect& peca, sf::Color cor) {
        for (int y = peca.top; y < peca.top + peca.height; ++y)
            for (int x = peca.left; x < peca.left + peca.width; ++x)
                imagem.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), cor);
    }

    PastaDeTrabalho pasta;
};

// What the last frame shows, told by a pixel of the menu and one of the
// panel: the field has neither colour.
Ve visto(Partida& p) {
    if (!p.jogo().desenhou)
        return Ve::NADA;
    const sf::Image tela = p.tela();
    const sf::Vector2f meio = LUGAR_DO_PAINEL + sf::Vector2f(240, 100);
    const sf::Color painel = tela.getPixel(static_cast<unsigned>(meio.x), static_cast<unsigned>(meio.y));
    const sf::Color canto = tela.getPixel(10, 10);
    if (painel == COR_PAINEL)
        return Ve::PAINEL_TECLAS;
    if (painel == COR_PAINEL_CONTROLE)
        return Ve::PAINEL_BOTOES;
    if (canto == COR_MENU)
        return Ve::MENU_TECLAS;
    if (canto == COR_MENU_CONTROLE)
        return Ve::MENU_BOTOES;
    return Ve::JOGO;
}

void jogar(Partida& p, const std::vector<Passo>& passos) {
    int q = 0;
    for (const Passo& passo : passos) {
        p.teclas.soltarTodas();
        for (const K::Key t : passo.teclas)
            p.teclas.segurar({t});
        p.controle = passo.controle;
        ASSERT_TRUE(p.quadro()) << "frame " << q;
        EXPECT_STREQ(nome(visto(p)), nome(passo.ve)) << "frame " << q;
        ++q;
    }
}

class BotoesDoControle : public PastaComImagens, public ::testing::WithParamInterface<Roteiro> {};

TEST_P(BotoesDoControle, ShowTheHandThatPressedLast) {
    escreverImagens();
    Partida p(31);
    jogar(p, GetParam().passos);
}

// In each script, a still screen is drawn again only in the frame its
// picture changes.
const Controle A = pad({BOTAO_A});
const Controle X = pad({BOTAO_X});
const Controle START = pad({BOTAO_START});
const Roteiro ROTEIROS[] = {
    {"AtTheMenu",
     {
         {{}, SEM_PAD, Ve::MENU_TECLAS},
         {{}, pad({}), Ve::NADA}, // plugged in, nothing pressed
         {{}, pad({}), Ve::NADA},
         {{}, A, Ve::MENU_BOTOES},
         {{}, A, Ve::NADA}, // held on
         {{}, pad({}), Ve::NADA},
         {{K::Left}, pad({}), Ve::MENU_TECLAS},
         {{K::Left}, pad({}), Ve::NADA},
         {{K::Left}, A, Ve::MENU_BOTOES}, // a new press of the pad's, the key held on
         {{}, A, Ve::NADA},
         {{K::C}, A, Ve::MENU_TECLAS},           // C switches the marks: a key all the same
         {{}, A, Ve::NADA},                      // the pad's button held on is no new press
         {{}, pad({}, 0, -39), Ve::NADA},        // the stick inside its dead zone
         {{}, pad({}, 0, -41), Ve::MENU_BOTOES}, // and past it
         {{}, pad({}), Ve::NADA},
         {{K::Num1}, pad({}), Ve::MENU_TECLAS},
         {{}, pad({}, 100), Ve::MENU_BOTOES}, // the d-pad
         {{K::Right}, X, Ve::MENU_TECLAS},    // both in one frame: the keyboard's
         {{}, SEM_PAD, Ve::NADA},             // pulled out
     }},
    {"APadPluggedInWithAButtonHeld",
     {
         {{}, SEM_PAD, Ve::MENU_TECLAS},
         {{}, A, Ve::NADA},
         {{}, A, Ve::NADA},
         {{}, pad({}), Ve::NADA},
         {{}, A, Ve::MENU_BOTOES},
         {{K::Left}, SEM_PAD, Ve::MENU_TECLAS}, // pulled out, and a key
         {{}, X, Ve::NADA},                     // plugged in again with X held
         {{}, X, Ve::NADA},
         {{}, pad({}), Ve::NADA},
         {{}, X, Ve::MENU_BOTOES},
     }},
    {"ThePausedPanel",
     {
         {{}, SEM_PAD, Ve::MENU_TECLAS},
         // The frame that starts play draws it over the menu.
         {{K::Return}, pad({}), Ve::MENU_TECLAS},
         {{}, pad({}), Ve::JOGO},
         {{K::P}, pad({}), Ve::PAINEL_TECLAS},
         {{}, pad({}), Ve::NADA},
         {{}, X, Ve::PAINEL_BOTOES},
         {{}, X, Ve::NADA},
         {{}, pad({}), Ve::NADA},
         {{K::Left}, pad({}), Ve::PAINEL_TECLAS},
         {{}, pad({}), Ve::NADA},
         {{}, pad({}, 100), Ve::PAINEL_BOTOES},
         {{K::P}, pad({}), Ve::JOGO}, // play on: the keyboard's press
         {{}, pad({}), Ve::JOGO},
         {{}, START, Ve::PAINEL_BOTOES}, // the pad's Start pauses with its buttons
         {{}, pad({}), Ve::NADA},
         {{K::M}, pad({}), Ve::PAINEL_TECLAS}, // M: the sound's word, and the keys
         {{}, pad({}), Ve::NADA},
         {{}, START, Ve::JOGO},
         {{}, pad({}), Ve::JOGO}, // in play nothing shows the hand
         {{K::P}, pad({}), Ve::PAINEL_TECLAS},
     }},
    {"StartFromTheMenuWithThePad",
     {
         {{}, pad({}), Ve::MENU_TECLAS},
         {{}, START, Ve::MENU_TECLAS}, // under play, as it was shown
         {{}, pad({}), Ve::JOGO},
         {{}, START, Ve::PAINEL_BOTOES},
     }},
};

INSTANTIATE_TEST_SUITE_P(Roteiros, BotoesDoControle, ::testing::ValuesIn(ROTEIROS),
                         [](const ::testing::TestParamInfo<Roteiro>& info) { return std::string(info.param.nome); });

// A keyboard player's game reads exactly today's pictures: the pad's are not
// read for a pad plugged in, in the menu, play or the pause.
TEST_F(PastaComImagens, AKeyboardPlayerNeverReadsThePadsPictures) {
    escreverImagens();
    Partida p(32);
    p.controle = pad({});
    jogar(p, {{{}, pad({}), Ve::MENU_TECLAS},
              {{K::Return}, pad({}), Ve::MENU_TECLAS},
              {{K::P}, pad({}), Ve::PAINEL_TECLAS},
              {{}, pad({}), Ve::NADA},
              {{K::P}, pad({}), Ve::JOGO}});
    EXPECT_FALSE(p.jogo().leuMenuControle);
    EXPECT_FALSE(p.jogo().leuPausaControle);
    EXPECT_EQ(p.jogo().menu_controle.getSize().x, 0u);
    EXPECT_EQ(p.jogo().pausa_controle.getSize().x, 0u);
}

// Each of the pad's pictures is read the first time a pad press needs it,
// and once: the menu's at the menu, the panel's only once play pauses. Start
// pressed first leaves the menu for play at once, and the menu is not read
// for the one frame play draws over it.
TEST_F(PastaComImagens, ThePadsPicturesAreReadWhenFirstNeeded) {
    escreverImagens();
    {
        Partida p(33);
        jogar(p, {{{}, SEM_PAD, Ve::MENU_TECLAS}, {{}, START, Ve::MENU_TECLAS}});
        EXPECT_FALSE(p.jogo().leuMenuControle) << "Start from the menu";
    }
    Partida p(33);
    jogar(p, {{{}, SEM_PAD, Ve::MENU_TECLAS}, {{}, pad({}), Ve::NADA}});
    EXPECT_FALSE(p.jogo().leuMenuControle);
    jogar(p, {{{}, A, Ve::MENU_BOTOES}});
    EXPECT_TRUE(p.jogo().leuMenuControle);
    EXPECT_FALSE(p.jogo().leuPausaControle);
    // Gone from the file, the picture is not read again: it is held.
    fs::remove(pasta.caminho() / "lib" / "menu_controle.png");
    fs::remove(pasta.caminho() / "lib" / "pausa_controle.png");
    jogar(p, {{{K::Left}, pad({}), Ve::MENU_TECLAS}, {{}, A, Ve::MENU_BOTOES}, {{}, START, Ve::MENU_BOTOES}});
    EXPECT_EQ(p.jogo().menu_controle.getSize().x, 0u) << "the menu's pictures go once play starts";
    EXPECT_FALSE(p.jogo().leuPausaControle);
    escreverImagens();
    jogar(p, {{{}, pad({}), Ve::JOGO}, {{}, START, Ve::PAINEL_BOTOES}});
    EXPECT_TRUE(p.jogo().leuPausaControle);
}

// Without the pad's pictures (missing, or not pictures), the keys' ones
// show in their place: never a black menu or a panel left out.
TEST_F(PastaComImagens, WithoutThePadsPicturesTheKeysShow) {
    for (const bool existe : {false, true}) {
        SCOPED_TRACE(existe ? "not a picture" : "missing");
        if (existe)
            for (const char* nome : {"menu_controle.png", "pausa_controle.png"})
                std::ofstream((pasta.caminho() / "lib" / nome).string()) << "this is no picture\n";
        Partida p(34);
        jogar(p, {{{}, SEM_PAD, Ve::MENU_TECLAS},
                  {{}, pad({}), Ve::NADA},
                  {{}, A, Ve::MENU_TECLAS},
                  {{}, START, Ve::MENU_TECLAS},
                  {{}, pad({}), Ve::JOGO},
                  {{}, START, Ve::PAINEL_TECLAS}});
    }
}

// The outcome screens show no control: a press of either hand draws
// nothing again.
TEST_F(PastaComImagens, TheOutcomeScreensDoNotChange) {
    escreverImagens();
    for (const int estado : {PERDEU, VENCEU}) {
        SCOPED_TRACE(estado == PERDEU ? "lost" : "won");
        Partida p(35);
        ASSERT_TRUE(levarAoEstado(p, estado));
        p.teclas.soltarTodas();
        p.rodar(2);
        jogar(p, {{{}, A, Ve::NADA}, {{}, pad({}), Ve::NADA}, {{K::Left}, pad({}), Ve::NADA}, {{}, X, Ve::NADA}});
        EXPECT_FALSE(p.jogo().leuMenuControle);
        EXPECT_FALSE(p.jogo().leuPausaControle);
    }
}

} // namespace
