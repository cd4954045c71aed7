// The attendance indicators in a real browser on the embedded demo at the Centro unit:
// "Tipos de Ficha" over the last month of every unit prints its cross table into the
// viewer, and the form keeps its period when shown again.
// Usage: node rel_indicadores.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
const frm = (name) => page.locator(`[data-name=frmRel_Indicadores_Atendimentos] [data-name=${name}]`);

async function abre() {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01. Atendimentos' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01.08. Indicadores de Atendimentos' }).first().click();
  await frm('btnImprimir').waitFor();
  await settle(page);
}

async function data(nome, d) {
  const i = frm(nome).locator('input');
  await i.fill('');
  await i.pressSequentially(br(d));
  await i.press('Tab');
  await settle(page);
}

await test('the Centro unit is chosen and the indicators open', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'UBS CENTRO' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await page.locator('[data-name=pmnTopo]').waitFor();
  await abre();
});

await test('Tipos de Ficha of every unit prints its cross table', async () => {
  await frm('cbUnidade').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Consolidado' }).first().click();
  await settle(page);
  const inicio = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30);
  await data('edData1', inicio);
  await data('edData2', hoje);
  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_atendimentos_tipoFicha');
  await frm('btnCancelar').click();
  await settle(page);
  await abre();
  const mostrado = await frm('edData1').locator('input').inputValue();
  expect(mostrado.replace(/\D/g, '') === br(inicio), `the period kept: ${mostrado}`);
  await frm('btnCancelar').click();
  await settle(page);
});

await finish();
