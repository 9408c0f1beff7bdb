#ifndef QUADRILO_DEIXAS_H
#define QUADRILO_DEIXAS_H

// Every cue the game plays, one row each, and nothing about a cue anywhere
// else: the enum Deixa and its count (lib/som.h), the samples
// (lib/sintese.cpp) and the tests' names and limits are all made from these
// rows. A new cue is one row here; then the rule that plays it.
//
// DEIXA(name, loudest, longest, notes...):
//   loudest  the loudest sample, as a share of full scale (0.2 is -14 dBFS)
//   longest  the longest the cue may last, in seconds (a test holds it there)
//   notes    one or more {start s, length s, from Hz, to Hz, decay s,
//            overtone's share, which overtone: 2 the octave, 3 the twelfth},
//            summed; a note's pitch glides from `from` to `to`
// The pitches by name (DO5 = C5 ...) are lib/sintese.cpp's.
//
// Loudness: ticks soft, the screens' cues a little louder than play's. The
// most that can sound at once is a catch and a miss of one frame with three
// ticks (a colour a frame, each lasting three frames): 0.15 + 0.15 + 3 x 0.05
// = 0.45, under -6 dBFS; with going on's cue, 0.49. The pause's cue sounds
// alone: pausing quiets every cue still sounding, and no rule plays while
// paused.
//
// The catches and the colour ticks sound at their column's pitch, blue lowest
// (C5, E5, G5); deixaDePegar and deixaDeCor count on each trio's order.
// clang-format off
#define QUADRILO_DEIXAS(DEIXA)                                                          \
    /* A catch into the blue, green or yellow column. */                                \
    DEIXA(PEGOU_1, 0.15, 0.25, {0, 0.15, DO5, DO5, 0.05, 0.3, 2})                       \
    DEIXA(PEGOU_2, 0.15, 0.25, {0, 0.15, MI5, MI5, 0.05, 0.3, 2})                       \
    DEIXA(PEGOU_3, 0.15, 0.25, {0, 0.15, SOL5, SOL5, 0.05, 0.3, 2})                     \
    /* The paddle turned blue, green or yellow: three frames. */                        \
    DEIXA(COR_1, 0.05, 0.25, {0, 0.05, DO5, DO5, 0.015, 0.0, 2})                        \
    DEIXA(COR_2, 0.05, 0.25, {0, 0.05, MI5, MI5, 0.015, 0.0, 2})                        \
    DEIXA(COR_3, 0.05, 0.25, {0, 0.05, SOL5, SOL5, 0.015, 0.0, 2})                      \
    /* A block missed, a life lost: a low fall. */                                      \
    DEIXA(VIDA, 0.15, 0.6, {0, 0.40, 220, 110, 0.25, 0.35, 3})                          \
    /* Return in the menu: play starts. */                                              \
    DEIXA(COMECO, 0.18, 0.6, {0, 0.14, DO5, DO5, 0.08, 0.2, 2},                         \
                             {0.12, 0.18, SOL5, SOL5, 0.08, 0.2, 2})                    \
    /* The lost screen, three notes down; the won screen, four up. */                   \
    DEIXA(DERROTA, 0.20, 2.0, {0, 0.35, SOL4, SOL4, 0.2, 0.25, 2},                      \
                              {0.35, 0.35, MI4, MI4, 0.2, 0.25, 2},                     \
                              {0.70, 0.50, DO4, DO4, 0.3, 0.25, 2})                     \
    DEIXA(VITORIA, 0.20, 2.0, {0, 0.25, DO5, DO5, 0.15, 0.2, 2},                        \
                              {0.25, 0.25, MI5, MI5, 0.15, 0.2, 2},                     \
                              {0.50, 0.25, SOL5, SOL5, 0.15, 0.2, 2},                   \
                              {0.75, 0.45, DO6, DO6, 0.25, 0.2, 2})                     \
    /* Play paused, and going on: two short low notes, down to pause and up */         \
    /* to go on, softer and lower than the start's and plain, a step aside */          \
    /* from play. Going on may come with play's loudest mix in its frame. */           \
    DEIXA(PAUSA, 0.10, 0.25, {0, 0.10, SOL4, SOL4, 0.05, 0.1, 2},                       \
                             {0.08, 0.14, DO4, DO4, 0.06, 0.1, 2})                      \
    DEIXA(RETOMADA, 0.04, 0.25, {0, 0.10, DO4, DO4, 0.05, 0.1, 2},                      \
                                {0.08, 0.14, SOL4, SOL4, 0.06, 0.1, 2})
// clang-format on

#endif
