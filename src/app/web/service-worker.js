// Keeps the page, its glue and its module for starts without a network.
// The files of one build are kept together under one cache named after
// that build's content, and always served together: a page of one build
// with the module of another would not run. When a new build is served,
// the browser finds this file changed (build.sh writes the version in),
// the new build's files are fetched whole into a cache of their own, and
// the old one is deleted once the new one is in charge.
var kVersion = '@ZENTAVO_BUILD@';
var kCache = 'zentavo-' + kVersion;
var kFiles = ['./', 'index.html', 'zentavo.js', 'zentavo.wasm', 'manifest.webmanifest',
              'zentavo-csv-check.js', 'zentavo-csv-check.wasm',
              'icon-32.png', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(kCache).then(function(cache) {
    // Past the HTTP cache: a file left there by the old build must not be
    // kept under the new build's name.
    return cache.addAll(kFiles.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf('zentavo-') === 0 && name !== kCache;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

// The kept files, whatever the address's query (?clock=N); anything else,
// and a kept file that is missing, from the network.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then(function(cache) {
    return cache.match(request, {ignoreSearch: true}).then(function(kept) {
      return kept || fetch(request);
    });
  }));
});
