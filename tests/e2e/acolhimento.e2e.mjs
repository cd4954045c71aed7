// The embracement screen in a real browser, opened for the demo's waiting sheet
// 2401 as the triage queue opens it: the triage professional and a weight typed,
// the change to the history page saves the sheet, "Concluir" closes the screen,
// the next opening shows what was stored, and the reason is offered as typed.
// Usage: node acolhimento.e2e.mjs <acolhimento_test_server program>
import { expect, finish, openBrowser, settle, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1280, height: 900 });
// The last frames of the event channel, told when a value never shows.
const frames = [];
page.on('websocket', (ws) => {
  const keep = (dir) => (f) => {
    frames.push(dir + ' ' + String(f.payload).slice(0, 400));
    if (frames.length > 40) frames.shift();
  };
  ws.on('framesent', keep('>'));
  ws.on('framereceived', keep('<'));
});
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const frm = page.locator('[data-name=frmConsulta_Triagem]');
const input = (name) => frm.locator(`[data-name=${name}] input`).first();
async function type(name, value) {
  await input(name).fill(value);
  await input(name).press('Tab');
}
// Waits for a field to show a value; on time-out the error names what the screen
// shows instead (the fields typed and the text of the topmost window).
async function shows(name, value) {
  try {
    await page.waitForFunction(([n, v]) =>
      document.querySelector(`[data-name=frmConsulta_Triagem] [data-name=${n}] input`)?.value === v, [name, value]);
  } catch (e) {
    const seen = await page.evaluate(() => {
      const v = (n) => document.querySelector(`[data-name=frmConsulta_Triagem] [data-name=${n}] input`)?.value;
      const top = [...document.querySelectorAll('.vel-form')].pop();
      return ['dbeCD_MEDICO_TRIAGEM', 'dbePESO', 'dbeESTATURA', 'dbeIMC'].map((n) => `${n}=${v(n)}`).join(' ') +
        ' | topmost window: ' + (top?.innerText ?? '').replace(/\s+/g, ' ').slice(0, 300);
    });
    throw new Error(`${name} never showed ${value}: ${seen}\nlast frames:\n${frames.join('\n')}\n${e.message}`);
  }
}
const disabled = (name) =>
  page.waitForFunction((n) => document.querySelector(`[data-name=frmConsulta_Triagem] [data-name=${n}]`)?.hasAttribute('disabled'), name);

await test('a change of page saves the sheet and "Concluir" closes the screen', async () => {
  await page.goto(url);
  await page.locator('[data-name=btnAcolhimento]').click();
  await frm.waitFor();
  await type('dbeCD_MEDICO_TRIAGEM', '0000001');
  // The professional's name comes back once the server has taken the code; the
  // answer to leaving the field (the specialty, and where the focus goes) comes
  // after it, and text typed before it could land in the field it focuses.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmConsulta_Triagem] [data-name=dbeMEDICO_TRIAGEM] input')?.value);
  await settle(page);
  await type('dbePESO', '61,5');
  await type('dbeESTATURA', '160');
  await shows('dbeIMC', '24,02');
  await shot('1-acolhimento');
  await frm.locator('[data-name=btnHistorico]').click();
  await disabled('btnSalvar');
  await frm.locator('[data-name=pgcHistorico] vaadin-tab', { hasText: 'Dados Sintéticos' }).click();
  await frm.locator('[data-name=dbgOut]').waitFor();
  await shot('2-historico');
  await frm.locator('[data-name=btnTriagem]').click();
  await disabled('btnTriagem');
  await frm.locator('[data-name=btnConcluir]').click();
  await frm.waitFor({ state: 'hidden' });
  const r = await page.locator('[data-name=lblResultado]').textContent();
  expect(r === 'concluído', 'closed by Concluir: ' + r);
});

await test('the next opening shows what was stored', async () => {
  await page.locator('[data-name=btnAcolhimento]').click();
  await frm.waitFor();
  await shows('dbePESO', '61,5');
  const prof = await input('dbeCD_MEDICO_TRIAGEM').inputValue();
  expect(prof === '0000001', 'triage professional: ' + prof);
  await shot('3-reaberta');
});

await test('the reason is offered as its description is typed, and follows a code typed', async () => {
  const motivo = frm.locator('[data-name=dblCIAP] input');
  await motivo.click();
  await motivo.pressSequentially('hi');
  await settle(page);
  expect((await page.locator('vaadin-combo-box-item').count()) === 0, 'nothing offered before three letters');
  // Anywhere in the description, without its accent.
  await motivo.pressSequentially('pertensa');
  const item = page.locator('vaadin-combo-box-item', { hasText: 'HIPERTENSÃO SEM COMPLICAÇÕES' });
  await item.first().waitFor();
  await item.first().click();
  await shows('dbeCD_SIA_S', 'K86');
  expect((await motivo.inputValue()) === 'HIPERTENSÃO SEM COMPLICAÇÕES', 'the chosen description: ' + (await motivo.inputValue()));
  await type('dbeCD_SIA_S', 't90');
  await page.waitForFunction(() => document.querySelector('[data-name=frmConsulta_Triagem] [data-name=dblCIAP] input')
    ?.value === 'DIABETES NÃO INSULINO-DEPENDENTE');
  await frm.locator('[data-name=btnSair]').click();
  await settle(page);
  if (await page.locator('[data-name=MessageDlg]').count()) await page.locator('[data-name=MessageDlg] [data-name=btnNao]').last().click();
  await frm.waitFor({ state: 'hidden' });
});

await finish();
