// The complete individual attendance export in a real browser on the embedded demo:
// the hub's layout at "Completa", its list button still opening the simplified
// window, then a per-type run driven through the complete one, whose batch carries
// this month's sheets with their medicines and referrals.
// Usage: node atendimento_individual_completo_esus.e2e.mjs <velantrio program>
import { expect, finish, settle, startDemo, test } from './harness.mjs';
import { abreHubESUS, entradasZip, listaHubESUS, loteHubESUS } from './hub_esus_apoio.mjs';

const { url: link, page } = await startDemo(process.argv[2], 'vel-e2e-db-', { width: 1300, height: 900, downloads: true });
const shot = (n) => process.env.VEL_SHOTS && page.screenshot({ path: `${process.env.VEL_SHOTS}-${n}.png` });
const completa = page.locator('[data-name=frmESUS_XML_FA_Individual_Completa]');

await test('in the complete layout the run sends the sheets with their medicines and referrals', async () => {
  const hub = await abreHubESUS(page, link);
  await hub.locator('[data-name=pgcIntegracao] vaadin-tab').nth(2).click();
  await hub.locator('[data-name=cmbTipo_FAI]').click();
  await page.locator('vaadin-combo-box-item', { hasText: 'Completa (CDS + Receita + Guia)' }).first().click();
  await settle(page);
  await hub.locator('[data-name=pgcIntegracao] vaadin-tab').nth(0).click();

  // The list is the simplified window's, kept for the run.
  const lista = await listaHubESUS(page, hub, 'FAI', 'frmESUS_XML_FA_Individual');
  await lista.locator('[data-name=dbgLista] .vel-cell[data-col="1"]', { hasText: '2347' }).first().waitFor();
  await lista.locator('.vel-close').first().click();
  await lista.waitFor({ state: 'detached' });

  const titulos = completa.getByText('Nº FA', { exact: true }).first().waitFor();
  const { nome, bytes } = await loteHubESUS(page, hub, 'FAI');
  await titulos;
  await shot('gerado');
  expect(/^LOTE_\d{6}_UNIDADE_0000002_ATENDIMENTO_INDIVIDUAL\.zip$/.test(nome), nome);
  const arquivos = Object.fromEntries(entradasZip(bytes).map((e) => [e.nome.slice(8, 18), e.texto]));
  for (const n of ['2341', '2342', '2343', '2347', '2348', '2349'])
    expect(arquivos['000000' + n] !== undefined, n + '\'s file: ' + Object.keys(arquivos));
  const tem = (n, ...trechos) => {
    for (const t of trechos) expect(arquivos['000000' + n].includes(t), n + ' holds ' + t);
  };
  for (const n of ['2347', '2348', '2349'])
    tem(n, '<versao major="5" minor="5" revision="0"/>', '<tipoParticipacaoCidadao>2</tipoParticipacaoCidadao>');
  tem('2347', '<ciaps>ABP020</ciaps>', '<nasfs>1</nasfs>', '<condutas>3</condutas>',
    '<pesoAcompanhamentoNutricional>72.4</pesoAcompanhamentoNutricional>',
    '<alturaAcompanhamentoNutricional>168</alturaAcompanhamentoNutricional>',
    '<codigoCatmat>BR0271098</codigoCatmat>', '<viaAdministracao>14</viaAdministracao>',
    '<dose>Aplicar 2.400.000 UI, dose única, metade em cada glúteo</dose>', '<doseUnica>true</doseUnica>',
    '<especialidade>27</especialidade>', '<hipoteseDiagnosticoCid10>A539</hipoteseDiagnosticoCid10>',
    '<classificacaoRisco>3</classificacaoRisco>');
  tem('2348', '<codigoCatmat>BR0267530</codigoCatmat>', '<doseFrequencia>Manhã</doseFrequencia>',
    '<codigoCatmat>BR0268370</codigoCatmat>', '<usoContinuo>true</usoContinuo>',
    '<duracaoTratamentoMedida>4</duracaoTratamentoMedida>', '<especialidade>6</especialidade>',
    '<hipoteseDiagnosticoCid10>I10</hipoteseDiagnosticoCid10>', '<classificacaoRisco>4</classificacaoRisco>',
    '<especialidade>49</especialidade>');
  expect((arquivos['0000002348'].match(/<encaminhamentos>/g) ?? []).length === 2, 'the request is no referral');
  // A nurse's sheet: no ICD-10 hypothesis, and no CIAP of its own.
  tem('2349', '<doseFrequencia>08</doseFrequencia>', '<doseFrequenciaTipo>2</doseFrequenciaTipo>',
    '<especialidade>49</especialidade>', '<hipoteseDiagnosticoCiap2>A01</hipoteseDiagnosticoCiap2>',
    '<classificacaoRisco>2</classificacaoRisco>');
  expect((arquivos['0000002349'].match(/<medicamentos>/g) ?? []).length === 2, 'gauze has no CATMAT code');
  expect(!arquivos['0000002341'].includes('<emultis>'), 'no support list of the simplified layout');
  await page.waitForFunction(() => document.querySelector('[data-name=frmESUS_XML_Fichas] [data-name=mmLog] textarea')
    ?.value?.includes('gerado com sucesso!'));
});

await finish();
