// The outpatient production bulletin in a real browser on the embedded demo: opened
// from its menu entry over the month so far and printed into the viewer.
// Usage: node rel_bpa.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 2400, height: 900 });
const frm = (name) => page.locator(`[data-name=frmRel_BPA] [data-name=${name}]`);

await test('the menu entry opens the bulletin', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="0"][data-col="1"]');
  await unidade.waitFor();
  await unidade.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01. Atendimentos' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.01.13. Boletim de Produção' }).first().click();
  await frm('cbOPCOES').waitFor();
  await settle(page);
  expect((await frm('cbOPCOES').locator('input').inputValue()) === 'Todos os Lançamentos', 'the sources option');
  expect((await frm('cbORDEM').locator('input').inputValue()) === 'Data', 'the order');
});

await test('Imprimir over the last month opens the viewer over the bulletin', async () => {
  const d1 = frm('edData1').locator('input');
  const hoje = new Date();
  const mes = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30);
  const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
  await d1.fill('');
  await d1.pressSequentially(br(mes));
  await d1.press('Tab');
  await settle(page);
  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_bpa');
});

await finish();
