// Attachments in a real browser: a PDF uploaded on the attachment screen and shown
// in the viewer, and a photo taken from the (fake) camera in the attach dialog.
// Usage: node anexos.e2e.mjs <anexos_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser();
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const msgBox = async () => {
  const label = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await label.waitFor();
  const t = await label.textContent();
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  return t;
};

await test('a PDF uploaded on the attachment screen is saved and shown', async () => {
  await page.goto(url);
  await page.locator('[data-name=btnAnexos]').click();
  const frm = page.locator('[data-name=frmAnexos_Paciente]');
  await frm.waitFor();
  await frm.locator('[data-name=btnIncluir]').click();
  await frm.locator('[data-name=dblID_TIPO_ANEXO]').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'RESULTADO DE EXAME' }).first().click();
  await frm.locator('[data-name=dbeOBSERVACAO] input').fill('EXAME NO NAVEGADOR');
  // The control's own input: the last made (a redraw makes a new one).
  await page.locator('input[type=file]').last().setInputFiles({ name: 'exame.pdf', mimeType: 'application/pdf',
    buffer: Buffer.from('%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n') });
  await page.waitForFunction(() => document.querySelector('[data-name=frmAnexos_Paciente] [data-name=fmeAnexo]')?.getAttribute('src')?.includes('Anexo-'));
  await frm.locator('[data-name=btnSalvar]').click();
  const t = await msgBox();
  expect(t === 'Registro salvo com sucesso!', 'saved: ' + t);
  await shot('anexos');
  await frm.locator('[data-name=btnSair]').click();
});

await test('a photo from the camera goes into the attach dialog and is saved', async () => {
  await page.locator('[data-name=btnAnexar]').click();
  const dlg = page.locator('[data-name=frmAnexar_Documento]');
  await dlg.waitFor();
  await dlg.locator('[data-name=dblID_TIPO_ANEXO]').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'CPF' }).first().click();
  await dlg.locator('[data-name=btnWebCam]').click();
  await page.locator('#velWebCamFoto').waitFor();
  await page.waitForFunction(() => (document.getElementById('velWebCamVideo')?.readyState ?? 0) >= 2);
  await shot('webcam');
  // The picture goes to the server as an upload.
  const enviada = page.waitForRequest((r) => r.url().includes('/upload/') && r.method() === 'POST');
  await page.locator('#velWebCamFoto').click();
  expect((await enviada).headers()['x-file-name'] === 'webcam.jpg', 'sent as webcam.jpg');
  await page.waitForFunction(() => !document.querySelector('[data-name=frmWebCam]'));
  await page.waitForFunction(() => document.querySelector('[data-name=frmAnexar_Documento] [data-name=dbiANEXO] img')?.getAttribute('src')?.includes('Anexo-')
    || document.querySelector('[data-name=frmAnexar_Documento] [data-name=dbiANEXO]')?.outerHTML.includes('Anexo-'));
  await shot('anexar');
  await dlg.locator('[data-name=btnSalvar]').click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
});

await finish();
