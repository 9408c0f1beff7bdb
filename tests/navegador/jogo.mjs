// Plays the page in a real browser, as tests/e2e/jogo.sh plays the desktop
// game: keys typed through the browser's own input, the picture read back
// from its screenshots.
//   node tests/navegador/jogo.mjs chromium|firefox SITE [CHECK...]
// SITE is the tree the zip holds (build/web/site). The screens are stand-ins
// with a coloured square in the field's top-right corner, so the checks know
// which screen is up without depending on the real art; one run plays the
// real images, to compare the menu pixel for pixel. Every wait is for the
// state a check needs, bounded by a generous deadline.
import { cpSync, mkdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { antes } from './antes.mjs';
import * as L from './leitura.mjs';
import { abrirChromium, abrirFirefox, executar, Falha, pausa, servir, TMP } from './navegador.mjs';

const [qual, site, ...escolhidas] = process.argv.slice(2);
if (!['chromium', 'firefox'].includes(qual) || !site) {
    console.error('usage: jogo.mjs chromium|firefox SITE [CHECK...]');
    process.exit(2);
}

// Where the paused panel's slot NOME lies on the field, [x, y]: the panel's
// place plus the slot's, as lib/pausa.h puts them (script/imagens moves the
// slots with the words).
function lugar(nome) {
    const h = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'lib', 'pausa.h'), 'utf8');
    const ler = (n) => h.match(new RegExp(`${n}\\((\\d+), (\\d+)\\)`)).slice(1, 3).map(Number);
    const [px, py] = ler('LUGAR_DO_PAINEL');
    const [x, y] = ler(nome);
    return [px + x, py + y];
}

const MARCA_MENU = 'ff00ff';
const MARCA_PERDEU = '00ffff';
const MARCA_VENCEU = 'ff8000';

// The stand-in screens beside the real ones: the site copied, its pictures
// replaced; and the site itself, as the zip holds it.
function sitios() {
    const raiz = join(TMP, 'sitios');
    const telas = join(raiz, 'telas');
    mkdirSync(raiz);
    cpSync(site, telas, { recursive: true, dereference: true });
    symlinkSync(site, join(raiz, 'real'));
    for (const [nome, marca, fundo] of [['menu', MARCA_MENU, 0x202020], ['game_over', MARCA_PERDEU, 0],
        ['game_win', MARCA_VENCEU, 0]]) {
        const png = new PNG({ width: 640, height: 480 });
        const m = parseInt(marca, 16);
        for (let y = 0; y < 480; y++)
            for (let x = 0; x < 640; x++) {
                const c = x >= 576 && y < 64 ? m : fundo;
                const i = 4 * (y * 640 + x);
                png.data[i] = c >> 16;
                png.data[i + 1] = (c >> 8) & 0xff;
                png.data[i + 2] = c & 0xff;
                png.data[i + 3] = 255;
            }
        writeFileSync(join(telas, 'lib', `${nome}.png`), PNG.sync.write(png));
    }
    return raiz;
}

// Lost before a check was done: that game is played again (five at most),
// as palco_rodada does. Thrown by falha() while perderCedo is set and the
// lost screen is up.
class Perdeu extends Error {}

let s; // the browser's session
let base; // the server's address
let perderCedo = false;

async function falha(texto) {
    if (perderCedo) {
        const q = await s.quadro();
        if (L.marca(q) === MARCA_PERDEU) throw new Perdeu(texto);
    }
    await s.falha(texto);
}
const ler = (f, ...args) => async () => f(await s.quadro(), ...args);
// espera(seconds, reading, wanted): waits until the reading is the wanted
// one (a string, or a test); the reading seen is returned.
async function espera(segundos, leitura, quer) {
    const teste = typeof quer === 'function' ? quer : (v) => String(v) === String(quer);
    const r = await s.espera(segundos, (q) => leitura(q), teste);
    return r.ok ? r.visto : Promise.reject(Object.assign(new Error('wait'), { visto: r.visto }));
}
// The same, failing with the message and what was seen.
async function esperaOu(segundos, leitura, quer, texto) {
    try {
        return await espera(segundos, leitura, quer);
    } catch (e) {
        if (!('visto' in e)) throw e;
        return falha(`${texto} (saw '${e.visto}')`);
    }
}
async function tocar(tecla) {
    await s.apertar(tecla);
    await s.soltar(tecla);
}
// Holds the key until the reading is the wanted one.
async function segurar(tecla, segundos, leitura, quer, texto) {
    await s.apertar(tecla);
    try {
        return await esperaOu(segundos, leitura, quer, texto);
    } finally {
        await s.soltar(tecla);
    }
}
// The reading changes from what it is now, within the time.
async function muda(segundos, leitura) {
    const antes = leitura(await s.quadro());
    try {
        await espera(segundos, leitura, (v) => v !== antes);
        return true;
    } catch (e) {
        if ('visto' in e) return false;
        throw e;
    }
}

