// How each kind of control is drawn and which events it sends back.
import { Notification } from '@vaadin/notification';
import { accelParts, accelPlain, setAccelText } from './accel';
import { Comp, Host, has, keyCode, shiftState } from './comp';
import { datePickerI18n, months, weekdaysShort } from './dates';
import { calpanel } from './calpanel';
import { chart } from './chart';
import { createGrid, updateGrid } from './grid';
import { applyMask } from './mask';

type Widget = { create(c: Comp, h: Host): void; update(c: Comp, h: Host): void };

function div(cls: string): HTMLDivElement {
  const d = document.createElement('div');
  d.className = cls;
  return d;
}

function setText(el: HTMLElement, text: string | undefined) {
  if (el.textContent !== (text ?? '')) el.textContent = text ?? '';
}

// The letter Alt presses the control with ('' none).
function markAccel(el: HTMLElement, key: string) {
  if (key) el.dataset.accel = key;
  else delete el.dataset.accel;
}

// Common events of every control that asked for them.
function commonEvents(c: Comp, h: Host, target: HTMLElement = c.el) {
  target.addEventListener('dblclick', () => has(c, 'dblclick') && h.send(c, 'dblclick'));
  target.addEventListener('focusin', () => has(c, 'enter') && h.send(c, 'enter'));
  target.addEventListener('focusout', () => has(c, 'exit') && h.send(c, 'exit'));
  target.addEventListener('keydown', (e: KeyboardEvent) => {
    if (!has(c, 'keydown')) return;
    // Plain typing stays in the browser; keys that act go to the server.
    if (e.key.length === 1 && !e.ctrlKey && !e.altKey) return;
    const k = keyCode(e);
    if (k) h.send(c, 'keydown', { k, s: shiftState(e) });
  });
}

// Text fields of every kind: value sent on commit, and while typing when the
// server listens to changes.
function textField(tag: string): Widget {
  return {
    create(c, h) {
      const f: any = document.createElement(tag);
      c.el = f;
      c.body = f;
      c.state.sent = '';
      f.addEventListener('input', () => {
        if (c.props.cc === 'upper') f.value = f.value.toLocaleUpperCase('pt-BR');
        if (c.props.cc === 'lower') f.value = f.value.toLocaleLowerCase('pt-BR');
        if (c.props.mask) f.value = applyMask(c.props.mask, f.value);
        c.state.typing = true;
        h.pending(c, f.value);
        if (has(c, 'input')) {
          clearTimeout(c.state.timer);
          c.state.timer = setTimeout(() => commit(), 350);
        }
      });
      const commit = () => {
        clearTimeout(c.state.timer);
        c.state.typing = false;
        if (f.value === c.state.sent) return;
        c.state.sent = f.value;
        h.send(c, 'change', { v: f.value }, true);
      };
      c.state.commit = commit;
      f.addEventListener('change', commit);
      commonEvents(c, h);
    },
    update(c) {
      const f: any = c.el;
      const p = c.props;
      const v = p.v ?? '';
      // Drawn again with the value the server already had (another field's answer
      // put the record in edit, say): text typed since then is not the server's to
      // undo, and goes with the next event.
      if (!(c.state.typing && v === c.state.sent)) {
        if (f.value !== v) f.value = v;
        c.state.sent = v;
        c.state.typing = false;
      }
      f.readonly = !!p.ro;
      f.placeholder = p.ph ?? '';
      if (p.ml) f.maxlength = p.ml;
      else f.removeAttribute('maxlength');
      f.label = p.lbl ?? '';
      f.style.textTransform = p.cc === 'upper' ? 'uppercase' : p.cc === 'lower' ? 'lowercase' : '';
      if (tag === 'vaadin-text-field' && c.type === 'number') f.inputMode = 'decimal';
    },
  };
}

const container = (cls: string): Widget => ({
  create(c) {
    c.el = div(cls);
    c.body = c.el;
  },
  update(c) {
    c.el.classList.toggle('vel-bevel', !!c.props.bevel);
    if (c.props.cls) c.el.classList.add(...String(c.props.cls).split(' ').filter(Boolean));
  },
});

