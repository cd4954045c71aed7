// The individual registration export through its window on the embedded
// database: three patients' files byte for byte against files written by hand,
// the structure of every file, who is left out and why, the send marks after the
// zip (none when it fails) and what the next run writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/u_sistema.h"
#include "esus/export/apoio_teste_esus.h"
#include "esus/export/cadastro_individual/f_esus_xml_individual.h"
#include "esus/export/cadastro_individual/u_pesquisa_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/u_telas_esus.h"
#include "frame/u_registro_telas.h"
#include "frame/f_pesq_profissional.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// The tail of all three expected files: one professional, one unit and one date, so a single
// constant serves them. The visit date is in milliseconds: 1773187200000 is 2026-03-11 00:00 UTC
// for a clock set on 10 March, and the birth and death dates expected here stand the same way, at
// 00:00 UTC of the day after the stored one (1985-07-20 gives 490752000000, which is 21 July).
constexpr const char* kCabecalho = R"(        <headerTransport>
            <profissionalCNS>926330434839548</profissionalCNS>
            <cboCodigo_2002>225142</cboCodigo_2002>
            <cnes>2765432</cnes>
            <ine>0000000003</ine>
            <dataAtendimento>1773187200000</dataAtendimento>
            <codigoIbgeMunicipio>3199999</codigoIbgeMunicipio>
        </headerTransport>
    </ns4:cadastroIndividualTransport>
)";

// Never sent, the family's responsible, hypertensive smoker.
constexpr const char* kAna = R"(    <uuidDadoSerializado>00099001-FDCI-0000-0000-000000000000</uuidDadoSerializado>
    <tipoDadoSerializado>2</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000003</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:cadastroIndividualTransport>
        <condicoesDeSaude>
            <situacaoPeso>22</situacaoPeso>
            <statusEhFumante>true</statusEhFumante>
            <statusTemDiabetes>false</statusTemDiabetes>
            <statusTemDoencaRespiratoria>false</statusTemDoencaRespiratoria>
            <statusTemHanseniase>false</statusTemHanseniase>
            <statusTemHipertensaoArterial>true</statusTemHipertensaoArterial>
            <statusTemTeveCancer>false</statusTemTeveCancer>
            <statusTemTeveDoencasRins>false</statusTemTeveDoencasRins>
            <statusTemTuberculose>false</statusTemTuberculose>
            <statusTeveAvcDerrame>false</statusTeveAvcDerrame>
            <statusTeveDoencaCardiaca>false</statusTeveDoencaCardiaca>
            <statusTeveInfarto>false</statusTeveInfarto>
            <statusTeveInternadoEm12Meses>false</statusTeveInternadoEm12Meses>
        </condicoesDeSaude>
        <emSituacaoDeRua>
            <statusSituacaoRua>false</statusSituacaoRua>
        </emSituacaoDeRua>
        <fichaAtualizada>false</fichaAtualizada>
        <identificacaoUsuarioCidadao>
            <codigoIbgeMunicipioNascimento>3106200</codigoIbgeMunicipioNascimento>
            <dataNascimentoCidadao>490752000000</dataNascimentoCidadao>
            <emailCidadao>ana@teste.invalid</emailCidadao>
            <nacionalidadeCidadao>1</nacionalidadeCidadao>
            <nomeCidadao>ANA PAULA TESTE</nomeCidadao>
            <nomeMaeCidadao>JOANA PAULA</nomeMaeCidadao>
            <cnsCidadao>700000000099001</cnsCidadao>
            <telefoneCelular>38991234567</telefoneCelular>
            <numeroNisPisPasep>12345678901</numeroNisPisPasep>
            <paisNascimento>31</paisNascimento>
            <racaCorCidadao>3</racaCorCidadao>
            <sexoCidadao>1</sexoCidadao>
            <statusEhResponsavel>true</statusEhResponsavel>
            <nomePaiCidadao>PEDRO TESTE</nomePaiCidadao>
            <microArea>21</microArea>
            <stForaArea>false</stForaArea>
        </identificacaoUsuarioCidadao>
        <informacoesSocioDemograficas>
            <grauInstrucaoCidadao>4</grauInstrucaoCidadao>
            <ocupacaoCodigoCbo2002>422105</ocupacaoCodigoCbo2002>
            <orientacaoSexualCidadao>148</orientacaoSexualCidadao>
            <situacaoMercadoTrabalhoCidadao>67</situacaoMercadoTrabalhoCidadao>
            <statusDesejaInformarOrientacaoSexual>true</statusDesejaInformarOrientacaoSexual>
            <statusFrequentaEscola>false</statusFrequentaEscola>
            <statusTemAlgumaDeficiencia>false</statusTemAlgumaDeficiencia>
            <statusDesejaInformarIdentidadeGenero>false</statusDesejaInformarIdentidadeGenero>
        </informacoesSocioDemograficas>
        <saidaCidadaoCadastro/>
        <statusTermoRecusaCadastroIndividualAtencaoBasica>false</statusTermoRecusaCadastroIndividualAtencaoBasica>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>00099001-FDCI-0000-0000-000000000000</uuid>
        <uuidFichaOriginadora>00099001-FDCI-0000-0000-000000000000</uuidFichaOriginadora>
)";

