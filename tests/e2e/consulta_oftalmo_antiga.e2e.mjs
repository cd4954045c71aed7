// The older eye consultation in a real browser on the embedded demo: at the regional
// eye clinic the consulting room's "Consulta" on Terezinha's sheet of today opens
// ".: Consultório Oftalmológico" as a return visit; "Visualizar" of the consultation
// panel copies her consultation of 20 days ago; "&1 - Histórico" opens her record,
// whose attachments show the campimetry report in the PDF viewer.
// Usage: node consulta_oftalmo_antiga.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';
import { abreFichaDaSala } from './odonto_apoio.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 37\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-oftalmo-antiga-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,  // the three databases are built from db/ first
});
const { page } = await openBrowser({ width: 1366, height: 900 });
const sala = '[data-name=frmConsultorio]';
const f = '[data-name=frmConsulta_Oftalmo]';
const shot = process.env.VEL_SHOTS;
const texto = (nome) => page.locator(`${f} [data-name=${nome}]`).textContent();

await test('the consulting room of the regional eye clinic opens the older eye consultation', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UNIDADE REGIONAL DE OFTALMOLOGIA' })
    .first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await abreFichaDaSala(page, 7403, f);
  await page.locator(f, { hasText: '.: Consultório Oftalmológico' }).first().waitFor();
  await page.locator(`${f} [data-name=btnAvaliacao]`, { hasText: 'CONSULTA' }).waitFor();
  expect((await texto('lblRETORNO')).startsWith('RETORNO - '), 'a return visit: ' + (await texto('lblRETORNO')));
  expect(await page.locator(`${f} [data-name=chLiberado] input`).isChecked(), '"Liberado" ticked');
  if (shot) await page.screenshot({ path: `${shot}-aberta.png`, fullPage: true });
});

await test('"Visualizar" copies her consultation of 20 days ago into the consultation panel', async () => {
  await page.locator(`${f} [data-name=sbHist_Consulta_Historico]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '2/2',
    `${f} [data-name=lblHist_Consulta_Registro]`);
  await page.waitForFunction(
    (s) => document.querySelector(s)?.value === 'Miopia; retinopatia diabética não proliferativa moderada; catarata incipiente.',
    `${f} [data-name=dbmDESCEXCLI] textarea`);
  await page.locator(`${f} [data-name=dbgCIDs] .vel-cell`, { hasText: /^H52\.1$/ }).first().waitFor();
  if (shot) await page.screenshot({ path: `${shot}-secao.png`, fullPage: true });
  await page.locator(`${f} [data-name=sbHist_Consulta_Ok]`).click();
  await page.locator(`${f} [data-name=pnHist_Consulta_Historico]`).waitFor({ state: 'hidden' });
});

await test('the record page shows her campimetry report in the viewer', async () => {
  await page.locator(`${f} [data-name=btnHistorico]`).click();
  await page.locator(`${f} [data-name=lbTituloProntuario]`, { hasText: 'PRONTUÁRIO DO PACIENTE - HISTÓRICO' }).waitFor();
  await page.locator(`${f} [data-name=pgcArquivo] vaadin-tab`, { hasText: 'Dados Sintéticos' }).first().click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/2', `${f} [data-name=lblAnexo]`);
  const viewer = page.locator(`${f} iframe[data-name=fmeAnexo]`);
  await viewer.waitFor();
  const src = (await viewer.getAttribute('src')) || '';
  expect(src.includes('.pdf'), 'the PDF in the viewer: ' + src);
  const answer = await page.request.get(new URL(src, page.url()).toString());
  expect((await answer.body()).subarray(0, 5).toString() === '%PDF-', 'the session reads the report');
  if (shot) await page.screenshot({ path: `${shot}-anexo.png`, fullPage: true });
  await page.locator(`${f} [data-name=btnAnexo_Proximo]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '2/2', `${f} [data-name=lblAnexo]`);
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await page.locator(`${f} [data-name=btnSalvar]`).waitFor();
  expect(await page.locator(`${f} [data-name=btnSalvar]`).isEnabled(), '"Salvar" back with the consultation');
});

await finish();
