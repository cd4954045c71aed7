// Signing in a real browser on the embedded demo: user 2 (who holds the demo
// certificate) opens the signature monitor from the consulting room, lists the
// finished sheets of 10/03/2025 waiting for the signature, signs one with the
// certificate's password, finds it among the signed ones and prints it; the date and hour
// filters narrow the list; the e-mail settings
// keep the password out of the page.
// Usage: node assinaturas.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

// The demo databases are made at the start: a loaded machine may take a while.
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 2\): (\S+)/,
  env: {
    VEL_BANCO_PASTA: tempDir('vel-e2e-assinaturas-'), VEL_SERVIDOR_PORTA: '0',
    VEL_CREDENCIAIS_CHAVE: '00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff',
  },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmMonitor_Assinaturas]';
const cell = (r, c) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${r}"][data-col="${c}"]`);
const message = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
const registro = () => page.locator(`${f} [data-name=lblRegistro]`).textContent();

await test('the monitor opens from the consulting room', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.03. Consultório' }).click();
  await page.locator('[data-name=frmConsultorio] [data-name=btnMonitorAssinaturas]').click();
  await page.locator(f, { hasText: '.: Monitor de Assinaturas' }).first().waitFor();
});

await test('the filters: a date that does not exist is refused, a whole first date fills an empty second one, the hours narrow the list', async () => {
  const d1 = page.locator(`${f} [data-name=edData1] input`);
  const d2 = page.locator(`${f} [data-name=edData2] input`);
  const antes = await d1.inputValue();
  await d1.fill('');
  await d1.pressSequentially('31022025');
  await d1.press('Tab');
  await message.waitFor();
  expect((await message.textContent()).includes('Data inválida'), 'refused: ' + (await message.textContent()));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  await page.waitForFunction((v) =>
    document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=edData1] input')?.value === v, antes);
  await d2.fill('');
  await d2.press('Tab');
  await d1.fill('');
  await d1.pressSequentially('10032025');
  await d1.press('Tab');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=edData2] input')?.value === '10/03/2025');
  // The search from a first hour: the count of sheets listed.
  const hora = page.locator(`${f} [data-name=edHora1] input`);
  const desde = async (h, n) => {
    await hora.fill(h);
    await hora.press('Enter');
    await hora.press('Tab');
    await page.locator(`${f} [data-name=btnPesquisa]`).click();
    await page.waitForFunction((fim) =>
      document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=lblRegistro]')?.textContent.endsWith(fim), '/' + n);
  };
  await desde('08:00', 1);
  expect((await cell(0, 3).textContent()).startsWith('08:10'), 'the sheet after eight: ' + (await cell(0, 3).textContent()));
  // "OK" is a ticked box for a sheet of the run.
  expect((await cell(0, 0).locator('img').getAttribute('src')).endsWith('checked.svg'), 'a ticked box');
  await desde('', 2);
});

await test('the waiting sheets of the day, one signed with the password', async () => {
  for (const n of ['edData1', 'edData2']) {
    const input = page.locator(`${f} [data-name=${n}] input`);
    await input.fill('');
    await input.pressSequentially('10032025');
    await input.press('Tab');
  }
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await cell(0, 1).waitFor();
  const antes = await registro();
  expect(antes.endsWith('/2'), 'two sheets of the unit wait: ' + antes);
  // The second sheet left out of the run by a double click: one is signed.
  await cell(1, 1).dblclick();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=dbgLista] .vel-cell[data-row="1"][data-col="0"]')?.textContent !== 'S');
  await page.locator(`${f} [data-name=btnAssinar]`).click();
  const senha = page.locator('[data-name=frmInputSenhaCertificado] [data-name=edSenha] input');
  await senha.waitFor();
  await senha.fill('velantrio');
  await page.locator('[data-name=frmInputSenhaCertificado] [data-name=btnOK]').click();
  await message.waitFor();
  expect((await message.textContent()) === 'Documento(s) assinado(s) com sucesso!', 'signed: ' + (await message.textContent()));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=lblRegistro]')?.textContent.endsWith('/1'));
  // Among the signed ones now.
  await page.locator(`${f} [data-name=cbSituacao] input`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Assinadas' }).click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=lblRegistro]')?.textContent.endsWith('/1'));
  // "Imprimir" shows the signed sheet's print.
  await page.locator(`${f} [data-name=btnImprimir]`).click();
  await page.locator('[data-name=frmImpressao] iframe').waitFor();
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' });
});

await test('the e-mail settings never show the stored password', async () => {
  await page.locator(`${f} [data-name=btnParametros]`).click();
  const senha = page.locator(`${f} [data-name=edSenha] input`);
  await senha.waitFor();
  expect((await senha.getAttribute('type')) === 'password', 'masked');
  await senha.fill('segredo-smtp');
  await page.locator(`${f} [data-name=edServidor] input`).fill('smtp.exemplo.gov.br');
  await page.locator(`${f} [data-name=btnSalvar_SMS]`).click();
  // Saved: back on the list.
  await page.locator(`${f} [data-name=btnParametros]`).waitFor();
  await page.locator(`${f} [data-name=btnParametros]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=frmMonitor_Assinaturas] [data-name=edServidor] input')?.value === 'smtp.exemplo.gov.br');
  expect((await senha.inputValue()) === '', 'the password is not sent back');
  expect(!(await page.content()).includes('segredo-smtp'), 'nowhere on the page');
});

await finish();
