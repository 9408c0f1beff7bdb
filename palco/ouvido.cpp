// Listens to what the game played, from the WAV file OpenAL Soft's wave
// writer makes instead of sound (see palco_captura in palco.sh):
//
//   ouvido ouvir WAV [RELOGIO]
//       one line each, in the order of time (seconds from the file's start):
//       formato CANAIS TAXA BITS float|pcm
//       duracao SEGUNDOS
//       pico DBFS                       the loudest sample of the file
//       inicio EPOCA                    with RELOGIO: the wall-clock time
//                                       (as bash's EPOCHREALTIME) of the
//                                       file's first sample
//       som T DURACAO PICO HZ FIM       a sound starting at T: how long until
//                                       silence or the next sound (FIM says
//                                       which: silencio, outro, arquivo), its
//                                       loudest sample in dBFS, and the pitch
//                                       that rose most in its first 40 ms
//       clique T DBFS COMO              a jump no smooth sound makes (salto),
//                                       or a sound that starts (comeco) or
//                                       stops (fim) at a loud sample
//       silencio T DURACAO
//   ouvido espera WAV RELOGIO EPOCA HZ TOLERANCIA DEPOIS SEGUNDOS
//       while the game plays: waits until the file holds a sound that starts
//       out of silence at or after that wall-clock moment (as bash's
//       EPOCHREALTIME), at that pitch (within TOLERANCIA %), and DEPOIS
//       seconds of the file past its onset; "som EPOCA HZ", its onset on the
//       wall clock and its pitch, as soon as it is found. Exit status 1
//       when SECONDS went by first
//   ouvido relogio WAV RELOGIO
//       until killed, notes every growth of the file against the wall
//       clock, "NANOSSEGUNDOS BYTES" a line: the writer writes in real time,
//       so this is what ties a place in the file to a moment on screen
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Quieter than this is silence: the game's sounds fade to exactly zero.
const double LIMIAR = 1e-3; // -60 dBFS
// A jump smaller than this is no click. OpenAL Soft 1.24 (Debian 13), gliding
// a voice's gain down while the machine is busy, leaves steps of -59.4 dBFS,
// at the silence's own level; a voice cut or started mid-wave jumps by tens of
// dB more (a cue at -16 dBFS cut while it sounds: -20 dBFS and louder).
const double LIMIAR_DO_SALTO = 3e-3; // -50 dBFS
// A gap shorter than this does not end a sound.
const double PAUSA = 0.020;
// A sound that starts or stops louder than this clicks.
const double BORDA = 1e-2; // -40 dBFS
const double PI = 3.14159265358979323846;

struct Audio {
    int canais = 0;
    int taxa = 0;
    int bits = 0;
    bool flutuante = false;
    std::size_t cabecalho = 0;         // where the samples start
    std::size_t primeiro = 0;          // the file's frame that c starts at
    std::vector<std::vector<float>> c; // one vector a channel
    std::size_t quadros() const { return c.empty() ? 0 : c[0].size(); }
};

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The file's bytes as they are now, read at once.
std::vector<unsigned char> bytesDe(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> b(f ? static_cast<std::size_t>(f.tellg()) : 0);
    f.seekg(0);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, f.gcount())));
    return b;
}

// The format, and where the samples start. The writer fills in the sizes in
// the header only when it closes the file: while the game runs, the samples
// are whatever follows the data chunk's header, up to the last whole frame.
bool cabecalho(const std::vector<unsigned char>& b, Audio& a, std::string& erro) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        erro = "not a WAV file";
        return false;
    }
    std::size_t p = 12;
    int formato = 0;
    while (p + 8 <= b.size()) {
        const std::uint32_t tamanho = le32(b.data() + p + 4);
        const unsigned char* corpo = b.data() + p + 8;
        if (std::memcmp(b.data() + p, "fmt ", 4) == 0 && p + 8 + 16 <= b.size()) {
            formato = le16(corpo);
            a.canais = le16(corpo + 2);
            a.taxa = static_cast<int>(le32(corpo + 4));
            a.bits = le16(corpo + 14);
            // WAVE_FORMAT_EXTENSIBLE: the format is the subformat GUID's
            // first two bytes.
            if (formato == 0xfffe && tamanho >= 40 && p + 8 + 26 <= b.size())
                formato = le16(corpo + 24);
        } else if (std::memcmp(b.data() + p, "data", 4) == 0) {
            a.cabecalho = p + 8;
            break;
        }
        p += 8 + tamanho + (tamanho & 1);
    }
    a.flutuante = formato == 3 && a.bits == 32;
    if (a.cabecalho == 0 || a.canais < 1 || a.taxa < 1 || !(a.flutuante || (formato == 1 && a.bits == 16))) {
        erro = "no 32-bit float or 16-bit PCM samples found";
        return false;
    }
    return true;
}

