// Territorial visits and the consolidated procedures sheet in a real browser on the
// embedded demo: the menu opens Dr. Marina's visits of today; a visit to a household
// picked in the property search is saved and its sheet printed; the menu opens her
// consolidated sheets of today and a new one is saved.
// Usage: node visitas_esus.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900 });
const v = '[data-name=frmESUS_Visitas]';
const p = '[data-name=frmESUS_Producao]';
const celulas = (sel) => page.$$eval(sel, (cs) => cs.map((c) => c.textContent));
const mensagens = [];
const responde = () => answerBoxes(page, { choose: (t) => (mensagens.push(t), 'btnOk') });
const menu = async (item) => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: item }).first().click();
};

await test("a visit to a household picked in the property search is saved and printed", async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'ESF VILA NOVA' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await menu('04.03. Visitas Territoriais');
  await page.waitForFunction((s) => document.querySelectorAll(s).length > 0, `${v} [data-name=dbgLista] .vel-cell`);
  const enderecos = await celulas(`${v} [data-name=dbgLista] .vel-cell`);
  expect(enderecos.includes('RUA SÃO SEBASTIÃO'), "today's visits: " + enderecos);
  expect(!(await page.locator(`${v} [data-name=edMedico] input`).isEditable()), 'the professional filter locked');

  await page.locator(`${v} [data-name=btnIncluir]`).click();
  await settle(page);
  await page.locator(`${v} [data-name=dbcFLG_TIPO_IMOVEL]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Domicílio' }).first().click();
  await settle(page);
  await page.locator(`${v} [data-name=btnBusca_Domicilio]`).click();
  const imovel = page.locator('[data-name=frmPesq_Imovel]');
  await imovel.locator('[data-name=edEndereco] input').fill('RUA SÃO SEBASTIÃO');
  await imovel.locator('[data-name=edEndereco] input').press('Enter');
  await imovel.locator('[data-name=dbgLista] .vel-cell', { hasText: '210' }).first().click();
  await imovel.locator('[data-name=btnok]').click();
  await imovel.waitFor({ state: 'hidden' });
  await settle(page);
  expect((await page.locator(`${v} [data-name=dbeFAMILIA] input`).inputValue()) === '0012', 'the household chosen');
  await page.locator(`${v} [data-name=dbxFLG_PERIODICA] input`).check();
  await settle(page);
  await page.locator(`${v} [data-name=btnSalvar]`).click();
  await responde();
  expect(mensagens.at(-1) === 'Registro salvo com sucesso!', 'saved: ' + mensagens);

  await page.locator(`${v} [data-name=btnFicha]`).click();
  const viewer = page.locator('[data-name=frmImpressao] iframe');
  await viewer.waitFor();
  const src = await viewer.getAttribute('src');
  const pdf = await page.evaluate(async (u) => (await (await fetch(u)).text()).slice(0, 5), src);
  expect(pdf === '%PDF-', 'a PDF: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
  await page.locator(`${v} [data-name=btnSair]`).click();
  await page.locator(v).waitFor({ state: 'hidden' });
});

await test("a consolidated procedures sheet is saved", async () => {
  await menu('04.05. Produção Consolidada');
  await page.waitForFunction((s) => document.querySelectorAll(s).length > 0, `${p} [data-name=dbgLista] .vel-cell`);
  await page.locator(`${p} [data-name=btnIncluir]`).click();
  await settle(page);
  await page.locator(`${p} [data-name=dbeFP_Q_AFPA] input`).fill('5');
  await page.locator(`${p} [data-name=dbeFP_Q_AFPA] input`).press('Tab');
  await settle(page);
  await page.locator(`${p} [data-name=btnSalvar]`).click();
  await responde();
  expect(mensagens.at(-1) === 'Registro salvo com sucesso!', 'saved: ' + mensagens);
  await page.locator(`${p} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.waitForFunction((s) => document.querySelectorAll(s).length >= 10, `${p} [data-name=dbgLista] .vel-cell`);
});

await finish();
