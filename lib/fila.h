#ifndef QUADRILO_FILA_H
#define QUADRILO_FILA_H

#include <SFML/Graphics/RenderWindow.hpp>

#include "lib/classes.h"
#include "lib/marca.h"
#include "lib/node.h"

// A column of caught blocks: a first-in-first-out queue of ten that, once
// full, makes room for a new element by dropping its oldest one.
template <class T>
class Fila {
  public:
    Fila() = default;
    ~Fila() {
        while (p_inicio != nullptr)
            liberarInicio();
    }

    // The queue owns its nodes; a copy would free them twice.
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;

    // A full queue first drops its oldest element to make room.
    void Adicionar(T n_info) {
        if (tamanho == tam_max)
            liberarInicio();
        Node<T>* novo = new Node<T>(n_info);
        if (p_inicio == nullptr)
            p_inicio = novo;
        else
            // The node freed above was the head; it was the tail as well only
            // in a queue of one, which it left empty, so p_fim is alive here.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
            p_fim->next = novo;
        p_fim = novo;
        ++tamanho;
    }

    // Takes the oldest element out; false when there is none.
    bool Remover(T* saida) {
        if (p_inicio == nullptr)
            return false;
        if (saida != nullptr)
            *saida = p_inicio->info;
        liberarInicio();
        return true;
    }

    int getTamanho() const { return tamanho; }
    bool Cheio() const { return tamanho == tam_max; }

    // A read-only walk for checks from outside: visitar(elemento, ehOFim) for
    // each node from the head on, where ehOFim says that p_fim points to that
    // node. The walk goes on while visitar returns true, so a checker can stop
    // it on a link that loops.
    template <class Visitante>
    void percorrer(Visitante visitar) const {
        for (const Node<T>* atual = p_inicio; atual != nullptr; atual = atual->next)
            if (!visitar(atual->info, atual == p_fim))
                return;
    }

    // Full, and every element of one and the same kind.
    bool filaCompleta() const {
        if (tamanho != tam_max)
            return false;
        for (Node<T>* atual = p_inicio; atual->next != nullptr; atual = atual->next)
            if (atual->info.getTipo() != atual->next->info.getTipo())
                return false;
        return true;
    }

    // A full column re-stacks itself, so that after a drop every block moves
    // down one place: the head at the bottom, the tail at the top (the places
    // of lib/classes.h).
    template <class Alvo>
    void Desenhar(Alvo& janela) {
        if (tamanho == tam_max) {
            int lugar = 0;
            for (Node<T>* atual = p_inicio; atual != nullptr; atual = atual->next) {
                const auto pos = atual->info.getPos();
                atual->info.setPos(pos.x, static_cast<float>(F_FUNDO - F_DEGRAU * lugar));
                atual->info.update();
                atual->info.Desenhar(janela);
                ++lugar;
            }
            return;
        }
        for (Node<T>* atual = p_inicio; atual != nullptr; atual = atual->next) {
            atual->info.update();
            atual->info.Desenhar(janela);
        }
    }

    // The marks of the stacked elements, where the last Desenhar put them.
    void JuntarMarcas(Marcas& marcas) const {
        for (const Node<T>* atual = p_inicio; atual != nullptr; atual = atual->next)
            marcas.Juntar(atual->info);
    }

  private:
    void liberarInicio() {
        Node<T>* velho = p_inicio;
        p_inicio = velho->next;
        delete velho;
        --tamanho;
        if (p_inicio == nullptr)
            p_fim = nullptr;
    }

    Node<T>* p_inicio = nullptr;
    Node<T>* p_fim = nullptr;
    int tamanho = 0;
    int tam_max = 10;
};

#endif
