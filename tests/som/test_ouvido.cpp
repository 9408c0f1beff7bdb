// The listener (palco/ouvido.cpp) on sounds made here, written as OpenAL
// Soft's wave writer writes them (stereo 32-bit float, WAVE_FORMAT_EXTENSIBLE):
// what it must find, and what it must not.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int TAXA = 44100;
const double PI = 3.14159265358979323846;

struct Tom {
    double inicio;  // s
    double duracao; // s
    double hz;
    double pico;
    bool ataque = true;  // 5 ms rise; without it the sound starts at full level
    bool soltura = true; // 10 ms fall to zero; without it the sound is cut
    double hzFim = 0;    // a glide to this pitch, when not 0
};

void escrever32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    f.write(b, 4);
}
void escrever16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

std::vector<float> sintetizar(const std::vector<Tom>& tons, double segundos) {
    std::vector<float> s(static_cast<std::size_t>(segundos * TAXA), 0.0F);
    for (const Tom& t : tons) {
        const auto de = static_cast<std::size_t>(t.inicio * TAXA);
        const auto n = static_cast<std::size_t>(t.duracao * TAXA);
        double fase = 0;
        for (std::size_t k = 0; k < n && de + k < s.size(); ++k) {
            const double x = static_cast<double>(k) / TAXA, resta = t.duracao - x;
            const double hz = t.hzFim > 0 ? t.hz + (t.hzFim - t.hz) * x / t.duracao : t.hz;
            double e = t.pico * std::exp(-x / 0.1);
            if (t.ataque && x < 0.005)
                e *= 0.5 - 0.5 * std::cos(PI * x / 0.005);
            if (t.soltura && resta < 0.010)
                e *= 0.5 - 0.5 * std::cos(PI * resta / 0.010);
            s[de + k] += static_cast<float>(e * std::sin(fase));
            fase += 2 * PI * hz / TAXA;
        }
    }
    return s;
}

void gravar(const std::string& arquivo, const std::vector<float>& s) {
    std::ofstream f(arquivo, std::ios::binary);
    const auto dados = static_cast<std::uint32_t>(s.size() * 2 * 4);
    f.write("RIFF", 4);
    escrever32(f, 60 + dados);
    f.write("WAVEfmt ", 8);
    escrever32(f, 40);
    escrever16(f, 0xfffe);
    escrever16(f, 2);
    escrever32(f, TAXA);
    escrever32(f, TAXA * 8);
    escrever16(f, 8);
    escrever16(f, 32);
    escrever16(f, 22);
    escrever16(f, 32);
    escrever32(f, 3); // front left and right
    // KSDATAFORMAT_SUBTYPE_IEEE_FLOAT
    const unsigned char guid[16] = {3, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71};
    f.write(reinterpret_cast<const char*>(guid), 16);
    f.write("data", 4);
    escrever32(f, dados);
    for (const float v : s)
        for (int canal = 0; canal < 2; ++canal)
            f.write(reinterpret_cast<const char*>(&v), sizeof v);
}

struct Linha {
    std::string tipo;
    std::vector<std::string> campos;
    double num(std::size_t k) const { return std::stod(campos.at(k)); }
};

// The listener's lines for what it was asked (after "ouvido "), which exits
// with that status.
std::vector<Linha> perguntar(const std::string& pergunta, int saida = 0) {
    FILE* p = popen((std::string(QUADRILO_OUVIDO) + " " + pergunta).c_str(), "r");
    std::vector<Linha> linhas;
    char buf[256];
    while (p != nullptr && std::fgets(buf, sizeof buf, p) != nullptr) {
        std::istringstream in(buf);
        Linha l;
        in >> l.tipo;
        std::string c;
        while (in >> c)
            l.campos.push_back(c);
        linhas.push_back(l);
    }
    const int r = p != nullptr ? pclose(p) : -1;
    EXPECT_TRUE(r != -1 && WIFEXITED(r) && WEXITSTATUS(r) == saida) << pergunta << ": status " << r;
    return linhas;
}

// One file a process: ctest runs the cases side by side.
std::string arquivo(const std::string& nome) {
    return std::string(::testing::TempDir()) + "ouvido-" + std::to_string(getpid()) + nome;
}

std::vector<Linha> ouvir(const std::vector<Tom>& tons, double segundos, const std::vector<std::size_t>& estalos = {}) {
    std::vector<float> s = sintetizar(tons, segundos);
    for (const std::size_t k : estalos)
        s.at(k) += 0.2F;
    const std::string wav = arquivo(".wav");
    gravar(wav, s);
    std::vector<Linha> linhas = perguntar("ouvir " + wav);
    std::remove(wav.c_str());
    return linhas;
}

std::vector<Linha> doTipo(const std::vector<Linha>& ls, const std::string& tipo) {
    std::vector<Linha> r;
    for (const Linha& l : ls)
        if (l.tipo == tipo)
            r.push_back(l);
    return r;
}

