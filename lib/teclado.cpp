#include "lib/teclado.h"

#ifdef QUADRILO_TELA_X11
// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>
#endif

#ifdef QUADRILO_TELA_X11
TecladoDoQuadro::TecladoDoQuadro(_XDisplay* tela) : tela(tela) { lerCodigos(); }

void TecladoDoQuadro::lerCodigos() {
    if (tela == nullptr)
        return;
    for (std::size_t k = 0; k < std::size(TECLAS_DO_JOGO); ++k) {
        // Looked up, NoSymbol would find whichever key has an empty place in the map.
        const KeySym simbolo = XStringToKeysym(TECLAS_DO_JOGO[k].simbolo);
        codigos[k] = simbolo == NoSymbol ? 0 : XKeysymToKeycode(tela, simbolo);
    }
}
#else
// Elsewhere SFML is asked, and there is no connection to keep.
TecladoDoQuadro::TecladoDoQuadro(_XDisplay* /*tela*/) {}
#endif

void TecladoDoQuadro::lerDoSistema() {
    seguradas.reset();
#ifdef QUADRILO_TELA_X11
    if (tela != nullptr) {
        // A new keyboard layout moves keys to other codes. Every client is
        // told, without asking; the codes are looked up again only then.
        XEvent evento;
        bool mudou = false;
        while (XCheckTypedEvent(tela, MappingNotify, &evento)) {
            XRefreshKeyboardMapping(&evento.xmapping);
            mudou = true;
        }
        if (mudou)
            lerCodigos();
        char mapa[32];
        XQueryKeymap(tela, mapa);
        for (std::size_t k = 0; k < std::size(TECLAS_DO_JOGO); ++k) {
            const unsigned c = codigos[k];
            if (c != 0 && (mapa[c / 8] & (1 << (c % 8))) != 0)
                seguradas.set(TECLAS_DO_JOGO[k].tecla);
        }
        return;
    }
#endif
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (sf::Keyboard::isKeyPressed(t.tecla))
            seguradas.set(t.tecla);
}

void TecladoDoQuadro::ler(const sf::Window& window, const Controle& controle) {
    janela = &window;
    lerDoSistema();
    const Retidas::Conjunto doTeclado = seguradas;
    Retidas::Conjunto doControle;
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (segura(controle, t.tecla))
            doControle.set(t.tecla);
    seguradas = retidas.filtrar(doTeclado | doControle, [&window] { return window.hasFocus(); });
    aparelho.ler(seguradas & doTeclado, seguradas & doControle, controle.conectado);
}

bool TecladoDoQuadro::segurada(sf::Keyboard::Key tecla) const {
    if (tecla < 0 || tecla >= sf::Keyboard::KeyCount)
        return false;
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO)
        if (t.tecla == tecla)
            return seguradas.test(tecla);
    return sf::Keyboard::isKeyPressed(tecla) && janela != nullptr && janela->hasFocus();
}
