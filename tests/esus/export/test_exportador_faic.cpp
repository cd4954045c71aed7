// The complete individual attendance export through its window on the embedded
// database: two sheets' files byte for byte against files written by hand, the
// structure of every file, the sheet left out, the send history after the zip and
// the rejected sheet complete again, the hub's batch, and the window's list; a
// sheet with three prescription items and two referrals byte for byte, and the
// sheets whose items cannot be read left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>

#include "esus/export/apoio_teste_esus.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"
#include "esus/export/u_dadotransporte.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// A pregnant woman at 09:30 of 10/05/2024: an infection flag, the support conduct,
// support given, 72.4 kg and 1.68 m, an exam pair and a procedure.
constexpr const char* kGestanteFAIC =
    R"(    <uuidDadoSerializado>2765432-0000088101-FDAI-0000-0000-0000000001</uuidDadoSerializado>
    <tipoDadoSerializado>4</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000007</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoIndividualMasterTransport>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>796030824628194</profissionalCNS>
                <cboCodigo_2002>225125</cboCodigo_2002>
                <cnes>2765432</cnes>
                <ine>0000000007</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1715385600000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosIndividuais>
            <numeroProntuario>1099201</numeroProntuario>
            <cnsCidadao>700000000099201</cnsCidadao>
            <dataNascimento>490752000000</dataNascimento>
            <localDeAtendimento>1</localDeAtendimento>
            <sexo>1</sexo>
            <turno>1</turno>
            <tipoAtendimento>2</tipoAtendimento>
            <pesoAcompanhamentoNutricional>72.4</pesoAcompanhamentoNutricional>
            <alturaAcompanhamentoNutricional>168</alturaAcompanhamentoNutricional>
            <dumDaGestante>1704153600000</dumDaGestante>
            <idadeGestacional>18</idadeGestacional>
            <problemaCondicaoAvaliada>
                <ciaps>ABP020</ciaps>
                <cid10>A539</cid10>
            </problemaCondicaoAvaliada>
            <exame>
                <codigoExame>ABEX019</codigoExame>
                <solicitadoAvaliado>S</solicitadoAvaliado>
                <solicitadoAvaliado>A</solicitadoAvaliado>
            </exame>
            <exame>
                <codigoExame>0214010074</codigoExame>
                <solicitadoAvaliado>A</solicitadoAvaliado>
            </exame>
            <vacinaEmDia>true</vacinaEmDia>
            <ficouEmObservacao>false</ficouEmObservacao>
            <nasfs>1</nasfs>
            <condutas>1</condutas>
            <condutas>3</condutas>
            <stGravidezPlanejada>false</stGravidezPlanejada>
            <nuGestasPrevias>2</nuGestasPrevias>
            <nuPartos>1</nuPartos>
            <dataHoraInicialAtendimento>1715344200000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1715344200000</dataHoraFinalAtendimento>
            <tipoParticipacaoCidadao>2</tipoParticipacaoCidadao>
            <tipoParticipacaoProfissionalConvidado>2</tipoParticipacaoProfissionalConvidado>
        </atendimentosIndividuais>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuidFicha>2765432-0000088101-FDAI-0000-0000-0000000001</uuidFicha>
    </ns4:fichaAtendimentoIndividualMasterTransport>
)";

// A man born before 1970, rejected before ("X"), at 19:00 of 12/05/2024 by the
// other professional: hypertension by its CIAP with the flag "N", another CIAP,
// equal CIDs, the default conduct.
constexpr const char* kHipertensoFAIC =
    R"(    <uuidDadoSerializado>2765432-0000088102-FDAI-0000-0000-0000000001</uuidDadoSerializado>
    <tipoDadoSerializado>4</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0001234583</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoIndividualMasterTransport>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>737215901092815</profissionalCNS>
                <cboCodigo_2002>223505</cboCodigo_2002>
                <cnes>2765432</cnes>
                <ine>0001234583</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1715558400000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosIndividuais>
            <numeroProntuario>1099202</numeroProntuario>
            <cnsCidadao>700000000099202</cnsCidadao>
            <dataNascimento>-309139200000</dataNascimento>
            <localDeAtendimento>3</localDeAtendimento>
            <sexo>0</sexo>
            <turno>3</turno>
            <tipoAtendimento>6</tipoAtendimento>
            <pesoAcompanhamentoNutricional>81</pesoAcompanhamentoNutricional>
            <problemaCondicaoAvaliada>
                <ciaps>ABP005</ciaps>
                <outroCiap2>K87</outroCiap2>
                <cid10>I10</cid10>
            </problemaCondicaoAvaliada>
            <condutas>9</condutas>
            <dataHoraInicialAtendimento>1715551200000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1715551200000</dataHoraFinalAtendimento>
            <tipoParticipacaoCidadao>2</tipoParticipacaoCidadao>
            <tipoParticipacaoProfissionalConvidado>2</tipoParticipacaoProfissionalConvidado>
        </atendimentosIndividuais>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuidFicha>2765432-0000088102-FDAI-0000-0000-0000000001</uuidFicha>
    </ns4:fichaAtendimentoIndividualMasterTransport>
)";

