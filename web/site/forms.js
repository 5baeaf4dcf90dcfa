// SPDX-License-Identifier: GPL-3.0-or-later
// The four task windows as forms: their boxes, written as a problem file
// for the core to read, and filled from a problem file the core accepted.
// No check is written here: the beam's and the section's boxes ask the
// core's checks of their windows (krivel_entry_refusal) as they are typed or
// as their input box is answered, and what no window checks the core's
// problem file reader refuses, naming the field, and the form focuses that box.

const $ = (id) => document.getElementById(id);
const SLOTS = 25;

// The load tables: their count box, caption, columns (the file's field, the
// window's prompt that names a box, the window's button over the column) and
// how many loads the count may ask for.
const TABLES = {
  forces: { count: 'beam-ks', countLabel: 'Введите количество сил:', most: 10,
    columns: [['pos', 'L силы', 'L сил'], ['value', 'Величина силы', 'Величина'],
      ['dir', 'Направление силы', 'Направление']] },
  moments: { count: 'beam-km', countLabel: 'Введите количество моментов:', most: 10,
    columns: [['pos', 'L момента', 'L момента'], ['value', 'Величина момента', 'Величина'],
      ['dir', 'Направление момента', 'Направление']] },
  spanLoads: { count: 'beam-krn', countLabel: 'Введите количество распределённых нагрузок:', most: 10,
    columns: [['l1', 'L1 нагрузки', 'L1'], ['l2', 'L2 нагрузки', 'L2'], ['q', 'Величина нагрузки', 'Величина'],
      ['dir', 'Направление нагрузки', 'Направление']] },
  sectionForces: { count: 'section-ks', countLabel: 'Введите количество сил:', most: SLOTS,
    columns: [['F', 'Величина силы', 'Величина F'], ['X', 'X силы', 'X'], ['Y', 'Y силы', 'Y'],
      ['dir', 'Направление силы', 'Направление']] },
};

// The composite window's lists, in the file's names with the window's texts.
const SHAPES = [['none', '—'], ['rectangle', 'Прямоугольник'], ['right-triangle', 'Пр. треугольник'],
  ['circle', 'Круг'], ['half-circle', 'Полукруг'], ['i-beam', 'Двутавр'], ['channel', 'Швеллер'],
  ['equal-angle', 'Уголок равнополочный'], ['unequal-angle', 'Уголок неравнополочный']];
const CORNERS = [['lower-left', 'слева внизу'], ['lower-right', 'справа внизу'],
  ['upper-right', 'справа вверху'], ['upper-left', 'слева вверху']];
const FLATS = [['below', 'снизу'], ['above', 'сверху'], ['left', 'слева'], ['right', 'справа']];
const TURNS = [0, 90, 180, 270];

// The statically indeterminate beam's window: six hinge boxes and three load
// tables of ten rows (the file's list, the window's group and the load's
// name, its boxes with their column captions, the direction's field and its
// list, the first entry the window's start).
const HINGES = 6;
const LOAD_ROWS = 10;
const IND_TABLES = {
  forces: { group: 'Сосредоточенные силы', name: 'сила F', mark: 'F',
    boxes: [['at', 'L'], ['value', 'F, qL']], dir: 'up', dirs: ['вниз', 'вверх'] },
  couples: { group: 'Моменты', name: 'момент m', mark: 'm',
    boxes: [['at', 'L'], ['value', 'm, qL²']], dir: 'counterClockwise', dirs: ['по ч. с.', 'против ч. с.'] },
  spans: { group: 'Распределённые нагрузки', name: 'нагрузка q', mark: 'q',
    boxes: [['l1', 'l1, L'], ['l2', 'l2, L'], ['q1', 'q1, q'], ['q2', 'q2, q']], dir: 'up', dirs: ['вниз', 'вверх'] },
};
// The build names a box by its row ("indeterminate.force.3.at").
const IND_SINGULAR = { forces: 'force', couples: 'couple', spans: 'span' };
const PARTS = 10;
// Which boxes a shape takes, as the window enables them.
const SIDES = ['rectangle', 'right-triangle'];
const DIAMETER = ['circle', 'half-circle'];
const MIRROR = ['right-triangle', 'channel', 'equal-angle', 'unequal-angle'];
const PROFILES = ['i-beam', 'channel', 'equal-angle', 'unequal-angle'];

