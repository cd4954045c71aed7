// The other-attendances screen through the test client at the family-health unit,
// as Dr. Marina (a professional's user, unit 2): the list query as a table, the
// guards of Alterar and Excluir, an entry with its lines by the grid's keys, the
// line checks by Tag, the numbering per unit, the delete's order and a failure in
// it, the booking mark inside the save, the import of a request form, the default
// procedures, the position after a refresh, completion mode, both prints and the
// refused codes of the entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "billing/f_sadt.h"
#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "frame/u_telas_pesquisas.h"
#include "referrals/u_telas_encaminhamentos.h"
#include "reports/framework/relatorio_teste.h"
#include "model/u_classe_procedsadt.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/types.h"

using namespace vel;

namespace {

// Entries of unit 2: a plain one, one of a laboratory requisition, one of an X-ray
// requisition, one in the billed March and one that bills an exam booking; a
// request form with two exams.
const std::initializer_list<const char*> kSADT = {
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CARATER_ATEND) "
    "VALUES (2, 9101, '2025-05-06', '08:00', 4, '0000001', '001', '01')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CARATER_ATEND, CD_UNIDADE_EX, "
    "NR_REQUI) VALUES (2, 9102, '2025-05-07', '08:00', 4, '0000001', '001', '01', 2, 'L-77')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CARATER_ATEND, CD_UNIDADE_RX, "
    "RX_REQ_NUMERO) VALUES (2, 9103, '2025-05-08', '08:00', 6, '0000001', '001', '01', 2, 88)",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CARATER_ATEND) "
    "VALUES (2, 9104, '2025-03-10', '08:00', 6, '0000001', '001', '01')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CARATER_ATEND, CD_AGENDASERV) "
    "VALUES (2, 9105, '2025-05-08', '09:00', 6, '0000001', '001', '01', 9601)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (99101, 2, 9101, '0301100039', 1)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (99102, 2, 9101, '0301010064', 2)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (99105, 2, 9105, '0301100039', 1)",
    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO) "
    "VALUES (9601, 2, '2025-05-08', '09:00', 6, 1)",
    "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2025, 3, '2025-03-01', '2025-03-31')",
    "INSERT INTO FATURA_BPA_TU (TIPO_BPA, CD_UNIDADE, ANO, MES) VALUES ('C', 2, 2025, 3)",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SADT-0000002', 500) MATCHING (TABELA)",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, CD_MEDICO) "
    "VALUES (9501, 6, 161, '2025-05-02', 2, '0000001')",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9501, 1, 1)",
    "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (9501, 2, 2)",
};

std::string MsgSADT(TestClient& c) {
  std::string t = c.Messages().empty() ? std::string() : c.Messages().back();
  while (c.HasMessage()) c.Answer(mrOk);
  return t;
}

struct SessaoSADT {
  TestClock relogio{EncodeDate(2025, 5, 9) + EncodeTime(10, 0, 0)};
  test::SessaoUnidade s;
  TestClient& c;
  // The extra rows and triggers go in after the session opened (before the screen).
  explicit SessaoSADT(std::initializer_list<const char*> extra = {}, bool fechada = false) : s(kSADT), c(*s.c) {
    for (const char* sql : extra) test::Executa(s.m.dbs.main, sql);
    c.Run([fechada] { dmVel().vBloquearCompFechada = fechada; });
  }
  void Abre(int tag = 0) {
    c.Run([tag] { AbreTela(TPedidoTela{tag == 0 ? "Ate_SADT" : "", "frmOutros_Atendimentos", tag}); });
  }
  // The list on one entry by its number.
  void Ficha(int n) {
    c.Type("edNFicha", std::to_string(n));
    c.Click("btnPesquisa");
  }
  std::string Um(const std::string& sql) { return s.Um(sql); }
};

}  // namespace

