// Figures of the page in Chromium and Firefox (measured, not checked):
//   node tests/navegador/medidas.mjs SITE [chromium|firefox]...
// - from navigation to the end of the first frame that drew (five loads);
// - rule steps a second on the browser's own display, in play;
// - the browser's CPU time (all its processes) over 20 s: in play, and on
//   the still menu, each against a page that only clears a WebGL canvas
//   every frame;
// - key to picture: from the key event to the end of the animation frame
//   that drew its change (the browser shows that frame at the next vsync).
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { antes } from './antes.mjs';
import * as L from './leitura.mjs';
import { abrirChromium, abrirFirefox, cpuDaArvore, encerrar, pausa, servir, TMP } from './navegador.mjs';

const [site, ...quais] = process.argv.slice(2);
const navegadores = quais.length > 0 ? quais : ['chromium', 'firefox'];

const REFERENCIA = `<!doctype html><html><head><meta charset="utf-8"><title>Quadrilo</title>
<style>html,body{margin:0;height:100%;overflow:hidden;background:#000}canvas{display:block;width:100vw;height:100vh}</style>
</head><body><canvas id="c"></canvas><script src="r.js"></script></body></html>`;
const REFERENCIA_JS = `const c = document.getElementById('c'); c.width = innerWidth; c.height = innerHeight;
const gl = c.getContext('webgl');
function quadro() { gl.clearColor(0, 0, 0, 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(quadro); }
requestAnimationFrame(quadro);`;

const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const f1 = (x) => x.toFixed(1);

async function medir(qual, raiz) {
    const s = await (qual === 'chromium' ? abrirChromium() : abrirFirefox());
    const jogo = `${raiz}jogo/`;
    const ref = `${raiz}referencia/`;
    const carregar = (url, opcoes = {}) => s.carregar(url, { f: antes, arg: opcoes });
    const menu = async () => {
        const r = await s.espera(60, (q) => L.aceso(q, 0, 0, 640, 480), (v) => v !== '0 0 0 0');
        if (!r.ok) throw new Error(`${qual}: the menu never showed`);
    };
    const jogar = async () => {
        await s.apertar('Enter');
        const r = await s.espera(30, (q) => L.raquete(q), (v) => v === '120 199 0000ff');
        await s.soltar('Enter');
        if (!r.ok) throw new Error(`${qual}: Return did not start play (${r.visto})`);
    };

    // Navigation to the first frame that drew.
    const primeiros = [];
    for (let k = 0; k < 5; k++) {
        await carregar(jogo);
        await menu();
        primeiros.push(await s.avaliar(() => window.__palco.primeiro));
    }

    // Steps a second on the browser's display: frames that drew in play
    // (each draws one rule step: the game draws every step it plays),
    // against the frames' own clock.
    await carregar(jogo);
    await menu();
    await jogar();
    const a = await s.avaliar(() => [window.__palco.quadros, performance.now()]);
    await pausa(2500);
    const b = await s.avaliar(() => [window.__palco.quadros, performance.now()]);
    const passos = ((b[0] - a[0]) * 1000) / (b[1] - a[1]);

    // CPU over 20 s. Play lasts some 4 s before three misses end it: 3 s
    // from each of seven games, the page loaded anew for each.
    const cpu = async (segundos) => {
        const c0 = cpuDaArvore(s.pid());
        await pausa(segundos * 1000);
        return cpuDaArvore(s.pid()) - c0;
    };
    await carregar(ref);
    await pausa(1000);
    const cpuReferencia = await cpu(20);
    await carregar(jogo);
    await menu();
    await pausa(1000);
    const cpuMenu = await cpu(20);
    let cpuJogo = 0;
    for (let k = 0; k < 7; k++) {
        await carregar(jogo);
        await menu();
        await jogar();
        cpuJogo += await cpu(3);
    }
    cpuJogo *= 20 / 21;

    // Key to picture: the paddle's pixel read back at the end of each frame
    // that drew; 2 and 1 in turn, at uneven moments.
    await carregar(jogo, { lerCor: [150, 452] });
    await menu();
    await jogar();
    await s.avaliar(() => {
        window.__palco.teclas = [];
        addEventListener('keydown', (e) => window.__palco.teclas.push(e.timeStamp), true);
    });
    const atrasos = [];
    for (let k = 0; k < 10; k++) {
        const [tecla, cor] = k % 2 === 0 ? ['Digit2', 0x00ff00] : ['Digit1', 0x0000ff];
        await pausa(37 + 13 * k);
        await s.apertar(tecla);
        await s.soltar(tecla);
        let visto = null;
        for (let j = 0; j < 200 && visto === null; j++) {
            visto = await s.avaliar((c) => {
                const p = window.__palco;
                const t = p.teclas[p.teclas.length - 1];
                const q = p.cores.find((e) => e[2] >= t && e[3] === c);
                return q ? q[2] - t : null;
            }, cor);
            if (visto === null) await pausa(20);
        }
        if (visto !== null) atrasos.push(visto);
    }
    await s.fechar();
    return {
        primeiro: `${f1(mediana(primeiros))} ms (median of 5; ${primeiros.map(f1).join(', ')})`,
        passos: `${passos.toFixed(2)} steps a second on the browser's own display`,
        cpu: `play ${cpuJogo.toFixed(2)} s, still menu ${cpuMenu.toFixed(2)} s, the WebGL clear page ${cpuReferencia.toFixed(2)} s of CPU in 20 s`,
        tecla: atrasos.length ? `${f1(mediana(atrasos))} ms median, ${f1(Math.min(...atrasos))}..${f1(Math.max(...atrasos))} (${atrasos.length} keys), to the end of the frame that drew it` : 'never seen',
    };
}

let codigo = 0;
try {
    const raiz = join(TMP, 'medidas');
    mkdirSync(join(raiz, 'referencia'), { recursive: true });
    writeFileSync(join(raiz, 'referencia', 'index.html'), REFERENCIA);
    writeFileSync(join(raiz, 'referencia', 'r.js'), REFERENCIA_JS);
    const { symlinkSync } = await import('node:fs');
    symlinkSync(site, join(raiz, 'jogo'));
    const base = await servir(raiz);
    for (const qual of navegadores) {
        const m = await medir(qual, base);
        for (const [k, v] of Object.entries(m)) console.log(`${qual}: ${k}: ${v}`);
    }
} catch (e) {
    console.error(`FAIL: ${e.stack || e}`);
    codigo = 1;
}
await encerrar();
process.exit(codigo);
