// The collective activity and zika exports in a real browser on the embedded demo:
// the hub's list of this month's activities, F2 on one opening the activities
// screen and searching again when it closes, a run whose batch arrives as a
// download; then the zika sheets' list and batch.
// Usage: node coletiva_zika_esus.e2e.mjs <velantrio program>
import { expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');

await test('the month\'s collective activities listed, F2 on one, and their batch', async () => {
  await abreHubESUS(page, link);
  const frm = await listaHubESUS(page, hub, 'FAC', 'frmESUS_XML_FA_Coletiva');
  const celulas = () => frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]');
  await celulas().filter({ hasText: /^9$/ }).first().waitFor();
  const atividades = await celulas().allTextContents();
  for (const n of ['7', '8', '9', '10']) expect(atividades.includes(n), n + ' listed: ' + atividades);
  const total = (await frm.locator('[data-name=lbTotal]').textContent()).trim();
  expect(total === `${atividades.length} Ficha(s) de Atividade encontrada(s)`, 'the count: ' + total);
  const titulos = await frm.locator('[data-name=dbgLista]').textContent();
  expect(titulos.includes('Profissional Responsável') && titulos.includes('Nº Part.'), 'the columns: ' + titulos);
  await shot('lista');

  await celulas().filter({ hasText: /^9$/ }).first().click();
  await page.keyboard.press('F2');
  const tela = page.locator('[data-name=frmAtividade_Coletiva]');
  await tela.waitFor();
  await shot('f2');
  await tela.locator('.vel-close').first().click();
  await tela.waitFor({ state: 'detached' });
  await settle(page);
  expect((await celulas().allTextContents()).includes('9'), 'listed again');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });

  const { nome, bytes } = await loteHubESUS(page, hub, 'FAC');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ATIVIDADE_COLETIVA\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-${String(n).padStart(10, '0')}-FDAC-0000-0000-0000000002.esus.xml`);
  for (const n of [7, 8, 9, 10]) expect(arquivo(n), n + '\'s file: ' + entradas.map((e) => e.nome));
  const f9 = arquivo(9).texto;
  for (const s of ['<tipoDadoSerializado>6</tipoDadoSerializado>', '<peso>6.25</peso>', '<peso>66</peso>',
    '<cnsParticipante/>', '<cnesLocalAtividade>2765432</cnesLocalAtividade>', '<praticasEmSaude>30</praticasEmSaude>',
    '<versao major="3" minor="2" revision="2"/>'])
    expect(f9.includes(s), '9 holds ' + s);
  expect(!f9.includes('<procedimento>') && !f9.includes('<outraLocalidade>'), '9 without procedure nor free place');
  const f10 = arquivo(10).texto;
  for (const s of ['<inep>31099042</inep>', '<praticasEmSaude>2</praticasEmSaude>', '<praticasEmSaude>9</praticasEmSaude>'])
    expect(f10.includes(s), '10 holds ' + s);
  expect(arquivo(7).texto.includes('<temasParaReuniao>6</temasParaReuniao>'), 'the meeting\'s themes');
  const fim = await fimLoteHubESUS(page, frm);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
  const depois = await listaHubESUS(page, hub, 'FAC', 'frmESUS_XML_FA_Coletiva');
  await settle(page);
  const restantes = await depois.locator('[data-name=dbgLista] .vel-cell[data-col="1"]').allTextContents();
  for (const n of ['7', '8', '9', '10']) expect(!restantes.includes(n), n + ' sent: ' + restantes);
  await depois.locator('.vel-close').first().click();
  await depois.waitFor({ state: 'detached' });
});

await test('the zika sheets listed and their batch', async () => {
  const frm = await listaHubESUS(page, hub, 'SZM', 'frmESUS_XML_FA_Zika');
  // The total is written before the grid's cells reach the page.
  await frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]', { hasText: '2377' }).first().waitFor();
  const fichas = await frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]').allTextContents();
  for (const n of ['2377', '2378', '2379']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  await shot('zika');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
  const { nome, bytes } = await loteHubESUS(page, hub, 'SZM');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ZIKA_MICROCEFALIA\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-000000${n}-FSZM-0000-0000-0000000002.esus.xml`);
  for (const n of ['2377', '2378', '2379']) expect(arquivo(n), n + '\'s file: ' + entradas.map((e) => e.nome));
  const f2377 = arquivo('2377').texto;
  expect(f2377.includes('<cnsResponsavelFamiliar>961589281783600</cnsResponsavelFamiliar>'), 'the mother as responsible');
  expect((f2377.match(/<dataRealizacao/g) ?? []).length === 1, 'one examination');
  expect((arquivo('2378').texto.match(/<dataRealizacao/g) ?? []).length === 3, 'three examinations');
  expect((arquivo('2379').texto.match(/<dataRealizacao/g) ?? []).length === 6, 'six examinations');
  expect(arquivo('2378').texto.includes('<coResultadoUsTransfontanela>0</coResultadoUsTransfontanela>'), 'no result: 0');
  await fimLoteHubESUS(page, frm);
});

await finish();
