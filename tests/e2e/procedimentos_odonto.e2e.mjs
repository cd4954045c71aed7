// A procedure by tooth on a fresh embedded demo, as Dr. Camila the dentist: on
// Cecília's sheet a new tooth row takes its procedure typed in the grid, its tooth
// and two faces from the tooth picker (F8), is repeated three times with F9, and
// after "Salvar" the tab counts the four rows read back.
// Usage: node procedimentos_odonto.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';
import { abreFichaOdonto } from './odonto_apoio.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 23\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-procedimentos-odonto-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1400, height: 1000 });
const f = '[data-name=frmConsulta_Odonto]';
const picker = '[data-name=frmPesq_Dente]';
const shot = process.env.VEL_SHOTS ? (n) => page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : async () => {};
const grade = page.locator(`${f} [data-name=dbgProcDente]`);
const cell = (row, col) => grade.locator(`.vel-cell[data-row="${row}"][data-col="${col}"]`);

await test('a tooth row with two faces from the picker, repeated three times and saved', async () => {
  await abreFichaOdonto(page, link, 3402, f);
  await settle(page);
  expect((await answerBoxes(page)).length === 0, 'the sheet opens without a message');
  expect((await page.locator(`${f} vaadin-tab`, { hasText: 'por Dente (' }).textContent()).includes('por Dente (0)'),
         'no tooth row yet');

  await page.locator(`${f} [data-name=sbProcPorDente_Incluir]`).click();
  await cell(0, 2).waitFor({ state: 'attached' });
  await cell(0, 2).locator('xpath=..').dblclick();
  const editor = page.locator(`${f} .vel-cell-editor`);
  await editor.waitFor();
  await editor.fill('0307010031');
  await editor.press('Enter');
  await settle(page);
  await cell(0, 3).filter({ hasText: 'RESTAURAÇÃO DE DENTE PERMANENTE ANTERIOR' }).waitFor();

  // F8: tooth 36 on the chart, distal and occlusal.
  await cell(0, 3).click();
  await page.keyboard.press('F8');
  await page.locator(picker).waitFor();
  await page.locator(`${picker} [data-name=dbgOdontograma] .vel-cell[data-row="3"][data-col="13"]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === 'DENTE 36', `${picker} [data-name=dbtDE_DENTE]`);
  await page.locator(`${picker} [data-name=btnD]`).click();
  await page.locator(`${picker} [data-name=btnO]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === 'DO', `${picker} [data-name=lblSelecionadas]`);
  expect((await page.locator(`${picker} [data-name=lblDescricao]`).textContent()) === 'Distal,Oclusal', 'the faces named');
  await shot('dente');
  await page.locator(`${picker} [data-name=btnok]`).click();
  await page.locator(picker).waitFor({ state: 'hidden' });
  await cell(0, 0).filter({ hasText: '36' }).waitFor();
  expect((await cell(0, 1).textContent()) === 'DO', 'the faces written');

  // F9 with 3: three more rows of 36 with the procedure, without faces.
  await cell(0, 3).click();
  await page.keyboard.press('F9');
  const rep = '[data-name=frmInputProcedimento]';
  await page.locator(rep).waitFor();
  await page.locator(`${rep} [data-name=edProcedimento] input`).fill('3');
  await page.locator(`${rep} [data-name=btnOK]`).click();
  await page.locator(rep).waitFor({ state: 'hidden' });
  await cell(3, 0).filter({ hasText: '36' }).waitFor();
  expect((await cell(3, 1).textContent()) === '', 'a copy without faces');
  expect((await cell(3, 2).textContent()) === '0307010031', 'a copy with the procedure');
  await shot('repetidos');

  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await settle(page);
  const vistas = await answerBoxes(page);
  expect(vistas.length === 0, 'saved without a message: ' + JSON.stringify(vistas));
  await page.locator(`${f} vaadin-tab`, { hasText: 'por Dente (4)' }).waitFor();
  expect(await page.locator(`${f} vaadin-tab`, { hasText: 'Outros (1)' }).count() === 1, 'the mouth row kept');
  await shot('salvo');
});

await finish();
