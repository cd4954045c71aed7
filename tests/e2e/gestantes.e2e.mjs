// The pregnancy register in a real browser, on the embedded demo: the list from the
// menu, a new pregnancy for a patient who already has an active one (the search
// offers that one instead), and a new pregnancy for another patient, saved.
// Usage: node gestantes.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-gestantes-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmPaciente_Gestante]';
const input = (name) => page.locator(`${f} [data-name=${name}] input`).first();
const message = () => page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last().textContent();
const ok = () => page.locator('[data-name=MessageDlg] [data-name=btnOk]').last().click();
// "Incluir", then the new record as the screen draws it: the patient's code open
// and empty, the situation (shown while browsing) hidden.
const incluir = async () => {
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.waitForFunction((form) => {
    const cod = document.querySelector(`${form} [data-name=dbeNMATRICULA] input`);
    const sit = document.querySelector(`${form} [data-name=cbFLG_SITUACAO]`);
    return cod && !cod.disabled && cod.value === '' && (!sit || sit.offsetParent === null);
  }, f);
};

await test('the register opens from its menu and lists the pregnancies by name', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'ESF VILA NOVA' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01. Pacientes' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.01.03.' }).click();
  await page.locator(f, { hasText: '.: Cadastro de Gestações' }).first().waitFor();
  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  // The grid draws its rows as they come and as its height settles: the first row
  // shown is not yet the whole list.
  const celulas = `${f} [data-name=dbgLista] .vel-cell[data-col="2"]`;
  await page.waitForFunction((sel) => {
    const n = [...document.querySelectorAll(sel)].map((c) => c.textContent);
    return n.includes('CECÍLIA MENDES ROCHA') && n.includes('FERNANDA OLIVEIRA LIMA');
  }, celulas).catch(() => {});
  const nomes = await page.$$eval(celulas, (cs) => cs.map((c) => c.textContent));
  expect(nomes.includes('CECÍLIA MENDES ROCHA') && nomes.includes('FERNANDA OLIVEIRA LIMA'), 'names: ' + JSON.stringify(nomes));
});

await test('a second active pregnancy is offered through the search', async () => {
  await incluir();
  await input('dbeNMATRICULA').fill('12');
  await input('dbeNMATRICULA').press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmPaciente_Gestante] [data-name=dbeNOME] input')?.value === 'CECÍLIA MENDES ROCHA');
  // Every answer to the code in before the date is typed.
  await settle(page);
  await input('dbeDT_ULTIMA_MENSTRUACAO').fill('10/05/2025');
  await input('dbeDT_ULTIMA_MENSTRUACAO').press('Tab');
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  expect((await message()) === 'Já existe(m) gestação(ões) gravada(s) para essa paciente!', 'the warning: ' + (await message()));
  await ok();
  const s = '[data-name=frmPesq_Gestacao]';
  await page.locator(`${s} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="0"]`, { hasText: '31255' }).waitFor();
  await page.locator(`${s} [data-name=btnok]`).click();
  await page.locator(s).waitFor({ state: 'hidden' });
  await page.waitForFunction(() => document.querySelector('[data-name=frmPaciente_Gestante] [data-name=dbeCD_GESTACAO] input')?.value === '31255');
});

await test('a new pregnancy for another patient is saved with its delivery date', async () => {
  await incluir();
  await input('dbeNMATRICULA').fill('134');
  await input('dbeNMATRICULA').press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmPaciente_Gestante] [data-name=dbeNOME] input')?.value === 'JULIANA OLIVEIRA TEIXEIRA');
  await settle(page);
  await input('dbeDT_PRIMEIRA_CONSULTA').fill('02/04/2025');
  await input('dbeDT_PRIMEIRA_CONSULTA').press('Tab');
  await input('dbeCD_ESPEC_CONSULTA').fill('001');
  await input('dbeCD_ESPEC_CONSULTA').press('Tab');
  await input('dbeDT_ULTIMA_MENSTRUACAO').fill('01/03/2025');
  await input('dbeDT_ULTIMA_MENSTRUACAO').press('Tab');
  await page.waitForFunction(() => document.querySelector('[data-name=frmPaciente_Gestante] [data-name=dbeDT_PREV_PARTO] input')?.value === '06/12/2025');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.locator('[data-name=MessageDlg]').first().waitFor();
  expect((await message()) === 'Registro salvo com sucesso!', 'saved: ' + (await message()));
  await ok();
  await page.waitForFunction(() => [...document.querySelectorAll('[data-name=frmPaciente_Gestante] [data-name=dbgLista] .vel-cell[data-col="2"]')]
    .some((c) => c.textContent === 'JULIANA OLIVEIRA TEIXEIRA'));
});

await finish();
