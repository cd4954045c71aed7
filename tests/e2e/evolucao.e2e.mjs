// The clinical evolution of an observed sheet in a real browser on the embedded
// demo: the observation screen's "Evolução" opens the sheet's entries, a new entry
// whose capillary glucose adds its procedure row, saved with its situation.
// Usage: node evolucao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
  // The demo's administrator without his professional: he picks the professional himself.
  sql: 'UPDATE USUARIOS SET CD_MEDICO = NULL WHERE CODIGO = 1;',
});
const { page } = await openBrowser({ width: 1600, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const obs = '[data-name=frmObservacao]';
const f = '[data-name=frmEvolucao_Ficha]';
async function ok(texto) {
  const m = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await m.waitFor();
  const t = await m.textContent();
  expect(t.includes(texto), `message "${texto}": ${t}`);
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
}

await test('the observation screen opens the evolutions of sheet 30', async () => {
  await page.goto(link);
  const u = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await u.waitFor();
  await u.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '03. Atendimento' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '03.09. Observação' }).click();
  await page.locator(obs).waitFor();
  await page.locator(`${obs} [data-name=btnPesquisa]`).click();
  const linha = page.locator(`${obs} [data-name=dbgLista] .vel-cell[data-col="0"]`, { hasText: /^30$/ });
  await linha.waitFor();
  await linha.click();
  await page.locator(`${obs} [data-name=btnEvolucao]`).click();
  await page.locator(f).waitFor();
  // The demo's evolution and nursing note of the sheet.
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'EM MELHORA' }).waitFor();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'GRAVE' }).waitFor();
  await shot('1-lista');
});

await test('an entry whose glucose adds its procedure row is saved', async () => {
  await page.locator(`${f} [data-name=btnInserir]`).click();
  const medico = page.locator(`${f} [data-name=dbeCD_MEDICO] input`).first();
  await medico.waitFor();
  await medico.fill('0000001');
  await medico.press('Tab');
  // His only posting at the unit gives the specialty.
  await page.waitForFunction(() => document.querySelector('[data-name=frmEvolucao_Ficha] [data-name=dbeCD_ESPEC] input')?.value === '001');
  const glic = page.locator(`${f} [data-name=dbeGLICEMIA_CAPILAR] input`).first();
  await glic.fill('210');
  await glic.press('Tab');
  await page.locator(`${f} [data-name=pgcCadastro] vaadin-tab`, { hasText: 'Procedimentos Realizados' }).click();
  await page.locator(`${f} [data-name=dbgProducao] .vel-cell`, { hasText: '0214010015' }).waitFor();
  await shot('2-procedimento');
  await page.locator(`${f} [data-name=pgcCadastro] vaadin-tab`, { hasText: 'Evolução do Paciente' }).click();
  await page.locator(`${f} [data-name=dbmEVOLUCAO] textarea`).fill('Glicemia ainda elevada, mantida insulina conforme protocolo.');
  await page.locator(`${f} [data-name=dblCD_SITUACAO]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'ESTÁVEL' }).first().click();
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await ok('Registro salvo com sucesso!');
  // The saved entry stays in view; the list has it too.
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'ESTÁVEL' }).waitFor();
  await shot('3-salvo');
});

await finish();
