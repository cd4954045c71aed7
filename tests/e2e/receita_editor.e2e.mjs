// Browser test of the consulting room's prescription editor, opened by a stand-in
// of the consultation screen: a model from "Opções", an item through "[Insert]",
// "[F2]" (the product search) and "[F7]" (the posology assistant shows it), the save, and
// the saved prescription shown in the report viewer; an item being added shows in the
// grid at once, before it is posted.
// Usage: node receita_editor.e2e.mjs <receitas_test_server program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1300, height: 900 });
const f = '[data-name=frmConsulta_Receita]';
const grid = `${f} [data-name=dbgItens]`;
const cell = (row, col) => page.locator(`${grid} .vel-cell[data-row="${row}"][data-col="${col}"]`);

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnIncluir]').waitFor();

await test('a model from the menu, an item with search and posology, saved', async () => {
  await page.locator('[data-name=btnIncluir]').click();
  await page.locator(f).waitFor();
  expect((await page.locator(`${f} [data-name=dbeCODIGO_RECEITA] input`).inputValue()) === '0000000-0000-0', 'unsaved code');
  // A model first: the menu of "Opções".
  await page.locator(`${f} [data-name=btnOpcoes] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: 'Modelos' }).click();
  const pm = '[data-name=frmPesq_Modelos_Receita]';
  await page.locator(`${pm} [data-name=btnPesquisa]`).click();
  await page.locator(`${pm} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]`).waitFor();
  await page.locator(`${pm} [data-name=btnok]`).click();
  await cell(0, 0).waitFor();
  expect((await cell(0, 3).textContent()).trim() === 'METFORMINA 850 MG', 'the model item: ' + (await cell(0, 3).textContent()));
  // Insert, then F2: the product search.
  await page.locator(`${f} [data-name=btnIncluirItem]`).click();
  await page.locator(`${f} [data-name=btnMedicamento]`).click();
  const ps = '[data-name=frmPesq_Produto_Receita]';
  await page.locator(`${ps} [data-name=edConteudo] input`).fill('AMOXICILINA');
  await page.locator(`${ps} [data-name=edConteudo] input`).press('Enter');
  await page.locator(`${ps} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="2"]`).waitFor();
  await page.locator(`${ps} [data-name=btnok]`).click();
  await page.locator(ps).waitFor({ state: 'hidden' });
  // F7: the assistant writes the text and the quantity.
  await page.locator(`${f} [data-name=sbMed_Posologia]`).click();
  const pa = '[data-name=frmReceita_Posologia]';
  await page.locator(pa).waitFor();
  expect((await page.locator(`${pa} [data-name=dbeDISC1] input`).inputValue()).includes('AMOXICILINA'), 'the item in the assistant');
  await page.locator(`${pa} [data-name=btnCancelar]`).click();
  await page.locator(pa).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
});

await test('the saved prescription in the viewer', async () => {
  await page.locator('[data-name=btnImprimir]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  const src = await frame.getAttribute('src');
  expect(src && src.includes('.pdf'), 'a PDF is shown: ' + src);
});

await test('an item being added shows in the grid at once, with its product, quantity and posology', async () => {
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
  await page.locator('[data-name=btnIncluir]').click();
  await page.locator(`${f} [data-name=btnIncluirItem]`).waitFor();
  await settle(page);
  const linhas = () => page.$$eval(`${grid} .vel-cell[data-col="0"]`, (cs) => cs.map((c) => c.textContent).filter((t) => t));
  expect((await linhas()).length === 0, 'a new prescription has no item: ' + (await linhas()));
  await page.locator(`${f} [data-name=btnIncluirItem]`).click();
  await cell(0, 0).waitFor();
  await page.locator(`${f} [data-name=btnMedicamento]`).click();
  const ps = '[data-name=frmPesq_Produto_Receita]';
  await page.locator(`${ps} [data-name=edConteudo] input`).fill('LOSARTANA');
  await page.locator(`${ps} [data-name=edConteudo] input`).press('Enter');
  await page.locator(`${ps} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="2"]`).waitFor();
  await page.locator(`${ps} [data-name=btnok]`).click();
  await page.locator(ps).waitFor({ state: 'hidden' });
  await answerBoxes(page);
  await page.waitForFunction((s) => document.querySelector(s)?.textContent.includes('LOSARTANA'),
    `${grid} .vel-cell[data-row="0"][data-col="3"]`);
  for (const [name, value] of [['dbeQTD', '30'], ['dbePOSOLOGIA', 'TOMAR 1 COMPRIMIDO AO DIA']]) {
    await page.locator(`${f} [data-name=${name}] input`).fill(value);
    await page.locator(`${f} [data-name=${name}] input`).press('Tab');
    await settle(page);
  }
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === 'TOMAR 1 COMPRIMIDO AO DIA',
    `${grid} .vel-cell[data-row="0"][data-col="6"]`);
  expect((await cell(0, 4).textContent()).trim() === '30', 'the quantity: ' + (await cell(0, 4).textContent()));
  expect((await linhas()).length === 1, 'one item: ' + (await linhas()));
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'cancelado');
});

await finish();
