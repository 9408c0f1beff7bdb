// WebKit's short round, Safari's engine through WebKitGTK: the page in
// MiniBrowser driven by WebKitWebDriver, on a private X server. The menu,
// Return, the three colours, Escape's ending.
//   node tests/navegador/webkit.mjs SITE
// WebDriver classic runs nothing before the page's own scripts, so this
// round reads only the picture and the page's text.
import { join } from 'node:path';
import * as L from './leitura.mjs';
import { abrirWebkit, clicar, executar, pausa, servir } from './navegador.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: webkit.mjs SITE');
    process.exit(2);
}

async function principal() {
    const base = await servir(site);
    const s = await abrirWebkit();
    const esperaOu = async (segundos, ler, quer, texto) => {
        const r = await s.espera(segundos, ler, (v) => String(v) === String(quer));
        if (!r.ok) await s.falha(`${texto} (saw '${r.visto}')`);
    };
    await s.carregar(base);
    await s.tamanho(640, 480);
    const titulo = await s.avaliar(() => document.title);
    if (titulo !== 'Quadrilo') await s.falha(`the page's title is '${titulo}', not 'Quadrilo'`);
    // The real menu, lib/menu.png pixel for pixel.
    const difere = (q) => L.foraDaImagem(q, join(site, 'lib', 'menu.png'));
    await esperaOu(60, difere, 0, 'the menu is not lib/menu.png, pixel for pixel: pixels differ');
    const menu = await s.quadro();
    s.ok("page 'Quadrilo' shows the menu");
    // No window manager on the private server: the page gets the keyboard's
    // focus from a click of the X server's own in its corner.
    if (!(await s.avaliar(() => document.hasFocus()))) {
        const [x, y, dy] = await s.avaliar(() => [screenX, screenY, outerHeight - innerHeight]);
        await clicar(s.display, x + 4, y + dy + 4);
        for (let k = 0; k < 300 && !(await s.avaliar(() => document.hasFocus())); k++) await pausa(50);
        if (!(await s.avaliar(() => document.hasFocus()))) await s.falha('the page never got the focus');
    }
    await s.apertar('Enter');
    await esperaOu(30, (q) => L.diferenca(q, menu) > 0 && L.marca(q), '000000', 'Return did not start play');
    await s.soltar('Enter');
    await esperaOu(30, L.raquete, '120 199 0000ff', 'the paddle is not blue at the bottom centre');
    await esperaOu(30, L.vidas, 3, 'not three red life markers');
    s.ok('Return starts play: blue paddle at the bottom centre, three lives');
    for (const [tecla, cor, nome] of [['Digit2', '00ff00', 'green'], ['Digit3', 'ffff00', 'yellow'], ['Digit1', '0000ff', 'blue']]) {
        await s.apertar(tecla);
        await esperaOu(30, L.raquete, `120 199 ${cor}`, `${tecla.slice(-1)} did not make the paddle ${nome}`);
        await s.soltar(tecla);
    }
    s.ok('1 2 3 make the paddle green, yellow, blue');
    await s.apertar('Escape');
    let texto = '';
    for (let k = 0; k < 600 && !/reload/i.test(texto); k++) {
        texto = await s.avaliar(() => document.body.innerText.trim());
        await pausa(50);
    }
    await s.soltar('Escape');
    const canvas = await s.avaliar(() => !document.querySelector('canvas').hidden);
    if (canvas || !/reload/i.test(texto)) await s.falha(`Escape did not end the game: canvas shown ${canvas}, the page says '${texto}'`);
    s.ok(`Escape ends the game: '${texto}'`);
    console.log(`all checks passed in webkit (${((Date.now() - s.inicio) / 1000).toFixed(1)} s)`);
}

await executar(principal);
