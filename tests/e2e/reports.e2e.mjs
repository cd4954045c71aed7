// Browser test of the report viewer: a print shown in the viewer's frame as the
// session's PDF, its exports downloaded with their true extensions, and the
// print mode that prints the PDF through the browser without showing the viewer,
// and the send of the print to the document-flow service (a local stand-in).
// Usage: node reports.e2e.mjs <reports_test_server program>
import { downloaded, expect, finish, openBrowser, otherContext, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ downloads: true });

await page.goto(url);
await page.locator('[data-name=btnVer]').waitFor();

await test('a print opens the viewer over the PDF of the session', async () => {
  await page.locator('[data-name=btnVer]').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(/^\/cache\/rpt_navegador-\d{8}-\d{6}\.\d{3}-\d+\.pdf$/.test(src), 'PDF address: ' + src);
  const r = await page.evaluate(async (u) => {
    const res = await fetch(u);
    const b = new Uint8Array(await res.arrayBuffer());
    return { status: res.status, type: res.headers.get('content-type'), head: String.fromCharCode(...b.slice(0, 5)) };
  }, src);
  expect(r.status === 200 && r.type.startsWith('application/pdf') && r.head === '%PDF-', JSON.stringify(r));
  // Another session (a context without this one's cookies) cannot read it.
  const other = await otherContext();
  const op = await other.newPage();
  const res = await op.goto(new URL(src, url).href);
  expect(res.status() !== 200, 'other session reads the PDF: ' + res.status());
  await other.close();
});

await test('the exports download with their true extensions', async () => {
  for (const [item, ext] of [['.DOC (Word)', '.rtf'], ['.XLS (Excel)', '.xlsx']]) {
    await page.locator('[data-name=frmImpressao] [data-name=btnSalvar]').getByText('Exportar').click();
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByText(item, { exact: true }).click()]);
    const name = download.suggestedFilename();
    expect(name.startsWith('download-rpt_navegador-') && name.endsWith(ext), 'file name: ' + name);
    const bytes = await downloaded(download);
    if (ext === '.rtf') expect(bytes.toString('latin1').startsWith('{\\rtf1'), 'RTF content');
    else expect(bytes.slice(0, 2).toString() === 'PK', 'XLSX content');
  }
});

await test('the send to the document-flow service uploads the PDF and opens its inbox', async () => {
  const [popup] = await Promise.all([
    page.waitForEvent('popup'),
    page.locator('[data-name=frmImpressao] [data-name=btnFluxo]').click(),
  ]);
  await popup.waitForLoadState();
  const u = new URL(popup.url());
  expect(u.pathname === '/credentials/login' && u.searchParams.get('sys') === 'DRW' &&
         u.searchParams.get('continueTo') === 'inbox/send?folderId=34', 'inbox address: ' + popup.url());
  // The stand-in's sign-in page lists the calls it received.
  const vistos = JSON.parse(await popup.evaluate(() => document.body.innerText));
  const linhas = vistos.map((v) => v.linha);
  expect(JSON.stringify(linhas) === JSON.stringify(['POST /api/files/cadastros',
    'GET /api/files/cadastros/21/pastas?fields=raiz_pas%2Ceq%2CS', 'POST /api/files/pastas/3',
    'POST /api/files/arquivos']), 'calls: ' + JSON.stringify(linhas));
  const cad = JSON.parse(vistos[0].corpo);
  expect(cad.tabela_cad === 'doc_fluxo' && cad.sistema_cad === 'DRW' && cad.origem_cad.length === 16,
         'record: ' + vistos[0].corpo);
  expect(JSON.parse(vistos[2].corpo).cod_cad_pas === 21, 'folder: ' + vistos[2].corpo);
  const up = vistos[3];
  expect(up.pdf && /^rpt_navegador-.*\.pdf$/.test(up.arquivo) && JSON.parse(up.json).cod_pas_arq === 34,
         'upload: ' + JSON.stringify(up));
  expect(vistos.every((v) => v.autorizacao === ''), 'no token before a login');
  await popup.close();
  expect(!(await page.locator('.vel-mask').isVisible().catch(() => false)), 'mask gone');
});

await test('closing the viewer returns to the form', async () => {
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' });
  await page.locator('[data-name=btnDireto]').click();
  // Print mode: a hidden frame loads the PDF and its window is printed; no viewer shows.
  await page.waitForFunction(() => document.querySelector('iframe.vel-print-frame')?.dataset.printed === '1');
  const src = await page.locator('iframe.vel-print-frame').getAttribute('src');
  expect(/^\/cache\/rpt_navegador-.*\.pdf$/.test(src), 'print frame address: ' + src);
  expect(!(await page.locator('[data-name=frmImpressao]').isVisible()), 'viewer hidden');
});

await finish();
