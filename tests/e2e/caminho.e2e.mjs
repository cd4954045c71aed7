// The main road of a unit's staff in a real browser on the embedded demo, from a
// new patient to a signed PDF: the patient registered, an encounter sheet opened
// and printed, the reception (closed after the triage it opened), the triage with
// the vital signs typed before the specialty, the consultation with a diagnosis, a
// procedure, a prescription and a certificate, printed, the sheet signed by user 2,
// and a consultation booked with its receipt.
// Usage: node caminho.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, finish, openBrowser, otherContext, settle, startServer, tempDir, test } from './harness.mjs';

const links = await startServer(process.argv[2], {
  pattern: /(Início \(usuário 1\): \S+[\s\S]*Início \(usuário 2\): \S+)/,
  env: {
    VEL_BANCO_PASTA: tempDir('vel-e2e-caminho-'), VEL_SERVIDOR_PORTA: '0',
    VEL_CREDENCIAIS_CHAVE: '00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff',
  },
  timeoutMs: 120000,
  // A vacancy block of the road's own at the other unit, at an hour no other block has,
  // on the first day from three days after the database's day that the professional
  // attends there: no holiday of the unit (of its date, or of its day and month in the
  // year 9999), no absence meeting the block's hours.
  sql: [
    'SET TERM ^ ;',
    'EXECUTE BLOCK AS',
    '  DECLARE DIA DATE;',
    'BEGIN',
    '  DIA = CURRENT_DATE + 3;',
    '  WHILE (EXISTS(SELECT 1 FROM FERIADO F WHERE (F.DT_FERIADO = :DIA OR (EXTRACT(YEAR FROM F.DT_FERIADO) = 9999',
    '      AND EXTRACT(MONTH FROM F.DT_FERIADO) = EXTRACT(MONTH FROM :DIA) AND EXTRACT(DAY FROM F.DT_FERIADO) =',
    '      EXTRACT(DAY FROM :DIA))) AND NOT EXISTS(SELECT 1 FROM FERIADO_EXCESSAO E WHERE E.DT_FERIADO = F.DT_FERIADO',
    '      AND E.CD_UNIDADE = 2))',
    "    OR EXISTS(SELECT 1 FROM AUSENCIA_PROF A WHERE A.CD_UNIDADE = 2 AND A.CD_MEDICO = '0000001'",
    "      AND :DIA BETWEEN A.DT_INICIAL AND A.DT_FINAL AND A.HR_INICIAL <= TIME '06:30' AND A.HR_FINAL >= TIME '06:00')) DO",
    '    DIA = DIA + 1;',
    '  INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS,',
    "    QTD_AGENDADA) VALUES (2, '0000001', '001', 1, :DIA, '06:00', '06:30', 3, 0);",
    'END^',
    'SET TERM ; ^',
  ].join('\n'),
});
const link = /Início \(usuário 1\): (\S+)/.exec(links)[1];
const link2 = /Início \(usuário 2\): (\S+)/.exec(links)[1];
const { page } = await openBrowser({ width: 1600, height: 900 });
await page.addInitScript(() => {
  window.print = () => {};
});
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const box = page.locator('[data-name=MessageDlg]');
const input = (form, name) => page.locator(`[data-name=${form}] [data-name=${name}] input`).first();
const cell = (form, grid, r, c) =>
  page.locator(`[data-name=${form}] [data-name=${grid}] .vel-cell[data-row="${r}"][data-col="${c}"]`);
const column = (form, grid, c) =>
  page.$$eval(`[data-name=${form}] [data-name=${grid}] .vel-cell[data-col="${c}"]`, (cs) => cs.map((x) => x.textContent.trim()));
