// Runs programs under the swap clock (relogio.cpp) and prints their figures
// as Markdown table rows. Used by script/bench.
//
//   medir ritmo SEGUNDOS AQUECIMENTO ROBO|- ROTULO=programa...
//       Starts the programs side by side (the bot, if any, plays the first;
//       ROBO is a command, its words split at spaces),
//       lets them warm up (AQUECIMENTO seconds, or, with a bot, until the bot
//       says play is in full swing), then measures them over the same
//       SEGUNDOS seconds; one row each:
//       fps | drift | p50 | p99 | max | >20 ms | CPU | peak RSS | frames | note
//   medir partida VEZES ROTULO=programa... ROTULO=programa...
//       Time from fork to the first swap, the programs taken in turns; one
//       row per program: median | min | max | ratio to the last program.
//
// The clock library comes from QUADRILO_RELOGIO_SO.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::int64_t agora() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void dormir(double segundos) { std::this_thread::sleep_for(std::chrono::duration<double>(segundos)); }

std::string arquivoTemporario(const char* nome) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/quadrilo-bench-" + std::to_string(getpid()) + "-" + nome;
}

// Starts argv with the clock preloaded; variavel names the clock's output.
pid_t lancar(const std::vector<std::string>& argv, const char* variavel, const std::string& arquivo, int saida = -1) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const char* so = std::getenv("QUADRILO_RELOGIO_SO");
    if (so != nullptr && variavel != nullptr) {
        setenv("LD_PRELOAD", so, 1);
        setenv(variavel, arquivo.c_str(), 1);
    }
    if (saida >= 0)
        dup2(saida, STDOUT_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    std::perror(args[0]);
    _exit(127);
}

// utime + stime, in clock ticks.
long long tempoDeCpu(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string tudo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream resto(tudo.substr(tudo.rfind(')') + 2));
    std::string campo;
    long long utime = 0, stime = 0;
    for (int k = 3; k <= 15 && resto >> campo; ++k) {
        if (k == 14)
            utime = std::stoll(campo);
        if (k == 15)
            stime = std::stoll(campo);
    }
    return utime + stime;
}

// Peak resident set, in kB.
long picoDeMemoria(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string linha;
    while (std::getline(f, linha))
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::stol(linha.substr(6));
    return 0;
}

std::vector<std::int64_t> lerMarcas(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::vector<std::int64_t> m;
    std::int64_t t;
    while (f.read(reinterpret_cast<char*>(&t), sizeof t))
        m.push_back(t);
    return m;
}

double percentil(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const std::size_t k = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[std::min(k, v.size() - 1)];
}

