/*
 * Replaces the plain and nothrow forms of operator new and delete with versions that count live
 * allocations and their bytes. reservar asks malloc for the request plus a header and returns the
 * address just past it; liberar steps back over that header, so it may only be given pointers that
 * reservar produced. The two totals are atomics read through blocosVivos and bytesVivos.
 */
#include "tests/robustez/contador_heap.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Each allocation carries its size in a header as wide as the strictest
// fundamental alignment, so the memory handed out stays aligned. The driver's
// threads may allocate too, hence the atomics.
namespace {

constexpr std::size_t CABECALHO = alignof(std::max_align_t);
std::atomic<long> vivos{0};
std::atomic<long> bytes{0};

void* reservar(std::size_t n) noexcept {
    void* bruto = std::malloc(n + CABECALHO);
    // A failed malloc leaves both counters untouched; reservarOuLancar turns the null into
    // bad_alloc, while the nothrow forms pass it on.
    if (bruto == nullptr)
        return nullptr;
    *static_cast<std::size_t*>(bruto) = n;
    vivos.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<long>(n), std::memory_order_relaxed);
    return static_cast<char*>(bruto) + CABECALHO;
}

void liberar(void* p) noexcept {
    if (p == nullptr)
        return;
    void* bruto = static_cast<char*>(p) - CABECALHO;
    vivos.fetch_sub(1, std::memory_order_relaxed);
    // The size has to be read before std::free gives back the header holding it.
    bytes.fetch_sub(static_cast<long>(*static_cast<std::size_t*>(bruto)), std::memory_order_relaxed);
    std::free(bruto);
}

void* reservarOuLancar(std::size_t n) {
    void* p = reservar(n);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

} // namespace

long blocosVivos() { return vivos.load(std::memory_order_relaxed); }
long bytesVivos() { return bytes.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) { return reservarOuLancar(n); }
void* operator new[](std::size_t n) { return reservarOuLancar(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return reservar(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return reservar(n); }
void operator delete(void* p) noexcept { liberar(p); }
void operator delete[](void* p) noexcept { liberar(p); }
// The size argument is ignored, since the header already has it.
void operator delete(void* p, std::size_t) noexcept { liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { liberar(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { liberar(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { liberar(p); }
