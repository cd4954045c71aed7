// The triage screen in a real browser on the embedded demo: opened from its menu
// action, the morning's sheets listed, the patient's triage of a week ago shown
// beside the fields, one sheet triaged by the administrator, who works as Dr.
// Marina (its specialty and blood pressure bring their procedures), and saved; a
// specialty she is not posted to refused once and cleared by the next valid one; the
// blood pressure typed before the specialty told once.
// Usage: node triagem.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
  // A week-old triage of Maria (patient 6), concluded.
  sql: "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_TIPO_ATEND," +
    ' CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA, FLG_TRIAGEM, FLG_CONSULTORIO, CD_MEDICO_TRIAGEM, CD_ESPEC_TRIAGEM,' +
    ' PESO, ESTATURA, PRESSAO1, PRESSAO2, TEMPERATURA, ALERGIA) VALUES (1, 9201, CURRENT_DATE - 7, \'08:10\', 6, 50,' +
    " '003', '003', '01', '001', '0000001', 'S', 'S', 'S', '0000001', '001', 68.4, 162, 132, 84, 36.8, 'DIPIRONA');",
});
const { page } = await openBrowser({ width: 2200, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const input = (name) => page.locator(`[data-name=frmTriagem] [data-name=${name}] input`).first();
// Sheet 6, Maria's, after the dentist's and the eye clinic's two sheets of today and three others.
const maria = 7;
const cell = (grid, r, c) => page.locator(`[data-name=frmTriagem] [data-name=${grid}] .vel-cell[data-row="${r}"][data-col="${c}"]`);
async function type(name, value) {
  await input(name).fill(value);
  await input(name).press('Tab');
}
const production = () =>
  page.$$eval('[data-name=frmTriagem] [data-name=dbgProducao] .vel-cell[data-col="3"]', (cs) => cs.map((c) => c.textContent));
// An entry started on a row of the list, with the tab of its evaluation shown.
async function entry(row) {
  await cell('dbgLista', row, 5).click();
  await page.locator('[data-name=btnLancamentos]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=btnSalvar]')?.hasAttribute('disabled'));
  await page.locator('[data-name=pgcFicha] vaadin-tab', { hasText: 'Avaliação' }).first().click();
  await settle(page);
}
async function saved() {
  await page.locator('[data-name=btnSalvar]').click();
  await answerBoxes(page, { button: 'btnNao' });
  await page.waitForFunction(() => document.querySelector('[data-name=btnSalvar]')?.hasAttribute('disabled'));
}

await test('the menu action opens the list of the morning', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Triagem (Pré Atendimento)' }).click();
  await page.locator('[data-name=frmTriagem]').waitFor();
  await page.locator('[data-name=frmTriagem] [data-name=btnPesquisa]').click();
  await cell('dbgLista', maria, 5).waitFor();
  const fichas = await page.$$eval('[data-name=frmTriagem] [data-name=dbgLista] .vel-cell[data-col="5"]', (cs) => cs.map((c) => c.textContent));
  expect(JSON.stringify(fichas) === JSON.stringify(['3403', '3402', '11', '10', '9', '8', '7', '6']), 'today, the last sheet first: ' + JSON.stringify(fichas));
  await shot('1-lista');
});

await test('the patient\'s earlier triage shows under each measurement', async () => {
  await cell('dbgLista', maria, 5).dblclick();  // sheet 6, Maria's: her triage of a week ago
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmTriagem] [data-name=antPRESSAO1] input')?.value === '132');
  const anterior = async (n) => page.locator(`[data-name=frmTriagem] [data-name=${n}] input`).first().inputValue();
  const peso = await anterior('antPESO');
  expect(peso.startsWith('68,4'), 'previous weight: ' + peso);
  expect((await anterior('antPRESSAO2')) === '84', 'previous diastolic pressure');
  expect((await anterior('antALERGIA')) === 'DIPIRONA', 'previous allergies');
  await shot('1b-anterior');
  await page.locator('[data-name=frmTriagem] [data-name=pgcPrincipal] vaadin-tab', { hasText: 'Lista' }).first().click();
  await cell('dbgLista', maria, 5).waitFor();
});

await test('a sheet is triaged, its blood pressure brings the procedure, and it is saved', async () => {
  await cell('dbgLista', maria, 5).click();  // sheet 6, waiting
  await page.locator('[data-name=btnLancamentos]').click();
  await input('dbeCD_MEDICO_TRIAGEM').waitFor();
  // The demo's administrator works as Dr. Marina: the triage is hers.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmTriagem] [data-name=dbeCD_MEDICO_TRIAGEM] input')?.value === '0000001');
  await type('dbeCD_ESPEC_TRIAGEM', '001');
  await type('dbePRESSAO1', '120');
  await type('dbePRESSAO2', '80');
  await type('dbeBPM', '76');
  await page.locator('[data-name=pgcFicha] vaadin-tab', { hasText: 'Procedimentos Realizados' }).click();
  await cell('dbgProducao', 0, 3).waitFor();
  // The specialty brings the initial listening, the blood pressure its own procedure.
  const procs = await production();
  expect(JSON.stringify(procs) === JSON.stringify(['0301040079', '0301100039']), 'procedures: ' + JSON.stringify(procs));
  await shot('2-producao');
  await page.locator('[data-name=btnSalvar]').click();
  await page.waitForFunction(() => document.querySelector('[data-name=btnSalvar]')?.hasAttribute('disabled'));
  await cell('dbgLista', maria, 5).waitFor();
  const marca = await page.locator(`[data-name=frmTriagem] [data-name=dbgLista] .vel-cell[data-row="${maria}"][data-col="0"] img`).getAttribute('src');
  expect(marca.endsWith('/checked.svg'), 'triaged mark: ' + marca);
  await shot('3-salvo');
});

await test('a specialty the professional is not posted to is refused once, and the next valid one clears it', async () => {
  await entry(maria - 1);  // sheet 7
  await type('dbeCD_ESPEC_TRIAGEM', '002');  // ENFERMAGEM: Dr. Marina is posted as a general practitioner
  const refused = await answerBoxes(page);
  expect(refused.length === 1 && refused[0].startsWith('Profissional não está habilitado para esta ESPECIALIDADE!'),
    'the refusal, once: ' + JSON.stringify(refused));
  await type('dbePRESSAO1', '125');
  await type('dbePRESSAO2', '82');
  await type('dbeBPM', '70');
  expect((await answerBoxes(page)).length === 0, 'the later boxes wait quietly');
  await type('dbeCD_ESPEC_TRIAGEM', '001');
  expect((await answerBoxes(page)).length === 0, 'the valid specialty takes the refused row');
  await saved();
  await shot('4-especialidade');
});

await test('the blood pressure typed before the specialty gives one message', async () => {
  await entry(maria - 2);  // sheet 8
  await type('dbePRESSAO1', '130');
  await type('dbePRESSAO2', '85');
  const told = await answerBoxes(page);
  expect(JSON.stringify(told) === JSON.stringify(['Informe a especialidade do responsável!']), 'one message: ' + JSON.stringify(told));
  await type('dbeCD_ESPEC_TRIAGEM', '001');
  expect((await answerBoxes(page)).length === 0, 'the specialty typed takes the row');
  await page.locator('[data-name=pgcFicha] vaadin-tab', { hasText: 'Procedimentos Realizados' }).click();
  await cell('dbgProducao', 0, 3).waitFor();
  const procs = await production();
  expect(procs.includes('0301100039'), 'the blood pressure row: ' + JSON.stringify(procs));
  await saved();
});

await finish();
