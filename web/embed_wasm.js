// Writes the page's one script: the compiled glue, then its WebAssembly inside a string of a
// character a byte, which gzip compresses nearly as well as the bare binary (base64 costs a
// quarter more), and createOrtivo() that hands those bytes to the glue.
// Usage: node embed_wasm.js GLUE.js CORE.wasm OUTPUT.js
'use strict';

const fs = require('node:fs');

const [gluePath, wasmPath, outputPath] = process.argv.slice(2);
// The characters a string literal may not hold as they are. NUL becomes U+0100, which the
// decoder's & 255 brings back.
const Escapes = { 0x00: '\u0100', 0x0a: '\\n', 0x0d: '\\r', 0x22: '\\"', 0x5c: '\\\\' };
const characters = Array.from(fs.readFileSync(wasmPath), (byte) => Escapes[byte] ?? String.fromCharCode(byte));
fs.writeFileSync(outputPath, `${fs.readFileSync(gluePath, 'utf8')}
var createOrtivo = (() => {
  const text = "${characters.join('')}";
  return () => {
    const wasmBinary = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i) & 255;
    return createOrtivoCore({ wasmBinary });
  };
})();
if (typeof module === 'object') module.exports = createOrtivo;
`);
