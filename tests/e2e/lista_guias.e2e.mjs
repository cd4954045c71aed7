// Browser test of the referral and request list on the embedded demo, opened from its
// menu: the code filter finds a returned guide painted in its status colour with the
// "Ciente" icon; a double click shows its record; a new guide started for a patient
// opens the patient's earlier guides with F4 and is cancelled; a booked record is
// not deleted, a free one is.
// Usage: node lista_guias.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const env = { VEL_BANCO_PASTA: tempDir('vel-e2e-listaguias-'), VEL_SERVIDOR_PORTA: '0' };
const link = await startServer(process.argv[2], { pattern: /Início \(usuário 1\): (\S+)/, env });
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmSolicitacoes]';
const field = (n) => page.locator(`${f} [data-name=${n}] input`);
const cell = (row, col) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();

await page.goto(link);
const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
await unit.waitFor();
await unit.dblclick();
await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);

const busca = async (codigo) => {
  await field('edID_GUIA_ENCA').fill(codigo);
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await settle(page);
};

await test('from the menu: colours, Ciente, the record, a guide with F4, a delete', async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '05. Encaminhamentos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Guias de Encaminhamento e Solicitações' }).first().click();
  await page.locator(f).waitFor();
  await busca('30203');
  await cell(0, 1).waitFor();
  expect((await cell(0, 1).textContent()) === '30203', 'the record of the code');
  const bg = await cell(0, 3).evaluate((e) => {
    let t = '';
    for (let x = e; x && t.length < 400; x = x.parentElement) t += ' ' + x.style.background + ' ' + getComputedStyle(x).backgroundColor;
    return t;
  });
  expect(bg.includes('rgb(255, 255, 0)'), 'the returned status in yellow: ' + bg);
  expect((await cell(0, 15).locator('img').getAttribute('src')).endsWith('/checked.svg'), 'the patient is aware');
  await cell(0, 3).dblclick();
  await field('dbeNMATRICULA_E').waitFor();
  await page.waitForFunction((s) => document.querySelector(s)?.value === '117', `${f} [data-name=dbeNMATRICULA_E] input`);

  // A new guide: the patient's earlier guides with F4, then cancelled.
  await page.locator(`${f} [data-name=btnIncluir] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: 'Guia de Encaminhamento' }).first().click();
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === 'Incluindo Guia de Encaminhamento',
    `${f} [data-name=lbStatus]`);
  await field('dbeNMATRICULA_E').fill('131');
  await field('dbeNMATRICULA_E').press('F4');
  const r = '[data-name=frmRepetir_GuiaEnca]';
  await page.locator(r).waitFor();
  await page.locator(`${r} [data-name=btnCancelar]`).click();
  await page.locator(r).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await settle(page);
  expect((await page.locator(`${f} [data-name=lbStatus]`).textContent()) === '', 'back to browsing');

  // A booked guide is not deleted: the message names its booking.
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await busca('3466');
  await cell(0, 1).waitFor();
  await page.locator(`${f} [data-name=btnExcluir]`).click();
  await message().waitFor();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await message().waitFor();
  const retida = (await message().textContent()).trim();
  expect(/^Este encaminhamento possui agendamento em \d\d\/\d\d\/\d{4}: exclua o agendamento antes!$/.test(retida),
    'held by its booking: ' + retida);
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await settle(page);
  expect((await cell(0, 1).textContent()) === '3466', 'still listed');

  // A cancelled guide, free of booking and regulation, is deleted.
  await busca('30201');
  await cell(0, 1).waitFor();
  await page.locator(`${f} [data-name=btnExcluir]`).click();
  await message().waitFor();
  expect((await message().textContent()) === 'Deseja excluir o encaminhamento/SADT nº 30201 ?', 'asked first');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await settle(page);
  expect((await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`).count()) === 0, 'gone from the list');
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
});

await finish();
