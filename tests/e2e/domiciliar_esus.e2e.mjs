// The household and territorial registration export in a real browser on the
// embedded demo: the hub's list of the family-health unit's households (columns,
// count; the hub's filters stand in for the window's own), F2 on a row opening its
// household sheet, then a per-type run whose batch arrives as a download, after which the
// households sent are no longer listed as not sent.
// Usage: node domiciliar_esus.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const frm = page.locator('[data-name=frmESUS_XML_Domiciliar]');
const total = async () => (await frm.locator('[data-name=lbTotal]').textContent()).trim();
const coluna = (c) => frm.locator(`[data-name=dbgLista] .vel-cell[data-col="${c}"]`).allTextContents();

// The hub's list button: the window once its search has written the count.
const lista = async () => {
  await hub.locator('[data-name=btnFCD]').click();
  await frm.waitFor();
  await page.waitForFunction(() => /Cadastros\(s\) Encontrado\(s\)/.test(
    document.querySelector('[data-name=frmESUS_XML_Domiciliar] [data-name=lbTotal]')?.textContent ?? ''));
};
const fecha = async () => {
  await frm.locator('.vel-close').first().click();
  await frm.waitFor({ state: 'detached' });
};

let antes = 0;
await test("the hub lists the unit's households; F2 opens a household's sheet", async () => {
  await abreHubESUS(page, link);
  expect(await hub.locator('[data-name=cbFCD] input').isEnabled(), 'the household registration offered');
  await lista();
  const t = await total();
  antes = parseInt(t, 10);
  expect(antes > 0 && t === `${antes} Cadastros(s) Encontrado(s)`, 'the count: ' + t);
  const titulos = await frm.locator("[data-name=dbgLista] [data-header]").allTextContents();
  for (const c of ['M. Área', 'Tipo de Imóvel', 'Família', 'Endereço', 'Bairro', 'Nome do Responsável', 'Ult. Envio'])
    expect(titulos.some((x) => x.includes(c)), c + ' shown: ' + titulos);
  const familias = await coluna(titulos.findIndex((x) => x.includes('Família')));
  expect(familias.includes('0906') && familias.includes('0907'), 'the refusal and the institution listed: ' + familias);
  await shot('lista');

  await frm.locator('[data-name=dbgLista] .vel-cell[data-col="3"]', { hasText: '0907' }).first().click();
  await page.keyboard.press('F2');
  const ficha = page.locator('[data-name=frmESUS_Cadastro_Domiciliar]');
  await ficha.waitFor();
  await shot('ficha');
  await ficha.locator('.vel-close').first().click();
  await settle(page);
  const fim = await answerBoxes(page);
  await ficha.waitFor({ state: 'detached' });
  expect(await frm.isVisible(), 'back on the list' + (fim.length ? ': ' + fim : ''));
  await fecha();
});

await test('the run sends the households as one batch and marks them', async () => {
  const { nome, bytes } = await loteHubESUS(page, hub, 'FCD');
  expect(/^LOTE_\d{6}_UNIDADE_\d{7}_CADASTRO_DOMICILIAR\.zip$/.test(nome), nome);
  const entradas = entradasZip(bytes);
  expect(entradas.length === antes, `one file per household: ${entradas.length} of ${antes}`);
  expect(entradas.every((e) => /^[^/\\]+-FCDT-\d{4}-0000-000000000\.esus\.xml$/.test(e.nome)), 'the names: '
    + entradas.map((e) => e.nome));
  const recusa = entradas.find((e) => e.nome.includes('0906'));
  expect(recusa && recusa.texto.includes('<tipoDadoSerializado>3</tipoDadoSerializado>'), 'the record type');
  expect(recusa.texto.includes('<statusTermoRecusa>true</statusTermoRecusa>'), 'the refusal: ' + recusa.texto);
  expect(!recusa.texto.includes('<condicaoMoradia>'), 'no living conditions for a refusal');
  const instituicao = entradas.find((e) => e.nome.includes('0907'));
  expect(instituicao.texto.includes('LAR DOS IDOSOS SÃO VICENTE'), 'the institution');
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  const fim = await answerBoxes(page);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);

  await lista();
  const t = await total();
  expect(t === '0 Cadastros(s) Encontrado(s)', 'all marked as sent: ' + t);
  await shot('enviados');
  await fecha();
});

await finish();