async function type(form, name, value) {
  await input(form, name).fill(value);
  await input(form, name).press('Tab');
  await settle(page);
}
async function menu(top, ...items) {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: top }).click();
  for (const i of items) await page.locator('vaadin-menu-bar-item', { hasText: i }).first().click();
}
// Answers the message boxes as they come ("Sim" where asked, else OK) until none is
// left; their texts.
async function answer({ button = 'btnSim' } = {}) {
  const seen = [];
  for (let i = 0; i < 8; i++) {
    await settle(page);
    if (!(await box.count())) break;
    const dlg = box.last();
    seen.push(await dlg.locator('[data-name=lblMensagem]').textContent());
    const b = dlg.locator(`[data-name=${button}]`);
    const handle = await dlg.elementHandle();
    await ((await b.count()) ? b : dlg.locator('[data-name=btnOk]')).click();
    await handle.waitForElementState('hidden').catch(() => {});
  }
  return seen;
}
// The PDF the viewer shows, read as text.
async function viewerText() {
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const src = await frame.getAttribute('src');
  const r = await page.request.get(new URL(src, page.url()).toString());
  const file = join(tempDir('vel-e2e-caminho-pdf-'), 'doc.pdf');
  writeFileSync(file, await r.body());
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
  return execFileSync('pdftotext', ['-layout', file, '-']).toString();
}
const noErrors = (seen, what) =>
  expect(!seen.some((t) => /condutor de dados|Informe a especialidade do respons/.test(t)), what + ': ' + JSON.stringify(seen));

const paciente = 'ROSALINA CAMINHO DA SILVA';
let matricula = '';
let ficha = '';

await test('a new patient is registered', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await menu('01. Cadastros', '01.01.', '01.01.01. Pacientes');
  const f = 'frmPaciente';
  await page.locator(`[data-name=${f}] [data-name=btnIncluir]`).click();
  await input(f, 'dbeNOME').waitFor();
  await type(f, 'dbeNOME', paciente);
  await type(f, 'dbdDATANASCIMENTO', '14/03/1961');
  await type(f, 'dbeMAE', 'JOANA CAMINHO');
  await page.locator(`[data-name=${f}] [data-name=btnSalvar]`).click();
  const seen = await answer();
  expect(seen.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(seen));
  await input(f, 'edPaciente').fill('');
  await input(f, 'edNome').fill(paciente);
  await input(f, 'edNome').press('Enter');
  await cell(f, 'dbgLista', 0, 1).filter({ hasText: paciente }).waitFor();
  matricula = (await cell(f, 'dbgLista', 0, 0).textContent()).trim();
  expect(Number(matricula) > 0, 'numbered: ' + matricula);
  await page.locator(`[data-name=${f}] [data-name=btnSair]`).click();
  await page.locator(`[data-name=${f}]`).waitFor({ state: 'hidden' });
});

await test('an encounter sheet is opened for the patient and printed', async () => {
  await menu('03. Atendimento', 'F.A. (Ficha de Atendimento)');
  const f = 'frmFicha_Atendimento';
  await page.locator(`[data-name=${f}] [data-name=btnIncluir]`).click();
  await input(f, 'dbeCD_TIPOFICHA').waitFor();
  await type(f, 'dbeCD_TIPOFICHA', '1');
  await type(f, 'dbeNMATRICULA', matricula);
  if (!(await input(f, 'dbeCD_MEDICO').inputValue())) await type(f, 'dbeCD_MEDICO', '0000001');
  await answer({ button: 'btnOk' });
  await page.locator(`[data-name=${f}] [data-name=btnSalvar]`).click();
  const imprimir = page.locator('[data-name=frmImprime_Ficha] [data-name=btnImprimir]');
  for (let i = 0; i < 6 && !(await imprimir.isVisible()); i++) {
    await settle(page);
    if (await box.count()) await answer();
  }
  await imprimir.click();
  const frame = page.locator('iframe.vel-print-frame, [data-name=frmImpressao] iframe').first();
  await frame.waitFor({ state: 'attached' });
  const src = await frame.getAttribute('src');
  const pdf = await page.request.get(new URL(src, page.url()).toString());
  expect(pdf.ok() && (await pdf.body()).subarray(0, 5).toString() === '%PDF-', 'the sheet printed: ' + src);
  if (await page.locator('[data-name=frmImpressao] [data-name=btnSair]').count())
    await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  const seen = await answer();
  await shot('1-ficha');
  await page.locator(`[data-name=${f}] [data-name=btnPesquisa]`).click();
  await settle(page);
  // The newest sheet first: the patient's.
  await cell(f, 'dbgLista', 0, 1).waitFor();
  const linha = await page.$$eval(`[data-name=${f}] [data-name=dbgLista] .vel-cell[data-row="0"]`, (cs) => cs.map((x) => x.textContent.trim()));
  ficha = linha[1];
  expect(Number(ficha) > 0 && linha.some((t) => t.includes(paciente)), 'the new sheet is listed: ' + JSON.stringify([linha, seen]));
  await page.locator(`[data-name=${f}] [data-name=btnSair]`).click();
  await page.locator(`[data-name=${f}]`).waitFor({ state: 'hidden' });
});

