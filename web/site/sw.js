// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: every file of the page is kept after the first
// visit, so that the page opens and builds without a network. The network
// is asked first, so a newer page is taken when there is one.
const CACHE = 'krivel-1';
const FILES = ['./', 'index.html', 'app.js', 'style.css', 'krivel.js', 'krivel.wasm',
  'manifest.webmanifest', 'krivel.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(fetch(event.request).then((response) => {
    const copy = response.clone();
    caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    return response;
  }).catch(() => caches.match(event.request)));
});
