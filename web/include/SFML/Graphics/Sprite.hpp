/*
 * Draws part of a texture as four vertices, which hold positions, texture coordinates and colour.
 * The texture is only pointed to, and the transform comes from Transformable.
 */
#ifndef QUADRILO_WEB_SFML_SPRITE_HPP
#define QUADRILO_WEB_SFML_SPRITE_HPP

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/Vertex.hpp>

namespace sf {

class Texture;

// A rectangle of a texture, by its pixels, drawn at its own size before its
// transform.
class Sprite : public Drawable, public Transformable {
  public:
    Sprite() = default;
    explicit Sprite(const Texture& textura);
    Sprite(const Texture& textura, const IntRect& r);

    void setTexture(const Texture& textura, bool resetRect = false);
    void setTextureRect(const IntRect& r);
    void setColor(const Color& c);

    const Texture* getTexture() const { return textura; }
    const IntRect& getTextureRect() const { return retangulo; }
    // The colour has no field of its own; reading the first vertex relies on all four having the
    // same one.
    const Color& getColor() const { return vertices[0].color; }
    FloatRect getLocalBounds() const;
    FloatRect getGlobalBounds() const { return getTransform().transformRect(getLocalBounds()); }

  protected:
    void draw(RenderTarget& alvo, RenderStates estados) const override;

  private:
    void refazerPosicoes();
    void refazerCoordenadas();

    Vertex vertices[4];
    // Null in a default-made sprite. The sprite does not own it, so the texture must stay alive,
    // at the same address, while it is in use.
    const Texture* textura = nullptr;
    IntRect retangulo;
};

} // namespace sf

#endif
