# The page's program, quadrilo.js and quadrilo.wasm.
add_executable(quadrilo web/principal.cpp)
target_link_libraries(quadrilo PRIVATE quadrilo_jogo)
