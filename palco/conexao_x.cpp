#include "palco/conexao_x.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// A window that goes away between two requests is a normal event here: the
// request fails and is tried again, where Xlib's default handler would end
// the program.
int ignorarErro(Display*, XErrorEvent*) { return 0; }

using Relogio = std::chrono::steady_clock;

Relogio::time_point daquiA(double segundos) {
    return Relogio::now() + std::chrono::duration_cast<Relogio::duration>(std::chrono::duration<double>(segundos));
}

void cochilar() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

bool temTitulo(Display* d, Window w, const std::string& titulo) {
    char* nome = nullptr;
    if (XFetchName(d, w, &nome) == 0 || nome == nullptr)
        return false;
    const bool igual = titulo == nome;
    XFree(nome);
    return igual;
}

bool visivel(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

// The window itself if it serves, else the first of its descendants that
// does, depth first.
template <class Condicao>
Window primeira(Display* d, Window w, const Condicao& serve) {
    if (serve(w))
        return w;
    Window raiz = 0, pai = 0, *filhos = nullptr;
    unsigned int n = 0;
    Window achada = 0;
    if (XQueryTree(d, w, &raiz, &pai, &filhos, &n) != 0) {
        for (unsigned int k = 0; k < n && achada == 0; ++k)
            achada = primeira(d, filhos[k], serve);
        if (filhos != nullptr)
            XFree(filhos);
    }
    return achada;
}

// Also a title on a toolkit's inner window.
Window procurar(Display* d, const std::string& titulo) {
    return primeira(d, DefaultRootWindow(d), [&](Window w) { return temTitulo(d, w, titulo) && visivel(d, w); });
}

// Where the title bar is drawn by the program (Wine without a window
// manager), the picture lies in a child window.
Window areaDeDesenho(Display* d, Window w, int largura, int altura) {
    return primeira(d, w, [&](Window c) {
        XWindowAttributes a;
        return XGetWindowAttributes(d, c, &a) != 0 && a.map_state == IsViewable && a.width == largura &&
               a.height == altura;
    });
}

// Whether `w` is `dentro` or lies inside it.
bool contem(Display* d, Window dentro, Window w) {
    while (w != 0 && w != PointerRoot) {
        if (w == dentro)
            return true;
        Window raiz = 0, pai = 0, *filhos = nullptr;
        unsigned int n = 0;
        if (XQueryTree(d, w, &raiz, &pai, &filhos, &n) == 0)
            return false;
        if (filhos != nullptr)
            XFree(filhos);
        if (pai == raiz)
            return false;
        w = pai;
    }
    return false;
}

int deslocamento(unsigned long mascara) {
    int n = 0;
    while (mascara != 0 && (mascara & 1UL) == 0) {
        mascara >>= 1;
        ++n;
    }
    return n;
}

} // namespace

Tela::Tela() {
    XSetErrorHandler(ignorarErro);
    d = XOpenDisplay(nullptr);
}

Tela::~Tela() {
    if (d == nullptr)
        return;
    soltarTudo();
    if (imagemShm != nullptr) {
        XShmDetach(d, &shm);
        XDestroyImage(imagemShm);
        shmdt(shm.shmaddr);
    }
    if (outra != 0)
        XDestroyWindow(d, outra);
    XCloseDisplay(d);
}

Window Tela::esperarJanela(const std::string& titulo, double segundos, int largura, int altura, Window& area) {
    const Relogio::time_point limite = daquiA(segundos);
    do {
        const Window w = procurar(d, titulo);
        area = w == 0 ? 0 : areaDeDesenho(d, w, largura, altura);
        if (area != 0)
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Relogio::now() < limite);
    return 0;
}

bool Tela::geometria(Window w, int& x, int& y, int& largura, int& altura) {
    XWindowAttributes a;
    Window filho = 0;
    if (XGetWindowAttributes(d, w, &a) == 0 ||
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &filho) == 0)
        return false;
    largura = a.width;
    altura = a.height;
    return true;
}

bool Tela::redimensionar(Window w, int largura, int altura) {
    // Moved back onto the screen where the new size would leave it, as a
    // window manager would: X reads no pixels off the screen.
    int x = 0, y = 0, l = 0, a = 0, telaL = 0, telaA = 0;
    tamanhoDaTela(telaL, telaA);
    if (!geometria(w, x, y, l, a))
        return false;
    XMoveResizeWindow(d, w, std::max(0, std::min(x, telaL - largura)), std::max(0, std::min(y, telaA - altura)),
                      static_cast<unsigned int>(largura), static_cast<unsigned int>(altura));
    XSync(d, False);
    const Relogio::time_point limite = daquiA(5);
    do {
        if (geometria(w, x, y, l, a) && l == largura && a == altura)
            return true;
        cochilar();
    } while (Relogio::now() < limite);
    return false;
}

