// Bar, line and pie charts drawn as SVG from the server's series: each series has
// its labels and values; bars and lines take the chart's colour list, pie slices
// the series's own colours when it has them. Redrawn whole on every change.
import { Comp } from './comp';

const esc = (t: string) =>
  String(t).replace(/[&<>"]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[ch]!);
const num = (v: number) => (Math.round(v * 100) / 100).toLocaleString('pt-BR');

interface Series { k: string; t: string; marks: boolean; inside?: boolean; each?: boolean; labels: string[]; values: number[]; colors?: string[] }

function pie(s: Series, colors: string[], x: number, y: number, w: number, h: number): string {
  const total = s.values.reduce((a, b) => a + Math.max(0, b), 0);
  const r = Math.max(10, Math.min(w * 0.6, h) / 2 - 20);
  const cx = x + r + 20, cy = y + h / 2;
  const cols = s.colors && s.colors.length ? s.colors : colors;
  let out = '', a0 = -Math.PI / 2, legend = '';
  s.values.forEach((v, i) => {
    const c = cols[i % cols.length];
    const frac = total > 0 ? Math.max(0, v) / total : 0;
    const a1 = a0 + frac * 2 * Math.PI;
    if (frac >= 0.9999) {
      out += `<circle class="vel-chart-pt" data-i="${i}" cx="${cx}" cy="${cy}" r="${r}" fill="${c}" stroke="#fff"/>`;
    } else if (frac > 0) {
      const large = a1 - a0 > Math.PI ? 1 : 0;
      out += `<path class="vel-chart-pt" data-i="${i}" fill="${c}" stroke="#fff" d="M${cx},${cy} L${cx + r * Math.cos(a0)},${cy + r * Math.sin(a0)} ` +
        `A${r},${r} 0 ${large} 1 ${cx + r * Math.cos(a1)},${cy + r * Math.sin(a1)} Z"/>`;
    }
    if (s.marks && frac > 0) {
      const am = (a0 + a1) / 2;
      out += `<text x="${cx + (r + 12) * Math.cos(am)}" y="${cy + (r + 12) * Math.sin(am)}" text-anchor="middle" font-size="11">${num(v)}</text>`;
    }
    const ly = y + 20 + i * 16;
    legend += `<rect x="${cx + r + 40}" y="${ly - 9}" width="10" height="10" fill="${c}"/>` +
      `<text x="${cx + r + 55}" y="${ly}" font-size="11">${esc(s.labels[i] ?? '')}</text>`;
    a0 = a1;
  });
  return out + legend;
}

function axes(series: Series[], colors: string[], x: number, y: number, w: number, h: number): string {
  const labels = series.reduce<string[]>((a, s) => (s.labels.length > a.length ? s.labels : a), []);
  // A round top for the axis: 1, 2 or 5 times a power of ten per step, four steps.
  const top = Math.max(1, ...series.flatMap((s) => s.values));
  const p10 = Math.pow(10, Math.floor(Math.log10(top / 4)));
  const step = [1, 2, 5, 10].map((m) => m * p10).find((v) => v * 4 >= top) ?? top / 4;
  const max = step * 4;
  const bottom = y + h - 30, left = x + 40, width = w - 50, height = bottom - y - 10;
  const n = Math.max(1, labels.length), slot = width / n;
  const bars = series.filter((s) => s.k === 'bar');
  let out = `<line x1="${left}" y1="${bottom}" x2="${left + width}" y2="${bottom}" stroke="#888"/>` +
    `<line x1="${left}" y1="${bottom}" x2="${left}" y2="${bottom - height}" stroke="#888"/>`;
  for (let t = 0; t <= 4; t++) {
    const v = (max * t) / 4, ty = bottom - (height * t) / 4;
    out += `<text x="${left - 4}" y="${ty + 4}" text-anchor="end" font-size="10">${num(v)}</text>`;
  }
  labels.forEach((l, i) => {
    out += `<text x="${left + slot * (i + 0.5)}" y="${bottom + 14}" text-anchor="middle" font-size="10">${esc(l)}</text>`;
  });
  series.forEach((s, si) => {
    const c = colors[si % colors.length];
    if (s.k === 'bar') {
      const bi = bars.indexOf(s), bw = (slot * 0.8) / Math.max(1, bars.length);
      s.values.forEach((v, i) => {
        const bh = (height * Math.max(0, v)) / max, bx = left + slot * i + slot * 0.1 + bw * bi;
        const fill = s.colors?.[i] ?? (s.each ? colors[i % colors.length] : c);
        out += `<rect class="vel-chart-pt" data-s="${si}" data-i="${i}" x="${bx}" y="${bottom - bh}" width="${bw}" height="${bh}" fill="${fill}" stroke="#444" stroke-width="0.5"/>`;
        // Inside: at the bar's foot, over the bar's colour.
        if (s.marks && s.inside) out += `<text class="vel-chart-mark" x="${bx + bw / 2}" y="${bottom - 4}" text-anchor="middle" font-size="10" fill="#000" stroke="#fff" stroke-width="2" paint-order="stroke">${num(v)}</text>`;
        else if (s.marks) out += `<text class="vel-chart-mark" x="${bx + bw / 2}" y="${bottom - bh - 3}" text-anchor="middle" font-size="10">${num(v)}</text>`;
      });
    } else {
      const pts = s.values.map((v, i) => `${left + slot * (i + 0.5)},${bottom - (height * Math.max(0, v)) / max}`);
      out += `<polyline class="vel-chart-line" data-s="${si}" fill="none" stroke="${c}" stroke-width="2" points="${pts.join(' ')}"/>`;
      s.values.forEach((v, i) => {
        const [px, py] = pts[i].split(',');
        out += `<circle class="vel-chart-pt" data-s="${si}" data-i="${i}" cx="${px}" cy="${py}" r="3" fill="${c}"/>`;
        if (s.marks) out += `<text x="${px}" y="${Number(py) - 6}" text-anchor="middle" font-size="10">${num(v)}</text>`;
      });
    }
  });
  return out;
}

export const chart = {
  create(c: Comp) {
    c.el = document.createElement('div');
    c.el.className = 'vel-chart';
    c.el.style.background = '#fff';
    c.el.style.boxSizing = 'border-box';
    c.el.style.padding = '10px';
    c.body = c.el;
  },
  update(c: Comp) {
    const p = c.props;
    const W = Math.max(200, (p.w ?? 600) - 20), H = Math.max(150, (p.h ?? 400) - 20);
    const colors: string[] = p.colors?.length ? p.colors : ['#0000FF'];
    const series: Series[] = p.series ?? [];
    let body = `<text x="${W / 2}" y="16" text-anchor="middle" font-size="14" font-weight="bold">${esc(p.title ?? '')}</text>`;
    const top = 26, legendH = series.length > 1 ? 18 : 0;
    const p0 = series.find((s) => s.k === 'pie');
    if (p0) body += pie(p0, colors, 0, top, W, H - top);
    else body += axes(series, colors, 0, top, W, H - top - legendH);
    if (!p0 && series.length > 1) {
      series.forEach((s, i) => {
        const lx = 40 + i * 140;
        body += `<rect x="${lx}" y="${H - 12}" width="10" height="10" fill="${colors[i % colors.length]}"/>` +
          `<text x="${lx + 14}" y="${H - 3}" font-size="11">${esc(s.t)}</text>`;
      });
    }
    c.el.innerHTML = `<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 ${W} ${H}" ` +
      `preserveAspectRatio="xMidYMid meet" font-family="sans-serif">${body}</svg>`;
  },
};
