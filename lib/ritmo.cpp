#include "lib/ritmo.h"

#include <thread>
#include <utility>

Ritmo::Ritmo(int quadrosPorSegundo)
    : Ritmo(
          quadrosPorSegundo, [] { return Relogio::now(); },
          [](Relogio::time_point prazo) { std::this_thread::sleep_until(prazo); }) {}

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
