#ifndef QUADRILO_WEB_SFML_RENDERTARGET_HPP
#define QUADRILO_WEB_SFML_RENDERTARGET_HPP

#include <cstddef>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/NonCopyable.hpp>

namespace sf {

// Something drawn on: the page's canvas through WebGL, or, where there is
// no GL (under Node, or a target of its own in memory), a picture in memory
// drawn by the layer itself, pixel centre by pixel centre as GL samples.
class RenderTarget : NonCopyable {
  public:
    virtual ~RenderTarget() = default;

    void clear(const Color& cor = Color(0, 0, 0, 255));
    void setView(const View& v) { vista = v; }
    const View& getView() const { return vista; }
    const View& getDefaultView() const { return vistaPadrao; }
    IntRect getViewport(const View& v) const;
    Vector2f mapPixelToCoords(const Vector2i& ponto) const { return mapPixelToCoords(ponto, vista); }
    Vector2f mapPixelToCoords(const Vector2i& ponto, const View& v) const;
    Vector2i mapCoordsToPixel(const Vector2f& ponto) const { return mapCoordsToPixel(ponto, vista); }
    Vector2i mapCoordsToPixel(const Vector2f& ponto, const View& v) const;

    void draw(const Drawable& d, const RenderStates& estados = RenderStates::Default);
    void draw(const Vertex* vertices, std::size_t n, PrimitiveType tipo,
              const RenderStates& estados = RenderStates::Default);

    virtual Vector2u getSize() const = 0;
    virtual bool setActive(bool ativo = true);
    void resetGLStates() {}

    // The layer's own: the picture drawn without GL (RGBA, rows from the
    // top), empty while GL draws.
    const std::vector<Uint8>& pixelsEmMemoria() const { return emMemoria; }

  protected:
    RenderTarget() = default;
    // The view and the memory picture for a target of this size, as it is
    // made or takes a new size.
    void initialize();
    // The memory picture at the target's size, when it draws without GL.
    void prepararMemoria();
    // Whether GL draws this target (the page's canvas with its context).
    virtual bool desenhaComGL() const { return false; }

  private:
    void desenharTriangulos(const Vertex* vertices, std::size_t n, PrimitiveType tipo, const RenderStates& estados);
    void desenharEmMemoria(const Vertex* vertices, std::size_t n, const RenderStates& estados);
    void desenharComGL(const Vertex* vertices, std::size_t n, const RenderStates& estados);

    View vista;
    View vistaPadrao;
    std::vector<Uint8> emMemoria;
    Vector2u tamanhoEmMemoria;
    std::vector<Vertex> triangulos; // a strip, fan or quads as plain triangles, kept between calls
};

} // namespace sf

#endif
