/*
 * Checks the queue's order, its limit of ten, the release of its elements, the rule for a complete
 * column and the restacking done by Desenhar. Most tests fill it with Peca, whose static counter
 * shows leaks and whose static event log shows what was updated and drawn, and where. Both outlive
 * a test, so the fixture resets them before each of its tests and requires a count of zero
 * afterwards. The last test repeats the restacking with real blocks and reads them back through
 * Remover.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>
#include <vector>

#include "lib/classes.h"
#include "lib/fila.h"
#include "tests/apoio/apoio.h"
#include "tests/objetos/peca.h"

// The queue owns its nodes; a copy would release them twice.
static_assert(!std::is_copy_constructible_v<Fila<Bloco>>, "Fila must not be copyable");
// Assignment would share the nodes in the same way and also lose those the target already held.
static_assert(!std::is_copy_assignable_v<Fila<Bloco>>, "Fila must not be assignable");
static_assert(!std::is_copy_constructible_v<Fila<Peca>>, "Fila must not be copyable");

namespace {

class FilaTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter and the log are static, so values left by an earlier test would spoil the
        // checks of this one.
        Peca::vivas = 0;
        Peca::eventos.clear();
    }
    // It runs after the test body has returned, when its local queues and pieces are already
    // destroyed, so the count must be back to zero.
    void TearDown() override { EXPECT_EQ(Peca::vivas, 0) << "a Peca outlived its queue"; }

    // Adds pieces numbered de..ate, each of kind tipo, at x = 10 * id, y = 7.
    static void encher(Fila<Peca>& fila, int de, int ate, int tipo = 1) {
        // Both ends are included. The temporary piece dies at the end of each statement, so
        // afterwards only the queue's own copies are counted.
        for (int id = de; id <= ate; ++id)
            fila.Adicionar(Peca(id, tipo, {10.0f * id, 7}));
    }

    // The pieces Desenhar drew, in order.
    static std::vector<Evento> desenhados() {
        // It collects from the whole log, so a test that draws twice must clear the log in
        // between.
        std::vector<Evento> d;
        for (const Evento& e : Peca::eventos)
            if (e.acao == 'd')
                d.push_back(e);
        return d;
    }

    // Empties the queue from the head, giving the ids in order.
    static std::vector<int> esvaziar(Fila<Peca>& fila) {
        std::vector<int> ids;
        Peca p;
        // Remover returns false on an empty queue, which ends the loop. The local p counts as one
        // live piece until this function returns.
        while (fila.Remover(&p))
            ids.push_back(p.getId());
        return ids;
    }

    static std::vector<int> ids(int de, int ate) {
        std::vector<int> v;
        for (int id = de; id <= ate; ++id)
            v.push_back(id);
        return v;
    }

    sf::RenderWindow& janela = janelaDeTeste();
};

} // namespace

TEST_F(FilaTeste, EmptyQueueHoldsAndDrawsNothing) {
    Fila<Peca> fila;
    EXPECT_EQ(fila.getTamanho(), 0);
    EXPECT_FALSE(fila.Cheio());
    EXPECT_FALSE(fila.filaCompleta());
    fila.Desenhar(janela);
    EXPECT_TRUE(Peca::eventos.empty());
    // The id 42 is a marker: if a failed Remover wrote to its argument, the id would change.
    Peca intocada(42, 3);
    EXPECT_FALSE(fila.Remover(&intocada));
    EXPECT_EQ(intocada.getId(), 42);
}

TEST_F(FilaTeste, FirstAddIsBothHeadAndTail) {
    Fila<Peca> fila;
    fila.Adicionar(Peca(1, 2));
    EXPECT_EQ(fila.getTamanho(), 1);
    fila.Desenhar(janela);
    ASSERT_EQ(desenhados().size(), 1u);
    EXPECT_EQ(desenhados()[0].id, 1);
    // The second add links after the tail the first one set.
    fila.Adicionar(Peca(2, 2));
    // This empties the queue, so the adds that follow also check that no link to a released tail
    // is left behind.
    EXPECT_EQ(esvaziar(fila), ids(1, 2));
    // Emptied, it starts over as on the first add.
    fila.Adicionar(Peca(3, 2));
    fila.Adicionar(Peca(4, 2));
    EXPECT_EQ(fila.getTamanho(), 2);
    EXPECT_EQ(esvaziar(fila), ids(3, 4));
}

TEST_F(FilaTeste, FullExactlyAtTen) {
    Fila<Peca> fila;
    // Going on to 13 shows that the size stays at ten after repeated drops, not just after the
    // first.
    for (int n = 1; n <= 13; ++n) {
        fila.Adicionar(Peca(n, 1));
        EXPECT_EQ(fila.getTamanho(), n < 10 ? n : 10) << "after add " << n;
        EXPECT_EQ(fila.Cheio(), n >= 10) << "after add " << n;
    }
}

TEST_F(FilaTeste, EleventhAddDropsTheOldestAndReleasesIt) {
    Fila<Peca> fila;
    encher(fila, 1, 10);
    // Ten live pieces for ten elements means the queue keeps exactly one copy of each.
    ASSERT_EQ(Peca::vivas, 10);
    fila.Adicionar(Peca(11, 1));
    EXPECT_EQ(fila.getTamanho(), 10);
    EXPECT_EQ(Peca::vivas, 10) << "the dropped element must be released";
    // Each of these 29 adds drops one piece, so 40 in all leave 31 to 40.
    encher(fila, 12, 40);
    EXPECT_EQ(Peca::vivas, 10);
    EXPECT_EQ(esvaziar(fila), ids(31, 40));
    EXPECT_EQ(Peca::vivas, 0);
}

TEST_F(FilaTeste, DestroyingTheQueueReleasesEveryElement) {
    {
        Fila<Peca> fila;
        encher(fila, 1, 7);
        ASSERT_EQ(Peca::vivas, 7);
    }
    EXPECT_EQ(Peca::vivas, 0);
    {
        Fila<Peca> fila;
        // Five of the fifteen were already dropped by the adds, so the destructor must release the
        // ten that are left and no piece twice.
        encher(fila, 1, 15);
    }
    // TearDown checks that nothing is left.
}

TEST_F(FilaTeste, RemoverTakesFromTheHead) {
    Fila<Peca> fila;
    encher(fila, 1, 10);
    // A null pointer is allowed: the call still removes the head and returns true.
    ASSERT_TRUE(fila.Remover(nullptr)); // drops the head without handing it out
    EXPECT_EQ(fila.getTamanho(), 9);
    EXPECT_FALSE(fila.Cheio());
    Peca p;
    ASSERT_TRUE(fila.Remover(&p));
    EXPECT_EQ(p.getId(), 2);
    EXPECT_EQ(p.getPos(), sf::Vector2f(20, 7));
    encher(fila, 11, 13); // two fill it up again, the third drops 3
    EXPECT_EQ(fila.getTamanho(), 10);
    EXPECT_EQ(esvaziar(fila), ids(4, 13));
}

struct CasoCompleta {
    const char* nome;
    // The first is the head and the next to be dropped when an eleventh arrives.
    std::vector<int> tipos; // added in this order
    bool completa;
};

std::ostream& operator<<(std::ostream& os, const CasoCompleta& c) { return os << c.nome; }

class FilaCompleta : public ::testing::TestWithParam<CasoCompleta> {};

TEST_P(FilaCompleta, FullAndOfOneKind) {
    Fila<Peca> fila;
    int id = 0;
    for (int tipo : GetParam().tipos)
        fila.Adicionar(Peca(++id, tipo));
    EXPECT_EQ(fila.filaCompleta(), GetParam().completa) << GetParam().nome;
}

namespace {
// The parentheses matter: with braces this would be a vector of the two numbers n and tipo.
std::vector<int> iguais(int n, int tipo) { return std::vector<int>(n, tipo); }
std::vector<int> comUmDiferente(int onde) {
    // onde must be 0 to 9, the place in the order of adding, so 0 is the head and 9 the tail.
    std::vector<int> v(10, 2);
    v[onde] = 3;
    return v;
}
// The vector is taken by value, so the change stays in this copy.
std::vector<int> mais(std::vector<int> v, int tipo) {
    v.push_back(tipo);
    return v;
}
std::vector<int> antes(int tipo, std::vector<int> v) {
    v.insert(v.begin(), tipo);
    return v;
}
} // namespace

// Complete means ten elements of equal kind, whatever the kind is, so 0 and -7 count too. With
// eleven adds only the last ten matter: an odd first one is dropped, while an odd last one stays
// and spoils the column.
INSTANTIATE_TEST_SUITE_P(
    Tipos, FilaCompleta,
    ::testing::Values(CasoCompleta{"empty", {}, false}, CasoCompleta{"nine equal", iguais(9, 1), false},
                      CasoCompleta{"ten blue", iguais(10, 1), true}, CasoCompleta{"ten green", iguais(10, 2), true},
                      CasoCompleta{"ten yellow", iguais(10, 3), true}, CasoCompleta{"ten red", iguais(10, 4), true},
                      CasoCompleta{"ten of kind 0", iguais(10, 0), true},
                      CasoCompleta{"ten of kind -7", iguais(10, -7), true},
                      CasoCompleta{"one differing at the head", comUmDiferente(0), false},
                      CasoCompleta{"one differing in the middle", comUmDiferente(5), false},
                      CasoCompleta{"one differing before the tail", comUmDiferente(8), false},
                      CasoCompleta{"one differing at the tail", comUmDiferente(9), false},
                      CasoCompleta{"odd one dropped by the eleventh", antes(3, iguais(10, 2)), true},
                      CasoCompleta{"odd one arriving eleventh", mais(iguais(10, 2), 3), false}));

TEST_F(FilaTeste, NotFullDrawsEveryElementWhereItStandsUpdatedFirst) {
    Fila<Peca> fila;
    fila.Adicionar(Peca(1, 1, {392, 438}));
    fila.Adicionar(Peca(2, 2, {432, 438}));
    fila.Adicionar(Peca(3, 1, {392, 396}, 8)); // still falling: update moves it
    fila.Desenhar(janela);
    // Two events for each of three pieces.
    ASSERT_EQ(Peca::eventos.size(), 6u);
    // The pairs alternate, so each piece is updated and drawn before the next one. The third shows
    // why the order matters: it is drawn at 396 + 8 = 404, not where it was added.
    const std::vector<Evento> esperado = {{'u', 1, {392, 438}}, {'d', 1, {392, 438}}, {'u', 2, {432, 438}},
                                          {'d', 2, {432, 438}}, {'u', 3, {392, 404}}, {'d', 3, {392, 404}}};
    for (size_t k = 0; k < esperado.size(); ++k) {
        EXPECT_EQ(Peca::eventos[k].acao, esperado[k].acao) << "event " << k;
        EXPECT_EQ(Peca::eventos[k].id, esperado[k].id) << "event " << k;
        EXPECT_EQ(Peca::eventos[k].pos, esperado[k].pos) << "event " << k;
    }
}

TEST_F(FilaTeste, FullQueueRestacksFromTheBottomUp) {
    Fila<Peca> fila;
    for (int id = 1; id <= 10; ++id)
        fila.Adicionar(Peca(id, 1, {10.0f * id, 1000.0f - id}, 8)); // anywhere, and falling
    // A full queue ignores where the pieces stood: place k gets y 438 - 42k, from 438 for the head
    // to 60 for the tail, while x is kept.
    fila.Desenhar(janela);
    std::vector<Evento> d = desenhados();
    ASSERT_EQ(d.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(d[k].id, k + 1);
        // The pieces had a fall of 8, so exact heights also show that none of it is left in the
        // drawn position.
        EXPECT_EQ(d[k].pos, sf::Vector2f(10.0f * (k + 1), 438.0f - 42 * k)) << "element " << k + 1;
    }

    // An eleventh: the old ones move down one place, the new one is on top.
    fila.Adicionar(Peca(11, 1, {110, 102}));
    // Without this the first ten draws would still be in the log and be counted again.
    Peca::eventos.clear();
    fila.Desenhar(janela);
    d = desenhados();
    ASSERT_EQ(d.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(d[k].id, k + 2);
        // Piece 2 is now at the bottom, at 438. Piece 11 was added at y 102 but belongs in the
        // tenth place, so it is drawn at 60.
        EXPECT_EQ(d[k].pos, sf::Vector2f(10.0f * (k + 2), 438.0f - 42 * k)) << "element " << k + 2;
    }
    // The places stick: the elements were moved, not just drawn elsewhere.
    Peca p;
    ASSERT_TRUE(fila.Remover(&p));
    EXPECT_EQ(p.getPos(), sf::Vector2f(20, 438));
}

// The same with the game's own blocks, read back through Remover.
TEST(FilaDeBlocos, FullColumnRestacksItsBlocks) {
    Fila<Bloco> fila;
    for (int k = 0; k < 11; ++k) {
        Bloco b(1 + k % 3, 0.5f);
        // Every block starts at the same spot, so the different heights read back below can only
        // come from the restacking.
        b.setPos(392, 102);
        fila.Adicionar(b);
    }
    fila.Desenhar(janelaDeTeste());
    Bloco b;
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(fila.Remover(&b));
        // The kinds go 1, 2, 3 and repeat. The eleventh add dropped the first block, so the head
        // is the second one and the index is shifted by one: k 0 gives kind 2.
        EXPECT_EQ(b.getTipo(), 1 + (k + 1) % 3) << "block " << k;
        EXPECT_EQ(b.getPos(), sf::Vector2f(392, 438.0f - 42 * k)) << "block " << k;
    }
    EXPECT_FALSE(fila.Remover(&b));
}
