import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-hj-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmAgenda_Consultas]';
await test('agenda', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '02. Agendamento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.01. Consultas' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.01.01. Agendamento de Consultas' }).click();
  await page.locator(f, { hasText: '.: Agenda de Consultas' }).first().waitFor();
  await page.locator(`${f} [data-name=btnAgenda]`).click();
  await page.locator(`${f} [data-ev]`).first().waitFor();
  await page.screenshot({ path: '/work/wt/shots/hJ-calendario.png' });
  const n = await page.locator(`${f} [data-day="2026-12-25"] [data-ev]`).allTextContents();
  console.log('25/12', n);
  await page.locator(`${f} [data-day="2026-12-25"]`).click();
  await page.waitForTimeout(500);
  await page.locator(`${f} [data-move="1"]`).click();
  await page.locator(`${f} [data-day="2027-01-01"] [data-ev]`).first().waitFor();
  console.log('01/01', await page.locator(`${f} [data-day="2027-01-01"] [data-ev]`).allTextContents());
  await page.screenshot({ path: '/work/wt/shots/hJ-janeiro.png' });
});
await finish();