// Sent twice, moved away; Ana's family, so her card is the responsible's.
constexpr const char* kBruno = R"(    <uuidDadoSerializado>00099002-FDCI-0002-0000-000000000000</uuidDadoSerializado>
    <tipoDadoSerializado>2</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000003</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:cadastroIndividualTransport>
        <condicoesDeSaude>
            <statusEhDependenteAlcool>true</statusEhDependenteAlcool>
            <statusTemDiabetes>true</statusTemDiabetes>
            <statusTemDoencaRespiratoria>false</statusTemDoencaRespiratoria>
            <statusTemHanseniase>false</statusTemHanseniase>
            <statusTemHipertensaoArterial>false</statusTemHipertensaoArterial>
            <statusTemTeveCancer>false</statusTemTeveCancer>
            <statusTemTeveDoencasRins>false</statusTemTeveDoencasRins>
            <statusTemTuberculose>false</statusTemTuberculose>
            <statusTeveAvcDerrame>false</statusTeveAvcDerrame>
            <statusTeveDoencaCardiaca>false</statusTeveDoencaCardiaca>
            <statusTeveInfarto>false</statusTeveInfarto>
            <statusTeveInternadoEm12Meses>false</statusTeveInternadoEm12Meses>
        </condicoesDeSaude>
        <emSituacaoDeRua>
            <statusSituacaoRua>false</statusSituacaoRua>
        </emSituacaoDeRua>
        <fichaAtualizada>true</fichaAtualizada>
        <identificacaoUsuarioCidadao>
            <codigoIbgeMunicipioNascimento>3170206</codigoIbgeMunicipioNascimento>
            <dataNascimentoCidadao>414115200000</dataNascimentoCidadao>
            <nacionalidadeCidadao>1</nacionalidadeCidadao>
            <nomeCidadao>BRUNO CARLOS TESTE</nomeCidadao>
            <nomeMaeCidadao>MARTA CARLOS</nomeMaeCidadao>
            <cpfCidadao>98765432100</cpfCidadao>
            <cnsResponsavelFamiliar>700000000099001</cnsResponsavelFamiliar>
            <paisNascimento>31</paisNascimento>
            <racaCorCidadao>6</racaCorCidadao>
            <sexoCidadao>0</sexoCidadao>
            <statusEhResponsavel>false</statusEhResponsavel>
            <desconheceNomePai>true</desconheceNomePai>
            <stForaArea>true</stForaArea>
        </identificacaoUsuarioCidadao>
        <informacoesSocioDemograficas>
            <relacaoParentescoCidadao>137</relacaoParentescoCidadao>
            <statusFrequentaEscola>false</statusFrequentaEscola>
            <statusParticipaGrupoComunitario>true</statusParticipaGrupoComunitario>
            <statusTemAlgumaDeficiencia>false</statusTemAlgumaDeficiencia>
            <statusDesejaInformarIdentidadeGenero>false</statusDesejaInformarIdentidadeGenero>
        </informacoesSocioDemograficas>
        <saidaCidadaoCadastro>
            <motivoSaidaCidadao>136</motivoSaidaCidadao>
        </saidaCidadaoCadastro>
        <statusTermoRecusaCadastroIndividualAtencaoBasica>false</statusTermoRecusaCadastroIndividualAtencaoBasica>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>00099002-FDCI-0002-0000-000000000000</uuid>
        <uuidFichaOriginadora>00099002-FDCI-0000-0000-000000000000</uuidFichaOriginadora>
)";

// A child of six with a carer, heart and respiratory disease lists, a visual
// disability; the only member of his family, so no responsible document.
constexpr const char* kCaio = R"(    <uuidDadoSerializado>00099003-FDCI-0000-0000-000000000000</uuidDadoSerializado>
    <tipoDadoSerializado>2</tipoDadoSerializado>
    <codIbge>3199999</codIbge>
    <cnesDadoSerializado>2765432</cnesDadoSerializado>
    <ineDadoSerializado>0000000003</ineDadoSerializado>
    <numLote>1</numLote>
    <ns4:cadastroIndividualTransport>
        <condicoesDeSaude>
            <descricaoOutraCondicao1>ALERGIA A LACTOSE</descricaoOutraCondicao1>
            <doencaCardiaca>24</doencaCardiaca>
            <doencaCardiaca>26</doencaCardiaca>
            <doencaRespiratoria>30</doencaRespiratoria>
            <statusTemDiabetes>false</statusTemDiabetes>
            <statusTemDoencaRespiratoria>true</statusTemDoencaRespiratoria>
            <statusTemHanseniase>false</statusTemHanseniase>
            <statusTemHipertensaoArterial>false</statusTemHipertensaoArterial>
            <statusTemTeveCancer>false</statusTemTeveCancer>
            <statusTemTeveDoencasRins>false</statusTemTeveDoencasRins>
            <statusTemTuberculose>false</statusTemTuberculose>
            <statusTeveAvcDerrame>false</statusTeveAvcDerrame>
            <statusTeveDoencaCardiaca>true</statusTeveDoencaCardiaca>
            <statusTeveInfarto>false</statusTeveInfarto>
            <statusTeveInternadoEm12Meses>false</statusTeveInternadoEm12Meses>
        </condicoesDeSaude>
        <emSituacaoDeRua>
            <statusSituacaoRua>false</statusSituacaoRua>
        </emSituacaoDeRua>
        <fichaAtualizada>false</fichaAtualizada>
        <identificacaoUsuarioCidadao>
            <codigoIbgeMunicipioNascimento>3106200</codigoIbgeMunicipioNascimento>
            <dataNascimentoCidadao>1554249600000</dataNascimentoCidadao>
            <nacionalidadeCidadao>1</nacionalidadeCidadao>
            <nomeCidadao>CAIO TESTE SOUZA</nomeCidadao>
            <nomeMaeCidadao>LUCIA SOUZA</nomeMaeCidadao>
            <cnsCidadao>700000000099003</cnsCidadao>
            <paisNascimento>31</paisNascimento>
            <racaCorCidadao>1</racaCorCidadao>
            <sexoCidadao>0</sexoCidadao>
            <statusEhResponsavel>false</statusEhResponsavel>
            <desconheceNomePai>true</desconheceNomePai>
            <microArea>21</microArea>
            <stForaArea>false</stForaArea>
        </identificacaoUsuarioCidadao>
        <informacoesSocioDemograficas>
            <deficienciasCidadao>13</deficienciasCidadao>
            <relacaoParentescoCidadao>138</relacaoParentescoCidadao>
            <statusFrequentaEscola>true</statusFrequentaEscola>
            <statusTemAlgumaDeficiencia>true</statusTemAlgumaDeficiencia>
            <statusDesejaInformarIdentidadeGenero>false</statusDesejaInformarIdentidadeGenero>
            <responsavelPorCrianca>1</responsavelPorCrianca>
        </informacoesSocioDemograficas>
        <saidaCidadaoCadastro/>
        <statusTermoRecusaCadastroIndividualAtencaoBasica>false</statusTermoRecusaCadastroIndividualAtencaoBasica>
        <tpCdsOrigem>3</tpCdsOrigem>
        <uuid>00099003-FDCI-0000-0000-000000000000</uuid>
        <uuidFichaOriginadora>00099003-FDCI-0000-0000-000000000000</uuidFichaOriginadora>
)";

