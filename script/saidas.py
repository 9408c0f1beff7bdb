#!/usr/bin/env python3
"""The texts made from the table of the words (script/palavras.py and po/),
and the check that they, and the pictures, are what the table makes now.

    script/saidas.py             writes every text below (script/imagens runs it)
    script/saidas.py --check [ROOT]
                                 fails, a line a file, naming each output that
                                 differs from what the table of ROOT (this
                                 tree by default) makes now, each picture that
                                 is not the one lib/imagens.txt records or was
                                 drawn from other inputs, and each key of
                                 TECLAS_DO_JOGO without a row
    script/saidas.py --files [ROOT]
                                 the files the check reads that are there, one
                                 a line (the planted faults' test copies them)

Made here, in English, the source:
- README.md: the controls' table, between its two markers;
- packaging/quadrilo.6: the KEYS rows and the pad's rows, between markers;
- packaging/linux/README.txt, packaging/windows/README.txt: the Keys and
  Gamepad sections, whole (a plain text has no comment a player would not
  read);
- docs/gamepad.md: the pad's table, between markers;
- the desktop entry's GenericName, Comment and Keywords and the metainfo's
  summary, description and keywords in every language of po/;
- lib/idiomas.h, the languages of po/, for the game;
- po/quadrilo.pot, the template (palavras.texto_do_modelo).
The pictures are drawn by script/imagens, which needs Pillow and the fonts;
lib/imagens.txt, written by escrever_registro once they are drawn, records
their sha256 and that of what they were drawn from, so the check, Python's
standard library only, knows without drawing whether a picture is stale.
"""

import hashlib
import os
import re
import sys
import textwrap
import types
from xml.sax.saxutils import escape

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The names of the pictures each language has: the English ones in lib/,
# every other language's in lib/<code>/.
IMAGENS = ["menu.png", "menu_controle.png", "pausa.png", "pausa_controle.png", "game_over.png", "game_win.png"]
REGISTRO = "lib/imagens.txt"

README = "README.md"
MANUAL = "packaging/quadrilo.6"
LEIAME_LINUX = "packaging/linux/README.txt"
LEIAME_WINDOWS = "packaging/windows/README.txt"
CONTROLE_MD = "docs/gamepad.md"
ENTRADA = "packaging/io.github.quadrilo.Quadrilo.desktop.in"
METAINFO = "packaging/io.github.quadrilo.Quadrilo.metainfo.xml"
IDIOMAS_H = "lib/idiomas.h"
MODELO = "po/quadrilo.pot"
TECLADO_H = "lib/teclado.h"

# What a fault tells to do.
REFAZER = "run script/imagens"


def carregar_palavras(raiz):
    """ROOT's script/palavras.py, which reads ROOT's po/ (a copy's own, for
    the planted faults)."""
    caminho = os.path.join(raiz, "script", "palavras.py")
    modulo = types.ModuleType("palavras")
    modulo.__file__ = caminho
    # Known by its name while it runs, as an import would have it.
    sys.modules["palavras"] = modulo
    with open(caminho, encoding="utf-8") as arquivo:
        exec(compile(arquivo.read(), caminho, "exec"), modulo.__dict__)
    return modulo


# How the keys and buttons read in each kind of text.

# The arrows' caps, in the plain-text outputs (the downloads' READMEs, the
# man page), by the names printed on keys.
NOMES_DAS_SETAS = {"←": "Left", "→": "Right"}


def em_texto(nomes):
    return [NOMES_DAS_SETAS.get(n, n) for n in nomes]


def teclas_em_texto(linha):
    return ", ".join(em_texto(linha.tampas))


def teclas_em_md(linha):
    return ", ".join(linha.tampas)


def botoes(linha):
    """The pad's buttons of a row: "X, A, Y" each for its own key, or either;
    "Back + Start" when pressed together."""
    return (" + " if linha.juntos else ", ").join(linha.pad)


def faz_com_nota(linha):
    return linha.faz + (" " + linha.nota if linha.nota else "")


def linhas_do_controle(p):
    """The pad's rows: the rows of CONTROLES with buttons, those with the same
    buttons as one (Start starts the game and pauses), in the table's order:
    (buttons, what they do, the keys)."""
    juntas = {}
    for linha in p.CONTROLES:
        if not linha.pad:
            continue
        b = botoes(linha)
        if b in juntas:
            juntas[b][0].append(linha.faz)
            juntas[b][1].append(linha)
        else:
            juntas[b] = ([linha.faz], [linha])
    return [(b, "; ".join(faz), linhas) for b, (faz, linhas) in juntas.items()]