// The boxes the windows check at every keystroke, by their problem file
// field; the beam's first, the length before the hinges it bounds.
const GUARDED = {
  beam: ['lo', 'ps', 'vs', 'ks', 'km', 'krn'],
  section: ['ks', 'ixText', 'iyText', 'sText'],
};
// The boxes a window asks in an input box, checked when their text is
// committed (besides the load tables' cells).
const ASKED = { beam: ['zoom'], section: ['B', 'H', 'D'] };
// A load table's cells by their problem file field.
const TABLE_FIELDS = { forces: 'beam.forces', moments: 'beam.moments', spanLoads: 'beam.spanLoads',
  sectionForces: 'section.forces' };
// The section force's coordinates, which the window keeps as a single: the
// record holds the single's exact text, the cell shows it as the window does.
const SINGLES = ['X', 'Y'];

// Where a refused key puts the cursor back: the end of a selection the
// cursor was moved to, as a line edit's cursor.
function caret(box) {
  return box.selectionDirection === 'backward' ? box.selectionStart : box.selectionEnd;
}

// A box checked at every change of its text, so that a refused keystroke
// never leaves a plausible wrong number behind, as the windows' boxes are.
// An accepted text is remembered with the cursor; after a refused change the
// box gets back the last accepted text with the cursor where it was, so the
// next keys continue what the student meant; a box that never held an
// accepted text shows "0" (not checked again: a "0" the box itself refuses
// would otherwise ask again and again). Why is said once for a run of
// refused keys; a run ends with an accepted change or when the student
// leaves the box.
class BoxGuard {
  // `check(text)`: "" when the box takes the text, else what the window says;
  // `refused(message)` at the start of a run; `taken(text)` after each
  // accepted change; `putZero()` after a "0" was put back.
  constructor(box, check, refused, taken = () => {}, putZero = () => {}) {
    Object.assign(this, { box, check, refused, taken, putZero });
    this.good = null;
    this.cursor = 0;
    this.inRun = false;
    this.recheck();
    // The cursor as the key finds it in the accepted text.
    box.addEventListener('beforeinput', () => {
      if (this.good !== null && box.value === this.good)
        this.cursor = caret(box);
    });
    // A text being composed is checked once it is written.
    box.addEventListener('input', (event) => { if (!event.isComposing) this.changed(); });
    box.addEventListener('compositionend', () => this.changed());
    // Leaving for another control ends a run; the browser's window losing
    // the focus for a moment does not.
    box.addEventListener('blur', () => { if (document.hasFocus()) this.inRun = false; });
  }

  // Takes the box's present text as accepted when the check takes it (after
  // a file filled the form), else forgets the last one.
  recheck() {
    this.good = this.check(this.box.value) ? null : this.box.value;
    if (this.good !== null)
      this.cursor = caret(this.box);
  }

  changed() {
    const text = this.box.value;
    const message = this.check(text);
    if (!message) {
      this.good = text;
      this.cursor = caret(this.box);
      this.inRun = false;
      this.taken(text);
      return;
    }
    if (!this.inRun) {
      this.inRun = true;
      this.refused(message);
    }
    if (this.good !== null) {
      this.box.value = this.good;
      this.box.setSelectionRange(this.cursor, this.cursor);
    } else {
      this.box.value = '0';
      this.putZero();
    }
  }
}

// A number box as the file keeps it: a JSON number where the text is one
// (with the page's separator), else the text itself, which the reader then
// refuses as not a number, naming the box.
function number(text, separator) {
  const t = text.trim().replace(separator, '.');
  return /^-?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?$/.test(t) ? t : JSON.stringify(text);
}

function element(tag, props = {}, children = []) {
  const e = document.createElement(tag);
  Object.assign(e, props);
  e.append(...children);
  return e;
}

function options(select, items) {
  select.replaceChildren(...items.map(([value, text]) => new Option(text, value)));
}

