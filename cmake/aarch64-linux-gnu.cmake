# Cross-compiling for arm64 Linux with Debian's cross compiler
# (crossbuild-essential-arm64) against the arm64 libraries installed beside
# the build machine's (multiarch: /usr/lib/aarch64-linux-gnu). script/linux
# --arm64 builds the arm64 downloads with it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Programs are the build machine's; libraries and headers only the target's
# (its multiarch directories, which CMake searches by the compiler's
# library architecture) or those of the prefixes given.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
