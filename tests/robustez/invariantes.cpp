/*
 * Checks the game's rules frame by frame by comparing two snapshots of it. The constructor takes
 * the first one, and depoisDoQuadro must then run once after each frame, in order, because it
 * compares the new snapshot with the last and keeps running totals of spawns, catches, misses and
 * column additions. Its checks go from the state to the paddle, the blocks, the columns and the
 * final count; the block check supplies the numbers of catches and misses that later checks rely
 * on. The first broken rule comes back as text, and an empty string means that all held.
 */
#include "tests/robustez/invariantes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// situacao recognises a missed block by exact equality with this centre, so both constants must
// equal the place where the game parks it.
const float Y_DO_PERDIDO = -100;
const float X_DO_PERDIDO = 320;
const int CAPACIDADE = 10;
const int QUADROS_ENTRE_GERACOES = 55;

// Builds a failure message from any streamable pieces.
template <class... Partes>
std::string falha(const Partes&... partes) {
    std::ostringstream s;
    (s << ... << partes);
    return s.str();
}

// The ten places a block can spawn at, as the spawner computes them.
bool ehLugarDeGeracao(float x) {
    // The comparison is exact, so the division must stay in double and be cast to float before the
    // multiplication, or the last bits would differ.
    for (int k = 1; k <= 10; ++k)
        if (x == static_cast<float>(k / 10.5) * J_LARGURA)
            return true;
    return false;
}

// The paddle reaches a block when their rectangles overlap or touch.
bool tocaOPaddle(float bx, float by, float px, float py) {
    // The positions are centres, so rectangles meet when the distance on each axis is at most half
    // the sum of their sizes.
    return std::fabs(bx - px) <= (B_LARGURA + P_LARGURA) / 2 && std::fabs(by - py) <= (B_ALTURA + P_ALTURA) / 2;
}

bool todasCompletas(const Jogo& jogo) {
    return jogo.fila_1.filaCompleta() && jogo.fila_2.filaCompleta() && jogo.fila_3.filaCompleta();
}

} // namespace

// Kinds 1, 2 and 3 give x = 392, 432 and 472.
float xDaColuna(int tipo) { return static_cast<float>(40 * tipo + 352); }

Situacao situacao(const Bloco& bloco) {
    const float x = bloco.x();
    const float y = bloco.y();
    if (x == X_DO_PERDIDO && y == Y_DO_PERDIDO)
        return Situacao::Perdido;
    if (x == xDaColuna(1) || x == xDaColuna(2) || x == xDaColuna(3))
        return Situacao::Capturado;
    // A block whose top is exactly on the bottom edge still counts as falling; conferirBlocos
    // accepts a miss only past that edge, so the two limits must change together.
    if (x > 0 && x < J_LARGURA && y >= 32 && bloco.cima() <= J_ALTURA)
        return Situacao::Caindo;
    return Situacao::Estranho;
}

// A failure found here is kept in falhaInicial and returned by each later depoisDoQuadro. The
// running totals only add up if watching starts with no active blocks and empty columns.
Vigia::Vigia(const Jogo& jogo) {
    falhaInicial = retratar(jogo, antes);
    if (!falhaInicial.empty())
        return;
    const bool inicial = antes.gameState == MENU && antes.vidas == 3 && antes.px == 160 && antes.tipo == 1 &&
                         antes.i == 0 && antes.ativos == 0 && antes.timer == 0;
    if (!inicial)
        falhaInicial = "the game does not start from its initial state";
    for (const Coluna& c : antes.colunas)
        if (c.n != 0)
            falhaInicial = "a column is not empty at start";
}

