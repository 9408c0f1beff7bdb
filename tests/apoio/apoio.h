#ifndef QUADRILO_TESTES_APOIO_H
#define QUADRILO_TESTES_APOIO_H

// What the tests share: held keys played from a script, one real window to
// draw on (under Xvfb), and a look at the pixels a frame drew.

#include <array>
#include <filesystem>
#include <initializer_list>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "lib/classes.h"

// The keys a test holds down; leitor() is what the game reads them through.
class Teclas {
  public:
    void segurar(std::initializer_list<sf::Keyboard::Key> teclas) {
        for (sf::Keyboard::Key t : teclas)
            seguradas[t] = true;
    }
    void soltar(std::initializer_list<sf::Keyboard::Key> teclas) {
        for (sf::Keyboard::Key t : teclas)
            seguradas[t] = false;
    }
    void soltarTodas() { seguradas.fill(false); }
    bool segura(sf::Keyboard::Key t) const { return seguradas[t]; }
    Teclado leitor() const {
        return [this](sf::Keyboard::Key t) { return seguradas[t]; };
    }

  private:
    std::array<bool, sf::Keyboard::KeyCount> seguradas{};
};

// A scratch folder of the test's own, made the working directory, as the
// game's folder is to the game: it reads its pictures from lib/ there.
// entrar() makes it (false when it cannot); at its end the working
// directory is put back and the folder removed.
class PastaDeTrabalho {
  public:
    PastaDeTrabalho() = default;
    PastaDeTrabalho(const PastaDeTrabalho&) = delete;
    PastaDeTrabalho& operator=(const PastaDeTrabalho&) = delete;
    ~PastaDeTrabalho();

    // A new folder named NOME-XXXXXX in the system's temporary one.
    bool entrar(const char* nome);
    const std::filesystem::path& caminho() const { return pasta; }

  private:
    std::filesystem::path anterior;
    std::filesystem::path pasta;
};

// A single 640 x 480 window for the whole test process, created on first use
// with the game's own settings and never displayed.
sf::RenderWindow& janelaDeTeste();

// What the window's back buffer holds now, before display().
sf::Image capturar(sf::RenderWindow& janela);

#endif
