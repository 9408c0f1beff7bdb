#ifndef QUADRILO_WEB_GL_H
#define QUADRILO_WEB_GL_H

// The page's one WebGL 1 context, as the drawing code uses it: one program
// (vertex colour times texture), one buffer, made when the context is.

#include <cstddef>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

namespace gl {

// The context made current for the canvas; false when there is none.
bool comecar(int contexto);
bool ativo();

// A picture sent to the texture of that name (a new name for 0); its name.
unsigned int enviarTextura(unsigned int nome, const sf::Image& imagem, bool suave, bool repetida);
void apagarTextura(unsigned int nome);

void limpar(const sf::Color& cor);
// Triangles in the world's coordinates through the view's transform, into
// the viewport in GL's pixels (y from the bottom).
void desenhar(const sf::Vertex* vertices, std::size_t n, const sf::RenderStates& estados, const sf::Transform& vista,
              const sf::IntRect& porta);
// The drawing buffer as it is, RGBA, rows from the top.
bool lerTela(sf::Vector2u tamanho, std::vector<sf::Uint8>& pixels);

} // namespace gl

#endif