// Fixture of the complete export, with three sheets in May 2024: 88101 and 88102 can be exported
// and 88103 cannot. As in the simplified fixture, m must come before c, which is built on it. The
// zone is held by the member fuso here, so there is no TearDown.
struct ExportadorFAIC : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  // The date lies inside the period that Maio returns. The history stamps expected below repeat
  // this date and hour to the second.
  TestClock relogio{EncodeDate(2024, 5, 20) + EncodeTime(10, 0, 5)};
  ConfiguracaoTesteESUS configuracao;
  // The expected times depend on this zone: 09:30 of 10/05/2024 is written as 1715344200000, which
  // is 12:30 UTC.
  FusoHorarioTeste fuso{"America/Sao_Paulo"};
  // The session's cache folder, filled at the end of SetUp; the written XML files are read back
  // from it and compared with the zip.
  fs::path pasta;

  void SetUp() override {
    con.DatabaseName = m.dbs.main;
    // Lot numbers are expected to start at 1, as in the line "Criando lote 1...", so this precedes
    // any export.
    con.ExecuteDirect(kSemLotesEnviados);
    // Sets the INE that sheet 88101 must show. The professional of sheet 88102 keeps 0001234583,
    // so the two files prove that the INE follows the professional.
    con.ExecuteDirect("UPDATE UNIDADE_PROF_ESPEC SET INE = '0000000007' WHERE CD_UNIDADE = 1 AND CD_MEDICO = '0000001'");
    // K86 is one of the codes that the layout has its own problem code for: as CD_CIAP1 of a
    // sheet, 911 comes out as ciaps ABP005 and not as K86.
    con.ExecuteDirect("INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (911, 'K86', 'HIPERTENSAO SEM COMPLICACOES')");
    // K87 is written as it stands, in outroCiap2, beside the ABP005 that key 911 gives. Sheet
    // 88102 uses both keys to show the two paths at once.
    con.ExecuteDirect("INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (912, 'K87', 'HIPERTENSAO COM COMPLICACOES')");
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, MICROAREA, "
        "FAMILIA) VALUES ";
    // FAMILIA rises from 0001 to 0003 over the three patients, in step with the sheet numbers, so
    // the expected order of files is 88101 and then 88102.
    con.ExecuteDirect(std::string(pac) +
                      "(99201, 'ANA GESTANTE', 'F', '1985-07-20', '700000000099201', '123.456.789-09', '92', '0092', "
                      "'21', '0001')");
    // Born before 1970, so the date is a negative number of milliseconds: 15/03/1960 becomes
    // -309139200000, midnight UTC of the day after. A conversion that allows no negative times
    // would break here.
    con.ExecuteDirect(std::string(pac) +
                      "(99202, 'OSVALDO HIPERTENSO', 'M', '1960-03-15', '700000000099202', NULL, '92', '0092', '21', "
                      "'0002')");
    // The missing birth date is the one reason given for leaving sheet 88103 out. The search still
    // lists the sheet, as the date is checked during the export.
    con.ExecuteDirect(std::string(pac) +
                      "(99203, 'SEM NASCIMENTO', 'F', NULL, '700000000099203', NULL, '92', '0092', '21', '0003')");
    const char* ficha =
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
        "FLG_ESUS, PESO, ESTATURA, FLG_OBSERVACAO) VALUES ";
    // The height 1.68 is taken as metres and written as 168, and the weight 72.4 is written
    // unchanged.
    con.ExecuteDirect(std::string(ficha) +
                      "(1, 88101, '003', '2024-05-10', '09:30', 99201, '0000001', '001', 'S', 72.4, "
                      "1.68, 'N')");
    // A height of 12 is neither plausible metres nor centimetres, and the expected file has no
    // height element for it, while the weight 81 is still written. The flag "X" marks a sheet
    // rejected earlier, which is exported again and must end as "S".
    con.ExecuteDirect(std::string(ficha) +
                      "(1, 88102, '013', '2024-05-12', '19:00', 99202, '0000002', '002', 'X', 81, "
                      "12, NULL)");
    con.ExecuteDirect(std::string(ficha) +
                      "(1, 88103, '003', '2024-05-13', '10:00', 99203, '0000001', '001', 'S', NULL, "
                      "NULL, NULL)");
    // The syphilis flags S and A become one exame with both values. ESUS_NASF_DIAGNOST gives nasfs
    // 1, FLG_COND_RET_AGENDADO gives condutas 1 and FLG_COND_AGE_NASF gives condutas 3. An 'N' in
    // FLG_GEST_PLAN is written as false, which differs from a NULL: sheet 88102 has no such
    // element. One earlier birth gives nuPartos 1, where a zero in the simplified test gives
    // nothing.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, ESUS_DUM, "
        "ESUS_SEM_GESTACAO, FLG_GEST_PLAN, QTD_GEST_PREV, QTD_PART_PREV, CD_CID, FLG_PROB_DST, FLG_PROB_BERIBERI, "
        "ESUS_S_SIFILIS, ESUS_A_SIFILIS, ESUS_FLG_VACINA_OK, ESUS_NASF_DIAGNOST, FLG_COND_RET_AGENDADO, "
        "FLG_COND_AGE_NASF) VALUES (1, 88101, '1', 'A', '2024-01-01', 18, 'N', 2, 1, 'A53.9', 'S', 'S', 'S', 'S', "
        "'S', 'S', 'S', 'S')");
    // Evaluated but not requested, so this exame has the single value A and stands under the
    // procedure's own code.
    con.ExecuteDirect(
        "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO, FLG_AVALIADO) VALUES (1, 88101, "
        "'0214010074', 'N', 'S')");
    // Both CIDs are I10, and the file holds it once: a repeated code is dropped.
    // FLG_PROB_HIPERTENSAO is 'N', yet ABP005 is expected, because the CIAP K86 is enough to bring
    // it in. Origin 'U' becomes tipoAtendimento 6, and with no conduct flag the file gets condutas
    // 9.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CIAP1, CD_CIAP2, CD_CID, "
        "CD_CID2, FLG_PROB_HIPERTENSAO) VALUES (1, 88102, '3', 'U', 911, 912, 'I10', 'I10', 'N')");
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }

  // Fills the filters in their order: first day, last day, professional, unsent only, complete
  // only. The empty professional means no restriction.
  static TFiltrosESUS Maio(bool somenteNaoEnviadas) {
    return {EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), "", somenteNaoEnviadas, true};
  }
  // Runs the window from filters to finished export. Without a hub the window numbers the lot,
  // packs it and offers the zip; with one, it hands the files to the caller's object, which must
  // therefore live until the caller has read it.
  void Exporta(bool somenteNaoEnviadas, TExportacaoESUS* hub = nullptr) {
    c->Run([&] {
      TfrmESUS_XML_FA_Individual_Completa& f = frmESUS_XML_FA_Individual_Completa();
      f.RecebeFiltros(Maio(somenteNaoEnviadas));
      // Exportacao and Lote go together: a hub run takes its lot number from outside, and 77 is
      // easy to tell from the 1 that the window would give itself.
      if (hub) {
        f.Exportacao = hub;
        f.Lote = 77;
      }
      // Tag is set before ShowModal, which looks at it to export at once instead of waiting for a
      // click.
      f.Tag = 1;
      f.ShowModal();
    });
  }
  std::string Marcas(int ficha) { return MarcasFichaTesteESUS(m.dbs.main, 1, ficha); }
};

