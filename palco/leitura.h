#ifndef QUADRILO_PALCO_LEITURA_H
#define QUADRILO_PALCO_LEITURA_H

// What a player reads off Quadrilo's window: the paddle, the falling blocks,
// the lives, the columns. Only the picture is used, never the game's state.
#include "palco/conexao_x.h"

#include <string>

struct Raquete {
    int esquerda = -1; // -1: no paddle on screen
    int direita = -1;
    std::uint32_t cor = 0;
};

struct Caixa {
    int largura = 0; // 0: nothing there
    int altura = 0;
    int x = 0;
    int y = 0;
};

// The 640 x 480 field from where it lies in a larger or smaller picture,
// each pixel from the one under its centre.
Quadro noCampo(const Quadro& inteiro, int x0, int y0, int largura, int altura);

// The paddle's row is a run of one colour at least 60 pixels wide in the play
// field (blocks are 32 wide). It is read near the paddle's top edge, above
// the marks drawn on its middle.
Raquete raquete(const Quadro& q);

// Everything drawn in the play field above the paddle.
Caixa blocos(const Quadro& q);

// Everything not black in this rectangle of the picture.
Caixa aceso(const Quadro& q, int x, int y, int largura, int altura);

// The red markers at the right edge.
int vidas(const Quadro& q);

// Dark dots on the paddle (the colour-blind marks), counted as separate
// patches of near-black inside it; 0 without a paddle.
int marcasDaRaquete(const Quadro& q);

// Centre x of the lowest block still above the paddle, or -1.
int alvo(const Quadro& q);

bool colunasCheias(const Quadro& q);

// Blocks standing in the three columns, 0 to 30.
int nasColunas(const Quadro& q);

std::string hex(std::uint32_t cor);

#endif
