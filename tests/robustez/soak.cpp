// Long play with random held keys and pad on the real frame code, checking after
// every frame what must always hold, and that the heap stays flat.
//   quadrilo_soak [frames] [seeds]      defaults: 100000 frames over 4 seeds
// Exits 1 at the first broken rule, naming the seed, game and frame.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "lib/jogo.h"
#include "lib/tela.h"
#include "tests/apoio/apoio.h"
#include "tests/robustez/contador_heap.h"
#include "tests/robustez/invariantes.h"
#include "tests/robustez/piloto.h"

namespace {

// The heap, less the columns' nodes, may not grow past what it reached while
// warming up: the first games load the driver's shaders and caches.
class VigiaDoHeap {
  public:
    // What one node costs, measured: the node and whatever its block's shape
    // keeps on the heap.
    VigiaDoHeap() {
        Fila<Bloco> fila;
        const Bloco bloco(1, 0.5f);
        const long blocos = blocosVivos();
        const long bytes = bytesVivos();
        fila.Adicionar(bloco);
        blocosPorNo = blocosVivos() - blocos;
        bytesPorNo = bytesVivos() - bytes;
    }

    void fimDoAquecimento() { aquecido = true; }

    std::string medir(const Jogo& jogo) {
        const long nos = jogo.fila_1.getTamanho() + jogo.fila_2.getTamanho() + jogo.fila_3.getTamanho();
        const long blocos = blocosVivos() - nos * blocosPorNo;
        const long bytes = bytesVivos() - nos * bytesPorNo;
        if (!aquecido) {
            tetoBlocos = std::max(tetoBlocos, blocos);
            tetoBytes = std::max(tetoBytes, bytes);
            return {};
        }
        maxBlocos = std::max(maxBlocos, blocos);
        maxBytes = std::max(maxBytes, bytes);
        if (blocos > tetoBlocos || bytes > tetoBytes)
            return "the heap grew past its warm-up peak: " + std::to_string(blocos) + " blocks, " +
                   std::to_string(bytes) + " bytes (peak " + std::to_string(tetoBlocos) + ", " +
                   std::to_string(tetoBytes) + ")";
        return {};
    }

    void relatar() const {
        std::printf("heap besides the columns' nodes (%ld allocations / %ld bytes each): warm-up peak %ld / %ld, "
                    "afterwards at most %ld / %ld\n",
                    blocosPorNo, bytesPorNo, tetoBlocos, tetoBytes, maxBlocos, maxBytes);
    }

