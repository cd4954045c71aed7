// The keyboard among windows: Tab keeps to the modal window on top, a modal
// window gives the focus back to the control that had it when it closes, and
// Alt plus a caption's accelerator presses that control of the window in front.
import { Comp } from './comp';

const FIELDS =
  'vaadin-text-field, vaadin-password-field, vaadin-text-area, vaadin-date-picker, vaadin-time-picker, ' +
  'vaadin-combo-box, vaadin-checkbox, vaadin-radio-button, vaadin-button, vaadin-grid, vaadin-tab, .vel-tree';
// Where the focus may go while a modal window is up: the drop-downs of its own fields.
const OVERLAYS = 'vaadin-combo-box-overlay, vaadin-date-picker-overlay, vaadin-time-picker-overlay, ' +
  'vaadin-menu-bar-overlay, vaadin-notification-card, .vel-alert-back, .vel-popup, .vel-colmenu';

function shown(f: Comp): boolean {
  return f.props.vis !== false && document.body.contains(f.el);
}

export function topModal(forms: Comp[]): Comp | null {
  let top: Comp | null = null;
  for (const f of forms)
    if (f.props.modal && shown(f) && (!top || (f.props.z ?? 0) >= (top.props.z ?? 0))) top = f;
  return top;
}

// The window the keyboard talks to: the modal one on top, else the one holding the
// focus, else the last one drawn.
function frontForm(forms: Comp[]): Comp | null {
  const modal = topModal(forms);
  if (modal) return modal;
  const active = document.activeElement;
  const holder = forms.find((f) => shown(f) && active && f.el.contains(active));
  if (holder) return holder;
  for (let i = forms.length - 1; i >= 0; i--) if (shown(forms[i])) return forms[i];
  return null;
}

function usable(e: HTMLElement): boolean {
  return e.offsetParent !== null && !(e as any).disabled && e.getAttribute('tabindex') !== '-1' &&
    !e.closest('.vel-disabled') && !(e.tagName === 'VAADIN-TAB' && (e as any).hidden);
}

// The controls of a window that Tab stops at, in the order of the page.
function stops(win: HTMLElement): HTMLElement[] {
  return Array.from(win.querySelectorAll<HTMLElement>(FIELDS)).filter((e) => {
    if (!usable(e)) return false;
    // A tab strip is one stop (its selected tab); a radio group's buttons likewise.
    if (e.tagName === 'VAADIN-TAB') return !!(e as any).selected;
    if (e.tagName === 'VAADIN-RADIO-BUTTON') {
      const g = e.closest('vaadin-radio-group') as any;
      const sel = g?.querySelector('vaadin-radio-button[checked]');
      return sel ? sel === e : g?.querySelector('vaadin-radio-button') === e;
    }
    return true;
  });
}

function focusInto(win: HTMLElement, last: boolean) {
  const list = stops(win);
  const target = last ? list[list.length - 1] : list[0];
  if (!target) return;
  target.focus();
  const input = (target as any).inputElement as HTMLInputElement | undefined;
  if (input && typeof input.select === 'function') input.select();
}

export function installFocus(forms: Comp[]) {
  let backwards = false;
  addEventListener('keydown', (e: KeyboardEvent) => {
    if (e.key === 'Tab') {
      backwards = e.shiftKey;
      const modal = topModal(forms);
      if (!modal) return;
      const active = document.activeElement as HTMLElement | null;
      if (active?.closest(OVERLAYS)) return;
      // In a grid's cell editor Tab moves to the next cell, as the grid itself does,
      // also when the grid is the window's last stop.
      if (active?.classList.contains('vel-cell-editor')) return;
      const list = stops(modal.el);
      const at = list.findIndex((x) => x === active || (active && x.contains(active)));
      // From the last stop (the first, backwards) or from outside: round to the other end.
      const wrap = at < 0 || (e.shiftKey ? at === 0 : at === list.length - 1);
      if (!wrap) return;
      e.preventDefault();
      focusInto(modal.el, e.shiftKey && at >= 0);
    } else if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
      const key = e.key.toLocaleLowerCase('pt-BR');
      const win = frontForm(forms);
      if (!win) return;
      const hit = Array.from(win.el.querySelectorAll<HTMLElement>('[data-accel]'))
        .find((x) => x.dataset.accel === key && usable(x));
      if (!hit) return;
      e.preventDefault();
      e.stopPropagation();
      hit.focus();
      hit.click();
    }
  }, true);
  // The focus that leaves the modal window on top some other way (a click on the
  // curtain, a field of the window behind) is put back in it.
  addEventListener('focusin', (e: FocusEvent) => {
    const modal = topModal(forms);
    const t = e.target as HTMLElement | null;
    if (!modal || !t || modal.el.contains(t) || t.closest(OVERLAYS)) return;
    if (!forms.some((f) => f.el.contains(t))) return;
    focusInto(modal.el, backwards);
  });
}

// A modal window coming up: the control that has the focus gets it back when the window goes.
export function modalShown(f: Comp) {
  const active = document.activeElement as HTMLElement | null;
  f.state.returnFocus = active && active !== document.body && !f.el.contains(active) ? active : null;
}

export function modalGone(f: Comp) {
  const back: HTMLElement | null = f.state.returnFocus;
  f.state.returnFocus = null;
  const active = document.activeElement;
  // Only when the focus went with the window (another control may have taken it meanwhile).
  if (active && active !== document.body && !f.el.contains(active) && document.body.contains(active)) return;
  if (!back || !document.body.contains(back) || !usable(back.closest(FIELDS) as HTMLElement ?? back)) return;
  back.focus();
}
