// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the task's form or a problem file in, the core (WebAssembly)
// builds it, the sheet as SVG, the table, the report, the solution and the
// messages out.
import krivelCore from './krivel.js';
import { Forms } from './forms.js';

const $ = (id) => document.getElementById(id);
// The page is Russian, and so is its decimal separator, whatever the
// browser's own language.
const separator = ',';
const FIELDS = ['q', 'L', 'sigma', 'E', 'I', 'n'];

const core = await krivelCore();
const args = ['string', 'number', 'string', 'string', 'string', 'string', 'string', 'string'];
const buildText = core.cwrap('krivel_build', 'string', args);
const typedValue = core.cwrap('krivel_typed_value', 'string', ['string', 'number']);
const example = core.cwrap('krivel_example', 'string', ['number']);
const profiles = core.cwrap('krivel_profiles', 'string', ['string']);
const entryArgs = ['string', 'string', 'number', 'string'];
const entryRefusal = core.cwrap('krivel_entry_refusal', 'string', entryArgs);
const entryValue = core.cwrap('krivel_entry_value', 'string', entryArgs);

let fileName = 'задача.krivel';
let invalid = null;
// The box whose refused text the messages say, until it takes one.
let refusedBox = null;

// A hinge is checked against the length as typed; the other boxes ignore it.
const forms = new Forms({
  profiles: (shape) => profiles(shape).split('\n').filter(Boolean),
  typedValue: (text) => typedValue(text, separator.charCodeAt(0)),
  refusal: (field, text) => entryRefusal(field, text, separator.charCodeAt(0), $('beam-lo').value),
  value: (field, text) => entryValue(field, text, separator.charCodeAt(0), $('beam-lo').value),
}, separator, {
  refuse(box, message) {
    say([message]);
    markBox(box);
    refusedBox = box;
    noteUnder(box, message);
  },
  accepted(box) {
    if (refusedBox !== box)
      return;
    say([]);
    markBox(null);
  },
});
const exampleNames = [
  'Стержень на двух шарнирах',
  'Консоль (заделка слева)',
  'Пролёт под равномерной нагрузкой',
  'Сечение: прямоугольник',
  'Неопределимая балка: два пролёта',
];
exampleNames.forEach((name, i) => {
  if (example(i)) $('example').add(new Option(name, String(i)));
});

// What each task last showed: the windows share one drawing window, but
// each keeps its entries, and the page shows the chosen task's sheet.
const shown = {};
const nothing = { messages: [], svg: '', table: '', report: '', solutionHtml: '', file: '', field: '' };

function task() { return document.querySelector('input[name="task"]:checked').value; }

function showTask(name) {
  document.querySelector(`input[name="task"][value="${name}"]`).checked = true;
  for (const form of document.querySelectorAll('.task-form'))
    form.hidden = form.dataset.task !== name;
  show(shown[name] ?? nothing);
}

// A box's refusal is also shown under the box while the student is in it,
// as the window's message box stands over the window: the messages below the
// forms may be off screen. A note to see, not to read out twice (the
// messages are the alert), and no target for a click.
const note = $('box-note');
let noted = null; // the box the note is under, with its listeners
function noteUnder(box, message) {
  clearNote();
  note.textContent = message.replaceAll('\r\n', '\n');
  const show = () => {
    note.hidden = false;
    const at = box.getBoundingClientRect();
    const page = document.documentElement.clientWidth;
    const width = Math.min(note.offsetWidth, page - 16);
    const left = Math.max(8, Math.min(at.left, page - width - 8));
    note.style.left = `${left + window.scrollX}px`;
    note.style.top = `${at.bottom + window.scrollY + 4}px`;
  };
  // It goes when the student leaves the box (once the leaving is over: a box
  // left by the key or click that committed its refused text takes the focus
  // back at once, asking again), and comes back with the focus only to a box
  // asking again for the answer it refused.
  const hide = () => setTimeout(() => {
    if (noted?.box === box && document.activeElement !== box)
      note.hidden = true;
  }, 0);
  const back = () => { if (forms.asking === box) show(); };
  box.addEventListener('blur', hide);
  box.addEventListener('focus', back);
  noted = { box, hide, back };
  show();
}

function clearNote() {
  note.hidden = true;
  if (!noted)
    return;
  noted.box.removeEventListener('blur', noted.hide);
  noted.box.removeEventListener('focus', noted.back);
  noted = null;
}

function say(lines) {
  clearNote();
  refusedBox = null;
  $('messages').replaceChildren(...lines.map((m) => {
    const p = document.createElement('p');
    p.textContent = m.replaceAll('\r\n', '\n');
    return p;
  }));
}

function markBox(box) {
  if (invalid) {
    invalid.removeAttribute('aria-invalid');
    invalid.removeAttribute('aria-describedby');
  }
  invalid = box;
  if (invalid) {
    invalid.setAttribute('aria-invalid', 'true');
    invalid.setAttribute('aria-describedby', 'messages');
  }
}

