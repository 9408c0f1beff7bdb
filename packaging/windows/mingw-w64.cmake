# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread
# variant (the win32 variant has no std::thread).
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUADRILO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUADRILO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUADRILO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUADRILO_MINGW}-windres)
set(CMAKE_AR ${QUADRILO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QUADRILO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the cross sysroot and the prefixes given in
# CMAKE_PREFIX_PATH (where the Windows builds of FreeType and SFML go), never
# from the host.
# (CMake re-roots every prefix under the roots, except a prefix that is a
# root itself.)
set(CMAKE_FIND_ROOT_PATH /usr/${QUADRILO_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