export class Forms {
  // `core`: the core's answers for the forms — profiles(shape) → [row
  // names], typedValue(text) (a section box's value for the record),
  // refusal(field, text) and value(field, text) (a window's check of a typed
  // text and what it keeps of it). `page`: refuse(box, message) says a
  // refusal of a box and marks it, accepted(box) after the box took a text.
  constructor(core, separator, page) {
    this.core = core;
    this.separator = separator;
    this.page = page;
    this.slots = {};          // table → [SLOTS] of {field: the record's text}
    this.record = { Ix: '0', Iy: '0', S: '0', outline: null };
    this.paths = new Map();   // a field's path in the last text → its box
    this.asked = new WeakMap(); // a box answered as an input box → its state
    this.asking = null;       // the box whose answer was refused, asking again
    for (const box of document.querySelectorAll('.loads'))
      this.makeTable(box);
    this.makeParts();
    this.makeIndeterminate();
    this.makeGuards();
    for (const [task, names] of Object.entries(ASKED))
      for (const n of names)
        this.ask($(`${task}-${n}`), `${task}.${n}`);
  }

  // The keystroke checks. A typed own Ix, Iy or S the box takes puts its
  // value (the core reads the text) into the record, as the window's boxes
  // do, and so does a "0" put back into Ix or Iy (S never held an accepted
  // text then, and keeps its value); a changed value lets a handed-over
  // outline go, since the outline belongs to the values it came with. A
  // count shows the rows it asks for.
  makeGuards() {
    this.guards = {};
    const record = { ixText: 'Ix', iyText: 'Iy', sText: 'S' };
    const counts = Object.fromEntries(Object.entries(TABLES).map(([name, t]) => [t.count, name]));
    for (const [task, names] of Object.entries(GUARDED)) {
      this.guards[task] = names.map((n) => {
        const box = $(`${task}-${n}`);
        const field = `${task}.${n}`;
        const table = counts[box.id];
        const taken = (text) => {
          if (record[n])
            this.take(record[n], text);
          if (table)
            this.showRows(table);
          this.page.accepted(box);
        };
        const putZero = () => {
          if (record[n] && n !== 'sText')
            this.take(record[n], '0');
          if (table)
            this.showRows(table);
        };
        return new BoxGuard(box, (text) => this.core.refusal(field, text),
          (message) => this.page.refuse(box, message), taken, putZero);
      });
    }
  }

  take(field, text) {
    const v = this.core.typedValue(text);
    if (Number(v) !== Number(this.record[field]))
      this.record.outline = null;
    this.record[field] = v;
  }

  // `box` is answered as the window's input box answers: its text checked
  // when committed, the value the window keeps shown (`keep(text)` puts it
  // into the record), a refused text said and the last accepted one back.
  // The box then asks again, as the input box does: the build the commit
  // came with (Enter, or the click on a button that took the focus) waits,
  // the focus back in the box with its text selected. Its question ends with
  // a text it takes, Enter or Escape in it (the value it shows stays), or
  // leaving it once it had the focus back.
  ask(box, field, keep = () => {}) {
    box.dataset.asked = field;
    this.asked.set(box, { passed: box.value, keep, again: false });
    box.addEventListener('change', () => this.commit(box));
    box.addEventListener('keydown', (event) => {
      if ((event.key === 'Escape' || event.key === 'Enter') && this.asking === box)
        this.asking = null;
    });
    box.addEventListener('blur', () => {
      if (this.asking === box && this.asked.get(box).again && document.hasFocus())
        this.asking = null;
    });
  }

  // Shows `text` in an asked box as the text it last took.
  showAnswer(box, text) {
    box.value = text;
    this.asked.get(box).passed = text;
  }

  commit(box) {
    const state = this.asked.get(box);
    const field = box.dataset.asked;
    const message = this.core.refusal(field, box.value);
    if (message) {
      box.value = state.passed;
      this.asking = box;
      state.again = false;
      this.page.refuse(box, message);
      this.askAgain();
      // Committed by leaving the box, the focus comes back once it has left
      // (committed by Enter, it never left); leaving it after that is the
      // student's.
      setTimeout(() => {
        if (this.asking !== box)
          return;
        if (document.activeElement !== box)
          this.askAgain();
        state.again = true;
      }, 0);
      return false;
    }
    state.keep(box.value);
    this.showAnswer(box, this.core.value(field, box.value));
    if (this.asking === box)
      this.asking = null;
    this.page.accepted(box);
    return true;
  }