TEST_F(ExportadorFAIC, TwoSheetsByteForByteThenTheHistory) {
  Exporta(true);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Individual_Completa");
  // The expected log fixes the order of the steps too: the refusal comes while the sheets are
  // being written, before the packing starts.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nNão exportado: ficha 88103 (SEM NASCIMENTO) - sem data de "
            "nascimento\r\nCompactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  // The zip has the same name as the one from the simplified window, and its entries also carry
  // FDAI, so names do not tell the two exports apart.
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_INDIVIDUAL.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 2u);
  const std::pair<const char*, const char*> esperados[] = {
      {"2765432-0000088101-FDAI-0000-0000-0000000001", kGestanteFAIC},
      {"2765432-0000088102-FDAI-0000-0000-0000000001", kHipertensoFAIC}};
  // Order matters as well as content, since entry i is compared with expected sheet i.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(e[i].first, std::string(esperados[i].first) + ".esus.xml");
    // The tail carries version 5, 5 and 0, where the simplified export carries 5, 6 and 4.
    EXPECT_EQ(e[i].second, ArquivoTesteESUS(InicioTesteESUS("/fichaatendimentoindividualmaster") + esperados[i].second +
                                            FimTesteESUS(" - FAI", 5, 5, 0)))
        << e[i].first;
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
    // Checks the text against the description of the complete layout, not the simplified one. It
    // returns the list of faults, so a failure prints them.
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), e[i].second), std::vector<std::string>{}) << e[i].first;
  }
  // After the zip: the history, and the rejected sheet complete again.
  EXPECT_EQ(Marcas(88101), "2024-05-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(88102), "2024-05-20 10:00:05.0000 - S");
  // No date, hour or count: a sheet that was left out gets no history and keeps its flag.
  EXPECT_EQ(Marcas(88103), "- - - S");
  // Raises the event of the window's closing timer by hand instead of waiting for it, before the
  // window is shown a second time.
  c->Post("tmFechar", "timer", Json::object());

  // Again over the sent ones: the same names, the send counted.
  SetTestClock(EncodeDate(2024, 5, 21) + EncodeTime(7, 30, 0));
  // Sheets 88101 and 88102 have a history by now, so the unsent-only filter has to be off for them
  // to come back.
  Exporta(false);
  // The session keeps the first zip at index 0, so this run's zip is at index 1.
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 2u);
  EXPECT_EQ(e2[0].first, e[0].first);
  // The row is updated rather than added to: the new date and hour replace the old ones, and ENVIO
  // goes from empty to 1.
  EXPECT_EQ(Marcas(88101), "2024-05-21 07:30:00.0000 1 S");
}

