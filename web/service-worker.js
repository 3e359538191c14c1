// Keeps the game's files so that it starts without a network once it has loaded. The network comes first
// (so a new version is picked up as soon as it is there), the kept copy when there is none; the program,
// its content and the page are always of one version, since each answer replaces the kept copy of its file.
const CACHE = 'tidewake';
const FILES = ['./', 'index.html', 'tidewake-loader.js', 'tidewake.js', 'tidewake.wasm', 'tidewake.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // Only the game's own files; the test harness's reports and scripts pass straight through.
  if (request.method !== 'GET' || url.origin !== self.location.origin || url.pathname.includes('/test/')) {
    return;
  }
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true}).then((kept) => kept || Response.error())));
});