// Fills r and checks the columns' links on the way. On an error it returns at once, leaving r
// partly filled.
std::string Vigia::retratar(const Jogo& jogo, Retrato& r) {
    r.gameState = jogo.gameState;
    r.vidas = jogo.p1.getVidas();
    r.tipo = jogo.p1.getTipo();
    r.i = jogo.i;
    r.ativos = jogo.ativos;
    r.timer = jogo.timer;
    r.px = jogo.p1.x();
    r.py = jogo.p1.y();
    // Slots beyond ativos are copied too, so that conferirBlocos can notice a change in one that
    // is not in play.
    for (int j = 0; j < 10; ++j) {
        const Bloco& b = jogo.Blocos[j];
        r.slots[j] = Slot{situacao(b), b.x(), b.y(), b.getTipo()};
    }

    const Fila<Bloco>* filas[3] = {&jogo.fila_1, &jogo.fila_2, &jogo.fila_3};
    for (int k = 0; k < 3; ++k) {
        Coluna& c = r.colunas[k];
        c.n = 0;
        int fins = 0;
        bool ultimoEhFim = false;
        bool foraDaColuna = false;
        // One node past the capacity is enough to tell a loop or an overfull column.
        filas[k]->percorrer([&](const Bloco& b, bool ehFim) {
            // The address serves as the node's identity in conferirColunas. It is only compared,
            // never followed, because the node may be gone by the next frame.
            c.nos[c.n] = &b;
            c.tipos[c.n] = b.getTipo();
            ++c.n;
            fins += ehFim ? 1 : 0;
            ultimoEhFim = ehFim;
            foraDaColuna = foraDaColuna || b.x() != xDaColuna(k + 1);
            return c.n < MAXIMO_VISTO;
        });
        const int n = c.n;
        // This comes before the other column checks because a walk cut short by a loop would make
        // its count and tail flag meaningless.
        if (n > CAPACIDADE)
            return falha("column ", k + 1, " holds more than ", CAPACIDADE, " nodes (or its links loop)");
        if (n != filas[k]->getTamanho())
            return falha("column ", k + 1, ": ", n, " linked nodes but getTamanho() = ", filas[k]->getTamanho());
        // An empty column has no node to flag; otherwise exactly one node must be flagged as the
        // tail, and it must be the last one visited.
        if (n > 0 && (fins != 1 || !ultimoEhFim))
            return falha("column ", k + 1, ": the tail pointer is not the last linked node");
        if (filas[k]->Cheio() != (n == CAPACIDADE))
            return falha("column ", k + 1, ": Cheio() disagrees with its ", n, " nodes");
        if (foraDaColuna)
            return falha("column ", k + 1, " holds a block outside its column");
        for (int m = 0; m < n; ++m)
            if (const int t = c.tipos[m]; t < 1 || t > 3)
                return falha("column ", k + 1, " holds a block of kind ", t);
    }
    return {};
}

std::string Vigia::depoisDoQuadro(const Jogo& jogo, bool continuou) {
    if (!falhaInicial.empty())
        return falhaInicial;
    Retrato novo{};
    std::string erro = retratar(jogo, novo);
    if (!erro.empty())
        return erro;

    // Escape ends the game before anything else happens in the frame; a
    // paused frame (the one that pauses included) plays nothing.
    const bool jogou = continuou &&
                       (antes.gameState == JOGANDO || (antes.gameState == MENU && novo.gameState != MENU)) &&
                       !jogo.pausa.ligado();
    int capturas = 0;
    int perdas = 0;
    erro = conferirEstado(novo, continuou, jogou);
    // Winning takes precedence: if the last life goes in the frame that completes every column,
    // PERDEU is rejected here and VENCEU is accepted below.
    if (erro.empty() && novo.gameState == PERDEU && !(novo.vidas < 1 && !todasCompletas(jogo)))
        erro = "lost state with lives left, or with every column complete";
    if (erro.empty() && novo.gameState == VENCEU && !todasCompletas(jogo))
        erro = "won state without every column complete";
    if (erro.empty() && novo.gameState == JOGANDO && (novo.vidas < 1 || todasCompletas(jogo)))
        erro = "still playing after the game was decided";
    if (erro.empty())
        erro = conferirPaddleEVidas(novo, jogou);
    // Must run before the next two checks, which compare its counts of misses and catches with the
    // lives and the columns.
    if (erro.empty())
        erro = conferirBlocos(novo, jogou, capturas, perdas);
    if (erro.empty() && antes.vidas - novo.vidas != perdas)
        erro = falha("lives went from ", antes.vidas, " to ", novo.vidas, " with ", perdas, " blocks missed");
    if (erro.empty())
        erro = conferirColunas(novo, capturas);
    if (erro.empty())
        erro = conferirContas(novo);
    // The new snapshot becomes the baseline even when a check failed, but not when retratar did.
    antes = novo;
    return erro;
}

std::string Vigia::conferirEstado(const Retrato& novo, bool continuou, bool jogou) const {
    const int de = antes.gameState;
    const int para = novo.gameState;
    if (!continuou && para != de)
        return falha("the state moved from ", de, " to ", para, " in the frame Escape ended");
    // PERDEU and VENCEU are final, and MENU can only lead to JOGANDO, so a game cannot be decided
    // in the frame that leaves the menu.
    const bool permitida = (de == MENU && (para == MENU || para == JOGANDO)) ||
                           (de == JOGANDO && (para == JOGANDO || para == PERDEU || para == VENCEU)) ||
                           (de == PERDEU && para == PERDEU) || (de == VENCEU && para == VENCEU);
    if (!permitida)
        return falha("the state moved from ", de, " to ", para);
    if (!jogou && (novo.i != antes.i || novo.ativos != antes.ativos || novo.timer != antes.timer))
        return "the spawner moved in a frame without play";
    return {};
}

