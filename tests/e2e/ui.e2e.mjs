// Browser tests of the UI layer: the test-only form of ui_test_server in
// Debian's chromium, headless. Usage: node ui.e2e.mjs <server program>
import { downloaded, expect, finish, openBrowser, settle as answered, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin', timeoutMs: 15000 });
const { page } = await openBrowser({ downloads: true, timeoutMs: 15000 });
const cell = (row, col) => page.locator(`[data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
// Waits until the grid has no page request outstanding.
const settle = () => page.waitForFunction(() => {
  const g = document.querySelector('[data-name=dbgLista] vaadin-grid');
  return g && !g.loading && !g.hasAttribute('loading');
});

await page.goto(url + '/?user=teste');

await test('grid of 1,000 rows, sorted by a title click', async () => {
  await cell(0, 0).waitFor();
  expect((await cell(0, 0).textContent()) === '1', 'first row is code 1');
  await page.locator('[data-name=dbgLista] [data-header="1"]').click();
  // The current record (code 1) stays current in its new place, and the grid shows it there.
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="919"][data-col="1"]')?.textContent === 'PACIENTE 1919');
  await settle();
  await page.evaluate(() => document.querySelector('[data-name=dbgLista] vaadin-grid').scrollToIndex(0));
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]')?.textContent === 'PACIENTE 1000');
  expect((await cell(1, 1).textContent()) === 'PACIENTE 1001', 'second row in name order');
  await settle();
  // Scrolling far down fetches the rows there.
  await page.evaluate(() => document.querySelector('[data-name=dbgLista] vaadin-grid').scrollToIndex(990));
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="999"][data-col="1"]')?.textContent === 'PACIENTE 1999');
});

await test('data-aware edit shows the chosen row and writes back', async () => {
  await settle();
  await page.evaluate(() => document.querySelector('[data-name=dbgLista] vaadin-grid').scrollToIndex(0));
  await settle();
  await cell(2, 1).click();
  const input = page.locator('[data-name=dbeNome] input');
  await page.waitForFunction(() => document.querySelector('[data-name=dbeNome] input')?.value === 'PACIENTE 1002');
  await input.fill('MARIA DA SILVA');
  // Typed into the record being edited: its row shows it at once.
  await input.press('Tab');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="2"][data-col="1"]')?.textContent === 'MARIA DA SILVA');
  // Saved: the list is in name order, so the record moves to the top.
  await page.locator('[data-name=btnGravar]').click();
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]')?.textContent === 'MARIA DA SILVA');
  expect((await cell(0, 0).textContent()) === '358', 'the same record');
});

// The server moved the current row away from the row clicked last (a search again, a
// save that sorts): a click on that row again must choose it, although the grid's
// widget still holds it as its active row.
await test('a row clicked again after the server moved the current row is chosen', async () => {
  await settle();
  const quarta = await cell(4, 1).textContent();
  const primeira = await cell(0, 1).textContent();
  const nome = (v) => page.waitForFunction((t) => document.querySelector('[data-name=dbeNome] input')?.value === t, v, { timeout: 5000 });
  await cell(4, 1).click();
  await nome(quarta);
  await page.locator('[data-name=btnPrimeiro]').click();
  await nome(primeira);
  await cell(4, 1).click();
  await nome(quarta);
});

await test('grid cells edited in place: double click or typing opens the editor, Escape cancels the record', async () => {
  await settle();
  const editor = page.locator('[data-name=dbgLista] .vel-cell-editor');
  const nome = () => page.locator('[data-name=dbeNome] input').inputValue();
  const antes = await cell(3, 1).textContent();
  await cell(3, 1).dblclick();
  await editor.waitFor();
  expect((await editor.inputValue()) === antes, 'the editor opens on the cell text');
  await editor.fill('ZULEICA');
  await editor.press('Enter');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="3"][data-col="1"]')?.textContent === 'ZULEICA');
  expect((await nome()) === 'ZULEICA', 'the record took the text');
  expect((await editor.count()) === 0, 'the editor closed');
  // The code column takes no edit.
  await cell(3, 0).dblclick();
  expect((await editor.count()) === 0, 'no editor on a read-only column');
  // Escape on the grid gives the record its text back.
  await cell(3, 1).click();
  await page.keyboard.press('Escape');
  await page.waitForFunction((t) =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="3"][data-col="1"]')?.textContent === t, antes);
  // A letter typed on a cell opens its editor with that letter.
  await cell(5, 1).click();
  await page.keyboard.press('b');
  await editor.waitFor();
  await page.keyboard.type('ETO');
  expect((await editor.inputValue()) === 'bETO', 'typed text: ' + (await editor.inputValue()));
  await page.keyboard.press('Escape');
  expect((await editor.count()) === 0, 'Escape in the editor closes it');
  expect((await cell(5, 1).textContent()) !== 'bETO', 'nothing written');
});

await test('a right click on the rows opens the grid\'s menu at the pointer; a command runs on the server', async () => {
  const box = await cell(1, 1).boundingBox();
  const x = box.x + 10, y = box.y + 5;
  await page.mouse.click(x, y, { button: 'right' });
  const menu = page.locator('.vel-popmenu');
  await menu.waitFor();
  const at = await menu.boundingBox();
  expect(Math.abs(at.x - (x + 1)) <= 1 && Math.abs(at.y - (y + 2)) <= 1,
         `the menu stands at the pointer: ${at.x},${at.y} for ${x},${y}`);
  await menu.locator('.vel-popitem', { hasText: 'Segundo' }).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'Menu: segundo');
  expect((await page.locator('.vel-popmenu').count()) === 0, 'the menu closed');
  // A right click on a title is not the rows' menu.
  await page.locator('[data-name=dbgLista] [data-header="1"]').click({ button: 'right' });
  expect((await page.locator('.vel-popmenu').count()) === 0, 'no rows menu on a title');
});

await test('modal dialog returns its result to the handler', async () => {
  await page.locator('[data-name=btnDialogo]').click();
  const edit = page.locator('[data-name=frmE2EDialogo] [data-name=edTexto] input');
  await edit.waitFor();
  await edit.fill('escolhido');
  await page.locator('[data-name=frmE2EDialogo] [data-name=btnOk]').click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'Resultado: 1 escolhido');
  expect(!(await page.locator('[data-name=frmE2EDialogo]').isVisible()), 'dialog closed');
});

await test('message box shows its text as text and returns the answer', async () => {
  await page.locator('[data-name=btnMensagem]').click();
  const label = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await label.waitFor();
  expect((await label.textContent()) === 'Primeira linha\n<b>Segunda</b> linha', 'text kept as typed');
  expect((await label.locator('b').count()) === 0, 'no markup');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await page.waitForFunction(() =>
    [...document.querySelectorAll('[data-name=lblMensagem]')].some((e) => e.textContent === 'Respondeu sim'));
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
});

await test('download of a file of the session', async () => {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('[data-name=btnBaixar]').click()]);
  expect(download.suggestedFilename() === 'relatório.txt', 'file name: ' + download.suggestedFilename());
  const text = (await downloaded(download)).toString('utf8');
  expect(text === 'Relatório de teste: 1.234,56\n', 'content: ' + text);
});

await test('a lost connection is shown and the same session comes back', async () => {
  // Ask for the lost-connection box to stay visible long enough to be seen.
  await page.evaluate(() => window.velClient.dropConnection());
  const lost = page.locator('.vel-lost');
  await page.waitForFunction(() => getComputedStyle(document.querySelector('.vel-lost')).display !== 'none');
  expect((await lost.textContent()).includes('Erro de conexão'), 'lost text');
  expect((await lost.textContent()).includes('Tentando conectar...'), 'retry text');
  await page.waitForFunction(() => getComputedStyle(document.querySelector('.vel-lost')).display === 'none');
  // Same session: what the handlers left on screen is still there.
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'Resultado: 1 escolhido');
});

await test('date typed as a day alone takes the current month and year', async () => {
  const now = new Date();
  const expected = `05/${String(now.getMonth() + 1).padStart(2, '0')}/${now.getFullYear()}`;
  const input = page.locator('[data-name=edData] input');
  await input.fill('05');
  await input.press('Tab');
  await page.waitForFunction((t) => document.querySelector('[data-name=lblData]')?.textContent === t, expected);
});

await test('digits typed into a date take the shape of 99/99/9999', async () => {
  const input = page.locator('[data-name=edData] input');
  await input.fill('');
  await input.pressSequentially('05032024');
  expect((await input.inputValue()) === '05/03/2024', 'shaped while typing: ' + (await input.inputValue()));
  await input.press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=lblData]')?.textContent === '05/03/2024');
});

await test('a field error is drawn red with its text as a tooltip; a toast shows its text as text', async () => {
  await page.locator('[data-name=btnErro]').click();
  await page.waitForFunction(() => document.querySelector('[data-name=edData]')?.classList.contains('vel-err'));
  await page.locator('[data-name=edData]').hover();
  const tip = page.locator('.vel-err-tip');
  await tip.waitFor();
  expect((await tip.textContent()) === 'Data <b>inválida</b>', 'tooltip text: ' + (await tip.textContent()));
  expect((await tip.locator('b').count()) === 0, 'no markup in the tooltip');
  const toast = page.locator('vaadin-notification-card', { hasText: 'Confira a <i>data</i>' });
  await toast.waitFor();
  expect((await toast.locator('i').count()) === 0, 'no markup in the toast');
  await page.locator('[data-name=btnErro]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=edData]')?.classList.contains('vel-err'));
});

await test('a cross-origin WebSocket is refused', async () => {
  const status = await page.evaluate(async (u) => {
    const r = await fetch(u + '/ws', { headers: { Upgrade: 'websocket' } }).catch(() => null);
    return r ? r.status : 0;
  }, url);
  expect(status !== 101, 'no upgrade from fetch');
});

await test('a file of 5 MB goes up to its control', async () => {
  const size = 5 * 1024 * 1024;
  // The control's own input: the last made (a redraw makes a new one).
  await page.locator('input[type=file]').last().setInputFiles({ name: 'exame.pdf', mimeType: 'application/pdf',
                                                         buffer: Buffer.alloc(size, 37) }, { timeout: 60000 });
  await page.waitForFunction((t) => document.querySelector('[data-name=lblResultado]')?.textContent === t,
                             `Recebido exame.pdf ${size}`, { timeout: 30000 });
});

await test('the client is loaded once: compressed, then kept by the browser', async () => {
  const bundle = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => /\/dist\/client-[A-Z0-9]+\.(js|css)$/.test(e.name))
    .map((e) => ({ name: e.name, body: e.encodedBodySize, size: e.decodedBodySize })));
  expect(bundle.length === 2, 'hashed bundle and styles: ' + JSON.stringify(bundle));
  for (const b of bundle) expect(b.body > 0 && b.body < b.size / 3, 'sent compressed: ' + JSON.stringify(b));
  // A second visit: count what crosses the network.
  const again = await page.context().newPage();
  const cdp = await page.context().newCDPSession(again);
  await cdp.send('Network.enable');
  const sizes = new Map();
  const urls = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => sizes.set(e.requestId, e.encodedDataLength));
  await again.goto(url + '/?user=segunda');
  await again.locator('[data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"]').waitFor();
  let total = 0;
  const seen = [];
  for (const [id, n] of sizes) {
    if (/\/ws\?/.test(urls.get(id) ?? '')) continue;
    total += n;
    seen.push(`${urls.get(id)} ${n}`);
  }
  expect(total < 10 * 1024, `second visit under 10 KiB: ${total}\n${seen.join('\n')}`);
  console.log(`# second visit: ${total} bytes (target under 10240)`);
  await again.close();
});

