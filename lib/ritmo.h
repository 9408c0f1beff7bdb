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

    static constexpr int ATRASO_MAXIMO = 4; // frames behind before the schedule restarts

  private:
    Relogio::time_point prazo(long long quadro) const;

    double quadrosPorSegundo;
    Agora agora;
    DormirAte dormirAte;
    Relogio::time_point inicio;
    long long quadros = 0; // frames since inicio
};

// The same schedule where something else sets the times (the browser's
// animation frames, at the display's rate): how many frames are due at each
// moment it is asked, counted from the start, so the mean rate is exact and
// does not drift whatever the asker's rate. Each frame's deadline lies half
// a frame after its moment on the schedule, so asked once a frame at the same
// rate, with the usual jitter of a few milliseconds, every ask has exactly
// one frame. More than ATRASO_MAXIMO frames behind, the schedule starts again
// from now with one frame, as Ritmo's does.
class Compasso {
  public:
    explicit Compasso(int quadrosPorSegundo = 60);

    // The frames due at this moment, in milliseconds on any steady clock
    // (the animation frame's timestamp); the first ask starts the schedule
    // and has one frame.
    int devidos(double agoraMs);

  private:
    // The schedule starts again from now, with one frame due.
    int recomecar(double agoraMs);

    double msPorQuadro;
    double inicio = 0;
    long long quadros = 0; // frames since inicio, the first one included
};

#endif
