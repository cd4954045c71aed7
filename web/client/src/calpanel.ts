// The month calendar with events (the agendas): a grid of the weeks of one month,
// each day with its all-day events as coloured chips. Clicking a chip sends
// 'event', clicking elsewhere in a day 'day', the arrows and "Hoje" 'date' with
// the first day of the month to show; the server answers with the new month.
import { Comp, Host } from './comp';
import { months, weekdaysShort } from './dates';

const pad = (n: number) => String(n).padStart(2, '0');
const iso = (d: Date) => `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
const esc = (t: string) =>
  t.replace(/[&<>"]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[ch]!);

// Colours of categories 1.. when the server gives none.
const palette = ['#c62828', '#757575', '#1565c0', '#2e7d32', '#ef6c00', '#6a1b9a', '#00838f'];

let styled = false;
function addStyles() {
  if (styled) return;
  styled = true;
  const s = document.createElement('style');
  s.textContent = `
.vel-calpanel{display:flex;flex-direction:column;background:#fff;border:1px solid #ccc;box-sizing:border-box;font-size:12px}
.vel-calp-head{display:flex;align-items:center;gap:6px;padding:4px 6px;border-bottom:1px solid #ccc;background:#f4f4f4}
.vel-calp-head button{cursor:pointer;border:1px solid #bbb;background:#fff;border-radius:3px;padding:2px 8px}
.vel-calp-title{font-weight:bold;font-size:14px;margin-left:8px}
.vel-calp-grid{flex:1;display:grid;grid-template-columns:repeat(7,1fr);grid-auto-rows:minmax(0,1fr);min-height:0}
.vel-calp-wd{display:contents}
.vel-calp-wd b{text-align:center;padding:2px;border-bottom:1px solid #ddd;background:#fafafa}
.vel-calp-day{border-right:1px solid #eee;border-bottom:1px solid #eee;padding:2px;overflow:hidden;cursor:pointer;min-height:0}
.vel-calp-day.vel-out{background:#f7f7f7;color:#aaa}
.vel-calp-day.vel-today{background:#fffbe0}
.vel-calp-num{text-align:right;font-weight:bold}
.vel-calp-ev{color:#fff;border-radius:3px;padding:0 3px;margin-top:1px;white-space:pre;overflow:hidden;text-overflow:ellipsis}
`;
  document.head.appendChild(s);
}

export const calpanel = {
  create(c: Comp, h: Host) {
    addStyles();
    c.el = document.createElement('div');
    c.el.className = 'vel-calpanel';
    c.body = c.el;
    c.el.addEventListener('click', (e) => {
      const t = e.target as HTMLElement;
      const move = t.closest<HTMLElement>('[data-move]');
      if (move) {
        const start = new Date(c.props.start + 'T00:00:00');
        const to = move.dataset.move === '0' ? new Date() : new Date(start.getFullYear(), start.getMonth() + Number(move.dataset.move), 1);
        h.send(c, 'date', { v: iso(new Date(to.getFullYear(), to.getMonth(), 1)) });
        return;
      }
      const ev = t.closest<HTMLElement>('[data-ev]');
      if (ev) {
        h.send(c, 'event', { n: Number(ev.dataset.ev) });
        return;
      }
      const day = t.closest<HTMLElement>('[data-day]');
      if (day) h.send(c, 'day', { v: day.dataset.day });
    });
  },
  update(c: Comp) {
    const p = c.props;
    const start = p.start ? new Date(p.start + 'T00:00:00') : new Date();
    const first = new Date(start.getFullYear(), start.getMonth(), 1);
    const sunday = p.sun !== false;
    const cap: string[] = p.cap ?? ['Dia', 'Mês', 'Hoje', 'Semana'];
    const colour = new Map<number, string>();
    (p.cats ?? []).forEach((k: any) => colour.set(k.id, k.color ?? palette[(k.id - 1) % palette.length]));
    const byDay = new Map<string, any[]>();
    for (const e of p.events ?? []) {
      for (let d = new Date(e.s + 'T00:00:00'); iso(d) <= e.e; d = new Date(d.getFullYear(), d.getMonth(), d.getDate() + 1)) {
        const k = iso(d);
        if (!byDay.has(k)) byDay.set(k, []);
        byDay.get(k)!.push(e);
      }
    }
    const lead = (first.getDay() - (sunday ? 0 : 1) + 7) % 7;
    const gridStart = new Date(first.getFullYear(), first.getMonth(), 1 - lead);
    const weeks = Math.ceil((lead + new Date(first.getFullYear(), first.getMonth() + 1, 0).getDate()) / 7);
    const today = iso(new Date());
    const names = sunday ? weekdaysShort : [...weekdaysShort.slice(1), weekdaysShort[0]];
    let html = `<div class="vel-calp-head"><button data-move="-1">‹</button><button data-move="0">${esc(cap[2])}</button>` +
      `<button data-move="1">›</button><span class="vel-calp-title">${months[first.getMonth()]} ${first.getFullYear()}</span></div>`;
    html += `<div class="vel-calp-grid" style="grid-template-rows:auto repeat(${weeks},1fr)"><div class="vel-calp-wd">` +
      names.map((n) => `<b>${n}</b>`).join('') + '</div>';
    for (let i = 0; i < weeks * 7; i++) {
      const d = new Date(gridStart.getFullYear(), gridStart.getMonth(), gridStart.getDate() + i);
      const k = iso(d);
      const cls = ['vel-calp-day', d.getMonth() !== first.getMonth() ? 'vel-out' : '', k === today ? 'vel-today' : '']
        .filter(Boolean).join(' ');
      const evs = (byDay.get(k) ?? []).map((e) =>
        `<div class="vel-calp-ev vel-calp-c${e.c}" data-ev="${e.id}" data-cat="${e.c}" title="${esc(e.t)}" ` +
        `style="background:${colour.get(e.c) ?? palette[(e.c - 1 + palette.length) % palette.length]}">${esc(e.t)}</div>`).join('');
      html += `<div class="${cls}" data-day="${k}"><div class="vel-calp-num">${d.getDate()}</div>${evs}</div>`;
    }
    html += '</div>';
    c.el.innerHTML = html;
  },
};
