/*
 * Plays a game frame by frame from scripted keys and works out what became of its blocks purely by
 * comparing the state before and after each frame. One quadro() displays the previous frame, lets
 * the autopilot choose keys, takes a Foto, runs the game's own ::quadro and hands both photos to
 * anotar(), which updates the ledger. The autopilot in turn aims from that ledger, at entries
 * still CAINDO, so a wrong entry there also steers the paddle wrong. The image helpers at the end
 * recognise screens by the flat colours the constructor puts in the game's textures.
 */
#include "tests/jogo/partida.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

namespace {

void telaLisa(sf::Texture& textura, sf::Vector2u tamanho, sf::Color cor) {
    sf::Image imagem;
    imagem.create(tamanho.x, tamanho.y, cor);
    textura.loadFromImage(imagem);
}

// The paused screen's picture: the panel and its two words, each one colour.
void painelLiso(sf::Texture& textura) {
    sf::Image imagem;
    // Whatever the three pieces leave uncovered stays transparent. The pieces must fit inside 480
    // by 430, since setPixel does not check its coordinates.
    imagem.create(480, 430, sf::Color::Transparent);
    const auto pintarPeca = [&imagem](const sf::IntRect& peca, sf::Color cor) {
        for (int y = peca.top; y < peca.top + peca.height; ++y)
            for (int x = peca.left; x < peca.left + peca.width; ++x)
                imagem.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), cor);
    };
    pintarPeca(PAINEL, COR_PAINEL);
    pintarPeca(PALAVRA_LIGADO, COR_LIGADO);
    pintarPeca(PALAVRA_DESLIGADO, COR_DESLIGADO);
    textura.loadFromImage(imagem);
}

// The paddle's centre only ever stands on multiples of ten from 40 to 280.
float naGrade(float x) { return std::min(280.0f, std::max(40.0f, std::round(x / 10) * 10)); }

// Where the paddle should be for the catch test that sees the block's centre
// at yTeste. A block and the paddle overlap across x while their centres are
// at most 56 apart (16 + 40).
float posicaoDesejada(const Plano& plano, float bx, float yTeste) {
    float fora;  // just out of reach
    float borda; // one step closer: just within reach
    // The side is chosen so that both places stay on the paddle's grid. At bx 100, (100 + 56) / 10
    // floors to 15, so fora is 160 (60 away) and borda 150 (50 away). From 224 on, the right side
    // would need 290, past the limit of 280, so the paddle comes from the left: at bx 224 fora is
    // 160 and borda 170.
    if (bx < 224) {
        fora = std::floor((bx + 56) / 10) * 10 + 10;
        borda = fora - 10;
    } else {
        fora = std::ceil((bx - 56) / 10) * 10 - 10;
        borda = fora + 10;
    }
    switch (plano.jeito) {
    case Plano::CEDO: return naGrade(bx);
    // The test at exactly plano.y finds the paddle at the edge in both plans: CHEGAR is there from
    // that test on, SAIR up to and including it.
    case Plano::CHEGAR: return yTeste >= plano.y ? borda : fora;
    case Plano::SAIR: return yTeste <= plano.y ? borda : fora;
    // The far end is at least 120 from the block's centre, well over the 56 of an overlap.
    case Plano::LONGE: return bx < 160 ? 280 : 40;
    }
    return naGrade(bx);
}

sf::Keyboard::Key teclaDaColuna(int coluna) {
    switch (coluna) {
    case 2: return sf::Keyboard::Num2;
    case 3: return sf::Keyboard::Num3;
    default: return sf::Keyboard::Num1;
    }
}

} // namespace

// Kind 4 gets its red from the default, as does any number outside 1 to 3; semCorDeJogo() counts
// on this when it asks for kinds 1 to 4.
sf::Color corDoTipo(int tipo) {
    switch (tipo) {
    case 1: return sf::Color::Blue;
    case 2: return sf::Color::Green;
    case 3: return sf::Color::Yellow;
    default: return sf::Color::Red;
    }
}

// Columns 1, 2 and 3 stand at 392, 432 and 472. anotar() inverts this sum to tell which column
// caught a block, so the two must change together.
float xDaColuna(int coluna) { return static_cast<float>(40 * coluna + 352); }

// The quotient is narrowed to float before the multiplication; another order could round
// differently and break exact comparisons with spawn positions.
std::array<float, 10> lugares() {
    std::array<float, 10> xs{};
    for (int k = 1; k <= 10; ++k)
        xs[k - 1] = static_cast<float>(k / 10.5) * J_LARGURA;
    return xs;
}

