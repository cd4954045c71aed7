// Browser test of the consulting room's referral guide editor, opened from the
// documents tab of the consultation of sheet 4 (the consulta test server): the type
// found by typing part of its name in the combo, the demo's pre-operative model
// bringing its destination and three items, a typed CID found as the table keeps it,
// Salvar storing it (the tab lists a row per item),
// and the guide printed in the viewer.
// Usage: node guias_consulta.e2e.mjs <consulta_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1300, height: 900 });
const f = '[data-name=frmConsulta_Clinica_Teste]';
const g = '[data-name=frmConsulta_Guia]';
const shot = process.env.VEL_SHOTS;

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnConsulta]').waitFor();

await test('a guide: the type by its name, a model, saved and printed', async () => {
  await page.locator('[data-name=btnConsulta]').click();
  await page.locator(f).waitFor();
  await page.locator(`${f} vaadin-tab`, { hasText: /^Guias/ }).first().click();
  await page.locator(`${f} [data-name=btnGuia_Incluir]`).click();
  await page.locator(g).waitFor();
  const tipo = page.locator(`${g} [data-name=dblCD_ENCAM] input`);
  await tipo.click();
  await tipo.fill('HOSPITALAR');
  await page.locator('vaadin-combo-box-item', { hasText: 'INTERNAÇÃO HOSPITALAR' }).first().click();
  await page.waitForFunction(
    (sel) => document.querySelector(sel)?.value === '168', `${g} [data-name=dbeCD_ENCAM] input`);
  await page.locator(`${g} [data-name=btnOpcoes] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: 'Modelos' }).click();
  const pm = '[data-name=frmPesq_Modelos_Guia]';
  await page.locator(`${pm} [data-name=btnPesquisa]`).click();
  await page.locator(`${pm} [data-name=dbgLista] .vel-cell`, { hasText: 'Exames pré-operatórios' }).first().click();
  await page.locator(`${pm} [data-name=btnok]`).click();
  await page.locator(pm).waitFor({ state: 'hidden' });
  await page.waitForFunction(
    (sel) => document.querySelector(sel)?.value === '2', `${g} [data-name=dbeCD_DESTINO] input`);
  const servico = await page.locator(`${g} [data-name=dbeCD_SERVICO] input`).inputValue();
  expect(servico === '3', 'the last item of the model on screen: ' + servico);
  // A CID typed as a three-character code is found as the CID table keeps it.
  const cid = page.locator(`${g} [data-name=dbeCD_CID_ENCA] input`);
  await cid.fill('i10');
  await cid.press('Tab');
  await page.waitForFunction((sel) => document.querySelector(sel)?.value === 'I10', `${g} [data-name=dbeCD_CID_ENCA] input`);
  if (shot) await page.screenshot({ path: `${shot}-guia.png` });
  await page.locator(`${g} [data-name=btnSalvar]`).click();
  const message = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
  await Promise.race([page.locator(g).waitFor({ state: 'hidden' }), message.waitFor()]);
  expect(!(await message.isVisible()), 'saved without a message: ' + (await message.isVisible() ? await message.textContent() : ''));
  await page.waitForFunction((sel) => [...document.querySelectorAll(sel)].some((t) => t.textContent.includes('Guias (3)')),
    `${f} vaadin-tab`);
  await page.locator(`${f} [data-name=btnGuia_Imprimir]`).click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  expect((await frame.getAttribute('src') || '').includes('.pdf'), 'the guide in the viewer');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
});

await finish();
