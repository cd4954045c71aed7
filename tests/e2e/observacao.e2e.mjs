// The observation screen in a real browser on the embedded demo: opened from its
// menu with yesterday's observations of UBS CENTRO, a sheet of today put in
// observation with a bed through the sheet search, discharged and reversed.
// Usage: node observacao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
  // The discharge takes the present hour, which may not come before the sheet's: the
  // demo's sheets of today that are dated later than now (a run after midnight) are
  // moved to the start of the day.
  sql: "UPDATE FICHAATENDIMENTO SET HORA = '00:00' WHERE DATA = CURRENT_DATE AND HORA > CURRENT_TIME;",
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const form = '[data-name=frmObservacao]';
const cells = (col) => page.$$eval(`${form} [data-name=dbgLista] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));
async function ok(texto) {
  const m = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await m.waitFor();
  const t = await m.textContent();
  expect(t.includes(texto), `message "${texto}": ${t}`);
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
}

await test('the menu opens the observations of yesterday and today', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.09. Observação' }).click();
  await page.locator(form).waitFor();
  await page.locator(`${form} [data-name=btnPesquisa]`).click();
  await page.locator(`${form} [data-name=dbgLista] .vel-cell[data-row="1"][data-col="0"]`).waitFor();
  const fichas = await cells(0);
  expect(JSON.stringify(fichas) === JSON.stringify(['31', '30']), 'observations: ' + JSON.stringify(fichas));
  const permanencia = await cells(10);
  expect(permanencia[1] === '?' && /^\d\dD \d\dH \d\dM/.test(permanencia[0]), 'length of stay: ' + JSON.stringify(permanencia));
  await shot('1-lista');
});

await test('a sheet of today goes into observation with a bed, is discharged and reversed', async () => {
  await page.locator(`${form} [data-name=btnIncluir]`).click();
  const pesq = '[data-name=frmPesq_FichaAtendimento]';
  await page.locator(`${pesq} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"]`).waitFor();
  const nficha = (await page.locator(`${pesq} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"]`).textContent()).trim();
  await page.locator(`${pesq} [data-name=btnok]`).click();
  const leito = page.locator(`${form} [data-name=dbeCD_LEITO] input`).first();
  await leito.waitFor();
  await leito.fill('102');
  await leito.press('Tab');
  await shot('2-leito');
  await page.locator(`${form} [data-name=btnSalvar]`).click();
  await ok('Registro salvo com sucesso!');
  await page.locator(`${form} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.locator(`${form} [data-name=dbgLista] .vel-cell[data-col="0"]`, { hasText: new RegExp(`^${nficha}$`) }).waitFor();
  await page.locator(`${form} [data-name=dbgLista] .vel-cell[data-col="0"]`, { hasText: new RegExp(`^${nficha}$`) }).click();
  await page.locator(`${form} [data-name=btnAlta]`).click();
  await page.locator(`${form} [data-name=btnSalvar]:not([disabled])`).waitFor();
  await page.locator(`${form} [data-name=btnSalvar]`).click();
  await ok('Registro salvo com sucesso!');
  await page.locator(`${form} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  const linha = page.locator(`${form} [data-name=dbgLista] .vel-cell[data-col="0"]`, { hasText: new RegExp(`^${nficha}$`) });
  await linha.click();
  await shot('3-alta');
  await page.locator(`${form} [data-name=btnEstornar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  // Out of the list again: the two observations of the demo remain.
  await page.locator(`${form} [data-name=lblRegistro]`, { hasText: /\/2$/ }).waitFor();
  await shot('4-estorno');
});

await finish();
