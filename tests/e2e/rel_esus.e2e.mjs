// The two e-SUS reports in a real browser on the embedded demo, at the downtown unit:
// the procedures of the e-SUS complement from the reports menu (this month, by
// professional, analytic), and the records sent from the e-SUS menu, every unit.
// Usage: node rel_esus.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { answerBoxes, expect, finish, settle, startDemo, tempDir, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-rel-esus-', { width: 1400, height: 900 });
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;
const menu = async (topo, ...itens) => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: topo }).click();
  for (const i of itens) await page.locator('vaadin-menu-bar-item', { hasText: i }).first().click();
};
const data = async (campo, d) => {
  const e = campo.locator('input');
  await e.fill('');
  await e.pressSequentially(br(d));
  await e.press('Tab');
  await settle(page);
};
// The viewer's PDF as text, the viewer closed.
const impresso = async (nome) => {
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const r = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-rel-esus-pdf-'), 'rel.pdf');
  writeFileSync(arquivo, await r.body());
  if (process.env.VEL_SHOTS) writeFileSync(`${process.env.VEL_SHOTS}-${nome}.pdf`, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
  return texto;
};

await test('the complement procedures of the month, analytic by professional', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await menu('08. Relatórios', '08.10. ESUS', '08.10.04. Relatório de Procedimentos Realizados');
  const f = (n) => page.locator(`[data-name=frmRel_ESUS_Procedimentos] [data-name=${n}]`);
  await f('btnImprimir').waitFor();
  await settle(page);
  expect(await f('cbUnidadeAtual').locator('input').isChecked(), 'the current unit only');
  await data(f('edData1'), new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30));
  await f('cbModelo').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Analítico' }).first().click();
  await f('cbAgrupar').locator('input').check();
  await settle(page);
  await f('btnImprimir').click();
  const texto = await impresso('procedimentos');
  for (const t of ['Relação de Procedimentos do complemento ESUS - Período: ', 'MARINA ALVES PEREIRA', '0301100039',
                   'ABPG007', '0214010066', 'Total Geral:'])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 1500));
  // The consolidated sheet's professional and its glucose tests.
  expect(/0214010015[^\n]*\n(.*\n)*?.*\b5\b/.test(texto), 'the consolidated glucose tests: ' + texto.slice(0, 1500));
  await page.locator('[data-name=frmRel_ESUS_Procedimentos] .vel-close').first().click();
  await settle(page);

  // Nothing in a month without records.
  await menu('08. Relatórios', '08.10. ESUS', '08.10.04. Relatório de Procedimentos Realizados');
  await f('btnImprimir').waitFor();
  await data(f('edData1'), new Date(2001, 0, 1));
  await data(f('edData2'), new Date(2001, 0, 31));
  await f('btnImprimir').click();
  expect((await answerBoxes(page)).includes('Nada a imprimir!'), 'nothing to print');
  await page.locator('[data-name=frmRel_ESUS_Procedimentos] .vel-close').first().click();
  await settle(page);
});

await test('the records sent in the month, every unit', async () => {
  await menu('04. ESUS', '04.09. Relatório de Exportação');
  const f = (n) => page.locator(`[data-name=frmRel_ESUS_Fichas] [data-name=${n}]`);
  await f('btnImprimir').waitFor();
  await settle(page);
  expect((await f('edDataAte1').locator('input').inputValue()) === '', 'no attendance period');
  await data(f('edDataExp1'), new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 30));
  await f('chUnidadeAtual').locator('input').uncheck();
  await settle(page);
  await f('btnImprimir').click();
  const texto = await impresso('fichas');
  for (const t of ['Relação de Fichas de Atendimento Exportadas ESUS-PEC de ', 'UBS CENTRO', 'ESF VILA NOVA',
                   'Ficha de Procedimentos-Consolidados', 'Total na Unidade', 'Total Geral:'])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 1500));
});

await finish();
