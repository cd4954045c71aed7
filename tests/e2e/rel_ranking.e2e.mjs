// The attendance ranking in a real browser on the embedded demo: opened from the main
// menu, the patients of the last 28 days across the units printed with the chart of
// the first positions, under its print name.
// Usage: node rel_ranking.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-ranking-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Ranking_Velantrio] [data-name=${name}]`);
const hoje = new Date();

await test('the ranking from the menu, the patient ranking with its specialties', async () => {
  await openReport(page, link, 'frmRel_Ranking_Velantrio', ['08.01. Atendimentos', '08.01.09. Ranking de Atendimentos']);
  expect(await f('lblEspecialidade').isVisible(), 'the specialty hint');
  expect(!(await f('edQTD').isVisible()), 'the threshold kept hidden');
});

await test('the patients of the month print with the chart', async () => {
  const inicio = f('edData1').locator('input');
  await inicio.fill('');
  await inicio.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 28)));
  await inicio.press('Tab');
  await f('cbUnidade').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Consolidado' }).first().click();
  await settle(page);
  await f('btnImprimir').click();
  const viewer = page.locator('[data-name=frmImpressao]');
  const frame = viewer.locator('iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(src.startsWith('/cache/rpt_ranking_atendimentos-'), 'the print name: ' + src);
  const r = await page.request.get(new URL(src, page.url()).toString());
  const file = join(tempDir('vel-e2e-ranking-pdf-'), 'ranking.pdf');
  writeFileSync(file, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', file, '-']).toString().replace(/\s+/g, ' ');
  for (const want of ['TODAS AS UNIDADES', 'RANKING DE FICHAS DE ATENDIMENTO POR PACIENTE', '1º', 'ROSANA MELO TAVARES',
    'GERALDO NUNES FARIA', 'Total no período:', 'Gráfico Demonstrativo das 20 Primeiras Posições no Ranking', '9541: '])
    expect(texto.includes(want), want + ' in: ' + texto);
  await viewer.locator('[data-name=btnSair]').click();
  await settle(page);
  expect(await f('btnImprimir').isVisible(), 'back on the form');
});

await finish();
