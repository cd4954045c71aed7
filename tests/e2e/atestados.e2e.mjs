// Browser test of the certificates, opened by a stand-in of the consultation and
// observation screens: the consulting room's editor writes the attendance text and
// saves; a sheet's certificates apply a free model from the model register and the
// saved certificate shows in the report viewer.
// Usage: node atestados.e2e.mjs <atestados_test_server program>
import { expect, finish, openBrowser, startServer, test } from './harness.mjs';

const url = await startServer(process.argv[2], { pattern: /URL (\S+)/, stop: 'stdin' });
const { page } = await openBrowser({ width: 1300, height: 900 });
const shot = process.env.VEL_SHOTS ? (n) => page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` }) : async () => {};

await page.goto(url + '/?user=teste');
await page.locator('[data-name=btnConsulta]').waitFor();

await test('the consulting room: the proposed diagnosis, the text, the save', async () => {
  await page.locator('[data-name=btnConsulta]').click();
  const f = '[data-name=frmConsulta_Atestado]';
  await page.locator(f).waitFor();
  expect((await page.locator(`${f} [data-name=dbeCD_CID] input`).inputValue()) === 'I10', 'the sheet\'s diagnosis');
  await page.locator(`${f} [data-name=btnGerar]`).click();
  await page.waitForFunction((s) => document.querySelector(s)?.value.startsWith('Atesto, para os devidos fins'),
    `${f} [data-name=dbmDE_TEXTO_COMP] textarea`);
  const texto = await page.locator(`${f} [data-name=dbmDE_TEXTO_COMP] textarea`).inputValue();
  expect(texto.includes('o Sr. JOÃO BATISTA DOS SANTOS portador  do CNS') && texto.includes('das 08:00 até'), texto);
  await shot('consulta');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await page.waitForFunction(() => document.querySelector('[data-name=lblResultado]')?.textContent === 'salvo');
});

await test('a sheet\'s certificates: a free model applied, saved and printed', async () => {
  await page.locator('[data-name=btnFicha]').click();
  const f = '[data-name=frmFicha_Atendimento_Atestado]';
  const cell = (r, c) => page.locator(`${f} [data-name=dbgLista] .vel-cell[data-row="${r}"][data-col="${c}"]`);
  await cell(1, 1).waitFor();
  await shot('lista');
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await page.locator(`${f} [data-name=dbcFLG_TIPO]`).click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Livre' }).first().click();
  await page.locator(`${f} [data-name=btnModelos]`).click();
  const m = '[data-name=frmAtestado_Modelo]';
  await page.locator(m).waitFor();
  await page.locator(`${m} [data-name=dbgModelos] .vel-cell[data-row="1"][data-col="0"]`).dblclick();
  await page.locator(m).waitFor({ state: 'hidden' });
  const texto = await page.locator(`${f} [data-name=dbmDE_TEXTO_LIVRE] textarea`).inputValue();
  expect(texto === 'Declaro que JOÃO BATISTA DOS SANTOS, CNS 822330792440268, é acompanhado(a) em ESF VILA NOVA desde 10/03/2025 e faz uso contínuo de medicação.', texto);
  expect((await page.locator(`${f} [data-name=dbeDE_TITULO] input`).inputValue()) === 'DECLARAÇÃO DE ACOMPANHAMENTO', 'the model\'s title');
  await shot('modelo');
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await cell(2, 1).waitFor();
  await cell(2, 1).click();
  await page.locator(`${f} [data-name=btnImprimir]`).click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  const src = await frame.getAttribute('src');
  expect(src && src.includes('.pdf'), 'a PDF is shown: ' + src);
  await shot('impressao');
});

await finish();
