// Drives the real game on an X server for scripts, over one connection:
// reads one command a line on standard input and answers each with one line,
// "ok ..." when it did what was asked, anything else when it did not.
//
//   janela TITULO SEGUNDOS [WIDTH HEIGHT]
//                              waits for the window and its picture of that
//                              size (640 x 480); "ok ID X Y WIDTH HEIGHT" of
//                              the picture. Again after the game made a new
//                              window (full screen and back)
//   tamanho WIDTH HEIGHT       resizes the window from outside, as a window
//                              manager would
//   enquadrar [X Y WIDTH HEIGHT]
//                              the readings below see the field where it lies
//                              in the window, scaled back to 640 x 480 (the
//                              nearest pixel); without numbers, the picture
//                              as it is (the default)
//   focar [outra]              the keyboard focus to the window, or to a
//                              window of our own that ignores keys
//   cobrir | descobrir         lays our own plain white window over the
//                              game's, every pixel of it, or takes it away
//                              again below it (an X server without a
//                              compositor then asks the game to draw again)
//   apertar TECLA...           holds keys down (X keysym names)
//   soltar [TECLA...]          lets them go; without names, all it holds
//   CONSULTA                   one reading of the window now:
//       pixel X Y              colour as rrggbb
//       pixels X,Y...          the colours of several pixels of one frame
//       raquete                "LEFT RIGHT rrggbb", or "nenhuma"
//       blocos                 box of what is drawn in the play field above
//                              the paddle, "W H X Y", and the colour at its
//                              centre
//       vidas                  red life markers, 0 to 3
//       marcas                 dark dots on the paddle
//       colunas                blocks standing in the columns
//       alvo                   the centre x of the lowest block falling in
//                              the play field, or -1
//       diferenca PNG FUZZ [X Y W H [IX IY]]
//                              pixels that differ from the image by more than
//                              FUZZ (0-255) in any channel; with numbers, only
//                              the image's top-left W x H, or its W x H from
//                              IX IY, laid at X Y (a panel drawn over the
//                              field, or one piece of it). Pixels the image
//                              leaves see-through (alpha below 255) are not
//                              counted: what lies under them shows there
//       icone [PNG]            the window's icon: "nenhum", else its size, or
//                              with an image "igual" or "outro"
//       caixa [X Y W H]        box of everything not black in that rectangle
//                              of the picture as it is, or in all of it,
//                              "W H X Y" (where a screen image that fills the
//                              field lies; a block's size on the screen)
//       geometria              the window's place and size, "X Y W H"
//       cursor                 "visivel", or "invisivel" when the mouse
//                              cursor where the pointer is shows nothing
//   espera SEGUNDOS CONSULTA = VALOR
//                              reads until the reading is VALOR, where a word
//                              * stands for any; "ok READING", or "nao LAST"
//                              when the time is up. With != for =, until a
//                              reading that is not VALOR (a reading that
//                              fails counts as neither)
//   historico SEGUNDOS CONSULTA = VALOR
//                              the same, answering with every change seen on
//                              the way: "ok FIRST ... VALOR"
//   muda SEGUNDOS CONSULTA     reads until the reading changes; "ok NEW"
//   ritmo SEGUNDOS             frames drawn over that time, as the X server
//                              saw them: "ok N frames, F fps, ms between
//                              frames: p50 A p99 B max C"
//   desenhos SEGUNDOS          only how many frames were drawn over that time
//   salvar PNG                 the window's pixels into a file
//   imagem PNG W H RRGGBB [X Y W H RRGGBB]...
//                              writes a picture of filled rectangles
//   controle ligar|desligar    plugs the stand-in gamepad in, or pulls it out
//                              (controle_falso.cpp, in QUADRILO_CONTROLE_FALSO)
//   controle apertar|soltar BOTAO...
//                              presses or lets go of its buttons: a b x y lb
//                              rb back start guide ls rs, or their numbers
//   controle eixo EIXO VALOR   moves an axis, -32767 to 32767: x y (left
//                              stick) z (left trigger) rx ry (right stick) rz
//                              povx povy (d-pad)
//                              each "ok MICROS": the monotonic clock just
//                              before it was written to the pad
//   relogio                    "ok MICROS", the monotonic clock now
#include "palco/comando_controle.h"
#include "palco/leitura.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;
using Palavras = std::vector<std::string>;

