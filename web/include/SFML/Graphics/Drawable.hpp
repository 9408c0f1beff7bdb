/*
 * Interface of what a RenderTarget draws: as a friend, the target can call the protected draw()
 * that concrete classes supply.
 */
#ifndef QUADRILO_WEB_SFML_DRAWABLE_HPP
#define QUADRILO_WEB_SFML_DRAWABLE_HPP

#include <SFML/Graphics/RenderStates.hpp>

namespace sf {

class RenderTarget;

class Drawable {
  public:
    virtual ~Drawable() = default;

  protected:
    friend class RenderTarget;
    virtual void draw(RenderTarget& alvo, RenderStates estados) const = 0;
};

} // namespace sf

#endif
