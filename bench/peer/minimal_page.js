// The floor for the analyzer's page: fetch and instantiate an empty
// WebAssembly module (empty.wasm, the 8 bytes of a module header), then put
// one 640 x 480 frame on the canvas and note the time as the analyzer's page
// does, in the canvas's data-first-frame-ms.
'use strict';
WebAssembly.instantiateStreaming(fetch('empty.wasm')).then(function() {
  var canvas = document.getElementById('screen');
  var image = new ImageData(canvas.width, canvas.height);
  var pixels = new Uint32Array(image.data.buffer);
  pixels.fill(0xff808000);  // opaque teal, in the little-endian RGBA of ImageData
  canvas.getContext('2d').putImageData(image, 0, 0);
  canvas.dataset.firstFrameMs = performance.now().toFixed(1);
});
