/*
 * Draws SFML's vertices through WebGL with one shader program, one vertex buffer and one scratch
 * vector, shared by all the drawing calls. The setup has to succeed first: until then the other
 * functions return without touching GL. It also leaves the program, the buffer, the attributes and
 * the blending set, and later draws rely on that state instead of setting it again. A draw moves
 * its vertices on the CPU, uploads them and leaves only the view matrix to the shader.
 */
#include "web/gl.h"

#include <cstring>

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <SFML/Graphics/Texture.hpp>

namespace gl {

namespace {

const char* const VERTICES = R"(
attribute vec2 posicao;
attribute vec4 cor;
attribute vec2 coordenada;
uniform mat4 vista;
varying vec4 v_cor;
varying vec2 v_coordenada;
void main() {
    gl_Position = vista * vec4(posicao, 0.0, 1.0);
    v_cor = cor;
    v_coordenada = coordenada;
}
)";

// GLSL ES gives fragment shaders no default float precision, so without the precision line this
// would not compile. The product lets a vertex colour tint a texture, or stand unchanged over the
// white texel.
const char* const FRAGMENTOS = R"(
precision mediump float;
uniform sampler2D textura;
varying vec4 v_cor;
varying vec2 v_coordenada;
void main() {
    gl_FragColor = v_cor * texture2D(textura, v_coordenada);
}
)";

// What a vertex is sent as: the position already through the drawable's
// transform, the texture's coordinate as a fraction of its size.
struct Ponto {
    // Twenty bytes a vertex: position at 0, colour at 8, texture coordinate at 12.
    float x, y;
    sf::Uint8 r, g, b, a;
    float u, v;
};

bool pronto = false;
GLuint programa = 0, buffer = 0, branca = 0;
GLint uVista = -1, uTextura = -1;
// Kept between draws so that its memory is reused.
std::vector<Ponto> pontos;

// A failed compile is not reported here: it makes the link fail, which is where comecar notices.
GLuint compilar(GLenum tipo, const char* fonte) {
    const GLuint s = glCreateShader(tipo);
    glShaderSource(s, 1, &fonte, nullptr);
    glCompileShader(s);
    return s;
}

} // namespace

bool comecar(int contexto) {
    if (contexto <= 0 || emscripten_webgl_make_context_current(contexto) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    // A later call only makes the context current; the objects are created once.
    if (pronto)
        return true;
    programa = glCreateProgram();
    glAttachShader(programa, compilar(GL_VERTEX_SHADER, VERTICES));
    glAttachShader(programa, compilar(GL_FRAGMENT_SHADER, FRAGMENTOS));
    // A location bound here takes effect at the link, so these come before it. The numbers 0, 1
    // and 2 are the ones desenhar points into the buffer.
    glBindAttribLocation(programa, 0, "posicao");
    glBindAttribLocation(programa, 1, "cor");
    glBindAttribLocation(programa, 2, "coordenada");
    glLinkProgram(programa);
    GLint ligado = 0;
    glGetProgramiv(programa, GL_LINK_STATUS, &ligado);
    if (ligado == 0)
        return false;
    glUseProgram(programa);
    uVista = glGetUniformLocation(programa, "vista");
    uTextura = glGetUniformLocation(programa, "textura");
    glUniform1i(uTextura, 0);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Untextured drawing samples one white texel.
    const sf::Uint8 branco[4] = {255, 255, 255, 255};
    glGenTextures(1, &branca);
    glBindTexture(GL_TEXTURE_2D, branca);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, branco);
    // The default minifying filter expects mipmaps; without them the texel would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    pronto = true;
    return true;
}

bool ativo() { return pronto; }

// WebGL 1 filters and clamps a texture of any size so long as it has no
// mipmaps and does not repeat; a repeating one is clamped all the same.
unsigned int enviarTextura(unsigned int nome, const sf::Image& imagem, bool suave, bool) {
    if (!pronto || imagem.getSize().x == 0)
        return nome;
    // Name 0 asks for a new texture; any other is refilled under the same name. The caller keeps
    // the result and gives it to apagarTextura.
    GLuint n = nome;
    if (n == 0)
        glGenTextures(1, &n);
    glBindTexture(GL_TEXTURE_2D, n);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(imagem.getSize().x),
                 static_cast<GLsizei>(imagem.getSize().y), 0, GL_RGBA, GL_UNSIGNED_BYTE, imagem.getPixelsPtr());
    const GLint filtro = suave ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtro);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtro);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return n;
}

void apagarTextura(unsigned int nome) {
    if (pronto && nome != 0) {
        const GLuint n = nome;
        glDeleteTextures(1, &n);
    }
}

void limpar(const sf::Color& cor) {
    if (!pronto)
        return;
    glClearColor(cor.r / 255.f, cor.g / 255.f, cor.b / 255.f, cor.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void desenhar(const sf::Vertex* vertices, std::size_t n, const sf::RenderStates& estados, const sf::Transform& vista,
              const sf::IntRect& porta) {
    if (!pronto)
        return;
    const sf::Texture* textura = estados.texture;
    GLuint nome = textura != nullptr ? textura->nomeGL() : 0;
    float lu = 1, lv = 1;
    if (nome != 0) {
        // SFML counts texture coordinates in pixels: 32 on a texture 128 wide becomes 0.25.
        lu = 1.f / static_cast<float>(textura->getSize().x);
        lv = 1.f / static_cast<float>(textura->getSize().y);
    } else {
        nome = branca;
    }
    pontos.resize(n);
    const sf::Transform& t = estados.transform;
    for (std::size_t k = 0; k < n; ++k) {
        const sf::Vector2f p = t.transformPoint(vertices[k].position);
        const sf::Color& c = vertices[k].color;
        pontos[k] = {p.x, p.y, c.r, c.g, c.b, c.a, vertices[k].texCoords.x * lu, vertices[k].texCoords.y * lv};
    }
    glViewport(porta.left, porta.top, porta.width, porta.height);
    glUniformMatrix4fv(uVista, 1, GL_FALSE, vista.getMatrix());
    glBindTexture(GL_TEXTURE_2D, nome);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Ponto)), pontos.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Ponto), reinterpret_cast<void*>(offsetof(Ponto, x)));
    // GL_TRUE scales the colour bytes from 0-255 to 0-1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Ponto), reinterpret_cast<void*>(offsetof(Ponto, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Ponto), reinterpret_cast<void*>(offsetof(Ponto, u)));
    // The vertices are read three by three, so strips, fans and quads must arrive already split
    // into triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(n));
}

bool lerTela(sf::Vector2u tamanho, std::vector<sf::Uint8>& pixels) {
    if (!pronto)
        return false;
    const std::size_t linha = static_cast<std::size_t>(tamanho.x) * 4;
    std::vector<sf::Uint8> deBaixo(linha * tamanho.y);
    glReadPixels(0, 0, static_cast<GLsizei>(tamanho.x), static_cast<GLsizei>(tamanho.y), GL_RGBA, GL_UNSIGNED_BYTE,
                 deBaixo.data());
    pixels.resize(deBaixo.size());
    // GL returns the bottom row first, images start at the top: at a height of 480, row 0 is
    // copied from row 479.
    for (unsigned int y = 0; y < tamanho.y; ++y)
        std::memcpy(&pixels[y * linha], &deBaixo[(tamanho.y - 1 - y) * linha], linha);
    return true;
}

} // namespace gl
