// Printing a filled encounter sheet from the triage screen in a real browser on the
// embedded demo: "Imprimir" > "FA Preenchida" on the listed sheet renders the sheet
// type's stored layout and goes straight to the printer: the hidden print frame of
// the viewer loads its PDF, which reads as the sheet with its patient (the browser's
// print is stubbed here: headless chromium has no printer).
// Usage: node ficha_preenchida.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-fap-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 2200, height: 900 });
await page.addInitScript(() => {
  window.print = () => {};
});
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const lista = '[data-name=frmTriagem] [data-name=dbgLista]';
const cell = (r, c) => page.locator(`${lista} .vel-cell[data-row="${r}"][data-col="${c}"]`);

await test('the triage screen prints the chosen sheet filled in', async () => {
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
  await cell(3, 5).click();
  await page.locator('[data-name=frmTriagem] [data-name=btnImprimir]').click();
  await page.locator('.vel-menu div', { hasText: 'FA Preenchida' }).first().click();
  const frame = page.locator('iframe.vel-print-frame');
  await frame.waitFor({ state: 'attached' });
  const src = await frame.getAttribute('src');
  const resposta = await page.request.get(new URL(src, page.url()).toString());
  const corpo = await resposta.body();
  expect(resposta.ok() && corpo.subarray(0, 5).toString() === '%PDF-', 'a PDF: ' + resposta.status() + ' ' + src);
  const arquivo = join(tempDir('vel-e2e-fap-pdf-'), 'ficha.pdf');
  writeFileSync(arquivo, corpo);
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  expect(/FICHA DE ATENDIMENTO/i.test(texto), 'the sheet\'s title: ' + texto.slice(0, 400));
  if (process.env.VEL_SHOTS) writeFileSync(`${process.env.VEL_SHOTS}-ficha-preenchida.pdf`, corpo);
  await shot('ficha-preenchida');
});

await finish();