void Tela::tamanhoDaTela(int& largura, int& altura) const {
    largura = DisplayWidth(d, DefaultScreen(d));
    altura = DisplayHeight(d, DefaultScreen(d));
}

bool Tela::cursorVisivel() {
    XFixesCursorImage* cursor = XFixesGetCursorImage(d);
    if (cursor == nullptr)
        return true;
    bool visivel = false;
    const std::size_t n = static_cast<std::size_t>(cursor->width) * cursor->height;
    // Xlib hands the ARGB pixels over as longs.
    for (std::size_t k = 0; k < n && !visivel; ++k)
        visivel = (cursor->pixels[k] >> 24 & 0xff) != 0;
    XFree(cursor);
    return visivel;
}

namespace {

// The window a property of the root window names, or 0.
Window janelaDaRaiz(Display* d, const char* propriedade) {
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    Window w = 0;
    if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, propriedade, False), 0, 1, False, XA_WINDOW, &tipo,
                           &formato, &n, &resto, &dados) == Success &&
        dados != nullptr && n == 1 && formato == 32)
        w = static_cast<Window>(*reinterpret_cast<const unsigned long*>(dados));
    if (dados != nullptr)
        XFree(dados);
    return w;
}

// A window manager that follows the desktops' conventions (EWMH) says so on
// the root window.
bool gerenciada(Display* d) { return janelaDaRaiz(d, "_NET_SUPPORTING_WM_CHECK") != 0; }

// The focus asked of the window manager, as a pager or a taskbar asks
// (source 2): a compositor's window manager (sway's, mutter's) takes back a
// focus that another client set behind its back.
void pedirAtivacao(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

} // namespace

bool Tela::focar(Window w) {
    const bool gerente = gerenciada(d);
    const Relogio::time_point limite = daquiA(5);
    do {
        if (gerente)
            pedirAtivacao(d, w);
        else
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
        XSync(d, False);
        Window foco = 0;
        int volta = 0;
        XGetInputFocus(d, &foco, &volta);
        // A window manager is done once it names the window the active one
        // too: till then it may still move the focus on its own.
        if (contem(d, w, foco) && (!gerente || janelaDaRaiz(d, "_NET_ACTIVE_WINDOW") == w))
            return true;
        cochilar();
    } while (Relogio::now() < limite);
    return false;
}

Window Tela::outraJanela() {
    if (outra != 0)
        return outra;
    outra = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 100, 100, 0, 0, 0xffffff);
    XStoreName(d, outra, "outra");
    XSelectInput(d, outra, StructureNotifyMask);
    XMapWindow(d, outra);
    XEvent e;
    do
        XWindowEvent(d, outra, StructureNotifyMask, &e);
    while (e.type != MapNotify);
    return outra;
}

bool Tela::cobrir(Window w, bool sobre) {
    int x = 0, y = 0, largura = 0, altura = 0;
    if (!geometria(w, x, y, largura, altura))
        return false;
    const Window capa = outraJanela();
    if (sobre) {
        // The whole screen: the window is hidden wherever it lies.
        tamanhoDaTela(largura, altura);
        XMoveResizeWindow(d, capa, 0, 0, static_cast<unsigned>(largura), static_cast<unsigned>(altura));
        XRaiseWindow(d, capa);
    } else {
        XLowerWindow(d, capa);
        XMoveResizeWindow(d, capa, 0, 0, 100, 100);
    }
    XSync(d, False);
    return true;
}

bool Tela::tecla(const std::string& nome, bool baixo) {
    const KeySym simbolo = XStringToKeysym(nome.c_str());
    const KeyCode codigo = simbolo == NoSymbol ? 0 : XKeysymToKeycode(d, simbolo);
    if (codigo == 0)
        return false;
    XTestFakeKeyEvent(d, codigo, baixo ? True : False, CurrentTime);
    XSync(d, False);
    if (baixo)
        seguradas.insert(codigo);
    else
        seguradas.erase(codigo);
    return true;
}

void Tela::soltarTudo() {
    for (unsigned int codigo : seguradas)
        XTestFakeKeyEvent(d, codigo, False, CurrentTime);
    seguradas.clear();
    XSync(d, False);
}

