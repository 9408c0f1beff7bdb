// Runs in quadrilo.js before the game's main: the pictures, fetched from the
// page's own folder, are put in the file system at the paths the game reads
// (lib/menu.png ...). One that is missing leaves its screen as the desktop
// leaves it without the file.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var nomes = ['menu.png', 'pausa.png', 'game_over.png', 'game_win.png', 'icone.png'];
  FS.mkdir('/lib');
  nomes.forEach(function (nome) {
    var caminho = 'lib/' + nome;
    addRunDependency(caminho);
    fetch(caminho)
      .then(function (r) { return r.ok ? r.arrayBuffer() : null; })
      .then(function (dados) { if (dados) FS.writeFile('/' + caminho, new Uint8Array(dados)); })
      .catch(function () {})
      .then(function () { removeRunDependency(caminho); });
  });
});
