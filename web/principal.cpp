// The game in the page: p1.cpp's frame, driven by the browser's animation
// frames instead of a loop of its own (a page must give the browser back its
// thread between frames). The rule frames stay 60 a second, counted from the
// animation frames' timestamps whatever the display's rate (Compasso); a
// frame with no rule frame due draws nothing, and the browser keeps showing
// the last picture.

#include <cstdlib>
#include <ctime>
#include <memory>

#include <emscripten/html5.h>

#include "lib/caixa.h"
#include "lib/controle.h"
#include "lib/jogo.h"
#include "lib/ritmo.h"
#include "lib/teclado.h"
#include "lib/tela.h"
#include "web/camada.h"

namespace {

// How long the browser may take to show the canvas on the whole screen once
// asked; one that has not by then refused (no fresh key press to allow it).
const int QUADROS_PARA_A_TELA_CHEIA = 60;

// Everything main keeps for the whole run, as p1.cpp's main keeps it on its
// frame: here it outlives main, which returns to the browser at once.
struct Partida {
    Jogo jogo;
    sf::RenderWindow window;
    Moldura moldura;
    std::unique_ptr<Caixa> caixa;
    Compasso compasso{60};
    TecladoDoQuadro teclado;
    Teclado teclaPressionada = teclado.leitor();
    bool viuTelaCheia = false; // since full screen was last asked, the browser showed it
    int quadrosPedindo = 0;    // rule frames since it was asked
};

// The browser leaves full screen by itself (its own Escape, which the page
// never sees), or refuses to enter it: the game's switch goes back to the
// window then, as if F11 had been pressed, so the next F11 asks again.
void seguirOBrowser(Partida& p) {
    if (!p.moldura.cheia()) {
        p.viuTelaCheia = false;
        p.quadrosPedindo = 0;
        return;
    }
    const bool cheia = camada::emTelaCheia();
    p.viuTelaCheia = p.viuTelaCheia || cheia;
    ++p.quadrosPedindo;
    if (cheia || (!p.viuTelaCheia && p.quadrosPedindo < QUADROS_PARA_A_TELA_CHEIA))
        return;
    // Seen held, so a key still down does not switch it back at once.
    Interruptor desligado;
    desligado.ler(p.teclaPressionada(sf::Keyboard::F11), false);
    p.jogo.telaCheia = desligado;
    if (p.moldura.acompanhar(p.window, false))
        p.jogo.telaMostrada = SEM_TELA;
}

// One rule frame: p1.cpp's loop body, without the pacer. False when Escape
// ended the game.
bool quadroDeRegras(Partida& p) {
    if (p.moldura.tratarEventos(p.window))
        p.jogo.telaMostrada = SEM_TELA;
    p.teclado.ler(p.window, lerControle());
    const bool segue = quadro(p.jogo, p.window, p.teclaPressionada, p.teclado.doControle());
    // The keys pressed since the last rule frame have been read.
    camada::quadroLido();
    if (!segue)
        return false;
    if (p.jogo.desenhou)
        p.window.display();
    if (p.moldura.acompanhar(p.window, p.jogo.telaCheia.ligado()))
        p.jogo.telaMostrada = SEM_TELA;
    seguirOBrowser(p);
    return true;
}

// Sound goes silent once the game ends, and everything it kept goes.
void terminar(Partida* p) {
    delete p;
    camada::mostrarFim();
}

EM_BOOL quadroDaTela(double agora, void* dados) {
    auto* p = static_cast<Partida*>(dados);
    const int devidos = p->compasso.devidos(agora);
    for (int k = 0; k < devidos; ++k)
        if (!quadroDeRegras(*p)) {
            terminar(p);
            return EM_FALSE;
        }
    return EM_TRUE;
}

} // namespace

// The pictures are in the file system before main runs (the page puts them
// there), at the paths the desktop reads them from. Without a sound device
// the page plays on in silence; the console is not the player's, so it says
// nothing of it.
int main() {
    auto* p = new Partida;
    carregarImagens(p->jogo);
    p->moldura.abrir(p->window);
    p->caixa = abrirCaixa();
    p->jogo.som = p->caixa.get();
    prepararJogo(p->jogo, static_cast<unsigned int>(std::time(nullptr)));
    emscripten_request_animation_frame_loop(quadroDaTela, p);
    return 0;
}
