// Browser test of the prescription area's registers on the demo: the posology and
// other-medicine registers open from the main menu, a new medicine starts active
// (its box says so in green), and two other medicines are merged from the list.
// Usage: node receitas.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';
const url = await startServer(process.argv[2], { pattern: /Início \(usuário 1\): (\S+)/, env: { VEL_BANCO_PASTA: tempDir('x'), VEL_SERVIDOR_PORTA: '0' } });
const { page } = await openBrowser({ width: 1300, height: 850 });
await page.goto(url);
await page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="1"][data-col="1"]').dblclick();
await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
const abre = async (texto) => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02. Tabelas Auxiliares' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: texto }).click();
};
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().textContent();
await test('posologies', async () => {
  await abre('01.02.13. Posologias');
  const f = '[data-name=frmPosologia]';
  await page.locator(f).waitFor();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]`).waitFor();
  expect((await page.locator(`${f} [data-name=lblRegistro]`).textContent()).endsWith('/7'), 'the seeded posologies listed');
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'detached' });
});
await test('other medicines', async () => {
  await abre('01.02.12. Outros Medicamentos');
  const f = '[data-name=frmOutros_Medicamentos]';
  await page.locator(f).waitFor();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  const cell = (r, c) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${r}"][data-col="${c}"]`);
  await cell(0, 1).waitFor();
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.locator(`${f} [data-name=dbcFLG_ATIVO]`, { hasText: 'Medicamento Ativo' }).waitFor();
  const cor = await page.locator(`${f} [data-name=dbcFLG_ATIVO]`).evaluate((e) => getComputedStyle(e).color);
  expect(cor === 'rgb(0, 128, 0)', 'active in green: ' + cor);
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  // Unificar with one row: help; with two: question.
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.locator(`${f} [data-name=edPesquisa] input`).fill('OMEPRAZOL');
  await page.locator(`${f} [data-name=edPesquisa] input`).press('Enter');
  await cell(1, 1).waitFor();
  await cell(0, 1).click();
  await page.locator(`${f} [data-name=btnUnificar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  expect((await message()).includes('você precisa escolher dois medicamentos!'), 'the steps for one row');
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  // The two rows are chosen once the box is gone and each click is answered, as a
  // user sees them chosen before going on.
  await settle(page);
  await cell(0, 1).click();
  await settle(page);
  await cell(1, 1).click({ modifiers: ['Control'] });
  await settle(page);
  await page.locator(`${f} [data-name=btnUnificar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').waitFor();
  expect((await message()).includes('2-OMEPRAZOL 20 MG com 1 referência(s)'), 'the question names the replaced one');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.waitForFunction(() => [...document.querySelectorAll('[data-name=lblMensagem]')].some((e) => e.textContent.startsWith('Unificação realizada')));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/1', `${f} [data-name=lblRegistro]`);
  expect((await cell(0, 1).textContent()) === 'OMEPRAZOL 20MG CAPSULA', 'the kept one is the only one left');
});
await finish();
