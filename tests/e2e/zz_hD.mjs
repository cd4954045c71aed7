import { finish, openBrowser, startServer, tempDir, test } from './harness.mjs';
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('x'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
await test('consultorio', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: process.env.MENU || 'Consultório' }).first().click();
  await page.waitForTimeout(2500);
  await page.screenshot({ path: '/work/wt/shots/hD-' + (process.env.SHOT || 'consultorio') + '.png' });
});
await finish();
