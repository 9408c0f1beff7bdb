#ifndef QUADRILO_PALCO_CONEXAO_X_H
#define QUADRILO_PALCO_CONEXAO_X_H

// One connection to an X server, as a player sees it: find a window by its
// title, give it the keyboard focus, hold keys down and let them go, and read
// a window's pixels. Keys go through the XTEST extension, so the server
// treats them as typed on its keyboard.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A window's pixels at one moment, as 0xRRGGBB.
struct Quadro {
    int largura = 0;
    int altura = 0;
    std::vector<std::uint32_t> pixels;

    bool vazio() const { return pixels.empty(); }
    // Outside the picture reads as black.
    std::uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= largura || y >= altura)
            return 0;
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(largura) + static_cast<std::size_t>(x)];
    }
};

class Tela {
  public:
    // Opens the display named by DISPLAY; aberta() tells whether it worked.
    Tela();
    ~Tela();
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;

    bool aberta() const { return d != nullptr; }
    Display* display() const { return d; }

    // The first viewable window with this exact title that shows a picture
    // of this size, or 0 once the seconds are up. `area` is where the picture
    // is: the window itself, or a child window inside a frame that the
    // program draws itself (Wine without a window manager).
    Window esperarJanela(const std::string& titulo, double segundos, int largura, int altura, Window& area);
    // Position on the screen and size; false when the window is gone.
    bool geometria(Window w, int& x, int& y, int& largura, int& altura);
    // Resizes the window from outside, as a window manager or a player's
    // drag would, and waits until the server says it has that size.
    bool redimensionar(Window w, int largura, int altura);
    // The screen's size.
    void tamanhoDaTela(int& largura, int& altura) const;
    // Whether the mouse cursor shows where the pointer is now: false when
    // every pixel of its image is transparent (XFIXES).
    bool cursorVisivel();

    // Gives the window the keyboard focus (through the window manager, where
    // there is one) and waits until the server says it has it.
    bool focar(Window w);
    // A plain window of our own that ignores keys, to hand the focus to.
    Window outraJanela();
    // That window laid over the whole screen, w included, or below w again.
    bool cobrir(Window w, bool sobre);

    // Holds the key (an X keysym name: Return, Left, 1, c...) down or lets it
    // go; false for a name the keyboard has no key for.
    bool tecla(const std::string& nome, bool baixo);
    // Lets go of every key this connection holds.
    void soltarTudo();

    // The window's pixels now; empty when the window cannot be read (gone, or
    // not mapped at the moment).
    Quadro capturar(Window w);

    // The moments (seconds, steady clock) at which the window's picture was
    // drawn anew over the next seconds, as the X server saw it (DAMAGE): one
    // a frame, whatever draws it, the game's process never touched.
    std::vector<double> desenhos(Window w, double segundos);

    // The icon the window wears (_NET_WM_ICON): width, height, then one ARGB
    // value a pixel; empty when it wears none.
    std::vector<unsigned long> icone(Window w);

  private:
    bool capturarShm(Window w, int largura, int altura, Quadro& q);
    void converter(XImage* img, Quadro& q) const;

    Display* d = nullptr;
    Window outra = 0;
    std::set<unsigned int> seguradas;
    // Shared memory for captures, sized for the last window read.
    XShmSegmentInfo shm = {};
    XImage* imagemShm = nullptr;
    Window janelaShm = 0;
};

#endif
