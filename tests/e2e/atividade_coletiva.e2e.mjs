// Collective activities in a real browser on the embedded demo: the menu opens the
// demo professional's activities of today at the family-health unit; a group
// attendance entered with a participant from the patient search, a professional
// and its billing, saved; duplicated and saved again; its sheet printed.
// Usage: node atividade_coletiva.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, settle, startDemo, test } from './harness.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900 });
const f = '[data-name=frmAtividade_Coletiva]';
const input = (name) => page.locator(`${f} [data-name=${name}] input`);
const cells = (grid, col) => page.$$eval(`${f} [data-name=${grid}] .vel-cell[data-col="${col}"]`, (cs) => cs.map((c) => c.textContent));
const mensagens = [];
const responde = () => answerBoxes(page, { choose: (t) => (mensagens.push(t), 'btnOk') });

await test("the menu opens today's activities of the user's professional", async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'ESF VILA NOVA' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '04. ESUS' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '04.04. Atividades Coletivas' }).first().click();
  await page.waitForFunction((s) => document.querySelectorAll(s).length > 0, `${f} [data-name=dbgLista] .vel-cell[data-col="3"]`);
  const locais = await cells('dbgLista', 3);
  expect(locais.includes('ESF VILA NOVA - AUDITÓRIO'), "today's activity: " + locais);
  expect(!(await input('edMedico').isEditable()), 'the professional filter locked');
});

await test('a group attendance with a participant, a professional and its billing is saved', async () => {
  await page.locator(`${f} [data-name=btnIncluir]`).click();
  await input('dbeDE_LOCAL').fill('CENTRO COMUNITÁRIO');
  await input('dbeQTD_PARTICIPANTES').fill('1');
  await page.locator(`${f} [data-name=sbProfissionais_Incluir]`).click();
  const prof = page.locator('[data-name=frmPesq_Profissional]');
  await prof.locator('[data-name=edConteudo] input').fill('JOSÉ ROBERTO');
  await prof.locator('[data-name=btnPesquisa]').click();
  await settle(page);
  await prof.locator('[data-name=dbgLista] .vel-cell', { hasText: 'JOSÉ ROBERTO NUNES' }).first().click();
  await prof.locator('[data-name=btnok]').click();
  await prof.waitFor({ state: 'hidden' });
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === '223505'),
    `${f} [data-name=dbgProfissionais] .vel-cell`);
  await page.locator(`${f} vaadin-tab`, { hasText: '.: ESUS :.' }).click();
  await settle(page);
  // The box's own input: a click on the host's middle misses a short label.
  await input('dbxFLG_PA_IDOSO').check();
  await page.locator(`${f} [data-name=dbxFLG_PT_ALIMENTACAO]`).click();
  await settle(page);
  expect(await input('dbxFLG_PA_IDOSO').isChecked(), 'the public ticked');
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Participantes :.' }).click();
  await page.locator(`${f} [data-name=sbParticipantes_Pacientes]`).click();
  const pac = page.locator('[data-name=frmPesq_Paciente]');
  await pac.locator('[data-name=edConteudo] input').fill('JOÃO BATISTA');
  await pac.locator('[data-name=btnPesquisa]').click();
  await pac.locator('[data-name=dbgLista] .vel-cell', { hasText: 'JOÃO BATISTA DOS SANTOS' }).first().click();
  await pac.locator('[data-name=btnok]').click();
  await pac.waitFor({ state: 'hidden' });
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === 'JOÃO BATISTA DOS SANTOS'),
    `${f} [data-name=dbgParticipantes] .vel-cell`);
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Faturamento :.' }).click();
  await input('dbeCD_PROCED').fill('0101010010');
  await input('dbeCD_PROCED').press('Tab');
  await settle(page);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await responde();
  expect(mensagens.at(-1) === 'Registro salvo com sucesso!', 'saved: ' + mensagens);
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === 'CENTRO COMUNITÁRIO'),
    `${f} [data-name=dbgLista] .vel-cell`);
});

await test('the activity duplicated and its sheet printed', async () => {
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'CENTRO COMUNITÁRIO' }).first().click();
  await settle(page);
  await page.locator(`${f} [data-name=btnDuplicar]`).click();
  await page.locator(`${f} vaadin-tab`, { hasText: '.: Participantes :.' }).click();
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].some((c) => c.textContent === 'JOÃO BATISTA DOS SANTOS'),
    `${f} [data-name=dbgParticipantes] .vel-cell`);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  await responde();
  expect(mensagens.at(-1) === 'Registro salvo com sucesso!', 'the copy saved: ' + mensagens);
  await page.locator(`${f} vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.waitForFunction((s) => [...document.querySelectorAll(s)].filter((c) => c.textContent === 'CENTRO COMUNITÁRIO').length === 2,
    `${f} [data-name=dbgLista] .vel-cell`);
  await page.locator(`${f} [data-name=btnFicha]`).click();
  const viewer = page.locator('[data-name=frmImpressao] iframe');
  await viewer.waitFor();
  const src = await viewer.getAttribute('src');
  const pdf = await page.evaluate(async (u) => (await (await fetch(u)).text()).slice(0, 5), src);
  expect(pdf === '%PDF-', 'a PDF: ' + src);
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  await page.locator('[data-name=frmImpressao]').waitFor({ state: 'hidden' });
});

await finish();
