// A test program under Node sees the environment it is run in, as on the
// desktop: emscripten gives a program an environment of its own, and
// GoogleTest takes its shard and its filter from there (ctest sets them).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  for (var nome in process.env) ENV[nome] = process.env[nome];
});
