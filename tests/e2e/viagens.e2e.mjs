// The trip control screen in a real browser on the embedded demo: the month's trips
// listed from the menu, a trip created and saved, two passengers taken from the
// patient search and a fuel entry typed in the grid, saved with the trip, and a
// passenger's receipt printed; then the next planned trip changed, the two bookings
// of its day boarded from "[F2] - Agenda", its billing built, saved and listed billed.
// Usage: node viagens.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-viagens-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 900 });
const f = '[data-name=frmViagens]';
const el = (name) => page.locator(`${f} [data-name=${name}]`);
const cell = (grid, row, col) => el(grid).locator(`.vel-cell[data-row="${row}"][data-col="${col}"]`);
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
const shot = async (name) => {
  if (process.env.VEL_SHOTS) await page.screenshot({ path: `${process.env.VEL_SHOTS}-${name}.png` });
};

async function closeMessage(text) {
  await message().waitFor();
  const shown = await message().textContent();
  expect(shown === text, 'message: ' + shown);
  await page.locator('[data-name=MessageDlg] vaadin-button').last().click();
  await settle(page);
}

async function typeField(name, value) {
  await el(name).locator('input').fill(value);
  await el(name).locator('input').press('Tab');
  await settle(page);
}

async function passenger(name) {
  await el('sbPas_Incluir').click();
  const busca = page.locator('[data-name=frmPesq_Paciente]');
  await busca.locator('[data-name=edConteudo] input').fill(name);
  await busca.locator('[data-name=btnPesquisa]').click();
  await busca.locator('[data-name=dbgLista] .vel-cell', { hasText: name }).first().dblclick();
  await busca.waitFor({ state: 'hidden' });
  await settle(page);
}

await test('the menu lists the month of trips', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '06. Transportes' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '06.01. Cadastro de Viagens' }).first().click();
  await page.locator(f, { hasText: '.: Controle de Viagens' }).first().waitFor();
  await el('btnPesquisa').click();
  await cell('dbgLista', 0, 0).waitFor();
  await settle(page);
  expect((await el('dbgLista').locator('.vel-cell[data-col="0"]').count()) > 0, 'trips of the month listed');
});

await test('a trip created, two passengers and a fuel entry added, saved', async () => {
  await el('btnIncluir').click();
  await settle(page);
  await typeField('dbeDESTINO_PRINCIPAL', 'CONTAGEM');
  await typeField('dbeCD_VEICULO', '101');
  await page.waitForFunction(() => document.querySelector('[data-name=frmViagens] [data-name=dbeVEICULO] input')?.value === 'VAN SPRINTER 16 LUGARES');
  await typeField('dbeCD_MOTORISTA', '1');
  await el('btnSalvar').click();
  await message().waitFor();
  expect((await message().textContent()) === 'Deseja informar os passageiros e/ou os lançamentos da viagem agora?', 'the question after a new trip');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await settle(page);
  await el('pgcViagem').locator('vaadin-tab', { hasText: 'Passageiros' }).click();
  await settle(page);
  await passenger('FERNANDA OLIVEIRA LIMA');
  await passenger('RAIMUNDO NONATO FERREIRA');
  await page.waitForFunction(() => document.querySelector('[data-name=frmViagens] [data-name=lblOcupacao]')?.textContent === '2');
  await el('pgcViagem').locator('vaadin-tab', { hasText: 'Lançamentos' }).click();
  await settle(page);
  await el('sbLan_Incluir').click();
  const tipos = page.locator('[data-name=frmPesquisa_Simples]');
  await tipos.locator('[data-name=btnPesquisa]').click();
  await tipos.locator('[data-name=dbgLista] .vel-cell', { hasText: 'ABASTECIMENTO DIESEL' }).first().dblclick();
  await tipos.waitFor({ state: 'hidden' });
  await settle(page);
  await shot('lanc');
  const editor = el('dbgLancamentos').locator('.vel-cell-editor');
  await cell('dbgLancamentos', 0, 4).locator('..').dblclick();
  await editor.waitFor();
  await editor.fill('300');
  await editor.press('Enter');
  await settle(page);
  await cell('dbgLancamentos', 0, 5).locator('..').dblclick();
  await editor.waitFor();
  await editor.fill('50');
  await editor.press('Enter');
  await settle(page);
  await el('btnSalvar').click();
  await closeMessage('Registro salvo com sucesso!');
  await el('pgcPrincipal').locator('vaadin-tab', { hasText: 'Visualizar' }).click();
  await settle(page);
  const lista = await el('dbgLista').locator('.vel-cell[data-col="3"]').allTextContents();
  expect(lista.includes('CONTAGEM'), 'the saved trip listed: ' + lista.join(','));
});

