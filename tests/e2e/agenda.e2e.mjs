// The scheduling registers and the vacancy posting in a real browser, on the
// embedded demo: every screen opens from its menu, and a week of consultation
// vacancies posted with the type grid shows the progress mask and the new rows.
// Usage: node agenda.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-agenda-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const { page } = await openBrowser({ width: 1366, height: 860 });
async function menu(sub, item) {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '02. Agendamento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: sub }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: item }).click();
}
const answerAll = () => answerBoxes(page);
const f = '[data-name=frmLancamento_Vagas_Consulta]';
async function fill(name, v) {
  const i = page.locator(`${f} [data-name=${name}] input`).first();
  await i.fill(v);
  await i.press('Tab');
  await settle(page);
}

await test('the scheduling screens open from their menu actions', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  const telas = [
    ['02.01. Consultas', '02.01.04. Tipos de Vagas', 'frmTipo_Vaga', '.: Cadastro de Tipos de Vaga de Agendamento'],
    ['02.03. Geral', '02.03.01. Feriados', 'frmFeriados', '.: Cadastro de Feriados'],
    ['02.03. Geral', '02.03.02. Ausências de Profissionais', 'frmAusencia_Profissionais', '.: Ausências de Profissionais'],
    ['02.02. Serviços', '02.02.02. Lançamento de Vagas', 'frmLancamento_Vagas_Exame', '.: Vagas para Agendamento de Serviços'],
  ];
  for (const [sub, item, form, caption] of telas) {
    await menu(sub, item);
    await page.locator(`[data-name=${form}]`, { hasText: caption }).first().waitFor();
    await page.locator(`[data-name=${form}] [data-name=btnSair]`).click();
    await settle(page);
  }
});

await test('a week posted with the type grid, under the progress mask', async () => {
  await menu('02.01. Consultas', '02.01.03. Lançamento de Vagas');
  await page.locator(f, { hasText: '.: Vagas para Agendamento de Consultas ::.' }).first().waitFor();
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.locator(`${f} [data-name=meCD_MEDICO] input`).waitFor();
  await fill('meCD_MEDICO', '0000002');
  const espec = await page.locator(`${f} [data-name=meCD_ESPEC] input`).inputValue();
  expect(espec === '002', 'specialty from the posting: ' + espec);
  await fill('meDT_INICIO', '01/02/2027');
  await fill('meDT_FIM', '05/02/2027');
  await fill('meHR_INICIO', '13:00');
  await fill('meHR_FIM', '17:00');
  for (const d of ['cbSeg', 'cbTer', 'cbQua', 'cbQui', 'cbSex']) await page.locator(`${f} [data-name=${d}]`).click();
  await page.locator(`${f} [data-name=dbgTipo] .vel-cell[data-row="1"][data-col="0"]`).click();
  await settle(page);
  await fill('edQTD_Grid', '3');
  // Every text the screen mask shows while the request is posted.
  await page.evaluate(() => {
    window.velMasks = [];
    const note = () => document.querySelectorAll('.vel-mask-text').forEach((m) => m.textContent && window.velMasks.push(m.textContent));
    new MutationObserver(note).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const seen = await answerAll();
  expect(seen.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(seen));
  const masks = await page.evaluate(() => window.velMasks);
  expect(masks.some((t) => t.startsWith('Aguarde... Realizando Lançamentos!')), 'mask: ' + JSON.stringify(masks));
  await fill('edDT_INICIO', '01/02/2027');
  await fill('edDT_FIM', '05/02/2027');
  await fill('edCD_MEDICO', '0000002');
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  // The week's five rows as the grid draws them.
  const tipo = `${f} [data-name=dbgLista] .vel-cell[data-col="2"]`;
  await page.waitForFunction((sel) => document.querySelectorAll(sel).length >= 5, tipo).catch(() => {});
  const tipos = await page.$$eval(tipo, (cs) => cs.map((c) => c.textContent));
  expect(tipos.length === 5 && tipos.every((t) => t === 'RETORNO'), 'new rows: ' + JSON.stringify(tipos));
});

await finish();
