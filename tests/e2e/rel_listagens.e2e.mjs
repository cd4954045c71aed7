// The attendance listing by professional in a real browser on the embedded demo, as the
// demo's administrator, linked to a professional: the professional comes locked with that
// code, the last month is printed into the viewer.
// Usage: node rel_listagens.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-listagens-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Pacientes_Profissional] [data-name=${name}]`);
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;

await test('the listing by professional from the menu, the professional locked', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.03. Profissionais' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.03.01. Relação de Pacientes por Profissional' }).first().click();
  await f('btnImprimir').waitFor();
  await settle(page);
  const codigo = f('edProfissional').locator('input');
  expect((await codigo.inputValue()) === '0000001', 'the linked professional');
  expect(await codigo.evaluate((e) => e.readOnly), 'the code locked');
  expect((await f('deProfissional').locator('input').inputValue()) === 'MARINA ALVES PEREIRA', 'the name');
});

await test('the last month printed into the viewer', async () => {
  const d1 = f('edData1').locator('input');
  await d1.fill('');
  await d1.pressSequentially(br(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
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