// Three items with a CATMAT code (continuous by period, a single dose, by interval
// for an undetermined time) and one without; a referral by occupation with its
// CID and risk, one by its type's code with the sheet's CIAP; a request.
constexpr const char* kItensFAIC =
    R"(    <uuidDadoSerializado>2765432-0000088104-FDAI-0000-0000-0000000001</uuidDadoSerializado>
    <tipoDadoSerializado>4</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000007</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:fichaAtendimentoIndividualMasterTransport>
        <headerTransport>
            <lotacaoFormPrincipal>
                <profissionalCNS>796030824628194</profissionalCNS>
                <cboCodigo_2002>225125</cboCodigo_2002>
                <cnes>2765432</cnes>
                <ine>0000000007</ine>
            </lotacaoFormPrincipal>
            <dataAtendimento>1715731200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
        <atendimentosIndividuais>
            <numeroProntuario>1099204</numeroProntuario>
            <cnsCidadao>700000000099204</cnsCidadao>
            <dataNascimento>319075200000</dataNascimento>
            <localDeAtendimento>1</localDeAtendimento>
            <sexo>1</sexo>
            <turno>1</turno>
            <tipoAtendimento>1</tipoAtendimento>
            <problemaCondicaoAvaliada>
                <ciaps>ABP005</ciaps>
                <cid10>I10</cid10>
            </problemaCondicaoAvaliada>
            <condutas>9</condutas>
            <dataHoraInicialAtendimento>1715684400000</dataHoraInicialAtendimento>
            <dataHoraFinalAtendimento>1715684400000</dataHoraFinalAtendimento>
            <medicamentos>
                <codigoCatmat>BR0267530</codigoCatmat>
                <viaAdministracao>0</viaAdministracao>
                <dose>1 comprimido pela manhã, em jejum</dose>
                <doseUnica>false</doseUnica>
                <usoContinuo>true</usoContinuo>
                <doseFrequenciaTipo>1</doseFrequenciaTipo>
                <doseFrequencia>Manhã</doseFrequencia>
                <doseFrequenciaQuantidade>1</doseFrequenciaQuantidade>
                <doseFrequenciaUnidadeMedida>1</doseFrequenciaUnidadeMedida>
                <dtInicioTratamento>1715731200000</dtInicioTratamento>
                <duracaoTratamento>30</duracaoTratamento>
                <duracaoTratamentoMedida>1</duracaoTratamentoMedida>
                <quantidadeReceitada>30</quantidadeReceitada>
            </medicamentos>
            <medicamentos>
                <codigoCatmat>BR0271098</codigoCatmat>
                <viaAdministracao>14</viaAdministracao>
                <dose>Aplicar dose única</dose>
                <doseUnica>true</doseUnica>
                <usoContinuo>false</usoContinuo>
                <dtInicioTratamento>1715731200000</dtInicioTratamento>
                <quantidadeReceitada>1</quantidadeReceitada>
            </medicamentos>
            <medicamentos>
                <codigoCatmat>BR0268237</codigoCatmat>
                <viaAdministracao>6</viaAdministracao>
                <dose>Aplicar de 8 em 8 horas</dose>
                <doseUnica>false</doseUnica>
                <usoContinuo>false</usoContinuo>
                <doseFrequenciaTipo>3</doseFrequenciaTipo>
                <doseFrequencia>08</doseFrequencia>
                <dtInicioTratamento>1715731200000</dtInicioTratamento>
                <duracaoTratamentoMedida>4</duracaoTratamentoMedida>
                <quantidadeReceitada>2</quantidadeReceitada>
            </medicamentos>
            <encaminhamentos>
                <especialidade>6</especialidade>
                <hipoteseDiagnosticoCid10>I109</hipoteseDiagnosticoCid10>
                <classificacaoRisco>2</classificacaoRisco>
            </encaminhamentos>
            <encaminhamentos>
                <especialidade>49</especialidade>
                <hipoteseDiagnosticoCiap2>K86</hipoteseDiagnosticoCiap2>
                <classificacaoRisco>3</classificacaoRisco>
            </encaminhamentos>
            <tipoParticipacaoCidadao>2</tipoParticipacaoCidadao>
            <tipoParticipacaoProfissionalConvidado>2</tipoParticipacaoProfissionalConvidado>
        </atendimentosIndividuais>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuidFicha>2765432-0000088104-FDAI-0000-0000-0000000001</uuidFicha>
    </ns4:fichaAtendimentoIndividualMasterTransport>
)";

