#ifndef QUADRILO_RITMO_H
#define QUADRILO_RITMO_H

#include <chrono>
#include <functional>

// Paces the frame loop at absolute deadlines one frame apart, so the mean
// rate is exact and does not drift. After a stall of more than a few frames
// the schedule starts again from now instead of rushing to catch up. On
// Windows the real sleep keeps the system timer at 1 ms for as long as the
// pacer lives, or the sleeps would end on 15.6 ms ticks.
class Ritmo {
  public:
    using Relogio = std::chrono::steady_clock;
    using Agora = std::function<Relogio::time_point()>;
    using DormirAte = std::function<void(Relogio::time_point)>;

    explicit Ritmo(int quadrosPorSegundo = 60);

    // The clock and the sleep are replaceable so the schedule can be checked
    // without waiting for it.
    Ritmo(int quadrosPorSegundo, Agora agora, DormirAte dormirAte);

    // Sleeps until the next deadline; call it once a frame, after display().
    void esperar();

  private:
    static constexpr int ATRASO_MAXIMO = 4; // frames behind before the schedule restarts

    Relogio::time_point prazo(long long quadro) const;

    double quadrosPorSegundo;
    Agora agora;
    DormirAte dormirAte;
    Relogio::time_point inicio;
    long long quadros = 0; // frames since inicio
};

#endif
