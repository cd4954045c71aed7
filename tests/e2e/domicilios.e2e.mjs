// The family maintenance screen in a real browser on the embedded demo: opened from
// its menu at the family-health unit, a household listed and edited, a member added
// through the patient search and made the responsible, the save, the record printed.
// Usage: node domicilios.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1300, height: 900 });
const frm = (name) => page.locator(`[data-name=frmDomicilio] [data-name=${name}]`);
const cell = (grid, row, col) => frm(grid).locator(`.vel-cell[data-row="${row}"][data-col="${col}"]`);
const colTexts = (grid, col) =>
  page.$$eval(`[data-name=frmDomicilio] [data-name=${grid}] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));

await test('the menu entry opens the screen held to the unit segment and area', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="0"][data-col="1"]');
  await unidade.waitFor();
  expect((await unidade.textContent()) === 'ESF VILA NOVA', 'the family-health unit first');
  await unidade.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01. Pacientes' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Domicílios' }).first().click();
  await frm('edMicroArea').waitFor();
  expect((await frm('edSegmento').locator('input').inputValue()) === '01', 'segment of the unit');
  expect((await frm('edArea').locator('input').inputValue()) === '0001', 'area of the unit');
});

await test('the list, a member added through the search, the responsible and the save', async () => {
  await frm('edMicroArea').locator('input').fill('03');
  await frm('btnPesquisa').click();
  await cell('dbgLista', 2, 3).waitFor();
  await cell('dbgLista', 1, 1).dblclick();
  await frm('btnAlterar').click();
  await frm('pgcCadastro').locator('vaadin-tab').nth(2).click();
  await frm('sbMembros_Incluir').click();
  const pesquisa = page.locator('[data-name=frmPesq_Paciente]');
  await pesquisa.locator('[data-name=edConteudo] input').fill('OSVALDO RIBEIRO');
  await pesquisa.locator('[data-name=btnPesquisa]').click();
  await pesquisa.locator('[data-name=dbgLista] .vel-cell', { hasText: 'OSVALDO RIBEIRO DUTRA' }).first().dblclick();
  await page.waitForFunction(() => [...document.querySelectorAll('[data-name=frmDomicilio] [data-name=dbgMembros] .vel-cell[data-col="1"]')]
    .some((c) => c.textContent.includes('OSVALDO')));
  const nomes = await colTexts('dbgMembros', 1);
  const i = nomes.findIndex((t) => t.includes('OSVALDO'));
  await cell('dbgMembros', i, 1).click();
  await page.keyboard.press('F4');
  await page.waitForFunction((r) => document.querySelector(
    `[data-name=frmDomicilio] [data-name=dbgMembros] .vel-cell[data-row="${r}"][data-col="2"]`)?.textContent === 'S', i);
  await frm('btnSalvar').click();
  const msg = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await msg.waitFor();
  expect((await msg.textContent()) === 'Alterações Salvas com sucesso!', 'saved: ' + (await msg.textContent()));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
});

await test('the record prints into the viewer', async () => {
  await frm('btnImprimir').click();
  const pdf = page.locator('[data-name=frmImpressao] [data-name=fmeRelatorio]');
  await pdf.waitFor();
  const src = await pdf.getAttribute('src');
  expect(/^\/cache\/domicilio-.*\.pdf$/.test(src), 'the PDF of the print: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
});

await finish();
