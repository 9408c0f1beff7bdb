// The keyboard the frame reads: one snapshot of every key the game uses,
// checked against SFML's own per-key answer while the X server holds real
// keys (XTEST), with and without the keyboard focus, and keys held through
// a loss of the focus.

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
// snapshot does not.
TEST_F(Teclado, WithoutFocusNoKeyCounts) {
    ASSERT_TRUE(focar(false));
    TecladoDoQuadro teclado(tela);
    for (sf::Keyboard::Key tecla : {sf::Keyboard::Escape, sf::Keyboard::Left, sf::Keyboard::C})
        segurar(doJogo(tecla), true);
    teclado.ler(janela);
    ASSERT_TRUE(sf::Keyboard::isKeyPressed(sf::Keyboard::Left));
    for (const TeclaDoJogo& n : TECLAS_DO_JOGO)
        EXPECT_FALSE(teclado.segurada(n.tecla)) << n.simbolo;
}

// A key held through a loss of the focus, gone down before it or while the
// window had none: once the focus is back, it reads as let go for as long as
// it stays down, however long the focus took; let go and pressed again, it
// counts. A key pressed after the focus came back counts at once.
struct CasoRetida {
    const char* nome;
    bool antesDaPerda;  // down (and read) while the window still had the focus
    int quadrosSemFoco; // frames read while the window had none
};
class TeclaRetida : public Teclado, public ::testing::WithParamInterface<CasoRetida> {};

TEST_P(TeclaRetida, ReadsAsLetGoUntilPressedAgain) {
    const CasoRetida& caso = GetParam();
    const TeclaDoJogo& f11 = doJogo(sf::Keyboard::F11);
    const TeclaDoJogo& esquerda = doJogo(sf::Keyboard::Left);
    ASSERT_TRUE(focar(true));
    TecladoDoQuadro teclado(tela);
    if (caso.antesDaPerda) {
        segurar(f11, true);
        teclado.ler(janela);
        ASSERT_TRUE(teclado.segurada(sf::Keyboard::F11));
    }
    ASSERT_TRUE(focar(false));
    segurar(f11, true);
    for (int q = 0; q < caso.quadrosSemFoco; ++q) {
        teclado.ler(janela);
        EXPECT_FALSE(teclado.segurada(sf::Keyboard::F11)) << "frame " << q << " without the focus";
    }
    ASSERT_TRUE(focar(true));
    for (int q = 0; q < 30; ++q) {
        teclado.ler(janela);
        ASSERT_TRUE(sf::Keyboard::isKeyPressed(sf::Keyboard::F11));
        EXPECT_FALSE(teclado.segurada(sf::Keyboard::F11)) << "frame " << q << " with the focus back";
    }
    segurar(esquerda, true);
    teclado.ler(janela);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Left)) << "a key pressed once the focus was back";
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::F11));
    segurar(f11, false);
    teclado.ler(janela);
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::F11));
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Left));
    segurar(f11, true);
    teclado.ler(janela);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::F11)) << "pressed again";
}

const CasoRetida casosRetida[] = {
    {"HeldBeforeTheLoss", true, 1},
    {"HeldBeforeTheLossManyFrames", true, 40},
    {"PressedWithoutTheFocus", false, 1},
};
INSTANTIATE_TEST_SUITE_P(Casos, TeclaRetida, ::testing::ValuesIn(casosRetida),
                         [](const auto& info) { return std::string(info.param.nome); });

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

// The pad's keys join the keyboard's, under the same rules: none counts
// without the focus, and one held through the loss of it counts only once
// let go and pressed again.
TEST_F(Teclado, ThePadsKeysFollowTheFocusRules) {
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
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Num1));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Right));
    pad.botoes[BOTAO_X] = false;
    pad.botoes[BOTAO_A] = true;
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Num2)) << "a button pressed with the focus back";
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Right));
    pad.povX = 0;
    teclado.ler(janela, pad);
    pad.botoes[BOTAO_X] = true;
    pad.povX = 100;
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Num1));
    EXPECT_TRUE(teclado.segurada(sf::Keyboard::Right));
    EXPECT_FALSE(teclado.segurada(sf::Keyboard::Left));
}

