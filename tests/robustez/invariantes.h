#ifndef QUADRILO_ROBUSTEZ_INVARIANTES_H
#define QUADRILO_ROBUSTEZ_INVARIANTES_H

// What must hold after every frame, whatever keys are held: the checks shared
// by the soak and the fuzzer. A Vigia watches one run (one Jogo) from its
// first frame on and compares each frame with the one before.

#include <array>
#include <string>

#include "lib/jogo.h"

// Where a pool block stands, read from its position alone.
enum class Situacao {
    Caindo,    // in the play field, falling
    Capturado, // moved into one of the three columns
    Perdido,   // parked above the window after a miss
    Estranho,  // anywhere else: always a fault
};

Situacao situacao(const Bloco& bloco);

// The x of the column a paddle of this kind puts its catches in.
float xDaColuna(int tipo);

class Vigia {
  public:
    // Starts watching a freshly prepared game, which must not have played yet.
    explicit Vigia(const Jogo& jogo);

    // Call after every quadro(), with what it returned. Answers the first
    // broken rule, or an empty string when all hold.
    std::string depoisDoQuadro(const Jogo& jogo, bool continuou);

    long gerados() const { return nGerados; }
    long capturados() const { return nCapturados; }
    long perdidos() const { return nPerdidos; }

  private:
    struct Slot {
        Situacao situacao;
        float x, y;
        int tipo;
    };
    // A node is known by the address of its element: the checks only compare
    // addresses within one frame's walk and the one before. Fixed arrays, so
    // that watching allocates nothing and the soak's heap count stays the game's.
    static constexpr int MAXIMO_VISTO = 11; // one past the capacity shows a loop
    struct Coluna {
        int n;
        std::array<const Bloco*, MAXIMO_VISTO> nos;
        std::array<int, MAXIMO_VISTO> tipos;
    };
    struct Retrato {
        int gameState, vidas, tipo, i, ativos;
        float timer, px, py;
        std::array<Slot, 10> slots;
        std::array<Coluna, 3> colunas;
    };

    static std::string retratar(const Jogo& jogo, Retrato& r);
    std::string conferirPaddleEVidas(const Retrato& novo, bool jogou) const;
    std::string conferirEstado(const Retrato& novo, bool continuou, bool jogou) const;
    std::string conferirBlocos(const Retrato& novo, bool jogou, int& capturas, int& perdas);
    std::string conferirColunas(const Retrato& novo, int capturas);
    std::string conferirContas(const Retrato& novo) const;

    Retrato antes{};
    std::array<long, 3> adicoes{}; // elements ever added to each column
    int quadrosDesdeGeracao = 0;   // frames of play since the last spawn, or since play started
    long nGerados = 0;
    long nCapturados = 0;
    long nPerdidos = 0;
    std::string falhaInicial;
};

#endif
