// Browser test of the register screens: a street typed by its postal code in the
// insert-only street register (the record tab shown without the list tab, the
// service's answer filling the fields), two districts merged from the list, and
// the symptoms register: search, insert, delete and the list printed as a PDF;
// a control of a questionnaire's screen dragged in the layout designer, saved
// and drawn where it was dropped when the designer opens again; a questionnaire
// exported as a download, deleted and imported again from an upload.
// Usage: node cadastros.e2e.mjs <cadastros_test_server program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ downloads: true });
const value = (sel) => page.locator(sel).evaluate((e) => e.value ?? '');
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().textContent();
const okMessage = async () => {
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
};

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnNovaRua]').waitFor();

await test('insert-only street register: the record tab shows and the postal code fills the street', async () => {
  const f = '[data-name=frmLogradouros]';
  await page.locator('[data-name=btnNovaRua]').click();
  // The record tab is the one shown, with its fields, the list tab and its filters are not.
  const cep = page.locator(`${f} [data-name=dbeSIGEP] input`);
  await cep.waitFor();
  expect(await page.locator(`${f} [data-name=dbeNOME]`).isVisible(), 'the name field is shown');
  expect(!(await page.locator(`${f} [data-name=tsVisualizar]`).isVisible()), 'the list tab is not shown');
  expect(!(await page.locator(`${f} [data-name=edNome]`).isVisible()), 'the list filters are not shown');
  await cep.fill('39990-700');
  await cep.press('Tab');
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'RUA DAS HORTENSIAS', `${f} [data-name=dbeNOME]`);
  expect((await value(`${f} [data-name=dbeBAIRRO]`)) === 'JARDIM PRIMAVERA', 'the district from the service');
  expect((await value(`${f} [data-name=dbeMUNICIPIO]`)) === 'SERRA DO VALE', 'the municipality');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'saved');
  await okMessage();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
  expect(!(await page.locator(f).isVisible()), 'the register closed after the save');
});

await test('two districts merged from the list', async () => {
  const f = '[data-name=frmBairros]';
  const cell = (row, col) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
  await page.locator('[data-name=btnBairros]').click();
  await page.locator(`${f} [data-name=edNome] input`).fill('VISTA');
  await page.locator(`${f} [data-name=edNome] input`).press('Enter');
  await cell(1, 1).waitFor();
  const nomes = [await cell(0, 1).textContent(), await cell(1, 1).textContent()];
  expect(nomes.includes('BOA VISTA') && nomes.includes('BELA VISTA'), 'both districts listed: ' + nomes);
  // The first goes, the one clicked last stays.
  await cell(0, 1).click();
  await cell(1, 1).click({ modifiers: ['Control'] });
  await page.locator(`${f} [data-name=btnUnificar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.waitForFunction(() =>
    [...document.querySelectorAll('[data-name=lblMensagem]')].some((e) => e.textContent.startsWith('Bairro unificado')));
  expect((await message()).includes('Substituído pelo: ' + nomes[1]), 'the summary names the staying district');
  await okMessage();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/1', `${f} [data-name=lblRegistro]`);
  expect((await cell(0, 1).textContent()) === nomes[1], 'the staying district is the only one left');
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'detached' });
});

await test('symptoms register: search, insert, print and delete', async () => {
  const f = '[data-name=frmSintoma]';
  const cell = (row, col) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
  const counter = (t) => page.waitForFunction(([s, v]) => document.querySelector(s)?.textContent === v,
                                              [`${f} [data-name=lblRegistro]`, t]);
  await page.locator('[data-name=btnSintomas]').click();
  const busca = page.locator(`${f} [data-name=edPesquisa] input`);
  await busca.fill('dor');
  await busca.press('Enter');
  await cell(0, 1).waitFor();
  const achados = await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`).allTextContents();
  expect(achados.includes('DOR ABDOMINAL'), 'found: ' + achados);
  expect(achados.every((t) => t.includes('DOR')), 'only matches: ' + achados);

  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.locator(`${f} [data-name=dbeDE_SINTOMA] input`).fill('dor no ouvido');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'saved');
  await okMessage();
  await counter(`${achados.length}/${achados.length + 1}`).catch(() => {});
  const lista = await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`).allTextContents();
  expect(lista.includes('DOR NO OUVIDO'), 'the new symptom is listed: ' + lista);

  // The list as a PDF in the viewer.
  await page.locator(`${f} [data-name=btnImprimir]`).click();
  const viewer = page.locator('[data-name=frmImpressao] iframe');
  await viewer.waitFor();
  const src = await viewer.getAttribute('src');
  const pdf = await page.evaluate(async (u) => (await (await fetch(u)).text()).slice(0, 5), src);
  expect(pdf === '%PDF-', 'a PDF: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' });

  // Excluir asks by the description.
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await busca.fill('ouvido');
  await busca.press('Enter');
  await counter('1/1');
  await page.locator(`${f} [data-name=btnExcluir]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().waitFor();
  expect((await message()) === 'Deseja excluir o sintoma DOR NO OUVIDO ?', 'question: ' + (await message()));
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await counter('0/0');
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'detached' });
});

