#ifndef QUADRILO_JOGO_H
#define QUADRILO_JOGO_H

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <vector>

#include "lib/classes.h"
#include "lib/fila.h"
#include "lib/interruptor.h"
#include "lib/lote.h"
#include "lib/som.h"

// Game states.
const int MENU = 0;
const int JOGANDO = 1;
const int PERDEU = 2;
const int VENCEU = 3;
const int SEM_TELA = -1; // no still screen shown: the next frame draws
const int PAUSADO = 4;   // the paused screen, a still screen over play (the state stays JOGANDO)

// Everything one run of the game keeps, in the order it is built: the play
// objects, then the screen images, then the state.
struct Jogo {
    int i = 0;          // spawn cursor: the slot the next block goes to
    float timer = 0.0f; // play time since the last spawn, in steps of 1/60
    int ativos = 0;     // slots that have received a block; they stay in play after the cursor wraps
    Player p1;
    Bloco Blocos[10];
    Fila<Bloco> fila_1;
    Fila<Bloco> fila_2;
    Fila<Bloco> fila_3;
    Bloco Vidas[3];
    std::string idioma; // the pictures' language: its folder in lib/, "" for English (lib/idioma.h)
    sf::Texture game_over;
    sf::Texture game_win;
    sf::Texture game_menu;
    sf::Texture game_pausa; // the paused screen's panel and its two words (lib/pausa.h)
    // The menu and the paused screen's picture with the pad's buttons in
    // place of the keys, read the first time a pad player's press needs
    // them: a keyboard player never reads them. One that cannot be read
    // leaves the keys' picture in its place.
    sf::Texture menu_controle;
    sf::Texture pausa_controle;
    bool leuMenuControle = false;
    bool leuPausaControle = false;
    // The menu and the paused screen show the pad's buttons, not the keys:
    // the last new press came from the pad.
    bool botoesDoControle = false;
    // The lost and won screens' files, read at start and decoded the first
    // time the screen shows; most games never show one of the two.
    std::vector<char> arquivo_over;
    std::vector<char> arquivo_win;
    std::vector<char> arquivo_pausa; // decoded when play first pauses
    sf::Sprite over;
    sf::Sprite win;
    sf::Sprite menu;
    sf::Sprite painel;
    int gameState = MENU;
    Interruptor marcas;        // dots on the blocks and the paddle, switched by C
    Interruptor mudo;          // M: the sound off, and on again
    Interruptor telaCheia;     // F11 or Alt+Enter: full screen, and back (main switches the window)
    Interruptor pausa;         // P, Pause or the pad's Start, in play: the rules stand still, and go on
    bool enterDaTroca = false; // Return, held since it switched the screen with Alt: it starts nothing
    Som* som = nullptr;        // what plays the cues; none plays nothing
    // The still screen (MENU, PERDEU, VENCEU or PAUSADO) the window shows, drawn and
    // shown: nothing on it moves, so frames draw it no more and main shows
    // nothing new. Main puts SEM_TELA back whenever the window may have lost
    // its picture (a new size, a new window, uncovered).
    int telaMostrada = SEM_TELA;
    bool desenhou = true; // the last frame drew a picture, for main to show
    Lote lote;            // what a frame of play draws, in one call
};

// Every picture the game reads through lerImagem, by its name in lib/ and in
// each language's folder: the page fetches these before its first frame
// (web/principal.cpp). The last two are the menu and the paused panel with
// the pad's buttons.
const char* const IMAGENS_DO_JOGO[] = {"menu.png",     "pausa.png",         "game_over.png",
                                       "game_win.png", "menu_controle.png", "pausa_controle.png"};

// A picture's file in the game's language, lib/<idioma>/<nome>, relative to
// the working directory; the English one, lib/<nome>, when the game is in
// English or the language's is missing or empty. Empty when neither is there.
std::vector<char> lerImagem(const Jogo& jogo, const char* nome);

// The four pictures (the menu, the lost and won screens, the paused screen's
// panel), read through lerImagem; the menu is decoded now, the others when
// they first show. A language's picture that does not decode gives way to
// the English one. An image that cannot be read leaves its screen black,
// and the paused screen without its panel. The pad's two are read later,
// if ever (menu_controle, pausa_controle).
void carregarImagens(Jogo& jogo);

// Seeds the spawner and stands the life markers up.
void prepararJogo(Jogo& jogo, unsigned int semente);

// One frame, everything but display(): Escape, the switches (C, M, F11 or
// Alt+Enter, and the pause in play), clear, menu, play step or the paused
// screen, the outcome checks, and the frame's cues to the sound unless it is
// muted. False when Escape ends the game. A frame of a still screen already
// shown draws nothing (desenhou is false then). doControle: the last new
// press came from the pad (Aparelho, lib/teclado.h), and the menu and the
// paused screen show its buttons; a change draws the still screen again.
bool quadro(Jogo& jogo, sf::RenderWindow& window, const Teclado& teclaPressionada, bool doControle = false);

// The rules of one frame of play: spawn, fall, miss, catch, steer, draw (with
// the marks when they are on). Gives what was heard in it: catches by column,
// a life lost, the paddle's new colour.
Deixas passoDeJogo(Jogo& jogo, sf::RenderWindow& window, const Teclado& teclaPressionada);

// The field as play left it (blocks, lives, columns, marks when on, the
// paddle), into the batch, changing nothing of the game.
void desenharCampo(Jogo& jogo, Lote& lote);

// The paused screen: the field dimmed, the panel with the controls over it,
// and whether the marks and the sound are on.
void desenharPausa(Jogo& jogo, sf::RenderWindow& window);

// Lost when no life is left, won when all three columns are complete; the won
// screen is drawn last, so it wins a tie. Drawn only in a frame that draws.
void verificarDesfecho(Jogo& jogo, sf::RenderWindow& window);

// A full-field screen: the image from the field's top-left corner on black,
// at the field's scale, filtered when that scale is a fraction.
void DesenharTela(sf::Sprite& sprite, sf::Texture& texture, sf::RenderWindow& window);

#endif
