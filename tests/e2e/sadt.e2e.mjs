// The other-attendances screen in a real browser on the embedded demo: opened from
// its menu action at the family-health unit on today's list of the administrator's
// professional (Dr. Marina); a new entry's procedure grid driven by the keyboard
// (Insert with the procedure search, F2 on a line, Down on the last line, Delete),
// saved with "Imprimir Ficha ao Salvar", and its sheet printed.
// Usage: node sadt.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-sadt-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmOutros_Atendimentos]';
const ps = '[data-name=frmPesq_Procedimento_SUS]';
const campo = (n) => page.locator(`${f} [data-name=${n}] input`).first();
const grade = page.locator(`${f} [data-name=dbgProcedSADT]`);
const clica = async (n) => {
  await page.locator(`${f} [data-name=${n}]`).first().click();
  await settle(page);
};
const linhasGrade = async () => grade.locator('.vel-cell[data-col="0"]').count();
// The procedure search: a name typed, the row chosen.
const escolhe = async (nome, codigo) => {
  await page.locator(`${ps} [data-name=edConteudo] input`).fill(nome);
  await page.locator(`${ps} [data-name=edConteudo] input`).press('Enter');
  await page.locator(`${ps} [data-name=dbgLista] .vel-cell`, { hasText: codigo }).first().waitFor();
  await page.locator(`${ps} [data-name=btnok]`).click();
  await page.locator(ps).waitFor({ state: 'hidden' });
  await settle(page);
};

await test('the menu action opens today\'s list of the user\'s professional', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Outros Atendimentos' }).click();
  await page.locator(f, { hasText: '.: Outros Atendimentos (Apoio, Diagnose, Terapia, etc...)' }).first().waitFor();
  await settle(page);
  expect((await campo('edMedico').inputValue()) === '0000001', 'her code in the filter');
  // Today's entries of hers (the demo has one on every day but Sunday).
  const registro = (await page.locator(`${f} [data-name=lblRegistro]`).textContent()) || '';
  expect(/^\d+\/\d+$/.test(registro), 'the navigator: ' + registro);
});

await test('a new entry\'s lines by the keyboard, saved and its sheet printed', async () => {
  await clica('btnIncluir');
  expect((await campo('dbeCD_MEDICO').inputValue()) === '0000001', 'her code in the entry');
  await campo('dbeNMATRICULA').fill('111');
  await campo('dbeNMATRICULA').press('Tab');
  await settle(page);
  // Insert asks for the new line's procedure.
  await grade.click();
  await page.keyboard.press('Insert');
  await page.locator(ps).first().waitFor();
  await escolhe('AFERIÇÃO DE PRESSÃO', '0301100039');
  await grade.locator('.vel-cell[data-row="0"][data-col="0"]', { hasText: '0301100039' }).waitFor();
  // F2 opens the search for the current line.
  await grade.locator('.vel-cell[data-row="0"][data-col="1"]').click();
  await page.keyboard.press('F2');
  await page.locator(ps).first().waitFor();
  await page.locator(`${ps} [data-name=btncancel]`).click();
  await page.locator(ps).waitFor({ state: 'hidden' });
  await settle(page);
  // Down on the last line starts another, whose procedure F2's search gives.
  await grade.locator('.vel-cell[data-row="0"][data-col="1"]').click();
  await page.keyboard.press('ArrowDown');
  await settle(page);
  await page.keyboard.press('F2');
  await page.locator(ps).first().waitFor();
  await escolhe('AFERIÇÃO DE PRESSÃO', '0301100039');
  await grade.locator('.vel-cell[data-row="1"][data-col="0"]', { hasText: '0301100039' }).waitFor();
  expect((await linhasGrade()) === 2, 'two lines');
  // Delete removes the current line.
  await grade.locator('.vel-cell[data-row="1"][data-col="1"]').click();
  await page.keyboard.press('Delete');
  await settle(page);
  expect((await linhasGrade()) === 1, 'one line left: ' + (await linhasGrade()));

  await page.locator(`${f} [data-name=chImprimir]`).first().click();
  await clica('btnSalvar');
  const vistas = await answerBoxes(page);
  expect(vistas.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(vistas));
  await settle(page);
  const numero = await campo('edNFicha').inputValue();
  expect(Number(numero) > 4842, 'the saved number in Ficha: ' + numero);
  expect((await page.locator(`${f} [data-name=lblRegistro]`).textContent()) === '1/1', 'the saved entry alone');

  await page.locator(`${f} [data-name=btnImprimirMenu] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: /^Imprimir Ficha$/ }).click();
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const r = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-sadt-pdf-'), 'rpt_sadt_ficha.pdf');
  writeFileSync(arquivo, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString();
  for (const t of ['FICHA DE SERVIÇO DE APOIO A DIAGNOSE E TERAPIA', 'AFERIÇÃO DE PRESSÃO ARTERIAL', '0301100039',
                   'Assinatura do Paciente', numero])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 600));
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
});

await finish();
