/*
 * Turns the pixels of a picture into positions, colours and counts. The readers use fixed
 * coordinates of a 640 x 480 field, so a picture of another size or offset has to pass through
 * noCampo first. Each reader takes the Quadro as const and keeps nothing between calls, so their
 * order is free. Only marcasDaRaquete builds on another reading: it locates the paddle with
 * raquete, then searches inside it.
 */
#include "palco/leitura.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int LINHA_DA_RAQUETE = 452; // the paddle covers rows 450 to 469
const int CAMPO = 340;            // the play field, with a margin

bool aceso(const Quadro& q, int x, int y) { return q.pixel(x, y) != 0; }

// Dark enough to be a mark on any of the three colours.
bool escuro(std::uint32_t cor) {
    const unsigned r = (cor >> 16) & 0xff, g = (cor >> 8) & 0xff, b = cor & 0xff;
    return r < 96 && g < 96 && b < 96;
}

} // namespace

std::string hex(std::uint32_t cor) {
    char texto[8];
    // The mask drops the top byte, so the text is six digits and its terminator, which fit in the
    // eight bytes.
    std::snprintf(texto, sizeof texto, "%06x", static_cast<unsigned>(cor & 0xffffff));
    return texto;
}

Quadro noCampo(const Quadro& inteiro, int x0, int y0, int largura, int altura) {
    Quadro q;
    q.largura = 640;
    q.altura = 480;
    q.pixels.resize(static_cast<std::size_t>(640) * 480);
    std::size_t k = 0;
    for (int y = 0; y < 480; ++y) {
        // This is (y + 0.5) * altura / 480 in whole numbers. With altura 960, row 0 reads source
        // row 1 and row 1 reads row 3.
        const int origemY = y0 + (2 * y + 1) * altura / 960;
        for (int x = 0; x < 640; ++x)
            q.pixels[k++] = inteiro.pixel(x0 + (2 * x + 1) * largura / 1280, origemY);
    }
    return q;
}

Raquete raquete(const Quadro& q) {
    Raquete r;
    int inicio = 0;
    // x goes one past the last column so that a run touching the field's edge is closed too; the
    // test on x comes first, so that column is not read. A run from 100 to 159 closes at x = 160
    // with length 60 and just qualifies. If several runs qualify, the rightmost wins.
    for (int x = 1; x <= CAMPO; ++x) {
        if (x < CAMPO && q.pixel(x, LINHA_DA_RAQUETE) == q.pixel(inicio, LINHA_DA_RAQUETE))
            continue;
        const std::uint32_t cor = q.pixel(inicio, LINHA_DA_RAQUETE);
        if (cor != 0 && x - inicio >= 60) {
            r.esquerda = inicio;
            r.direita = x - 1;
            r.cor = cor;
        }
        inicio = x;
    }
    return r;
}

Caixa blocos(const Quadro& q) { return aceso(q, 0, 0, CAMPO, 430); }

Caixa aceso(const Quadro& q, int xr, int yr, int largura, int altura) {
    int x0 = xr + largura, y0 = yr + altura, x1 = -1, y1 = -1;
    for (int y = yr; y < yr + altura; ++y)
        for (int x = xr; x < xr + largura; ++x)
            if (aceso(q, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return {x1 - x0 + 1, y1 - y0 + 1, x0, y0};
}

int vidas(const Quadro& q) {
    int n = 0;
    for (int y : {418, 378, 338})
        n += q.pixel(588, y) == 0xff0000 ? 1 : 0;
    return n;
}

int marcasDaRaquete(const Quadro& q) {
    const Raquete r = raquete(q);
    if (r.esquerda < 0)
        return 0;
    const int largura = r.direita - r.esquerda + 1, altura = 20;
    std::vector<char> visto(static_cast<std::size_t>(largura) * altura, 0);
    auto em = [&](int x, int y) -> char& {
        return visto[static_cast<std::size_t>(y) * static_cast<std::size_t>(largura) + static_cast<std::size_t>(x)];
    };
    int manchas = 0;
    for (int y0 = 0; y0 < altura; ++y0)
        for (int x0 = 0; x0 < largura; ++x0) {
            if (em(x0, y0) != 0 || !escuro(q.pixel(r.esquerda + x0, 450 + y0)))
                continue;
            ++manchas;
            // Flood the patch so that it counts once.
            std::vector<std::pair<int, int>> pilha{{x0, y0}};
            // Marked when pushed, not when popped, so no pixel enters the stack twice. Only the
            // four side neighbours join, so patches touching at a corner count separately.
            em(x0, y0) = 1;
            while (!pilha.empty()) {
                const auto [x, y] = pilha.back();
                pilha.pop_back();
                const std::pair<int, int> vizinhos[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& [vx, vy] : vizinhos) {
                    // Must come before em: a vx of -1 or largura would index a neighbouring row.
                    if (vx < 0 || vy < 0 || vx >= largura || vy >= altura)
                        continue;
                    char& v = em(vx, vy);
                    if (v == 0 && escuro(q.pixel(r.esquerda + vx, 450 + vy))) {
                        v = 1;
                        pilha.emplace_back(vx, vy);
                    }
                }
            }
        }
    return manchas;
}

int alvo(const Quadro& q) {
    // Samples every fourth row, upwards from just above the paddle, and stops at the first with a
    // lit pixel.
    for (int y = 444; y >= 0; y -= 4) {
        int esquerda = -1, direita = -1;
        for (int x = 0; x < 320; ++x)
            if (aceso(q, x, y)) {
                if (esquerda < 0)
                    esquerda = x;
                direita = x;
            }
        if (esquerda >= 0)
            return (esquerda + direita) / 2;
    }
    return -1;
}

bool colunasCheias(const Quadro& q) { return aceso(q, 392, 60) && aceso(q, 432, 60) && aceso(q, 472, 60); }

// Samples ten heights a column, from 438 up to 60 in steps of 42, and stops at the first dark one,
// so nothing above a gap counts.
int nasColunas(const Quadro& q) {
    int n = 0;
    for (int x : {392, 432, 472})
        for (int y = 438; y >= 60 && aceso(q, x, y); y -= 42)
            ++n;
    return n;
}