  private:
    long blocosPorNo, bytesPorNo;
    bool aquecido = false;
    long tetoBlocos = LONG_MIN, tetoBytes = LONG_MIN;
    long maxBlocos = LONG_MIN, maxBytes = LONG_MIN;
};

// The window's sizes, one a game in turn, each taken at a random frame of it:
// the field letterboxed into each, the first size last so the cycle ends where
// the game starts.
const sf::Vector2u TAMANHOS[] = {{1280, 720}, {500, 700}, {1280, 1024}, {640, 480}};
const long N_TAMANHOS = sizeof TAMANHOS / sizeof TAMANHOS[0];

struct Totais {
    long quadros = 0, jogos = 0, vencidos = 0, perdidos = 0, abandonados = 0;
    long capturados = 0, blocosPerdidos = 0;
    long pausas = 0, pausasPeloTeclado = 0, quadrosPausados = 0;
};

struct Falha {
    std::string texto;
    long jogo, quadro;
};

// One game from the menu until it ends and a few frames more, or Escape, or
// the frames run out. Empty texto when every frame held.
Falha jogarUmJogo(unsigned int semente, Piloto& piloto, long quadrosRestantes, VigiaDoHeap& heap, Totais& totais,
                  std::mt19937& gerador) {
    sf::RenderWindow& janela = janelaDeTeste();
    Jogo jogo;
    prepararJogo(jogo, semente);
    Vigia vigia(jogo);
    Teclas teclas;
    Controle controle;
    // After the end the frozen screen is watched for a while, then Escape.
    long depoisDoFim = std::uniform_int_distribution<long>(0, 200)(gerador);
    const double chanceDeEscape = 1e-5;
    std::bernoulli_distribution escape(chanceDeEscape);
    // The new size comes as the window's event, as from a window manager.
    const long quadroDoTamanho = std::uniform_int_distribution<long>(0, 600)(gerador);
    Moldura moldura;
    long q = 0;
    for (; q < quadrosRestantes; ++q) {
        if (q == quadroDoTamanho)
            janela.setSize(TAMANHOS[totais.jogos % N_TAMANHOS]);
        moldura.tratarEventos(janela);
        piloto.escolher(jogo, teclas, controle);
        const bool fim = jogo.gameState >= PERDEU && depoisDoFim-- <= 0;
        if (fim || escape(gerador))
            teclas.segurar({sf::Keyboard::Escape});
        const bool pausado = jogo.pausa.ligado();
        const bool continuou = quadro(jogo, janela, leitorCom(teclas, controle));
        if (jogo.pausa.ligado()) {
            ++totais.quadrosPausados;
            if (!pausado) {
                ++totais.pausas;
                if (teclas.segura(sf::Keyboard::P) || teclas.segura(sf::Keyboard::Pause))
                    ++totais.pausasPeloTeclado;
            }
        }
        // Frames never displayed pile up inside the software GL driver, which
        // grows without bound; one display a second of game time keeps it level.
        if (q % 60 == 59)
            janela.display();
        std::string erro = vigia.depoisDoQuadro(jogo, continuou);
        if (erro.empty())
            erro = heap.medir(jogo);
        if (!erro.empty())
            return {erro, totais.jogos, q};
        if (!continuou)
            break;
    }
    totais.quadros += q;
    ++totais.jogos;
    totais.vencidos += jogo.gameState == VENCEU ? 1 : 0;
    totais.perdidos += jogo.gameState == PERDEU ? 1 : 0;
    totais.abandonados += jogo.gameState < PERDEU ? 1 : 0;
    totais.capturados += vigia.capturados();
    totais.blocosPerdidos += vigia.perdidos();
    return {};
}

} // namespace

int main(int argc, char** argv) {
    const long quadros = argc > 1 ? std::atol(argv[1]) : 100000;
    const int sementes = argc > 2 ? std::atoi(argv[2]) : 4;
    if (quadros <= 0 || sementes <= 0) {
        std::fprintf(stderr, "usage: quadrilo_soak [frames] [seeds]\n");
        return 2;
    }
    janelaDeTeste();
    VigiaDoHeap heap;
    Totais totais;
    const auto inicio = std::chrono::steady_clock::now();
    for (int s = 1; s <= sementes; ++s) {
        std::mt19937 gerador(static_cast<unsigned int>(s));
        Piloto piloto(gerador());
        const long meta = quadros * s / sementes;
        while (totais.quadros < meta) {
            const Falha f = jogarUmJogo(gerador(), piloto, meta - totais.quadros, heap, totais, gerador);
            if (!f.texto.empty()) {
                std::fprintf(stderr, "seed %d, game %ld, frame %ld: %s\n", s, f.jogo, f.quadro, f.texto.c_str());
                return 1;
            }
            // Whole games warm the driver up, at least two, and one at each of
            // the window's sizes.
            if (totais.jogos == std::max(2L, N_TAMANHOS))
                heap.fimDoAquecimento();
        }
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%ld frames over %d seeds in %.1f s (%.0f frames/s)\n", totais.quadros, sementes, segundos,
                static_cast<double>(totais.quadros) / segundos);
    std::printf("%ld games: %ld won, %ld lost, %ld left by Escape or cut off; %ld blocks caught, %ld missed\n",
                totais.jogos, totais.vencidos, totais.perdidos, totais.abandonados, totais.capturados,
                totais.blocosPerdidos);
    std::printf("%ld pauses (%ld from the keyboard, the others from the pad's Start); %ld frames paused (%.1f%%)\n",
                totais.pausas, totais.pausasPeloTeclado, totais.quadrosPausados,
                100.0 * static_cast<double>(totais.quadrosPausados) / static_cast<double>(totais.quadros));
    heap.relatar();
    return 0;
}
