#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "lib/caixa.h"
#include "lib/controle.h"
#include "lib/jogo.h"
#include "lib/ritmo.h"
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
    if (haDispositivoDeAudio())
        return std::make_unique<Caixa>();
    std::fprintf(stderr, "quadrilo: no audio device; playing without sound\n");
    return nullptr;
}

} // namespace

int main() {
#ifdef QUADRILO_TELA_X11
    // Kept open until SFML has a connection of its own: an X server whose
    // only client leaves may reset, and refuse SFML while it does.
    Display* tela = abrirTela();
    if (tela == nullptr)
        return 1;
#endif
    Jogo jogo;
    carregarImagens(jogo);
    sf::RenderWindow window;
    Moldura moldura;
    moldura.abrir(window);
#ifdef QUADRILO_TELA_X11
    XCloseDisplay(tela);
#endif
    // Built after the game, so it goes before it: the game only points at it.
    const std::unique_ptr<Caixa> caixa = abrirSom();
    jogo.som = caixa.get();
    Ritmo ritmo(60);
    prepararJogo(jogo, static_cast<unsigned int>(std::time(nullptr)));

    // Keys typed into other programs are not ours: a key counts only if the
    // window still has the keyboard focus once the key is seen down. Asked
    // the other way round, focus could move to another program and a key go
    // down there between the two questions, and that key would count. Focus
    // is asked only of a key that is down, so most frames ask nothing more.
    // The first gamepad holds keys too, under the same rule.
    Controle controle;
    const Teclado teclaPressionada = [&window, &controle](sf::Keyboard::Key tecla) {
        return (sf::Keyboard::isKeyPressed(tecla) || segura(controle, tecla)) && window.hasFocus();
    };

    // Events change only the view (a new size), never the rules; the close
    // button does not end the game: Escape does. The screen is switched
    // between two frames, once the frame that asked is shown.
    while (true) {
        moldura.tratarEventos(window);
        controle = lerControle(); // as polling the events just updated it
        if (!quadro(jogo, window, teclaPressionada))
            return 0;
        window.display();
        moldura.acompanhar(window, jogo.telaCheia.ligado());
        ritmo.esperar();
    }
}
