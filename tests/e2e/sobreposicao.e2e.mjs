// What the browser draws over what on the demo's screens: the main form's menu bar
// in its own band, a menu button's list beside it, and no label's text over
// another's (the triage's vital signs, laid out for a narrower font).
// Usage: node sobreposicao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const box = (name) => page.$eval(`[data-name=${name}]`, (e) => {
  const r = e.getBoundingClientRect();
  return { l: r.left, t: r.top, r: r.right, b: r.bottom };
});
const meet = (a, b) => a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;

await test('the menu bar keeps to its band, beside the side panel and under the unit name', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => document.querySelector('[data-name=lblNomeUnidade]')?.textContent === 'UBS CENTRO');
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button').first().waitFor();
  const menu = await box('pmnTopo');
  const band = await box('pnMenu');
  expect(menu.l >= band.l && menu.t >= band.t && menu.r <= band.r && menu.b <= band.b,
         'menu bar inside its band: ' + JSON.stringify({ menu, band }));
  for (const n of ['pnEsquerda', 'lblNomeUnidade', 'lblUnidade_Atual', 'UniBitBtnSair'])
    expect(!meet(menu, await box(n)), `menu bar over ${n}: ` + JSON.stringify(menu));
});

await test("a menu button's list opens beside the menu bar, which stays", async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Triagem (Pré Atendimento)' }).click();
  await page.locator('[data-name=frmTriagem]').waitFor();
  await page.locator('[data-name=frmTriagem] [data-name=btnComplementos] .vel-menu-arrow').click();
  await page.locator('.vel-popup div').first().waitFor();
  expect(await page.locator('[data-name=pmnTopo]').count() === 1, 'the menu bar is still there');
  await page.mouse.click(5, 890);
  await page.waitForFunction(() => !document.querySelector('.vel-popup'));
});

await test("the triage's labels do not run into each other", async () => {
  await page.locator('[data-name=frmTriagem] [data-name=btnPesquisa]').click();
  const sheet = page.locator('[data-name=frmTriagem] [data-name=dbgLista] .vel-cell[data-row="3"][data-col="5"]');
  await sheet.waitFor();
  await sheet.click();
  await page.locator('[data-name=frmTriagem] [data-name=btnLancamentos]').click();
  await page.locator('[data-name=frmTriagem] [data-name=dbeRPM] input').waitFor();
  await page.waitForFunction(() => document.querySelector('[data-name=frmTriagem] [data-name=lbRpm]')?.checkVisibility());
  // The drawn part of each label's text: its text's extent within the label's box.
  const texts = await page.$$eval('[data-name=frmTriagem] .vel-label', (ls) => ls
    .filter((e) => e.checkVisibility() && e.textContent.trim())
    .map((e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      const t = range.getBoundingClientRect();
      const b = e.getBoundingClientRect();
      return { n: e.dataset.name, l: Math.max(t.left, b.left), r: Math.min(t.right, b.right), t: Math.max(t.top, b.top),
               b: Math.min(t.bottom, b.bottom), cut: e.scrollWidth > e.clientWidth + 1 };
    }));
  expect(texts.length > 20, 'labels found: ' + texts.length);
  const over = [];
  for (let i = 0; i < texts.length; i++)
    for (let j = i + 1; j < texts.length; j++) if (meet(texts[i], texts[j])) over.push(`${texts[i].n}/${texts[j].n}`);
  expect(over.length === 0, 'labels over each other: ' + over.join(', '));
  for (const n of ['lbRpm', 'lbPerCefalico', 'lbPerToraxico', 'lbDor', 'lbCintura', 'lbQuadril']) {
    const t = texts.find((x) => x.n === n);
    expect(t && !t.cut, `${n} shown whole`);
  }
});

await finish();
