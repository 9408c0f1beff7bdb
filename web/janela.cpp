// The window, the keyboard and the focus of the web layer, over the page's
// HTML5 API: the canvas #canvas is the window, its drawing size follows its
// size on the page (in device pixels), keys come as the page's key events.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include "web/camada.h"
#include "web/gl.h"

// ---- The page, as script ----

// clang-format off
EM_JS(int, js_naPagina, (), {
    return typeof document !== 'undefined' && document.getElementById('canvas') !== null ? 1 : 0;
});

// The canvas's size on the page in device pixels, as its drawing size.
EM_JS(void, js_medirCanvas, (int* largura, int* altura), {
    var c = document.getElementById('canvas');
    var r = c.getBoundingClientRect();
    var d = window.devicePixelRatio || 1;
    HEAP32[largura >> 2] = Math.max(1, Math.round(r.width * d));
    HEAP32[altura >> 2] = Math.max(1, Math.round(r.height * d));
});

EM_JS(void, js_medirTela, (int* largura, int* altura), {
    var d = window.devicePixelRatio || 1;
    HEAP32[largura >> 2] = Math.round(screen.width * d);
    HEAP32[altura >> 2] = Math.round(screen.height * d);
});

// Joined by commas (a language tag holds none), into a buffer of that size.
EM_JS(void, js_idiomas, (char* texto, int tamanho), {
    var n = typeof navigator !== 'undefined' ? navigator : {};
    var lista = n.languages && n.languages.length ? n.languages : [n.language || ""];
    stringToUTF8(Array.prototype.join.call(lista, ","), texto, tamanho);
});

EM_JS(int, js_temFoco, (), {
    return document.hasFocus() && document.visibilityState === 'visible' ? 1 : 0;
});

EM_JS(int, js_emTelaCheia, (), {
    return document.fullscreenElement || document.webkitFullscreenElement ? 1 : 0;
});

// Allowed while the key that asked is a fresh user action (the browsers give
// a few seconds); a refusal leaves the page as it was, quietly.
EM_JS(void, js_pedirTelaCheia, (), {
    var c = document.getElementById('canvas');
    if (document.fullscreenElement || document.webkitFullscreenElement) return;
    if (c.requestFullscreen) c.requestFullscreen().catch(function() {});
    else if (c.webkitRequestFullscreen) c.webkitRequestFullscreen();
});

EM_JS(void, js_sairDaTelaCheia, (), {
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
    else if (document.webkitFullscreenElement && document.webkitExitFullscreen) document.webkitExitFullscreen();
});

EM_JS(void, js_titulo, (const char* titulo), { document.title = UTF8ToString(titulo); });

EM_JS(void, js_cursor, (int visivel), { document.getElementById("canvas").style.cursor = visivel ? "" : "none"; });

// Without WebGL the layer's own picture is put on the canvas through its 2-D
// context.
EM_JS(void, js_mostrarPixels, (const unsigned char* pixels, int largura, int altura), {
    var c = document.getElementById('canvas');
    var g = c.getContext('2d');
    if (!g) return;
    var dados = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + largura * altura * 4)), largura, altura);
    g.putImageData(dados, 0, 0);
});

EM_JS(void, js_mostrarFim, (), {
    var c = document.getElementById('canvas');
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
    c.hidden = true;
    var f = document.getElementById('fim');
    if (f) f.hidden = false;
    // The game is over: nothing more will sound.
    var s = document.getElementById('som');
    if (s) s.remove();
});
// clang-format on

namespace sf {

// The page's side of the one window: its events, the keys, the focus.
class Pagina {
  public:
    static Pagina& a() {
        static Pagina pagina;
        return pagina;
    }

    bool naPagina = js_naPagina() != 0;
    Window* janela = nullptr;
    int contexto = 0;
    bool foco = true;
    std::array<bool, Keyboard::KeyCount> seguradas{};
    std::array<bool, Keyboard::KeyCount> apertadas{}; // since the last frame read the keys

    void ouvir();
    void medir();