await test('the reception opens the triage of the sheet; vital signs before the specialty; both close', async () => {
  await menu('03. Atendimento', 'Recepção');
  const r = 'frmRecepcao';
  await page.locator(`[data-name=${r}]`, { hasText: '.: Recepção' }).first().waitFor();
  await page.$eval(`[data-name=${r}] [data-name=cbTurno]`, (x) => {
    x.value = 'Todos';
    x.dispatchEvent(new Event('change'));
  });
  await settle(page);
  await page.locator(`[data-name=${r}] [data-name=dbgEspera] .vel-cell[data-col="3"]`, { hasText: new RegExp(`^${ficha}$`) }).first().waitFor();
  const fichas = await column(r, 'dbgEspera', 3);
  await cell(r, 'dbgEspera', fichas.indexOf(ficha), 3).click();
  await settle(page);
  await page.locator(`[data-name=${r}] [data-name=btnTriagem]`).click();
  const t = 'frmTriagem';
  await page.locator(`[data-name=${t}] [data-name=btnLancamentos]`).waitFor();
  if (await page.locator(`[data-name=${t}] [data-name=btnLancamentos]`).isEnabled())
    await page.locator(`[data-name=${t}] [data-name=btnLancamentos]`).click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmTriagem] [data-name=dbeCD_MEDICO_TRIAGEM] input')?.value === '0000001');
  // The vital signs first: the unit's default specialty is not in the register.
  let seen = [];
  for (const [n, v] of [['dbePRESSAO1', '130'], ['dbePRESSAO2', '85']]) {
    await type(t, n, v);
    seen.push(...(await answer({ button: 'btnOk' })));
  }
  await type(t, 'dbePESO', '68');
  await type(t, 'dbeESTATURA', '162');
  await type(t, 'dbeTEMPERATURA', '36,5');
  const antes = seen.length;
  seen.push(...(await answer({ button: 'btnOk' })));
  await type(t, 'dbeCD_ESPEC_TRIAGEM', '001');
  seen.push(...(await answer({ button: 'btnOk' })));
  await type(t, 'dbeBPM', '76');
  seen.push(...(await answer({ button: 'btnOk' })));
  expect(seen.length === antes, 'no message after the first: ' + JSON.stringify(seen));
  await page.locator(`[data-name=${t}] [data-name=pgcFicha] vaadin-tab`, { hasText: 'Procedimentos Realizados' }).click();
  await cell(t, 'dbgProducao', 0, 3).waitFor();
  await shot('2-triagem');
  await page.locator(`[data-name=${t}] [data-name=btnSalvar]`).click();
  seen = await answer({ button: 'btnNao' });
  noErrors(seen, 'triage saved');
  await page.locator(`[data-name=${t}]`).waitFor({ state: 'hidden' });
  await page.locator(`[data-name=${r}] [data-name=btnSair]`).click();
  seen = await answer({ button: 'btnOk' });
  noErrors(seen, 'the reception closes');
  await page.locator(`[data-name=${r}]`).waitFor({ state: 'hidden' });
});

