#include "lib/jogo.h"

#include "lib/pausa.h"
#include "lib/tela.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<char> lerArquivo(const char* caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A screen's picture decoded the first time it is shown. Held decoded from
// the start, the two outcome screens would be some 2.4 MB that play never
// uses. A language's picture that does not decode (cut short, not a
// picture) is replaced by the English one, never by a blank screen.
void revelar(const Jogo& jogo, sf::Texture& textura, std::vector<char>& arquivo, const char* nome) {
    if (arquivo.empty())
        return;
    if (!textura.loadFromMemory(arquivo.data(), arquivo.size()) && !jogo.idioma.empty()) {
        const std::vector<char> ingles = lerArquivo((std::string("lib/") + nome).c_str());
        if (!ingles.empty())
            textura.loadFromMemory(ingles.data(), ingles.size());
    }
    std::vector<char>().swap(arquivo);
}

// A pad's picture, read and decoded the first time it is asked for; then as
// it came out, empty when it could not be read.
sf::Texture& lerUmaVez(const Jogo& jogo, sf::Texture& textura, bool& leu, const char* nome) {
    if (!leu) {
        leu = true;
        std::vector<char> arquivo = lerImagem(jogo, nome);
        revelar(jogo, textura, arquivo, nome);
    }
    return textura;
}

// The menu's picture this frame: the pad's while the pad pressed last, unless
// it cannot be read. The frame that leaves the menu draws it under play as it
// was shown, without reading the pad's for that frame alone.
sf::Texture& texturaDoMenu(Jogo& jogo, bool saindo) {
    if (jogo.botoesDoControle && (!saindo || jogo.leuMenuControle)) {
        sf::Texture& botoes = lerUmaVez(jogo, jogo.menu_controle, jogo.leuMenuControle, "menu_controle.png");
        if (botoes.getSize().x != 0)
            return botoes;
    }
    return jogo.game_menu;
}

// The paused screen's picture: the pad's while the pad pressed last, unless
// it cannot be read.
sf::Texture& texturaDaPausa(Jogo& jogo) {
    if (jogo.botoesDoControle) {
        sf::Texture& botoes = lerUmaVez(jogo, jogo.pausa_controle, jogo.leuPausaControle, "pausa_controle.png");
        if (botoes.getSize().x != 0)
            return botoes;
    }
    revelar(jogo, jogo.game_pausa, jogo.arquivo_pausa, "pausa.png");
    return jogo.game_pausa;
}

} // namespace

std::vector<char> lerImagem(const Jogo& jogo, const char* nome) {
    if (!jogo.idioma.empty()) {
        std::vector<char> arquivo = lerArquivo(("lib/" + jogo.idioma + "/" + nome).c_str());
        if (!arquivo.empty())
            return arquivo;
    }
    return lerArquivo((std::string("lib/") + nome).c_str());
}

void carregarImagens(Jogo& jogo) {
    jogo.arquivo_over = lerImagem(jogo, "game_over.png");
    jogo.arquivo_win = lerImagem(jogo, "game_win.png");
    jogo.arquivo_pausa = lerImagem(jogo, "pausa.png");
    std::vector<char> menu = lerImagem(jogo, "menu.png");
    revelar(jogo, jogo.game_menu, menu, "menu.png");
}

void prepararJogo(Jogo& jogo, unsigned int semente) {
    std::srand(semente);
    jogo.Vidas[0].setPos(588, 418);
    jogo.Vidas[1].setPos(588, 378);
    jogo.Vidas[2].setPos(588, 338);
    for (Bloco& vida : jogo.Vidas)
        vida.setTipo(4);
}