const estado = () => s.avaliar(() => ({
    audio: window.__palco.audio.map((c) => c.state),
    inicios: window.__palco.inicios.length,
    ultimo: window.__palco.inicios[window.__palco.inicios.length - 1] || null,
    quadros: window.__palco.quadros,
}));

async function abrir(qualSitio = 'telas', opcoes = {}) {
    await s.carregar(`${base}${qualSitio}/`, { f: antes, arg: opcoes });
    const titulo = await s.avaliar(() => document.title);
    if (titulo !== 'Quadrilo') await falha(`the page's title is '${titulo}', not 'Quadrilo'`);
    if (qualSitio === 'telas') await esperaOu(60, L.marca, MARCA_MENU, 'the menu did not show');
}

// Return starts play: the menu goes, the blue paddle at the bottom centre,
// three red lives at the right edge.
async function comecar() {
    await segurar('Enter', 30, L.marca, '000000', 'Return did not start play');
    perderCedo = true;
    const q = await s.quadro();
    if (L.raquete(q) !== '120 199 0000ff') await falha(`paddle not blue at x 120..199: '${L.raquete(q)}'`);
    if (L.vidas(q) !== 3) await falha(`${L.vidas(q)} red life markers, not 3`);
}

// Escape ends the game: the canvas goes, and the page says it has ended
// and how to play again; no frame is drawn after.
async function sair() {
    perderCedo = false;
    await s.apertar('Escape');
    const limite = Date.now() + 30000;
    let fim;
    do {
        fim = await s.avaliar(() => {
            const c = document.querySelector('canvas');
            return { canvas: c ? !c.hidden && c.offsetParent !== null : false, texto: document.body.innerText.trim() };
        });
    } while ((fim.canvas || !/reload/i.test(fim.texto)) && Date.now() < limite && (await pausa(50), true));
    await s.soltar('Escape');
    if (fim.canvas || !/reload/i.test(fim.texto))
        await falha(`Escape did not end the game: canvas shown ${fim.canvas}, the page says '${fim.texto}'`);
    const antes = (await estado()).quadros;
    await pausa(500); // (some 30 frames: none of them may draw)
    const depois = (await estado()).quadros;
    if (depois !== antes) await falha(`${depois - antes} frames drawn after the game ended`);
    return fim.texto;
}

// Nothing in the console but what the game means to say (it says nothing).
async function consoleLimpo(onde) {
    if (s.console.length > 0) await falha(`the console, ${onde}: ${s.console.join(' | ')}`);
}

async function ateOFim(tecla, esq, dir) {
    await s.apertar(tecla);
    try {
        await esperaOu(30, L.raquete, (r) => new RegExp(`^${esq} ${dir} `).test(r),
            `${tecla} did not bring the paddle to x ${esq}..${dir}`);
        // Held on at the edge for frames more, it stays there.
        if (await muda(0.3, L.raquete)) await falha(`${tecla} took the paddle past the edge: '${L.raquete(await s.quadro())}'`);
    } finally {
        await s.soltar(tecla);
    }
}

