// What every browser test shares: starting the program under test and reading
// the address it prints, a context of its own in the run's headless chromium, the
// small test/expect runner and the clean-up at the end.
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import Module, { createRequire } from 'node:module';
import vm from 'node:vm';

// Node compiles playwright-core's bundles (7 MB) afresh in every test, half a second
// of processor; V8's code for them is kept in the run's folder and taken back, when
// V8 finds it made from the same text by the same version (else it compiles anew).
function keepCompiledCode(folder) {
  const compile = Module.prototype._compile;
  Module.prototype._compile = function (content, filename) {
    if (!/\/playwright-core\/lib\/\w+\.js$/.test(filename)) return compile.call(this, content, filename);
    const file = join(folder, `codigo-${filename.split('/').pop()}-${content.length}.v8`);
    const cached = existsSync(file) ? readFileSync(file) : undefined;
    const script = new vm.Script(Module.wrap(content), {
      filename, cachedData: cached, importModuleDynamically: vm.constants.USE_MAIN_CONTEXT_DEFAULT_LOADER });
    if (!cached || script.cachedDataRejected)
      process.once('exit', () => {
        // Written whole under another name first: tests running at once read it.
        // Without it the next test only compiles again.
        const part = `${file}.${process.pid}`;
        try {
          writeFileSync(part, script.createCachedData());
          renameSync(part, file);
        } catch {
          rmSync(part, { force: true });
        }
      });
    const require = createRequire(filename);
    return script.runInThisContext().call(this.exports, this.exports, require, this, filename, dirname(filename));
  };
}
if (process.env.VEL_E2E_NAVEGADOR) {
  mkdirSync(process.env.VEL_E2E_NAVEGADOR, { recursive: true });
  keepCompiledCode(process.env.VEL_E2E_NAVEGADOR);
}

const require = createRequire(process.env.VEL_NODE_MODULES + '/');
export const { chromium } = require('playwright-core');
export const chromiumPath = '/usr/bin/chromium';
// The fake camera (and its permission granted) for the attachments' photo.
export const browserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                            '--disable-background-networking', '--disable-component-update', '--disable-sync',
                            '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'];

const temporaries = [];
let server = null;
let stopServer = null;
let browser = null;
let context = null;

export function tempDir(prefix) {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  temporaries.push(dir);
  return dir;
}

const sources = fileURLToPath(new URL('../..', import.meta.url));

// A folder of the program's own to run in, with what the program reads beside it:
// velantrio takes the folder it starts in for its root when it holds db/schema,
// and writes there (web/static/js/WSPainel.js with this run's panel, var/temp,
// var/PDF), so that browser tests running at once never share those files.
function ownRoot() {
  const root = tempDir('vel-e2e-raiz-');
  mkdirSync(join(root, 'web'));
  symlinkSync(join(sources, 'db'), join(root, 'db'));
  symlinkSync(join(sources, 'web/dist'), join(root, 'web/dist'));
  cpSync(join(sources, 'web/static'), join(root, 'web/static'), { recursive: true });
  cpSync(join(sources, 'files'), join(root, 'files'), { recursive: true });
  return root;
}

// Starts `program` and resolves with the first match of `pattern` in its output.
// `stop` says how the program is ended: 'stdin' closes its input, 'kill' sends SIGTERM.
// `sql` (statements, each ended by ";") changes the demo's main database before the
// server starts on it: a test's own fixture on top of the demo.
export async function startServer(program, { pattern, env = {}, stop = 'kill', timeoutMs = 60000, sql = null }) {
  // The demo databases made once for the run (the fixture e2e_bancos) go into the
  // server's empty folder, so that it does not build them from the scripts.
  const prepared = process.env.VEL_E2E_BANCOS;
  if (prepared && env.VEL_BANCO_PASTA)
    for (const f of ['PXR.FDB', 'SYSTEM.DAT', 'PXR_FOTOS.FDB'])
      if (existsSync(join(prepared, f)) && !existsSync(join(env.VEL_BANCO_PASTA, f)))
        copyFileSync(join(prepared, f), join(env.VEL_BANCO_PASTA, f));
  if (sql) {
    const main = join(env.VEL_BANCO_PASTA, 'PXR.FDB');
    // Without the run's databases a first start makes them from the scripts.
    if (!existsSync(main)) {
      await startServer(program, { pattern, env, stop, timeoutMs });
      const ended = new Promise((r) => server.on('exit', r));
      stopServer();
      await ended;
      server = null;
    }
    execFileSync('isql-fb', ['-user', 'SYSDBA', '-q', main], { input: sql + '\nCOMMIT;\n' });
  }
  // The program's clock reads 10:00 of today when it starts, and runs on, so that
  // the lists that open on the shift of the hour (morning) show the same rows at
  // whatever time the test runs; a test may ask for another hour.
  server = spawn(program, [], { cwd: ownRoot(), stdio: ['pipe', 'pipe', 'inherit'],
                                env: { ...process.env, VEL_RELOGIO_TESTE: '10:00', ...env } });
  stopServer = stop === 'stdin' ? () => server.stdin.end() : () => server.kill('SIGTERM');
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = pattern.exec(out);
      if (m) resolve(m[1]);
    });
    server.on('exit', () => reject(new Error('server ended:\n' + out)));
    setTimeout(() => reject(new Error('server did not start:\n' + out)), timeoutMs);
  });
}