// Floats are compared exactly, with no tolerance: two photos match only if the rules gave the very
// same numbers.
bool Foto::operator==(const Foto& o) const {
    return gameState == o.gameState && i == o.i && ativos == o.ativos && timer == o.timer && vidas == o.vidas &&
           tipo == o.tipo && px == o.px && posicoes == o.posicoes && tipos == o.tipos && tamanhos == o.tamanhos &&
           completas == o.completas;
}

std::ostream& operator<<(std::ostream& os, const Foto& f) {
    os << "{estado " << f.gameState << ", i " << f.i << ", ativos " << f.ativos << ", timer " << f.timer << ", vidas "
       << f.vidas << ", tipo " << f.tipo << ", px " << f.px << ", filas " << f.tamanhos[0] << '/' << f.tamanhos[1]
       << '/' << f.tamanhos[2] << ", blocos";
    for (std::size_t s = 0; s < f.posicoes.size(); ++s)
        os << " [" << f.tipos[s] << ' ' << f.posicoes[s].x << ',' << f.posicoes[s].y << ']';
    return os << '}';
}

Partida::Partida(unsigned int semente) : estado(std::make_unique<Jogo>()) {
    telaLisa(estado->game_menu, TAM_MENU, COR_MENU);
    telaLisa(estado->game_over, TAM_DERROTA, COR_DERROTA);
    telaLisa(estado->game_win, TAM_VITORIA, COR_VITORIA);
    painelLiso(estado->game_pausa);
    prepararJogo(*estado, semente);
    // Ledger numbers start at 0, so -1 marks a slot that has had no block yet. The array has no
    // initial value of its own.
    lancamentoNoSlot.fill(-1);
}

// The previous frame is displayed only now, as main would have done right
// after it (when it drew), so that a test can still read it in between. Without display()
// the driver would pile up the drawing of thousands of frames.
void Partida::mostrar() {
    if (aMostrar)
        (janela != nullptr ? *janela : janelaDeTeste()).display();
    // Clearing the flag makes a second call do nothing, so a frame is displayed once however many
    // callers ask.
    aMostrar = false;
}

// The order matters: the old frame is shown before the new one draws over it, and the autopilot
// sets its keys before the reader is made and the first photo taken.
bool Partida::quadro() {
    sf::RenderWindow& destino = janela != nullptr ? *janela : janelaDeTeste();
    mostrar();
    pilotar();
    const Foto antes = foto();
    const Teclado segurada = teclas.leitor();
    // A key is noted as asked for even without focus or when nobody holds it. The range check
    // keeps out sf::Keyboard::Unknown, which is -1 and would make the bitset throw. The lambda
    // refers to locals of this call, so it must not outlive it.
    const Teclado leitor = [this, &segurada](sf::Keyboard::Key t) {
        if (t >= 0 && t < sf::Keyboard::KeyCount)
            pedidas.set(t);
        return foco && (segurada(t) || segura(controle, t));
    };
    // Which hand pressed last, as main's reader tells it from the same keys.
    Retidas::Conjunto doTeclado, doControle;
    for (const TeclaDoJogo& t : TECLAS_DO_JOGO) {
        doTeclado.set(t.tecla, foco && teclas.segura(t.tecla));
        doControle.set(t.tecla, foco && segura(controle, t.tecla));
    }
    // Read before the frame runs, so that doControle() already answers for this frame's presses.
    aparelho.ler(doTeclado, doControle, controle.conectado);
    // The frame that ends the game is neither counted nor entered in the ledger, and leaves
    // nothing waiting to be displayed.
    if (!::quadro(jogo(), destino, leitor, aparelho.doControle()))
        return false;
    aMostrar = jogo().desenhou;
    anotar(antes, foto());
    return true;
}

void Partida::comecar() {
    teclas.segurar({sf::Keyboard::Return});
    quadro();
    // Let go at once, so the next frame sees Return up; other keys the test holds are left alone.
    teclas.soltar({sf::Keyboard::Return});
}

void Partida::rodar(int quadros) {
    for (int k = 0; k < quadros; ++k)
        quadro();
}

