// The e-SUS attendance form in a real browser on the embedded demo: opened from its
// menu action at the family-health unit on today's sheets, the agent's two home
// visits searched by their sheet type, "Lançamentos" on the first, its outcome and
// reason, and the save going straight on to the next sheet; cancelled there, the
// saved one shows its complete mark; yesterday's exported sheet by its number alone;
// the eligibility assessment's first gaps, each shown with the focus on its field.
// Usage: node esus_atendimentos.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';

// The three databases are built from db/ first.
const { url, page } = await startDemo(process.argv[2], 'vel-e2e-esus-atend-',
                                      { width: 1400, height: 900, startTimeoutMs: 150000,
                                        // The administrator without a professional: the form lists every
                                        // sheet of the unit, the agent's home visits too.
                                        sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;' });
const f = '[data-name=frmESUS_Atendimentos]';
const shot = process.env.VEL_SHOTS;
const contador = () => page.locator(`${f} [data-name=lblRegistro]`).textContent();
const celula = (texto) => page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: texto }).first();

await test('the menu action opens the unit\'s sheets of today with their counts', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Fichas de Atendimento' }).click();
  await page.locator(f, { hasText: '.: Fichas de Atendimento do ESUS' }).first().waitFor();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await celula('2381').waitFor();
  const lancadas = (await page.locator(`${f} [data-name=lblLancadas]`).textContent()).trim();
  expect(/^Quantidade Lançada:\s+\d+$/.test(lancadas), 'the complete ones counted: ' + lancadas);
  if (shot) await page.screenshot({ path: `${shot}-lista.png` });
});

await test('the home visits: Lançamentos, the outcome, and the save goes on to the next visit', async () => {
  await page.locator(`${f} [data-name=edTipo] input`).fill('004');
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.waitForFunction(
    (s) => document.querySelector(`${s} [data-name=lblRegistro]`)?.textContent === '1/2', f);
  await page.locator(`${f} [data-name=chProxima] input`).check();
  await page.locator(`${f} [data-name=btnAlterar]`).click();
  await page.locator(`${f} [data-name=dbcESUS_VD_DESFECHO]`).waitFor();
  await settle(page);
  expect((await page.locator(`${f} [data-name=dbeNFICHA] input`).inputValue()) === '2389', 'the first visit');
  expect((await page.locator(`${f} [data-name=lblEstado]`).textContent()).trim() === 'INC', 'a new complement');
  await page.locator(`${f} [data-name=dbcESUS_VD_DESFECHO]`).click();
  await page.locator('vaadin-combo-box-item:visible', { hasText: 'Visita Realizada' }).first().click();
  await settle(page);
  await page.locator(`${f} [data-name=dbxFLG_VD_PERIODICA] input`).check();
  await settle(page);
  if (shot) await page.screenshot({ path: `${shot}-visita.png` });
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await settle(page);
  const boxes = await answerBoxes(page);
  expect(boxes.length === 0, 'straight on without a message: ' + boxes);
  await page.waitForFunction(
    (s) => document.querySelector(`${s} [data-name=dbeNFICHA] input`)?.value === '2382', f);
});

await test('cancelled on the second, the list shows the first complete', async () => {
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.waitForFunction((s) =>
    document.querySelector(`${s} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img`)
      ?.getAttribute('src')?.endsWith('/checked.svg'), f);
  expect((await contador()).endsWith('/2'), 'both visits listed');
  expect(await page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="1"][data-col="0"] img`).getAttribute('src')
    .then((s) => s.endsWith('/unchecked.svg')), 'the cancelled one still open');
});

await test('yesterday\'s exported sheet by its number alone', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('2384');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=lblRegistro]`)?.textContent === '1/1', f);
  await page.waitForFunction((s) =>
    document.querySelector(`${s} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"] img`)
      ?.getAttribute('src')?.endsWith('/checked.svg'), f);
  const data = await page.locator(`${f} [data-name=edData1] input`).inputValue();
  expect(!/\d/.test(data), 'a number alone empties the period: ' + data);
});