// The velantrio program on fresh embedded databases; resolves with the start
// link it prints for user 2.
export function startVelantrio(program) {
  const dbs = tempDir('vel-e2e-db-');
  return startServer(program, {
    pattern: /Início \(usuário 2\): (\S+)/,
    env: { VEL_BANCO_PASTA: dbs, VEL_SERVIDOR_PORTA: '0' },
  });
}

// The demo of the e-SUS screens: the velantrio program on fresh embedded databases
// in a folder named from `prefix`, and a page of its own in the run's browser;
// resolves with the start link the program prints for user 1 and the page.
// `startTimeoutMs` waits longer for a start that builds the databases, `sql` is
// startServer's; the other options are openBrowser's.
export async function startDemo(program, prefix = 'vel-e2e-db-', { startTimeoutMs, sql, ...browserOptions } = {}) {
  const url = await startServer(program, {
    pattern: /Início \(usuário 1\): (\S+)/,
    env: { VEL_BANCO_PASTA: tempDir(prefix), VEL_SERVIDOR_PORTA: '0' },
    timeoutMs: startTimeoutMs,
    sql,
  });
  const { page } = await openBrowser(browserOptions);
  return { url, page };
}

// Where the browser of the ctest run `ctest` (a process id) says how to reach it.
export function endpointFile(folder, ctest) {
  return join(folder, `navegador-${ctest}.json`);
}

// The run's browser (the fixture e2e_navegador, tests/e2e/navegador.mjs: ctest is
// the parent of both), or one of the test's own when there is none (a test run by hand).
async function theBrowser() {
  const file = process.env.VEL_E2E_NAVEGADOR && endpointFile(process.env.VEL_E2E_NAVEGADOR, process.ppid);
  if (file && existsSync(file)) {
    try {
      return await chromium.connect(JSON.parse(readFileSync(file, 'utf8')).endpoint, { timeout: 30000 });
    } catch (e) {
      console.log('# the run\'s browser does not answer, starting one: ' + e.message.split('\n')[0]);
    }
  }
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: browserArgs });
}

// A page in a new context: cookies, storage and cache of its own, which no other
// test running at once in the same browser sees.
export async function openBrowser({ width = 1200, height = 800, downloads = false, timeoutMs = 60000 } = {}) {
  browser ??= await theBrowser();
  context = await browser.newContext({ acceptDownloads: downloads, viewport: { width, height } });
  const page = await context.newPage();
  page.setDefaultTimeout(timeoutMs);
  return { browser, context, page };
}

// Another context in the same browser (another user's session); `finish` closes it
// with the connection.
export async function otherContext() {
  browser ??= await theBrowser();
  return browser.newContext();
}

// The bytes of a download: saved into a temporary folder first, since the file the
// browser wrote is on its side of the connection.
export async function downloaded(download) {
  const file = join(tempDir('vel-download-'), 'arquivo');
  await download.saveAs(file);
  return readFileSync(file);
}

// Waits until the server has answered every event the page sent so far (a field's
// change after Tab, a click), instead of waiting for a fixed time.
export async function settle(page) {
  const upTo = await page.evaluate(() => window.velClient.mark());
  await page.waitForFunction((n) => window.velClient.answered(n), upTo);
}

// The report viewer's PDF of the print named `impressao` (its file name begins with
// it): fetched and checked to be a PDF of some size; then the viewer is closed.
// What the user sees of one cell of a grid: the background painted behind its text
// (the nearest element with a colour of its own, up to the grid), the text colour and
// weight, and whether the coloured element is the one under the text.
export const cellLook = (page, grid, row, col) =>
  page.$eval(`${grid} .vel-cell[data-row="${row}"][data-col="${col}"]`, (span) => {
    let bg = 'rgba(0, 0, 0, 0)';
    for (let e = span; e && e.tagName !== 'VAADIN-GRID'; e = e.parentElement) {
      const b = getComputedStyle(e).backgroundColor;
      if (b !== 'rgba(0, 0, 0, 0)') { bg = b; break; }
    }
    const r = span.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + 2, r.top + r.height / 2);
    const st = getComputedStyle(span);
    return { text: span.textContent, bg, fg: st.color, bold: st.fontWeight, hit: !!hit && span.parentElement.contains(hit) };
  });