// The condition is tested only after a frame, so one frame is played even if it already held, and
// a limit of 0 gives false without asking.
bool Partida::jogarAte(const std::function<bool()>& condicao, int limite) {
    for (int k = 0; k < limite; ++k) {
        quadro();
        if (condicao())
            return true;
    }
    return false;
}

// n counts from the start of the game, not from this call.
bool Partida::jogarAteLancamentos(int n, int limite) {
    return jogarAte([this, n] { return static_cast<int>(livro.size()) >= n; }, limite);
}

Foto Partida::foto() {
    Jogo& j = jogo();
    Foto f;
    f.gameState = j.gameState;
    f.i = j.i;
    f.ativos = j.ativos;
    f.timer = j.timer;
    f.vidas = j.p1.getVidas();
    f.tipo = j.p1.getTipo();
    f.px = j.p1.x();
    for (std::size_t s = 0; s < f.posicoes.size(); ++s) {
        f.posicoes[s] = j.Blocos[s].getPos();
        f.tipos[s] = j.Blocos[s].getTipo();
    }
    f.tamanhos = {j.fila_1.getTamanho(), j.fila_2.getTamanho(), j.fila_3.getTamanho()};
    f.completas = {j.fila_1.filaCompleta(), j.fila_2.filaCompleta(), j.fila_3.filaCompleta()};
    return f;
}

sf::Image Partida::tela() { return capturar(janela != nullptr ? *janela : janelaDeTeste()); }

int Partida::contar(Lancamento::Fim fim) const {
    return static_cast<int>(
        std::count_if(livro.begin(), livro.end(), [fim](const Lancamento& l) { return l.fim == fim; }));
}

// Aims at the lowest block that can still be caught in the next frame but
// one: the keys of this frame move the paddle after this frame's catch tests.
void Partida::pilotar() {
    if (!plano)
        return;
    // Last frame's choice is dropped first, or an arrow would stay held after the paddle arrived.
    // Only the steering keys are touched, so a test can hold others, such as P, alongside a plan.
    teclas.soltar(
        {sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3});
    const Jogo& j = jogo();
    const Lancamento* alvo = nullptr;
    for (const Lancamento& l : livro) {
        if (l.fim != Lancamento::CAINDO)
            continue;
        const float y = j.Blocos[l.slot].y();
        // y grows downwards, so the greatest y is the lowest block; on a tie the earlier spawn
        // stays the target.
        if (y <= 472 && (alvo == nullptr || y > j.Blocos[alvo->slot].y()))
            alvo = &l;
    }
    if (alvo == nullptr)
        return;
    const Bloco& bloco = j.Blocos[alvo->slot];
    // Two steps ahead: the block moves once in this frame and once more before the first catch
    // test that can see the paddle's move.
    const float desejada = posicaoDesejada(plano(*alvo), bloco.x(), bloco.y() + 2 * B_VELOCIDADE);
    // At the exact place neither arrow is held and the paddle stands still.
    if (j.p1.x() < desejada)
        teclas.segurar({sf::Keyboard::Right});
    else if (j.p1.x() > desejada)
        teclas.segurar({sf::Keyboard::Left});
    teclas.segurar({teclaDaColuna(rota(alvo->tipo))});
}

