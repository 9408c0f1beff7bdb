// What every browser check shares: the page served on 127.0.0.1, a private
// X server for the browsers that need a display, the browsers themselves
// (Debian's, driven by npm's drivers: nothing is downloaded), the picture
// read back from screenshots, waits bounded by generous deadlines, and a
// failure that says what it saw and keeps the screenshot.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

export const CHROMIUM = process.env.QUADRILO_CHROMIUM || '/usr/bin/chromium';
export const FIREFOX = process.env.QUADRILO_FIREFOX || '/usr/bin/firefox-esr';
export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const WEBKITWEBDRIVER = '/usr/bin/WebKitWebDriver';

// Everything started here goes when the run ends, however it ends.
const limpezas = [];
export function aoFim(f) { limpezas.push(f); }
export async function encerrar() {
    while (limpezas.length > 0) {
        try { await limpezas.pop()(); } catch { /* already gone */ }
    }
}
// A script's whole run: PRINCIPAL, then everything it started cleaned up;
// exits 1, saying why, when it failed.
export async function executar(principal) {
    let codigo = 0;
    try {
        await principal();
    } catch (e) {
        console.error(e instanceof Falha ? `FAIL: ${e.message}` : `FAIL: ${e.stack || e}`);
        codigo = 1;
    }
    await encerrar();
    process.exit(codigo);
}
for (const sinal of ['SIGINT', 'SIGTERM'])
    process.on(sinal, () => { encerrar().finally(() => process.exit(130)); });

export const TMP = mkdtempSync(join(tmpdir(), 'quadrilo-navegador-'));
aoFim(() => rmSync(TMP, { recursive: true, force: true }));

export const pausa = (ms) => new Promise((r) => setTimeout(r, ms));

// A process of ours, ended (and waited for) when the run ends.
function iniciar(comando, args, opcoes) {
    const p = spawn(comando, args, opcoes);
    const fim = new Promise((r) => p.once('exit', r));
    aoFim(async () => {
        if (p.exitCode === null && p.signalCode === null) {
            p.kill('SIGTERM');
            await Promise.race([fim, pausa(5000)]);
            if (p.exitCode === null && p.signalCode === null) p.kill('SIGKILL');
        }
    });
    return p;
}

// The first line of a stream that matches, within a deadline.
function linhaQue(stream, re, segundos, oque) {
    return new Promise((resolve, reject) => {
        let texto = '';
        const prazo = setTimeout(() => reject(new Error(`${oque}: nothing in ${segundos} s (saw '${texto.trim()}')`)), segundos * 1000);
        stream.on('data', (d) => {
            texto += d;
            const m = texto.match(re);
            if (m) { clearTimeout(prazo); resolve(m); }
        });
    });
}

// The site on 127.0.0.1, on a port the system picks, as script/play --web
// serves it (Python's own server, which gives .wasm its application/wasm).
export async function servir(site) {
    const p = iniciar('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, '0'],
        { stdio: ['ignore', 'pipe', 'pipe'] });
    const m = await linhaQue(p.stdout, /port (\d+)/, 30, 'the web server');
    return `http://127.0.0.1:${m[1]}/`;
}

