#include "tests/robustez/piloto.h"

#include "tests/robustez/invariantes.h"

void seguirBloco(const Jogo& jogo, Teclas& teclas, bool acertarCor) {
    const Bloco* alvo = nullptr;
    for (int j = 0; j < jogo.ativos; ++j) {
        const Bloco& b = jogo.Blocos[j];
        if (situacao(b) == Situacao::Caindo && (alvo == nullptr || b.y() > alvo->y()))
            alvo = &b;
    }
    teclas.soltar(
        {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3});
    if (alvo == nullptr)
        return;
    const float distancia = alvo->x() - jogo.p1.x();
    if (distancia < -P_VELOCIDADE / 2)
        teclas.segurar({sf::Keyboard::Left});
    if (distancia > P_VELOCIDADE / 2)
        teclas.segurar({sf::Keyboard::Right});
    if (!acertarCor)
        return;
    const sf::Keyboard::Key digitos[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3};
    const int tipo = alvo->getTipo();
    if (tipo >= 1 && tipo <= 3)
        teclas.segurar({digitos[tipo - 1]});
}

Teclado leitorCom(const Teclas& teclas, const Controle& controle) {
    return [&teclas, &controle](sf::Keyboard::Key t) { return teclas.segura(t) || segura(controle, t); };
}

void passarAoControle(Teclas& teclas, Controle& controle, bool pelaAlavanca) {
    using K = sf::Keyboard;
    controle.conectado = true;
    const float lado = (teclas.segura(K::Right) ? 100.0f : 0.0f) - (teclas.segura(K::Left) ? 100.0f : 0.0f);
    (pelaAlavanca ? controle.eixoX : controle.povX) = lado;
    controle.botoes[BOTAO_X] = teclas.segura(K::Num1);
    controle.botoes[BOTAO_A] = teclas.segura(K::Num2);
    controle.botoes[BOTAO_Y] = teclas.segura(K::Num3);
    controle.botoes[BOTAO_START] = teclas.segura(K::Return) || teclas.segura(K::Escape);
    controle.botoes[BOTAO_BACK] = teclas.segura(K::Escape);
    teclas.soltar({K::Left, K::Right, K::Num1, K::Num2, K::Num3, K::Return, K::Escape});
}

// Besides what the player means: a stick drifting inside its dead zone,
// buttons that stand for nothing, Back alone, and now and then a frame with
// the pad pulled out.
void Piloto::usarControle(Teclas& teclas, Controle& controle) {
    passarAoControle(teclas, controle, pelaAlavanca);
    std::bernoulli_distribution raro(0.02);
    if (!pelaAlavanca)
        controle.eixoX = std::uniform_real_distribution<float>(-ZONA_MORTA, ZONA_MORTA)(gerador);
    for (const unsigned int b : {1U, 4U, 5U, 8U, BOTAO_BACK})
        if (b != BOTAO_BACK || !controle.botoes[BOTAO_START])
            controle.botoes[b] = raro(gerador);
    if (raro(gerador))
        controle.conectado = false;
}

// The pause's keys, P or Pause, in every mode: pressed now and then, and soon
// again once paused, so that the soak sees pauses from the keyboard (and
// presses in the menu and after the end, where they do nothing) while most of
// its frames are still played. Held for up to 20 frames: held on, a press
// pauses once.
void Piloto::pausar(const Jogo& jogo, Teclas& teclas) {
    teclas.soltar({sf::Keyboard::P, sf::Keyboard::Pause});
    if (segurandoPausa > 0) {
        --segurandoPausa;
        teclas.segurar({teclaDaPausa});
        return;
    }
    const double chance = jogo.pausa.ligado() ? 1.0 / 30 : 1.0 / 600;
    if (!std::bernoulli_distribution(chance)(gerador))
        return;
    teclaDaPausa = std::bernoulli_distribution(0.5)(gerador) ? sf::Keyboard::P : sf::Keyboard::Pause;
    segurandoPausa = std::uniform_int_distribution<int>(0, 19)(gerador);
    teclas.segurar({teclaDaPausa});
}

void Piloto::sortearModo() {
    // Mostly the autopilot, in long stretches, so that games last long enough
    // to fill and win the columns; the random stretches are short, or every
    // game would be lost within seconds.
    std::discrete_distribution<int> qual({40, 15, 25, 20});
    modo = static_cast<Modo>(qual(gerador));
    const int maximo = modo == ACERTANDO || modo == MISTURANDO ? 3000 : 600;
    restantes = std::uniform_int_distribution<int>(1, maximo)(gerador);
    peloControle = std::bernoulli_distribution(0.5)(gerador);
    pelaAlavanca = std::bernoulli_distribution(0.5)(gerador);
}

void Piloto::escolher(const Jogo& jogo, Teclas& teclas, Controle& controle) {
    if (restantes-- <= 0)
        sortearModo();
    std::bernoulli_distribution raro(0.02);
    std::bernoulli_distribution metade(0.5);
    switch (modo) {
    case ACERTANDO: seguirBloco(jogo, teclas, true); break;
    case MISTURANDO:
        seguirBloco(jogo, teclas, false);
        if (raro(gerador)) {
            const sf::Keyboard::Key digitos[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3};
            teclas.segurar({digitos[std::uniform_int_distribution<int>(0, 2)(gerador)]});
        }
        break;
    case AO_ACASO:
        for (sf::Keyboard::Key t :
             {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3})
            if (metade(gerador))
                teclas.segurar({t});
            else
                teclas.soltar({t});
        break;
    case PARADO: teclas.soltarTodas(); break;
    }
    // Return now and then in every mode: in the menu it starts play, later it
    // must change nothing. So must the switches (the marks, the sound, full
    // screen by F11 or with Alt held by Alt+Enter), pressed as rarely.
    for (sf::Keyboard::Key t :
         {sf::Keyboard::Return, sf::Keyboard::C, sf::Keyboard::M, sf::Keyboard::F11, sf::Keyboard::LAlt})
        if (raro(gerador))
            teclas.segurar({t});
        else
            teclas.soltar({t});
    pausar(jogo, teclas);
    controle = Controle{};
    if (peloControle)
        usarControle(teclas, controle);
}
