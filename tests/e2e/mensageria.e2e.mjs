// The messaging screen in a real browser on the embedded demo: opened from its menu
// action, the SMS credential typed on the settings screen, two listed patients and a
// send to both through a local HTTPS gateway, then the history.
// Usage: node mensageria.e2e.mjs <velantrio program>
import { execSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:https';
import { join } from 'node:path';
import { expect, finish, openBrowser, startServer, tempDir, test } from './harness.mjs';

// The gateway: a certificate of 127.0.0.1 from a test authority, answering "OK".
const certs = tempDir('vel-e2e-gw-');
writeFileSync(join(certs, 'ext.cnf'), 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n');
execSync(`cd '${certs}' && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 1 -subj '/CN=e2e CA' ` +
         `&& openssl req -newkey rsa:2048 -nodes -keyout gw.key -out gw.csr -subj '/CN=127.0.0.1' ` +
         `&& openssl x509 -req -in gw.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out gw.pem -days 1 -extfile ext.cnf`,
         { stdio: 'ignore' });
const pedidos = [];
const gateway = createServer({ key: readFileSync(join(certs, 'gw.key')), cert: readFileSync(join(certs, 'gw.pem')) },
  (req, res) => { pedidos.push(req.url); res.end('OK'); });
await new Promise((r) => gateway.listen(0, '127.0.0.1', r));

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: {
    VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0',
    VEL_CREDENCIAIS_CHAVE: '3c1f0a9e8b7d6c5f4e3d2c1b0a9f8e7d6c5b4a3f2e1d0c9b8a7f6e5d4c3b2a19',
    VEL_NOTIFICACAO_SMSHTTP: `https://127.0.0.1:${gateway.address().port}`,
    VEL_NOTIFICACAO_ARQUIVOCA: join(certs, 'ca.pem'),
  },
});
const { page } = await openBrowser({ width: 2200, height: 900 });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const input = (name, form = 'frmPaciente_Notificacao') => page.locator(`[data-name=${form}] [data-name=${name}] input`).first();
async function messageBox() {
  const label = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').first();
  await label.waitFor();
  const t = await label.textContent();
  await page.locator('[data-name=MessageDlg] [data-name=btnOk]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=MessageDlg]'));
  return t;
}

await test('the menu action opens the messaging screen', async () => {
  await page.goto(link);
  const cell = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell[data-row="1"][data-col="1"]');
  await cell.waitFor();
  await cell.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '09. Utilitários' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: 'Monitor de Notificações' }).click();
  await page.locator('[data-name=frmPaciente_Notificacao]').waitFor();
  expect(await page.locator('[data-name=frmPaciente_Notificacao]').textContent().then((t) => t.includes('Serviço de Mensageria')),
         'caption');
  await shot('1-aberta');
});

await test('the SMS code is typed on the settings screen and never comes back', async () => {
  await page.locator('[data-name=btnPlanoSMS]').click();
  await page.locator('[data-name=frmNotificacao]').waitFor();
  await input('edConta', 'frmNotificacao').fill('smsvaledoserra');
  await input('edConta', 'frmNotificacao').press('Tab');
  await input('edCodigo', 'frmNotificacao').fill('segredo-demo');
  await input('edCodigo', 'frmNotificacao').press('Tab');
  await shot('2-plano');
  await page.locator('[data-name=btnSalvar]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmNotificacao]')?.checkVisibility());
  await page.locator('[data-name=btnPlanoSMS]').click();
  await page.locator('[data-name=frmNotificacao]').waitFor();
  expect((await input('edCodigo', 'frmNotificacao').inputValue()) === '', 'the stored code is not sent');
  expect(!(await page.content()).includes('segredo-demo'), 'nowhere on the page');
  await page.locator('[data-name=frmNotificacao] [data-name=btnSair]').click();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmNotificacao]')?.checkVisibility());
});

await test('two listed patients get the message by SMS', async () => {
  await page.locator('[data-name=chNMATRICULA]').click();
  await input('edMatriculaDe').fill('1');
  await input('edMatriculaDe').press('Tab');
  await input('edMatriculaAte').fill('2');
  await input('edMatriculaAte').press('Tab');
  await page.locator('[data-name=btnPesquisa]').click();
  await page.locator('[data-name=dbgLista] .vel-cell[data-row="1"][data-col="1"]').waitFor();
  const memo = page.locator('[data-name=mmMensagem] textarea').first();
  await memo.fill('Olá [PACIENTE]! Campanha de vacinação neste sábado na [UNIDADE].');
  await memo.press('Tab');
  await shot('3-lista');
  await page.locator('[data-name=btnEnviar]').click();
  await page.locator('.vel-menu div', { hasText: 'para Todos os Pacientes Listados' }).click();
  const t = await messageBox();
  expect(t === 'Envio concluído: 2 enviada(s), 0 recusada(s) e 0 com falha.', 'counts: ' + t);
  expect(pedidos.length === 2, 'the gateway got two sends: ' + pedidos.length);
  expect(pedidos.every((u) => u.startsWith('/webservices/http.php?metodo=envio&usuario=smsvaledoserra&senha=segredo-demo')),
         'query: ' + pedidos[0]);
});

await test('the history lists the sends of today', async () => {
  await page.locator('[data-name=pgcPrincipal] vaadin-tab', { hasText: 'Histórico' }).click();
  await page.locator('[data-name=btnPesquisaHistorico]').click();
  await page.locator('[data-name=dbgHistorico] .vel-cell[data-row="0"][data-col="1"]').waitFor();
  await shot('4-historico');
  const txt = await page.locator('[data-name=dbgHistorico]').innerText();
  expect(txt.includes('OK'), 'statuses shown');
});

gateway.close();
await finish();
