/*
 * Gives tests one shared hidden window, a copy of its pixels, and a temporary working directory
 * that lasts as long as its object.
 */
#include "tests/apoio/apoio.h"

#include <stdlib.h>

#include <string>

#include <SFML/Graphics/Texture.hpp>

#include "lib/jogo.h"
#include "lib/tela.h"

sf::RenderWindow& janelaDeTeste() {
    static sf::RenderWindow janela;
    // True on the first call, and again after a test has closed the window.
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

// A folder of its own each time: under Node every process has the same pid.
bool PastaDeTrabalho::entrar(const char* nome) {
    std::string modelo = (std::filesystem::temp_directory_path() / (std::string(nome) + "-XXXXXX")).string();
    // mkdtemp writes the real name over the X's, inside modelo itself.
    if (::mkdtemp(modelo.data()) == nullptr)
        return false;
    pasta = modelo;
    anterior = std::filesystem::current_path();
    std::filesystem::current_path(pasta);
    return true;
}

PastaDeTrabalho::~PastaDeTrabalho() {
    // Still empty when entrar() was never called or made no folder: nothing to undo.
    if (pasta.empty())
        return;
    std::filesystem::current_path(anterior);
    std::filesystem::remove_all(pasta);
}
