// The professional's day sheet opened from the consulting room in a real browser on
// the embedded demo: Dr. Marina's room on the morning shift, its "Planilha" opens the
// day sheet with her locked in and the shift's hours, and the print lists the sheets
// of her shift only.
// Usage: node planilha_consultorio.e2e.mjs <velantrio program>
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-planilha-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
  // One sheet of today's morning shift and one of the afternoon, both Dr. Marina's.
  sql: "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO) VALUES (95191, 'TEREZA MANHA DIAS', 'F', '1980-02-10', 'T');\n" +
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO) VALUES (95192, 'PAULO TARDE DIAS', 'M', '1975-07-01', 'T');\n" +
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) VALUES (1, 95191, CURRENT_DATE, '08:35', 95191, '001', '001', '0000001');\n" +
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) VALUES (1, 95192, CURRENT_DATE, '14:10', 95192, '001', '001', '0000001');",
});
const { page } = await openBrowser({ width: 1366, height: 860 });
const sala = '[data-name=frmConsultorio]';
const planilha = '[data-name=frmRel_Planilha_Profissional]';
let dia = '';  // the consulting room's day, as the day sheet shows it

await test('the consulting room\'s "Planilha" opens the day sheet of its shift', async () => {
  await page.goto(url);
  const unit = page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first();
  await unit.waitFor();
  await unit.dblclick();
  await page.waitForFunction(() => !document.querySelector('[data-name=frmEscolhe_Unidade]')?.checkVisibility());
  await page.locator('[data-name=menuLateral] .vel-node', { hasText: 'Consultório' }).click();
  await page.locator(sala, { hasText: '.: Consultório' }).first().waitFor();
  await page.$eval(`${sala} [data-name=cbTurno]`, (f) => {
    f.value = '07:00-12:59';
    f.dispatchEvent(new Event('change'));
  });
  await settle(page);
  await page.locator(`${sala} [data-name=btnPlanilha]`).first().click();
  await page.locator(planilha).first().waitFor();
  await settle(page);
  const valor = (n) => page.locator(`${planilha} [data-name=${n}] input`).first().inputValue();
  expect((await valor('edCD_MEDICO')) === '0000001', 'her code: ' + (await valor('edCD_MEDICO')));
  expect(await page.locator(`${planilha} [data-name=edCD_MEDICO] input`).first().isDisabled(), 'locked');
  dia = await valor('edData');
  expect(/^\d\d\/\d\d\/\d{4}$/.test(dia), 'the room\'s day: ' + dia);
  expect((await valor('edHora1')) === '07:00' && (await valor('edHora2')) === '12:59',
         'the shift: ' + (await valor('edHora1')) + '-' + (await valor('edHora2')));
});

await test('the print lists her morning', async () => {
  await page.locator(`${planilha} [data-name=btnImprimir]`).first().click();
  const frame = page.locator('[data-name=frmImpressao] iframe').first();
  await frame.waitFor();
  const r = await page.request.get(new URL(await frame.getAttribute('src'), page.url()).toString());
  const arquivo = join(tempDir('vel-e2e-planilha-pdf-'), 'planilha.pdf');
  writeFileSync(arquivo, await r.body());
  const texto = execFileSync('pdftotext', ['-layout', arquivo, '-']).toString().replace(/\s+/g, ' ');
  for (const t of ['Planilha de Atendimento por Profissional - Data: ' + dia,
                   'Profissional: 0000001-MARINA ALVES PEREIRA Horário: 07:00 às 12:59', '95191 95191 TEREZA MANHA DIAS',
                   'Profissional Responsável:'])
    expect(texto.includes(t), t + ' in ' + texto.slice(0, 900));
  expect(!texto.includes('PAULO TARDE DIAS'), 'the afternoon left out');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
});

await finish();
