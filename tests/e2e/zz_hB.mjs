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
await page.locator('vaadin-menu-bar-item', { hasText: '01.01.02.' }).click();
const t = '[data-name=frmPaciente_Flutuante]';
await page.locator(t).waitFor();
await page.locator(`${t} [data-name=edNome] input`).fill('R');
await page.locator(`${t} [data-name=edNome] input`).press('Enter');
await page.waitForTimeout(1500);
await page.screenshot({ path: '/work/wt/shots/hB-flut-lista.png' });
await page.locator(`${t} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]`).dblclick();
await page.waitForTimeout(1000);
await page.screenshot({ path: '/work/wt/shots/hB-flut-cad.png' });
await page.locator(`${t} [data-name=btnAlterar]`).click();
await page.waitForTimeout(1000);
await page.screenshot({ path: '/work/wt/shots/hB-flut-edit.png' });
await finish();
