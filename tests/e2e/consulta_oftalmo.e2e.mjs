// The eye consultation in a real browser on the embedded demo: the consulting room's
// "Consulta" on Raimundo's eye sheet of today opens ".: Consultório Oftalmológico"
// with his current glasses and the professional's default procedure; a new glasses
// prescription takes the refraction typed, an earlier one is repeated from the
// history, it is saved and printed in the viewer, counted on its tab and written in the
// plan summary; the assessment browses his earlier consultations and is undone; the
// e-SUS page's "Validar Informações" points at the complement's first gap, then finds
// it complete, and "4 - Imprimir" shows the filled sheet; a diagnosis goes on the procedure
// through "[F4] - CID", another one on the list, and "Concluir" saves and closes.
// Usage: node consulta_oftalmo.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 37\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-oftalmo-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,  // the three databases are built from db/ first
});
const { page } = await openBrowser({ width: 1366, height: 900 });
const sala = '[data-name=frmConsultorio]';
const f = '[data-name=frmConsulta_Oftalmo_Padrao]';
const r = '[data-name=frmConsulta_Oculos]';
const valor = (form, nome) => page.locator(`${form} [data-name=${nome}] input`).inputValue();
const shot = process.env.VEL_SHOTS;

await test('the consulting room opens the eye consultation of the sheet', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await page.$eval(`${sala} [data-name=cbTurno]`, (c) => {
    c.value = 'Todos';
    c.dispatchEvent(new Event('change'));
  });
  const ficha = page.locator(`${sala} [data-name=dbgEspera] .vel-cell[data-col="2"]`, { hasText: /^10$/ });
  await ficha.waitFor();
  await ficha.click();
  await page.locator(`${sala} [data-name=btnConsulta]`).click();
  await page.locator(f, { hasText: '.: Consultório Oftalmológico' }).first().waitFor();
  expect((await valor(f, 'dbeOCULOS_OD_ESF')) === '-1,25', 'the glasses he wears');
  await page.locator(`${f} [data-name=dbgProcedimentos] .vel-cell`, { hasText: '0301010072' }).first().waitFor();
  if (shot) await page.screenshot({ path: `${shot}-aberta.png`, fullPage: true });
});

await test('a glasses prescription from the refraction, an earlier one repeated, saved and printed', async () => {
  // The far and near refraction typed become the refraction to prescribe.
  const campo = page.locator(`${f} [data-name=dbeTLPL_OD_ESF] input`);
  await campo.fill('-1,75');
  await campo.press('Tab');
  const ad = page.locator(`${f} [data-name=dbeTLPP_OD_AD] input`);
  await ad.fill('+2,75');
  await ad.press('Tab');
  await page.locator(`${f} [data-name=btnOculos_Incluir]`).click();
  await page.locator(r).waitFor();
  expect((await valor(r, 'dbeCODIGO_RECEITA')) === '0000000-0000-0', 'the placeholder code');
  expect((await valor(r, 'dbeL_OD_ESF')) === '-1,75', 'far vision from the refraction: ' + (await valor(r, 'dbeL_OD_ESF')));
  expect((await valor(r, 'dbeL_OD_AD')) === '+2,75', 'the addition');
  await page.locator(`${r} [data-name=btnOpcoes] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: /^Histórico$/ }).click();
  const h = '[data-name=frmRepetir_Receita_Oculos]';
  await page.locator(h).waitFor();
  await page.waitForFunction(() => document.querySelector('[data-name=frmRepetir_Receita_Oculos] [data-name=lblRegistro]')?.textContent === '2/2');
  await page.locator(`${h} [data-name=btnPrimeiro]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=frmRepetir_Receita_Oculos] [data-name=lblRegistro]')?.textContent === '1/2');
  await page.locator(`${h} [data-name=btnRepetir]`).click();
  await page.locator(h).waitFor({ state: 'hidden' });
  expect((await valor(r, 'dbeL_OE_ESF')) === '-0,75', 'the repeated lenses: ' + (await valor(r, 'dbeL_OE_ESF')));
  const validade = page.locator(`${r} [data-name=dbeVALIDADE] input`);
  await validade.click();
  await validade.fill('30/06/2027');
  await validade.press('Tab');
  await page.locator(`${r} [data-name=btnSalvar]`).click();
  await page.locator(r).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=pgcPlano] vaadin-tab`, { hasText: 'Óculos (1)' }).first().waitFor();
  await page.locator(`${f} [data-name=btnOculos_Imprimir]`).click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  expect((await frame.getAttribute('src') || '').includes('.pdf'), 'the prescription in the viewer');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
});

await test('the summary has the glasses; the assessment browses the earlier consultations and is undone', async () => {
  const memo = (nome) => page.locator(`${f} [data-name=${nome}] textarea`);
  expect((await memo('mmCondutaAuto').inputValue()).startsWith('Receitei Óculos'), 'the plan summary');
  await memo('dbmDESCEXCLI').fill('Presbiopia; avaliar catarata.');
  await memo('dbmDESCEXCLI').press('Tab');
  await page.locator(`${f} [data-name=sbAvaliacao_Historico]`).click();
  const registro = `${f} [data-name=lblAvaliacao_Registro]`;
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '2/2', registro);
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Presbiopia; pressão intraocular normal.',
    `${f} [data-name=dbmDESCEXCLI] textarea`);
  expect(await memo('dbmDESCEXCLI').isDisabled(), 'the panel locked while it browses');
  await page.locator(`${f} [data-name=sbAvaliacao_Anterior]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/2', registro);
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Presbiopia com miopia leve.',
    `${f} [data-name=dbmDESCEXCLI] textarea`);
  if (shot) await page.screenshot({ path: `${shot}-historico.png`, fullPage: true });
  await page.locator(`${f} [data-name=sbAvaliacao_Desfazer]`).click();
  await page.locator(`${f} [data-name=pnAvaliacao_Historico]`).waitFor({ state: 'hidden' });
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Presbiopia; avaliar catarata.',
    `${f} [data-name=dbmDESCEXCLI] textarea`);
  expect(!(await memo('dbmDESCEXCLI').isDisabled()), 'open to typing again');
});