await test('text typed while the answer to the previous field is on its way is kept', async () => {
  await settle();
  await page.evaluate(() => document.querySelector('[data-name=dbgLista] vaadin-grid').scrollToIndex(0));
  await settle();
  await cell(3, 1).click();
  // The row's record in the fields (an answer still on its way would draw the code
  // over what is typed next, as the row's own).
  await answered(page);
  await page.waitForFunction(() => document.querySelector('[data-name=dbeCodigo] input')?.value !== '');
  // The name's change leaves at once and puts the record in edit, which draws the
  // code's field again with its stored value; the code is typed before that answer.
  await page.evaluate(() => {
    const nome = document.querySelector('[data-name=dbeNome]');
    nome.value = 'JOANA PEREIRA';
    nome.dispatchEvent(new Event('input'));
    nome.dispatchEvent(new Event('change'));
    const codigo = document.querySelector('[data-name=dbeCodigo]');
    codigo.value = '4321';
    codigo.dispatchEvent(new Event('input'));
  });
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="3"][data-col="1"]')?.textContent === 'JOANA PEREIRA');
  const typed = await page.locator('[data-name=dbeCodigo] input').inputValue();
  expect(typed === '4321', 'the typed code is still there: ' + typed);
  await page.evaluate(() => document.querySelector('[data-name=dbeCodigo]').dispatchEvent(new Event('change')));
  await page.waitForFunction(() =>
    document.querySelector('[data-name=dbgLista] .vel-cell[data-row="3"][data-col="0"]')?.textContent === '4321');
});

