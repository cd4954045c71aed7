// The indicator lists in a real browser, on the embedded demo: indicator 1 computed,
// its master cells coloured by verdict, source and export with their legends; a unit
// of the filter row narrowing the list and changing the tile's text and colour; a
// title turning italic as it orders the list; "mar" typed in the search moving to the
// first name beginning with it; the print opening the viewer.
// Usage: node listas_indicadores.e2e.mjs <velantrio program>
import { cellLook, expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-listas-ind-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 1000 });
const f = '[data-name=frmESUS_Painel_Indicadores]';
const grid = `${f} [data-name=dbgI1_Mestre]`;

const look = (row, col) => cellLook(page, grid, row, col);
const tile = () =>
  page.$eval(`${f} [data-name=pnl1]`, (el) => ({
    caption: el.querySelector(':scope > .vel-panel-cap')?.textContent,
    bg: getComputedStyle(el).backgroundColor,
  }));
const choose = async (combo, item) => {
  await page.locator(`${f} [data-name=${combo}]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: item }).first().click();
  await settle(page);
};
const rows = () => page.$eval(`${grid} vaadin-grid`, (g) => g.size ?? g.items?.length);
const current = () => page.$eval(`${grid} vaadin-grid`, (g) => {
  const c = g.selectedItems?.[0]?.c?.[1];
  return typeof c === 'object' && c ? c.t : c;
});

await test('indicator 1 is computed and its list shown', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.07. Monitor de Indicadores' }).click();
  await page.locator(`${f} [data-name=pnl1]`).waitFor();
  await settle(page);
  await page.locator(`${f} [data-name=pnl1]`).click({ position: { x: 90, y: 60 } });
  await page.waitForFunction((s) => {
    const cap = document.querySelector(`${s} [data-name=pnl1] > .vel-panel-cap`)?.textContent;
    return cap && cap !== 'Calcular     ';
  }, f, { timeout: 60000 });
  await page.locator(`${grid} .vel-cell[data-row="5"][data-col="1"]`).waitFor({ timeout: 20000 });
  await settle(page);
});

await test('the master cells show verdict, source and export colours, with their legends', async () => {
  // By name: ALINE (in), GABRIELA (never exported), JESSICA (out), all past their DPP.
  const aline = await look(0, 11), gabriela = await look(3, 6), jessica = await look(4, 11), nome = await look(4, 1);
  const seen = JSON.stringify([aline, gabriela, jessica, nome]);
  expect(aline.text === 'SIM' && aline.bg === 'rgb(0, 128, 0)' && aline.fg === 'rgb(0, 0, 0)', 'green SIM: ' + seen);
  expect(jessica.text === 'NÃO' && jessica.bg === 'rgb(255, 0, 0)', 'red NÃO: ' + seen);
  expect(gabriela.text === '' && gabriela.bg === 'rgb(255, 255, 0)', 'yellow export date: ' + seen);
  expect(nome.text === 'JESSICA RIBAS TAVARES' && nome.bg === 'rgb(255, 196, 225)' && Number(nome.bold) >= 600,
    'pink bold name: ' + seen);
  const legends = await page.$$eval(`${f} [data-name^=pnI1_Legenda_]`, (ps) =>
    ps.map((p) => [p.dataset.name, p.textContent.trim(), getComputedStyle(p).backgroundColor]));
  const byName = Object.fromEntries(legends.map(([n, t, b]) => [n, [t, b]]));
  expect(byName.pnI1_Legenda_1?.[0].startsWith('Gestações Finalizadas') && byName.pnI1_Legenda_1[1] === 'rgb(193, 193, 255)',
    'master legend: ' + JSON.stringify(legends));
  expect(byName.pnI1_Legenda_Detalhe_3?.[0] === 'Exportar p/ ESUS' && byName.pnI1_Legenda_Detalhe_3[1] === 'rgb(255, 255, 0)',
    'detail legend: ' + JSON.stringify(legends));
  const counter = (await page.locator(`${f} [data-name=pnI1_Registro]`).textContent()).trim();
  expect(counter === '1/14', 'record counter: ' + counter);
});

await test('a unit of the filter row narrows the list and changes the tile', async () => {
  const before = await tile();
  expect(before.caption === '42,86' && before.bg === 'rgb(0, 128, 0)', 'tile before: ' + JSON.stringify(before));
  await choose('cbI1_Filtro', 'Unidade Domicílio (Microárea)');
  expect(await page.locator(`${f} [data-name=cbI1_FIltro_Unidade]`).isVisible(), 'the unit list is shown');
  await choose('cbI1_FIltro_Unidade', 'ESF VILA NOVA');
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=pnl1] > .vel-panel-cap`)?.textContent === '45,45', f);
  const after = await tile();
  expect(after.bg === 'rgb(0, 0, 255)', 'tile after: ' + JSON.stringify(after));
  expect((await rows()) === 11, 'rows: ' + (await rows()));
});

await test('a title click orders the list and turns that title italic', async () => {
  await page.locator(`${grid} [data-header="11"]`).click();
  await settle(page);
  const styles = await page.$$eval(`${grid} [data-header]`, (hs) => hs.map((h) => [h.textContent, getComputedStyle(h).fontStyle]));
  const italic = styles.filter(([, s]) => s === 'italic').map(([t]) => t);
  expect(JSON.stringify(italic) === '["Numerador"]', 'italic titles: ' + JSON.stringify(styles));
  expect((await look(0, 11)).text === 'NÃO', 'ordered by the verdict');
  await page.locator(`${grid} [data-header="1"]`).click();
  await settle(page);
});

await test('typing mar moves to the first name beginning with MAR', async () => {
  const edit = page.locator(`${f} [data-name=edI1_Pesquisar] input`);
  await edit.click();
  await edit.pressSequentially('mar');
  await settle(page);
  await page.waitForFunction((s) => {
    const c = document.querySelector(`${s} vaadin-grid`)?.selectedItems?.[0]?.c?.[1];
    return (typeof c === 'object' && c ? c.t : c) === 'MARINA COSTA RESENDE';
  }, grid, { timeout: 10000 }).catch(() => {});
  const name = await current();
  expect(name === 'MARINA COSTA RESENDE', 'located: ' + name);
});

await test('the print icon opens the list in the viewer', async () => {
  await page.locator(`${f} [data-name=btnI1_Imprimir]`).click();
  await viewerPdf(page, 'rpt_indicadores_esus_I1');
});

await finish();