// Five patients in the territory of unit 1, each there for a different path: never sent, sent and
// moved, child with disease lists, too old, no birth date. The tests change these rows before a
// run, drive the window through the client and then read three things: the log on the screen, the
// downloaded zip and the send columns. Several tests rely on the exact number of rows, so a sixth
// patient here would change their counts and their "(1/5)" log lines.
struct ExportadorCI : ::testing::Test {
  // Declared before the client, which is built from it: members are initialised in declaration
  // order and destroyed in reverse.
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  // The test's own connection for preparing rows and reading marks, apart from whatever the window
  // uses. It has no database until SetUp names one.
  TSQLConnection con{nullptr, "Teste"};
  // Fixed at 2026-03-10 09:05:07. The send marks, the visit date and the patients' ages follow
  // from it, so moving it breaks the expected files and the expected marks.
  TestClock relogio{EncodeDate(2026, 3, 10) + EncodeTime(9, 5, 7)};
  ConfiguracaoTesteESUS configuracao;
  // The session's cache folder, where the export leaves its files. One test compares the zip with
  // them, another blocks the zip's name there.
  fs::path pasta;

  void SetUp() override {
    // Has to come before the first ExecuteDirect, since the connection is created without a
    // database.
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    con.ExecuteDirect("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '92', '0092')");
    // Two postings on micro-area 21: the lowest professional's goes.
    con.ExecuteDirect(
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (1, '0000004', "
        "'001', '0000000004', '0092', '21')");
    // Inserted after the posting of 0000004 and without an area, so neither insertion order nor a
    // filled area can explain the choice: the expected files carry INE 0000000003, this row's.
    con.ExecuteDirect(
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (1, '0000003', "
        "'003', '0000000003', NULL, '21')");
    // The column list shared by the five inserts. The values are positional, twenty to a row, so a
    // column added here needs a value in each of them.
    const char* colunas =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, MAE, PAI, CD_RACA, MUNNASCTO, "
        "CD_MUNICIPIO, SEGMENTO, AREA, MICROAREA, FAMILIA, ENVIO, ESUS_DT_ENVIO, ESUS_RESP_FAMILIA, ESUS_SITUACAO, "
        "DATAMATRICULA) VALUES ";
    // ENVIO is NULL, which gives 0000 in the third group of the file's identifier and
    // fichaAtualizada false. She has both a card and a CPF, and the expected file carries the card
    // alone.
    con.ExecuteDirect(std::string(colunas) +
                      "(99001, 'ANA PAULA TESTE', 'F', '1985-07-20', '700000000099001', '123.456.789-09', 'JOANA PAULA', "
                      "'PEDRO TESTE', '3', '3106200', '3170206', '92', '0092', '21', '0001', NULL, NULL, 'S', NULL, "
                      "'2026-01-05')");
    // Text answers become codes: the weight answer goes out as 22, the job situation as 67, the
    // orientation as 148. The phone loses its punctuation, (38)99123-4567 to 38991234567, and the
    // private plan answer leaves no element in the file.
    con.ExecuteDirect(
        "UPDATE CADSOCIAL SET HIPERTENSO = 'T', DIABETICO = 'F', FUMANTE = 'T', CELULAR = '(38)99123-4567', EMAIL = "
        "'ana@teste.invalid', SITUACAO_MERCADO = 'Assalariado com carteira', PIS = '12345678901', ESCOLARIDADE = '4', "
        "CD_CBO_PROFISSAO = '422105', FREQESCOLA = 'N', ESUS_CONSIDERA_PESO = 'Peso Adequado', "
        "ESUS_ORIENTACAO_SEXUAL = 'Heterossexual', ESUS_PLANO_PRIVADO = 'N' WHERE NMATRICULA = 99001");
    // ENVIO 2 gives the identifier 00099002-FDCI-0002 while the originating one stays at 0000, and
    // the record goes as an update. The NULLs test the fallbacks: no race goes out as 6, no birth
    // town takes CD_MUNICIPIO (3170206), no father's name sets desconheceNomePai. Without a card,
    // the CPF is sent, digits only.
    con.ExecuteDirect(std::string(colunas) +
                      "(99002, 'BRUNO CARLOS TESTE', 'M', '1983-02-14', NULL, '987.654.321-00', 'MARTA CARLOS', NULL, "
                      "NULL, NULL, '3170206', '92', '0092', '21', '0001', 2, '2026-01-15', 'N', 'M', '2025-03-01')");
    // The _EXC columns hold another place (micro-area 22, family 0009) than the current ones (21,
    // 0001), so the marks read later show which of the two was kept.
    con.ExecuteDirect(
        "UPDATE CADSOCIAL SET SEGMENTO_EXC = '92', AREA_EXC = '0092', MICROAREA_EXC = '22', FAMILIA_EXC = '0009', "
        "DIABETICO = 'T', FLG_ALCOOLISMO = 'S', FLG_NACIONALIDADE = '1', ESUS_GRUPO = 'S', ESUS_PARENTESCO = "
        "'Conjuge/Companheiro' WHERE NMATRICULA = 99002");
    // Alone in family 0002 and with no responsible mark, so there is no card to name as the
    // family's. Born on 2019-04-02, he is six on the test's date.
    con.ExecuteDirect(std::string(colunas) +
                      "(99003, 'CAIO TESTE SOUZA', 'M', '2019-04-02', '700000000099003', NULL, 'LUCIA SOUZA', NULL, "
                      "'1', '3106200', '3170206', '92', '0092', '21', '0002', NULL, NULL, NULL, NULL, '2026-02-01')");
    // The heart marks give two doencaCardiaca elements, 24 and 26. The two respiratory marks, one
    // 'T' and one 'S', give a single doencaRespiratoria, 30.
    con.ExecuteDirect(
        "UPDATE CADSOCIAL SET ESUS_PARENTESCO = 'Filho(a)', ESUS_QUEM_CUIDA = 'Adulto Responsável', CARDIACO = 'S', "
        "ESUS_CARD_INSUF = 'S', ESUS_CARD_NS = 'S', FLG_DPOC = 'T', ESUS_ASMA = 'S', DEF_VISUAL = 'S', FREQESCOLA = "
        "'S', ESUS_CONDICAO1 = 'ALERGIA A LACTOSE' WHERE NMATRICULA = 99003");
    // Over 130 years: never exported; without a birth date: refused with its line.
    con.ExecuteDirect(std::string(colunas) +
                      "(99004, 'DIEGO ANTIGO TESTE', 'M', '1895-03-09', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '92', "
                      "'0092', '21', '0003', NULL, NULL, NULL, NULL, '2026-01-05')");
    // She has no send date and is refused in each run that reaches her, so she stays among the not
    // sent and turns up again in the later runs.
    con.ExecuteDirect(std::string(colunas) +
                      "(99005, 'EVA SEM DATA', 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '92', '0092', '21', "
                      "'0004', NULL, NULL, NULL, NULL, '2026-01-05')");
    // The cache folder belongs to the current session, so it has to be asked for inside the
    // client's Run.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }
  // The driven run with its own batch, over the sent patients too or not.
  void Exporta(bool somenteNaoEnviados) {
    // The form is reached through the session, hence Run. The window is still open when this
    // returns, so a test that exports again calls Fecha first.
    c->Run([&] {
      TfrmESUS_XML_Individual& f = frmESUS_XML_Individual();
      TFiltrosESUS filtros;
      filtros.SomenteNaoEnviadas = somenteNaoEnviados;
      // The filters and the Tag go in before ShowModal, because the run starts with the showing.
      // Tag 1 exports without any click; Tag 2, used by the hub's test, only shows the list.
      f.RecebeFiltros(filtros);
      f.Tag = 1;
      f.ShowModal();
    });
  }
  // Closes the window by sending the event of its closing timer instead of waiting for it. The
  // guard makes the call harmless when the window is already gone.
  void Fecha() {
    if (c->IsShown("frmESUS_XML_Individual")) c->Post("tmFechar", "timer", Json::object());
  }
  // The patient's send columns: date, time, hypertension, diabetes, ENVIO, and the
  // secondary territory with the responsible mark.
  std::string Marcas(int matricula) {
    // Read through the test's own connection, so what is compared is what the table holds and not
    // what the window still has in memory.
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &con;
    // Each part has its COALESCE because one NULL would turn the whole concatenation into NULL;
    // '-' stands for it. The four territory columns share one, so a single NULL among them shows
    // as '-'. The time is cut to 13 characters: 09:05:07.0000. A row never sent, with the
    // responsible mark, reads "- - -- - - S".
    q.SetSQL(
        "SELECT COALESCE(CAST(ESUS_DT_ENVIO AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(ESUS_HR_ENVIO AS "
        "VARCHAR(13)), '-') || ' ' || COALESCE(ESUS_HIPERTENSO_ENVIO, '-') || COALESCE(ESUS_DIABETICO_ENVIO, '-') || "
        "' ' || COALESCE(CAST(ENVIO AS VARCHAR(5)), '-') || ' ' || COALESCE(SEGMENTO_EXC || AREA_EXC || MICROAREA_EXC "
        "|| FAMILIA_EXC, '-') || ' ' || COALESCE(ESUS_RESP_FAMILIA, '-') FROM CADSOCIAL WHERE NMATRICULA = :N");
    q.ParamByName("N").SetAsInteger(matricula);
    q.Open();
    std::string s = q.Field(0).AsString();
    q.Close();
    return s;
  }
};

// Two full runs and a filtered one on the same rows, with the window closed in between. The second
// and third depend on the marks left by the ones before, so the steps can't be reordered.
TEST_F(ExportadorCI, ThreePatientsByteForByteAndTheirMarks) {
  // Over the sent ones too, since Bruno already has a send date and would be left out otherwise.
  Exporta(false);
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_Individual");
  // The count goes from 3/5 to 5/5: the patient born in 1895, 131 years old on the test's date,
  // takes a place in the list but gets no line. The one without a birth date is announced first
  // and refused on the next line.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nExportando paciente (1/5): ANA PAULA TESTE\r\nExportando "
            "paciente (2/5): BRUNO CARLOS TESTE\r\nExportando paciente (3/5): CAIO TESTE SOUZA\r\nExportando paciente "
            "(5/5): EVA SEM DATA\r\nNão exportado: paciente 99005 (EVA SEM DATA) - sem data de nascimento\r\n"
            "Compactando o lote...\r\nLote 1 gerado com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_CADASTRO_INDIVIDUAL.zip");
  const auto e = Entradas(c->DownloadBytes(0));
  // Five listed, one passed over and one refused leave three. An ASSERT, since the loop below
  // indexes the entries.
  ASSERT_EQ(e.size(), 3u);
  // A file's name is the patient's number in eight digits and, in the third group, the ENVIO held
  // before the run: 0000 for a first sending, 0002 for Bruno. The order is the one expected inside
  // the zip.
  const std::pair<const char*, const char*> esperados[] = {{"00099001-FDCI-0000-0000-000000000000", kAna},
                                                           {"00099002-FDCI-0002-0000-000000000000", kBruno},
                                                           {"00099003-FDCI-0000-0000-000000000000", kCaio}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e[i].first, std::string(esperados[i].first) + ".esus.xml");
    // The expected file is put together from the shared opening, the patient's own part, the
    // shared header and the shared closing, so a difference in one patient alone points to his
    // constant.
    EXPECT_EQ(e[i].second, ArquivoTesteESUS(InicioTesteESUS("/cadastroindividual") + esperados[i].second + kCabecalho +
                                            FimTesteESUS(" - CI", 5, 6, 2)))
        << e[i].first;
    // The copy in the cache folder must still be there after the packing, and equal to the zipped
    // one byte for byte.
    EXPECT_EQ(e[i].second, LeArquivo(pasta / e[i].first));
    // Compares the file with the declared structure and returns what it finds amiss, so an empty
    // list passes. It also covers the hand-written constants, which equal the file by the check
    // above.
    EXPECT_EQ(FaltasEstruturaESUS(dadotransporte_CI(), e[i].second), std::vector<std::string>{}) << e[i].first;
  }
  // Hypertension S and diabetes N as they went in the file, and ENVIO from NULL to 1.
  EXPECT_EQ(Marcas(99001), "2026-03-10 09:05:07.0000 SN 1 - S");
  // Moved: no longer the family's responsible; the territory he left kept, so the
  // record sent stays the unit's.
  EXPECT_EQ(Marcas(99002), "2026-03-10 09:05:07.0000 NS 3 920092220009 -");
  // Both conditions are NULL in his row, and they are recorded as N, the same false that the file
  // carries.
  EXPECT_EQ(Marcas(99003), "2026-03-10 09:05:07.0000 NN 1 - -");
  // Neither the patient passed over nor the refused one may get a mark, or the not-sent filter
  // would hide them from then on.
  EXPECT_EQ(Marcas(99004), "- - -- - - -");
  EXPECT_EQ(Marcas(99005), "- - -- - - -");
  Fecha();

  // The next run: an update with the same origin; the not-sent filter hides the sent.
  Exporta(false);
  // Downloads pile up over the test, so the second run's zip is at index 1.
  const auto e2 = Entradas(c->DownloadBytes(1));
  ASSERT_EQ(e2.size(), 3u);
  // The first run raised ENVIO to 1, and this sending uses that value in its identifier. The
  // originating identifier below stays at 0000, which ties the update to the first record.
  EXPECT_EQ(e2[0].first, "00099001-FDCI-0001-0000-000000000000.esus.xml");
  EXPECT_NE(e2[0].second.find("<fichaAtualizada>true</fichaAtualizada>"), std::string::npos);
  EXPECT_NE(e2[0].second.find("<uuidFichaOriginadora>00099001-FDCI-0000-0000-000000000000</uuidFichaOriginadora>"),
            std::string::npos);
  EXPECT_NE(e2[0].second.find("<numLote>2</numLote>"), std::string::npos);
  EXPECT_EQ(e2[1].first, "00099002-FDCI-0003-0000-000000000000.esus.xml");
  // Only the counter moves, from 1 to 2. The date and time repeat because the clock stands still.
  EXPECT_EQ(Marcas(99001), "2026-03-10 09:05:07.0000 SN 2 - S");
  Fecha();
  Exporta(true);
  // The two patients never marked are what is left: the first is passed over in silence, the
  // second refused. Batch number 3 is announced although nothing goes into it, and there is no
  // packing step.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 3...\r\nExportando paciente (2/2): EVA SEM DATA\r\nNão exportado: "
            "paciente 99005 (EVA SEM DATA) - sem data de nascimento\r\nNenhuma ficha exportada!");
  // Still the two zips of the earlier runs: an empty batch offers no download.
  EXPECT_EQ(c->Downloads().size(), 2u);
}

