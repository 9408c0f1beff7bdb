#ifndef QUADRILO_INTERRUPTOR_H
#define QUADRILO_INTERRUPTOR_H

// A key that switches something on and off (C the marks, M the sound, F11
// full screen): it switches in the frame the key goes down, once however long
// the key stays down, and never again until it has been let go.
class Interruptor {
  public:
    explicit Interruptor(bool ligado = false) : estado(ligado) {}

    // The key as it is held this frame; true in the frame it switched.
    bool ler(bool segurado) {
        const bool apertou = segurado && !antes;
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
