// One seeded game played from a script of held keys (and, in stretches, the
// tests' autopilot), frame by frame as main plays it, and what it came to: the state the rules left, the columns, the
// lives, the outcome, every cue heard and in which frame, and a digest of
// each cue's samples as the sound is handed them. The desktop's build and
// the browser's print the same lines when their rules and their sound are
// the same; reprise.sh compares the two.
//   quadrilo_reprise

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "lib/sintese.h"
#include "tests/jogo/partida.h"

namespace {

using K = sf::Keyboard;

const unsigned int SEMENTE = 1977;
const int LIMITE = 20000; // frames, in case the game never ends

// Keys held from one frame to another (both included), beside the steering
// below.
struct Trecho {
    int de;
    int ate;
    std::initializer_list<K::Key> teclas;
};
const Trecho ROTEIRO[] = {
    {3, 3, {K::Return}},                // play starts
    {400, 402, {K::C}},                 // the marks on
    {700, 701, {K::P}},                 // paused
    {760, 761, {K::P}},                 // and on again
    {900, 905, {K::M}},                 // the sound off
    {1000, 1000, {K::M}},               // and on
    {1100, 1101, {K::Pause}},           // paused by the other key
    {1130, 1130, {K::Pause}},           // and on
    {1250, 1260, {K::Left, K::Right}},  // both ways at once
    {1380, 1381, {K::Num1, K::Num3}},   // two colours at once
    {1800, 1803, {K::C}},               // the marks off
    {2000, 2002, {K::LAlt, K::Return}}, // the screen's switch, which play ignores
};

// Who steers: the test's autopilot, which holds the arrows and the colour
// keys as the blocks fall and sends each kind to its own column, but for a
// stretch of a scripted sway that misses blocks and sends some astray.
const int SWAY_DE = 1200;
const int SWAY_ATE = 1499;

// The sway: left, still, right, still, 45 frames each; a colour key for
// three frames of every 70.
void balancar(Teclas& teclas, int quadro) {
    switch ((quadro / 45) % 4) {
    case 0: teclas.segurar({K::Left}); break;
    case 2: teclas.segurar({K::Right}); break;
    default: break;
    }
    if (quadro % 70 < 3) {
        const K::Key cores[] = {K::Num1, K::Num2, K::Num3};
        teclas.segurar({cores[(quadro / 70) % 3]});
    }
}

void guiar(Partida& partida, int quadro) {
    partida.teclas.soltarTodas();
    const bool balanca = quadro >= SWAY_DE && quadro <= SWAY_ATE;
    if (balanca)
        balancar(partida.teclas, quadro);
    if (balanca || quadro < 4)
        partida.plano = nullptr;
    else if (!partida.plano)
        partida.plano = [](const Lancamento&) { return Plano{}; };
    for (const Trecho& t : ROTEIRO)
        if (quadro >= t.de && quadro <= t.ate)
            partida.teclas.segurar(t.teclas);
}

// 64-bit FNV-1a of the samples, low byte first.
std::uint64_t resumo(const std::vector<sf::Int16>& amostras) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const sf::Int16 a : amostras)
        for (const unsigned int byte :
             {static_cast<unsigned int>(a) & 0xFFU, (static_cast<unsigned int>(a) >> 8) & 0xFFU}) {
            h ^= byte;
            h *= 1099511628211ULL;
        }
    return h;
}

// The cues, written down with the frame that played them.
class Gravador : public Som {
  public:
    explicit Gravador(const int& quadro) : quadro(quadro) {}
    void tocar(Deixa deixa) override { tocadas.push_back({quadro, deixa}); }
    void calar() override { caladas.push_back(quadro); }

    struct Tocada {
        int quadro;
        Deixa deixa;
    };
    std::vector<Tocada> tocadas;
    std::vector<int> caladas;

  private:
    const int& quadro;
};

const char* nomeDoEstado(int estado) {
    switch (estado) {
    case MENU: return "MENU";
    case JOGANDO: return "JOGANDO";
    case PERDEU: return "PERDEU";
    case VENCEU: return "VENCEU";
    default: return "?";
    }
}

void coluna(const char* nome, const Fila<Bloco>& fila) {
    std::printf("column %s: %d blocks, kinds", nome, fila.getTamanho());
    fila.percorrer([](const Bloco& b, bool) {
        std::printf(" %d", b.getTipo());
        return true;
    });
    std::printf("%s\n", fila.filaCompleta() ? ", complete" : "");
}

} // namespace

int main() {
    int quadro = 0;
    Gravador gravador(quadro);
    Partida partida(SEMENTE);
    partida.jogo().som = &gravador;
    partida.rota = [](int tipo) { return tipo; };
    int fim = -1; // the frame the game was lost or won in
    for (; quadro < LIMITE; ++quadro) {
        guiar(partida, quadro);
        // Ten frames on the outcome's screen, then Escape.
        if (fim >= 0 && quadro >= fim + 10)
            partida.teclas.segurar({K::Escape});
        if (!partida.quadro())
            break;
        const int estado = partida.jogo().gameState;
        if (fim < 0 && (estado == PERDEU || estado == VENCEU))
            fim = quadro;
    }
    Jogo& jogo = partida.jogo();
    std::printf("seed %u\n", SEMENTE);
    std::printf("frames %d, of play %d, outcome in frame %d\n", quadro, partida.quadrosDeJogo(), fim);
    std::printf("outcome %s\n", nomeDoEstado(jogo.gameState));
    std::printf("lives %d\n", jogo.p1.getVidas());
    coluna("1", jogo.fila_1);
    coluna("2", jogo.fila_2);
    coluna("3", jogo.fila_3);
    std::printf("blocks spawned %zu, caught %d, missed %d\n", partida.lancamentos().size(),
                partida.contar(Lancamento::PEGO), partida.contar(Lancamento::PERDIDO));
    std::ostringstream foto;
    foto << partida.foto();
    std::printf("state %s\n", foto.str().c_str());
    std::printf("cues played %zu, silenced %zu times\n", gravador.tocadas.size(), gravador.caladas.size());
    for (const Gravador::Tocada& t : gravador.tocadas)
        std::printf("  frame %d %s\n", t.quadro, nomeDaDeixa(t.deixa));
    for (int d = 0; d < N_DEIXAS; ++d) {
        const std::vector<sf::Int16> amostras = sintetizar(static_cast<Deixa>(d));
        std::printf("cue %s: %zu samples, FNV-1a %016llx\n", NOMES_DAS_DEIXAS[d], amostras.size(),
                    static_cast<unsigned long long>(resumo(amostras)));
    }
    // The game must have come to an end for the comparison to cover one.
    return fim >= 0 ? 0 : 1;
}