  askAgain() {
    this.asking.focus();
    this.asking.select();
  }

  // Before `task` is built, printed or saved: every asked box whose text has
  // not been taken is committed; false (the refusal said, the box asking)
  // when one is refused or a refused one is still asking. A box of another
  // task, or one a file took away, asks no more.
  commitPending(task) {
    const form = $(`form-${task}`);
    if (this.asking && !form.contains(this.asking))
      this.asking = null;
    if (this.asking) {
      this.askAgain();
      return false;
    }
    for (const box of form.querySelectorAll('[data-asked]'))
      if (box.value !== this.asked.get(box).passed && !this.commit(box))
        return false;
    return true;
  }

  // A record's text of a cell as the window shows it: a single in the
  // page's separator, as the core shows it.
  shownCell(field, kept) {
    const typed = kept.replace('.', this.separator);
    return this.core.value(field, typed) || typed;
  }

  makeTable(box) {
    const name = box.dataset.table;
    const t = TABLES[name];
    this.slots[name] = Array.from({ length: SLOTS }, () =>
      Object.fromEntries(t.columns.map(([f]) => [f, '0'])));
    const count = element('input', { id: t.count, value: '0', inputMode: 'numeric' });
    const head = element('div', { className: 'grid' },
      [element('label', { htmlFor: t.count, textContent: t.countLabel }), count]);
    const table = element('table', { className: 'slots' });
    table.setAttribute('aria-label', t.countLabel.replace(/^Введите количество /, 'Таблица ').replace(':', ''));
    const cols = element('tr', {}, [element('th', { scope: 'col', textContent: '№' }),
      ...t.columns.map(([, , head]) => element('th', { scope: 'col', textContent: head }))]);
    table.append(element('thead', {}, [cols]), element('tbody'));
    box.append(head, table);
    // The rows follow the count as its keystroke check takes it (makeGuards).
    this.showRows(name);
  }

  // The rows the count asks for; the slots beyond keep their values, as the
  // window keeps them.
  // The count is read as the window reads it, a fraction rounded half to
  // even ("1,5" asks for 2 loads), as the core reads a load's whole number.
  showRows(name) {
    const t = TABLES[name];
    const body = document.querySelector(`.loads[data-table="${name}"] tbody`);
    const count = this.core.value(`${TABLE_FIELDS[name]}.${t.columns[0][0]}`, $(t.count).value);
    const n = Math.max(0, Math.min(t.most, Number(count) || 0));
    body.parentElement.hidden = n === 0;
    while (body.rows.length > n)
      body.deleteRow(-1);
    while (body.rows.length < n) {
      const i = body.rows.length;
      const row = body.insertRow();
      row.append(element('th', { scope: 'row', textContent: String(i + 1) }));
      for (const [field, caption] of t.columns) {
        // A load's numbers may be negative: a phone's digit pad may have no
        // minus, so the cells take the whole keyboard.
        const at = `${TABLE_FIELDS[name]}.${field}`;
        const input = element('input', { id: `${name}-${i + 1}-${field}`,
          value: this.shownCell(at, this.slots[name][i][field]) });
        input.setAttribute('aria-label', `${caption} ${i + 1}`);
        // The record keeps what the window's input box stores: a single's
        // exact value, the whole number of the others.
        this.ask(input, at, (text) => {
          this.slots[name][i][field] = SINGLES.includes(field) && name === 'sectionForces'
            ? this.core.typedValue(text) : this.core.value(at, text);
        });
        row.append(element('td', {}, [input]));
      }
    }
  }