await test('layout designer: a control dragged with the mouse is saved and reloaded where it was dropped', async () => {
  const d = '[data-name=frmCustomizar]';
  const place = (n) => page.evaluate((s) => {
    const e = document.querySelector(s);
    return e ? `${e.style.left},${e.style.top}` : null;
  }, `${d} [data-name=${n}]`);
  await page.locator('[data-name=btnDesenho]').click();
  const edit = page.locator(`${d} [data-name=edtCTM_CIGARROS]`);
  await edit.waitFor();
  expect((await place('edtCTM_CIGARROS')) === '8px,58px', 'stored place: ' + (await place('edtCTM_CIGARROS')));
  await page.locator(`${d} [data-name=btnMovimentar]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.classList.contains('vel-drag'), `${d} [data-name=edtCTM_CIGARROS]`);
  const b = await edit.boundingBox();
  await page.mouse.move(b.x + 10, b.y + 10);
  await page.mouse.down();
  await page.mouse.move(b.x + 70, b.y + 40, { steps: 4 });
  await page.mouse.move(b.x + 130, b.y + 70, { steps: 4 });
  await page.mouse.up();
  expect((await place('edtCTM_CIGARROS')) === '128px,118px', 'dropped at: ' + (await place('edtCTM_CIGARROS')));
  await page.locator(`${d} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().waitFor();
  expect((await message()) === 'Objetos salvos com sucesso!', 'saved');
  await okMessage();
  await page.locator(`${d} [data-name=btnSair]`).click();
  await page.locator(d).waitFor({ state: 'detached' });
  await page.locator('[data-name=btnDesenho]').click();
  await edit.waitFor();
  expect((await place('edtCTM_CIGARROS')) === '128px,118px', 'reloaded at: ' + (await place('edtCTM_CIGARROS')));
  await page.locator(`${d} [data-name=btnSair]`).click();
  await page.locator(d).waitFor({ state: 'detached' });
});

await test('questionnaire exported, deleted and imported again through the browser', async () => {
  const f = '[data-name=frmQuestionario]';
  const d = '[data-name=frmCustomizar]';
  const names = () => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`).allTextContents();
  const menuItem = async (t) => {
    await page.locator(`${f} [data-name=btnExpImp]`).click();
    await page.locator('.vel-menu div', { hasText: t }).click();
  };
  await page.locator('[data-name=btnQuestionarios]').click();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]`).waitFor();
  const [download] = await Promise.all([page.waitForEvent('download'), menuItem('Exportar')]);
  expect(download.suggestedFilename() === 'Ruz_Questionario.7z', 'archive: ' + download.suggestedFilename());
  const arquivo = tempDir('vel-quest-') + '/Ruz_Questionario.7z';
  await download.saveAs(arquivo);
  await okMessage();
  // Its screen cleared and saved, then the questionnaire deleted.
  await page.locator(`${f} [data-name=btnCustomizar]`).click();
  await page.locator(`${d} [data-name=btnLimpar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.locator(`${d} [data-name=btnSalvar]`).click();
  await okMessage();
  await page.locator(`${d} [data-name=btnSair]`).click();
  await page.locator(d).waitFor({ state: 'detached' });
  await page.locator(`${f} [data-name=btnExcluir]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '0/0', `${f} [data-name=lblRegistro]`);
  // The archive uploaded and imported: the questionnaire is back under a new code.
  await menuItem('Importar');
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.locator(`${f} [data-name=upArquivo]`).click()]);
  await chooser.setFiles(arquivo);
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Ruz_Questionario.7z', `${f} [data-name=edArquivo]`);
  await page.locator(`${f} [data-name=btnImportar]`).click();
  await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first().waitFor();
  expect((await message()) === 'Importação efetuada com sucesso!', 'imported: ' + (await message()));
  await okMessage();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/1', `${f} [data-name=lblRegistro]`);
  expect(JSON.stringify(await names()) === '["TABAGISMO"]', 'listed again: ' + JSON.stringify(await names()));
});

await finish();