// The samples from the file's frame `primeiro` on.
void amostras(const std::vector<unsigned char>& b, Audio& a, std::size_t primeiro) {
    const std::size_t bytes = static_cast<std::size_t>(a.bits / 8), canais = static_cast<std::size_t>(a.canais);
    const std::size_t todos = (b.size() - a.cabecalho) / (bytes * canais);
    a.primeiro = std::min(primeiro, todos);
    const std::size_t n = todos - a.primeiro;
    a.c.assign(canais, std::vector<float>(n));
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t ch = 0; ch < canais; ++ch) {
            const unsigned char* s = b.data() + a.cabecalho + ((a.primeiro + k) * canais + ch) * bytes;
            if (a.flutuante) {
                const std::uint32_t v = le32(s);
                float x = 0;
                std::memcpy(&x, &v, sizeof x);
                a.c[ch][k] = x;
            } else {
                a.c[ch][k] = static_cast<float>(static_cast<std::int16_t>(le16(s))) / 32768.0F;
            }
        }
}

bool ler(const std::string& arquivo, Audio& a, std::string& erro) {
    const std::vector<unsigned char> b = bytesDe(arquivo);
    if (!cabecalho(b, a, erro))
        return false;
    amostras(b, a, 0);
    return true;
}

double db(double v) { return v > 0 ? 20 * std::log10(v) : -999; }

// The loudest channel, sample by sample.
std::vector<double> envoltoria(const Audio& a) {
    std::vector<double> e(a.quadros(), 0);
    for (const std::vector<float>& canal : a.c)
        for (std::size_t k = 0; k < e.size(); ++k)
            e[k] = std::max(e[k], static_cast<double>(std::fabs(canal[k])));
    return e;
}

std::vector<double> mono(const Audio& a) {
    std::vector<double> m(a.quadros(), 0);
    for (const std::vector<float>& canal : a.c)
        for (std::size_t k = 0; k < m.size(); ++k)
            m[k] += canal[k];
    return m;
}

// The samples [de, de + n), Hann-windowed; zeros where there are none.
std::vector<double> trecho(const std::vector<double>& x, std::size_t de, std::size_t n) {
    std::vector<double> t(n, 0);
    for (std::size_t k = 0; k < n && de + k < x.size(); ++k)
        t[k] = x[de + k] * (0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(k) / static_cast<double>(n)));
    return t;
}

// Power at frequency f (Goertzel).
double potencia(const std::vector<double>& t, double f, int taxa) {
    const double coef = 2 * std::cos(2 * PI * f / taxa);
    double s1 = 0, s2 = 0;
    for (const double v : t) {
        const double s0 = v + coef * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coef * s1 * s2;
}

// The pitch that grew most from the stretch before `de` to the one after:
// the new sound's, even over the tail of one still sounding.
double altura(const std::vector<double>& x, std::size_t de, std::size_t n, int taxa) {
    const std::vector<double> depois = trecho(x, de, n);
    const std::vector<double> antes = de >= n ? trecho(x, de - n, n) : std::vector<double>();
    double melhor = 0, fMelhor = 0;
    std::vector<double> ganho;
    const double passo = 2, f0 = 60, f1 = 4000;
    const int passos = static_cast<int>((f1 - f0) / passo) + 1;
    for (int k = 0; k < passos; ++k) {
        const double f = f0 + k * passo;
        ganho.push_back(potencia(depois, f, taxa) - (antes.empty() ? 0 : potencia(antes, f, taxa)));
        if (ganho.back() > melhor) {
            melhor = ganho.back();
            fMelhor = f;
        }
    }
    // Between the grid's points: the top of the parabola through three.
    const std::size_t k = static_cast<std::size_t>((fMelhor - f0) / passo);
    if (k > 0 && k + 1 < ganho.size()) {
        const double a = ganho[k - 1], b = ganho[k], c = ganho[k + 1], d = a - 2 * b + c;
        if (d < 0)
            fMelhor += passo * 0.5 * (a - c) / d;
    }
    return fMelhor;
}

struct Trecho {
    std::size_t de, ate; // [de, ate): samples above the threshold at both ends
};

// Stretches of sound, split where at least PAUSA of silence lies between.
std::vector<Trecho> trechos(const std::vector<double>& e, int taxa) {
    std::vector<Trecho> t;
    const std::size_t pausa = static_cast<std::size_t>(PAUSA * taxa);
    std::size_t k = 0;
    while (k < e.size()) {
        while (k < e.size() && e[k] <= LIMIAR)
            ++k;
        if (k == e.size())
            break;
        Trecho tr{k, k + 1};
        std::size_t quieto = 0;
        for (++k; k < e.size() && quieto < pausa; ++k) {
            if (e[k] > LIMIAR) {
                tr.ate = k + 1;
                quieto = 0;
            } else {
                ++quieto;
            }
        }
        t.push_back(tr);
    }
    return t;
}

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1, 0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

const std::size_t JANELA = 1024; // 23 ms at 44.1 kHz
const std::size_t SALTO = 256;

// Magnitudes up to 4 kHz of the window that ends at `ate`.
std::vector<double> espectro(const std::vector<double>& x, std::size_t ate, int taxa) {
    std::vector<std::complex<double>> a(JANELA);
    for (std::size_t k = 0; k < JANELA; ++k) {
        const std::size_t i = ate + k;
        const double janela = 0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(k) / JANELA);
        a[k] = i >= JANELA && i - JANELA < x.size() ? x[i - JANELA] * janela : 0.0;
    }
    fft(a);
    std::vector<double> m(static_cast<std::size_t>(4000.0 * JANELA / taxa));
    for (std::size_t k = 0; k < m.size(); ++k)
        m[k] = std::abs(a[k + 1]);
    return m;
}

