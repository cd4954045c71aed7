// The patient listing in a real browser on the embedded demo: opened from its menu
// entry, the question of an unfiltered listing answered No (nothing printed) and
// Yes, the viewer over the listing's PDF, and a record bound the column cannot hold.
// Usage: node rel_pacientes.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 2400, height: 900 });
const frm = (name) => page.locator(`[data-name=frmRel_Pacientes] [data-name=${name}]`);

await test('the menu entry opens the listing', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="0"][data-col="1"]');
  await unidade.waitFor();
  await unidade.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.11. Pacientes' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '08.11.01. Listagem' }).first().click();
  await frm('cbTODOS').waitFor();
  await settle(page);
  expect((await frm('cbTODOS').textContent()).includes('TODOS OS PACIENTES'), 'the all-patients box');
  expect((await frm('cbFILTRO_AVANCADO').textContent()).includes('Filtro Avançado:'), 'the advanced filter');
});

await test('No prints nothing; Yes opens the viewer over the listing', async () => {
  await frm('btnImprimir').click();
  const nao = await answerBoxes(page, { choose: () => 'btnNao', max: 1 });
  expect(nao.length === 1 && nao[0].startsWith('Você optou por imprimir uma listagem com TODOS'), 'the question: ' + nao);
  await settle(page);
  expect((await page.locator('[data-name=frmImpressao]').count()) === 0, 'no viewer after No');
  await frm('btnImprimir').click();
  const sim = await answerBoxes(page, { choose: () => 'btnSim', max: 1 });
  expect(sim.length === 1, 'asked again: ' + sim);
  await viewerPdf(page, 'rpt_rel_pacientes_1');
});

await test('a record bound past the column stops the print as a text that is no number does', async () => {
  await page.keyboard.press('Escape');
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' }).catch(() => {});
  await frm('cbTODOS').locator('input').uncheck();
  await settle(page);
  await frm('cbNMATRICULA').locator('input').check();
  await settle(page);
  await frm('edNMATRICULA_DE').locator('input').fill('1');
  for (const ate of ['12a', '2147483648']) {
    await frm('edNMATRICULA_ATE').locator('input').fill(ate);
    await settle(page);
    await frm('btnImprimir').click();
    const caixas = await answerBoxes(page);
    expect(caixas.length === 1 && caixas[0] === 'Código inválido', ate + ': ' + caixas);
  }
});

await finish();
