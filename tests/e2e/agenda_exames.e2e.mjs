// The service agenda in a real browser, on the embedded demo: the month of a
// service, two vacancies booked at once from the booking page, and the day's
// appointments billed from the day screen.
// Usage: node agenda_exames.e2e.mjs <velantrio program> [screenshot folder]
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-agenda-exames-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const shots = process.argv[3];
const { page } = await openBrowser({ width: 1366, height: 860 });
const a = '[data-name=frmAgenda_Exames]';
const f = '[data-name=frmExames_Agendados]';
const hoje = new Date();
const iso = `${hoje.getFullYear()}-${String(hoje.getMonth() + 1).padStart(2, '0')}-${String(hoje.getDate()).padStart(2, '0')}`;
const naSemente = iso >= '2026-12-01' && iso <= '2027-01-10' && hoje.getDay() !== 0 && hoje.getDay() !== 6;

async function fill(form, name, v) {
  const i = page.locator(`${form} [data-name=${name}] input`).first();
  await i.fill(v);
  await i.press('Tab');
  await settle(page);
}
async function answer(button = 'btnOk', max = 4, espera = true) {
  // The first box may take a while on a loaded machine (the save runs behind its mask).
  if (espera) await page.locator('[data-name=MessageDlg]').first().waitFor({ timeout: 30000 }).catch(() => {});
  return answerBoxes(page, { max, choose: (t) => (t.startsWith('Confirma') ? 'btnSim' : button) });
}
async function shot(name) {
  if (shots) await page.screenshot({ path: `${shots}/${name}.png` });
}

await test('the service agenda shows the month of a service', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '02. Agendamento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.02. Serviços' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '02.02.01. Agendamento de Serviços' }).click();
  await page.locator(a, { hasText: '.: Agenda de Serviços' }).first().waitFor();
  await fill(a, 'meCD_SERVICO', '1');
  await fill(a, 'meCD_MEDICO', '0000002');
  await page.locator(`${a} [data-name=btnAgenda]`).click();
  await page.locator(`${a} [data-ev]`).first().waitFor();
  await shot('hJ-servicos-mes');
});

await test('two vacancies are booked at once', async () => {
  if (!naSemente) return;
  await page.locator(`${a} [data-name=btnMarcarConsulta]`).click();
  await page.locator(`${a} [data-name=dbgVagas] vaadin-grid`).waitFor();
  await fill(a, 'meNMATRICULA', '82');
  await page.locator(`${a} [data-name=btnSelecionar_vagas_lote]`).click();
  await page.getByText('Selecionar primeiras vagas').click();
  await page.locator('[data-name=frmInputLote] [data-name=edAgeLote] input').fill('2');
  await page.locator('[data-name=frmInputLote] [data-name=btnOk]').click();
  await settle(page);
  await shot('hJ-servicos-lote');
  await page.locator(`${a} [data-name=btnSalvar]`).click();
  const msgs = await answer('btnNao');
  expect(msgs.includes('Agendamento realizado com sucesso!'), 'booked: ' + JSON.stringify(msgs));
});

await test('the day screen bills its appointments', async () => {
  if (!naSemente) return;
  await page.locator(`${a} [data-day="${iso}"]`).click();
  await page.locator(f, { hasText: '.: Agendamento de Serviços' }).first().waitFor();
  await settle(page);
  await page.locator(`${f} [data-name=btnFaturar]`).click();
  // The list is read again once every appointment is billed (slow on a loaded machine).
  await page
    .waitForFunction(() => {
      const cells = [...document.querySelectorAll('[data-name=frmExames_Agendados] [data-name=dbgLista] .vel-cell[data-col="1"]')];
      return cells.length > 0 && cells.every((c) => c.textContent === 'S');
    })
    .catch(() => {});
  await answer('btnOk', 4, false);
  const fat = await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`).allTextContents();
  await shot('hJ-servicos-dia');
  expect(fat.length > 0 && fat.every((t) => t === 'S'), 'billed: ' + JSON.stringify(fat));
});

await finish();
