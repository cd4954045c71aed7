// The profiles register in a real browser on the embedded demo: opened from its menu,
// the reception profile found and altered, a line of its permission grid ticked and
// saved, and shown ticked again once the profile is chosen anew.
// Usage: node perfis.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-perfis-'), VEL_SERVIDOR_PORTA: '0' },
});
// Wide enough for the whole menu bar (its last menus fold away on narrower screens).
const { page } = await openBrowser({ width: 2200, height: 900 });
const f = '[data-name=frmPerfis]';
const grade = `${f} [data-name=dbgPermissoes]`;
const linha = (texto) =>
  page.$$eval(`${grade} .vel-cell[data-col="1"]`, (cs, t) => {
    const c = cs.find((x) => x.textContent.includes(t));
    return c ? Number(c.getAttribute('data-row')) : -1;
  }, texto);
const figura = (row) => page.$eval(`${grade} .vel-cell[data-row="${row}"][data-col="0"] img`, (i) => i.getAttribute('src'));
async function escolhe(nome) {
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Visualizar' }).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: nome }).first().click();
  await settle(page);
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Cadastro' }).click();
  await page.waitForFunction((n) =>
    document.querySelector('[data-name=frmPerfis] [data-name=dbeNOME] input')?.value === n, nome);
}

await test('a line of a profile ticked, saved and shown again', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '09. Utilitários' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '09.02. Perfis de Usuários' }).click();
  await page.locator(f, { hasText: '.: Cadastro Perfis de Usuários' }).first().waitFor();
  expect(!(await page.locator(`${f} [data-name=btnIncluir]`).isVisible()), 'no Inserir');

  await page.locator(`${f} [data-name=btnPesquisa]`).click();
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'ENFERMAGEM' }).first().waitFor();
  await escolhe('RECEPÇÃO');
  await page.waitForFunction((g) => document.querySelectorAll(`${g} .vel-cell[data-col="1"]`).length > 5, grade);
  const turnos = await linha('01.02.01. Turnos de Atendimentos');
  expect(turnos >= 0, 'the shifts line');
  expect((await figura(turnos)).endsWith('unchecked.svg'), 'unticked before: ' + (await figura(turnos)));
  const pacientes = await linha('01.01.01. Pacientes');
  expect((await figura(pacientes)).endsWith('/checked.svg'), 'the seeded grant shows ticked');

  await page.locator(`${f} [data-name=btnAlterar]`).click();
  await settle(page);
  await page.locator(`${grade} .vel-cell[data-row="${turnos}"][data-col="0"]`).click();
  await page.waitForFunction(
    ([g, r]) => document.querySelector(`${g} .vel-cell[data-row="${r}"][data-col="0"] img`)?.getAttribute('src').endsWith('/checked.svg'),
    [grade, turnos]);
  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const textos = await answerBoxes(page);
  expect(textos.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(textos));

  await escolhe('ENFERMAGEM');
  await page.waitForFunction(
    ([g, r]) => document.querySelector(`${g} .vel-cell[data-row="${r}"][data-col="0"] img`)?.getAttribute('src').endsWith('unchecked.svg'),
    [grade, turnos]);
  await escolhe('RECEPÇÃO');
  await page.waitForFunction(
    ([g, r]) => document.querySelector(`${g} .vel-cell[data-row="${r}"][data-col="0"] img`)?.getAttribute('src').endsWith('/checked.svg'),
    [grade, turnos]);
});

await test('every line of the grid is read while browsing, and the search finds one', async () => {
  await escolhe('ENFERMAGEM');
  await page.waitForFunction((g) => document.querySelectorAll(`${g} .vel-cell[data-col="1"]`).length > 5, grade);
  // Scrolled by the wheel to its end, the grid shows the menu's last line.
  const ultima = page.locator(`${grade} .vel-cell[data-col="1"]`, { hasText: '11.01. Faturamento Automático' });
  await page.locator(`${grade} .vel-cell[data-row="0"][data-col="1"]`).hover();
  for (let i = 0; i < 40 && !(await ultima.count()); i++) {
    await page.mouse.wheel(0, 600);
    await settle(page);
  }
  await ultima.first().waitFor();
  await page.locator(`${f} [data-name=edLocalizarAcao] input`).fill('prontuario');
  await settle(page);
  await page.locator(`${grade} .vel-cell[data-col="1"]`, { hasText: '01.01.04. Prontuário' }).first().waitFor();
});

await finish();
