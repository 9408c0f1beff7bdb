// Run in the page before any of its own scripts (evaluateOnNewDocument):
// the browser's own interfaces watched or stood in for, so that the checks
// see what the page does with them. The page carries no code for tests;
// all of it is here, in window.__palco:
//   audio       every AudioContext made, and each buffer started on one:
//               when, its length, rate and loudest sample (the cue's samples
//               as they reach the browser)
//   quadros     animation frames in which the page drew (WebGL clear or
//               draw calls), and the calls of each of the last ones
//   primeiro    performance.now() at the end of the first frame that drew
//   pad         a stand-in gamepad in the standard mapping, served by
//               navigator.getGamepads: ligar() plugs it in, botao(n, bool),
//               eixo(n, value)
//   tela        with opcoes.hz, a display of that rate the checks drive:
//               the page's animation frames come at exact 1/hz steps of a
//               clock of its own (performance.now() reads it too), as many
//               per real frame as the rate is above 60; parar/seguir hold
//               and release it, vsyncs counts them
//   cor(x, y)   with opcoes.lerCor, the canvas's pixel at the end of each
//               frame that drew, read back before the browser shows it
// With opcoes.idiomas (['de-DE', 'de']), navigator.languages and
// navigator.language say those, as a browser set to that language does.
export function antes(opcoes) {
    const palco = (window.__palco = { audio: [], inicios: [], quadros: 0, chamadas: [], primeiro: null });
    const agora = performance.now.bind(performance);

    // === Sound: the contexts, and the buffers started on them.
    const Original = window.AudioContext || window.webkitAudioContext;
    if (Original) {
        class Contexto extends Original {
            constructor(...args) {
                super(...args);
                palco.audio.push(this);
            }
        }
        window.AudioContext = Contexto;
        if (window.webkitAudioContext) window.webkitAudioContext = Contexto;
        const iniciar = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
            const b = this.buffer;
            let pico = 0, soma = 0;
            if (b) {
                const d = b.getChannelData(0);
                for (let i = 0; i < d.length; i++) {
                    const v = Math.abs(d[i]);
                    if (v > pico) pico = v;
                    soma += d[i] * 1000003 * (i + 1);
                }
            }
            palco.inicios.push({ quando: agora(), estado: this.context.state, comprimento: b ? b.length : 0,
                taxa: b ? b.sampleRate : 0, pico, soma });
            return iniciar.apply(this, args);
        };
    }

    // === The stand-in pad, in the standard mapping (Back 8, Start 9, the
    // d-pad 12 to 15, the left stick's axes 0 and 1).
    const pad = { id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: false, mapping: 'standard',
        timestamp: 0, axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    palco.pad = {
        ligar() {
            pad.connected = true;
            pad.timestamp = agora();
            const e = new Event('gamepadconnected');
            Object.defineProperty(e, 'gamepad', { value: pad });
            window.dispatchEvent(e);
        },
        botao(n, apertado) {
            pad.buttons[n] = { pressed: apertado, touched: apertado, value: apertado ? 1 : 0 };
            pad.timestamp = agora();
        },
        eixo(n, valor) {
            pad.axes[n] = valor;
            pad.timestamp = agora();
        },
    };
    navigator.getGamepads = () => [pad.connected ? pad : null, null, null, null];

    // === The user's languages.
    if (opcoes && opcoes.idiomas) {
        const idiomas = Object.freeze([...opcoes.idiomas]);
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => idiomas, configurable: true });
        Object.defineProperty(Navigator.prototype, 'language', { get: () => idiomas[0], configurable: true });
    }

    // === What each frame drew: the WebGL calls made in it.
    let noQuadro = 0;
    let gl = null;
    const contar = (proto) => {
        for (const nome of ['clear', 'drawArrays', 'drawElements']) {
            const f = proto[nome];
            proto[nome] = function (...args) {
                gl = this;
                noQuadro++;
                return f.apply(this, args);
            };
        }
    };
    if (window.WebGLRenderingContext) contar(WebGLRenderingContext.prototype);
    if (window.WebGL2RenderingContext) contar(WebGL2RenderingContext.prototype);

    const cores = [];
    palco.cores = cores; // with lerCor: [vsync, the frame's timestamp, end, colour] for each frame that drew
    // Once the frame's callbacks ran.
    const fimDoQuadro = (vsync, t) => {
        if (noQuadro > 0) {
            palco.quadros++;
            palco.chamadas.push(noQuadro);
            if (palco.chamadas.length > 4000) palco.chamadas.splice(0, 2000);
            if (palco.primeiro === null) palco.primeiro = agora();
            if (opcoes.lerCor && gl) {
                const [x, y] = opcoes.lerCor;
                const px = new Uint8Array(4);
                gl.readPixels(x, gl.drawingBufferHeight - 1 - y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
                cores.push([vsync, t, agora(), (px[0] << 16) | (px[1] << 8) | px[2]]);
                if (cores.length > 4000) cores.splice(0, 2000);
            }
        }
        noQuadro = 0;
    };

    const rafOriginal = window.requestAnimationFrame.bind(window);
    if (!opcoes.hz) {
        // The real display: each frame's callbacks, then ours.
        let pendentes = [], ids = 0, vsyncs = 0;
        window.requestAnimationFrame = (cb) => {
            if (pendentes.length === 0) rafOriginal(pulso);
            pendentes.push({ id: ++ids, cb });
            return ids;
        };
        window.cancelAnimationFrame = (id) => { pendentes = pendentes.filter((p) => p.id !== id); };
        function pulso(t) {
            const lista = pendentes;
            pendentes = [];
            vsyncs++;
            for (const p of lista) p.cb(t);
            fimDoQuadro(vsyncs, t);
        }
        return;
    }

    // === A display of opcoes.hz: its frames at exact steps of its own
    // clock, started at the real clock's reading.
    const passo = 1000 / opcoes.hz;
    const porQuadro = Math.max(1, Math.round(opcoes.hz / 60));
    let relogio = agora();
    let pendentes = [], ids = 0;
    const tela = (palco.tela = { vsyncs: 0, parado: false, porVsync: [] });
    performance.now = () => relogio;
    window.requestAnimationFrame = (cb) => {
        pendentes.push({ id: ++ids, cb });
        return ids;
    };
    window.cancelAnimationFrame = (id) => { pendentes = pendentes.filter((p) => p.id !== id); };
    tela.parar = () => { tela.parado = true; };
    tela.seguir = () => { tela.parado = false; };
    // Some vsyncs at once, as fast as the page takes them (for counting);
    // resolved once the browser has painted what they drew (Firefox paints
    // a canvas drawn outside its frames at its next frame).
    tela.avancar = (n) => {
        for (let k = 0; k < n; k++) vsync();
        return new Promise((r) => rafOriginal(() => rafOriginal(() => r(n))));
    };
    function vsync() {
        relogio += passo;
        tela.vsyncs++;
        const antes = palco.quadros;
        const lista = pendentes;
        pendentes = [];
        for (const p of lista) p.cb(relogio);
        fimDoQuadro(tela.vsyncs, relogio);
        tela.porVsync.push(palco.quadros - antes === 0 ? 0 : palco.chamadas[palco.chamadas.length - 1]);
        if (tela.porVsync.length > 8000) tela.porVsync.splice(0, 4000);
    }
    function real() {
        if (!tela.parado) for (let k = 0; k < porQuadro; k++) vsync();
        rafOriginal(real);
    }
    rafOriginal(real);
}
