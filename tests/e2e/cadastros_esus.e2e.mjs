// The agents' registrations browser in a real browser on the embedded demo: opened
// from its menu at the family-health unit by the demo user, whose professional is
// the agent of micro-area 01 (the agent bar), a patient included into that
// micro-area and removed again, and the Coelho scale of a household recounted and saved.
// Usage: node cadastros_esus.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900 });
const b = '[data-name=frmESUS_Cadastros]';
const cells = (grid, col) => page.$$eval(`${b} [data-name=${grid}] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));

await test("the menu opens the browser on the user's own micro-area", async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="0"][data-col="1"]');
  await unidade.waitFor();
  await unidade.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.01. Fichas de Cadastro' }).first().click();
  await page.locator(`${b} [data-name=lblMEDICO_NOME]`).waitFor();
  expect(!(await page.locator(`${b} [data-name=cbAgentes]`).isVisible()), 'the agent bar, not the list');
  expect((await page.locator(`${b} [data-name=edINE]`).textContent()) === '0001234567', 'the INE');
  await page.waitForFunction((s) => document.querySelectorAll(s).length > 0, `${b} [data-name=dbgFamilias] .vel-cell[data-col="1"]`);
  const micros = await cells('dbgFamilias', 1);
  expect(micros.length > 0 && micros.every((m) => m === '01'), 'micro-area 01 only: ' + micros);
});

await test('a patient included into the micro-area and removed again', async () => {
  await page.locator(`${b} vaadin-tab`, { hasText: 'Cadastro Individual' }).click();
  await page.locator(`${b} [data-name=btnIncluir2]`).click();
  const pesquisa = page.locator('[data-name=frmPesq_Paciente]');
  await pesquisa.locator('[data-name=edConteudo] input').fill('PAULO HENRIQUE MOREIRA');
  await pesquisa.locator('[data-name=edConteudo] input').press('Enter');
  await pesquisa.locator('[data-name=dbgLista] .vel-cell', { hasText: 'PAULO HENRIQUE MOREIRA' }).first().dblclick();
  const ficha = page.locator('[data-name=frmESUS_Cadastro_Individual]');
  await ficha.locator('[data-name=dbeNOME]').waitFor();
  await ficha.locator('[data-name=btnSalvar]').click();
  await answerBoxes(page, { choose: (t) => (t.includes('Deseja continuar') ? 'btnSim' : 'btnOk') });
  await ficha.waitFor({ state: 'detached' });
  // The list shows its first page: the name filter finds him.
  await page.locator(`${b} [data-name=edPaciente] input`).fill('PAULO HENRIQUE');
  await page.locator(`${b} [data-name=btnFiltrar2]`).click();
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === 'PAULO HENRIQUE MOREIRA'),
    `${b} [data-name=dbgPacientes] .vel-cell[data-col="4"]`);
  const nomes = await cells('dbgPacientes', 4);
  const row = nomes.indexOf('PAULO HENRIQUE MOREIRA');
  await page.locator(`${b} [data-name=dbgPacientes] .vel-cell[data-row="${row}"][data-col="4"]`).click();
  await page.locator(`${b} [data-name=btnExcluir2]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.waitForFunction((s) => ![...document.querySelectorAll(s)].some((c) => c.textContent === 'PAULO HENRIQUE MOREIRA'),
    `${b} [data-name=dbgPacientes] .vel-cell[data-col="4"]`);
});

await test('the Coelho scale of a household recounted and saved', async () => {
  await page.locator(`${b} vaadin-tab`, { hasText: 'Domicílios e Territórios' }).click();
  await page.locator(`${b} [data-name=dbgFamilias] .vel-cell[data-row="0"][data-col="2"]`).click();
  await page.locator(`${b} [data-name=btnMais]`).click();
  await page.locator('.vel-menu div', { hasText: 'Escala de Coelho' }).first().click();
  const c = page.locator('[data-name=frmCadatro_Domiciliar_Coelho]');
  await c.locator('[data-name=btnAtualizar]').waitFor();
  await c.locator('[data-name=btnAtualizar]').click();
  await settle(page);
  const score = await c.locator('[data-name=lblScore]').textContent();
  expect(/^\d+$/.test(score), 'a score: ' + score);
  await c.locator('[data-name=btnok]').click();
  await c.waitFor({ state: 'detached' });
});

await test("the household's families report, opened by Imprimir with its territory, in the viewer", async () => {
  await page.locator(`${b} [data-name=dbgFamilias] .vel-cell[data-row="0"][data-col="2"]`).click();
  await page.locator(`${b} [data-name=btnImprimir1]`).click();
  const r = page.locator('[data-name=frmRel_Familias]');
  await r.locator('[data-name=btnImprimir]').waitFor();
  await settle(page);
  expect(!(await r.locator('[data-name=cbTODOS] input').isChecked()), 'every family is no longer ticked');
  const seg = await r.locator('[data-name=edSEGMENTO_DE] input').inputValue();
  expect(seg !== '' && seg === (await r.locator('[data-name=edSEGMENTO_ATE] input').inputValue()), 'the segment: ' + seg);
  await r.locator('[data-name=cbMODELO]').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Relação com Membros' }).first().click();
  await settle(page);
  await r.locator('[data-name=btnImprimir]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(/^\/cache\/rpt_rel_familias_membros-.*\.pdf$/.test(src), 'the PDF: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
  await r.locator('[data-name=btnCancelar]').click();
  await r.waitFor({ state: 'hidden' });
});

await finish();
