// Plays the game well enough that play lasts: starts it with Return, keeps
// the paddle under the lowest falling block and changes the paddle's colour
// every second so that all three columns fill. It looks at the window's
// pixels and presses keys through the X server, as a player would, and never
// touches the game's process. It looks only a few dozen times a second:
// reading whole frames more often kept the server busy enough to delay the
// frames of the program being measured.
//
// It never presses P or Pause: a paused game draws its still screen once and
// then nothing, and the benchmarks it plays for measure the frames of play.
//
// Prints "cheio" once the three columns are full (from then on every frame
// draws as much as play ever does) and, when it is killed, "vidas N" with
// the lives it still saw.
//
//   quadrilo_robo [WIDTH HEIGHT X Y FIELD_WIDTH FIELD_HEIGHT]
//
// plays a window of that size (full screen, say), whose field lies at X Y
// with that size; by default a 640 x 480 window that is all field.
#include "palco/leitura.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

volatile sig_atomic_t parar = 0;
void aoTerminar(int) { parar = 1; }

using Relogio = std::chrono::steady_clock;

void cochilar() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// Holds the arrow that brings the paddle under the target, or none.
class Mao {
  public:
    explicit Mao(Tela& tela) : tela(tela) {}
    void guiar(int alvoX, const Raquete& r) {
        const int meio = (r.esquerda + r.direita) / 2;
        const char* quero = nullptr;
        if (alvoX >= 0 && r.esquerda >= 0 && alvoX < meio - 12)
            quero = "Left";
        else if (alvoX >= 0 && r.esquerda >= 0 && alvoX > meio + 12)
            quero = "Right";
        if (quero == segurada)
            return;
        if (segurada != nullptr)
            tela.tecla(segurada, false);
        if (quero != nullptr)
            tela.tecla(quero, true);
        segurada = quero;
    }

  private:
    Tela& tela;
    const char* segurada = nullptr;
};

// Plays until killed; returns the lives it saw last. The colour key of the
// moment is held for its whole second, so that a slow frame (a loaded
// machine, or the game under valgrind) cannot miss it.
int jogar(Tela& tela, Window area, const int campo[4]) {
    const char* digitos[3] = {"1", "2", "3"};
    int cor = 0;
    tela.tecla(digitos[cor], true);
    Relogio::time_point proximaCor = Relogio::now() + std::chrono::seconds(1);
    Mao mao(tela);
    bool cheio = false;
    int vistas = 3;
    while (!parar) {
        if (Relogio::now() >= proximaCor) {
            tela.tecla(digitos[cor], false);
            cor = (cor + 1) % 3;
            tela.tecla(digitos[cor], true);
            proximaCor = Relogio::now() + std::chrono::seconds(1);
        }
        const Quadro inteiro = tela.capturar(area);
        const bool todo = campo[2] == inteiro.largura && campo[3] == inteiro.altura;
        const Quadro q = todo ? inteiro : noCampo(inteiro, campo[0], campo[1], campo[2], campo[3]);
        if (!q.vazio()) {
            mao.guiar(alvo(q), raquete(q));
            vistas = vidas(q);
            if (!cheio && colunasCheias(q)) {
                cheio = true;
                std::printf("cheio\n");
                std::fflush(stdout);
            }
        }
        cochilar();
    }
    return vistas;
}

} // namespace

int main(int argc, char** argv) {
    signal(SIGTERM, aoTerminar);
    int tamanho[2] = {640, 480}, campo[4] = {0, 0, 640, 480};
    if (argc == 7) {
        for (int k = 0; k < 2; ++k)
            tamanho[k] = std::atoi(argv[1 + k]);
        for (int k = 0; k < 4; ++k)
            campo[k] = std::atoi(argv[3 + k]);
    }
    Tela tela;
    if (!tela.aberta())
        return 1;
    Window area = 0;
    const Window janela = tela.esperarJanela("Quadrilo", 15, tamanho[0], tamanho[1], area);
    if (janela == 0 || !tela.focar(janela))
        return 1;
    // Held keys stay silent: no auto-repeat events for the game to drain.
    XAutoRepeatOff(tela.display());
    // Return does nothing once play has started, so it is held all along:
    // however slow the game's first frames, it cannot miss it.
    tela.tecla("Return", true);
    const int vistas = jogar(tela, area, campo);
    tela.soltarTudo();
    std::printf("vidas %d\n", vistas);
    std::fflush(stdout);
    return 0;
}
