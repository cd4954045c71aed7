// The grid: rows fetched from the server page by page as the user scrolls.
import { Comp, Host, has, keyCode, shiftState } from './comp';

type Item = { i: number; c: any[] };

const kChosenTint = 'linear-gradient(rgba(0, 90, 200, 0.28), rgba(0, 90, 200, 0.28))';

function cellText(cell: any): string {
  return typeof cell === 'string' ? cell : cell?.t ?? '';
}

export function createGrid(c: Comp, h: Host) {
  const wrap = document.createElement('div');
  wrap.className = 'vel-grid';
  const grid: any = document.createElement('vaadin-grid');
  grid.setAttribute('theme', 'compact row-stripes column-borders');
  // Rows are told apart by their position: a row fetched again stays chosen.
  grid.itemIdPath = 'i';
  const mask = document.createElement('div');
  mask.className = 'vel-grid-mask';
  // The paging bar of a grid that shows its rows a page at a time.
  const bar = document.createElement('div');
  bar.className = 'vel-pagebar';
  const btn = (text: string, title: string, fn: () => void) => {
    const b = Object.assign(document.createElement('button'), { textContent: text, title });
    b.addEventListener('click', fn);
    return b;
  };
  const label = document.createElement('span');
  const go = (page: number) => {
    const last = Math.max(0, Math.ceil((c.props.total ?? 0) / (c.props.ps || 100)) - 1);
    page = Math.min(Math.max(0, page), last);
    if (page === st.page) return;
    st.page = page;
    showPage();
  };
  bar.append(btn('«', 'Primeira página', () => go(0)), btn('‹', 'Página anterior', () => go(st.page - 1)), label,
             btn('›', 'Próxima página', () => go(st.page + 1)), btn('»', 'Última página', () => go(1e9)),
             btn('⟳', 'Atualizar', () => h.send(c, 'refresh')));
  wrap.append(grid, mask, bar);
  c.el = wrap;
  c.body = wrap;
  const st = (c.state = { grid, mask, bar, label, items: new Map<number, Item>(), waiting: new Map<number, any>(),
                          version: -1, colsKey: '', multi: new Set<number>(), cur: -1, page: 0, offset: 0 } as any);
  const showPage = () => {
    const p = c.props;
    const ps = p.ps || 100;
    const pages = Math.max(1, Math.ceil((p.total ?? 0) / ps));
    st.offset = p.pg ? st.page * ps : 0;
    label.textContent = `Página ${st.page + 1} de ${pages}`;
    st.items.clear();
    st.waiting.clear();
    grid.size = p.pg ? Math.max(0, Math.min(ps, (p.total ?? 0) - st.offset)) : p.total;
    grid.clearCache();
    dropCellsPast(grid, grid.size ?? 0);
  };
  st.showPage = showPage;
  grid.dataProvider = (params: any, callback: (items: Item[], size?: number) => void) => {
    const start = st.offset + params.page * params.pageSize;
    st.waiting.set(start, callback);
    mask.style.display = 'flex';
    h.send(c, 'rows', { start, count: params.pageSize, v: st.version });
  };
  grid.addEventListener('active-item-changed', (e: any) => {
    // The widget told of the row the server chose: nothing to send back.
    if (st.syncing) return;
    const item: Item | null = e.detail.value;
    if (!item) {
      // A second click on the chosen row keeps it chosen (and the rows chosen with it).
      if (showMulti(st)) return;
      const cur = st.items.get(st.cur);
      if (cur) grid.selectedItems = [cur];
      return;
    }
    if (st.ctrl && c.props.opt & 4) {
      if (st.multi.has(item.i)) st.multi.delete(item.i);
      else st.multi.add(item.i);
      grid.selectedItems = [...st.multi].map((i) => st.items.get(i)).filter(Boolean);
      h.send(c, 'mselect', { rows: [...st.multi] });
      // The row clicked last with CTRL becomes the current one (a merge keeps it).
      if (st.multi.has(item.i) && item.i !== st.cur) {
        st.cur = item.i;
        h.send(c, 'select', { row: item.i });
      }
      return;
    }
    st.multi.clear();
    grid.selectedItems = [item];
    // A plain click starts a new selection with its row.
    if (c.props.opt & 4) {
      st.multi.add(item.i);
      h.send(c, 'mselect', { rows: [item.i] });
    }
    if (item.i !== st.cur) {
      st.cur = item.i;
      h.send(c, 'select', { row: item.i });
    }
  });
  grid.addEventListener('mousedown', (e: MouseEvent) => (st.ctrl = e.ctrlKey || e.metaKey));
  // A click on a cell, for grids whose server acts on the column clicked (marks).
  grid.addEventListener('click', (e: MouseEvent) => {
    if (!has(c, 'cellclick') || (st.edit?.input && e.composedPath().includes(st.edit.input))) return;
    const ctx = grid.getEventContext?.(e);
    if (ctx?.item && ctx.column) h.send(c, 'cellclick', { row: ctx.item.i, col: Number(ctx.column.dataset.col) });
  });
  grid.addEventListener('dblclick', (e: MouseEvent) => {
    if (st.edit?.input && e.composedPath().includes(st.edit.input)) return;
    const ctx = grid.getEventContext?.(e);
    if (ctx?.item && ctx.column) startEdit(c, h, ctx.item, Number(ctx.column.dataset.col));
    if (has(c, 'dblclick')) h.send(c, 'dblclick');
  });
  grid.addEventListener('keydown', (e: KeyboardEvent) => {
    if (c.props.ed && (!st.edit || st.edit.lost) && !e.ctrlKey && !e.altKey && !e.metaKey) {
      const ctx = grid.getEventContext?.(e);
      const col = ctx?.column ? Number(ctx.column.dataset.col) : -1;
      if (ctx?.item && col >= 0 && (e.key === 'F2' || e.key === 'Enter' || (c.props.ek && startsEdit(e.keyCode) && !(e.keyCode === 45 && has(c, 'keydown'))))) {
        if (startEdit(c, h, ctx.item, col, e.key.length === 1 ? e.key : undefined)) {
          e.preventDefault();
          e.stopPropagation();
          return;
        }
      } else if (e.key === 'Escape') {
        h.send(c, 'cancel');
      }
    }
    if (!has(c, 'keydown')) return;
    const k = keyCode(e);
    if (k && (e.key.length > 1 || e.ctrlKey)) h.send(c, 'keydown', { k, s: shiftState(e) });
  });
  grid.addEventListener('column-resize', (e: any) => {
    const col = e.detail.resizedColumn;
    h.send(c, 'colresize', { col: Number(col.dataset.col), w: Math.round(parseFloat(col.width)) });
  });
  grid.addEventListener('column-reorder', (e: any) => {
    const order: number[] = e.detail.columns.map((x: any) => Number(x.dataset.col));
    // The column that moved: the one whose removal leaves both orders equal.
    const n = order.length;
    for (let k = 0; k < n; k++) {
      const rest = order.filter((v) => v !== k);
      if (rest.every((v, j) => v === (j < k ? j : j + 1))) {
        if (order.indexOf(k) !== k) h.send(c, 'colmove', { col: k, to: order.indexOf(k) });
        return;
      }
    }
  });
  // Hiding columns from the title's context menu; the grid's own menu on the rows.
  grid.addEventListener('contextmenu', (e: MouseEvent) => {
    const path = e.composedPath() as HTMLElement[];
    const part = (k: string) => path.some((p) => p.getAttribute?.('part')?.includes(k));
    if (part('header-cell')) {
      if (!(c.props.opt & 64)) return;
      e.preventDefault();
      columnMenu(c, h, e.clientX, e.clientY);
    } else if (has(c, 'cellctx') && part('body-cell')) {
      // The server builds the menu for the cell and says when to open it.
      e.preventDefault();
      const ctx = grid.getEventContext?.(e);
      if (!ctx?.item || !ctx.column) return;
      st.ctxAt = { x: e.clientX + 1, y: e.clientY + 2, popv: c.props.popv ?? 0 };
      h.send(c, 'cellctx', { row: ctx.item.i, col: Number(ctx.column.dataset.col) });
    } else if (c.props.pop?.length && part('body-cell')) {
      e.preventDefault();
      popupMenu(c, h, e.clientX + 1, e.clientY + 2);
    }
  });
}