  makeParts() {
    const all = $('composite-parts');
    for (let n = 1; n <= PARTS; ++n) {
      const id = (box) => `composite-${n}-${box}`;
      // Ten parts share their columns' captions: a screen reader names the
      // part as well («b, см, часть 3»), as the window's boxes do.
      const labelled = (box, caption, control) => {
        control.id = id(box);
        control.setAttribute('aria-label', `${caption}, часть ${n}`);
        return element('div', { className: 'cell' },
          [element('label', { htmlFor: control.id, textContent: caption }), control]);
      };
      const shape = element('select');
      options(shape, SHAPES);
      const nom = element('select');
      const turn = element('select');
      options(turn, TURNS.map((t) => [String(t), `${t}°`]));
      // x and y may be negative (the whole keyboard: a phone's digit pad may
      // have no minus); b, h and d are positive.
      const text = (value, inputMode = 'decimal') => element('input', { value, inputMode });
      const check = (box, caption, spoken) => {
        const c = element('input', { type: 'checkbox', id: id(box) });
        c.setAttribute('aria-label', `${spoken}, часть ${n}`);
        return element('label', { className: 'cell check' }, [c, ` ${caption}`]);
      };
      all.append(element('fieldset', { className: 'part' }, [
        element('legend', { textContent: `Часть ${n}` }),
        labelled('shape', 'Фигура', shape),
        labelled('nom', 'Прямой угол, диаметр, №', nom),
        labelled('b', 'b, см', text('')), labelled('h', 'h, см', text('')),
        labelled('d', 'd, см', text('')), labelled('x', 'x, см', text('0', 'text')),
        labelled('y', 'y, см', text('0', 'text')), labelled('turn', 'Поворот', turn),
        check('mirrored', 'Зерк.', 'Зеркально'), check('hole', 'Отв.', 'Отверстие'),
      ]));
      shape.addEventListener('change', () => this.shapeChosen(n));
      this.shapeChosen(n);
    }
  }

  // The hinge boxes and the load tables of the indeterminate beam; every
  // box named for a screen reader by its column and its load («L, сила F3»),
  // as the window names them.
  makeIndeterminate() {
    const hinges = $('indeterminate-hinges');
    for (let n = 1; n <= HINGES; ++n) {
      const input = element('input', { id: `indeterminate-hinge-${n}`, inputMode: 'decimal' });
      hinges.append(element('div', { className: 'cell' },
        [element('label', { htmlFor: input.id, textContent: `Опора ${n}` }), input]));
    }
    for (const box of document.querySelectorAll('.loads-ind')) {
      const name = box.dataset.rows;
      const t = IND_TABLES[name];
      const table = element('table', { className: 'slots' });
      table.append(element('caption', { textContent: t.group }));
      const cols = element('tr', {}, [element('th', { scope: 'col', textContent: '№' }),
        ...t.boxes.map(([, head]) => element('th', { scope: 'col', textContent: head })),
        element('th', { scope: 'col', textContent: 'Направл.' })]);
      const body = element('tbody');
      for (let n = 1; n <= LOAD_ROWS; ++n) {
        const id = (f) => `indeterminate-${name}-${n}-${f}`;
        const cells = t.boxes.map(([f, head]) => {
          // A value may be negative: the whole keyboard, not a digit pad.
          const input = element('input', { id: id(f) });
          input.setAttribute('aria-label', `${head}, ${t.name}${n}`);
          return element('td', {}, [input]);
        });
        const dir = element('select', { id: id('dir') });
        options(dir, t.dirs.map((d, i) => [String(i), d]));
        dir.setAttribute('aria-label', `Направление, ${t.name}${n}`);
        body.append(element('tr', {}, [element('th', { scope: 'row', textContent: `${t.mark}${n}` }),
          ...cells, element('td', {}, [dir])]));
      }
      table.append(element('thead', {}, [cols]), body);
      box.append(table);
    }
  }

  // The list of the shape's own choices, at its first as the window refills
  // it, or at `chosen` (a file's corner, side or profile).
  shapeChosen(n, chosen) {
    const box = (b) => $(`composite-${n}-${b}`);
    const shape = box('shape').value;
    const nom = box('nom');
    if (shape === 'right-triangle') options(nom, CORNERS);
    else if (shape === 'half-circle') options(nom, FLATS);
    else if (PROFILES.includes(shape)) options(nom, this.core.profiles(shape).map((r) => [r, r]));
    else nom.replaceChildren();
    if (chosen !== undefined && nom.options.length > 0)
      nom.value = chosen;
    nom.disabled = nom.options.length === 0;
    box('b').disabled = box('h').disabled = !SIDES.includes(shape);
    box('d').disabled = !DIAMETER.includes(shape);
    for (const b of ['x', 'y', 'turn', 'hole'])
      box(b).disabled = shape === 'none';
    box('mirrored').disabled = !MIRROR.includes(shape);
  }

