#include "lib/teclado.h"

#ifdef QUADRILO_TELA_X11
// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace {

const int N_TECLAS = sizeof(TECLAS_DO_JOGO) / sizeof(TECLAS_DO_JOGO[0]);

#ifdef QUADRILO_TELA_X11
// The keysyms SFML 2.5 asks X for, key by key.
KeySym simbolo(sf::Keyboard::Key tecla) {
    switch (tecla) {
    case sf::Keyboard::Escape: return XK_Escape;
    case sf::Keyboard::Return: return XK_Return;
    case sf::Keyboard::Left: return XK_Left;
    case sf::Keyboard::Right: return XK_Right;
    case sf::Keyboard::Num1: return XK_1;
    case sf::Keyboard::Num2: return XK_2;
    case sf::Keyboard::Num3: return XK_3;
    case sf::Keyboard::C: return XK_c;
    case sf::Keyboard::M: return XK_m;
    case sf::Keyboard::F11: return XK_F11;
    case sf::Keyboard::LAlt: return XK_Alt_L;
    case sf::Keyboard::RAlt: return XK_Alt_R;
    default: return NoSymbol;
    }
}
#endif

} // namespace

TecladoDoQuadro::TecladoDoQuadro(_XDisplay* tela) : tela(tela) { lerCodigos(); }

void TecladoDoQuadro::lerCodigos() {
#ifdef QUADRILO_TELA_X11
    if (tela == nullptr)
        return;
    for (int k = 0; k < N_TECLAS; ++k)
        codigos[k] = XKeysymToKeycode(tela, simbolo(TECLAS_DO_JOGO[k]));
#endif
}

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
        for (int k = 0; k < N_TECLAS; ++k) {
            const unsigned c = codigos[k];
            if (c != 0 && (mapa[c / 8] & (1 << (c % 8))) != 0)
                seguradas.set(TECLAS_DO_JOGO[k]);
        }
        return;
    }
#endif
    for (sf::Keyboard::Key tecla : TECLAS_DO_JOGO)
        if (sf::Keyboard::isKeyPressed(tecla))
            seguradas.set(tecla);
}

void TecladoDoQuadro::ler(const sf::Window& window, const Controle& controle) {
    janela = &window;
    lerDoSistema();
    for (sf::Keyboard::Key tecla : TECLAS_DO_JOGO)
        if (segura(controle, tecla))
            seguradas.set(tecla);
    if (seguradas.any() && !window.hasFocus())
        seguradas.reset();
}

bool TecladoDoQuadro::segurada(sf::Keyboard::Key tecla) const {
    if (tecla < 0 || tecla >= sf::Keyboard::KeyCount)
        return false;
    for (sf::Keyboard::Key minha : TECLAS_DO_JOGO)
        if (minha == tecla)
            return seguradas.test(tecla);
    return sf::Keyboard::isKeyPressed(tecla) && janela != nullptr && janela->hasFocus();
}
