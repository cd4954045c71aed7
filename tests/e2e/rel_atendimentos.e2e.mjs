// The attendance and follow-up reports in a real browser on the embedded demo at the
// Centro unit: each opened from its menu entry over the last month and printed into
// the viewer.
// Usage: node rel_atendimentos.e2e.mjs <velantrio program>
import { expect, finish, openBrowser, settle, startServer, tempDir, test, viewerPdf } from './harness.mjs';

const link = await startServer(process.argv[2], {
  pattern: /Início \(usuário 1\): (\S+)/,
  env: { VEL_BANCO_PASTA: tempDir('vel-e2e-db-'), VEL_SERVIDOR_PORTA: '0' },
});
const { page } = await openBrowser({ width: 2400, height: 900 });
const hoje = new Date();
const br = (d) => `${String(d.getDate()).padStart(2, '0')}${String(d.getMonth() + 1).padStart(2, '0')}${d.getFullYear()}`;

async function abre(grupo, item, form) {
  await page.locator('[data-name=pmnTopo] vaadin-menu-bar-button', { hasText: '08. Relatórios' }).click();
  await page.locator('vaadin-menu-bar-item', { hasText: grupo }).first().click();
  await page.locator('vaadin-menu-bar-item', { hasText: item }).first().click();
  await page.locator(`[data-name=${form}] [data-name=btnImprimir]`).waitFor();
  await settle(page);
}

async function data(campo, dias) {
  const d = campo.locator('input');
  await d.fill('');
  await d.pressSequentially(br(new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() + dias)));
  await d.press('Tab');
  await settle(page);
}

// The last 30 days (the form's own date edits), then Imprimir: the viewer shows the
// report's PDF.
async function imprime(form, impressao, antes, datas = ['edData1']) {
  const frm = (name) => page.locator(`[data-name=${form}] [data-name=${name}]`);
  await data(frm(datas[0]), -30);
  if (datas[1]) await data(frm(datas[1]), 0);
  if (antes) await antes(frm);
  await frm('btnImprimir').click();
  await viewerPdf(page, impressao);
  if (await frm('btnCancelar').isVisible()) await frm('btnCancelar').click();
  await settle(page);
}

await test('the Centro unit is chosen', async () => {
  await page.goto(link);
  const unidade = page.locator('[data-name=frmEscolhe_Unidade] [data-name=dbgUnidades] .vel-cell', { hasText: 'UBS CENTRO' });
  await unidade.first().waitFor();
  await unidade.first().dblclick();
  await page.locator('[data-name=pmnTopo]').waitFor();
});

await test('patients by reason of encounter: a reason looked up, every unit', async () => {
  await abre('08.01. Atendimentos', '08.01.22. Pacientes por Motivo/Queixa', 'frmRel_Paciente_CIAP');
  await imprime('frmRel_Paciente_CIAP', 'rpt_rel_doencas', async (frm) => {
    const ciap = frm('dbeCD_SIA_S').locator('input');
    await ciap.fill('K86');
    await ciap.press('Tab');
    await settle(page);
    expect((await frm('lblCD_SIA_S').locator('input').inputValue()) === 'HIPERTENSÃO SEM COMPLICAÇÕES', 'the reason named');
  });
});

await test('the attendances per patient, the plan and specialty summary and the specialty and diagnosis list', async () => {
  await abre('08.11. Pacientes', '08.11.05. Histórico de Atendimentos', 'frmRel_Atendimentos_Paciente');
  await imprime('frmRel_Atendimentos_Paciente', 'rpt_rel_atend_paciente');
  await abre('08.01. Atendimentos', '08.01.15. Resumo de Atendimentos por Convenio', 'frmRel_Resumo_Convenio_Especialidade');
  await imprime('frmRel_Resumo_Convenio_Especialidade', 'rpt_resumo_convenio_especialidade');
  await abre('08.01. Atendimentos', '08.01.06. Relação de Atendimentos por Especialidade e CID',
    'frmRel_Atend_Especialidade_CID');
  await imprime('frmRel_Atend_Especialidade_CID', 'rpt_relacao_especialidade_cid');
});

await test('the anthropometric follow-up: F3 chooses the patient, then the viewer', async () => {
  await abre('08.11. Pacientes', '08.11.06. Acompanhamento Antropométrico', 'frmRel_Acomp_Pressao');
  await imprime('frmRel_Acomp_Pressao', 'rpt_rel_acomp_pressao_arterial', async (frm) => {
    const dlg = '[data-name=frmPesq_Paciente]';
    await frm('edPaciente').locator('input').click();
    await frm('edPaciente').locator('input').press('F3');
    const busca = page.locator(`${dlg} [data-name=edConteudo] input`);
    await busca.waitFor();
    await busca.fill('ANTONIO CARLOS PIMENTEL');
    await busca.press('Enter');
    const celula = `${dlg} [data-name=dbgLista] .vel-cell[data-row="0"][data-col="2"]`;
    await page.waitForFunction((s) => document.querySelector(s)?.textContent, celula);
    await page.locator(celula).dblclick();
    await page.locator(dlg).waitFor({ state: 'detached' });
    await settle(page);
    expect((await frm('edPaciente').locator('input').inputValue()) === '6301', 'the record number chosen');
    expect((await frm('dePaciente').locator('input').inputValue()) === 'ANTONIO CARLOS PIMENTEL', 'the patient named');
  });
});

