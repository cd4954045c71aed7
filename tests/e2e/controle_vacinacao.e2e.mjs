// The vaccination room in a real browser on the embedded demo: two vaccines of one
// patient entered in the control screen's grid and saved at once, then the next
// dose the save scheduled found in the scheduling screen and applied through
// "Aplicações".
// Usage: node controle_vacinacao.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-controle-vacinacao-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const cv = '[data-name=frmControle_Vacinacao]';
const ag = '[data-name=frmAgendamento_Vacinacao]';
const grade = page.locator(`${cv} [data-name=dbgVarias]`);
const editor = page.locator(`${cv} .vel-cell-editor`);

const menu = async (item) => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '07. Vacinação' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: item }).click();
};
// Types into a cell of the grid, as the user does.
const celula = async (linha, col, texto) => {
  await grade.locator(`.vel-cell[data-row="${linha}"][data-col="${col}"]`).locator('xpath=..').dblclick();
  await editor.waitFor();
  await editor.fill(texto);
  await editor.press('Enter');
  await settle(page);
};
const texto = (l, r, c) => l.locator(`.vel-cell[data-row="${r}"][data-col="${c}"]`).textContent();

await test('two vaccines of one patient in the grid, saved at once', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await menu('07.01. Controle de Vacinação (Aplicações)');
  await page.locator(cv, { hasText: '.: Controle de Vacinação' }).first().waitFor();
  await page.locator(`${cv} [data-name=btnIncluir]`).click();
  const pergunta = await answerBoxes(page, { button: 'btnSim', max: 1 });
  expect(pergunta[0] === 'Deseja lançar várias vacinas para o mesmo paciente?', 'asked: ' + JSON.stringify(pergunta));
  await grade.waitFor();
  await page.locator(`${cv} [data-name=dbeNMATRICULA2] input`).fill('126');
  await page.locator(`${cv} [data-name=dbeNMATRICULA2] input`).press('Tab');
  await settle(page);
  expect((await page.locator(`${cv} [data-name=dbePACIENTE2] input`).inputValue()) === 'FRANCISCA CAMPOS VIEIRA',
         'the patient\'s name');
  await celula(0, 1, '4');
  expect((await texto(grade, 0, 2)) === 'PENTAVALENTE', 'the vaccine\'s name');
  await celula(0, 6, '1');
  expect((await texto(grade, 0, 6)) === '1ª DOSE', 'the dose label');
  expect((await texto(grade, 0, 7)) !== '', 'the next dose proposed');
  await grade.locator('.vel-cell[data-row="0"][data-col="1"]').click();
  await page.keyboard.press('Insert');
  await settle(page);
  await grade.locator('.vel-cell[data-row="1"][data-col="0"]').waitFor();
  await celula(1, 1, '7');
  await celula(1, 6, 'DOSE ÚNICA');
  expect((await texto(grade, 1, 2)) === 'FEBRE AMARELA', 'the second vaccine');
  await page.locator(`${cv} [data-name=btnSalvar]`).click();
  const salvo = await answerBoxes(page);
  expect(salvo.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(salvo));
  await page.locator(`${cv} [data-name=dbgLista] .vel-cell`, { hasText: 'FRANCISCA CAMPOS VIEIRA' }).first().waitFor();
  await page.locator(`${cv} [data-name=btnSair]`).click();
  await page.locator(cv).first().waitFor({ state: 'hidden' });
});

await test('the next dose is found in scheduling and applied through "Aplicações"', async () => {
  await menu('07.02. Agendamento de Vacinação');
  await page.locator(ag, { hasText: '.: Agendamento de Vacinas' }).first().waitFor();
  expect((await page.locator(`${ag} [data-name=dbgLista] .vel-cell`).count()) === 0, 'empty until searched');
  await page.locator(`${ag} [data-name=edData1] input`).fill('');
  await page.locator(`${ag} [data-name=edData1] input`).press('Tab');
  await page.locator(`${ag} [data-name=edPaciente] input`).fill('126');
  await page.locator(`${ag} [data-name=btnPesquisa]`).click();
  const lista = page.locator(`${ag} [data-name=dbgLista]`);
  await lista.locator('.vel-cell', { hasText: '2ª DOSE' }).first().waitFor();
  await lista.locator('.vel-cell', { hasText: '2ª DOSE' }).first().click();
  await settle(page);
  await page.locator(`${ag} [data-name=btnAplicacoes]`).click();
  await page.locator(cv, { hasText: '.: Controle de Vacinação' }).first().waitFor();
  await settle(page);
  expect(await page.locator(`${cv} [data-name=dbxFLG_OK] input`).isChecked(), 'ticked as applied');
  expect((await page.locator(`${cv} [data-name=dbeDE_VACINA] input`).inputValue()) === 'PENTAVALENTE', 'the schedule');
  await page.locator(`${cv} [data-name=btnSalvar]`).click();
  const salvo = await answerBoxes(page);
  expect(salvo.includes('Registro salvo com sucesso!'), 'applied: ' + JSON.stringify(salvo));
  await page.locator(cv).first().waitFor({ state: 'hidden' });
  await settle(page);
  // Searched again: the dose is no longer pending; the third now is.
  await lista.locator('.vel-cell', { hasText: '3ª DOSE' }).first().waitFor();
  expect((await lista.locator('.vel-cell', { hasText: '2ª DOSE' }).count()) === 0, 'the second dose applied');
});

await finish();