std::string Vigia::conferirPaddleEVidas(const Retrato& novo, bool jogou) const {
    if (novo.vidas < 0 || novo.vidas > 3)
        return falha("lives = ", novo.vidas);
    if (novo.vidas > antes.vidas)
        return falha("lives rose from ", antes.vidas, " to ", novo.vidas);
    if (antes.vidas - novo.vidas > 1)
        return falha("lives fell from ", antes.vidas, " to ", novo.vidas, " in one frame");
    // The paddle starts at 160 and moves in steps of 10, so its centre stays a multiple of 10; 165
    // would leave a remainder of 5 and fail.
    const bool noDegrau = std::fmod(novo.px, 10.0f) == 0;
    if (novo.px < 40 || novo.px > 280 || !noDegrau)
        return falha("the paddle's centre is at x = ", novo.px);
    if (novo.py != 460)
        return falha("the paddle's centre is at y = ", novo.py);
    if (novo.tipo < 1 || novo.tipo > 3)
        return falha("the paddle's kind is ", novo.tipo);
    if (!jogou && (novo.px != antes.px || novo.tipo != antes.tipo))
        return "the paddle moved in a frame without play";
    return {};
}

// Follows each slot from the old snapshot to the new one. It also advances the spawn, catch and
// miss totals, so a second call for the same frame would count twice.
std::string Vigia::conferirBlocos(const Retrato& novo, bool jogou, int& capturas, int& perdas) {
    // A spawn is the only thing that sets the timer back to zero.
    const bool gerou = jogou && novo.timer == 0;
    // The cursor wraps at 9, so only slots 0 to 8 are used: from i = 8 the block goes into slot 8
    // and i becomes 9, then the next goes into slot 0 and i becomes 1.
    const int slotGerado = antes.i == 9 ? 0 : antes.i;
    // Only frames of play count, so a pause does not bring the next spawn closer. The count rises
    // before the comparison, which puts a spawn on the 55th frame.
    quadrosDesdeGeracao += jogou ? 1 : 0;
    if (gerou && quadrosDesdeGeracao != QUADROS_ENTRE_GERACOES)
        return falha("a block spawned ", quadrosDesdeGeracao, " frames of play after the one before");
    if (!gerou && quadrosDesdeGeracao >= QUADROS_ENTRE_GERACOES)
        return falha("no block spawned in ", quadrosDesdeGeracao, " frames of play");
    if (gerou) {
        quadrosDesdeGeracao = 0;
        ++nGerados;
        // ativos is a high-water mark: when the cursor wraps from 9 to 1, it stays at 9.
        if (novo.i != slotGerado + 1 || novo.ativos != std::max(antes.ativos, novo.i))
            return falha("spawn cursor went from ", antes.i, " to ", novo.i, " (", novo.ativos, " active)");
        if (novo.i > 9)
            return "a block was spawned into slot 9";
    } else if (novo.i != antes.i || novo.ativos != antes.ativos) {
        return "the spawn cursor moved without a spawn";
    }

    for (int j = 0; j < 10; ++j) {
        const Slot& a = antes.slots[j];
        const Slot& b = novo.slots[j];
        const bool mesmoLugar = a.x == b.x && a.y == b.y && a.tipo == b.tipo;
        // The spawned slot holds a new block, so the movement rules below do not apply to it. It
        // must still be at y = 40, not yet having fallen.
        if (gerou && j == slotGerado) {
            if (j < antes.ativos && a.situacao == Situacao::Caindo)
                return falha("slot ", j, ": a falling block was overwritten before it was caught or missed");
            if (b.situacao != Situacao::Caindo || b.y != 40 || !ehLugarDeGeracao(b.x) || b.tipo < 1 || b.tipo > 3)
                return falha("slot ", j, ": spawned a block of kind ", b.tipo, " at (", b.x, ", ", b.y, ")");
            continue;
        }
        if (!jogou || j >= antes.ativos) {
            if (!mesmoLugar)
                return falha("slot ", j, " changed in a frame in which it was not played");
            continue;
        }
        if (b.situacao == Situacao::Estranho)
            return falha("slot ", j, ": block at (", b.x, ", ", b.y, ")");
        // A caught or missed block stays where it was put until a spawn reuses its slot.
        if (a.situacao != Situacao::Caindo) {
            if (!mesmoLugar)
                return falha("slot ", j, ": a block already caught or missed moved again");
            continue;
        }
        if (b.tipo != a.tipo)
            return falha("slot ", j, ": a falling block changed kind");
        const float yNovo = a.y + B_VELOCIDADE;
        if (b.situacao == Situacao::Caindo && (b.x != a.x || b.y != yNovo))
            return falha("slot ", j, ": fell from (", a.x, ", ", a.y, ") to (", b.x, ", ", b.y, ")");
        // Contact is judged with the block after its fall and the paddle where the previous frame
        // left it, so the game must settle the blocks before it moves the paddle.
        if (b.situacao == Situacao::Caindo && tocaOPaddle(b.x, b.y, antes.px, antes.py))
            return falha("slot ", j, ": went through the paddle at (", b.x, ", ", b.y, ")");
        if (b.situacao == Situacao::Perdido) {
            // The missed block is already parked elsewhere, so the height at which it left the
            // field is worked out from its old y.
            if (yNovo - B_ALTURA / 2 <= J_ALTURA)
                return falha("slot ", j, ": missed at y = ", yNovo, ", above the bottom edge");
            ++perdas;
            ++nPerdidos;
        }
        if (b.situacao == Situacao::Capturado) {
            // The column follows the kind the paddle had before this frame's keys. The message
            // inverts xDaColuna: x = 432 gives 2.
            if (b.x != xDaColuna(antes.tipo))
                return falha("slot ", j, ": caught into the column of kind ", (b.x - 352) / 40, " by a paddle of kind ",
                             antes.tipo);
            if (!tocaOPaddle(a.x, yNovo, antes.px, antes.py))
                return falha("slot ", j, ": caught at (", a.x, ", ", yNovo, ") away from the paddle");
            ++capturas;
            ++nCapturados;
        }
    }
    return {};
}

