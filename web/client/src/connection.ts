// The event channel: one WebSocket to the server, events sent one at a time
// (the next goes when the answer of the previous one came), reconnection to the
// same session after a lost connection.

export type Message = any;

export class Connection {
  private ws: WebSocket | null = null;
  private queue: Message[] = [];
  private inflight: Message | null = null;
  private seq = 0;
  // Every event taken is numbered in order; `done` is the number of the last one answered.
  private taken = 0;
  private done = 0;
  private readonly numbers = new WeakMap<Message, number>();
  private retry = 0;
  private stopped = false;
  private readonly cid = Math.random().toString(36).slice(2) + Date.now().toString(36);
  onMessage: (m: Message) => void = () => {};
  onState: (connected: boolean) => void = () => {};
  onIdle: () => void = () => {};
  // Runs before an event leaves, so that pending typing goes first.
  beforeSend: () => void = () => {};

  // Request time-out: an event without any word from the server this long
  // probes the channel; a channel that does not answer the probe is dead (a
  // connection lost without a close) and is opened again. The event is not sent
  // again: it may have run.
  private lastHeard = 0;
  private probing = false;
  private watchdog: ReturnType<typeof setInterval> | null = null;

  constructor(private readonly tag: string, private readonly timeoutMs = 30000) {}

  private watch(): void {
    if (this.watchdog || this.timeoutMs <= 0) return;
    const every = Math.max(250, Math.min(5000, this.timeoutMs / 4));
    this.watchdog = setInterval(() => {
      const ws = this.ws;
      if (!this.inflight || !ws || ws.readyState !== WebSocket.OPEN) return;
      const quiet = Date.now() - this.lastHeard;
      if (!this.probing && quiet >= this.timeoutMs) {
        this.probing = true;
        ws.send('{"t":"ping"}');
      } else if (this.probing && quiet >= this.timeoutMs + Math.min(this.timeoutMs, 10000)) {
        this.probing = false;
        this.inflight = null;
        ws.close();
      }
    }, every);
  }

  open(): void {
    if (this.stopped) return;
    const proto = location.protocol === 'https:' ? 'wss' : 'ws';
    const url = `${proto}://${location.host}/ws?tag=${encodeURIComponent(this.tag)}&cid=${this.cid}`;
    const ws = new WebSocket(url);
    this.ws = ws;
    ws.onopen = () => {
      this.retry = 0;
      this.lastHeard = Date.now();
      this.probing = false;
      this.watch();
      this.onState(true);
    };
    ws.onmessage = (e) => {
      this.lastHeard = Date.now();
      this.probing = false;
      let m: Message;
      try {
        m = JSON.parse(e.data);
      } catch {
        return;
      }
      if (m.t === 'pong') return;
      if (m.t === 'busy') {
        // The server is at its limit: the same event again in a moment.
        const again = this.inflight;
        this.inflight = null;
        if (again) this.queue.unshift(again);
        setTimeout(() => this.pump(), 500);
        return;
      }
      if (m.t === 'u' && this.inflight && m.ack === this.inflight.seq) {
        this.done = this.numbers.get(this.inflight) ?? this.done;
        this.inflight = null;
      }
      this.onMessage(m);
      this.pump();
    };
    ws.onclose = () => {
      if (this.ws !== ws) return;
      this.ws = null;
      if (this.inflight) {
        this.queue.unshift(this.inflight);
        this.inflight = null;
      }
      if (this.stopped) return;
      this.onState(false);
      const wait = Math.min(5000, 500 * 2 ** this.retry++);
      setTimeout(() => this.open(), wait);
    };
  }

  // As if the network went away (the browser tests use it).
  drop(): void {
    this.ws?.close();
  }

  stop(): void {
    this.stopped = true;
    if (this.watchdog) clearInterval(this.watchdog);
    this.ws?.close();
  }

  busy(): boolean {
    return this.inflight !== null || this.queue.length > 0;
  }

  // An event for control c; a newer event of the same kind replaces a queued one.
  send(c: number, e: string, a: any = {}, coalesce = false): void {
    // Typing not sent yet goes before the click that follows it.
    if (e !== 'change' && e !== 'rows' && e !== 'timer') this.beforeSend();
    if (coalesce) {
      const i = this.queue.findIndex((q) => q.c === c && q.e === e);
      if (i >= 0) this.queue.splice(i, 1);
    }
    const m = { t: 'ev', c, e, a };
    this.numbers.set(m, ++this.taken);
    this.queue.push(m);
    this.pump();
  }

  // The number of the last event taken, and whether the server has answered every
  // event up to a number (events dropped with a dead channel count as answered).
  mark(): number {
    return this.taken;
  }
  answered(upTo: number): boolean {
    return this.done >= upTo || !this.busy();
  }

  hasQueued(c: number, e: string): boolean {
    return (this.inflight?.c === c && this.inflight?.e === e) || this.queue.some((q) => q.c === c && q.e === e);
  }

  private pump(): void {
    if (this.inflight || !this.ws || this.ws.readyState !== WebSocket.OPEN) return;
    const m = this.queue.shift();
    if (!m) {
      this.onIdle();
      return;
    }
    this.dispatch(m);
  }

  private dispatch(m: Message): void {
    m.seq = ++this.seq;
    this.inflight = m;
    this.lastHeard = Date.now();
    this.ws!.send(JSON.stringify(m));
  }
}