Quadro Tela::capturar(Window w) {
    Quadro q;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) == 0 || a.map_state != IsViewable)
        return q;
    if (capturarShm(w, a.width, a.height, q))
        return q;
    XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned int>(a.width), static_cast<unsigned int>(a.height),
                            AllPlanes, ZPixmap);
    if (img == nullptr)
        return q;
    converter(img, q);
    XDestroyImage(img);
    return q;
}

// Through shared memory the server copies the pixels once, instead of
// sending them down the socket.
bool Tela::capturarShm(Window w, int largura, int altura, Quadro& q) {
    if (XShmQueryExtension(d) == 0)
        return false;
    if (imagemShm != nullptr && (janelaShm != w || imagemShm->width != largura || imagemShm->height != altura)) {
        XShmDetach(d, &shm);
        XDestroyImage(imagemShm);
        shmdt(shm.shmaddr);
        imagemShm = nullptr;
    }
    if (imagemShm == nullptr) {
        XWindowAttributes a;
        XGetWindowAttributes(d, w, &a);
        imagemShm = XShmCreateImage(d, a.visual, static_cast<unsigned int>(a.depth), ZPixmap, nullptr, &shm,
                                    static_cast<unsigned int>(largura), static_cast<unsigned int>(altura));
        if (imagemShm == nullptr)
            return false;
        shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(imagemShm->bytes_per_line) * altura, IPC_CREAT | 0600);
        shm.shmaddr = imagemShm->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        XShmAttach(d, &shm);
        XSync(d, False);
        // Gone once both sides let go of it.
        shmctl(shm.shmid, IPC_RMID, nullptr);
        janelaShm = w;
    }
    if (XShmGetImage(d, w, imagemShm, 0, 0, AllPlanes) == 0)
        return false;
    converter(imagemShm, q);
    return true;
}

void Tela::converter(XImage* img, Quadro& q) const {
    q.largura = img->width;
    q.altura = img->height;
    q.pixels.resize(static_cast<std::size_t>(q.largura) * static_cast<std::size_t>(q.altura));
    const int r = deslocamento(img->red_mask), g = deslocamento(img->green_mask), b = deslocamento(img->blue_mask);
    std::size_t k = 0;
    for (int y = 0; y < q.altura; ++y)
        for (int x = 0; x < q.largura; ++x) {
            unsigned long p = 0;
            if (img->bits_per_pixel == 32 && img->byte_order == LSBFirst) {
                std::uint32_t bruto = 0;
                std::memcpy(&bruto, img->data + static_cast<std::ptrdiff_t>(y) * img->bytes_per_line + 4L * x, 4);
                p = bruto;
            } else {
                p = XGetPixel(img, x, y);
            }
            q.pixels[k++] = static_cast<std::uint32_t>((((p & img->red_mask) >> r) & 0xff) << 16 |
                                                       (((p & img->green_mask) >> g) & 0xff) << 8 |
                                                       (((p & img->blue_mask) >> b) & 0xff));
        }
}

std::vector<double> Tela::desenhos(Window w, double segundos) {
    std::vector<double> momentos;
    int eventos = 0, erros = 0;
    if (XDamageQueryExtension(d, &eventos, &erros) == 0)
        return momentos;
    // Every drawing request reported, none merged with the next while the
    // harness is slow to read.
    const Damage dano = XDamageCreate(d, w, XDamageReportRawRectangles);
    XSync(d, False);
    const Relogio::time_point inicio = Relogio::now(), limite = daquiA(segundos);
    while (Relogio::now() < limite) {
        pollfd conexao = {ConnectionNumber(d), POLLIN, 0};
        poll(&conexao, 1, 5);
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            // A frame may come in several rectangles: its last says no more.
            if (e.type != eventos + XDamageNotify || reinterpret_cast<XDamageNotifyEvent&>(e).more != 0)
                continue;
            momentos.push_back(std::chrono::duration<double>(Relogio::now() - inicio).count());
        }
    }
    XDamageDestroy(d, dano);
    XSync(d, False);
    return momentos;
}

std::vector<unsigned long> Tela::icone(Window w) {
    const Atom nome = XInternAtom(d, "_NET_WM_ICON", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    std::vector<unsigned long> valores;
    if (XGetWindowProperty(d, w, nome, 0, 1 << 24, False, XA_CARDINAL, &tipo, &formato, &n, &resto, &dados) ==
            Success &&
        dados != nullptr && formato == 32) {
        // Xlib hands 32-bit properties over as longs, sign-extended.
        const auto* longos = reinterpret_cast<const unsigned long*>(dados);
        for (unsigned long k = 0; k < n; ++k)
            valores.push_back(longos[k] & 0xffffffffUL);
    }
    if (dados != nullptr)
        XFree(dados);
    return valores;
}
