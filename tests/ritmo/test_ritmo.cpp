#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/ritmo.h"

namespace {

using Relogio = Ritmo::Relogio;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A clock that only moves when the frame "works" or the pacer "sleeps"; every
// sleep is noted.
class RelogioFalso {
  public:
    Ritmo ritmo() {
        return Ritmo(
            60, [this] { return agora; },
            [this](Relogio::time_point prazo) {
                sonos.push_back(prazo);
                if (prazo > agora)
                    agora = prazo;
            });
    }

    // One frame: work for a while, then wait for the pacer.
    void quadro(Ritmo& ritmo, nanoseconds trabalho) {
        agora += trabalho;
        ritmo.esperar();
    }

    nanoseconds desdeOInicio(Relogio::time_point t) const { return t - inicio; }

    const Relogio::time_point inicio{std::chrono::seconds(1000)};
    Relogio::time_point agora = inicio;
    std::vector<Relogio::time_point> sonos;
};

// The n-th deadline of a schedule that started at 0, to the nanosecond.
nanoseconds prazoIdeal(long long n) { return nanoseconds(n * 1000000000LL / 60); }

} // namespace

TEST(Ritmo, AMinuteOfFramesEndsExactlyOnAMinuteWithNoFrameShorterThanASixtieth) {
    RelogioFalso relogio;
    Ritmo ritmo = relogio.ritmo();
    for (int n = 0; n < 3600; ++n)
        relogio.quadro(ritmo, milliseconds(5));

    ASSERT_EQ(relogio.sonos.size(), 3600U);
    EXPECT_NEAR(relogio.desdeOInicio(relogio.sonos.back()).count(),
                std::chrono::nanoseconds(std::chrono::seconds(60)).count(), 1);
    for (std::size_t k = 1; k < relogio.sonos.size(); ++k)
        EXPECT_GE(relogio.sonos[k] - relogio.sonos[k - 1], nanoseconds(16666666)) << "frame " << k;
}

TEST(Ritmo, ASlowFrameIsMadeUpOnTheSameSchedule) {
    RelogioFalso relogio;
    Ritmo ritmo = relogio.ritmo();
    for (int n = 0; n < 10; ++n)
        relogio.quadro(ritmo, milliseconds(2));
    relogio.quadro(ritmo, milliseconds(50)); // three frames late: still on schedule
    for (int n = 0; n < 10; ++n)
        relogio.quadro(ritmo, milliseconds(2));

    ASSERT_EQ(relogio.sonos.size(), 21U);
    for (std::size_t k = 0; k < relogio.sonos.size(); ++k)
        EXPECT_NEAR(relogio.desdeOInicio(relogio.sonos[k]).count(), prazoIdeal(static_cast<long long>(k) + 1).count(),
                    1)
            << "frame " << k;
}

TEST(Ritmo, AfterAStallTheScheduleRestartsInsteadOfRushing) {
    RelogioFalso relogio;
    Ritmo ritmo = relogio.ritmo();
    for (int n = 0; n < 10; ++n)
        relogio.quadro(ritmo, milliseconds(2));
    relogio.quadro(ritmo, milliseconds(500)); // thirty frames lost
    const Relogio::time_point fimDaParada = relogio.agora;
    relogio.quadro(ritmo, milliseconds(2));
    relogio.quadro(ritmo, milliseconds(2));

    ASSERT_EQ(relogio.sonos.size(), 12U) << "the stalled frame itself does not sleep";
    EXPECT_NEAR((relogio.sonos[10] - fimDaParada).count(), prazoIdeal(1).count(), 1);
    EXPECT_NEAR((relogio.sonos[11] - fimDaParada).count(), prazoIdeal(2).count(), 1);
}

// ---- The schedule asked at the display's frames ----

