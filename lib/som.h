#ifndef QUADRILO_SOM_H
#define QUADRILO_SOM_H

#include <cstdint>
#include <iterator>

#include "lib/deixas.h"

// The cues the game plays, one for each row of QUADRILO_DEIXAS
// (lib/deixas.h), in its order. The rules decide which cues a frame plays; a
// Som makes them heard (or, in the tests, writes them down).
#define QUADRILO_NOME_DA_DEIXA(nome, ...) nome,
enum class Deixa : std::uint8_t { QUADRILO_DEIXAS(QUADRILO_NOME_DA_DEIXA) };
#undef QUADRILO_NOME_DA_DEIXA

// The rows' names, in order, for messages; there are as many cues.
#define QUADRILO_TEXTO_DA_DEIXA(nome, ...) #nome,
inline constexpr const char* NOMES_DAS_DEIXAS[] = {QUADRILO_DEIXAS(QUADRILO_TEXTO_DA_DEIXA)};
#undef QUADRILO_TEXTO_DA_DEIXA
const int N_DEIXAS = static_cast<int>(std::size(NOMES_DAS_DEIXAS));

// A cue's name in the table.
inline const char* nomeDaDeixa(Deixa deixa) {
    const auto d = static_cast<int>(deixa);
    return d < N_DEIXAS ? NOMES_DAS_DEIXAS[d] : "?";
}

// The catch cue and the colour cue of a kind (1 to 3).
inline Deixa deixaDePegar(int tipo) { return static_cast<Deixa>(static_cast<int>(Deixa::PEGOU_1) + tipo - 1); }
inline Deixa deixaDeCor(int tipo) { return static_cast<Deixa>(static_cast<int>(Deixa::COR_1) + tipo - 1); }

// The cues of one frame, each at most once: two catches into one column in
// the same frame would sound as one, only louder.
class Deixas {
  public:
    void Adicionar(Deixa d) { bits = static_cast<std::uint16_t>(bits | bit(d)); }
    bool tem(Deixa d) const { return (bits & bit(d)) != 0; }
    bool vazia() const { return bits == 0; }
    void limpar() { bits = 0; }
    void Juntar(const Deixas& outras) { bits = static_cast<std::uint16_t>(bits | outras.bits); }

  private:
    static_assert(N_DEIXAS <= 16, "one bit a cue");
    static std::uint16_t bit(Deixa d) { return static_cast<std::uint16_t>(1U << static_cast<unsigned>(d)); }
    std::uint16_t bits = 0;
};

// What plays the cues.
class Som {
  public:
    virtual ~Som() = default;
    Som() = default;
    Som(const Som&) = delete;
    Som& operator=(const Som&) = delete;

    virtual void tocar(Deixa deixa) = 0;
    // Silence at once, a cue already playing included.
    virtual void calar() = 0;
};

#endif
