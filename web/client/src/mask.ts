// Guides typing into a masked field ("(99)9999-9999", "99/99/9999"): slots take
// the characters that fit, literals are put in as the user goes.
const slot = (m: string) => '09#LlAaCc'.includes(m);

function fits(m: string, ch: string): boolean {
  if (m === '0' || m === '9') return /\d/.test(ch);
  if (m === '#') return /[\d+-]/.test(ch);
  if (m === 'L' || m === 'l') return /\p{L}/u.test(ch);
  if (m === 'A' || m === 'a') return /[\p{L}\d]/u.test(ch);
  return true;
}

export function applyMask(mask: string, value: string): string {
  // Case switches and escapes of the mask language.
  const parts: { m: string; lit: boolean }[] = [];
  for (let i = 0; i < mask.length; i++) {
    const ch = mask[i];
    if (ch === '\\' && i + 1 < mask.length) parts.push({ m: mask[++i], lit: true });
    else if (ch === '>' || ch === '<' || ch === '!') continue;
    else parts.push({ m: ch, lit: !slot(ch) });
  }
  const typed = Array.from(value).filter((ch) => !parts.some((p) => p.lit && p.m === ch));
  let out = '';
  let t = 0;
  for (const p of parts) {
    if (t >= typed.length) break;
    if (p.lit) {
      out += p.m;
      continue;
    }
    while (t < typed.length && !fits(p.m, typed[t])) t++;
    if (t >= typed.length) break;
    out += typed[t++];
  }
  return out;
}
