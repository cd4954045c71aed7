// The encounter-sheet register and the absent patients in a real browser, on the
// embedded demo: the list of today's sheets, a new sheet saved, the sheet deleted,
// and the absences screen from its menu.
// Usage: node fichas.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-fichas-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const cell = (form, grid, row, col) =>
  page.locator(`[data-name=${form}] [data-name=${grid}] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const rows = (form, grid) =>
  page.$$eval(`[data-name=${form}] [data-name=${grid}] .vel-cell[data-col="1"]`, (cs) => cs.map((c) => c.textContent));
// Answers the message boxes (Sim where it asks) until `target` shows with no box
// over it and, when given, the text `need` was among them; returns their texts. It
// waits for what the screen shows, never for a fixed time, so a loaded machine only
// makes it slower.
async function answerUntil(target, need) {
  const seen = [];
  const label = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]');
  for (let i = 0; i < 10; i++) {
    const box = label.last().waitFor().then(() => 'box');
    const done = target.first().waitFor().then(() => 'done');
    box.catch(() => {});
    done.catch(() => {});
    await Promise.race([box, done]);
    if (!(await label.count())) {
      if (!need || seen.includes(need)) return seen;
      await box;
    }
    const dlg = page.locator('[data-name=MessageDlg]').last();
    seen.push(await dlg.locator('[data-name=lblMensagem]').textContent());
    const handle = await dlg.elementHandle();
    const sim = dlg.locator('[data-name=btnSim]');
    if (await sim.count()) await sim.click();
    else await dlg.locator('[data-name=btnOk]').click();
    await handle.waitForElementState('hidden');
  }
  return seen;
}
let nova = null;  // the number of the sheet saved here
async function menu(top, item) {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: top }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: item }).click();
}
async function type(name, value) {
  const input = page.locator(`[data-name=frmFicha_Atendimento] [data-name=${name}] input`).first();
  await input.fill(value);
  await input.press('Tab');
  await settle(page);
}

await test('the register opens from its menu with the unit sheets of today', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await menu('03. Atendimento', 'F.A. (Ficha de Atendimento)');
  const caption = page.locator('[data-name=frmFicha_Atendimento]', { hasText: '.: Fichas de Atendimento' });
  await caption.first().waitFor();
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnPesquisa]').click();
  await cell('frmFicha_Atendimento', 'dbgLista', 0, 1).waitFor();
  const fichas = await rows('frmFicha_Atendimento', 'dbgLista');
  // The dentist's two sheets of today come first, then the eye clinic's two.
  expect(JSON.stringify(fichas) === JSON.stringify(['3403', '3402', '11', '10', '9', '8', '7', '6']), 'today: ' + JSON.stringify(fichas));
  const img = await page.$eval('[data-name=frmFicha_Atendimento] [data-name=dbgLista] .vel-cell[data-row="4"] img',
                               (i) => i.getAttribute('src'));
  expect(img.endsWith('checked.svg'), 'Pós picture: ' + img);
});

await test('Inserir, a patient and a professional with one posting, Salvar', async () => {
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnIncluir]').click();
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=dbeCD_TIPOFICHA] input').waitFor();
  await type('dbeCD_TIPOFICHA', '1');
  await type('dbeNMATRICULA', '7');
  await type('dbeCD_MEDICO', '0000001');
  const espec = await page.locator('[data-name=frmFicha_Atendimento] [data-name=dbeCD_ESPEC] input').inputValue();
  expect(espec === '001', 'specialty from the posting: ' + espec);
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnSalvar]').click();
  const naoImprimir = page.locator('[data-name=frmImprime_Ficha] [data-name=btnNaoImprimir]');
  const seen = await answerUntil(naoImprimir);
  // A new sheet offers its print; not this time.
  await naoImprimir.click();
  // The unit's next number, after its sheets of the demo.
  const dia = ['3403', '3402', '11', '10', '9', '8', '7', '6'];
  const novas = page.locator('[data-name=frmFicha_Atendimento] [data-name=dbgLista] .vel-cell[data-col="1"]')
    .filter({ hasNotText: new RegExp('^(' + dia.join('|') + ')$') });
  seen.push(...(await answerUntil(novas, 'Registro salvo com sucesso!')));
  expect(seen.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(seen));
  nova = (await rows('frmFicha_Atendimento', 'dbgLista')).find((f) => !dia.includes(f));
  expect(Number(nova) > Math.max(...dia.map(Number)), 'the new sheet: ' + nova);
});

await test('Excluir asks and removes the new sheet', async () => {
  const linha = (await rows('frmFicha_Atendimento', 'dbgLista')).indexOf(nova);
  await cell('frmFicha_Atendimento', 'dbgLista', linha, 1).click();
  await settle(page);
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnExcluir]').click();
  const seen = [];
  const sim = page.locator('[data-name=MessageDlg] [data-name=btnSim]').last();
  await sim.waitFor();
  seen.push(await page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent());
  await sim.click();
  expect(seen[0] === `Deseja excluir a ficha de atendimento nº ${nova} ?`, 'question: ' + JSON.stringify(seen));
  await page.waitForFunction((n) =>
    ![...document.querySelectorAll('[data-name=frmFicha_Atendimento] [data-name=dbgLista] .vel-cell[data-col="1"]')]
      .some((c) => c.textContent === n), nova);
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnSair]').click();
});

await test('Ate_Faltas lists the absences of yesterday and today', async () => {
  await menu('03. Atendimento', 'Faltas');
  await page.locator('[data-name=frmFalta_Ficha]', { hasText: '.: Pacientes Faltosos' }).first().waitFor();
  await cell('frmFalta_Ficha', 'dbgLista', 0, 0).waitFor();
  const first = await cell('frmFalta_Ficha', 'dbgLista', 0, 0).textContent();
  expect(first === '8', 'absent sheet of today: ' + first);
});

await finish();