  private:
    bool ouvindo = false;
};

namespace {

struct Nome {
    const char* codigo;
    Keyboard::Key tecla;
};

// The page's key codes (the key's place on the keyboard) by SFML's names.
const Nome CODIGOS[] = {
    {"Escape", Keyboard::Escape},
    {"ControlLeft", Keyboard::LControl},
    {"ShiftLeft", Keyboard::LShift},
    {"AltLeft", Keyboard::LAlt},
    {"MetaLeft", Keyboard::LSystem},
    {"OSLeft", Keyboard::LSystem},
    {"ControlRight", Keyboard::RControl},
    {"ShiftRight", Keyboard::RShift},
    {"AltRight", Keyboard::RAlt},
    {"MetaRight", Keyboard::RSystem},
    {"OSRight", Keyboard::RSystem},
    {"ContextMenu", Keyboard::Menu},
    {"BracketLeft", Keyboard::LBracket},
    {"BracketRight", Keyboard::RBracket},
    {"Semicolon", Keyboard::Semicolon},
    {"Comma", Keyboard::Comma},
    {"Period", Keyboard::Period},
    {"Quote", Keyboard::Quote},
    {"Slash", Keyboard::Slash},
    {"Backslash", Keyboard::Backslash},
    {"Backquote", Keyboard::Tilde},
    {"Equal", Keyboard::Equal},
    {"Minus", Keyboard::Hyphen},
    {"Space", Keyboard::Space},
    {"Enter", Keyboard::Enter},
    {"NumpadEnter", Keyboard::Enter},
    {"Backspace", Keyboard::Backspace},
    {"Tab", Keyboard::Tab},
    {"PageUp", Keyboard::PageUp},
    {"PageDown", Keyboard::PageDown},
    {"End", Keyboard::End},
    {"Home", Keyboard::Home},
    {"Insert", Keyboard::Insert},
    {"Delete", Keyboard::Delete},
    {"NumpadAdd", Keyboard::Add},
    {"NumpadSubtract", Keyboard::Subtract},
    {"NumpadMultiply", Keyboard::Multiply},
    {"NumpadDivide", Keyboard::Divide},
    {"ArrowLeft", Keyboard::Left},
    {"ArrowRight", Keyboard::Right},
    {"ArrowUp", Keyboard::Up},
    {"ArrowDown", Keyboard::Down},
    {"Pause", Keyboard::Pause},
};

// Letters by the letter the key types (as SFML reads them on X11, by the
// layout); digits, the keypad and F1 to F15 by their place.
Keyboard::Key traduzir(const EmscriptenKeyboardEvent& e) {
    const std::string codigo = e.code, chave = e.key;
    if (chave.size() == 1 && std::isalpha(static_cast<unsigned char>(chave[0])) != 0)
        return static_cast<Keyboard::Key>(Keyboard::A + (std::tolower(static_cast<unsigned char>(chave[0])) - 'a'));
    if (codigo.size() == 4 && codigo.compare(0, 3, "Key") == 0 && codigo[3] >= 'A' && codigo[3] <= 'Z')
        return static_cast<Keyboard::Key>(Keyboard::A + (codigo[3] - 'A'));
    if (codigo.size() == 6 && codigo.compare(0, 5, "Digit") == 0 && std::isdigit(static_cast<unsigned char>(codigo[5])))
        return static_cast<Keyboard::Key>(Keyboard::Num0 + (codigo[5] - '0'));
    if (codigo.size() == 7 && codigo.compare(0, 6, "Numpad") == 0 &&
        std::isdigit(static_cast<unsigned char>(codigo[6])))
        return static_cast<Keyboard::Key>(Keyboard::Numpad0 + (codigo[6] - '0'));
    if (codigo.size() >= 2 && codigo.size() <= 3 && codigo[0] == 'F') {
        const int n = std::atoi(codigo.c_str() + 1);
        if (n >= 1 && n <= 15)
            return static_cast<Keyboard::Key>(Keyboard::F1 + n - 1);
    }
    for (const Nome& n : CODIGOS)
        if (codigo == n.codigo)
            return n.tecla;
    return Keyboard::Unknown;
}

// The page's own for the keys it needs: Tab moves the focus, F5 reloads
// (how a game that ended is played again), F12 opens the developer tools;
// with Ctrl or Meta held, a key is the browser's.
bool doJogo(Keyboard::Key tecla, const EmscriptenKeyboardEvent& e) {
    if (e.ctrlKey || e.metaKey)
        return false;
    return tecla != Keyboard::Unknown && tecla != Keyboard::Tab && tecla != Keyboard::F5 && tecla != Keyboard::F12;
}

EM_BOOL aoApertar(int tipo, const EmscriptenKeyboardEvent* e, void*) {
    Pagina& p = Pagina::a();
    const Keyboard::Key tecla = traduzir(*e);
    if (tecla == Keyboard::Unknown)
        return EM_FALSE;
    if (tipo == EMSCRIPTEN_EVENT_KEYDOWN) {
        if (!p.seguradas[tecla])
            p.apertadas[tecla] = true;
        p.seguradas[tecla] = true;
    } else {
        p.seguradas[tecla] = false;
    }
    return doJogo(tecla, *e) ? EM_TRUE : EM_FALSE;
}

// Keys let go while the page had not the focus never come up: none is held.
void perderFoco(Pagina& p) {
    p.foco = false;
    p.seguradas.fill(false);
    p.apertadas.fill(false);
}

EM_BOOL aoFocar(int tipo, const EmscriptenFocusEvent*, void*) {
    Pagina& p = Pagina::a();
    if (tipo == EMSCRIPTEN_EVENT_BLUR)
        perderFoco(p);
    else
        p.foco = js_temFoco() != 0;
    return EM_FALSE;
}

EM_BOOL aoMostrarOuEsconder(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    Pagina& p = Pagina::a();
    if (e->hidden)
        perderFoco(p);
    else
        p.foco = js_temFoco() != 0;
    return EM_FALSE;
}

EM_BOOL aoMudarDeTamanho(int, const EmscriptenUiEvent*, void*) {
    Pagina::a().medir();
    return EM_FALSE;
}

EM_BOOL aoMudarTelaCheia(int, const EmscriptenFullscreenChangeEvent*, void*) {
    Pagina::a().medir();
    return EM_FALSE;
}

} // namespace

void Pagina::ouvir() {
    if (ouvindo || !naPagina)
        return;
    ouvindo = true;
    foco = js_temFoco() != 0;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, aoApertar);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, aoApertar);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, aoFocar);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, aoFocar);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, aoMostrarOuEsconder);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, aoMudarDeTamanho);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, aoMudarTelaCheia);
}