  // ---- the forms written as a problem file ----------------------------------

  // The problem file text of `task`'s form, and the box of each field path.
  text(task, separator) {
    this.paths = new Map();
    const body = task === 'beam' ? this.beamText(separator)
      : task === 'section' ? this.sectionText(separator)
        : task === 'indeterminate' ? this.indeterminateText() : this.compositeText();
    const version = task === 'composite' || task === 'indeterminate' ||
      (task === 'section' && this.record.outline) ? 2 : 1;
    return `{"format": "krivel-problem", "version": ${version}, "task": "${task}", "${task}": ${body}}`;
  }

  field(path, id, json) {
    this.paths.set(path, $(id));
    return `${JSON.stringify(path.slice(path.lastIndexOf('.') + 1))}: ${json}`;
  }

  boxes(task, names) {
    return names.map((n) => this.field(`${task}.${n}`, `${task}-${n}`, JSON.stringify($(`${task}-${n}`).value)));
  }

  // The slots that hold anything, in slot order.
  slotList(task, name, key, separator) {
    const items = [];
    this.slots[name].forEach((slot, i) => {
      if (Object.values(slot).every((v) => v.trim() === '0'))
        return;
      const at = `${task}.${key}[${items.length}]`;
      this.paths.set(at, $(`${name}-${i + 1}-${TABLES[name].columns[0][0]}`) ?? $(TABLES[name].count));
      const fields = TABLES[name].columns.map(([f]) => {
        this.paths.set(`${at}.${f}`, $(`${name}-${i + 1}-${f}`) ?? $(TABLES[name].count));
        return `"${f}": ${number(slot[f], separator)}`;
      });
      items.push(`{"slot": ${i + 1}, ${fields.join(', ')}}`);
    });
    this.paths.set(`${task}.${key}`, $(TABLES[name].count));
    return `[${items.join(', ')}]`;
  }

  beamText(separator) {
    const members = [
      ...this.boxes('beam', ['lo', 'ps', 'vs']),
      this.field('beam.twoHinges', 'beam-twoHinges', String($('beam-twoHinges').checked)),
      this.field('beam.fixedEnd', 'beam-fixedEnd', String($('beam-fixedEnd').checked)),
      ...this.boxes('beam', ['ks', 'km', 'krn']),
      this.field('beam.zoom', 'beam-zoom', number($('beam-zoom').value, separator)),
      `"forces": ${this.slotList('beam', 'forces', 'forces', separator)}`,
      `"moments": ${this.slotList('beam', 'moments', 'moments', separator)}`,
      `"spanLoads": ${this.slotList('beam', 'spanLoads', 'spanLoads', separator)}`,
    ];
    return `{${members.join(', ')}}`;
  }

  sectionText(separator) {
    const members = [
      this.field('section.shape', 'section-shape', JSON.stringify($('section-shape').value)),
      ...this.boxes('section', ['ks', 'ixText', 'iyText', 'sText']),
      ...['B', 'H', 'D'].map((b) => this.field(`section.${b}`, `section-${b}`, number($(`section-${b}`).value, separator))),
      ...['Ix', 'Iy', 'S'].map((b) => `"${b}": ${this.record[b]}`),
      `"forces": ${this.slotList('section', 'sectionForces', 'forces', separator)}`,
    ];
    if (this.record.outline)
      members.push(`"outline": ${JSON.stringify(this.record.outline)}`);
    return `{${members.join(', ')}}`;
  }

