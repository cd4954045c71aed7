// The vaccination transmission's network calls in a real browser: the token asked
// with the entity's certificate, a homologation run posting the month's documents
// to the local peer, the returned header shown for the evidence, and a document filed
// earlier deleted from the history tab.
// Usage: node rnds_rede.e2e.mjs <rnds_test_server program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1366, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const f = '[data-name=frmESUS_RNDS_FA_Vacinacao]';
const memo = (n) => page.locator(`${f} [data-name=${n}] textarea`).inputValue();

await test('a homologation run and the returned header', async () => {
  await page.goto(url + '/?user=teste');
  await page.locator('[data-name=btnRNDS]').click();
  await page.locator(f).first().waitFor();
  await settle(page);
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Parâmetros e Configurações' }).click();
  await page.locator(`${f} [data-name=edIdentificacao] input`).fill('98765');
  await page.locator(`${f} [data-name=edIdentificacao] input`).press('Tab');
  await page.locator(`${f} [data-name=rdgrpAmbiente] vaadin-radio-button`, { hasText: 'Homologação' }).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnVoltar]`).click();
  // The token timer's tick, as the browser sends it.
  const id = await page.$eval(`${f} [data-name=tmToken]`, (e) => e.dataset.velId);
  await page.evaluate((i) => window.velClient.send(i, 'timer'), id);
  await settle(page);
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="3"][data-col="1"]`).waitFor();
  await settle(page);
  await page.locator(`${f} [data-name=btnTransmitir]`).click();
  await settle(page);
  await page.locator(`${f} [data-name=mmCritica] textarea`).waitFor();
  const log = await memo('mmLog');
  expect(log.includes('Total de arquivos transmitidos: 5'), log);
  expect((await memo('mmCritica')).includes('Arquivo Enviado com Sucesso:'), await memo('mmCritica'));
  await page.locator(`${f} [data-name=btnMostraHeader]`).click();
  await settle(page);
  const header = await memo('mmCritica');
  expect(header.includes('X-Request-Id=e2e-1'), header);
  await shot('header');
});

await test('a filed document marked on the history tab and deleted', async () => {
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`).nth(1).click();
  await page.locator(`${f} [data-name=pgcHistorico] vaadin-tab`).nth(0).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnPesqHistorico]`).click();
  const linha = page.locator(`${f} [data-name=dbgHistorico] .vel-cell[data-col="1"]`, { hasText: '987001' }).first();
  await linha.waitFor();
  await linha.dblclick();
  await settle(page);
  const marca = await page.locator(`${f} [data-name=dbgHistorico] .vel-cell[data-col="0"] img`).first().getAttribute('src');
  expect(marca.endsWith('/checked.svg'), 'marked for deletion: ' + marca);
  await page.locator(`${f} [data-name=btnExcluirRNDS]`).click();
  const caixas = await answerBoxes(page, { choose: (t) => (t.startsWith('ATENÇÃO') ? 'btnSim' : 'btnOk') });
  expect(caixas[0] === 'ATENÇÃO: TODAS as Fichas selecionadas serão excluídas da RNDS, deseja continuar?', caixas[0]);
  expect(caixas.includes('Exclusão de arquivos concluído com sucesso!'), 'the deletion: ' + caixas);
  const retorno = await memo('mmCriticaExclusao');
  expect(retorno.startsWith('*** INICIO - Exclusão de Fichas da RNDS ***'), retorno);
  expect(retorno.trimEnd().endsWith('*** FIM - Exclusão de Fichas do RNDS ***'), retorno);
  // Searched again: the deleted document is no longer filed.
  await settle(page);
  const fichas = await page.locator(`${f} [data-name=dbgHistorico] .vel-cell[data-col="1"]`).allTextContents();
  expect(!fichas.includes('987001'), 'no longer listed: ' + fichas);
  await shot('exclusao');
});

await finish();
