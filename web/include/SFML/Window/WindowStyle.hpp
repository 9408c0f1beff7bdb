/*
 * Window style bits, joined with |; Default is 7, without the Fullscreen bit that Window::create
 * tests.
 */
#ifndef QUADRILO_WEB_SFML_WINDOWSTYLE_HPP
#define QUADRILO_WEB_SFML_WINDOWSTYLE_HPP

namespace sf {
namespace Style {
enum {
    None = 0,
    Titlebar = 1 << 0,
    Resize = 1 << 1,
    Close = 1 << 2,
    Fullscreen = 1 << 3,
    Default = Titlebar | Resize | Close
};
} // namespace Style
} // namespace sf

#endif
