// The transmission of the vaccination sheets to the national health-data network in
// a real browser on the embedded demo: the screen from its menu entry, this month's
// sheets of the central unit with their warning colours, a row unmarked, and the
// run's documents downloaded one by one.
// Usage: node rnds_vacinacao.e2e.mjs <velantrio program>
import { downloaded, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-rnds-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
  sql: "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R';",
});
const { page } = await openBrowser({ width: 1366, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const f = '[data-name=frmESUS_RNDS_FA_Vacinacao]';
const grid = `${f} [data-name=dbgLista]`;
// The row of a sheet, by the text of its sheet column.
const linha = (ficha) => page.$$eval(`${grid} .vel-cell[data-col="1"]`, (cs, n) => {
  const c = cs.find((e) => e.textContent.trim() === n);
  return c ? Number(c.getAttribute('data-row')) : -1;
}, ficha);
const fundo = (row) => page.$eval(`${grid} .vel-cell[data-row="${row}"][data-col="4"]`, (span) => {
  for (let e = span; e && e.tagName !== 'VAADIN-GRID'; e = e.parentElement) {
    const b = getComputedStyle(e).backgroundColor;
    if (b !== 'rgba(0, 0, 0, 0)') return b;
  }
  return '';
});

await test('this month\'s sheets, a row unmarked, and the documents downloaded', async () => {
  await page.goto(url);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08. Integração' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08.02. Exportar Vacinas (RNDS)' }).click();
  await page.locator(f).first().waitFor();
  // The token timer's first tick, a second after the opening: the demo has no certificate.
  const aviso = page.locator('[data-name=MessageDlg]', { hasText: 'Não foi encontrado um Certificado Digital' });
  await aviso.waitFor();
  await aviso.locator('[data-name=btnOk]').click();
  await settle(page);
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${grid} .vel-cell[data-row="7"][data-col="1"]`).waitFor();
  await settle(page);
  const total = await page.locator(`${f} [data-name=pnTotal]`).innerText();
  expect(/^\d+ Vacina\(s\) Encontrada\(s\)$/.test(total.trim()), total);
  // Orange without manufacturer, red without the professional's CNS, yellow without the patient's documents.
  expect((await fundo(await linha('2955'))) === 'rgb(255, 128, 64)', 'orange ' + (await fundo(await linha('2955'))));
  expect((await fundo(await linha('2956'))) === 'rgb(255, 0, 0)', 'red ' + (await fundo(await linha('2956'))));
  expect((await fundo(await linha('2957'))) === 'rgb(255, 255, 0)', 'yellow ' + (await fundo(await linha('2957'))));
  await shot('lista');
  // The BCG stays out.
  const r = await linha('2951');
  await page.locator(`${grid} .vel-cell[data-row="${r}"][data-col="4"]`).dblclick();
  await page.waitForFunction((row) => document.querySelector(
    `[data-name=frmESUS_RNDS_FA_Vacinacao] [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="0"] img`)
    ?.getAttribute('src')?.endsWith('/unchecked.svg'), r);
  // The requester's identification first.
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Parâmetros e Configurações' }).click();
  await page.locator(`${f} [data-name=edIdentificacao] input`).fill('98765');
  await page.locator(`${f} [data-name=edIdentificacao] input`).press('Tab');
  await page.locator(`${f} [data-name=btnVoltar]`).click();
  await settle(page);
  const vistos = [];
  let avisa;
  const quatro = new Promise((res) => { avisa = res; });
  page.on('download', (d) => { vistos.push(d); if (vistos.length === 4) avisa(); });
  await page.locator(`${f} [data-name=btnTransmitir]`).click();
  await settle(page);
  await shot('transmitido');
  await page.waitForFunction(() => document.querySelector(
    '[data-name=frmESUS_RNDS_FA_Vacinacao] [data-name=mmLog] textarea')?.value?.includes('Total de arquivos gerados: 4'));
  await quatro;
  const nomes = vistos.map((d) => d.suggestedFilename());
  const bytes = await Promise.all(vistos.map((d) => downloaded(d)));
  nomes.sort();
  const cns = '796030824628194';
  expect(JSON.stringify(nomes) === JSON.stringify([
    `0000001-0000002952-022-RNDSR-${cns}.json`, `0000001-0000002953-022-RNDSR-${cns}.json`,
    `0000001-0000002954-009-RNDSR-${cns}.json`, `0000001-0000002958-022-RNDSR-${cns}.json`]), nomes.join(' '));
  for (const b of bytes) {
    const t = b.toString('utf8');
    expect(!t.includes('\n'), 'one line');
    expect(JSON.parse(t).resourceType === 'Bundle', 'a Bundle');
  }
  await shot('gerado');
});

await finish();
