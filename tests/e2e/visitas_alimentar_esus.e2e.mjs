// The visit and food-consumption marker exports in a real browser on the embedded
// demo: the hub's list of this month's home visits, their batch with the reasons
// and the triage values inside their ranges, the territorial visit of a sheet's
// number still listed afterwards, F2 onto the visit screen and its own batch, then
// the marker sheets of each age band.
// Usage: node visitas_alimentar_esus.e2e.mjs <velantrio program>
import { expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const celulas = (frm, col) => frm.locator(`[data-name=dbgLista] .vel-cell[data-col="${col}"]`);
const arquivo = (entradas, n, codigo) =>
  entradas.find((e) => e.nome === `2765440-${String(n).padStart(10, '0')}-${codigo}-0000-0000-0000000002.esus.xml`);

await test('home visits listed and sent, then the territorial visit of the same number', async () => {
  await abreHubESUS(page, link);
  const frm = await listaHubESUS(page, hub, 'FVD', 'frmESUS_XML_FA_Visita_Domiciliar');
  await celulas(frm, 1).filter({ hasText: '2411' }).first().waitFor();
  const fichas = await celulas(frm, 1).allTextContents();
  for (const n of ['2411', '2412', '2413', '2414', '2415', '2417']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  expect(!fichas.includes('2416'), 'the one sent before left out: ' + fichas);
  await shot('visitas');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });

  const { nome, bytes } = await loteHubESUS(page, hub, 'FVD');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_VISITA_DOMICILIAR\.zip$/.test(nome), nome);
  const e = entradasZip(bytes);
  const f3611 = arquivo(e, 2411, 'FDVD').texto;
  const motivos = [...f3611.matchAll(/<motivosVisita>(\d+)<\/motivosVisita>/g)].map((m) => m[1]);
  expect(motivos.join() === '1,29,11,37', 'the reasons in the layout\'s order: ' + motivos);
  for (const s of ['<pesoAcompanhamentoNutricional>3.25</pesoAcompanhamentoNutricional>', '<temperatura>36.6</temperatura>',
    '<microArea>01</microArea>', '<versao major="4" minor="1" revision="2"/>'])
    expect(f3611.includes(s), '2411 holds ' + s);
  const f3614 = arquivo(e, 2414, 'FDVD').texto;
  for (const s of ['<alturaAcompanhamentoNutricional>250</alturaAcompanhamentoNutricional>', '<pressaoSistolica>999',
    '<temperatura>50</temperatura>', '<glicemia>800</glicemia>', '<tipoGlicemia>2</tipoGlicemia>', '<tipoDeImovel>99'])
    expect(f3614.includes(s), '2414 holds ' + s);
  const f3615 = arquivo(e, 2415, 'FDVD').texto;
  expect(f3615.includes('<turno>1</turno>') && f3615.includes('<stForaArea>true</stForaArea>') &&
    !/peso|altura|pressao|temperatura|glicemia/.test(f3615), 'past the limits nothing measured: ' + f3615);
  const f3613 = arquivo(e, 2413, 'FDVD').texto;
  expect(f3613.includes('<desfecho>3</desfecho>') && !f3613.includes('<motivosVisita>'), 'absent: no reason');
  await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Visita_Domiciliar]'));

  // Sheet 2417 sent: the territorial visit of its number is still to send.
  const vt = await listaHubESUS(page, hub, 'FVT', 'frmESUS_XML_FA_Visita_Territorial');
  await celulas(vt, 1).filter({ hasText: '2417' }).first().waitFor();
  const visitas = await celulas(vt, 1).allTextContents();
  expect(visitas.includes('2417'), 'visit 2417 listed: ' + visitas);
  expect(!visitas.includes('1'), 'visit 1, sent, left out: ' + visitas);
  const imoveis = await celulas(vt, 3).allTextContents();
  expect(imoveis.includes('DOMICILIO') && imoveis.includes('COMERCIO'), 'the property names: ' + imoveis);
  await shot('territoriais');
  await celulas(vt, 1).filter({ hasText: /^2417$/ }).first().click();
  await page.keyboard.press('F2');
  const visita = page.locator('[data-name=frmESUS_Visitas]');
  await visita.waitFor();
  await shot('f2');
  await visita.locator('.vel-close').first().click();
  await visita.waitFor({ state: 'detached' });
  await settle(page);
  await vt.locator('.vel-close').first().click();
  await vt.waitFor({ state: 'detached' });

  const lote = await loteHubESUS(page, hub, 'FVT');
  expect(/_VISITA_TERRITORIAL\.zip$/.test(lote.nome), lote.nome);
  const t = arquivo(entradasZip(lote.bytes), 2417, 'FDVT').texto;
  const mt = [...t.matchAll(/<motivosVisita>(\d+)<\/motivosVisita>/g)].map((m) => m[1]);
  expect(mt.join() === '29,35', 'the territorial reasons: ' + mt);
  expect(t.includes('<versao major="3" minor="2" revision="2"/>') && !t.includes('<numProntuario>'), 'no citizen');
  await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Visita_Territorial]'));
});

await test('the marker sheets of each age band', async () => {
  const frm = await listaHubESUS(page, hub, 'MCA', 'frmESUS_XML_FA_Alimentar');
  await celulas(frm, 1).filter({ hasText: '2421' }).first().waitFor();
  const fichas = await celulas(frm, 1).allTextContents();
  for (const n of ['2421', '2422', '2423', '2424']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
  const { nome, bytes } = await loteHubESUS(page, hub, 'MCA');
  expect(/_CONSUMO_ALIMENTAR\.zip$/.test(nome), nome);
  const e = entradasZip(bytes);
  expect(arquivo(e, 2421, 'FDCA').texto.includes('<perguntasQuestionarioCriancasMenoresSeisMeses>'), 'under 6');
  const f3622 = arquivo(e, 2422, 'FDCA').texto;
  expect(f3622.includes('<perguntasQuestionarioCriancasDeSeisVinteTresMeses>') &&
    f3622.includes('<respostaUnicaEscolha>PASSADA_NA_PENEIRA</respostaUnicaEscolha>'), '6 to 23 months by the dates');
  const f3623 = arquivo(e, 2423, 'FDCA').texto;
  expect(f3623.includes('<respostaMultiplaEscolha>CAFE_DA_MANHA</respostaMultiplaEscolha>') &&
    f3623.includes('<respostaMultiplaEscolha>JANTAR</respostaMultiplaEscolha>') && !f3623.includes('ALMOCO'), 'the meals');
  expect(!arquivo(e, 2424, 'FDCA').texto.includes('<pergunta>'), 'a blank questionnaire asks nothing');
  const fim = await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Alimentar]'));
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
  const log = await hub.locator('[data-name=mmLog] textarea').inputValue();
  expect(log.includes('Exportando marcadores de consumo alimentar...'), 'the hub\'s line: ' + log);
  await shot('marcadores');
});

await finish();
