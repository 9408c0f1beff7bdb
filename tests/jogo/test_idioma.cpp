// The game's language from what the system asks for: gettext's reading of
// the environment, and the match of the locales asked for against the
// languages the game has (lib/idiomas.h), as Linux, Windows and the browsers
// write them.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "lib/idioma.h"
#include "lib/idiomas.h"

namespace {

// An environment: the variables set, by name.
using Ambiente = std::map<std::string, std::string>;

struct CasoDoAmbiente {
    Ambiente ambiente;
    std::string idioma; // "" for English
};

void PrintTo(const CasoDoAmbiente& c, std::ostream* os) {
    for (const auto& [nome, valor] : c.ambiente)
        *os << nome << "='" << valor << "' ";
    *os << "-> '" << c.idioma << "'";
}

std::string doAmbiente(const Ambiente& ambiente) {
    return escolherIdioma(pedidosDoAmbiente([&](const char* nome) -> const char* {
        const auto v = ambiente.find(nome);
        return v == ambiente.end() ? nullptr : v->second.c_str();
    }));
}

class IdiomaDoAmbiente : public ::testing::TestWithParam<CasoDoAmbiente> {};

TEST_P(IdiomaDoAmbiente, IsGettextsChoice) { EXPECT_EQ(doAmbiente(GetParam().ambiente), GetParam().idioma); }

INSTANTIATE_TEST_SUITE_P(
    Casos, IdiomaDoAmbiente,
    ::testing::Values(
        // Nothing, or the C locale: English.
        CasoDoAmbiente{{}, ""}, CasoDoAmbiente{{{"LANG", "C"}}, ""}, CasoDoAmbiente{{{"LANG", "POSIX"}}, ""},
        CasoDoAmbiente{{{"LANG", "C.UTF-8"}}, ""}, CasoDoAmbiente{{{"LANG", ""}}, ""},
        // A language the game lacks, or garbage: English.
        CasoDoAmbiente{{{"LANG", "xx_YY.UTF-8"}}, ""}, CasoDoAmbiente{{{"LANG", "\xff\xfe_:;.@"}}, ""},
        CasoDoAmbiente{{{"LANG", "_DE"}}, ""},
        // Each language, by its own region, another one, or none.
        CasoDoAmbiente{{{"LANG", "de_DE.UTF-8"}}, "de"}, CasoDoAmbiente{{{"LANG", "de_AT@euro"}}, "de"},
        CasoDoAmbiente{{{"LANG", "es_MX.UTF-8"}}, "es"}, CasoDoAmbiente{{{"LANG", "fr_CA"}}, "fr"},
        CasoDoAmbiente{{{"LANG", "ja_JP.eucJP"}}, "ja"}, CasoDoAmbiente{{{"LANG", "ru"}}, "ru"},
        CasoDoAmbiente{{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"}, CasoDoAmbiente{{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        CasoDoAmbiente{{{"LANG", "pt"}}, "pt_BR"}, CasoDoAmbiente{{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        CasoDoAmbiente{{{"LANG", "zh_SG"}}, "zh_CN"}, CasoDoAmbiente{{{"LANG", "zh"}}, "zh_CN"},
        // Chinese in its traditional characters: English.
        CasoDoAmbiente{{{"LANG", "zh_TW.UTF-8"}}, ""}, CasoDoAmbiente{{{"LANG", "zh_HK"}}, ""},
        CasoDoAmbiente{{{"LANG", "zh_MO.UTF-8"}}, ""},
        // English in any region: English.
        CasoDoAmbiente{{{"LANG", "en_GB.UTF-8"}}, ""},
        // The locale: LC_ALL, else LC_MESSAGES, else LANG; an empty one is unset.
        CasoDoAmbiente{{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "ja"},
        CasoDoAmbiente{{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "ru"},
        CasoDoAmbiente{{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        CasoDoAmbiente{{{"LC_ALL", "C"}, {"LANG", "fr_FR.UTF-8"}}, ""},
        // LANGUAGE's list first, the first match winning; the locale last.
        CasoDoAmbiente{{{"LANGUAGE", "xx:de"}, {"LANG", "en_US.UTF-8"}}, "de"},
        CasoDoAmbiente{{{"LANGUAGE", "zh_TW:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        CasoDoAmbiente{{{"LANGUAGE", "::es::"}, {"LANG", "ru_RU.UTF-8"}}, "es"},
        CasoDoAmbiente{{{"LANGUAGE", "xx"}, {"LANG", "ru_RU.UTF-8"}}, "ru"},
        CasoDoAmbiente{{{"LANGUAGE", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
        // English in the list ends the search, before the locale.
        CasoDoAmbiente{{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        // Under the C locale LANGUAGE is not looked at.
        CasoDoAmbiente{{{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        CasoDoAmbiente{{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, ""},
        CasoDoAmbiente{{{"LANGUAGE", "de"}}, ""}));

struct CasoDeLista {
    std::vector<std::string> pedidos;
    std::string idioma;
};

void PrintTo(const CasoDeLista& c, std::ostream* os) {
    for (const std::string& p : c.pedidos)
        *os << "'" << p << "' ";
    *os << "-> '" << c.idioma << "'";
}

class IdiomaDaLista : public ::testing::TestWithParam<CasoDeLista> {};

// As Windows' preferred UI languages and navigator.languages give them.
TEST_P(IdiomaDaLista, IsTheFirstMatch) { EXPECT_EQ(escolherIdioma(GetParam().pedidos), GetParam().idioma); }

INSTANTIATE_TEST_SUITE_P(
    Casos, IdiomaDaLista,
    ::testing::Values(CasoDeLista{{}, ""}, CasoDeLista{{"zh-Hans-CN"}, "zh_CN"}, CasoDeLista{{"zh-Hans"}, "zh_CN"},
                      CasoDeLista{{"zh-Hans-HK"}, "zh_CN"}, CasoDeLista{{"zh-Hant-TW"}, ""},
                      CasoDeLista{{"zh-Hant"}, ""}, CasoDeLista{{"zh-Hant-TW", "ja-JP"}, "ja"},
                      CasoDeLista{{"zh-TW", "zh-CN"}, "zh_CN"}, CasoDeLista{{"pt-BR"}, "pt_BR"},
                      CasoDeLista{{"PT-br"}, "pt_BR"}, CasoDeLista{{"pt-PT"}, "pt_BR"}, CasoDeLista{{"DE"}, "de"},
                      CasoDeLista{{"es-419"}, "es"}, CasoDeLista{{"en-US", "de-DE"}, ""}, CasoDeLista{{"EN"}, ""},
                      CasoDeLista{{"xx-YY", "fr-CA"}, "fr"}, CasoDeLista{{"", "C", "!!", "-", "ru-RU"}, "ru"}));

// Every language the game has is chosen by its own code, as gettext and as
// the browsers write it.
TEST(Idioma, EachLanguageByItsOwnCode) {
    for (const char* codigo : IDIOMAS) {
        std::string comHifen = codigo;
        for (char& c : comHifen)
            c = c == '_' ? '-' : c;
        EXPECT_EQ(escolherIdioma({codigo}), codigo);
        EXPECT_EQ(escolherIdioma({comHifen + ".UTF-8"}), codigo);
    }
}

} // namespace
