// The pre-hospital sheets in a real browser, on the embedded demo: the unit's
// attendances of today from the menu, one opened, its questionnaire answered in the
// controls drawn from their layout texts, and the summary of its answers.
// Usage: node samu.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-samu-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmSAMU]';
const q = '[data-name=frmConsulta_Questionario]';
const cell = (grid, row, col) => page.locator(`${f} [data-name=${grid}] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent();

await test('the pre-hospital sheets open from the menu and search a period', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.14. SAMU' }).click();
  await page.locator(f, { hasText: '.: Atendimento Sistematizado (SAMU)' }).first().waitFor();
  await page.locator(`${f} [data-name=edData1] input`).fill('01/01/2000');
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await cell('dbgLista', 1, 0).waitFor();
  expect((await cell('dbgLista', 0, 0).textContent()) === '26', 'the later sheet first: ' + (await cell('dbgLista', 0, 0).textContent()));
});

await test('a questionnaire of the sheet answered through its drawn controls', async () => {
  await cell('dbgLista', 1, 0).click();
  await page.locator(`${f} [data-name=btnAlterar]`).click();
  await page.locator(`${f} [data-name=dbePACIENTE] input`).waitFor();
  await page.waitForFunction(() => document.querySelector('[data-name=frmSAMU] [data-name=dbePACIENTE] input')?.value === 'RAIMUNDO NONATO FERREIRA');
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Complemento ::.' }).click();
  await cell('dbgQuest', 1, 1).waitFor();
  expect((await cell('dbgQuest', 1, 1).textContent()) === 'ESCALA DE DOR', 'the second questionnaire');
  await cell('dbgQuest', 1, 1).dblclick();
  await page.locator(q, { hasText: 'ESCALA DE DOR' }).first().waitFor();
  await page.locator(`${q} [data-name=lblCTM_DOR_INTENSIDADE]`, { hasText: 'INTENSIDADE' }).waitFor();
  await page.locator(`${q} [data-name=cbxCTM_DOR_INTENSIDADE]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'MODERADA' }).first().click();
  await page.locator(`${q} [data-name=dbeCTM_DOR_LOCAL] input`).fill('JOELHO DIREITO');
  await page.locator(`${q} [data-name=dbeCTM_DOR_LOCAL] input`).press('Tab');
  await page.locator(`${q} [data-name=btnSalvar]`).click();
  await page.locator(q).waitFor({ state: 'hidden' });
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmSAMU] [data-name=dbgQuest] .vel-cell[data-row="1"][data-col="0"] img')?.getAttribute('src')?.endsWith('/checked.svg'));
  await page.waitForFunction(() => (document.querySelector('[data-name=frmSAMU] [data-name=mmResumo] textarea')?.value ?? '')
    .includes('ESCALA DE DOR\nINTENSIDADE: MODERADA\nLOCAL DA DOR: JOELHO DIREITO'));
  const resumo = await page.locator(`${f} [data-name=mmResumo] textarea`).inputValue();
  expect(resumo.startsWith('AVALIAÇÃO PRÉ-HOSPITALAR\nNÍVEL DE CONSCIÊNCIA: RESPONDE À VOZ'), 'the stored answers first: ' + resumo);
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await cell('dbgLista', 0, 0).waitFor();
});

await finish();
