// The dental attendance export in a real browser on the embedded demo: the hub's
// list of this month's dental sheets (complete and never sent by default, absences
// left out), then a per-type run whose batch arrives as a download, after which
// the sheets sent are no longer listed.
// Usage: node atendimento_odontologico_esus.e2e.mjs <velantrio program>
import { expect, finish, startDemo, test } from './harness.mjs';
import { abreHubESUS, fimLoteHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const frm = page.locator('[data-name=frmESUS_XML_FA_Odontologico]');

// The list button's window: the sheet numbers of its grid, once the one given shows.
const lista = async (mostrada) => {
  await listaHubESUS(page, hub, 'FAO', 'frmESUS_XML_FA_Odontologico');
  await frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]', { hasText: mostrada }).first().waitFor();
  return frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]').allTextContents();
};
const fecha = async () => {
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
};

await test('the hub lists the month\'s dental sheets and the run sends them as one batch', async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFAO] input').isEnabled(), 'the dental attendance offered');

  const fichas = await lista('2330');
  for (const n of ['2330', '2331', '2332', '2333', '2334']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  for (const n of ['2335', '2336', '2337']) expect(!fichas.includes(n), n + ' left out: ' + fichas);
  expect(await frm.locator('[data-name=cbSomenteOk] input').isChecked(), 'complete sheets only');
  const log = await frm.locator('[data-name=mmLog] textarea').inputValue();
  expect(log === 'Selecione as Fichas e Clique em "Gerar Lote" para iniciar Exportação...', 'the first log line: ' + log);
  await shot('lista');
  await fecha();

  const { nome, bytes } = await loteHubESUS(page, hub, 'FAO');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ATENDIMENTO_ODONTOLOGICO\.zip$/.test(nome), nome);
  expect(bytes.subarray(0, 2).toString() === 'PK', 'a zip');
  for (const n of ['2330', '2331', '2332', '2333', '2334'])
    expect(bytes.includes(Buffer.from(`2765440-000000${n}-FDAO-0000-0000-0000000002.esus.xml`)), n + '\'s file');
  await shot('gerado');
  const fim = await fimLoteHubESUS(page, frm);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);

  // Marked as sent once packed: the not-sent list holds none of the month's sheets.
  await listaHubESUS(page, hub, 'FAO', 'frmESUS_XML_FA_Odontologico');
  const total = (await frm.locator('[data-name=lbTotal]').textContent()).trim();
  expect(total === '0 Ficha(s) de Atendimento Encontrada(s)', 'all sent: ' + total);
  await fecha();
});

await finish();
