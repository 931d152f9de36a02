// The page side of the web backend: the canvas and the line under it, the
// page's mouse and keys, its address, its localStorage and the tab lock,
// the clipboard, downloads, the file controls under the canvas, and the
// screen's copy in words for screen readers. The page holds
// <canvas id="screen">, an element with id "status", the buttons
// "download-csv" and "import-csv" (a file input), the line "page-message",
// a visually hidden element with id "mirror" and a polite live region with
// id "announcement".
var ZentavoPageLibrary = {
  $ZentavoPage: {
    image: null,
    imageAt: 0,
    listeners: [],
    pressed: false,
    releaseLock: null,
    backend: 0,         // set while the page takes input
    pending: null,      // the mirror being described, until its end
    byUser: false,      // a key or a control of the mirror is being handled

    mirror: function() {
      return document.getElementById('mirror');
    },

    // Keys go to the program while the page's focus is on the canvas, on
    // nothing, or in the mirror; there Tab moves the page's focus and Enter
    // or Space activate a control, as in any page. The page's other
    // controls keep their keys.
    keyForProgram: function(e) {
      var t = e.target;
      var mirror = ZentavoPage.mirror();
      if (mirror && mirror.contains(t)) {
        if (e.key === 'Tab') return false;
        return !(t.tagName === 'BUTTON' && (e.key === 'Enter' || e.key === ' '));
      }
      return t === ZentavoPage.canvas() || t === document.body || t === document.documentElement;
    },

    // A mirrored button acts on the program as its twin on the screen does.
    act: function(action, id) {
      if (!ZentavoPage.backend) return;
      ZentavoPage.byUser = true;
      try {
        _zentavo_web_mirror(ZentavoPage.backend, action, id);
      } finally {
        ZentavoPage.byUser = false;
      }
    },

    element: function(tag, text) {
      var e = document.createElement(tag);
      if (text !== undefined) e.textContent = text;
      return e;
    },

    // The window's figures as text: blocks apart by blank lines, a title
    // underlined with = or -, columns apart by two spaces or more. A block
    // whose lines all have the same columns becomes a table with its first
    // line for the headers; every other line a paragraph.
    figures: function(text, title) {
      var el = ZentavoPage.element;
      var columns = function(line) { return line.trim().split(/\s{2,}/); };
      var blocks = [[]];
      text.split('\n').forEach(function(line) {
        if (/^\s*$/.test(line)) {
          blocks.push([]);
        } else if (!/^[=-]+$/.test(line.trim()) && line.trim() !== title) {
          blocks[blocks.length - 1].push(line);
        }
      });
      var section = el('section');
      section.setAttribute('aria-label', 'Figures');
      blocks.forEach(function(lines) {
        var width = lines.length > 1 ? columns(lines[0]).length : 0;
        if (width > 1 && lines.every(function(l) { return columns(l).length === width; })) {
          var table = el('table');
          lines.forEach(function(line, i) {
            var row = el('tr');
            columns(line).forEach(function(cell) {
              var c = el(i === 0 ? 'th' : 'td', cell);
              if (i === 0) c.scope = 'col';
              row.appendChild(c);
            });
            table.appendChild(row);
          });
          section.appendChild(table);
        } else {
          lines.forEach(function(line) {
            section.appendChild(el('p', line.trim().replace(/\s+/g, ' ')));
          });
        }
      });
      return section.childNodes.length ? section : null;
    },

    // The program's focus moves the page's when the person is using the
    // keyboard or the mirror: to the focused button, else to the heading.
    followFocus: function(heading, focused) {
      var active = document.activeElement;
      var mirror = ZentavoPage.mirror();
      var inMirror = mirror.contains(active);
      var lost = !active || active === document.body || active === document.documentElement;
      var onCanvas = active === ZentavoPage.canvas();
      if (inMirror || (ZentavoPage.byUser && lost)) {
        (focused || heading).focus();
      } else if (ZentavoPage.byUser && onCanvas && focused) {
        focused.focus();
      }
    },

    canvas: function() {
      return document.getElementById('screen');
    },

    // The room the canvas has with the controls under it ("below") or
    // beside it ("beside"), in CSS pixels, and the whole number of device
    // pixels per screen pixel that it allows.
    room: function(layout, width, height, ratio) {
      var controls = document.getElementById('controls');
      document.body.dataset.layout = layout;
      var w = document.documentElement.clientWidth;
      var h = document.documentElement.clientHeight;
      if (layout === 'beside') w -= controls.offsetWidth; else h -= controls.offsetHeight;
      return {layout: layout, w: w, h: h,
              scale: Math.floor(Math.min(w * ratio / width, h * ratio / height))};
    },

    // Lays the page out: the controls where they leave the larger whole
    // scale (under the canvas when both leave the same), the canvas centred
    // in the rest, on whole device pixels so that every screen pixel is a
    // sharp square of them. A room too small for one CSS pixel per screen
    // pixel (a phone) gets the screen fitted to it and smoothly scaled:
    // whole device pixels would leave it too small to read.
    fit: function(width, height) {
      var canvas = ZentavoPage.canvas();
      var ratio = window.devicePixelRatio || 1;
      var below = ZentavoPage.room('below', width, height, ratio);
      var beside = ZentavoPage.room('beside', width, height, ratio);
      var best = beside.scale > below.scale ? beside : below;
      document.body.dataset.layout = best.layout;
      var sharp = best.w >= width && best.h >= height;
      var cssScale = sharp ? best.scale / ratio : Math.min(best.w / width, best.h / height);
      var cssW = width * cssScale;
      var cssH = height * cssScale;
      canvas.style.width = cssW + 'px';
      canvas.style.height = cssH + 'px';
      canvas.style.left = Math.max(0, Math.floor((best.w - cssW) / 2 * ratio)) / ratio + 'px';
      canvas.style.top = Math.max(0, Math.floor((best.h - cssH) / 2 * ratio)) / ratio + 'px';
      canvas.dataset.scale = String(cssScale);
      document.body.dataset.smooth = sharp ? 'no' : 'yes';
    },

    // Lays the page out again whenever the room or the device pixels
    // change: a resize, the browser's zoom, fullscreen, or a move to a
    // display of another pixel ratio, which fires no resize.
    follow: function(width, height) {
      var refit = function() { ZentavoPage.fit(width, height); };
      window.addEventListener('resize', refit);
      var watchRatio = function() {
        var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        query.addEventListener('change', function() {
          refit();
          watchRatio();
        }, {once: true});
      };
      if (window.matchMedia) watchRatio();
      // The controls' lines change height as their texts come and go.
      if (window.ResizeObserver) new ResizeObserver(refit).observe(document.getElementById('controls'));
    },

    // The screen pixel under a pointer event, whatever the canvas's scale.
    point: function(e) {
      var canvas = ZentavoPage.canvas();
      var r = canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * canvas.width / r.width);
      var y = Math.floor((e.clientY - r.top) * canvas.height / r.height);
      return {
        x: Math.min(Math.max(x, 0), canvas.width - 1),
        y: Math.min(Math.max(y, 0), canvas.height - 1),
        inside: x >= 0 && y >= 0 && x < canvas.width && y < canvas.height
      };
    },

    // The browser's words for a failure, without a final full stop: the
    // program puts them inside a sentence of its own.
    reason: function(e) {
      return String(e && e.message ? e.message : e).replace(/\.$/, '');
    },

    listen: function(target, type, handler) {
      target.addEventListener(type, handler);
      ZentavoPage.listeners.push([target, type, handler]);
    },

    // The line under the file controls: what the last copy, download or
    // import came to.
    tell: function(ok, text) {
      var line = document.getElementById('page-message');
      if (!line) return;
      line.textContent = text;
      line.dataset.ok = ok ? 'yes' : 'no';
    },

    // A PNG chunk: its length, its type, the data and their CRC-32.
    pngChunk: function(type, data) {
      if (!ZentavoPage.crcTable) {
        ZentavoPage.crcTable = new Uint32Array(256);
        for (var n = 0; n < 256; ++n) {
          var c = n;
          for (var k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
          ZentavoPage.crcTable[n] = c >>> 0;
        }
      }
      var chunk = new Uint8Array(12 + data.length);
      var view = new DataView(chunk.buffer);
      view.setUint32(0, data.length);
      for (var i = 0; i < 4; ++i) chunk[4 + i] = type.charCodeAt(i);
      chunk.set(data, 8);
      var crc = 0xffffffff;
      for (var j = 4; j < 8 + data.length; ++j) {
        crc = ZentavoPage.crcTable[(crc ^ chunk[j]) & 0xff] ^ (crc >>> 8);
      }
      view.setUint32(8 + data.length, (crc ^ 0xffffffff) >>> 0);
      return chunk;
    },

    download: function(blob, fileName) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = fileName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    },

    fileControls: function() {
      return [document.getElementById('download-csv'), document.getElementById('import-csv')];
    }
  },

  zentavo_page_show__deps: ['$ZentavoPage'],
  zentavo_page_show: function(width, height) {
    var canvas = ZentavoPage.canvas();
    // Setting a size, even the one it has, clears the canvas and makes the
    // page lay itself out again before fit can measure it.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    ZentavoPage.fit(width, height);
    ZentavoPage.follow(width, height);
  },

  zentavo_page_present__deps: ['$ZentavoPage'],
  zentavo_page_present: function(rgba, width, height, x, y, w, h) {
    var img = ZentavoPage.image;
    // A grown memory has a new buffer, and the old view is then empty.
    if (!img || img.data.buffer !== HEAPU8.buffer || ZentavoPage.imageAt !== rgba) {
      var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
      img = new ImageData(bytes, width, height);
      ZentavoPage.image = img;
      ZentavoPage.imageAt = rgba;
    }
    var canvas = ZentavoPage.canvas();
    canvas.getContext('2d').putImageData(img, 0, 0, x, y, w, h);
    if (!canvas.dataset.firstFrameMs) {
      canvas.dataset.firstFrameMs = performance.now().toFixed(1);
      window.dispatchEvent(new Event('zentavo-first-frame'));
    }
  },

  zentavo_page_listen__deps: ['$ZentavoPage', '$stringToNewUTF8', 'free'],
  zentavo_page_listen: function(backend) {
    ZentavoPage.backend = backend;
    var canvas = ZentavoPage.canvas();
    function mouse(kind, e) {
      var p = ZentavoPage.point(e);
      _zentavo_web_mouse(backend, kind, p.x, p.y, e.button);
    }
    ZentavoPage.listen(canvas, 'mousedown', function(e) {
      e.preventDefault();
      canvas.focus();
      ZentavoPage.pressed = true;
      mouse(0, e);
    });
    // Moves and releases off the canvas still belong to a press made on it,
    // as a caption drag that leaves the screen needs.
    ZentavoPage.listen(window, 'mouseup', function(e) {
      if (!ZentavoPage.pressed && !ZentavoPage.point(e).inside) return;
      ZentavoPage.pressed = e.buttons !== 0;
      mouse(1, e);
    });
    ZentavoPage.listen(window, 'mousemove', function(e) {
      if (!ZentavoPage.pressed && !ZentavoPage.point(e).inside) return;
      mouse(2, e);
    });
    ZentavoPage.listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    function key(down, e) {
      if (!ZentavoPage.keyForProgram(e)) return;
      var name = stringToNewUTF8(e.key);
      ZentavoPage.byUser = true;
      var taken;
      try {
        taken = _zentavo_web_key(backend, down, name, e.ctrlKey, e.altKey, e.shiftKey, e.repeat);
      } finally {
        ZentavoPage.byUser = false;
        _free(name);
      }
      if (taken) e.preventDefault();
    }
    ZentavoPage.listen(window, 'keydown', function(e) { key(1, e); });
    ZentavoPage.listen(window, 'keyup', function(e) { key(0, e); });
  },

  zentavo_page_stop_listening__deps: ['$ZentavoPage'],
  zentavo_page_stop_listening: function() {
    ZentavoPage.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
    ZentavoPage.listeners = [];
    ZentavoPage.backend = 0;
    // Controls that can no longer act would mislead: the line under the
    // canvas says what happened.
    ZentavoPage.mirror().replaceChildren();
    ZentavoPage.fileControls().forEach(function(c) { if (c) c.disabled = true; });
  },

  // The clipboard takes text only from a page the user is acting on, which
  // a key press is; a refusal is said under the canvas.
  zentavo_page_copy_text__deps: ['$ZentavoPage'],
  zentavo_page_copy_text: function(text) {
    var s = UTF8ToString(text);
    if (!navigator.clipboard) {
      ZentavoPage.tell(false, 'This browser does not let the page use the clipboard.');
      return;
    }
    navigator.clipboard.writeText(s).then(function() {
      ZentavoPage.tell(true, 'The figures of the open window are on the clipboard.');
    }, function(e) {
      ZentavoPage.tell(false, 'The figures could not be copied: ' + ZentavoPage.reason(e) + '.');
    });
  },

  // The canvas holds the screen exactly, one canvas pixel per screen pixel.
  zentavo_page_download_screen__deps: ['$ZentavoPage'],
  zentavo_page_download_screen: function(fileName) {
    var name = UTF8ToString(fileName);
    ZentavoPage.canvas().toBlob(function(blob) {
      if (!blob) {
        ZentavoPage.tell(false, 'The screen could not be made into a picture.');
        return;
      }
      ZentavoPage.download(blob, name);
      ZentavoPage.tell(true, 'The screen is downloaded as ' + name + '.');
    }, 'image/png');
  },

  // The screen as the native programs write it when its colours fit a
  // palette: the same palette, the same rows of indices, each unfiltered;
  // the browser's own deflate packs them. Everything is copied out of the
  // module's memory before this returns.
  zentavo_page_download_png__deps: ['$ZentavoPage'],
  zentavo_page_download_png: function(fileName, width, height, depth, palette, colours, rows,
                                      rowBytes) {
    var name = UTF8ToString(fileName);
    var header = new Uint8Array(13);
    new DataView(header.buffer).setUint32(0, width);
    new DataView(header.buffer).setUint32(4, height);
    header[8] = depth;
    header[9] = 3;  // palette; compression, filter method and interlace 0
    var plte = HEAPU8.slice(palette, palette + 3 * colours);
    var raw = new Uint8Array((rowBytes + 1) * height);  // filter type 0 leads each row
    for (var y = 0; y < height; ++y) {
      raw.set(HEAPU8.subarray(rows + y * rowBytes, rows + (y + 1) * rowBytes), y * (rowBytes + 1) + 1);
    }
    var failed = function(e) {
      ZentavoPage.tell(false, 'The screen could not be made into a picture: ' + ZentavoPage.reason(e) + '.');
    };
    if (typeof CompressionStream !== 'function') {
      failed(new Error('this browser cannot compress'));
      return;
    }
    var deflated = new Blob([raw]).stream().pipeThrough(new CompressionStream('deflate'));
    new Response(deflated).arrayBuffer().then(function(idat) {
      var png = new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                          ZentavoPage.pngChunk('IHDR', header), ZentavoPage.pngChunk('PLTE', plte),
                          ZentavoPage.pngChunk('IDAT', new Uint8Array(idat)),
                          ZentavoPage.pngChunk('IEND', new Uint8Array(0))], {type: 'image/png'});
      ZentavoPage.download(png, name);
      ZentavoPage.tell(true, 'The screen is downloaded as ' + name + '.');
    }, failed);
  },

  zentavo_page_download_text__deps: ['$ZentavoPage'],
  zentavo_page_download_text: function(fileName, type, text) {
    ZentavoPage.download(new Blob([UTF8ToString(text)], {type: UTF8ToString(type)}),
                         UTF8ToString(fileName));
  },

  zentavo_page_files_listen__deps: ['$ZentavoPage', '$ZentavoCsvUpload'],
  zentavo_page_files_listen: function(files) {
    var controls = ZentavoPage.fileControls();
    var download = controls[0];
    var input = controls[1];
    if (!download || !input) return;
    download.disabled = false;
    input.disabled = false;
    ZentavoPage.listen(download, 'click', function() { _zentavo_web_export_csv(files); });
    ZentavoPage.listen(input, 'change', function() {
      var file = input.files && input.files[0];
      if (file) ZentavoCsvUpload.start(files, input, file);
    });
  },

  zentavo_page_files_result__deps: ['$ZentavoPage'],
  zentavo_page_files_result: function(ok, text) {
    ZentavoPage.tell(ok !== 0, UTF8ToString(text));
  },

  zentavo_page_status: function(state, line) {
    document.body.dataset.state = UTF8ToString(state);
    var status = document.getElementById('status');
    if (status) status.textContent = UTF8ToString(line);
  },

  zentavo_page_parameter__deps: ['$stringToNewUTF8'],
  zentavo_page_parameter: function(name) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value === null ? 0 : stringToNewUTF8(value);
  },

  zentavo_page_time_of_day: function() {
    var d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 100 +
        Math.floor(d.getMilliseconds() / 10);
  },

  // 1 and the text in *out, its length in bytes in *length, when the item
  // is there; 0 when it is not; -1 and the browser's reason in *out when
  // the storage cannot be read; -2 and the reason in *out when the item
  // holds a lone surrogate, which no UTF-8 can carry: encoding it would
  // pair it with the next character and lose that one.
  zentavo_storage_read__deps: ['$ZentavoPage', '$stringToNewUTF8'],
  zentavo_storage_read: function(key, out, length) {
    try {
      var text = window.localStorage.getItem(UTF8ToString(key));
      if (text === null) return 0;
      var lone = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?:^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/.exec(text);
      if (lone) {
        HEAP32[out >> 2] = stringToNewUTF8(
            'it holds a lone UTF-16 surrogate near character ' + lone.index + ', which is no text');
        return -2;
      }
      HEAP32[out >> 2] = stringToNewUTF8(text);
      HEAP32[length >> 2] = lengthBytesUTF8(text);
      return 1;
    } catch (e) {
      HEAP32[out >> 2] = stringToNewUTF8(ZentavoPage.reason(e));
      return -1;
    }
  },

  // 1 when written; 0 and the browser's reason (full, refused) in *error.
  zentavo_storage_write__deps: ['$ZentavoPage', '$stringToNewUTF8'],
  zentavo_storage_write: function(key, text, error) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (e) {
      HEAP32[error >> 2] = stringToNewUTF8(ZentavoPage.reason(e));
      return 0;
    }
  },

  // Answers 1 (held), 0 (another tab holds it) or 2 (this browser has no
  // locks here) through zentavo_web_tab_lock. The browser frees the lock when
  // the tab closes or crashes.
  zentavo_tab_lock_request__deps: ['$ZentavoPage'],
  zentavo_tab_lock_request: function(name, callback) {
    var lockName = UTF8ToString(name);
    if (!navigator.locks) {
      setTimeout(function() { _zentavo_web_tab_lock(callback, 2); }, 0);
      return;
    }
    navigator.locks.request(lockName, {ifAvailable: true}, function(lock) {
      if (!lock) {
        _zentavo_web_tab_lock(callback, 0);
        return undefined;
      }
      return new Promise(function(release) {
        ZentavoPage.releaseLock = release;
        _zentavo_web_tab_lock(callback, 1);
      });
    });
  },

  zentavo_tab_lock_release__deps: ['$ZentavoPage'],
  zentavo_tab_lock_release: function() {
    if (ZentavoPage.releaseLock) ZentavoPage.releaseLock();
    ZentavoPage.releaseLock = null;
  },

  zentavo_page_reload_when_free: function(name) {
    if (!navigator.locks) return;
    navigator.locks.request(UTF8ToString(name), function() {
      window.location.reload();
      // Held until the page goes, so that no other waiting tab starts too.
      return new Promise(function() {});
    });
  },

  // The mirror arrives in pieces: a beginning with the title, the dialog's
  // texts, the buttons, the menu bar depth first, and an end with the
  // figures, one line each; then it replaces the one shown.
  zentavo_mirror_begin__deps: ['$ZentavoPage'],
  zentavo_mirror_begin: function(title) {
    ZentavoPage.pending = {title: UTF8ToString(title), texts: [], buttons: [], menu: []};
  },

  zentavo_mirror_text__deps: ['$ZentavoPage'],
  zentavo_mirror_text: function(text) {
    ZentavoPage.pending.texts.push(UTF8ToString(text));
  },

  zentavo_mirror_button__deps: ['$ZentavoPage'],
  zentavo_mirror_button: function(id, label, enabled, focused) {
    ZentavoPage.pending.buttons.push(
        {id: id, label: UTF8ToString(label), enabled: !!enabled, focused: !!focused});
  },

  zentavo_mirror_menu_item__deps: ['$ZentavoPage'],
  zentavo_mirror_menu_item: function(depth, text, command, grayed) {
    ZentavoPage.pending.menu.push(
        {depth: depth, text: UTF8ToString(text), command: command, grayed: !!grayed});
  },

  zentavo_mirror_end__deps: ['$ZentavoPage'],
  zentavo_mirror_end: function(figures) {
    var m = ZentavoPage.pending;
    var el = ZentavoPage.element;
    ZentavoPage.pending = null;
    var parts = [];
    var heading = el('h1', m.title);
    heading.tabIndex = -1;
    parts.push(heading);
    m.texts.forEach(function(t) { if (t) parts.push(el('p', t)); });
    var focused = null;
    if (m.buttons.length) {
      var buttons = el('div');
      buttons.setAttribute('role', 'group');
      buttons.setAttribute('aria-label', 'Buttons');
      m.buttons.forEach(function(b) {
        var button = el('button', b.label);
        button.type = 'button';
        if (!b.enabled) button.setAttribute('aria-disabled', 'true');
        button.addEventListener('click', function() { ZentavoPage.act(0, b.id); });
        button.addEventListener('focus', function() { ZentavoPage.act(1, b.id); });
        if (b.focused) focused = button;
        buttons.appendChild(button);
      });
      parts.push(buttons);
    }
    if (m.menu.length) {
      // Each popup a list item holding the list of its items.
      var nav = el('nav');
      nav.setAttribute('aria-label', 'Menu bar');
      var lists = [el('ul')];
      nav.appendChild(lists[0]);
      m.menu.forEach(function(item) {
        lists.length = item.depth + 1;
        var li = el('li');
        if (item.command === 0) {
          li.appendChild(el('span', item.text));
          var sub = el('ul');
          li.appendChild(sub);
          lists.push(sub);
        } else {
          var button = el('button', item.text);
          button.type = 'button';
          // Out of the Tab order: the canvas shows no menu while one would
          // have the page's focus. A reader's keys still reach them, and F10
          // opens the program's own menu bar.
          button.tabIndex = -1;
          if (item.grayed) button.setAttribute('aria-disabled', 'true');
          button.addEventListener('click', function() { ZentavoPage.act(2, item.command); });
          li.appendChild(button);
        }
        lists[item.depth].appendChild(li);
      });
      parts.push(nav);
    }
    var figuresPart = ZentavoPage.figures(UTF8ToString(figures), m.title);
    if (figuresPart) parts.push(figuresPart);
    var mirror = ZentavoPage.mirror();
    mirror.replaceChildren.apply(mirror, parts);
    ZentavoPage.followFocus(heading, focused);
  },

  zentavo_page_announce: function(sentence) {
    var region = document.getElementById('announcement');
    if (region) region.textContent = UTF8ToString(sentence);
  }
};

mergeInto(LibraryManager.library, ZentavoPageLibrary);
