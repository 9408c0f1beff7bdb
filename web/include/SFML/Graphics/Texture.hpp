#ifndef QUADRILO_WEB_SFML_TEXTURE_HPP
#define QUADRILO_WEB_SFML_TEXTURE_HPP

#include <cstddef>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

class Window;

// A picture to draw with. Its pixels are kept in memory (an Image), and in
// a WebGL texture too while the page has a GL context. A copy is a picture
// of its own.
class Texture {
  public:
    Texture();
    Texture(const Texture& outra);
    Texture& operator=(const Texture& outra);
    ~Texture();

    bool create(unsigned int largura, unsigned int altura);
    bool loadFromFile(const std::string& caminho, const IntRect& area = IntRect());
    bool loadFromMemory(const void* dados, std::size_t tamanho, const IntRect& area = IntRect());
    bool loadFromImage(const Image& imagem, const IntRect& area = IntRect());

    Vector2u getSize() const { return imagem.getSize(); }
    Image copyToImage() const { return imagem; }

    void update(const Uint8* pixels);
    void update(const Uint8* pixels, unsigned int largura, unsigned int altura, unsigned int x, unsigned int y);
    void update(const Image& outra);
    void update(const Image& outra, unsigned int x, unsigned int y);
    // What the window shows now (its back buffer), at the top-left corner.
    void update(const Window& janela);
    void update(const Window& janela, unsigned int x, unsigned int y);

    void setSmooth(bool suave);
    bool isSmooth() const { return suave; }
    void setRepeated(bool repetida);
    bool isRepeated() const { return repetida; }

    static unsigned int getMaximumSize();

    // The layer's own: the GL name, made or brought up to date on demand
    // (0 without GL), and the pixels for drawing without it.
    unsigned int nomeGL() const;
    const Image& pixels() const { return imagem; }

  private:
    void mudou() { versao++; }

    Image imagem;
    bool suave = false;
    bool repetida = false;
    unsigned long versao = 1;
    mutable unsigned long versaoGL = 0;
    mutable unsigned int nome = 0;
};

} // namespace sf

#endif