// A private Xvfb on a free display (it writes the number itself once it
// listens), as palco/palco.sh starts its own.
export async function xvfb(tela = '1280x1024') {
    const p = iniciar('Xvfb', ['-displayfd', '3', '-screen', '0', `${tela}x24`, '-nolisten', 'tcp', '-noreset'],
        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    const m = await linhaQue(p.stdio[3], /(\d+)\n/, 30, 'Xvfb');
    return `:${m[1]}`;
}

// The CPU time, in seconds, of a process and all its descendants so far.
export function cpuDaArvore(raiz) {
    const filhos = new Map();
    const tempos = new Map();
    const hz = 100; // USER_HZ on Linux
    for (const nome of readdirSync('/proc')) {
        if (!/^\d+$/.test(nome)) continue;
        let stat;
        try { stat = readFileSync(`/proc/${nome}/stat`, 'utf8'); } catch { continue; }
        const campos = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        const pai = Number(campos[1]);
        tempos.set(Number(nome), (Number(campos[11]) + Number(campos[12])) / hz);
        if (!filhos.has(pai)) filhos.set(pai, []);
        filhos.get(pai).push(Number(nome));
    }
    let total = 0;
    const pilha = [raiz];
    while (pilha.length > 0) {
        const pid = pilha.pop();
        total += tempos.get(pid) || 0;
        pilha.push(...(filhos.get(pid) || []));
    }
    return total;
}

// A screenshot as pixels: pixel(x, y) is 0xRRGGBB.
export class Quadro {
    constructor(png) {
        const imagem = PNG.sync.read(png);
        this.png = png;
        this.largura = imagem.width;
        this.altura = imagem.height;
        this.dados = imagem.data;
    }
    pixel(x, y) {
        if (x < 0 || y < 0 || x >= this.largura || y >= this.altura) return 0;
        const i = 4 * (y * this.largura + x);
        return (this.dados[i] << 16) | (this.dados[i + 1] << 8) | this.dados[i + 2];
    }
}

export const hex = (cor) => cor.toString(16).padStart(6, '0');

export class Falha extends Error {}

// What a check asks of a browser, whichever drives it: a screenshot (PNG),
// and keys held and let go (by their names in the W3C key tables: Enter,
// ArrowLeft, Digit1, KeyC, F11, ...).
export class Sessao {
    constructor(nome) {
        this.nome = nome;
        this.inicio = Date.now();
        this.ultima = null; // the last screenshot, kept when a check fails
    }
    async quadro() {
        this.ultima = await this.screenshot();
        return new Quadro(this.ultima);
    }
    ok(texto) { console.log(`ok (${((Date.now() - this.inicio) / 1000).toFixed(1)} s, ${this.nome}): ${texto}`); }
    // A check failed: say so with what was seen, and keep the picture.
    async falha(texto) {
        let onde = '';
        try {
            const png = await this.screenshot();
            this.ultima = png;
        } catch { /* the last one seen, then */ }
        if (this.ultima) {
            const dir = mkdtempSync(join(process.env.TMPDIR || '/tmp', `quadrilo-navegador-${this.nome}-`));
            writeFileSync(join(dir, 'pagina.png'), this.ultima);
            onde = `\ncapture: ${join(dir, 'pagina.png')}`;
        }
        throw new Falha(`${this.nome}: ${texto}${onde}`);
    }
    // Reads the picture until teste(leitura) holds, for at most `segundos`;
    // the last reading is returned either way, with `ok`.
    async espera(segundos, ler, teste) {
        const limite = Date.now() + segundos * 1000;
        let visto;
        for (;;) {
            visto = await ler(await this.quadro());
            if (teste(visto)) return { ok: true, visto };
            if (Date.now() > limite) return { ok: false, visto };
            await pausa(10);
        }
    }
    // Holds the key while f runs, then lets it go.
    async segurando(tecla, f) {
        await this.apertar(tecla);
        try { return await f(); } finally { await this.soltar(tecla); }
    }
}

// === Chromium and Firefox, through puppeteer-core.
class SessaoPuppeteer extends Sessao {
    constructor(nome, browser, page) {
        super(nome);
        this.browser = browser;
        this.page = page;
        this.bidi = browser.protocol === 'webDriverBiDi';
        this.console = []; // everything the page said: console and uncaught errors
        page.on('console', (m) => this.console.push(`${m.type()}: ${m.text()}`));
        page.on('pageerror', (e) => this.console.push(`error: ${e.message || e}`));
    }
    // (Over CDP, PNG's quicker encoding: a reading every few frames.)
    screenshot() {
        return this.page.screenshot(this.bidi ? { type: 'png' } : { type: 'png', optimizeForSpeed: true, captureBeyondViewport: false });
    }
    apertar(tecla) { return this.page.keyboard.down(tecla); }
    soltar(tecla) { return this.page.keyboard.up(tecla); }
    // Puppeteer's own evaluate counts, over CDP, as a user's gesture, which
    // would let the page start its sound before any key: over CDP the
    // function runs without one.
    async avaliar(f, ...args) {
        if (this.bidi) return this.page.evaluate(f, ...args);
        if (!this.cdp) this.cdp = await this.page.createCDPSession();
        const r = await this.cdp.send('Runtime.evaluate', {
            expression: `(${f}).apply(null, ${JSON.stringify(args)})`,
            returnByValue: true, awaitPromise: true, userGesture: false,
        });
        if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
        return r.result.value;
    }
    // The page loaded anew, with `antes` (a function and its argument) run
    // in it before any of its own scripts.
    async carregar(url, antes) {
        if (this.preparo) await this.page.removeScriptToEvaluateOnNewDocument(this.preparo.identifier);
        this.preparo = antes ? await this.page.evaluateOnNewDocument(antes.f, antes.arg) : null;
        this.console = [];
        await this.page.goto(url, { waitUntil: 'load', timeout: 120000 });
        // Keys count only while the page has the focus, as a player's would.
        await this.page.bringToFront();
        if (this.display && !(await this.avaliar(() => document.hasFocus()))) {
            const [x, y] = await this.avaliar(() => [window.mozInnerScreenX, window.mozInnerScreenY]);
            await clicar(this.display, Math.round(x) + 2, Math.round(y) + 2);
            for (let k = 0; k < 500 && !(await this.avaliar(() => document.hasFocus())); k++) await pausa(20);
            if (!(await this.avaliar(() => document.hasFocus()))) throw new Falha(`${this.nome}: the page never got the focus`);
        }
    }
    tamanho(largura, altura) { return this.page.setViewport({ width: largura, height: altura }); }
    pid() { return this.browser.process().pid; }
    async fechar() { await this.browser.close(); }
}

async function sessaoPuppeteer(nome, opcoes, display) {
    const puppeteer = (await import('puppeteer-core')).default;
    const browser = await puppeteer.launch({ ...opcoes, protocolTimeout: 180000, timeout: 120000 });
    aoFim(() => browser.close());
    const [page] = await browser.pages();
    const s = new SessaoPuppeteer(nome, browser, page || (await browser.newPage()));
    s.display = display;
    await s.tamanho(640, 480);
    return s;
}

// With no window manager on a private server, no window has the keyboard's
// focus, and Firefox neither takes it when asked over BiDi nor when the X
// focus is set on its window (xdotool windowfocus): a click of the X
// server's own, in the page's corner, gives it, as a player's click would.
export async function clicar(display, x, y) {
    const p = spawn('xdotool', ['mousemove', String(x), String(y), 'click', '1'], {
        env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe'] });
    let erro = '';
    p.stderr.on('data', (d) => { erro += d; });
    const r = await new Promise((resolve) => p.once('exit', resolve));
    if (r !== 0) throw new Error(`xdotool could not click at ${x},${y}: ${erro.trim()}`);
}

// Headless, drawing WebGL through SwiftShader, in a profile of its own, with
// nothing of its own going on the network.
export function abrirChromium() {
    const perfil = mkdtempSync(join(TMP, 'chromium-'));
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run', 
        // Sound as a player's browser has it: off until the page is played with.
        '--autoplay-policy=document-user-activation-required'];
    // Chromium's sandbox refuses to start as root.
    if (process.getuid() === 0) args.push('--no-sandbox');
    return sessaoPuppeteer('chromium', { executablePath: CHROMIUM, headless: true, userDataDir: perfil, args });
}

// Firefox has no WebGL headless here: it runs on a private X server, over
// WebDriver BiDi.
export async function abrirFirefox() {
    const display = await xvfb();
    return sessaoPuppeteer('firefox', {
        browser: 'firefox', executablePath: FIREFOX, headless: false,
        env: { ...process.env, DISPLAY: display, MOZ_CRASHREPORTER_DISABLE: '1' },
        extraPrefsFirefox: {
            // Nothing of its own on the network, and no first-run pages.
            'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false,
            'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.enabled': false,
            'media.autoplay.default': 1,
            // No sound device here: Firefox's stand-in for one (its own tests'),
            // without which an AudioContext never leaves 'suspended'.
            'media.cubeb.force_mock_context': true,
        },
    }, display);
}

// === WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver, on a private
// X server, with selenium-webdriver.
class SessaoWebkit extends Sessao {
    constructor(driver, Key) {
        super('webkit');
        this.driver = driver;
        this.Key = Key;
    }
    async screenshot() { return Buffer.from(await this.driver.takeScreenshot(), 'base64'); }
    tecla(nome) {
        const K = this.Key;
        const nomes = { Enter: K.ENTER, Escape: K.ESCAPE, ArrowLeft: K.ARROW_LEFT, ArrowRight: K.ARROW_RIGHT, F11: K.F11 };
        if (nomes[nome]) return nomes[nome];
        const m = nome.match(/^(?:Digit|Key)(.)$/);
        return m ? m[1].toLowerCase() : nome;
    }
    apertar(tecla) { return this.driver.actions().keyDown(this.tecla(tecla)).perform(); }
    soltar(tecla) { return this.driver.actions().keyUp(this.tecla(tecla)).perform(); }
    avaliar(f, ...args) { return this.driver.executeScript(`return (${f}).apply(null, arguments)`, ...args); }
    async carregar(url) { await this.driver.get(url); }
    async tamanho(largura, altura) {
        // The window's size, less what is not page.
        const r = await this.driver.manage().window().getRect();
        const dentro = await this.avaliar(() => [innerWidth, innerHeight]);
        await this.driver.manage().window().setRect({ width: r.width + largura - dentro[0], height: r.height + altura - dentro[1] });
    }
    async fechar() { await this.driver.quit(); }
}

function portaLivre() {
    return new Promise((resolve, reject) => {
        import('node:net').then(({ createServer }) => {
            const s = createServer();
            s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
            s.on('error', reject);
        });
    });
}

export async function abrirWebkit() {
    const display = await xvfb();
    const porta = await portaLivre();
    const driverProc = iniciar(WEBKITWEBDRIVER, [`--port=${porta}`, '--host=127.0.0.1'],
        { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, DISPLAY: display } });
    driverProc.stdout.resume();
    driverProc.stderr.resume();
    const { Builder, Capabilities, Key } = await import('selenium-webdriver');
    const caps = new Capabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
    });
    // The driver listens a moment after it starts.
    let driver, erro;
    for (let k = 0; k < 100 && !driver; k++) {
        try {
            driver = await new Builder().usingServer(`http://127.0.0.1:${porta}`).withCapabilities(caps).build();
        } catch (e) { erro = e; await pausa(200); }
    }
    if (!driver) throw new Error(`WebKitWebDriver did not start a MiniBrowser: ${erro}`);
    aoFim(() => driver.quit());
    await driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
    const s = new SessaoWebkit(driver, Key);
    s.display = display;
    return s;
}