// The keys that open a cell's editor on a grid set up for typing: digits and letters,
// the numeric pad, space, ';', '-' of the pad and Insert (which goes to the server
// instead when the grid's screen handles its keys).
function startsEdit(k: number): boolean {
  return (k >= 48 && k <= 90) || (k >= 96 && k <= 105) || k === 186 || k === 45 || k === 109 || k === 32;
}

function editableCol(c: Comp, col: number): boolean {
  const cols = c.props.cols ?? [];
  return !!c.props.ed && col >= 0 && col < cols.length && !cols[col].ro && cols[col].vis !== false;
}

type Editor = {
  row: number;
  col: number;
  field: string;
  grid: HTMLElement;
  input: HTMLInputElement;
  initial: string;
  // Taken away by a redraw of the grid: given its focus and caret back once drawn again.
  lost?: { start: number | null; end: number | null; dir: 'forward' | 'backward' | 'none' | null };
  close(): boolean;
  // Sends the text (when changed) and closes.
  finish(): void;
  // Marks it taken away by a redraw, keeping its caret.
  lose(): void;
};

// Opens the editor of a cell: over its text, or with the key typed in its place.
function startEdit(c: Comp, h: Host, item: Item, col: number, typed?: string): boolean {
  const st = c.state;
  if (!editableCol(c, col)) return false;
  // An editor a redraw took away, not drawn again yet, ends before another opens.
  st.edit?.finish();
  const cell = item.c[col];
  const initial = typeof cell === 'object' && cell && 'e' in cell ? String(cell.e) : cellText(cell);
  const input = document.createElement('input');
  input.className = 'vel-cell-editor';
  input.value = typed ?? initial;
  const close = () => {
    if (st.edit !== ed) return false;
    st.edit = null;
    removeEventListener('focusin', elsewhere, true);
    input.remove();
    st.grid.requestContentUpdate();
    return true;
  };
  const lose = () => {
    if (ed.lost) return;
    ed.lost = { start: input.selectionStart, end: input.selectionEnd, dir: input.selectionDirection };
    addEventListener('focusin', elsewhere, true);
  };
  const ed: Editor = { row: item.i, col, field: c.props.cols[col].f ?? '', grid: st.grid, input, initial, close,
                       finish: () => commit(0), lose };
  st.edit = ed;
  // While lost, the focus going to another control (the user's or an answer's) ends it.
  const elsewhere = (e: FocusEvent) => {
    const t = e.target as Node | null;
    if (ed.lost && t !== input && !(t && st.grid.contains(t)) && t !== st.grid) commit(0);
  };
  const commit = (move: number) => {
    const text = input.value;
    const at = ed.col;
    if (!close()) return;
    if (text !== initial) h.send(c, 'edit', { row: ed.row, col: at, text });
    if (move) {
      const n = (c.props.cols ?? []).length;
      for (let k = at + move; k >= 0 && k < n; k += move)
        if (editableCol(c, k)) {
          const next = st.items.get(ed.row);
          if (next) startEdit(c, h, next, k);
          return;
        }
    }
  };
  input.addEventListener('keydown', (e: KeyboardEvent) => {
    e.stopPropagation();
    if (e.key === 'Enter') {
      e.preventDefault();
      commit(0);
    } else if (e.key === 'Tab') {
      e.preventDefault();
      commit(e.shiftKey ? -1 : 1);
    } else if (e.key === 'Escape') {
      e.preventDefault();
      close();
    }
  });
  input.addEventListener('blur', (e: FocusEvent) => {
    if (st.edit !== ed || ed.lost) return;
    // The focus went nowhere because the grid took the editor out of view or out of
    // the page while drawing its rows or columns anew: the editor stays open, with
    // its text, and takes the focus back where the grid draws its cell again.
    if (!e.relatedTarget && !shown(input)) {
      lose();
      queueMicrotask(() => regain(ed));
      return;
    }
    commit(0);
  });
  for (const ev of ['click', 'dblclick', 'mousedown']) input.addEventListener(ev, (e) => e.stopPropagation());
  st.grid.requestContentUpdate();
  if (!input.isConnected) {
    close();
    return false;
  }
  input.focus();
  if (typed === undefined) input.select();
  else input.setSelectionRange(input.value.length, input.value.length);
  return true;
}

