#ifndef QUADRILO_WEB_SFML_RENDERSTATES_HPP
#define QUADRILO_WEB_SFML_RENDERSTATES_HPP

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Transform.hpp>

namespace sf {

class Texture;
class Shader;

// How one draw call draws: its transform, its texture, its blending. There
// are no shaders here; the pointer is kept for the signature's sake.
class RenderStates {
  public:
    RenderStates() = default;
    RenderStates(const BlendMode& b) : blendMode(b) {}
    RenderStates(const Transform& t) : transform(t) {}
    RenderStates(const Texture* t) : texture(t) {}
    RenderStates(const BlendMode& b, const Transform& t, const Texture* tex, const Shader* s)
        : blendMode(b), transform(t), texture(tex), shader(s) {}

    static const RenderStates Default;

    BlendMode blendMode;
    Transform transform;
    const Texture* texture = nullptr;
    const Shader* shader = nullptr;
};

} // namespace sf

#endif