// A death without its date and a schooling that is not a number are refused with
// their lines; a batch that cannot be packed marks nobody.
TEST_F(ExportadorCI, RefusedRowsAndAFailedZip) {
  // Situation 'O' with DTOBITO still NULL, the case refused as a death without its date.
  con.ExecuteDirect("UPDATE CADSOCIAL SET ESUS_SITUACAO = 'O' WHERE NMATRICULA = 99002");
  con.ExecuteDirect("UPDATE CADSOCIAL SET ESCOLARIDADE = 'X' WHERE NMATRICULA = 99003");
  // A folder with the zip's exact name stands where the file should be created, so the packing
  // fails after the records have been written.
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000001_CADASTRO_INDIVIDUAL.zip");
  // The answer to the error message has to be queued before the run that raises it.
  c->AnswerNext(mrOk);
  Exporta(false);
  EXPECT_EQ(c->Messages().back(), "Erro ao gerar arquivo!");
  // Ana has no refusal line: she was exported and only the packing failed, which makes her the row
  // to check for marks below.
  EXPECT_EQ(c->Text("mmLog"),
            "Log da exportação...\r\nCriando lote 1...\r\nExportando paciente (1/5): ANA PAULA TESTE\r\nExportando "
            "paciente (2/5): BRUNO CARLOS TESTE\r\nNão exportado: paciente 99002 (BRUNO CARLOS TESTE) - óbito sem "
            "data\r\nExportando paciente (3/5): CAIO TESTE SOUZA\r\nNão exportado: paciente 99003 (CAIO TESTE SOUZA) "
            "- ESCOLARIDADE não é um número: 'X'\r\nExportando paciente (5/5): EVA SEM DATA\r\nNão exportado: "
            "paciente 99005 (EVA SEM DATA) - sem data de nascimento\r\nCompactando o lote...\r\nErro ao compactar o "
            "lote");
  EXPECT_TRUE(c->Downloads().empty());
  // Her record was written, yet nothing is marked: the marks wait for a finished zip, so the next
  // run sends her again.
  EXPECT_EQ(Marcas(99001), "- - -- - - S");
  // His earlier sending stays as it was: the old date, no time, ENVIO 2 and the 'N' that a
  // successful run clears.
  EXPECT_EQ(Marcas(99002), "2026-01-15 - -- 2 920092220009 N");
}

