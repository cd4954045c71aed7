// A screen of a menu action opened from another screen in a real browser on the
// embedded demo: the reception's "Agendar › Procedimento" opens the service agenda
// for the administrator (every action is his) and, for Dr. Marina, whose grants leave
// the service agenda out, tells her so and opens nothing.
// Usage: node direito_telas.e2e.mjs <velantrio program>
import { answerBoxes, expect, finish, openBrowser, otherContext, settle, startServer, tempDir, test } from './harness.mjs';

const links = await startServer(process.argv[2], {
  pattern: /(Início \(usuário 1\): \S+[\s\S]*Início \(usuário 2\): \S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-direito-telas-'), VEL_SERVIDOR_PORTA: '0' },
});
const link1 = /Início \(usuário 1\): (\S+)/.exec(links)[1];
const link2 = /Início \(usuário 2\): (\S+)/.exec(links)[1];
const agenda = '[data-name=frmAgenda_Exames]';

// The reception of UBS CENTRO from the side menu, then "Agendar › Procedimento".
async function agendaProcedimento(page, link) {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Recepção' }).first().click();
  const recepcao = '[data-name=frmRecepcao]';
  await page.locator(recepcao, { hasText: '.: Recepção' }).first().waitFor();
  await page.locator(`${recepcao} [data-name=btnAgendar]`).click();
  await page.locator('.vel-menu div', { hasText: 'Procedimento' }).first().click();
  await settle(page);
}

await test("Dr. Marina is told she may not open the service agenda, and it stays shut", async () => {
  const { page } = await openBrowser({ width: 1400, height: 860 });
  await agendaProcedimento(page, link2);
  const textos = await answerBoxes(page);
  expect(JSON.stringify(textos) === JSON.stringify(['Você não tem permissão para acessar a tela "Agendamento de Serviços"!']),
         'told: ' + JSON.stringify(textos));
  expect((await page.locator(agenda).count()) === 0 || !(await page.locator(agenda).first().isVisible()), 'no agenda');
  expect(await page.locator('[data-name=frmRecepcao]').first().isVisible(), 'back on the reception');
});

await test('the administrator opens it from the same road', async () => {
  const page = await (await otherContext()).newPage();
  await page.setViewportSize({ width: 1400, height: 860 });
  await agendaProcedimento(page, link1);
  await page.locator(agenda, { hasText: '.: Agenda de Serviços' }).first().waitFor();
});

await finish();