TEST(OutrosAtendimentos, TheListQueryBindsWhatIsTyped) {
  const TDateTime d1 = EncodeDate(2025, 5, 1), d2 = EncodeDate(2025, 5, 9);
  struct Caso {
    TFiltroSADT f;
    const char* mensagem;  // empty: a query
    const char* condicao;  // the one group that applies
  };
  const Caso casos[] = {
      // The first group that applies, the others left out.
      {{.Ficha = "12", .Requi = "L-1", .ReqRX = "3", .Data1 = d1, .Data2 = d2, .Paciente = "4", .Medico = "0000001"},
       "",
       "S.NFICHA = :NFICHA"},
      {{.Requi = "L-1", .ReqRX = "3", .Data1 = d1, .Data2 = d2}, "", "S.NR_REQUI = :NR_REQUI"},
      {{.ReqRX = "3", .Data1 = d1, .Data2 = d2, .Paciente = "4"}, "", "S.RX_REQ_NUMERO = :RX_REQ_NUMERO"},
      {{.Data1 = d1, .Data2 = d2, .Paciente = "4", .Medico = "0000001"}, "", "S.DATA BETWEEN :DATA1 AND :DATA2"},
      // The period is asked for, also with a number typed.
      {{.Ficha = "12"}, "Informe o período para pesquisa!", ""},
      {{.Data1 = d1}, "Data inválida!", ""},
      {{.Ficha = "1' OR 1=1", .Data1 = d1, .Data2 = d2}, "Código inválido!", ""},
      {{.ReqRX = "x", .Data1 = d1, .Data2 = d2}, "Código inválido!", ""},
      {{.Data1 = d1, .Data2 = d2, .Paciente = "4a"}, "Código inválido!", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.f.Ficha + "|" + k.f.Requi + "|" + k.f.ReqRX + "|" + k.f.Paciente);
    TfrmOutros_Atendimentos::TFalhaFiltro falha;
    TComandoCadastro q = TfrmOutros_Atendimentos::Pesquisa(2, k.f, falha);
    EXPECT_EQ(q.SQL.empty() ? falha.Mensagem : std::string(), k.mensagem);
    if (q.SQL.empty()) continue;
    EXPECT_NE(q.SQL.find(k.condicao), std::string::npos);
    for (const char* outra :
         {"S.NFICHA = :NFICHA", "S.NR_REQUI = :NR_REQUI", "S.RX_REQ_NUMERO = :RX_REQ_NUMERO", "S.DATA BETWEEN"})
      if (std::string(outra) != k.condicao && std::string(k.condicao).rfind(outra, 0) != 0) {
        EXPECT_EQ(q.SQL.find(outra), std::string::npos) << outra;
      }
    const bool periodo = std::string(k.condicao).rfind("S.DATA", 0) == 0;
    EXPECT_EQ(q.SQL.find("S.NMATRICULA = :NMATRICULA") != std::string::npos, periodo);
    EXPECT_EQ(q.SQL.find("S.CD_MEDICO = :CD_MEDICO") != std::string::npos, periodo);
    EXPECT_EQ(q.SQL.find("0000001"), std::string::npos);  // bound, never spliced
    EXPECT_EQ(q.SQL.find("L-1"), std::string::npos);
    EXPECT_NE(q.SQL.find("ORDER BY S.DATA"), std::string::npos);
    EXPECT_EQ(q.Params.ParamByName("CD_UNIDADE").AsInteger(), 2);
  }
  TfrmOutros_Atendimentos::TFalhaFiltro falha;
  TfrmOutros_Atendimentos::Pesquisa(2, {.Data1 = d1}, falha);
  EXPECT_EQ(falha.Icone, mtError);
}

// Alterar and Excluir of each kind of entry, with and without FLG_LIBERA_SADT and
// with the closed-competence block on: the message, whether it opens (and Salvar),
// and that nothing is deleted.
TEST(OutrosAtendimentos, TheGuardsOfAlterarAndExcluir) {
  const std::string lab = "Este lançamento está vinculado a uma requisição de exame e não pode ser ";
  const std::string rx = "Este lançamento está vinculado a uma requisição de raio-x e não pode ser ";
  const std::string fechada = "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\n";
  struct Caso {
    int ficha;
    bool libera;
    std::string alterar;  // the message of Alterar ("" none)
    bool abre, salvar;
    std::string excluir;
  };
  const Caso casos[] = {
      {9102, false, lab + "alterado!\nSe necessário, altere pelo módulo \"Laboratório\"", false, false,
       lab + "excluído!\nSe necessário, exclua pelo módulo \"Laboratório\""},
      {9102, true, "", true, true, lab + "excluído!\nSe necessário, exclua pelo módulo \"Laboratório\""},
      {9103, false, rx + "alterado!\nSe necessário, altere pelo módulo \"Raio-X\"", false, false,
       rx + "excluído!\nSe necessário, exclua pelo módulo \"Raio-X\""},
      {9103, true, "", true, true, rx + "excluído!\nSe necessário, exclua pelo módulo \"Raio-X\""},
      {9104, false, fechada + "Esse lançamento não poderá ser alterado!", true, false,
       fechada + "Esse lançamento não pode ser excluído!"},
      {9104, true, fechada + "Esse lançamento não poderá ser alterado!", true, false,
       fechada + "Esse lançamento não pode ser excluído!"},
      {9101, false, "", true, true, ""},
  };
  for (bool libera : {false, true}) {
    SessaoSADT t({libera ? "UPDATE DADOSMUNICIPIOS SET FLG_LIBERA_SADT = 'S'" : "SELECT 1 FROM RDB$DATABASE"}, true);
    t.Abre();
    for (const Caso& k : casos) {
      if (k.libera != libera && k.ficha != 9101) continue;
      SCOPED_TRACE(std::to_string(k.ficha) + (libera ? " liberado" : ""));
      t.Ficha(k.ficha);
      ASSERT_EQ(t.c.RowCount("dbgLista"), 1);
      const size_t antes = t.c.Messages().size();
      t.c.Click("btnAlterar");
      EXPECT_EQ(t.c.Messages().size() > antes ? MsgSADT(t.c) : std::string(), k.alterar);
      EXPECT_EQ(t.c.Enabled("btnCancelar"), k.abre);
      EXPECT_EQ(t.c.Enabled("btnSalvar"), k.salvar);
      if (k.abre) {
        // A linked entry opened by the switch keeps its patient and character of care.
        const bool vinculada = k.ficha == 9102 || k.ficha == 9103;
        EXPECT_EQ(t.c.Enabled("dbeNMATRICULA"), !vinculada);
        EXPECT_EQ(t.c.Enabled("dbeCD_CARATER_ATEND"), !vinculada);
        t.c.Click("btnCancelar");
      }
      if (k.ficha == 9101) continue;
      t.c.AnswerNext(mrYes);
      t.c.Click("btnExcluir");
      EXPECT_EQ(MsgSADT(t.c), k.excluir);
      EXPECT_EQ(t.Um("SELECT COUNT(*) FROM SADT WHERE NFICHA = " + std::to_string(k.ficha)), "1");
    }
  }
}

