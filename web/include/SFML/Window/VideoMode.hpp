#ifndef QUADRILO_WEB_SFML_VIDEOMODE_HPP
#define QUADRILO_WEB_SFML_VIDEOMODE_HPP

#include <vector>

namespace sf {

class VideoMode {
  public:
    VideoMode() = default;
    VideoMode(unsigned int largura, unsigned int altura, unsigned int bits = 32)
        : width(largura), height(altura), bitsPerPixel(bits) {}

    // The screen's size in device pixels (the page's screen, or where there
    // is none, 640 x 480).
    static VideoMode getDesktopMode();
    // Only the screen's own mode: the page cannot switch the display.
    static const std::vector<VideoMode>& getFullscreenModes();
    bool isValid() const;

    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int bitsPerPixel = 0;
};

inline bool operator==(const VideoMode& a, const VideoMode& b) {
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel;
}
inline bool operator!=(const VideoMode& a, const VideoMode& b) { return !(a == b); }

} // namespace sf

#endif
