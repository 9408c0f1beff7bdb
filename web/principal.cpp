// The game in the page: p1.cpp's frame, driven by the browser's animation
// frames instead of a loop of its own (a page must give the browser back its
// thread between frames). The rule frames stay 60 a second, counted from the
// animation frames' timestamps whatever the display's rate (Compasso); a
// frame with no rule frame due draws nothing, and the browser keeps showing
// the last picture.

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "lib/caixa.h"
#include "lib/controle.h"
#include "lib/idioma.h"
#include "lib/jogo.h"
#include "lib/ritmo.h"
#include "lib/teclado.h"
#include "lib/tela.h"
#include "web/camada.h"

namespace {

// How long the browser may take to show the canvas on the whole screen once
// asked; one that has not by then refused (no fresh key press to allow it).
const int QUADROS_PARA_A_TELA_CHEIA = 60;

// Everything main keeps for the whole run, as p1.cpp's main keeps it on its
// frame: here it outlives main, which returns to the browser at once.
struct Partida {
    Jogo jogo;
    sf::RenderWindow window;
    Moldura moldura;
    std::unique_ptr<Caixa> caixa;
    Compasso compasso{60};
    TecladoDoQuadro teclado;
    Teclado teclaPressionada = teclado.leitor();
    bool viuTelaCheia = false; // since full screen was last asked, the browser showed it
    int quadrosPedindo = 0;    // rule frames since it was asked
    int buscando = 0;          // pictures asked of the page's folder and not yet in
};

// The browser leaves full screen by itself (its own Escape, which the page
// never sees), or refuses to enter it: the game's switch goes back to the
// window then, as if F11 had been pressed, so the next F11 asks again.
void seguirOBrowser(Partida& p) {
    if (!p.moldura.cheia()) {
        p.viuTelaCheia = false;
        p.quadrosPedindo = 0;
        return;
    }
    const bool cheia = camada::emTelaCheia();
    p.viuTelaCheia = p.viuTelaCheia || cheia;
    ++p.quadrosPedindo;
    if (cheia || (!p.viuTelaCheia && p.quadrosPedindo < QUADROS_PARA_A_TELA_CHEIA))
        return;
    // Seen held, so a key still down does not switch it back at once.
    Interruptor desligado;
    desligado.ler(p.teclaPressionada(sf::Keyboard::F11), false);
    p.jogo.telaCheia = desligado;
    if (p.moldura.acompanhar(p.window, false))
        p.jogo.telaMostrada = SEM_TELA;
}

// One rule frame: p1.cpp's loop body, without the pacer. False when Escape
// ended the game.
bool quadroDeRegras(Partida& p) {
    if (p.moldura.tratarEventos(p.window))
        p.jogo.telaMostrada = SEM_TELA;
    p.teclado.ler(p.window, lerControle());
    const bool segue = quadro(p.jogo, p.window, p.teclaPressionada, p.teclado.doControle());
    // The keys pressed since the last rule frame have been read.
    camada::quadroLido();
    if (!segue)
        return false;
    if (p.jogo.desenhou)
        p.window.display();
    if (p.moldura.acompanhar(p.window, p.jogo.telaCheia.ligado()))
        p.jogo.telaMostrada = SEM_TELA;
    seguirOBrowser(p);
    return true;
}

// Sound goes silent once the game ends, and everything it kept goes.
void terminar(Partida* p) {
    delete p;
    camada::mostrarFim();
}

EM_BOOL quadroDaTela(double agora, void* dados) {
    auto* p = static_cast<Partida*>(dados);
    const int devidos = p->compasso.devidos(agora);
    for (int k = 0; k < devidos; ++k)
        if (!quadroDeRegras(*p)) {
            terminar(p);
            return EM_FALSE;
        }
    return EM_TRUE;
}

// The rest of the start, once the pictures are in the file system.
void comecar(Partida* p) {
    carregarImagens(p->jogo);
    p->moldura.abrir(p->window);
    p->caixa = abrirCaixa();
    p->jogo.som = p->caixa.get();
    prepararJogo(p->jogo, static_cast<unsigned int>(std::time(nullptr)));
    emscripten_request_animation_frame_loop(quadroDaTela, p);
}

// One picture being fetched from the page's own folder into the file
// system, at the path the desktop reads it from; "ingles" is the English
// one to fetch in its place should the site lack it, or "".
struct Busca {
    Partida* partida;
    std::string caminho;
    std::string ingles;
};
void buscar(Partida* p, const std::string& caminho, const std::string& ingles);

void terminou(Busca* b) {
    Partida* p = b->partida;
    delete b;
    if (--p->buscando == 0)
        comecar(p);
}

void chegou(void* dados, void* arquivo, int tamanho) {
    auto* b = static_cast<Busca*>(dados);
    std::ofstream(b->caminho, std::ios::binary).write(static_cast<const char*>(arquivo), tamanho);
    terminou(b);
}

void faltou(void* dados) {
    auto* b = static_cast<Busca*>(dados);
    if (!b->ingles.empty())
        buscar(b->partida, b->ingles, "");
    terminou(b);
}

void buscar(Partida* p, const std::string& caminho, const std::string& ingles) {
    ++p->buscando;
    auto* b = new Busca{p, caminho, ingles};
    emscripten_async_wget_data(b->caminho.c_str(), b, chegou, faltou);
}

} // namespace

// The page has nothing in its file system at first: main chooses the
// language from the browser's, fetches that language's pictures (the
// English one where the site lacks one) and the icon, all at once, and the
// game starts when they are there; only the chosen language's are fetched.
// Without a sound device the page plays on in silence; the console is not
// the player's, so it says nothing of it.
int main() {
    auto* p = new Partida;
    p->jogo.idioma = escolherIdioma(camada::idiomasDoNavegador());
    mkdir("lib", 0755);
    if (!p->jogo.idioma.empty())
        mkdir(("lib/" + p->jogo.idioma).c_str(), 0755);
    // Counted as one until all are asked for, so that none ending at once
    // starts the game before the others are asked.
    ++p->buscando;
    for (const char* nome : IMAGENS_DO_JOGO) {
        const std::string ingles = std::string("lib/") + nome;
        if (p->jogo.idioma.empty())
            buscar(p, ingles, "");
        else
            buscar(p, "lib/" + p->jogo.idioma + "/" + nome, ingles);
    }
    buscar(p, "lib/icone.png", "");
    terminou(new Busca{p, "", ""});
    return 0;
}
