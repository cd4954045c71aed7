// Browser test of the vaccination sheet of the e-SUS complement on the demo's sheet
// of today for Enzo's six-month vaccines (sheet 2372 at the family-health unit):
// a pentavalent dose given now, his BCG refused as a previous registration (he had
// it at the central unit), a hepatitis B dose had before, that row taken back and
// added again, "Validar Informações" and the save by leaving the tab.
// Usage: node vacinas_esus.e2e.mjs <consulta_test_server program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1400, height: 950 });
const f = '[data-name=frmConsulta_Clinica_Teste]';
const q = `${f} [data-name=fmeESUS_Consulta]`;
const b = `${q} [data-name=fraVacinas]`;
const shot = process.env.VEL_SHOTS;
const escolhe = async (sel, texto) => {
  await page.locator(sel).click();
  await page.locator('vaadin-combo-box-item:visible', { hasText: texto }).first().click();
  await settle(page);
};
const linhas = (grade) => page.locator(`${b} [data-name=${grade}] .vel-cell[data-col="0"]`);
// The rows a grid shows once it has drawn them: the grid draws its rows after the
// answer that changed them has been applied, so its cells are waited for (up to the
// count expected), and the count then read.
const mostradas = async (grade, n) => {
  const sel = `${b} [data-name=${grade}] .vel-cell[data-col="0"]`;
  await page.waitForFunction(([s, k]) => document.querySelectorAll(s).length === k, [sel, n], { timeout: 10000 }).catch(() => {});
  return linhas(grade).count();
};

await page.goto(url + '/?user=teste');
await page.locator('[data-name=edNFicha] input').fill('2372');
await page.locator('[data-name=btnConsulta]').click();
await page.locator(f).waitFor();
await settle(page);

await test('a dose of this encounter goes into the list', async () => {
  await page.locator(`${f} [data-name=btnESUS]`).click();
  await page.locator(`${b} [data-name=cbVacina]`).waitFor();
  await settle(page);
  await escolhe(`${q} [data-name=dbcESUS_LOCAL_tsVacinacao_Ficha]`, '01 - UBS');
  await escolhe(`${b} [data-name=cbVacina]`, 'PENTA - VACINA PENTAVALENTE');
  await escolhe(`${b} [data-name=cbDose]`, '3ª DOSE');
  await page.locator(`${b} [data-name=edLote] input`).fill('00PENTA24088');
  await escolhe(`${b} [data-name=cmbFabricante]`, 'FUNDAÇÃO DE VACINAS DO PLANALTO');
  await escolhe(`${b} [data-name=cbGrupo]`, 'POPULAÇÃO EM GERAL');
  await page.locator(`${b} [data-name=btnIncluirVacina]`).click();
  await settle(page);
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'added without a message');
  await page.locator(`${b} [data-name=dbgFV_Vacinas] .vel-cell`, { hasText: 'VACINA PENTAVALENTE' }).first().waitFor();
  if (shot) await page.screenshot({ path: `${shot}-vacina-atual.png` });
});

await test('previous registrations: the BCG he had elsewhere refused, a hepatitis B dose added', async () => {
  await page.locator(`${b} [data-name=pgcVacina_Registro] vaadin-tab`, { hasText: 'Registro Anterior' }).click();
  await settle(page);
  await escolhe(`${b} [data-name=cmbVacinaAnt]`, 'BCG - VACINA BCG');
  await escolhe(`${b} [data-name=cmbDoseAnt]`, 'DOSE ÚNICA');
  const data = page.locator(`${b} [data-name=edDataAnt] input`);
  await data.fill('');
  await data.pressSequentially('01092026');
  await data.press('Tab');
  await page.locator(`${b} [data-name=edFabricanteAnt] input`).fill('INSTITUTO DE IMUNOBIOLÓGICOS DO SUL');
  await page.locator(`${b} [data-name=btnIncluirVacinaAnt]`).click();
  const boxes = await answerBoxes(page);
  expect(boxes.length === 1 && boxes[0].startsWith('O paciente já tomou essa dose da vacina em '), 'refused: ' + boxes);
  await escolhe(`${b} [data-name=cmbVacinaAnt]`, 'HB - VACINA HEPATITE B RECOMBINANTE');
  await escolhe(`${b} [data-name=cmbDoseAnt]`, '1ª DOSE');
  await page.locator(`${b} [data-name=edFabricanteAnt] input`).fill('FUNDAÇÃO DE VACINAS DO PLANALTO');
  await page.locator(`${b} [data-name=btnIncluirVacinaAnt]`).click();
  await settle(page);
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'added without a message');
  expect((await mostradas('dbgFV_VacinasAnt', 2)) === 2, 'two rows in the list');
});

await test('a double click takes the row back for correction', async () => {
  await page.locator(`${b} [data-name=dbgFV_VacinasAnt] .vel-cell`, { hasText: 'HEPATITE B' }).first().dblclick();
  await settle(page);
  expect((await mostradas('dbgFV_VacinasAnt', 1)) === 1, 'the row left the list');
  const fabricante = await page.locator(`${b} [data-name=edFabricanteAnt] input`).inputValue();
  expect(fabricante === 'FUNDAÇÃO DE VACINAS DO PLANALTO', 'back in the entry: ' + fabricante);
  await page.locator(`${b} [data-name=btnIncluirVacinaAnt]`).click();
  await settle(page);
  const outraVez = await mostradas('dbgFV_VacinasAnt', 2);
  const aviso = await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').allTextContents();
  expect(outraVez === 2, `added again (${outraVez} rows${aviso.length ? ', message: ' + aviso.join(' | ') : ''})`);
});

await test('"Validar Informações" finds the sheet complete and leaving the tab saves it', async () => {
  await page.locator(`${f} [data-name=btnValidar_ESUS]`).click();
  const boxes = await answerBoxes(page);
  expect(boxes[0] === 'Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!', 'checked: ' + boxes);
  if (shot) await page.screenshot({ path: `${shot}-vacina-anterior.png` });
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await settle(page);
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'saved without a message');
  await page.locator(`${f} [data-name=btnESUS]`).click();
  await settle(page);
  expect((await page.locator(`${f} [data-name=lblEstado]`).textContent()).trim() === 'ALT', 'stored complement');
  await page.locator(`${b} [data-name=dbgFV_Vacinas] .vel-cell`, { hasText: 'VACINA PENTAVALENTE' }).first().waitFor();
  expect((await mostradas('dbgFV_Vacinas', 2)) === 2, 'both rows stored');
});

await finish();
