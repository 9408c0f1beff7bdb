// Pictures in memory, decoded by Debian's stb_image.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SFML/Graphics/Image.hpp>

#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sf {

// Fills every pixel with one colour. If either side is zero, both sides become zero, so tamanho
// and pixels are always empty together.
void Image::create(unsigned int largura, unsigned int altura, const Color& cor) {
    if (largura == 0 || altura == 0) {
        tamanho = Vector2u();
        // Swapping with a temporary vector gives the storage back, which clear() would keep
        // reserved.
        std::vector<Uint8>().swap(pixels);
        return;
    }
    tamanho = Vector2u(largura, altura);
    // The cast on the first factor makes the whole product a size_t instead of an unsigned int. At
    // four bytes a pixel, a 3 by 2 image takes 24 bytes.
    pixels.resize(static_cast<std::size_t>(largura) * altura * 4);
    for (std::size_t k = 0; k < pixels.size(); k += 4) {
        pixels[k] = cor.r;
        pixels[k + 1] = cor.g;
        pixels[k + 2] = cor.b;
        pixels[k + 3] = cor.a;
    }
}

// Copies the pixels from origem, which must hold largura * altura * 4 bytes and must not point
// into this image's own vector, as assign() replaces it. A null origem empties the image.
void Image::create(unsigned int largura, unsigned int altura, const Uint8* origem) {
    if (largura == 0 || altura == 0 || origem == nullptr) {
        create(0, 0);
        return;
    }
    tamanho = Vector2u(largura, altura);
    pixels.assign(origem, origem + static_cast<std::size_t>(largura) * altura * 4);
}

bool Image::loadFromFile(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    // A file that did not open gives an empty vector, which loadFromMemory refuses by its zero
    // size. The extra parentheses keep the line from being parsed as a function declaration.
    const std::vector<char> dados((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return loadFromMemory(dados.data(), dados.size());
}

// A picture that does not decode leaves the image as it was.
bool Image::loadFromMemory(const void* dados, std::size_t n) {
    // The decoder takes the length as an int, so the limit has to be tested before the cast below.
    if (dados == nullptr || n == 0 || n > static_cast<std::size_t>(INT32_MAX))
        return false;
    int w = 0, h = 0, canais = 0;
    // STBI_rgb_alpha asks for four channels whatever the file has, which is the layout create()
    // expects. canais receives the file's own count and is not used.
    unsigned char* p =
        stbi_load_from_memory(static_cast<const stbi_uc*>(dados), static_cast<int>(n), &w, &h, &canais, STBI_rgb_alpha);
    if (p == nullptr || w <= 0 || h <= 0) {
        stbi_image_free(p);
        return false;
    }
    // create() copies the pixels, so the decoder's buffer can be freed straight after.
    create(static_cast<unsigned>(w), static_cast<unsigned>(h), p);
    stbi_image_free(p);
    return true;
}

namespace {

// Called by the stb writers for each piece of output, with the stream that saveToFile passed as
// context. A failed write stays in the stream's state, which saveToFile reads at the end.
void escreverNoArquivo(void* arquivo, void* dados, int n) {
    static_cast<std::ofstream*>(arquivo)->write(static_cast<const char*>(dados), n);
}

// Compares just the last four characters, in lower case, so extensao must be four lower-case
// characters: "FOTO.PNG" matches ".png", and "jpeg" is passed without its dot.
bool terminaEm(const std::string& caminho, const char* extensao) {
    std::string fim = caminho.size() >= 4 ? caminho.substr(caminho.size() - 4) : "";
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can have.
    std::transform(fim.begin(), fim.end(), fim.begin(), [](unsigned char c) { return std::tolower(c); });
    return fim == extensao;
}

} // namespace

// PNG, BMP, TGA or JPEG by the name's extension (stb_image_write), into the
// file system the program sees (the page's is in memory).
bool Image::saveToFile(const std::string& caminho) const {
    // Tested before the file is opened, since opening it would truncate one that exists.
    if (pixels.empty())
        return false;
    std::ofstream f(caminho, std::ios::binary);
    if (!f)
        return false;
    const auto w = static_cast<int>(tamanho.x), h = static_cast<int>(tamanho.y);
    int feito = 0;
    if (terminaEm(caminho, ".png"))
        feito = stbi_write_png_to_func(escreverNoArquivo, &f, w, h, 4, pixels.data(), w * 4);
    else if (terminaEm(caminho, ".bmp"))
        feito = stbi_write_bmp_to_func(escreverNoArquivo, &f, w, h, 4, pixels.data());
    else if (terminaEm(caminho, ".tga"))
        feito = stbi_write_tga_to_func(escreverNoArquivo, &f, w, h, 4, pixels.data());
    else if (terminaEm(caminho, ".jpg") || terminaEm(caminho, "jpeg"))
        feito = stbi_write_jpg_to_func(escreverNoArquivo, &f, w, h, 4, pixels.data(), 90);
    // An extension that matched nothing leaves feito at 0. The flush sends out what is still
    // buffered, so that a late write failure also gives false.
    return feito != 0 && static_cast<bool>(f.flush());
}

void Image::setPixel(unsigned int x, unsigned int y, const Color& cor) {
    if (x >= tamanho.x || y >= tamanho.y)
        return;
    // Rows are packed without padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    Uint8* p = &pixels[(static_cast<std::size_t>(y) * tamanho.x + x) * 4];
    p[0] = cor.r;
    p[1] = cor.g;
    p[2] = cor.b;
    p[3] = cor.a;
}

Color Image::getPixel(unsigned int x, unsigned int y) const {
    // Outside the image the answer is opaque black, which a caller can't tell from a real black
    // pixel.
    if (x >= tamanho.x || y >= tamanho.y)
        return Color();
    const Uint8* p = &pixels[(static_cast<std::size_t>(y) * tamanho.x + x) * 4];
    return Color(p[0], p[1], p[2], p[3]);
}

// Alpha has to match too: with cor as Color(0, 0, 0), whose alpha is 255, a black pixel of alpha
// 128 stays as it is.
void Image::createMaskFromColor(const Color& cor, Uint8 alfa) {
    for (std::size_t k = 0; k < pixels.size(); k += 4)
        if (pixels[k] == cor.r && pixels[k + 1] == cor.g && pixels[k + 2] == cor.b && pixels[k + 3] == cor.a)
            pixels[k + 3] = alfa;
}

// Stops at half the width, or each pair would be swapped back. In a row of 5, columns 0 and 4 then
// 1 and 3 change places, and column 2 stays.
void Image::flipHorizontally() {
    for (unsigned int y = 0; y < tamanho.y; ++y)
        for (unsigned int x = 0; x < tamanho.x / 2; ++x)
            for (int c = 0; c < 4; ++c)
                std::swap(pixels[(static_cast<std::size_t>(y) * tamanho.x + x) * 4 + c],
                          pixels[(static_cast<std::size_t>(y) * tamanho.x + (tamanho.x - 1 - x)) * 4 + c]);
}

// Swaps whole rows, the top one with the bottom one and so inwards. Stopping at half the height
// keeps the two ranges apart, as swap_ranges requires, and leaves the middle row of an odd height
// in place.
void Image::flipVertically() {
    const std::size_t linha = static_cast<std::size_t>(tamanho.x) * 4;
    for (unsigned int y = 0; y < tamanho.y / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * linha),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * linha),
                         pixels.begin() + static_cast<std::ptrdiff_t>((tamanho.y - 1 - y) * linha));
}

} // namespace sf