// Works out from the node addresses what each column dropped at its head and gained at its tail,
// then matches the gains with this frame's catches.
std::string Vigia::conferirColunas(const Retrato& novo, int capturas) {
    std::array<int, 10> tiposCapturados{};
    int nCapturadosAgora = 0;
    // The kinds are gathered in slot order, so blocks caught in the same frame must also be
    // appended in that order.
    for (int j = 0; j < 10; ++j)
        if (antes.slots[j].situacao == Situacao::Caindo && novo.slots[j].situacao == Situacao::Capturado)
            tiposCapturados[nCapturadosAgora++] = novo.slots[j].tipo;

    int somaAdicionados = 0;
    for (int k = 0; k < 3; ++k) {
        const Coluna& velha = antes.colunas[k];
        const Coluna& nova = novo.colunas[k];
        const int m = velha.n;
        const int n = nova.n;
        // The fewest nodes dropped from the head that leave the old column a
        // prefix of the new one; the rest of the new column was appended.
        int caidos = 0;
        // The length test comes first so that the comparison never reads past the new column's n
        // nodes.
        while (caidos <= m &&
               (m - caidos > n || !std::equal(velha.nos.begin() + caidos, velha.nos.begin() + m, nova.nos.begin())))
            ++caidos;
        if (caidos > m)
            return falha("column ", k + 1, " changed other than by appending at its tail");
        // For a full column that takes one catch, m = 10, n = 10 and caidos = 1, so 10 - (10 - 1)
        // = 1 block was added.
        const int adicionados = n - (m - caidos);
        if (caidos > 0 && n < CAPACIDADE)
            return falha("column ", k + 1, " dropped blocks without being full");
        if (!std::equal(velha.tipos.begin() + caidos, velha.tipos.begin() + m, nova.tipos.begin()))
            return falha("column ", k + 1, ": a block changed kind");
        if (adicionados > 0) {
            if (k + 1 != antes.tipo)
                return falha("column ", k + 1, " grew while the paddle was of kind ", antes.tipo);
            // Given both ends of each range, std::equal also fails when the lengths differ, so
            // this checks the number of new blocks as well as their kinds.
            if (!std::equal(nova.tipos.begin() + n - adicionados, nova.tipos.begin() + n, tiposCapturados.begin(),
                            tiposCapturados.begin() + nCapturadosAgora))
                return falha("column ", k + 1, ": the new blocks are not the ones caught");
        }
        adicoes[k] += adicionados;
        // adicoes counts blocks since dropped as well: after 12 catches a column must hold 10.
        if (n != std::min<long>(CAPACIDADE, adicoes[k]))
            return falha("column ", k + 1, " holds ", n, " blocks after ", adicoes[k], " catches");
        somaAdicionados += adicionados;
    }
    // The loop accepts a column that did not grow, so a catch that reached no column only shows up
    // in this sum.
    if (somaAdicionados != capturas)
        return falha(capturas, " blocks caught but ", somaAdicionados, " added to the columns");
    return {};
}

// Each spawned block must be caught, missed or still falling: 12 spawned may be 8 caught, 1 missed
// and 3 falling. Running totals are needed because reused slots forget their earlier blocks.
std::string Vigia::conferirContas(const Retrato& novo) const {
    long caindo = 0;
    for (int j = 0; j < novo.ativos; ++j)
        caindo += novo.slots[j].situacao == Situacao::Caindo ? 1 : 0;
    if (nGerados != nCapturados + nPerdidos + caindo)
        return falha(nGerados, " blocks spawned but ", nCapturados, " caught, ", nPerdidos, " missed and ", caindo,
                     " falling");
    return {};
}
