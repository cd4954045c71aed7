// The observation monitor in a real browser on the embedded demo: opened from its
// menu action at UBS CENTRO with the stay kept since yesterday in bed 01, its time
// and the day's schedule; the stay's questionnaires opened from the monitor, the
// smoking answers cleared and given again through the drawn controls.
// Usage: node observados.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-observados-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const m = '[data-name=frmObservados]';
const o = '[data-name=frmQuestionario_obs]';
const q = '[data-name=frmConsulta_Questionario]';
const cell = (form, grid, row, col) => page.locator(`${form} [data-name=${grid}] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const memo = () => page.locator(`${o} [data-name=mmQuestionarioAuto] textarea`).inputValue();

await test('the menu action opens the monitor with the stay of yesterday', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.04. Observados' }).click();
  await page.locator(m, { hasText: '.: Monitoramento de Observação' }).first().waitFor();
  const ficha = page.locator(`${m} [data-name=dbgLista] .vel-cell`, { hasText: /^30$/ }).first();
  await ficha.waitFor();
  await ficha.click();
  // The day's schedule of the stay: the medication every 6 hours and the dressing.
  await page.locator(`${m} [data-name=dbgPRESCRICAO] .vel-cell`).first().waitFor();
});

await test('the stay\'s questionnaire: its answers cleared, then answered again through the drawn controls', async () => {
  await page.locator(`${m} [data-name=btnQuestionario]`).click();
  await page.locator(o, { hasText: '.: Questionários ::.' }).first().waitFor();
  await cell(o, 'dbgQuestionarios', 0, 1).waitFor();
  expect((await cell(o, 'dbgQuestionarios', 0, 1).textContent()) === 'TABAGISMO', 'the specialty\'s questionnaire');
  expect((await cell(o, 'dbgQuestionarios', 0, 0).locator('img').getAttribute('src')).endsWith('/checked.svg'), 'answered at admission');
  expect((await memo()).startsWith('TABAGISMO\nFUMANTE: S\nCIGARROS POR DIA: 10'), 'the stored answers shown: ' + (await memo()));

  await page.locator(`${o} [data-name=btnExcluir]`).click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmQuestionario_obs] [data-name=dbgQuestionarios] .vel-cell[data-row="0"][data-col="0"] img')
      ?.getAttribute('src')?.endsWith('/unchecked.svg'));
  await page.waitForFunction(() => document.querySelector('[data-name=frmQuestionario_obs] [data-name=mmQuestionarioAuto] textarea')?.value === '');

  await cell(o, 'dbgQuestionarios', 0, 1).dblclick();
  await page.locator(q, { hasText: 'TABAGISMO' }).first().waitFor();
  await page.locator(`${q} [data-name=chkCTM_FUMANTE]`).click();
  await page.locator(`${q} [data-name=edtCTM_CIGARROS] input`).fill('15');
  await page.locator(`${q} [data-name=edtCTM_CIGARROS] input`).press('Tab');
  await page.locator(`${q} [data-name=btnSalvar]`).click();
  await page.locator(q).waitFor({ state: 'hidden' });
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmQuestionario_obs] [data-name=dbgQuestionarios] .vel-cell[data-row="0"][data-col="0"] img')
      ?.getAttribute('src')?.endsWith('/checked.svg'));
  await page.waitForFunction(() => (document.querySelector('[data-name=frmQuestionario_obs] [data-name=mmQuestionarioAuto] textarea')?.value ?? '')
    .startsWith('TABAGISMO\nFUMANTE: S\nCIGARROS POR DIA: 15'));
  await page.locator(`${o} [data-name=btnSair]`).click();
  await page.locator(o).waitFor({ state: 'hidden' });
  await page.locator(`${m} [data-name=btnSair]`).waitFor();
});

await finish();