// A death recorded by the registration (the territory moved into the _EXC columns):
// its exit goes with the certificate's nine digits, and once sent the patient is
// still the unit's, in its list of the sent.
TEST_F(ExportadorCI, ADeathSentStaysInTheUnitsList) {
  // The current territory columns are left out of the insert and stay NULL; only the _EXC ones tie
  // him to the unit. The certificate has a hyphen, 31245678-9, and the file must carry 312456789.
  con.ExecuteDirect(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, MAE, SEGMENTO_EXC, AREA_EXC, "
      "MICROAREA_EXC, FAMILIA_EXC, ESUS_SITUACAO, DTOBITO, CERTOBITO, OBITO, ATIVO, DATAMATRICULA) VALUES (99006, "
      "'GERALDO OBITO TESTE', 'M', '1945-05-05', '700000000099006', 'LUZIA OBITO', '92', '0092', '21', '0005', 'O', "
      "'2026-02-12', '31245678-9', 'T', 'F', '2026-01-05')");
  Exporta(true);
  const auto e = Entradas(c->DownloadBytes(0));
  // Looked up by the patient's number, so the check does not depend on his place among the
  // fixture's patients.
  const auto geraldo = std::find_if(e.begin(), e.end(), [](const auto& x) { return x.first.starts_with("00099006-"); });
  ASSERT_NE(geraldo, e.end());
  // Searched as one piece to fix the order of the three elements and the CRLF between them.
  // 1770940800000 is 2026-02-13 00:00 UTC for a death on the 12th.
  EXPECT_NE(geraldo->second.find("<saidaCidadaoCadastro>\r\n            <motivoSaidaCidadao>135</motivoSaidaCidadao>\r\n"
                                 "            <dataObito>1770940800000</dataObito>\r\n            "
                                 "<numeroDO>312456789</numeroDO>\r\n"),
            std::string::npos)
      << geraldo->second;
  // The _EXC territory survives the sending; without it nothing would link him to the unit and the
  // search below would lose him.
  EXPECT_EQ(Marcas(99006), "2026-03-10 09:05:07.0000 NN 1 920092210005 -");
  Fecha();
  std::vector<int> sent;
  // The search is called directly, without the window, but still inside the session.
  c->Run([&] {
    TClientDataSet d(nullptr, "d");
    TFiltrosPesquisaCI f;
    f.Unidade = 1;
    // The sent ones are asked for as well, since he now has a send date.
    f.SomenteNaoEnviados = false;
    PesquisaCI(f, d);
    for (d.First(); !d.Eof(); d.Next()) sent.push_back(d.FieldByName("NMATRICULA").AsInteger());
  });
  EXPECT_NE(std::find(sent.begin(), sent.end(), 99006), sent.end());
}

