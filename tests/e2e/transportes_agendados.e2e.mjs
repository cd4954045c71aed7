// The transport bookings of a day in a real browser, on the embedded demo: the month
// agenda opens today's bookings, a booking is made with a companion and replicated
// onto the next two days, its notice opens as a PDF in the viewer, and the agenda
// counts the day again on return.
// Usage: node transportes_agendados.e2e.mjs <velantrio program> [screenshot folder]
import { answerBoxes, expect, finish, openBrowser, settle, startServer, tempDir, test } from './harness.mjs';

const url = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-transportes-agendados-'), VEL_SERVIDOR_PORTA: '0' },
  timeoutMs: 150000,
});
const shots = process.argv[3];
const { page } = await openBrowser({ width: 1366, height: 900 });
const a = '[data-name=frmAgenda_Transportes]';
const f = '[data-name=frmTransportes_Agendados]';
const el = (form, name) => page.locator(`${form} [data-name=${name}]`);
const pad = (n) => String(n).padStart(2, '0');
const dia = (d) => `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
const br = (d) => `${pad(d.getDate())}/${pad(d.getMonth() + 1)}/${d.getFullYear()}`;
const hoje = new Date();
const amanha = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() + 1);
const depois = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() + 2);

async function shot(name) {
  if (shots) await page.screenshot({ path: `${shots}/${name}.png` });
}
async function typeField(form, name, value) {
  const i = el(form, name).locator('input').first();
  await i.fill(value);
  await i.press('Tab');
  await settle(page);
}
// The texts of a day's events on the calendar.
async function eventos(d) {
  return page.locator(`${a} [data-day="${dia(d)}"] [data-ev]`).allTextContents();
}
async function rows() {
  return page.evaluate(() => document.querySelector('[data-name=frmTransportes_Agendados] [data-name=dbgLista] vaadin-grid')?.size ?? -1);
}
// "5 Pessoas" / "1 Paciente" / "Nenhum": the people a day's first count says.
function pessoas(textos) {
  for (const t of textos) {
    const m = /^(\d+) (Pessoas|Paciente|Pacientes)$/.exec(t);
    if (m) return Number(m[1]);
    if (t === 'Nenhum') return 0;
  }
  return -1;
}

let antesHoje = -1, antesAmanha = -1;

await test('the month agenda opens on today and a day clicked opens its bookings', async () => {
  await page.goto(url);
  await page.locator('[data-name=frmEscolhe_Unidade] .vel-cell', { hasText: 'UBS CENTRO' }).first().dblclick();
  await page.waitForFunction(() => document.querySelectorAll('[data-name=pmnTopo] vaadin-menu-bar-button').length > 0);
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '06. Transportes' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: '06.02. Agendamento' }).first().click();
  await page.locator(a, { hasText: '.: Agendamento de Transportes' }).first().waitFor();
  expect((await el(a, 'edCD_UNIDADE').locator('input').inputValue()) === '1', 'the current unit');
  await el(a, 'btnCalendario').click();
  await page.locator(`${a} [data-day="${dia(hoje)}"] [data-ev]`).first().waitFor();
  await settle(page);
  antesHoje = pessoas(await eventos(hoje));
  antesAmanha = amanha.getMonth() === hoje.getMonth() ? pessoas(await eventos(amanha)) : 0;
  expect(antesHoje >= 0 && antesAmanha >= 0, `the counts of today and tomorrow: ${antesHoje} ${antesAmanha}`);
  await shot('agenda');
  await page.locator(`${a} [data-day="${dia(hoje)}"]`).click();
  await page.locator(f, { hasText: '.: Agendamento de Transportes' }).first().waitFor();
  await settle(page);
  const data = await el(f, 'edDia').locator('input').inputValue();
  expect(data === br(hoje), 'the day listed: ' + data);
  expect((await el(f, 'mmFiltros').locator('textarea').inputValue()).startsWith('Unidade: 1-'), 'the filters named');
  await shot('dia');
});

await test('a booking with a companion and two replicas is saved and its notice printed', async () => {
  const antes = await rows();
  await el(f, 'btnIncluir').click();
  await settle(page);
  await typeField(f, 'dbeNMATRICULA', '13');
  await answerBoxes(page, { button: 'btnNao' });  // his bookings ahead, if any: not looked at
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmTransportes_Agendados] [data-name=dbePACIENTE] input')?.value === 'GERALDO PHILIPE QUEIROZ');
  await typeField(f, 'dbeDESTINO', '31');
  await page.waitForFunction(() =>
    document.querySelector('[data-name=frmTransportes_Agendados] [data-name=dbeLUGAR] input')?.value === 'CLÍNICA DE ESPECIALIDADES DO VALE');
  await typeField(f, 'dbeHORA', '09:30');
  await el(f, 'edReplicar').locator('input').fill(`${br(amanha)};${br(depois)};`);
  await el(f, 'pgcAgenda').locator('vaadin-tab', { hasText: 'Viagem/Acompanhantes' }).click();
  await settle(page);
  expect((await el(f, 'dbeCD_VEICULO').locator('input').inputValue()) === '101', 'the default vehicle');
  await typeField(f, 'dbeHORASAIDA', '05:00');
  await el(f, 'sbAco_Incluir').click();
  const busca = page.locator('[data-name=frmPesq_Paciente]');
  await busca.locator('[data-name=edConteudo] input').fill('ROSA MARIA');
  await busca.locator('[data-name=btnPesquisa]').click();
  await busca.locator('[data-name=dbgLista] .vel-cell', { hasText: 'ROSA MARIA ASSUNÇÃO' }).first().dblclick();
  await busca.waitFor({ state: 'hidden' });
  await settle(page);
  await el(f, 'dbgAcompanhantes').locator('.vel-cell', { hasText: 'ROSA MARIA ASSUNÇÃO' }).first().waitFor();
  await shot('reserva');
  await el(f, 'btnSalvar').click();
  const box = page.locator('[data-name=MessageDlg] [data-name=lblMensagem]').last();
  await box.waitFor({ timeout: 30000 });
  expect((await box.textContent()) === 'Deseja imprimir aviso do agendamento para o paciente?', 'the notice question');
  await page.locator('[data-name=MessageDlg] [data-name=btnSim]').last().click();
  const frame = page.locator('[data-name=frmImpressao] iframe[data-name=fmeRelatorio]');
  await frame.waitFor();
  const src = await frame.getAttribute('src');
  expect(src && src.includes('.pdf'), 'the notice in the viewer: ' + src);
  const pdf = await page.request.get(new URL(src, page.url()).href);
  const bytes = await pdf.body();
  expect(bytes.subarray(0, 4).toString() === '%PDF', 'a PDF document');
  await shot('aviso');
  await page.locator('[data-name=frmImpressao] [data-name=btnSair]').click();
  const msgs = await answerBoxes(page);
  expect(msgs.includes('Registro salvo com sucesso!'), 'saved: ' + JSON.stringify(msgs));
  await page.waitForFunction((n) =>
    document.querySelector('[data-name=frmTransportes_Agendados] [data-name=dbgLista] vaadin-grid')?.size === n, antes + 1)
    .catch(() => {});
  expect((await rows()) === antes + 1, `rows ${antes} -> ${await rows()}`);
});

await test('back on the agenda the day and the replicas are counted again', async () => {
  await el(f, 'btnSair').click();
  await page.locator(f).waitFor({ state: 'hidden' });
  await page.waitForFunction(([d, n]) => {
    const t = [...document.querySelectorAll(`[data-name=frmAgenda_Transportes] [data-day="${d}"] [data-ev]`)].map((e) => e.textContent);
    return t.some((x) => x.startsWith(`${n} `));
  }, [dia(hoje), antesHoje + 2]).catch(() => {});
  const agora = await eventos(hoje);
  // The booking and its companion.
  expect(pessoas(agora) === antesHoje + 2, `today ${antesHoje} -> ${JSON.stringify(agora)}`);
  // Tomorrow only while it is in the month shown.
  if (amanha.getMonth() === hoje.getMonth())
    expect(pessoas(await eventos(amanha)) === antesAmanha + 2, `tomorrow ${antesAmanha} -> ${JSON.stringify(await eventos(amanha))}`);
  await shot('agenda-depois');
});

await finish();
