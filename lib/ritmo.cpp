#include "lib/ritmo.h"

#include <cmath>
#include <memory>
#include <thread>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>
#endif

namespace {

#ifdef _WIN32
// Windows wakes sleeping threads on the ticks of its system timer, every
// 15.6 ms unless some program asks for finer ones. A sleep to a deadline
// 16.7 ms away would then end on the second tick, at 31 ms, and the game
// would run at 30 frames a second. While this object lives the timer ticks
// every millisecond (the request is counted, so it must be given back once).
class TemporizadorFino {
  public:
    TemporizadorFino() : ativo(timeBeginPeriod(1) == TIMERR_NOERROR) {}
    ~TemporizadorFino() {
        if (ativo)
            timeEndPeriod(1);
    }
    TemporizadorFino(const TemporizadorFino&) = delete;
    TemporizadorFino& operator=(const TemporizadorFino&) = delete;

  private:
    bool ativo;
};
#endif

// The real sleep. On Windows it holds the fine timer for as long as the
// pacer, or any copy of it, can sleep.
Ritmo::DormirAte dormirDeVerdade() {
#ifdef _WIN32
    auto fino = std::make_shared<const TemporizadorFino>();
    return [fino](Ritmo::Relogio::time_point prazo) { std::this_thread::sleep_until(prazo); };
#else
    return [](Ritmo::Relogio::time_point prazo) { std::this_thread::sleep_until(prazo); };
#endif
}

} // namespace

Ritmo::Ritmo(int quadrosPorSegundo)
    : Ritmo(
          quadrosPorSegundo, [] { return Relogio::now(); }, dormirDeVerdade()) {}

Ritmo::Ritmo(int quadrosPorSegundo, Agora agora, DormirAte dormirAte)
    : quadrosPorSegundo(quadrosPorSegundo), agora(std::move(agora)), dormirAte(std::move(dormirAte)),
      inicio(this->agora()) {}

// Counted from the start of the schedule, so rounding never adds up.
Ritmo::Relogio::time_point Ritmo::prazo(long long quadro) const {
    return inicio + std::chrono::duration_cast<Relogio::duration>(
                        std::chrono::duration<double>(static_cast<double>(quadro) / quadrosPorSegundo));
}

void Ritmo::esperar() {
    ++quadros;
    const Relogio::time_point agoraMesmo = agora();
    if (agoraMesmo > prazo(quadros + ATRASO_MAXIMO)) {
        inicio = agoraMesmo;
        quadros = 0;
        return;
    }
    dormirAte(prazo(quadros));
}

Compasso::Compasso(int quadrosPorSegundo) : msPorQuadro(1000.0 / quadrosPorSegundo) {}

int Compasso::recomecar(double agoraMs) {
    inicio = agoraMs;
    quadros = 1;
    return 1;
}

int Compasso::devidos(double agoraMs) {
    if (quadros == 0 || agoraMs < inicio)
        return recomecar(agoraMs);
    const auto ate = static_cast<long long>(std::floor((agoraMs - inicio) / msPorQuadro + 0.5)) + 1;
    const long long novos = ate - quadros;
    if (novos - 1 > Ritmo::ATRASO_MAXIMO)
        return recomecar(agoraMs);
    if (novos <= 0)
        return 0;
    quadros = ate;
    return static_cast<int>(novos);
}