Palavras separar(const std::string& linha) {
    std::istringstream s(linha);
    Palavras p;
    std::string w;
    while (s >> w)
        p.push_back(w);
    return p;
}

std::string juntar(Palavras::const_iterator de, Palavras::const_iterator ate) {
    std::string s;
    for (auto k = de; k != ate; ++k)
        s += (s.empty() ? "" : " ") + *k;
    return s;
}

int numero(const std::string& texto) { return std::atoi(texto.c_str()); }

// Word by word, where a * in the pattern stands for any word.
bool combina(const std::string& valor, const std::string& padrao) {
    const Palavras v = separar(valor), p = separar(padrao);
    if (v.size() != p.size())
        return false;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (p[k] != "*" && p[k] != v[k])
            return false;
    return true;
}

sf::Color cor(const std::string& rrggbb) {
    const unsigned long v = std::strtoul(rrggbb.c_str(), nullptr, 16);
    return sf::Color((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

class Palco {
  public:
    bool aberto() const { return tela.aberta(); }

    std::string responder(const Palavras& p) {
        if (p.empty())
            return "erro: empty command";
        const std::string& c = p[0];
        if (c == "ping")
            return "ok";
        if (c == "janela" && (p.size() == 3 || p.size() == 5))
            return procurarJanela(p[1], std::atof(p[2].c_str()), p.size() == 5 ? numero(p[3]) : 640,
                                  p.size() == 5 ? numero(p[4]) : 480);
        if (c == "tamanho" && p.size() == 3)
            return tela.redimensionar(janela, numero(p[1]), numero(p[2])) ? "ok" : "erro: the window kept its size";
        if (c == "enquadrar" && (p.size() == 1 || p.size() == 5)) {
            campo = p.size() == 1 ? Campo{} : Campo{numero(p[1]), numero(p[2]), numero(p[3]), numero(p[4])};
            return "ok";
        }
        if (c == "focar")
            return tela.focar(p.size() > 1 ? tela.outraJanela() : janela) ? "ok" : "erro: focus not taken";
        if (c == "cobrir" || c == "descobrir")
            return tela.cobrir(janela, c == "cobrir") ? "ok" : "erro: window gone";
        if (c == "apertar" || (c == "soltar" && p.size() > 1))
            return teclas(p);
        if (c == "soltar") {
            tela.soltarTudo();
            return "ok";
        }
        if (c == "espera" || c == "historico")
            return esperar(p);
        if (c == "muda" && p.size() > 2)
            return mudar(std::atof(p[1].c_str()), Palavras(p.begin() + 2, p.end()));
        if (c == "ritmo" && p.size() == 2)
            return ritmo(std::atof(p[1].c_str()));
        if (c == "desenhos" && p.size() == 2)
            return "ok " + std::to_string(tela.desenhos(area, std::atof(p[1].c_str())).size());
        // A picture written anew is read anew.
        if (c == "salvar" && p.size() == 2) {
            imagens.erase(p[1]);
            return salvar(p[1]);
        }
        if (c == "imagem") {
            imagens.erase(p.size() > 1 ? p[1] : "");
            return desenhar(p);
        }
        if (c == "controle")
            return controle.responder(p);
        if (c == "relogio")
            return "ok " + std::to_string(agoraMicros());
        std::string valor;
        return ler(p, valor) ? "ok " + valor : "erro: " + valor;
    }

  private:
    // Where the readings see the field; no width: the picture as it is.
    struct Campo {
        int x = 0, y = 0, largura = 0, altura = 0;
    };

    std::string procurarJanela(const std::string& titulo, double segundos, int largura, int altura) {
        janela = tela.esperarJanela(titulo, segundos, largura, altura, area);
        int x = 0, y = 0, l = 0, a = 0;
        if (janela == 0 || !tela.geometria(area, x, y, l, a))
            return "erro: no window titled " + titulo + " showing " + std::to_string(largura) + " x " +
                   std::to_string(altura) + " pixels";
        return "ok " + std::to_string(janela) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
               std::to_string(l) + " " + std::to_string(a);
    }

    std::string teclas(const Palavras& p) {
        for (std::size_t k = 1; k < p.size(); ++k)
            if (!tela.tecla(p[k], p[0] == "apertar"))
                return "erro: no key " + p[k];
        return "ok";
    }

    // One reading of the window as it is now; false, with the reason in
    // `valor`, when it cannot be read.
    bool ler(const Palavras& p, std::string& valor) {
        const std::string& c = p[0];
        if (c == "icone")
            return p.size() == 2 ? compararIcone(p[1], valor) : lerIcone(valor);
        if (c == "geometria") {
            int x = 0, y = 0, l = 0, a = 0;
            if (!tela.geometria(janela, x, y, l, a)) {
                valor = "window gone";
                return false;
            }
            valor = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(l) + " " + std::to_string(a);
            return true;
        }
        if (c == "cursor") {
            valor = tela.cursorVisivel() ? "visivel" : "invisivel";
            return true;
        }
        const Quadro inteiro = tela.capturar(area);
        if (inteiro.vazio()) {
            valor = "window not readable";
            return false;
        }
        if (c == "caixa" && (p.size() == 1 || p.size() == 5)) {
            const Caixa b = p.size() == 1 ? aceso(inteiro, 0, 0, inteiro.largura, inteiro.altura)
                                          : aceso(inteiro, numero(p[1]), numero(p[2]), numero(p[3]), numero(p[4]));
            valor = std::to_string(b.largura) + " " + std::to_string(b.altura) + " " + std::to_string(b.x) + " " +
                    std::to_string(b.y);
            return true;
        }
        const Quadro q = campo.largura > 0 ? noCampo(inteiro, campo.x, campo.y, campo.largura, campo.altura) : inteiro;
        if (c == "pixel" && p.size() == 3)
            valor = hex(q.pixel(numero(p[1]), numero(p[2])));
        else if (c == "pixels" && p.size() > 1) {
            for (std::size_t k = 1; k < p.size(); ++k) {
                const std::size_t virgula = p[k].find(',');
                valor +=
                    (k > 1 ? " " : "") +
                    hex(q.pixel(numero(p[k]), numero(virgula == std::string::npos ? "" : p[k].substr(virgula + 1))));
            }
        } else if (c == "raquete") {
            const Raquete r = raquete(q);
            valor = r.esquerda < 0 ? "nenhuma"
                                   : std::to_string(r.esquerda) + " " + std::to_string(r.direita) + " " + hex(r.cor);
        } else if (c == "blocos") {
            const Caixa b = blocos(q);
            valor = std::to_string(b.largura) + " " + std::to_string(b.altura) + " " + std::to_string(b.x) + " " +
                    std::to_string(b.y) + " " + hex(q.pixel(b.x + b.largura / 2, b.y + b.altura / 2));
        } else if (c == "vidas")
            valor = std::to_string(vidas(q));
        else if (c == "marcas")
            valor = std::to_string(marcasDaRaquete(q));
        else if (c == "colunas")
            valor = std::to_string(nasColunas(q));
        else if (c == "alvo")
            valor = std::to_string(alvo(q));
        else if (c == "diferenca" && (p.size() == 3 || p.size() == 7 || p.size() == 9))
            return diferenca(q, p[1], numero(p[2]), valor,
                             p.size() >= 7 ? Campo{numero(p[3]), numero(p[4]), numero(p[5]), numero(p[6])} : Campo{},
                             p.size() == 9 ? numero(p[7]) : 0, p.size() == 9 ? numero(p[8]) : 0);
        else {
            valor = "unknown command: " + juntar(p.begin(), p.end());
            return false;
        }
        return true;
    }

    // espera|historico SEGUNDOS CONSULTA... = VALOR, or != VALOR
    std::string esperar(const Palavras& p) {
        auto sinal = std::find_if(p.begin(), p.end(), [](const std::string& w) { return w == "=" || w == "!="; });
        if (p.size() < 5 || sinal == p.end() || sinal - p.begin() < 3)
            return "erro: usage: " + p[0] + " SECONDS QUERY... = VALUE (or != VALUE)";
        const bool outro = *sinal == "!=";
        const Palavras consulta(p.begin() + 2, sinal);
        const std::string alvo = juntar(sinal + 1, p.end());
        const Relogio::time_point limite = prazo(std::atof(p[1].c_str()));
        std::string vistos, ultimo;
        while (true) {
            std::string valor;
            const bool lido = ler(consulta, valor);
            if (!lido && valor.rfind("unknown", 0) == 0)
                return "erro: " + valor;
            if (valor != ultimo)
                vistos += (vistos.empty() ? "" : " ") + valor;
            ultimo = valor;
            if (outro ? lido && !combina(valor, alvo) : combina(valor, alvo))
                return "ok " + (p[0] == "historico" ? vistos : valor);
            if (Relogio::now() >= limite)
                return "nao " + (p[0] == "historico" ? vistos : valor);
            pausa();
        }
    }

    std::string mudar(double segundos, const Palavras& consulta) {
        const Relogio::time_point limite = prazo(segundos);
        std::string primeiro;
        if (!ler(consulta, primeiro))
            return "erro: " + primeiro;
        while (Relogio::now() < limite) {
            pausa();
            std::string valor;
            if (ler(consulta, valor) && valor != primeiro)
                return "ok " + valor;
        }
        return "nao " + primeiro;
    }

    // Where the image lies: no width, all of it at the top-left corner. The
    // part of the image compared starts at (ix, iy).
    bool diferenca(const Quadro& q, const std::string& arquivo, int fuzz, std::string& valor, const Campo& lugar,
                   int ix, int iy) {
        const sf::Image* imagem = carregar(arquivo);
        if (imagem == nullptr) {
            valor = "cannot read " + arquivo;
            return false;
        }
        const unsigned largura = lugar.largura > 0 ? static_cast<unsigned>(lugar.largura) : imagem->getSize().x;
        const unsigned altura = lugar.largura > 0 ? static_cast<unsigned>(lugar.altura) : imagem->getSize().y;
        if (ix < 0 || iy < 0 || static_cast<unsigned>(ix) + largura > imagem->getSize().x ||
            static_cast<unsigned>(iy) + altura > imagem->getSize().y) {
            valor = arquivo + " holds no " + std::to_string(largura) + " x " + std::to_string(altura) + " from " +
                    std::to_string(ix) + " " + std::to_string(iy);
            return false;
        }
        long n = 0;
        for (unsigned y = 0; y < altura; ++y)
            for (unsigned x = 0; x < largura; ++x) {
                const sf::Color e = imagem->getPixel(static_cast<unsigned>(ix) + x, static_cast<unsigned>(iy) + y);
                if (e.a < 255)
                    continue;
                const std::uint32_t v = q.pixel(lugar.x + static_cast<int>(x), lugar.y + static_cast<int>(y));
                const int dr = std::abs(static_cast<int>((v >> 16) & 0xff) - e.r);
                const int dg = std::abs(static_cast<int>((v >> 8) & 0xff) - e.g);
                const int db = std::abs(static_cast<int>(v & 0xff) - e.b);
                n += std::max({dr, dg, db}) > fuzz ? 1 : 0;
            }
        valor = std::to_string(n);
        return true;
    }

    bool lerIcone(std::string& valor) {
        const std::vector<unsigned long> icone = tela.icone(janela);
        valor = icone.size() < 2 ? "nenhum" : std::to_string(icone[0]) + " " + std::to_string(icone[1]);
        return true;
    }

    bool compararIcone(const std::string& arquivo, std::string& valor) {
        const sf::Image* imagem = carregar(arquivo);
        if (imagem == nullptr) {
            valor = "cannot read " + arquivo;
            return false;
        }
        const std::vector<unsigned long> icone = tela.icone(janela);
        if (icone.empty()) {
            valor = "nenhum";
            return true;
        }
        std::vector<unsigned long> esperado{imagem->getSize().x, imagem->getSize().y};
        for (unsigned y = 0; y < imagem->getSize().y; ++y)
            for (unsigned x = 0; x < imagem->getSize().x; ++x) {
                const sf::Color c = imagem->getPixel(x, y);
                esperado.push_back(static_cast<unsigned long>(c.a) << 24 | static_cast<unsigned long>(c.r) << 16 |
                                   static_cast<unsigned long>(c.g) << 8 | c.b);
            }
        valor = icone == esperado ? "igual" : "outro";
        return true;
    }

    // Frames a second and the spread of the intervals between frames.
    std::string ritmo(double segundos) {
        const std::vector<double> t = tela.desenhos(area, segundos);
        if (t.size() < 3)
            return "erro: " + std::to_string(t.size()) + " frames drawn in " + std::to_string(segundos) + " s";
        std::vector<double> intervalos;
        for (std::size_t k = 1; k < t.size(); ++k)
            intervalos.push_back((t[k] - t[k - 1]) * 1000);
        std::sort(intervalos.begin(), intervalos.end());
        const auto quantil = [&](double q) {
            return intervalos[static_cast<std::size_t>(q * (intervalos.size() - 1))];
        };
        char texto[160];
        std::snprintf(texto, sizeof texto, "ok %zu frames, %.2f fps, ms between frames: p50 %.2f p99 %.2f max %.2f",
                      t.size(), static_cast<double>(intervalos.size()) / (t.back() - t.front()), quantil(0.5),
                      quantil(0.99), intervalos.back());
        return texto;
    }

    std::string salvar(const std::string& arquivo) {
        const Quadro q = tela.capturar(area);
        if (q.vazio())
            return "erro: window not readable";
        sf::Image imagem;
        imagem.create(static_cast<unsigned>(q.largura), static_cast<unsigned>(q.altura));
        for (int y = 0; y < q.altura; ++y)
            for (int x = 0; x < q.largura; ++x) {
                const std::uint32_t v = q.pixel(x, y);
                imagem.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                                sf::Color((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff));
            }
        return imagem.saveToFile(arquivo) ? "ok" : "erro: cannot write " + arquivo;
    }

    // imagem PNG W H RRGGBB [X Y W H RRGGBB]...
    static std::string desenhar(const Palavras& p) {
        if (p.size() < 5 || (p.size() - 5) % 5 != 0)
            return "erro: usage: imagem PNG W H RRGGBB [X Y W H RRGGBB]...";
        sf::Image imagem;
        const unsigned largura = static_cast<unsigned>(numero(p[2])), altura = static_cast<unsigned>(numero(p[3]));
        imagem.create(largura, altura, cor(p[4]));
        for (std::size_t k = 5; k < p.size(); k += 5) {
            const int x0 = numero(p[k]), y0 = numero(p[k + 1]);
            for (int y = y0; y < y0 + numero(p[k + 3]); ++y)
                for (int x = x0; x < x0 + numero(p[k + 2]); ++x)
                    if (x >= 0 && y >= 0 && static_cast<unsigned>(x) < largura && static_cast<unsigned>(y) < altura)
                        imagem.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), cor(p[k + 4]));
        }
        return imagem.saveToFile(p[1]) ? "ok" : "erro: cannot write " + p[1];
    }

    const sf::Image* carregar(const std::string& arquivo) {
        auto achada = imagens.find(arquivo);
        if (achada == imagens.end()) {
            sf::Image imagem;
            if (!imagem.loadFromFile(arquivo))
                return nullptr;
            achada = imagens.emplace(arquivo, imagem).first;
        }
        return &achada->second;
    }

    static Relogio::time_point prazo(double segundos) {
        return Relogio::now() + std::chrono::duration_cast<Relogio::duration>(std::chrono::duration<double>(segundos));
    }
    // Reads come every few milliseconds: many per frame of the game, and
    // light for the server thanks to the shared memory.
    static void pausa() { std::this_thread::sleep_for(std::chrono::milliseconds(6)); }

    Tela tela;
    Window janela = 0; // takes the focus and wears the icon
    Window area = 0;   // shows the picture
    Campo campo;
    std::map<std::string, sf::Image> imagens;
    ControleFalso controle;
};

} // namespace

int main() {
    Palco palco;
    std::string linha;
    // Pictures need no X server; everything else does.
    while (std::getline(std::cin, linha)) {
        const Palavras p = separar(linha);
        const bool semTela = !p.empty() && (p[0] == "imagem" || p[0] == "controle" || p[0] == "relogio");
        std::cout << (palco.aberto() || semTela ? palco.responder(p) : "erro: cannot open the display") << std::endl;
    }
    return 0;
}
