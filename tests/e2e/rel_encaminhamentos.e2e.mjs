// The referral list in a real browser on the embedded demo: opened from the main menu,
// today's period, the last month printed into the viewer under the kind's print name.
// Usage: node rel_encaminhamentos.e2e.mjs <velantrio program>
import { dateShown, dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-guias-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Encaminhamentos_Solicitacoes] [data-name=${name}]`);
const hoje = new Date();
await test('the referral list from the menu, today in the period', async () => {
  await openReport(page, link, 'frmRel_Encaminhamentos_Solicitacoes',
    ['08.08. Encaminhamentos e Solicitações', '08.08.01. Listagem']);
  expect((await f('edDATA_ATE').locator('input').inputValue()) === dateShown(hoje), 'today in the period');
  expect((await f('cbMODELO').locator('input').inputValue()) === 'Relação de Guias e Solicitações (Retrato)', 'the first kind');
  expect(!(await f('chFaturadas').isVisible()), 'the billed box hidden');
});

await test('the last month printed into the viewer under the first kind\'s name', async () => {
  const inicio = f('edDATA_DE').locator('input');
  await inicio.fill('');
  await inicio.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await inicio.press('Tab');
  await settle(page);
  await f('btnImprimir').click();
  const viewer = page.locator('[data-name=frmImpressao]');
  const pdf = viewer.locator('iframe[data-name=fmeRelatorio]');
  await pdf.waitFor({ state: 'visible' });
  expect((await pdf.getAttribute('src')).startsWith('/cache/GUIAS_ENC_SADT_1-'), 'the print name');
  await viewer.locator('[data-name=btnSair]').click();
  await settle(page);
  expect(await f('btnImprimir').isVisible(), 'back on the form');
});

await finish();
