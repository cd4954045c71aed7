// The prescription monitor in a real browser on the embedded demo, with the call
// panel switched on and a stand-in of the panel's socket server that closes the
// first socket: the doses of today from the menu; a patient called on the panel
// (the socket opened again, the frame recorded by the stand-in, the last-call
// label); a dose confirmed and billed in a second session, which the first one's
// refresh timer (its tick sent directly) takes off its pending list; a double click
// on a dose shows the evolutions of its sheet.
// Usage: node monitor_prescricao.e2e.mjs <velantrio program> <panel stand-in program>
import { spawn } from 'node:child_process';
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

// Starts a program and resolves with the first match of `pattern` in its output;
// `linhas` gets every later line.
function inicia(program, args, pattern, env = {}, linhas = []) {
  const p = spawn(program, args, { stdio: ['pipe', 'pipe', 'inherit'], env: { ...process.env, ...env } });
  return new Promise((resolve, reject) => {
    let out = '';
    p.stdout.on('data', (d) => {
      out += d;
      linhas.push(...String(d).split('\n'));
      const m = pattern.exec(out);
      if (m) resolve({ p, valor: m[1] });
    });
    p.on('exit', () => reject(new Error(program + ' ended:\n' + out)));
  });
}

const doPainel = [];
const painel = await inicia(process.argv[3], ['fecha_uma_vez'], /PAINEL (\S+)/, {}, doPainel);
const env = { VEL_BANCO_PASTA: tempDir('vel-e2e-monitor-'), VEL_SERVIDOR_PORTA: '0', VEL_CONEXAO_PAINEL: painel.valor };
// The panel switched on, and the administrator working as Dr. Marina (who
// confirms the doses).
const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env, timeoutMs: 120000,
  sql: "UPDATE DADOSMUNICIPIOS SET FLG_USAR_PAINEL = 'S';\nUPDATE USUARIOS SET CD_MEDICO = '0000001' WHERE CODIGO = 1;",
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmMonitor_Prescricao]';
const linhas = (p) => p.$$eval(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-col="5"]`, (cs) => cs.length);

async function abreMonitor(p) {
  await p.goto(link);
  const u = p.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await p.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await p.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await p.locator('vaadin-menu-bar-item', { hasText: '03.15. Monitor de Prescrições' }).click();
  await p.locator(f, { hasText: '.: Monitor de Prescrições' }).first().waitFor();
  await p.locator(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-row="0"][data-col="5"]`).waitFor();
}

await test('the doses of today open from the menu', async () => {
  await abreMonitor(page);
  expect((await linhas(page)) >= 3, 'pending doses of today: ' + (await linhas(page)));
});

await test('a patient called on the panel, on the socket opened again', async () => {
  // The stand-in closed the monitor's first socket.
  while (!doPainel.includes('FECHADO')) await new Promise((r) => painel.p.stdout.once('data', r));
  const paciente = (await page.locator(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-row="0"][data-col="9"]`).textContent()).trim();
  await page.locator(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-row="0"][data-col="5"]`).click();
  await page.locator(`${f} [data-name=btnPainel]`).click();
  await page.locator(`${f} [data-name=lblUltimo]`, { hasText: 'Último chamado : ' + paciente }).waitFor();
  const quadros = await (await page.request.get(`http://${painel.valor}/quadros`)).json();
  expect(quadros.length === 1 && /^Chamar\|\|1\|\|\d+\|\|-4\|\|$/.test(quadros[0]), 'the frame: ' + JSON.stringify(quadros));
});

await test('a dose confirmed elsewhere leaves the list at the refresh tick', async () => {
  // The doses listed, each by its time, name and patient.
  const lista = () => {
    const g = document.querySelector('[data-name=frmMonitor_Prescricao] [data-name=dbgPRESCRICAO]');
    const txt = (r, c) => g.querySelector(`.vel-cell[data-row="${r}"][data-col="${c}"]`)?.textContent;
    return [...g.querySelectorAll('.vel-cell[data-col="5"]')].map((c) => [4, 5, 9].map((k) => txt(c.dataset.row, k)).join(' '));
  };
  const doses = (p) => p.evaluate(lista);
  const listada = (p, d) => p.waitForFunction(([l, d]) => !new Function('return (' + l + ')()')().includes(d), [lista.toString(), d]);
  const outra = await page.context().newPage();
  await abreMonitor(outra);
  const dose = (await doses(outra))[0];
  await outra.locator(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-row="0"][data-col="5"]`).click();
  await outra.locator(`${f} [data-name=btnConfirmar]`).click();
  await outra.locator(`${f} [data-name=dbmOBSERVACAO_OK] textarea`).fill('Administrado no navegador');
  await outra.locator(`${f} [data-name=btnSalvar]`).click();
  await listada(outra, dose);
  await page.bringToFront();
  expect((await doses(page)).includes(dose), 'still listed before the tick: ' + dose);
  const id = await page.$eval(`${f} [data-name=tmAtualizar]`, (e) => e.dataset.velId);
  await page.evaluate((i) => window.velClient.send(i, 'timer'), id);
  await listada(page, dose);
  await outra.close();
});

await test('a double click on a dose shows its sheet\'s evolutions', async () => {
  await page.locator(`${f} [data-name=dbgPRESCRICAO] .vel-cell[data-row="0"][data-col="5"]`).dblclick();
  const evolucao = page.locator('[data-name=frmEvolucao_Ficha]', { hasText: '.: Evolução Clínica' }).first();
  await evolucao.waitFor();
  await page.locator('[data-name=frmEvolucao_Ficha] [data-name=btnSair]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEvolucao_Ficha]')?.checkVisibility());
  await page.locator(f, { hasText: '.: Monitor de Prescrições' }).first().waitFor();
});

painel.p.stdin.end();
await finish();
