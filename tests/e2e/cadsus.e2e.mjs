// Browser test of the national registry lookup on the patient registry screen: a
// new patient's name and birth date sent to the registry (a local peer answering
// two persons), the persons listed in the lookup dialog, and the chosen one
// imported with its address into the record.
// Usage: node cadsus.e2e.mjs <cadsus_test_server program>
import { expect, finish, openBrowser, settle, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1280, height: 860 });
const tela = '[data-name=frmPaciente]';
const dlg = '[data-name=frmPesq_Paciente_CNS]';
const input = (form, name) => page.locator(`${form} [data-name=${name}] input`).first();
const value = (form, name) => input(form, name).evaluate((e) => e.value ?? '');
const cell = (row, col) => page.locator(`${dlg} [data-name=dbgCNS] .vel-cell[data-row="${row}"][data-col="${col}"]`);
// Screenshots only when asked for (VEL_SHOTS is the path prefix).
const shot = (n) => (process.env.VEL_SHOTS ? page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : null);

// Closes the message boxes that opened (duplicate warnings), answering "Não".
async function closeBoxes() {
  for (;;) {
    const box = page.locator('[data-name=MessageDlg]').first();
    if (!(await box.isVisible())) return;
    const nao = box.locator('[data-name=btnNao]');
    if (await nao.isVisible()) await nao.click();
    else await box.locator('[data-name=btnOk]').click();
    await settle(page);
  }
}

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnPacientes]').click();
await page.locator(tela).waitFor();

await test('the lookup lists the persons the registry found for the typed name and birth date', async () => {
  await page.locator(`${tela} [data-name=btnIncluir]`).click();
  await input(tela, 'dbeNOME').waitFor();
  await input(tela, 'dbeNOME').fill('JOSE APARECIDO');
  await input(tela, 'dbeNOME').press('Tab');
  await closeBoxes();
  await input(tela, 'dbdDATANASCIMENTO').fill('15/03/1980');
  await input(tela, 'dbdDATANASCIMENTO').press('Tab');
  await closeBoxes();
  await page.locator(`${tela} [data-name=btnBuscaPacienteCNS]`).click();
  await page.locator(dlg).waitFor();
  expect((await value(dlg, 'edNome')) === 'JOSE APARECIDO', 'the name came with the dialog');
  await page.locator(`${dlg} [data-name=btnConsultar]`).click();
  await cell(1, 0).waitFor();
  expect((await cell(0, 0).textContent()) === 'JOSÉ APARECIDO DOS SANTOS & FILHOS', 'first person');
  expect((await cell(1, 0).textContent()) === 'ANA LUIZA PEREIRA', 'second person');
  expect((await page.locator(`${dlg} [data-name=lblRegistro]`).textContent()) === '1/2', 'the counter');
  await shot('lista');
});

await test('"Importar" copies the chosen person and the address into the record', async () => {
  await cell(0, 0).click();
  await page.locator(`${dlg} [data-name=chEndereco]`).click();
  await page.locator(`${dlg} [data-name=btnImportar]`).click();
  await page.waitForFunction((s) => !document.querySelector(s), dlg);
  await closeBoxes();
  await page.waitForFunction(
    (s) => document.querySelector(`${s} [data-name=dbeNOME] input`)?.value === 'JOSÉ APARECIDO DOS SANTOS & FILHOS', tela);
  expect((await value(tela, 'dbeNCARTAO')) === '706400123456789', 'the definitive card');
  expect((await value(tela, 'dbeMAE')) === 'MARIA DAS DORES DOS SANTOS', 'the mother');
  await shot('importado');
  await page.locator(`${tela} [data-name=btnCancelar]`).click();
});

await finish();