// Menu opening, Inserir, the professional's specialty and default procedures, the
// grid by its keys with the line checks, and the save with its messages.
TEST(OutrosAtendimentos, AnEntryWithItsLinesByTheGridsKeys) {
  // Her default procedures at the unit: a consultation, and a PSI one the light checks refuse.
  SessaoSADT t(
      {"INSERT INTO MEDICO_PROCED (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_PROCED) VALUES (2, '0000001', '001', "
       "'0301080208')"});
  TestClient& c = t.c;
  t.Abre();
  ASSERT_EQ(c.TopForm(), "frmOutros_Atendimentos");
  EXPECT_EQ(c.Text("frmOutros_Atendimentos"), ".: Outros Atendimentos (Apoio, Diagnose, Terapia, etc...)");
  EXPECT_EQ(c.Text("edData1"), "09/05/2025");
  EXPECT_EQ(c.Text("edData2"), "09/05/2025");
  EXPECT_EQ(c.Text("edMedico"), "0000001");
  EXPECT_TRUE(c.ReadOnly("edMedico"));
  EXPECT_TRUE(c.Visible("pnConvenio"));  // the municipality has an internal unit

  c.Click("btnIncluir");
  EXPECT_EQ(c.Text("dbeDATA"), "09/05/2025");
  EXPECT_EQ(c.Text("dbeCD_MEDICO"), "0000001");
  EXPECT_TRUE(c.Visible("btnImportar"));
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "001");  // her first specialty at the unit
  c.Click("btnSalvar");
  EXPECT_EQ(MsgSADT(c), "É obrigatório o lançamento de pelo menos 1 PROCEDIMENTO!");
  c.Type("dbeNMATRICULA", "4");
  // Her one posting at the unit gives the specialty; its default procedure follows.
  c.Run([] { frmOutros_Atendimentos().dbeCD_MEDICOExit(); });
  EXPECT_EQ(c.Text("dbeCD_ESPEC"), "001");
  c.Run([] { frmOutros_Atendimentos().dbeCD_ESPECExit(); });
  EXPECT_EQ(MsgSADT(c), "Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)!");
  ASSERT_EQ(c.RowCount("dbgProcedSADT"), 1);  // the refused one dropped
  EXPECT_EQ(c.Cell("dbgProcedSADT", 0, "CD_PROCED"), "0301010064");
  EXPECT_EQ(c.Cell("dbgProcedSADT", 0, "CD_SERVICO"), "159");
  // With lines present, leaving the specialty adds none.
  c.Run([] { frmOutros_Atendimentos().dbeCD_ESPECExit(); });
  EXPECT_EQ(c.RowCount("dbgProcedSADT"), 1);

  // Insert opens the procedure search; cancelled, the empty line asks for one.
  c.Key("dbgProcedSADT", vk::Insert);

  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Click("frmPesq_Procedimento_SUS.btncancel");
  c.Key("dbgProcedSADT", vk::Up);
  EXPECT_EQ(MsgSADT(c), "É obrigatório informar um procedimento!");
  c.Key("dbgProcedSADT", vk::Delete);
  EXPECT_EQ(c.RowCount("dbgProcedSADT"), 1);
  // Quantities below one are refused (a negative one was billed before).
  for (const char* qtd : {"0", "-2"}) {
    c.Post("dbgProcedSADT", "edit", {{"row", 0}, {"col", 2}, {"text", qtd}});
    c.Key("dbgProcedSADT", vk::Down);
    EXPECT_EQ(MsgSADT(c), "A quantidade de procedimentos realizados não pode ser 0 (zero)!") << qtd;
  }
  c.Post("dbgProcedSADT", "edit", {{"row", 0}, {"col", 2}, {"text", "3"}});
  c.Key("dbgProcedSADT", vk::Up);
  EXPECT_EQ(MsgSADT(c), "O CID é obrigatório para este procedimento!");  // the procedure rules, at Tag 0
  c.Post("dbgProcedSADT", "edit", {{"row", 0}, {"col", 3}, {"text", "e119"}});
  c.Key("dbgProcedSADT", vk::Up);
  ASSERT_FALSE(c.HasMessage()) << c.Messages().back();
  EXPECT_EQ(c.Cell("dbgProcedSADT", 0, "CD_CID"), "E11.9");
  // Down on the last posted line starts another; F2 picks its procedure.
  c.Key("dbgProcedSADT", vk::Down);
  c.Key("dbgProcedSADT", vk::F1 + 1);

  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Choose("frmPesq_Procedimento_SUS.cmbCampo", "Descrição");
  c.Type("frmPesq_Procedimento_SUS.edConteudo", "AFERI");
  c.Click("frmPesq_Procedimento_SUS.btnPesquisa");
  c.Click("frmPesq_Procedimento_SUS.btnok");
  ASSERT_EQ(c.RowCount("dbgProcedSADT"), 2);
  EXPECT_EQ(c.Cell("dbgProcedSADT", 1, "CD_PROCED"), "0301100039");

  c.Check("chImprimir", true);
  c.Click("btnSalvar");
  EXPECT_EQ(MsgSADT(c), "Registro salvo com sucesso!");
  EXPECT_EQ(t.Um("SELECT NMATRICULA || '|' || CD_ESPEC || '|' || IDADE FROM SADT WHERE CD_UNIDADE = 2 AND NFICHA = 501"),
            "4|001|" + t.Um("SELECT DATEDIFF(YEAR FROM DATANASCIMENTO TO DATE '2025-05-09') - "
                            "IIF(DATEADD(DATEDIFF(YEAR FROM DATANASCIMENTO TO DATE '2025-05-09') YEAR TO DATANASCIMENTO) "
                            "> DATE '2025-05-09', 1, 0) FROM CADSOCIAL WHERE NMATRICULA = 4"));
  EXPECT_EQ(t.Um("SELECT LIST(CD_PROCED || ':' || QTD, ',') FROM (SELECT CD_PROCED, QTD FROM PROCEDSADT "
                 "WHERE CD_UNIDADE = 2 AND NFICHA = 501 ORDER BY CD_PROCED)"),
            "0301010064:3,0301100039:1");
  // "Imprimir Ficha ao Salvar": the list holds the saved entry alone.
  EXPECT_EQ(c.Text("edNFicha"), "501");
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "501");
}

