// What one frame of play costs the CPU, apart from the pacing: the play step
// with nine active slots and three full columns, without and with the marks,
// and the keyboard reads the game makes every frame.
//
// passoDeJogo draws, so it needs a window: these run on a hidden window of
// the game's size and context. Its draw calls only queue work for the
// software GL; each step's frame is cleared and displayed outside the timed
// part, so the queue never grows past one frame. BM_quadroComDisplay times
// the whole frame, rasterising included.
#include <benchmark/benchmark.h>

#include <SFML/Window/Keyboard.hpp>

#include "lib/jogo.h"
#include "lib/teclado.h"
#include "lib/tela.h"

// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>

namespace {

sf::RenderWindow& janela() {
    static sf::RenderWindow w;
    if (!w.isOpen()) {
        criarJanela(w);
        w.setVisible(false);
    }
    return w;
}

// Ten blocks of mixed kinds, caught one by one as in play: each is put on
// the paddle, whose kind picks the column.
void encher(Fila<Bloco>& fila, int coluna) {
    Player raquete;
    raquete.setTipo(coluna);
    for (int k = 0; k < 10; ++k) {
        Bloco bloco(k % 3 + 1, 0.5f);
        bloco.setPos(raquete.x(), raquete.y());
        colocaNaFila(raquete, bloco, fila);
    }
}

// Play in full swing: nine slots falling at different heights, every column
// full (mixed kinds, so play never counts as won), three lives.
void emPlenoJogo(Jogo& jogo) {
    prepararJogo(jogo, 7);
    jogo.gameState = JOGANDO;
    encher(jogo.fila_1, 1);
    encher(jogo.fila_2, 2);
    encher(jogo.fila_3, 3);
    for (int j = 0; j < 9; ++j) {
        jogo.Blocos[j] = Bloco(j % 3 + 1, static_cast<float>((j + 1) / 10.5));
        for (int passo = 0; passo < 6 * j; ++passo)
            jogo.Blocos[j].update();
    }
    jogo.i = 9;
    jogo.ativos = 9;
}

const Teclado nenhumaTecla = [](sf::Keyboard::Key) { return false; };

// Outside the timed part: show the frame the step drew and start the next,
// and stand the lives up again, so that the three markers keep being drawn
// and play never ends. The blocks fall, are caught or missed, and new ones
// spawn, as in play.
void entreQuadros(benchmark::State& state, Jogo& jogo, sf::RenderWindow& w) {
    state.PauseTiming();
    w.display();
    w.clear(sf::Color::Black);
    jogo.p1.setVidas(3);
    state.ResumeTiming();
}

void passos(benchmark::State& state, bool marcas) {
    sf::RenderWindow& w = janela();
    Jogo jogo;
    emPlenoJogo(jogo);
    jogo.marcas = Interruptor(marcas);
    for (auto _ : state) {
        entreQuadros(state, jogo, w);
        passoDeJogo(jogo, w, nenhumaTecla);
    }
}

void BM_passoDeJogo(benchmark::State& state) { passos(state, false); }
BENCHMARK(BM_passoDeJogo);

// The same with the marks on: some 75 dots more (1 to 3 on each of the 9
// falling blocks, the 30 in the columns and the paddle), one draw call each.
void BM_passoDeJogoComMarcas(benchmark::State& state) { passos(state, true); }
BENCHMARK(BM_passoDeJogoComMarcas);

// The same with the game's own reader: every key the game uses read once
// from the X server (one XQueryKeymap); focus is asked only when a key is
// down, and none is here.
void BM_passoDeJogoTecladoReal(benchmark::State& state) {
    sf::RenderWindow& w = janela();
    Jogo jogo;
    emPlenoJogo(jogo);
    Display* tela = XOpenDisplay(nullptr);
    TecladoDoQuadro teclado(tela);
    const Teclado real = teclado.leitor();
    for (auto _ : state) {
        entreQuadros(state, jogo, w);
        teclado.ler(w);
        passoDeJogo(jogo, w, real);
    }
    XCloseDisplay(tela);
}
BENCHMARK(BM_passoDeJogoTecladoReal);

// One frame's read of the keyboard, the game's way against SFML's own call
// for each of the twelve keys.
void BM_TecladoDoQuadro(benchmark::State& state) {
    const sf::RenderWindow& w = janela();
    Display* tela = XOpenDisplay(nullptr);
    TecladoDoQuadro teclado(tela);
    for (auto _ : state) {
        teclado.ler(w);
        benchmark::DoNotOptimize(teclado.segurada(sf::Keyboard::Left));
    }
    XCloseDisplay(tela);
}
BENCHMARK(BM_TecladoDoQuadro);

void BM_dozeIsKeyPressed(benchmark::State& state) {
    janela();
    for (auto _ : state)
        for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
            benchmark::DoNotOptimize(sf::Keyboard::isKeyPressed(t.tecla));
}
BENCHMARK(BM_dozeIsKeyPressed);

void BM_isKeyPressed(benchmark::State& state) {
    janela();
    for (auto _ : state)
        benchmark::DoNotOptimize(sf::Keyboard::isKeyPressed(sf::Keyboard::Left));
}
BENCHMARK(BM_isKeyPressed);

void BM_hasFocus(benchmark::State& state) {
    sf::RenderWindow& w = janela();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.hasFocus());
}
BENCHMARK(BM_hasFocus);

// A whole frame as the game runs it, pacing aside: clear, play step,
// outcome checks and display.
void BM_quadroComDisplay(benchmark::State& state) {
    sf::RenderWindow& w = janela();
    Jogo jogo;
    emPlenoJogo(jogo);
    for (auto _ : state) {
        jogo.p1.setVidas(3);
        quadro(jogo, w, nenhumaTecla);
        w.display();
    }
}
BENCHMARK(BM_quadroComDisplay);

} // namespace

BENCHMARK_MAIN();
