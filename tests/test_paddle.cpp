/*
 * Checks where a new paddle stands and how wide it is, then that it is drawn green after an update
 * with the 2 key held.
 */
#include <gtest/gtest.h>

#include "apoio/apoio.h"
#include "lib/classes.h"

TEST(Paddle, StartsCentredOnTheField) {
    Player p;
    EXPECT_FLOAT_EQ(p.x(), 160);
    EXPECT_FLOAT_EQ(p.esquerda(), 120);
    EXPECT_FLOAT_EQ(p.direita(), 200);
}

TEST(Paddle, DrawsInItsColour) {
    sf::RenderWindow& janela = janelaDeTeste();
    janela.clear(sf::Color::Black);
    Player p;
    Teclas teclas;
    teclas.segurar({sf::Keyboard::Num2});
    p.updateMov(teclas.leitor());
    p.Desenhar(janela);
    EXPECT_EQ(capturar(janela).getPixel(160, 460), sf::Color::Green);
}
