#ifndef QUADRILO_IDIOMAS_H
#define QUADRILO_IDIOMAS_H

// The languages the game has pictures for besides English, each in lib/<code>/, by their gettext
// codes: one po/<code>.po each. Made by script/imagens; do not edit.
const char* const IDIOMAS[] = {"de", "es", "fr", "ja", "pt_BR", "ru", "zh_CN"};

#endif