namespace {

bool terminado(const Jogo& jogo) { return jogo.gameState == PERDEU || jogo.gameState == VENCEU; }

// M silences at once, a cue still sounding included. True when it switched.
bool lerTeclaDoSom(Jogo& jogo, const Teclado& teclaPressionada) {
    const bool trocou = jogo.mudo.ler(teclaPressionada(sf::Keyboard::M));
    if (trocou && jogo.mudo.ligado() && jogo.som != nullptr)
        jogo.som->calar();
    return trocou;
}

// P, Pause or the pad's Start pauses play and, pressed again, lets it go on;
// elsewhere it does nothing. It is read in every state all the same, so that
// Start held down from the menu (where it starts play) does not also pause
// the play it started. Pausing quiets the cues still sounding (calar glides
// them down, without a click), and each way has a cue of its own.
void lerTeclaDaPausa(Jogo& jogo, const Teclado& teclaPressionada, Deixas& deixas) {
    const bool segurada = teclaPressionada(sf::Keyboard::P) || teclaPressionada(sf::Keyboard::Pause);
    if (!jogo.pausa.ler(segurada, jogo.gameState == JOGANDO))
        return;
    if (jogo.pausa.ligado() && jogo.som != nullptr)
        jogo.som->calar();
    deixas.Adicionar(jogo.pausa.ligado() ? Deixa::PAUSA : Deixa::RETOMADA);
}

// The still screen this frame shows, if any.
int telaParada(const Jogo& jogo) {
    if (jogo.gameState != JOGANDO)
        return jogo.gameState;
    return jogo.pausa.ligado() ? PAUSADO : SEM_TELA;
}

// F11, or Return with Alt held: the screen's switch. A Return that switched
// stays the switch's until it is let go, whichever key goes up first, so
// Alt+Enter in the menu never also starts play. True when Return is held
// otherwise (read only where it can start play or switch).
bool lerTeclaDaTela(Jogo& jogo, const Teclado& teclaPressionada) {
    const bool alt = teclaPressionada(sf::Keyboard::LAlt) || teclaPressionada(sf::Keyboard::RAlt);
    const bool enter = (alt || jogo.enterDaTroca || jogo.gameState == MENU) && teclaPressionada(sf::Keyboard::Return);
    jogo.enterDaTroca = enter && (alt || jogo.enterDaTroca);
    jogo.telaCheia.ler(teclaPressionada(sf::Keyboard::F11) || (alt && enter));
    return enter && !jogo.enterDaTroca;
}

void tocar(const Jogo& jogo, const Deixas& deixas) {
    if (jogo.som == nullptr || jogo.mudo.ligado() || deixas.vazia())
        return;
    for (int d = 0; d < N_DEIXAS; ++d)
        if (deixas.tem(static_cast<Deixa>(d)))
            jogo.som->tocar(static_cast<Deixa>(d));
}

} // namespace

bool quadro(Jogo& jogo, sf::RenderWindow& window, const Teclado& teclaPressionada, bool doControle) {
    if (teclaPressionada(sf::Keyboard::Escape)) {
        jogo.desenhou = false;
        return false;
    }
    const bool marcas = jogo.marcas.ler(teclaPressionada(sf::Keyboard::C));
    const bool som = lerTeclaDoSom(jogo, teclaPressionada);
    const bool enter = lerTeclaDaTela(jogo, teclaPressionada);
    Deixas deixas;
    lerTeclaDaPausa(jogo, teclaPressionada, deixas);
    // The paused screen tells whether the marks and the sound are on.
    if (jogo.pausa.ligado() && (marcas || som))
        jogo.telaMostrada = SEM_TELA;
    const int tela = telaParada(jogo);
    // The menu and the paused screen show the controls of the hand that
    // pressed last; the outcome screens have none.
    if (doControle != jogo.botoesDoControle) {
        jogo.botoesDoControle = doControle;
        if (tela == MENU || tela == PAUSADO)
            jogo.telaMostrada = SEM_TELA;
    }
    // The frame that leaves the menu draws play over it, as every frame of
    // play draws; a still screen is drawn once.
    jogo.desenhou = tela == SEM_TELA || jogo.telaMostrada != tela || (jogo.gameState == MENU && enter);
    if (jogo.desenhou)
        window.clear(sf::Color::Black);
    if (jogo.gameState == MENU) {
        if (jogo.desenhou)
            DesenharTela(jogo.menu, texturaDoMenu(jogo, enter), window);
        if (enter) {
            jogo.gameState = JOGANDO;
            deixas.Adicionar(Deixa::COMECO);
            // Drawn for the last time: there is no way back to the menu.
            jogo.game_menu = sf::Texture();
            jogo.menu_controle = sf::Texture();
        }
    }
    // Straight after the menu, so play starts in the frame Return is seen.
    const bool jogava = jogo.gameState == JOGANDO && !jogo.pausa.ligado();
    if (jogava)
        deixas.Juntar(passoDeJogo(jogo, window, teclaPressionada));
    else if (tela == PAUSADO && jogo.desenhou)
        desenharPausa(jogo, window);
    verificarDesfecho(jogo, window);
    // The frame that ends the game sounds its outcome only: the last miss or
    // the last catch is part of it. The won screen wins a tie here too.
    if (jogava && terminado(jogo)) {
        deixas.limpar();
        deixas.Adicionar(jogo.gameState == VENCEU ? Deixa::VITORIA : Deixa::DERROTA);
    }
    tocar(jogo, deixas);
    jogo.telaMostrada = telaParada(jogo);
    return true;
}

