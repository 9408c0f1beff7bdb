# SFML 2.6.2, the last SFML 2, built from its source as part of this build,
# for systems without an installed SFML 2 (or with
# -DQUADRILO_SFML_FROM_SOURCE=ON). Only the modules the game uses, static.
# SFML's own targets are called sfml-graphics, sfml-window, sfml-system,
# sfml-audio and sfml-main, the names of the installed SFML's imported
# targets, so nothing else in the build changes.
#
# The download is SFML's 2.6.2 tag from GitHub. Without a network, or to use
# a source tree at hand (script/play and script/test take Debian's, from
# Debian's signed archive: script/fontes-debian sfml), point CMake at it:
#   -DFETCHCONTENT_SOURCE_DIR_SFML=/path/to/SFML-2.6.2
# SFML links FreeType, OpenAL, Vorbis, Ogg and FLAC, and on Linux X11,
# Xrandr, Xcursor, udev and OpenGL: their development files must be installed
# (script/bootstrap sfml-fonte; for Windows and macOS SFML's download brings
# its own). A source tree without SFML's bundled binaries (Debian's, for one)
# needs -DSFML_USE_SYSTEM_DEPS=ON.
include(FetchContent)

if(FETCHCONTENT_SOURCE_DIR_SFML)
  set(_origem "${FETCHCONTENT_SOURCE_DIR_SFML}")
  if(NOT EXISTS "${FETCHCONTENT_SOURCE_DIR_SFML}/CMakeLists.txt")
    message(FATAL_ERROR "SFML: ${FETCHCONTENT_SOURCE_DIR_SFML} holds no SFML source (no CMakeLists.txt)")
  endif()
  # Say which SFML that tree holds, and refuse any but SFML 2.
  # SFML 2 sets VERSION_MAJOR, _MINOR and _PATCH; SFML 3 gives project() a VERSION.
  file(STRINGS "${FETCHCONTENT_SOURCE_DIR_SFML}/CMakeLists.txt" _linhas
       REGEX "^(set\\(VERSION_(MAJOR|MINOR|PATCH) [0-9]+\\)|project\\(SFML VERSION [0-9.]+)")
  string(REGEX REPLACE "[^0-9.;]" "" _numeros "${_linhas}")
  list(JOIN _numeros "." _versao)
  if(NOT _versao MATCHES "^2\\.")
    message(FATAL_ERROR "SFML: ${FETCHCONTENT_SOURCE_DIR_SFML} holds SFML '${_versao}', not SFML 2")
  endif()
else()
  set(_origem "SFML's GitHub repository (tag 2.6.2)")
  set(_versao 2.6.2)
endif()
message(STATUS "SFML: ${QUADRILO_SFML_POR_QUE}: building SFML ${_versao} from its source, ${_origem}")

FetchContent_Declare(
  SFML
  GIT_REPOSITORY https://github.com/SFML/SFML.git
  GIT_TAG 2.6.2
  GIT_SHALLOW TRUE)

# SFML's options, set before it reads them.
set(BUILD_SHARED_LIBS OFF)
set(SFML_BUILD_AUDIO ON)
set(SFML_BUILD_NETWORK OFF)
set(SFML_BUILD_EXAMPLES OFF)
set(SFML_BUILD_DOC OFF)

# FetchContent_Populate is kept, and not FetchContent_MakeAvailable, for
# EXCLUDE_FROM_ALL below, which CMake before 3.28 cannot give that way; from
# CMake 3.30 the call asks for this policy.
if(POLICY CMP0169)
  cmake_policy(SET CMP0169 OLD)
endif()
FetchContent_GetProperties(SFML)
if(NOT sfml_POPULATED)
  FetchContent_Populate(SFML)
  # Not part of `all` nor of our install: the game links it statically and
  # ships none of it.
  add_subdirectory(${sfml_SOURCE_DIR} ${sfml_BINARY_DIR} EXCLUDE_FROM_ALL)
endif()

foreach(modulo IN LISTS QUADRILO_SFML_COMPONENTS)
  if(NOT TARGET sfml-${modulo})
    message(FATAL_ERROR "SFML built from its source has no target sfml-${modulo}")
  endif()
endforeach()
# SFML's own headers are not ours to warn about.
foreach(modulo graphics window system audio)
  get_target_property(_dirs sfml-${modulo} INTERFACE_INCLUDE_DIRECTORIES)
  set_target_properties(sfml-${modulo} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_dirs}")
endforeach()
set(SFML_FOUND TRUE)
