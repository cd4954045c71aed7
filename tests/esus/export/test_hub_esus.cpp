// The e-SUS export hub through the test client on the embedded database, with two
// stub record types registered as the dental and the collective-activity windows:
// opening, preferences, the options, the list buttons and their kept lists, the
// run per type and in one batch, and its failures.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <set>

#include "esus/export/atendimento_domiciliar/f_esus_xml_fa_domiciliar.h"
#include "esus/export/visitas/f_esus_xml_fa_visita.h"
#include "esus/export/alimentar/f_esus_xml_fa_alimentar.h"
#include "esus/export/atividade_coletiva/f_esus_xml_fa_coletiva.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"
#include "esus/export/atendimento_odontologico/f_esus_xml_fa_odontologica.h"
#include "esus/export/avaliacao_elegibilidade/f_esus_xml_fa_elegibilidade.h"
#include "esus/export/cadastro_domiciliar/f_esus_xml_domiciliar.h"
#include "esus/export/cadastro_individual/f_esus_xml_individual.h"
#include "esus/export/f_esus_xml_base.h"
#include "esus/export/f_esus_xml_fichas.h"
#include "esus/export/procedimentos/f_esus_xml_fa_consolidados.h"
#include "esus/export/procedimentos/f_esus_xml_fa_procedimentos.h"
#include "esus/export/zika/f_esus_xml_fa_zika.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "esus/export/vacinacao/f_esus_xml_fa_vacinacao.h"
#include "esus/export/apoio_teste_esus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"

namespace vel::esus {
namespace {

namespace fs = std::filesystem;

// A stub type over the unit's sheets Primeira+1 ... Primeira+99 not yet complete;
// it notes what the hub handed over when it searches. Individual: the individual
// attendance's, whose packing failure shows no message.
template <int Primeira, bool Individual = false>
class TStub final : public TfrmESUS_XML_Base {
 public:
  // The form names are part of the tests' control flow: Gera goes on closing windows for as long
  // as the top form's name begins with "frmStub". Individual is tested first because its stub
  // shares the first number 9000 with the dental one.
  explicit TStub(TComponent* o)
      : TfrmESUS_XML_Base(o, Individual         ? "frmStubFAI"
                             : Primeira == 9000 ? "frmStubFAO"
                                                : "frmStubFAC") {
    dbgLista.AddColumn("NFICHA", "Ficha", 80);
  }
  // Each instantiation of the template has its own copy of these statics, so the dental and
  // collective stubs keep separate notes. They outlive the session and the fixture, which is why
  // SetUp resets the ones the tests rely on.
  inline static std::vector<std::string> vistos;
  // Makes Marca add a statement that fails, for the test of the marking transaction.
  inline static bool marcaFalha = false;
  inline static int recusada = 0;  // a sheet whose record cannot be built

