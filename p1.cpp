#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "lib/caixa.h"
#include "lib/controle.h"
#include "lib/idioma.h"
#include "lib/jogo.h"
#include "lib/ritmo.h"
#include "lib/teclado.h"
#include "lib/tela.h"

#ifdef QUADRILO_TELA_X11
// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>
#endif

namespace {

#ifdef QUADRILO_TELA_X11
// Without an X server SFML prints its own complaint and aborts with a core
// dump, and loading the images already needs one: open the display first and
// say plainly why the game cannot start. Only where SFML draws through X
// (Linux and the BSDs); elsewhere the system always has a screen to offer.
Display* abrirTela() {
    const char* nome = std::getenv("DISPLAY");
    if (nome == nullptr || *nome == '\0') {
        std::fprintf(stderr, "quadrilo: needs a graphical display, but DISPLAY is not set\n");
        return nullptr;
    }
    Display* tela = XOpenDisplay(nome);
    if (tela == nullptr)
        std::fprintf(stderr,
                     "quadrilo: needs a graphical display, but could not open display '%s' "
                     "(no X server there, or it refused the connection)\n",
                     nome);
    return tela;
}
#endif

// Sound when the system has a device; otherwise the game plays on in silence,
// and says so once.
std::unique_ptr<Caixa> abrirSom() {
    std::unique_ptr<Caixa> caixa = abrirCaixa();
    if (caixa == nullptr)
        std::fprintf(stderr, "quadrilo: no audio device; playing without sound\n");
    return caixa;
}

} // namespace

int main() {
#ifdef QUADRILO_TELA_X11
    // Opened before SFML has a connection of its own (an X server whose only
    // client leaves may reset, and refuse SFML while it does), and kept for
    // the whole run: the keyboard is read and the window watched through it.
    Display* tela = abrirTela();
    if (tela == nullptr)
        return 1;
#else
    _XDisplay* tela = nullptr;
#endif
    Jogo jogo;
    jogo.idioma = escolherIdioma(pedidosDoSistema());
    carregarImagens(jogo);
    sf::RenderWindow window;
    Moldura moldura;
    moldura.vigiar(tela);
    moldura.abrir(window);
    // Built after the game, so it goes before it: the game only points at it.
    const std::unique_ptr<Caixa> caixa = abrirSom();
    jogo.som = caixa.get();
    Ritmo ritmo(60);
    prepararJogo(jogo, static_cast<unsigned int>(std::time(nullptr)));
    TecladoDoQuadro teclado(tela);
    const Teclado teclaPressionada = teclado.leitor();

    // Events change only the view (a new size), never the rules; the close
    // button does not end the game: Escape does. A still screen is shown once
    // and again only when the window lost its picture. The screen is switched
    // between two frames, once the frame that asked is shown.
    while (true) {
        if (moldura.tratarEventos(window))
            jogo.telaMostrada = SEM_TELA;
        // The pad as polling the events just updated it.
        teclado.ler(window, lerControle());
        if (!quadro(jogo, window, teclaPressionada, teclado.doControle()))
            break;
        if (jogo.desenhou)
            window.display();
        if (moldura.acompanhar(window, jogo.telaCheia.ligado()))
            jogo.telaMostrada = SEM_TELA;
        ritmo.esperar();
    }
#ifdef QUADRILO_TELA_X11
    XCloseDisplay(tela);
#endif
    return 0;
}
