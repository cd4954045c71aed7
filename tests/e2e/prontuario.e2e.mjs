// The patient record in a real browser on the demo databases: opened from the main
// menu (the patient search first, cancelled), a patient typed with Enter, her history
// frame: the procedures of "Dados Sintéticos", the attachments with the PDF shown
// from the session's cache; then the synthetic record printed in the viewer.
// Usage: node prontuario.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-pront-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,  // the three databases are built from db/ first
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const tela = '[data-name=frmProntuario]';
const frame = `${tela} [data-name=FRConsultaClinicaHistorico]`;
const shot = (n) => (process.env.VEL_SHOTS ? page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : null);
const tab = (pc, text) => page.locator(`${frame} [data-name=${pc}] vaadin-tab`, { hasText: text }).first();

await test('the menu opens the record screen with the patient search', async () => {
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
  await page.locator(tela).waitFor();
});

await test('a patient typed with Enter shows her history', async () => {
  const codigo = page.locator(`${tela} [data-name=edPaciente] input`);
  await codigo.fill('6');
  await codigo.press('Enter');
  await page.locator(frame).waitFor();
  const nome = await page.locator(`${tela} [data-name=edNomePaciente] input`).inputValue();
  expect(nome === 'MARIA DA CONCEIÇÃO SOUZA', 'the name: ' + nome);
  await tab('pgcArquivo', 'Dados Sintéticos').click();
  const proc = page.locator(`${frame} [data-name=dbgProcedimentos] .vel-cell`, { hasText: '0301010064' }).first();
  await proc.waitFor();
  await shot('procedimentos');
});

await test('the attachments: the newest, a PDF, from the session cache', async () => {
  await tab('pgcSinteticos', 'Anexos').click();
  await page.locator(`${frame} [data-name=dbgAnexos] .vel-cell`, { hasText: 'ELETROCARDIOGRAMA' }).first().waitFor();
  const pdf = page.locator(`${frame} iframe[data-name=fmeAnexo]`);
  await pdf.waitFor();
  const src = await pdf.getAttribute('src');
  expect(/Anexo-\d+\.pdf/.test(src ?? ''), 'the PDF address: ' + src);
  const r = await page.request.get(new URL(src, page.url()).toString());
  expect(r.ok(), 'the PDF is served to the session: ' + r.status());
  await shot('anexos');
});

await test('the synthetic record prints in the viewer', async () => {
  await page.locator(`${tela} [data-name=btnImprimir]`).click();
  await page.locator('.vel-menu div', { hasText: 'Sintético' }).first().click();
  await page.locator('[data-name=frmImpressao]').waitFor();
  await shot('sintetico');
});

await finish();