const c = 'frmConsulta_Clinica_Teste';
// I10 chosen in the open diagnosis picker, by a double click.
async function escolheI10() {
  const pc = 'frmPesq_CID';
  await input(pc, 'edConteudo').waitFor();
  const filtro = page.locator(`[data-name=${pc}] [data-name=chFiltro] input`);
  if ((await filtro.isVisible()) && (await filtro.isChecked())) await filtro.click();
  await input(pc, 'edConteudo').fill('HIPERTENS');
  await page.locator(`[data-name=${pc}] [data-name=btnPesquisa]`).click();
  // The list of the last opening stays until the search's answer replaces it.
  await settle(page);
  await cell(pc, 'dbgLista', 0, 1).waitFor();
  const cids = await column(pc, 'dbgLista', 0);
  const i10 = cids.indexOf('I10');
  expect(i10 >= 0, 'I10 listed: ' + JSON.stringify(cids));
  await cell(pc, 'dbgLista', i10, 1).dblclick();
  await page.locator(`[data-name=${pc}]`).waitFor({ state: 'hidden' });
}
const emC = (name) => page.locator(`[data-name=${c}] [data-name=${name}]`).first();

await test('the consultation: a diagnosis through its button, a procedure shown at once', async () => {
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  const sala = 'frmConsultorio';
  await page.locator(`[data-name=${sala}]`, { hasText: '.: Consultório' }).first().waitFor();
  await page.$eval(`[data-name=${sala}] [data-name=cbTurno]`, (x) => {
    x.value = 'Todos';
    x.dispatchEvent(new Event('change'));
  });
  await page.locator(`[data-name=${sala}] [data-name=dbgEspera] .vel-cell[data-col="2"]`, { hasText: new RegExp(`^${ficha}$`) }).first().waitFor();
  const fichas = await column(sala, 'dbgEspera', 2);
  await cell(sala, 'dbgEspera', fichas.indexOf(ficha), 2).click();
  await settle(page);
  await page.locator(`[data-name=${sala}] [data-name=btnConsulta]`).click();
  await emC('sbCID_Incluir').waitFor();
  await answer({ button: 'btnOk' });
  await emC('dbmAVALIACAO').locator('textarea').fill('Hipertensão arterial em acompanhamento.');
  // "[Insert] - Incluir" opens the diagnosis picker.
  await emC('sbCID_Incluir').click();
  await escolheI10();
  await page.locator(`[data-name=${c}] [data-name=dbgCIDs] .vel-cell`, { hasText: /^I10$/ }).first().waitFor();
  // A procedure added shows in the grid at once.
  const grade = `[data-name=${c}] [data-name=tsFaturamento_SUS] [data-name=dbgProcedimentos]`;
  const antes = await page.$$eval(`${grade} .vel-cell[data-col="0"]`, (cs) => cs.map((x) => x.textContent.trim()).filter((t) => t));
  await emC('sbProc_Incluir').click();
  const pp = 'frmPesq_Procedimento_SUS';
  await page.locator(`[data-name=${pp}] [data-name=btnPesquisa]`).click();
  await settle(page);
  await cell(pp, 'dbgLista', 0, 1).waitFor();
  const codigos = await column(pp, 'dbgLista', 0);
  const escolhido = codigos.find((x) => x && !antes.includes(x)) ?? codigos[0];
  await cell(pp, 'dbgLista', codigos.indexOf(escolhido), 1).click();
  await settle(page);
  await page.locator(`[data-name=${pp}] [data-name=btnok]`).click();
  await page.locator(`[data-name=${pp}]`).waitFor({ state: 'hidden' });
  const seen = await answer({ button: 'btnOk' });
  await page.locator(`${grade} .vel-cell[data-col="0"]`, { hasText: new RegExp(`^${escolhido}$`) }).first().waitFor();
  // The rows' diagnosis, which the save asks for.
  const cidsProc = await page.$$eval(`${grade} .vel-cell[data-col="2"]`, (cs) => cs.map((x) => x.textContent.trim()));
  for (let i = 0; i < cidsProc.length; i++) {
    if (cidsProc[i]) continue;
    await page.locator(`${grade} .vel-cell[data-row="${i}"][data-col="0"]`).click();
    await settle(page);
    await emC('sbProc_CID').click();
    await escolheI10();
    await answer({ button: 'btnOk' });
  }
  await shot('3-consulta');
  expect(true, JSON.stringify(seen));
});