// The line checks in order, with the full ones (the procedure rules) only at Tag 0.
TEST(OutrosAtendimentos, TheLineChecksByTag) {
  SessaoSADT t;
  TestClient& c = t.c;
  t.Abre();
  c.Click("btnIncluir");
  struct Recusa final : TdmVel::TValidacaoProcedimento {
    bool Validar_Procedimento(const std::string&, const std::string& p, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&, const std::string&) override {
      return p != "0301100039";
    }
  };
  c.Run([] { dmVel().Validacao = std::make_unique<Recusa>(); });
  struct Caso {
    const char* proced;
    int qtd;
    int tag;
    const char* mensagem;  // empty: posted
  };
  const Caso casos[] = {
      {"", 1, 0, "É obrigatório informar um procedimento!"},
      {"", 1, 1, "É obrigatório informar um procedimento!"},
      {"0301010064", 0, 1, "A quantidade de procedimentos realizados não pode ser 0 (zero)!"},
      {"0301010064", -1, 0, "A quantidade de procedimentos realizados não pode ser 0 (zero)!"},
      {"0301080208", 1, 1, "Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)!"},
      {"0301100039", 1, 1, ""},   // the rules wait for Salvar
      {"0301100039", 1, 0, "-"},  // refused by the rules (their own message)
      {"0301010064", 2, 0, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.proced) + "/" + std::to_string(k.qtd) + "/" + std::to_string(k.tag));
    bool posted = false;
    const size_t antes = c.Messages().size();
    c.Run([&] {
      TClientDataSet& l = frmOutros_Atendimentos().cdsProSADT;
      l.Tag = k.tag;
      l.Append();
      if (*k.proced) l.FieldByName("CD_PROCED").SetAsString(k.proced);
      l.FieldByName("QTD").SetAsInteger(k.qtd);
      try {
        l.Post();
        posted = true;
      } catch (const EAbort&) {
        l.Cancel();
      }
      l.Tag = 0;
    });
    EXPECT_EQ(posted, *k.mensagem == 0);
    if (*k.mensagem && *k.mensagem != '-') {
      EXPECT_EQ(MsgSADT(c), k.mensagem);
    }
    if (*k.mensagem == '-') {
      EXPECT_EQ(c.Messages().size(), antes);
    }
  }
  // The shared module's line dataset (the screens that bill bookings) refuses the same.
  c.Click("btnCancelar");
  bool recusou = false;
  c.Run([&] {
    TClientDataSet& l = dmVel().cdsProSADT;
    l.Close();
    l.SetCommandText(TProcedsadt.Get_SQL(1));
    l.Open();
    l.Append();
    l.FieldByName("CD_PROCED").SetAsString("0301010064");
    l.FieldByName("QTD").SetAsInteger(-3);
    try {
      l.Post();
    } catch (const EAbort&) {
      recusou = true;
      l.Cancel();
    }
    l.Close();
  });
  EXPECT_TRUE(recusou);
  EXPECT_EQ(MsgSADT(c), "A quantidade de procedimentos realizados não pode ser 0 (zero)!");
  c.Run([] { dmVel().Validacao = TdmVel::NovaValidacao(); });
}

