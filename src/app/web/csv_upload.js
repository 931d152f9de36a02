// "Add draws from a CSV file", the page's side: a worker of its own
// (zentavo-csv-check.js, built from csv_check_worker.cc) reads the file in
// pieces and checks it, so that the page goes on answering however large or
// faulty the file is; a line under the controls says how far it got. The
// program bounds the file's size before it is read and adds the draws the
// check found.
var ZentavoCsvUploadLibrary = {
  $ZentavoCsvUpload__deps: ['$ZentavoPage', '$stringToNewUTF8', 'malloc', 'free'],
  $ZentavoCsvUpload: {
    // The line that says how far the reading and the check got; made
    // under the file controls on first use, and out of the layout while
    // it is empty.
    progressLine: function(input) {
      var line = document.getElementById('csv-progress');
      if (line) return line;
      line = document.createElement('p');
      line.id = 'csv-progress';
      line.setAttribute('role', 'status');
      var controls = document.getElementById('files') || input.parentNode;
      controls.parentNode.insertBefore(line, controls.nextSibling);
      return line;
    },

    mebibytes: function(bytes) {
      return (bytes / (1024 * 1024)).toFixed(1);
    },

    start: function(files, input, file) {
      var name = stringToNewUTF8(file.name);
      var held = _zentavo_web_csv_begin(files, name, file.size);
      var count = _zentavo_web_csv_held_count(files);
      _free(name);
      if (!held) {
        input.value = '';
        return;
      }
      // A copy: the worker has a memory of its own.
      var numbers = HEAPU8.slice(held, held + 6 * count);
      var line = ZentavoCsvUpload.progressLine(input);
      var total = ZentavoCsvUpload.mebibytes(file.size);
      line.textContent = 'Reading ' + file.name + ': 0.0 of ' + total + ' MiB';
      input.disabled = true;
      var worker = new Worker('zentavo-csv-check.js');
      function end() {
        worker.terminate();
        line.textContent = '';
        input.disabled = false;
        input.value = '';
      }
      worker.onmessage = function(e) {
        var m = e.data;
        if (m.read !== undefined) {
          line.textContent = 'Reading ' + file.name + ': ' + ZentavoCsvUpload.mebibytes(m.read) +
                             ' of ' + total + ' MiB';
        } else if (m.checking) {
          line.textContent = 'Checking the rows of ' + file.name + ' (' + total + ' MiB read)';
        } else if (m.error !== undefined) {
          end();
          ZentavoPage.tell(false, file.name + ' could not be read: ' + m.error +
                           '; nothing was added.');
        } else {
          end();
          ZentavoCsvUpload.finish(files, file.name, m);
        }
      };
      worker.onerror = function(e) {
        e.preventDefault();
        end();
        ZentavoPage.tell(false, file.name + ' could not be checked: ' + ZentavoPage.reason(e) +
                         '; nothing was added.');
      };
      worker.postMessage({file: file, numbers: numbers, count: count});
    },

    finish: function(files, fileName, m) {
      var name = stringToNewUTF8(fileName);
      var faults = stringToNewUTF8(m.faults);
      var at = _malloc(Math.max(1, m.numbers.length));
      HEAPU8.set(m.numbers, at);
      _zentavo_web_csv_finish(files, name, m.firstIndex, at, m.numbers.length / 6, faults);
      _free(at);
      _free(faults);
      _free(name);
    }
  }
};

mergeInto(LibraryManager.library, ZentavoCsvUploadLibrary);
