// A cell's editor in a real browser while the server's answer to the cell left
// before it arrives late: the answer draws the grid's rows anew with the editor open
// in the next cell, and what the user types there goes on into that editor.
// Usage: node grade_editor.e2e.mjs <ui_test_server>
import { answerGate, expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin', timeoutMs: 30000 });
const { page } = await openBrowser({ timeoutMs: 30000 });
const gate = await answerGate(page);
const g = '[data-name=dbgLista]';
const cell = (row, col) => page.locator(`${g} .vel-cell[data-row="${row}"][data-col="${col}"]`);
const editor = page.locator(`${g} .vel-cell-editor`);
const shows = (row, col, text) =>
  page.waitForFunction(([s, t]) => document.querySelector(s)?.textContent === t,
                       [`${g} .vel-cell[data-row="${row}"][data-col="${col}"]`, text]);
// The editor is open on the cell (row, col), has the focus, and the grid asks for no rows.
const editing = (row, col) =>
  page.waitForFunction(([s, r, c]) => {
    const ed = document.querySelector(`${s} .vel-cell-editor`);
    const span = ed?.parentElement?.querySelector(':scope > .vel-cell');
    const grid = document.querySelector(`${s} vaadin-grid`);
    return ed && document.activeElement === ed && span?.dataset.row === String(r) && span?.dataset.col === String(c) &&
      !grid.loading && !ed.closest('[loading]');
  }, [g, row, col]);

await page.goto(url + '/?user=teste');
await cell(0, 0).waitFor();

await test('the answer to a cell left with Tab comes after the next cell\'s editor opened: the typing goes on there', async () => {
  await cell(3, 1).dblclick();
  await editing(3, 1);
  await editor.fill('ANA LUIZA');
  const held = gate.hold('edit');
  await editor.press('Tab');
  await held;
  await editing(3, 2);
  await page.keyboard.type('JUN');
  // The answer puts the record in edit: the grid fetches its rows again and draws them.
  gate.release();
  await shows(3, 1, 'ANA LUIZA');
  await editing(3, 2);
  await page.keyboard.type('DIAÍ');
  expect((await editor.inputValue()) === 'JUNDIAÍ', 'the text typed before and after the answer: ' + (await editor.inputValue()));
  await page.keyboard.press('Enter');
  await shows(3, 2, 'JUNDIAÍ');
  expect((await editor.count()) === 0, 'Enter closed the editor');
  expect((await page.locator('[data-name=dbeNome] input').inputValue()) === 'ANA LUIZA', 'the record took the name');
});

await test('an editor opened by a double click while the answer to the cell before is on its way keeps its caret', async () => {
  await cell(5, 2).dblclick();
  await editing(5, 2);
  await editor.fill('ITU');
  const held = gate.hold('edit');
  await editor.press('Enter');
  await held;
  await cell(6, 1).dblclick();
  await editing(6, 1);
  await editor.fill('BRUNO');
  await editor.press('Home');
  gate.release();
  await shows(5, 2, 'ITU');
  await editing(6, 1);
  await page.keyboard.type('DR. ');
  expect((await editor.inputValue()) === 'DR. BRUNO', 'typed at the caret: ' + (await editor.inputValue()));
  await page.keyboard.press('Enter');
  await shows(6, 1, 'DR. BRUNO');
});

await test('columns moved by an answer while a cell is edited: the editor follows its column, with its text and caret', async () => {
  await cell(2, 1).dblclick();
  await editing(2, 1);
  await editor.fill('MAR');
  // The code column goes to the end: the name is now the first column.
  const id = await page.locator(g).getAttribute('data-vel-id');
  await page.evaluate((c) => window.velClient.send(c, 'colmove', { col: 0, to: 2 }), id);
  await page.waitForFunction((s) => document.querySelector(`${s} [data-header="0"]`)?.textContent === 'Nome', g);
  await editing(2, 0);
  await page.keyboard.type('IA');
  expect((await editor.inputValue()) === 'MARIA', 'the text in the moved editor: ' + (await editor.inputValue()));
  await page.keyboard.press('Enter');
  await shows(2, 0, 'MARIA');
  await page.evaluate((c) => window.velClient.send(c, 'colmove', { col: 2, to: 0 }), id);
  await page.waitForFunction((s) => document.querySelector(`${s} [data-header="0"]`)?.textContent === 'Código', g);
});

await finish();
