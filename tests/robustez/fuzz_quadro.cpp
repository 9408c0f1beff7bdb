// The fuzzer's target: the input is a seed and a script of held keys, played
// on the real frame code with every frame checked. A broken rule aborts.
//
// Input: 4 bytes of seed, then pairs (keys, frames), each held for
// (frames & 0x7f) + 1 frames. The keys byte's bits 6 and 7 say what its low
// six bits hold:
//   neither: Left, Right, 1, 2, 3 and Return;
//   bit 6:   the autopilot steers; bit 0 asks it to match colours, and bits 1
//            to 5 hold C, M, F11, Alt and Return (the switches, Alt+Enter
//            with bits 4 and 5);
//   bit 7:   Escape, with Left, Right, 1, 2, 3 and Return;
//   both:    the pause's key, P (Pause when the frames byte is odd), with
//            Left, Right, 1, 2, 3 and Return.
// Escape ends the run in its first frame, before anything else happens, so
// nothing else an Escape byte held ever counted: with bit 6 it now holds the
// pause's key instead, and every input without it plays as it always did.
// With the frames byte's bit 7 set, what a gamepad can hold is held on the
// pad instead (arrows on the d-pad, 1 2 3 on X A Y, Return on Start, Escape
// on Back and Start; P and Pause stay on the keyboard), and its stick leans
// by an amount the frames byte gives, inside the dead zone or out.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "lib/jogo.h"
#include "tests/apoio/apoio.h"
#include "tests/robustez/invariantes.h"
#include "tests/robustez/piloto.h"

namespace {

// Enough for a won game (thirty catches, 55 frames apart) and then some; a
// longer input only plays its first frames.
const long MAXIMO_DE_QUADROS = 4000;

void aplicar(std::uint8_t byte, std::uint8_t quadros, const Jogo& jogo, Teclas& teclas, Controle& controle) {
    teclas.soltarTodas();
    controle = Controle{};
    const bool pausa = (byte & 0xc0) == 0xc0;
    if ((byte & 0x40) && !pausa) {
        seguirBloco(jogo, teclas, (byte & 0x01) != 0);
        const sf::Keyboard::Key chaves[] = {sf::Keyboard::C, sf::Keyboard::M, sf::Keyboard::F11, sf::Keyboard::LAlt,
                                            sf::Keyboard::Return};
        for (int bit = 1; bit < 6; ++bit)
            if (byte & (1 << bit))
                teclas.segurar({chaves[bit - 1]});
    } else {
        const sf::Keyboard::Key teclasDoByte[] = {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Num1,
                                                  sf::Keyboard::Num2, sf::Keyboard::Num3,  sf::Keyboard::Return};
        for (int bit = 0; bit < 6; ++bit)
            if (byte & (1 << bit))
                teclas.segurar({teclasDoByte[bit]});
    }
    if (pausa)
        teclas.segurar({(quadros & 0x01) ? sf::Keyboard::Pause : sf::Keyboard::P});
    else if (byte & 0x80)
        teclas.segurar({sf::Keyboard::Escape});
    if (quadros & 0x80) {
        passarAoControle(teclas, controle, false);
        controle.eixoX = static_cast<float>(quadros * 37 % 201 - 100);
    }
}

[[noreturn]] void quebrou(const std::string& erro, long quadro) {
    std::fprintf(stderr, "frame %ld: %s\n", quadro, erro.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    janelaDeTeste();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::uint32_t semente = 0;
    for (std::size_t k = 0; k < 4 && k < tamanho; ++k)
        semente = semente << 8 | dados[k];
    sf::RenderWindow& janela = janelaDeTeste();
    Jogo jogo;
    prepararJogo(jogo, semente);
    Vigia vigia(jogo);
    Teclas teclas;
    Controle controle;
    long quadros = 0;
    for (std::size_t k = 4; k + 1 < tamanho && quadros < MAXIMO_DE_QUADROS; k += 2) {
        for (int r = 0; r <= (dados[k + 1] & 0x7f) && quadros < MAXIMO_DE_QUADROS; ++r, ++quadros) {
            aplicar(dados[k], dados[k + 1], jogo, teclas, controle);
            const bool continuou = quadro(jogo, janela, leitorCom(teclas, controle));
            // Frames never displayed pile up inside the software GL driver.
            if (quadros % 60 == 59)
                janela.display();
            const std::string erro = vigia.depoisDoQuadro(jogo, continuou);
            if (!erro.empty())
                quebrou(erro, quadros);
            if (!continuou)
                return 0;
        }
    }
    return 0;
}