// Sheet 88104 must match byte for byte, 88105 has a referral that cannot be read, and 88106 has a
// medicine that cannot be read. The two failures have different reach: a bad referral leaves the
// whole sheet out, a bad medicine drops just that medicine.
TEST_F(ExportadorFAIC, MedicinesAndReferralsByteForByte) {
  // The earlier sheets sent already.
  for (int f : {88101, 88102, 88103})
    con.ExecuteDirect("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, " + std::to_string(f) +
                      ", '2024-05-15', '08:00:00')");
  // All three new sheets belong to this patient, so the order among them does not depend on the
  // family.
  con.ExecuteDirect(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, SEGMENTO, AREA, MICROAREA, FAMILIA) "
      "VALUES (99204, 'JOANA RECEITADA', 'F', '1980-02-10', '700000000099204', '92', '0092', '21', '0004')");
  // The day comes from the sheet number: 88104 - 88090 gives 14, so the sheets fall on the 14th,
  // 15th and 16th of May. The result must keep two digits to form a valid date.
  for (int f : {88104, 88105, 88106}) {
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
        "FLG_ESUS) VALUES (1, " +
        std::to_string(f) + ", '003', '2024-05-" + std::to_string(f - 88090) + "', '08:00', 99204, '0000001', '001', 'S')");
    // CIAP 911 is the K86 from SetUp. It gives ABP005 as the sheet's problem, and it also serves
    // as the diagnosis of a referral that has none of its own.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_TIPO_ORIGEM, CD_CIAP1, CD_CID) VALUES "
        "(1, " +
        std::to_string(f) + ", '1', 'P', 911, 'I10')");
    // The prescription takes the number of its sheet, so the items below can name 88104 or 88106
    // directly. Sheet 88105 gets a prescription without items.
    con.ExecuteDirect("INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA) VALUES (1, 2024, " +
                      std::to_string(f) + ", " + std::to_string(f) + ", 99204)");
  }
  // One statement to a line, as the loop below cuts at line ends. Item 1 has frequency 'P' and
  // turn 'M', giving type 1 and "Manhã"; item 2 has no frequency and counts as a single dose; item
  // 3 has 'I' with '08', giving type 3 and no duration. Item 4 has no CATMAT code and is missing
  // from the file. Referral 98101 gets speciality 6 by way of its CD_CBO, 98102 takes 49 from its
  // type, and 98103 is skipped because its type is 'S', not 'E'.
  const char* lista = R"(
