// The odontograms on a fresh embedded demo, as Dr. Camila the dentist: on the first
// dental screen a characteristic chosen from a tooth's right-click menu is drawn
// under the tooth and checked in its menu next time; on the second, Ana Clara's
// tooth 46 takes "Cariado (C)" and a face clicked twice turns red, and the next
// tooth clicked stores it: "C" in the ring of 46.
// Usage: node odontograma.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 23\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-odontograma-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1400, height: 1000 });
const sala = '[data-name=frmConsultorio]';
const shot = process.env.VEL_SHOTS ? (n) => page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : async () => {};
const cell = (f, row, col) => page.locator(`${f} [data-name=dbgOdontograma] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const picture = async (f, row, col) => cell(f, row, col).locator('img').getAttribute('src');

async function openSheet(nficha, form) {
  await page.locator(`${sala} [data-name=cbTurno]`).waitFor();
  await page.$eval(`${sala} [data-name=cbTurno]`, (c) => {
    c.value = 'Todos';
    c.dispatchEvent(new Event('change'));
  });
  const ficha = page.locator(`${sala} [data-name=dbgEspera] .vel-cell[data-col="2"]`, { hasText: new RegExp(`^${nficha}$`) });
  await ficha.waitFor();
  await ficha.click();
  await page.locator(`${sala} [data-name=btnConsulta]`).click();
  await page.locator(form).waitFor();
  await cell(form, 0, 0).locator('img').waitFor();
}

async function menuFor(f, row, col) {
  await cell(f, row, col).click({ button: 'right' });
  const menu = page.locator('.vel-popmenu');
  await menu.waitFor();
  return menu;
}

const f1 = '[data-name=frmConsulta_Odonto]';
await test('a characteristic chosen from the tooth menu is drawn on the first screen', async () => {
  await page.goto(link);
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await openSheet(3402, f1);
  // Cecília's 36 is restored: checked in its menu.
  let menu = await menuFor(f1, 3, 13);
  expect((await menu.locator('.vel-popchecked').textContent()) === 'R - RESTAURADO', 'the restoration checked on 36');
  await page.keyboard.press('Escape');
  await page.mouse.click(5, 5);
  await menu.waitFor({ state: 'detached' });
  const before = await picture(f1, 0, 2);
  menu = await menuFor(f1, 0, 2);
  await shot('menu');
  await menu.locator('.vel-popitem', { hasText: 'C - CARIADO' }).click();
  await page.waitForFunction(
    ([s, b]) => document.querySelector(s)?.getAttribute('src') !== b,
    [`${f1} [data-name=dbgOdontograma] .vel-cell[data-row="0"][data-col="2"] img`, before]);
  menu = await menuFor(f1, 0, 2);
  expect((await menu.locator('.vel-popchecked').textContent()) === 'C - CARIADO', 'the caries checked on 16');
  await shot('caracteristica');
  await page.mouse.click(5, 5);
  // The sheet given back: the room again.
  await page.locator(`${f1} [data-name=btnSair]`).click();
  await page.locator(f1).waitFor({ state: 'hidden' });
});

const f2 = '[data-name=frmConsulta_Odonto2]';
await test('a carious tooth with a face to treat on the second screen', async () => {
  await page.locator(sala).first().waitFor();
  await openSheet(3403, f2);
  const before = await picture(f2, 3, 2);
  await cell(f2, 3, 2).click();
  await page.waitForFunction((s) => document.querySelector(s)?.value === '46 - DENTE 46', `${f2} [data-name=edDenteDesc] input`);
  await page.locator(`${f2} [data-name=dbxFLG_CARIADO]`).click({ position: { x: 8, y: 9 } });
  await page.waitForFunction((s) => document.querySelector(s)?.hasAttribute('checked'), `${f2} [data-name=dbxFLG_CARIADO]`);
  const face = page.locator(`${f2} [data-name=btnO]`);
  await face.click();
  await page.waitForFunction((s) => document.querySelector(s)?.getAttribute('aria-pressed') === 'true', `${f2} [data-name=btnO]`);
  const treated = await face.locator('img').getAttribute('src');
  await face.click();
  await page.waitForFunction(([s, t]) => document.querySelector(s)?.getAttribute('src') !== t,
                             [`${f2} [data-name=btnO] img`, treated]);
  // Red: the face needs treatment.
  const red = await page.$eval(`${f2} [data-name=btnO] img`, (img) => new Promise((resolve) => {
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const [r, gr, b] = g.getImageData(4, 4, 1, 1).data;
    resolve(r > 180 && gr < 90 && b < 90);
  }));
  expect(red, 'the face drawn red');
  await shot('dente');
  await cell(f2, 0, 2).click();
  await page.waitForFunction((s) => document.querySelector(s)?.value === '16 - DENTE 16', `${f2} [data-name=edDenteDesc] input`);
  await page.waitForFunction(
    ([s, b]) => document.querySelector(s)?.getAttribute('src') !== b,
    [`${f2} [data-name=dbgOdontograma] .vel-cell[data-row="3"][data-col="2"] img`, before]);
  // The ring of 46 now holds its code on white: a red letter inside a black ring.
  const ring = await page.$eval(`${f2} [data-name=dbgOdontograma] .vel-cell[data-row="3"][data-col="2"] img`,
                                (img) => new Promise((resolve) => {
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(5, 35, 20, 18).data;
    let reds = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] > 180 && d[i + 1] < 80 && d[i + 2] < 80) reds++;
    resolve(reds);
  }));
  expect(ring > 5, `the code drawn in the ring (${ring} red pixels)`);
  await shot('anel');
});

await finish();