// The canvas's drawing size made its size on the page, and the window told
// when that is new.
void Pagina::medir() {
    if (!naPagina || janela == nullptr)
        return;
    int w = 0, h = 0;
    js_medirCanvas(&w, &h);
    const Vector2u t(static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (t == janela->getSize())
        return;
    emscripten_set_canvas_element_size("#canvas", w, h);
    janela->novoTamanho(t);
}

// ---- Window ----

Window::Window(VideoMode modo, const String& titulo, Uint32 estilo, const ContextSettings& c) {
    create(modo, titulo, estilo, c);
}

Window::~Window() { close(); }

void Window::create(VideoMode modo, const String& titulo, Uint32 estilo, const ContextSettings& c) {
    Pagina& p = Pagina::a();
    contexto = c;
    eventos.clear();
    cheia = (estilo & Style::Fullscreen) != 0;
    if (!p.naPagina) {
        tamanho = Vector2u(modo.width, modo.height);
        aberta = true;
        onCreate();
        return;
    }
    p.janela = this;
    p.ouvir();
    setTitle(titulo);
    // One context for the page's life: a new window (full screen and back)
    // is the same canvas.
    if (p.contexto == 0) {
        EmscriptenWebGLContextAttributes a;
        emscripten_webgl_init_context_attributes(&a);
        a.alpha = EM_FALSE;
        a.depth = EM_FALSE;
        a.stencil = EM_FALSE;
        a.antialias = EM_FALSE;
        a.majorVersion = 1;
        a.minorVersion = 0;
        const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE h = emscripten_webgl_create_context("#canvas", &a);
        p.contexto = h > 0 && gl::comecar(static_cast<int>(h)) ? static_cast<int>(h) : -1;
    }
    gl = p.contexto > 0 ? p.contexto : 0;
    if (cheia)
        js_pedirTelaCheia();
    else if (js_emTelaCheia() != 0)
        js_sairDaTelaCheia();
    int w = 0, h = 0;
    js_medirCanvas(&w, &h);
    emscripten_set_canvas_element_size("#canvas", w, h);
    tamanho = Vector2u(static_cast<unsigned>(w), static_cast<unsigned>(h));
    aberta = true;
    onCreate();
}

void Window::close() {
    aberta = false;
    Pagina& p = Pagina::a();
    if (p.janela == this)
        p.janela = nullptr;
}

bool Window::pollEvent(Event& evento) {
    // The pads as the browser has them now, once the events are all polled,
    // as SFML's window does.
    if (eventos.empty()) {
        Joystick::update();
        return false;
    }
    evento = eventos.front();
    eventos.pop_front();
    return true;
}

void Window::novoTamanho(Vector2u t) {
    tamanho = t;
    onResize();
    Event e;
    e.type = Event::Resized;
    e.size.width = t.x;
    e.size.height = t.y;
    eventos.push_back(e);
}

// The page decides the canvas's size; asked for another, the window keeps
// the page's (and under Node takes it).
void Window::setSize(const Vector2u& t) {
    if (!Pagina::a().naPagina)
        novoTamanho(t);
}

void Window::setTitle(const String& titulo) {
    if (Pagina::a().naPagina)
        js_titulo(titulo.toAnsiString().c_str());
}

void Window::setMouseCursorVisible(bool visivel) {
    if (Pagina::a().naPagina)
        js_cursor(visivel ? 1 : 0);
}

bool Window::setActive(bool) const { return aberta; }

bool Window::hasFocus() const { return Pagina::a().foco; }

// WebGL shows what was drawn once the animation frame ends.
void Window::display() { aoMostrar(); }

bool Window::copiarTela(std::vector<Uint8>&, Vector2u&) const { return false; }

void RenderWindow::aoMostrar() {
    if (Pagina::a().naPagina && !temGL() && !pixelsEmMemoria().empty())
        js_mostrarPixels(pixelsEmMemoria().data(), static_cast<int>(getSize().x), static_cast<int>(getSize().y));
}

// ---- VideoMode, Keyboard ----

VideoMode VideoMode::getDesktopMode() {
    if (!Pagina::a().naPagina)
        return VideoMode(640, 480, 32);
    int w = 0, h = 0;
    js_medirTela(&w, &h);
    return VideoMode(static_cast<unsigned>(w), static_cast<unsigned>(h), 32);
}

const std::vector<VideoMode>& VideoMode::getFullscreenModes() {
    static const std::vector<VideoMode> modos{getDesktopMode()};
    return modos;
}

bool VideoMode::isValid() const { return width > 0 && height > 0; }

bool Keyboard::isKeyPressed(Key tecla) {
    if (tecla < 0 || tecla >= KeyCount)
        return false;
    const Pagina& p = Pagina::a();
    return p.seguradas[tecla] || p.apertadas[tecla];
}

} // namespace sf

namespace camada {

bool naPagina() { return sf::Pagina::a().naPagina; }

void quadroLido() { sf::Pagina::a().apertadas.fill(false); }

bool emTelaCheia() { return naPagina() && js_emTelaCheia() != 0; }

void mostrarFim() {
    if (naPagina())
        js_mostrarFim();
}

std::vector<std::string> idiomasDoNavegador() {
    std::array<char, 512> texto{};
    js_idiomas(texto.data(), static_cast<int>(texto.size()));
    std::vector<std::string> idiomas;
    std::string resto = texto.data();
    std::size_t inicio = 0;
    while (inicio < resto.size()) {
        std::size_t fim = resto.find(',', inicio);
        if (fim == std::string::npos)
            fim = resto.size();
        idiomas.push_back(resto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return idiomas;
}

} // namespace camada
