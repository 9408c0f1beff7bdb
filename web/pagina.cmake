# The page's program, quadrilo.js and quadrilo.wasm, and the site that serves
# it: build/web/site/, the tree the web download holds (script/package --web).
add_executable(quadrilo web/principal.cpp)
target_link_libraries(quadrilo PRIVATE quadrilo_jogo)
set_target_properties(quadrilo PROPERTIES SUFFIX ".js")
target_link_options(quadrilo PRIVATE
  # A page, not Node or a worker; no eval or new Function, which the page's
  # Content-Security-Policy forbids.
  -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0
  # main returns at once; the animation frames run the game on.
  -sEXIT_RUNTIME=0)

set(QUADRILO_SITE "${PROJECT_BINARY_DIR}/site")
# Every picture, each language's in its folder (QUADRILO_IMAGENS); the page
# fetches only its language's.
set(_copias)
foreach(imagem ${QUADRILO_IMAGENS})
  get_filename_component(_pasta "${QUADRILO_SITE}/lib/${imagem}" DIRECTORY)
  list(APPEND _copias COMMAND ${CMAKE_COMMAND} -E make_directory "${_pasta}"
       COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/lib/${imagem}" "${QUADRILO_SITE}/lib/${imagem}")
endforeach()
# Made anew each time, so it holds nothing but these.
add_custom_target(quadrilo_site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${QUADRILO_SITE}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${QUADRILO_SITE}/lib"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/web/index.html" "${QUADRILO_SITE}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:quadrilo>" "${QUADRILO_SITE}/quadrilo.js"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:quadrilo>/quadrilo.wasm"
          "${QUADRILO_SITE}/quadrilo.wasm"
  ${_copias}
  # The licences of all it holds: the game's, Emscripten's runtime and libraries', stb_image's.
  COMMAND bash "${PROJECT_SOURCE_DIR}/script/licencas" web > "${QUADRILO_SITE}/LICENCES.txt"
  DEPENDS quadrilo "${PROJECT_SOURCE_DIR}/web/index.html" "${PROJECT_SOURCE_DIR}/packaging/licencas/lista"
  COMMENT "The page's site in ${QUADRILO_SITE}")
