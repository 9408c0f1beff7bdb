#ifndef QUADRILO_TESTES_PARTIDA_H
#define QUADRILO_TESTES_PARTIDA_H

// A whole game driven frame by frame, the way main drives it (without the
// pacer, and with each frame displayed only when the next one begins, so it
// can be read first): scripted held keys, a fixed seed, and a ledger of every
// block spawned and what became of it. An optional autopilot steers the paddle
// and picks its kind block by block.

#include <array>
#include <bitset>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include "lib/controle.h"
#include "lib/jogo.h"
#include "lib/pausa.h"
#include "lib/teclado.h"
#include "tests/apoio/apoio.h"

// The three screens get solid images of colours the play field never uses,
// of different sizes, so a pixel tells which screen was drawn last.
const sf::Color COR_MENU(200, 0, 200);
const sf::Color COR_DERROTA(0, 200, 200);
const sf::Color COR_VITORIA(250, 130, 0);
const sf::Vector2u TAM_MENU(640, 480);
const sf::Vector2u TAM_DERROTA(400, 300);
const sf::Vector2u TAM_VITORIA(200, 150);
// The paused screen's panel, and its words "on" and "off", likewise.
const sf::Color COR_PAINEL(90, 60, 30);
const sf::Color COR_LIGADO(240, 240, 240);
const sf::Color COR_DESLIGADO(120, 120, 120);

// The colour a block of this kind is drawn in.
sf::Color corDoTipo(int tipo);

// Column centres by column number (1 to 3), and where the missed blocks wait.
float xDaColuna(int coluna);
const sf::Vector2f ESTACIONADO(320, -100);

// The ten places a block can spawn at, in the game's own arithmetic.
std::array<float, 10> lugares();

// Everything the rules can change, to compare two moments of a game.
struct Foto {
    int gameState = 0;
    int i = 0;
    int ativos = 0;
    float timer = 0;
    int vidas = 0;
    int tipo = 0;
    float px = 0;
    std::array<sf::Vector2f, 10> posicoes{};
    std::array<int, 10> tipos{};
    std::array<int, 3> tamanhos{};
    std::array<bool, 3> completas{};

    bool operator==(const Foto& outra) const;
    bool operator!=(const Foto& outra) const { return !(*this == outra); }
};
std::ostream& operator<<(std::ostream& os, const Foto& foto);

// One spawned block, from its spawn to its end.
struct Lancamento {
    enum Fim { CAINDO, PEGO, PERDIDO, SUMIU };
    int numero = 0; // 0 for the first block of the game
    int quadro = 0; // frame of play it spawned in (the Return frame is 1)
    int slot = 0;
    int tipo = 0;
    float x = 0;
    Fim fim = CAINDO;
    int quadroFim = 0; // frame it was caught, missed or lost track of
    float yPego = 0;   // its centre in the frame it was caught
    int coluna = 0;    // 1 to 3, the column it was caught into
};

// How the autopilot treats one block. The paddle sits on a ten-pixel grid, so
// "beside" is the grid place just out of reach of the block and "edge" the
// one next to it, just within reach (one step apart).
struct Plano {
    enum Jeito {
        CEDO,   // under the block as soon as possible
        CHEGAR, // beside it, stepping to the edge for the catch test at y
        SAIR,   // at the edge, stepping out for the catch tests after y
        LONGE,  // at the far end of the field
    };
    Jeito jeito = CEDO;
    int y = 0;
};

class Partida {
  public:
    explicit Partida(unsigned int semente);

    Jogo& jogo() { return *estado; }
    Teclas teclas;
    // Whether the window has the keyboard focus. Without it main's reader
    // answers false for every key, held or not, and so does the game's here.
    bool foco = true;
    // A gamepad as a test sets it; its keys join the held ones, as in main,
    // and its presses show its buttons on the menu and the paused screen.
    Controle controle;
    // Where the frames are drawn: the hidden test window unless a test gives
    // a window of its own (one that goes full screen and back).
    sf::RenderWindow* janela = nullptr;

    // Which column (1 to 3) the autopilot sends a block of each kind to; and
    // how it treats each block. Without a plan the paddle is left to the keys.
    std::function<int(int tipo)> rota = [](int) { return 1; };
    std::function<Plano(const Lancamento&)> plano;

    // One frame with the keys held now; false when Escape ended the game.
    bool quadro();
    // Displays the last frame now, if it drew and is not shown yet.
    void mostrar();
    // Return for one frame: the menu gives way to play.
    void comecar();
    void rodar(int quadros);
    // Frames until the condition holds after one; false if it never did.
    bool jogarAte(const std::function<bool()>& condicao, int limite);
    bool jogarAteLancamentos(int n, int limite = 100000);

    Foto foto();
    sf::Image tela();

    // Frames of play: the Return frame is 1; paused frames do not count.
    int quadrosDeJogo() const { return jogados; }
    const std::vector<Lancamento>& lancamentos() const { return livro; }
    int vidasPerdidas() const { return perdidas; }
    // Every key a frame of this game has asked for, held or not.
    const std::bitset<sf::Keyboard::KeyCount>& teclasPedidas() const { return pedidas; }
    int contar(Lancamento::Fim fim) const;

  private:
    void pilotar();
    void anotar(const Foto& antes, const Foto& depois);

    std::unique_ptr<Jogo> estado;
    Aparelho aparelho;
    bool aMostrar = false;
    int jogados = 0;
    int perdidas = 0;
    std::vector<Lancamento> livro;
    std::array<int, 10> lancamentoNoSlot;
    std::bitset<sf::Keyboard::KeyCount> pedidas;
};

// Drives a fresh game into a state: MENU as it is; JOGANDO a few blocks into
// play; PERDEU by letting every block go; VENCEU by catching every block into
// the column of its own kind. The plan is cleared afterwards. False if the
// state was never reached.
bool levarAoEstado(Partida& partida, int estado);

// A colour no frame draws: left in the back buffer, it shows whether a frame
// drew anything at all.
const sf::Color MARCA(1, 2, 3);

// Displays the last frame, then fills the back buffer with MARCA.
void marcarFundo(Partida& partida);

// The same size and every pixel the same.
bool iguais(const sf::Image& a, const sf::Image& b);

// The frame is the black clear with only this screen image drawn on it.
bool soTela(const sf::Image& imagem, sf::Vector2u tamanho, sf::Color cor);

// No pixel of a block's colour (or the paddle's) inside the rectangle.
bool semCorDeJogo(const sf::Image& imagem, sf::IntRect area);

#endif
