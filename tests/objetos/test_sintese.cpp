// The cues' samples as the game makes them: short, never clicking, each
// column's catch at a pitch of its own, and quiet enough to mix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/sintese.h"

namespace {

// Every cue of the table, each as its own case named after its row.
std::vector<Deixa> todas() {
    std::vector<Deixa> deixas;
    deixas.reserve(N_DEIXAS);
    for (int d = 0; d < N_DEIXAS; ++d)
        deixas.push_back(static_cast<Deixa>(d));
    return deixas;
}

int pico(const std::vector<sf::Int16>& s) {
    int maior = 0;
    for (const sf::Int16 a : s)
        maior = std::max(maior, std::abs(static_cast<int>(a)));
    return maior;
}

// The pitch over the samples from..ate, from the rising zero crossings.
double tom(const std::vector<sf::Int16>& s, std::size_t de, std::size_t ate) {
    std::vector<double> subidas;
    for (std::size_t k = de + 1; k < ate && k < s.size(); ++k)
        if (s[k - 1] < 0 && s[k] >= 0)
            subidas.push_back(static_cast<double>(k - 1) + static_cast<double>(-s[k - 1]) / (s[k] - s[k - 1]));
    if (subidas.size() < 2)
        return 0;
    return S_TAXA * static_cast<double>(subidas.size() - 1) / (subidas.back() - subidas.front());
}

// Over the first 40 ms after the attack, where the catches and ticks ring.
double tomNoInicio(const std::vector<sf::Int16>& s) {
    const std::size_t ms = S_TAXA / 1000;
    return tom(s, 6 * ms, 40 * ms);
}

class SinteseDe : public ::testing::TestWithParam<Deixa> {};

TEST_P(SinteseDe, StartsAndEndsInSilenceWithoutAJumpAndIsShort) {
    const std::vector<sf::Int16> s = sintetizar(GetParam());
    ASSERT_GT(s.size(), S_TAXA / 50) << "at least 20 ms";
    // As long as its row allows, and short enough never to pile up.
    EXPECT_LE(static_cast<double>(s.size()) / S_TAXA, duracaoMaxima(GetParam()));
    EXPECT_LE(duracaoMaxima(GetParam()), 2.0);
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    // No step bigger than its own loudest tone allows: the cues go up to
    // C6 (1046.5 Hz) and its octave, and a sine of amplitude A moves at most
    // 2 pi f A / rate from one sample to the next. A click is a jump.
    const double passoMaximo = 2 * 3.14159265 * 2 * 1046.5 * pico(s) / S_TAXA + 2;
    int pior = 0;
    for (std::size_t k = 1; k < s.size(); ++k)
        pior = std::max(pior, std::abs(s[k] - s[k - 1]));
    EXPECT_LE(pior, passoMaximo);
    // The first and the last millisecond stay quiet: an attack and a release.
    const std::size_t ms = S_TAXA / 1000;
    for (std::size_t k = 0; k < ms; ++k) {
        EXPECT_LE(std::abs(static_cast<int>(s[k])), pico(s) / 4) << "sample " << k;
        EXPECT_LE(std::abs(static_cast<int>(s[s.size() - 1 - k])), pico(s) / 4) << "sample " << k << " from the end";
    }
    EXPECT_GT(pico(s), 32767 / 50) << "heard at all: over -34 dBFS";
}

INSTANTIATE_TEST_SUITE_P(Deixas, SinteseDe, ::testing::ValuesIn(todas()),
                         [](const ::testing::TestParamInfo<Deixa>& info) {
                             return std::string(nomeDaDeixa(info.param));
                         });

TEST(Sintese, EachColumnsCatchHasItsOwnPitchBlueLowestYellowHighest) {
    const double azul = tomNoInicio(sintetizar(Deixa::PEGOU_1));
    const double verde = tomNoInicio(sintetizar(Deixa::PEGOU_2));
    const double amarelo = tomNoInicio(sintetizar(Deixa::PEGOU_3));
    EXPECT_GT(verde, azul * 1.1) << azul << " " << verde;
    EXPECT_GT(amarelo, verde * 1.1) << verde << " " << amarelo;
}

TEST(Sintese, AColoursTickHasItsColumnsPitch) {
    for (int tipo = 1; tipo <= 3; ++tipo) {
        const double pegar = tomNoInicio(sintetizar(deixaDePegar(tipo)));
        const double cor = tomNoInicio(sintetizar(deixaDeCor(tipo)));
        EXPECT_NEAR(cor / pegar, 1.0, 0.03) << "kind " << tipo;
        EXPECT_LT(pico(sintetizar(deixaDeCor(tipo))), pico(sintetizar(deixaDePegar(tipo)))) << "the tick is the softer";
    }
}

// Two notes a fifth apart: down to pause, up to go on, and both lower than
// play's catches, so that neither is mistaken for a catch.
TEST(Sintese, PausingStepsDownAndGoingOnStepsUpBelowTheCatches) {
    const std::size_t ms = S_TAXA / 1000;
    for (const Deixa d : {Deixa::PAUSA, Deixa::RETOMADA}) {
        const std::vector<sf::Int16> s = sintetizar(d);
        const double primeira = tom(s, 6 * ms, 70 * ms);
        const double segunda = tom(s, 110 * ms, 200 * ms);
        const double razao = d == Deixa::PAUSA ? primeira / segunda : segunda / primeira;
        EXPECT_NEAR(razao, 1.5, 0.05) << (d == Deixa::PAUSA ? "PAUSA " : "RETOMADA ") << primeira << " " << segunda;
        EXPECT_LT(std::max(primeira, segunda) * 1.2, tomNoInicio(sintetizar(Deixa::PEGOU_1)));
    }
}

TEST(Sintese, AMissIsLowBelowEveryCatch) {
    const std::vector<sf::Int16> vida = sintetizar(Deixa::VIDA);
    const double tomDaVida = tom(vida, 0, vida.size());
    EXPECT_GT(tomDaVida, 60);
    EXPECT_LT(tomDaVida * 2, tomNoInicio(sintetizar(Deixa::PEGOU_1))) << "an octave and more below";
}

// What can sound at once. In play: a catch and a miss of one frame, and the
// ticks of three quick colour changes (one a frame, each lasting three
// frames). A screen's cue comes alone or with such ticks: the frame that ends
// the game sounds only its outcome, and the catch or miss before it is at
// least 55 frames old. Even with every peak at the same instant the mix stays
// under -6 dBFS.
TEST(Sintese, TheLoudestMixesStayUnderMinusSixDecibels) {
    const int ticks = 3 * pico(sintetizar(Deixa::COR_3));
    const int mistura = pico(sintetizar(Deixa::PEGOU_3)) + pico(sintetizar(Deixa::VIDA)) + ticks;
    EXPECT_LT(mistura, 32767 / 2);
    for (const Deixa tela : {Deixa::COMECO, Deixa::DERROTA, Deixa::VITORIA})
        EXPECT_LT(pico(sintetizar(tela)) + ticks, 32767 / 2);
    // Play goes on in the frame it is resumed, with whatever that frame sounds.
    EXPECT_LT(pico(sintetizar(Deixa::RETOMADA)) + mistura, 32767 / 2);
    for (const Deixa d : todas())
        EXPECT_LE(pico(sintetizar(d)), 32767 / 5) << nomeDaDeixa(d) << ": -14 dBFS at most";
}

} // namespace
