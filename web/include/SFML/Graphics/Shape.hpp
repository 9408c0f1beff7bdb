/*
 * Base of the filled and outlined shapes. A derived class supplies the points through
 * getPointCount and getPoint, while this class keeps the style, the bounds and one vertex array
 * each for fill and outline.
 */
#ifndef QUADRILO_WEB_SFML_SHAPE_HPP
#define QUADRILO_WEB_SFML_SHAPE_HPP

#include <cstddef>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/VertexArray.hpp>

namespace sf {

class Texture;

// A convex shape filled with one colour (and a texture, if given), its
// outline drawn around it when thicker than nothing. The points are asked
// of the derived shape again after update().
class Shape : public Drawable, public Transformable {
  public:
    ~Shape() override = default;

    void setTexture(const Texture* textura, bool resetRect = false);
    void setTextureRect(const IntRect& r);
    void setFillColor(const Color& c);
    void setOutlineColor(const Color& c);
    void setOutlineThickness(float espessura);

    const Texture* getTexture() const { return textura; }
    const IntRect& getTextureRect() const { return retanguloDaTextura; }
    const Color& getFillColor() const { return corDoPreenchimento; }
    const Color& getOutlineColor() const { return corDoContorno; }
    float getOutlineThickness() const { return espessura; }

    virtual std::size_t getPointCount() const = 0;
    virtual Vector2f getPoint(std::size_t k) const = 0;

    FloatRect getLocalBounds() const { return limites; }
    // Transforms the local rectangle, not the points themselves.
    FloatRect getGlobalBounds() const { return getTransform().transformRect(getLocalBounds()); }

  protected:
    Shape() = default;
    // For derived classes to call when their points change. It can't be called from Shape's
    // constructor, where the derived getPoint is not yet in place.
    void update();
    void draw(RenderTarget& alvo, RenderStates estados) const override;

  private:
    void pintarPreenchimento();
    void ajustarCoordenadas();
    void refazerContorno();
    void pintarContorno();

    // Not owned: the defaulted destructor leaves it alone, so the texture must outlive its use
    // here.
    const Texture* textura = nullptr;
    IntRect retanguloDaTextura;
    Color corDoPreenchimento{255, 255, 255};
    Color corDoContorno{255, 255, 255};
    float espessura = 0;
    // A fan's triangles all share the first vertex, which covers a convex shape without overlaps.
    VertexArray preenchimento{TriangleFan};
    VertexArray contorno{TriangleStrip};
    FloatRect limitesInternos;
    FloatRect limites;
};

} // namespace sf

#endif
