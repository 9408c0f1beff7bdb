#include "lib/tela.h"

#include <chrono>
#include <thread>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Event.hpp>

#if defined(QUADRILO_TELA_X11) && defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

#ifdef QUADRILO_TELA_X11
// Last: Xlib's macros (None, Status, ...) would clash with SFML's headers.
#include <X11/Xlib.h>
#endif

namespace {

#if defined(QUADRILO_TELA_X11) && defined(__SANITIZE_ADDRESS__)
int anotarDriverGL(dl_phdr_info* info, size_t, void* nomes) {
    const std::string nome = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::string fim = "_dri.so";
    if (nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0)
        static_cast<std::vector<std::string>*>(nomes)->push_back(nome);
    return 0;
}

// Mesa's DRI driver (swrast_dri.so under Xvfb) keeps memory of its own in
// its globals for the life of the process. When the X display closes at
// exit, libGLX_mesa dlcloses the driver and its globals are unmapped: that
// memory loses its only root, and LeakSanitizer reports it from a module it
// can no longer name ("<unknown module>"). Kept mapped until the process
// ends, the memory stays reachable, as it truly is, and anything the driver
// really loses is reported under its own name. Only the sanitizer builds
// do this, once, after the first window has loaded the driver.
void manterDriverGL() {
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    std::vector<std::string> nomes;
    dl_iterate_phdr(anotarDriverGL, &nomes);
    for (const std::string& nome : nomes)
        dlopen(nome.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE); // never closed, on purpose
}
#else
void manterDriverGL() {}
#endif

} // namespace

void criarJanela(sf::RenderWindow& window, sf::VideoMode modo, sf::Uint32 estilo) {
    const sf::ContextSettings contexto(0, 0, 0, 2, 0);
    window.create(modo, "Quadrilo", estilo, contexto);
    manterDriverGL();
}

sf::IntRect campoNaJanela(sf::Vector2u janela) {
    const long largura = janela.x, altura = janela.y;
    long l = largura, a = altura;
    // The narrower side sets the scale; the other is rounded to whole pixels.
    if (largura * ALTURA <= altura * LARGURA)
        a = (largura * ALTURA + LARGURA / 2) / LARGURA;
    else
        l = (altura * LARGURA + ALTURA / 2) / ALTURA;
    return {static_cast<int>((largura - l) / 2), static_cast<int>((altura - a) / 2), static_cast<int>(l),
            static_cast<int>(a)};
}

sf::View vistaDoCampo(sf::Vector2u janela) {
    sf::View vista(sf::FloatRect(0, 0, LARGURA, ALTURA));
    if (janela.x == 0 || janela.y == 0)
        return vista;
    // SFML keeps the viewport as fractions and rounds them back to the same
    // whole pixels.
    const sf::IntRect campo = campoNaJanela(janela);
    const auto x = static_cast<float>(janela.x), y = static_cast<float>(janela.y);
    vista.setViewport(sf::FloatRect(static_cast<float>(campo.left) / x, static_cast<float>(campo.top) / y,
                                    static_cast<float>(campo.width) / x, static_cast<float>(campo.height) / y));
    return vista;
}

bool escalaInteira(const sf::RenderTarget& alvo) {
    const sf::IntRect campo = alvo.getViewport(alvo.getView());
    return campo.width % LARGURA == 0 && campo.height % ALTURA == 0;
}

void enquadrar(sf::RenderWindow& window) { window.setView(vistaDoCampo(window.getSize())); }

void colocarIcone(sf::RenderWindow& window) {
    sf::Image icone;
    if (icone.loadFromFile("lib/icone.png"))
        window.setIcon(icone.getSize().x, icone.getSize().y, icone.getPixelsPtr());
}

void Moldura::abrir(sf::RenderWindow& window) {
    criarJanela(window);
    colocarIcone(window);
    enquadrar(window);
    vigiarJanela(window);
}

bool Moldura::tratarEventos(sf::RenderWindow& window) {
    bool perdida = false;
    sf::Event evento;
    while (window.pollEvent(evento))
        if (evento.type == sf::Event::Resized) {
            enquadrar(window);
            perdida = true;
        }
    return exposta() || perdida;
}

// Each client chooses the events it hears of a window, so asking for these on
// our own connection leaves SFML's untouched.
void Moldura::vigiarJanela(const sf::RenderWindow& window) {
#ifdef QUADRILO_TELA_X11
    if (tela != nullptr)
        XSelectInput(tela, window.getSystemHandle(), ExposureMask);
#else
    (void)window;
#endif
}

bool Moldura::exposta() {
#ifdef QUADRILO_TELA_X11
    if (tela != nullptr) {
        bool exposta = false;
        XEvent evento;
        while (XCheckTypedEvent(tela, Expose, &evento))
            exposta = true;
        return exposta;
    }
#endif
#ifdef QUADRILO_TELA_GUARDADA
    // The system keeps the picture itself (a page keeps its canvas's): it is
    // never lost.
    return false;
#else
    // Without that word from the system (SFML tells nothing of the kind),
    // a still screen is drawn again once a second: a desktop that composites
    // (Windows since 8, macOS) keeps the window's picture anyway, one that
    // does not (Wine on an X server without a compositor, say) shows it
    // whole again within a second of uncovering it.
    if (++quadrosSemAviso < 60)
        return false;
    quadrosSemAviso = 0;
    return true;
#endif
}

bool Moldura::acompanhar(sf::RenderWindow& window, bool cheia) {
    if (cheia == emTelaCheia)
        return false;
    const bool tinhaFoco = window.hasFocus();
    if (cheia) {
        tamanho = window.getSize();
        posicao = window.getPosition();
        // The desktop's own mode: the display is not switched to another one.
        criarJanela(window, sf::VideoMode::getDesktopMode(), sf::Style::Fullscreen);
        window.setMouseCursorVisible(false);
    } else {
        criarJanela(window, sf::VideoMode(tamanho.x, tamanho.y, 32), sf::Style::Default);
        window.setPosition(posicao);
    }
    emTelaCheia = cheia;
    colocarIcone(window);
    enquadrar(window);
    vigiarJanela(window);
    // The new window asks for the focus as it opens; a window manager may
    // take a moment to hand it over (mutter and KWin within 30 ms, sway some
    // 600 ms). A key seen down meanwhile is held over until it is let go
    // (Retidas, lib/teclado.h), the one that switched among them, so it never
    // switches again. The next frame waits for the focus, half a second at
    // most, so that where it comes soon the keys held across the switch (an
    // arrow steering the paddle) count on without being pressed again.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (tinhaFoco && !window.hasFocus() && std::chrono::steady_clock::now() < limite) {
        tratarEventos(window);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
