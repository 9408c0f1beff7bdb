# The Windows program: a GUI program without a console window (SFML's
# sfml-main gives it WinMain), with the game's icon and version information
# in its resources. Built with MinGW it is linked fully static, so it needs
# no DLL but Windows' own.

set_target_properties(quadrilo PROPERTIES WIN32_EXECUTABLE ON)
target_link_libraries(quadrilo PRIVATE sfml-main)
if(MINGW)
  target_link_options(quadrilo PRIVATE -static -static-libgcc -static-libstdc++)
endif()

enable_language(RC)
set(QUADRILO_RC_ICONE "// no icon: ImageMagick was not found to make one")
find_program(QUADRILO_MAGICK NAMES magick convert)
if(QUADRILO_MAGICK)
  set(_icones)
  foreach(lado 16 32 48 64 128 256)
    list(APPEND _icones "${PROJECT_SOURCE_DIR}/packaging/icons/${lado}x${lado}/quadrilo.png")
  endforeach()
  set(_ico "${CMAKE_CURRENT_BINARY_DIR}/quadrilo.ico")
  add_custom_command(OUTPUT "${_ico}"
                     # No date chunks in the PNG that holds the largest size.
                     COMMAND "${QUADRILO_MAGICK}" ${_icones} -define png:exclude-chunks=date,time "${_ico}"
                     DEPENDS ${_icones}
                     COMMENT "Making quadrilo.ico from the icon pictures"
                     VERBATIM)
  set(QUADRILO_RC_ICONE "1 ICON \"${_ico}\"")
else()
  message(WARNING "ImageMagick not found: quadrilo.exe will have no icon of its own")
endif()
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/quadrilo.rc.in" "${CMAKE_CURRENT_BINARY_DIR}/quadrilo.rc" @ONLY)
target_sources(quadrilo PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/quadrilo.rc")
if(QUADRILO_MAGICK)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/quadrilo.rc" PROPERTIES OBJECT_DEPENDS "${_ico}")
endif()
