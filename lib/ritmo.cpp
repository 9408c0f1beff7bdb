#include "lib/ritmo.h"

#include <thread>

Ritmo::Ritmo(int quadrosPorSegundo) : quadrosPorSegundo(quadrosPorSegundo), inicio(Relogio::now()) {}

// Counted from the start of the schedule, so rounding never adds up.
Ritmo::Relogio::time_point Ritmo::prazo(long long quadro) const {
    return inicio + std::chrono::duration_cast<Relogio::duration>(
                        std::chrono::duration<double>(static_cast<double>(quadro) / quadrosPorSegundo));
}

void Ritmo::esperar() {
    ++quadros;
    const Relogio::time_point agora = Relogio::now();
    if (agora > prazo(quadros + ATRASO_MAXIMO)) {
        inicio = agora;
        quadros = 0;
        return;
    }
    std::this_thread::sleep_until(prazo(quadros));
}