namespace {

// A new block of a random kind at one of ten places across the field. The
// kind is drawn before the place.
void gerarBloco(Jogo& jogo) {
    if (jogo.i == 9)
        jogo.i = 0;
    const int tipo = std::rand() % 3 + 1;
    const int k = std::rand() % 10 + 1;
    const float pos = static_cast<float>(k / 10.5);
    jogo.Blocos[jogo.i] = Bloco(tipo, pos);
    jogo.timer = 0;
    ++jogo.i;
    jogo.ativos = std::max(jogo.ativos, jogo.i);
}

// The dots of the falling blocks and of the columns, together: none of these
// blocks overlaps another, and the paddle comes after them. A
// pool block caught into a column is left out: it lies under its copy there.
void desenharMarcasDosBlocos(const Jogo& jogo, Lote& lote) {
    Marcas marcas;
    for (int j = 0; j < jogo.ativos; ++j)
        if (jogo.Blocos[j].x() < J_LARGURA)
            marcas.Juntar(jogo.Blocos[j]);
    jogo.fila_1.JuntarMarcas(marcas);
    jogo.fila_2.JuntarMarcas(marcas);
    jogo.fila_3.JuntarMarcas(marcas);
    marcas.Desenhar(lote);
}

} // namespace

Deixas passoDeJogo(Jogo& jogo, sf::RenderWindow& window, const Teclado& teclaPressionada) {
    Deixas deixas;
    Lote& lote = jogo.lote;
    lote.limpar();
    jogo.timer = static_cast<float>(jogo.timer + 1.0 / 60);
    if (jogo.timer > 0.9)
        gerarBloco(jogo);

    // Every slot that ever received a block stays in play, also after the
    // cursor wraps: a block still falling there must be caught or missed.
    for (int j = 0; j < jogo.ativos; ++j) {
        Bloco& bloco = jogo.Blocos[j];
        bloco.update();
        const int vidas = jogo.p1.getVidas();
        bloco.Caiu(jogo.p1);
        if (jogo.p1.getVidas() < vidas)
            deixas.Adicionar(Deixa::VIDA);
        // The catch rule says whether it caught the block, into the column
        // of the paddle's colour: the cue follows what the rule did.
        bool pegou = false;
        if (jogo.p1.getTipo() == 1)
            pegou = colocaNaFila(jogo.p1, bloco, jogo.fila_1);
        if (jogo.p1.getTipo() == 2)
            pegou = colocaNaFila(jogo.p1, bloco, jogo.fila_2);
        if (jogo.p1.getTipo() == 3)
            pegou = colocaNaFila(jogo.p1, bloco, jogo.fila_3);
        if (pegou)
            deixas.Adicionar(deixaDePegar(jogo.p1.getTipo()));
    }

    const int tipo = jogo.p1.getTipo();
    jogo.p1.updateMov(teclaPressionada);
    if (jogo.p1.getTipo() != tipo && jogo.p1.getTipo() >= 1 && jogo.p1.getTipo() <= 3)
        deixas.Adicionar(deixaDeCor(jogo.p1.getTipo()));
    desenharCampo(jogo, lote);
    lote.Desenhar(window);
    return deixas;
}

