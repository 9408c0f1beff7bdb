"""The table of the game's words: every control with its keys, its pad
buttons and what it does, and every other line the pictures, the README,
the man page, the desktop entry and the metainfo say, in English. The
translations are po/<code>.po, one per language (gettext's format, which
Poedit and Weblate open as they are); po/quadrilo.pot, the template, is
written from here by escrever_pot().

Python 3's standard library only: the text outputs and their check import
this without Pillow.
"""

import os
import re
from collections import namedtuple

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASTA_PO = os.path.join(RAIZ, "po")
MODELO = os.path.join(PASTA_PO, "quadrilo.pot")

# The languages besides English: every po/<code>.po, sorted.
IDIOMAS = sorted(
    nome[: -len(".po")]
    for nome in (os.listdir(PASTA_PO) if os.path.isdir(PASTA_PO) else ())
    if nome.endswith(".po")
)


# A text to translate: gettext's msgid, and its msgctxt where the same English
# word could translate two ways.
class Mensagem(namedtuple("Mensagem", "msgid ctxt")):
    __slots__ = ()


# Every message, in the order defined here: (ctxt, msgid) -> the remark for
# translators.
MENSAGENS = {}


def mensagem(msgid, ctxt=None, nota=None):
    """Defines a message once; gives it back as a Mensagem."""
    chave = (ctxt, msgid)
    if chave in MENSAGENS and nota is not None and MENSAGENS[chave] not in (None, nota):
        raise ValueError(f"two remarks for {chave}")
    if chave not in MENSAGENS or nota is not None:
        MENSAGENS[chave] = nota
    return Mensagem(msgid, ctxt)


# The key caps whose label a player elsewhere may know by another name; the
# rest (arrows, digits, letters, F11, Esc) read the same on every keyboard.
TAMPAS_TRADUZIVEIS = {
    "Enter": mensagem("Enter", "key", "The Enter (Return) key's label, as keyboards there print it or players call it."),
    "Pause": mensagem("Pause", "key", "The Pause key's label, as keyboards there print it. Short: it is a key cap."),
}

# The pad's parts that have a name rather than a printed letter. The buttons
# A, B, X, Y, Start and Back keep the letters and names printed on the pad.
BOTOES_TRADUZIVEIS = {
    "d-pad": mensagem("d-pad", "pad", "The gamepad's cross-shaped direction pad, as players there call it. Short."),
    "left stick": mensagem("left stick", "pad", "The gamepad's left analogue stick, as players there call it. Short."),
}


# One control: the X keysym names of TECLAS_DO_JOGO (lib/teclado.h) it
# stands for, the key caps as shown, the Xbox-layout pad buttons (none when
# only the keyboard has it), what it does (a msgid), and optionally:
#   nota      a grey remark after it, such as "(or Alt+Enter)"
#   nome      a switch's short name, before its state word on the paused panel
#   detalhe   a switch's remark under its row on the paused panel
#   juntos    the pad buttons are pressed together (Back + Start), not each
#             for its own key (X A Y for 1 2 3) or either (d-pad or stick)
#   tela      False for a row the screens show otherwise (Enter: "to start")
class Controle(namedtuple("Controle", "teclas tampas pad faz nota nome detalhe juntos tela")):
    __slots__ = ()


def controle(teclas, tampas, pad, faz, nota=None, nome=None, detalhe=None, juntos=False, tela=True, notas=None):
    notas = notas or {}
    return Controle(
        tuple(teclas),
        tuple(tampas),
        tuple(pad),
        mensagem(faz, None, notas.get("faz")).msgid,
        nota and mensagem(nota, None, notas.get("nota")).msgid,
        nome and mensagem(nome, "switch", notas.get("nome")).msgid,
        detalhe and mensagem(detalhe, None, notas.get("detalhe")).msgid,
        juntos,
        tela,
    )


CURTO = "Short: it shares a line with the key caps in a 640 x 480 picture."