INSERT INTO APLICACAO_MEDICACAO (CD_APLICACAO, DE_APLICACAO) VALUES (91, 'Dermatológica');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, CD_CATMAT_ESUS) VALUES ('T9001', 'HIDROCLOROTIAZIDA 25 MG', 'CP', 'BR0267530');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, CD_CATMAT_ESUS) VALUES ('T9002', 'CREME DE UREIA', 'BG', 'BR0268237');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('T9003', 'ALGODÃO', 'PC');
INSERT INTO CADEST_OUTROS (CD_MEDICAMENTO, DISC1, UNID1, CD_CATMAT_ESUS) VALUES (9001, 'BENZILPENICILINA BENZATINA', 'FA', 'BR0271098');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO, FLG_CONTINUO, DOSE, FLG_FREQUENCIA, FLG_TURNO, PERIODO, TRATAMENTO, FLG_TRATAMENTO) VALUES (1, 2024, 88104, 1, 'T9001', 30, '1 comprimido pela manhã, em jejum', 1, 'S', '1', 'P', 'M', 1, 30, 'D');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CD_MEDICAMENTO, QTD, POSOLOGIA, CD_APLICACAO, DOSE) VALUES (1, 2024, 88104, 2, 9001, 1, 'Aplicar dose única', 2, '1');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO, DOSE, FLG_FREQUENCIA, FLG_INTERVALO, FLG_TRATAMENTO) VALUES (1, 2024, 88104, 3, 'T9002', 2, 'Aplicar de 8 em 8 horas', 91, '1', 'I', '08', 'I');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, DOSE) VALUES (1, 2024, 88104, 4, 'T9003', 1, 'Curativo', '1');
INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, DOSE) VALUES (1, 2024, 88106, 1, 'T9001', 10, 'Meio comprimido', '1/2');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO) VALUES (971, 'CONSULTA EM CARDIOLOGIA', 'E');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_TIPO_ESUS) VALUES (972, 'CONSULTA EM UROLOGIA', 'E', '49');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_TIPO_ESUS) VALUES (973, 'EXAMES', 'S', '06');
INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_TIPO_ESUS) VALUES (974, 'CÓDIGO ERRADO', 'E', 'AB');
INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA, FLG_RISCO_ESUS) VALUES ('9B', 'URGÊNCIA', '2');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO, CD_CID, CD_ENCA_TIPO_VAGA) VALUES (98101, 971, 1, 88104, 99204, '2024-05-14', '225120', 'I10.9', '9B');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA) VALUES (98102, 972, 1, 88104, 99204, '2024-05-14');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA, CD_CBO) VALUES (98103, 973, 1, 88104, 99204, '2024-05-14', '225120');
INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, NMATRICULA, DT_GUIA_ENCA) VALUES (98104, 974, 1, 88105, 99204, '2024-05-15');
)";
  // Splits the text at line ends without copying it. The text begins and ends with a line break,
  // which gives an empty first and last piece, and these must not reach the database.
  for (std::string_view l : std::views::split(std::string_view(lista), '\n') |
                                std::views::transform([](auto r) { return std::string_view(r.begin(), r.end()); }))
    if (!l.empty()) con.ExecuteDirect(std::string(l));
  Exporta(true);
  // A line about a medicine also names the medicine, because it concerns that item alone. Both
  // texts quote the value found, so that it can be corrected in the record.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nNão exportado: ficha 88105 (JOANA RECEITADA) - FLG_TIPO_ESUS "
            "não é um número: 'AB'\r\nNão exportado: ficha 88106 (JOANA RECEITADA), medicamento HIDROCLOROTIAZIDA "
            "25 MG - DOSE não é um número: '1/2'\r\nCompactando o lote...\r\nLote 1 gerado com sucesso!");
  const auto e = Entradas(c->DownloadBytes(0));
  // Sheet 88105 is the missing one. Sheet 88106 is present although its medicine has a line in the
  // log.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].first, "2765432-0000088104-FDAI-0000-0000-0000000001.esus.xml");
  // The second referral shows the fallbacks: without a CID of its own it carries the sheet's CIAP
  // K86, and without a kind of vacancy it gets risk 3. The first one has I109 from its own CID and
  // risk 2 from the kind '9B'.
  EXPECT_EQ(e[0].second, ArquivoTesteESUS(InicioTesteESUS("/fichaatendimentoindividualmaster") + kItensFAIC +
                                          FimTesteESUS(" - FAI", 5, 5, 0)));
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), e[0].second), std::vector<std::string>{});
  // Half a tablet: the attendance goes without that line.
  EXPECT_EQ(e[1].first, "2765432-0000088106-FDAI-0000-0000-0000000001.esus.xml");
  EXPECT_EQ(e[1].second.find("<medicamentos>"), std::string::npos);
  // The rest of the attendance is still written, with the default conduct 9.
  EXPECT_NE(e[1].second.find("<condutas>9</condutas>"), std::string::npos);
  EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_FAIC(), e[1].second), std::vector<std::string>{});
  EXPECT_EQ(Marcas(88104), "2024-05-20 10:00:05.0000 - S");
  EXPECT_EQ(Marcas(88105), "- - - S");  // left out: neither written nor marked
  // The sheet counts as sent even though one medicine was dropped, so a search for unsent sheets
  // will not bring it back once the dose is corrected.
  EXPECT_EQ(Marcas(88106), "2024-05-20 10:00:05.0000 - S");
  c->Run([] {
    // The period's items with a CATMAT code, read once for the run.
    EXPECT_EQ(frmESUS_XML_FA_Individual_Completa().cdsMedicamentos.RecordCount(), 4);
  });
}