namespace {

struct CasoTela {
    double hertz;
    int maximoPorQuadro; // the most rule frames one display frame may carry
};

void PrintTo(const CasoTela& caso, std::ostream* os) { *os << caso.hertz << " Hz"; }

// A display's frame times over a minute, each a little off its vsync (up to
// a millisecond either way, as the browsers' timestamps wander), from an
// arbitrary start.
std::vector<double> quadrosDaTela(double hertz, double segundos) {
    std::vector<double> tempos;
    unsigned int semente = 12345;
    const auto n = static_cast<long long>(hertz * segundos);
    for (long long k = 0; k <= n; ++k) {
        semente = semente * 1103515245U + 12345U;
        const double desvio = static_cast<double>((semente >> 16) % 2001) / 1000.0 - 1.0;
        tempos.push_back(81234.5 + static_cast<double>(k) * 1000.0 / hertz + desvio);
    }
    return tempos;
}

class CompassoNaTela : public ::testing::TestWithParam<CasoTela> {};

TEST_P(CompassoNaTela, SixtyStepsASecondAndNeverMoreThanItsShareInOneFrame) {
    const CasoTela& caso = GetParam();
    Compasso compasso(60);
    const std::vector<double> tempos = quadrosDaTela(caso.hertz, 60);
    long long passos = 0;
    int maior = 0, vazios = 0;
    for (double t : tempos) {
        const int n = compasso.devidos(t);
        passos += n;
        maior = std::max(maior, n);
        vazios += n == 0 ? 1 : 0;
    }
    const double segundos = (tempos.back() - tempos.front()) / 1000.0;
    EXPECT_NEAR(static_cast<double>(passos) / segundos, 60.0, 0.1);
    EXPECT_EQ(maior, caso.maximoPorQuadro);
    // At 60 Hz and slower every frame has a step; faster, the steps are
    // spread out, one frame in so many without.
    if (caso.hertz <= 60)
        EXPECT_EQ(vazios, 0);
    else
        EXPECT_NEAR(static_cast<double>(vazios) / static_cast<double>(tempos.size()), 1.0 - 60.0 / caso.hertz, 0.01);
}

const CasoTela casosTela[] = {{60, 1}, {75, 1}, {120, 1}, {144, 1}, {30, 2}};

INSTANTIATE_TEST_SUITE_P(Taxas, CompassoNaTela, ::testing::ValuesIn(casosTela),
                         [](const ::testing::TestParamInfo<CasoTela>& info) {
                             return std::to_string(static_cast<int>(info.param.hertz)) + "Hz";
                         });

TEST(Compasso, TheFirstAskHasOneFrame) {
    Compasso compasso(60);
    EXPECT_EQ(compasso.devidos(5000.0), 1);
    EXPECT_EQ(compasso.devidos(5000.0), 0);
    EXPECT_EQ(compasso.devidos(5016.7), 1);
}

struct CasoParada {
    const char* nome;
    double parada;     // ms from the last frame to the next ask
    double seguinte;   // ms after that ask, the next one
    int devidos;       // at that ask
    int devidosDepois; // at the next
};

void PrintTo(const CasoParada& caso, std::ostream* os) { *os << caso.nome; }

class CompassoParado : public ::testing::TestWithParam<CasoParada> {};

// Four frames behind are made up on the same schedule; more, and it starts
// again from the ask, as the desktop's pacer does.
TEST_P(CompassoParado, CatchesUpAShortStallAndRestartsAfterALongOne) {
    const CasoParada& caso = GetParam();
    Compasso compasso(60);
    double t = 1000.0;
    for (int k = 0; k < 10; ++k, t += 1000.0 / 60)
        ASSERT_EQ(compasso.devidos(t), 1) << "frame " << k;
    t -= 1000.0 / 60;
    t += caso.parada;
    EXPECT_EQ(compasso.devidos(t), caso.devidos);
    EXPECT_EQ(compasso.devidos(t + caso.seguinte), caso.devidosDepois);
}

const CasoParada casosParada[] = {
    {"TwoFramesLate", 3000.0 / 60, 1000.0 / 60, 3, 1},
    {"FourFramesLate", 5000.0 / 60, 1000.0 / 60, 5, 1},
    // Restarted at the ask: the next frame is one frame after it, not on the old schedule.
    {"FiveFramesLate", 6000.0 / 60, 1000.0 / 60, 1, 1},
    {"HalfASecond", 500.0, 1000.0 / 60, 1, 1},
    // Less than half a frame after the restart, the next frame is not due yet.
    {"AHiddenTab", 60000.0, 400.0 / 60, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Paradas, CompassoParado, ::testing::ValuesIn(casosParada),
                         [](const ::testing::TestParamInfo<CasoParada>& info) { return info.param.nome; });

} // namespace
