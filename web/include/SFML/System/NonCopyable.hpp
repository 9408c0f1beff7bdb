/*
 * Base for classes that must not be copied: its deleted copies make a derived class's implicit
 * ones deleted too.
 */
#ifndef QUADRILO_WEB_SFML_NONCOPYABLE_HPP
#define QUADRILO_WEB_SFML_NONCOPYABLE_HPP

namespace sf {

class NonCopyable {
  protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

  public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

} // namespace sf

#endif
