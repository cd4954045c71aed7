// The scheduled consultations of a day in a real browser, on the embedded demo: a
// day of the consultation agenda opens its list, an appointment is inserted at a
// block's start hour, one patient is marked attended and another absent, and the
// rows take their colours.
// Usage: node consultas_agendadas.e2e.mjs <velantrio program> [screenshot folder]
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-consultas-agendadas-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  // The demo gives Dr. Marina one day with a full morning and an absent afternoon; the
  // test books at 13:00 of whatever day it runs, so that day's afternoon is opened.
  sql: [
    'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
    "DELETE FROM AUSENCIA_PROF WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND CURRENT_DATE BETWEEN DT_INICIAL AND DT_FINAL;",
    'INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA, CD_USUARIO_INC)' +
      " SELECT 2, '0000001', '001', 1, CURRENT_DATE, '13:00', '17:00', 8, 0, 1 FROM RDB$DATABASE WHERE NOT EXISTS" +
      " (SELECT 1 FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000001' AND CD_TIPO_VAGA = 1 AND DATA = CURRENT_DATE AND HR_INI = '13:00');",
  ].join('\n'),
});
const shots = process.argv[3];
const { page } = await openBrowser({ width: 1366, height: 860 });
const a = '[data-name=frmAgenda_Consultas]';
const f = '[data-name=frmConsultas_Agendadas]';
// The demo's vacancies run from December 2026 to mid-January 2027; today's list is used.
const hoje = new Date();
const iso = `${hoje.getFullYear()}-${String(hoje.getMonth() + 1).padStart(2, '0')}-${String(hoje.getDate()).padStart(2, '0')}`;
const naSemente = iso >= '2026-12-01' && iso <= '2027-01-10' && hoje.getDay() !== 0 && hoje.getDay() !== 6;

async function fill(form, name, v) {
  const i = page.locator(`${form} [data-name=${name}] input`).first();
  await i.fill(v);
  await i.press('Tab');
  await settle(page);
}
// Answers the message boxes as they come: yes/no questions with the given button.
async function answer(button = 'btnOk', max = 4, espera = true) {
  // The first box may take a while on a loaded machine (the save runs behind its mask).
  if (espera) await page.locator('[data-name=MessageDlg]').first().waitFor({ timeout: 30000 }).catch(() => {});
  return answerBoxes(page, { button, max });
}
async function gridMenu(item) {
  await page.locator(`${f} [data-name=pmnGrid]`).click();
  await page.getByText(item, { exact: true }).click();
}
async function shot(name) {
  if (shots) await page.screenshot({ path: `${shots}/${name}.png` });
}
// The grid's rows as the browser holds them.
async function rows() {
  return page.evaluate(() => {
    const g = document.querySelector('[data-name=frmConsultas_Agendadas] [data-name=dbgLista] vaadin-grid');
    return g ? g.size : -1;
  });
}

await test('a day of the agenda opens its scheduled consultations', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '02. Agendamento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.01. Consultas' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.01.01. Agendamento de Consultas' }).click();
  await page.locator(a, { hasText: '.: Agenda de Consultas' }).first().waitFor();
  await fill(a, 'meCD_MEDICO', '0000001');
  await fill(a, 'meCD_ESPEC', '001');
  await fill(a, 'meCD_TIPO_VAGA', '1');
  await page.locator(`${a} [data-name=btnAgenda]`).click();
  await page.locator(`${a} [data-ev]`).first().waitFor();
  await page.locator(`${a} [data-day="${iso}"]`).click();
  await page.locator(f, { hasText: '.: Agendamento de Consultas' }).first().waitFor();
  await settle(page);
  const data = await page.locator(`${f} [data-name=edData] input`).inputValue();
  expect(data === iso.split('-').reverse().join('/'), 'the day shown: ' + data);
  await shot('hJ-consultas-dia');
});

await test('an appointment is inserted at a start hour of the day', async () => {
  if (!naSemente) return;
  const antes = await rows();
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.locator(`${f} [data-name=dblHORA]`).waitFor();
  await fill(f, 'dbeNMATRICULA', '82');
  await page.locator(`${f} [data-name=dblHORA]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: '13:00' }).first().click();
  await settle(page);
  await shot('hJ-consultas-inserir');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const msgs = await answer('btnNao');
  expect(msgs.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(msgs));
  // The list read again with the new appointment.
  await page.waitForFunction((n) =>
    document.querySelector('[data-name=frmConsultas_Agendadas] [data-name=dbgLista] vaadin-grid')?.size === n, antes + 1)
    .catch(() => {});
  expect((await rows()) === antes + 1, `rows ${antes} -> ${await rows()}`);
});

await test('patients are marked attended and absent and the rows take their colours', async () => {
  if (!naSemente) return;
  await page.locator(`${f} [data-name=tsVisualizar], ${f} vaadin-tab`, { hasText: 'Visualizar' }).first().click();
  const cells = page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="4"]`);
  await cells.first().waitFor();
  await cells.nth(0).click();
  await gridMenu('Compareceu para Consulta');
  await answer('btnOk', 4, false);
  await cells.nth(1).click();
  await gridMenu('Não Compareceu para Consulta');
  await answer('btnOk', 4, false);
  // The list is read again after the mark (slow on a loaded machine).
  const red = await page
    .waitForFunction(() =>
      [...document.querySelectorAll('[data-name=frmConsultas_Agendadas] [data-name=dbgLista] .vel-cell')].some(
        (c) => getComputedStyle(c).color === 'rgb(255, 0, 0)' || (c.getAttribute('style') || '').includes('#ff0000')),
    )
    .then(() => true)
    .catch(() => false);
  await shot('hJ-consultas-cores');
  expect(red, 'a missed appointment is drawn red');
});

await finish();
