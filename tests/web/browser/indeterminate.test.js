// SPDX-License-Identifier: GPL-3.0-or-later
// The statically indeterminate beam's form in a real browser: a two-span
// beam typed by keyboard and built, its sheet's texts, «Решение» with X1 and
// the checks, a refused entry, a desktop file opened and saved back.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, serve, typeInto } from './harness.js';

let server;
let browser;
const downloads = mkdtempSync(path.join(os.tmpdir(), 'krivel-indeterminate-'));

before(async () => {
  server = await serve();
  browser = await launch();
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  await browser?.close();
  await server?.stop();
  rmSync(downloads, { recursive: true, force: true });
});

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const svgTexts = (page) => page.$$eval('#sheet svg text', (ts) => ts.map((t) => t.textContent));
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const value = (page, selector) => page.$eval(selector, (e) => e.value);
const focused = (page) => page.evaluate(() => document.activeElement.id);

async function waitForDownload(name) {
  for (let i = 0; i < 100; ++i) {
    if (readdirSync(downloads).includes(name))
      return readFileSync(path.join(downloads, name), 'utf8');
    await pause(100);
  }
  throw new Error(`${name} was not saved (${readdirSync(downloads)})`);
}

// Two spans of 2 L on hinges at 0, 2 and 4 under q = 1 downwards, typed as
// a student would: the task chosen, box after box with Tab (the window's
// order: the length, the walls, the hinges, the forces, the couples, the
// distributed loads), built with Enter. By the three moments equation
// M_B = -q·l²/8 = -0,5 q·L², the reactions 3ql/8 = 0,75, 5ql/4 = 2,5 and
// 0,75 q·L, the largest Q 5ql/8 = 1,25 q·L beside the middle support.
async function typeTwoSpans(page) {
  await page.click('input[value="indeterminate"]');
  await page.focus('#indeterminate-length');
  await page.keyboard.type('4');
  for (let i = 0; i < 3; ++i) // to the first hinge past the two walls
    await page.keyboard.press('Tab');
  for (const t of ['0', '2', '4']) {
    await page.keyboard.type(t);
    await page.keyboard.press('Tab');
  }
  // Past the other three hinges, the ten forces and the ten couples.
  for (let i = 0; i < 3 + 30 + 30; ++i)
    await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'indeterminate-spans-1-l1');
  for (const t of ['0', '4', '1']) {
    await page.keyboard.type(t);
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#indeterminate-degree').textContent !== '');
}

test('a two-span beam typed by keyboard is built and solved', async () => {
  const page = await openPage(browser, server.url);
  await typeTwoSpans(page);
  assert.equal(await text(page, '#messages'), '');
  assert.equal(await text(page, '#indeterminate-degree'), 'n = 1');
  const labels = await svgTexts(page);
  for (const t of ['n= 1', 'Qy', 'Mx', '1,25q*L', '0,5q*(L^2)'])
    assert.ok(labels.includes(t), `${t}: ${labels.join(' | ')}`);
  const report = await text(page, '#report');
  assert.match(report, /Реакции опор \(\+ вверх\):  1\) 0,75q\*L 2\) 2,5q\*L 3\) 0,75q\*L/);
  assert.match(report, /Опорные моменты:  2\) -0,5q\*\(L\^2\)/);
  assert.match(await text(page, '#table'), /Расположение опор:  1\) 0L 2\) 2L 3\) 4L/);

  // «Решение» opened by keyboard: the redundant and both checks.
  await page.focus('#solution-panel summary');
  await page.keyboard.press('Enter');
  const solution = await page.$eval('#solution', (e) => e.innerText);
  assert.match(solution, /X1 = −0,5 q·L2/);
  assert.match(solution, /Статическая проверка/);
  assert.match(solution, /Деформационная проверка/);
  assert.ok(await page.$$eval('#solution figure svg', (s) => s.length) > 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a refused entry is said as the window says it, focused, the entries and the last sheet kept', async () => {
  const page = await openPage(browser, server.url);
  await typeTwoSpans(page);
  const sheet = await page.$eval('#sheet', (e) => e.innerHTML);
  const report = await text(page, '#report');
  const cases = [
    // The box's own text, in the page's separator.
    ['#indeterminate-forces-1-at', '1.5', '#indeterminate-forces-1-at',
      'Сила F1: место должно быть числом (в L) !\nДопустимо: число, десятичный разделитель на этом компьютере «,».'],
    // The task's own refusal of the beam, focused on the hinge it names.
    ['#indeterminate-hinge-2', '9', '#indeterminate-hinge-2',
      'Опора 2 лежит вне балки: её место должно быть от 0 до l !'],
  ];
  for (const [box, typed, named, message] of cases) {
    const before = await value(page, box);
    await typeInto(page, box, typed);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#messages').textContent !== '');
    assert.equal(await page.$eval('#messages', (e) => e.innerText), message);
    assert.equal(await focused(page), named.slice(1));
    assert.equal(await page.$eval(named, (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await value(page, box), typed);
    assert.equal(await value(page, '#indeterminate-length'), '4');
    assert.equal(await value(page, '#indeterminate-spans-1-q1'), '1');
    // The last sheet, its report and «n = 1» stay, as the window's do.
    assert.equal(await page.$eval('#sheet', (e) => e.innerHTML), sheet);
    assert.equal(await text(page, '#report'), report);
    assert.equal(await text(page, '#indeterminate-degree'), 'n = 1');
    await typeInto(page, box, before);
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#messages').textContent === '');
  assert.equal(await page.$eval('#sheet', (e) => e.innerHTML), sheet);
  assert.equal(await page.$$eval('[aria-invalid]', (es) => es.length), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a desktop indeterminate file opens and is saved back to the same bytes', async () => {
  const page = await openPage(browser, server.url);
  // The format's example, as the desktop program writes it.
  const desktop = path.join(import.meta.dirname, 'files', 'indeterminate.krivel');
  const input = await page.$('#open');
  await input.uploadFile(desktop);
  await page.waitForFunction(() => !document.querySelector('#form-indeterminate').hidden);
  assert.equal(await value(page, '#indeterminate-length'), '6,5');
  assert.equal(await value(page, '#indeterminate-hinge-6'), '6,5');
  assert.equal(await page.$eval('#indeterminate-fixedLeft', (e) => e.checked), true);
  assert.equal(await value(page, '#indeterminate-forces-2-at'), '1,5');
  assert.equal(await value(page, '#indeterminate-spans-1-l2'), '3');
  assert.doesNotMatch(await text(page, '#messages'), /Задача не открыта/);
  await page.click('#save');
  assert.equal(await waitForDownload('indeterminate.krivel'), readFileSync(desktop, 'utf8'));

  // Entries typed then saved: the desktop's writer, the rows with anything.
  await typeInto(page, '#indeterminate-couples-3-at', '2');
  await typeInto(page, '#indeterminate-couples-3-value', '1');
  await page.select('#indeterminate-couples-3-dir', '1');
  rmSync(path.join(downloads, 'indeterminate.krivel'));
  await page.click('#save');
  const saved = await waitForDownload('indeterminate.krivel');
  assert.match(saved, /\n    "couples": \[\n      {"row": 3, "at": "2", "value": "1", "counterClockwise": true}\n    \],\n/);
  assert.deepEqual(page.errors, []);
  await page.close();
});
