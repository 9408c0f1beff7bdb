#include "palco/comando_controle.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Numbered as the kernel numbers an Xbox 360 pad's.
const char* const BOTOES[] = {"a", "b", "x", "y", "lb", "rb", "back", "start", "guide", "ls", "rs"};
const int N_BOTOES = sizeof BOTOES / sizeof BOTOES[0];
const char* const EIXOS[] = {"x", "y", "z", "rx", "ry", "rz", "povx", "povy"};
const int N_EIXOS = sizeof EIXOS / sizeof EIXOS[0];

int indice(const std::string& nome, const char* const* nomes, int n) {
    for (int k = 0; k < n; ++k)
        if (nome == nomes[k])
            return k;
    char* fim = nullptr;
    // A name not in the table may be a plain index: for buttons "3" gives 3, while "11" and "3x"
    // give -1. An empty string also ends at '\0', hence the separate test.
    const long v = std::strtol(nome.c_str(), &fim, 10);
    return !nome.empty() && *fim == '\0' && v >= 0 && v < n ? static_cast<int>(v) : -1;
}

} // namespace

long long agoraMicros() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

ControleFalso::~ControleFalso() {
    if (fifo >= 0)
        close(fifo);
}

bool ControleFalso::abrir(std::string& erro) {
    // A failed open leaves fifo at -1, so the next command tries again.
    if (fifo >= 0)
        return true;
    const char* p = std::getenv("QUADRILO_CONTROLE_FALSO");
    if (p == nullptr || *p == '\0') {
        erro = "no stand-in pad: QUADRILO_CONTROLE_FALSO is not set";
        return false;
    }
    pasta = p;
    mkdir(pasta.c_str(), 0700);
    const std::string eventos = pasta + "/eventos";
    // A FIFO left by an earlier run is used again. A failed mkdir shows up here, as mkfifo then
    // fails too.
    if (mkfifo(eventos.c_str(), 0600) != 0 && errno != EEXIST) {
        erro = "cannot make " + eventos + ": " + std::strerror(errno);
        return false;
    }
    // Read and write: never blocks for want of a reader, and the harness can
    // empty what the game left unread.
    fifo = open(eventos.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fifo < 0) {
        erro = "cannot open " + eventos + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void ControleFalso::esvaziar() const {
    char lixo[4096];
    // Ends when the empty FIFO makes the non-blocking read fail; a blocking one would hang, since
    // this descriptor is itself a writer.
    while (read(fifo, lixo, sizeof lixo) > 0) {
    }
}

bool ControleFalso::escrever(unsigned char tipo, unsigned char numero, short valor) {
    js_event e{};
    // Milliseconds in 32 bits, so the value wraps after about 49.7 days.
    e.time = static_cast<unsigned int>(agoraMicros() / 1000);
    e.value = valor;
    e.type = tipo;
    e.number = numero;
    // Smaller than PIPE_BUF: written whole, and read whole.
    return write(fifo, &e, sizeof e) == static_cast<ssize_t>(sizeof e);
}

std::string ControleFalso::responder(const std::vector<std::string>& p) {
    std::string erro;
    if (p.size() < 2)
        return "erro: usage: controle ligar|desligar|apertar BUTTON...|soltar BUTTON...|eixo AXIS VALUE";
    if (!abrir(erro))
        return "erro: " + erro;
    // Taken before any record is written, so the game's reads of them are never earlier than the
    // time replied.
    const long long inicio = agoraMicros();
    const std::string ligado = pasta + "/ligado";
    const std::string& c = p[1];
    bool feito = true;
    if (c == "ligar" && p.size() == 2) {
        // As the kernel does on open: the state of every button and axis.
        esvaziar();
        // All 19 records go in before the marker file appears, so a game that sees the pad finds
        // its state waiting. After one failed write the && skips the rest.
        for (int b = 0; b < N_BOTOES; ++b)
            feito = feito && escrever(JS_EVENT_BUTTON | JS_EVENT_INIT, static_cast<unsigned char>(b), 0);
        for (int a = 0; a < N_EIXOS; ++a)
            feito = feito && escrever(JS_EVENT_AXIS | JS_EVENT_INIT, static_cast<unsigned char>(a), 0);
        const int fd = open(ligado.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        feito = feito && fd >= 0;
        if (fd >= 0)
            close(fd);
    } else if (c == "desligar" && p.size() == 2) {
        // The marker goes first, so the game's reads fail before the FIFO is emptied. Unplugging
        // an absent pad counts as done.
        feito = unlink(ligado.c_str()) == 0 || errno == ENOENT;
        esvaziar();
    } else if ((c == "apertar" || c == "soltar") && p.size() > 2) {
        for (std::size_t k = 2; k < p.size(); ++k) {
            const int b = indice(p[k], BOTOES, N_BOTOES);
            if (b < 0)
                return "erro: no button " + p[k];
            feito = feito && escrever(JS_EVENT_BUTTON, static_cast<unsigned char>(b), c == "apertar" ? 1 : 0);
        }
    } else if (c == "eixo" && p.size() == 4) {
        const int a = indice(p[2], EIXOS, N_EIXOS);
        const long v = std::strtol(p[3].c_str(), nullptr, 10);
        if (a < 0 || v < -32767 || v > 32767)
            return "erro: no axis " + p[2] + " or value " + p[3] + " out of -32767..32767";
        feito = escrever(JS_EVENT_AXIS, static_cast<unsigned char>(a), static_cast<short>(v));
    } else
        return "erro: unknown: controle " + c;
    return feito ? "ok " + std::to_string(inicio) : "erro: the stand-in pad could not be fed";
}
