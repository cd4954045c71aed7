// The e-SUS export hub in a real browser on the embedded demo: opened from its menu,
// the three options changed and kept through a close and a reopening, "Gerar Lotes"
// refused without a start date, then a single-batch run, and a run over a month with
// nothing to send.
// Usage: node hub_esus.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';
import { soTipoHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900 });
const hub = page.locator('[data-name=frmESUS_XML_Fichas]');
const el = (name) => hub.locator(`[data-name=${name}]`);
const combo = async (name, item) => {
  await el(name).click();
  await page.locator('vaadin-combo-box-item', { hasText: item }).first().click();
  await settle(page);
};
const comboText = (name) => el(name).locator('input').inputValue();
const abre = async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08. Integração' }).first().hover();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.08.01. Exportar Fichas' }).first().click();
  await el('btnExportar').waitFor();
};

await test('the menu opens the hub; the options are kept through a reopening', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="0"][data-col="1"]');
  await unidade.waitFor();
  await unidade.dblclick();
  await abre();
  const tabs = await el('pgcIntegracao').locator('vaadin-tab').allTextContents();
  expect(tabs.length === 3 && tabs[0].includes('Exportação de Fichas'), 'three tabs: ' + tabs);
  expect((await comboText('cbLote')) === 'Lotes por Tipo de Ficha', 'the default pattern');
  await combo('cbLote', 'Lote Único');
  await el('pgcIntegracao').locator('vaadin-tab').nth(2).click();
  expect(!(await el('mmCompleta').isVisible()), 'no note for the simplified layout');
  await combo('cmbDocumento', 'CPF');
  await combo('cmbTipo_FAI', 'Completa (CDS + Receita + Guia)');
  await el('mmCompleta').waitFor();
  await hub.locator('.vel-close').first().click();
  await hub.waitFor({ state: 'detached' });
  await abre();
  expect((await comboText('cbLote')).startsWith('Lote Único'), 'the pattern kept');
  await el('pgcIntegracao').locator('vaadin-tab').nth(2).click();
  expect((await comboText('cmbDocumento')) === 'CPF', 'the document kept');
  expect((await comboText('cmbTipo_FAI')) === 'Completa (CDS + Receita + Guia)', 'the layout kept');
  expect(await el('mmCompleta').isVisible(), 'and its note');
  await el('pgcIntegracao').locator('vaadin-tab').nth(0).click();
});

await test('"Gerar Lotes" without a start date, then a single-batch run', async () => {
  const d1 = el('edDataInicial').locator('input');
  const antes = await d1.inputValue();
  await d1.fill('');
  await d1.press('Tab');
  await settle(page);
  await el('btnExportar').click();
  const boxes = await answerBoxes(page);
  expect(boxes.includes('Informe a data inicial para a transmissão!'), 'the start date asked for: ' + boxes);
  await d1.fill('');
  await d1.pressSequentially(antes.replaceAll('/', ''));
  await d1.press('Tab');
  await settle(page);
  expect(await el('cbFCI').locator('input').isEnabled(), 'the individual registration offered');
  expect(await el('cbFCD').locator('input').isEnabled(), 'the household registration offered');
  expect(await el('cbFAI').locator('input').isEnabled(), 'the individual attendance offered');
  expect(await el('cbFAO').locator('input').isEnabled(), 'the dental attendance offered');
  expect(await el('cbFAC').locator('input').isEnabled(), 'the collective activities offered');
  expect(await el('cbSZM').locator('input').isEnabled(), 'the zika and microcephaly sheets offered');
  await el('btnExportar').click();
  // The driven window closes on its timer a second after its run.
  const janela = page.locator('[data-name=frmESUS_XML_Individual]');
  await janela.waitFor({ state: 'attached' });
  await janela.waitFor({ state: 'detached' });
  const domiciliar = page.locator('[data-name=frmESUS_XML_Domiciliar]');
  await domiciliar.waitFor({ state: 'attached' });
  await domiciliar.waitFor({ state: 'detached' });
  // The layout kept at "Completa": the individual attendance through its complete window.
  const completa = page.locator('[data-name=frmESUS_XML_FA_Individual_Completa]');
  await completa.waitFor({ state: 'attached' });
  await completa.waitFor({ state: 'detached' });
  // Then the home attendances, the collective activities, the two procedure records, the
  // two visit records, the food-consumption markers, the zika sheets, the assessments and
  // the vaccinations, each window in turn.
  for (const nome of ['frmESUS_XML_FA_Odontologico', 'frmESUS_XML_FA_Domiciliar', 'frmESUS_XML_FA_Coletiva',
    'frmESUS_XML_FA_Procedimentos', 'frmESUS_XML_FA_Consolidados', 'frmESUS_XML_FA_Visita_Domiciliar',
    'frmESUS_XML_FA_Visita_Territorial', 'frmESUS_XML_FA_Alimentar', 'frmESUS_XML_FA_Zika',
    'frmESUS_XML_FA_Elegibilidade', 'frmESUS_XML_FA_Vacinacao']) {
    const janela = page.locator(`[data-name=${nome}]`);
    // A window with little to send may already be closing (hidden) when looked for.
    await janela.waitFor({ state: 'attached' });
    await janela.waitFor({ state: 'detached' });
  }
  const fim = await answerBoxes(page);
  expect(fim.includes('Exportação realizada com sucesso!'), 'the success message: ' + fim);
  const log = await el('mmLog').locator('textarea').inputValue();
  expect(log.startsWith('Iniciando Exportação...\nUnidade: '), 'the header: ' + log);
  expect(log.includes('Atendimentos entre ' + antes + ' e '), 'the period: ' + log);
  expect(/Criando lote \d+\.\.\./.test(log), 'the single batch number: ' + log);
  expect(log.includes('Exportando fichas de cadastro individual...'), 'the type run: ' + log);
  expect(log.includes('Exportando fichas de atendimento individual...'), 'the individual attendance run: ' + log);
  expect(log.includes('Exportando fichas de atendimento odontólogico...'), 'the dental run: ' + log);
  for (const linha of ['Exportando fichas de atendimento domiciliar...', 'Exportando fichas de atividade coletiva...',
    'Exportando fichas de procedimentos individuais...', 'Exportando fichas de procedimentos consolidados...',
    'Exportando fichas de visita domiciliar...', 'Exportando fichas de visita territorial...',
    'Exportando marcadores de consumo alimentar...', 'Exportando fichas de zika/microcefalia...',
    'Exportando fichas de avaliação de elegibilidade...', 'Exportando fichas de vacinação...'])
    expect(log.includes(linha), linha + ' ' + log);
  expect(log.trimEnd().endsWith('Exportação concluída...'), 'the end line: ' + log);
});

await test('a month with nothing to send ends without a success', async () => {
  for (const [nome, dia] of [['edDataInicial', '01022020'], ['edDataFinal', '29022020']]) {
    const d = el(nome).locator('input');
    await d.fill('');
    await d.pressSequentially(dia);
    await d.press('Tab');
    await settle(page);
  }
  await soTipoHubESUS(page, hub, 'FAO');
  await el('btnExportar').click();
  const janela = page.locator('[data-name=frmESUS_XML_FA_Odontologico]');
  await janela.waitFor({ state: 'attached' });
  await janela.waitFor({ state: 'detached' });
  const fim = await answerBoxes(page);
  expect(fim.includes('Nenhuma ficha exportada!') && !fim.includes('Exportação realizada com sucesso!'),
    'nothing exported, no success: ' + fim);
});

await finish();
