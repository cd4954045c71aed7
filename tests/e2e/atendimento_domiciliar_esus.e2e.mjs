// The home attendance export in a real browser on the embedded demo: the hub's list
// of this month's home-care sheets (complete and never sent by default), F2 on a
// sheet opening its e-SUS record and searching again when it closes, then a
// per-type run whose batch arrives as a download, after which the sheets sent are
// no longer listed.
// Usage: node atendimento_domiciliar_esus.e2e.mjs <velantrio program>
import { expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const frm = page.locator('[data-name=frmESUS_XML_FA_Domiciliar]');
const celulas = () => frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]');

await test('the hub lists the month\'s home attendances, F2 opens one, and the run sends them as one batch', async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFAD] input').isEnabled(), 'the home attendance offered');

  await listaHubESUS(page, hub, 'FAD', 'frmESUS_XML_FA_Domiciliar');
  await celulas().filter({ hasText: '2471' }).first().waitFor();
  const fichas = await celulas().allTextContents();
  for (const n of ['2471', '2472', '2473', '2474']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  for (const n of ['2475', '2476']) expect(!fichas.includes(n), n + ' left out: ' + fichas);
  const titulos = await frm.locator('[data-name=dbgLista]').textContent();
  expect(titulos.includes('Nº FA') && titulos.includes('Ult. Envio'), 'the columns: ' + titulos);
  const total = (await frm.locator('[data-name=lbTotal]').textContent()).trim();
  expect(total === `${fichas.length} Ficha(s) de Atendimento Encontrada(s)`, 'the count: ' + total);
  await shot('lista');

  // F2 on Sebastião's sheet: its e-SUS record, then the list searched again.
  await celulas().filter({ hasText: '2473' }).first().click();
  await page.keyboard.press('F2');
  const esus = page.locator('[data-name=frmESUS_Atendimentos]');
  await esus.waitFor();
  await shot('f2');
  await esus.locator('.vel-close').first().click();
  await esus.waitFor({ state: 'detached' });
  await settle(page);
  expect((await celulas().allTextContents()).includes('2473'), 'listed again');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });

  const { nome, bytes } = await loteHubESUS(page, hub, 'FAD');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ATENDIMENTO_DOMICILIAR\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  const arquivo = (n) => entradas.find((e) => e.nome === `2765440-000000${n}-FDAD-0000-0000-0000000002.esus.xml`);
  for (const n of ['2471', '2472', '2473', '2474']) expect(arquivo(n), n + '\'s file: ' + entradas.map((e) => e.nome));
  const f2471 = arquivo('2471').texto;
  for (const s of ['<tipoDadoSerializado>10</tipoDadoSerializado>', '<condicoesAvaliadas>1</condicoesAvaliadas>',
    '<cid>L891</cid>', '<procedimentos>0301100039</procedimentos>', '<versao major="3" minor="2" revision="4"/>'])
    expect(f2471.includes(s), '2471 holds ' + s);
  const f2472 = arquivo('2472').texto;
  expect(f2472.includes('<tipoAtendimento>9</tipoAtendimento>') && !f2472.includes('<condicoesAvaliadas>') &&
    !f2472.includes('<procedimentos>'), 'type 9 without conditions or procedures');
  expect(arquivo('2473').texto.includes('<cpfCidadao>52998224725</cpfCidadao>'), 'the CPF for want of a card');
  expect(f2471.includes('<cboCodigo_2002>223505</cboCodigo_2002>') && f2471.includes('<ine>0001234567</ine>'),
    'the nurse\'s occupation and team');
  // Marked as sent once packed: the not-sent list holds none of them.
  const fim = await fimLoteHubESUS(page, frm);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
  await listaHubESUS(page, hub, 'FAD', 'frmESUS_XML_FA_Domiciliar');
  const depois = await celulas().allTextContents();
  for (const n of ['2471', '2472', '2473', '2474']) expect(!depois.includes(n), n + ' sent: ' + depois);
  await shot('enviadas');
});

await finish();
