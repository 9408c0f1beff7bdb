#ifndef QUADRILO_PALCO_COMANDO_CONTROLE_H
#define QUADRILO_PALCO_COMANDO_CONTROLE_H

// The harness's controle command (palco.cpp), its side of the stand-in
// gamepad (controle_falso.cpp): plugs it in and out, and feeds it the
// kernel's joystick records.

#include <string>
#include <vector>

class ControleFalso {
  public:
    ControleFalso() = default;
    ~ControleFalso();
    ControleFalso(const ControleFalso&) = delete;
    ControleFalso& operator=(const ControleFalso&) = delete;

    // controle ligar|desligar|apertar BOTAO...|soltar BOTAO...|eixo EIXO VALOR
    // "ok MICROS", the monotonic clock when it was done, or an error.
    std::string responder(const std::vector<std::string>& p);

  private:
    bool abrir(std::string& erro);
    bool escrever(unsigned char tipo, unsigned char numero, short valor);
    void esvaziar() const;

    std::string pasta;
    int fifo = -1;
};

// The monotonic clock in microseconds, as the stand-in notes its reads.
long long agoraMicros();

#endif
