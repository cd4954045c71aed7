// The national vaccination card in a real browser on the embedded demo: the demo
// child's card drawn cell by cell from its menu entry, then a dose chosen on the
// card from the control screen's grid (F3) and taken as the module's vaccine and dose.
// Usage: node carteira_nacional.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-carteira-nacional-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 900 });
const cn = '[data-name=frmCarteira_Nacional]';
const cv = '[data-name=frmControle_Vacinacao]';
const cartao = page.locator(`${cn} [data-name=dbgCarteira]`);
const celula = (r, c) => cartao.locator(`.vel-cell[data-row="${r}"][data-col="${c}"]`);

await test('the demo child\'s national card, drawn on the server', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01. Pacientes' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.05.' }).click();
  await page.locator(cn, { hasText: '.: Carteira de Vacinação' }).first().waitFor();
  await page.locator(`${cn} [data-name=edPaciente] input`).fill('6290');
  await page.locator(`${cn} [data-name=edPaciente] input`).press('Tab');
  await settle(page);
  expect((await page.locator(`${cn} [data-name=dbeNOME] input`).inputValue()) === 'LARISSA MOREIRA BETTENCOURT',
         'the child\'s name');
  const img = celula(0, 0).locator('img.vel-cell-pic');
  await img.waitFor();
  await page.waitForFunction((el) => el.complete && el.naturalWidth > 0, await img.elementHandle());
  const tamanho = await img.evaluate((el) => [el.naturalWidth, el.naturalHeight, el.getBoundingClientRect().height]);
  expect(tamanho[0] === 110 && tamanho[1] === 75 && tamanho[2] >= 74, 'a cell of 110 x 75 shown whole: ' + tamanho);
  expect((await cartao.locator('img.vel-cell-pic').count()) >= 6 * 5, 'every cell a picture');
  await page.locator(`${cn} [data-name=btnSair]`).click();
  await page.locator(cn).first().waitFor({ state: 'hidden' });
});

await test('a dose chosen on the card for the control screen\'s grid', async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '07. Vacinação' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '07.01. Controle de Vacinação (Aplicações)' }).click();
  await page.locator(cv, { hasText: '.: Controle de Vacinação' }).first().waitFor();
  await page.locator(`${cv} [data-name=btnIncluir]`).click();
  await answerBoxes(page, { button: 'btnSim', max: 1 });
  const grade = page.locator(`${cv} [data-name=dbgVarias]`);
  await grade.waitFor();
  await page.locator(`${cv} [data-name=dbeNMATRICULA2] input`).fill('6290');
  await page.locator(`${cv} [data-name=dbeNMATRICULA2] input`).press('Tab');
  await settle(page);
  await page.locator(`${cv} [data-name=btnCarteira]`).click();
  await page.locator(cn, { hasText: '.: Carteira de Vacinação' }).first().waitFor();
  await settle(page);
  expect(await page.locator(`${cn} [data-name=btnSalvar]`).isVisible(), 'the selection bar');
  // The pentavalent's row (third), its third dose.
  await celula(2, 3).locator('img.vel-cell-pic').waitFor();
  await celula(2, 3).click();
  await settle(page);
  await page.locator(`${cn} [data-name=btnSalvar]`).click();
  await page.locator(cn).first().waitFor({ state: 'hidden' });
  await settle(page);
  const texto = (r, c) => grade.locator(`.vel-cell[data-row="${r}"][data-col="${c}"]`).textContent();
  expect((await texto(0, 1)) === '4', 'the module\'s vaccine: ' + (await texto(0, 1)));
  expect((await texto(0, 6)) === '3ª DOSE', 'its dose: ' + (await texto(0, 6)));
});

await finish();
