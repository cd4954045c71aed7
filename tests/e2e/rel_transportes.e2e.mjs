// The transport bookings report in a real browser on the embedded demo: opened from the
// main menu on the month so far, "Data Saída" chosen with no panel of codes, the month
// printed into the viewer under its print name.
// Usage: node rel_transportes.e2e.mjs <velantrio program>
import { dateShown, dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-transp-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Agendamento_Transportes] [data-name=${name}]`);
const hoje = new Date();
await test('the transports report from the menu, the month so far', async () => {
  await openReport(page, link, 'frmRel_Agendamento_Transportes', ['08.04. Agendamentos', '08.04.03. Agendamento de Transportes']);
  expect((await f('edData1').locator('input').inputValue()) === dateShown(new Date(hoje.getFullYear(), hoje.getMonth(), 1)),
    'the first of the month');
  expect((await f('edData2').locator('input').inputValue()) === dateShown(hoje), 'today');
  expect(await f('pnPaciente').isVisible(), 'the patient panel');
});

await test('by departure date the month prints into the viewer', async () => {
  await f('cbFiltro').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Data Saída' }).first().click();
  await settle(page);
  expect(!(await f('pnPaciente').isVisible()), 'no panel of codes');
  // The last thirty days, whatever day of the month it is.
  const inicio = f('edData1').locator('input');
  await inicio.fill('');
  await inicio.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await inicio.press('Tab');
  await settle(page);
  await f('btnImprimir').click();
  const viewer = page.locator('[data-name=frmImpressao]');
  const pdf = viewer.locator('iframe[data-name=fmeRelatorio]');
  await pdf.waitFor({ state: 'visible' });
  expect((await pdf.getAttribute('src')).startsWith('/cache/age_transp_data_saida-'), 'the print name');
  await viewer.locator('[data-name=btnSair]').click();
  await settle(page);
  expect(await f('btnImprimir').isVisible(), 'back on the form');
});

await finish();
