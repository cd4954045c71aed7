// Browser test of saving on the referral list, on the embedded demo: a new request
// whose services come from the grid's keys, saved and told by number; a status
// change turned into a history row; a notice to the listed patient; a regulated
// guide's attached image looked at from its status tab.
// Usage: node lista_guias_gravacao.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const env = { VEL_BANCO_PASTA: tempDir('vel-e2e-listaguias-grava-'), VEL_SERVIDOR_PORTA: '0' };
const link = await startServer(process.argv[2], { pattern: /Início \(usuário 1\): (\S+)/, env });
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmSolicitacoes]';
const field = (n) => page.locator(`${f} [data-name=${n}] input`);
const servicos = page.locator(`${f} [data-name=dbgServicos]`);
const menu = async (button, item) => {
  await page.locator(`${f} [data-name=${button}] .vel-menu-arrow`).click();
  await page.locator('.vel-menu div', { hasText: item }).first().click();
  await settle(page);
};
const escolheServico = async (nome) => {
  const p = page.locator('[data-name=frmPesquisa_Simples]');
  await p.locator('[data-name=btnPesquisa]').click();
  await p.locator('[data-name=dbgLista] .vel-cell', { hasText: nome }).first().dblclick();
  await p.waitFor({ state: 'hidden' });
  await settle(page);
};

await page.goto(link);
const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
await unit.waitFor();
await unit.dblclick();
await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);

await test('a new request with the grid keys, saved; its status history; a notice; the attachments', async () => {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '05. Encaminhamentos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Guias de Encaminhamento e Solicitações' }).first().click();
  await page.locator(f).waitFor();

  await menu('btnIncluir', 'Solicitação (SADT)');
  await page.waitForFunction((s) => document.querySelector(s)?.textContent === 'Incluindo SADT', `${f} [data-name=lbStatus]`);
  await field('dbeCD_ENCAM_S').fill('162');
  await field('dbeCD_ENCAM_S').press('Tab');
  await field('dbeNMATRICULA_S').fill('5');
  await field('dbeNMATRICULA_S').press('Tab');
  await answerBoxes(page);
  // Insert twice, Delete the second: one service left.
  await servicos.click();
  await page.keyboard.press('Insert');
  await escolheServico('HEMOGRAMA COMPLETO');
  await servicos.locator('.vel-cell', { hasText: 'HEMOGRAMA COMPLETO' }).first().waitFor();
  await servicos.locator('.vel-cell', { hasText: 'HEMOGRAMA COMPLETO' }).first().click();
  await page.keyboard.press('Insert');
  await escolheServico('GLICEMIA DE JEJUM');
  await servicos.locator('.vel-cell', { hasText: 'GLICEMIA DE JEJUM' }).first().click();
  await page.keyboard.press('Delete');
  await settle(page);
  expect((await servicos.locator('.vel-cell', { hasText: 'GLICEMIA DE JEJUM' }).count()) === 0, 'the second deleted');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const ditos = await answerBoxes(page);
  const incluida = ditos.find((t) => t.startsWith('Guia de encaminhamento incluída com sucesso!'));
  expect(incluida !== undefined, 'told by number: ' + JSON.stringify(ditos));
  expect(ditos.includes('Registro salvo com sucesso!'), 'saved');
  const numero = incluida.split('nº ')[1].trim();
  const cell = (row, col) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${row}"][data-col="${col}"]`);
  await cell(0, 1).waitFor();
  expect((await cell(0, 1).textContent()) === numero, 'the list shows the new record');

  // A status change leaves its history row (the new record has the initial status).
  await page.locator(`${f} [data-name=btnHistorico]`).click();
  await settle(page);
  const antes = await field('dbeDE_ENCA_STATUS').inputValue();
  await field('dbeID_ENCA_STATUS').fill('2');
  await field('dbeID_ENCA_STATUS').press('Tab');
  await settle(page);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  expect((await answerBoxes(page)).includes('Registro salvo com sucesso!'), 'the change saved');
  await cell(0, 3).dblclick();
  await page.locator(`${f} vaadin-tab`, { hasText: 'Situação Atual' }).click();
  expect(antes.trim() !== '', 'the initial status');
  const linha = `Alterou status de ${antes.trim()} para AGENDADO`;
  await page.locator(`${f} [data-name=dbgHistorico] .vel-cell`, { hasText: linha }).first().waitFor();

  // A notice to the listed patient: the demo has no SMS gateway and says so.
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await menu('btnNotificacao', 'Enviar Notificação para o paciente selecionado');
  const avisos = await answerBoxes(page);
  expect(avisos.some((t) => t.startsWith('O envio de SMS requer')), 'the missing gateway told: ' + JSON.stringify(avisos));

  // The regulated guide's attached image, looked at.
  await field('edID_GUIA_ENCA').fill('30205');
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await settle(page);
  await cell(0, 3).dblclick();
  await page.locator(`${f} vaadin-tab`, { hasText: 'Situação Atual' }).click();
  await page.locator(`${f} [data-name=btnBusca_Incluir_Anexos]`).click();
  const a = '[data-name=frmAnexos_Solicitacao]';
  await page.locator(`${a} [data-name=dbgLista] .vel-cell`, { hasText: 'ECOCARDIOGRAMA ANTERIOR' }).first().click();
  await page.locator(`${a} [data-name=btnVisualizar]`).click();
  const d = '[data-name=frmAnexar_Documento]';
  await page.locator(d).waitFor();
  expect(!(await page.locator(`${d} [data-name=btnSalvar]`).isVisible()), 'only to look at');
  await page.locator(`${d} [data-name=btnCancelar]`).click();
  await page.locator(d).waitFor({ state: 'hidden' });
  await page.locator(`${a} [data-name=btnFechar]`).click();
  await page.locator(a).waitFor({ state: 'hidden' });
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
});

await finish();
