// The detailed attendances of a patient in a real browser on the embedded demo:
// Benedito's (4101) last month at the UBS Centro printed into the viewer, a page per sheet.
// Usage: node rel_clinicos.e2e.mjs <velantrio program>
import {
  answerBoxes, dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test, viewerPdf,
} from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-clinicos-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = (name) => page.locator(`[data-name=frmRel_Atendimentos_Detalhes] [data-name=${name}]`);
const hoje = new Date();

await test('the detailed attendances from the menu: the patient is required', async () => {
  await openReport(page, link, 'frmRel_Atendimentos_Detalhes',
    ['08.01. Atendimentos', '08.01.04. Relação de Atendimentos por Paciente (Detalhada)']);
  await f('btnImprimir').click();
  const vistas = await answerBoxes(page);
  expect(vistas.length === 1 && vistas[0] === 'Informe o paciente!', 'the patient alert: ' + JSON.stringify(vistas));
});

await test('the last month of patient 4101 printed into the viewer', async () => {
  const d1 = f('edData1').locator('input');
  await d1.fill('');
  await d1.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30)));
  await d1.press('Tab');
  const pac = f('edPaciente').locator('input');
  await pac.fill('4101');
  await pac.press('Tab');
  await settle(page);
  expect((await f('dePaciente').locator('input').inputValue()) === 'BENEDITO ALVES FERREIRA', 'the patient looked up');
  await f('btnImprimir').click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  // The demo's three sheets of the month, a page each.
  const paginas = await page.evaluate(async (u) => {
    const b = new Uint8Array(await (await fetch(u)).arrayBuffer());
    let t = '';
    for (const x of b) t += String.fromCharCode(x);
    return (t.match(/\/Type\s*\/Page[^s]/g) || []).length;
  }, src);
  expect(paginas >= 3, 'a page per sheet: ' + paginas);
  await viewerPdf(page, 'rpt_rel_atendimentos_detalhes');
});

await finish();
