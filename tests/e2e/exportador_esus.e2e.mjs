// The shared e-SUS exporter window in a real browser: the send column's images, the
// grid's menu at the pointer, a click on the send column, and the batch's download,
// numbered after the demo return's batches.
// Usage: node exportador_esus.e2e.mjs <exportador_esus_test_server program>
import { downloaded, expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const frm = page.locator('[data-name=frmESUS_XML_Teste]');
const cell = (row, col) => frm.locator(`[data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const imagens = () => page.evaluate(() => [...document.querySelectorAll(
  '[data-name=frmESUS_XML_Teste] [data-name=dbgLista] .vel-cell[data-col="0"] img')].map((i) => i.getAttribute('src')));
const todas = (fim) => page.waitForFunction((f) => {
  const imgs = [...document.querySelectorAll('[data-name=frmESUS_XML_Teste] [data-name=dbgLista] .vel-cell[data-col="0"] img')];
  return imgs.length === 3 && imgs.every((i) => i.getAttribute('src').endsWith(f));
}, fim);

await test('the list marks its rows, the menu at the pointer unmarks them all, and the batch downloads', async () => {
  await page.goto(url);
  await page.locator('[data-name=btnAbrir]').click();
  await frm.waitFor();
  await frm.locator('[data-name=btnPesquisa]').click();
  await cell(2, 2).waitFor();
  await todas('/checked.svg');
  await shot('lista');
  const box = await cell(1, 2).boundingBox();
  await page.mouse.click(box.x + 5, box.y + 5, { button: 'right' });
  await page.locator('.vel-popmenu .vel-popitem', { hasText: 'Desmarcar Todos' }).click();
  await todas('/unchecked.svg');
  await cell(0, 0).click();
  await page.waitForFunction(() => document.querySelector(
    '[data-name=frmESUS_XML_Teste] [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img')?.getAttribute('src')?.endsWith('/checked.svg'));
  expect((await imagens()).filter((s) => s.endsWith('/unchecked.svg')).length === 2, 'two rows left out');
  const espera = page.waitForEvent('download');
  await frm.locator('[data-name=btnExportar]').click();
  const d = await espera;
  // The demo's return names its batches 26 and 27: the first export is the next one.
  expect(d.suggestedFilename() === 'LOTE_000028_UNIDADE_0000001_ATENDIMENTO_ODONTOLOGICO.zip', d.suggestedFilename());
  const bytes = await downloaded(d);
  expect(bytes.subarray(0, 2).toString() === 'PK', 'a zip');
  await page.waitForFunction(() => document.querySelector('[data-name=frmESUS_XML_Teste] [data-name=mmLog] textarea')?.value?.includes('Lote 28 gerado com sucesso!'));
  await shot('gerado');
});

await finish();
