// SPDX-License-Identifier: GPL-3.0-or-later
// The page: a problem file in, the core (WebAssembly) builds it, the sheet
// as SVG, the table, the report, the solution and the messages out.
import krivelCore from './krivel.js';

const $ = (id) => document.getElementById(id);
// The locale's decimal separator, as the desktop program takes the system's.
const separator = (1.5).toLocaleString(navigator.language).includes(',') ? ',' : '.';

const core = await krivelCore();
const build = core.cwrap('krivel_build', 'string',
  ['string', 'number', 'string', 'string', 'string', 'string', 'string', 'string']);
const example = core.cwrap('krivel_example', 'string', ['number']);

const exampleNames = [
  'Стержень на двух шарнирах',
  'Консоль (заделка слева)',
  'Пролёт под равномерной нагрузкой',
  'Сечение: прямоугольник',
];
exampleNames.forEach((name, i) => {
  if (example(i)) $('example').add(new Option(name, String(i)));
});

let shown = false;

function show() {
  const started = performance.now();
  const out = JSON.parse(build($('problem').value, separator.charCodeAt(0),
    ...['q', 'L', 'sigma', 'E', 'I', 'n'].map((id) => $(id).value)));
  $('messages').replaceChildren(...out.messages.map((m) => {
    const p = document.createElement('p');
    p.textContent = m;
    return p;
  }));
  $('sheet').innerHTML = out.svg;
  $('table').textContent = out.table.replaceAll('\r\n', '\n');
  $('report').textContent = out.report.replaceAll('\r\n', '\n');
  $('solution').innerHTML = out.solutionHtml;
  const now = performance.now();
  $('status').textContent = `Построено за ${Math.round(now - started)} мс` +
    (shown ? '.' : `; первый лист — через ${Math.round(now)} мс после открытия страницы.`);
  if (!shown)
    console.info($('status').textContent);
  shown = true;
}

function load(text) {
  $('problem').value = text;
  show();
}

$('example').addEventListener('change', () => load(example(Number($('example').value))));
$('open').addEventListener('change', async () => {
  const file = $('open').files[0];
  if (file) load(await file.text());
});
$('build').addEventListener('click', show);
for (const id of ['q', 'L', 'sigma', 'E', 'I', 'n'])
  $(id).addEventListener('change', show);
$('print').addEventListener('click', () => window.print());
$('save').addEventListener('click', () => {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([$('problem').value], { type: 'application/json' }));
  link.download = 'задача.krivel';
  link.click();
  URL.revokeObjectURL(link.href);
});

load(example(0));

// After the first visit the page works without a network.
if ('serviceWorker' in navigator)
  navigator.serviceWorker.register('sw.js').catch(() => {});
