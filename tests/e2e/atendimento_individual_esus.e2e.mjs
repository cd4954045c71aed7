// The simplified individual attendance export in a real browser on the embedded
// demo: the hub's list of this month's sheets (complete and never sent by default,
// absences left out), then a per-type run whose batch arrives as a download.
// Usage: node atendimento_individual_esus.e2e.mjs <velantrio program>
import { expect, finish, startDemo, test } from './harness.mjs';
import { abreHubESUS, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const frm = page.locator('[data-name=frmESUS_XML_FA_Individual]');

await test('the hub lists the month\'s sheets and the run sends them as one batch', async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFAI] input').isEnabled(), 'the individual attendance offered');

  await listaHubESUS(page, hub, 'FAI', 'frmESUS_XML_FA_Individual');
  const total = await frm.locator('[data-name=lbTotal]').textContent();
  expect(/^\d+ Ficha\(s\) de Atendimento Encontrada\(s\)$/.test(total.trim()), 'the count: ' + total);
  await frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]', { hasText: '2341' }).first().waitFor();
  const fichas = await frm.locator('[data-name=dbgLista] .vel-cell[data-col="1"]').allTextContents();
  for (const n of ['2341', '2342', '2343']) expect(fichas.includes(n), n + ' listed: ' + fichas);
  for (const n of ['2344', '2345', '2346']) expect(!fichas.includes(n), n + ' left out: ' + fichas);
  await shot('lista');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });

  const { nome, bytes } = await loteHubESUS(page, hub, 'FAI');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ATENDIMENTO_INDIVIDUAL\.zip$/.test(nome), nome);
  expect(bytes.subarray(0, 2).toString() === 'PK', 'a zip');
  for (const n of ['2341', '2342', '2343'])
    expect(bytes.includes(Buffer.from(`2765440-000000${n}-FDAI-0000-0000-0000000002.esus.xml`)), n + '\'s file');
  await shot('gerado');
  await page.waitForFunction(() => document.querySelector('[data-name=frmESUS_XML_Fichas] [data-name=mmLog] textarea')
    ?.value?.includes('gerado com sucesso!'));
});

await finish();
