// The colours a grid's cells get from the server, in a real browser: the register of
// encounter sheets paints each row of today with its risk colour or, for an absence,
// grey text, and a row's colour stays in that row.
// Usage: node grade_cores.e2e.mjs <velantrio program>
import { cellLook, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-cores-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const grid = '[data-name=frmFicha_Atendimento] [data-name=dbgLista]';

const look = (row, col) => cellLook(page, grid, row, col);

await test('each row of the sheets of today shows its own colour', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'F.A. (Ficha de Atendimento)' }).click();
  await page.locator('[data-name=frmFicha_Atendimento] [data-name=btnPesquisa]').click();
  await page.locator(`${grid} .vel-cell[data-row="3"][data-col="1"]`).waitFor();
  // The rows come before the search's answer, which takes its mask off the screen.
  await settle(page);
  // What closes as the search opens (the menu's overlay) may still lie over the
  // first row for a moment on a busy machine; what the user reads is the row once
  // it is gone (a cover that stays fails below).
  await page.waitForFunction((s) => {
    const span = document.querySelector(s);
    const r = span?.getBoundingClientRect();
    const hit = r && document.elementFromPoint(r.left + 2, r.top + r.height / 2);
    return !!hit && span.parentElement.contains(hit);
  }, `${grid} .vel-cell[data-row="0"][data-col="1"]`, { timeout: 10000 }).catch(() => {});
  // Today's of Dr. Marina, whom the administrator works as: 9 not urgent (aqua), 8
  // absent (grey text on the alternate row), 7 urgent (yellow).
  const rows = [await look(0, 1), await look(1, 1), await look(2, 1), await look(2, 3)];
  const seen = JSON.stringify(rows);
  expect(rows.map((r) => r.text).join() === '9,8,7,' + rows[3].text, 'rows of today: ' + seen);
  expect(rows[0].bg === 'rgb(0, 255, 255)', 'risk colour of sheet 9: ' + seen);
  expect(rows[1].bg === 'rgb(224, 228, 232)' && rows[1].fg === 'rgb(128, 128, 128)', 'absent sheet 8: ' + seen);
  expect(rows[2].bg === 'rgb(255, 255, 0)' && rows[3].bg === 'rgb(255, 255, 0)', 'risk colour of sheet 7: ' + seen);
  expect(rows.every((r) => r.hit), 'the coloured element is the one under the text: ' + seen);
  const own = await page.$eval(grid + ' vaadin-grid', (g) => g.style.background);
  expect(own === '', 'the grid itself has no cell colour: ' + own);
});

await test('a chosen coloured row stays coloured, with the choice showing', async () => {
  const before = await look(2, 1);
  await page.locator(`${grid} .vel-cell[data-row="2"][data-col="1"]`).click();
  await page.waitForFunction((sel) => {
    const c = document.querySelector(sel);
    return c && getComputedStyle(c.parentElement).backgroundImage.includes('gradient');
  }, `${grid} .vel-cell[data-row="2"][data-col="1"]`);
  const after = await look(2, 1);
  expect(after.bg === before.bg, 'colour kept under the choice: ' + JSON.stringify([before, after]));
  const other = await look(0, 1);
  expect(other.bg === 'rgb(0, 255, 255)', 'the other rows keep theirs: ' + JSON.stringify(other));
});

await finish();
