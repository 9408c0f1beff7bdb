#ifndef QUADRILO_SOM_H
#define QUADRILO_SOM_H

#include <cstdint>

// The cues the game plays. The rules decide which cues a frame plays; a Som
// makes them heard (or, in the tests, writes them down).
enum class Deixa : std::uint8_t {
    PEGOU_1, // a catch into the blue column; the green and yellow ones follow
    PEGOU_2,
    PEGOU_3,
    COR_1, // the paddle turned blue; green and yellow follow
    COR_2,
    COR_3,
    VIDA,     // a block missed: a life lost
    COMECO,   // Return in the menu: play starts
    DERROTA,  // the lost screen
    VITORIA,  // the won screen
    PAUSA,    // play paused
    RETOMADA, // play goes on
};
const int N_DEIXAS = 12;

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
