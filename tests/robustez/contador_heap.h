#ifndef QUADRILO_ROBUSTEZ_CONTADOR_HEAP_H
#define QUADRILO_ROBUSTEZ_CONTADOR_HEAP_H

// Counts what is alive on the C++ heap: a binary that links contador_heap.cpp
// routes every plain new and delete through these counters.

long blocosVivos(); // allocations made and not yet freed
long bytesVivos();  // their bytes

#endif
