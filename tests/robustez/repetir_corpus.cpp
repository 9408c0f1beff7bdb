// Plays every file of the fuzzer's corpus through the fuzzer's target, as a
// plain program: a regression test that needs no clang.
//   quadrilo_repetir_corpus DIRECTORY...

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int arquivos = 0;
    for (int a = 1; a < argc; ++a) {
        for (const auto& entrada : std::filesystem::directory_iterator(argv[a])) {
            std::ifstream f(entrada.path(), std::ios::binary);
            const std::vector<std::uint8_t> dados((std::istreambuf_iterator<char>(f)),
                                                  std::istreambuf_iterator<char>());
            std::printf("%s (%zu bytes)\n", entrada.path().filename().c_str(), dados.size());
            LLVMFuzzerTestOneInput(dados.data(), dados.size());
            ++arquivos;
        }
    }
    std::printf("%d inputs played\n", arquivos);
    // An empty corpus would make this test pass on nothing.
    return arquivos > 0 ? 0 : 1;
}