// One sheet, one last menstruation: through the window's own search and through the
// hub's kept list, which the simplified window's list fills.
TEST_F(ExportadorFAIC, OneLastMenstruationThroughEitherList) {
  const std::string dum = "<dumDaGestante>1704153600000</dumDaGestante>";  // 02/01/2024, the day after
  Exporta(true);
  const auto proprio = Entradas(c->DownloadBytes(0));
  // Stops the test here when the zip is empty, as the next line takes its first entry.
  ASSERT_FALSE(proprio.empty());
  EXPECT_NE(proprio[0].second.find(dum), std::string::npos);
  // Closes the first run's window before other windows are opened in the same session.
  c->Post("tmFechar", "timer", Json::object());

  // Stays outside Run because it is filled in one call and read by the window in a later one.
  TClientDataSet mantida(nullptr, "cdsFAI");
  c->Run([&] {
    TfrmESUS_XML_FA_Individual& s = frmESUS_XML_FA_Individual();
    // The export above has already marked sheet 88101 as sent, so a filter for unsent sheets would
    // leave it out of this list.
    s.RecebeFiltros(Maio(false));
    // Tag 2 fills the list without exporting: the data set is ready after ShowModal and no zip is
    // offered, so the next download still has index 1.
    s.Tag = 2;
    s.ShowModal();
  });
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_FA_Individual");
  // The list is taken while the simplified window is still open; the next step closes it.
  c->Run([&] { mantida.SetData(frmESUS_XML_FA_Individual().cdsLista.Data()); });
  c->CloseForm("frmESUS_XML_FA_Individual");
  c->Run([&] {
    TfrmESUS_XML_FA_Individual_Completa& f = frmESUS_XML_FA_Individual_Completa();
    // No filters are passed this time: the window works from the list it is handed instead of
    // searching. The fields it needs, ESUS_DUM among them, therefore have to be present in the
    // simplified window's list.
    f.ListaMantida = &mantida;
    f.Tag = 1;
    f.ShowModal();
  });
  const auto hub = Entradas(c->DownloadBytes(1));
  ASSERT_FALSE(hub.empty());
  // Same first sheet under the same name, so the two dates compared belong to one attendance.
  EXPECT_EQ(hub[0].first, proprio[0].first);
  EXPECT_NE(hub[0].second.find(dum), std::string::npos);
}

