#ifndef QUADRILO_WEB_SFML_RENDERWINDOW_HPP
#define QUADRILO_WEB_SFML_RENDERWINDOW_HPP

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Window.hpp>

namespace sf {

// The page's canvas, drawn on through WebGL; without one, a picture in
// memory of the window's size.
class RenderWindow : public Window, public RenderTarget {
  public:
    RenderWindow() = default;
    RenderWindow(VideoMode modo, const String& titulo, Uint32 estilo = Style::Default,
                 const ContextSettings& contexto = ContextSettings());
    ~RenderWindow() override = default;

    Vector2u getSize() const override { return Window::getSize(); }
    bool setActive(bool ativo = true) override;
    Image capture() const;

    bool copiarTela(std::vector<Uint8>& pixels, Vector2u& tamanho) const override;

  protected:
    void onCreate() override;
    void onResize() override;
    void aoMostrar() override;
    bool desenhaComGL() const override { return temGL(); }
};

} // namespace sf

#endif
