// The nursing notes of an observed sheet in a real browser on the embedded demo:
// the observation monitor's "Anotações" opens the notes of the chosen patient's
// sheet (its clinical evolutions left out), a note with its situation is saved,
// and the monitor's count of notes follows.
// Usage: node anotacoes.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const mon = '[data-name=frmObservados]';
const f = '[data-name=frmAnotacao_Ficha]';
async function ok(texto) {
  const m = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await m.waitFor();
  const t = await m.textContent();
  expect(t.includes(texto), `message "${texto}": ${t}`);
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
}
// The text of a column of the monitor's row of sheet 30.
const celula = (col) =>
  page.evaluate((c) => {
    const cells = [...document.querySelectorAll('[data-name=frmObservados] [data-name=dbgLista] .vel-cell')];
    const ficha = cells.find((e) => e.dataset.col === '0' && e.textContent.trim() === '30');
    if (!ficha) return null;
    const linha = ficha.dataset.row;
    return cells.find((e) => e.dataset.row === linha && e.dataset.col === String(c))?.textContent.trim() ?? null;
  }, col);

await test('the observation monitor opens the nursing notes of sheet 30', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.04. Observados' }).click();
  await page.locator(mon).waitFor();
  // The monitor may open on its discharges page: its button leads back to the active observations.
  const ativas = page.locator(`${mon} [data-name=btnAtivas]`);
  await page.waitForFunction(() => {
    const m = document.querySelector('[data-name=frmObservados]');
    return m?.querySelector('[data-name=dbgLista] .vel-cell')?.checkVisibility() || m?.querySelector('[data-name=btnAtivas]')?.checkVisibility();
  });
  if (await ativas.isVisible()) await ativas.click();
  await shot('0-monitor');
  const linha = page.locator(`${mon} [data-name=dbgLista] .vel-cell[data-col="0"]`, { hasText: /^30$/ });
  await linha.waitFor();
  expect((await celula(8)) === '1', `notes counted before: ${await celula(8)}`);
  await linha.click();
  await page.locator(`${mon} [data-name=btnAnotacoes]`).click();
  await page.locator(f).waitFor();
  // The demo's note of the sheet; its evolution ("GRAVE") is not a note.
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'EM MELHORA' }).waitFor();
  const grave = await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'GRAVE' }).count();
  expect(grave === 0, `the evolution is listed among the notes (${grave})`);
  await shot('1-lista');
});

await test('a note with its situation is saved and counted by the monitor', async () => {
  await page.locator(`${f} [data-name=btnInserir]`).click();
  const medico = page.locator(`${f} [data-name=dbeCD_MEDICO] input`).first();
  await medico.waitFor();
  await medico.fill('0000001');
  await medico.press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmAnotacao_Ficha] [data-name=dbeCD_ESPEC] input')?.value === '001');
  await page.locator(`${f} [data-name=dbmEVOLUCAO] textarea`).fill('Paciente dormiu bem, soro trocado às 22h, sem queixas.');
  await page.locator(`${f} [data-name=dblCD_SITUACAO]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'ESTÁVEL' }).first().click();
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await ok('Registro salvo com sucesso!');
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'ESTÁVEL' }).waitFor();
  await shot('2-salva');
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmAnotacao_Ficha]')?.checkVisibility());
  // The monitor reads its list again once the notes close.
  await page.waitForFunction(
    () => {
      const cells = [...document.querySelectorAll('[data-name=frmObservados] [data-name=dbgLista] .vel-cell')];
      const ficha = cells.find((e) => e.dataset.col === '0' && e.textContent.trim() === '30');
      return ficha && cells.find((e) => e.dataset.row === ficha.dataset.row && e.dataset.col === '8')?.textContent.trim() === '2';
    },
  );
});

await finish();