struct Ataque {
    std::size_t onde;
    bool doSilencio; // from silence: its place is exact to the sample
};

// Where a sound begins: each stretch's start, and within a stretch every
// place where the spectrum grows by more than a third of what sounds (the
// growth over the window before, bin by bin), as a new note, even a soft one
// at another pitch, rises over the tail of the last one. A decaying sound
// only shrinks, and a gliding one moves little from one window to the next.
// Within a stretch the place is the middle of the window that first grew so.
std::vector<Ataque> ataques(const std::vector<double>& x, const Trecho& tr, int taxa) {
    std::vector<Ataque> a{{tr.de, true}};
    const std::size_t intervalo = static_cast<std::size_t>(taxa) / 33, atras = JANELA / SALTO;
    std::vector<std::vector<double>> vistos;
    bool acima = true;
    for (std::size_t p = tr.de + SALTO; p < tr.ate; p += SALTO) {
        vistos.push_back(espectro(x, p, taxa));
        const std::vector<double>& agora = vistos.back();
        const std::vector<double> antes =
            vistos.size() > atras ? vistos[vistos.size() - 1 - atras] : espectro(x, p - std::min(p, JANELA), taxa);
        double cresceu = 0, total = 0;
        for (std::size_t k = 0; k < agora.size(); ++k) {
            cresceu += std::max(0.0, agora[k] - antes[k]);
            total += agora[k];
        }
        const bool subiu = total > 0 && cresceu > total / 3;
        const std::size_t onde = p - JANELA / 2;
        if (subiu && !acima && p > tr.de + JANELA && onde >= a.back().onde + intervalo)
            a.push_back({onde, false});
        acima = subiu;
    }
    return a;
}

// A sample-to-sample jump that the sound around it cannot explain: the
// second difference of a smooth sound stays within a few times its RMS over
// the 10 ms around; a step shows as one second difference far above it.
void saltos(const Audio& a, std::vector<std::pair<double, std::string>>& linhas) {
    const std::size_t n = a.quadros(), meia = static_cast<std::size_t>(a.taxa) / 200;
    std::size_t ultimo = 0;
    for (const std::vector<float>& canal : a.c) {
        std::vector<double> d2(n, 0), soma(n + 1, 0);
        for (std::size_t k = 1; k + 1 < n; ++k)
            d2[k] = static_cast<double>(canal[k + 1]) - 2.0 * canal[k] + canal[k - 1];
        for (std::size_t k = 0; k < n; ++k)
            soma[k + 1] = soma[k] + d2[k] * d2[k];
        for (std::size_t k = 1; k + 1 < n; ++k) {
            if (std::fabs(d2[k]) <= LIMIAR_DO_SALTO)
                continue;
            const std::size_t de = k > meia ? k - meia : 0, ate = std::min(n, k + meia + 1);
            const double rms = std::sqrt((soma[ate] - soma[de]) / static_cast<double>(ate - de));
            if (std::fabs(d2[k]) > 8 * rms && (ultimo == 0 || k > ultimo + meia)) {
                char texto[96];
                std::snprintf(texto, sizeof texto, "clique %.4f %.1f salto", static_cast<double>(k) / a.taxa,
                              db(std::fabs(d2[k])));
                linhas.emplace_back(static_cast<double>(k) / a.taxa, texto);
                ultimo = k;
            }
        }
    }
}

