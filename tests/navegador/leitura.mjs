// What a player reads off the page's picture, as palco/leitura.cpp reads
// the desktop window's: the paddle, the falling blocks, the lives, the
// columns. Only the picture is used, never the game's state. Every reading
// is of the 640 x 480 field (campo() takes it out of a larger picture).
import { readFileSync } from 'node:fs';
import { PNG } from 'pngjs';
import { Quadro } from './navegador.mjs';

const LINHA_DA_RAQUETE = 452; // the paddle covers rows 450 to 469
const CAMPO = 340; // the play field, with a margin

const escuro = (cor) => ((cor >> 16) & 0xff) < 96 && ((cor >> 8) & 0xff) < 96 && (cor & 0xff) < 96;

// The field lying at x0 y0, largura x altura, in a larger or smaller
// picture, each pixel from the one under its centre.
export function campo(q, x0, y0, largura, altura) {
    const f = Object.create(Quadro.prototype);
    f.largura = 640;
    f.altura = 480;
    f.dados = Buffer.alloc(640 * 480 * 4);
    for (let y = 0; y < 480; y++) {
        const oy = y0 + Math.floor(((2 * y + 1) * altura) / 960);
        for (let x = 0; x < 640; x++) {
            const c = q.pixel(x0 + Math.floor(((2 * x + 1) * largura) / 1280), oy);
            const i = 4 * (y * 640 + x);
            f.dados[i] = c >> 16;
            f.dados[i + 1] = (c >> 8) & 0xff;
            f.dados[i + 2] = c & 0xff;
        }
    }
    return f;
}

// The paddle's row: a run of one colour at least 60 pixels wide in the
// field, read near its top edge, above the marks on its middle. "L R COLOUR"
// or "nenhuma".
export function raquete(q) {
    let r = 'nenhuma';
    let inicio = 0;
    for (let x = 1; x <= CAMPO; x++) {
        if (x < CAMPO && q.pixel(x, LINHA_DA_RAQUETE) === q.pixel(inicio, LINHA_DA_RAQUETE)) continue;
        const cor = q.pixel(inicio, LINHA_DA_RAQUETE);
        if (cor !== 0 && x - inicio >= 60) r = `${inicio} ${x - 1} ${hex6(cor)}`;
        inicio = x;
    }
    return r;
}

const hex6 = (c) => c.toString(16).padStart(6, '0');

// Everything not black in a rectangle: "W H X Y", "0 0 0 0" for nothing.
export function aceso(q, xr, yr, largura, altura) {
    let x0 = xr + largura, y0 = yr + altura, x1 = -1, y1 = -1;
    for (let y = yr; y < yr + altura; y++)
        for (let x = xr; x < xr + largura; x++)
            if (q.pixel(x, y) !== 0) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
    return x1 < 0 ? '0 0 0 0' : `${x1 - x0 + 1} ${y1 - y0 + 1} ${x0} ${y0}`;
}

// Everything drawn in the play field above the paddle, with the colour of
// its top-left corner: "W H X Y COLOUR" (a lone block: "32 32 X Y COLOUR").
export function blocos(q) {
    const c = aceso(q, 0, 0, CAMPO, 430);
    const [, , x, y] = c.split(' ').map(Number);
    return `${c} ${hex6(q.pixel(x, y))}`;
}

// The red markers at the right edge.
export const vidas = (q) => [418, 378, 338].filter((y) => q.pixel(588, y) === 0xff0000).length;

// Dark dots on the paddle (the colour-blind marks), as separate patches.
export function marcas(q) {
    const r = raquete(q);
    if (r === 'nenhuma') return 0;
    const [esq, dir] = r.split(' ').map(Number);
    const largura = dir - esq + 1, altura = 20;
    const visto = new Uint8Array(largura * altura);
    let manchas = 0;
    for (let y0 = 0; y0 < altura; y0++)
        for (let x0 = 0; x0 < largura; x0++) {
            if (visto[y0 * largura + x0] || !escuro(q.pixel(esq + x0, 450 + y0))) continue;
            manchas++;
            const pilha = [[x0, y0]];
            visto[y0 * largura + x0] = 1;
            while (pilha.length > 0) {
                const [x, y] = pilha.pop();
                for (const [vx, vy] of [[x + 1, y], [x - 1, y], [x, y + 1], [x, y - 1]]) {
                    if (vx < 0 || vy < 0 || vx >= largura || vy >= altura || visto[vy * largura + vx]) continue;
                    if (escuro(q.pixel(esq + vx, 450 + vy))) {
                        visto[vy * largura + vx] = 1;
                        pilha.push([vx, vy]);
                    }
                }
            }
        }
    return manchas;
}

// Centre x of the lowest block still above the paddle, or -1.
export function alvo(q) {
    for (let y = 444; y >= 0; y -= 4) {
        let esq = -1, dir = -1;
        for (let x = 0; x < 320; x++)
            if (q.pixel(x, y) !== 0) {
                if (esq < 0) esq = x;
                dir = x;
            }
        if (esq >= 0) return Math.floor((esq + dir) / 2);
    }
    return -1;
}

// Blocks standing in the three columns, 0 to 30.
export function nasColunas(q) {
    let n = 0;
    for (const x of [392, 432, 472])
        for (let y = 438; y >= 60 && q.pixel(x, y) !== 0; y -= 42) n++;
    return n;
}

// The screen up, by the colour at (620, 20) of the field.
export const marca = (q) => hex6(q.pixel(620, 20));

// The field in a picture of any size, for the game's own letterbox: the
// largest 4:3 rectangle that fits, centred. "W H X Y".
export function caixaEsperada(largura, altura) {
    const escala = Math.min(largura / 640, altura / 480);
    const w = Math.round(640 * escala), h = Math.round(480 * escala);
    return `${w} ${h} ${Math.floor((largura - w) / 2)} ${Math.floor((altura - h) / 2)}`;
}

// Pixels that differ between two pictures of the same size, in a rectangle.
export function diferenca(a, b, x0 = 0, y0 = 0, largura = a.largura, altura = a.altura, bx = x0, by = y0) {
    let n = 0;
    for (let y = 0; y < altura; y++)
        for (let x = 0; x < largura; x++) if (a.pixel(x0 + x, y0 + y) !== b.pixel(bx + x, by + y)) n++;
    return n;
}
// How many pixels of the 640 x 480 field differ from the picture in the PNG
// file at CAMINHO (read once).
const imagens = new Map();
export function foraDaImagem(q, caminho) {
    if (!imagens.has(caminho)) imagens.set(caminho, PNG.sync.read(readFileSync(caminho)));
    const imagem = imagens.get(caminho);
    let n = 0;
    for (let y = 0; y < 480; y++)
        for (let x = 0; x < 640; x++) {
            const i = 4 * (y * imagem.width + x);
            if (q.pixel(x, y) !== ((imagem.data[i] << 16) | (imagem.data[i + 1] << 8) | imagem.data[i + 2])) n++;
        }
    return n;
}
export const hex = hex6;
