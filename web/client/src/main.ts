// The browser client: draws what the server sends and sends events back. It
// holds no rules of the system; every decision is the server's.
import '@vaadin/vaadin-lumo-styles/lumo.css';
import '@vaadin/button';
import '@vaadin/checkbox';
import '@vaadin/combo-box';
import '@vaadin/date-picker';
import '@vaadin/grid';
import '@vaadin/menu-bar';
import '@vaadin/notification';
import '@vaadin/password-field';
import '@vaadin/radio-group';
import '@vaadin/tabs';
import '@vaadin/text-area';
import '@vaadin/text-field';
import '@vaadin/time-picker';
import { Notification } from '@vaadin/notification';
import './styles.css';
import { Comp, Host } from './comp';
import { Connection } from './connection';
import { installFocus, modalGone, modalShown, topModal } from './focus';
import { gridRows } from './grid';
import { layoutForm } from './layout';
import { updateDrag, widgets } from './widgets';

const root = document.getElementById('vel-root')!;
const comps = new Map<number, Comp>();
const forms: Comp[] = [];
const typed = new Set<Comp>();
const tag = document.querySelector<HTMLMetaElement>('meta[name="vel-tag"]')?.content ?? '';
const timeout = Number(document.querySelector<HTMLMetaElement>('meta[name="vel-timeout"]')?.content ?? '30000');
const conn = new Connection(tag, Number.isFinite(timeout) ? timeout : 30000);

// Overlays: the screen mask while a handler runs, the lost connection, the end.
const maskEl = Object.assign(document.createElement('div'), { className: 'vel-mask' });
const maskText = Object.assign(document.createElement('div'), { className: 'vel-mask-text' });
maskEl.append(Object.assign(document.createElement('div'), { className: 'vel-spinner' }), maskText);
const lostEl = Object.assign(document.createElement('div'), { className: 'vel-lost' });
lostEl.innerHTML = '<div class="vel-lost-box"><b>Erro de conexão</b><span>Tentando conectar...</span></div>';
document.body.append(maskEl, lostEl);
let serverMask = false;

function showMask(text: string | null) {
  maskText.textContent = text ?? '';
  maskEl.style.display = text === null ? 'none' : 'flex';
}

const host: Host & { queued(c: Comp, e: string): boolean } = {
  send(c, e, a = {}, coalesce = false) {
    conn.send(c.id, e, a, coalesce);
  },
  pending(c) {
    typed.add(c);
  },
  mask(text) {
    showMask(text);
  },
  layout: () => scheduleLayout(),
  find: (id) => comps.get(id),
  queued: (c, e) => conn.hasQueued(c.id, e),
};

conn.beforeSend = () => {
  for (const c of [...typed]) {
    typed.delete(c);
    c.state.commit?.();
  }
};
conn.onIdle = () => {
  if (!serverMask) showMask(null);
};
conn.onState = (up) => {
  lostEl.style.display = up ? 'none' : 'flex';
};

function destroy(c: Comp) {
  for (const k of [...c.children]) destroy(k);
  comps.delete(c.id);
  typed.delete(c);
  clearInterval(c.state?.timer);
  c.el.remove();
  if (c.parent) c.parent.children = c.parent.children.filter((k) => k !== c);
  const fi = forms.indexOf(c);
  if (fi >= 0) {
    forms.splice(fi, 1);
    if (c.state.curtain) {
      c.state.curtain.remove();
      modalGone(c);
    }
  }
  unregister(c);
}

// Page scripts reach hidden receivers as window.<Form>.<component>.
function register(c: Comp) {
  if (c.type !== 'receiver') return;
  const form = formOf(c);
  if (!form) return;
  const w = window as any;
  w[form.props.n] = w[form.props.n] ?? {};
  w[form.props.n][c.props.n] = { velId: c.id };
}
function unregister(c: Comp) {
  if (c.type !== 'receiver') return;
  const form = formOf(c);
  const w = window as any;
  if (form && w[form.props.n]?.[c.props.n]?.velId === c.id) delete w[form.props.n][c.props.n];
}
(window as any).ajaxRequest = (target: any, name: string, params: any = {}) => {
  const c = target && comps.get(target.velId);
  if (c) conn.send(c.id, 'ajax', { name: String(name), params });
};

function formOf(c: Comp): Comp | null {
  let x: Comp | null = c;
  while (x && x.parent) x = x.parent;
  return x && x.type === 'form' ? x : null;
}

// The tooltip of a field error, shown while the field is pointed at or focused.
const tipEl = Object.assign(document.createElement('div'), { className: 'vel-err-tip' });
tipEl.style.display = 'none';
document.body.append(tipEl);
let tipFor: HTMLElement | null = null;
function showTip(el: HTMLElement | null) {
  const text = el?.dataset.velErr;
  tipFor = el;
  if (!el || !text || !document.body.contains(el)) {
    tipEl.style.display = 'none';
    return;
  }
  tipEl.textContent = text;
  const r = el.getBoundingClientRect();
  tipEl.style.left = `${Math.round(r.left)}px`;
  tipEl.style.top = `${Math.round(r.bottom + 2)}px`;
  tipEl.style.display = '';
}
const errTarget = (e: Event) => (e.target as HTMLElement)?.closest?.('.vel-err') as HTMLElement | null;
addEventListener('mouseover', (e) => showTip(errTarget(e) ?? (document.activeElement as HTMLElement)?.closest?.('.vel-err') ?? null));
addEventListener('focusin', (e) => showTip(errTarget(e)));
addEventListener('focusout', () => showTip(null));