// Which hand pressed last, read through the focus rules: a pad's button or
// a key pressed without the focus, and held on once it is back, is no new
// press; let go and pressed again, it is.
TEST_F(Teclado, APressHeldThroughALossOfTheFocusSwitchesNoHand) {
    Controle pad;
    pad.conectado = true;
    ASSERT_TRUE(focar(true));
    TecladoDoQuadro teclado(tela);
    teclado.ler(janela, pad);
    EXPECT_FALSE(teclado.doControle()) << "a pad plugged in, nothing pressed";
    ASSERT_TRUE(focar(false));
    pad.botoes[BOTAO_X] = true;
    teclado.ler(janela, pad);
    EXPECT_FALSE(teclado.doControle()) << "X pressed without the focus";
    ASSERT_TRUE(focar(true));
    for (int q = 0; q < 5; ++q) {
        teclado.ler(janela, pad);
        EXPECT_FALSE(teclado.doControle()) << "X held on, frame " << q << " with the focus back";
    }
    pad.botoes[BOTAO_X] = false;
    teclado.ler(janela, pad);
    pad.botoes[BOTAO_X] = true;
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.doControle()) << "X pressed again";

    const TeclaDoJogo& esquerda = doJogo(sf::Keyboard::Left);
    ASSERT_TRUE(focar(false));
    segurar(esquerda, true);
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.doControle()) << "Left pressed without the focus";
    ASSERT_TRUE(focar(true));
    teclado.ler(janela, pad);
    EXPECT_TRUE(teclado.doControle()) << "Left held on with the focus back";
    segurar(esquerda, false);
    teclado.ler(janela, pad);
    segurar(esquerda, true);
    teclado.ler(janela, pad);
    EXPECT_FALSE(teclado.doControle()) << "Left pressed again";
}

// The keys of one frame, as a set.
Retidas::Conjunto so(std::initializer_list<sf::Keyboard::Key> teclas) {
    Retidas::Conjunto c;
    for (sf::Keyboard::Key t : teclas)
        c.set(t);
    return c;
}

// The hand rule alone, frame by frame: the keys each hand holds as the
// focus rules left them, and whether a pad is plugged in.
TEST(Aparelho, FrameByFrame) {
    using C = Retidas::Conjunto;
    using K = sf::Keyboard;
    struct Quadro {
        C doTeclado;
        C doControle;
        bool conectado;
        bool controle; // the last new press was the pad's
    };
    const Quadro quadros[] = {
        {so({}), so({}), false, false},
        {so({}), so({}), true, false},                    // plugged in
        {so({}), so({K::Num2}), true, true},              // A
        {so({}), so({K::Num2}), true, true},              // held on
        {so({K::Left}), so({K::Num2}), true, false},      // a key
        {so({}), so({K::Num2}), true, false},             // A held on is no press
        {so({}), so({}), true, false},                    // let go
        {so({}), so({K::Right}), true, true},             // the d-pad
        {so({K::Right}), so({K::Right}), true, false},    // the arrow too
        {so({K::Right}), so({}), true, false},            // the d-pad let go
        {so({K::Right}), so({K::Right}), true, true},     // and leaning again, the arrow held
        {so({}), so({}), false, true},                    // pulled out: nothing changes
        {so({K::P}), so({}), false, false},               // a key
        {so({}), so({K::Return, K::Pause}), true, false}, // plugged in with Start held
        {so({}), so({K::Return, K::Pause}), true, false},
        {so({}), so({}), true, false},
        {so({K::Num1}), so({K::Num1}), true, false}, // a key and a button at once: the key's
        {so({}), so({}), true, false},
        {so({}), so({K::Escape}), true, true}, // Back and Start
    };
    Aparelho aparelho;
    int q = 0;
    for (const Quadro& quadro : quadros) {
        aparelho.ler(quadro.doTeclado, quadro.doControle, quadro.conectado);
        EXPECT_EQ(aparelho.doControle(), quadro.controle) << "frame " << q;
        ++q;
    }
}

// The rule alone, frame by frame, with the focus as each frame has it and a
// count of the times it was asked: never on a frame without a key down.
TEST(Retidas, FrameByFrame) {
    using C = Retidas::Conjunto;
    using K = sf::Keyboard;
    struct Quadro {
        C baixas;
        C lidas;
        int perguntas; // focus questions so far
        bool foco;
    };
    const Quadro quadros[] = {
        {so({}), so({}), 0, false},                              // nothing down, nothing asked
        {so({K::F11}), so({K::F11}), 1, true},                   // held with the focus
        {so({K::F11}), so({}), 2, false},                        // the focus lost: held over
        {so({K::F11}), so({}), 3, true},                         // back: still held over
        {so({K::F11, K::Left}), so({K::Left}), 4, true},         // a new key counts
        {so({K::Left}), so({K::Left}), 5, true},                 // F11 let go
        {so({K::F11, K::Left}), so({K::F11, K::Left}), 6, true}, // and pressed anew
        {so({}), so({}), 6, false},
        {so({K::Return}), so({}), 7, false},          // pressed without the focus
        {so({K::Return, K::P}), so({K::P}), 8, true}, // the focus back: P counts
        {so({K::Return, K::P}), so({}), 9, false},    // lost again: P held over too
        {so({K::P}), so({}), 10, true},
        {so({}), so({}), 10, true},
        {so({K::P}), so({K::P}), 11, true},
    };
    Retidas retidas;
    int perguntas = 0;
    int q = 0;
    for (const Quadro& quadro : quadros) {
        const C lidas = retidas.filtrar(quadro.baixas, [&] {
            ++perguntas;
            return quadro.foco;
        });
        EXPECT_EQ(lidas, quadro.lidas) << "frame " << q;
        EXPECT_EQ(perguntas, quadro.perguntas) << "frame " << q;
        ++q;
    }
}

} // namespace
