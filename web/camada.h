#ifndef QUADRILO_WEB_CAMADA_H
#define QUADRILO_WEB_CAMADA_H

// What the web layer offers the page's program beyond SFML's own calls.

#include <SFML/Graphics/RenderWindow.hpp>

namespace camada {

// Whether the program runs in a page (a document with the game's canvas),
// not under Node.
bool naPagina();

// A rule frame has read the keys: a key pressed and let go since the frame
// before is not held any more.
void quadroLido();

// Whether the browser shows the canvas on the whole screen now. It leaves
// full screen by itself (its own Escape) without the game asking.
bool emTelaCheia();

// The ended page's text in place of the canvas.
void mostrarFim();

} // namespace camada

#endif