// An exit goes once: the rows changed as the registration's save changes them (the
// last change today, the send marks cleared), the next run of the not sent sends a
// patient of the territory again and the death of one whose move went, but not the
// death sent already.
TEST_F(ExportadorCI, AnExitSentIsNotSentAgainAfterAChange) {
  con.ExecuteDirect(
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, MAE, SEGMENTO_EXC, AREA_EXC, "
      "MICROAREA_EXC, FAMILIA_EXC, ESUS_SITUACAO, DTOBITO, CERTOBITO, OBITO, ATIVO, DATAMATRICULA) VALUES (99006, "
      "'GERALDO OBITO TESTE', 'M', '1945-05-05', '700000000099006', 'LUZIA OBITO', '92', '0092', '21', '0005', 'O', "
      "'2026-02-12', '31245678-9', 'T', 'F', '2026-01-05')");
  con.ExecuteDirect("UPDATE CADSOCIAL SET ESUS_DT_ENVIO = NULL WHERE NMATRICULA = 99002");  // his move not sent yet
  // Characters 3 to 7 of a name are the patient's number without its leading zeros: 00099001-...
  // gives 99001. The result keeps the zip's order.
  auto enviados = [&](size_t lote) {
    std::string r;
    for (const auto& [nome, conteudo] : Entradas(c->DownloadBytes(lote))) r += nome.substr(3, 5) + " ";
    return r;
  };
  Exporta(true);
  ASSERT_EQ(c->Downloads().size(), 1u);
  // With his send date cleared Bruno counts as not sent, so four go. The patients too old or
  // without a birth date are missing, as in the other runs.
  EXPECT_EQ(enviados(0), "99001 99002 99003 99006 ");
  Fecha();
  // Only the date and time are cleared; ENVIO keeps its count. Caio is not touched, so his mark
  // keeps him out of the next run.
  con.ExecuteDirect(
      "UPDATE CADSOCIAL SET DT_ALTEROU = '2026-03-10', ESUS_DT_ENVIO = NULL, ESUS_HR_ENVIO = NULL WHERE NMATRICULA IN "
      "(99001, 99002, 99006)");
  // Bruno's sent exit was a move; now he has a different one, a death. The date is needed here, or
  // he would be refused.
  con.ExecuteDirect(
      "UPDATE CADSOCIAL SET ESUS_SITUACAO = 'O', OBITO = 'T', DTOBITO = '2026-03-01' WHERE NMATRICULA = 99002");
  Exporta(true);
  ASSERT_EQ(c->Downloads().size(), 2u);
  // Geraldo's send date was cleared like the others', yet he stays out: his death went in the
  // first batch. Bruno goes because the exit already sent for him was the move.
  EXPECT_EQ(enviados(1), "99001 99002 ");
}