 protected:
  // All the stubs use the dental layout, since Registro writes a dental record whatever the type.
  // The individual variant has an empty failure message, so its window shows none, and a trailing
  // blank in its failure line, which the log check of that test repeats.
  const TTipoExportacaoESUS& Tipo() const override {
    static const TTipoExportacaoESUS t{&dadotransporte_FAO(),
                                       5,
                                       3,
                                       2,
                                       4,
                                       Individual         ? " - FAI"
                                       : Primeira == 9000 ? " - FAO"
                                                          : " - FAC",
                                       Individual         ? "_ATENDIMENTO_INDIVIDUAL.zip"
                                       : Primeira == 9000 ? "_ATENDIMENTO_ODONTOLOGICO.zip"
                                                          : "_ATIVIDADE_COLETIVA.zip",
                                       Primeira == 9000 ? "Nenhuma ficha odontológica." : "Nenhuma atividade.",
                                       Individual ? "Erro ao compactar o lote " : "Erro ao compactar o lote",
                                       Individual ? "" : "Erro ao gerar arquivo!",
                                       true};
    return t;
  }
  void Pesquisa() override {
    // One line per search, in the order Tag, Lote, document, period, professional and the two
    // boxes. "1 0 CPF ... [0000001] NC" is a run without a batch number from the hub, with the
    // CPF, one professional, and both the not-sent and the complete filters on.
    vistos.push_back(std::to_string(Tag) + " " + std::to_string(Lote) + " " + (PrefereCPF ? "CPF" : "CNS") + " " +
                     std::to_string(static_cast<int>(Filtros.DataInicial)) + "-" +
                     std::to_string(static_cast<int>(Filtros.DataFinal)) + " [" + Filtros.Profissional + "] " +
                     (Filtros.SomenteNaoEnviadas ? "N" : "-") + (Filtros.SomenteCompletas ? "C" : "-"));
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    // The filters are noted above but not applied here: the rows depend on the unit, the number
    // range and the flag. A null FLG_ESUS counts as 'N', so such a sheet is still listed. EXCLUIR
    // starts at 'N', which means that every row goes out unless the user ticks it.
    d.cdsGet_Data.SetCommandText(
        "SELECT F.CD_UNIDADE, F.NFICHA, CAST('N' AS CHAR(1)) AS EXCLUIR, F.FLG_ESUS, H.DATA1, H.DATA2, H.DATA3 "
        "FROM FICHAATENDIMENTO F LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA "
        "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA BETWEEN :A AND :B AND COALESCE(F.FLG_ESUS, 'N') <> 'S' "
        "ORDER BY F.NFICHA");
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
    // The range is 9001 to 9099 for the dental stub and 9101 to 9199 for the collective one, so
    // the two can't pick up each other's sheets. The individual stub reads the same range as the
    // dental one.
    d.cdsGet_Data.Params.ParamByName("A").SetValue(Variant(Primeira + 1));
    d.cdsGet_Data.Params.ParamByName("B").SetValue(Variant(Primeira + 99));
    // The rows land in cdsLista, from whose current row the methods below take the sheet number. A
    // list kept by the hub takes the place of this search altogether.
    d.cdsGet_Data.OpenSetDataTo(cdsLista);
  }
  // This text names the sheet in the log when it is left out, as in "Não exportado: ficha 9002 -
  // sem data de nascimento".
  std::string Identificacao() override { return "ficha " + cdsLista.FieldByName("NFICHA").AsString(); }
  // Becomes the file's name in the zip: sheet 9001 gives 2765432-9001-STUB.esus.xml.
  std::string UUID() override { return "2765432-" + cdsLista.FieldByName("NFICHA").AsString() + "-STUB"; }
  void Registro(TNoESUS env) override {
    // Thrown before anything is written to the record, and its text ends up in the log line. The
    // default of 0 matches no sheet, since the ranges begin at 9001.
    if (cdsLista.FieldByName("NFICHA").AsInteger() == recusada) throw Exception("sem data de nascimento");
    env.Lista("fichaAtendimentoOdontologicoMaster").Add().Filho("headerTransport").SetTexto("codigoIbgeMunicipio", "1");
  }
  void Marca(TMarcasESUS& marcas) override {
    // The base class's marks go in first and the failing command after them. If the marks were
    // kept in spite of the failure, the sheets would show 'S', and the test of the failures
    // expects 'N' in all of them.
    TfrmESUS_XML_Base::Marca(marcas);
    if (marcaFalha) marcas.Comando("UPDATE FICHAATENDIMENTO SET NFICHA = NULL WHERE NFICHA = 9001", TParams());
  }
};
using TStubFAO = TStub<9000>;
using TStubFAC = TStub<9100>;
using TStubFAI = TStub<9000, true>;

// Returns the names of the entries in a zip held in memory. Being a set, it ignores the order of
// the entries and would also hide a repeated name.
std::set<std::string> NomesZip(const std::string& bytes) {
  std::set<std::string> r;
  archive* a = archive_read_new();
  // libarchive recognises just the formats enabled beforehand, so this has to come before the
  // open.
  archive_read_support_format_zip(a);
  // The archive reads straight from the caller's buffer, which must stay alive until the free
  // below. A failed open is reported, but the function still goes on and returns what it has.
  EXPECT_EQ(archive_read_open_memory(a, bytes.data(), bytes.size()), ARCHIVE_OK);
  archive_entry* e;
  while (archive_read_next_header(a, &e) == ARCHIVE_OK) r.insert(archive_entry_pathname(e));
  archive_read_free(a);
  return r;
}

// Opens a session at unit 1 over three unsent sheets, with stubs in place of the export windows.
// The client's initialiser uses m, so m has to stay declared before it.
struct Hub : ::testing::Test {
  test::Modulo m;
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  TSQLConnection con{nullptr, "Teste"};
  // The date, 10 February 2026, fixes the default period the hub opens with: 1 to 28 February.
  TestClock relogio{EncodeDate(2026, 2, 10) + EncodeTime(9, 5, 7)};
  // The session's cache folder, where the zips are written. The failure tests put obstacles in it.
  fs::path pasta;

