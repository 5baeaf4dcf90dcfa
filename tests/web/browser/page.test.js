// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: a beam typed by keyboard and built, its sheet's
// labels, «Решение», a problem file saved and opened again, refused keys and
// answers as the windows refuse them, a refused build, the other two tasks,
// the page without its server, a phone's screen, the names a screen reader
// reads, the printed page, and the first sheet's time.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, openPage, serve, site, source, typeInto } from './harness.js';

let server;
let browser;
const downloads = mkdtempSync(path.join(os.tmpdir(), 'krivel-page-'));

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

// Ctrl+A and the text, in the box that has the focus.
async function retype(page, t) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(t);
}

// A beam of length 6 on hinges at 0 and 6, a force 2 down at 3, entered as
// a student would: box after box with Tab, built with Enter. Its closed
// form: R_A = R_B = 2/2 = 1 q·L, M_max = R_A·3 = 3 q·L² under the force.
async function typeBeam(page) {
  await page.focus('#beam-lo');
  for (const t of ['6', '0', '6', '1', '3', '2', '0', '0', '0']) {
    // lo, ps, vs, ks, the force's L, value and direction, km, krn
    await retype(page, t);
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
}

async function waitForDownload(name) {
  for (let i = 0; i < 100; ++i) {
    if (readdirSync(downloads).includes(name))
      return readFileSync(path.join(downloads, name), 'utf8');
    await pause(100);
  }
  throw new Error(`${name} was not saved (${readdirSync(downloads)})`);
}

test('a beam typed by keyboard is built, its sheet labelled and solved', async () => {
  const page = await openPage(browser, server.url);
  await typeBeam(page);
  // The focus ended on the zoom box, where Enter builds: the form's.
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  const labels = await svgTexts(page);
  assert.deepEqual(labels.filter((l) => l === '1q*L').length >= 2, true, labels.join(' | '));
  assert.ok(labels.includes('3q*(L^2)'), labels.join(' | '));
  assert.ok(labels.includes('3 L'), labels.join(' | '));
  assert.equal(await text(page, '#messages'), '');
  assert.match(await text(page, '#report'), /Реакция первой опоры: 1q\*L\n\s*Реакция второй опоры: 1q\*L/);

  // «Решение» opened by keyboard: the moments about A and the reactions.
  await page.focus('#solution-panel summary');
  await page.keyboard.press('Enter');
  const solution = await page.$eval('#solution', (e) => e.innerText);
  assert.match(solution, /ΣMA = −2·3 \+ RB·6 = 0/);
  assert.match(solution, /RB = 6 \/ 6 = 1 q·L/);
  assert.match(solution, /RA = 6 \/ 6 = 1 q·L/);
  // Its optional fields in the page's separator: [σ] picks the profile.
  assert.doesNotMatch(solution, /Двутавр/);
  for (const [id, t] of [['#q', '10'], ['#L', '2'], ['#sigma', '160,0']])
    await typeInto(page, id, t);
  await page.click('#solve');
  assert.match(await page.$eval('#solution', (e) => e.innerText), /Двутавр/);
  // A field the solution window refuses is said as it says it, and focused.
  await typeInto(page, '#E', '-1');
  await page.click('#solve');
  assert.equal(await text(page, '#messages'), 'Введите корректное значение !');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'E');
  assert.equal(await value(page, '#E'), '-1');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a problem file is saved as the desktop writes it and opened again', async () => {
  const page = await openPage(browser, server.url);
  await typeBeam(page);
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  const sheet = await page.$eval('#sheet', (e) => e.innerHTML);
  await page.click('#save');
  const saved = await waitForDownload('задача.krivel');
  const file = JSON.parse(saved);
  assert.equal(file.format, 'krivel-problem');
  assert.deepEqual(file.beam.forces, [{ slot: 1, pos: 3, value: 2, dir: 0 }]);
  assert.equal(file.beam.lo, '6');
  // The desktop's writer: two blanks of indent, one slot a line.
  assert.match(saved, /^{\n  "format": "krivel-problem",\n  "version": 1,\n  "task": "beam",\n/);
  assert.match(saved, /\n      {"slot": 1, "pos": 3, "value": 2, "dir": 0}\n/);

  // Other entries, then the file again: the entries and the sheet come back.
  await typeInto(page, '#beam-lo', '12');
  await typeInto(page, '#beam-ks', '0');
  const input = await page.$('#open');
  await input.uploadFile(path.join(downloads, 'задача.krivel'));
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  assert.equal(await value(page, '#beam-ks'), '1');
  assert.equal(await value(page, '#forces-1-value'), '2');
  assert.equal(await page.$eval('#sheet', (e) => e.innerHTML), sheet);

  // A file the desktop program wrote (the format's own example, kept among
  // the reader's seeds) opens and is saved again to the same bytes.
  const desktop = path.join(source, 'tests', 'fuzz', 'corpus', 'problemfile');
  for (const name of ['beam', 'section', 'composite']) {
    await input.uploadFile(path.join(desktop, name));
    await page.waitForFunction((task) => !document.querySelector(`#form-${task}`).hidden, {}, name);
    // Opened; what the task then says of it is the task's.
    assert.doesNotMatch(await text(page, '#messages'), /Задача не открыта/);
    rmSync(path.join(downloads, 'задача.krivel'), { force: true });
    // The name of the file opened is the name it is saved under.
    await page.click('#save');
    assert.equal(await waitForDownload(`${name}.krivel`), readFileSync(path.join(desktop, name), 'utf8'));
  }
  // A file the reader refuses leaves the entries as they were.
  const before = await value(page, '#section-B');
  const bad = path.join(downloads, 'bad.krivel');
  writeFileSync(bad, '{"format": "krivel-problem", "version": 9}');
  await input.uploadFile(bad);
  await page.waitForFunction(() => document.querySelector('#messages').textContent !== '');
  assert.match(await text(page, '#messages'), /^Задача не открыта: «bad\.krivel»\.\nФайл записан более новой версией/);
  assert.equal(await value(page, '#section-B'), before);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// What the windows say of a refused text: the first line, and what the box
// takes, with the page's separator.
const takes = (from, to, fraction = 'дробное округляется до целого') =>
  `Допустимо: число от ${from} до ${to} (${fraction}), десятичный разделитель на этом компьютере «,».`;
const WRONG = 'Введите корректное значение !';
const LENGTH = `${WRONG}\n${takes(1, '32767, для построения — не больше 7000')}`;
const COUNT = `Введите корректное значение меньше 10 !\n${takes(0, 10)}`;
const HINGE = `${WRONG}\n${takes(0, 'длины стержня L')}`;
const LOAD = `${WRONG}\n${takes(-32768, 32767)}`;
const ZOOM = `${WRONG}\n${takes(0, 1000)}`;

// Counts what is said: the alert is read again at each change.
const countSayings = (page) => page.evaluate(() => {
  window.sayings = 0;
  new MutationObserver(() => { window.sayings += 1; })
    .observe(document.querySelector('#messages'), { childList: true });
});
const sayings = (page) => page.evaluate(() => window.sayings);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const selection = (page, selector) => page.$eval(selector, (e) => [e.selectionStart, e.selectionEnd]);

// The note under a refused box: shown, its text, and its top just below the
// box (a note to see; the messages are what a screen reader reads).
function note(page, box) {
  return page.$eval(box, (b) => {
    const n = document.querySelector('#box-note');
    const top = n.getBoundingClientRect().top - b.getBoundingClientRect().bottom;
    return { shown: !n.hidden, text: n.textContent, under: !n.hidden && top >= 0 && top < 12 };
  });
}

test('a refused keystroke is said once a run, the box keeping its text and cursor', async () => {
  const page = await openPage(browser, server.url);
  await typeBeam(page);
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  const sheet = await page.$eval('#sheet', (e) => e.innerHTML);
  await countSayings(page);
  // Keys typed at the end of the box's text.
  const cases = [
    ['#beam-lo', 'abc', '6', LENGTH],
    ['#beam-ks', '1', '1', COUNT], // 11 loads of a kind
    ['#beam-vs', '0', '6', HINGE], // 60 past the length 6
    ['#beam-ps', '-', '0', HINGE],
  ];
  for (const [box, keys, kept, message] of cases) {
    await page.focus(box);
    await page.keyboard.press('End');
    const before = await sayings(page);
    await page.keyboard.type(keys);
    assert.equal(await value(page, box), kept, box);
    assert.equal(await text(page, '#messages'), message, box);
    assert.equal(await sayings(page) - before, 1, `${box}: said once for ${keys}`);
    assert.equal(await page.$eval(box, (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval(box, (e) => e.getAttribute('aria-describedby')), 'messages');
    assert.equal(await focused(page), box.slice(1));
    // Said under the box too, where the student is typing.
    assert.deepEqual(await note(page, box), { shown: true, text: message, under: true }, box);
    // The row the count asks for stays.
    assert.equal(await page.$$eval('.loads[data-table="forces"] tbody tr', (rs) => rs.length), 1);
  }
  // Leaving the box ends a run: the next refused key is said again.
  await page.focus('#beam-lo');
  await page.keyboard.press('End');
  const before = await sayings(page);
  await page.keyboard.type('x');
  await page.keyboard.press('Tab');
  // Left, the box's note goes; the messages keep the refusal.
  await page.waitForFunction(() => document.querySelector('#box-note').hidden);
  assert.equal(await text(page, '#messages'), LENGTH);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.type('y');
  assert.equal(await sayings(page) - before, 2);
  // An accepted key ends the run and the box's refusal is no longer said.
  await page.keyboard.press('End');
  await page.keyboard.type('0');
  assert.equal(await text(page, '#messages'), '');
  assert.equal(await page.$$eval('[aria-invalid]', (es) => es.length), 0);
  // The cursor is put back where it was: 6|0, a refused x, then 5 → 650.
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('x');
  assert.equal(await value(page, '#beam-lo'), '60');
  assert.deepEqual(await selection(page, '#beam-lo'), [1, 1]);
  await page.keyboard.type('5');
  assert.equal(await value(page, '#beam-lo'), '650');
  // The refusals built nothing: the sheet is the one built before.
  assert.equal(await page.$eval('#sheet', (e) => e.innerHTML), sheet);
  // A count the box takes as a fraction asks for the loads the window asks
  // for: 1,5 rounded half to even, 2 rows.
  await typeInto(page, '#beam-ks', '1,5');
  assert.equal(await page.$$eval('.loads[data-table="forces"] tbody tr', (rs) => rs.length), 2);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('an answered cell is checked when committed, a refused one asks again', async () => {
  const page = await openPage(browser, server.url);
  await typeBeam(page);
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  // The value the window's input box stores: rounded half to even.
  for (const [box, typed, kept] of [['#forces-1-value', '4,5', '4'], ['#forces-1-pos', '3,0', '3'],
    ['#beam-zoom', '12,5', '12'], ['#beam-zoom', '0', '0']]) {
    await typeInto(page, box, typed);
    await page.keyboard.press('Tab');
    assert.equal(await value(page, box), kept, `${box} ${typed}`);
  }
  await page.focus('#forces-1-dir');
  await page.keyboard.press('Enter');
  // 4 at the middle of 6: R = 2 q·L each, M = 2·3 = 6 q·L².
  await page.waitForFunction(() => [...document.querySelectorAll('#sheet svg text')]
    .some((t) => t.textContent === '6q*(L^2)'));
  assert.ok((await svgTexts(page)).filter((l) => l === '2q*L').length >= 2);
  const sheet = await page.$eval('#sheet', (e) => e.innerHTML);

  // A refused answer: the window's words, the last value back, selected, the
  // box asking again; the build the commit came with waits.
  const build = () => page.click('#form-beam button[type="submit"]');
  const refusals = [
    ['#forces-1-pos', 'abc', build, '3', LOAD], // the click that left the box
    ['#forces-1-dir', '1e', () => page.keyboard.press('Enter'), '0', LOAD],
    ['#beam-zoom', '1001', () => page.keyboard.press('Tab'), '0', ZOOM],
  ];
  for (const [box, typed, commit, kept, message] of refusals) {
    await typeInto(page, box, typed);
    await commit();
    await page.waitForFunction((b) => document.activeElement.id === b, {}, box.slice(1));
    assert.equal(await value(page, box), kept, box);
    assert.equal(await text(page, '#messages'), message, box);
    assert.deepEqual(await selection(page, box), [0, kept.length], box);
    await page.waitForFunction(() => !document.querySelector('#box-note').hidden);
    assert.deepEqual(await note(page, box), { shown: true, text: message, under: true }, box);
    assert.equal(await page.$eval(box, (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#sheet', (e) => e.innerHTML), sheet);
  }
  // Asked again, the box is answered: a text it takes builds.
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#messages').textContent === '');
  assert.equal(await value(page, '#beam-zoom'), '2');
  assert.equal(await page.$$eval('[aria-invalid]', (es) => es.length), 0);
  // Or left as it shows its last value: the next build takes that.
  await typeInto(page, '#beam-zoom', 'x');
  await build();
  await page.waitForFunction(() => document.activeElement.id === 'beam-zoom');
  await build();
  await page.waitForFunction(() => document.querySelector('#messages').textContent === '');
  assert.equal(await value(page, '#beam-zoom'), '2');

  // Saving waits for a refused cell too, and saves nothing.
  await typeInto(page, '#forces-1-value', '4,5q');
  await page.click('#save');
  assert.equal(await text(page, '#messages'), LOAD);
  assert.equal(await focused(page), 'forces-1-value');
  assert.equal(await value(page, '#forces-1-value'), '4');
  await pause(500);
  assert.deepEqual(readdirSync(downloads).filter((f) => f === 'задача.krivel'), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a refused build keeps the last sheet, table and report', async () => {
  const page = await openPage(browser, server.url);
  await typeBeam(page);
  await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
  const kept = () => page.evaluate(() => ['#sheet', '#page', '#table', '#report', '#solution']
    .map((s) => document.querySelector(s).innerHTML));
  const before = await kept();
  assert.ok(before.every((html) => html !== ''));
  // The task's own refusal: an unloaded beam, as the window says it.
  await typeInto(page, '#beam-ks', '0');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#messages').textContent !== '');
  assert.equal(await text(page, '#messages'), 'СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\nВведите хотя бы одну силу !!!');
  assert.deepEqual(await kept(), before);
  // The task shown again: its last sheet, without the refusal.
  await page.click('input[value="section"]');
  await page.click('input[value="beam"]');
  assert.deepEqual(await kept(), before);
  // Printing a refused build prints nothing; a built one prints.
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  await page.click('#print');
  assert.equal(await text(page, '#messages'), 'СТЕРЖЕНЬ НЕ НАГРУЖЕН !!!\nВведите хотя бы одну силу !!!');
  assert.deepEqual(await kept(), before);
  await typeInto(page, '#beam-ks', '1');
  await page.click('#print');
  assert.equal(await page.evaluate(() => window.printed), 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// An own section handed over with its outline: the outline stays while the
// boxes Ix, Iy and S hold the values it came with, and goes with a typed
// other value, as in the section window (which reads the box at each edit).
test('a typed own Ix lets the handed-over outline go', async () => {
  const page = await openPage(browser, server.url);
  const handedOver = path.join(downloads, 'outline.krivel');
  writeFileSync(handedOver, JSON.stringify({
    format: 'krivel-problem', version: 2, task: 'section', section: {
      shape: 'Свой Ix', ks: '1', ixText: '5,673939E-06', iyText: '2', sText: '0,0044',
      B: 0, H: 0, D: 0, Ix: 5.673939e-06, Iy: 2, S: 0.0044,
      forces: [{ slot: 1, F: 100, X: 0.01, Y: 0.02, dir: 1 }],
      outline: [{ hole: false, points: [{ u: 0.06, v: 0.0372, corner: true },
        { u: -0.06, v: 0.0372, corner: true }, { u: -0.06, v: -0.0827, corner: true },
        { u: 0.06, v: -0.0827, corner: true }] }],
    },
  }));
  const input = await page.$('#open');
  const save = async () => {
    rmSync(path.join(downloads, 'outline.krivel'), { force: true });
    await page.click('#save');
    return JSON.parse(await waitForDownload('outline.krivel'));
  };
  await input.uploadFile(handedOver);
  await page.waitForFunction(() => !document.querySelector('#form-section').hidden);
  assert.equal(await value(page, '#section-ixText'), '5,673939E-06');
  // Another box typed keeps it.
  await typeInto(page, '#section-ks', '1');
  let saved = await save();
  assert.equal(saved.version, 2);
  assert.equal(saved.section.outline[0].points.length, 4);
  assert.equal(saved.section.Ix, 5.673939e-06);
  await typeInto(page, '#section-ixText', '3');
  saved = await save();
  assert.equal(saved.version, 1);
  assert.equal(saved.section.outline, undefined);
  assert.equal(saved.section.Ix, 3);
  assert.equal(saved.section.ixText, '3');
  // The file's force in the page's separator, as the window shows a single.
  assert.equal(await value(page, '#sectionForces-1-X'), '0,01');
  // A key the box refuses leaves the box and the record as they were.
  const ownI = `${WRONG}\n${takes(0, 32767, 'дробное сохраняется')}`;
  await page.focus('#section-ixText');
  await page.keyboard.press('End');
  await page.keyboard.type('a');
  assert.equal(await value(page, '#section-ixText'), '3');
  assert.equal(await text(page, '#messages'), ownI);
  saved = await save();
  assert.equal(saved.section.Ix, 3);
  assert.equal(saved.section.ixText, '3');
  // A box that never held a text it takes (the file's 40000 is past a
  // whole number's 32767) shows "0" at a refused key, and Ix takes it.
  const big = { ...JSON.parse(readFileSync(handedOver, 'utf8')), version: 1 };
  big.section = { ...big.section, ixText: '40000', Ix: 40000 };
  delete big.section.outline;
  writeFileSync(handedOver, JSON.stringify(big));
  await input.uploadFile(handedOver);
  await page.waitForFunction(() => document.querySelector('#section-ixText').value === '40000');
  await page.focus('#section-ixText');
  await page.keyboard.press('End');
  await page.keyboard.type('5');
  assert.equal(await value(page, '#section-ixText'), '0');
  assert.equal(await text(page, '#messages'), ownI);
  saved = await save();
  assert.equal(saved.section.Ix, 0);
  assert.equal(saved.section.ixText, '0');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A rectangle 10 × 20 cm: A = 200 cm², I about its own centroid b·h³/12 =
// 6666,67 cm⁴ and h·b³/12 = 1666,67 cm⁴.
test('the section tasks are built from their forms', async () => {
  const page = await openPage(browser, server.url);
  await page.click('input[value="composite"]');
  await page.select('#composite-1-shape', 'rectangle');
  await typeInto(page, '#composite-1-b', '10');
  await typeInto(page, '#composite-1-h', '20');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#sheet svg') &&
    !/Стержень|Реакция/.test(document.querySelector('#report').textContent));
  await page.focus('#solution-panel summary');
  await page.keyboard.press('Enter');
  const solution = await page.$eval('#solution', (e) => e.innerText);
  assert.match(solution, /200/, solution.slice(0, 400));
  assert.match(solution, /6666,6/);
  assert.match(solution, /1666,6/);
  // Handed over to the section task as its own kind with A, I and the
  // outline: the box S holds the area in m², in the page's separator.
  assert.equal(await page.$eval('#hand-over', (e) => e.disabled), false);
  await page.click('#hand-over');
  await page.waitForFunction(() => !document.querySelector('#form-section').hidden);
  assert.equal(await value(page, '#section-shape'), 'Свой Ix');
  assert.equal(await value(page, '#section-sText'), '0,02');
  await typeInto(page, '#section-ks', '1');
  for (const [box, t] of [['F', '100'], ['X', '0,01'], ['Y', '0,02'], ['dir', '1']])
    await typeInto(page, `#sectionForces-1-${box}`, t);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#sheet svg'));
  assert.equal(await text(page, '#messages'), '');
  await page.click('#save');
  const handedOver = JSON.parse(await waitForDownload('задача.krivel'));
  rmSync(path.join(downloads, 'задача.krivel'));
  assert.equal(handedOver.version, 2);
  assert.equal(handedOver.section.outline[0].points.length, 4);
  assert.deepEqual(handedOver.section.forces, [{ slot: 1, F: 100, X: 0.01, Y: 0.02, dir: 1 }]);
  // An answer shown as the window keeps it; a coordinate kept as the single
  // it reads to, though shown to 7 digits as the window shows a single.
  for (const [box, typed, kept] of [['#section-B', '2,5', '2'], ['#sectionForces-1-F', '-7,5', '-8'],
    ['#sectionForces-1-Y', '1,50', '1,5'], ['#sectionForces-1-X', '0,123456789', '0,1234568']]) {
    await typeInto(page, box, typed);
    await page.keyboard.press('Tab');
    assert.equal(await value(page, box), kept, `${box} ${typed}`);
  }
  await page.click('#save');
  const [force] = JSON.parse(await waitForDownload('задача.krivel')).section.forces;
  rmSync(path.join(downloads, 'задача.krivel'));
  assert.deepEqual([force.F, force.Y], [-8, 1.5]);
  assert.equal(Math.fround(force.X), Math.fround(0.123456789));
  assert.notEqual(Math.fround(force.X), Math.fround(0.1234568));
  await page.click('input[value="composite"]');

  // A shape chosen anew lists its own choices from the first, and a row
  // writes the first corner and side where its shape has none, as the window.
  await page.select('#composite-3-shape', 'right-triangle');
  await page.select('#composite-3-nom', 'upper-left');
  await page.select('#composite-3-shape', 'half-circle');
  assert.equal(await value(page, '#composite-3-nom'), 'below');
  await page.select('#composite-3-shape', 'right-triangle');
  assert.equal(await value(page, '#composite-3-nom'), 'lower-left');
  await page.select('#composite-3-nom', 'upper-left');
  await page.select('#composite-3-shape', 'rectangle');
  for (const [box, t] of [['b', '4'], ['h', '2'], ['x', '-4']])
    await typeInto(page, `#composite-3-${box}`, t);
  await page.click('#save');
  const parts = JSON.parse(await waitForDownload('задача.krivel')).composite.parts;
  rmSync(path.join(downloads, 'задача.krivel'));
  assert.deepEqual(parts.map((p) => [p.row, p.shape, p.corner, p.flat, p.x]),
    [[1, 'rectangle', 'lower-left', 'below', '0'], [3, 'rectangle', 'lower-left', 'below', '-4']]);
  // The row left as the window makes it again.
  for (const [box, t] of [['b', ''], ['h', ''], ['x', '0']])
    await typeInto(page, `#composite-3-${box}`, t);
  await page.select('#composite-3-shape', 'none');

  // A refusal names the row's box: a circle without its diameter.
  await page.select('#composite-2-shape', 'circle');
  await page.click('#form-composite button[type="submit"]');
  await page.waitForFunction(() => document.querySelector('#messages').textContent !== '');
  assert.match(await text(page, '#messages'), /^Часть 2: диаметр d/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'composite-2-d');

  // The section example (a rectangle with a force) and the own kind typed.
  await page.select('#example', '3');
  await page.waitForFunction(() => !document.querySelector('#form-section').hidden);
  assert.equal(await text(page, '#messages'), '');
  assert.ok((await svgTexts(page)).length > 0);
  await typeInto(page, '#section-ks', '26');
  assert.equal(await value(page, '#section-ks'), '2');
  assert.equal(await text(page, '#messages'), `${WRONG}\n${takes(0, 25)}`);
  assert.equal(await page.$$eval('.loads[data-table="sectionForces"] tbody tr', (rs) => rs.length), 2);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The service worker on a copy of the page, which the test then changes as
// a newer build would.
test('the page opens and builds without its server, and keeps a newer page whole', async () => {
  const copy = mkdtempSync(path.join(os.tmpdir(), 'krivel-site-'));
  cpSync(site, copy, { recursive: true });
  const own = await serve(copy);
  const keptFiles = (page) => page.evaluate(async () => {
    const cache = await caches.open('krivel-1');
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  try {
    const page = await openPage(browser, own.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    // Every file of the page is kept, not only those this visit asked for.
    const { files } = JSON.parse(readFileSync(path.join(copy, 'files.json'), 'utf8'));
    const kept = await keptFiles(page);
    for (const f of files)
      assert.ok(kept.includes(f === './' ? '/' : `/${f}`), `${f} is not kept: ${kept}`);

    // A newer build: a file changed, one more (a help page, say), the list
    // written again; the next visit with a network keeps them all.
    writeFileSync(path.join(copy, 'style.css'), `${readFileSync(path.join(copy, 'style.css'), 'utf8')}/* newer */\n`);
    // Dated past the second the first visit asked it in: the server's dates
    // are whole seconds, and a revalidation within that second would be told
    // the copy it has is current.
    const later = new Date(Date.now() + 2000);
    utimesSync(path.join(copy, 'style.css'), later, later);
    writeFileSync(path.join(copy, 'newer.html'), '<!DOCTYPE html><title>newer</title>');
    execFileSync('cmake', [`-DSITE=${copy}`, '-P', path.join(source, 'web', 'sitefiles.cmake')]);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(async () => (await (await caches.open('krivel-1')).keys())
      .some((r) => r.url.endsWith('/newer.html')), { timeout: 20000 });

    await own.stop();
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('#sheet svg', { timeout: 20000 });
    assert.match(await page.evaluate(async () => (await fetch('style.css')).text()), /newer/);
    await typeBeam(page);
    await page.waitForFunction(() => document.querySelector('#beam-lo').value === '6');
    assert.ok((await svgTexts(page)).includes('3q*(L^2)'));
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await own.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});

// Every control a task shows, and the names a screen reader gives them.
async function eachTask(page, check) {
  for (const task of ['beam', 'section', 'composite', 'indeterminate']) {
    if (task === 'section')
      await page.select('#example', '3');
    if (task === 'indeterminate')
      await page.select('#example', '4');
    await page.click(`input[value="${task}"]`);
    await page.$eval('#solution-panel', (e) => { e.open = true; });
    await check(task);
  }
}

test('a phone\'s 360 × 740 screen shows every control without scrolling sideways', async () => {
  const page = await openPage(browser, server.url, 360, 740);
  await eachTask(page, async (task) => {
    const out = await page.evaluate(() => {
      const wide = document.documentElement.scrollWidth;
      const outside = [...document.querySelectorAll('input, select, button, summary, a, textarea')]
        .filter((e) => e.getClientRects().length > 0)
        .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
        .filter(([, r]) => r.left < 0 || r.right > innerWidth || r.width < 16)
        .map(([name, r]) => `${name} ${Math.round(r.left)}..${Math.round(r.right)}`);
      const sheet = document.querySelector('#sheet svg')?.getBoundingClientRect();
      return { wide, outside, sheet: sheet && sheet.right <= innerWidth && sheet.width > 300 };
    });
    assert.equal(out.wide, 360, task);
    assert.deepEqual(out.outside, [], task);
    // The sheet scales to the screen's width (the composite has none yet).
    assert.equal(out.sheet, task === 'composite' ? undefined : true, task);
  });
  await page.close();
});

test('every control has a name a screen reader reads', async () => {
  const page = await openPage(browser, server.url);
  const session = await page.createCDPSession();
  const roles = new Set(['textbox', 'combobox', 'checkbox', 'radio', 'button', 'spinbutton', 'link',
    'DisclosureTriangle', 'listbox', 'img']);
  await eachTask(page, async (task) => {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const controls = nodes.filter((n) => !n.ignored && roles.has(n.role?.value));
    assert.ok(controls.length > (task === 'composite' ? 100 : 20), `${task}: ${controls.length}`);
    const unnamed = controls.filter((n) => !(n.name?.value ?? '').trim()).map((n) => n.role.value);
    assert.deepEqual(unnamed, [], task);
  });
  // The boxes of a table are named by their row, those of a part by its
  // part, those of an indeterminate beam's load by its load.
  const indeterminate = (await session.send('Accessibility.getFullAXTree')).nodes;
  assert.ok(indeterminate.some((n) => n.name?.value === 'L, сила F3'));
  assert.ok(indeterminate.some((n) => n.name?.value === 'Направление, момент m10'));
  await page.click('input[value="composite"]');
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  assert.ok(nodes.some((n) => n.name?.value === 'b, см, часть 3'));
  await page.click('input[value="beam"]');
  const beam = (await session.send('Accessibility.getFullAXTree')).nodes;
  assert.ok(beam.some((n) => n.name?.value === 'L силы 1'));
  await page.close();
});

// The desktop's page: the heading, the sheet, « I N F O» and the report,
// each line of it a line of the page.
test('the printed page is the sheet with its report, laid out for A4', async () => {
  const page = await openPage(browser, server.url);
  await page.emulateMediaType('print');
  const shown = await page.evaluate(() => Object.fromEntries(
    ['.inputs', '#sheet', '#report', '#solution-panel', '#table', '#page'].map((s) =>
      [s, getComputedStyle(document.querySelector(s)).display !== 'none'])));
  assert.deepEqual(shown, { '.inputs': false, '#sheet': false, '#report': false, '#solution-panel': false,
    '#table': false, '#page': true });
  const printed = await page.$$eval('#page svg text', (ts) => ts.map((t) => t.textContent));
  assert.ok(printed.includes('О Т Ч Е Т') && printed.includes(' I N F O'), printed.join(' | '));
  const lines = await page.$$eval('#page svg tspan', (ts) => ts.map((t) => t.textContent));
  assert.ok(lines.some((l) => /Реакция первой опоры/.test(l)), lines.join(' | '));

  const pdf = await page.pdf({ preferCSSPageSize: true });
  // The pages' media box: A4 is 595 × 842 points.
  assert.match(Buffer.from(pdf).toString('latin1'), /\/MediaBox \[0 0 59[45](\.\d+)? 84[12](\.\d+)?\]/);
  // The desktop's page fills one sheet of paper, as the desktop prints it.
  assert.equal(Buffer.from(pdf).toString('latin1').match(/\/Type\s*\/Page\b/g).length, 1);
  await page.close();
});

test('the first sheet is on screen soon after the page opens', async (t) => {
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const page = await openPage(browser, server.url);
    times.push(await page.evaluate(() => window.krivelFirstSheet));
    await page.close();
  }
  t.diagnostic(`first sheet after opening the page: ${times.map((ms) => `${Math.round(ms)} ms`).join(', ')}`);
  // Within a second on a desktop; the bound leaves room for a loaded machine.
  assert.ok(Math.min(...times) < 5000, times.join(', '));
});

test('the whole download is within 1 MB compressed', async (t) => {
  const { gzipSync } = await import('node:zlib');
  const files = JSON.parse(readFileSync(path.join(site, 'files.json'), 'utf8')).files.filter((f) => f !== './');
  const bytes = files.reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length, 0);
  t.diagnostic(`${files.length} files, ${Math.round(bytes / 1024)} KiB compressed`);
  assert.ok(bytes < 1024 * 1024, `${bytes} bytes`);
});

// The help's pages are put into the page by their own step; where they are,
// the page's link opens them.
const siteFiles = JSON.parse(readFileSync(path.join(site, 'files.json'), 'utf8')).files;
test('the help link opens the help', { skip: !siteFiles.includes('help/index.html') && 'no help pages in the page' }, async () => {
  const page = await openPage(browser, server.url);
  await page.focus('#help');
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
  assert.match(page.url(), /\/help\/index\.html$/);
  assert.ok((await page.title()).trim() !== '');
  await page.close();
});