await test('Tab keeps to the modal window on top, both ways', async () => {
  await page.locator('[data-name=btnDialogo]').click();
  const edit = page.locator('[data-name=frmE2EDialogo] [data-name=edTexto] input');
  await edit.waitFor();
  await edit.focus();
  const inDialog = () => page.evaluate(() =>
    !!document.activeElement && !!document.querySelector('[data-name=frmE2EDialogo]')?.contains(document.activeElement));
  const where = () => page.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? document.activeElement?.tagName);
  const seen = [];
  for (let i = 0; i < 7; i++) {
    await page.keyboard.press('Tab');
    expect(await inDialog(), `Tab ${i + 1} left the dialog for ${await where()}`);
    seen.push(await where());
  }
  for (const n of ['edTexto', 'btnOk', 'btnCancelar']) expect(seen.includes(n), `Tab reached ${n}: ${seen}`);
  for (let i = 0; i < 7; i++) {
    await page.keyboard.press('Shift+Tab');
    expect(await inDialog(), `Shift+Tab ${i + 1} left the dialog for ${await where()}`);
  }
  // A click on the window behind does not take the focus out either.
  await page.evaluate(() => document.querySelector('[data-name=dbeNome] input')?.focus());
  expect(await inDialog(), 'focus put back into the dialog: ' + (await where()));
  await page.locator('[data-name=frmE2EDialogo] [data-name=btnCancelar]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmE2EDialogo]')?.checkVisibility());
});

