// Browser test of the register of services done at other entities, opened from its
// menu on the embedded demo: Inserir, the patient, place and service by their
// codes, the service's result items in the grid, one result typed, Salvar.
// Usage: node exames_outros.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

const env = { VEL_BANCO_PASTA: tempDir('vel-e2e-exa-'), VEL_SERVIDOR_PORTA: '0' };
const link = await startServer(process.argv[2], { pattern: /Início \(usuário 1\): (\S+)/, env });
const { page } = await openBrowser({ width: 1366, height: 860 });
const form = '[data-name=frmExames_Realizados]';
const field = (name) => page.locator(`${form} [data-name=${name}] input`);

async function type(name, value) {
  await field(name).fill(value);
  await field(name).press('Tab');
}

await test('the register opens from its menu, a service with its results is saved', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '05. Encaminhamentos' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Serviços Realizados em Outras Entidades' }).first().click();
  await page.locator(form).waitFor();
  await page.locator(`${form} [data-name=btnIncluir]`).click();
  await field('dbeNMATRICULA').waitFor();
  await type('dbeNMATRICULA', '1');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmExames_Realizados] [data-name=dbePACIENTE] input')?.value === 'JOÃO BATISTA DOS SANTOS');
  await type('dbeCD_LOCAL', '1');
  await type('dbeCD_SERVICO', '1');
  const item = page.locator(`${form} [data-name=dbgResultado] .vel-cell[data-row="1"][data-col="0"]`);
  await item.waitFor();
  expect((await item.textContent()).trim() === 'HEMOGLOBINA', 'the second item of the blood count');
  await item.click();
  await type('dbeRESULTADO_ITEM', '12,8');
  await page.locator(`${form} [data-name=btnSalvar]`).click();
  const msg = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
  await msg.waitFor();
  expect((await msg.textContent()) === 'Registro salvo com sucesso!', 'saved: ' + (await msg.textContent()));
});

await finish();