// Puts the editor into a cell; a move within the page keeps its focus where the
// browser can move an element without taking it out, else the focus comes back
// through regain.
function place(root: HTMLElement, ed: Editor) {
  const r = root as any;
  if (ed.input.isConnected && root.isConnected && typeof r.moveBefore === 'function') {
    try {
      r.moveBefore(ed.input, null);
      return;
    } catch {
      // Not movable here: put in as below.
    }
  }
  if (document.activeElement === ed.input) ed.lose();
  root.append(ed.input);
  if (ed.lost) queueMicrotask(() => regain(ed));
}

// Takes the editor out of the page for a redraw: it stays open, and takes its focus
// and caret back where its cell is drawn again (the browser's blur on the way out
// would otherwise close it).
function setAside(ed: Editor) {
  if (document.activeElement === ed.input) ed.lose();
  ed.input.remove();
}

function shown(el: HTMLElement): boolean {
  return el.isConnected && el.getClientRects().length > 0 && getComputedStyle(el).visibility === 'visible';
}

// A lost editor drawn again takes the focus back, unless a control outside its grid
// has it now (then it ends, as if left).
function regain(ed: Editor) {
  if (!ed.lost || !shown(ed.input)) return;
  const now = document.activeElement;
  if (now && now !== document.body && now !== ed.input && now !== ed.grid && !ed.grid.contains(now)) {
    ed.finish();
    return;
  }
  const { start, end, dir } = ed.lost;
  ed.lost = undefined;
  ed.input.focus({ preventScroll: true });
  if (start !== null && end !== null) ed.input.setSelectionRange(start, end, dir ?? undefined);
}

