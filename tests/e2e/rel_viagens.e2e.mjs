// The trip reports and the SAMU patient list in a real browser on the embedded demo:
// "Prestação de Contas por Motorista" from the menu, its panels, the last thirty days
// printed one page per driver; the SAMU list held to the user's professional, printed.
// Usage: node rel_viagens.e2e.mjs <velantrio program>
import {
  dateShown, dateTyped, expect, finish, openBrowser, openReport, settle, startServer, tempDir, test, viewerPdf,
} from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-viagens-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const hoje = new Date();
const viagens = (name) => page.locator(`[data-name=frmRel_Viagens] [data-name=${name}]`);
const samu = (name) => page.locator(`[data-name=frmRel_Pacientes_SAMU] [data-name=${name}]`);

async function choose(combo, text) {
  await combo.click();
  await page.locator('vaadin-combo-box-item', { hasText: text }).first().click();
  await settle(page);
}

async function typeDate(edit, d) {
  const input = edit.locator('input');
  await input.fill('');
  await input.pressSequentially(dateTyped(d));
  await input.press('Tab');
  await settle(page);
}

// The pages of the viewer's PDF.
async function pages() {
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor({ state: 'visible' });
  const src = await frame.getAttribute('src');
  return page.evaluate(async (u) => {
    const b = new Uint8Array(await (await fetch(u)).arrayBuffer());
    let t = '';
    for (const x of b) t += String.fromCharCode(x);
    return (t.match(/\/Type\s*\/Page[^s]/g) || []).length;
  }, src);
}

await test('the accounts per driver from the menu, one page per driver', async () => {
  await openReport(page, link, 'frmRel_Viagens', ['08.06. Viagens', '08.06.01. Listagem']);
  expect((await viagens('edDe').locator('input').inputValue()) === dateShown(hoje), 'today');
  expect((await viagens('cbEscolha').locator('input').inputValue()) === 'Relação de Viagens', 'the first report');
  expect(await viagens('pnPaciente').isVisible(), 'the patient panel of the trip list');
  await choose(viagens('cbEscolha'), 'Prestação de Contas por Motorista');
  expect(!(await viagens('pnPaciente').isVisible()) && (await viagens('pnMotorista').isVisible()),
    'the driver panel alone');
  await typeDate(viagens('edDe'), new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30));
  const memo = await viagens('mmFiltro').locator('textarea').inputValue();
  expect(memo.startsWith('Prestação de Contas por Motorista\nPeríodo: '), 'the summary: ' + JSON.stringify(memo));
  await viagens('btnImprimir').click();
  // The demo's two drivers of the month.
  const n = await pages();
  expect(n === 2, 'a page per driver: ' + n);
  await viewerPdf(page, 'rpt_rel_viagens_contas');
  expect(await viagens('btnImprimir').isVisible(), 'back on the form');
  await viagens('btnCancelar').click();
  await settle(page);
});

await test('the SAMU patients of the user\'s professional printed', async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  for (const item of ['08.01. Atendimentos', '08.01.05. Relação de Atendimentos do SAMU'])
    await page.locator('vaadin-menu-bar-item', { hasText: item }).first().click();
  await samu('btnImprimir').waitFor();
  await settle(page);
  // The demo's administrator is linked to Dr. Marina: her code, locked.
  expect((await samu('edCD_MEDICO').locator('input').inputValue()) === '0000001', 'the professional of the user');
  expect(await samu('edCD_MEDICO').locator('input').evaluate((e) => e.readOnly), 'locked');
  await typeDate(samu('edData1'), new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 2));
  await samu('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_SAMU');
  expect(await samu('btnImprimir').isVisible(), 'back on the form');
});

await finish();
