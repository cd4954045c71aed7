// The consulting room on a fresh embedded demo, as its administrator (the first
// start link) finds it: the side menu's "Consultório" opens Dr. Marina's room with
// today's sheets of UBS CENTRO, the signed sheet marked by its protocol picture.
// Usage: node consultorio.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-consultorio-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const form = '[data-name=frmConsultorio]';
const cells = (col) =>
  page.$$eval(`${form} [data-name=dbgEspera] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));

await test('the side menu opens the consulting room of the linked administrator', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(form, { hasText: '.: Consultório' }).first().waitFor();
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'no refusal of the unlinked user');
});

await test('today\'s sheets of Dr. Marina, the signed one with its protocol picture', async () => {
  // The whole day, whatever the time the test runs at (the shift starts as the current one).
  await page.$eval(`${form} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  await page.waitForFunction(
    (f) => [...document.querySelectorAll(`${f} [data-name=dbgEspera] .vel-cell[data-col="2"]`)].some((c) => c.textContent === '9'),
    form);
  const fichas = await cells(2);
  expect(fichas.includes('6') && fichas.includes('7'), 'open and triaged sheets: ' + JSON.stringify(fichas));
  const linha = fichas.indexOf('9');
  const img = await page.$eval(`${form} [data-name=dbgEspera] .vel-cell[data-row="${linha}"][data-col="0"] img`,
                               (i) => i.getAttribute('src'));
  expect(img.endsWith('protocolo.svg'), 'signed sheet picture: ' + img);
});

await finish();
