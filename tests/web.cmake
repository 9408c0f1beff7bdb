# The cases left out under Node, program by program, each with its reason.
# The browser build's window draws there without WebGL, by the layer itself
# into a picture in memory; the cases below read that picture back where it
# is not what the browser's WebGL draws, or need what the layer does not do.
# The page's checks in real browsers (tests/navegador) look at its pixels.

set(QUADRILO_SEM_PIXELS_quadrilo_objetos
    # The scene drawn call by call and in one batch differs at the edges of
    # the shapes in the drawing in memory; GL's rasterization rules, which
    # the test counts on, are the browser's.
    Lote.FillsThePixelsTheDrawCallsFillInTheWindow
    Tamanhos/LoteEscalado.*)

set(QUADRILO_SEM_PIXELS_quadrilo_testes_jogo
    # In the drawing in memory one place of the column shows two of a blue
    # block's dots (frame 325, place 4): a block of the pool under it shows
    # through.
    PontosNaColuna.FollowTheBlocksAsTheColumnFillsAndMovesDown)

set(QUADRILO_SEM_PIXELS_quadrilo_testes_telas
    # The pictures these cases read are written by sf::Image::saveToFile,
    # which the layer does not have (the game never saves one).
    Imagens/Telas.*/truncated
    Imagens/Telas.*/smaller
    Imagens/Telas.*/larger)
