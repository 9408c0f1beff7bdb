#include "lib/idioma.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "lib/idiomas.h"

#ifdef _WIN32
#include <cwchar>

#include <windows.h>
#endif

namespace {

std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A locale cut into its language and its subtags (script, region), lower
// case: "zh-Hans-CN" is zh, {hans, cn}; "de_AT@euro" and "de_AT.UTF-8" are
// de, {at}.
struct Locale {
    std::string lingua;
    std::vector<std::string> resto;
};

Locale partes(const std::string& pedido) {
    std::string s = minusculas(pedido.substr(0, pedido.find_first_of(".@")));
    std::replace(s.begin(), s.end(), '-', '_');
    Locale l;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = s.find('_', inicio);
        const std::string parte = s.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        if (inicio == 0)
            l.lingua = parte;
        else
            l.resto.push_back(parte);
        if (fim == std::string::npos)
            return l;
        inicio = fim + 1;
    }
}

bool tem(const std::vector<std::string>& lista, const char* parte) {
    return std::find(lista.begin(), lista.end(), parte) != lista.end();
}

// Chinese as Taiwan, Hong Kong and Macau write it: a reader of it is not
// served by the simplified characters of zh_CN. The script, when named,
// says which; else the region.
bool tradicional(const Locale& l) {
    if (l.lingua != "zh" || tem(l.resto, "hans"))
        return false;
    return tem(l.resto, "hant") || tem(l.resto, "tw") || tem(l.resto, "hk") || tem(l.resto, "mo");
}

// A code of IDIOMAS for the locale, "" for English, nullptr for none.
const char* casar(const std::string& pedido) {
    const Locale l = partes(pedido);
    if (l.lingua == "en")
        return "";
    if (l.lingua.empty() || tradicional(l))
        return nullptr;
    const char* soLingua = nullptr;
    const char* variante = nullptr;
    int variantes = 0;
    for (const char* codigo : IDIOMAS) {
        const Locale c = partes(codigo);
        if (c.lingua != l.lingua)
            continue;
        if (c.resto.empty()) {
            soLingua = codigo;
        } else {
            if (tem(l.resto, c.resto[0].c_str()))
                return codigo;
            variante = codigo;
            ++variantes;
        }
    }
    if (soLingua != nullptr)
        return soLingua;
    return variantes == 1 ? variante : nullptr;
}

} // namespace

std::string escolherIdioma(const std::vector<std::string>& pedidos) {
    for (const std::string& pedido : pedidos) {
        const char* codigo = casar(pedido);
        if (codigo != nullptr)
            return codigo;
    }
    return "";
}

std::vector<std::string> pedidosDoAmbiente(const std::function<const char*(const char*)>& variavel) {
    const char* locale = nullptr;
    for (const char* nome : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = variavel(nome);
        if (valor != nullptr && *valor != '\0') {
            locale = valor;
            break;
        }
    }
    // gettext ignores LANGUAGE under the C locale ("C.UTF-8" included):
    // a program run so is asked for its own messages.
    if (locale == nullptr)
        return {};
    const std::string nome = partes(locale).lingua;
    if (nome == "c" || nome == "posix")
        return {};
    std::vector<std::string> pedidos;
    const char* lista = variavel("LANGUAGE");
    if (lista != nullptr) {
        const std::string s = lista;
        std::size_t inicio = 0;
        while (inicio <= s.size()) {
            std::size_t fim = s.find(':', inicio);
            if (fim == std::string::npos)
                fim = s.size();
            if (fim > inicio)
                pedidos.push_back(s.substr(inicio, fim - inicio));
            inicio = fim + 1;
        }
    }
    pedidos.emplace_back(locale);
    return pedidos;
}

#ifdef _WIN32
// The user's preferred UI languages, as names ("de-DE"), best first: a list
// of wide strings, each ended by a NUL, the list by another.
std::vector<std::string> pedidosDoSistema() {
    ULONG quantos = 0;
    ULONG tamanho = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &quantos, nullptr, &tamanho) || tamanho == 0)
        return {};
    std::vector<wchar_t> nomes(tamanho);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &quantos, nomes.data(), &tamanho))
        return {};
    std::vector<std::string> pedidos;
    for (const wchar_t* nome = nomes.data(); nome < nomes.data() + nomes.size() && *nome != L'\0';
         nome += std::wcslen(nome) + 1) {
        // The names are ASCII letters, digits and hyphens; anything else
        // becomes a character no code holds.
        std::string pedido;
        for (const wchar_t* c = nome; *c != L'\0'; ++c)
            pedido += *c < 128 ? static_cast<char>(*c) : '?';
        pedidos.push_back(pedido);
    }
    return pedidos;
}
#elif !defined(__EMSCRIPTEN__)
std::vector<std::string> pedidosDoSistema() { return pedidosDoAmbiente(std::getenv); }
#endif
