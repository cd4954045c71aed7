// The patient search dialog in a real browser on the demo databases, opened by
// the encounter sheet's patient search: a search by name, two rows picked (the
// record removed, then with CTRL the record kept) and unified, then the kept
// record searched by its number.
// Usage: node pesquisa_paciente.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-pesq-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1280, height: 860 });
const dlg = '[data-name=frmPesq_Paciente]';
const uni = '[data-name=frmUnifica_Pacientes]';
const box = '[data-name=MessageDlg]';
const shot = (n) => (process.env.VEL_SHOTS ? page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : null);
const cells = (col) =>
  page.$$eval(`${dlg} [data-name=dbgLista] .vel-cell[data-col="${col}"]`, (cs) =>
    cs.filter((c) => c.checkVisibility()).map((c) => c.textContent).filter((t) => t));

// Answers the next message box (Sim when it asks) and resolves with its text.
async function answer() {
  const label = page.locator(`${box} [data-name=lblMensagem]`).first();
  await label.waitFor();
  const t = await label.textContent();
  const dialog = await page.locator(box).first().elementHandle();
  const sim = page.locator(`${box} [data-name=btnSim]`).first();
  if (await sim.isVisible()) await sim.click();
  else await page.locator(`${box} [data-name=btnOk]`).first().click();
  await page.waitForFunction((d) => !d.isConnected, dialog);
  return t;
}

await test('the encounter sheet opens the patient search with its register buttons', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="1"][data-col="1"]');
  await unit.waitFor();
  await unit.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.05.' }).first().click();
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnPesquisa_Paciente]').click();
  await page.locator(`${dlg} [data-name=edConteudo] input`).waitFor();
  for (const b of ['btnnovo', 'btnNovoFlutuante', 'btnFichaCadastral', 'btnTrocarProntuario'])
    expect(await page.locator(`${dlg} [data-name=${b}]`).isVisible(), b + ' shown');
});

await test('a search by name lists both records of the person', async () => {
  await page.locator(`${dlg} [data-name=edConteudo] input`).fill('josefa aparecida');
  await page.locator(`${dlg} [data-name=edConteudo] input`).press('Enter');
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/2', `${dlg} [data-name=pnRecNo]`);
  // The counter can arrive before the grid has drawn its rows: wait for the rows too.
  await page.waitForFunction(
    (s) => [...document.querySelectorAll(s)].filter((c) => c.checkVisibility() && c.textContent).length === 2,
    `${dlg} [data-name=dbgLista] .vel-cell[data-col="2"]`);
  const nomes = await cells(2);
  expect(JSON.stringify(nomes) === JSON.stringify(['JOSEFA APARECIDA DE MOURA', 'JOSEFA APARECIDA MOURA']),
         'names: ' + JSON.stringify(nomes));
  await shot('lista');
});

await test('two rows picked are unified and the kept record is searched again', async () => {
  const cell = (row) => page.locator(`${dlg} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="2"]`);
  // The newer record goes, the older one stays.
  await cell(0).click();
  await cell(1).click({ modifiers: ['Control'] });
  await page.locator(`${dlg} [data-name=btnTrocarProntuario]`).click();
  await page.locator(`${uni} [data-name=edDe] input`).waitFor();
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'JOSEFA APARECIDA MOURA',
                             `${uni} [data-name=dbeNOME] input`);
  expect((await page.locator(`${uni} [data-name=edDe] input`).inputValue()) === '147', 'removed record');
  expect((await page.locator(`${uni} [data-name=dbeDeNOME] input`).inputValue()) === 'JOSEFA APARECIDA DE MOURA',
         'removed name');
  await shot('unifica');
  await page.locator(`${uni} [data-name=btnConfirmar]`).click();
  expect((await answer()) === 'Deseja realmente unificar os registros informados?', 'question');
  const t = await answer();
  expect(t === 'Unificação realizada com sucesso!', 'message: ' + t);
  await page.locator(uni).waitFor({ state: 'detached' });
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === '1/1', `${dlg} [data-name=pnRecNo]`);
  expect(JSON.stringify(await cells(1)) === JSON.stringify(['146']), 'the kept record listed');
  // The kept record took the CPF of the removed one.
  const cpf = await page.$$eval(`${dlg} [data-name=dbgLista] .vel-cell`, (cs) => cs.map((c) => c.textContent));
  expect(cpf.includes('418.262.335-55'), 'CPF carried over: ' + JSON.stringify(cpf));
  await shot('unificado');
});

await finish();
