#ifndef QUADRILO_PAUSA_H
#define QUADRILO_PAUSA_H

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// The paused screen's picture, lib/pausa.png (drawn by script/imagens): the
// panel on top, and under it the two words that say whether the marks (C)
// and the sound (M) are on. The game draws the field dimmed, then the panel,
// then the word each switch stands at in its place on the panel. All in the
// field's coordinates, so the panel scales with the field.
const sf::IntRect PAINEL(0, 0, 480, 400);             // in the picture
const sf::Vector2f LUGAR_DO_PAINEL(80, 40);           // on the field
const sf::IntRect PALAVRA_LIGADO(0, 400, 60, 30);     // "on", in the picture
const sf::IntRect PALAVRA_DESLIGADO(60, 400, 60, 30); // "off", in the picture
// Where the state words go, on the panel (from its top-left corner): the blank
// slots at the right of the rows of "marks" and "sound", over the field's strip
// right of the columns, the word's text on the line of its row's. The same for
// every language and for the pad's panel (lib/pausa_controle.png); script/imagens
// writes them.
const sf::Vector2f LUGAR_DAS_MARCAS(408, 174);
const sf::Vector2f LUGAR_DO_SOM(408, 228);

#endif
