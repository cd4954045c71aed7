// The extension entry in a real browser on the embedded demo: opened from its menu
// action at the family-health unit, yesterday's processed sheets listed with the
// extended one marked, "Somente Extendidas", and a note of what was done after the
// attendance saved on the other sheet (no procedure: asked first); a procedure row
// being added shows at once, and stays with its message when it is refused.
// Usage: node extensao.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-extensao-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmExtensao]';
const lista = () => page.$$eval(`${f} [data-name=dbgLista] .vel-cell[data-col="2"]`, (cs) => cs.map((c) => c.textContent));
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent();

await test('the menu action opens the entry and lists the processed sheets of a period', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.08. Extensão (Pós Atendimento)' }).click();
  await page.locator(f, { hasText: '.: Extensão - Procedimentos realizados após o Atendimento' }).first().waitFor();
  // The day of the two processed sheets (the demo dates them the day before it is made):
  // a longer period lists more sheets than the grid shows at once.
  const ontem = new Date(Date.now() - 86400000);
  const dia = `${String(ontem.getDate()).padStart(2, '0')}/${String(ontem.getMonth() + 1).padStart(2, '0')}/${ontem.getFullYear()}`;
  await page.locator(`${f} [data-name=edData1] input`).fill(dia);
  await page.locator(`${f} [data-name=edData2] input`).fill(dia);
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: /^2364$/ }).first().waitFor();
  const fichas = await lista();
  expect(fichas.includes('2363') && fichas.includes('2364'), 'both processed sheets: ' + fichas);
  expect(!fichas.includes('2360'), 'a sheet not processed is left out: ' + fichas);
});

await test('"Somente Extendidas" lists the extended sheet alone', async () => {
  await page.locator(`${f} [data-name=cbSituacao]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Somente Extendidas' }).first().click();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=frmExtensao] [data-name=lblRegistro]')?.textContent === '1/1');
  const primeira = page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="2"]`);
  await page.waitForFunction(() => document.querySelector(
    '[data-name=frmExtensao] [data-name=dbgLista] .vel-cell[data-row="0"][data-col="2"]')?.textContent === '2364').catch(() => {});
  expect((await primeira.textContent()) === '2364', 'the extended sheet: ' + (await primeira.textContent()));
  // The shorter list leaves no cell of the longer one behind.
  const linhas = await lista();
  expect(linhas.length === 1, 'one row of cells: ' + JSON.stringify(linhas));
});

await test('a note saved on the other sheet marks it extended', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('2363');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmExtensao] [data-name=lblRegistro]')?.textContent === '1/1');
  await page.locator(`${f} [data-name=btnLancamentos]`).click();
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Relatos e Observações :.' }).click();
  const nota = page.locator(`${f} [data-name=dbmCONDUTA_EXTENSAO] textarea`);
  await nota.waitFor();
  await nota.fill('Orientada por telefone sobre a medicação.');
  await nota.press('Tab');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  const pergunta = await message();
  expect(pergunta === 'Não foi lançado nenhum procedimento. Deseja continuar mesmo assim?', 'asked first: ' + pergunta);
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').last().click();
  await page.waitForFunction(() => [...document.querySelectorAll('[data-name=MessageDlg] [data-name=lblMensagem]')]
    .some((m) => m.textContent === 'Registro salvo com sucesso!'));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmExtensao] [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img')
      ?.getAttribute('src')?.endsWith('/checked.svg'));
});

await test('a procedure row being added shows at once with its professional, and a refused one stays', async () => {
  const producao = `${f} [data-name=dbgProducao]`;
  const celula = (row, col) => page.locator(`${producao} .vel-cell[data-row="${row}"][data-col="${col}"]`);
  await page.locator(`${f} [data-name=btnLancamentos]`).click();
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Procedimentos Realizados :.' }).click();
  await page.locator(`${f} [data-name=sbProc_Incluir]`).click();
  const prof = page.locator('[data-name=frmPesq_Profissional]');
  await prof.locator('[data-name=btnPesquisa]').click();
  await settle(page);
  await prof.locator('[data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]').click();
  await settle(page);
  const nome = (await prof.locator('[data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]').textContent()).trim();
  await prof.locator('[data-name=btnok]').click();
  await prof.waitFor({ state: 'hidden' });
  await answerBoxes(page);
  await page.waitForFunction((s) => (document.querySelector(s)?.textContent ?? '').trim() !== '', `${producao} .vel-cell[data-row="0"][data-col="1"]`);
  const mostrado = (await celula(0, 1).textContent()).trim();
  expect(mostrado === nome, `the professional's name on the new row: ${mostrado} (${nome})`);
  // Another Insert posts it: refused without a procedure, it stays in the grid.
  await page.locator(`${f} [data-name=sbProc_Incluir]`).click();
  const vistos = await answerBoxes(page);
  expect(vistos.includes('Informe o procedimento realizado!'), 'refused with its message: ' + JSON.stringify(vistos));
  await settle(page);
  expect((await celula(0, 1).textContent()).trim() === nome, 'the refused row is still shown');
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await answerBoxes(page, { button: 'btnSim' });
});

await finish();
