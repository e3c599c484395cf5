// Keeps the whole online test on the device after the first visit, so that it also runs with
// the network off. The cache is named by the build's contents; each build fills its own.
//
// A new build never mixes with the one a page is running: its cache is filled from the server
// alone (the browser's HTTP cache may still hold the previous build's plates, which keep their
// names), it waits while a page of the old build is open, and it takes over only once no such
// page is left or when a page asks for it as it loads (app.js) and is the only one open. Only
// then are the old caches dropped.
// sw-values.js, written by the build beside this worker, names this build's cache (CacheName)
// and what it keeps (CachedFiles). The browser compares it too when it looks for an update.
/* global CacheName, CachedFiles */
importScripts('sw-values.js');

self.addEventListener('install', (event) => {
  const fromServer = CachedFiles.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(fromServer)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// A page that is loading asks the waiting build to take over. That is safe only when it is
// the one page open: any other would be handed the new build's files in the middle of a test.
self.addEventListener('message', (event) => {
  if (event.data !== 'take-over') return;
  event.waitUntil(
    self.clients
      .matchAll({ type: 'window', includeUncontrolled: true })
      .then((pages) => (pages.length === 1 ? self.skipWaiting() : undefined)),
  );
});

// The cache first, then the network; what is not cached (another site's page, say) goes to
// the network unchanged.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .open(CacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)),
  );
});