export async function viewerPdf(page, impressao) {
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(new RegExp(`^/cache/${impressao}-.*\\.pdf$`).test(src), `the PDF of ${impressao}: ${src}`);
  const r = await page.evaluate(async (u) => {
    const res = await fetch(u);
    const b = new Uint8Array(await res.arrayBuffer());
    return { status: res.status, head: String.fromCharCode(...b.slice(0, 5)), size: b.length };
  }, src);
  expect(r.status === 200 && r.head === '%PDF-' && r.size > 2000, JSON.stringify(r));
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
}

// Answers the message boxes as they come, the last one first, with `button` where
// the box has it (else OK), until the server's answers show none; resolves with
// their texts. `choose(text)` may name the button per box instead.
export async function answerBoxes(page, { button = 'btnOk', max = 6, choose = null } = {}) {
  const seen = [];
  for (let i = 0; i < max; i++) {
    await settle(page);
    const box = page.locator('[data-name=MessageDlg]').last();
    if (!(await box.count())) break;
    const text = await box.locator('[data-name=lblMensagem]').textContent();
    seen.push(text);
    const b = box.locator(`[data-name=${choose?.(text) ?? button}]`);
    await ((await b.count()) ? b : box.locator('[data-name=btnOk]')).click();
  }
  return seen;
}

// Holds back the server's answer to one event of the page until the test lets it go,
// so that a test makes an answer arrive after what the user does next, without
// waiting for time. Call before the page opens its channel (before goto).
//   const gate = await answerGate(page);
//   const held = gate.hold('edit');  // the answer to the next 'edit' event
//   ...; await held;                 // resolves once that answer is held
//   gate.release();                  // it goes to the page, with what came after it
export async function answerGate(page) {
  let route = null, seq = 0, wanted = null, arrived = null;
  const held = [];
  await page.routeWebSocket(/\/ws\?/, (ws) => {
    route = ws;
    const server = ws.connectToServer();
    ws.onMessage((m) => {
      if (wanted) {
        const j = parse(m);
        if (j?.t === 'ev' && j.e === wanted) {
          seq = j.seq;
          wanted = null;
        }
      }
      server.send(m);
    });
    server.onMessage((m) => {
      // What the server sends after the held answer waits behind it.
      if (held.length || (seq && parse(m)?.ack === seq)) {
        held.push(m);
        if (held.length === 1) arrived?.();
        return;
      }
      ws.send(m);
    });
  });
  return {
    hold(event) {
      wanted = event;
      seq = 0;
      return new Promise((resolve) => (arrived = resolve));
    },
    release() {
      seq = 0;
      arrived = null;
      for (const m of held.splice(0)) route.send(m);
    },
  };
}

function parse(m) {
  try {
    return JSON.parse(m);
  } catch {
    return null;
  }
}

// A report form of the main menu: the start link, the unit chosen, "08. Relatórios" and
// the menu's items in turn; back when the form's Imprimir shows.
export async function openReport(page, link, form, items, unit = 'UBS CENTRO') {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: unit }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  for (const item of items) await page.locator('vaadin-menu-bar-item', { hasText: item }).first().click();
  await page.locator(`[data-name=${form}] [data-name=btnImprimir]`).waitFor();
  await settle(page);
}

// A date as typed into a date edit (ddmmyyyy) and as it shows (dd/mm/yyyy).
export const dateTyped = (d) =>
  `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
export const dateShown = (d) =>
  `${String(d.getDate()).padStart(2, '0')}/${String(d.getMonth() + 1).padStart(2, '0')}/${d.getFullYear()}`;

let passed = 0, failed = 0;

export async function test(name, fn) {
  try {
    await fn();
    passed++;
    console.log(`ok - ${name}`);
  } catch (e) {
    failed++;
    console.log(`not ok - ${name}\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
  }
}

export function expect(cond, what) {
  if (!cond) throw new Error('expected: ' + what);
}

// Closes the test's context and browser (or its connection to the run's), ends the program, removes the temporary folders and
// exits with the tests' verdict.
export async function finish() {
  if (context) await context.close();
  if (browser) await browser.close();
  if (server && server.exitCode === null) {
    const ended = new Promise((r) => server.on('exit', r));
    stopServer();
    await ended;
  }
  for (const dir of temporaries) rmSync(dir, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}
