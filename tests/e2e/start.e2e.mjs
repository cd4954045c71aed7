// The start link in a real browser: the velantrio program on fresh embedded
// databases, opened as the suite's main module opens it, and without a user.
// Usage: node start.e2e.mjs <velantrio program>
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(process.env.VEL_NODE_MODULES + '/');
const { chromium } = require('playwright-core');

const dbs = mkdtempSync(join(tmpdir(), 'vel-start-db-'));
const server = spawn(process.argv[2], [], {
  stdio: ['pipe', 'pipe', 'inherit'],
  env: { ...process.env, VEL_BANCO_PASTA: dbs, VEL_SERVIDOR_PORTA: '0' },
});
const link = await new Promise((resolve, reject) => {
  let out = '';
  server.stdout.on('data', (d) => {
    out += d;
    const m = /Início \(usuário 2\): (\S+)/.exec(out);
    if (m) resolve(m[1]);
  });
  server.on('exit', () => reject(new Error('server ended:\n' + out)));
  setTimeout(() => reject(new Error('server did not start:\n' + out)), 60000);
});
const base = link.replace(/\/\?user=.*$/, '');

const profile = mkdtempSync(join(tmpdir(), 'vel-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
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

await test('the start link opens the main form with the user', async () => {
  await page.goto(link);
  await page.waitForFunction(() =>
    document.querySelector('[data-name=lblUsuario]')?.textContent === 'Usuário: MARINA ALVES PEREIRA');
});

await test('without the user parameter the session ends with its message', async () => {
  const other = await context.newPage();
  await context.clearCookies();
  await other.goto(base + '/?x=1');
  await other.waitForFunction(() => document.body.innerText.includes(
    'O módulo Velantrio só poderá ser executado pelo módulo principal! Sessão da Web encerrada...'));
  await other.close();
});

await context.close();
server.kill('SIGTERM');
await new Promise((r) => server.on('exit', r));
rmSync(profile, { recursive: true, force: true });
rmSync(dbs, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
