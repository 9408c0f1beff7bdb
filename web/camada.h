#ifndef QUADRILO_WEB_CAMADA_H
#define QUADRILO_WEB_CAMADA_H

// What the web layer offers the page's program beyond SFML's own calls.

#include <string>
#include <vector>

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

// The languages the browser's user prefers, best first (navigator.languages,
// or navigator.language alone where that is all there is).
std::vector<std::string> idiomasDoNavegador();

} // namespace camada

#endif
