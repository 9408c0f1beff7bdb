#include <chrono>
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
