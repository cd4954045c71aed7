// The eligibility assessment and vaccination exports in a real browser on the
// embedded demo: the hub's lists of this month's assessment and vaccination sheets,
// then a per-type run of each whose batch arrives as a download; the vaccination
// sheet without vaccines gives no file.
// Usage: node elegibilidade_vacinacao_esus.e2e.mjs <velantrio program>
import { expect, finish, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');

// The hub's list of a type, its sheets' numbers, then the window closed.
async function lista(sigla, janela, primeira) {
  const frm = page.locator(`[data-name=${janela}]`);
  await listaHubESUS(page, hub, sigla, janela);
  const celulas = frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]');
  await celulas.filter({ hasText: primeira }).first().waitFor();
  const fichas = await celulas.allTextContents();
  await shot(sigla);
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
  return { frm, fichas };
}

await test('the assessments of each conclusion listed and sent as one batch', async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFAE] input').isEnabled(), 'the assessment offered');
  const { frm, fichas } = await lista('FAE', 'frmESUS_XML_FA_Elegibilidade', '2441');
  for (const n of ['2441', '2442', '2443', '2444']) expect(fichas.includes(n), n + ' listed: ' + fichas);

  const { nome, bytes } = await loteHubESUS(page, hub, 'FAE');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_AVALIACAO_ELEGIBILIDADE\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-000000${n}-FDAE-0000-0000-0000000002.esus.xml`);
  for (const n of ['2441', '2442', '2443', '2444']) expect(arquivo(n), n + '\'s file: ' + entradas.map((e) => e.nome));
  const f2861 = arquivo('2441').texto;
  for (const s of ['<ns4:fichaAvaliacaoElegibilidadeTransport>', '<tipoDadoSerializado>11</tipoDadoSerializado>',
    '<atencaoDomiciliarModalidade>2</atencaoDomiciliarModalidade>', '<cid10SecundarioUm>L891</cid10SecundarioUm>',
    '<tipoLogradouroNumeroDne>008</tipoLogradouroNumeroDne>', '<numeroDneUf>14</numeroDneUf>',
    '<complemento>CASA 2</complemento>', '<versao major="3" minor="2" revision="2"/>'])
    expect(f2861.includes(s), '2441 holds ' + s);
  const f2862 = arquivo('2442').texto;
  for (const s of ['<tipoLogradouroNumeroDne>081</tipoLogradouroNumeroDne>', '<stSemNumero>true</stSemNumero>',
    '<pontoReferencia>PERTO DA CAPELA</pontoReferencia>', '<desconheceNomeMae>true</desconheceNomeMae>'])
    expect(f2862.includes(s), '2442 holds ' + s);
  const f2864 = arquivo('2444').texto;
  expect(f2864.includes('<conclusaoDestinoInelegivel>1</conclusaoDestinoInelegivel>') &&
    f2864.includes('<conclusaoDestinoInelegivel>5</conclusaoDestinoInelegivel>') &&
    !f2864.includes('conclusaoDestinoElegivel'), 'the ineligible one\'s reasons');
  const fim = await fimLoteHubESUS(page, frm);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
});

await test('the vaccination sheets with vaccines sent, one item per vaccine', async () => {
  const { frm, fichas } = await lista('FV', 'frmESUS_XML_FA_Vacinacao', '2445');
  for (const n of ['2445', '2446', '2447']) expect(fichas.includes(n), n + ' listed: ' + fichas);

  const { nome, bytes } = await loteHubESUS(page, hub, 'FV');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_FICHA_VACINACAO\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-000000${n}-FDVC-0000-0000-0000000002.esus.xml`);
  expect(arquivo('2445') && arquivo('2446'), 'the two files: ' + entradas.map((e) => e.nome));
  expect(!arquivo('2447'), 'no file without vaccines');
  const f2865 = arquivo('2445').texto;
  for (const s of ['<ns4:fichaVacinacaoMasterTransport>', '<lote>BCG24X-07</lote>',
    '<comunicanteHanseniase>false</comunicanteHanseniase>', '<versao major="6" minor="3" revision="0"/>'])
    expect(f2865.includes(s), '2445 holds ' + s);
  expect(f2865.split('<vacinas>').length === 3, 'two vaccines');
  const f2866 = arquivo('2446').texto;
  for (const s of ['<fabricante>PFIZER/BIONTECH</fabricante>', '<lote>FN8722</lote>',
    '<stRegistroAnterior>true</stRegistroAnterior>', '<stAplicadoExterior>false</stAplicadoExterior>',
    '<viajante>true</viajante>'])
    expect(f2866.includes(s), '2446 holds ' + s);
  expect(!f2866.includes('comunicanteHanseniase'), 'no BCG, no leprosy contact');
  const fim = await fimLoteHubESUS(page, frm);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
});

await finish();