TEST(Ouvido, UmTomSuaveTemInicioAlturaPicoESemClique) {
    const std::vector<Linha> ls = ouvir({{0.5, 0.15, 659.26, 0.18}}, 1.0);
    const std::vector<Linha> sons = doTipo(ls, "som");
    ASSERT_EQ(sons.size(), 1U);
    EXPECT_NEAR(sons[0].num(0), 0.5, 0.001);
    EXPECT_NEAR(sons[0].num(1), 0.15, 0.005);
    EXPECT_NEAR(sons[0].num(3), 659.26, 2);
    EXPECT_EQ(sons[0].campos.at(4), "silencio");
    EXPECT_TRUE(doTipo(ls, "clique").empty());
    const std::vector<Linha> picos = doTipo(ls, "pico");
    ASSERT_EQ(picos.size(), 1U);
    EXPECT_LT(picos[0].num(0), 20 * std::log10(0.18) + 0.1);
    EXPECT_GT(picos[0].num(0), 20 * std::log10(0.18) - 3);
    ASSERT_EQ(doTipo(ls, "silencio").size(), 2U);
}

// Each way a sound clicks, and where.
struct Estalo {
    const char* nome;
    Tom tom;
    std::vector<std::size_t> estalos;
    const char* como;
    double quando;
};

void PrintTo(const Estalo& e, std::ostream* os) { *os << e.nome; }

class Cliques : public ::testing::TestWithParam<Estalo> {};

TEST_P(Cliques, SaoAchados) {
    const Estalo& e = GetParam();
    const std::vector<Linha> cliques = doTipo(ouvir({e.tom}, 1.0, e.estalos), "clique");
    bool achou = false;
    for (const Linha& c : cliques)
        achou = achou || (c.campos.at(2) == e.como && std::fabs(c.num(0) - e.quando) < 0.002);
    EXPECT_TRUE(achou) << e.nome << ": " << cliques.size() << " clicks, none " << e.como << " at " << e.quando;
}

INSTANTIATE_TEST_SUITE_P(
    Ouvido, Cliques,
    ::testing::Values(Estalo{"cut", {0.2, 0.05, 523.25, 0.18, true, false}, {}, "fim", 0.25},
                      Estalo{"no attack", {0.2, 0.15, 523.25, 0.18, false, true}, {}, "comeco", 0.2},
                      Estalo{
                          "a spike", {0.2, 0.3, 523.25, 0.18}, {static_cast<std::size_t>(0.3 * TAXA)}, "salto", 0.3}),
    [](const ::testing::TestParamInfo<Estalo>& i) { return std::string(i.param.como); });

TEST(Ouvido, UmTiqueBaixoSobreUmTomAltoTemSeuInicioESuaAltura) {
    const std::vector<Linha> sons = doTipo(ouvir({{0.3, 0.3, 523.25, 0.18}, {0.4, 0.05, 783.99, 0.07}}, 1.0), "som");
    ASSERT_EQ(sons.size(), 2U);
    EXPECT_NEAR(sons[0].num(3), 523.25, 2);
    EXPECT_NEAR(sons[1].num(0), 0.4, 0.015);
    EXPECT_NEAR(sons[1].num(3), 783.99, 4);
    EXPECT_EQ(sons[1].campos.at(5), "sobre");
}

TEST(Ouvido, UmTomQueDecaiOuDeslizaNaoViraDois) {
    // A low tone gliding down an octave as the miss's cue does: one sound,
    // no click.
    const std::vector<Linha> ls = ouvir({{0.2, 0.4, 220, 0.18, true, true, 110}}, 1.0);
    const std::vector<Linha> sons = doTipo(ls, "som");
    ASSERT_EQ(sons.size(), 1U);
    EXPECT_NEAR(sons[0].num(3), 215, 10);
    EXPECT_TRUE(doTipo(ls, "clique").empty());
}

// The file as the game leaves it while it plays: the writer's clock noted
// it whole at 2000 s on the wall clock, so its first sample lies at 2000 s
// less its length. A catch's cue, then a life's, and the wait is for the
// life's.
TEST(Ouvido, EsperaPorUmSomDeUmaAlturaQueComeceDeUmMomentoEmDiante) {
    const double segundos = 1.0, inicio = 2000 - segundos;
    const std::string wav = arquivo(".wav"), relogio = arquivo(".relogio");
    gravar(wav, sintetizar({{0.1, 0.15, 523.25, 0.15}, {0.5, 0.4, 220, 0.15, true, true, 110}}, segundos));
    std::ofstream(relogio) << "2000000000000 " << 68 + static_cast<long>(segundos * TAXA) * 8 << "\n";
    // Found, status 0; else status 1 after 0.2 s.
    const auto espera = [&](double desde, double hz, double depois, int saida) {
        return doTipo(perguntar("espera " + wav + " " + relogio + " " + std::to_string(inicio + desde) + " " +
                                    std::to_string(hz) + " 12 " + std::to_string(depois) + " 0.2",
                                saida),
                      "som");
    };
    // From before both: the catch's is not at the life's pitch.
    const std::vector<Linha> vida = espera(0, 220, 0.05, 0);
    ASSERT_EQ(vida.size(), 1U);
    EXPECT_NEAR(vida[0].num(0), inicio + 0.5, 0.001);
    EXPECT_NEAR(vida[0].num(1), 215, 10);
    // From the middle of the catch's: one already sounding does not start.
    const std::vector<Linha> pegou = espera(0.15, 523.25, 0.05, 1);
    EXPECT_TRUE(pegou.empty());
    // Not long enough past the onset yet.
    const std::vector<Linha> cedo = espera(0, 220, 0.6, 1);
    EXPECT_TRUE(cedo.empty());
    std::remove(wav.c_str());
    std::remove(relogio.c_str());
}

} // namespace
