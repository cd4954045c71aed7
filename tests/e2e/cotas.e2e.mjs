// The units' monthly quotas in a real browser on the embedded demo, opened from the
// referral menu (the demo keeps a quota per requesting unit): this month's units
// with their limit, the referrals requested and what is left; the month before and
// the next one.
// Usage: node cotas.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-cotas-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmSolicitacoes_Cotas_Unidade]';
// The texts of the grid's row of a unit.
const linha = async (nome) => {
  const celula = page.locator(`${f} [data-name=dbgCotas] .vel-cell`, { hasText: nome }).first();
  await celula.waitFor();
  const row = await celula.getAttribute('data-row');
  const textos = await page.locator(`${f} [data-name=dbgCotas] .vel-cell[data-row="${row}"]`).allTextContents();
  return { textos: textos.map((t) => t.trim()) };
};
const numero = (t) => Number(t.replace(/\./g, '').replace(',', '.'));

await test('menu 05.05 opens the units\' quotas of the month, counted', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '05. Encaminhamentos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '05.05. Controle de Vagas' }).first().click();
  await page.locator(f).waitFor();
  await settle(page);
  const hoje = new Date();
  const mes = String(hoje.getMonth() + 1).padStart(2, '0') + '/' + hoje.getFullYear();
  expect((await page.locator(`${f} [data-name=edReferencia] input`).inputValue()) === mes, 'this month');
  const { textos } = await linha('UBS CENTRO');
  const [limite, abertas, livres] = textos.slice(2, 5).map(numero);
  expect(limite === 120 && abertas > 0 && livres === limite - abertas, 'limit, requested and left: ' + textos.join('|'));
});

await test('the month before holds its own referrals, the next none yet', async () => {
  await page.locator(`${f} [data-name=btnAnterior]`).click();
  await settle(page);
  const antes = (await linha('UBS CENTRO')).textos;
  expect(numero(antes[2]) === 120 && numero(antes[3]) > 0, 'the month before: ' + antes.join('|'));
  await page.locator(`${f} [data-name=btnProximo]`).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnProximo]`).click();
  await settle(page);
  const depois = (await linha('UBS CENTRO')).textos;
  expect(numero(depois[3]) === 0, 'nothing requested yet: ' + depois.join('|'));
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
});

await finish();
