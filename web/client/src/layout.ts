// Places controls as the class library does: Align top, bottom, left, right and
// client take the edges and the rest of their parent in that order; other
// controls keep their Left/Top/Width/Height.
import { setAccelText } from './accel';
import { Comp } from './comp';

const TITLE = 30; // title bar of a window
const TABS = 34; // tab headers
const LEGEND = 18; // caption of a group box
const HEAD = 26; // title of a collapsible panel

export function layoutForm(f: Comp, vw: number, vh: number) {
  const p = f.props;
  const el = f.el;
  let w = p.w, h = p.h;
  let x: number, y: number;
  if (p.max) {
    w = vw;
    h = vh;
    x = 0;
    y = 0;
  } else if (f.state.moved) {
    ({ x, y } = f.state.moved);
  } else if (p.center) {
    x = Math.max(0, Math.round((vw - w) / 2));
    y = Math.max(0, Math.round((vh - h) / 3));
  } else {
    x = p.x;
    y = p.y;
  }
  place(el, x, y, w, h);
  el.style.zIndex = String(10 + (p.z ?? 0) * 2);
  const titled = p.bs !== 3;
  layoutChildren(f, w - (titled ? 2 : 0), h - (titled ? TITLE + 2 : 0));
}

function place(el: HTMLElement, x: number, y: number, w: number, h: number) {
  const s = el.style;
  const px = (n: number) => `${Math.max(0, Math.round(n))}px`;
  s.left = `${Math.round(x)}px`;
  s.top = `${Math.round(y)}px`;
  s.width = px(w);
  s.height = px(h);
}

// The inner size of a control, for its own children.
function inner(c: Comp, w: number, h: number): [number, number] {
  switch (c.type) {
    case 'group':
      return [w - 6, h - LEGEND - 6];
    case 'pages':
      return [w, h - (c.props.st === false ? 0 : TABS)];
    case 'panel':
      return [w - (c.props.bevel ? 2 : 0), h - (c.props.coll ? HEAD : 0) - (c.props.bevel ? 2 : 0)];
    default:
      return [w, h];
  }
}

export function layoutChildren(c: Comp, w: number, h: number) {
  let [cw, ch] = inner(c, w, h);
  if (c.type === 'panel' && c.props.coll && c.props.collapsed) {
    c.body.style.display = 'none';
    return;
  }
  if (c.type === 'panel') c.body.style.display = '';
  let left = 0, top = 0, right = cw, bottom = ch;
  const kids = c.children.filter((k) => k.props.vis !== false && k.type !== 'timer' && k.type !== 'receiver');
  const by = (al: number) => kids.filter((k) => k.props.al === al);
  const boxes: Box[] = [];
  const set = (k: Comp, x: number, y: number, kw: number, kh: number) => {
    if (k.type === 'tab') return;
    place(k.el, x, y, kw, kh);
    boxes.push({ k, x, y, w: kw, h: kh });
    layoutChildren(k, kw, kh);
  };
  if (c.type === 'pages') {
    layoutPages(c, cw, ch);
    return;
  }
  for (const k of by(1).sort((a, b) => a.props.y - b.props.y)) {
    set(k, left, top, right - left, k.props.h);
    top += k.props.h;
  }
  for (const k of by(2).sort((a, b) => b.props.y - a.props.y)) {
    set(k, left, bottom - k.props.h, right - left, k.props.h);
    bottom -= k.props.h;
  }
  for (const k of by(3).sort((a, b) => a.props.x - b.props.x)) {
    set(k, left, top, k.props.w, bottom - top);
    left += k.props.w;
  }
  for (const k of by(4).sort((a, b) => b.props.x - a.props.x)) {
    set(k, right - k.props.w, top, k.props.w, bottom - top);
    right -= k.props.w;
  }
  for (const k of by(5)) set(k, left, top, right - left, bottom - top);
  for (const k of kids.filter((k) => !k.props.al)) set(k, k.props.x, k.props.y, k.props.w, k.props.h);
  for (const b of boxes) if (b.k.type === 'label') fitLabel(b, boxes, cw);
}

type Box = { k: Comp; x: number; y: number; w: number; h: number };

// A label's text as the class library draws it, sized to its text, in the room its
// row leaves it: it runs up to the next control to its right (or the edge), never
// under it. Layouts were made for a narrower font than the browser's: a text that
// does not fit there is drawn smaller, down to 11px, and then cut with an
// ellipsis, its whole text in the tooltip.
const MIN_FONT = 11;
let measurer: CanvasRenderingContext2D | null = null;
function fitLabel(b: Box, boxes: Box[], parentWidth: number) {
  const k = b.k;
  const p = k.props;
  const el = k.el;
  const text: string = p.cap ?? '';
  if (p.al || p.wrap || (p.ta ?? 0) !== 0 || !text || text.includes('\n')) {
    if (k.state.fitSize) el.style.fontSize = p.fs ? `${p.fs}pt` : '';
    k.state.fitSize = 0;
    return;
  }
  let room = parentWidth - b.x;
  for (const o of boxes) {
    if (o === b || o.x <= b.x || o.y >= b.y + b.h || o.y + o.h <= b.y) continue;
    room = Math.min(room, o.x - b.x - 2);
  }
  const key = `${text}|${room}|${b.w}|${p.fs ?? ''}|${p.fb ? 1 : 0}`;
  if (k.state.fitKey !== key) {
    k.state.fitKey = key;
    el.style.fontSize = p.fs ? `${p.fs}pt` : '';
    const cs = getComputedStyle(el);
    measurer ??= document.createElement('canvas').getContext('2d');
    let size = parseFloat(cs.fontSize) || 13;
    const base = size;
    const width = (s: number) => {
      if (!measurer) return 0;
      measurer.font = `${cs.fontStyle} ${cs.fontWeight} ${s}px ${cs.fontFamily}`;
      return Math.ceil(measurer.measureText(text).width) + 1;
    };
    let need = width(size);
    const limit = Math.max(0, room);
    while (need > limit && size > MIN_FONT) {
      size = Math.max(MIN_FONT, size - 0.5);
      need = width(size);
    }
    k.state.fitSize = size !== base ? size : 0;
    k.state.fitWidth = Math.min(limit, Math.max(b.w, need));
    k.state.fitCut = need > limit;
  }
  if (k.state.fitSize) el.style.fontSize = `${k.state.fitSize}px`;
  el.style.width = `${Math.max(0, Math.round(k.state.fitWidth))}px`;
  if (k.state.fitCut && !p.hint && !p.err) el.title = text;
}

function layoutPages(c: Comp, w: number, h: number) {
  const tabs: any = c.state.tabs;
  const pages = c.children.filter((k) => k.type === 'tab');
  const key = JSON.stringify(pages.map((p) => [p.props.cap, p.props.tv, p.props.vis, p.props.en]));
  c.state.updating = true;
  if (c.state.key !== key) {
    c.state.key = key;
    tabs.replaceChildren(
      ...pages.map((p) => {
        const t: any = document.createElement('vaadin-tab');
        const key = setAccelText(t, p.props.cap);
        if (key) t.dataset.accel = key;
        t.hidden = p.props.tv === false || p.props.vis === false;
        t.disabled = p.props.en === false;
        return t;
      }),
    );
  }
  tabs.style.display = c.props.st === false ? 'none' : '';
  tabs.selected = c.props.ai;
  c.state.updating = false;
  pages.forEach((p, i) => {
    const active = i === c.props.ai;
    p.el.style.display = active ? '' : 'none';
    if (active) {
      place(p.el, 0, 0, w, h);
      layoutChildren(p, w, h);
    }
  });
}
