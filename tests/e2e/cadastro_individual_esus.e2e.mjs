// The individual registration export in a real browser on the embedded demo: the
// hub's list of the territory's patients (a click toggles a row's image, "Desmarcar
// Todos" from the menu at the pointer), then a per-type run of the kept choice: the
// hub's log holds the type's line while the exporter window is open, and its batch
// arrives as a download.
// Usage: node cadastro_individual_esus.e2e.mjs <velantrio program>
import { downloaded, expect, finish, startDemo, test } from './harness.mjs';
import { abreHubESUS, soTipoHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const frm = page.locator('[data-name=frmESUS_XML_Individual]');
const sel = '[data-name=frmESUS_XML_Individual] [data-name=dbgLista] .vel-cell[data-col="0"] img';
const imagens = () => page.evaluate((s) => [...document.querySelectorAll(s)].map((i) => i.getAttribute('src')), sel);
const todas = (fim) => page.waitForFunction(([s, f]) => {
  const imgs = [...document.querySelectorAll(s)];
  return imgs.length > 1 && imgs.every((i) => i.getAttribute('src').endsWith(f));
}, [sel, fim]);

await test('the hub lists the territory once a patient; the choice made there is what the run sends', async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFCI] input').isEnabled(), 'the individual registration offered');

  await hub.locator('[data-name=btnFCI]').click();
  await frm.waitFor();
  const total = await frm.locator('[data-name=lbTotal]').textContent();
  expect(/^\d+ Paciente\(s\) Encontrado\(s\)$/.test(total.trim()), 'the count: ' + total);
  expect(!(await frm.locator('[data-name=pnGerar]').isVisible()), 'a list only');
  const nomes = await frm.locator('[data-name=dbgLista] .vel-cell[data-col="2"]').allTextContents();
  expect(nomes.filter((n) => n.includes('HELOÍSA MARTINS PRADO')).length === 1, 'the head of the family once: ' + nomes);
  expect(nomes.filter((n) => n.includes('LUIZA HELENA CARDOSO')).length === 1, 'two postings, one row: ' + nomes);
  expect(!nomes.some((n) => n.includes('WAGNER PRADO MARTINS')), 'the sent hidden: ' + nomes);
  await todas('/checked.svg');
  await shot('lista');
  const linha = nomes.findIndex((n) => n.includes('HELOÍSA MARTINS PRADO'));
  const box = await frm.locator(`[data-name=dbgLista] .vel-cell[data-row="1"][data-col="2"]`).boundingBox();
  await page.mouse.click(box.x + 5, box.y + 5, { button: 'right' });
  await page.locator('.vel-popmenu .vel-popitem', { hasText: 'Desmarcar Todos' }).click();
  await todas('/unchecked.svg');
  await frm.locator(`[data-name=dbgLista] .vel-cell[data-row="${linha}"][data-col="0"]`).click();
  await page.waitForFunction(([s, l]) => document.querySelectorAll(s)[l]?.getAttribute('src')?.endsWith('/checked.svg'),
    [sel, linha]);
  expect((await imagens()).filter((s) => s.endsWith('/checked.svg')).length === 1, 'one patient to send');
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });

  // Per type, with the kept list: the window shows the run, the hub's log its line.
  await soTipoHubESUS(page, hub, 'FCI');
  const espera = page.waitForEvent('download');
  await hub.locator('[data-name=btnExportar]').click();
  await frm.waitFor();
  const log = await hub.locator('[data-name=mmLog] textarea').inputValue();
  expect(log.includes('Exportando fichas de cadastro individual...'), 'the type\'s line with its window open: ' + log);
  const d = await espera;
  expect(/^LOTE_\d{6}_UNIDADE_0000002_CADASTRO_INDIVIDUAL\.zip$/.test(d.suggestedFilename()), d.suggestedFilename());
  const bytes = await downloaded(d);
  expect(bytes.subarray(0, 2).toString() === 'PK', 'a zip');
  expect(bytes.includes(Buffer.from('00003100-FDCI-0000-0000-000000000000.esus.xml')), 'the chosen patient\'s file');
  await shot('gerado');
  await frm.waitFor({ state: 'detached' });
  await page.waitForFunction(() => document.querySelector('[data-name=frmESUS_XML_Fichas] [data-name=mmLog] textarea')
    ?.value?.includes('gerado com sucesso!'));
});

await finish();