  void SetUp() override {
    Settings& s = Settings::Process();
    s.Set("ESUS", "HostNamespace", "http://teste.invalid");
    con.DatabaseName = m.dbs.main;
    con.ExecuteDirect(kSemLotesEnviados);
    // Two sheets fall in the dental stub's range and one in the collective stub's, so the expected
    // counts, 2 and 1, tell the two types apart.
    for (int ficha : {9001, 9002, 9101})
      con.ExecuteDirect("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, FLG_ESUS) VALUES (1, " + std::to_string(ficha) +
                        ", 'N')");
    // The stubs alone: the application's own windows stay out of these runs.
    RegistraExportadorESUS("frmESUS_XML_Individual", {});
    // An empty function stands for a type without a window: the hub then disables its box and list
    // button.
    RegistraExportadorESUS("frmESUS_XML_FA_Individual", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Individual_Completa", {});
    RegistraExportadorESUS("frmESUS_XML_Domiciliar", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Domiciliar", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Procedimentos", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Consolidados", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Visita_Domiciliar", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Visita_Territorial", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Alimentar", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Elegibilidade", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Vacinacao", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Zika", {});
    // The function is called when the hub needs the window and returns the current session's
    // instance, so opening the list and running the export work on the same form.
    RegistraExportadorESUS("frmESUS_XML_FA_Odontologico",
                           []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAO>(); });
    RegistraExportadorESUS("frmESUS_XML_FA_Coletiva", []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAC>(); });
    TStubFAO::vistos.clear();
    TStubFAC::vistos.clear();
    TStubFAO::marcaFalha = false;
    TStubFAO::recusada = 0;
    // The folder belongs to the session, so it has to be asked for inside the client's Run.
    c->Run([&] { pasta = Session::Current().CacheFolder(); });
  }
  // The settings and the registered windows are not tied to the session, so they would pass on to
  // the next test in the same process. The entries pointing to stubs are emptied and the
  // application's own windows registered again.
  void TearDown() override {
    Settings::Process().Set("ESUS", "HostNamespace", "");
    RegistraExportadorESUS("frmESUS_XML_FA_Odontologico", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Coletiva", {});
    RegistraExportadorESUS("frmESUS_XML_FA_Vacinacao", {});
    RegistraExportadorIndividualESUS();
    RegistraExportadorAtendimentoIndividualESUS();
    RegistraExportadorAtendimentoIndividualCompletoESUS();
    RegistraExportadorOdontologicoESUS();
    RegistraExportadorDomiciliarESUS();
    RegistraExportadorAtendimentoDomiciliarESUS();
    RegistraExportadorProcedimentosESUS();
    RegistraExportadorConsolidadosESUS();
    RegistraExportadorVisitaDomiciliarESUS();
    RegistraExportadorVisitaTerritorialESUS();
    RegistraExportadorAlimentarESUS();
    RegistraExportadorElegibilidadeESUS();
    RegistraExportadorVacinacaoESUS();
    RegistraExportadorColetivaESUS();
    RegistraExportadorZikaESUS();
  }

  void Abre() {
    c->Run([] { AbreTela({"Exp_ESUS_21Fichas", "frmESUS_XML_Fichas", 0}); });
    // A failed ASSERT in here leaves this helper and not the test that called it, which goes on
    // with whatever form is on top.
    ASSERT_EQ(c->TopForm(), "frmESUS_XML_Fichas");
  }
  // Sheets marked as sent: "nficha:FLG_ESUS" of the three.
  std::string Marcas() {
    std::string r;
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &con;
    q.SetSQL("SELECT NFICHA, FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA > 9000 ORDER BY NFICHA");
    // Every pair is followed by a blank, the last one too, so the expected strings end in one:
    // "9001:S 9002:S 9101:S ".
    for (q.Open(); !q.Eof(); q.Next()) r += q.Field(0).AsString() + ":" + q.Field(1).AsString() + " ";
    return r;
  }
  // The run pressed, each driven window closed by its timer as it comes.
  void Gera() {
    c->Click("btnExportar");
    // The hub waits for each window it drives, and the timer event closes that window and lets the
    // run go on to the next type. The limit of four keeps a window that won't close from looping
    // for ever; the largest run here drives three.
    for (int i = 0; i < 4 && c->TopForm().starts_with("frmStub"); ++i) c->Post("tmFechar", "timer", Json::object());
  }
  std::string Preferencia(const char* opcao) {
    return test::Um(m.dbs, std::string("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = 1 AND TELA = "
                                       "'EXPORTA_ESUS' AND OPCAO = '") +
                               opcao + "'");
  }
};

TEST_F(Hub, OpensWithItsDefaultsAndKeepsTheOptions) {
  con.ExecuteDirect(
      "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (1, 'EXPORTA_ESUS', "
      "'TIPO_LOTE', 'x')");
  // The stored value is the position in the list: '1' is the complete layout. No row is written
  // for the document, so that option has to open at its default.
  con.ExecuteDirect(
      "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (1, 'EXPORTA_ESUS', "
      "'FAI_TIPO', '1')");
  Abre();  // a stored text that is not a number opens at the default
  EXPECT_EQ(c->Get("frmESUS_XML_Fichas").props.value("cap", std::string()),
            ".: Integração E-SUS - Exportação das Fichas versão 3.0 ou superior do ESUS");
  EXPECT_EQ(c->Text("cbLote"), "Lotes por Tipo de Ficha");
  EXPECT_EQ(c->Text("cmbDocumento"), "CNS (Padrão)");
  EXPECT_EQ(c->Text("cmbTipo_FAI"), "Completa (CDS + Receita + Guia)");
  // The first and last days of the test clock's month, not a period counted back from the 10th.
  EXPECT_EQ(c->Text("edDataInicial"), "01/02/2026");
  EXPECT_EQ(c->Text("edDataFinal"), "28/02/2026");
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  EXPECT_FALSE(c->Visible("pbProgresso"));
  // Only the registered windows' types are offered.
  for (const TTipoFichaESUS& t : TiposFichaESUS()) {
    const bool ha = t.Sigla == "FAO" || t.Sigla == "FAC";
    EXPECT_EQ(c->Enabled("cb" + std::string(t.Sigla)), ha) << t.Sigla;
    EXPECT_EQ(c->Checked("cb" + std::string(t.Sigla)), ha) << t.Sigla;
    EXPECT_EQ(c->Enabled("btn" + std::string(t.Sigla)), ha) << t.Sigla;
  }
  c->Click("btnNenhumaAcao");
  EXPECT_FALSE(c->Checked("cbFAO"));
  c->Click("btnTodasAcoes");
  EXPECT_TRUE(c->Checked("cbFAO"));
  // "Todas" ticks the types that are offered and leaves the disabled ones alone; otherwise the run
  // would include a type without a window.
  EXPECT_FALSE(c->Checked("cbFCI"));
  c->ChooseTab("pgcIntegracao", 2);
  EXPECT_TRUE(c->Visible("mmCompleta"));
  c->Choose("cmbTipo_FAI", "Simplificada (padrão CDS)*");
  // The explanation of the complete layout follows the choice at once, without closing the window
  // or changing the tab.
  EXPECT_FALSE(c->Visible("mmCompleta"));
  c->Choose("cmbDocumento", "CPF");
  c->ChooseTab("pgcIntegracao", 0);
  c->Choose("cbLote", "Lote Único ");
  c->CloseForm("frmESUS_XML_Fichas");
  // Closing the hub is what stores the options, as list positions: 1 for the single batch, 1 for
  // the CPF and 0 for the simplified layout. The unreadable 'x' is replaced by the new value.
  EXPECT_EQ(Preferencia("TIPO_LOTE"), "1");
  EXPECT_EQ(Preferencia("DOC_PADRAO"), "1");
  EXPECT_EQ(Preferencia("FAI_TIPO"), "0");
  Abre();
  EXPECT_EQ(c->Text("cbLote"), "Lote Único ");
  EXPECT_EQ(c->Text("cmbDocumento"), "CPF");
  EXPECT_FALSE(c->Visible("mmCompleta"));
}

// Vaccination to the national network: its box and button off, the red label on,
// "Todas" leaves it; otherwise a registered window's box is offered.
TEST_F(Hub, VaccinationSentToTheRNDS) {
  // Any window will do here, since the test looks at what the hub offers and doesn't export.
  RegistraExportadorESUS("frmESUS_XML_FA_Vacinacao", []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAO>(); });
  Abre();
  EXPECT_TRUE(c->Enabled("cbFV"));
  EXPECT_TRUE(c->Checked("cbFV"));
  EXPECT_FALSE(c->Visible("lblRNDS"));
  c->CloseForm("frmESUS_XML_Fichas");
  // Changed while the hub is closed, because the state of the box is checked on the next opening.
  c->Run([] { dmVel().vESUS_Vacinacao = "R"; });
  Abre();
  EXPECT_FALSE(c->Enabled("cbFV"));
  EXPECT_FALSE(c->Enabled("btnFV"));
  EXPECT_FALSE(c->Checked("cbFV"));
  EXPECT_TRUE(c->Visible("lblRNDS"));
  c->Click("btnTodasAcoes");
  EXPECT_FALSE(c->Checked("cbFV"));
  EXPECT_TRUE(c->Checked("cbFAO"));
}

TEST_F(Hub, TheProfessionalsNameAndSearch) {
  Abre();
  c->Type("edProfissional", "0000001");
  // Typing alone sends no exit event, and it is on leaving the field that the name is looked up.
  c->Post("edProfissional", "exit", Json::object());
  EXPECT_EQ(c->Text("edNomeProfissional"), "MARINA ALVES PEREIRA");
  // An unknown code leaves no name behind that the log would show.
  c->Type("edProfissional", "0999999");
  c->Post("edProfissional", "exit", Json::object());
  EXPECT_EQ(c->Text("edNomeProfissional"), "");
  c->Click("btnBusca_Medico1");
  ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
  c->Run([] { EXPECT_EQ(frmPesq_Profissional().Unidade, "A"); });
}

TEST_F(Hub, BadInputStopsTheRunWithNothingWritten) {
  Abre();
  c->Run([] { frmESUS_XML_Fichas().edDataInicial.SetDate(0); });
  // The answer is queued before the click, because the message appears during the click and needs
  // a reply for the run to go on.
  c->AnswerNext(mrOk);
  c->Click("btnExportar");
  EXPECT_EQ(c->Messages().back(), "Informe a data inicial para a transmissão!");
  c->Run([] {
    TfrmESUS_XML_Fichas& h = frmESUS_XML_Fichas();
    // Each step puts right the previous field and spoils the next, so the checks are reached one
    // at a time: initial date, final date, then the municipality.
    h.edDataInicial.SetDate(EncodeDate(2026, 2, 1));
    h.edDataFinal.SetDate(0);
  });
  c->AnswerNext(mrOk);
  c->Click("btnExportar");
  EXPECT_EQ(c->Messages().back(), "Informe a data final para a transmissão!");
  c->Run([] { frmESUS_XML_Fichas().edDataFinal.SetDate(EncodeDate(2026, 2, 28)); });
  c->Run([] {
    TField& f = dm().cdsUA.FieldByName("CD_MUNICIPIO");
    // The field is read-only in the data set, so the lock has to be lifted before the test can
    // blank it. The two blanks must count as not filled in.
    f.Props.ReadOnly = false;
    dm().cdsUA.Edit();
    f.SetAsString("  ");
    dm().cdsUA.Post();
  });
  c->AnswerNext(mrOk);
  c->Click("btnExportar");
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de Unidades "
            "(Módulo Principal).");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_TRUE(TStubFAO::vistos.empty());
  // The log still shows its opening text, so the run was refused before it wrote its first line.
  EXPECT_EQ(c->Text("mmLog"), "Selecione os tipos de Fichas e Clique em \"Gerar Lotes\" para iniciar Exportação...");
}

// No type ticked: the run says so and does nothing, not even take a batch number.
TEST_F(Hub, NoTypeTickedExportsNothingAndSaysSo) {
  Abre();
  // In the single batch the hub itself takes the number, so this is the mode in which a refused
  // run could waste one.
  c->Choose("cbLote", "Lote Único ");
  c->Click("btnNenhumaAcao");
  c->AnswerNext(mrOk);
  c->Click("btnExportar");
  EXPECT_EQ(c->Messages().back(), "Selecione ao menos um tipo de ficha para exportar!");
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_TRUE(TStubFAO::vistos.empty());
  EXPECT_FALSE(c->Visible("pbProgresso"));
  EXPECT_EQ(c->Text("mmLog"), "Selecione os tipos de Fichas e Clique em \"Gerar Lotes\" para iniciar Exportação...");
  c->Check("cbFAO", true);
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Exportação realizada com sucesso!");
  ASSERT_EQ(c->Downloads().size(), 1u);
  // The number is still 1: the refused attempt above didn't use it up.
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_GERAL.zip");
}

// Per type: each window numbers, packs and offers its own batch; the hub hands
// over its choices and packs nothing.
TEST_F(Hub, PerTypeEachWindowOffersItsBatch) {
  Abre();
  // The document choice is on another tab, so the test goes there and comes back as a user would.
  c->ChooseTab("pgcIntegracao", 2);
  c->Choose("cmbDocumento", "CPF");
  c->ChooseTab("pgcIntegracao", 0);
  c->Type("edProfissional", "0000001");
  c->Post("edProfissional", "exit", Json::object());
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_Fichas");
  EXPECT_EQ(c->Messages().back(), "Exportação realizada com sucesso!");
  const std::string datas = std::to_string(static_cast<int>(EncodeDate(2026, 2, 1))) + "-" +
                            std::to_string(static_cast<int>(EncodeDate(2026, 2, 28)));
  // Tag 1 marks a run, and the batch number 0 leaves the window to take its own. The filters are
  // the hub's, including the professional typed above.
  EXPECT_EQ(TStubFAO::vistos, (std::vector<std::string>{"1 0 CPF " + datas + " [0000001] NC"}));
  EXPECT_EQ(TStubFAC::vistos, (std::vector<std::string>{"1 0 CNS " + datas + " [0000001] N-"}));  // no CPF, no box
  ASSERT_EQ(c->Downloads().size(), 2u);
  // The numbers come from one sequence shared by the types, in the order in which the windows run.
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_ODONTOLOGICO.zip");
  EXPECT_EQ(c->Downloads()[1].name, "LOTE_000002_UNIDADE_0000001_ATIVIDADE_COLETIVA.zip");
  EXPECT_EQ(NomesZip(c->DownloadBytes(0)),
            (std::set<std::string>{"2765432-9001-STUB.esus.xml", "2765432-9002-STUB.esus.xml"}));
  EXPECT_EQ(Marcas(), "9001:S 9002:S 9101:S ");
  std::string nome;
  c->Run([&] { nome = dm().cdsUA.FieldByName("NOMEFANTASIA").AsString(); });
  // The whole log is compared, so the order of the windows and the lines they pass on to the hub
  // are fixed as well as the texts. The unit's name is read from the session above instead of
  // being written here.
  EXPECT_EQ(c->Text("mmLog"),
            "Iniciando Exportação...\r\nUnidade: " + nome +
                "\r\nAtendimentos entre 01/02/2026 e 28/02/2026\r\nProfissional: MARINA ALVES PEREIRA\r\n...\r\n"
                "Exportando fichas de atendimento odontólogico...\r\nCriando lote 1...\r\nCompactando o lote...\r\n"
                "Lote 1 gerado com sucesso!\r\n...\r\nExportando fichas de atividade coletiva...\r\nCriando lote "
                "2...\r\nCompactando o lote...\r\nLote 2 gerado com sucesso!\r\n...\r\nExportação concluída...");
  EXPECT_EQ(c->Get("pbProgresso").props.value("pos", -1), 9);
  EXPECT_FALSE(c->Mask().has_value());
}

// Single batch: one number, one _GERAL.zip of both types' files, the marks after it.
TEST_F(Hub, SingleBatchPacksEveryTypeIntoOneZip) {
  Abre();
  c->Choose("cbLote", "Lote Único ");
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Exportação realizada com sucesso!");
  // Tag 1 again, but now with batch 1 handed over by the hub, so the window doesn't take a number
  // of its own.
  EXPECT_EQ(TStubFAO::vistos[0].substr(0, 4), "1 1 ");
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000001_UNIDADE_0000001_GERAL.zip");
  EXPECT_EQ(NomesZip(c->DownloadBytes(0)), (std::set<std::string>{"2765432-9001-STUB.esus.xml", "2765432-9002-STUB.esus.xml",
                                                                  "2765432-9101-STUB.esus.xml"}));
  EXPECT_EQ(Marcas(), "9001:S 9002:S 9101:S ");
  const std::string log = c->Text("mmLog");
  // The types report how many sheets they exported, and the packing lines appear once, after the
  // last type. In the mode per type each window has its own packing lines and no count.
  EXPECT_NE(log.find("...\r\nCriando lote 1...\r\n\r\nExportando fichas de atendimento odontólogico...\r\n2 fichas "
                     "exportadas.\r\n...\r\nExportando fichas de atividade coletiva...\r\n1 fichas exportadas.\r\n..."
                     "\r\nCompactando o lote...\r\nLote 1 gerado com sucesso!\r\nExportação concluída..."),
            std::string::npos)
      << log;
  // Per type after it, in the same window: each makes its own number again.
  c->Choose("cbLote", "Lotes por Tipo de Ficha");
  // Just the collective sheet is open again. The dental window finds nothing and takes no number,
  // so the collective batch becomes 2. A batch number left over from the first run would show here
  // as a wrong name.
  con.ExecuteDirect("UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'N' WHERE CD_UNIDADE = 1 AND NFICHA = 9101");
  c->AnswerNext(mrOk);
  Gera();
  ASSERT_EQ(c->Downloads().size(), 2u);
  EXPECT_EQ(c->Downloads()[1].name, "LOTE_000002_UNIDADE_0000001_ATIVIDADE_COLETIVA.zip");
}

// Types ticked whose windows find nothing: their lines, no zip, the number consumed,
// and no success claimed.
TEST_F(Hub, SingleBatchWithNothingWritten) {
  // With all three sheets marked as sent, both stub searches come back empty.
  con.ExecuteDirect("UPDATE FICHAATENDIMENTO SET FLG_ESUS = 'S' WHERE CD_UNIDADE = 1 AND NFICHA > 9000");
  Abre();
  c->Choose("cbLote", "Lote Único ");
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Nenhuma ficha exportada!");
  EXPECT_TRUE(c->Downloads().empty());
  const std::string log = c->Text("mmLog");
  EXPECT_EQ(log.find("Compactando"), std::string::npos) << log;
  for (const char* linha : {"Criando lote 1...", "Nenhuma ficha odontológica.", "Nenhuma atividade."})
    EXPECT_NE(log.find(linha), std::string::npos) << linha << "\n" << log;
  EXPECT_TRUE(log.ends_with("...\r\nExportação concluída...")) << log;
  // The number is taken before the types are run, so an empty single batch still uses up number 1.
  EXPECT_EQ(test::Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = 'ESUS_LOTE'"), "1");
  // Per type, the same: no window writes a file.
  c->Choose("cbLote", "Lotes por Tipo de Ficha");
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Nenhuma ficha exportada!");
  EXPECT_TRUE(c->Downloads().empty());
}

// A packing failure, then a mark that fails in the batch's transaction: no
// download and no sheet marked either time; the next run sends them all.
TEST_F(Hub, FailuresOfTheSingleBatchMarkNothing) {
  Abre();
  c->Choose("cbLote", "Lote Único ");
  // A folder with the zip's own name stands where the file should be written, so the packing fails
  // whatever the system or the user's rights.
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000001_GERAL.zip");
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Erro ao gerar arquivo!");
  // The failure line is the last one: the run stops there, without the usual closing line.
  EXPECT_TRUE(c->Text("mmLog").ends_with("Compactando o lote...\r\nErro ao compactar o lote"));
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marcas(), "9001:N 9002:N 9101:N ");

  // This run takes number 2, whose name is free, so the packing works and the failure comes from
  // the marks.
  TStubFAO::marcaFalha = true;
  c->AnswerNext(mrOk);
  Gera();
  // Just the beginning is compared, since the database's own error text follows it.
  EXPECT_EQ(c->Messages().back().rfind("Não foi possível marcar as fichas do lote como enviadas: ", 0), 0u);
  EXPECT_TRUE(c->Text("mmLog").ends_with("Erro ao marcar as fichas como enviadas."));
  // The zip was already packed at this point, but it is offered after the marks are stored. In the
  // other order the user could hold a batch whose sheets still count as not sent.
  EXPECT_TRUE(c->Downloads().empty());
  EXPECT_EQ(Marcas(), "9001:N 9002:N 9101:N ");

  TStubFAO::marcaFalha = false;
  c->AnswerNext(mrOk);
  Gera();
  ASSERT_EQ(c->Downloads().size(), 1u);
  // The two failed runs used up numbers 1 and 2, and the sheets go out under 3.
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000003_UNIDADE_0000001_GERAL.zip");
  EXPECT_EQ(Marcas(), "9001:S 9002:S 9101:S ");
}

// Per type, two batches that cannot be packed (the individual attendance's, which
// says nothing of its own, and the collective activities'): each window closes with
// its failure line in the hub's log, the type between them still goes, and the hub
// ends naming the two.
TEST_F(Hub, ATypeWhoseBatchFailsLetsTheOthersGoAndIsNamed) {
  RegistraExportadorESUS("frmESUS_XML_FA_Individual", []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAI>(); });
  fs::create_directories(pasta / "LOTE_000001_UNIDADE_0000001_ATENDIMENTO_INDIVIDUAL.zip");
  // The numbers are known beforehand from the order of the types: individual 1, dental 2,
  // collective 3. Blocking 1 and 3 leaves a batch that works between two that fail.
  fs::create_directories(pasta / "LOTE_000003_UNIDADE_0000001_ATIVIDADE_COLETIVA.zip");
  Abre();
  c->AnswerNext(mrOk);  // the collective activities' "Erro ao gerar arquivo!"
  // This second answer is for the hub's closing message. The individual stub needs none, since its
  // failure text is empty.
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->TopForm(), "frmESUS_XML_Fichas");
  EXPECT_EQ(c->Messages(), (std::vector<std::string>{"Erro ao gerar arquivo!",
                                                     "Exportação concluída com falhas: Ficha de Atendimento Individual, "
                                                     "Ficha de Atividade Coletiva"}));
  ASSERT_EQ(c->Downloads().size(), 1u);
  EXPECT_EQ(c->Downloads()[0].name, "LOTE_000002_UNIDADE_0000001_ATENDIMENTO_ODONTOLOGICO.zip");
  // The individual and dental stubs read the same two sheets. They are 'S' because of the dental
  // batch: the failed individual one left them at 'N', so the dental search could still find them.
  EXPECT_EQ(Marcas(), "9001:S 9002:S 9101:N ");
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("...\r\nExportando fichas de atendimento individual...\r\nCriando lote 1...\r\nCompactando o "
                     "lote...\r\nErro ao compactar o lote \r\n...\r\nExportando fichas de atendimento "
                     "odontólogico...\r\nCriando lote 2...\r\nCompactando o lote...\r\nLote 2 gerado com "
                     "sucesso!\r\n...\r\nExportando fichas de atividade coletiva...\r\nCriando lote "
                     "3...\r\nCompactando o lote...\r\nErro ao compactar o lote\r\n...\r\nExportação concluída com "
                     "falhas: Ficha de Atendimento Individual, Ficha de Atividade Coletiva"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("Exportação concluída..."), std::string::npos);
  c->Run([] { EXPECT_FALSE(frmESUS_XML_Fichas().cdsFAO.Active()); });
}

