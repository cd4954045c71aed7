// The services register in a real browser on the embedded demo: a new service with
// its group picked in the groups register and two items typed in place, saved and
// read back; then the laboratory exams imported from the "Importar" menu and their
// services found in the list.
// Usage: node servicos.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-servicos-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmServicos]';
const input = (name) => page.locator(`${f} [data-name=${name}] input`).first();
const textos = (grade, col) =>
  page.$$eval(`${f} [data-name=${grade}] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent.trim()));
async function fill(name, v) {
  await input(name).fill(v);
  await input(name).press('Tab');
  await settle(page);
}
async function item(linha, texto) {
  await page.locator(`${f} [data-name=sbItem_Incluir]`).click();
  await settle(page);
  await page.locator(`${f} [data-name=dbgItens] .vel-cell[data-row="${linha}"][data-col="0"]`).locator('xpath=..').dblclick();
  const editor = page.locator(`${f} .vel-cell-editor`);
  await editor.waitFor();
  await editor.fill(texto);
  await editor.press('Enter');
  await settle(page);
}

await test('a service with its group and two items', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02. Tabelas Auxiliares' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02.04. Serviços' }).click();
  await page.locator(f, { hasText: '.: Cadastro de Serviços (Análise, Radiologia, etc...)' }).first().waitFor();

  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await input('dbeDE_SERVICO').waitFor();
  await fill('dbeDE_SERVICO', 'perfil tireoidiano');
  // The group from the groups register: the row it is left on comes back.
  const g = '[data-name=frmGrupo_Servico]';
  await page.locator(`${f} [data-name=btnBuscaGrupo]`).click();
  await page.locator(`${g} [data-name=btnPesquisa]`).click();
  await page.locator(`${g} [data-name=dbgLista] .vel-cell`, { hasText: 'LABORATÓRIO' }).first().click();
  await settle(page);
  await page.locator(`${g} [data-name=btnSair]`).click();
  await page.locator(g).waitFor({ state: 'hidden' });
  await settle(page);
  expect((await input('dbeDE_GRUPO_SERVICO').inputValue()) === 'LABORATÓRIO', 'the group picked');

  await page.locator(`${f} [data-name=pgcServico] vaadin-tab`, { hasText: 'Composição' }).click();
  await item(0, 'tsh');
  await item(1, 't4 livre');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const caixas = await answerBoxes(page);
  expect(caixas.at(-1) === 'Registro salvo com sucesso!', 'saved: ' + JSON.stringify(caixas));
  // Read back from the database: the items in upper case, the list with its group.
  await page.waitForFunction((s) => {
    const t = [...document.querySelectorAll(`${s} [data-name=dbgItens] .vel-cell`)].map((c) => c.textContent.trim());
    return t.includes('TSH') && t.includes('T4 LIVRE');
  }, f);
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await settle(page);
  const nomes = await textos('dbgLista', 1), grupos = await textos('dbgLista', 2);
  const i = nomes.indexOf('PERFIL TIREOIDIANO');
  expect(i >= 0 && grupos[i] === 'LABORATÓRIO', 'listed with its group: ' + JSON.stringify([nomes, grupos]));
});

await test('the laboratory exams imported, then their services listed', async () => {
  await fill('edNome', '');
  await page.locator(`${f} [data-name=btnImportar]`).click();
  await page.locator('.vel-menu div', { hasText: 'Exames do Módulo Laboratório' }).click();
  const l = '[data-name=frmImporta_Exames_Lab]';
  await page.locator(l, { hasText: '.: Importação de Exames do módulo Laboratório' }).first().waitFor();
  await page.locator(`${l} [data-name=dbgLista] .vel-cell`, { hasText: 'CREATININA' }).first().waitFor();
  await page.locator(`${l} [data-name=btnIniciar]`).click();
  const caixas = await answerBoxes(page);
  expect(caixas.includes('Exames importados com sucesso!'), 'the end: ' + JSON.stringify(caixas));
  await page.locator(l).waitFor({ state: 'hidden' });
  for (const nome of ['CREATININA', 'TRIGLICERÍDEOS']) {
    await fill('edNome', nome.slice(0, 6));
    await input('edNome').press('Enter');
    await settle(page);
    const nomes = await textos('dbgLista', 1);
    expect(nomes.includes(nome), nome + ' listed: ' + JSON.stringify(nomes));
  }
});

await finish();
