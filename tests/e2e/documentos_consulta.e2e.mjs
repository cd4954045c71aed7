// Browser test of the consultation's documents, opened by a stand-in of the
// consultation screen: the LME editor's medicines grid filled through the name
// lookup (typing part of the name filters the procedures "06"), the quantities and
// the save; the demo's six-month request with its columns; its print in the viewer;
// an orientation from a model with its tags replaced, saved, and one printed.
// Usage: node documentos_consulta.e2e.mjs <documentos_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1300, height: 900 });
const f = '[data-name=frmConsulta_LME]';
const grid = `${f} [data-name=dbgItens]`;
const cell = (row, col) => page.locator(`${grid} .vel-cell[data-row="${row}"][data-col="${col}"]`);

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnNovaLME]').waitFor();

await test('a new LME: a medicine by the name lookup, its quantities, saved', async () => {
  await page.locator('[data-name=btnNovaLME]').click();
  await page.locator(f).waitFor();
  expect((await page.locator(`${f} [data-name=dbeDT_INICIO_LME] input`).inputValue()) === '10/03/2025', 'the sheet date');
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  const nome = page.locator(`${f} [data-name=dblNOME] input`);
  await nome.click();
  await nome.fill('ADALIM');
  await page.locator('vaadin-combo-box-item', { hasText: 'ADALIMUMABE 40 MG' }).first().click();
  await page.locator(`${f} [data-name=dbeQTD] input`).fill('2');
  await page.locator(`${f} [data-name=dbeQTD] input`).press('Tab');
  await page.locator(`${f} [data-name=dbgItens]`).click();
  await page.keyboard.press('ArrowUp');
  await cell(0, 1).waitFor();
  const texto = (await cell(0, 1).textContent()).trim();
  expect(texto.startsWith('ADALIMUMABE'), 'the chosen medicine in the grid: ' + texto);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
});

await test('the six-month request shows its months and prints in the viewer', async () => {
  await page.locator('[data-name=btnAlterarLME]').click();
  await page.locator(f).waitFor();
  await cell(2, 1).waitFor();
  expect((await page.locator(`${f} [data-name=dbeQTD6]`).isVisible()), 'the sixth month');
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
  await page.locator('[data-name=btnImprimirLME]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  const src = await frame.getAttribute('src');
  expect(src && src.includes('.pdf'), 'a PDF is shown: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
});

await test('an orientation from a model, saved, and one printed', async () => {
  const o = '[data-name=frmConsulta_Orientacao]';
  await page.locator('[data-name=btnNovaOrientacao]').click();
  await page.locator(o).waitFor();
  await page.locator(`${o} [data-name=btnModelos]`).click();
  const m = '[data-name=frmOrientacao_Modelo]';
  await page.locator(m).waitFor();
  await page.locator(`${m} [data-name=btnProximo]`).click();
  await page.locator(`${m} [data-name=btnSair]`).click();
  await page.locator(m).waitFor({ state: 'hidden' });
  const texto = await page.locator(`${o} [data-name=dbmDE_TEXTO] textarea`).inputValue();
  expect(texto.includes('RAIMUNDO NONATO FERREIRA') && !texto.includes('[PACIENTE]'), 'the tags replaced: ' + texto);
  await page.locator(`${o} [data-name=btnSalvar]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
  await page.locator('[data-name=btnImprimirOrientacao]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  expect((await frame.getAttribute('src') || '').includes('.pdf'), 'the orientation in the viewer');
});

await finish();
