// SPDX-License-Identifier: GPL-3.0-or-later
// node screenshots.js SITE_DIR OUT_DIR: the README's pictures of the page —
// a phone's screen (360 × 740, two pixels to the page's one) at the sheet, a desktop's (1280 × 800),
// «Решение» opened, and the statically indeterminate beam's form with the
// theory's two spans built, a refused key in the beam's length with the
// window's message, and on the phone a refused answer in a load's cell — as
// web-phone.png, web-desktop.png, web-solution.png, web-indeterminate.png,
// web-refusal.png, web-phone-refusal.png.
import path from 'node:path';

process.env.KRIVEL_SITE = path.resolve(process.argv[2] ?? '');
const out = path.resolve(process.argv[3] ?? '.');
const { launch, openPage, serve } = await import('./harness.js');

const server = await serve();
const browser = await launch();
try {
  const phone = await openPage(browser, server.url, 360, 740);
  // A phone's screen has two pixels to the page's one.
  await phone.setViewport({ width: 360, height: 740, deviceScaleFactor: 2 });
  await phone.$eval('#sheet-heading', (e) => e.scrollIntoView());
  await phone.evaluate(() => window.scrollBy(0, -260));
  await phone.screenshot({ path: path.join(out, 'web-phone.png') });

  const desktop = await openPage(browser, server.url, 1280, 800);
  await desktop.screenshot({ path: path.join(out, 'web-desktop.png') });
  await desktop.focus('#solution-panel summary');
  await desktop.keyboard.press('Enter');
  await desktop.$eval('#solution-panel', (e) => e.scrollIntoView());
  await desktop.evaluate(() => document.activeElement.blur());
  await desktop.screenshot({ path: path.join(out, 'web-solution.png') });

  const indeterminate = await openPage(browser, server.url, 1280, 900);
  await indeterminate.select('#example', '4');
  await indeterminate.waitForFunction(() => !document.querySelector('#form-indeterminate').hidden);
  await indeterminate.$eval('#form-indeterminate', (e) => e.scrollIntoView());
  await indeterminate.screenshot({ path: path.join(out, 'web-indeterminate.png') });

  const refusal = await openPage(browser, server.url, 1280, 800);
  await refusal.focus('#beam-lo');
  await refusal.keyboard.press('End');
  await refusal.keyboard.type('x');
  await refusal.waitForFunction(() => document.querySelector('#messages').textContent !== '');
  await refusal.$eval('#beam-lo', (e) => e.scrollIntoView({ block: 'center' }));
  await refusal.screenshot({ path: path.join(out, 'web-refusal.png') });

  const cell = await openPage(browser, server.url, 360, 740);
  await cell.setViewport({ width: 360, height: 740, deviceScaleFactor: 2 });
  await cell.$eval('#forces-1-value', (e) => e.scrollIntoView({ block: 'center' }));
  await cell.focus('#forces-1-value');
  await cell.keyboard.press('End');
  await cell.keyboard.type('x');
  await cell.keyboard.press('Tab');
  await cell.waitForFunction(() => !document.querySelector('#box-note').hidden &&
    document.activeElement.id === 'forces-1-value');
  await cell.screenshot({ path: path.join(out, 'web-phone-refusal.png') });
} finally {
  await browser.close();
  await server.stop();
}