// New entries are numbered per unit from "SADT-" and the unit in seven digits; their
// lines, made with NFICHA 0, are stored under that number.
TEST(OutrosAtendimentos, NumberingPerUnit) {
  SessaoSADT t({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SADT-0000042', 70) MATCHING (TABELA)"});
  TestClient& c = t.c;
  c.Run([] { dmVel().vValidarLotacao = false; });  // no postings at unit 42
  t.Abre();
  for (int unidade : {42, 2, 42}) {
    c.Click("btnIncluir");
    int erros = -1;
    c.Run([&] {
      TfrmOutros_Atendimentos& f = frmOutros_Atendimentos();
      TClientDataSet& s = dmVel().cdsSADT;
      s.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
      s.FieldByName("NMATRICULA").SetAsInteger(4);
      s.FieldByName("CD_ESPEC").SetAsString("001");
      s.Post();
      f.cdsProSADT.Tag = 1;  // the numbering alone: the light checks
      for (const char* p : {"0301010064", "0301100039"}) {
        f.cdsProSADT.Append();
        f.cdsProSADT.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
        f.cdsProSADT.FieldByName("CD_PROCED").SetAsString(p);
        f.cdsProSADT.Post();
      }
      f.cdsProSADT.Tag = 0;
      EXPECT_EQ(f.cdsProSADT.FieldByName("NFICHA").AsInteger(), 0);
      erros = GravaDados({&s, &f.cdsProSADT});
    });

    EXPECT_EQ(erros, 0);
    c.Click("btnCancelar");
  }
  EXPECT_EQ(t.Um("SELECT ID FROM PK WHERE TABELA = 'SADT-0000042'"), "72");
  EXPECT_EQ(t.Um("SELECT ID FROM PK WHERE TABELA = 'SADT-0000002'"), "501");
  EXPECT_EQ(t.Um("SELECT LIST(NFICHA, ',') FROM (SELECT NFICHA FROM SADT WHERE CD_UNIDADE = 42 ORDER BY NFICHA)"), "71,72");
  EXPECT_EQ(t.Um("SELECT LIST(DISTINCT NFICHA, ',') FROM PROCEDSADT WHERE CD_UNIDADE = 42"), "71,72");
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PROCEDSADT WHERE CD_UNIDADE = 2 AND NFICHA = 501"), "2");
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PROCEDSADT WHERE NFICHA = 0"), "0");
}

// Excluir asks, then deletes the lines before the entry in one transaction; a
// failure in it leaves both.
TEST(OutrosAtendimentos, DeleteOrderAndAFailureInIt) {
  for (bool falha : {true, false}) {
    SCOPED_TRACE(falha);
    SessaoSADT t({"CREATE EXCEPTION E_SADT_LINHAS 'Linhas antes do lançamento'",
                  "CREATE TRIGGER T_SADT_LINHAS FOR SADT BEFORE DELETE AS BEGIN IF (EXISTS(SELECT 1 FROM PROCEDSADT P "
                  "WHERE P.CD_UNIDADE = OLD.CD_UNIDADE AND P.NFICHA = OLD.NFICHA)) THEN EXCEPTION E_SADT_LINHAS; END",
                  falha ? "CREATE TRIGGER T_SADT_FALHA FOR SADT BEFORE DELETE POSITION 5 AS BEGIN EXCEPTION "
                          "E_SADT_LINHAS 'Falha injetada'; END"
                        : "SELECT 1 FROM RDB$DATABASE"});
    TestClient& c = t.c;
    t.Abre();
    t.Ficha(9101);
    c.AnswerNext(mrNo);
    c.Click("btnExcluir");
    EXPECT_EQ(c.Messages().back(), "Deseja realmente excluir este lançamento?");
    EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PROCEDSADT WHERE NFICHA = 9101"), "2");
    c.AnswerNext(mrYes);
    c.Click("btnExcluir");
    MsgSADT(c);
    EXPECT_EQ(t.Um("SELECT COUNT(*) FROM SADT WHERE NFICHA = 9101"), falha ? "1" : "0");
    EXPECT_EQ(t.Um("SELECT COUNT(*) FROM PROCEDSADT WHERE NFICHA = 9101"), falha ? "2" : "0");
  }
}

// The booking an entry bills is marked realised in the save's transaction: when the
// mark fails, nothing is stored and the entry stays in edit.
TEST(OutrosAtendimentos, TheBookingMarkGoesWithTheSave) {
  for (bool falha : {true, false}) {
    SCOPED_TRACE(falha);
    SessaoSADT t({falha ? "CREATE EXCEPTION E_AGENDA_PRESA 'Agendamento bloqueado'" : "SELECT 1 FROM RDB$DATABASE",
                  falha ? "CREATE TRIGGER T_AGENDA_PRESA FOR AGENDASERV BEFORE UPDATE AS BEGIN EXCEPTION "
                          "E_AGENDA_PRESA; END"
                        : "SELECT 1 FROM RDB$DATABASE"});
    TestClient& c = t.c;
    t.Abre();
    t.Ficha(9105);
    c.Click("btnAlterar");
    c.Type("dbmDESCEXCLI", "Coleta sem intercorrências");
    c.Click("btnSalvar");
    const std::string msg = MsgSADT(c);
    EXPECT_EQ(msg == "Registro salvo com sucesso!", !falha) << msg;
    EXPECT_EQ(t.Um("SELECT COALESCE(FLG_REALIZOU, '-') FROM AGENDASERV WHERE CD_AGENDA = 9601"), falha ? "-" : "S");
    EXPECT_EQ(t.Um("SELECT COALESCE(DESCEXCLI, '-') FROM SADT WHERE NFICHA = 9105"),
              falha ? "-" : "Coleta sem intercorrências");
    EXPECT_EQ(c.Enabled("btnSalvar"), falha);
  }
}

// With FLG_LIBERA_SADT an entry of a laboratory requisition changes here, and its
// requisition's date follows the entry's when the user says so, in the same save.
TEST(OutrosAtendimentos, TheRequisitionsDateFollowsWhenAsked) {
  for (int resposta : {mrNo, mrYes}) {
    SCOPED_TRACE(resposta);
    SessaoSADT t({"UPDATE DADOSMUNICIPIOS SET FLG_LIBERA_SADT = 'S'",
                  "INSERT INTO EX_REQUISICAO (CD_UNIDADE, NR_REQUI, DT_REQUER) VALUES (2, 'L-77', '2025-05-07')",
                  "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (99103, 2, 9102, "
                  "'0301100039', 1)"});
    TestClient& c = t.c;
    t.Abre();
    t.Ficha(9102);
    c.Click("btnAlterar");
    c.Type("dbeDATA", "08/05/2025");
    c.AnswerNext(resposta);
    c.Click("btnSalvar");
    EXPECT_EQ(c.Messages()[c.Messages().size() - 2], "Deseja atualizar a data da requisição original também?");
    EXPECT_EQ(MsgSADT(c), "Registro salvo com sucesso!");
    EXPECT_EQ(t.Um("SELECT DATA FROM SADT WHERE NFICHA = 9102"), "08/05/2025");
    EXPECT_EQ(t.Um("SELECT DT_REQUER FROM EX_REQUISICAO WHERE NR_REQUI = 'L-77'"),
              resposta == mrYes ? "08/05/2025" : "07/05/2025");
  }
}

// Importing a request form: its patient and procedures, the question when an entry
// already used it, Desfazer clearing only the link.
TEST(OutrosAtendimentos, ImportOfARequestForm) {
  SessaoSADT t(
      {"INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC, ID_GUIA_ENCA) "
       "VALUES (2, 9106, '2025-05-05', 6, '0000001', '001', 9501)"});
  TestClient& c = t.c;
  // The request search stands in with the form chosen.
  RegistraTela("frmPesq_Guia", [](TPedidoTela& p) {
    p.Resultado.ModalResult = mrOk;
    p.Devolve("ID_GUIA_ENCA", Variant(9501));
  });
  t.Abre();
  c.Click("btnIncluir");
  c.AnswerNext(mrNo);
  c.Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c.Messages().back(), "Essa solicitação já foi usada no lançamento 9106, deseja continuar?");
  EXPECT_EQ(c.Text("dbeID_GUIA_ENCA"), "");
  EXPECT_EQ(c.RowCount("dbgProcedSADT"), 0);
  c.AnswerNext(mrYes);
  c.Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c.Text("dbeID_GUIA_ENCA"), "9501");
  EXPECT_EQ(c.Text("dbeNMATRICULA"), "6");
  EXPECT_FALSE(c.Enabled("dbeNMATRICULA"));
  EXPECT_TRUE(c.Visible("btnDesfazer"));
  EXPECT_TRUE(c.Visible("dbeID_GUIA_ENCA"));
  ASSERT_EQ(c.RowCount("dbgProcedSADT"), 2);
  EXPECT_EQ(c.Cell("dbgProcedSADT", 0, "CD_PROCED"), "0202020380");
  EXPECT_EQ(c.Cell("dbgProcedSADT", 1, "CD_PROCED"), "0202010473");
  // They came in under the light checks; Salvar runs the procedure rules on them.
  struct Recusa final : TdmVel::TValidacaoProcedimento {
    bool Validar_Procedimento(const std::string&, const std::string& p, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&, const std::string&) override {
      return p != "0202010473";
    }
  };
  c.Run([] { dmVel().Validacao = std::make_unique<Recusa>(); });
  const size_t antes = c.Messages().size();
  c.Click("btnSalvar");
  EXPECT_EQ(c.Messages().size(), antes);  // the stand-in refuses without a message
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM SADT WHERE ID_GUIA_ENCA = 9501"), "1");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Run([] { dmVel().Validacao = TdmVel::NovaValidacao(); });
  c.Click("btnDesfazer");
  EXPECT_EQ(c.Text("dbeID_GUIA_ENCA"), "");
  EXPECT_FALSE(c.Visible("dbeID_GUIA_ENCA"));
  EXPECT_TRUE(c.Enabled("dbeNMATRICULA"));
  EXPECT_TRUE(c.Visible("btnImportar"));
  EXPECT_EQ(c.RowCount("dbgProcedSADT"), 2);  // the lines stay
  c.Click("btnCancelar");
  RegistraTelasEncaminhamentos();  // the real search back
}