// === The checks, each a game of its own.
const verificacoes = {
    // Menu, Return, the paddle, its colours, its marks, its edges; Escape's
    // ending.
    async primeira() {
        await abrir();
        await consoleLimpo('in the menu');
        s.ok("page 'Quadrilo' shows the menu");
        await comecar();
        s.ok('Return starts play: blue paddle at the bottom centre, three lives');
        await segurar('Digit2', 30, L.raquete, '120 199 00ff00', '2 did not make the paddle green');
        await segurar('Digit3', 30, L.raquete, '120 199 ffff00', '3 did not make the paddle yellow');
        await segurar('Digit1', 30, L.raquete, '120 199 0000ff', '1 did not make the paddle blue');
        s.ok('1 2 3 make the paddle blue, green, yellow');

        if (L.marcas(await s.quadro()) !== 0) await falha('dots on the paddle before C was pressed');
        await segurar('KeyC', 30, L.marcas, 1, 'C did not put one dot on the blue paddle');
        await segurar('Digit3', 30, L.marcas, 3, 'the yellow paddle does not carry three dots');
        await segurar('Digit2', 30, L.marcas, 2, 'the green paddle does not carry two dots');
        await segurar('Digit1', 30, L.marcas, 1, 'the blue paddle does not carry one dot');
        await segurar('KeyC', 30, L.marcas, 0, 'C again did not take the dots off');
        s.ok('C puts one, two, three dots on the blue, green, yellow paddle; C again takes them off');
        await ateOFim('ArrowLeft', 0, 79);
        await ateOFim('ArrowRight', 240, 319);
        s.ok('Left and Right move the paddle to the field\'s edges and stop there');
        await consoleLimpo('in play');
        const texto = await sair();
        s.ok(`Escape during play ends the game: '${texto}'`);
    },

    // The sound: off until the first key, which starts it; the cues reach
    // it; M silences them, and M again brings them back.
    async som() {
        await abrir();
        const antesDaTecla = await estado();
        // A browser keeps sound off until the page is played with; Firefox
        // counts the harness's focusing click as that.
        if (qual === 'chromium' && antesDaTecla.audio.includes('running'))
            await falha(`the sound runs before any key: ${antesDaTecla.audio}`);
        await comecar();
        s.ok('Return starts play: blue paddle at the bottom centre, three lives');

        // (Not a check a lost game spoils.)
        perderCedo = false;
        let e = await estado();
        for (let k = 0; k < 200 && !e.audio.includes('running'); k++) {
            await pausa(50);
            e = await estado();
        }
        if (!e.audio.includes('running')) await falha(`the first key did not start the sound: contexts ${JSON.stringify(e.audio)}`);
        perderCedo = true;
        const cues = e.inicios;
        await segurar('Digit2', 30, L.raquete, '120 199 00ff00', "2 did not make the paddle green");
        await esperaOu(30, async () => (await estado()).inicios, (n) => n > cues, 'no cue reached the sound when 2 painted the paddle');
        e = await estado();
        if (!(e.ultimo.pico > 0.01) || e.ultimo.comprimento < 100 || e.ultimo.estado !== 'running')
            await falha(`the cue of 2 is not sound: ${JSON.stringify(e.ultimo)}`);
        s.ok(`${qual === 'chromium' ? 'off before any key, the sound runs from the first key' : 'the sound runs from the focusing click'}; 2's cue reaches it (${e.ultimo.comprimento} samples at ${e.ultimo.taxa} Hz, peak ${e.ultimo.pico.toFixed(2)})`);
        await segurar('Digit1', 30, L.raquete, '120 199 0000ff', "1 did not make the paddle blue");

        // M: the sound off, so painting the paddle sounds nothing; M again.
        // Counted once two frames have read M.
        const antesDoM = (await estado()).quadros;
        await tocar('KeyM');
        await esperaOu(30, async () => (await estado()).quadros, (n) => n >= antesDoM + 2, 'play stood still after M');
        const mudo = (await estado()).inicios;
        await segurar('Digit3', 30, L.raquete, '120 199 ffff00', '3 did not make the paddle yellow');
        await segurar('Digit1', 30, L.raquete, '120 199 0000ff', '1 did not make the paddle blue');
        await muda(0.3, L.blocos);
        const depois = (await estado()).inicios;
        if (depois !== mudo) await falha(`after M, ${depois - mudo} cues still reached the sound`);
        await tocar('KeyM');
        await segurar('Digit2', 30, L.raquete, '120 199 00ff00', '2 did not make the paddle green');
        await esperaOu(30, async () => (await estado()).inicios, (n) => n > depois, 'after M again, 2 sounded nothing');
        await segurar('Digit1', 30, L.raquete, '120 199 0000ff', '1 did not make the paddle blue');
        s.ok('M silences the cues; M again brings them back');

        await sair();
    },

    // Falling blocks, and the lives lost one by one.
    async segunda() {
        await abrir();
        await comecar();
        const bloco = await esperaOu(30, L.blocos, (b) => b.startsWith('32 32 '), 'no 32x32 block in the play field');
        const cor = bloco.split(' ')[4];
        if (!['0000ff', '00ff00', 'ffff00'].includes(cor)) await falha(`block has colour ${cor}`);
        let anterior = Number(bloco.split(' ')[3]), quedas = 0;
        for (let k = 0; k < 50 && quedas < 3; k++) {
            const b = L.blocos(await s.quadro()).split(' ');
            if (b[0] === '32' && Number(b[3]) > anterior) quedas++;
            anterior = Number(b[3]);
        }
        if (quedas < 3) await falha(`blocks were seen to fall only ${quedas} times`);
        s.ok(`a ${cor} block falls down the play field`);
        perderCedo = false;
        const vistas = [3];
        await esperaOu(90, L.vidas, (v) => {
            if (v !== vistas[vistas.length - 1]) vistas.push(v);
            return v === 0;
        }, 'the lives never went to 0');
        if (vistas.join(' ') !== '3 2 1 0') await falha(`lives went ${vistas.join(' ')}, not 3 2 1 0`);
        await esperaOu(10, L.marca, MARCA_PERDEU, 'no lost screen once the lives are gone');
        s.ok('missed blocks take the lives one by one (3 2 1), then the lost screen shows');
        await sair();
        s.ok('Escape on the lost screen ends the game');
    },

    // A catch: the green paddle steered under the lowest block until it
    // catches one, which stands at the foot of the green column.
    async pegar() {
        await abrir();
        await comecar();
        await segurar('Digit2', 30, L.raquete, '120 199 00ff00', '2 did not make the paddle green');
        let segurada = null;
        const limite = Date.now() + 60000;
        let q;
        while (Date.now() < limite) {
            q = await s.quadro();
            if (L.nasColunas(q) > 0) break;
            const alvo = L.alvo(q), r = L.raquete(q);
            let quer = null;
            if (alvo >= 0 && r !== 'nenhuma') {
                const [esq, dir] = r.split(' ').map(Number);
                if (alvo < (esq + dir) / 2 - 12) quer = 'ArrowLeft';
                else if (alvo > (esq + dir) / 2 + 12) quer = 'ArrowRight';
            }
            if (quer !== segurada) {
                if (segurada) await s.soltar(segurada);
                if (quer) await s.apertar(quer);
                segurada = quer;
            }
        }
        if (segurada) await s.soltar(segurada);
        if (L.nasColunas(q) === 0) await falha('no block caught in 60 s');
        const [azul, verde, amarela] = [392, 432, 472].map((x) => L.hex(q.pixel(x, 438)));
        if (!['0000ff', '00ff00', 'ffff00'].includes(verde)) await falha(`no block at the foot of the green column: ${azul} ${verde} ${amarela}`);
        if (`${azul} ${amarela}` !== '000000 000000') await falha(`a block in the blue or yellow column: ${azul} ${verde} ${amarela}`);
        s.ok(`a ${verde} block caught by the green paddle stands at the foot of the green column`);
        await sair();
    },

    // Other page sizes: the field as large as fits, centred, on black bars;
    // play goes on there. The menu fills the field, so everything else not
    // black would be a bar drawn.
    async tamanhos() {
        await abrir();
        const tudo = (q) => L.aceso(q, 0, 0, q.largura, q.altura);
        await esperaOu(10, tudo, '640 480 0 0', 'at 640x480 the field does not fill the page');
        for (const [w, h, caixa] of [[1280, 720, '960 720 160 0'], [500, 700, '500 375 0 162'], [640, 480, '640 480 0 0']]) {
            await s.tamanho(w, h);
            await esperaOu(30, tudo, caixa, `at ${w}x${h} the field does not lie at '${caixa}' (W H X Y)`);
        }
        s.ok('at 1280x720 and 500x700 the field lies centred, as large as fits, on black bars');
        await s.tamanho(1280, 720);
        await esperaOu(30, tudo, '960 720 160 0', 'at 1280x720 the field does not lie at 160 0');
        enquadro = [160, 0, 960, 720];
        try {
            await comecar();
            await ateOFim('ArrowLeft', 0, 79);
            await ateOFim('ArrowRight', 240, 319);
            s.ok('at 1280x720 play goes on: the paddle from edge to edge of the field');
        } finally {
            enquadro = null;
        }
        await sair();
    },

    // F11 and Alt+Enter: the browser's full screen, the field letterboxed
    // at the screen's size, and back; play goes on across the switch.
    async cheia() {
        await abrir();
        const cheia = () => s.avaliar(() => !!(document.fullscreenElement || document.webkitFullscreenElement));
        const esperaCheia = async (quer, texto) => {
            for (let k = 0; k < 300; k++) {
                if ((await cheia()) === quer) return;
                await pausa(50);
            }
            await falha(texto);
        };
        const letterbox = async (onde) => {
            const [w, h] = await s.avaliar(() => [innerWidth, innerHeight]);
            const caixa = L.caixaEsperada(w, h);
            await esperaOu(30, (q) => L.aceso(q, 0, 0, q.largura, q.altura), caixa,
                `${onde}, the ${w}x${h} page's field does not lie at '${caixa}'`);
            return `${w}x${h}: ${caixa}`;
        };
        await s.tamanho(1000, 600);
        await letterbox('at 1000x600');
        await tocar('F11');
        await esperaCheia(true, 'F11 did not switch to full screen');
        const visto = await letterbox('in full screen');
        await tocar('F11');
        await esperaCheia(false, 'F11 again did not leave full screen');
        await letterbox('back from full screen');
        s.ok(`F11: full screen (field ${visto}) and back`);
        // Alt+Enter, Alt let go first: Return, still held alone for many
        // frames, starts nothing. Then again, back to the page.
        for (const [quer, onde] of [[true, 'switch to'], [false, 'leave']]) {
            await s.apertar('Alt');
            await s.apertar('Enter');
            await esperaCheia(quer, `Alt+Enter did not ${onde} full screen`);
            await s.soltar('Alt');
            await muda(0.5, L.blocos);
            await s.soltar('Enter');
            // The menu's mark, where the field lies at the page's size.
            const [w, h] = await s.avaliar(() => [innerWidth, innerHeight]);
            const [cw, ch, cx, cy] = L.caixaEsperada(w, h).split(' ').map(Number);
            const marca = L.marca(L.campo(await s.quadro(), cx, cy, cw, ch));
            if (marca !== MARCA_MENU) await falha(`Alt+Enter (to ${onde} full screen) started play (mark ${marca})`);
        }
        s.ok('Alt+Enter: full screen and back, play not started');
        await s.tamanho(640, 480);
        await comecar();
        await tocar('F11');
        await esperaCheia(true, 'F11 in play did not switch to full screen');
        // Read where the field lies on the full screen (Firefox's covers the
        // X server's screen; headless Chromium's keeps the page's size).
        const [w, h] = await s.avaliar(() => [innerWidth, innerHeight]);
        enquadro = L.caixaEsperada(w, h).split(' ').map(Number);
        [enquadro[0], enquadro[1], enquadro[2], enquadro[3]] = [enquadro[2], enquadro[3], enquadro[0], enquadro[1]];
        await s.apertar('ArrowRight');
        if (!(await muda(10, L.raquete))) await falha(`Right did not move the paddle in full screen (${w}x${h})`);
        await tocar('F11');
        await esperaCheia(false, 'F11 in play did not leave full screen');
        enquadro = null;
        await esperaOu(30, L.raquete, (r) => r.startsWith('240 319 '), 'Right held across the switch did not bring the paddle to the edge');
        await s.soltar('ArrowRight');
        s.ok('F11 in play: full screen and back, Right held across the switch moves the paddle to the edge');
        await sair();
    },

    // P: the paused panel over the field dimmed; nothing drawn while it
    // stands; M changes its word for the sound; P again plays on from there.
    async pausa() {
        const painel = PNG.sync.read(readFileSync(join(site, 'lib', 'pausa.png')));
        // Opaque pixels of the picture's rectangle that differ from the field's.
        const difere = (q, px, py, w, h, qx, qy) => {
            let n = 0;
            for (let y = 0; y < h; y++)
                for (let x = 0; x < w; x++) {
                    const i = 4 * ((py + y) * painel.width + px + x);
                    if (painel.data[i + 3] !== 255) continue;
                    const c = (painel.data[i] << 16) | (painel.data[i + 1] << 8) | painel.data[i + 2];
                    if (q.pixel(qx + x, qy + y) !== c) n++;
                }
            return n;
        };
        await abrir();
        await comecar();
        const bloco = await esperaOu(30, L.blocos, (b) => {
            const v = b.split(' ');
            return v[0] === '32' && v[1] === '32' && Number(v[3]) >= 72 && Number(v[3]) <= 160;
        }, 'no lone block high in the field');
        await tocar('KeyP');
        await esperaOu(30, (q) => difere(q, 0, 0, 480, 400, 80, 40), 0, 'P did not show the paused panel: pixels differ');
        perderCedo = false;
        const q = await s.quadro();
        if (L.raquete(q) !== '120 199 000055') await falha(`the field behind the panel is not dimmed (paddle '${L.raquete(q)}')`);
        s.ok('P pauses: the panel over the field dimmed');
        // It stands: in two seconds, some 120 frames, it is not drawn again
        // (the page keeps the canvas's picture).
        const quadros = (await estado()).quadros;
        await pausa(2000);
        const depois = (await estado()).quadros;
        if (depois !== quadros) await falha(`the paused screen was drawn ${depois - quadros} times in two seconds`);
        if (L.diferenca(q, await s.quadro()) !== 0) await falha('the paused screen changed');
        s.ok(`paused, the screen stands still: drawn ${depois - quadros} times in two seconds`);
        const som = lugar('LUGAR_DO_SOM');
        const palavra = (q2) => [difere(q2, 0, 400, 60, 30, ...som), difere(q2, 60, 400, 60, 30, ...som)];
        const [on, off] = palavra(q);
        if (!((on === 0) !== (off === 0))) await falha(`the sound's slot does not show one word alone (${on}, ${off} pixels off)`);
        await segurar('KeyM', 30, (q2) => palavra(q2)[on === 0 ? 1 : 0], 0, "M while paused did not change the panel's word for the sound");
        s.ok("M while paused changes the panel's word for the sound");
        const x = Number(bloco.split(' ')[2]);
        const coluna = (q2) => L.aceso(q2, x + 4, 0, 24, 430);
        const parada = coluna(await s.quadro());
        await tocar('KeyP');
        await esperaOu(30, coluna, (c) => c !== parada, 'P again: the block\'s column stood still');
        await esperaOu(30, L.vidas, 3, 'P again did not bring back play with 3 lives');
        s.ok('P again: play goes on');
        await sair();
    },

    // The stand-in pad: Start starts play, X A Y paint, the d-pad and the
    // stick move (the stick past its dead zone only), Start pauses, Back and
    // Start end the game.
    async controle() {
        await abrir('telas', {});
        const pad = (f, ...a) => s.avaliar(f, ...a);
        await pad(() => window.__palco.pad.ligar());
        // Until a key or a click starts the sound, the pad's player is told
        // to give one; where the browser runs the sound already (Firefox, once
        // focused by a click), nothing is said.
        const aviso = () => s.avaliar(() => {
            const a = document.getElementById('som');
            const ctx = window.__palco.audio[0];
            return { visto: !!a && !a.hidden, estado: ctx ? ctx.state : 'none' };
        });
        const dito = await esperaOu(10, aviso, (v) => v.visto === (v.estado === 'suspended'),
            'the note on sound does not follow the audio\'s state');
        s.ok(`a pad plugged in, the sound ${dito.estado}: ${dito.visto ? 'the note to press a key or click shows' : 'no note'}`);
        const botao = async (n, quer, texto) => {
            await pad((b) => window.__palco.pad.botao(b, true), n);
            try {
                return await esperaOu(30, L.raquete, quer, texto);
            } finally {
                await pad((b) => window.__palco.pad.botao(b, false), n);
            }
        };
        await pad(() => window.__palco.pad.botao(9, true));
        await esperaOu(30, L.marca, '000000', 'Start did not start play');
        await pad(() => window.__palco.pad.botao(9, false));
        perderCedo = true;
        await esperaOu(30, L.raquete, '120 199 0000ff', 'the paddle is not blue at the centre');
        await botao(0, '120 199 00ff00', 'A did not make the paddle green');
        await botao(3, '120 199 ffff00', 'Y did not make the paddle yellow');
        await botao(2, '120 199 0000ff', 'X did not make the paddle blue');
        s.ok('the pad: Start starts play; A, Y, X paint the paddle green, yellow, blue');
        await botao(15, (r) => r.startsWith('240 319 '), 'the d-pad\'s right did not bring the paddle to the edge');
        // Within the dead zone the stick leaves it; past it, it steers.
        await pad(() => window.__palco.pad.eixo(0, -0.3));
        await muda(0.5, L.blocos);
        const parada = L.raquete(await s.quadro());
        await pad(() => window.__palco.pad.eixo(0, 0));
        if (!parada.startsWith('240 319 ')) await falha(`the stick leaning 30 % moved the paddle: '${parada}'`);
        await pad(() => window.__palco.pad.eixo(0, -1));
        try {
            await esperaOu(30, L.raquete, (r) => r.startsWith('0 79 '), 'the stick did not bring the paddle to the left edge');
        } finally {
            await pad(() => window.__palco.pad.eixo(0, 0));
        }
        s.ok('the d-pad and the stick move the paddle; the stick within its dead zone does not');
        await pad(() => window.__palco.pad.botao(9, true));
        await esperaOu(30, L.raquete, '0 79 000055', 'Start did not pause play');
        perderCedo = false;
        await pad(() => window.__palco.pad.botao(9, false));
        await pad(() => window.__palco.pad.botao(8, true));
        await pad(() => window.__palco.pad.botao(9, true));
        const fim = await esperaOu(30, async () => s.avaliar(() => document.body.innerText.trim()), (t) => /reload/i.test(t),
            'Back and Start did not end the game');
        if (/for sound/.test(fim)) await falha(`the ended page still tells how to start the sound: '${fim}'`);
        s.ok(`Start pauses; Back and Start end the game: '${fim}'`);
    },

    // The real pictures: the menu is lib/menu.png, pixel for pixel.
    async imagens() {
        await abrir('real');
        const difere = (q) => L.foraDaImagem(q, join(site, 'lib', 'menu.png'));
        await esperaOu(60, difere, 0, 'the menu is not lib/menu.png, pixel for pixel: pixels differ');
        s.ok('the menu is lib/menu.png, pixel for pixel');
        await consoleLimpo('with the real pictures');
        await comecar();
        await sair();
    },

    // The browser's language: a German one shows lib/de/menu.png, pixel for
    // pixel, and the page fetched only German pictures (and the icon), none
    // of the English ones the site holds beside them.
    async idioma() {
        await abrir('real', { idiomas: ['de-DE', 'de', 'en-US'] });
        const difere = (q) => L.foraDaImagem(q, join(site, 'lib', 'de', 'menu.png'));
        await esperaOu(60, difere, 0, 'with German navigator.languages the menu is not lib/de/menu.png: pixels differ');
        const buscadas = await s.avaliar(() => performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname)
            .filter((c) => c.endsWith('.png')).sort());
        const inglesas = buscadas.filter((c) => /\/lib\/[^/]*\.png$/.test(c) && !c.endsWith('/icone.png'));
        if (inglesas.length > 0 || !buscadas.some((c) => c.endsWith('/lib/de/menu.png')))
            await falha(`in German the page fetched: ${buscadas.join(' ')}`);
        s.ok(`with German navigator.languages the menu is lib/de/menu.png, pixel for pixel; fetched ${buscadas.length} pictures, none English`);
        await consoleLimpo('in German');
        await comecar();
        await sair();
    },

    // A tap shorter than a frame: pressed and let go between two of the
    // page's frames (its display held meanwhile), it is seen.
    async toque() {
        await abrir('telas', { hz: 60 });
        await comecar();
        for (const [tecla, cor] of [['Digit2', '00ff00'], ['Digit3', 'ffff00'], ['Digit1', '0000ff']]) {
            await s.avaliar(() => window.__palco.tela.parar());
            const antes = await s.avaliar(() => window.__palco.tela.vsyncs);
            await tocar(tecla);
            const depois = await s.avaliar(() => window.__palco.tela.vsyncs);
            await s.avaliar(() => window.__palco.tela.seguir());
            if (depois !== antes) await falha(`${depois - antes} frames went by during the tap`);
            await esperaOu(30, L.raquete, `120 199 ${cor}`, `a tap of ${tecla} between two frames was lost`);
        }
        s.ok('taps of 2, 3, 1 between two frames paint the paddle');
        await sair();
    },

    // Rule steps at 60, 75, 120 and 144 Hz: a display of that rate, its frames at
    // exact steps of its own clock, driven frame by frame in play.
    async ritmo() {
        for (const hz of [60, 75, 120, 144]) {
            await abrir('telas', { hz });
            await comecar();
            await s.avaliar(() => window.__palco.tela.parar());
            // What one step draws, seen on the picture: a lone block falls
            // 8 pixels a step.
            let passo = null;
            for (let k = 0; k < 20 && passo === null; k++) {
                const b0 = L.blocos(await s.quadro()).split(' ');
                const n0 = await s.avaliar(() => window.__palco.tela.porVsync.length);
                await s.avaliar((n) => window.__palco.tela.avancar(n), Math.round(hz / 20));
                const b1 = L.blocos(await s.quadro()).split(' ');
                if (b0[0] !== '32' || b1[0] !== '32' || b0[1] !== '32' || b1[1] !== '32' || b0[2] !== b1[2]) continue;
                const porVsync = await s.avaliar((n) => window.__palco.tela.porVsync.slice(n), n0);
                passo = { quedas: (Number(b1[3]) - Number(b0[3])) / 8, chamadas: porVsync.reduce((a, b) => a + b, 0) };
            }
            if (passo === null) await falha(`at ${hz} Hz no lone block fell for 3 steps`);
            // (Above 60 Hz a frame may fall on a step's boundary, so three
            // steps' time may hold one more or less.)
            const esperados = (Math.round(hz / 20) * 60) / hz;
            if (Math.abs(passo.quedas - esperados) > (hz === 60 ? 0 : 1) || passo.quedas < 2 || passo.chamadas % passo.quedas !== 0)
                await falha(`at ${hz} Hz ${Math.round(hz / 20)} frames moved a block ${passo.quedas} steps with ${passo.chamadas} WebGL calls`);
            const porPasso = passo.chamadas / passo.quedas;
            const segundos = 2;
            const n0 = await s.avaliar(() => window.__palco.tela.porVsync.length);
            await s.avaliar((n) => window.__palco.tela.avancar(n), segundos * hz);
            const porVsync = await s.avaliar((n) => window.__palco.tela.porVsync.slice(n), n0);
            if (L.marca(await s.quadro()) === MARCA_PERDEU) await falha(`at ${hz} Hz the game was lost while counting`);
            const passos = porVsync.map((c) => c / porPasso);
            const total = passos.reduce((a, b) => a + b, 0);
            const tipos = {};
            for (const p of passos) tipos[p] = (tipos[p] || 0) + 1;
            // The steps keep to the display's clock: after every frame, the
            // steps played are the clock's 60 a second within one (a count
            // over the window alone may be one off where its ends cut). The
            // rate: steps between the first and the last frame that played
            // one, over the time between them.
            let soma = 0, desvio = 0, primeiro = -1, ultimo = -1;
            passos.forEach((p, k) => {
                soma += p;
                if (p > 0) {
                    if (primeiro < 0) primeiro = k;
                    ultimo = k;
                }
                desvio = Math.max(desvio, Math.abs(soma - ((k + 1) * 60) / hz));
            });
            const taxa = ((total - passos[primeiro]) * hz) / (ultimo - primeiro);
            ritmos[hz] = { taxa, tipos, desvio };
            if (desvio > 1 || passos.some((p) => p !== Math.round(p)))
                await falha(`at ${hz} Hz ${total} steps in ${segundos} s, ${desvio.toFixed(2)} steps off the clock at worst; frames by steps: ${JSON.stringify(tipos)}`);
            // At 60 Hz one step a frame; faster, none or one, never two.
            const quer = hz === 60 ? ['1'] : ['0', '1'];
            if (Object.keys(tipos).some((k) => !quer.includes(k)))
                await falha(`at ${hz} Hz frames by steps ${JSON.stringify(tipos)}: a frame carried other than ${quer.join(' or ')}`);
            s.ok(`at ${hz} Hz: ${taxa.toFixed(3)} steps a second (${total} in ${segundos} s, at worst ${desvio.toFixed(2)} off the clock), frames by steps ${JSON.stringify(tipos)}`);
            await s.avaliar(() => window.__palco.tela.seguir());
            await sair();
        }
    },
};
const ritmos = {};
export { verificacoes, ritmos };

