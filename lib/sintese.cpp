#include "lib/sintese.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double PI = 3.14159265358979323846;

// Pitches of the notes the cues use, in Hz.
constexpr double DO4 = 261.63;
constexpr double MI4 = 329.63;
constexpr double SOL4 = 392.00;
constexpr double DO5 = 523.25;
constexpr double MI5 = 659.26;
constexpr double SOL5 = 783.99;
constexpr double DO6 = 1046.50;

// One note: a pitch that may glide, starting at `inicio` seconds and lasting
// `duracao`, decaying with time constant `decaimento`. `harmonico` is the
// share of the overtone (the octave, or the twelfth for the low miss).
struct Nota {
    double inicio;
    double duracao;
    double de;
    double ate;
    double decaimento;
    double harmonico;
    int ordem; // which overtone: 2 the octave, 3 the twelfth
};

constexpr double ATAQUE = 0.005;
constexpr double SOLTURA = 0.010;

// 0 to 1 and back to 0: a raised-cosine attack, an exponential decay, and a
// raised-cosine release that reaches zero exactly at the note's end.
double envelope(double t, const Nota& n) {
    if (t <= 0 || t >= n.duracao)
        return 0;
    double e = std::exp(-t / n.decaimento);
    if (t < ATAQUE)
        e *= 0.5 - 0.5 * std::cos(PI * t / ATAQUE);
    const double resta = n.duracao - t;
    if (resta < SOLTURA)
        e *= 0.5 - 0.5 * std::cos(PI * resta / SOLTURA);
    return e;
}

void somar(std::vector<double>& amostras, const Nota& n) {
    const auto primeira = static_cast<std::size_t>(std::lround(n.inicio * S_TAXA));
    const auto quantas = static_cast<std::size_t>(std::lround(n.duracao * S_TAXA));
    amostras.resize(std::max(amostras.size(), primeira + quantas + 1), 0.0);
    double fase = 0;
    for (std::size_t k = 0; k <= quantas; ++k) {
        const double t = static_cast<double>(k) / S_TAXA;
        const double f = n.de + (n.ate - n.de) * t / n.duracao;
        amostras[primeira + k] +=
            envelope(t, n) * (std::sin(fase) + n.harmonico * std::sin(n.ordem * fase)) / (1 + n.harmonico);
        fase += 2 * PI * f / S_TAXA;
    }
}

// A cue as its row in QUADRILO_DEIXAS makes it. The most notes a row has
// is the size of `notas`; the notes past a row's last have no length.
struct Receita {
    double pico;
    double maximo;
    Nota notas[4];
};

#define QUADRILO_RECEITA(nome, pico, maximo, ...) {pico, maximo, {__VA_ARGS__}},
constexpr Receita RECEITAS[] = {QUADRILO_DEIXAS(QUADRILO_RECEITA)};
#undef QUADRILO_RECEITA

// Every row is heard, within -14 dBFS, and says how long it may last.
constexpr bool completa(const Receita& r) {
    return r.pico > 0 && r.pico <= 0.2 && r.maximo > 0 && r.notas[0].duracao > 0;
}
constexpr bool todasCompletas() {
    for (const Receita& r : RECEITAS)
        if (!completa(r))
            return false;
    return true;
}
static_assert(todasCompletas(), "a row of QUADRILO_DEIXAS lacks its loudness, its length or its notes");

const Receita& receita(Deixa deixa) { return RECEITAS[static_cast<int>(deixa)]; }

} // namespace

std::vector<sf::Int16> sintetizar(Deixa deixa) {
    std::vector<double> soma;
    for (const Nota& n : receita(deixa).notas)
        if (n.duracao > 0)
            somar(soma, n);
    double maior = 0;
    for (const double a : soma)
        maior = std::max(maior, std::abs(a));
    std::vector<sf::Int16> amostras(soma.size());
    const double escala = maior > 0 ? receita(deixa).pico * 32767 / maior : 0;
    for (std::size_t k = 0; k < soma.size(); ++k)
        amostras[k] = static_cast<sf::Int16>(std::lround(soma[k] * escala));
    return amostras;
}

double duracaoMaxima(Deixa deixa) { return receita(deixa).maximo; }