  compositeText() {
    const parts = [];
    for (let n = 1; n <= PARTS; ++n) {
      const box = (b) => $(`composite-${n}-${b}`);
      const shape = box('shape').value;
      const empty = shape === 'none' && !box('b').value && !box('h').value && !box('d').value &&
        box('x').value === '0' && box('y').value === '0' && !box('mirrored').checked && !box('hole').checked;
      if (empty)
        continue;
      const at = `composite.parts[${parts.length}]`;
      this.paths.set(at, box('shape'));
      const f = (name, b, json) => { this.paths.set(`${at}.${name}`, box(b)); return `"${name}": ${json}`; };
      parts.push(`{${[
        `"row": ${n}`, f('shape', 'shape', JSON.stringify(shape)),
        // The window writes the first corner and side for a shape that has none.
        f('corner', 'nom', JSON.stringify(shape === 'right-triangle' ? box('nom').value : CORNERS[0][0])),
        f('flat', 'nom', JSON.stringify(shape === 'half-circle' ? box('nom').value : FLATS[0][0])),
        f('profile', 'nom', JSON.stringify(PROFILES.includes(shape) ? box('nom').value : '')),
        ...['b', 'h', 'd', 'x', 'y'].map((b) => f(b, b, JSON.stringify(box(b).value))),
        f('turn', 'turn', box('turn').value),
        f('mirrored', 'mirrored', String(box('mirrored').checked)),
        f('hole', 'hole', String(box('hole').checked)),
      ].join(', ')}}`);
    }
    return `{"parts": [${parts.join(', ')}]}`;
  }

  // Every box is its text as typed: the core reads them with the page's
  // separator, as the window reads its boxes. The rows left as the window
  // makes them (empty, the first direction) are not listed, as it writes.
  indeterminateText() {
    const box = (id) => $(`indeterminate-${id}`);
    const text = (path, id) => { this.paths.set(path, box(id)); return JSON.stringify(box(id).value); };
    const hinges = [];
    for (let n = 1; n <= HINGES; ++n) {
      this.paths.set(`indeterminate.hinge.${n}`, box(`hinge-${n}`));
      hinges.push(text(`indeterminate.hinges[${n - 1}]`, `hinge-${n}`));
    }
    this.paths.set('indeterminate.hinges', box('hinge-1'));
    const lists = Object.entries(IND_TABLES).map(([name, t]) => {
      const items = [];
      this.paths.set(`indeterminate.${name}`, box(`${name}-1-${t.boxes[0][0]}`));
      for (let n = 1; n <= LOAD_ROWS; ++n) {
        const id = (f) => `${name}-${n}-${f}`;
        for (const [f] of t.boxes)
          this.paths.set(`indeterminate.${IND_SINGULAR[name]}.${n}.${f}`, box(id(f)));
        const turned = box(id('dir')).value === '1';
        if (!turned && t.boxes.every(([f]) => box(id(f)).value === ''))
          continue;
        const at = `indeterminate.${name}[${items.length}]`;
        this.paths.set(at, box(id(t.boxes[0][0])));
        this.paths.set(`${at}.${t.dir}`, box(id('dir')));
        const fields = t.boxes.map(([f]) => `"${f}": ${text(`${at}.${f}`, id(f))}`);
        items.push(`{"row": ${n}, ${fields.join(', ')}, "${t.dir}": ${turned}}`);
      }
      return `"${name}": [${items.join(', ')}]`;
    });
    const members = [
      `"length": ${text('indeterminate.length', 'length')}`,
      `"hinges": [${hinges.join(', ')}]`,
      this.field('indeterminate.fixedLeft', 'indeterminate-fixedLeft', String(box('fixedLeft').checked)),
      this.field('indeterminate.fixedRight', 'indeterminate-fixedRight', String(box('fixedRight').checked)),
      ...lists,
    ];
    return `{${members.join(', ')}}`;
  }

