import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-pac-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1280, height: 860 });
await page.goto(link);
const unit = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="1"][data-col="1"]');
await unit.waitFor();
await unit.dblclick();
await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
await page.locator('vaadin-menu-bar-item', { hasText: '01.01.' }).first().click();
await page.locator('vaadin-menu-bar-item', { hasText: '01.01.01. Pacientes' }).click();
await page.locator('[data-name=frmPaciente]').waitFor();
await page.evaluate(() => { window.__sent = []; const ws = window.velClient; });
await page.waitForTimeout(1500);
await page.screenshot({ path: '/work/wt/shots/hB-open.png' });
const html = await page.evaluate(() => { const e = document.querySelector('[data-name=edPaciente]'); return e ? e.outerHTML.slice(0, 400) + ' vis=' + e.checkVisibility() : 'none'; });
console.log(html);
await finish();
