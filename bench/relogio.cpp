// Preloaded into the program being measured (LD_PRELOAD): notes the moment
// every glXSwapBuffers returns, so the game and the floor programs are timed
// by the same outside code and none of them needs a line of its own for it.
//
//   QUADRILO_RELOGIO=arquivo   on SIGTERM, writes the swap times there (int64
//                              nanoseconds of CLOCK_MONOTONIC, raw) and exits
//   QUADRILO_PARTIDA=arquivo   writes the time of the first swap there and
//                              exits at once: the start-up measurement
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

// GLX's signature, with the display as an opaque pointer, so that no GL
// headers are needed.
using GLXDrawable = unsigned long;
using Troca = void (*)(void*, GLXDrawable);

namespace {

// Preallocated so that recording a frame never allocates; pages never
// written are never resident, so an hour of frames costs only what it uses.
constexpr long CAPACIDADE = 1L << 20;
std::int64_t marcas[CAPACIDADE];
volatile long quantas = 0;
const char* destino = nullptr;
const char* partida = nullptr;

std::int64_t agora() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Only async-signal-safe calls from here on.
void gravar(const char* caminho, const std::int64_t* dados, long n) {
    const int fd = open(caminho, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const char* p = reinterpret_cast<const char*>(dados);
    long resta = n * static_cast<long>(sizeof(std::int64_t));
    while (resta > 0) {
        const ssize_t w = write(fd, p, static_cast<size_t>(resta));
        if (w <= 0)
            break;
        p += w;
        resta -= w;
    }
    close(fd);
}

void aoTerminar(int) {
    gravar(destino, marcas, quantas < CAPACIDADE ? quantas : CAPACIDADE);
    _exit(0);
}

__attribute__((constructor)) void iniciar() {
    destino = getenv("QUADRILO_RELOGIO");
    partida = getenv("QUADRILO_PARTIDA");
    if (destino != nullptr) {
        struct sigaction acao = {};
        acao.sa_handler = aoTerminar;
        sigaction(SIGTERM, &acao, nullptr);
    }
}

} // namespace

extern "C" void glXSwapBuffers(void* display, GLXDrawable drawable) {
    static const Troca original = reinterpret_cast<Troca>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    original(display, drawable);
    const std::int64_t t = agora();
    if (partida != nullptr) {
        gravar(partida, &t, 1);
        _exit(0);
    }
    if (quantas < CAPACIDADE)
        marcas[quantas] = t;
    quantas = quantas + 1;
}