// A posting professional without a card: the patients are left out, each naming
// him, and nobody is marked.
TEST_F(ExportadorCI, APostingProfessionalWithoutACardLeavesThePatientsOut) {
  // A card of blanks only, so the check has to count it as no card and not merely look for NULL.
  con.ExecuteDirect("UPDATE CADMEDICO SET CNS = '  ' WHERE CD_MEDICO = '0000003'");
  // Read from the table, because the refusal quotes the professional's name as registered.
  const std::string nome = test::Um(m.dbs, "SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000003'");
  Exporta(false);
  const std::string log = c->Text("mmLog");
  // The other posting on the micro-area belongs to a professional who has a card, but there is no
  // falling back to him: each patient is refused under the chosen one.
  for (const char* p : {"99001 (ANA PAULA TESTE)", "99002 (BRUNO CARLOS TESTE)", "99003 (CAIO TESTE SOUZA)"})
    EXPECT_NE(
        log.find(std::string("Não exportado: paciente ") + p + " - o profissional " + nome + " não tem CNS cadastrado\r\n"),
        std::string::npos)
        << log;
  EXPECT_TRUE(log.ends_with("Nenhuma ficha exportada!")) << log;
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marcas(99001), "- - -- - - S");
}

// On its own: the professional from the unit's search; the search under its mask,
// which a bad number does not leave behind.
TEST_F(ExportadorCI, TheWindowOnItsOwn) {
  // Shown with neither filters nor Tag, as a user opens it: nothing runs until a button is
  // clicked.
  c->Run([&] { frmESUS_XML_Individual().ShowModal(); });
  c->Click("frmESUS_XML_Individual.btnBusca_Medico1");
  ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
  c->Run([] { EXPECT_EQ(frmPesq_Profissional().Unidade, "A"); });
  c->Type("frmPesq_Profissional.edConteudo", "JOSÉ ROBERTO");
  c->Click("frmPesq_Profissional.btnPesquisa");
  ASSERT_EQ(c->RowCount("frmPesq_Profissional.dbgLista"), 1);
  c->SelectRow("frmPesq_Profissional.dbgLista", 0);
  c->Click("frmPesq_Profissional.btnok");
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_Individual");
  EXPECT_EQ(c->Text("edAgente"), "0000002");
  // Focus lands on the search button after the choice, so the user can go straight on with the
  // keyboard.
  EXPECT_EQ(c->FocusedId(), c->Get("frmESUS_XML_Individual.btnPesquisa").id);

  // Emptied again, so that the count below is not narrowed to the professional just chosen.
  c->Type("edAgente", "");
  // Where the messages stood before the click. Only those after it are looked at, so an earlier
  // mask can't satisfy the check.
  const size_t antes = c->Received().size();
  c->Click("btnPesquisa");
  // The four are Ana, Caio, the patient over 130 and the one without a birth date: the list counts
  // people whom the export would leave out.
  EXPECT_EQ(c->Text("lbTotal"), "4 Paciente(s) Encontrado(s)");  // the one sent left out
  bool mascara = false;
  // The mask goes up and comes down within the one click, so it can only be seen in the messages
  // the client received.
  for (size_t i = antes; i < c->Received().size(); ++i)
    mascara |= c->Received()[i].find("\"text\":\"Aguarde...\"") != std::string::npos;
  EXPECT_TRUE(mascara);
  EXPECT_FALSE(c->Mask().has_value());
  // Not a number, so the search stops at its message. The mask must be gone on this path too, or
  // the window would stay covered.
  c->Type("edMatricula", "12a");
  c->AnswerNext(mrOk);
  c->Click("btnPesquisa");
  EXPECT_TRUE(c->Messages().back().ends_with("Informe uma matrícula numérica!")) << c->Messages().back();
  EXPECT_FALSE(c->Mask().has_value());
}

