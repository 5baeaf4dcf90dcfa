// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: the page served from KRIVEL_SITE on a free
// port of 127.0.0.1 by Python's http.server (as scripts/web serves it), and
// Debian's chromium (KRIVEL_CHROMIUM) driven by puppeteer-core.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const site = process.env.KRIVEL_SITE ?? '';
// The source tree, for the desktop program's own problem files.
export const source = process.env.KRIVEL_SOURCE ?? path.join(import.meta.dirname, '..', '..', '..');
if (!existsSync(path.join(site, 'krivel.wasm')))
  throw new Error(`KRIVEL_SITE (${site}) holds no built page: build web/ first`);

async function freePort() {
  const probe = createServer().listen(0, '127.0.0.1');
  await once(probe, 'listening');
  const { port } = probe.address();
  probe.close();
  await once(probe, 'close');
  return port;
}

// The page's server of `root` (the built page); stop() ends it (and the
// page must then do without).
export async function serve(root = site) {
  const port = await freePort();
  const server = spawn('python3', ['-c', `
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map.update({".js": "text/javascript", ".wasm": "application/wasm",
                               ".webmanifest": "application/manifest+json"})
handler.log_message = lambda *args: None
server = http.server.ThreadingHTTPServer(("127.0.0.1", ${port}),
                                         functools.partial(handler, directory=sys.argv[1]))
print("ready", flush=True)
server.serve_forever()
`, root], { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((resolve, reject) => {
    server.stdout.once('data', resolve);
    server.once('exit', (code) => reject(new Error(`the page's server ended (${code})`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    async stop() {
      if (server.exitCode === null && server.signalCode === null) {
        server.kill();
        await once(server, 'exit');
      }
    },
  };
}

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.KRIVEL_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Root in a container has no sandbox to give the renderer.
    args: ['--no-sandbox', '--disable-gpu', '--lang=ru-RU', '--no-first-run'],
  });
}

// A page of the site at `width` × `height`, opened and waited for until the
// first sheet is on screen.
export async function openPage(browser, url, width = 1280, height = 900) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#sheet svg', { timeout: 20000 });
  return page;
}

// Sets a box to `text` by keyboard: focus, select all, type over it (or
// delete it, for no text). A box checked at each keystroke sees each key,
// the first replacing the old text, as the student's keys.
export async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (text)
    await page.keyboard.type(text);
  else
    await page.keyboard.press('Backspace');
}