void Partida::anotar(const Foto& antes, const Foto& depois) {
    // A paused frame is no frame of play: the rules did not step.
    const bool jogou =
        (antes.gameState == JOGANDO || (antes.gameState == MENU && depois.gameState != MENU)) && !jogo().pausa.ligado();
    if (depois.vidas < antes.vidas)
        perdidas += antes.vidas - depois.vidas;
    if (!jogou)
        return;
    ++jogados;

    int novo = -1;
    // A spawn resets the timer, which every other frame of play advances.
    if (depois.timer == 0.0f && antes.timer > 0.0f) {
        // The cursor has already moved past the slot it filled: i 1 means slot 0, and i 10 slot 9.
        const int slot = depois.i - 1;
        if (slot < 0 || slot >= static_cast<int>(lancamentoNoSlot.size())) {
            ADD_FAILURE() << "a spawn left the cursor at " << depois.i;
            return;
        }
        // A slot taken again while its last block still counts as falling closes that entry, or
        // two entries would follow the same block.
        if (lancamentoNoSlot[slot] >= 0 && livro[lancamentoNoSlot[slot]].fim == Lancamento::CAINDO) {
            livro[lancamentoNoSlot[slot]].fim = Lancamento::SUMIU;
            livro[lancamentoNoSlot[slot]].quadroFim = jogados;
        }
        Lancamento l;
        l.numero = static_cast<int>(livro.size());
        l.quadro = jogados;
        l.slot = slot;
        l.tipo = depois.tipos[slot];
        l.x = depois.posicoes[slot].x;
        livro.push_back(l);
        novo = l.numero;
        lancamentoNoSlot[slot] = novo;
    }

    for (Lancamento& l : livro) {
        // The new block is left out because the earlier photo holds its slot's position from
        // before the spawn, which says nothing about its fall.
        if (l.fim != Lancamento::CAINDO || l.numero == novo)
            continue;
        const sf::Vector2f era = antes.posicoes[l.slot];
        const sf::Vector2f agora = depois.posicoes[l.slot];
        // Only the columns lie this far right, so the x alone tells a catch.
        if (agora.x > J_LARGURA + B_LARGURA) {
            l.fim = Lancamento::PEGO;
            // The block already stands in its column, so the height of the catch is rebuilt from
            // the earlier photo plus one step of falling.
            l.yPego = era.y + B_VELOCIDADE;
            // An x of 432 gives (432 - 352) / 40 = 2.
            l.coluna = static_cast<int>(std::lround((agora.x - 352) / 40));
        } else if (agora == ESTACIONADO) {
            l.fim = Lancamento::PERDIDO;
        } else if (agora == era) {
            l.fim = Lancamento::SUMIU; // neither falling any more, nor caught, nor missed
        } else {
            continue;
        }
        // Reached only by blocks whose fall ended in this frame; those still falling took the
        // continue.
        l.quadroFim = jogados;
    }
}

bool levarAoEstado(Partida& partida, int estado) {
    switch (estado) {
    case MENU: return partida.jogo().gameState == MENU;
    case JOGANDO:
        partida.plano = [](const Lancamento&) { return Plano{}; };
        partida.comecar();
        partida.jogarAteLancamentos(3);
        break;
    case PERDEU:
        partida.plano = [](const Lancamento&) { return Plano{Plano::LONGE, 0}; };
        partida.comecar();
        partida.jogarAte([&partida] { return partida.jogo().gameState != JOGANDO; }, 1000);
        break;
    case VENCEU:
        // This routing stays in place after the call; only the plan and the keys are reset.
        partida.rota = [](int tipo) { return tipo; };
        partida.plano = [](const Lancamento&) { return Plano{}; };
        partida.comecar();
        partida.jogarAte([&partida] { return partida.jogo().gameState != JOGANDO; }, 20000);
        break;
    default: return false;
    }
    partida.plano = nullptr;
    // The autopilot's last keys would otherwise stay held, since without a plan pilotar() no
    // longer releases them.
    partida.teclas.soltarTodas();
    // The state is checked again because the runs above may stop at their frame limit, or at the
    // other outcome.
    return partida.jogo().gameState == estado;
}

void marcarFundo(Partida& partida) {
    // Displaying first clears the pending flag, so the next quadro() does not display the marked
    // buffer before drawing.
    partida.mostrar();
    (partida.janela != nullptr ? *partida.janela : janelaDeTeste()).clear(MARCA);
}

bool iguais(const sf::Image& a, const sf::Image& b) {
    // The sizes are compared first, so memcmp never reads past the smaller image. Each pixel takes
    // 4 bytes.
    return a.getSize() == b.getSize() && std::memcmp(a.getPixelsPtr(), b.getPixelsPtr(),
                                                     static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4) == 0;
}

bool soTela(const sf::Image& imagem, sf::Vector2u tamanho, sf::Color cor) {
    for (unsigned int y = 0; y < imagem.getSize().y; ++y)
        for (unsigned int x = 0; x < imagem.getSize().x; ++x) {
            // The screen sits at the top left corner: for 400 by 300, pixel (399, 299) must have
            // the colour and (400, 299) must be black.
            const bool dentro = x < tamanho.x && y < tamanho.y;
            if (imagem.getPixel(x, y) != (dentro ? cor : sf::Color::Black))
                return false;
        }
    return true;
}

// The area must lie within the image, as getPixel does not check its coordinates; an empty area
// gives true. Only exact colours count, so a blended shade goes unnoticed.
bool semCorDeJogo(const sf::Image& imagem, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c = imagem.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
            for (int tipo = 1; tipo <= 4; ++tipo)
                if (c == corDoTipo(tipo))
                    return false;
        }
    return true;
}