await test("a passenger's receipt", async () => {
  await el('dbgLista').locator('.vel-cell[data-col="3"]', { hasText: 'CONTAGEM' }).first().click();
  await settle(page);
  await el('btnAlterar').click();
  await settle(page);
  await el('pgcViagem').locator('vaadin-tab', { hasText: 'Passageiros' }).click();
  await settle(page);
  await el('dbgPassageiros').locator('.vel-cell', { hasText: 'FERNANDA OLIVEIRA LIMA' }).first().click();
  await settle(page);
  await el('btnComprovante').locator('.vel-menu-arrow').click();
  await page.locator('.vel-menu div', { hasText: 'Somente para o Selecionado' }).first().click();
  await page.locator('[data-name=frmImpressao] iframe').waitFor();
  await shot('recibo');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'detached' });
});

await test('the planned trip opened for a change', async () => {
  await el('btnCancelar').click();
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').click();
  await settle(page);
  await el('pgcPrincipal').locator('vaadin-tab', { hasText: 'Visualizar' }).click();
  await settle(page);
  await el('edCodigo').locator('input').fill('3');
  await el('btnPesquisa').click();
  await cell('dbgLista', 0, 0).waitFor();
  await settle(page);
  expect((await cell('dbgLista', 0, 4).locator('img').getAttribute('src')).endsWith('unchecked.svg'), 'not billed yet');
  await el('btnAlterar').click();
  await settle(page);
  await el('pgcViagem').locator('vaadin-tab', { hasText: 'Passageiros' }).click();
  await settle(page);
});

await test('two bookings boarded with their companions', async () => {
  const antes = Number(await el('lblOcupacao').textContent());
  await el('sbPas_Agenda').click();
  const d = page.locator('[data-name=frmPesq_Agenda_Transporte]');
  await d.waitFor();
  await d.locator('[data-name=btnListar]').click();
  await d.locator('[data-name=dbgPassag] .vel-cell', { hasText: 'ANA CLARA DE SOUZA' }).first().waitFor();
  await settle(page);
  await shot('agenda');
  const selecionados = await d.locator('[data-name=lblSelecionados]').textContent();
  expect(selecionados === '4', 'each patient with the companions: ' + selecionados);
  await d.locator('[data-name=btnConfirmar]').click();
  await d.waitFor({ state: 'hidden' });
  await settle(page);
  const depois = Number(await el('lblOcupacao').textContent());
  expect(depois === antes + 4, `occupancy ${antes} -> ${depois}`);
  const nomes = await el('dbgPassageiros').locator('.vel-cell[data-col="1"]').allTextContents();
  expect(nomes.includes('JOSÉ CARLOS DE SOUZA') && nomes.includes('ANA CLARA DE SOUZA'), 'boarded: ' + nomes.join(','));
  await shot('passageiros');
});

await test('the billing built, the trip saved and listed billed', async () => {
  await el('pgcViagem').locator('vaadin-tab', { hasText: 'Faturamento SUS' }).click();
  await settle(page);
  await el('edEspecialidade').locator('input').fill('001');
  await el('btnGerarFatura').click();
  await settle(page);
  await cell('dbgFatura', 0, 0).waitFor();
  await shot('faturamento');
  // One row per passenger (the companions boarded are known by name only).
  const linhas = await el('dbgFatura').locator('.vel-cell[data-col="6"]').allTextContents();
  expect(linhas.filter((l) => l === '0803010125').length === 3, 'a row per passenger: ' + linhas.join(','));
  await el('btnSalvar').click();
  await closeMessage('Registro salvo com sucesso!');
  await el('pgcPrincipal').locator('vaadin-tab', { hasText: 'Visualizar' }).click();
  await settle(page);
  await shot('lista');
  expect((await cell('dbgLista', 0, 4).locator('img').getAttribute('src')).endsWith('/checked.svg'), 'Fat. ticked');
});

await finish();