def sem_botao(p):
    return [linha for linha in p.CONTROLES if not linha.pad]


# A part of a file between two marker lines, made anew.


class Falta(Exception):
    """A file that cannot be made anew: a marker or a section is missing."""


def entre_balizas(texto, inicio, fim, novo, caminho):
    """TEXT with the lines between the marker lines INICIO and FIM (each a
    whole line) replaced by NOVO."""
    antes, achou, resto = texto.partition(inicio + "\n")
    if not achou:
        raise Falta(f'{caminho}: no marker line "{inicio}", after which script/imagens writes its part: put it back')
    _, achou, depois = resto.partition(fim + "\n")
    if not achou:
        raise Falta(f'{caminho}: no marker line "{fim}" after "{inicio}": put it back')
    return antes + inicio + "\n" + novo + fim + "\n" + depois


# README.md: the controls' table.

INICIO_MD = "<!-- The table below is made by script/imagens from po/ (docs/translations.md): change the words there. -->"
FIM_MD = "<!-- The end of the table made by script/imagens. -->"


def tabela_do_readme(p):
    linhas = ["| Key | Pad (Xbox layout) | What it does |", "|---|---|---|"]
    for linha in p.CONTROLES:
        linhas.append(f"| {teclas_em_md(linha)} | {botoes(linha) or '—'} | {faz_com_nota(linha)} |")
    # Blank lines about it: a table is a block of its own, whatever the
    # Markdown reader makes of the comments about it.
    return "\n" + "\n".join(linhas) + "\n\n"


def readme(p, texto):
    return entre_balizas(texto, INICIO_MD, FIM_MD, tabela_do_readme(p), README)


# docs/gamepad.md: the pad's table.


def tabela_do_controle(p):
    linhas = ["| Pad (Xbox layout) | What it does | Key |", "|---|---|---|"]
    for b, faz, das_teclas in linhas_do_controle(p):
        teclas = "; ".join(teclas_em_md(linha) for linha in das_teclas)
        linhas.append(f"| {b} | {faz} | {teclas} |")
    # Blank lines about it: a table is a block of its own, whatever the
    # Markdown reader makes of the comments about it.
    return "\n" + "\n".join(linhas) + "\n\n"


def gamepad_md(p, texto):
    return entre_balizas(texto, INICIO_MD, FIM_MD, tabela_do_controle(p), CONTROLE_MD)


# packaging/quadrilo.6: the KEYS rows and the pad's.

INICIO_ROFF = '.\\" The keys and buttons below are made by script/imagens from po/: change the words there.'
FIM_ROFF = '.\\" The end of the keys and buttons made by script/imagens.'


def roff(texto):
    """Text as roff reads it: a backslash escaped, and no line starting with
    a dot or an apostrophe (a request)."""
    texto = texto.replace("\\", "\\e")
    return "\\&" + texto if texto[:1] in (".", "'") else texto


def roff_nomes(nomes):
    """Names in bold, separated by commas in roman (.BR), or one alone (.B)."""
    nomes = [roff(n) for n in nomes]
    aspas = [f'"{n}"' if " " in n else n for n in nomes]
    if len(aspas) == 1:
        return ".B " + aspas[0]
    return ".BR " + ' ", " '.join(aspas)


def teclas_do_manual(p):
    linhas = []
    for linha in p.CONTROLES:
        linhas += [".TP", roff_nomes(em_texto(linha.tampas)), roff(faz_com_nota(linha))]
    linhas += [".PP", "The first gamepad plays as the keys do, beside the keyboard (Xbox layout):"]
    for b, faz, das_teclas in linhas_do_controle(p):
        # Buttons pressed together are one name, "Back + Start".
        nomes = [b] if das_teclas[0].juntos else das_teclas[0].pad
        linhas += [".TP", roff_nomes(nomes), roff(faz)]
    return "\n".join(linhas) + "\n"


def manual(p, texto):
    return entre_balizas(texto, INICIO_ROFF, FIM_ROFF, teclas_do_manual(p), MANUAL)


