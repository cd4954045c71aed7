// The reception desk in a real browser on the embedded demo: the waiting room of
// UBS CENTRO of today from the menu, its rows, colours and counters.
// Usage: node recepcao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-recepcao-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const form = '[data-name=frmRecepcao]';
const cell = (row, col) => page.locator(`${form} [data-name=dbgEspera] .vel-cell[data-row="${row}"][data-col="${col}"]`);

await test('Recepção opens from its menu with the waiting room of today', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Recepção' }).first().click();
  await page.locator(form, { hasText: '.: Recepção' }).first().waitFor();
  await page.locator(`${form} [data-name=btnAtualizar]`).waitFor();
  // The whole day, whatever the time the test runs at.
  await page.$eval(`${form} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  await page.waitForFunction(() =>
    document.querySelectorAll('[data-name=frmRecepcao] [data-name=dbgEspera] .vel-cell[data-col="3"]').length === 4);
  const fichas = await page.$$eval(`${form} [data-name=dbgEspera] .vel-cell[data-col="3"]`, (cs) => cs.map((c) => c.textContent));
  expect(JSON.stringify(fichas) === JSON.stringify(['6', '7', '8', '9']), 'today: ' + JSON.stringify(fichas));
  const pacientes = await page.locator(`${form} [data-name=lblPacientes]`).textContent();
  expect(pacientes === 'Pacientes: 4', 'counter: ' + pacientes);
  // 7 urgent (yellow), 9 not urgent (aqua), the absent 8 in grey.
  const cores = await page.$$eval(`${form} [data-name=dbgEspera] .vel-cell[data-col="5"]`, (cs) =>
    cs.map((c) => [getComputedStyle(c.parentElement).backgroundColor, getComputedStyle(c).color]));
  expect(cores[1][0] === 'rgb(255, 255, 0)' && cores[3][0] === 'rgb(0, 255, 255)', 'risk colours: ' + JSON.stringify(cores));
  expect(cores[2][1] === 'rgb(128, 128, 128)', 'absent in grey: ' + JSON.stringify(cores));
});

await finish();