// The wall-clock time of the file's first sample, from the growth the
// clock noted. Frames written by a wall-clock moment lie at or before it:
// the file's first sample was due no later than the earliest moment minus
// the time its frames take. A file that shrank was written anew (the game
// opens the device once to see that there is one): only the last writing
// counts.
bool inicioNoRelogio(const Audio& a, const char* relogio, double& inicio) {
    std::ifstream f(relogio);
    long long ns = 0, bytes = 0, antes = 0;
    inicio = 1e300;
    const double quadro = a.canais * a.bits / 8.0;
    while (f >> ns >> bytes) {
        if (bytes < antes)
            inicio = 1e300;
        antes = bytes;
        if (bytes > static_cast<long long>(a.cabecalho))
            inicio =
                std::min(inicio, static_cast<double>(ns) / 1e9 -
                                     (static_cast<double>(bytes) - static_cast<double>(a.cabecalho)) / quadro / a.taxa);
    }
    return inicio < 1e300;
}

int ouvir(const std::string& arquivo, const char* relogio) {
    Audio a;
    std::string erro;
    if (!ler(arquivo, a, erro)) {
        std::fprintf(stderr, "ouvido: %s: %s\n", arquivo.c_str(), erro.c_str());
        return 1;
    }
    const std::vector<double> e = envoltoria(a), m = mono(a);
    const double taxa = a.taxa;
    std::printf("formato %d %d %d %s\n", a.canais, a.taxa, a.bits, a.flutuante ? "float" : "pcm");
    std::printf("duracao %.4f\n", static_cast<double>(e.size()) / taxa);
    std::printf("pico %.2f\n", db(e.empty() ? 0 : *std::max_element(e.begin(), e.end())));
    double inicio = 0;
    if (relogio != nullptr && inicioNoRelogio(a, relogio, inicio))
        std::printf("inicio %.6f\n", inicio);

    std::vector<std::pair<double, std::string>> linhas;
    char texto[128];
    const std::vector<Trecho> ts = trechos(e, a.taxa);
    std::size_t fimAnterior = 0;
    for (const Trecho& tr : ts) {
        if (tr.de > fimAnterior) {
            std::snprintf(texto, sizeof texto, "silencio %.4f %.4f", static_cast<double>(fimAnterior) / taxa,
                          static_cast<double>(tr.de - fimAnterior) / taxa);
            linhas.emplace_back(static_cast<double>(fimAnterior) / taxa, texto);
        }
        fimAnterior = tr.ate;
        const std::vector<Ataque> at = ataques(m, tr, a.taxa);
        for (std::size_t k = 0; k < at.size(); ++k) {
            const bool ultimo = k + 1 == at.size();
            const std::size_t de = at[k].onde, ate = ultimo ? tr.ate : at[k + 1].onde;
            const std::size_t janela = std::min<std::size_t>(static_cast<std::size_t>(0.040 * taxa),
                                                             std::max<std::size_t>(ate - de, a.taxa / 100));
            const double pico = *std::max_element(e.begin() + static_cast<std::ptrdiff_t>(de),
                                                  e.begin() + static_cast<std::ptrdiff_t>(ate));
            const char* fim = !ultimo                                                      ? "outro"
                              : tr.ate + static_cast<std::size_t>(PAUSA * taxa) > e.size() ? "arquivo"
                                                                                           : "silencio";
            std::snprintf(texto, sizeof texto, "som %.4f %.4f %.2f %.1f %s %s", static_cast<double>(de) / taxa,
                          static_cast<double>(ate - de) / taxa, db(pico), altura(m, de, janela, a.taxa), fim,
                          at[k].doSilencio ? "silencio" : "sobre");
            linhas.emplace_back(static_cast<double>(de) / taxa, texto);
        }
        if (e[tr.de] > BORDA) {
            std::snprintf(texto, sizeof texto, "clique %.4f %.1f comeco", static_cast<double>(tr.de) / taxa,
                          db(e[tr.de]));
            linhas.emplace_back(static_cast<double>(tr.de) / taxa, texto);
        }
        // A sound cut by the end of the file is not one that stopped.
        if (e[tr.ate - 1] > BORDA && tr.ate + static_cast<std::size_t>(PAUSA * taxa) <= e.size()) {
            std::snprintf(texto, sizeof texto, "clique %.4f %.1f fim", static_cast<double>(tr.ate - 1) / taxa,
                          db(e[tr.ate - 1]));
            linhas.emplace_back(static_cast<double>(tr.ate - 1) / taxa, texto);
        }
    }
    if (e.size() > fimAnterior) {
        std::snprintf(texto, sizeof texto, "silencio %.4f %.4f", static_cast<double>(fimAnterior) / taxa,
                      static_cast<double>(e.size() - fimAnterior) / taxa);
        linhas.emplace_back(static_cast<double>(fimAnterior) / taxa, texto);
    }
    saltos(a, linhas);
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& l : linhas)
        std::printf("%s\n", l.second.c_str());
    return 0;
}