// The complete layout leaves out a sheet whose professional has no card, naming him.
TEST_F(ExportadorFAIC, AProfessionalWithoutACardLeavesTheSheetOut) {
  // Professional 0000002 signs sheet 88102 alone, so 88101 must still be exported.
  con.ExecuteDirect("UPDATE CADMEDICO SET CNS = NULL WHERE CD_MEDICO = '0000002'");
  // Read from the database, so the expected line holds whatever name the test data has.
  const std::string nome = test::Um(m.dbs, "SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000002'");
  Exporta(true);
  // Searches for one line instead of comparing the whole log, which also holds the refusal of
  // sheet 88103. The log is printed if the line is not there.
  EXPECT_NE(c->Text("mmLog").find("Não exportado: ficha 88102 (OSVALDO HIPERTENSO) - o profissional " + nome +
                                  " não tem CNS cadastrado\r\n"),
            std::string::npos)
      << c->Text("mmLog");
  const auto e = Entradas(c->DownloadBytes(0));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].first, "2765432-0000088101-FDAI-0000-0000-0000000001.esus.xml");
  // The earlier "X" stays and no history appears: a sheet left out is not turned back into "S".
  EXPECT_EQ(Marcas(88102), "- - - X");
}

// In the hub's single batch: the files handed over, the marks left to the hub.
TEST_F(ExportadorFAIC, TheHubsBatch) {
  TExportacaoESUS hub;
  // The call returns with the window still open, so its log can be read. The object hub keeps the
  // file paths and the pending marks.
  Exporta(true, &hub);
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: ficha 88103 (SEM NASCIMENTO) - sem data de nascimento\r\n2 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  // Checked before the first path is opened. Sheet 88103 is not handed over, so the hub gets two
  // files for three sheets found.
  ASSERT_EQ(hub.Arquivos.size(), 2u);
  const std::string texto = LeArquivo(hub.Arquivos[0]);
  EXPECT_NE(texto.find("<numLote>77</numLote>"), std::string::npos);
  // A hub file carries the version of the complete layout, the same one as in a zip of its own.
  EXPECT_NE(texto.find("<versao major=\"5\" minor=\"5\" revision=\"0\"/>"), std::string::npos);
  EXPECT_EQ(Marcas(88102), "- - - X");
  // Before this call sheet 88102 is still "X". The marks take effect here, when the caller decides
  // to write them.
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(88102), "2024-05-20 10:00:05.0000 - S");
}

// On its own: the columns, the list with the rejected sheet, the complement's own
// last menstruation; no period asks for one.
TEST_F(ExportadorFAIC, TheWindowOnItsOwn) {
  c->Run([&] {
    TfrmESUS_XML_FA_Individual_Completa& f = frmESUS_XML_FA_Individual_Completa();
    // Tag is not set, so the window opens with its filters and waits. The search runs at the click
    // below.
    f.RecebeFiltros(Maio(true));
    f.ShowModal();
  });
  EXPECT_TRUE(c->Checked("cbSomenteOk"));
  c->Click("btnPesquisa");
  // Sheet 88103 is among the three, although the export would refuse it for the missing birth
  // date.
  EXPECT_EQ(c->Text("lbTotal"), "3 Ficha(s) de Atendimento Encontrada(s)");
  std::vector<std::string> titulos;
  // Takes the titles from the properties sent to the client, with an empty text for a column
  // without one, so a missing title shows up in the comparison.
  for (const Json& col : c->Get("dbgLista").props["cols"]) titulos.push_back(col.value("t", ""));
  // Comparing the whole list fixes the order and number of the columns, not just their presence.
  EXPECT_EQ(titulos, (std::vector<std::string>{"Enviar", "Nº FA", "Tipo", "Data", "Paciente", "OK", "Profissional", "INE",
                                               "Ult. Envio", "..."}));
  EXPECT_EQ(c->Cell("dbgLista", 1, "NFICHA"), "88102");
  c->Run([] {
    TClientDataSet& l = frmESUS_XML_FA_Individual_Completa().cdsLista;
    l.First();
    EXPECT_EQ(DateToIso(l.FieldByName("ESUS_DUM").AsDateTime()), "2024-01-01");  // as stored, as the simplified one's
    // A query that brought the column from two tables would name the second one ESUS_DUM_1. Its
    // absence shows that the list has one date, with no doubt about which of two is exported.
    EXPECT_EQ(l.FindField("ESUS_DUM_1"), nullptr);
    l.Next();
    // The second row is sheet 88102. Its flag reaches the list as "X", so a rejected sheet passes
    // the complete-only filter.
    EXPECT_EQ(l.FieldByName("FLG_ESUS").AsString(), "X");
  });
  c->Type("edDataInicial", "");
  // Set up before the click, since the message waits for its answer while the click is handled.
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
}

}  // namespace
}  // namespace vel::esus
