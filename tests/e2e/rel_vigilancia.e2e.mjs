// The epidemic statistics in a real browser on the embedded demo at the Centro unit:
// "Consultar" by CID over the last month draws one bar per diagnosis with its count
// inside it, heights in the ratio of the counts; "Imprimir" prints into the viewer and
// the form is back on "Parâmetros" with "Imprimir" disabled.
// Usage: node rel_vigilancia.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
const frm = (name) => page.locator(`[data-name=frmRel_Estatistica_Epidemia] [data-name=${name}]`);

await test('the Centro unit is chosen and the statistics open on their parameters', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'UBS CENTRO' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await page.locator('[data-name=pmnTopo]').waitFor();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.09. Vigilância Epidemiológica' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.09.02. Estatística de Epidemias' }).first().click();
  await frm('btnConsulta').waitFor();
  await settle(page);
  expect(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled')), 'Imprimir disabled on opening');
});

await test('Consultar by CID draws a bar per diagnosis, Imprimir prints and Parâmetros returns', async () => {
  const d = frm('edData1').locator('input');
  await d.fill('');
  await d.pressSequentially(br(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await d.press('Tab');
  await settle(page);
  await frm('btnConsulta').click();
  await settle(page);
  const chart = frm('grfCID');
  await chart.locator('svg').waitFor({ state: 'visible' });
  const bars = await chart.locator('rect.vel-chart-pt').evaluateAll((rs) =>
    rs.map((r) => ({ y: Number(r.getAttribute('y')), h: Number(r.getAttribute('height')) })));
  const marks = await chart.locator('text.vel-chart-mark').evaluateAll((ts) =>
    ts.map((t) => ({ n: Number(t.textContent), y: Number(t.getAttribute('y')) })));
  // The demo's records of the last weeks hold five diagnoses.
  expect(bars.length === 5 && marks.length === 5, `five bars and counts: ${JSON.stringify({ bars, marks })}`);
  const escala = bars[0].h / marks[0].n;
  expect(bars.every((b, i) => Math.abs(b.h - escala * marks[i].n) < 0.5), `heights in the counts' ratio: ${JSON.stringify({ bars, marks })}`);
  // Each count inside its bar, at its foot.
  expect(marks.every((m, i) => m.y <= bars[i].y + bars[i].h && m.y >= bars[i].y + bars[i].h - 12), `counts at the foot: ${JSON.stringify({ bars, marks })}`);
  const titulo = await chart.locator('svg text').first().textContent();
  expect(titulo.trim() === 'Estatística por C.I.D (Doenças)', `the title: ${titulo}`);
  expect(!(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled'))), 'Imprimir enabled by the consultation');

  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_CID');
  await frm('cbRelatorio').waitFor({ state: 'visible' });
  expect(!(await chart.isVisible()), 'the chart page left');
  expect(await frm('btnImprimir').evaluate((b) => b.hasAttribute('disabled')), 'Imprimir disabled after the print');
  await frm('btnCancelar').click();
  await settle(page);
});

await finish();
