// The encounter-sheet types and specialties registers in a real browser on the
// embedded demo: a new type typed without layouts and saved past both layout
// questions, then found in the list with its defaults; a new specialty with a
// history and a questionnaire picked in its two lists, saved and read back.
// Usage: node tipo_ficha.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-tipo-ficha-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const f = '[data-name=frmTipo_Ficha]';
const input = (name) => page.locator(`${f} [data-name=${name}] input`).first();
async function fill(name, v) {
  await input(name).fill(v);
  await input(name).press('Tab');
  await settle(page);
}

await test('a sheet type saved past both layout questions', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02. Tabelas Auxiliares' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02.07. Tipos de Ficha de Atendimento' }).click();
  await page.locator(f, { hasText: '.: Cadastro de Tipos de Ficha de Atendimento' }).first().waitFor();

  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await input('dbeCD_TIPOFICHA').waitFor();
  await fill('dbeCD_TIPOFICHA', '060');
  await fill('dbeTIPOFICHA', 'grupo de gestantes');
  const legenda = await page.locator(`${f} [data-name=lblLegenda]`).textContent();
  expect(legenda.startsWith('* Ficha Combinada'), 'the legend of a new type: ' + legenda);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const textos = await answerBoxes(page, { choose: (t) => (t.startsWith('Não foi informado') ? 'btnSim' : 'btnOk') });
  expect(textos.length === 3 && textos[0].includes('FA comum') && textos[1].includes('FA preenchida'),
         'both questions: ' + JSON.stringify(textos));
  expect(textos[2] === 'Registro salvo com sucesso!', 'saved: ' + JSON.stringify(textos));
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.waitForFunction(
    (s) => [...document.querySelectorAll(`${s} [data-name=dbgLista] .vel-cell`)].some((c) => c.textContent.includes('GRUPO DE GESTANTES')), f);
  const linha = await page.$$eval(`${f} [data-name=dbgLista] .vel-cell[data-col="1"]`,
    (cs) => cs.find((c) => c.textContent.includes('GRUPO DE GESTANTES')).getAttribute('data-row'));
  const esus = await page.$eval(`${f} [data-name=dbgLista] .vel-cell[data-row="${linha}"][data-col="2"]`, (c) => c.textContent.trim());
  expect(esus === 'AI', 'its e-SUS kind: ' + esus);
});

await test('a specialty saved with both of its lists', async () => {
  const e = '[data-name=frmEspecialidades]';
  const s = '[data-name=frmPesquisa_Simples]';
  const campo = (name) => page.locator(`${e} [data-name=${name}] input`).first();
  await page.locator(`${f} [data-name=btnSair]`).click();
  await page.locator(f).waitFor({ state: 'hidden' });
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '01. Cadastros' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02. Tabelas Auxiliares' }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: '01.02.05. Especialidades' }).click();
  await page.locator(e, { hasText: '.: Cadastro de Especialidades' }).first().waitFor();
  await page.locator(`${e} [data-name=btnIncluir]`).click();
  await campo('dbeCD_ESPEC').waitFor();
  await campo('dbeCD_ESPEC').fill('7');
  await campo('dbeCD_ESPEC').press('Tab');
  await settle(page);
  expect((await campo('dbeCD_ESPEC').inputValue()) === '007', 'the code in three digits');
  await campo('dbeESPECIFICACAO').fill('geriatria');
  await campo('dbeESPECIFICACAO').press('Tab');
  await settle(page);
  // One from each list's search.
  for (const [botao, nome] of [['sbEsp_Incluir', 'CLÍNICO GERAL'], ['sbQuest_Incluir', 'TABAGISMO']]) {
    await page.locator(`${e} [data-name=${botao}]`).click();
    await page.locator(`${s} [data-name=btnPesquisa]`).click();
    await page.locator(`${s} [data-name=dbgLista] .vel-cell`, { hasText: nome }).first().dblclick();
    await page.locator(s).waitFor({ state: 'hidden' });
    await settle(page);
  }
  await page.locator(`${e} [data-name=btnSalvar]`).click();
  const textos = await answerBoxes(page);
  expect(textos.at(-1) === 'Registro salvo com sucesso!', 'saved: ' + JSON.stringify(textos));
  // Read back from the database: its own history line and the one picked, the questionnaire.
  await page.waitForFunction((x) => {
    const t = (g) => [...document.querySelectorAll(`${x} [data-name=${g}] .vel-cell`)].map((c) => c.textContent);
    return t('dbgHistorico').includes('GERIATRIA') && t('dbgHistorico').includes('CLÍNICO GERAL') &&
           t('dbgQuestionario').includes('TABAGISMO');
  }, e);
});

await finish();
