// The C library's rand and srand as glibc has them, so that a seed spawns
// the same blocks in the browser as on Linux: emscripten's C library (musl)
// draws another sequence from the same seed, and a game replayed from its
// seed (tests/jogo/reprise.cpp) would part ways at the first block. glibc's
// generator is additive: 31 words seeded by a multiplicative one (16807,
// modulo 2^31 - 1), each word the sum of the words 3 and 31 back, the first
// 310 thrown away, and each number the new word less its lowest bit.

#include <cstdint>
#include <cstdlib>

namespace {

const int PALAVRAS = 31;
const int DISTANCIA = 3;

struct Gerador {
    std::uint32_t palavras[PALAVRAS];
    int frente = DISTANCIA;
    int tras = 0;

    void semear(unsigned int semente) {
        // glibc takes the seed as a signed word, and 0 as 1.
        std::int64_t v = static_cast<std::int32_t>(semente == 0 ? 1 : semente);
        palavras[0] = static_cast<std::uint32_t>(v);
        for (int k = 1; k < PALAVRAS; ++k) {
            v = (16807 * v) % 2147483647;
            if (v < 0)
                v += 2147483647;
            palavras[k] = static_cast<std::uint32_t>(v);
        }
        frente = DISTANCIA;
        tras = 0;
        for (int k = 0; k < 10 * PALAVRAS; ++k)
            proximo();
    }

    int proximo() {
        palavras[frente] += palavras[tras];
        const auto numero = static_cast<int>(palavras[frente] >> 1);
        frente = (frente + 1) % PALAVRAS;
        tras = (tras + 1) % PALAVRAS;
        return numero;
    }
};

// As glibc's, seeded with 1 until srand is called.
Gerador& gerador() {
    static Gerador g = [] {
        Gerador novo;
        novo.semear(1);
        return novo;
    }();
    return g;
}

} // namespace

extern "C" {

void srand(unsigned int semente) { gerador().semear(semente); }

int rand() { return gerador().proximo(); }
}