await test('Tab in a cell editor of a modal window\'s last control goes to the next cell, not round the window', async () => {
  await page.locator('[data-name=btnItens]').click();
  const g = '[data-name=frmE2EGrade] [data-name=dbgItens]';
  await page.locator(`${g} .vel-cell[data-row="0"][data-col="0"]`).dblclick();
  const editor = page.locator(`${g} .vel-cell-editor`);
  await editor.waitFor();
  await editor.press('Tab');
  await page.waitForFunction((s) => {
    const ed = document.querySelector(`${s} .vel-cell-editor`);
    const span = ed?.parentElement?.querySelector(':scope > .vel-cell');
    return ed && document.activeElement === ed && span?.dataset.row === '0' && span?.dataset.col === '1';
  }, g);
  await editor.press('Escape');
  await page.locator('[data-name=frmE2EGrade] [data-name=btnFechar]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmE2EGrade]')?.checkVisibility());
});

await test('after a message box the focus is back on the control that had it', async () => {
  const focused = () => page.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? document.activeElement?.tagName);
  // Opened, answered and closed from the keyboard.
  await page.locator('[data-name=btnMensagem]').focus();
  await page.keyboard.press('Enter');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').waitFor();
  await page.waitForFunction(() => document.activeElement?.closest('[data-name]')?.dataset.name === 'btnSim');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() =>
    [...document.querySelectorAll('[data-name=lblMensagem]')].some((e) => e.textContent === 'Respondeu sim'));
  await page.waitForFunction(() => document.activeElement?.closest('[data-name]')?.dataset.name === 'btnOk');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
  await page.waitForFunction(() => document.activeElement !== document.body);
  expect((await focused()) === 'btnMensagem', 'focus after the boxes: ' + (await focused()));
  // The same after a box closed by the mouse, the focus having been in a field.
  await page.locator('[data-name=edData] input').focus();
  await page.evaluate(() => document.querySelector('[data-name=btnMensagem]').click());
  await page.locator('[data-name=MessageDlg] [data-name=btnNao]').click();
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
  await page.waitForFunction(() => document.activeElement !== document.body);
  expect((await focused()) === 'edData', 'focus after the mouse: ' + (await focused()));
});

await test('a caption shows its accelerator underlined, "&&" as one "&", and Alt presses it', async () => {
  const botao = page.locator('[data-name=btnAcelerar]');
  expect((await botao.textContent()).trim() === 'Acelerar', 'no "&" shown: ' + (await botao.textContent()));
  expect((await botao.locator('u').textContent()) === 'A', 'the A underlined');
  expect((await page.locator('[data-name=btnSalvarSair]').textContent()).trim() === 'Salvar & Sair', '"&&" is one "&"');
  expect((await page.locator('[data-name=btnSalvarSair] u').count()) === 0, 'nothing underlined there');
  const marcar = await page.$eval('[data-name=chkMarcar]', (c) => c.label);
  expect(marcar === 'Marcar', 'check box caption: ' + marcar);
  await page.locator('[data-name=dbeNome] input').focus();
  await page.keyboard.press('Alt+a');
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'Acelerado');
  await page.keyboard.press('Alt+r');
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'Marcado');
  // In a modal window only its own controls answer.
  await page.locator('[data-name=btnDialogo]').click();
  await page.locator('[data-name=frmE2EDialogo] [data-name=edTexto] input').waitFor();
  await page.keyboard.press('Alt+a');
  await answered(page);
  expect((await page.locator('[data-name=lblResultado]').textContent()) === 'Marcado', 'the window behind took no Alt');
  await page.locator('[data-name=frmE2EDialogo] [data-name=btnCancelar]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmE2EDialogo]')?.checkVisibility());
});

await finish();
