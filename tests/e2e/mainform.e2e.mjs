// The main form in a real browser: the start link, the unit choice, the menus
// with only the permitted entries, a change of unit and the exit.
// Usage: node mainform.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startVelantrio, test } from './harness.mjs';

const link = await startVelantrio(process.argv[2]);
const { page } = await openBrowser({ width: 1280 });
const text = (name) => page.evaluate((n) => document.querySelector(`[data-name=${n}]`)?.textContent ?? null, name);
const waitText = (name, t) =>
  page.waitForFunction(([n, v]) => document.querySelector(`[data-name=${n}]`)?.textContent === v, [name, t]);
const unitCell = (row, col) =>
  page.locator(`[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const topMenus = () => page.$$eval('[data-name=pmnTopo] vaadin-menu-bar-button', (bs) =>
  bs.filter((b) => !b.hasAttribute('hidden') && b.getAttribute('slot') !== 'overflow').map((b) => b.textContent.trim()));

await test('the start link offers the two units of the user, by name', async () => {
  await page.goto(link);
  await unitCell(0, 1).waitFor();
  expect((await unitCell(0, 1).textContent()) === 'ESF VILA NOVA', 'first by name');
  expect((await unitCell(1, 1).textContent()) === 'UBS CENTRO', 'second by name');
  expect(await page.locator('[data-name=frmEscolhe_Unidade] [data-name=edNome] input').isVisible(), 'search line');
});

await test('a double click takes the unit and the main form shows it', async () => {
  await unitCell(1, 1).dblclick();
  await waitText('lblUnidade_Atual', 'UBS CENTRO');
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  expect((await text('lblCNES')) === '2765432', 'CNES');
  expect((await text('lblNomeUnidade')) === 'UBS CENTRO', 'band of the work area');
  expect((await text('lblVersion')).startsWith('Versão: '), 'version label');
  const brasao = await page.$eval('[data-name=imgBrasao]', (i) => i.getAttribute('src'));
  expect(brasao === 'imgs/brasao.svg', 'coat of arms: ' + brasao);
  expect(await page.locator('[data-name=btnMudanca_Unidade]').isVisible(), 'change-unit button');
});

await test('the menus hold only the permitted entries', async () => {
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  const menus = await topMenus();
  expect(JSON.stringify(menus) === JSON.stringify(['01. Cadastros', '02. Agendamento', '03. Atendimento']),
         'top menus: ' + JSON.stringify(menus));
  const side = await page.$eval('[data-name=menuLateral]', (t) => t.innerText);
  for (const s of ['Cadastros', 'Pacientes', 'Recepção', 'Consultório', 'Ficha Atendimento'])
    expect(side.includes(s), 'side menu has ' + s);
  for (const s of ['Acolhimento', 'Domicílios', 'Utilitários', 'Extensão'])
    expect(!side.includes(s), 'side menu lacks ' + s);
});

await test('a permitted entry runs its action; a forbidden one is not offered', async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  const items = page.locator('vaadin-menu-bar-item');
  await items.first().waitFor();
  const names = (await items.allTextContents()).map((t) => t.trim());
  expect(names.includes('03.03. Consultório'), 'permitted item shown: ' + JSON.stringify(names));
  expect(!names.includes('03.02. Acolhimento'), 'forbidden item hidden');
  await page.locator('vaadin-menu-bar-item', { hasText: '03.07. Pós Consulta' }).click();
  const pos = page.locator('[data-name=frmPos_Consulta]');
  await pos.waitFor();
  expect((await pos.textContent()).includes(".: Lançamento de Pós Consulta [F.A.'s]"), 'the post-consultation screen');
  await pos.locator('[data-name=btnSair]').click();
  await pos.waitFor({ state: 'detached' });
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Recepção' }).click();
  await page.locator('[data-name=frmRecepcao]', { hasText: '.: Recepção' }).first().waitFor();
  await page.locator('[data-name=frmRecepcao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmRecepcao]').first().waitFor({ state: 'detached' });
});

await test('the change-unit button offers the units again and Escape takes the highlighted one', async () => {
  await page.locator('[data-name=btnMudanca_Unidade]').click();
  await unitCell(0, 1).waitFor();
  await unitCell(0, 1).click();
  await page.keyboard.press('Escape');
  await waitText('lblUnidade_Atual', 'ESF VILA NOVA');
  expect((await text('lblCNES')) === '2765440', 'CNES of the new unit');
});

await test('the exit button ends the session', async () => {
  await page.locator('[data-name=UniBitBtnSair]').click();
  await page.waitForFunction(() => document.body.innerText.includes('Sessão da Web encerrada.'));
});

await finish();
