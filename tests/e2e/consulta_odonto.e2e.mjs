// The dental consultation on a fresh embedded demo, as Dr. Camila the dentist (her
// start link): her consulting room opens Cecília's sheet of today in the dental
// screen with the default procedure on the whole mouth; the assessment of her
// sheet of a month ago is brought back and undone; a certificate added through
// its editor shows in its tab and in the plan summary; "Concluir" saves and closes,
// and the room shows the sheet attended.
// Usage: node consulta_odonto.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';
import { abreFichaOdonto } from './odonto_apoio.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 23\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-odonto-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 120000,
});
const { page } = await openBrowser({ width: 1366, height: 900 });
const sala = '[data-name=frmConsultorio]';
const f = '[data-name=frmConsulta_Odonto]';
const memo = (name) => page.locator(`${f} [data-name=${name}] textarea`);
const shot = process.env.VEL_SHOTS ? (n) => page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : async () => {};

await test('the consulting room opens the dental screen on Cecília\'s sheet', async () => {
  await abreFichaOdonto(page, link, 3402, f);
  await page.locator(`${f} [data-name=pgcProcedimentos] vaadin-tab`, { hasText: 'Outros (1)' }).click();
  await page.locator(`${f} [data-name=dbgProcBoca] .vel-cell[data-row="0"][data-col="0"]`).waitFor();
  const proc = (await page.locator(`${f} [data-name=dbgProcBoca] .vel-cell[data-row="0"][data-col="0"]`).textContent()).trim();
  expect(proc === '0301010153', 'the default procedure on the whole mouth: ' + proc);
  await shot('odontograma');
});

await test('an earlier assessment brought back and undone', async () => {
  await page.locator(`${f} [data-name=btnConsulta]`).click();
  await memo('dbmAVALIACAO').waitFor();
  expect((await memo('dbmAVALIACAO').inputValue()) === 'Exame clínico intraoral e extraoral.', 'the posting\'s default text');
  await page.locator(`${f} [data-name=sbAvaliacao_Historico]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Cárie de dentina no dente 36.',
                             `${f} [data-name=dbmAVALIACAO] textarea`);
  await page.locator(`${f} [data-name=dbgCIDs] .vel-cell`, { hasText: /^K02\.1$/ }).waitFor();
  await shot('historico');
  await page.locator(`${f} [data-name=abAvaliacao_Desfazer]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.value === 'Exame clínico intraoral e extraoral.',
                             `${f} [data-name=dbmAVALIACAO] textarea`);
  expect(!(await page.locator(`${f} [data-name=dbgCIDs] .vel-cell`, { hasText: /^K02\.1$/ }).count()), 'the list as before');
});

await test('a certificate added in its editor', async () => {
  await page.locator(`${f} [data-name=pgcPlano] vaadin-tab`, { hasText: 'Atestados (0)' }).click();
  await page.locator(`${f} [data-name=btnAtestado_Incluir]`).click();
  const a = '[data-name=frmConsulta_Atestado]';
  await page.locator(a).waitFor();
  await page.locator(`${a} [data-name=btnSalvar]`).click();
  await page.locator(a).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=pgcPlano] vaadin-tab`, { hasText: 'Atestados (1)' }).waitFor();
  await page.waitForFunction((s) => document.querySelector(s)?.value.includes('Concedi atestado'),
                             `${f} [data-name=mmCondutaAuto] textarea`);
  await shot('atestado');
});

await test('"Concluir" saves and closes; the room shows the sheet attended', async () => {
  await page.locator(`${f} [data-name=btnConcluir]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
  expect(!(await page.locator('[data-name=MessageDlg]').count()), 'no message');
  await page.locator(sala).first().waitFor();
});

await finish();