// After a change of the columns the editor follows its column by field; a column
// gone, hidden or made read-only closes it without sending its text, which would go
// to another column.
function followColumn(c: Comp, ed: Editor) {
  const cols = c.props.cols ?? [];
  const k = cols.findIndex((col: any) => (col.f ?? '') === ed.field);
  if (ed.field && k >= 0 && editableCol(c, k)) ed.col = k;
  else if (!(cols[ed.col] && (cols[ed.col].f ?? '') === ed.field && editableCol(c, ed.col))) ed.close();
}

// The grid's commands at the pointer; a click sends the chosen one.
function popupMenu(c: Comp, h: Host, x: number, y: number) {
  document.querySelector('.vel-colmenu')?.remove();
  const menu = document.createElement('div');
  menu.className = 'vel-colmenu vel-popmenu';
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  c.state.ctxAt = null;
  (c.props.pop as any[]).forEach((entry, i) => {
    const item = document.createElement('div');
    item.className = 'vel-popitem';
    const checked = typeof entry === 'object' && !!entry?.ck;
    item.classList.toggle('vel-popchecked', checked);
    item.setAttribute('role', 'menuitemcheckbox');
    item.setAttribute('aria-checked', String(checked));
    item.textContent = typeof entry === 'string' ? entry : entry?.t ?? '';
    item.addEventListener('click', () => {
      menu.remove();
      h.send(c, 'popup', { i });
    });
    menu.append(item);
  });
  document.body.append(menu);
  setTimeout(() => addEventListener('mousedown', function close(ev) {
    if (menu.contains(ev.target as Node)) return;
    menu.remove();
    removeEventListener('mousedown', close);
  }), 0);
}

