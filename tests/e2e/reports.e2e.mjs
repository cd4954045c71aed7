// Browser test of the report viewer: a print shown in the viewer's frame as the
// session's PDF, its exports downloaded with their true extensions, and the
// print mode that prints the PDF through the browser without showing the viewer.
// Usage: node reports.e2e.mjs <reports_test_server program>
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(process.env.VEL_NODE_MODULES + '/');
const { chromium } = require('playwright-core');

const server = spawn(process.argv[2], [], { stdio: ['pipe', 'pipe', 'inherit'] });
const url = await new Promise((resolve, reject) => {
  let out = '';
  server.stdout.on('data', (d) => {
    out += d;
    const m = /URL (\S+)/.exec(out);
    if (m) resolve(m[1]);
  });
  server.on('exit', () => reject(new Error('server ended')));
  setTimeout(() => reject(new Error('server did not start')), 60000);
});

const profile = mkdtempSync(join(tmpdir(), 'vel-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  acceptDownloads: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  viewport: { width: 1200, height: 800 },
});
const page = context.pages()[0] ?? (await context.newPage());
page.setDefaultTimeout(20000);

let passed = 0, failed = 0;
async function test(name, fn) {
  try {
    await fn();
    passed++;
    console.log(`ok - ${name}`);
  } catch (e) {
    failed++;
    console.log(`not ok - ${name}\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
  }
}
function expect(cond, what) {
  if (!cond) throw new Error('expected: ' + what);
}

await page.goto(url);
await page.locator('[data-name=btnVer]').waitFor();

await test('a print opens the viewer over the PDF of the session', async () => {
  await page.locator('[data-name=btnVer]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(/^\/cache\/rpt_navegador-\d{8}-\d{6}\.\d{3}-\d+\.pdf$/.test(src), 'PDF address: ' + src);
  const r = await page.evaluate(async (u) => {
    const res = await fetch(u);
    const b = new Uint8Array(await res.arrayBuffer());
    return { status: res.status, type: res.headers.get('content-type'), head: String.fromCharCode(...b.slice(0, 5)) };
  }, src);
  expect(r.status === 200 && r.type.startsWith('application/pdf') && r.head === '%PDF-', JSON.stringify(r));
  // Another browser (another session) cannot read it.
  const other = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
  const op = await other.newPage();
  const res = await op.goto(new URL(src, url).href);
  expect(res.status() !== 200, 'other session reads the PDF: ' + res.status());
  await other.close();
});

await test('the exports download with their true extensions', async () => {
  for (const [item, ext] of [['.DOC (Word)', '.rtf'], ['.XLS (Excel)', '.xlsx']]) {
    await page.locator('[data-name=frmImpressao] [data-name=btnSalvar]').getByText('Exportar').click();
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByText(item, { exact: true }).click()]);
    const name = download.suggestedFilename();
    expect(name.startsWith('download-rpt_navegador-') && name.endsWith(ext), 'file name: ' + name);
    const bytes = readFileSync(await download.path());
    if (ext === '.rtf') expect(bytes.toString('latin1').startsWith('{\\rtf1'), 'RTF content');
    else expect(bytes.slice(0, 2).toString() === 'PK', 'XLSX content');
  }
});

await test('closing the viewer returns to the form', async () => {
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' });
  await page.locator('[data-name=btnDireto]').click();
  // Print mode: a hidden frame loads the PDF and its window is printed; no viewer shows.
  await page.waitForFunction(() => document.querySelector('iframe.vel-print-frame')?.dataset.printed === '1');
  const src = await page.locator('iframe.vel-print-frame').getAttribute('src');
  expect(/^\/cache\/rpt_navegador-.*\.pdf$/.test(src), 'print frame address: ' + src);
  expect(!(await page.locator('[data-name=frmImpressao]').isVisible()), 'viewer hidden');
});

await context.close();
server.stdin.end();
await new Promise((r) => server.on('exit', r));
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