long long agoraNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Every 2 ms: a stat() is cheap, and the writer grows the file some 40
// times a second.
int relogio(const std::string& arquivo, const std::string& saida) {
    // It goes with the shell that started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    FILE* f = std::fopen(saida.c_str(), "w");
    if (f == nullptr) {
        std::perror(saida.c_str());
        return 1;
    }
    long long anterior = -1;
    while (true) {
        struct stat s {};
        const long long t = agoraNs();
        if (stat(arquivo.c_str(), &s) == 0 && s.st_size != anterior) {
            anterior = s.st_size;
            std::fprintf(f, "%lld %lld\n", t, anterior);
            std::fflush(f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Reads the file again each time it grows, and hears only what it has not
// heard yet (from a little before, for the pitch, which is what grew over
// the stretch before the onset), each sound's pitch once: it keeps up with
// the writer while the game plays, on a busy machine and a slow build too.
int espera(const std::string& arquivo, const char* relogio, double epoca, double hz, double tolerancia, double depois,
           double segundos) {
    const long long limite = agoraNs() + static_cast<long long>(segundos * 1e9);
    std::size_t visto = 0;
    double ouvido = 0; // the file's frame up to which it was heard
    while (true) {
        const std::vector<unsigned char> b = bytesDe(arquivo);
        Audio a;
        std::string erro;
        double inicio = 0;
        if (b.size() != visto && cabecalho(b, a, erro) && inicioNoRelogio(a, relogio, inicio)) {
            visto = b.size();
            const double desde = std::max(ouvido, (epoca - inicio) * a.taxa), antes = 0.1 * a.taxa;
            amostras(b, a, desde > antes ? static_cast<std::size_t>(desde - antes) : 0);
            const std::vector<double> e = envoltoria(a), m = mono(a);
            // Next time from the onset of a sound not long enough yet, or
            // else from the end.
            double proximo = std::max(desde, static_cast<double>(a.primeiro + e.size()));
            for (const Trecho& tr : trechos(e, a.taxa)) {
                const double onde = static_cast<double>(a.primeiro + tr.de);
                if (onde < desde)
                    continue;
                if (static_cast<double>(tr.de) + depois * a.taxa > static_cast<double>(e.size())) {
                    proximo = onde;
                    break;
                }
                const std::size_t janela = std::min(static_cast<std::size_t>(0.040 * a.taxa), e.size() - tr.de);
                const double f = altura(m, tr.de, std::max<std::size_t>(janela, a.taxa / 100), a.taxa);
                if (std::fabs(f - hz) <= hz * tolerancia / 100) {
                    // At once: the one who asked may be waiting for this
                    // line rather than for the exit.
                    std::printf("som %.6f %.1f\n", inicio + onde / a.taxa, f);
                    std::fflush(stdout);
                    return 0;
                }
            }
            ouvido = proximo;
        }
        if (agoraNs() >= limite)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && argc <= 4 && std::strcmp(argv[1], "ouvir") == 0)
        return ouvir(argv[2], argc == 4 ? argv[3] : nullptr);
    if (argc == 9 && std::strcmp(argv[1], "espera") == 0)
        return espera(argv[2], argv[3], std::strtod(argv[4], nullptr), std::strtod(argv[5], nullptr),
                      std::strtod(argv[6], nullptr), std::strtod(argv[7], nullptr), std::strtod(argv[8], nullptr));
    if (argc == 4 && std::strcmp(argv[1], "relogio") == 0)
        return relogio(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: ouvido ouvir WAV [RELOGIO] | ouvido espera WAV RELOGIO EPOCA HZ TOLERANCIA DEPOIS SEGUNDOS | "
                 "ouvido relogio WAV RELOGIO\n");
    return 2;
}
