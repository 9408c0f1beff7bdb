# Read by ctest before it runs a test: with no display, the window tests
# get a private Xvfb for this run (tela_privada.sh), which ends with ctest.
# A display already set (script/test's own, or a desktop) is used as it is.
if("$ENV{DISPLAY}" STREQUAL "")
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/tela_privada.sh" OUTPUT_VARIABLE _tela
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "No display, and no private X server could be started for the tests (Xvfb): ${_tela}")
  endif()
  string(REPLACE " " ";" _tela "${_tela}")
  list(GET _tela 0 _display)
  list(GET _tela 1 _pasta)
  set(ENV{DISPLAY} "${_display}")
  # Where the harness keeps the stand-in gamepad, as palco_servidor sets it.
  set(ENV{QUADRILO_CONTROLE_FALSO} "${_pasta}/controle")
  message(STATUS "No display: the tests draw on a private Xvfb, ${_display}")
endif()
