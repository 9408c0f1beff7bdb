// How a game ends, and that an ended game stays ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/jogo/partida.h"

namespace {

// Plays seeded games through Partida, whose plano and rota decide whether blocks are caught and in
// which column, and checks the frame that turns JOGANDO into PERDEU or VENCEU. A Foto taken before
// and after a frame pins a change to that frame, while soTela checks the picture shown. The last
// two suites first bring a game to a state with levarAoEstado, then hold keys and compare
// snapshots from there on.
sf::Vector2u tamanhoDaTela(int estado) { return estado == PERDEU ? TAM_DERROTA : TAM_VITORIA; }
sf::Color corDaTela(int estado) { return estado == PERDEU ? COR_DERROTA : COR_VITORIA; }

std::string nomeDoEstado(const ::testing::TestParamInfo<int>& info) {
    // Indexed by the state's own value, so the order must follow the state constants.
    const char* nomes[] = {"Menu", "Jogando", "Perdeu", "Venceu"};
    return nomes[info.param];
}

// ---- Lost ----

TEST(Derrota, ThreeMissesInSeparateFramesThenTheLostScreen) {
    Partida p(13);
    p.plano = [](const Lancamento&) { return Plano{Plano::LONGE, 0}; };
    p.comecar();
    std::vector<int> quadrosDasPerdas;
    // The frame limit ends the loop if the game is never lost; the third miss is due at frame 223.
    while (p.jogo().gameState == JOGANDO && p.quadrosDeJogo() < 1000) {
        const Foto antes = p.foto();
        ASSERT_TRUE(p.quadro());
        const Foto depois = p.foto();
        if (depois.vidas == antes.vidas) {
            ASSERT_EQ(depois.gameState, JOGANDO);
            continue;
        }
        ASSERT_EQ(depois.vidas, antes.vidas - 1) << "one life a frame";
        quadrosDasPerdas.push_back(p.quadrosDeJogo());
        EXPECT_EQ(depois.gameState, depois.vidas == 0 ? PERDEU : JOGANDO) << "lives " << depois.vidas;
        if (depois.vidas == 0) {
            EXPECT_TRUE(soTela(p.tela(), TAM_DERROTA, COR_DERROTA)) << "the clear and the lost image only";
        }
    }
    ASSERT_EQ(p.jogo().gameState, PERDEU);
    EXPECT_EQ(p.jogo().p1.getVidas(), 0);
    ASSERT_EQ(quadrosDasPerdas.size(), 3u);
    // At least three, not exactly: the fourth block spawns at frame 220, before the third miss
    // ends the game.
    ASSERT_GE(p.lancamentos().size(), 3u);
    // Spawns at frames 55, 110 and 165 give misses at 113, 168 and 223.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(quadrosDasPerdas[n], p.lancamentos()[n].quadro + 58) << "miss " << n;
    EXPECT_EQ(p.contar(Lancamento::PERDIDO), 3);
}

// ---- Won ----

struct CasoVitoria {
    const char* nome;
    // Maps a kind, 1 to 3, to the column, 1 to 3, that its blocks are caught into.
    std::function<int(int)> rota;
};

class Vitoria : public ::testing::TestWithParam<CasoVitoria> {};

// Every block is caught into the column the route names. Each column ends up
// holding one kind, though not necessarily its own.
TEST_P(Vitoria, ComesInTheFrameTheLastColumnFills) {
    Partida p(31);
    p.rota = GetParam().rota;
    p.plano = [](const Lancamento&) { return Plano{}; };
    p.comecar();
    // Declared outside the loop so that it still holds the state just before the winning frame.
    Foto antes;
    while (p.jogo().gameState == JOGANDO && p.quadrosDeJogo() < 20000) {
        antes = p.foto();
        ASSERT_TRUE(p.quadro());
    }
    ASSERT_EQ(p.jogo().gameState, VENCEU);
    const Foto depois = p.foto();
    EXPECT_EQ(antes.gameState, JOGANDO);
    // Together with the next check this pins the win to the frame that completes the last column,
    // not a later one.
    EXPECT_FALSE(antes.completas[0] && antes.completas[1] && antes.completas[2]);
    EXPECT_EQ(depois.completas, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(depois.vidas, 3);
    EXPECT_EQ(p.contar(Lancamento::SUMIU), 0);
    EXPECT_TRUE(soTela(p.tela(), TAM_VITORIA, COR_VITORIA)) << "the clear and the won image only";

    // Remover empties the columns, so this comes after the snapshot and the picture have been
    // checked.
    Fila<Bloco>* filas[] = {&p.jogo().fila_1, &p.jogo().fila_2, &p.jogo().fila_3};
    for (int coluna = 1; coluna <= 3; ++coluna) {
        for (int n = 0; n < 10; ++n) {
            Bloco b;
            ASSERT_TRUE(filas[coluna - 1]->Remover(&b));
            // Under NextKind, for example, column 1 must hold kind 3, since 3 % 3 + 1 is 1.
            EXPECT_EQ(p.rota(b.getTipo()), coluna) << "column " << coluna << " place " << n;
        }
    }
}

// Each route must send the three kinds to three different columns, or a column would mix kinds.
// NextKind sends 1, 2, 3 to 2, 3, 1 and Reversed sends them to 3, 2, 1.
const CasoVitoria casosVitoria[] = {
    {"OwnKind", [](int tipo) { return tipo; }},
    {"NextKind", [](int tipo) { return tipo % 3 + 1; }},
    {"Reversed", [](int tipo) { return 4 - tipo; }},
};

INSTANTIATE_TEST_SUITE_P(Rotas, Vitoria, ::testing::ValuesIn(casosVitoria),
                         [](const ::testing::TestParamInfo<CasoVitoria>& info) {
                             return std::string(info.param.nome);
                         });

// The third miss and complete columns in the same frame: the won check runs
// last, so the won image is what the frame shows.
TEST(Desfecho, WinningBeatsLosingInTheSameFrame) {
    Partida p(13);
    p.plano = [](const Lancamento&) { return Plano{Plano::LONGE, 0}; };
    p.comecar();
    // One life is left after the second miss, at frame 168. The third block has been falling since
    // frame 165, so index 2 exists below.
    ASSERT_TRUE(p.jogarAte([&p] { return p.jogo().p1.getVidas() == 1; }, 1000));
    const int slot = p.lancamentos()[2].slot;
    // Blocks fall 8 a frame and are missed at 504, so at 496 the third miss is exactly one frame
    // away.
    ASSERT_TRUE(p.jogarAte([&p, slot] { return p.jogo().Blocos[slot].y() == 496; }, 100));
    ASSERT_EQ(p.jogo().gameState, JOGANDO);

    // Ten of one kind in each column, as if they had been caught.
    Fila<Bloco>* filas[] = {&p.jogo().fila_1, &p.jogo().fila_2, &p.jogo().fila_3};
    for (int coluna = 1; coluna <= 3; ++coluna)
        for (int n = 0; n < 10; ++n)
            filas[coluna - 1]->Adicionar(Bloco(coluna % 3 + 1, 0.5f));

    ASSERT_TRUE(p.quadro());
    EXPECT_EQ(p.lancamentos()[2].fim, Lancamento::PERDIDO);
    // Shows that the loss really happened in this frame; without it the test would pass on a plain
    // win.
    EXPECT_EQ(p.jogo().p1.getVidas(), 0);
    EXPECT_EQ(p.jogo().gameState, VENCEU);
    EXPECT_TRUE(soTela(p.tela(), TAM_VITORIA, COR_VITORIA)) << "the won image covers the lost one";
}

// ---- Ended games stay ended ----

class Final : public ::testing::TestWithParam<int> {};

// Nothing moves once the game is lost or won, whatever is held: not the
// paddle, its kind or lives, not the blocks, the columns or the spawner.
TEST_P(Final, NothingChangesAnyMore) {
    const int estado = GetParam();
    Partida p(17);
    ASSERT_TRUE(levarAoEstado(p, estado));
    const Foto fim = p.foto();
    const std::vector<std::vector<sf::Keyboard::Key>> roteiro = {
        {sf::Keyboard::Return},
        {sf::Keyboard::Return, sf::Keyboard::Left},
        {sf::Keyboard::Right, sf::Keyboard::Num2},
        {sf::Keyboard::Return, sf::Keyboard::Num3, sf::Keyboard::Left},
        {sf::Keyboard::Num1, sf::Keyboard::Right},
    };
    for (std::size_t fase = 0; fase < roteiro.size(); ++fase) {
        // Keys stay held until released, so each phase starts from none.
        p.teclas.soltarTodas();
        for (sf::Keyboard::Key t : roteiro[fase])
            p.teclas.segurar({t});
        // Longer than the 55 frames between spawns, so a spawner still running would show up
        // within a phase.
        for (int k = 0; k < 60; ++k) {
            ASSERT_TRUE(p.quadro());
            ASSERT_EQ(p.foto(), fim) << "phase " << fase << " frame " << k;
        }
        EXPECT_TRUE(soTela(p.tela(), tamanhoDaTela(estado), corDaTela(estado))) << "phase " << fase;
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, Final, ::testing::Values(PERDEU, VENCEU), nomeDoEstado);

// ---- Return outside the menu ----

class ReturnForaDoMenu : public ::testing::TestWithParam<int> {};

// Two runs of the same seed, the same keys and the same autopilot, one of
// them holding Return all the time: frame by frame they must not differ.
TEST_P(ReturnForaDoMenu, ChangesNothing) {
    const int estado = GetParam();
    // A fatal assertion leaves just this lambda, so the results come back through the vectors and
    // the caller checks HasFatalFailure after each run.
    auto jogar = [estado](bool comReturn, std::vector<Foto>& fotos, std::vector<sf::Image>& telas) {
        Partida p(23);
        ASSERT_TRUE(levarAoEstado(p, estado));
        p.plano = [](const Lancamento&) { return Plano{}; };
        // Return is held only once the state is reached, so both runs arrive there in the same
        // way.
        if (comReturn)
            p.teclas.segurar({sf::Keyboard::Return});
        for (int k = 1; k <= 300; ++k) {
            ASSERT_TRUE(p.quadro());
            fotos.push_back(p.foto());
            // Six pictures a run, at frames 50 to 300; the snapshots cover every frame.
            if (k % 50 == 0)
                telas.push_back(p.tela());
        }
    };
    std::vector<Foto> sem, com;
    std::vector<sf::Image> telasSem, telasCom;
    jogar(false, sem, telasSem);
    ASSERT_FALSE(HasFatalFailure());
    jogar(true, com, telasCom);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(sem.size(), com.size());
    for (std::size_t k = 0; k < sem.size(); ++k)
        ASSERT_EQ(com[k], sem[k]) << "frame " << k + 1;
    // Equal runs could still both have left the state, so the final one is checked too.
    EXPECT_EQ(com.back().gameState, estado);
    ASSERT_EQ(telasSem.size(), telasCom.size());
    for (std::size_t k = 0; k < telasSem.size(); ++k) {
        const sf::Image& a = telasSem[k];
        const sf::Image& b = telasCom[k];
        const std::size_t bytes = std::size_t{4} * a.getSize().x * a.getSize().y;
        // Must hold before the comparison below, which reads as many bytes from b as a has, four
        // to a pixel.
        ASSERT_EQ(a.getSize(), b.getSize());
        EXPECT_TRUE(std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr())) << "picture " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, ReturnForaDoMenu, ::testing::Values(JOGANDO, PERDEU, VENCEU), nomeDoEstado);

} // namespace
