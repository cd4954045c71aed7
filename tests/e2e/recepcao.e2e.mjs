// The reception desk in a real browser on the embedded demo: the waiting room of
// UBS CENTRO of today from the menu, its rows, colours and counters; with the
// call panel switched on, a triage call that reaches the panel's page (a
// stand-in of the panel's socket server) and the label that tells it was sent.
// Usage: node recepcao.e2e.mjs <velantrio program> <panel stand-in program>
import { spawn } from 'node:child_process';
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

// Starts a program and resolves with the first match of `pattern` in its output.
function inicia(program, args, pattern, env = {}) {
  const p = spawn(program, args, { stdio: ['pipe', 'pipe', 'inherit'], env: { ...process.env, ...env } });
  return new Promise((resolve, reject) => {
    let out = '';
    p.stdout.on('data', (d) => {
      out += d;
      const m = pattern.exec(out);
      if (m) resolve({ p, valor: m[1] });
    });
    p.on('exit', () => reject(new Error(program + ' ended:\n' + out)));
  });
}

const painel = await inicia(process.argv[3], [], /PAINEL (\S+)/);
const env = { VEL_BANCO_PASTA: tempDir('vel-e2e-recepcao-'), VEL_SERVIDOR_PORTA: '0', VEL_CONEXAO_PAINEL: painel.valor };
// The panel switched on, and the administrator working as Dr. Marina (the
// consulting room needs a linked professional).
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env,
  sql: "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'S';\nUPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1;",
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const form = '[data-name=frmRecepcao]';
const cell = (row, col) => page.locator(`${form} [data-name=dbgEspera] .vel-cell[data-row="${row}"][data-col="${col}"]`);

await test('Recepção opens from its menu with the waiting room of today', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Recepção' }).first().click();
  await page.locator(form, { hasText: '.: Recepção' }).first().waitFor();
  await page.locator(`${form} [data-name=btnAtualizar]`).waitFor();
  // The whole day, whatever the time the test runs at.
  await page.$eval(`${form} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  await page.waitForFunction(() =>
    document.querySelectorAll('[data-name=frmRecepcao] [data-name=dbgEspera] .vel-cell[data-col="3"]').length === 4);
  const fichas = await page.$$eval(`${form} [data-name=dbgEspera] .vel-cell[data-col="3"]`, (cs) => cs.map((c) => c.textContent));
  expect(JSON.stringify(fichas) === JSON.stringify(['6', '7', '8', '9']), 'today: ' + JSON.stringify(fichas));
  const pacientes = await page.locator(`${form} [data-name=lblPacientes]`).textContent();
  expect(pacientes === 'Pacientes: 4', 'counter: ' + pacientes);
  // 7 urgent (yellow), 9 not urgent (aqua), the absent 8 in grey.
  const cores = await page.$$eval(`${form} [data-name=dbgEspera] .vel-cell[data-col="5"]`, (cs) =>
    cs.map((c) => [getComputedStyle(c.parentElement).backgroundColor, getComputedStyle(c).color]));
  expect(cores[1][0] === 'rgb(255, 255, 0)' && cores[3][0] === 'rgb(0, 255, 255)', 'risk colours: ' + JSON.stringify(cores));
  expect(cores[2][1] === 'rgb(128, 128, 128)', 'absent in grey: ' + JSON.stringify(cores));
});

await test('A triage call reaches the panel page, and the desk tells it was sent', async () => {
  const tela = await page.context().newPage();
  await tela.goto(`http://${painel.valor}/painel`);
  await tela.locator('#estado', { hasText: 'conectado' }).waitFor();
  await page.bringToFront();
  await expect(await page.locator(`${form} [data-name=pnPainel]`).isVisible(), 'panel bar shown');
  await cell(0, 3).click();
  await page.locator(`${form} [data-name=btnPainel]`).click();
  await page.locator('.vel-menu div', { hasText: 'Chamar Paciente para Triagem' }).click();
  await tela.locator('#chamadas li').first().waitFor();
  const chamada = await tela.locator('#chamadas li').first().textContent();
  expect(/^Chamar\|\|\d+\|\|6\|\|-1\|\|$/.test(chamada), 'panel shows: ' + chamada);
  await page.locator(`${form} [data-name=lblUltimo]`, { hasText: 'Último chamado : ' }).waitFor();
  const ultimo = await page.locator(`${form} [data-name=lblUltimo]`).textContent();
  expect(ultimo.endsWith(' - Triagem'), 'last call: ' + ultimo);
  if (process.env.VEL_SHOTS) {
    await page.screenshot({ path: process.env.VEL_SHOTS + '-recepcao.png' });
    await tela.screenshot({ path: process.env.VEL_SHOTS + '-painel.png' });
  }
  await tela.close();
});

await test('A call from the consulting room reaches the panel page', async () => {
  const tela = await page.context().newPage();
  await tela.goto(`http://${painel.valor}/painel`);
  await tela.locator('#estado', { hasText: 'conectado' }).waitFor();
  await page.bringToFront();
  await page.locator(`${form} [data-name=btnSair]`).click();
  await page.locator(form).first().waitFor({ state: 'detached' });
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  const sala = '[data-name=frmConsultorio]';
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await page.$eval(`${sala} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  const primeira = page.locator(`${sala} [data-name=dbgEspera] .vel-cell[data-row="0"][data-col="2"]`);
  await primeira.waitFor();
  const ficha = (await primeira.textContent()).trim();
  await page.locator(`${sala} [data-name=edConsultorio] input`).fill('3');
  await primeira.click();
  await page.locator(`${sala} [data-name=btnPainel]`).click();
  await tela.locator('#chamadas li').first().waitFor();
  const chamada = await tela.locator('#chamadas li').first().textContent();
  expect(new RegExp(`^Chamar\\|\\|\\d+\\|\\|${ficha}\\|\\|3\\|\\|$`).test(chamada), 'panel shows: ' + chamada);
  await page.locator(`${sala} [data-name=lblUltimo]`, { hasText: ' - Consultório' }).waitFor();
  if (process.env.VEL_SHOTS) {
    await page.screenshot({ path: process.env.VEL_SHOTS + '-consultorio-chamada.png' });
    await tela.screenshot({ path: process.env.VEL_SHOTS + '-painel-consultorio.png' });
  }
  await tela.close();
});

painel.p.stdin.end();
await finish();
