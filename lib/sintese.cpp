#include "lib/sintese.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

const double PI = 3.14159265358979323846;

// Pitches of the notes the cues use, in Hz.
const double DO4 = 261.63;
const double MI4 = 329.63;
const double SOL4 = 392.00;
const double DO5 = 523.25;
const double MI5 = 659.26;
const double SOL5 = 783.99;
const double DO6 = 1046.50;

// The column's (or colour's) pitch: blue lowest, yellow highest.
double tomDoTipo(int tipo) {
    const double tons[] = {DO5, MI5, SOL5};
    return tons[tipo - 1];
}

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

const double ATAQUE = 0.005;
const double SOLTURA = 0.010;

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

std::vector<Nota> notas(Deixa deixa) {
    switch (deixa) {
    case Deixa::PEGOU_1:
    case Deixa::PEGOU_2:
    case Deixa::PEGOU_3: {
        const double f = tomDoTipo(static_cast<int>(deixa) - static_cast<int>(Deixa::PEGOU_1) + 1);
        return {{0, 0.15, f, f, 0.05, 0.3, 2}};
    }
    case Deixa::COR_1:
    case Deixa::COR_2:
    case Deixa::COR_3: {
        const double f = tomDoTipo(static_cast<int>(deixa) - static_cast<int>(Deixa::COR_1) + 1);
        return {{0, 0.05, f, f, 0.015, 0.0, 2}}; // three frames
    }
    case Deixa::VIDA: return {{0, 0.40, 220, 110, 0.25, 0.35, 3}};
    case Deixa::COMECO: return {{0, 0.14, DO5, DO5, 0.08, 0.2, 2}, {0.12, 0.18, SOL5, SOL5, 0.08, 0.2, 2}};
    case Deixa::DERROTA:
        return {{0, 0.35, SOL4, SOL4, 0.2, 0.25, 2},
                {0.35, 0.35, MI4, MI4, 0.2, 0.25, 2},
                {0.70, 0.50, DO4, DO4, 0.3, 0.25, 2}};
    // Two short low notes, down to pause and up to go on: softer and lower
    // than the start's, and plain (little overtone), as a step aside from play.
    case Deixa::PAUSA: return {{0, 0.10, SOL4, SOL4, 0.05, 0.1, 2}, {0.08, 0.14, DO4, DO4, 0.06, 0.1, 2}};
    case Deixa::RETOMADA: return {{0, 0.10, DO4, DO4, 0.05, 0.1, 2}, {0.08, 0.14, SOL4, SOL4, 0.06, 0.1, 2}};
    case Deixa::VITORIA:
        return {{0, 0.25, DO5, DO5, 0.15, 0.2, 2},
                {0.25, 0.25, MI5, MI5, 0.15, 0.2, 2},
                {0.50, 0.25, SOL5, SOL5, 0.15, 0.2, 2},
                {0.75, 0.45, DO6, DO6, 0.25, 0.2, 2}};
    }
    return {};
}

// The loudest sample of each cue: ticks soft, the screens' cues a little
// louder than play's. The most that can sound at once is a catch and a miss
// of one frame with three ticks (a colour a frame, each lasting three
// frames): 0.15 + 0.15 + 3 x 0.05 = 0.45, under -6 dBFS; with going on's
// cue, 0.49.
double pico(Deixa deixa) {
    switch (deixa) {
    case Deixa::COR_1:
    case Deixa::COR_2:
    case Deixa::COR_3: return 0.05;
    case Deixa::COMECO: return 0.18;
    // The pause's cue sounds alone: pausing quiets every cue still sounding,
    // and no rule plays while paused. Going on may come with play's loudest
    // mix in the same frame, so it stays under what that leaves.
    case Deixa::PAUSA: return 0.10;
    case Deixa::RETOMADA: return 0.04;
    case Deixa::DERROTA:
    case Deixa::VITORIA: return 0.20;
    default: return 0.15;
    }
}

} // namespace

std::vector<sf::Int16> sintetizar(Deixa deixa) {
    std::vector<double> soma;
    for (const Nota& n : notas(deixa))
        somar(soma, n);
    double maior = 0;
    for (const double a : soma)
        maior = std::max(maior, std::abs(a));
    std::vector<sf::Int16> amostras(soma.size());
    const double escala = maior > 0 ? pico(deixa) * 32767 / maior : 0;
    for (std::size_t k = 0; k < soma.size(); ++k)
        amostras[k] = static_cast<sf::Int16>(std::lround(soma[k] * escala));
    return amostras;
}
