// The e-SUS return file in a real browser on the embedded demo: the demo's return
// uploaded on the hub's inconsistency tab at the family-health unit, the counts and
// the grid's pictures, a rejected sheet opened, corrected and saved (then shown
// treated) and exported again, and the treated return printed.
// Usage: node retorno_esus.e2e.mjs <velantrio program>
import fs from 'node:fs';
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, fimLoteHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const arquivo = new URL('../../db/seed/arquivos/retorno_esus_vila_nova.csv', import.meta.url);
const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const h = '[data-name=frmESUS_XML_Fichas]';
const texto = (n) => page.locator(`${h} [data-name=${n}]`).textContent();
const figuras = () => page.$$eval(`${h} [data-name=dbgFichas] .vel-cell[data-col="2"] img`, (is) => is.map((i) => i.getAttribute('src')));

await test('the return file is uploaded, counted and listed with its pictures', async () => {
  const hub = await abreHubESUS(page, link);
  await hub.locator('[data-name=pgcIntegracao] vaadin-tab', { hasText: '.: Controle de Inconsistências :.' }).click();
  expect((await texto('lblFichas')).trim() === '...', 'the counter before any import');
  await hub.locator('[data-name=btnArquivo]').click();
  const dlg = page.locator('[data-name=frmUploadRetorno]');
  await dlg.waitFor();
  // The upload control's own input: the last made.
  await page.locator('input[type=file]').last().setInputFiles({ name: 'retorno_esus_vila_nova.csv', mimeType: 'text/csv',
    buffer: fs.readFileSync(arquivo) });
  await dlg.waitFor({ state: 'detached' });
  await settle(page);
  expect((await answerBoxes(page)).length === 0, 'no message');
  expect((await texto('lblFichas')).trim() === '2', 'two records listed: ' + await texto('lblFichas'));
  expect((await texto('lblErros')).trim() === '2', 'two problems: ' + await texto('lblErros'));
  const caminho = await hub.locator('[data-name=edCaminho] input').inputValue();
  expect(caminho === 'retorno_esus_vila_nova.csv', 'the name of the file sent, no path of the server: ' + caminho);
  const fichas = await page.$$eval(`${h} [data-name=dbgFichas] .vel-cell[data-col="0"]`, (cs) => cs.map((c) => c.textContent));
  expect(fichas.join() === '0000002344,0000000004', 'the rejected sheet and activity: ' + fichas);
  const f = await figuras();
  expect(f.length === 2 && f.every((s) => s.endsWith('unchecked.svg')), 'the pictures: ' + f);
  const erro = await hub.locator('[data-name=dbeERRO1] textarea').inputValue();
  expect(erro === 'O exame Hemoglobina glicada consta como avaliado. mas não como solicitado. corrija a ficha.O exame Glicemia consta como avaliado. mas não como solicitado.', 'the memo: ' + erro);
  await shot('importado');
});

await test('the rejected sheet is opened, corrected, saved, shown treated and exported again', async () => {
  await page.locator(`${h} [data-name=dbgFichas] .vel-cell[data-col="0"]`, { hasText: '0000002344' }).dblclick();
  const frm = page.locator('[data-name=frmESUS_Atendimentos]');
  await frm.waitFor();
  await settle(page);
  await shot('ficha');
  // The return's complaint: glycaemia and glycated haemoglobin assessed but not requested.
  for (const exame of ['dbxESUS_S_GLICEMIA', 'dbxESUS_S_HEMOGLOB']) {
    await frm.locator(`[data-name=${exame}] input`).check();
    await settle(page);
  }
  expect(await frm.locator('[data-name=chReenviar] input').isChecked(), 'sent again when saved');
  await frm.locator('[data-name=btnSalvar]').click();
  const caixas = await answerBoxes(page, { choose: (t) => (t.startsWith('Não foi informado nenhum procedimento') ? 'btnSim' : 'btnOk') });
  expect(!caixas.some((t) => t.includes('Procedimento/Pequena Cirurgia')), 'no procedure asked of an individual sheet: ' + caixas);
  expect(caixas.includes('Registro salvo com sucesso!'), 'saved: ' + caixas);
  await frm.waitFor({ state: 'detached' });
  await page.waitForFunction((s) => document.querySelectorAll(s).length === 1, `${h} [data-name=dbgFichas] .vel-cell[data-col="2"] img`);
  const fichas = await page.$$eval(`${h} [data-name=dbgFichas] .vel-cell[data-col="0"]`, (cs) => cs.map((c) => c.textContent));
  expect(fichas.join() === '0000002344,0000000004', 'the treated row stays: ' + fichas);

  // Exported again, as requested now.
  const hub = page.locator(h);
  await hub.locator('[data-name=pgcIntegracao] vaadin-tab', { hasText: '.: Exportação de Fichas :.' }).click();
  const lote = await loteHubESUS(page, hub, 'FAI');
  const fim = await fimLoteHubESUS(page, page.locator('[data-name=frmESUS_XML_FA_Individual]'));
  expect(fim.includes('Exportação realizada com sucesso!'), 'the run ends: ' + fim);
  const arquivo = entradasZip(lote.bytes).find((e) => e.nome === '2765440-0000002344-FDAI-0000-0000-0000000002.esus.xml');
  expect(arquivo, 'the sheet in the batch ' + lote.nome + ': ' + entradasZip(lote.bytes).map((e) => e.nome));
  for (const codigo of ['ABEX026', 'ABEX008'])
    expect(new RegExp(`<codigoExame>${codigo}</codigoExame>\\s*<solicitadoAvaliado>S</solicitadoAvaliado>\\s*<solicitadoAvaliado>A</solicitadoAvaliado>`).test(arquivo.texto),
      codigo + ' requested and assessed: ' + arquivo.texto);
  await hub.locator('[data-name=pgcIntegracao] vaadin-tab', { hasText: '.: Controle de Inconsistências :.' }).click();
});

await test('the treated return prints as a PDF', async () => {
  await page.locator(`${h} [data-name=btnImprimir]`).click();
  const viewer = page.locator('[data-name=frmImpressao] iframe');
  await viewer.waitFor();
  const src = await viewer.getAttribute('src');
  const pdf = await page.evaluate(async (u) => (await (await fetch(u)).text()).slice(0, 5), src);
  expect(pdf === '%PDF-', 'a PDF: ' + src);
  await shot('impresso');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
});

await finish();