const posologia = 'TOMAR 1 COMPRIMIDO DE 6 EM 6 HORAS SE DOR OU FEBRE, POR ATE 5 DIAS';

await test('a prescription with a long posology and a certificate, printed', async () => {
  await page.locator(`[data-name=${c}] [data-name=pgcPlano] vaadin-tab`, { hasText: 'Receitas' }).first().click();
  await emC('btnReceita_Incluir').click();
  const r = 'frmConsulta_Receita';
  await page.locator(`[data-name=${r}] [data-name=btnIncluirItem]`).waitFor();
  await page.locator(`[data-name=${r}] [data-name=btnIncluirItem]`).click();
  await page.locator(`[data-name=${r}] [data-name=btnMedicamento]`).click();
  const ps = 'frmPesq_Produto_Receita';
  await input(ps, 'edConteudo').fill('PARACETAMOL');
  await input(ps, 'edConteudo').press('Enter');
  await cell(ps, 'dbgLista', 0, 2).waitFor();
  await page.locator(`[data-name=${ps}] [data-name=btnok]`).click();
  await page.locator(`[data-name=${ps}]`).waitFor({ state: 'hidden' });
  await answer({ button: 'btnOk' });
  await type(r, 'dbeQTD', '20');
  await type(r, 'dbePOSOLOGIA', posologia);
  await page.locator(`[data-name=${r}] [data-name=btnSalvar]`).click();
  let seen = await answer({ button: 'btnOk' });
  await page.locator(`[data-name=${r}]`).waitFor({ state: 'hidden' });
  await page.locator(`[data-name=${c}] [data-name=dbgReceitas] .vel-cell`).first().waitFor();
  await emC('btnReceita_Imprimir').click();
  const receita = await viewerText();
  const palavras = receita.replace(/\s+/g, ' ');
  for (const w of ['PARACETAMOL', 'TOMAR 1 COMPRIMIDO', 'FEBRE,', 'POR ATE 5', 'DIAS', 'CRM'])
    expect(palavras.includes(w), `the prescription shows ${w}: ${receita}`);
  expect(/MARINA ALVES PEREIRA\s+CRM/.test(receita), 'the council kind after the name: ' + receita);

  await page.locator(`[data-name=${c}] [data-name=pgcPlano] vaadin-tab`, { hasText: 'Atestados' }).first().click();
  await emC('btnAtestado_Incluir').click();
  const a = 'frmConsulta_Atestado';
  await page.locator(`[data-name=${a}] [data-name=btnGerar]`).waitFor();
  await page.locator(`[data-name=${a}] [data-name=btnGerar]`).click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmConsulta_Atestado] [data-name=dbmDE_TEXTO_COMP] textarea')?.value.startsWith('Atesto'));
  await page.locator(`[data-name=${a}] [data-name=btnSalvar]`).click();
  seen = seen.concat(await answer({ button: 'btnOk' }));
  await page.locator(`[data-name=${a}]`).waitFor({ state: 'hidden' });
  await page.locator(`[data-name=${c}] [data-name=dbgAtestados] .vel-cell`).first().waitFor();
  await emC('btnAtestado_Imprimir').click();
  const atestado = await viewerText();
  expect(atestado.replace(/\s+/g, ' ').includes(paciente), 'the certificate names the patient: ' + atestado);
  await shot('4-documentos');
  expect(true, JSON.stringify(seen));
});

