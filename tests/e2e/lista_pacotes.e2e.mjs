// A list that reads its answer as it scrolls, in a real browser: the first rows
// show at once, scrolling reaches rows past the first packet, and the grid ends
// with every row of the answer (500) once the rest is read between events.
// Usage: node lista_pacotes.e2e.mjs <lista_pacotes_test_server>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin', timeoutMs: 60000 });
const { page } = await openBrowser({ timeoutMs: 30000 });
const g = '[data-name=dbgLista]';
const cell = (row, col) => page.locator(`${g} .vel-cell[data-row="${row}"][data-col="${col}"]`);

await page.goto(url + '/?user=teste');

await test('the first rows show, and the grid ends with the whole answer', async () => {
  await cell(0, 0).waitFor();
  expect((await cell(0, 1).textContent()) === 'PACIENTE 1', 'first row');
  await page.waitForFunction((s) => document.querySelector(`${s} vaadin-grid`)?.size === 500, g);
});

await test('scrolling to the end shows the last row', async () => {
  await page.evaluate((s) => document.querySelector(`${s} vaadin-grid`).scrollToIndex(499), g);
  await cell(499, 1).waitFor();
  expect((await cell(499, 1).textContent()) === 'PACIENTE 500', 'last row');
});

await finish();