function columnMenu(c: Comp, h: Host, x: number, y: number) {
  document.querySelector('.vel-colmenu')?.remove();
  const menu = document.createElement('div');
  menu.className = 'vel-colmenu';
  menu.style.left = `${x}px`;
  menu.style.top = `${y}px`;
  (c.props.cols ?? []).forEach((col: any, i: number) => {
    const label = document.createElement('label');
    const box = document.createElement('input');
    box.type = 'checkbox';
    box.checked = col.vis !== false;
    box.addEventListener('change', () => h.send(c, 'colhide', { col: i, v: !box.checked }));
    label.append(box, document.createTextNode(' ' + col.t));
    menu.append(label);
  });
  document.body.append(menu);
  setTimeout(() => addEventListener('mousedown', function close(ev) {
    if (menu.contains(ev.target as Node)) return;
    menu.remove();
    removeEventListener('mousedown', close);
  }), 0);
}

export function updateGrid(c: Comp, h: Host) {
  const st = c.state;
  const grid = st.grid;
  const p = c.props;
  // The menu the server built for the cell right-clicked last.
  if (st.ctxAt && (p.popv ?? 0) !== st.ctxAt.popv && p.pop?.length) popupMenu(c, h, st.ctxAt.x, st.ctxAt.y);
  st.mask.textContent = p.lm ?? '';
  grid.pageSize = p.ps ?? 100;
  grid.columnReorderingAllowed = !!(p.opt & 16);
  // Without dgTitles the grid has no title row (the cards' grids of pictures).
  grid.toggleAttribute('vel-sem-titulos', p.opt !== undefined && !(p.opt & 1));
  const colsKey = JSON.stringify(p.cols);
  if (colsKey !== st.colsKey) {
    st.colsKey = colsKey;
    if (st.edit) followColumn(c, st.edit);
    // Drawing the columns anew takes every cell's content out of the grid.
    if (st.edit) setAside(st.edit);
    grid.replaceChildren(
      ...(p.cols ?? []).map((col: any, i: number) => {
        const gc: any = document.createElement('vaadin-grid-column');
        gc.dataset.col = String(i);
        gc.width = `${col.w}px`;
        gc.flexGrow = 0;
        gc.resizable = !!(p.opt & 32);
        gc.hidden = col.vis === false;
        gc.textAlign = ['start', 'end', 'center'][col.a ?? 0];
        gc.headerRenderer = (root: HTMLElement) => {
          root.textContent = col.t;
          root.dataset.header = String(i);
          root.style.textAlign = ['left', 'right', 'center'][col.ta ?? 0];
          root.style.fontStyle = col.ti ? 'italic' : '';
          root.style.cursor = p.opt & 8 && col.s !== false ? 'pointer' : '';
          root.onclick = () => p.opt & 8 && col.s !== false && h.send(c, 'title', { col: i });
        };
        const obj_pic = (cell: any) => typeof cell === 'object' && cell && cell.pic;
        gc.renderer = (root: HTMLElement, _col: any, model: any) => {
          const cell = model.item.c[i];
          const text = cellText(cell);
          let span = root.querySelector(':scope > .vel-cell') as HTMLElement | null;
          if (!span) {
            span = document.createElement('span');
            root.append(span);
          }
          span.textContent = obj_pic(cell) ? '' : text;
          span.className = obj_pic(cell) ? 'vel-cell vel-cell-picbox' : 'vel-cell';
          span.dataset.row = String(model.index);
          span.dataset.col = String(i);
          const obj = typeof cell === 'object' && cell ? cell : {};
          span.style.fontWeight = obj.b ? 'bold' : '';
          span.style.color = obj.fg ?? '';
          // The cell's own colour goes on its content element: that one is slotted into
          // this cell alone (its parent is the grid, shared by every cell).
          // A chosen row keeps showing through its cells' own colours.
          root.style.background = obj.bg && model.selected ? `${kChosenTint}, ${obj.bg}` : obj.bg ?? '';
          if (obj.img) {
            const img = document.createElement('img');
            img.src = obj.img;
            img.className = obj.pic ? 'vel-cell-pic' : 'vel-cell-img';
            span.prepend(img);
          }
          // The open editor goes into the cell it edits, wherever the grid draws that cell now.
          const ed: Editor | null = st.edit;
          if (ed && ed.row === model.item.i && ed.col === i) {
            if (ed.input.parentElement !== root) place(root, ed);
            span.style.display = 'none';
            if (ed.lost) queueMicrotask(() => regain(ed));
          } else {
            span.style.display = '';
            if (ed && ed.input.parentElement === root) setAside(ed);
          }
        };
        return gc;
      }),
    );
  }
  st.bar.style.display = p.pg && p.pbar !== false ? '' : 'none';
  const ps = p.ps || 100;
  if (p.pg && p.cur >= 0 && p.cur !== st.cur) st.page = Math.floor(p.cur / ps);
  if (p.pg && st.page * ps >= (p.total ?? 0)) st.page = Math.max(0, Math.ceil((p.total ?? 0) / ps) - 1);
  const size = p.pg ? Math.max(0, Math.min(ps, (p.total ?? 0) - st.page * ps)) : p.total;
  if (p.v !== st.version || grid.size !== size || st.offset !== (p.pg ? st.page * ps : 0)) {
    st.version = p.v;
    st.multi.clear();
    // An editor on a row the list no longer has (or on another page) closes unsent.
    const ed: Editor | null = st.edit;
    const first = p.pg ? st.page * ps : 0;
    if (ed && (!p.ed || ed.row < first || ed.row >= first + size)) ed.close();
    st.showPage();
  }
  if (p.cur !== st.cur) {
    st.cur = p.cur;
    const item = st.items.get(p.cur);
    grid.selectedItems = item ? [item] : [];
    // The widget keeps its own active row (by index) across answers: a click on the
    // row it still holds as active would come as a second click and be lost, so it
    // takes the server's row too.
    st.syncing = true;
    try {
      grid.activeItem = item ?? null;
    } finally {
      st.syncing = false;
    }
    if (p.cur >= 0) grid.scrollToIndex?.(p.cur - st.offset);
  }
  // Rows the server added to the selection (by position).
  if (p.sv !== undefined && p.sv !== st.sv) {
    st.sv = p.sv;
    st.multi = new Set<number>(p.msel ?? []);
    showMulti(st);
  }
}

