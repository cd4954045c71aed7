// Printing a blank encounter sheet from the triage screen in a real browser on the
// embedded demo: "Imprimir" > "Imprimir FA" on the listed sheet goes straight to the
// printer: the hidden print frame of the viewer loads its PDF and prints it (the
// browser's print is stubbed here: headless chromium has no printer).
// Usage: node fichas_impressao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 2200, height: 900 });
await page.addInitScript(() => {
  window.print = () => {};
});
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const cell = (r, c) => page.locator(`[data-name=frmTriagem] [data-name=dbgLista] .vel-cell[data-row="${r}"][data-col="${c}"]`);

await test('the triage screen prints the chosen sheet straight to the printer', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Triagem (Pré Atendimento)' }).click();
  await page.locator('[data-name=frmTriagem]').waitFor();
  await page.locator('[data-name=frmTriagem] [data-name=btnPesquisa]').click();
  await cell(3, 5).waitFor();
  await cell(3, 5).click();  // sheet 6, with its companions
  await page.locator('[data-name=frmTriagem] [data-name=btnImprimir]').click();
  await page.locator('.vel-menu div', { hasText: 'Imprimir FA' }).first().click();
  const frame = page.locator('iframe.vel-print-frame');
  await frame.waitFor({ state: 'attached' });
  const src = await frame.getAttribute('src');
  expect(src && src.includes('rpt_ficha_atendimento'), 'the sheet print: ' + src);
  const resposta = await page.request.get(new URL(src, page.url()).toString());
  const corpo = await resposta.body();
  expect(resposta.ok() && corpo.subarray(0, 5).toString() === '%PDF-', 'a PDF: ' + resposta.status());
  if (process.env.VEL_SHOTS) (await import('node:fs')).writeFileSync(`${process.env.VEL_SHOTS}-ficha.pdf`, corpo);
  await shot('1-impressa');
});

await finish();