await test('the eligibility assessment: each gap told with the focus on its field', async () => {
  await page.locator(`${f} [data-name=edNFicha] input`).fill('2388');
  await page.locator(`${f} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=lblRegistro]`)?.textContent === '1/1', f);
  await page.locator(`${f} [data-name=btnAlterar]`).click();
  await page.locator(`${f} [data-name=dbeCD_CID_FAE]`).waitFor();
  await settle(page);
  const foco = () => page.evaluate(() => document.activeElement?.closest('[data-name]')?.getAttribute('data-name'));
  const salva = async (mensagem, campo) => {
    await page.locator(`${f} [data-name=btnSalvar]`).click();
    const boxes = await answerBoxes(page);
    expect(boxes[0] === mensagem, 'the gap: ' + boxes);
    await page.waitForFunction((n) => document.activeElement?.closest('[data-name]')?.getAttribute('data-name') === n,
      campo, { timeout: 5000 }).catch(() => {});
    expect((await foco()) === campo, `the focus on ${campo}: ` + (await foco()));
  };
  await salva('Informe a procedência do paciente!', 'dbcFAE_PROCEDENCIA_tsElegibilidade_Ficha');
  await page.locator(`${f} [data-name=dbcFAE_PROCEDENCIA_tsElegibilidade_Ficha]`).click();
  await page.locator('vaadin-combo-box-item:visible', { hasText: 'Atenção Básica' }).first().click();
  await settle(page);
  await salva('Informe o CID Principal do paciente!', 'dbeCD_CID_FAE');
  const cid = page.locator(`${f} [data-name=dbeCD_CID_FAE] input`);
  await cid.fill('E11.9');
  await cid.press('Tab');
  await settle(page);
  expect((await answerBoxes(page)).length === 0, 'the diagnosis found');
  await salva('Informe a conclusão da avaliação!', 'dbrFAE_CONCLUSAO');
  if (shot) await page.screenshot({ path: `${shot}-elegibilidade.png` });
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await settle(page);
});

await test('Inserir: the sheet made in the reception register goes straight into its entries', async () => {
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  const fa = '[data-name=frmFicha_Atendimento]';
  await page.locator(`${fa} [data-name=dbeNMATRICULA] input`).waitFor();
  for (const [campo, valor] of [['dbeNMATRICULA', '16'], ['dbeCD_TIPOFICHA', '004'], ['dbeCD_MEDICO', '0000004'],
                                ['dbeCD_ESPEC', '004'], ['dbeCD_CARATER_ATEND', '01']]) {
    const input = page.locator(`${fa} [data-name=${campo}] input`);
    if ((await input.getAttribute('readonly')) !== null) continue;  // the user's own professional
    await input.fill(valor);
    await input.press('Tab');
    await settle(page);
    const boxes = await answerBoxes(page);
    expect(boxes.length === 0, `${campo}: ${boxes}`);
  }
  await page.locator(`${fa} [data-name=btnSalvar]`).click();
  await settle(page);
  await page.locator('vaadin-button', { hasText: 'Não Imprimir' }).click();
  await settle(page);
  await page.waitForFunction((s) => /^\d+$/.test(document.querySelector(`${s} [data-name=dbeNFICHA] input`)?.value ?? '') &&
    document.querySelector(`${s} [data-name=btnSalvar]`)?.hasAttribute('disabled') === false, f);
  expect((await page.locator(fa).count()) === 0, 'the register closed');
  const nova = await page.locator(`${f} [data-name=dbeNFICHA] input`).inputValue();
  expect(/^\d+$/.test(nova) && nova !== '2384', 'the new sheet in the entries: ' + nova);
  expect((await page.locator(`${f} [data-name=edNFicha] input`).inputValue()) === nova, 'and in the number filter');
  if (shot) await page.screenshot({ path: `${shot}-inserir.png` });
  await page.locator(`${f} [data-name=btnCancelar]`).click();
  await settle(page);
});

await finish();
