#ifndef QUADRILO_WEB_SFML_IMAGE_HPP
#define QUADRILO_WEB_SFML_IMAGE_HPP

#include <cstddef>
#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {

// Pixels in memory, RGBA, row by row from the top. Files are read as PNG,
// JPEG, BMP, TGA or GIF (stb_image), and written as PNG, BMP, TGA or JPEG.
class Image {
  public:
    Image() = default;

    void create(unsigned int largura, unsigned int altura, const Color& cor = Color(0, 0, 0));
    void create(unsigned int largura, unsigned int altura, const Uint8* pixels);
    bool loadFromFile(const std::string& caminho);
    bool loadFromMemory(const void* dados, std::size_t tamanho);
    bool saveToFile(const std::string& caminho) const;

    Vector2u getSize() const { return tamanho; }
    void setPixel(unsigned int x, unsigned int y, const Color& cor);
    Color getPixel(unsigned int x, unsigned int y) const;
    const Uint8* getPixelsPtr() const { return pixels.empty() ? nullptr : pixels.data(); }
    void createMaskFromColor(const Color& cor, Uint8 alfa = 0);
    void flipHorizontally();
    void flipVertically();

  private:
    Vector2u tamanho;
    std::vector<Uint8> pixels;
};

} // namespace sf

#endif
