// The worker's side of the CSV check (put in front of the module's own
// glue): the file posted to it is read in pieces into the module's memory,
// each piece said to the page, then checked by zentavo_csv_check. The bytes
// go over as they are, NULs and all, so that the check sees what the native
// import would see.
var kPieceBytes = 1 << 20;
var zentavoCheckReady = new Promise(function(resolve) { Module.onRuntimeInitialized = resolve; });

async function zentavoCheckFile(file, numbers, count) {
  await zentavoCheckReady;
  var text = _malloc(Math.max(1, file.size));
  var held = _malloc(Math.max(1, numbers.length));
  if (!text || !held) throw new Error('there is not enough memory to read it');
  try {
    for (var at = 0; at < file.size; at += kPieceBytes) {
      var piece = new Uint8Array(await file.slice(at, at + kPieceBytes).arrayBuffer());
      HEAPU8.set(piece, text + at);
      postMessage({read: at + piece.length});
    }
    postMessage({checking: true});
    HEAPU8.set(numbers, held);
    var added = _zentavo_csv_check(held, count, text, file.size);
    var from = _zentavo_csv_numbers();
    return {
      firstIndex: _zentavo_csv_first_index(),
      numbers: HEAPU8.slice(from, from + 6 * added),
      faults: UTF8ToString(_zentavo_csv_faults())
    };
  } finally {
    _free(held);
    _free(text);
  }
}

self.onmessage = function(e) {
  zentavoCheckFile(e.data.file, e.data.numbers, e.data.count).then(postMessage, function(error) {
    postMessage({error: String(error && error.message ? error.message : error).replace(/\.$/, '')});
  });
};
