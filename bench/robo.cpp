// Plays the game well enough that play lasts: starts it with Return, keeps
// the paddle under the lowest falling block and changes the paddle's colour
// every second so that all three columns fill. It looks at the window's
// pixels and presses keys through the XTEST extension, as a player would,
// and never touches the game's process. The pixels come through shared
// memory (MIT-SHM) and only a few dozen times a second: copying whole frames
// through the X socket kept the server busy enough to delay the frames of
// the program being measured.
//
// Prints "cheio" once the three columns are full (from then on every frame
// draws as much as play ever does) and, when it is killed, "vidas N" with
// the lives it still saw.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

volatile sig_atomic_t parar = 0;
void aoTerminar(int) { parar = 1; }

// A look that fails (the window not on screen for a moment) is tried again
// next time; Xlib's default handler would end the bot, and with it the play.
int ignorarErro(Display*, XErrorEvent*) { return 0; }

using Relogio = std::chrono::steady_clock;

Window procurar(Display* d, Window w, const char* titulo) {
    char* nome = nullptr;
    if (XFetchName(d, w, &nome) && nome != nullptr) {
        const bool achou = std::strcmp(nome, titulo) == 0;
        XFree(nome);
        if (achou)
            return w;
    }
    Window raiz, pai, *filhos = nullptr;
    unsigned int n = 0;
    Window achada = 0;
    if (XQueryTree(d, w, &raiz, &pai, &filhos, &n)) {
        for (unsigned int k = 0; k < n && achada == 0; ++k)
            achada = procurar(d, filhos[k], titulo);
        if (filhos != nullptr)
            XFree(filhos);
    }
    return achada;
}

Window esperarJanela(Display* d) {
    for (int tentativa = 0; tentativa < 500 && !parar; ++tentativa) {
        const Window w = procurar(d, DefaultRootWindow(d), "Quadrilo");
        XWindowAttributes a;
        if (w != 0 && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return 0;
}

void tecla(Display* d, KeySym k, bool baixo) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), baixo ? True : False, 0);
    XFlush(d);
}

// Anything but the black clear. Xvfb's 24-bit screen gives 32-bit pixels, read
// in place; XGetPixel per pixel would cost the bot more than the game.
bool aceso(XImage* img, int x, int y) {
    if (img->bits_per_pixel == 32) {
        const char* linha = img->data + static_cast<long>(y) * img->bytes_per_line;
        std::uint32_t p;
        std::memcpy(&p, linha + static_cast<std::ptrdiff_t>(4) * x, 4);
        return (p & 0xffffff) != 0;
    }
    return (XGetPixel(img, x, y) & 0xffffff) != 0;
}

// Centre x of the lowest block still above the paddle, or -1.
int alvo(XImage* img) {
    for (int y = 444; y >= 0; y -= 4) {
        int esquerda = -1, direita = -1;
        for (int x = 0; x < 320; ++x)
            if (aceso(img, x, y)) {
                if (esquerda < 0)
                    esquerda = x;
                direita = x;
            }
        if (esquerda >= 0)
            return (esquerda + direita) / 2;
    }
    return -1;
}

// Centre x of the paddle, on its row.
int raquete(XImage* img) {
    int esquerda = -1, direita = -1;
    for (int x = 0; x < 320; ++x)
        if (aceso(img, x, 460)) {
            if (esquerda < 0)
                esquerda = x;
            direita = x;
        }
    return esquerda < 0 ? -1 : (esquerda + direita) / 2;
}

bool colunasCheias(XImage* img) { return aceso(img, 392, 60) && aceso(img, 432, 60) && aceso(img, 472, 60); }

int vidas(XImage* img) { return aceso(img, 588, 418) + aceso(img, 588, 378) + aceso(img, 588, 338); }

