// The consultation agenda in a real browser, on the embedded demo: the month's
// events on the calendar, a holiday click that opens nothing, and a batch of
// three vacancies shown selected on the booking page.
// Usage: node agenda_consultas.e2e.mjs <velantrio program>
import {expect, finish, openBrowser, startServer, tempDir, test} from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: {VEL_BANCO_PASTA: tempDir('vel-e2e-agenda-consultas-'), VEL_SERVIDOR_PORTA: '0'},
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const {page} = await openBrowser({width: 1366, height: 860});
const f = '[data-name=frmAgenda_Consultas]';
// The demo's vacancies run from December 2026 to mid-January 2027.
const hoje = new Date();
const naSemente = hoje >= new Date(2026, 11, 1) && hoje <= new Date(2027, 0, 10);

// Types a code and leaves the edit; done when its description edit shows a name.
async function fill(name, v, description) {
  const i = page.locator(`${f} [data-name=${name}] input`).first();
  await i.fill(v);
  await i.press('Tab');
  await page.waitForFunction(
      ([form, d]) => {
        const e = document.querySelector(`${form} [data-name=${d}] input`);
        return e && e.value.trim() !== '';
      },
      [f, description],
  );
}

await test('the calendar of the unit shows the day events and a holiday opens nothing', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', {hasText: 'ESF VILA NOVA'}).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', {hasText: '02. Agendamento'}).click();
  await page.locator('vaadin-menu-bar-item', {hasText: '02.01. Consultas'}).first().click();
  await page.locator('vaadin-menu-bar-item', {hasText: '02.01.01. Agendamento de Consultas'}).click();
  await page.locator(f, {hasText: '.: Agenda de Consultas'}).first().waitFor();
  await page.locator(`${f} [data-name=btnAgenda]`).click();
  await page.locator(`${f} [data-ev]`).first().waitFor();
  const kinds = await page.locator(`${f} [data-ev]`).evaluateAll((els) => [...new Set(els.map((e) => e.dataset.cat))]);
  expect(kinds.length >= 1, 'event categories: ' + kinds);
  if (naSemente) {
    await page.locator(`${f} [data-move="0"]`).click();
    // Move to December 2026 when today is in January.
    if (hoje.getMonth() === 0) await page.locator(`${f} [data-move="-1"]`).click();
    await page.locator(`${f} [data-day="2026-12-25"] [data-ev]`).first().waitFor();
    const natal = await page.locator(`${f} [data-day="2026-12-25"] [data-ev]`).allTextContents();
    expect(natal.length === 1 && natal[0] === 'NATAL - FERIADO', 'Christmas: ' + JSON.stringify(natal));
    const vagas = await page.locator(`${f} [data-day="2026-12-14"] [data-ev]`).allTextContents();
    expect(
        vagas.some((t) => t.startsWith('Vag: ')) && vagas.some((t) => t.startsWith('Disponível: ')), 'the 14th: ' + vagas);
    await page.locator(`${f} [data-day="2026-12-25"]`).click();
  }
  // The next answer of the server comes after the click's: by then a day screen
  // or a message would be there.
  await fill('meCD_MEDICO', '0000001', 'meDE_MEDICO');
  expect((await page.locator('[data-name=MessageDlg]').count()) === 0, 'a holiday opens nothing');
  expect((await page.locator('[data-name=frmConsultas_Agendadas]').count()) === 0, 'no day screen for a holiday');
});

await test('a batch of three vacancies is shown selected', async () => {
  await fill('meCD_TIPO_VAGA', '1', 'meDE_TIPO_VAGA');
  await page.locator(`${f} [data-name=btnMarcarConsulta]`).click();
  await page.locator(`${f} [data-name=dbgVagas] vaadin-grid`).waitFor();
  if (!naSemente) return;  // past the demo's vacancies
  await page.waitForFunction(() => {
    const g = document.querySelector('[data-name=dbgVagas] vaadin-grid');
    return g && g.size >= 3;
  });
  await page.locator(`${f} [data-name=btnSelecionar_vagas_lote]`).click();
  await page.getByText('Selecionar primeiras vagas').click();
  await page.locator('[data-name=frmInputLote] [data-name=edAgeLote] input').fill('3');
  await page.locator('[data-name=frmInputLote] [data-name=btnOk]').click();
  await page.waitForFunction(() => {
    const g = document.querySelector('[data-name=dbgVagas] vaadin-grid');
    return g && g.shadowRoot.querySelectorAll('tr[selected]').length === 3;
  });
  const chosen = await page.evaluate(
      () => document.querySelector('[data-name=dbgVagas] vaadin-grid').selectedItems.map((i) => i.i).sort());
  expect(JSON.stringify(chosen) === '[0,1,2]', 'rows chosen: ' + JSON.stringify(chosen));
});

await finish();
