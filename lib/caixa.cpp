#include "lib/caixa.h"

#include <cstdio>

#include <alc.h>
#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "lib/sintese.h"

namespace {

#ifdef _WIN32
int duplicar(int fd) { return _dup(fd); }
int trocar(int de, int para) { return _dup2(de, para); }
int abrirNada() { return _open("NUL", _O_WRONLY); }
int fechar(int fd) { return _close(fd); }
#else
int duplicar(int fd) { return dup(fd); }
int trocar(int de, int para) { return dup2(de, para); }
int abrirNada() { return open("/dev/null", O_WRONLY | O_CLOEXEC); }
int fechar(int fd) { return close(fd); }
#endif

// Standard error sent nowhere while it lives. Looking for a device that is
// not there, the sound libraries say so in a dozen lines of their own (ALSA
// and OpenAL on Linux); the game says it once, plainly.
class ErroCalado {
  public:
    ErroCalado() {
        std::fflush(stderr);
        const int nada = abrirNada();
        if (nada < 0)
            return;
        guardado = duplicar(2);
        if (guardado >= 0)
            trocar(nada, 2);
        fechar(nada);
    }
    ~ErroCalado() {
        if (guardado < 0)
            return;
        std::fflush(stderr);
        trocar(guardado, 2);
        fechar(guardado);
    }
    ErroCalado(const ErroCalado&) = delete;
    ErroCalado& operator=(const ErroCalado&) = delete;

  private:
    int guardado = -1;
};

} // namespace

std::unique_ptr<Caixa> abrirCaixa() {
    const ErroCalado calado;
    auto caixa = std::make_unique<Caixa>();
    // SFML keeps the device's context current for as long as any of its
    // sounds lives; without a device there is none.
    if (alcGetCurrentContext() == nullptr)
        caixa.reset();
    return caixa;
}

Caixa::Caixa() {
    for (int d = 0; d < N_DEIXAS; ++d) {
        const std::vector<sf::Int16> s = sintetizar(static_cast<Deixa>(d));
        amostras[d].loadFromSamples(s.data(), s.size(), 1, S_TAXA);
        for (sf::Sound& voz : vozes[d])
            voz.setBuffer(amostras[d]);
    }
}

// Stopped before they go, so that no voice is still playing a buffer that is
// being released.
Caixa::~Caixa() { pararTodas(); }

void Caixa::tocar(Deixa deixa) {
    const auto d = static_cast<std::size_t>(deixa);
    vozes[d][proxima[d]].setVolume(100);
    vozes[d][proxima[d]].play();
    proxima[d] = (proxima[d] + 1) % VOZES;
}

// Down to nothing rather than stopped: OpenAL glides a voice to a new
// volume, where a stop may cut a wave in the middle, and that clicks. The
// voice plays on unheard to its end.
void Caixa::calar() {
    for (auto& voz : vozes)
        for (sf::Sound& v : voz)
            v.setVolume(0);
}

void Caixa::pararTodas() {
    for (auto& voz : vozes)
        for (sf::Sound& v : voz)
            v.stop();
}
