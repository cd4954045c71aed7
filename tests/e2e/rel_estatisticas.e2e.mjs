// The attendance statistics in a real browser on the embedded demo at the Centro unit:
// "3) Profissionais" over the last month of every unit, "Consulta" draws the bars of
// the chart page, "Imprimir" prints with the chart into the viewer and the form is
// back on "Parâmetros" with "Imprimir" disabled.
// Usage: node rel_estatisticas.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
const frm = (name) => page.locator(`[data-name=frmRel_Estatistica_Atendimento] [data-name=${name}]`);

async function escolhe(combo, item) {
  await frm(combo).click();
  await page.locator('vaadin-combo-box-item', { hasText: item }).first().click();
  await settle(page);
}

await test('the Centro unit is chosen and the statistics open on their parameters', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'UBS CENTRO' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await page.locator('[data-name=pmnTopo]').waitFor();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01. Atendimentos' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01.07. Estatísticas de Atendimentos' }).first().click();
  await frm('btnConsulta').waitFor();
  await settle(page);
  expect(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled')), 'Imprimir disabled on opening');
});

await test('3) Profissionais: Consulta draws the bars, Imprimir prints them and returns', async () => {
  await escolhe('cbRelatorio', '3) Profissionais');
  await escolhe('cbUnidade', 'Todas');
  const d = frm('edData1').locator('input');
  await d.fill('');
  await d.pressSequentially(br(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await d.press('Tab');
  await settle(page);
  await frm('btnConsulta').click();
  await settle(page);
  const chart = frm('chtProf');
  await chart.locator('svg').waitFor({ state: 'visible' });
  const bars = await chart.locator('rect.vel-chart-pt').evaluateAll((rs) =>
    rs.map((r) => ({ h: Number(r.getAttribute('height')), fill: r.getAttribute('fill') })));
  expect(bars.length >= 3 && bars.every((b) => b.h > 0), `the bars drawn: ${JSON.stringify(bars)}`);
  expect(bars[0].fill === '#0000FF' && bars[1].fill === '#00FF00', `the colour list: ${JSON.stringify(bars)}`);
  const titulo = await chart.locator('svg text').first().textContent();
  expect(titulo === 'Estatística - Pacientes por Profissional', `the title: ${titulo}`);
  expect(!(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled'))), 'Imprimir enabled by the count');

  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_estatistica_atendimento_prof');
  await frm('cbRelatorio').waitFor({ state: 'visible' });
  expect(!(await chart.isVisible()), 'the chart page left');
  expect(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled')), 'Imprimir disabled after the print');
  await frm('btnCancelar').click();
  await settle(page);
});

await finish();
