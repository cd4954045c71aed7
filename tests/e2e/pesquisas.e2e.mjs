// Browser test of the generic search dialog: a search that finds nothing, "Novo"
// registering the missing row in the register opened over the dialog, the search
// run again with it, and the choice written back into the caller's field.
// Usage: node pesquisas.e2e.mjs <pesquisas_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({});
const dlg = '[data-name=frmPesquisa_Simples]';
const cell = (row, col) => page.locator(`${dlg} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const text = (sel) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, sel);

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnPesquisar]').waitFor();

await test('the dialog searches, "Novo" registers the missing row and the search finds it', async () => {
  await page.locator('[data-name=btnPesquisar]').click();
  await page.locator(`${dlg} [data-name=edConteudo] input`).waitFor();
  expect((await text(`${dlg} [data-name=pnRecNo]`)) === '0/0', 'counter before the search');
  await page.locator(`${dlg} [data-name=edConteudo] input`).fill('febre');
  await page.locator(`${dlg} [data-name=edConteudo] input`).press('Enter');
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '0/0', `${dlg} [data-name=pnRecNo]`);
  await page.locator(`${dlg} [data-name=btnnovo]`).click();
  const cad = '[data-name=frmTesteCadastroCID]';
  await page.locator(`${cad} [data-name=edCodigo] input`).waitFor();
  await page.locator(`${cad} [data-name=edCodigo] input`).fill('R50');
  await page.locator(`${cad} [data-name=edNome] input`).fill('FEBRE DE ORIGEM DESCONHECIDA');
  await page.locator(`${cad} [data-name=edNome] input`).press('Tab');
  await page.locator(`${cad} [data-name=btnSalvar]`).click();
  await page.locator(cad).waitFor({ state: 'hidden' });
  await cell(0, 0).waitFor();
  expect((await cell(0, 0).textContent()) === 'R50', 'the new row is listed');
  expect((await text(`${dlg} [data-name=pnRecNo]`)) === '1/1', 'counter after the search again');
});

await test('a double click chooses the row and the field takes its code', async () => {
  await cell(0, 1).dblclick();
  await page.waitForFunction(() => document.querySelector('[data-name=lblCid]')?.textContent === 'R50');
  expect(!(await page.locator(dlg).isVisible()), 'the dialog closed');
});

await finish();