await test('the e-SUS page checks its complement', async () => {
  const q = `${f} [data-name=fmeESUS_Consulta]`;
  await page.locator(`${f} [data-name=btnESUS]`).click();
  await page.locator(`${q} [data-name=dbxFLG_PROB_ASMA]`).waitFor();
  await settle(page);
  expect((await page.locator(`${f} [data-name=lblEstado]`).textContent()).trim() === 'INC', 'a new complement');
  await page.locator(`${q} [data-name=dbxFLG_PROB_ASMA] input`).check();
  await page.locator(`${f} [data-name=btnValidar_ESUS]`).click();
  let boxes = await answerBoxes(page);
  expect(boxes[0] === 'Informe ao menos "uma" opção de "Conduta"!', 'the first gap: ' + boxes);
  const foco = await page.evaluate(() => document.activeElement?.closest('[data-name]')?.getAttribute('data-name'));
  expect(foco === 'dbxFLG_COND_RET_AGENDADO', 'the focus on the conduct: ' + foco);
  await page.locator(`${q} [data-name=dbxFLG_COND_RET_AGENDADO] input`).check();
  await page.locator(`${f} [data-name=btnValidar_ESUS]`).click();
  boxes = await answerBoxes(page);
  expect(boxes[0] === 'Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!', 'complete: ' + boxes);
  if (shot) await page.screenshot({ path: `${shot}-esus.png`, fullPage: true });
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await settle(page);
  // "4 - Imprimir" saves and shows the filled sheet of the eye clinic's layout.
  await page.locator(`${f} [data-name=btnImprimir]`).click();
  await viewerPdf(page, 'rpt_ficha_atendimento_preenchida');
  expect((await answerBoxes(page)).length === 0, 'printed without a message');
});

await test('a diagnosis on the procedure and one on the list, then "Concluir"', async () => {
  await page.locator(`${f} [data-name=dbgProcedimentos] .vel-cell`, { hasText: '0301010072' }).first().click();
  await page.locator(`${f} [data-name=sbProc_CID]`).click();
  const pc = '[data-name=frmPesq_CID]';
  await page.locator(pc).waitFor();
  const cid = page.locator(`${pc} [data-name=dbgLista] .vel-cell`, { hasText: /^H52\.1$/ });
  await cid.waitFor();
  await cid.click();
  await page.locator(`${pc} [data-name=btnok]`).click();
  await page.locator(pc).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=dbgProcedimentos] .vel-cell`, { hasText: /^H52\.1$/ }).first().waitFor();
  await page.locator(`${f} [data-name=sbDiag_Cid]`).click();
  await page.locator(pc).waitFor();
  const outro = page.locator(`${pc} [data-name=dbgLista] .vel-cell`, { hasText: /^E11\.9$/ });
  await outro.waitFor();
  await outro.click();
  await page.locator(`${pc} [data-name=btnok]`).click();
  await page.locator(pc).waitFor({ state: 'hidden' });
  if (shot) await page.screenshot({ path: `${shot}-cid.png`, fullPage: true });
  await page.locator(`${f} [data-name=dbgCIDs] .vel-cell`, { hasText: /^E11\.9$/ }).first().waitFor();
  if (shot) await page.screenshot({ path: `${shot}-diagnosticos.png`, fullPage: true });
  await page.locator(`${f} [data-name=btnConcluir]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
  await page.locator(sala).waitFor();
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'no message on the conclusion');
});

await test('the sheet of three days ago with a document of every kind, each tab counting its rows', async () => {
  const dia = new Date();
  dia.setDate(dia.getDate() - 3);
  const dd = (n) => String(n).padStart(2, '0');
  const data = page.locator(`${sala} [data-name=mcData] input`);
  await data.fill(`${dd(dia.getDate())}/${dd(dia.getMonth() + 1)}/${dia.getFullYear()}`);
  await page.locator(`${sala} [data-name=btnAtualizar]`).click();
  const ficha = page.locator(`${sala} [data-name=dbgEspera] .vel-cell[data-col="2"]`, { hasText: /^2398$/ });
  await ficha.waitFor();
  await ficha.click();
  await page.locator(`${sala} [data-name=btnConsulta]`).click();
  await page.locator(f, { hasText: 'SEBASTIÃO ANDRÉ RODRIGUES FERNANDES' }).first().waitFor();
  for (const aba of ['Óculos (1)', 'Atestados (1)', 'Prescrições (1)', 'Receitas (2)', "LME's (1)", "SADT's (2)",
    'Guias (1)', 'Orientações (1)'])
    await page.locator(`${f} [data-name=pgcPlano] vaadin-tab`, { hasText: aba }).first().waitFor();
  const resumo = await page.locator(`${f} [data-name=mmCondutaAuto] textarea`).inputValue();
  expect(resumo.includes('Concedi atestado: \nAFASTAMENTO   (3 DIAS)'), 'the certificate in the summary: ' + resumo);
  if (shot) await page.screenshot({ path: `${shot}-documentos.png`, fullPage: true });
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
});

await finish();
