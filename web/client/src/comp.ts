// A control as the browser draws it: the server's id, type and properties, its
// element and the element its children go into.
export interface Comp {
  id: number;
  type: string;
  props: any;
  el: HTMLElement;
  body: HTMLElement; // where children are placed
  parent: Comp | null;
  children: Comp[];
  state: any; // per-widget state (last value sent, timers ...)
}

export interface Host {
  send(c: Comp, e: string, a?: any, coalesce?: boolean): void;
  // Marks a field's text as typed but not yet sent.
  pending(c: Comp, value: any): void;
  mask(text: string | null): void;
  layout(): void;
  find(id: number): Comp | undefined;
}

export function has(c: Comp, ev: string): boolean {
  return Array.isArray(c.props.ev) && c.props.ev.includes(ev);
}

// Key codes of the server's key events.
export function keyCode(e: KeyboardEvent): number {
  const named: Record<string, number> = {
    Backspace: 8, Tab: 9, Enter: 13, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
  };
  if (e.key in named) return named[e.key];
  const f = /^F(\d{1,2})$/.exec(e.key);
  if (f) return 111 + Number(f[1]);
  if (e.key.length === 1) return e.key.toUpperCase().charCodeAt(0);
  return 0;
}

export function shiftState(e: KeyboardEvent | MouseEvent): number {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}