function applyCommon(c: Comp) {
  const p = c.props;
  c.el.style.display = p.vis === false ? 'none' : '';
  const dis = p.en === false;
  if ('disabled' in c.el) (c.el as any).disabled = dis;
  c.el.classList.toggle('vel-disabled', dis);
  // A field error: drawn red, the message as its tooltip (text, never markup).
  const err = typeof p.err === 'string' ? p.err : '';
  c.el.classList.toggle('vel-err', !!err);
  if ('invalid' in c.el) (c.el as any).invalid = !!err;
  if (err) c.el.dataset.velErr = err;
  else delete c.el.dataset.velErr;
  if (p.hint && !err) c.el.title = p.hint;
  else c.el.removeAttribute('title');
  if (tipFor === c.el) showTip(c.el);
  c.el.style.backgroundColor = p.bg ?? '';
  c.el.style.color = p.fc ?? '';
  // The fields draw their value (read-only too) in the theme's colours: the control's own wins.
  for (const v of ['--vaadin-input-field-value-color', '--lumo-body-text-color', '--lumo-secondary-text-color'])
    if (p.fc) c.el.style.setProperty(v, p.fc);
    else c.el.style.removeProperty(v);
  c.el.style.fontWeight = p.fb ? 'bold' : '';
  c.el.style.fontSize = p.fs ? `${p.fs}pt` : '';
  // Tab and Enter pass a control without a tab stop by.
  if (p.ts === false) c.el.setAttribute('tabindex', '-1');
  else if (c.el.getAttribute('tabindex') === '-1') c.el.removeAttribute('tabindex');
  if (typeof p.to === 'number') c.el.dataset.tab = String(p.to);
  else delete c.el.dataset.tab;
}

function update(c: Comp) {
  widgets[c.type]?.update(c, host);
  applyCommon(c);
  updateDrag(c, host);
  if (c.type === 'form') {
    if (c.props.modal && c.props.vis !== false) {
      if (!c.state.curtain) {
        c.state.curtain = Object.assign(document.createElement('div'), { className: 'vel-curtain' });
        root.append(c.state.curtain);
        modalShown(c);
      }
      c.state.curtain.style.zIndex = String(9 + (c.props.z ?? 0) * 2);
    } else if (c.state.curtain) {
      c.state.curtain.remove();
      c.state.curtain = undefined;
      modalGone(c);
    }
  }
}

function create(op: any) {
  const old = comps.get(op.id);
  if (old) destroy(old);
  const w = widgets[op.t] ?? widgets.panel;
  const c: Comp = { id: op.id, type: op.t, props: op.props, el: null as any, body: null as any,
                    parent: null, children: [], state: {} };
  w.create(c, host);
  c.el.dataset.velId = String(c.id);
  if (op.props.n) c.el.dataset.name = op.props.n;
  c.el.classList.add('vel-c', `vel-${op.t}`);
  const parent = op.p ? comps.get(op.p) : undefined;
  if (parent) {
    c.parent = parent;
    parent.children.push(c);
    parent.body.append(c.el);
  } else {
    forms.push(c);
    root.append(c.el);
  }
  comps.set(c.id, c);
  update(c);
  register(c);
}

function download(url: string, name: string) {
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  a.style.display = 'none';
  document.body.append(a);
  a.click();
  a.remove();
}

// A notice in the middle of the page: with a timer it goes by itself, without
// one it waits for OK or its close button. Texts are shown as text.
const alertIcon: Record<string, string> = { warning: '!', error: '×', info: 'i', question: '?', success: '✓' };
function showAlert(op: any) {
  const back = Object.assign(document.createElement('div'), { className: 'vel-alert-back' });
  const box = Object.assign(document.createElement('div'), { className: `vel-alert vel-alert-${op.kind ?? 'info'}` });
  if (op.width > 0) box.style.width = `${op.width}px`;
  const icon = Object.assign(document.createElement('div'), { className: 'vel-alert-icon', textContent: alertIcon[op.kind] ?? 'i' });
  const title = Object.assign(document.createElement('div'), { className: 'vel-alert-title', textContent: String(op.title ?? '') });
  const text = Object.assign(document.createElement('div'), { className: 'vel-alert-text', textContent: String(op.text ?? '') });
  box.append(icon, title, text);
  const close = () => back.remove();
  if (op.ms > 0) {
    setTimeout(close, op.ms);
  } else {
    const x = Object.assign(document.createElement('button'), { className: 'vel-alert-x', textContent: '×', title: 'Fechar' });
    const ok: any = document.createElement('vaadin-button');
    ok.setAttribute('theme', 'primary');
    ok.textContent = 'OK';
    x.addEventListener('click', close);
    ok.addEventListener('click', close);
    box.append(x, ok);
  }
  back.append(box);
  document.body.append(back);
}

