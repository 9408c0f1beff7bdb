#ifndef QUADRILO_SINTESE_H
#define QUADRILO_SINTESE_H

#include <vector>

#include <SFML/Config.hpp>

#include "lib/som.h"

// The cues are made at start, not read from files: mono, 16 bits.
const unsigned int S_TAXA = 44100; // samples a second

// The samples of one cue. Each starts and ends at zero, with a short attack
// and release, so that nothing clicks; each is as loud as its row in
// QUADRILO_DEIXAS (lib/deixas.h) says, -14 dBFS at most, so that the cues
// that can sound together stay under -6 dBFS.
std::vector<sf::Int16> sintetizar(Deixa deixa);

// The longest the cue may last, in seconds, as its row in QUADRILO_DEIXAS
// says.
double duracaoMaxima(Deixa deixa);

#endif
