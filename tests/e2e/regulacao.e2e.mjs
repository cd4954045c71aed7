// The regulation queue in a real browser on the embedded demo, opened from its menu
// at the downtown unit: the pictures of waiting and pregnant referrals, a referral
// regulated with a new status (the destination's month counting it), another given
// the scheduled status with its schedule, another booked into the orthopaedist's
// first free vacancy, with the booking notice printed.
// Usage: node regulacao.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-regulacao-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmRegulacao]';
const g = '[data-name=frmAgenda_Guias]';
const r = '[data-name=frmRegula_Guias]';
const cells = (form, grid) => page.locator(`${form} [data-name=${grid}] .vel-cell`);
const rowOf = async (codigo) => {
  const c = page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`, { hasText: new RegExp(`^${codigo}$`) });
  await c.first().waitFor();
  return c.first().getAttribute('data-row');
};
const cell = (row, col) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const fill = async (form, name, v) => {
  const i = page.locator(`${form} [data-name=${name}] input`).first();
  await i.fill(v);
  await i.press('Tab');
  await settle(page);
};

await test('the queue from the menu: waiting and pregnant pictures, the scores', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '05. Encaminhamentos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '05.04. Regulação de Guias' }).first().click();
  await page.locator(f, { hasText: '.: Regulação' }).first().waitFor();
  await settle(page);
  const alta = await rowOf('3461');
  expect((await cell(alta, 14).textContent()).trim() === '18', 'the highest score');
  const img = async (row, col) => cell(row, col).evaluate((e) => e.querySelector('img')?.getAttribute('src') || '');
  expect((await img(alta, 0)).includes('question.svg'), 'a waiting referral: ' + (await img(alta, 0)));
  const gestante = await rowOf('3462');
  expect((await img(gestante, 7)).includes('gestante.svg'), 'the pregnant patient: ' + (await img(gestante, 7)));
  expect(!(await img(alta, 7)).includes('gestante.svg'), 'no pregnancy picture for the others');
  expect((await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`, { hasText: /^3465$/ }).count()) === 0,
    'a regulated referral is not waiting');
});

await test('Regular gives a new status with its history; Resumo/Cotas counts the cardiology referral', async () => {
  await cell(await rowOf('3464'), 4).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnRegular]`).click();
  await page.locator(r).waitFor();
  // The destination's month: the referral's consultation among its services.
  await page.locator(`${r} [data-name=btnCotas]`).click();
  const q = '[data-name=frmSolicitacoes_Resumo_Mensal]';
  await page.locator(q).waitFor();
  await settle(page);
  const proced = page.locator(`${q} [data-name=dbgResumo] .vel-cell[data-col="0"]`, { hasText: 'CONSULTA EM CARDIOLOGIA' });
  await proced.first().waitFor();
  const linha = await proced.first().getAttribute('data-row');
  const solicitados = (await page.locator(`${q} [data-name=dbgResumo] .vel-cell[data-row="${linha}"][data-col="2"]`)
    .textContent()).trim();
  expect(solicitados === '1', 'requested: ' + solicitados);
  await page.locator(`${q} [data-name=btnCancelar]`).click();
  await page.locator(q).waitFor({ state: 'hidden' });
  await fill(r, 'edID_ENCA_STATUS', '6');
  const desc = await page.locator(`${r} [data-name=dbeDE_ENCA_STATUS] input`).inputValue();
  expect(desc === 'DEVOLVIDO À UNIDADE', 'the status: ' + desc);
  await page.locator(`${r} [data-name=mmHistorico] textarea`).fill('Completar exames antes da consulta.');
  await page.locator(`${r} [data-name=btnOk]`).click();
  const vistas = await answerBoxes(page);
  expect(vistas.includes('Operação realizada com sucesso!'), 'saved: ' + JSON.stringify(vistas));
  await page.locator(r).waitFor({ state: 'detached' });
  expect((await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`, { hasText: /^3464$/ }).count()) === 0,
    'it left the queue');
});

await test('the scheduled status asks for its date, hour and professional', async () => {
  await cell(await rowOf('3462'), 4).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnRegular]`).click();
  await page.locator(r).waitFor();
  await fill(r, 'edID_ENCA_STATUS', '2');
  await page.locator(`${r} [data-name=btnOk]`).click();
  const falta = await answerBoxes(page);
  expect(falta.includes('Informe a data agendada!'), 'the date first: ' + JSON.stringify(falta));
  const dia = new Date(Date.now() + 3 * 86400000);
  const texto = [dia.getDate(), dia.getMonth() + 1].map((n) => String(n).padStart(2, '0')).join('/') + '/' + dia.getFullYear();
  await fill(r, 'dbeDATA_AGENDADA', texto);
  await fill(r, 'dbeHORA_AGENDADA', '09:00');
  await fill(r, 'dbeMEDICO_AGENDADO', 'RICARDO TAVARES LOPES');
  await page.locator(`${r} [data-name=btnOk]`).click();
  const vistas = await answerBoxes(page);
  expect(vistas.includes('Operação realizada com sucesso!'), 'saved: ' + JSON.stringify(vistas));
  await page.locator(r).waitFor({ state: 'detached' });
  expect((await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`, { hasText: /^3462$/ }).count()) === 0,
    'it left the queue');
});

await test('Agendar books a vacancy and prints the notice', async () => {
  await cell(await rowOf('3461'), 4).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnAgendar]`).click();
  await page.locator(g, { hasText: '.: Agendamento de Consultas' }).first().waitFor();
  expect((await page.locator(`${g} [data-name=edCd_Espec] input`).inputValue()) === '040', 'the type\'s specialty');
  await fill(g, 'edCd_Medico', '0000046');
  expect((await page.locator(`${g} [data-name=edMedico] input`).inputValue()) === 'RICARDO TAVARES LOPES', 'the professional');
  await fill(g, 'edCd_Tipo_Vaga', '1');
  await page.locator(`${g} [data-name=btnListar]`).click();
  await settle(page);
  await cells(g, 'dbgVagas').first().waitFor();
  const dia = (await page.locator(`${g} [data-name=dbgVagas] .vel-cell[data-row="0"][data-col="2"]`).textContent()).trim();
  await page.locator(`${g} [data-name=dbgVagas] .vel-cell[data-row="0"][data-col="2"]`).click();
  await settle(page);
  await page.locator(`${g} [data-name=edHora] input`).fill('08:30');
  await page.locator(`${g} [data-name=btnSalvar]`).click();
  // "Sim" to the confirmation and to the notice.
  const perguntas = await answerBoxes(page, { button: 'btnSim', max: 2 });
  expect(perguntas[0]?.startsWith('Confirma agendamento para o paciente?'), 'asked: ' + JSON.stringify(perguntas));
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const pdf = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-regulacao-pdf-'), 'aviso.pdf');
  writeFileSync(arquivo, await pdf.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  expect(texto.includes('RAIMUNDO NONATO FERREIRA') && texto.includes(dia), 'the notice: ' + texto.slice(0, 400));
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').first().click();
  const fim = await answerBoxes(page);
  expect(fim.includes('Agendamento realizado com sucesso!'), 'booked: ' + JSON.stringify(fim));
  await page.locator(g).waitFor({ state: 'detached' });
  expect((await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`, { hasText: /^3461$/ }).count()) === 0,
    'it left the queue');
});

await finish();