// F4 and F8 put the CID search's choice into the line's main and secondary
// diagnosis, F7 the service and classification (the searches stand in).
TEST(OutrosAtendimentos, TheGridsSearchKeys) {
  SessaoSADT t;
  TestClient& c = t.c;
  std::vector<std::string> pedidos;
  RegistraTela("frmPesq_CID", [&](TPedidoTela& p) {
    pedidos.push_back("CID " + p.Valor("PROCEDIMENTO").AsString());
    p.Resultado.ModalResult = mrOk;
    p.Devolve("CD_CID", Variant(pedidos.size() == 1 ? "E11.9" : "I10"));
  });
  RegistraTela("frmPesq_Servico_Classificacao", [&](TPedidoTela& p) {
    pedidos.push_back("SERV " + p.Valor("PROCEDIMENTO").AsString());
    p.Resultado.ModalResult = mrOk;
    p.Devolve("CD_SERVICO", Variant("159"));
    p.Devolve("CD_CLASS", Variant("001"));
  });
  t.Abre();
  t.Ficha(9101);
  c.Click("btnAlterar");
  ASSERT_EQ(c.RowCount("dbgProcedSADT"), 2);
  c.SelectRow("dbgProcedSADT", 1);
  c.Key("dbgProcedSADT", vk::F1 + 3);
  c.Key("dbgProcedSADT", vk::F1 + 7);
  c.Key("dbgProcedSADT", vk::F1 + 6);
  EXPECT_EQ(pedidos, (std::vector<std::string>{"CID 0301010064", "CID 0301010064", "SERV 0301010064"}));
  c.Key("dbgProcedSADT", vk::Up);
  EXPECT_FALSE(c.HasMessage()) << c.Messages().back();
  c.Click("btnSalvar");
  EXPECT_EQ(MsgSADT(c), "Registro salvo com sucesso!");
  EXPECT_EQ(t.Um("SELECT CD_CID || '|' || CD_CID_SEC || '|' || CD_SERVICO || '|' || CD_CLASS FROM PROCEDSADT "
                 "WHERE CODIGO = 99102"),
            "E11.9|I10|159|001");
  RegistraTelasPesquisas();
}

