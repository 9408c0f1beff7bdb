#include "tests/apoio/apoio.h"

#include <SFML/Graphics/Texture.hpp>

#include "lib/jogo.h"
#include "lib/tela.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

int anotarDriverGL(dl_phdr_info* info, size_t, void* nomes) {
    const std::string nome = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::string fim = "_dri.so";
    if (nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0)
        static_cast<std::vector<std::string>*>(nomes)->push_back(nome);
    return 0;
}

// Mesa's DRI driver (swrast_dri.so under Xvfb) keeps a small heap of its own
// in a global from the first draw on, and never frees it. When the X display
// closes at exit, libGLX_mesa dlcloses the driver, its globals are unmapped,
// and LeakSanitizer then sees two orphaned 56-byte blocks it can no longer
// even name ("<unknown module>"). Keeping the driver mapped until the process
// ends leaves that memory reachable, as it truly is, so the leak check stays
// clean without hiding anything. Only the sanitizer builds do this.
void manterDriverGL() {
    std::vector<std::string> nomes;
    dl_iterate_phdr(anotarDriverGL, &nomes);
    for (const std::string& nome : nomes)
        dlopen(nome.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE); // never closed, on purpose
}

} // namespace
#else
namespace {
void manterDriverGL() {}
} // namespace
#endif

sf::RenderWindow& janelaDeTeste() {
    static sf::RenderWindow janela;
    if (!janela.isOpen()) {
        criarJanela(janela);
        janela.setVisible(false);
        manterDriverGL();
    }
    return janela;
}

sf::Image capturar(sf::RenderWindow& janela) {
    sf::Texture textura;
    textura.create(janela.getSize().x, janela.getSize().y);
    textura.update(janela);
    return textura.copyToImage();
}