await test('the pregnant women of the e-SUS complement with the pregnancy ICPC', async () => {
  await abre('08.10. ESUS', '08.10.05. Acompanhamento de Gestantes', 'frmRel_ESUS_Gestantes');
  await imprime('frmRel_ESUS_Gestantes', 'rpt_rel_esus_gestantes', async (frm) => {
    await frm('chCIAP').click();
    await settle(page);
  }, ['edDataDe', 'edDataAte']);
});

await test('the certificate history of a night shift across two days, in the viewer', async () => {
  await abre('08.01. Atendimentos', '08.01.20. Histórico de Atestados', 'frmRel_Historico_Atestados');
  await imprime('frmRel_Historico_Atestados', 'rpt_rel_atestados', async (frm) => {
    await data(frm('edData1'), -10);
    await data(frm('edData2'), -9);
    await frm('edHora1').locator('input').fill('19:00');
    await frm('edHora2').locator('input').fill('06:00');
    await frm('edHora2').locator('input').press('Tab');
    await settle(page);
  });
});

await test('the month by hour of the night shift and the summary by municipality and district', async () => {
  const noite = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 10);
  const meses = ['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro', 'Outubro',
    'Novembro', 'Dezembro'];
  await abre('08.01. Atendimentos', '08.01.17. Resumo de Atendimentos Mensal por Hora', 'frmRel_Resumo_Mensal_Hora');
  const frm = (name) => page.locator(`[data-name=frmRel_Resumo_Mensal_Hora] [data-name=${name}]`);
  await frm('edAno').locator('input').fill(String(noite.getFullYear()));
  await frm('cbMes').click();
  await page.locator('vaadin-combo-box-item', { hasText: meses[noite.getMonth()] }).first().click();
  await settle(page);
  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_atend_mensal_horario');
  await frm('btnCancelar').click();
  await settle(page);
  await abre('08.01. Atendimentos', '08.01.16. Resumo de Atendimentos por Município/Bairro',
    'frmRel_Resumo_Atendimento_Bairro');
  await imprime('frmRel_Resumo_Atendimento_Bairro', 'Atendimento_Municipio_Bairro_Sintetico');
});

await test('the vaccination summary of the year and the active search of the first year', async () => {
  await abre('08.07. Vacinas', '08.07.02. Resumo Anual', 'frmRel_Vacinacao_Anual');
  const anual = (name) => page.locator(`[data-name=frmRel_Vacinacao_Anual] [data-name=${name}]`);
  const ano = new Date(hoje.getFullYear(), hoje.getMonth(), hoje.getDate() - 10).getFullYear();
  await anual('edAno').locator('input').fill(String(ano));
  await anual('edAno').locator('input').press('Tab');
  await settle(page);
  await anual('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_resumo_vacinacao_anual');
  await anual('btnCancelar').click();
  await settle(page);
  await abre('08.10. ESUS', '08.10.06. Vacinação Atrasada ou Não Informada', 'frmRel_Vacinacao_Busca_Ativa');
  const busca = (name) => page.locator(`[data-name=frmRel_Vacinacao_Busca_Ativa] [data-name=${name}]`);
  await busca('cmbFaixa').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'MENORES DE 1 ANO' }).first().click();
  await settle(page);
  await busca('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_proxima_vacina');
  await busca('btnCancelar').click();
  await settle(page);
});

await test('the applied vaccinations of the last month, analytic, and the prescriptions listing', async () => {
  await abre('08.07. Vacinas', '08.07.01. Relação de Vacinas Aplicadas', 'frmRel_Vacinacao');
  await imprime('frmRel_Vacinacao', 'rpt_rel_vacinacao_analitico', null, ['edData1', 'edData2']);
  await abre('08.05. Prescrições', '08.05.01. Listagem', 'frmRel_Prescricoes');
  await imprime('frmRel_Prescricoes', 'rpt_rel_prescricoes', null, ['edData1', 'edData2']);
});

await test('the roster of the current month, in the viewer', async () => {
  await abre('08.04. Agendamentos', '08.04.05. Escala Mensal de Consultas', 'frmRel_Escala_Medica_Agendada');
  const frm = (name) => page.locator(`[data-name=frmRel_Escala_Medica_Agendada] [data-name=${name}]`);
  await frm('btnImprimir').click();
  await viewerPdf(page, 'rpt_rel_agendamento_escala');
  await frm('btnCancelar').click();
  await settle(page);
});

await finish();
