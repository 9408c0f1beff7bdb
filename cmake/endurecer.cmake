# Hardening, on quadrilo_opcoes, so on every target of ours: the flags Debian
# builds its packages with (DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags), and on Windows what MinGW has of them.
#   - the stack protector (-fstack-protector-strong), also given to the link,
#     where MinGW's GCC adds its libssp for it;
#   - fortified libc calls (_FORTIFY_SOURCE=2, as Debian 11 and 12 give it)
#     only where the build optimises, since glibc warns and fortifies nothing
#     without optimisation, and not in the sanitizer build, whose checks
#     would meet the fortified calls instead of the plain ones. Any level the
#     compiler defines by itself (Ubuntu's does) is replaced, not redefined;
#   - printf formats that are not literals are errors (-Werror=format-security);
#   - on ELF: stack clash and control-flow protection (CET on x86-64, branch
#     protection on arm64) where the compiler has them for the target, and
#     relocations made read-only once bound at start (-z relro -z now);
#   - a position-independent executable (PIE), so the loader places it at a
#     random address;
#   - on Windows: the PE header asks for a randomised base, 64-bit
#     (high-entropy) randomisation and a non-executable stack and heap.
# script/linux checks that the game's compile and link lines hold every
# hardening flag Debian 11's dpkg-buildflags prints and the two Debian 13's
# adds, script/package runs hardening-check on the built games, and
# script/windows checks the three marks of quadrilo.exe's header.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

target_compile_options(quadrilo_opcoes INTERFACE -Wformat -Werror=format-security)
# WebAssembly has none of this to harden: its code is not in memory the
# program can write, its calls return through a stack the program cannot
# reach, it is not placed at an address or bound by a loader, and its libc
# (musl) has no fortified calls.
if(EMSCRIPTEN)
  return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

target_compile_options(quadrilo_opcoes INTERFACE -fstack-protector-strong)
target_link_options(quadrilo_opcoes INTERFACE -fstack-protector-strong)

if(NOT QUADRILO_SANITIZE)
  set(_otimiza "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
  target_compile_options(quadrilo_opcoes INTERFACE "$<${_otimiza}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

if(WIN32)
  if(MINGW)
    target_link_options(quadrilo_opcoes INTERFACE LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
  endif()
elseif(NOT APPLE)
  foreach(opcao -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "QUADRILO_TEM${opcao}" _variavel)
    check_cxx_compiler_flag(${opcao} ${_variavel})
    if(${_variavel})
      target_compile_options(quadrilo_opcoes INTERFACE ${opcao})
    endif()
  endforeach()
  target_link_options(quadrilo_opcoes INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