export const widgets: Record<string, Widget> = {
  form: {
    create(c, h) {
      const win = div('vel-form');
      const title = div('vel-title');
      const cap = document.createElement('span');
      const close = document.createElement('button');
      close.className = 'vel-close';
      close.title = 'Fechar';
      close.textContent = '×';
      close.addEventListener('click', () => h.send(c, 'close'));
      title.append(cap, close);
      const body = div('vel-body');
      win.append(title, body);
      c.el = win;
      c.body = body;
      c.state = { title, cap, close };
      // Moving the window by its title bar.
      title.addEventListener('mousedown', (e) => {
        if (e.target === close || c.props.max) return;
        const sx = e.clientX - win.offsetLeft, sy = e.clientY - win.offsetTop;
        const move = (m: MouseEvent) => {
          c.state.moved = { x: m.clientX - sx, y: Math.max(0, m.clientY - sy) };
          h.layout();
        };
        const up = () => {
          removeEventListener('mousemove', move);
          removeEventListener('mouseup', up);
        };
        addEventListener('mousemove', move);
        addEventListener('mouseup', up);
      });
      win.addEventListener('keydown', (e: KeyboardEvent) => {
        const t = e.target as HTMLElement;
        if (e.defaultPrevented) return;
        if (e.key === 'Enter' && t.tagName !== 'VAADIN-TEXT-AREA' && t.tagName !== 'VAADIN-BUTTON') {
          const def = findButton(c, 'def');
          if (def) {
            e.preventDefault();
            (document.activeElement as any)?.blur?.();
            def.el.click();
            return;
          }
          if (c.props.eat) {
            e.preventDefault();
            moveFocus(win, t, e.ctrlKey ? -1 : 1);
          }
        } else if (e.key === 'Escape') {
          const cancel = findButton(c, 'cancel');
          if (cancel) {
            e.preventDefault();
            cancel.el.click();
          }
        } else if (e.key === 'ArrowUp' && e.ctrlKey && c.props.eat) {
          e.preventDefault();
          moveFocus(win, t, -1);
        }
      });
      commonEvents(c, h, body);
    },
    update(c) {
      const p = c.props;
      setText(c.state.cap, p.cap);
      c.state.close.style.display = p.bi & 1 && p.bs !== 3 ? '' : 'none';
      // A maximised window keeps its title bar and close; only a borderless one (the
      // main form) has none.
      c.state.title.style.display = p.bs === 3 ? 'none' : '';
      c.el.classList.toggle('vel-max', !!p.max);
      document.title = p.max && p.cap ? p.cap : document.title;
    },
  },
  panel: {
    create(c, h) {
      const el = div('vel-panel');
      const head = div('vel-panel-head');
      const cap = div('vel-panel-cap');
      head.addEventListener('click', () => {
        if (!c.props.coll) return;
        c.props.collapsed = !c.props.collapsed;
        h.send(c, 'collapse', { v: c.props.collapsed });
        h.layout();
      });
      const body = div('vel-panel-body');
      el.append(head, cap, body);
      c.el = el;
      c.body = body;
      c.state = { head, cap };
      el.addEventListener('click', (e) => {
        if (e.target === body && c.props.ev?.includes('click')) h.send(c, 'click');
      });
      commonEvents(c, h);
    },
    update(c) {
      const p = c.props;
      c.state.head.style.display = p.coll ? '' : 'none';
      setText(c.state.head, p.coll ? (p.collapsed ? '▸ ' : '▾ ') + (p.cap ?? '') : '');
      setText(c.state.cap, p.coll ? '' : p.cap);
      c.el.classList.toggle('vel-bevel', !!p.bevel);
      if (p.cls) c.el.classList.add(...String(p.cls).split(' ').filter(Boolean));
    },
  },
  group: {
    create(c) {
      const f = document.createElement('fieldset');
      f.className = 'vel-group';
      const legend = document.createElement('legend');
      const body = div('vel-group-body');
      f.append(legend, body);
      c.el = f;
      c.body = body;
      c.state = { legend };
    },
    update(c) {
      setAccelText(c.state.legend, c.props.cap);
      c.state.legend.style.display = c.props.cap ? '' : 'none';
    },
  },
  scroll: container('vel-scroll'),
  tab: container('vel-tab'),
  label: {
    create(c, h) {
      c.el = div('vel-label');
      c.body = c.el;
      c.el.addEventListener('click', () => c.props.ev?.includes('click') && h.send(c, 'click'));
      commonEvents(c, h);
    },
    update(c) {
      setText(c.el, c.props.cap);
      c.el.classList.toggle('vel-wrap', !!c.props.wrap);
      c.el.style.textAlign = ['', 'right', 'center'][c.props.ta ?? 0] || '';
    },
  },
  edit: {
    create(c, h) {
      const w = c.props.pw ? textField('vaadin-password-field') : textField('vaadin-text-field');
      w.create(c, h);
      c.state.widget = w;
    },
    update(c, h) {
      c.state.widget.update(c, h);
    },
  },
  memo: textField('vaadin-text-area'),
  number: textField('vaadin-text-field'),
  date: {
    create(c, h) {
      const f: any = document.createElement('vaadin-date-picker');
      f.i18n = datePickerI18n;
      f.autoOpenDisabled = true;
      c.el = f;
      c.body = f;
      // Text typed that is no date goes to the server as typed, which refuses it (the
      // picker alone would empty the field without a word).
      const change = () => {
        const typed: string = f.inputElement?.value ?? '';
        const v = f.value === '' && typed.trim() !== '' ? typed.trim() : f.value;
        if (v === c.state.sent) return;
        c.state.sent = v;
        h.send(c, 'change', { v }, true);
      };
      f.addEventListener('change', change);
      f.addEventListener('unparsable-change', change);
      f.addEventListener('input', (e: Event) => {
        guideTyping(e, '99/99/9999');
        h.pending(c, undefined);
      });
      c.state.commit = () => {
        // Text typed but not confirmed: the picker parses it on blur.
        f.blur?.();
      };
      commonEvents(c, h);
    },
    update(c) {
      const f: any = c.el;
      const v = c.props.v ?? '';
      if (f.value !== v) f.value = v;
      c.state.sent = v;
      f.readonly = !!c.props.ro;
      f.label = c.props.lbl ?? '';
    },
  },
  time: {
    create(c, h) {
      const f: any = document.createElement('vaadin-time-picker');
      c.el = f;
      c.body = f;
      f.addEventListener('input', (e: Event) => guideTyping(e, c.props.sec ? '99:99:99' : '99:99'));
      f.addEventListener('change', () => {
        if (f.value === c.state.sent) return;
        c.state.sent = f.value;
        h.send(c, 'change', { v: f.value }, true);
      });
      commonEvents(c, h);
    },
    update(c) {
      const f: any = c.el;
      f.step = c.props.sec ? 1 : 60;
      const v = c.props.v ?? '';
      if (f.value !== v) f.value = v;
      c.state.sent = v;
      f.readonly = !!c.props.ro;
    },
  },
  check: {
    create(c, h) {
      const f: any = document.createElement('vaadin-checkbox');
      c.el = f;
      c.body = f;
      f.addEventListener('change', () => {
        if (c.props.ro) {
          f.checked = !!c.props.v;
          return;
        }
        h.send(c, 'change', { v: f.checked });
      });
      commonEvents(c, h);
    },
    update(c) {
      const f: any = c.el;
      f.label = accelPlain(c.props.cap);
      markAccel(f, accelParts(c.props.cap).key);
      f.checked = !!c.props.v;
      f.readonly = !!c.props.ro;
    },
  },
  radio: {
    create(c, h) {
      const g: any = document.createElement('vaadin-radio-group');
      c.el = g;
      c.body = g;
      g.addEventListener('value-changed', (e: any) => {
        if (c.state.updating) return;
        const i = e.detail.value === '' || e.detail.value == null ? -1 : Number(e.detail.value);
        // No click empties a radio group: the group itself dropped its value (its
        // buttons made anew while hidden), so the server's choice is drawn again.
        if (i < 0) {
          if (c.props.v >= 0) queueMicrotask(() => { c.state.updating = true; g.value = String(c.props.v); c.state.updating = false; });
          return;
        }
        if (i !== c.props.v) h.send(c, 'change', { v: i });
      });
      commonEvents(c, h);
    },
    update(c) {
      const g: any = c.el;
      c.state.updating = true;
      g.label = accelPlain(c.props.cap);
      const items: string[] = c.props.items ?? [];
      const key = JSON.stringify(items);
      if (c.state.items !== key) {
        c.state.items = key;
        g.replaceChildren(
          ...items.map((t, i) => {
            const r: any = document.createElement('vaadin-radio-button');
            r.value = String(i);
            r.label = accelPlain(t);
            return r;
          }),
        );
      }
      g.value = c.props.v >= 0 ? String(c.props.v) : '';
      g.style.flexDirection = (c.props.cols ?? 1) > 1 ? 'row' : 'column';
      c.state.updating = false;
    },
  },
  combo: {
    create(c, h) {
      const f: any = document.createElement('vaadin-combo-box');
      c.el = f;
      c.body = f;
      f.addEventListener('change', () => {
        const v = f.value ?? '';
        if (v === c.state.sent) return;
        c.state.sent = v;
        h.send(c, 'change', { v }, true);
      });
      commonEvents(c, h);
    },
    update(c) {
      const f: any = c.el;
      f.items = c.props.items ?? [];
      f.allowCustomValue = !c.props.list;
      const v = c.props.v ?? '';
      if (f.value !== v) f.value = v;
      c.state.sent = v;
      f.readonly = !!c.props.ro;
      f.label = c.props.lbl ?? '';
    },
  },
  lookup: {
    create(c, h) {
      const f: any = document.createElement('vaadin-combo-box');
      f.itemLabelPath = 'label';
      f.itemValuePath = 'value';
      c.el = f;
      c.body = f;
      // A list searched on the server (mq): the searches asked, by number, waiting for
      // their answer.
      c.state.asked = new Map<number, (items: any[], size: number) => void>();
      c.state.n = 0;
      f.addEventListener('change', () => {
        if (c.props.mq) {
          // A match of a search goes by its place in that search's answer.
          const it = f.selectedItem;
          if (!it) h.send(c, 'change', { i: -1 }, true);
          else if (it.n !== undefined) h.send(c, 'change', { i: it.i, n: it.n }, true);
          // The server's answer shows the value it kept, also when it is the one before.
          c.state.shown = undefined;
          return;
        }
        const i = f.value === '' || f.value == null ? -1 : Number(f.value);
        if (i !== c.props.vi) h.send(c, 'change', { i }, true);
      });
      commonEvents(c, h);
    },
    update(c, h) {
      const f: any = c.el;
      const st = c.state;
      f.readonly = !!c.props.ro;
      f.label = c.props.lbl ?? '';
      if (!c.props.mq) {
        f.items = (c.props.items ?? []).map((label: string, i: number) => ({ label, value: String(i) }));
        f.value = c.props.vi >= 0 ? String(c.props.vi) : '';
        return;
      }
      if (!st.remote) {
        st.remote = true;
        f.pageSize = 50;
        f.dataProvider = (params: any, cb: (items: any[], size: number) => void) => {
          const q = String(params.filter ?? '');
          if (params.page > 0 || [...q.trim()].length < c.props.mq) {
            cb([], 0);
            return;
          }
          const n = ++st.n;
          st.asked.set(n, cb);
          h.send(c, 'query', { q, n }, true);
        };
      }
      // The answer of the last search; the ones asked before it are over.
      const n = c.props.qn ?? 0;
      for (const [k, cb] of [...st.asked]) {
        if (k > n) continue;
        st.asked.delete(k);
        if (k < n) cb([], 0);
        else {
          const items = (c.props.items ?? []).map((label: string, i: number) => ({ label, value: `${n}:${i}`, i, n }));
          cb(items, items.length);
        }
      }
      // The field's value, when it changed: set while the user types, it would take
      // his text away.
      const v = c.props.v ?? '';
      if (st.shown !== v) {
        st.shown = v;
        f.selectedItem = v ? { label: v, value: 'atual' } : null;
      }
    },
  },
  button: {
    create(c, h) {
      const b: any = document.createElement('vaadin-button');
      const img = document.createElement('img');
      img.setAttribute('slot', 'prefix');
      img.className = 'vel-glyph';
      const text = document.createElement('span');
      b.append(img, text);
      c.el = b;
      c.body = b;
      c.state = { img, text };
      b.addEventListener('click', (e: MouseEvent) => {
        if (b.disabled) return;
        // The arrow of a menu button only opens its list.
        if (c.state.arrow && e.composedPath().includes(c.state.arrow)) return;
        if (c.props.mask) h.mask(c.props.mask);
        h.send(c, 'click');
      });
      commonEvents(c, h);
    },
    update(c) {
      markAccel(c.el, setAccelText(c.state.text, c.props.cap));
      c.state.img.style.display = c.props.img ? '' : 'none';
      if (c.props.img && c.state.img.getAttribute('src') !== c.props.img) c.state.img.src = c.props.img;
      if (c.props.def) c.el.setAttribute('theme', 'primary');
      if (c.props.cls) c.el.classList.add(...String(c.props.cls).split(' ').filter(Boolean));
      c.el.classList.toggle('vel-flat', !!c.props.flat);
      c.el.classList.toggle('vel-down', !!c.props.down);
      if (c.props.down) c.el.setAttribute('aria-pressed', 'true');
      else c.el.removeAttribute('aria-pressed');
      if (c.props.flat) c.el.setAttribute('theme', 'tertiary');
    },
  },
  menubutton: {
    create(c, h) {
      widgets.button.create(c, h);
      const arrow = Object.assign(document.createElement('span'), { className: 'vel-menu-arrow', textContent: '▾' });
      arrow.setAttribute('slot', 'suffix');
      c.el.append(arrow);
      c.state.arrow = arrow;
      // The arrow opens the list; the button's own click opens it too when asked.
      c.el.addEventListener('click', (e: MouseEvent) => {
        if ((c.el as any).disabled) return;
        if (c.props.moc || e.composedPath().includes(arrow)) openMenu(c, h);
      }, true);
    },
    update(c, h) {
      widgets.button.update(c, h);
    },
  },
  progress: {
    create(c) {
      const el = div('vel-progress');
      const bar = div('vel-progress-bar');
      el.append(bar);
      c.el = el;
      c.body = el;
      c.state.bar = bar;
    },
    update(c) {
      const p = c.props;
      const bar: HTMLElement = c.state.bar;
      const span = (p.max ?? 100) - (p.min ?? 0);
      const pct = span > 0 ? Math.min(100, Math.max(0, ((p.pos ?? 0) - (p.min ?? 0)) * 100 / span)) : 0;
      bar.style.width = `${pct}%`;
      bar.className = 'vel-progress-bar' + (p.bcls ? ' ' + p.bcls : '');
      // Each background in turn: the browser keeps the last one it understands.
      bar.style.background = '';
      for (const b of p.bbg ?? []) bar.style.background = b;
    },
  },
  pages: {
    create(c, h) {
      const el = div('vel-pages');
      const tabs: any = document.createElement('vaadin-tabs');
      const body = div('vel-pages-body');
      el.append(tabs, body);
      c.el = el;
      c.body = body;
      c.state = { tabs };
      tabs.addEventListener('selected-changed', (e: any) => {
        if (c.state.updating) return;
        const i = e.detail.value;
        // The tabs pick a tab of their own when their items are replaced, the
        // hidden first one too (a register opened insert-only hides its list
        // tab): such a choice is no user's, the server's page stays.
        const tab = tabs.children[i] as any;
        if (i >= 0 && i !== c.props.ai && (!tab || tab.hidden || tab.disabled)) {
          c.state.updating = true;
          tabs.selected = c.props.ai;
          c.state.updating = false;
          return;
        }
        if (i !== c.props.ai && i >= 0) {
          c.props.ai = i;
          h.send(c, 'tab', { i });
          h.layout();
        }
      });
    },
    update(c) {
      // Tabs are drawn from the tab sheets when the layout runs.
    },
  },
  grid: { create: createGrid, update: updateGrid },
  tree: {
    create(c, h) {
      c.el = div('vel-tree');
      c.body = c.el;
      c.el.addEventListener('click', (e) => {
        const li = (e.target as HTMLElement).closest('[data-node]') as HTMLElement | null;
        if (!li || li.classList.contains('vel-disabled')) return;
        const id = Number(li.dataset.node);
        if (li.dataset.kids) {
          const open = !li.classList.contains('vel-open');
          li.classList.toggle('vel-open', open);
          h.send(c, 'expand', { n: id, v: open });
        } else {
          h.send(c, 'node', { n: id });
        }
      });
      commonEvents(c, h);
    },
    update(c) {
      const build = (nodes: any[]): HTMLElement => {
        const ul = document.createElement('ul');
        for (const n of nodes) {
          const li = document.createElement('li');
          const row = div('vel-node');
          row.dataset.node = String(n.id);
          if (n.c) row.dataset.kids = '1';
          if (n.en === false) row.classList.add('vel-disabled');
          if (n.x) row.classList.add('vel-open');
          if (n.id === c.props.sel) row.classList.add('vel-selected');
          if (n.img) {
            const img = document.createElement('img');
            img.src = n.img;
            row.append(img);
          }
          row.append(document.createTextNode(n.t));
          li.append(row);
          if (n.c) li.append(build(n.c));
          ul.append(li);
        }
        return ul;
      };
      c.el.replaceChildren(build(c.props.nodes ?? []));
    },
  },
  menu: {
    create(c, h) {
      const m: any = document.createElement('vaadin-menu-bar');
      c.el = m;
      c.body = m;
      m.addEventListener('item-selected', (e: any) => {
        const id = e.detail.value?.nodeId;
        if (id) h.send(c, 'node', { n: id });
      });
    },
    update(c) {
      const items = (nodes: any[]): any[] =>
        nodes.map((n) => ({ text: accelPlain(n.t), nodeId: n.c ? undefined : n.id, disabled: n.en === false,
                            children: n.c ? items(n.c) : undefined }));
      (c.el as any).items = items(c.props.nodes ?? []);
    },
  },
  image: {
    create(c, h) {
      const img = document.createElement('img');
      img.className = 'vel-image';
      img.addEventListener('click', () => c.props.click && h.send(c, 'click'));
      c.el = img;
      c.body = img;
      commonEvents(c, h);
    },
    update(c) {
      const img = c.el as HTMLImageElement;
      if (c.props.src && img.getAttribute('src') !== c.props.src) img.src = c.props.src;
      img.style.display = c.props.src ? '' : 'none';
      img.style.objectFit = c.props.prop ? 'contain' : c.props.stretch ? 'fill' : 'none';
    },
  },
  timer: {
    create(c) {
      c.el = div('vel-hidden');
      c.body = c.el;
    },
    update(c, h) {
      clearInterval(c.state.timer);
      if (c.props.en === false || !(c.props.iv > 0)) return;
      c.state.timer = setInterval(() => {
        if (!document.body.contains(c.el)) return clearInterval(c.state.timer);
        if (!(h as any).queued(c, 'timer')) h.send(c, 'timer');
      }, c.props.iv);
    },
  },
  html: {
    create(c) {
      c.el = div('vel-html');
      c.body = c.el;
    },
    update(c) {
      // Markup written by the server's code, never user text.
      if (c.state.html !== c.props.html) c.el.innerHTML = c.state.html = c.props.html ?? '';
    },
  },
  url: {
    create(c) {
      const f = document.createElement('iframe');
      f.className = 'vel-url';
      c.el = f;
      c.body = f;
    },
    update(c) {
      const f = c.el as HTMLIFrameElement;
      if (f.getAttribute('src') !== (c.props.src ?? '')) f.src = c.props.src ?? 'about:blank';
    },
  },
  receiver: {
    create(c) {
      c.el = div('vel-hidden');
      c.body = c.el;
    },
    update() {},
  },
  calendar: {
    create(c, h) {
      c.el = div('vel-calendar');
      c.body = c.el;
      c.el.addEventListener('click', (e) => {
        const t = e.target as HTMLElement;
        if (t.dataset.move) {
          c.state.shown = new Date(c.state.shown.getFullYear(), c.state.shown.getMonth() + Number(t.dataset.move), 1);
          widgets.calendar.update(c, h);
        } else if (t.dataset.day) {
          h.send(c, 'change', { v: t.dataset.day });
        }
      });
    },
    update(c) {
      const v = c.props.v ? new Date(c.props.v + 'T00:00:00') : new Date();
      if (!c.state.shown || c.state.v !== c.props.v) c.state.shown = new Date(v.getFullYear(), v.getMonth(), 1);
      c.state.v = c.props.v;
      const first = c.state.shown as Date;
      const head = `<div class="vel-cal-head"><span data-move="-1">‹</span>${months[first.getMonth()]} ${first.getFullYear()}<span data-move="1">›</span></div>`;
      let cells = weekdaysShort.map((d) => `<b>${d}</b>`).join('');
      for (let i = 0; i < first.getDay(); i++) cells += '<i></i>';
      const days = new Date(first.getFullYear(), first.getMonth() + 1, 0).getDate();
      for (let d = 1; d <= days; d++) {
        const iso = `${first.getFullYear()}-${String(first.getMonth() + 1).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
        cells += `<span data-day="${iso}" class="${iso === c.props.v ? 'vel-sel' : ''}">${d}</span>`;
      }
      c.el.innerHTML = head + `<div class="vel-cal-grid">${cells}</div>`;
    },
  },
  calpanel,
  chart,
  upload: {
    create(c, h) {
      const b: any = document.createElement('vaadin-button');
      const input = document.createElement('input');
      input.type = 'file';
      input.style.display = 'none';
      b.addEventListener('click', () => input.click());
      input.addEventListener('change', async () => {
        const file = input.files?.[0];
        input.value = '';
        if (!file) return;
        if (file.size > c.props.max) {
          Notification.show(c.props.big ||
                            `Arquivo maior que o permitido (${(c.props.max / 1048576).toFixed(1).replace('.', ',')} MB).`,
                            { theme: 'error', position: 'top-end', duration: 5000 });
          return;
        }
        h.mask(c.props.sending || 'Enviando arquivo...');
        try {
          const r = await fetch(`/upload/${c.id}`, { method: 'POST', body: file,
                                                     headers: { 'X-File-Name': encodeURIComponent(file.name) } });
          if (!r.ok) Notification.show(await r.text(), { theme: 'error', position: 'top-end', duration: 5000 });
        } catch {
          Notification.show('Erro de conexão', { theme: 'error', position: 'top-end', duration: 5000 });
        } finally {
          h.mask(null);
        }
      });
      c.el = b;
      c.body = b;
      c.state.input = input;
      document.body.append(input);
    },
    update(c) {
      c.el.textContent = c.props.cap ?? '';
      (c.state.input as HTMLInputElement).accept = c.props.accept ?? '';
    },
  },
};

// The list of a menu button, under the button.
function openMenu(c: Comp, h: Host) {
  document.querySelector('.vel-popup')?.remove();
  const r = c.el.getBoundingClientRect();
  const menu = div('vel-menu vel-popup');
  menu.style.left = `${r.left}px`;
  menu.style.top = `${r.bottom}px`;
  (c.props.items ?? []).forEach((it: any, i: number) => {
    const row = document.createElement('div');
    row.textContent = accelPlain(it.t);
    if (it.en === false) row.classList.add('vel-disabled');
    else row.addEventListener('click', () => {
      menu.remove();
      h.send(c, 'item', { i });
    });
    menu.append(row);
  });
  document.body.append(menu);
  setTimeout(() => addEventListener('mousedown', function close(ev) {
    if (menu.contains(ev.target as Node)) return;
    menu.remove();
    removeEventListener('mousedown', close);
  }), 0);
}

function findButton(form: Comp, prop: string): Comp | undefined {
  const stack = [...form.children];
  while (stack.length) {
    const c = stack.pop()!;
    if (c.type === 'button' && c.props[prop] && c.props.vis !== false && c.props.en !== false) return c;
    stack.push(...c.children);
  }
  return undefined;
}

// Keeps what is typed into a date or time field in the shape of its mask.
function guideTyping(e: Event, mask: string) {
  const input = e.composedPath()[0] as HTMLInputElement;
  if (!input || input.tagName !== 'INPUT' || (e as InputEvent).inputType?.startsWith('delete')) return;
  const shaped = applyMask(mask, input.value);
  if (shaped !== input.value) input.value = shaped;
}

// The tab order of an element: at each level up to the root, its control's place
// among its siblings (the server's tab order, else the order of drawing).
function tabKey(root: HTMLElement, el: HTMLElement): number[] {
  const key: number[] = [];
  for (let e: HTMLElement | null = el.closest('.vel-c'); e && e !== root; e = e.parentElement?.closest('.vel-c') ?? null) {
    const sibs = e.parentElement ? Array.from(e.parentElement.children).filter((x) => x.classList.contains('vel-c')) : [];
    key.unshift(e.dataset.tab !== undefined ? Number(e.dataset.tab) : sibs.indexOf(e));
  }
  return key;
}

function byTab(a: number[], b: number[]): number {
  for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) return a[i] - b[i];
  return a.length - b.length;
}

function moveFocus(root: HTMLElement, from: HTMLElement, dir: number) {
  const list = Array.from(root.querySelectorAll<HTMLElement>(
    'vaadin-text-field, vaadin-password-field, vaadin-text-area, vaadin-date-picker, vaadin-time-picker, vaadin-combo-box, vaadin-checkbox, vaadin-button',
  )).filter((e) => e.offsetParent !== null && !(e as any).disabled && !(e as any).readonly &&
                   e.getAttribute('tabindex') !== '-1')
    .map((e) => ({ e, k: tabKey(root, e) }))
    .sort((a, b) => byTab(a.k, b.k))
    .map((x) => x.e);
  const i = list.findIndex((e) => e === from || e.contains(from));
  const next = list[i + dir];
  if (!next) return; // no cycling past the first or the last field
  next.focus();
  // The whole text is selected on entry, so typing replaces it.
  const input = (next as any).inputElement as HTMLInputElement | undefined;
  if (input && typeof input.select === 'function') input.select();
}

// Controls the server lets the mouse move (the layout designer's canvas): while
// `drag` is set, a press anywhere on the control picks it up, it follows the
// mouse inside its container, and the drop sends its new place ('moved' x, y).
export function updateDrag(c: Comp, h: Host) {
  const on = !!c.props.drag;
  c.el.classList.toggle('vel-drag', on);
  if (!on || c.state.dragHooked) return;
  c.state.dragHooked = true;
  // Pointer events: a field's own pointer handling may cancel the mouse events.
  c.el.addEventListener('pointerdown', (e: PointerEvent) => {
    if (!c.props.drag || e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    const sx = e.clientX, sy = e.clientY;
    const x0 = c.props.x ?? 0, y0 = c.props.y ?? 0;
    let x = x0, y = y0;
    const move = (m: PointerEvent) => {
      x = Math.max(0, Math.round(x0 + m.clientX - sx));
      y = Math.max(0, Math.round(y0 + m.clientY - sy));
      c.el.style.left = `${x}px`;
      c.el.style.top = `${y}px`;
    };
    const up = () => {
      removeEventListener('pointermove', move, true);
      removeEventListener('pointerup', up, true);
      if (x === x0 && y === y0) return;
      // Kept here too, so a layout before the server's answer leaves it where dropped.
      c.props.x = x;
      c.props.y = y;
      h.send(c, 'moved', { x, y });
    };
    addEventListener('pointermove', move, true);
    addEventListener('pointerup', up, true);
  }, true);
}