void terminar(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Reads the bot's lines until one starts with prefixo or the time runs out.
std::string esperarLinha(FILE* f, const char* prefixo, double limite) {
    const std::int64_t fim = agora() + static_cast<std::int64_t>(limite * 1e9);
    const int fd = fileno(f);
    std::string linha;
    while (agora() < fim) {
        char c;
        const ssize_t n = read(fd, &c, 1);
        if (n == 1) {
            if (c != '\n') {
                linha += c;
                continue;
            }
            if (linha.rfind(prefixo, 0) == 0)
                return linha;
            linha.clear();
        } else if (n == 0) {
            return "";
        } else {
            dormir(0.01);
        }
    }
    return "";
}

std::vector<std::string> palavras(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    std::string p;
    while (in >> p)
        v.push_back(p);
    return v;
}

struct Medido {
    std::string rotulo;
    pid_t pid = 0;
    std::string arquivo;
    long long cpu0 = 0, cpu1 = 0;
    long pico = 0;
};

// With QUADRILO_BENCH_QUADROS set to a folder, every program's frame
// intervals, in ms, one a line, into a file named after its label there
// (for the plot).
void guardarIntervalos(const std::string& rotulo, const std::vector<double>& intervalos) {
    const char* pasta = std::getenv("QUADRILO_BENCH_QUADROS");
    if (pasta == nullptr || *pasta == '\0')
        return;
    std::string nome;
    for (char c : rotulo)
        nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::ofstream f(std::string(pasta) + "/" + nome + ".txt");
    for (double i : intervalos)
        f << i << '\n';
}

void imprimirLinha(const Medido& p, std::int64_t t0, std::int64_t t1, const std::string& nota) {
    std::vector<std::int64_t> todas = lerMarcas(p.arquivo);
    std::remove(p.arquivo.c_str());
    std::vector<std::int64_t> m;
    for (std::int64_t t : todas)
        if (t >= t0 && t <= t1)
            m.push_back(t);
    const double cpu = static_cast<double>(p.cpu1 - p.cpu0) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
                       (static_cast<double>(t1 - t0) / 1e9) * 100.0;
    // A still screen shows no new frame: only its cost is measured.
    if (m.size() < 2) {
        std::printf("| %s | no new frame | | | | | | %.2f | %.1f | %zu | %s |\n", p.rotulo.c_str(), cpu,
                    p.pico / 1024.0, m.size(), nota.c_str());
        return;
    }
    std::vector<double> intervalos;
    for (std::size_t k = 1; k < m.size(); ++k)
        intervalos.push_back(static_cast<double>(m[k] - m[k - 1]) / 1e6);
    guardarIntervalos(p.rotulo, intervalos);
    const double duracao = static_cast<double>(m.back() - m.front()) / 1e9;
    const double quadros = static_cast<double>(m.size() - 1);
    const double fps = quadros / duracao;
    // How far a count of frames falls behind a perfect 60 Hz clock, per minute.
    const double atraso = (duracao - quadros / 60.0) / duracao * 60000.0;
    const long lentos = std::count_if(intervalos.begin(), intervalos.end(), [](double i) { return i > 20.0; });
    std::printf("| %s | %.3f | %.1f | %.2f | %.2f | %.2f | %ld | %.1f | %.1f | %zu | %s |\n", p.rotulo.c_str(), fps,
                atraso, percentil(intervalos, 0.5), percentil(intervalos, 0.99),
                *std::max_element(intervalos.begin(), intervalos.end()), lentos, cpu, p.pico / 1024.0, m.size(),
                nota.c_str());
}

// The programs run side by side when there are several, measured over the
// same interval; the first is the one the bot plays.
int ritmo(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: medir ritmo SEGUNDOS AQUECIMENTO ROBO|- ROTULO=programa...\n");
        return 2;
    }
    const double segundos = std::atof(argv[2]);
    const double aquecimento = std::atof(argv[3]);
    const std::string robo = argv[4];
    std::vector<Medido> medidos;
    std::vector<std::vector<std::string>> programas;
    for (int k = 5; k < argc; ++k) {
        const std::string a = argv[k];
        const std::size_t igual = a.find('=');
        Medido p;
        p.rotulo = a.substr(0, igual);
        p.arquivo = arquivoTemporario(("marcas" + std::to_string(k)).c_str());
        medidos.push_back(p);
        programas.push_back(palavras(a.substr(igual + 1)));
    }
    // The first one last, so that its window is on top where the bot looks.
    for (std::size_t k = medidos.size(); k-- > 0;) {
        medidos[k].pid = lancar(programas[k], "QUADRILO_RELOGIO", medidos[k].arquivo);
        dormir(0.5);
    }
    pid_t pidRobo = 0;
    FILE* doRobo = nullptr;
    std::string nota;
    if (robo != "-") {
        int cano[2];
        if (pipe(cano) != 0)
            return 1;
        pidRobo = lancar(palavras(robo), nullptr, "", cano[1]);
        close(cano[1]);
        fcntl(cano[0], F_SETFL, O_NONBLOCK);
        doRobo = fdopen(cano[0], "r");
        if (esperarLinha(doRobo, "cheio", aquecimento).empty())
            nota = "columns never filled; ";
        dormir(1);
    } else {
        dormir(aquecimento);
    }

    for (Medido& p : medidos)
        p.cpu0 = tempoDeCpu(p.pid);
    const std::int64_t t0 = agora();
    dormir(segundos);
    for (Medido& p : medidos)
        p.cpu1 = tempoDeCpu(p.pid);
    const std::int64_t t1 = agora();
    for (Medido& p : medidos)
        p.pico = picoDeMemoria(p.pid);
    if (pidRobo != 0) {
        kill(pidRobo, SIGTERM);
        nota += esperarLinha(doRobo, "vidas", 5);
        waitpid(pidRobo, nullptr, 0);
        std::fclose(doRobo);
    }
    for (const Medido& p : medidos)
        terminar(p.pid);
    for (std::size_t k = 0; k < medidos.size(); ++k)
        imprimirLinha(medidos[k], t0, t1, k == 0 ? nota : "");
    return 0;
}

int partida(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: medir partida VEZES ROTULO=programa...\n");
        return 2;
    }
    const int vezes = std::atoi(argv[2]);
    std::vector<std::string> rotulos;
    std::vector<std::vector<std::string>> programas;
    for (int k = 3; k < argc; ++k) {
        const std::string a = argv[k];
        const std::size_t igual = a.find('=');
        rotulos.push_back(a.substr(0, igual));
        programas.push_back(palavras(a.substr(igual + 1)));
    }
    const std::string arquivo = arquivoTemporario("partida");
    std::vector<std::vector<double>> tempos(programas.size());
    for (int vez = 0; vez < vezes; ++vez)
        for (std::size_t p = 0; p < programas.size(); ++p) {
            std::remove(arquivo.c_str());
            const std::int64_t inicio = agora();
            const pid_t pid = lancar(programas[p], "QUADRILO_PARTIDA", arquivo);
            waitpid(pid, nullptr, 0);
            const std::vector<std::int64_t> m = lerMarcas(arquivo);
            if (!m.empty())
                tempos[p].push_back(static_cast<double>(m[0] - inicio) / 1e6);
            dormir(0.2);
        }
    std::remove(arquivo.c_str());
    const double base = tempos.back().empty() ? 0 : percentil(tempos.back(), 0.5);
    for (std::size_t p = 0; p < programas.size(); ++p) {
        if (tempos[p].empty()) {
            std::printf("| %s | no frame | | | |\n", rotulos[p].c_str());
            continue;
        }
        const double mediana = percentil(tempos[p], 0.5);
        std::printf("| %s | %.1f | %.1f | %.1f | %.2f |\n", rotulos[p].c_str(), mediana,
                    *std::min_element(tempos[p].begin(), tempos[p].end()),
                    *std::max_element(tempos[p].begin(), tempos[p].end()), base > 0 ? mediana / base : 0.0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "ritmo") == 0)
        return ritmo(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "partida") == 0)
        return partida(argc, argv);
    std::fprintf(stderr, "usage: medir ritmo ... | medir partida ...\n");
    return 2;
}
