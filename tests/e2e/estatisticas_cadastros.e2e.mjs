// The e-SUS registration statistics in a real browser on the embedded demo, at the
// family-health unit: the menu opens the form, the advanced panel opens and closes,
// and the print grouped by professional reaches the viewer with the demo's counts, the
// seeded answers counted once under each of the two professionals of micro-area 01.
// Usage: node estatisticas_cadastros.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, finish, openReport, settle, startDemo, tempDir, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-est-cadastros-', { width: 1400, height: 900 });
const f = (n) => page.locator(`[data-name=frmRel_ESUS_Estatisticas_Cadastros] [data-name=${n}]`);

await test('the menu, the advanced panel and the print by professional', async () => {
  await openReport(page, link, 'frmRel_ESUS_Estatisticas_Cadastros',
                   ['08.10. ESUS', '08.10.02. Estatísticas de Cadastros'], 'ESF VILA NOVA');
  expect((await f('cbTipo').textContent()).includes('Ambos') ||
         (await f('cbTipo').locator('input').inputValue()) === 'Ambos', 'both kinds by default');
  expect(await f('cbUnidadeAtual').locator('input').isChecked(), 'the current unit only');

  // The panel is waited for: the box's change may reach the server after settle.
  await f('chAvancado').locator('input').check();
  await f('upFiltroAvancado').waitFor({ state: 'visible' });
  await f('chAvancado').locator('input').uncheck();
  await f('upFiltroAvancado').waitFor({ state: 'hidden' });
  await settle(page);

  await f('cbAgrupar').locator('input').check();
  await settle(page);
  expect(await f('cbAgrupar').locator('input').isChecked(), 'grouped by professional');
  await f('btnImprimir').click();
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const r = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-est-cadastros-pdf-'), 'rel.pdf');
  writeFileSync(arquivo, await r.body());
  if (process.env.VEL_SHOTS) writeFileSync(`${process.env.VEL_SHOTS}-est-cadastros.pdf`, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  for (const t of ['Estatísticas de Cadastros do ESUS por Profissional', 'ESF VILA NOVA', 'Ficha de Cadastro Individual',
                   'Ficha de Cadastro Domiciliar', 'Condicoes de Saude', 'ESTA GESTANTE', 'Animais no Domicilio',
                   'COLETADO', 'Total:'])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 1500));
  // The demo's micro-area 01 has two postings: its answers count once under each professional.
  for (const t of ['MARINA ALVES PEREIRA', 'CARLOS EDUARDO PINTO'])
    expect(texto.includes(t), t + ' in the print');
  for (const r of [/TEM HANSENIASE +1\n/g, /TEVE INFARTO +1\n/g, /HOMOSSEXUAL +1\n/g, /MULHER TRANSEXUAL +1\n/g,
                   /POSSUI OUTRO\(S\) ANIMAL\(IS\) +1\n/g]) {
    const n = (texto.match(r) || []).length;
    expect(n === 2, `${r} twice, found ${n}`);
  }
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
});

await finish();