// The field's picture: where the page's picture holds it (enquadro, W H X Y
// of tamanhos), or the page's picture itself.
let enquadro = null;
async function quadroDoCampo() {
    const q = await s.quadroInteiro();
    return enquadro ? L.campo(q, ...enquadro) : q;
}

async function principal() {
    const lista = escolhidas.length > 0 ? escolhidas : Object.keys(verificacoes);
    base = await servir(sitios());
    s = await (qual === 'chromium' ? abrirChromium() : abrirFirefox());
    s.quadroInteiro = s.quadro;
    s.quadro = quadroDoCampo;
    for (const nome of lista) {
        if (!verificacoes[nome]) throw new Error(`no check named '${nome}'`);
        for (let tentativa = 1; ; tentativa++) {
            perderCedo = false;
            enquadro = null;
            try {
                await s.tamanho(640, 480);
                await verificacoes[nome]();
                await consoleLimpo(`in '${nome}'`);
                break;
            } catch (e) {
                if (e instanceof Perdeu && tentativa === 5)
                    throw new Falha(`${s.nome}: ${e.message} (five games, each lost while this check waited)`);
                if (!(e instanceof Perdeu)) throw e;
                console.log(`note: game ${tentativa} was lost before the checks of '${nome}' were done: ${e.message}`);
            }
            // Keys held when a check gave up are let go.
            for (const t of ['ArrowLeft', 'ArrowRight', 'Alt']) await s.soltar(t).catch(() => {});
        }
    }
    console.log(`all checks passed in ${qual} (${((Date.now() - s.inicio) / 1000).toFixed(1)} s)`);
}

await executar(principal);
