#ifndef QUADRILO_SINTESE_H
#define QUADRILO_SINTESE_H

#include <vector>

#include <SFML/Config.hpp>

#include "lib/som.h"

// The cues are made at start, not read from files: mono, 16 bits.
const unsigned int S_TAXA = 44100; // samples a second

// The samples of one cue. Each starts and ends at zero, with a short attack
// and release, so that nothing clicks; the loudest is at -14 dBFS, so that
// the cues that can sound together stay under -6 dBFS.
std::vector<sf::Int16> sintetizar(Deixa deixa);

#endif
