// An absence entered from the reception desk, then the screens that read the
// session's patient in the same session, in a real browser on the embedded demo:
// sheet 6 (MARIA, hypertensive) missed from the waiting room of today, then
// HIPERDIA lists the unit's sheets and opens hers with her header and diagnosis,
// and the patient register shows her record.
// Usage: node falta_sessao.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-falta-sessao-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const nome = 'MARIA DA CONCEIÇÃO SOUZA';
const box = '[data-name=MessageDlg]';
const message = () => page.locator(`${box} [data-name=lblMensagem]`).last().textContent();
// No message box once the server answered what was sent.
async function noBox(what) {
  await settle(page);
  const n = await page.locator(box).count();
  expect(n === 0, `${what}: no message, but ${n ? await message() : ''}`);
}
async function menu(top, ...items) {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: top }).click();
  for (const i of items) await page.locator('vaadin-menu-bar-item', { hasText: i }).first().click();
}

await test('sheet 6 missed from the waiting room of today', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await menu('03. Atendimento', 'Recepção');
  const r = '[data-name=frmRecepcao]';
  await page.locator(`${r} [data-name=btnAtualizar]`).waitFor();
  await page.$eval(`${r} [data-name=cbTurno]`, (f) => {
    f.value = 'Todos';
    f.dispatchEvent(new Event('change'));
  });
  const ficha6 = page.locator(`${r} [data-name=dbgEspera] .vel-cell[data-col="3"]`, { hasText: /^6$/ });
  await ficha6.waitFor();
  await ficha6.click();
  await page.locator(`${r} [data-name=btnFalta]`).click();
  const f = '[data-name=frmFalta_Ficha]';
  await page.locator(`${f} [data-name=dblCD_MOTIVO_FALTA]`).waitFor();
  await page.locator(`${f} [data-name=dblCD_MOTIVO_FALTA]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'PACIENTE NÃO COMPARECEU' }).first().click();
  await settle(page);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator(box).first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'the absence saved: ' + (await message()));
  await page.locator(`${box} [data-name=btnOk]`).last().click();
  await page.locator(f).waitFor({ state: 'detached' });
  await page.locator(`${r} [data-name=btnSair]`).click();
  await noBox('the desk closed');
});

await test('HIPERDIA then lists the sheets and opens hers with her header and diagnosis', async () => {
  await menu('03. Atendimento', '03.10. Complementos', '03.09.01.');
  const h = '[data-name=frmHiperdia]';
  await page.locator(h, { hasText: '.: Acompanhamento de Diabéticos e Hipertensos' }).first().waitFor();
  await page.locator(`${h} [data-name=btnPesquisa]`).click();
  await noBox('Pesquisa');
  await page.locator(`${h} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="1"]`).waitFor();
  await page.locator(`${h} [data-name=edNFicha] input`).fill('6');
  await page.locator(`${h} [data-name=edNFicha] input`).press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmHiperdia] [data-name=lblRegistro]')?.textContent === '1/1');
  await noBox('the sheet searched');
  await page.locator(`${h} [data-name=btnLancamentos]`).click();
  await noBox('Lançamentos');
  const cabecalho = await page.locator(`${h} [data-name=lblPacienteFicha]`).textContent();
  expect(cabecalho.includes(nome), 'her header: ' + cabecalho);
  expect(await page.locator(`${h} [data-name=dbkHIPERTENSO] input`).isChecked(), 'hypertensive ticked');
  expect(!(await page.locator(`${h} [data-name=dbkDIABETICO] input`).isChecked()), 'not diabetic');
  await page.locator(`${h} [data-name=btnCancelar]`).click();
  await noBox('Cancelar');
  await page.locator(`${h} [data-name=btnSair]`).click();
  await noBox('the follow-up closed');
});

await test('the patient register then shows her record', async () => {
  await menu('01. Cadastros', '01.01.', '01.01.01. Pacientes');
  const p = '[data-name=frmPaciente]';
  await page.locator(`${p} [data-name=edPaciente] input`).fill('6');
  await page.locator(`${p} [data-name=btnPesquisa]`).click();
  await noBox('the register searched');
  await page.locator(`${p} [data-name=dbgLista] .vel-cell`, { hasText: nome }).first().waitFor();
  await page.locator(`${p} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Cadastro' }).first().click();
  await noBox('the record tab');
  const registro = await page.locator(`${p} [data-name=dbeNOME] input`).inputValue();
  expect(registro === nome, 'her record: ' + registro);
});

await finish();
