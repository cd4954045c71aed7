// The attendance listing by professional in a real browser on the embedded demo, as the
// demo's administrator, linked to a professional: the professional comes locked with that
// code, the last month is printed into the viewer.
// Usage: node rel_listagens.e2e.mjs <velantrio program>
import { dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-listagens-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Pacientes_Profissional] [data-name=${name}]`);
const hoje = new Date();

await test('the listing by professional from the menu, the professional locked', async () => {
  await openReport(page, link, 'frmRel_Pacientes_Profissional',
    ['08.03. Profissionais', '08.03.01. Relação de Pacientes por Profissional']);
  const codigo = f('edProfissional').locator('input');
  expect((await codigo.inputValue()) === '0000001', 'the linked professional');
  expect(await codigo.evaluate((e) => e.readOnly), 'the code locked');
  expect((await f('deProfissional').locator('input').inputValue()) === 'MARINA ALVES PEREIRA', 'the name');
});

await test('the last month printed into the viewer', async () => {
  const d1 = f('edData1').locator('input');
  await d1.fill('');
  await d1.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await d1.press('Tab');
  await settle(page);
  await f('btnImprimir').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  expect(/^\/cache\/rpt_rel_pacientes_profissional-.*\.pdf$/.test(src), 'the PDF: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
});

await finish();