function showMulti(st: any) {
  if (!st.multi.size) return false;
  const cur = st.items.get(st.cur);
  const items = [...st.multi].map((i: number) => st.items.get(i)).filter(Boolean);
  if (cur && !items.includes(cur)) items.push(cur);
  st.grid.selectedItems = items;
  return true;
}

// An answer with rows: hands them to the page request that waits for them.
export function gridRows(c: Comp, op: any) {
  const st = c.state;
  if (op.v !== st.version) return;
  const cb = st.waiting.get(op.start);
  st.waiting.delete(op.start);
  const items: Item[] = op.rows.map((r: any[], k: number) => {
    const item = { i: op.start + k, c: r };
    st.items.set(item.i, item);
    return item;
  });
  if (st.waiting.size === 0) st.mask.style.display = 'none';
  // A paged grid holds its page alone, never the whole list.
  const p = c.props;
  const size = p.pg ? Math.max(0, Math.min(p.ps || 100, (op.total ?? 0) - st.offset)) : op.total;
  cb?.(items, size);
  dropCellsPast(st.grid, size);
  if (showMulti(st)) return;
  const cur = st.items.get(st.cur);
  if (cur && !st.grid.selectedItems.includes(cur)) st.grid.selectedItems = [cur];
}

// The grid hides the rows past its size but keeps what they showed: a shorter list
// must not leave the cells of the longer one behind.
function dropCellsPast(grid: any, size: number) {
  grid.querySelectorAll('.vel-cell').forEach((span: HTMLElement) => {
    if (Number(span.dataset.row) < size) return;
    (span.parentElement as HTMLElement).style.background = '';
    span.remove();
  });
}
