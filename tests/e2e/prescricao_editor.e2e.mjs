// Browser test of the consulting room's prescription for administration, opened by a
// stand-in of the consultation screen on today's demo sheet: 3 doses 8 hours apart from
// 20:00 on the 31st previewed as 20:00, then 04:00 and 12:00 of the 1st, and saved.
// Usage: node prescricao_editor.e2e.mjs <receitas_test_server program> [screenshot folder]
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const shots = process.argv[3];
const { page } = await openBrowser({ width: 1300, height: 900 });
const f = '[data-name=frmConsulta_Prescricao]';
const cell = (row, col) => page.locator(`${f} [data-name=dbgCronograma] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const input = (name) => page.locator(`${f} [data-name=${name}] input`);

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnPrescricao]').waitFor();

await test('the preview of three doses across the month end, then the save', async () => {
  await page.locator('[data-name=btnPrescricao]').click();
  await page.locator(f).waitFor();
  await input('dbeCADPRO').fill('001.002.001');
  await input('dbeCADPRO').press('Tab');
  await input('dbdDT_INICIO').fill('31/05/2026');
  await input('dbdDT_INICIO').press('Tab');
  await input('dbeHR_INICIO').fill('20:00');
  await input('dbeHR_INICIO').press('Tab');
  await input('dbeREPETIR').fill('3');
  await input('dbeREPETIR').press('Tab');
  await page.locator(`${f} [data-name=dbeINTERVALO]`).waitFor();
  await input('dbeINTERVALO').fill('8');
  await input('dbeINTERVALO').press('Tab');
  await page.locator(`${f} [data-name=btnGerar]`).click();
  await cell(2, 0).waitFor();
  const linhas = [];
  for (let r = 0; r < 3; ++r) linhas.push(`${(await cell(r, 0).textContent()).trim()} ${(await cell(r, 1).textContent()).trim()}`);
  expect(JSON.stringify(linhas) === JSON.stringify(['31/05/2026 20:00:00', '01/06/2026 04:00:00', '01/06/2026 12:00:00']),
         'the preview: ' + JSON.stringify(linhas));
  expect((await cell(0, 2).textContent()).includes('PARACETAMOL 500 MG'), 'the product in the preview');
  if (shots) await page.screenshot({ path: `${shots}/hE-prescricao-editor.png` });
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
  expect((await page.locator('[data-name=lblResultado]').textContent()).includes('salvo'), 'saved');
});

await finish();
