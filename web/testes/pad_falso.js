// A stand-in for the browser's Gamepad API under Node: the pads a test puts
// in padsFalsos (an array of Gamepad-like objects, or null for a slot left
// empty) are what navigator.getGamepads() answers.
globalThis.padsFalsos = [];
Object.defineProperty(globalThis, 'navigator', {
  value: {getGamepads: function() { return globalThis.padsFalsos; }},
  configurable: true,
  writable: true,
});