await test('the consultation is saved and concluded', async () => {
  await emC('btnSalvar').click();
  let seen = await answer({ button: 'btnOk' });
  noErrors(seen, 'saved');
  await emC('btnConcluir').click();
  seen = seen.concat(await answer({ button: 'btnSim' }));
  noErrors(seen, 'concluded');
  await page.locator(`[data-name=${c}]`).waitFor({ state: 'hidden' });
  await shot('5-concluida');
  expect(true, JSON.stringify(seen));
});

await test('user 2 signs the sheet; the stamp stands upright at the foot of its PDF', async () => {
  const ctx = await otherContext();
  const p2 = await ctx.newPage();
  p2.setDefaultTimeout(60000);
  await p2.goto(link2);
  const u = p2.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await p2.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await p2.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await p2.locator('vaadin-menu-bar-item', { hasText: '03.03. Consultório' }).click();
  await p2.locator('[data-name=frmConsultorio] [data-name=btnMonitorAssinaturas]').click();
  const m = '[data-name=frmMonitor_Assinaturas]';
  await p2.locator(m, { hasText: '.: Monitor de Assinaturas' }).first().waitFor();
  await p2.locator(`${m} [data-name=btnPesquisa]`).click();
  await settle(p2);
  // The day's sheet waits, marked to sign.
  const linha = p2.locator(`${m} [data-name=dbgLista] .vel-cell`, { hasText: paciente }).first();
  await linha.waitFor();
  const r = await linha.getAttribute('data-row');
  const ok = await p2.locator(`${m} [data-name=dbgLista] .vel-cell[data-row="${r}"][data-col="0"] img`).getAttribute('src');
  expect(ok.endsWith('checked.svg'), 'ticked: ' + ok);
  await p2.locator(`${m} [data-name=btnAssinar]`).click();
  const senha = p2.locator('[data-name=frmInputSenhaCertificado] [data-name=edSenha] input');
  await senha.waitFor();
  await senha.fill('velantrio');
  await p2.locator('[data-name=frmInputSenhaCertificado] [data-name=btnOK]').click();
  const msg = p2.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
  await msg.waitFor();
  expect((await msg.textContent()) === 'Documento(s) assinado(s) com sucesso!', 'signed: ' + (await msg.textContent()));
  await p2.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  await p2.locator(`${m} [data-name=cbSituacao] input`).click();
  await p2.locator('vaadin-combo-box-item', { hasText: 'Assinadas' }).click();
  await settle(p2);
  const assinada = p2.locator(`${m} [data-name=dbgLista] .vel-cell`, { hasText: paciente }).first();
  await assinada.waitFor();
  await assinada.click();
  await settle(p2);
  await p2.locator(`${m} [data-name=btnImprimir]`).click();
  const frame = p2.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const pdf = await p2.request.get(new URL(await frame.getAttribute('src'), p2.url()).toString());
  const file = join(tempDir('vel-e2e-caminho-assinada-'), 'assinada.pdf');
  writeFileSync(file, await pdf.body());
  const caixas = execFileSync('pdftotext', ['-f', '1', '-l', '1', '-bbox', file, '-']).toString();
  const altura = Number(/<page width="[\d.]+" height="([\d.]+)"/.exec(caixas)[1]);
  const topo = (w) => {
    const i = caixas.indexOf(`>${w}</word>`);
    return i < 0 ? -1 : Number(/yMin="([\d.]+)"/.exec(caixas.slice(caixas.lastIndexOf('<word', i)))[1]);
  };
  // Read as words (a mirrored text is not), below everything else of the page.
  expect(topo('Assinado') > altura - 60, `the stamp at the foot: ${topo('Assinado')} of ${altura}`);
  expect(topo('Protocolo:') > altura - 60, `its protocol line at the foot: ${topo('Protocolo:')} of ${altura}`);
  if (process.env.VEL_SHOTS) await p2.screenshot({ path: `${process.env.VEL_SHOTS}-6-assinada.png` });
  await ctx.close();
});

