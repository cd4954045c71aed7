// The post-consultation entry in a real browser on the embedded demo: opened from
// its menu action at the family-health unit, yesterday's triaged sheet opened with
// the professional's default procedure, a diagnosis typed in place, and the save
// (the raised blood pressure asks for the HIPERDIA complement, declined); a triage
// professional posted twice at the unit chooses his specialty in the picker; at the
// downtown unit, today's eye sheet billed to the servants' plan opens on its plan tab
// with the day office visit, without a warning.
// Usage: node pos_consulta.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, otherContext, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-pos-'), VEL_SERVIDOR_PORTA: '0' },
  // The administrator without a professional: the lists take every sheet of the unit, the
  // eye clinic's too (its ophthalmologist's).
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
  timeoutMs: 150000,  // the three databases are built from db/ first
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmPos_Consulta]';
const grid = (g) => page.locator(`${f} [data-name=${g}]`);
const editor = page.locator(`${f} .vel-cell-editor`);
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent();
const contador = () => page.locator(`${f} [data-name=lblRegistro]`).textContent();

// The entry opened from its menu action at the unit.
const abre = async (p, unidade) => {
  await p.goto(url);
  await p.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: unidade }).first().dblclick();
  await p.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await p.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await p.locator('vaadin-menu-bar-item', { hasText: 'Pós Consulta (Atendimento)' }).click();
  await p.locator(f, { hasText: ".: Lançamento de Pós Consulta [F.A.'s]" }).first().waitFor();
};

await test('the menu action opens the entry on the unit sheets of today', async () => {
  await abre(page, 'ESF VILA NOVA');
  // Today's sheets of the unit are listed (the embracement demo's).
  await grid('dbgLista').locator('.vel-cell', { hasText: '2401' }).first().waitFor();
});

await test('yesterday\'s triaged sheet by its number: the default procedure, its diagnosis in place, the save', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('2361');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmPos_Consulta] [data-name=lblRegistro]')?.textContent === '1/1');
  await page.locator(`${f} [data-name=btnLancamentos]`).click();
  const proc = grid('dbgProcedimentos_Profissional').locator('.vel-cell', { hasText: '0301010064' }).first();
  await proc.waitFor();
  // The diagnosis typed in place on the procedure's row.
  const linha = await proc.getAttribute('data-row');
  const cid = Number(await proc.getAttribute('data-col')) + 2;  // after the procedure's description
  // (the empty cell's text has no size: the double click goes to the cell around it)
  await grid('dbgProcedimentos_Profissional').locator(`.vel-cell[data-row="${linha}"][data-col="${cid}"]`)
    .locator('xpath=..').dblclick();
  await editor.waitFor();
  await editor.fill('E11.9');
  await editor.press('Enter');
  await grid('dbgProcedimentos_Profissional').locator('.vel-cell', { hasText: /^E11\.9$/ }).first().waitFor();
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  const pergunta = await message();
  expect(pergunta.startsWith('Foi constatada uma alteração na "Pressão Arterial"'), 'the HIPERDIA question: ' + pergunta);
  await page.locator('[data-name=MessageDlg] [data-name=btnNao]').last().click();
  // Back in the list, the sheet processed.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmPos_Consulta] [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img')
      ?.getAttribute('src')?.endsWith('/checked.svg'));
  expect((await contador()) === '1/1', 'the saved sheet listed');
});

await test('a triage professional posted twice at the unit chooses the specialty', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('2401');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmPos_Consulta] [data-name=lblRegistro]')?.textContent === '1/1');
  await page.locator(`${f} [data-name=btnLancamentos]`).click();
  await page.locator(`${f} [data-name=pgcCadastro] vaadin-tab`, { hasText: '.: Triagem :.' }).first().click();
  const prof = page.locator(`${f} [data-name=dbeCD_MEDICO_TRIAGEM] input`).first();
  await prof.waitFor();
  await prof.fill('0000003');
  await prof.press('Tab');
  const picker = page.locator('[data-name=frmEspecialidade_Profissional]');
  await picker.waitFor();
  await picker.locator('[data-name=dbgLista] .vel-cell[data-col="0"]', { hasText: '003' }).first().waitFor();
  const especs = await picker.locator('[data-name=dbgLista] .vel-cell[data-col="0"]').allTextContents();
  expect(especs.length === 2, 'his two postings: ' + JSON.stringify(especs));
  await picker.locator('[data-name=dbgLista] .vel-cell[data-col="0"]', { hasText: '003' }).first().dblclick();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmPos_Consulta] [data-name=dbeCD_ESPEC_TRIAGEM] input')?.value === '003');
  await page.locator(`${f} [data-name=btnCancelar]`).click();
});

await test('a health-plan sheet opens on its plan tab with the plan default, quietly', async () => {
  const p2 = await (await otherContext()).newPage();
  p2.setDefaultTimeout(60000);
  await abre(p2, 'UBS CENTRO');
  await p2.locator(`${f} [data-name=edNFicha] input`).fill('11');
  await p2.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await p2.waitForFunction(() => document.querySelector('[data-name=frmPos_Consulta] [data-name=lblRegistro]')?.textContent === '1/1');
  await p2.locator(`${f} [data-name=btnLancamentos]`).click();
  // Shown only on the entry's plan tab: the plan's code of the day office visit.
  await p2.locator(`${f} [data-name=dbgProcedimentos_Convenio] .vel-cell`, { hasText: '10101012' }).first().waitFor();
  await settle(p2);
  const avisos = await p2.locator('[data-name=MessageDlg] [data-name=lblMensagem]').allTextContents();
  expect(avisos.length === 0, 'no warning: ' + JSON.stringify(avisos));
  await p2.locator(`${f} [data-name=btnCancelar]`).click();
});

await finish();
