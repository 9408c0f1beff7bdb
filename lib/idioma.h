#ifndef QUADRILO_IDIOMA_H
#define QUADRILO_IDIOMA_H

#include <functional>
#include <string>
#include <vector>

// The language the game shows its pictures in, chosen once at start from
// what the system asks for. English is the pictures in lib/; every other
// language the game has (IDIOMAS, lib/idiomas.h) has its own in lib/<code>/.

// The first of the locales asked for, in their order of preference, that
// the game has pictures for: its code (IDIOMAS), or "" for English. A locale
// is read as gettext, Windows and the browsers write them ("de_DE.UTF-8",
// "de_AT@euro", "pt-BR", "zh-Hans-CN"): the language, whatever its case,
// then its region, by its own country or else the language alone, or else
// the one variant the game has of it ("pt_PT" takes pt_BR). Chinese in its
// traditional characters (zh_TW, zh_HK, zh_MO, zh-Hant) is not the
// simplified zh_CN: the next locale is tried. English, in any region, ends
// the search; C, POSIX and anything unknown are passed over.
std::string escolherIdioma(const std::vector<std::string>& pedidos);

// The locales gettext would try for the program's messages, from the
// environment (one variable by its name, nullptr when unset): the locale is
// the first set and non-empty of LC_ALL, LC_MESSAGES and LANG; when it is
// none, C or POSIX, nothing (English), and LANGUAGE is not looked at;
// otherwise LANGUAGE's list (colon-separated), then that locale.
std::vector<std::string> pedidosDoAmbiente(const std::function<const char*(const char*)>& variavel);

#ifndef __EMSCRIPTEN__
// What this system asks for: on Windows the user's preferred UI languages,
// elsewhere the environment, as gettext reads it. (In the browser the page's
// layer gives navigator.languages: web/camada.h.)
std::vector<std::string> pedidosDoSistema();
#endif

#endif