// In the single batch a record left out keeps its line, before the window's count.
TEST_F(Hub, TheSingleBatchKeepsTheRecordsLeftOut) {
  // Set after SetUp, which puts it back to 0, and before the run, when the records are built.
  TStubFAO::recusada = 9002;
  Abre();
  c->Choose("cbLote", "Lote Único ");
  c->AnswerNext(mrOk);
  Gera();
  // A sheet left out doesn't turn the run into a failure: two files were written, and the log is
  // where the refusal shows.
  EXPECT_EQ(c->Messages().back(), "Exportação realizada com sucesso!");
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("Exportando fichas de atendimento odontólogico...\r\nNão exportado: ficha 9002 - sem data de "
                     "nascimento\r\n1 fichas exportadas.\r\n...\r\nExportando fichas de atividade coletiva...\r\n1 "
                     "fichas exportadas.\r\n..."),
            std::string::npos)
      << log;
  EXPECT_EQ(NomesZip(c->DownloadBytes(0)),
            (std::set<std::string>{"2765432-9001-STUB.esus.xml", "2765432-9101-STUB.esus.xml"}));
  // Sheet 9002 keeps its 'N', so the next run over the sheets not yet sent takes it again.
  EXPECT_EQ(Marcas(), "9001:S 9002:N 9101:S ");
}