# The controls, in the README's order.
CONTROLES = [
    controle(("Return",), ("Enter",), ("Start",), "start the game", tela=False,
             notas={"faz": "What Enter (the pad's Start) does at the menu."}),
    controle(("p", "Pause"), ("P", "Pause"), ("Start",), "pause, and play on", notas={"faz": CURTO}),
    controle(("Left", "Right"), ("←", "→"), ("d-pad", "left stick"), "move the paddle", notas={"faz": CURTO}),
    controle(("1", "2", "3"), ("1", "2", "3"), ("X", "A", "Y"), "paint the paddle blue, green or yellow",
             notas={"faz": "Keys 1 2 3 (pad X A Y) paint the paddle blue, green, yellow. " + CURTO}),
    controle(("c",), ("C",), (), "marks: dots on blocks and paddle", nome="marks",
             detalhe="dots on blocks and paddle",
             notas={"faz": "C switches the marks: dark dots drawn on every block and the paddle "
                           "(for colour-blind players). " + CURTO,
                    "nome": "The marks' name alone, followed on the paused panel by on / off. Very short.",
                    "detalhe": "Under \"marks\" on the paused panel, in small grey text."}),
    controle(("m",), ("M",), (), "sound off / on", nome="sound",
             notas={"faz": CURTO,
                    "nome": "The sound's name alone, followed on the paused panel by on / off. Very short."}),
    controle(("F11", "Alt_L", "Alt_R"), ("F11",), (), "full screen", nota="(or Alt+Enter)",
             notas={"faz": CURTO, "nota": "Grey remark after \"full screen\"; Alt+Enter as on the keyboard."}),
    controle(("Escape",), ("Esc",), ("Back", "Start"), "quit", nota="(the window's close button does not)",
             juntos=True,
             notas={"faz": "Esc (the pad's Back and Start together) quits the game.",
                    "nota": "Grey remark after \"quit\": closing the window does not quit."}),
]

# Where the rows of CONTROLES are for the keyboard: every key of lib/teclado.h's
# table must be in one.
TECLAS_DAS_LINHAS = [t for linha in CONTROLES for t in linha.teclas]

# The menu.
NOME_DO_JOGO = "Quadrilo"  # a name, the same in every language
REGRAS = [
    mensagem("Catch the falling blocks with the paddle.", None, "The menu's first rule line."),
    mensagem("The paddle's colour picks the column a caught block goes to.", None,
             "The menu's second rule line: the block goes to the column of the paddle's colour."),
]
VITORIA = mensagem("Win: fill all three columns with ten blocks each, every column of one colour.", None,
                   "The menu's winning rule, in yellow; it may wrap onto two lines.")
DERROTA = mensagem("Three missed blocks and the game is lost.", None, "The menu's losing rule, in red.")
PARA_COMECAR = mensagem("to start", None,
                        "After the Enter key cap (the pad's Start) at the menu's foot: press it to start.")
DICA_DO_CONTROLE = mensagem("Gamepad: press X, A, Y or the d-pad to see its controls, Start to start", None,
                            "Grey line on the keyboard's menu for a gamepad player.")

# The paused panel.
PAUSADO = mensagem("Paused", None, "The paused panel's title.")
CONTINUAR = mensagem("P, Pause or Start: play on", None,
                     "Under \"Paused\": the keys P or Pause, or the pad's Start, to play on.")
CONTINUAR_CONTROLE = mensagem("Start: play on", None, "Under \"Paused\" on the pad's panel.")
LIGADO = mensagem("on", "state", "A switch's state (marks, sound) on the paused panel. At most 3 or 4 letters.")
DESLIGADO = mensagem("off", "state", "A switch's state (marks, sound) on the paused panel. At most 3 or 4 letters.")

