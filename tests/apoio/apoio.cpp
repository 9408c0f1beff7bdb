#include "tests/apoio/apoio.h"

#include <SFML/Graphics/Texture.hpp>

#include "lib/jogo.h"
#include "lib/tela.h"

sf::RenderWindow& janelaDeTeste() {
    static sf::RenderWindow janela;
    if (!janela.isOpen()) {
        criarJanela(janela);
        janela.setVisible(false);
    }
    return janela;
}

sf::Image capturar(sf::RenderWindow& janela) {
    sf::Texture textura;
    textura.create(janela.getSize().x, janela.getSize().y);
    textura.update(janela);
    return textura.copyToImage();
}