# The downloads' READMEs: the Keys and Gamepad sections, whole.

DEPOIS_DAS_TECLAS = "Keys count only while the game's window is the active one."
ANTES_DO_CONTROLE = """\
The first gamepad connected plays as the keys do, and the keyboard works
beside it (Xbox layout):"""


def colunas(pares):
    """Rows of two columns, the second at the same place, 3 spaces after the
    longest first."""
    largura = max(len(a) for a, _ in pares) + 3
    return "".join(f"{a.ljust(largura)}{b}\n" for a, b in pares)


def secoes_do_leiame(p):
    teclas = colunas([(teclas_em_texto(linha), faz_com_nota(linha)) for linha in p.CONTROLES])
    pad = colunas([(" ".join(em_texto(b.split(" "))), faz) for b, faz, _ in linhas_do_controle(p)])
    nenhum = [teclas_em_texto(linha) for linha in sem_botao(p)]
    sem = ""
    if len(nenhum) == 1:
        sem = f"\n{nenhum[0]} has no button.\n"
    elif nenhum:
        sem = f"\n{', '.join(nenhum[:-1])} and {nenhum[-1]} have no button.\n"
    return (f"Keys\n----\n{teclas}\n{DEPOIS_DAS_TECLAS}\n\n"
            f"Gamepad\n-------\n{ANTES_DO_CONTROLE}\n{pad}{sem}\n")


# A heading of a plain-text README: a line, and under it a line of dashes as long.
TITULO = re.compile(r"^(\S[^\n]*)\n(-+)\n", re.M)


def leiame(caminho):
    def fazer(p, texto):
        titulos = [m for m in TITULO.finditer(texto) if len(m.group(1)) == len(m.group(2))]
        nomes = [m.group(1) for m in titulos]
        if "Keys" not in nomes:
            raise Falta(f"{caminho}: no Keys section to make anew")
        k = nomes.index("Keys")
        # The Keys section, and the Gamepad section right after it if there is one.
        fim = k + 2 if k + 1 < len(nomes) and nomes[k + 1] == "Gamepad" else k + 1
        if "Gamepad" in nomes[:k] + nomes[fim:]:
            raise Falta(f"{caminho}: a Gamepad section that is not right after Keys")
        depois = titulos[fim].start() if fim < len(titulos) else len(texto)
        return texto[: titulos[k].start()] + secoes_do_leiame(p) + texto[depois:]

    return fazer


# The desktop entry: each translatable key's lines in every language after
# its English line.


def traduzida(palavras, mensagem):
    """The translation of a message, or None where that language has none."""
    return palavras.traducoes.get((mensagem.ctxt, mensagem.msgid))


def entrada_desktop(p, texto):
    chaves = {
        "GenericName": p.DESKTOP_GENERICNAME,
        "Comment": p.DESKTOP_COMMENT,
        "Keywords": p.DESKTOP_KEYWORDS,
    }
    idiomas = [p.Palavras(i) for i in p.IDIOMAS]
    # The translated lines out, whatever their language: the new ones follow.
    linhas = [linha for linha in texto.split("\n") if not re.match(r"(%s)\[[^]]*\]=" % "|".join(chaves), linha)]
    saida = []
    achadas = set()
    for linha in linhas:
        chave = linha.partition("=")[0]
        if chave not in chaves:
            saida.append(linha)
            continue
        achadas.add(chave)
        saida.append(f"{chave}={chaves[chave].msgid}")
        for palavras in idiomas:
            t = traduzida(palavras, chaves[chave])
            if t is None:
                continue
            t = " ".join(t.split())
            if chave == "Keywords" and not t.endswith(";"):
                t += ";"
            saida.append(f"{chave}[{palavras.idioma}]={t}")
    faltam = [c for c in chaves if c not in achadas]
    if faltam:
        raise Falta(f"{ENTRADA}: no English {', '.join(faltam)} line")
    return "\n".join(saida)


# The metainfo: the summary, the description's paragraphs and the keywords
# in every language, each after its English one.


def xml_lang(palavras):
    # AppStream names languages as gettext does (pt_BR, zh_CN).
    return f' xml:lang="{palavras.idioma}"'