// After a refresh the list keeps its row number, one less when it became shorter;
// both prints.
TEST(OutrosAtendimentos, PositionAfterARefreshAndThePrints) {
  SessaoSADT t;
  TestClient& c = t.c;
  t.Abre();
  c.Run([] { frmOutros_Atendimentos().edData1.SetDate(EncodeDate(2025, 5, 1)); });
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 4);  // 9101, 9102, 9103 and 9105, by date
  EXPECT_EQ(c.Cell("dbgLista", 3, "NFICHA"), "9105");
  c.SelectRow("dbgLista", 2);
  c.Click("btnPesquisa");
  EXPECT_EQ(c.Text("lblRegistro"), "3/4");
  EXPECT_EQ(c.Text("dbeNFICHA"), "9103");
  c.SelectRow("dbgLista", 3);
  c.AnswerNext(mrYes);
  c.Click("btnExcluir");
  ASSERT_EQ(c.RowCount("dbgLista"), 3);
  EXPECT_EQ(c.Text("lblRegistro"), "3/3");
  EXPECT_EQ(c.Text("dbeNFICHA"), "9103");

  c.Post("btnImprimirMenu", "item", {{"i", 0}});
  std::string lista = test::TextoUltimaImpressao(c);

  EXPECT_NE(lista.find("Relação de Lançamentos de Outros Atendimentos"), std::string::npos) << lista;
  EXPECT_NE(lista.find("9102"), std::string::npos);
  EXPECT_NE(lista.find("Lançamentos:"), std::string::npos);
  c.SelectRow("dbgLista", 0);
  c.Post("btnImprimirMenu", "item", {{"i", 1}});
  std::string ficha = test::TextoUltimaImpressao(c);
  EXPECT_NE(ficha.find("FICHA DE SERVIÇO DE APOIO A DIAGNOSE E TERAPIA"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("0301010064"), std::string::npos);
  EXPECT_NE(ficha.find("Assinatura do Paciente"), std::string::npos);
  EXPECT_NE(ficha.find("9101"), std::string::npos);

  // A stored default layout "SADT" prints in place of the built-in list; the list's
  // layout manager opens on it.
  std::string modelo = test::Modelo("MODELO GRAVADO SADT");
  modelo.replace(modelo.find("\"NOME\""), 6, "\"PACIENTE\"");
  test::GravaLayout(t.s.m.dbs.main, "S1", "LISTA DA UNIDADE", "SADT", modelo, "S");
  c.Post("btnImprimirMenu", "item", {{"i", 0}});
  EXPECT_NE(test::TextoUltimaImpressao(c).find("MODELO GRAVADO SADT"), std::string::npos);
  c.Post("btnLayout", "item", {{"i", 0}});
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  c.Click("frmRelatorios.btnSair");
  // The same for the sheet: its manager lists the stored one, which then prints.
  std::string ficha2 = test::Modelo("MODELO GRAVADO FICHASADT", "Ficha");
  ficha2.replace(ficha2.find("\"NOME\""), 6, "\"NFICHA\"");
  test::GravaLayout(t.s.m.dbs.main, "S2", "FICHA DA UNIDADE", "FICHASADT", ficha2, "S");
  c.Post("btnLayout", "item", {{"i", 1}});
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  ASSERT_EQ(c.RowCount("frmRelatorios.dbgModelos"), 1);
  EXPECT_EQ(c.Cell("frmRelatorios.dbgModelos", 0, "DESCRICAO"), "FICHA DA UNIDADE");
  c.Click("frmRelatorios.btnSair");
  c.Post("btnImprimirMenu", "item", {{"i", 1}});
  const std::string gravada = test::TextoUltimaImpressao(c);
  EXPECT_NE(gravada.find("MODELO GRAVADO FICHASADT"), std::string::npos) << gravada;
  EXPECT_NE(gravada.find("9101"), std::string::npos);
}

