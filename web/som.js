// The browser's audio starts suspended, and only a key or a click of the
// player's may start it (a pad press may not). Emscripten's OpenAL asks once,
// at the first keydown, mousedown or touchstart, and then gives up: a first
// Escape or F11, which the browser does not count as the player's, leaves the
// game silent, and asking then writes a warning in the console. Here every
// key and click is a chance until the sound runs, and the browser is asked
// only when it counts the event as the player's.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function(ctx) {
    var eventos = ['keydown', 'mousedown', 'pointerup', 'touchend'];
    function largar() {
      eventos.forEach(function(e) { window.removeEventListener(e, tentar, true); });
    }
    function tentar() {
      if (ctx.state !== 'suspended') {
        largar();
        return;
      }
      if (navigator.userActivation && !navigator.userActivation.isActive) return;
      // The key that starts the sound sounds its own cue: the rules read it
      // before the browser has the audio running (web/som.cpp).
      ctx.retomando = true;
      ctx.resume().then(function() {
        if (ctx.state === 'running') largar();
      }, function() {
        ctx.retomando = false;
      });
    }
    eventos.forEach(function(e) { window.addEventListener(e, tentar, true); });
  },
});
