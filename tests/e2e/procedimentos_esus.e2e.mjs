// The procedure exports in a real browser on the embedded demo: the hub's list of
// this month's sheets with procedures (complete and never sent by default) and a
// per-type run whose batch arrives as a download; then the consolidated entries, F2
// on one opening the production screen, and their own batch.
// Usage: node procedimentos_esus.e2e.mjs <velantrio program>
import { expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const fecha = async (frm) => {
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
};

await test('the individual procedures listed and sent, then the consolidated entries', async () => {
  await abreHubESUS(page, link);
  for (const t of ['FPI', 'FPC']) expect(await hub.locator(`[data-name=cb${t}] input`).isEnabled(), t + ' offered');

  const fpi = await listaHubESUS(page, hub, 'FPI', 'frmESUS_XML_FA_Procedimentos');
  const celulas = fpi.locator('[data-name=dbgLista] .vel-cell[data-col="1"]');
  await celulas.filter({ hasText: '2481' }).first().waitFor();
  const fichas = await celulas.allTextContents();
  for (const n of ['2481', '2482', '2483']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  for (const n of ['2484', '2485', '2330']) expect(!fichas.includes(n), n + ' left out: ' + fichas);
  const titulos = await fpi.locator('[data-name=dbgLista]').textContent();
  expect(titulos.includes('Ult. Envio') && !titulos.includes('Ok'), 'the columns: ' + titulos);
  await shot('fpi');
  await fecha(fpi);

  const lote = await loteHubESUS(page, hub, 'FPI');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_PROCEDIMENTOS_INDIVIDUAIS\.zip$/.test(lote.nome), lote.nome);
  const entradas = entradasZip(lote.bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-000000${n}-FDPI-0000-0000-0000000002.esus.xml`)?.texto;
  for (const n of ['2481', '2482', '2483']) expect(arquivo(n), n + '\'s file: ' + entradas.map((e) => e.nome));
  expect(arquivo('2481').includes('<procedimentos>ABPG007</procedimentos>') &&
    arquivo('2481').includes('<procedimentos>0301100039</procedimentos>'), 'flags, then the SIGTAP code');
  const f2482 = arquivo('2482');
  expect((f2482.match(/<procedimentos>0214010015<\/procedimentos>/g) ?? []).length === 2 &&
    !f2482.includes('0214010066') && f2482.includes('<statusEscutaInicialOrientacao>true'), 'repeated and covered');
  expect(arquivo('2483').includes('<cboCodigo_2002>223505</cboCodigo_2002>'), 'the nurse who gave the injection');
  expect(arquivo('2481').includes('<versao major="3" minor="2" revision="4"/>'), 'layout 3.2.4');
  await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Procedimentos]'));

  const fpc = await listaHubESUS(page, hub, 'FPC', 'frmESUS_XML_FA_Consolidados');
  const lanctos = fpc.locator('[data-name=dbgLista] .vel-cell[data-col="1"]');
  await lanctos.first().waitFor();
  const numeros = await lanctos.allTextContents();
  for (const n of ['1', '3']) expect(numeros.includes(n), n + ' listed: ' + numeros);
  expect(!numeros.includes('4'), 'the sent entry left out: ' + numeros);
  expect((await fpc.locator('[data-name=dbgLista]').textContent()).includes('Nº Lancto.'), 'the entry column');
  await lanctos.filter({ hasText: /^3$/ }).first().click();
  await page.keyboard.press('F2');
  const producao = page.locator('[data-name=frmESUS_Producao]');
  await producao.waitFor();
  await shot('producao');
  await fecha(producao);
  await settle(page);
  await fecha(fpc);

  const consolidado = await loteHubESUS(page, hub, 'FPC');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_PROCEDIMENTOS_CONSOLIDADOS\.zip$/.test(consolidado.nome), consolidado.nome);
  const e3 = entradasZip(consolidado.bytes).find((e) => e.nome === '2765440-0000000003-FDPC-0000-0000-0000000002.esus.xml');
  expect(e3 && e3.texto.includes('<numTotalAfericaoPa>20</numTotalAfericaoPa>') &&
    e3.texto.includes('<versao major="3" minor="2" revision="2"/>'), 'entry 3\'s counts');
  await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Consolidados]'));
});

await finish();
