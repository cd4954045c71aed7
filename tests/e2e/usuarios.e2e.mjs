// The users register in a real browser on the embedded demo: opened from the side
// menu, the nurse's profile removed (her permission tab shows), the demo's PKCS#12
// uploaded and opened with its password, saved, and the holder shown again.
// Usage: node usuarios.e2e.mjs <velantrio program>
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-usuarios-'), VEL_SERVIDOR_PORTA: '0' },
});
// The demo's own certificate file (its password is the demo's), as a user would pick it.
const seed = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../db/seed/main/251_assinaturas.sql'), 'utf8');
const pfx = Buffer.from(/CR_ARQUIVO\)\s*VALUES[\s\S]*?x'([0-9A-F]+)'/.exec(seed)[1], 'hex');
const { page } = await openBrowser({ width: 1400, height: 900 });
const f = '[data-name=frmUsuarios]';
const valor = (nome) => page.$eval(`${f} [data-name=${nome}] input`, (i) => i.value);
const tab = (texto) => page.locator(`${f} vaadin-tab`, { hasText: texto });

await test('a profile removed and a certificate uploaded, saved and shown', async () => {
  await page.goto(link);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  const usuarios = page.locator('[data-name=menuLateral] .vel-node', { hasText: /^\s*Usuários\s*$/ }).first();
  if (!(await usuarios.isVisible())) {
    await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Utilitários' }).first().click();
    await settle(page);
  }
  await usuarios.click();
  await page.locator(f, { hasText: '.: Cadastro de Usuários' }).first().waitFor();
  // Listed at once.
  await page.locator(`${f} [data-name=dbgLista] .vel-cell`, { hasText: 'lucia.rocha' }).first().click();
  await settle(page);
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Cadastro' }).click();
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=dbeNOME] input`)?.value === 'lucia.rocha', f);
  expect(!(await tab('Permissões').isVisible()), 'no permission tab with a profile');

  await page.locator(`${f} [data-name=btnAlterar]`).click();
  await settle(page);
  await page.locator(`${f} [data-name=btnRemoverPerfil]`).click();
  await tab('Permissões').waitFor();

  await tab('Certificação Digital').click();
  await page.locator('input[type=file]').last()
    .setInputFiles({ name: 'certificado.pfx', mimeType: 'application/x-pkcs12', buffer: pfx });
  const prompt = page.locator('[data-name=frmInputSenhaCertificado]');
  await prompt.waitFor();
  await prompt.locator('[data-name=edSenha] input').fill('velantrio');
  await prompt.locator('[data-name=btnOK]').click();
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=dbeCR_NOME_RAZAO] input`)?.value === 'MARINA ALVES PEREIRA', f);

  await page.locator(`${f} [data-name=btnSalvar]`).click();
  const textos = await answerBoxes(page);
  expect(textos.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(textos));
  // The list back on her row: the holder read from the database.
  await page.locator(`${f} [data-name=pgcPrincipal] vaadin-tab`, { hasText: 'Cadastro' }).click();
  await tab('Certificação Digital').click();
  await page.waitForFunction((s) => document.querySelector(`${s} [data-name=dbeCR_NOME_RAZAO] input`)?.value === 'MARINA ALVES PEREIRA', f);
  expect((await valor('dbeCR_VENCIMENTO')).length === 19, 'the expiry with its time');
  expect(await tab('Permissões').isVisible(), 'the permission tab without her profile');
});

await finish();
