// Browser test of the clinical consultation, opened by a stand-in of the consulting
// room for sheet 4 of the family-health unit: the procedure's diagnosis through
// "[F4] - CID", the triage tab with its frame and back, the service and class
// picker of "[F7] - Serv./Class.", the sheet's documents with
// the plan summary, the patient's history tab and back, an earlier consultation's
// assessment repeated and undone, a save the database refuses
// (the test server's patient register refuses an alert holding "#recusa"): its
// message, and every typed text still on screen; then "Concluir" saving and closing
// the screen.
// Usage: node consulta.e2e.mjs <consulta_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1300, height: 900 });
const f = '[data-name=frmConsulta_Clinica_Teste]';
const memo = (name) => page.locator(`${f} [data-name=${name}] textarea`);
const message = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
const shot = process.env.VEL_SHOTS;

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnConsulta]').waitFor();

await test('the consultation opens loaded', async () => {
  await page.locator('[data-name=btnConsulta]').click();
  await page.locator(f).waitFor();
  await page.locator(`${f} [data-name=dbgProcedimentos] .vel-cell[data-row="0"][data-col="0"]`).waitFor();
  const proc = (await page.locator(`${f} [data-name=dbgProcedimentos] .vel-cell[data-row="0"][data-col="0"]`).textContent()).trim();
  expect(proc === '0301010064', 'the default procedure: ' + proc);
  // Maximised, it keeps its title bar; without a close: "Sair" gives the sheet back.
  const bar = await page.$eval(`${f} .vel-title`, (t) =>
    [t.checkVisibility(), t.querySelector('span').textContent, t.querySelector('.vel-close').checkVisibility()]);
  expect(JSON.stringify(bar) === JSON.stringify([true, '.: Consultório ', false]), 'title bar: ' + JSON.stringify(bar));
  if (shot) await page.screenshot({ path: `${shot}-aberta.png` });
});

await test('the diagnosis, then the triage tab and back', async () => {
  // The sheet was marked for a referral nobody was chosen for: not this time.
  await page.locator(`${f} [data-name=dbxFLG_SEQUENCIA]`).click();
  // The procedure's diagnosis through its picker.
  await page.locator(`${f} [data-name=sbProc_CID]`).click();
  const pc = '[data-name=frmPesq_CID]';
  await page.locator(pc).waitFor();
  // The codes compatible with the procedure are listed: hypertension.
  const i10 = page.locator(`${pc} [data-name=dbgLista] .vel-cell`, { hasText: /^I10$/ });
  await i10.waitFor();
  await i10.click();
  await page.locator(`${pc} [data-name=btnok]`).click();
  await page.locator(pc).waitFor({ state: 'hidden' });
  // "&2 - Triagem" saves the consultation and builds the triage frame.
  await page.locator(`${f} [data-name=btnTriagem]`).click();
  const peso = page.locator(`${f} [data-name=dbePESO_Triagem] input`);
  await peso.waitFor();
  expect((await peso.inputValue()).startsWith('71'), 'the weight of the sheet: ' + (await peso.inputValue()));
  if (shot) await page.screenshot({ path: `${shot}-triagem.png` });
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await peso.waitFor({ state: 'detached' });
});

await test('"[F7] - Serv./Class." opens the service and class picker of the procedure', async () => {
  await page.locator(`${f} [data-name=sbProc_ServClass]`).click();
  const ps = '[data-name=frmPesq_Servico_Classificacao]';
  await page.locator(ps).waitFor();
  await page.locator(`${ps} [data-name=btncancel]`).click();
  await page.locator(ps).waitFor({ state: 'hidden' });
});

await test('the sheet\'s documents and the plan summary', async () => {
  await page.locator(`${f} [data-name=pgcPlano] vaadin-tab`, { hasText: 'Receitas (3)' }).first().waitFor();
  const resumo = await memo('mmCondutaAuto').inputValue();
  expect(resumo.startsWith('Receitei:'), 'the plan summary: ' + resumo);
  if (shot) await page.screenshot({ path: `${shot}-documentos.png` });
});

await test('"&1 - Histórico" shows the patient\'s history and goes back', async () => {
  await page.locator(`${f} [data-name=btnHistorico]`).click();
  const h = `${f} [data-name=fmeHistorico_Consulta]`;
  await page.locator(`${h} [data-name=pgcArquivo] vaadin-tab`, { hasText: 'Dados Sintéticos' }).click();
  await page.locator(`${h} [data-name=dbgProcedimentos] .vel-cell`, { hasText: '0301010064' }).first().waitFor();
  if (shot) await page.screenshot({ path: `${shot}-historico.png` });
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await memo('dbmAVALIACAO').waitFor();
});

await test('"Ver histórico" of the assessment copies the earlier consultation and undo brings back the text', async () => {
  const sel = `${f} [data-name=dbmAVALIACAO] textarea`;
  const valor = (v) => page.waitForFunction(([s, t]) => document.querySelector(s)?.value === t, [sel, v]);
  const antes = await memo('dbmAVALIACAO').inputValue();
  await page.locator(`${f} [data-name=btnHist_Avaliacao]`).click();
  await valor('Hipertensão arterial sem controle.');
  await page.locator(`${f} [data-name=pnHistorico_Avaliacao] [data-name=lbAvaliacao_Data]`, { hasText: '05/11/2024' }).waitFor();
  if (shot) await page.screenshot({ path: `${shot}-repeticao.png` });
  await page.locator(`${f} [data-name=sbAvaliacao_Desfazer]`).click();
  await valor(antes);
  await page.locator(`${f} [data-name=pnHistorico_Avaliacao]`).waitFor({ state: 'hidden' });
  // Confirmed, the earlier diagnosis is in the list.
  await page.locator(`${f} [data-name=btnHist_Avaliacao]`).click();
  await valor('Hipertensão arterial sem controle.');
  await page.locator(`${f} [data-name=sbAvaliacao_Ok]`).click();
  await page.locator(`${f} [data-name=dbgCIDs] .vel-cell`, { hasText: /^I10$/ }).first().waitFor();
});

await test('a refused save keeps the typed texts', async () => {
  await memo('dbmAVALIACAO').fill('Hipertensão arterial controlada.');
  await memo('dbmALERTA').fill('Paciente com baixa visão #recusa');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await message.waitFor();
  expect((await message.textContent()).startsWith('Ocorreram Problemas'), 'the refusal: ' + (await message.textContent()));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  expect((await memo('dbmAVALIACAO').inputValue()) === 'Hipertensão arterial controlada.', 'the assessment kept');
  expect((await memo('dbmALERTA').inputValue()) === 'Paciente com baixa visão #recusa', 'the alert kept');
  if (shot) await page.screenshot({ path: `${shot}-recusada.png` });
});

await test('Concluir saves and closes', async () => {
  await memo('dbmALERTA').fill('Paciente com baixa visão');
  await page.locator(`${f} [data-name=btnConcluir]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'concluida');
});

await finish();
