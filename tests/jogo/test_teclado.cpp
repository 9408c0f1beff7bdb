// The keyboard the frame reads: one snapshot of every key the game uses,
// checked against SFML's own per-key answer while the X server holds real
// keys (XTEST), with and without the keyboard focus.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <SFML/Window/Event.hpp>

#include "lib/teclado.h"
#include "lib/tela.h"

// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// The game's key by its SFML name.
const TeclaDoJogo& doJogo(sf::Keyboard::Key tecla) {
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (t.tecla == tecla)
            return t;
    throw std::out_of_range("not a key of the game");
}

// A key without a keysym is never found on the keyboard: it would read as
// never held, silently.
TEST(TeclasDoJogo, EveryKeyHasAKeysym) {
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        EXPECT_NE(XStringToKeysym(t.simbolo), static_cast<KeySym>(NoSymbol))
            << "key " << t.tecla << ": no X keysym named \"" << t.simbolo << "\"";
}

class Teclado : public ::testing::Test {
  protected:
    void SetUp() override {
        tela = XOpenDisplay(nullptr);
        ASSERT_NE(tela, nullptr);
        criarJanela(janela);
    }

    void TearDown() override {
        if (tela == nullptr)
            return;
        for (const TeclaDoJogo& n : TECLAS_DO_JOGO)
            segurar(n, false);
        XCloseDisplay(tela);
    }

    void segurar(const TeclaDoJogo& n, bool baixo) {
        const KeySym simbolo = XStringToKeysym(n.simbolo);
        const KeyCode codigo = simbolo == NoSymbol ? 0 : XKeysymToKeycode(tela, simbolo);
        if (codigo != 0)
            XTestFakeKeyEvent(tela, codigo, baixo ? True : False, 0);
        XSync(tela, False);
    }

    // Focus on our window, or on nothing of ours; true once SFML agrees.
    bool focar(bool nossa) {
        XSetInputFocus(tela, nossa ? janela.getSystemHandle() : PointerRoot, RevertToPointerRoot, CurrentTime);
        XSync(tela, False);
        for (int k = 0; k < 500; ++k) {
            sf::Event e;
            while (janela.pollEvent(e)) {
            }
            if (janela.hasFocus() == nossa)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    Display* tela = nullptr;
    sf::RenderWindow janela;
};

// One key held at a time, each of the game's keys: the snapshot answers
// every key as isKeyPressed does, the held one true and the others false.
TEST_F(Teclado, WithFocusAnswersEveryKeyAsSfmlDoes) {
    ASSERT_TRUE(focar(true));
    TecladoDoQuadro teclado(tela);
    int vistas = 0;
    for (const TeclaDoJogo& segurada : TECLAS_DO_JOGO) {
        segurar(segurada, true);
        teclado.ler(janela);
        for (const TeclaDoJogo& n : TECLAS_DO_JOGO)
            EXPECT_EQ(teclado.segurada(n.tecla), sf::Keyboard::isKeyPressed(n.tecla))
                << n.simbolo << " while " << segurada.simbolo << " is held";
        vistas += teclado.segurada(segurada.tecla) ? 1 : 0;
        segurar(segurada, false);
    }
    // Xvfb's keymap has all of them but perhaps the right Alt.
    EXPECT_GE(vistas, 11);
    teclado.ler(janela);
    for (const TeclaDoJogo& n : TECLAS_DO_JOGO)
        EXPECT_FALSE(teclado.segurada(n.tecla)) << n.simbolo << " after every key was let go";
}

// Keys typed into another program are not ours: SFML sees them held, the
// snapshot does not; given the focus back, the same held keys count.
TEST_F(Teclado, WithoutFocusNoKeyCounts) {
    ASSERT_TRUE(focar(false));
    TecladoDoQuadro teclado(tela);
    for (sf::Keyboard::Key tecla : {sf::Keyboard::Escape, sf::Keyboard::Left, sf::Keyboard::C})
        segurar(doJogo(tecla), true);
    teclado.ler(janela);
    ASSERT_TRUE(sf::Keyboard::isKeyPressed(sf::Keyboard::Left));
    for (const TeclaDoJogo& n : TECLAS_DO_JOGO)
        EXPECT_FALSE(teclado.segurada(n.tecla)) << n.simbolo;
    ASSERT_TRUE(focar(true));
    teclado.ler(janela);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Escape));
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Left));
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::C));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Right));
}

// A key outside the game's list is still answered, asked of SFML.
TEST_F(Teclado, AKeyOutsideTheListIsAskedOfSfml) {
    ASSERT_TRUE(focar(true));
    TecladoDoQuadro teclado(tela);
    const TeclaDoJogo espaco{sf::Keyboard::Space, "space"};
    segurar(espaco, true);
    teclado.ler(janela);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Space));
    segurar(espaco, false);
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Space));
}

// The pad's keys join the keyboard's, under the same focus rule.
TEST_F(Teclado, ThePadsKeysCountOnlyWithFocus) {
    Controle pad;
    pad.conectado = true;
    pad.botoes[BOTAO_X] = true;
    pad.povX = 100;
    ASSERT_TRUE(focar(false));
    TecladoDoQuadro teclado(tela);
    teclado.ler(janela, pad);
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Num1));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Right));
    ASSERT_TRUE(focar(true));
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Num1));
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Right));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Left));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Num2));
}

} // namespace