  // The box a refusal names: its path, or the nearest path above it.
  boxOf(path) {
    const solution = /^solution\.(\w+)$/.exec(path);
    if (solution)
      return $(solution[1]);
    const row = /^composite\.row\.(\d+)(?:\.(\w+))?$/.exec(path);
    if (row)
      return $(`composite-${row[1]}-${row[2] === 'profile' ? 'nom' : row[2] ?? 'shape'}`);
    for (let p = path; p; p = p.replace(/(\.[^.[]*|\[\d+\])$/, '')) {
      if (this.paths.has(p))
        return this.paths.get(p);
      if (!/(\.[^.[]*|\[\d+\])$/.test(p))
        break;
    }
    return null;
  }

  // ---- a problem file put into the forms ------------------------------------

  // `file` is the object of a file the core accepted and wrote back.
  fill(file) {
    const e = file[file.task];
    this.asking = null;
    if (file.task === 'beam') {
      for (const b of ['lo', 'ps', 'vs', 'ks', 'km', 'krn'])
        $(`beam-${b}`).value = e[b];
      $('beam-twoHinges').checked = e.twoHinges;
      $('beam-fixedEnd').checked = e.fixedEnd;
      this.showAnswer($('beam-zoom'), String(e.zoom));
      this.fillSlots('forces', e.forces);
      this.fillSlots('moments', e.moments);
      this.fillSlots('spanLoads', e.spanLoads);
      this.recheck('beam');
    } else if (file.task === 'indeterminate') {
      const box = (id) => $(`indeterminate-${id}`);
      box('length').value = e.length;
      for (let n = 1; n <= HINGES; ++n)
        box(`hinge-${n}`).value = e.hinges[n - 1] ?? '';
      box('fixedLeft').checked = e.fixedLeft;
      box('fixedRight').checked = e.fixedRight;
      for (const [name, t] of Object.entries(IND_TABLES)) {
        for (let n = 1; n <= LOAD_ROWS; ++n) {
          const row = e[name].find((r) => r.row === n);
          for (const [f] of t.boxes)
            box(`${name}-${n}-${f}`).value = row ? row[f] : '';
          box(`${name}-${n}-dir`).value = row && row[t.dir] ? '1' : '0';
        }
      }
    } else if (file.task === 'section') {
      const shape = $('section-shape');
      if (![...shape.options].some((o) => o.value === e.shape))
        shape.add(new Option(e.shape));
      shape.value = e.shape;
      for (const b of ['ks', 'ixText', 'iyText', 'sText'])
        $(`section-${b}`).value = e[b];
      for (const b of ['B', 'H', 'D'])
        this.showAnswer($(`section-${b}`), String(e[b]));
      this.keepRecord(file);
      this.fillSlots('sectionForces', e.forces, (v) => String(v));
      this.recheck('section');
    } else {
      for (let n = 1; n <= PARTS; ++n) {
        const p = e.parts.find((part) => part.row === n) ?? { shape: 'none', corner: 'lower-left',
          flat: 'below', profile: '', b: '', h: '', d: '', x: '0', y: '0', turn: 0, mirrored: false, hole: false };
        const box = (b) => $(`composite-${n}-${b}`);
        box('shape').value = p.shape;
        this.shapeChosen(n, p.shape === 'right-triangle' ? p.corner
          : p.shape === 'half-circle' ? p.flat : p.profile);
        for (const b of ['b', 'h', 'd', 'x', 'y'])
          box(b).value = p[b];
        box('turn').value = String(p.turn);
        box('mirrored').checked = p.mirrored;
        box('hole').checked = p.hole;
      }
    }
  }

  // A composite section handed over: the section form takes its own kind,
  // the boxes Ix, Iy, S, the record and the outline, and keeps the rest.
  receiveSection(file) {
    const e = file.section;
    const shape = $('section-shape');
    shape.value = e.shape;
    for (const b of ['ixText', 'iyText', 'sText'])
      $(`section-${b}`).value = e[b];
    this.keepRecord(file);
    this.recheck('section');
  }

  // A refused keystroke after a file filled the form puts back what the file
  // put there.
  recheck(task) {
    for (const guard of this.guards[task])
      guard.recheck();
  }

  // The section's record as the core last wrote it: its Ix, Iy, S and the
  // outline, which the core lets go when a typed box changes their value.
  keepRecord(file) {
    if (file.task !== 'section')
      return;
    // A single's shortest text read as a double is written back the same.
    const e = file.section;
    const shown = (v) => (Object.is(v, -0) ? '-0' : String(v));
    this.record = { Ix: shown(e.Ix), Iy: shown(e.Iy), S: shown(e.S), outline: e.outline ?? null };
  }

  fillSlots(name, list, shown = (v) => String(v)) {
    const t = TABLES[name];
    this.slots[name] = Array.from({ length: SLOTS }, () =>
      Object.fromEntries(t.columns.map(([f]) => [f, '0'])));
    for (const item of list)
      for (const [f] of t.columns)
        this.slots[name][item.slot - 1][f] = shown(item[f]);
    document.querySelector(`.loads[data-table="${name}"] tbody`).replaceChildren();
    this.showRows(name);
  }
}