def paragrafo(texto, atributo, recuo="    "):
    """A <p> laid out as the English ones are: on lines of their own, wrapped
    at 80 columns (a text without spaces, Chinese or Japanese, on one line)."""
    corpo = textwrap.fill(" ".join(texto.split()), width=80, initial_indent=recuo + "  ",
                          subsequent_indent=recuo + "  ", break_long_words=False, break_on_hyphens=False)
    return f"{recuo}<p{atributo}>\n{escape(corpo)}\n{recuo}</p>\n"


def trocar_elemento(texto, padrao, nome, fazer, flags=re.M | re.S):
    """texto with the element padrao finds (its indent as group 1) written
    anew by fazer(match, indent)."""
    m = re.search(padrao, texto, flags)
    if not m:
        raise Falta(f"{METAINFO}: no <{nome}>")
    return texto[: m.start()] + fazer(m, m.group(1)) + texto[m.end():]


def metainfo(p, texto):
    idiomas = [p.Palavras(i) for i in p.IDIOMAS]

    def resumo(_m, recuo):
        feito = f"{recuo}<summary>{escape(p.METAINFO_SUMMARY.msgid)}</summary>\n"
        for palavras in idiomas:
            t = traduzida(palavras, p.METAINFO_SUMMARY)
            if t is not None:
                feito += f"{recuo}<summary{xml_lang(palavras)}>{escape(' '.join(t.split()))}</summary>\n"
        return feito

    def descricao(m, recuo):
        # An English paragraph that says its message already stays as it is
        # laid out; one that does not is written anew from the message.
        ingleses = {}
        for q in re.finditer(r"^ *<p>(.*?)</p>\n", m.group(0), re.M | re.S):
            ingleses[" ".join(q.group(1).split())] = q.group(0)
        # A language's description is all its paragraphs or none: a software
        # centre shows one language's paragraphs, not English in between.
        inteiros = [w for w in idiomas if all(traduzida(w, q) is not None for q in p.METAINFO_PARAGRAFOS)]
        feito = f"{recuo}<description>\n"
        for mensagem in p.METAINFO_PARAGRAFOS:
            feito += ingleses.get(escape(mensagem.msgid)) or paragrafo(mensagem.msgid, "", recuo + "  ")
            for palavras in inteiros:
                feito += paragrafo(traduzida(palavras, mensagem), xml_lang(palavras), recuo + "  ")
        return feito + f"{recuo}</description>\n"

    def chaves(_m, recuo):
        feito = f"{recuo}<keywords>\n"
        for k in palavras_chave(p.DESKTOP_KEYWORDS.msgid):
            feito += f"{recuo}  <keyword>{escape(k)}</keyword>\n"
        for palavras in idiomas:
            t = traduzida(palavras, p.DESKTOP_KEYWORDS)
            if t is None:
                continue
            for k in palavras_chave(t):
                feito += f"{recuo}  <keyword{xml_lang(palavras)}>{escape(k)}</keyword>\n"
        return feito + f"{recuo}</keywords>\n"

    texto = trocar_elemento(texto, r"^( *)<summary>.*</summary>\n(?:\1<summary xml:lang=.*</summary>\n)*",
                            "summary", resumo, re.M)
    # The description: the first, the game's (a release has its own).
    texto = trocar_elemento(texto, r"^( *)<description>\n.*?^\1</description>\n", "description", descricao)
    # The keywords: the desktop entry's, in every language.
    return trocar_elemento(texto, r"^( *)<keywords>\n.*?^\1</keywords>\n", "keywords", chaves)


def palavras_chave(texto):
    vistas = []
    for k in texto.split(";"):
        k = " ".join(k.split())
        if k and k not in vistas:
            vistas.append(k)
    return vistas


# lib/idiomas.h, for the game.


def idiomas_h(p, _texto=None):
    lista = ", ".join(f'"{i}"' for i in p.IDIOMAS)
    return f"""\
#ifndef QUADRILO_IDIOMAS_H
#define QUADRILO_IDIOMAS_H

// The languages the game has pictures for besides English, each in lib/<code>/, by their gettext
// codes: one po/<code>.po each. Made by script/imagens; do not edit.
const char* const IDIOMAS[] = {{{lista}}};

#endif
"""


def modelo(p, _texto=None):
    return p.texto_do_modelo()