// Opened to complete an exam booking's entry: no list, an empty entry at once,
// closed by its save ("SADT faturada com sucesso!" at Tag 10); Cancelar closes
// only above 10.
TEST(OutrosAtendimentos, CompletionMode) {
  // A municipality without an internal unit: no health-plan field either.
  SessaoSADT t({"UPDATE DADOSMUNICIPIOS SET CD_UNIDADE_INTERNA = NULL"});
  TestClient& c = t.c;
  t.Abre(1);
  ASSERT_EQ(c.TopForm(), "frmOutros_Atendimentos");
  EXPECT_FALSE(c.Visible("pnConvenio"));
  EXPECT_TRUE(c.Visible("dblCD_CARATER_ATEND"));
  c.Run([] { EXPECT_FALSE(frmOutros_Atendimentos().tsVisualizar.TabVisible()); });
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  c.Click("btnCancelar");
  EXPECT_TRUE(c.IsShown("frmOutros_Atendimentos"));
  c.Click("btnSair");
  t.Abre(11);
  c.Click("btnCancelar");
  EXPECT_FALSE(c.IsShown("frmOutros_Atendimentos"));
  t.Abre(10);
  c.Type("dbeNMATRICULA", "4");
  c.Type("dbeCD_ESPEC", "001");
  c.Run([] {
    TClientDataSet& l = frmOutros_Atendimentos().cdsProSADT;
    l.Append();
    l.FieldByName("CD_PROCED").SetAsString("0301010064");
    l.FieldByName("CD_CID").SetAsString("E11.9");
    l.Post();
  });
  c.Click("btnSalvar");
  EXPECT_EQ(c.Messages().back(), "SADT faturada com sucesso!");
  MsgSADT(c);
  EXPECT_FALSE(c.IsShown("frmOutros_Atendimentos"));
  EXPECT_EQ(t.Um("SELECT COUNT(*) FROM SADT WHERE CD_UNIDADE = 2 AND NFICHA = 501"), "1");
}

// Bad codes in the entry: an unknown patient or professional gives its look-up
// message, an inactive professional or one not posted at the unit is refused; each
// code is emptied and nothing is stored.
TEST(OutrosAtendimentos, RefusedCodesOfTheEntry) {
  // A professional posted only at the other unit.
  SessaoSADT t({"INSERT INTO CADMEDICO (CD_MEDICO, NOME, CARGO, FLG_ATIVO) VALUES ('0000091', 'OUTRA UNIDADE', '001', 'T')",
                "INSERT INTO UNIDADE_PROF (CD_UNIDADE, CD_MEDICO) VALUES (1, '0000091')"});
  TestClient& c = t.c;
  t.Abre();
  c.Click("btnIncluir");
  struct Caso {
    const char* campo;
    const char* codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"NMATRICULA", "987654", "Código do paciente não encontrado!"},
      {"CD_MEDICO", "9999999", "Código do profissional não encontrado!"},
      {"CD_MEDICO", "0000005", "Este Profissional está inativo!\nNão é permitido realizar lançamentos para ele!"},
      {"CD_MEDICO", "0000091",
       "Este Profissional não está vinculado à unidade atual!\nNão é permitido realizar lançamentos para ele!"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.codigo);
    // The professional's code is locked for her user: set as the field's rule sees it.
    c.Run([&] { dmVel().cdsSADT.FieldByName(k.campo).SetAsString(k.codigo); });
    EXPECT_EQ(MsgSADT(c), k.mensagem);
    c.Run([&] { EXPECT_TRUE(dmVel().cdsSADT.FieldByName(k.campo).IsNull()); });
  }
  c.Click("btnSalvar");
  EXPECT_EQ(MsgSADT(c), "O profissional é obrigatório!");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(t.Um("SELECT ID FROM PK WHERE TABELA = 'SADT-0000002'"), "500");  // no number drawn
}