// The window's pixels, through shared memory.
class Olhos {
  public:
    Olhos(Display* d, Window w) : d(d), w(w) {
        XWindowAttributes a;
        XGetWindowAttributes(d, w, &a);
        img = XShmCreateImage(d, a.visual, static_cast<unsigned int>(a.depth), ZPixmap, nullptr, &shm, 640, 480);
        if (img == nullptr)
            return;
        shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(img->bytes_per_line) * img->height, IPC_CREAT | 0600);
        shm.shmaddr = img->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        XShmAttach(d, &shm);
        shmctl(shm.shmid, IPC_RMID, nullptr);
    }
    ~Olhos() {
        if (img == nullptr)
            return;
        XShmDetach(d, &shm);
        XDestroyImage(img);
        shmdt(shm.shmaddr);
    }
    Olhos(const Olhos&) = delete;
    Olhos& operator=(const Olhos&) = delete;

    Display* display() const { return d; }
    XImage* olhar() { return img != nullptr && XShmGetImage(d, w, img, 0, 0, AllPlanes) ? img : nullptr; }

  private:
    Display* d;
    Window w;
    XShmSegmentInfo shm = {};
    XImage* img = nullptr;
};

// Holds the arrow that brings the paddle under the target, or none.
class Mao {
  public:
    explicit Mao(Display* d) : d(d) {}
    void guiar(int alvoX, int raqueteX) {
        KeySym quero = NoSymbol;
        if (alvoX >= 0 && raqueteX >= 0 && alvoX < raqueteX - 12)
            quero = XK_Left;
        else if (alvoX >= 0 && raqueteX >= 0 && alvoX > raqueteX + 12)
            quero = XK_Right;
        if (quero == segurada)
            return;
        soltar();
        if (quero != NoSymbol)
            tecla(d, quero, true);
        segurada = quero;
    }
    void soltar() {
        if (segurada != NoSymbol)
            tecla(d, segurada, false);
        segurada = NoSymbol;
    }

  private:
    Display* d;
    KeySym segurada = NoSymbol;
};

// Plays until killed; returns the lives it saw last. The colour key of the
// moment is held for its whole second, so that a slow frame (a loaded
// machine, or the game under valgrind) cannot miss it.
int jogar(Olhos& olhos, Mao& mao) {
    const KeySym digitos[3] = {XK_1, XK_2, XK_3};
    int cor = 0;
    tecla(olhos.display(), digitos[cor], true);
    Relogio::time_point proximaCor = Relogio::now() + std::chrono::seconds(1);
    bool cheio = false;
    int vistas = 3;
    while (!parar) {
        if (Relogio::now() >= proximaCor) {
            tecla(olhos.display(), digitos[cor], false);
            cor = (cor + 1) % 3;
            tecla(olhos.display(), digitos[cor], true);
            proximaCor = Relogio::now() + std::chrono::seconds(1);
        }
        XImage* img = olhos.olhar();
        if (img == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        mao.guiar(alvo(img), raquete(img));
        vistas = vidas(img);
        if (!cheio && colunasCheias(img)) {
            cheio = true;
            std::printf("cheio\n");
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    tecla(olhos.display(), digitos[cor], false);
    mao.soltar();
    return vistas;
}

} // namespace

int main() {
    signal(SIGTERM, aoTerminar);
    XSetErrorHandler(ignorarErro);
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr)
        return 1;
    const Window w = esperarJanela(d);
    if (w == 0)
        return 1;
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    // Held keys stay silent: no auto-repeat events for the game to drain.
    XAutoRepeatOff(d);
    // Return does nothing once play has started, so it is held all along:
    // however slow the game's first frames, it cannot miss it.
    tecla(d, XK_Return, true);
    int vistas = 0;
    {
        Olhos olhos(d, w);
        Mao mao(d);
        vistas = jogar(olhos, mao);
    }
    tecla(d, XK_Return, false);
    std::printf("vidas %d\n", vistas);
    std::fflush(stdout);
    XCloseDisplay(d);
    return 0;
}
