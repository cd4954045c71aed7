// The laboratory tab of a patient's history in a real browser on the demo databases:
// the record screen opened from the main menu for Maria (6), her requisition's exams
// in "Laboratório", the results of the blood count with the ranges of a woman of her
// age, "Imprimir Resultado..." showing the laboratory's report as a PDF, and her
// referral guide and exam request in "Encaminhamentos" and "Solicitações (SADT)".
// Usage: node historico_laboratorio.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-lab-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const tela = '[data-name=frmProntuario]';
const frame = `${tela} [data-name=FRConsultaClinicaHistorico]`;
const shot = (n) => (process.env.VEL_SHOTS ? page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : null);
const tab = (pc, text) => page.locator(`${frame} [data-name=${pc}] vaadin-tab`, { hasText: text }).first();

await test('the record screen from the menu with Maria\'s history', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.04. Prontuário' }).click();
  const busca = page.locator('[data-name=frmPesq_Paciente]');
  await busca.waitFor();
  await page.locator('[data-name=frmPesq_Paciente] [data-name=btncancel]').click();
  await busca.waitFor({ state: 'hidden' });
  const codigo = page.locator(`${tela} [data-name=edPaciente] input`);
  await codigo.fill('6');
  await codigo.press('Enter');
  await page.locator(frame).waitFor();
  await tab('pgcArquivo', 'Dados Sintéticos').click();
});

await test('the laboratory tab: the exams and the blood count\'s results with her ranges', async () => {
  await tab('pgcSinteticos', 'Laboratório').click();
  const exame = page.locator(`${frame} [data-name=dbgLaboratorio] .vel-cell`, { hasText: 'HEMOGRAMA' }).first();
  await exame.waitFor();
  await page.locator(`${frame} [data-name=dbgLaboratorio] .vel-cell`, { hasText: 'COLESTEROL TOTAL' }).first().waitFor();
  await exame.click();
  const resultados = `${frame} [data-name=dbgReqRes]`;
  await page.locator(`${resultados} .vel-cell`, { hasText: 'HEMÁCIAS' }).first().waitFor();
  await page.locator(`${resultados} .vel-cell`, { hasText: '4,0 a 5,4' }).first().waitFor();
  expect((await page.locator(`${resultados} .vel-cell`, { hasText: '4,5 a 6,1' }).count()) === 0, 'no male range');
  await shot('laboratorio');
});

await test('"Imprimir Resultado..." shows the laboratory\'s report', async () => {
  const botao = page.locator(`${frame} [data-name=btnImprimir_ResEx]`);
  await page.waitForFunction((s) => {
    const b = document.querySelector(s);
    return b && !b.hasAttribute('disabled');
  }, `${frame} [data-name=btnImprimir_ResEx]`);
  await botao.click();
  const pdf = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await pdf.waitFor();
  const src = await pdf.getAttribute('src');
  expect(src && src.includes('.pdf'), 'a PDF is shown: ' + src);
  const r = await page.request.get(new URL(src, page.url()).toString());
  const corpo = await r.body();
  expect(r.ok() && corpo.subarray(0, 5).toString() === '%PDF-', 'the PDF is served: ' + r.status());
  if (process.env.VEL_SHOTS) (await import('node:fs')).writeFileSync(`${process.env.VEL_SHOTS}-resultado.pdf`, corpo);
  await shot('resultado');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
});

await test('her referral guide and her exam request, each in its own list', async () => {
  await tab('pgcSinteticos', 'Encaminhamentos').click();
  const guias = `${frame} [data-name=dbgEncaminhamentos]`;
  await page.locator(`${guias} .vel-cell`, { hasText: 'CONSULTA EM CARDIOLOGIA' }).first().waitFor();
  await page.locator(`${guias} .vel-cell`, { hasText: 'HOSPITAL REGIONAL DO VALE' }).first().waitFor();
  await page.locator(`${guias} .vel-cell`, { hasText: 'PAULO HENRIQUE CASTRO' }).first().waitFor();
  expect((await page.locator(`${guias} .vel-cell`, { hasText: 'EXAMES LABORATORIAIS' }).count()) === 0, 'no exam request');
  await shot('encaminhamentos');
  await tab('pgcSinteticos', 'Solicitações (SADT)').click();
  const sadt = `${frame} [data-name=dbgSADT]`;
  await page.locator(`${sadt} .vel-cell`, { hasText: 'HEMOGRAMA COMPLETO' }).first().waitFor();
  await page.locator(`${sadt} .vel-cell`, { hasText: 'GLICEMIA DE JEJUM' }).first().waitFor();
  await page.locator(`${sadt} .vel-cell`, { hasText: 'LABORATÓRIO SÃO LUCAS' }).first().waitFor();
  expect((await page.locator(`${sadt} .vel-cell`, { hasText: 'CONSULTA EM CARDIOLOGIA' }).count()) === 0, 'no referral');
  await shot('sadt');
});

await finish();