# The outcome screens.
PERDEU = mensagem("Game over", None, "The lost screen's title, in huge letters.")
PERDEU_PORQUE = mensagem("Three blocks got past the paddle.", None, "Under \"Game over\".")
VENCEU = mensagem("You win!", None, "The won screen's title, in huge letters.")
VENCEU_PORQUE = mensagem("All three columns full, each of one colour.", None, "Under \"You win!\".")
OU = mensagem("or", "keys", "Between two ways to quit: the key Esc \"or\" the pad's Back + Start.")
PARA_SAIR = mensagem("to quit", None, "After the key caps on the outcome screens: press them to quit.")

# The desktop entry (packaging/io.github.quadrilo.Quadrilo.desktop.in).
DESKTOP_GENERICNAME = mensagem("Falling blocks game", None, "The desktop entry's GenericName.")
DESKTOP_COMMENT = mensagem("Catch the falling blocks and stack each colour in a column of its own", None,
                           "The desktop entry's Comment.")
DESKTOP_KEYWORDS = mensagem("arcade;blocks;colours;paddle;", None,
                            "The desktop entry's Keywords: words to search by, each ended by a semicolon; "
                            "the English ones are kept too.")

# The AppStream metainfo (packaging/io.github.quadrilo.Quadrilo.metainfo.xml).
METAINFO_SUMMARY = mensagem("Catch the falling blocks and stack each colour in a column", None,
                            "The software centre's one-line summary; no full stop.")
METAINFO_PARAGRAFOS = [
    mensagem("Quadrilo is a small arcade game for one player. Coloured square blocks, blue, green and yellow, "
             "fall down the left half of the window. You steer a paddle along the bottom and pick its colour: "
             "every block you catch is stacked in one of three columns on the right, the column of the paddle's "
             "colour at the moment of the catch, whatever the block's own colour.", None,
             "The software centre's description, first paragraph."),
    mensagem("Fill all three columns with ten blocks each, every column of one single colour, and you win. "
             "A column holds ten blocks, and an eleventh pushes its oldest one out; every block that falls past "
             "the paddle costs one of three lives.", None, "The software centre's description, second paragraph."),
    mensagem("It plays with the keyboard or a gamepad, can pause at any moment, marks the colours with dots for "
             "colour-blind players, and runs in a 640 × 480 window or full screen.", None,
             "The software centre's description, third paragraph."),
]


# The .po files.

_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def _cadeia(texto, caminho, numero):
    """A quoted string of a .po line, its escapes undone."""
    texto = texto.strip()
    if len(texto) < 2 or texto[0] != '"' or texto[-1] != '"':
        raise ValueError(f"{caminho}:{numero}: not a quoted string: {texto}")
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(0)), texto[1:-1])


def ler_po(caminho):
    """The translations of a .po file: {(msgctxt or None, msgid): msgstr}. Fuzzy,
    obsolete (#~) and untranslated entries are left out, and the header too."""
    traducoes = {}
    entrada, campo, difusa = {}, None, False

    def fechar():
        msgid = entrada.get("msgid")
        msgstr = entrada.get("msgstr", entrada.get("msgstr[0]"))
        if msgid and msgstr and not difusa:
            traducoes[(entrada.get("msgctxt"), msgid)] = msgstr

    with open(caminho, encoding="utf-8") as arquivo:
        for numero, linha in enumerate(arquivo, 1):
            linha = linha.strip()
            # An entry ends at its first line after a msgstr that is not more
            # of that msgstr.
            if campo and campo.startswith("msgstr") and not linha.startswith('"'):
                fechar()
                entrada, campo, difusa = {}, None, False
            if not linha:
                continue
            if linha.startswith("#"):
                if linha.startswith("#,") and "fuzzy" in (f.strip() for f in linha[2:].split(",")):
                    difusa = True
                continue
            if linha.startswith('"'):
                if campo is None:
                    raise ValueError(f"{caminho}:{numero}: a string with no keyword before it")
                entrada[campo] += _cadeia(linha, caminho, numero)
                continue
            palavra, _, resto = linha.partition(" ")
            if not re.fullmatch(r"msgctxt|msgid|msgid_plural|msgstr(\[\d+\])?", palavra):
                raise ValueError(f"{caminho}:{numero}: unknown keyword {palavra}")
            campo = palavra
            entrada[campo] = _cadeia(resto, caminho, numero)
    if campo and campo.startswith("msgstr"):
        fechar()
    return traducoes


