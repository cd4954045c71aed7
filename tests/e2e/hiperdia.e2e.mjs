// The HIPERDIA follow-up in a real browser, on the embedded demo: the unit's sheets
// from the menu, a followed sheet opened with its checklists, a dose and an exam
// typed in place, a medicine added through Insert, and the save.
// Usage: node hiperdia.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-hiperdia-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmHiperdia]';
const cell = (grid, row, col) => page.locator(`${f} [data-name=${grid}] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const editor = page.locator(`${f} .vel-cell-editor`);
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent();

await test('the follow-up opens from its menu on the unit sheets of today', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.10. Complementos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.09.01.' }).click();
  await page.locator(f, { hasText: '.: Acompanhamento de Diabéticos e Hipertensos' }).first().waitFor();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await cell('dbgLista', 0, 1).waitFor();
  expect((await page.locator(`${f} [data-name=lblRegistro]`).textContent()).endsWith('/8'), 'eight sheets today (two of them the dentist\'s, two of the eye clinic)');
});

await test('a followed sheet: stored doses and exams on the checklists, edited in place, saved', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('1');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmHiperdia] [data-name=lblRegistro]')?.textContent === '1/1');
  await page.locator(`${f} [data-name=btnLancamentos]`).click();
  await cell('dbgMedicamentos', 2, 1).waitFor();
  expect((await cell('dbgMedicamentos', 2, 1).textContent()) === '2', 'the stored dose of losartan');
  expect((await cell('dbgExames', 0, 2).textContent()) === '168 MG/DL', 'the stored glycaemia');
  // A dose typed on the first medicine: the editor opens on the key typed.
  await cell('dbgMedicamentos', 0, 1).click();
  await page.keyboard.press('1');
  await editor.waitFor();
  await page.keyboard.press('Enter');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmHiperdia] [data-name=dbgMedicamentos] .vel-cell[data-row="0"][data-col="1"]')?.textContent === '1');
  // An exam's date by a double click.
  await cell('dbgExames', 2, 1).locator('..').dblclick();  // an empty cell: its content box
  await editor.waitFor();
  await editor.fill('10/12/2026');
  await editor.press('Tab');
  // The date's answer draws the row anew, before or after Tab opened the result's
  // editor: that editor stays open on its cell either way.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmHiperdia] [data-name=dbgExames] .vel-cell[data-row="2"][data-col="1"]')?.textContent === '10/12/2026');
  await page.waitForFunction(() => {
    const ed = document.querySelector('[data-name=frmHiperdia] [data-name=dbgExames] .vel-cell-editor');
    const span = ed?.parentElement?.querySelector(':scope > .vel-cell');
    return ed && document.activeElement === ed && span?.dataset.row === '2' && span?.dataset.col === '2';
  });
  await editor.fill('190 MG/DL');
  await editor.press('Enter');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmHiperdia] [data-name=dbgExames] .vel-cell[data-row="2"][data-col="2"]')?.textContent === '190 MG/DL');
  // Insert on the medicines: the register inserts one and the checklist takes it.
  await cell('dbgMedicamentos', 0, 0).click();
  await page.keyboard.press('Insert');
  const r = '[data-name=frmHD_Medicamentos]';
  await page.locator(`${r} [data-name=dbeCodigo] input`).waitFor();
  await page.locator(`${r} [data-name=dbeCodigo] input`).fill('9');
  await page.locator(`${r} [data-name=dbeCodigo] input`).press('Tab');
  await page.locator(`${r} [data-name=dbeDescricao] input`).fill('atenolol 50 mg');
  await page.locator(`${r} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'the medicine saved');
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  await page.locator(r).waitFor({ state: 'detached' });
  await page.waitForFunction(() => [...document.querySelectorAll('[data-name=frmHiperdia] [data-name=dbgMedicamentos] .vel-cell[data-col="0"]')]
    .some((c) => c.textContent === 'ATENOLOL 50 MG'));
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'the follow-up saved: ' + (await message()));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  // Back in the list, the sheet followed.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmHiperdia] [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img')?.getAttribute('src')?.endsWith('/checked.svg'));
});

await finish();