# Every text output: its file, how it is made from the table (and the file's
# text now, for the parts between markers), and what the fault says.
SAIDAS = [
    (README, readme, "the controls table differs from what po/ makes now"),
    (MANUAL, manual, "the KEYS section differs from what po/ makes now"),
    (LEIAME_LINUX, leiame(LEIAME_LINUX), "the Keys and Gamepad sections differ from what po/ makes now"),
    (LEIAME_WINDOWS, leiame(LEIAME_WINDOWS), "the Keys and Gamepad sections differ from what po/ makes now"),
    (CONTROLE_MD, gamepad_md, "the pad's table differs from what po/ makes now"),
    (ENTRADA, entrada_desktop, "the translated GenericName, Comment or Keywords differ from what po/ makes now"),
    (METAINFO, metainfo, "the summary, description or keywords differ from what po/ makes now"),
    (IDIOMAS_H, idiomas_h, "not the languages of po/"),
    (MODELO, modelo, "not the messages of script/palavras.py"),
]


def ler(caminho):
    with open(caminho, encoding="utf-8", newline="") as arquivo:
        return arquivo.read()


def escrever(caminho, texto):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "w", encoding="utf-8", newline="\n") as arquivo:
        arquivo.write(texto)


def escrever_tudo(raiz=RAIZ):
    """Writes every text output from the table; says which changed."""
    p = carregar_palavras(raiz)
    mudaram = []
    for nome, fazer, _ in SAIDAS:
        caminho = os.path.join(raiz, nome)
        velho = ler(caminho) if os.path.exists(caminho) else None
        if velho is None and fazer not in (idiomas_h, modelo):
            raise Falta(f"{nome}: missing")
        novo = fazer(p, velho)
        if novo != velho:
            escrever(caminho, novo)
            mudaram.append(nome)
    return mudaram


# The record of the pictures.


def sha256(caminho):
    with open(caminho, "rb") as arquivo:
        return hashlib.sha256(arquivo.read()).hexdigest()


def imagens_esperadas(p):
    """Every picture of every language, as paths from the root."""
    return [f"lib/{n}" for n in IMAGENS] + [f"lib/{i}/{n}" for i in p.IDIOMAS for n in IMAGENS]


def entradas(raiz):
    """What the pictures are drawn from: the translations, the table, the
    drawing and the panel's geometry."""
    po = sorted(f"po/{n}" for n in os.listdir(os.path.join(raiz, "po")) if n.endswith(".po"))
    return po + ["script/palavras.py", "script/imagens", "lib/pausa.h"]


CABECALHO_DO_REGISTRO = """\
# The pictures script/imagens drew and what it drew them from: each input
# (entrada) and picture (imagem) with its sha256, and each font (fonte) with
# its size in bytes. script/saidas.py --check compares the inputs and the
# pictures with the files, so it knows a picture stale without drawing it.
# Made by script/imagens; do not edit.
"""


def escrever_registro(imagens, fontes=(), raiz=RAIZ):
    """Writes lib/imagens.txt once the pictures are drawn. IMAGENS: the paths
    of the pictures drawn (from the root, or absolute); FONTES: the font files
    drawn with (their names and sizes go in, for the one who draws again: the
    check does not compare them, since each Debian release has its own)."""
    linhas = [CABECALHO_DO_REGISTRO]
    for e in entradas(raiz):
        linhas.append(f"entrada {sha256(os.path.join(raiz, e))} {e}\n")
    for f in sorted(set(fontes)):
        linhas.append(f"fonte {os.path.getsize(f)} {os.path.basename(f)}\n")
    for i in sorted({os.path.relpath(os.path.join(raiz, i), raiz).replace(os.sep, "/") for i in imagens}):
        linhas.append(f"imagem {sha256(os.path.join(raiz, i))} {i}\n")
    caminho = os.path.join(raiz, REGISTRO)
    escrever(caminho, "".join(linhas))
    return caminho


def ler_registro(raiz):
    """lib/imagens.txt as {kind: {path: value}}."""
    registro = {"entrada": {}, "fonte": {}, "imagem": {}}
    for numero, linha in enumerate(ler(os.path.join(raiz, REGISTRO)).splitlines(), 1):
        if not linha.strip() or linha.startswith("#"):
            continue
        partes = linha.split(" ", 2)
        if len(partes) != 3 or partes[0] not in registro:
            raise Falta(f"{REGISTRO}:{numero}: not a line the record has: {linha}")
        registro[partes[0]][partes[2]] = partes[1]
    return registro