await test('a consultation is booked at the other unit and its receipt printed', async () => {
  if (await page.locator('[data-name=frmConsultorio]').isVisible()) {
    await page.locator('[data-name=frmConsultorio] [data-name=btnSair]').click();
    await answer({ button: 'btnOk' });
  }
  await menu('02. Agendamento', '02.01. Consultas', '02.01.01. Agendamento de Consultas');
  const g = 'frmAgenda_Consultas';
  await page.locator(`[data-name=${g}]`, { hasText: '.: Agenda de Consultas' }).first().waitFor();
  // The administrator books for his own professional, already filled.
  for (const [n, v] of [['meCD_UNIDADE', '2'], ['meCD_MEDICO', '0000001'], ['meCD_ESPEC', '001'], ['meCD_TIPO_VAGA', '1']]) {
    if (!(await input(g, n).isEditable())) continue;
    await type(g, n, v);
    await answer({ button: 'btnOk' });
  }
  await page.locator(`[data-name=${g}] [data-name=btnMarcarConsulta]`).click();
  await settle(page);
  expect((await answer({ button: 'btnOk' })).length === 0, 'the booking page opens');
  await page.locator(`[data-name=${g}] [data-name=dbgVagas] vaadin-grid`).waitFor();
  await type(g, 'meNMATRICULA', matricula);
  await answer({ button: 'btnOk' });
  // The road's block is the list's only one at 06:00; its day is the one the database
  // chose (no clock of this machine names it).
  const datas = await column(g, 'dbgVagas', 1);
  const inicios = await column(g, 'dbgVagas', 5);
  const linhas = inicios.flatMap((x, i) => (x.startsWith('06:00') ? [i] : []));
  expect(linhas.length === 1 && /^\d\d\/\d\d\/\d{4}$/.test(datas[linhas[0]]),
         'the block of the road: ' + JSON.stringify([datas, inicios]));
  const linha = linhas[0];
  const dia = datas[linha];
  await cell(g, 'dbgVagas', linha, 1).click();
  await settle(page);
  await page.locator(`[data-name=${g}] [data-name=btnSalvar]`).click();
  const seen = [];
  const recibo = page.locator('[data-name=frmImpressao] iframe, iframe.vel-print-frame').first();
  for (let i = 0; i < 8; i++) {
    await settle(page);
    if (await page.locator('[data-name=frmMostra_Agenda_Paciente] [data-name=btnContinuar]').isVisible())
      await page.locator('[data-name=frmMostra_Agenda_Paciente] [data-name=btnContinuar]').click();
    if (!(await box.count())) break;
    const dlg = box.last();
    const t = await dlg.locator('[data-name=lblMensagem]').textContent();
    seen.push(t);
    const sim = dlg.locator('[data-name=btnSim]');
    const handle = await dlg.elementHandle();
    await ((await sim.count()) ? sim : dlg.locator('[data-name=btnOk]')).click();
    await handle.waitForElementState('hidden').catch(() => {});
    if (t === 'Deseja imprimir aviso do agendamento para o paciente?') {
      await recibo.waitFor({ state: 'attached' });
      const pdf = await page.request.get(new URL(await recibo.getAttribute('src'), page.url()).toString());
      const file = join(tempDir('vel-e2e-caminho-recibo-'), 'recibo.pdf');
      writeFileSync(file, await pdf.body());
      const texto = execFileSync('pdftotext', ['-layout', file, '-']).toString().replace(/\s+/g, ' ');
      expect(texto.includes(paciente) && texto.includes(dia), 'the receipt: ' + texto);
      if (await page.locator('[data-name=frmImpressao] [data-name=btnSair]').isVisible())
        await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
    }
  }
  expect(seen.includes('Agendamento realizado com sucesso!') &&
         seen.includes('Deseja imprimir aviso do agendamento para o paciente?'), 'booked: ' + JSON.stringify(seen));
  await shot('7-agendado');
});

await finish();
