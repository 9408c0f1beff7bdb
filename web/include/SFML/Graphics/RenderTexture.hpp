#ifndef QUADRILO_WEB_SFML_RENDERTEXTURE_HPP
#define QUADRILO_WEB_SFML_RENDERTEXTURE_HPP

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace sf {

// A target in memory, drawn by the layer itself (never by GL), whose
// picture becomes its texture at display().
class RenderTexture : public RenderTarget {
  public:
    RenderTexture() = default;
    ~RenderTexture() override = default;

    bool create(unsigned int largura, unsigned int altura, bool depthBuffer = false);
    void setSmooth(bool suave) { textura.setSmooth(suave); }
    bool isSmooth() const { return textura.isSmooth(); }
    void display();
    const Texture& getTexture() const { return textura; }
    Vector2u getSize() const override { return tamanho; }

  private:
    Texture textura;
    Vector2u tamanho;
};

} // namespace sf

#endif
