// The embracement screen's automatic production rows in a real browser on the
// embedded demo, opened from the waiting room as its staff open it: a specialty Dr.
// Marina is not posted to refuses the blood pressure's row once, the later boxes
// wait quietly and the save says why once, the next valid specialty takes the row
// (the boxes left meanwhile bring theirs) and the sheet is saved with them.
// Usage: node acolhimento_producao.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-acolhimento-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const room = '[data-name=frmAcolhimento]';
const frm = page.locator('[data-name=frmConsulta_Triagem]');
const input = (name) => frm.locator(`[data-name=${name}] input`).first();
// Each answer is waited for: leaving the specialty moves the focus to the reason,
// and text typed before that answer could land there.
async function type(name, value) {
  await input(name).fill(value);
  await input(name).press('Tab');
  await settle(page);
}
const cells = (col) =>
  page.$$eval(`${room} [data-name=dbgEspera] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));

await test('the waiting room opens the embracement of a sheet', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Acolhimento' }).click();
  await page.locator(room).first().waitFor();
  await settle(page);
  // The whole day, whatever the time the test runs at.
  await page.$eval(`${room} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  await page.waitForFunction((r) => document.querySelector(`${r} [data-name=dbgEspera] .vel-cell[data-col="5"]`), room);
  const fichas = await cells(5);
  const linha = fichas.indexOf('6');  // Maria's sheet, waiting
  expect(linha >= 0, 'sheet 6 waits: ' + JSON.stringify(fichas));
  await page.locator(`${room} [data-name=dbgEspera] .vel-cell[data-row="${linha}"][data-col="5"]`).click();
  await page.locator(`${room} [data-name=btnTriagem]`).click();
  await frm.waitFor();
  await answerBoxes(page);
  // The demo's administrator works as Dr. Marina, with her one specialty.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmConsulta_Triagem] [data-name=dbeCD_ESPEC_TRIAGEM] input')?.value === '001');
  await shot('1-acolhimento');
});

await test('a refused automatic row is told once and the next valid specialty takes it', async () => {
  await type('dbeCD_ESPEC_TRIAGEM', '002');  // ENFERMAGEM: Dr. Marina is posted as a general practitioner
  await type('dbePRESSAO1', '125');
  await type('dbePRESSAO2', '82');
  const refused = await answerBoxes(page);
  expect(refused.length === 1 && refused[0].startsWith('Profissional não está habilitado para esta ESPECIALIDADE!'),
    'the refusal, once: ' + JSON.stringify(refused));
  await type('dbePESO', '64');
  await type('dbeESTATURA', '158');
  await type('dbeTEMPERATURA', '36,6');
  expect((await answerBoxes(page)).length === 0, 'the later boxes wait quietly');
  await frm.locator('[data-name=btnSalvar]').click();
  const told = await answerBoxes(page);
  expect(told.length === 1 && told[0].startsWith('Profissional não está habilitado'), 'the save says why, once: ' + JSON.stringify(told));
  await type('dbeCD_ESPEC_TRIAGEM', '001');
  expect((await answerBoxes(page)).length === 0, 'the valid specialty takes the refused row');
  await frm.locator('[data-name=btnSalvar]').click();
  expect((await answerBoxes(page)).length === 0, 'saved without a message');
  await shot('2-salvo');
  const procs = await page.$$eval('[data-name=frmConsulta_Triagem] [data-name=dbgProducao] .vel-cell[data-col="3"]',
    (cs) => cs.map((c) => c.textContent));
  // The weight and height left while the refused row waited bring theirs too.
  expect(procs.includes('0301100039') && procs.includes('0101040024'), 'the rows saved: ' + JSON.stringify(procs));
  const espec = await page.$$eval('[data-name=frmConsulta_Triagem] [data-name=dbgProducao] .vel-cell[data-col="2"]',
    (cs) => cs.map((c) => c.textContent));
  expect(espec.every((e) => e === '001'), 'every row of the valid specialty: ' + JSON.stringify(espec));
  await frm.locator('[data-name=btnConcluir]').click();
  await frm.waitFor({ state: 'hidden' });
});

await finish();