void desenharCampo(Jogo& jogo, Lote& lote) {
    for (int j = 0; j < jogo.ativos; ++j)
        jogo.Blocos[j].Desenhar(lote);
    DesenharVidas(jogo.p1, jogo.Vidas, lote);
    jogo.fila_1.Desenhar(lote);
    jogo.fila_2.Desenhar(lote);
    jogo.fila_3.Desenhar(lote);
    if (jogo.marcas.ligado())
        desenharMarcasDosBlocos(jogo, lote);
    jogo.p1.Desenhar(lote);
    if (jogo.marcas.ligado())
        DesenharMarca(jogo.p1, lote);
}

namespace {

// One piece of the paused screen's picture, at a place on the field.
void desenharPeca(Jogo& jogo, sf::RenderWindow& window, const sf::Texture& textura, const sf::IntRect& peca,
                  sf::Vector2f lugar) {
    jogo.painel.setTexture(textura);
    jogo.painel.setTextureRect(peca);
    jogo.painel.setPosition(lugar);
    window.draw(jogo.painel);
}

} // namespace

void desenharPausa(Jogo& jogo, sf::RenderWindow& window) {
    jogo.lote.limpar();
    desenharCampo(jogo, jogo.lote);
    jogo.lote.Desenhar(window);
    // Dimmed to about a third, so the field stays there to be seen, behind
    // the panel, and plainly not in play.
    sf::RectangleShape veu(sf::Vector2f(LARGURA, ALTURA));
    veu.setFillColor(sf::Color(0, 0, 0, 170));
    window.draw(veu);
    sf::Texture& textura = texturaDaPausa(jogo);
    // Without its picture a piece would be drawn as a plain white box.
    if (textura.getSize().x == 0)
        return;
    textura.setSmooth(!escalaInteira(window));
    desenharPeca(jogo, window, textura, PAINEL, LUGAR_DO_PAINEL);
    const auto palavra = [](bool ligado) { return ligado ? PALAVRA_LIGADO : PALAVRA_DESLIGADO; };
    desenharPeca(jogo, window, textura, palavra(jogo.marcas.ligado()), LUGAR_DO_PAINEL + LUGAR_DAS_MARCAS);
    desenharPeca(jogo, window, textura, palavra(!jogo.mudo.ligado()), LUGAR_DO_PAINEL + LUGAR_DO_SOM);
}

void verificarDesfecho(Jogo& jogo, sf::RenderWindow& window) {
    if (jogo.p1.getVidas() < 1 || jogo.gameState == PERDEU) {
        jogo.gameState = PERDEU;
        if (jogo.desenhou) {
            revelar(jogo, jogo.game_over, jogo.arquivo_over, "game_over.png");
            DesenharTela(jogo.over, jogo.game_over, window);
        }
    }
    if ((jogo.fila_1.filaCompleta() && jogo.fila_2.filaCompleta() && jogo.fila_3.filaCompleta()) ||
        jogo.gameState == VENCEU) {
        jogo.gameState = VENCEU;
        if (jogo.desenhou) {
            revelar(jogo, jogo.game_win, jogo.arquivo_win, "game_win.png");
            DesenharTela(jogo.win, jogo.game_win, window);
        }
    }
}

void DesenharTela(sf::Sprite& sprite, sf::Texture& texture, sf::RenderWindow& window) {
    window.clear(sf::Color::Black);
    // Scaled by a whole number the picture stays exact and crisp, pixel for
    // pixel; by a fraction, the nearest pixel would make strokes one and two
    // pixels wide by turns, so it is filtered. At the first size, filtering
    // would change no pixel, but cost the software renderer a third more.
    texture.setSmooth(!escalaInteira(window));
    sprite.setTexture(texture, false);
    window.draw(sprite);
}
