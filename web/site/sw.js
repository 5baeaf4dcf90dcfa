// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: every file of the page (files.json, written by
// the build with a digest of them all) is kept at the first visit, so that
// the page, its help included, opens and builds without a network, and kept
// again when the page, opened with a network, finds a newer digest. The
// network is asked first, so a newer file is taken when there is one.
const CACHE = 'krivel-1';

// Keeps every file of the list when its digest differs from the one kept.
async function keepEveryFile() {
  const cache = await caches.open(CACHE);
  const response = await fetch('files.json', { cache: 'no-store' });
  const list = await response.clone().json();
  const kept = await cache.match('files.json');
  if (kept && (await kept.json()).version === list.version)
    return;
  await cache.addAll(list.files.map((f) => new Request(f, { cache: 'no-cache' })));
  await cache.put('files.json', response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepEveryFile().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const keys = await caches.keys();
    await Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key)));
    await self.clients.claim();
  })());
});

// The page asks at each opening; without a network nothing changes.
self.addEventListener('message', (event) => {
  if (event.data === 'keep-every-file')
    event.waitUntil(keepEveryFile().catch(() => {}));
});

// The network's answer is asked past the browser's own cache (revalidated,
// cache: 'no-cache'): a copy that cache still holds from before a newer build
// would otherwise be kept here after that build's files, and the page would
// open offline with an old file among the new ones.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(fetch(event.request, { cache: 'no-cache' }).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(async () => (await caches.match(event.request, { ignoreSearch: true })) ??
    Response.error()));
});
