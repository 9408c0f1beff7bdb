/*
 * Wraps a std::string and converts to and from it implicitly, so callers can pass literals or
 * strings where a String is wanted; the bytes are stored as given, with no check or conversion.
 */
#ifndef QUADRILO_WEB_SFML_STRING_HPP
#define QUADRILO_WEB_SFML_STRING_HPP

#include <string>

namespace sf {

// Text as UTF-8, which is what the page's APIs take.
class String {
  public:
    String() = default;
    // A null pointer becomes empty text, since std::string must not be built from null.
    String(const char* texto) : texto(texto != nullptr ? texto : "") {}
    String(const std::string& texto) : texto(texto) {}

    std::string toAnsiString() const { return texto; }
    operator std::string() const { return texto; }
    bool isEmpty() const { return texto.empty(); }
    // Counts bytes, not characters: an accented letter such as é takes two in UTF-8.
    std::size_t getSize() const { return texto.size(); }

  private:
    std::string texto;
};

inline bool operator==(const String& a, const String& b) { return a.toAnsiString() == b.toAnsiString(); }
inline bool operator!=(const String& a, const String& b) { return !(a == b); }

} // namespace sf

#endif
