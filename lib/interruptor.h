#ifndef QUADRILO_INTERRUPTOR_H
#define QUADRILO_INTERRUPTOR_H

// A key that switches something on and off (C the marks, M the sound, F11
// full screen, P the pause, with Pause and the pad's Start): it switches in
// the frame the key goes down, once however long the key stays down, and
// never again until it has been let go.
class Interruptor {
  public:
    explicit Interruptor(bool ligado = false) : estado(ligado) {}

    // The key as it is held this frame; true in the frame it switched. A
    // press where the switch may not switch (vale false) is still seen down,
    // so that it does not switch later, once it may, while held on.
    bool ler(bool segurado, bool vale = true) {
        const bool apertou = segurado && !antes && vale;
        antes = segurado;
        if (apertou)
            estado = !estado;
        return apertou;
    }

    bool ligado() const { return estado; }

  private:
    bool estado;
    bool antes = false;
};

#endif