# The check.


def verificar(raiz):
    """Every fault, one line each, naming its file."""
    faltas = []
    try:
        p = carregar_palavras(raiz)
    except Exception as erro:  # the table itself broken: nothing else can be made
        return [f"script/palavras.py: does not load: {erro}"]

    for nome, fazer, diz in SAIDAS:
        caminho = os.path.join(raiz, nome)
        if not os.path.exists(caminho):
            faltas.append(f"{nome}: missing: {REFAZER}")
            continue
        velho = ler(caminho)
        try:
            novo = fazer(p, velho)
        except Falta as falta:
            # (A missing marker or section: script/imagens cannot mend that.)
            faltas.append(str(falta))
            continue
        if novo != velho:
            faltas.append(f"{nome}: {diz}: {REFAZER}")

    # The pictures: each the one recorded, drawn from the inputs as they are.
    if not os.path.exists(os.path.join(raiz, REGISTRO)):
        faltas.append(f"{REGISTRO}: missing, so no picture is known to be what the table makes: {REFAZER}")
    else:
        try:
            registro = ler_registro(raiz)
        except Falta as falta:
            faltas.append(f"{falta}: {REFAZER}")
        else:
            agora = entradas(raiz)
            for e in agora:
                if e not in registro["entrada"]:
                    faltas.append(f"{e}: the pictures were not drawn from it: {REFAZER}")
                elif sha256(os.path.join(raiz, e)) != registro["entrada"][e]:
                    faltas.append(f"{e}: changed since the pictures were drawn: {REFAZER}")
            for e in sorted(set(registro["entrada"]) - set(agora)):
                faltas.append(f"{e}: the pictures were drawn from it, and it is gone: {REFAZER}")
            imagens = sorted(set(imagens_esperadas(p)) | set(registro["imagem"]))
            for i in imagens:
                caminho = os.path.join(raiz, i)
                if not os.path.exists(caminho):
                    faltas.append(f"{i}: missing: {REFAZER}")
                elif i not in registro["imagem"] or sha256(caminho) != registro["imagem"][i]:
                    faltas.append(f"{i}: not the picture the table makes now: {REFAZER}")

    # Every key the game reads has its row, and every row's keys are read.
    teclado = os.path.join(raiz, TECLADO_H)
    try:
        do_jogo = p.teclas_do_jogo(teclado)
    except (OSError, ValueError) as erro:
        faltas.append(f"{TECLADO_H}: TECLAS_DO_JOGO not read: {erro}")
    else:
        das_linhas = [t for linha in p.CONTROLES for t in linha.teclas]
        for t in do_jogo:
            if t not in das_linhas:
                faltas.append(f"{TECLADO_H}: key {t} has no row in script/palavras.py's CONTROLES")
        for t in das_linhas:
            if t not in do_jogo:
                faltas.append(f"script/palavras.py: CONTROLES has a row for {t}, which TECLAS_DO_JOGO in {TECLADO_H} lacks")
    return faltas


def arquivos(raiz):
    """The files the check reads, from the root."""
    p = carregar_palavras(raiz)
    lista = [nome for nome, _, _ in SAIDAS] + entradas(raiz) + [REGISTRO, TECLADO_H, "script/saidas.py"]
    lista += imagens_esperadas(p)
    if os.path.exists(os.path.join(raiz, REGISTRO)):
        lista += list(ler_registro(raiz)["imagem"])
    return sorted(f for f in set(lista) if os.path.isfile(os.path.join(raiz, f)))


def principal(argumentos):
    if not argumentos:
        for nome in escrever_tudo():
            print(f"script/saidas.py: wrote {nome}")
        return 0
    if argumentos[0] in ("--check", "--files") and len(argumentos) <= 2:
        raiz = os.path.abspath(argumentos[1]) if len(argumentos) == 2 else RAIZ
        if argumentos[0] == "--files":
            print("\n".join(arquivos(raiz)))
            return 0
        faltas = verificar(raiz)
        for falta in faltas:
            print(falta, file=sys.stderr)
        if faltas:
            return 1
        print(f"script/saidas.py: every text, picture and key of {raiz} is what the table makes")
        return 0
    print("usage: script/saidas.py [--check [ROOT] | --files [ROOT]]", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(principal(sys.argv[1:]))