// A list button: the window with Tag 2 and the hub's filters; the user's ticks kept
// for the run, which sends only those; the not-sent box discards the list.
TEST_F(Hub, KeptListsAreUsedThenDiscarded) {
  Abre();
  c->Click("btnFAO");
  ASSERT_EQ(c->TopForm(), "frmStubFAO");
  // Tag 2 opens the window to choose from the list, and no batch number is involved.
  EXPECT_EQ(TStubFAO::vistos.back().substr(0, 4), "2 0 ");
  EXPECT_TRUE(TStubFAO::vistos.back().ends_with("NC"));            // the dental one with "Somente Fichas Completas"
  c->Post("dbgLista", "cellclick", Json{{"row", 0}, {"col", 0}});  // 9001 left out
  c->CloseForm("frmStubFAO");
  c->Run([] {
    TClientDataSet& l = frmESUS_XML_Fichas().cdsFAO;
    ASSERT_TRUE(l.Active());
    // The kept list holds both rows. The sheet left out is not removed but has EXCLUIR at 'S', and
    // it is the current row that is read below.
    EXPECT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(l.FieldByName("EXCLUIR").AsString(), "S");
  });
  // With the other types unticked, the 'N' of 9101 at the end means it wasn't asked for.
  c->Click("btnNenhumaAcao");
  c->Check("cbFAO", true);
  c->AnswerNext(mrOk);
  Gera();
  // The count is still the one search of the list button. A second search would bring EXCLUIR back
  // to 'N' and lose the user's choice.
  EXPECT_EQ(TStubFAO::vistos.size(), 1u);  // the kept list, no search
  EXPECT_EQ(Marcas(), "9001:N 9002:S 9101:N ");
  c->Run([] { EXPECT_FALSE(frmESUS_XML_Fichas().cdsFAO.Active()); });  // closed by the run

  c->Click("btnFAO");
  c->CloseForm("frmStubFAO");
  c->Run([] { EXPECT_TRUE(frmESUS_XML_Fichas().cdsFAO.Active()); });
  c->Check("cbSomenteNaoEnviadas", false);
  // The list was searched with the box ticked and no longer fits the filter, so the hub drops it
  // instead of exporting an outdated choice.
  c->Run([] { EXPECT_FALSE(frmESUS_XML_Fichas().cdsFAO.Active()); });
}