const toastTheme: Record<string, string> = { success: 'success', error: 'error', info: 'primary', log: 'contrast' };
let focusId = 0;
let takenTries = 0;

function apply(op: any) {
  switch (op.op) {
    case 'new':
      create(op);
      break;
    case 'set': {
      const c = comps.get(op.id);
      if (!c) break;
      c.props = op.props;
      update(c);
      break;
    }
    case 'del': {
      const c = comps.get(op.id);
      if (c) destroy(c);
      break;
    }
    case 'rows': {
      const c = comps.get(op.id);
      if (c) gridRows(c, op);
      break;
    }
    case 'toast':
    {
      // Duration 0: the toast stays until it is clicked.
      const n = Notification.show(String(op.text ?? ''), { duration: op.ms === 0 ? 0 : op.ms || 3000, position: 'top-end',
                                                         theme: toastTheme[op.kind] ?? '' });
      n.addEventListener('click', () => n.close());
      break;
    }
    case 'alert':
      showAlert(op);
      break;
    case 'mask':
      serverMask = op.text !== null;
      showMask(op.text);
      break;
    case 'js':
      try {
        new Function(op.code)();
      } catch (e) {
        console.error(e);
      }
      break;
    case 'download':
      download(op.url, op.name);
      break;
    case 'focus': {
      // A control behind the window on top (a message box told first) takes the
      // focus when that window goes.
      const c = comps.get(op.id);
      const modal = topModal(forms);
      if (c && modal && modal !== c && !modal.el.contains(c.el)) modal.state.returnFocus = c.el;
      else focusId = op.id;
      break;
    }
  }
}

let layoutPending = false;
function scheduleLayout() {
  if (layoutPending) return;
  layoutPending = true;
  requestAnimationFrame(() => {
    layoutPending = false;
    for (const f of forms) if (f.props.vis !== false) layoutForm(f, innerWidth, innerHeight);
  });
}
addEventListener('resize', scheduleLayout);

// The server's page for the end ('ended') or a refused session ('invalid'):
// its template with the message put in as text and the restart address.
function endPage(text: string, kind: 'ended' | 'invalid' = 'ended') {
  conn.stop();
  showMask(null);
  lostEl.style.display = 'none';
  root.replaceChildren();
  const tpl = document.getElementById(`vel-page-${kind}`) as HTMLTemplateElement | null;
  if (tpl) {
    const page = tpl.content.cloneNode(true) as DocumentFragment;
    const walker = document.createTreeWalker(page, NodeFilter.SHOW_TEXT);
    const hits: Text[] = [];
    for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.nodeValue?.includes('[###')) hits.push(n as Text);
    for (const t of hits) t.nodeValue = t.nodeValue!.split('[###message###]').join(text).split('[###url###]').join(location.href);
    for (const a of page.querySelectorAll('[href="[###url###]"]')) a.setAttribute('href', location.href);
    root.append(page);
    return;
  }
  const box = Object.assign(document.createElement('div'), { className: 'vel-end' });
  const msg = document.createElement('p');
  msg.textContent = text;
  const link = Object.assign(document.createElement('a'), { href: location.href, textContent: 'Reiniciar Aplicação' });
  box.append(msg, link);
  root.append(box);
}

conn.onMessage = (m) => {
  if (m.t === 'u') {
    takenTries = 0;
    if (m.reset) {
      for (const f of [...forms]) destroy(f);
      root.replaceChildren();
    }
    for (const op of m.ops ?? []) apply(op);
    if (m.refused) console.warn('Evento recusado:', m.refused);
    scheduleLayout();
    if (focusId) {
      const c = comps.get(focusId);
      focusId = 0;
      if (c) requestAnimationFrame(() => (c.el as any).focus?.());
    }
  } else if (m.t === 'end') {
    endPage(m.msg);
  } else if (m.t === 'error') {
    if (m.code === 'nosession') location.reload();  // the session timed out: a fresh one
    // After a reload the old page's channel may not be closed yet: try again a few times.
    else if (m.code === 'taken' && ++takenTries <= 3) return;
    else endPage(m.msg, 'invalid');
  }
};

installFocus(forms);

addEventListener('contextmenu', (e) => {
  const t = e.target as HTMLElement;
  if (!t.closest('input, textarea, vaadin-text-field, vaadin-text-area')) e.preventDefault();
});

// Hooks for the browser tests: drop the connection; send a control's event as the
// browser would (a timer's tick, say, without waiting for its interval); wait until
// the server has answered the events sent so far (mark, then answered).
(window as any).velClient = {
  dropConnection: () => conn.drop(),
  send: (id: number | string, e: string, a: any = {}) => conn.send(Number(id), String(e), a),
  mark: () => conn.mark(),
  answered: (upTo: number) => conn.answered(Number(upTo)),
};
conn.open();
