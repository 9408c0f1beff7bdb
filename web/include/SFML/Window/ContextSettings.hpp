/*
 * A plain record of context wishes, which Window copies when it is created and gives back from
 * getSettings.
 */
#ifndef QUADRILO_WEB_SFML_CONTEXTSETTINGS_HPP
#define QUADRILO_WEB_SFML_CONTEXTSETTINGS_HPP

#include <SFML/Config.hpp>

namespace sf {

// Asked for, and kept; the page's WebGL context is WebGL 1 whatever is asked.
struct ContextSettings {
    // Bits to be joined with |: Core and Debug together are 5. Default is 0, so a test with &
    // never finds it; compare with == instead.
    enum Attribute { Default = 0, Core = 1 << 0, Debug = 1 << 2 };

    // Every parameter has a default, so without explicit a bare number would turn into settings
    // with that depth.
    explicit ContextSettings(unsigned int depth = 0, unsigned int stencil = 0, unsigned int antialiasing = 0,
                             unsigned int major = 1, unsigned int minor = 1, unsigned int attributes = Default,
                             bool sRgb = false)
        : depthBits(depth), stencilBits(stencil), antialiasingLevel(antialiasing), majorVersion(major),
          minorVersion(minor), attributeFlags(attributes), sRgbCapable(sRgb) {}

    unsigned int depthBits;
    unsigned int stencilBits;
    unsigned int antialiasingLevel;
    unsigned int majorVersion;
    unsigned int minorVersion;
    Uint32 attributeFlags;
    bool sRgbCapable;
};

} // namespace sf

#endif
