// The patient registry screen in a real browser on the demo databases: opened
// from the main menu, a search by name, a new patient included and saved, then
// edited, saved again and deleted; a patient's continuous-use items shown while
// browsing, and the buttons of the pictures tab.
// Usage: node pacientes.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-pac-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1280, height: 860 });
const tela = '[data-name=frmPaciente]';
const input = (name) => page.locator(`${tela} [data-name=${name}] input`);
const cell = (row, col) => page.locator(`${tela} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
const text = (sel) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, sel);
const box = '[data-name=MessageDlg]';
// The names the list shows, in the page.
await page.addInitScript(() => {
  window.names = () => [...document.querySelectorAll('[data-name=frmPaciente] [data-name=dbgLista] .vel-cell[data-col="1"]')]
    .filter((c) => c.checkVisibility()).map((c) => c.textContent).filter((t) => t);
});
// Screenshots only when asked for (VEL_SHOTS is the path prefix).
const shot = (n) => process.env.VEL_SHOTS ? page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : null;

// Answers the message boxes until one says `fim`: questions with "Sim", the
// rest with "Ok". Resolves with the texts seen.
async function answer(fim) {
  const seen = [];
  for (;;) {
    const label = page.locator(`${box} [data-name=lblMensagem]`).first();
    await label.waitFor();
    const t = await label.textContent();
    seen.push(t);
    const dlg = await page.locator(box).first().elementHandle();
    const sim = page.locator(`${box} [data-name=btnSim]`).first();
    if (await sim.isVisible()) await sim.click();
    else await page.locator(`${box} [data-name=btnOk]`).first().click();
    await page.waitForFunction((d) => !d.isConnected, dlg);
    if (t === fim) return seen;
  }
}

async function search(nome) {
  await input('edPaciente').fill('');
  await input('edNome').fill(nome);
  await input('edNome').press('Enter');
}

await test('the menu opens the registry screen', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="1"][data-col="1"]');
  await unit.waitFor();
  await unit.dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.01. Pacientes' }).click();
  await page.locator(tela).waitFor();
});

await test('a search by name lists the patients in name order', async () => {
  await search('MARIA');
  await cell(0, 1).waitFor();
  const nomes = await page.$$eval(`${tela} [data-name=dbgLista] .vel-cell[data-col="1"]`, (cs) => cs.map((c) => c.textContent));
  expect(nomes.length > 1 && nomes.every((n) => n.startsWith('MARIA')), 'names: ' + JSON.stringify(nomes));
  expect(JSON.stringify([...nomes].sort()) === JSON.stringify(nomes), 'sorted');
  await shot('lista');
});

await test('a new patient is included and saved', async () => {
  await page.locator(`${tela} [data-name=btnIncluir]`).click();
  await input('dbeNOME').waitFor();
  await input('dbeNOME').fill('TERESA DE JESUS NAVEGADORA');
  await input('dbeNOME').press('Tab');
  await input('dbdDATANASCIMENTO').fill('14/03/1961');
  await input('dbdDATANASCIMENTO').press('Tab');
  await input('dbeMAE').fill('JOANA DE JESUS');
  await input('dbeMAE').press('Tab');
  await shot('novo');
  await page.locator(`${tela} [data-name=btnSalvar]`).click();
  const seen = await answer('Registro salvo com sucesso!');
  expect(seen.at(-1) === 'Registro salvo com sucesso!', 'messages: ' + JSON.stringify(seen));
  await search('TERESA DE JESUS NAVEGADORA');
  await page.waitForFunction(() => names().join('|') === 'TERESA DE JESUS NAVEGADORA');
  expect(Number(await cell(0, 0).textContent()) > 0, 'numbered');
});

await test('the patient is edited and saved again', async () => {
  await page.locator(`${tela} [data-name=btnAlterar]`).click();
  await input('dbeFONE').waitFor();
  await input('dbeFONE').fill('(31)3333-4444');
  await input('dbeFONE').press('Tab');
  await page.locator(`${tela} [data-name=btnSalvar]`).click();
  await answer('Registro salvo com sucesso!');
  await page.waitForFunction(
    () => [...document.querySelectorAll('[data-name=frmPaciente] [data-name=dbgLista] .vel-cell')].some((c) => c.textContent.includes('3333-4444')));
});

await test('the patient is deleted after the question', async () => {
  await page.locator(`${tela} [data-name=btnExcluir]`).click();
  const seen = await answer('Deseja excluir o paciente TERESA DE JESUS NAVEGADORA ?');
  expect(seen[0] === 'Deseja excluir o paciente TERESA DE JESUS NAVEGADORA ?', 'question: ' + seen[0]);
  await settle(page);
  await shot('excluido');
  await page.waitForFunction(() => names().length === 0);
});

await test('the continuous-use items show while browsing and the pictures tab has its buttons', async () => {
  await input('edNome').fill('');
  await input('edPaciente').fill('1');
  await page.locator(`${tela} [data-name=btnPesquisa]`).click();
  await cell(0, 1).waitFor();
  await page.locator(`${tela} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Cadastro' }).first().click();
  await page.locator(`${tela} [data-name=pgcCadastro] vaadin-tab`, { hasText: 'Uso Contínuo' }).click();
  const uso = `${tela} [data-name=dbgPacUso] .vel-cell[data-col="0"]`;
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === 'DIPIRONA 500 MG'), uso);
  for (const b of ['btnIncluirUso', 'btnMedicamentoUso', 'btnExcluirUso'])
    expect(await page.locator(`${tela} [data-name=${b}]`).isVisible(), b);
  await page.locator(`${tela} [data-name=pgcCadastro] vaadin-tab`, { hasText: 'Fotos' }).click();
  for (const b of ['uplFoto1', 'btnWebcam1', 'btnExcluirFoto1', 'dbxCENTER1', 'dbxAJUSTAR1', 'uplFoto2', 'btnWebcam2',
    'btnExcluirFoto2', 'dbxCENTER2', 'dbxAJUSTAR2'])
    await page.locator(`${tela} [data-name=${b}]`).waitFor();
  await settle(page);
  await shot('fotos');
});

await finish();
