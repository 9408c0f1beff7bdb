# SFML 2.5.1 built from its source as part of this build, for systems without
# an installed SFML 2.5 (or with -DQUADRILO_SFML_FROM_SOURCE=ON). Only the
# modules the game uses, static. SFML's own targets are called sfml-graphics,
# sfml-window, sfml-system, sfml-audio and sfml-main, the names of the
# installed SFML's imported targets, so nothing else in the build changes.
#
# The download is pinned to the commit of the 2.5.1 tag. Without a network,
# or to use a source tree at hand, point CMake at it:
#   -DFETCHCONTENT_SOURCE_DIR_SFML=/path/to/SFML-2.5.1
# SFML links FreeType, OpenAL, Vorbis, Ogg and FLAC, and on Linux X11,
# Xrandr, udev and OpenGL: their development files must be installed (for
# Windows and macOS SFML's download brings its own). A source tree without
# SFML's bundled binaries (Debian's, for one) needs -DSFML_USE_SYSTEM_DEPS=ON.
include(FetchContent)

message(STATUS "SFML: building SFML 2.5.1 from its source")
FetchContent_Declare(
  SFML
  GIT_REPOSITORY https://github.com/SFML/SFML.git
  GIT_TAG 2f11710abc5aa478503a7ff3f9e654bd2078ebab # 2.5.1
  GIT_SHALLOW FALSE)

# SFML's options, set before it reads them.
set(BUILD_SHARED_LIBS OFF)
set(SFML_BUILD_AUDIO ON)
set(SFML_BUILD_NETWORK OFF)
set(SFML_BUILD_EXAMPLES OFF)
set(SFML_BUILD_DOC OFF)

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