// The hub's list view with its professional: that posting for every patient, the
// count, F2 on the patient's sheet; then a run in the hub's batch, marked by the hub.
TEST_F(ExportadorCI, TheHubsListAndBatch) {
  std::vector<int> abertas;
  // Takes the place of the sheet's opener with one that only notes the number asked for, so F2 can
  // be checked without opening the sheet.
  RegistraTela("frmESUS_Cadastro_Individual", [&](TPedidoTela& p) { abertas.push_back(p.Valor("NMATRICULA").AsInt()); });
  c->Run([&] {
    TfrmESUS_XML_Individual& f = frmESUS_XML_Individual();
    f.RecebeFiltros({0, 0, "0000004", false, false});
    f.Tag = 2;
    f.ShowModal();
  });
  // The sent patient is included here, and so is the one over 130: all five rows.
  EXPECT_EQ(c->Text("lbTotal"), "5 Paciente(s) Encontrado(s)");
  EXPECT_FALSE(c->Visible("pnFiltro"));
  EXPECT_EQ(c->Cell("dbgLista", 0, "NOME"), "ANA PAULA TESTE");
  // Without a professional the posting of 0000003 would be chosen; the one given by the hub takes
  // its place in each row.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c->Cell("dbgLista", i, "CNS_MEDICO"), "782880729022279") << i;
  // Rows count from zero and follow the patients' order, so row 2 is Caio, 99003.
  c->SelectRow("dbgLista", 2);
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(abertas, std::vector<int>{99003});
  c->CloseForm("frmESUS_XML_Individual");
  RegistraTelasESUS();  // the sheet's own opener back

  // Lives outside the lambda because the form keeps a pointer to it and the test reads it after
  // the run.
  TExportacaoESUS hub;
  c->Run([&] {
    TfrmESUS_XML_Individual& f = frmESUS_XML_Individual();
    f.RecebeFiltros({0, 0, "0000004", false, false});
    // With this set the run packs nothing and marks nobody: the files' paths and the pending marks
    // are collected in the hub's object, under the hub's batch number.
    f.Exportacao = &hub;
    f.Lote = 77;
    f.Tag = 1;
    f.ShowModal();
  });
  // The count after the patient left out, who would otherwise be lost with the cleared log.
  EXPECT_EQ(c->Text("mmLog"),
            "Não exportado: paciente 99005 (EVA SEM DATA) - sem data de nascimento\r\n3 fichas exportadas.");
  EXPECT_TRUE(c->Downloads().empty());
  ASSERT_EQ(hub.Arquivos.size(), 3u);
  const std::string ana = LeArquivo(hub.Arquivos[0]);
  // The INE, the card and the batch all come from what the hub passed, not from the unit's lowest
  // professional or from a number of the run's own.
  EXPECT_NE(ana.find("<ineDadoSerializado>0000000004</ineDadoSerializado>"), std::string::npos);
  EXPECT_NE(ana.find("<profissionalCNS>782880729022279</profissionalCNS>"), std::string::npos);
  EXPECT_NE(ana.find("<numLote>77</numLote>"), std::string::npos);
  EXPECT_NE(ana.find("-</nomeOuRazaoSocial>"), std::string::npos);  // no suffix
  EXPECT_EQ(Marcas(99001), "- - -- - - S");                         // the hub marks once its zip exists
  // Writes the collected marks at once. They match those of the window's own run, including
  // Bruno's cleared responsible mark and kept territory.
  hub.Marcas.Grava(con);
  EXPECT_EQ(Marcas(99001), "2026-03-10 09:05:07.0000 SN 1 - S");
  EXPECT_EQ(Marcas(99002), "2026-03-10 09:05:07.0000 NS 3 920092220009 -");
}

}  // namespace
}  // namespace vel::esus