class Palavras:
    """The words in one language: t() gives a message's translation, or its
    English text when that language has none."""

    def __init__(self, idioma):
        self.idioma = idioma
        if idioma in ("en", "", None):
            self.traducoes = {}
        else:
            self.traducoes = ler_po(os.path.join(PASTA_PO, idioma + ".po"))

    def t(self, msgid, ctxt=None):
        if isinstance(msgid, Mensagem):
            msgid, ctxt = msgid
        return self.traducoes.get((ctxt, msgid), msgid)

    def tampa(self, rotulo):
        """A key cap's label, as a player of this language knows it."""
        m = TAMPAS_TRADUZIVEIS.get(rotulo)
        return self.t(m) if m else rotulo

    def botao(self, nome):
        """A pad part's name: d-pad and left stick translated, the printed
        buttons (A, B, X, Y, Start, Back) as they are."""
        m = BOTOES_TRADUZIVEIS.get(nome)
        return self.t(m) if m else nome

    def nome(self, linha):
        """A switch row's short name (its msgctxt is "switch")."""
        return self.t(linha.nome, "switch")


def po_cadeia(texto):
    """A string as a .po file writes it, quoted with its escapes."""
    texto = texto.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{texto}"'


CABECALHO_DO_MODELO = """\
# The words of Quadrilo, the template for its translations.
# Made by script/imagens from script/palavras.py; do not edit.
# Copy it to po/<code>.po to add a language (docs/translations.md).
msgid ""
msgstr ""
"Project-Id-Version: Quadrilo\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"""


def texto_do_modelo():
    """po/quadrilo.pot's text: every message sorted by msgid then context,
    with its remark for translators; no dates, the same on every run."""
    partes = [CABECALHO_DO_MODELO]
    for (ctxt, msgid), nota in sorted(MENSAGENS.items(), key=lambda par: (par[0][1], par[0][0] or "")):
        partes.append("\n")
        if nota:
            partes.append(f"#. {nota}\n")
        if ctxt is not None:
            partes.append(f"msgctxt {po_cadeia(ctxt)}\n")
        partes.append(f"msgid {po_cadeia(msgid)}\nmsgstr \"\"\n")
    return "".join(partes)


def escrever_pot(caminho=MODELO):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "w", encoding="utf-8", newline="\n") as arquivo:
        arquivo.write(texto_do_modelo())
    return caminho


def teclas_do_jogo(caminho=os.path.join(RAIZ, "lib", "teclado.h")):
    """The X keysym names in TECLAS_DO_JOGO, read from lib/teclado.h."""
    with open(caminho, encoding="utf-8") as arquivo:
        texto = arquivo.read()
    tabela = re.search(r"TECLAS_DO_JOGO\[\]\s*=\s*\{(.*?)\};", texto, re.S)
    if not tabela:
        raise ValueError(f"{caminho}: no TECLAS_DO_JOGO table")
    return re.findall(r'\{\s*sf::Keyboard::\w+\s*,\s*"([^"]+)"\s*\}', tabela.group(1))


def teclas_sem_linha(caminho=os.path.join(RAIZ, "lib", "teclado.h")):
    """The keys of TECLAS_DO_JOGO that no row of CONTROLES stands for."""
    return [t for t in teclas_do_jogo(caminho) if t not in TECLAS_DAS_LINHAS]


if __name__ == "__main__":
    faltam = teclas_sem_linha()
    if faltam:
        raise SystemExit("script/palavras.py: keys of TECLAS_DO_JOGO with no row in CONTROLES: " + ", ".join(faltam))
    print(escrever_pot())