// The box a refusal names is marked and takes the focus; the entries stay.
function mark(field) {
  markBox(field ? forms.boxOf(field) : null);
  invalid?.focus();
}

// The indeterminate window's «n = 2» under its boxes: the degree the sheet
// writes beside the beam («n= 2»), none when nothing was built.
function degreeOf(out) {
  const caption = out.svg ? out.labels?.find((l) => l.slot === 'Label1')?.caption ?? '' : '';
  const n = /^n= (\d+)$/.exec(caption);
  return n ? `n = ${n[1]}` : '';
}

// `started`: when the build began; none when a task's last outcome is shown
// again.
function show(out, started) {
  say(out.messages);
  $('sheet').innerHTML = out.svg;
  // Printed, the desktop's page: the sheet, the report wrapped as there.
  $('page').innerHTML = out.pageSvg ?? '';
  $('table').textContent = out.table.replaceAll('\r\n', '\n');
  $('report').textContent = out.report.replaceAll('\r\n', '\n');
  $('solution').innerHTML = out.solutionHtml;
  $('indeterminate-degree').textContent = out.task === 'indeterminate' ? degreeOf(out) : '';
  if (out.file && started !== undefined)
    forms.keepRecord(JSON.parse(out.file));
  if (started === undefined) {
    $('status').textContent = '';
    return;
  }
  const now = performance.now();
  let status = `Построено за ${Math.round(now - started)} мс.`;
  if (out.svg && window.krivelFirstSheet === undefined) {
    // From the start of the page's loading to the first sheet on screen.
    window.krivelFirstSheet = now;
    status += ` Первый лист — через ${Math.round(now)} мс после открытия страницы.`;
    console.info(status);
  }
  $('status').textContent = status;
}

// «Во внецентренное растяжение» takes the composite section last built.
function showHandOver() { $('hand-over').disabled = !shown.composite?.handOver; }

function solutionFields() { return FIELDS.map((id) => $(id).value); }

// A build that draws no sheet (the reader's, the task's own or a check's
// refusal) says why and marks the box; the task's last sheet, table, report
// and solution stay, as the desktop's windows keep the last ones. Null when
// an answered box refused its text first.
function build() {
  const started = performance.now();
  if (!forms.commitPending(task()))
    return null;
  const out = JSON.parse(buildText(forms.text(task(), separator), separator.charCodeAt(0),
    ...solutionFields()));
  if (!out.svg) {
    refused(out);
    return out;
  }
  shown[task()] = out;
  show(out, started);
  mark(out.field);
  showHandOver();
  return out;
}

function refused(out) {
  say(out.messages);
  if (out.file)
    forms.keepRecord(JSON.parse(out.file));
  mark(out.field);
}

// A problem file in: what the core reads goes into its task's form, what it
// refuses is said and the form keeps its entries.
function open(text, name) {
  const started = performance.now();
  const out = JSON.parse(buildText(text, separator.charCodeAt(0), ...solutionFields()));
  if (!out.file) {
    say([`Задача не открыта: «${name}».\n${out.messages[0]}`]);
    return;
  }
  const file = JSON.parse(out.file);
  showTask(file.task);
  forms.fill(file);
  if (!out.svg) {
    say(out.messages);
    mark('');
    return;
  }
  shown[file.task] = out;
  show(out, started);
  mark('');
  showHandOver();
}

for (const form of document.querySelectorAll('.task-form')) {
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    build();
  });
}
for (const radio of document.querySelectorAll('input[name="task"]'))
  radio.addEventListener('change', () => showTask(task()));
$('example').addEventListener('change', () => {
  if ($('example').value !== '')
    open(example(Number($('example').value)), $('example').selectedOptions[0].text);
});
$('open').addEventListener('change', async () => {
  const file = $('open').files[0];
  if (file) {
    fileName = file.name;
    open(await file.text(), file.name);
  }
  $('open').value = '';
});
$('hand-over').addEventListener('click', () => {
  forms.receiveSection(JSON.parse(shown.composite.handOver));
  showTask('section');
  $('section-shape').focus();
});
$('solve').addEventListener('click', build);
for (const id of FIELDS)
  $(id).addEventListener('change', build);
$('print').addEventListener('click', () => {
  if (!build()?.svg)
    return;
  window.print();
});
// The file the desktop program writes for these entries, or the refusal.
$('save').addEventListener('click', () => {
  if (!forms.commitPending(task()))
    return;
  const out = JSON.parse(buildText(forms.text(task(), separator), separator.charCodeAt(0),
    '', '', '', '', '', ''));
  if (!out.file) {
    say([`Задача не сохранена: ${out.messages[0]}`]);
    mark(out.field);
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([out.file], { type: 'application/x-krivel-problem' }));
  link.download = fileName.endsWith('.krivel') ? fileName : `${fileName}.krivel`;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
});

open(example(0), exampleNames[0]);
$('example').value = '0';

// After the first visit the page works without a network; a newer page is
// kept whole when it is opened with one.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
  navigator.serviceWorker.ready.then((r) => r.active?.postMessage('keep-every-file'));
}
