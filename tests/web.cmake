# The cases left out under Node, by program: a list named
# QUADRILO_SEM_PIXELS_<program> of GoogleTest patterns, each with its reason
# beside it. Under Node the browser build's window draws without WebGL, by
# the layer itself into a picture in memory, and the cases that read the
# picture back read that one; a case whose picture there is not what the
# browser's WebGL draws, or that needs what the layer does not do, goes here
# and is left to the page's checks in real browsers (tests/navegador).
#
# None today: every quick case passes under Node.
