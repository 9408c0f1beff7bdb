# Prepended by script/linux and script/windows to the SFMLConfigDependencies.cmake
# of the static SFML 2.6 they install. That package configuration links
# sfml-audio to the target OpenAL::OpenAL, which it never defines (SFML's own
# build got it from CMake's FindOpenAL), and binds the OpenAL library it finds
# to a target OpenAL, which it never makes either; a program linking it fails
# at configure time. Both are made here; FindOpenAL, asked later, leaves an
# OpenAL::OpenAL that exists alone.
if(NOT TARGET OpenAL)
  add_library(OpenAL INTERFACE IMPORTED)
endif()
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_property(TARGET OpenAL::OpenAL PROPERTY INTERFACE_LINK_LIBRARIES OpenAL)
endif()
