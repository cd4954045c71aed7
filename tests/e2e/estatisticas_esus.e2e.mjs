// The e-SUS attendance statistics in a real browser on the embedded demo, at the
// family-health unit: the team search writes the chosen team, the advanced filter
// panel opens and closes, and the synthetic print of the last weeks by unit counts
// every record kind of the demo.
// Usage: node estatisticas_esus.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { dateShown, dateTyped, expect, finish, openReport, settle, startDemo, tempDir, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-estatisticas-', { width: 1400, height: 900 });
const hoje = new Date();
const f = (n) => page.locator(`[data-name=frmRel_ESUS_Estatisticas_Atendimentos] [data-name=${n}]`);
const p = (n) => page.locator(`[data-name=frmPesq_Equipe_ESF] [data-name=${n}]`);

await test('the team search, the advanced panel and the synthetic print', async () => {
  await openReport(page, link, 'frmRel_ESUS_Estatisticas_Atendimentos',
                   ['08.10. ESUS', '08.10.03. Estatisticas de Atendimentos'], 'ESF VILA NOVA');
  expect((await f('edDATA_DE').locator('input').inputValue()) === dateShown(hoje), 'today on show');
  expect(await f('cbUnidadeAtual').locator('input').isChecked(), 'the current unit only');

  await f('btnBusca_Equipe').click();
  await p('edConteudo').waitFor();
  await settle(page);
  await p('edConteudo').locator('input').press('Enter');
  await settle(page);
  const ines = page.locator('[data-name=frmPesq_Equipe_ESF] [data-name=dbgLista] .vel-cell[data-col="0"]');
  const lidos = await ines.allTextContents();
  expect(lidos.length === 2 && lidos.includes('0001234567'), 'the two teams of the unit: ' + lidos);
  expect((await p('pnRecNo').textContent()).includes('1/2'), 'the position');
  await ines.filter({ hasText: '0001234567' }).first().dblclick();
  await settle(page);
  expect((await f('edEquipe').locator('input').inputValue()) === '0001234567', 'the chosen team');
  await f('edEquipe').locator('input').fill('');
  await settle(page);

  await f('chAvancado').locator('input').check();
  // The box's change may reach the server after the answer settle waits for: the
  // panel is waited for, not looked at once.
  await f('upFiltroAvancado').waitFor({ state: 'visible' });
  await f('chAvancado').locator('input').uncheck();
  await f('upFiltroAvancado').waitFor({ state: 'hidden' });
  await settle(page);

  const e = f('edDATA_DE').locator('input');
  await e.fill('');
  await e.pressSequentially(dateTyped(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 40)));
  await e.press('Tab');
  await settle(page);
  await f('btnImprimir').click();
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const r = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-estatisticas-pdf-'), 'rel.pdf');
  writeFileSync(arquivo, await r.body());
  if (process.env.VEL_SHOTS) writeFileSync(`${process.env.VEL_SHOTS}-estatisticas.pdf`, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  // Words with one blank between them: a value and its count stand side by side.
  const compacto = texto.replace(/\s+/g, ' ');
  for (const t of ['Estatísticas do complemento ESUS - Período: ', 'ESF VILA NOVA', 'Total Geral:'])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 1500));
  // Every record kind of the demo and some of its parameters.
  for (const t of ['Ficha de Atendimento Individual', 'Ficha de Atendimento Odontologico', 'Ficha de Visita Domiciliar',
                   'Ficha de Atendimento Domiciliar', 'Ficha de Consumo Alimentar', 'Ficha de Procedimentos',
                   'Ficha de Avaliação de Elegibilidade', 'Ficha de Vacinação', 'Ficha de Atividade Coletiva',
                   'Ficha de Visita Territorial', 'Exames Solicitados', 'Publico Alvo', 'Temas para Saude',
                   'Motivo da Visita', 'Costuma Comer vendo TV/Computador/Celular', 'Visita Compartilhada',
                   'Se feminino', 'Microárea', 'Ficha de Procedimentos Local do Atendimento'])
    expect(compacto.includes(t), t + ' in ' + compacto);
  // Values of each kind followed by their counts, the long labels whole.
  const contado = (t) => new RegExp(t.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&') + ' [0-9]+ ').test(compacto);
  for (const t of ['OUT 0202020380-HEMOGRAMA COMPLETO', 'HIPERTENSAO ARTERIAL', 'HOMEOPATIA', 'PRIMEIRA CONSULTA PROGRAMADA',
                   'ACOMP. PESSOA ACAMADA', 'CUID. PALEAT. NAO ONCOLOGICOS', 'PERMANENCIA', 'LANCHE DA TARDE',
                   'INTERNACAO HOSPITALAR', 'VACINA DTPA ADULTO', 'AUTOCUIDADE DE CRONICOS', 'VETOR - ACAO EDUCATIVA'])
    expect(contado(t), t + ' counted in ' + compacto);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await settle(page);
});

await finish();