// The individual attendance's two windows: the list button opens the simplified
// one, whose kept list the complete one takes when the run is in that layout; with
// the complete window alone the box is offered and the list button is not.
TEST_F(Hub, TheCompleteLayoutsWindowTakesTheSimplifiedOnesList) {
  RegistraExportadorESUS("frmESUS_XML_FA_Odontologico", {});
  RegistraExportadorESUS("frmESUS_XML_FA_Coletiva", {});
  // The collective stub plays the complete window on purpose: its own search covers 9101 to 9199,
  // so any sheet from 9001 in its zip must have come from the other window's list.
  RegistraExportadorESUS("frmESUS_XML_FA_Individual_Completa",
                         []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAC>(); });
  Abre();
  EXPECT_TRUE(c->Enabled("cbFAI"));
  EXPECT_TRUE(c->Checked("cbFAI"));
  // The list button opens the simplified window, which has no registration yet, while the box
  // needs just one of the two.
  EXPECT_FALSE(c->Enabled("btnFAI"));
  c->CloseForm("frmESUS_XML_Fichas");

  RegistraExportadorESUS("frmESUS_XML_FA_Individual", []() -> TfrmESUS_XML_Base& { return SessionInstance<TStubFAO>(); });
  Abre();
  ASSERT_TRUE(c->Enabled("btnFAI"));
  c->Click("btnFAI");
  ASSERT_EQ(c->TopForm(), "frmStubFAO");
  // Row 1 is the second sheet, since the search orders by number.
  c->Post("dbgLista", "cellclick", Json{{"row", 1}, {"col", 0}});  // 9002 left out
  c->CloseForm("frmStubFAO");
  c->ChooseTab("pgcIntegracao", 2);
  c->Choose("cmbTipo_FAI", "Completa (CDS + Receita + Guia)");
  c->ChooseTab("pgcIntegracao", 0);
  c->AnswerNext(mrOk);
  Gera();
  EXPECT_EQ(c->Messages().back(), "Exportação realizada com sucesso!");
  EXPECT_EQ(TStubFAO::vistos.size(), 1u);  // the list only
  EXPECT_TRUE(TStubFAC::vistos.empty());   // the kept list, no search of its own
  ASSERT_EQ(c->Downloads().size(), 1u);
  // Sheet 9001 is outside the complete stub's own range, and 9002 was left out in the simplified
  // one's list: both the rows and the ticks were handed over.
  EXPECT_EQ(NomesZip(c->DownloadBytes(0)), std::set<std::string>{"2765432-9001-STUB.esus.xml"});
  EXPECT_EQ(Marcas(), "9001:S 9002:N 9101:N ");

  // In the simplified layout the run drives the simplified window.
  c->ChooseTab("pgcIntegracao", 2);
  c->Choose("cmbTipo_FAI", "Simplificada (padrão CDS)*");
  c->ChooseTab("pgcIntegracao", 0);
  c->AnswerNext(mrOk);
  Gera();
  // The run before closed the kept list, so the simplified window searches again and the count
  // goes from 1 to 2, while the complete one still hasn't searched.
  EXPECT_EQ(TStubFAO::vistos.size(), 2u);
  EXPECT_TRUE(TStubFAC::vistos.empty());
}

}  // namespace
}  // namespace vel::esus
