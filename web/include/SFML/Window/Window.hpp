#ifndef QUADRILO_WEB_SFML_WINDOW_HPP
#define QUADRILO_WEB_SFML_WINDOW_HPP

#include <deque>
#include <vector>

#include <SFML/Config.hpp>
#include <SFML/System/NonCopyable.hpp>
#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

namespace sf {

// The page's canvas as the game's one window. Its size is the canvas's
// drawing size, in device pixels; the page decides it (the canvas follows
// the page), and a change comes as a Resized event. Full screen asks the
// browser for the canvas alone on the screen; leaving it (the browser's
// Escape) comes back as a Resized event. Where there is no page (Node) the
// window is a size and nothing more, and always has the focus.
class Window : NonCopyable {
  public:
    Window() = default;
    Window(VideoMode modo, const String& titulo, Uint32 estilo = Style::Default,
           const ContextSettings& contexto = ContextSettings());
    virtual ~Window();

    void create(VideoMode modo, const String& titulo, Uint32 estilo = Style::Default,
                const ContextSettings& contexto = ContextSettings());
    void close();
    bool isOpen() const { return aberta; }
    const ContextSettings& getSettings() const { return contexto; }

    bool pollEvent(Event& evento);
    bool waitEvent(Event& evento) { return pollEvent(evento); }

    Vector2i getPosition() const { return Vector2i(0, 0); }
    void setPosition(const Vector2i&) {}
    Vector2u getSize() const { return tamanho; }
    void setSize(const Vector2u& t);
    void setTitle(const String& titulo);
    void setIcon(unsigned int, unsigned int, const Uint8*) {}
    void setVisible(bool) {}
    void setVerticalSyncEnabled(bool) {}
    void setMouseCursorVisible(bool visivel);
    void setMouseCursorGrabbed(bool) {}
    void setKeyRepeatEnabled(bool) {}
    void setFramerateLimit(unsigned int) {}
    void setJoystickThreshold(float) {}
    bool setActive(bool ativo = true) const;
    void requestFocus() {}
    bool hasFocus() const;
    void display();

    // The layer's own: whether GL draws on this window, and its picture as
    // it stands (RGBA, rows from the top) for Texture::update.
    bool temGL() const { return gl != 0; }
    virtual bool copiarTela(std::vector<Uint8>& pixels, Vector2u& tamanho) const;

  protected:
    virtual void onCreate() {}
    virtual void onResize() {}
    // At display(): what a window drawn without GL does to show its picture.
    virtual void aoMostrar() {}

  private:
    friend class Pagina;
    void novoTamanho(Vector2u t);

    bool aberta = false;
    bool cheia = false;
    Vector2u tamanho;
    ContextSettings contexto;
    int gl = 0; // the WebGL context's handle, 0 without one
    std::deque<Event> eventos;
};

} // namespace sf

#endif
