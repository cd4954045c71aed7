// The sheet's prescriptions handing their list to the prescription monitor, in a real
// browser on the embedded demo: the observed stay's dose given only if fever arises
// (never on the monitor's own day list) is confirmed from the sheet, and a grouped
// confirmation confirms every marked dose of the group.
// Usage: node prescricao_ficha_monitor.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

// The administrator works as Dr. Marina, who confirms the doses.
const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-prescricao-ficha-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
  sql: "UPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1;",
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const o = '[data-name=frmObservados]';
const p = '[data-name=frmPrescricao]';
const mon = '[data-name=frmMonitor_Prescricao]';
// The pending rows' planned times ("" for a conditional dose).
const horas = () =>
  page.$$eval(`${p} [data-name=dbgAgendadas] .vel-cell[data-col="3"]`, (cs) => cs.map((c) => c.textContent.trim()));
async function linha(hora) {
  const h = await horas();
  const i = h.findIndex((t) => (hora === '' ? t === '' : t.startsWith(hora)));
  expect(i >= 0, `a pending dose at "${hora}": ` + JSON.stringify(h));
  return page.locator(`${p} [data-name=dbgAgendadas] .vel-cell[data-row="${i}"][data-col="4"]`);
}
async function confirma() {
  await page.locator(`${p} [data-name=btnConfirmar]`).click();
  await page.locator(`${mon} [data-name=dbeDISC1]`).waitFor();
  await settle(page);
  const dose = await page.locator(`${mon} [data-name=dbeDISC1] input`).inputValue();
  expect(dose !== '', 'the dose shown on the confirmation page');
  await page.locator(`${mon} [data-name=btnSalvar]`).click();
  await answerBoxes(page);
  await page.locator(mon).waitFor({ state: 'hidden' });
  await settle(page);
}

await test('the observed stay\'s prescriptions open from the observation monitor', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.04. Observados' }).click();
  const ficha = page.locator(`${o} [data-name=dbgLista] .vel-cell`, { hasText: /^30$/ }).first();
  await ficha.waitFor();
  await ficha.click();
  await page.locator(`${o} [data-name=btnPrescricao]`).click();
  await page.locator(p, { hasText: '.: Prescrição Médica' }).first().waitFor();
  await page.locator(`${p} [data-name=dbgAgendadas] .vel-cell[data-row="0"][data-col="4"]`).waitFor();
  const h = await horas();
  expect(h.includes('') && h.some((t) => t.startsWith('14:00')), 'the conditional dose and the group pending: ' + JSON.stringify(h));
});

await test('the conditional dose is confirmed from the sheet\'s list', async () => {
  const antes = (await horas()).length;
  await (await linha('')).click();
  await confirma();
  const h = await horas();
  expect(!h.includes('') && h.length === antes - 1, 'the conditional dose worked off: ' + JSON.stringify(h));
});

await test('a grouped confirmation confirms the group', async () => {
  await (await linha('14:00')).click();
  await page.locator(`${p} [data-name=btnAgrupar]`).click();
  await settle(page);
  await confirma();
  const h = await horas();
  expect(!h.some((t) => t.startsWith('14:00') || t.startsWith('20:00')), 'the group\'s doses worked off: ' + JSON.stringify(h));
});

await finish();
