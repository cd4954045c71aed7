// The dental rules of procedures and the sex rules of codes, read from the real
// database in Dr. Camila's session, and the dental procedure providers: their
// numbering, audit rows and the sheet's diagnosis list.
#include <gtest/gtest.h>

#include <algorithm>

#include "consultation/dental/f_consulta_odonto.h"
#include "consultation/dental/f_pesquisa_dente.h"
#include "consultation/dental/sessao_odonto.h"
#include "consultation/dental/u_procedimentos_odonto.h"
#include "data/u_grava_dados.h"
#include "frame/sessao_cadastros.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao_esus.h"
#include "platform/ui/types.h"

using namespace vel;

namespace {

using test::SessaoOdonto;

const std::vector<std::string> kRegras = {
    "INSERT INTO PREG_ODONTO VALUES ('T_N', 'N', 'N', 'N', 'N', 'N')",
    "INSERT INTO PREG_ODONTO VALUES ('T_P', 'S', 'N', 'N', 'N', 'N')",
    "INSERT INTO PREG_ODONTO VALUES ('T_D', 'N', 'S', NULL, NULL, NULL)",
    "INSERT INTO PREG_ODONTO VALUES ('T_S', 'N', 'N', 'S', 'N', 'N')",
    "INSERT INTO PREG_ODONTO VALUES ('T_A', 'N', 'N', 'N', 'S', 'N')",
    "INSERT INTO PREG_ODONTO VALUES ('T_B', 'N', 'N', 'N', 'N', 'S')",
    "INSERT INTO PREG_ODONTO VALUES ('T_PA', 'S', 'N', 'N', 'S', 'N')",
    "INSERT INTO PREG_ODONTO VALUES ('T_PD', 'S', 'S', 'N', 'N', 'N')",
    // Only an upper-case 'S' counts.
    "INSERT INTO PREG_ODONTO VALUES ('T_MIN', 's', 's', 's', 's', 's')",
};

const char* const kNaoPermitido = "Este procedimento não é permitido para este tipo de atendimento!";
const char* const kPedeDenteSext = "Este procedimento não é compatível com \"sextantes\", ele exige um \"dente\"!";
const char* const kPedeDenteArca = "Este procedimento não é compatível com \"arcadas\", ele exige um \"dente\"!";
const char* const kPedeDenteBoca = "Este procedimento exige um \"dente\"!";

}  // namespace

// Each procedure's rule against a permanent tooth, a deciduous tooth, a sextant,
// an arch and the mouth; "" is accepted, otherwise the message shown.
TEST(ProcedimentosOdonto, TheDentalRulesOfEachPlace) {
  SessaoOdonto s(kRegras);
  struct Caso {
    const char* proced;
    const char* esperado[5];
  };
  const Caso casos[] = {
      {"T_SEM", {kNaoPermitido, kNaoPermitido, kNaoPermitido, kNaoPermitido, ""}},
      {"T_N", {"", "", "", "", ""}},
      {"T_MIN", {"", "", "", "", ""}},
      {"T_P",
       {"", "Este procedimento não é compatível com um dente \"decíduo\"!", kPedeDenteSext, kPedeDenteArca, kPedeDenteBoca}},
      {"T_D",
       {"Este procedimento não é compatível com um dente \"permanente\"!", "", kPedeDenteSext, kPedeDenteArca,
        kPedeDenteBoca}},
      {"T_PD", {"", "", kPedeDenteSext, kPedeDenteArca, kPedeDenteBoca}},
      {"T_S",
       {"Este procedimento não é compatível com \"dentes\", ele exige um \"sextante\"!",
        "Este procedimento não é compatível com \"dentes\", ele exige um \"sextante\"!", "",
        "Este procedimento não é compatível com \"arcadas\", ele exige um \"sextante\"!",
        "Este procedimento exige um \"sextante\"!"}},
      {"T_A",
       {"Este procedimento não é compatível com \"dentes\", ele exige uma \"arcada dentária\"!",
        "Este procedimento não é compatível com \"dentes\", ele exige uma \"arcada dentária\"!",
        "Este procedimento não é compatível com \"sextantes\", ele exige uma \"arcada dentária\"!", "",
        "Este procedimento exige uma \"arcada dentária\"!"}},
      {"T_B",
       {"Este procedimento não é compatível com \"dentes\"!", "Este procedimento não é compatível com \"dentes\"!",
        "Este procedimento não é compatível com \"sextantes\"!", "Este procedimento não é compatível com \"arcadas\"!", ""}},
      // Permanent and arch: the arch passes whatever else is set.
      {"T_PA", {"", "Este procedimento não é compatível com um dente \"decíduo\"!", kPedeDenteSext, "", kPedeDenteBoca}},
  };
  for (const Caso& k : casos) {
    bool aceitos[5] = {};
    const size_t base = s.c->Messages().size();
    s.Run([&] {
      TdmVel& v = dmVel();
      aceitos[0] = v.Validar_Proc_Dente(k.proced, "11");
      aceitos[1] = v.Validar_Proc_Dente(k.proced, "51");
      aceitos[2] = v.Validar_Proc_Sextante(k.proced, "1");
      aceitos[3] = v.Validar_Proc_Arcada(k.proced, "1");
      aceitos[4] = v.Validar_Proc_Boca(k.proced);
    });
    const std::vector<std::string> vistas(s.c->Messages().begin() + base, s.c->Messages().end());
    while (s.c->HasMessage()) s.c->Answer(mrOk);
    size_t m = 0;
    for (int i = 0; i < 5; ++i) {
      const std::string esperado = k.esperado[i];
      EXPECT_EQ(aceitos[i], esperado.empty()) << k.proced << " lugar " << i;
      if (esperado.empty()) continue;
      ASSERT_LT(m, vistas.size()) << k.proced << " lugar " << i;
      EXPECT_EQ(vistas[m++], esperado) << k.proced << " lugar " << i;
    }
    EXPECT_EQ(m, vistas.size()) << k.proced;
  }
}

// The sex rules of CID and CIAP codes; a code without a rule of its own fits either
// sex, one the table lacks neither; a refused code is cleared only with Limpar, and
// a code with a quote is a code like any other.
TEST(ProcedimentosOdonto, TheSexRulesOfCodes) {
  SessaoOdonto s({"INSERT INTO CID (CD_CID, DESCRICAO, SEXO) VALUES ('T01', 'TODOS', 'A')",
                  "INSERT INTO CID (CD_CID, DESCRICAO, SEXO) VALUES ('T02', 'AMBOS', '-')",
                  "INSERT INTO CID (CD_CID, DESCRICAO, SEXO) VALUES ('T03', 'FEMININO', 'F')",
                  "INSERT INTO CID (CD_CID, DESCRICAO, SEXO) VALUES ('T04', 'MASCULINO', 'M')",
                  "INSERT INTO CID (CD_CID, DESCRICAO, SEXO) VALUES ('T05', 'SEM REGRA', NULL)",
                  "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP, FLG_SEXO) VALUES (9001, 'Y01', 'MASCULINO', 'M')"});
  struct Caso {
    const char* codigo;
    const char* sexo;
    bool aceito;
  };
  const Caso casos[] = {
      {"T01", "F", true},  {"T01", "M", true},  {"T02", "M", true}, {"T03", "F", true},
      {"T03", "M", false}, {"T04", "F", false}, {"T05", "F", true}, {"T05", "M", true},
      {"T99", "F", false}, {"X'1", "F", false}, {"T04", "", true},  {"", "F", true},
  };
  for (const Caso& k : casos) {
    for (bool limpar : {false, true}) {
      bool aceito = false;
      std::string resta;
      const size_t base = s.c->Messages().size();
      s.Run([&] {
        TClientDataSet ds{nullptr, "cdsSexoTeste"};
        CopiaConsulta(ds, "SELECT CAST(:CD_CID AS VARCHAR(5)) AS CD_CID FROM RDB$DATABASE", {{"CD_CID", Variant(k.codigo)}});
        aceito = dmVel().Validar_Sexo_Cid(k.sexo, ds.FieldByName("CD_CID"), limpar);
        resta = ds.FieldByName("CD_CID").AsString();
      });
      const std::string msg = s.c->Messages().size() > base ? s.Msg() : std::string();
      EXPECT_EQ(aceito, k.aceito) << k.codigo << "/" << k.sexo;
      EXPECT_EQ(msg,
                k.aceito ? "" : std::string("O CID \"") + k.codigo + "\" não é compativel com o Sexo \"" + k.sexo + "\"!")
          << k.codigo << "/" << k.sexo;
      EXPECT_EQ(resta, !k.aceito && limpar ? "" : k.codigo) << k.codigo << "/" << k.sexo << " limpar " << limpar;
    }
  }
  bool feminino = true, masculino = false;
  const size_t antes = s.c->Messages().size();
  s.Run([&] {
    TClientDataSet ds{nullptr, "cdsSexoCiap"};
    CopiaConsulta(ds, "SELECT CAST('Y01' AS VARCHAR(5)) AS CD_SIA FROM RDB$DATABASE", {});
    feminino = dmVel().Validar_Sexo_Ciap("F", ds.FieldByName("CD_SIA"), false);
    masculino = dmVel().Validar_Sexo_Ciap("M", ds.FieldByName("CD_SIA"), false);
  });
  EXPECT_EQ(s.c->Messages().size(), antes + 1);
  EXPECT_FALSE(feminino);
  EXPECT_TRUE(masculino);
  EXPECT_EQ(s.Msg(), "O CIAP \"Y01\" não é compatível com o Sexo \"F\"!");
}

// Rows saved through a dental provider take CODIGO from PROCEDFICHA and write their
// audit rows; the sheet lists K02.1 once while a row carries it.
TEST(ProcedimentosOdonto, TheDentalProvidersNumberAuditAndListTheDiagnosis) {
  SessaoOdonto s;
  auto cids = [&] {
    return s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3403 AND CD_CID = 'K02.1'");
  };
  const std::string antes = s.Um("SELECT ID FROM PK WHERE TABELA = 'PROCEDFICHA'");
  int erros = -1;
  s.Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet ds{nullptr, "cdsProDente"};
    ds.SetProvider(&v.dspProDente);
    AbreConsulta(ds, TProcedficha.Get_SQL(10), {{"CD_UNIDADE", 1}, {"NFICHA", 3403}});
    for (int dente : {36, 46}) {
      ds.Append();
      for (auto [c, x] : {std::pair{"CD_UNIDADE", "1"},
                          {"NFICHA", "3403"},
                          {"CODIGO", "0"},
                          {"CD_PROCED", "0307010031"},
                          {"CD_CID", "K02.1"}})
        ds.FieldByName(c).SetAsString(x);
      ds.FieldByName("CD_DENTE").SetAsInteger(dente);
      ds.Post();
    }
    erros = GravaDados({&ds});
  });
  ASSERT_EQ(erros, 0);
  EXPECT_EQ(cids(), "1");
  EXPECT_EQ(s.Um("SELECT LIST(CODIGO - " + antes +
                 ", ',') FROM (SELECT CODIGO FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = 3403 ORDER BY CODIGO)"),
            "1,2");
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'PROCEDFICHA'").front(), "2");
  // One of the two deleted: the other still carries it; then both.
  for (const char* esperado : {"1", "0"}) {
    s.Run([&] {
      TClientDataSet ds{nullptr, "cdsProDente"};
      ds.SetProvider(&dmVel().dspProDente);
      AbreConsulta(ds, TProcedficha.Get_SQL(10), {{"CD_UNIDADE", 1}, {"NFICHA", 3403}});
      ds.First();
      ds.Delete();
      erros = GravaDados({&ds});
    });
    ASSERT_EQ(erros, 0);
    EXPECT_EQ(cids(), esperado);
  }
}

// A consolidated sheet of unit 12345 is numbered by PRODUCAO_ESUS-0012345.
TEST(ProcedimentosOdonto, TheConsolidatedSheetCounterOfAUnit) {
  SessaoOdonto s({"INSERT INTO PK (TABELA, ID) VALUES ('PRODUCAO_ESUS-0012345', 40)"});
  int erros = -1;
  s.Run([&] {
    TClientDataSet& f = test::AbreCom(dmVel().cdsProdESUS, TProducao_esus.Get_SQL(1));
    f.Append();
    f.FieldByName("CD_UNIDADE").SetAsInteger(12345);
    f.Post();
    erros = GravaDados({&f});
  });
  ASSERT_EQ(erros, 0);
  EXPECT_EQ(s.Um("SELECT LIST(NPRODUCAO) FROM PRODUCAO_ESUS WHERE CD_UNIDADE = 12345"), "41");
  EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'PRODUCAO_ESUS-0012345'"), "41");
}

namespace {

// The procedure rules as the billing area would run them, recorded in their order;
// Recusa names the call (1, 2 ...) of Validar_Procedimento that refuses.
struct TValidacaoGravada final : TdmVel::TValidacaoProcedimento {
  std::vector<std::string>* chamadas;
  int recusa = 0, vezes = 0;
  bool servico = true;
  explicit TValidacaoGravada(std::vector<std::string>* c) : chamadas(c) {}
  bool Validar_Procedimento(const std::string&, const std::string& Procedimento, const std::string&, const std::string& Sexo,
                            const std::string&, const std::string& Cid, const std::string&, const std::string&) override {
    chamadas->push_back("procedimento " + Procedimento + " " + Sexo + " " + Cid);
    return ++vezes != recusa;
  }
  bool Validar_Proc_Serv_Class(const std::string& Procedimento, const std::string&, const std::string&) override {
    chamadas->push_back("servico " + Procedimento);
    return servico;
  }
};

struct TelaProcedimentos : SessaoOdonto {
  std::vector<std::string> chamadas;
  TValidacaoGravada* regras = nullptr;
  TelaProcedimentos() {
    Run([this] {
      auto r = std::make_unique<TValidacaoGravada>(&chamadas);
      regras = r.get();
      dmVel().Validacao = std::move(r);
    });
    Abre(3402);
    while (c->HasMessage()) c->Answer(mrOk);
  }
  // A cell typed into, as the browser's in-place editor writes it.
  void Escreve(int linha, int coluna, const std::string& texto) {
    c->Post("dbgProcDente", "edit", {{"row", linha}, {"col", coluna}, {"text", texto}});
  }
  std::string Posta() {
    const size_t antes = c->Messages().size();
    c->Key("dbgProcDente", vk::Up);
    std::string m = c->Messages().size() > antes ? c->Messages().back() : std::string();
    while (c->HasMessage()) c->Answer(mrOk);
    return m;
  }
  std::string Estado() {
    std::string e;
    Run([&] {
      TClientDataSet& d = frmConsulta_Odonto().cdsProDente;
      e = std::to_string(d.RecordCount()) + (d.State() == dsInsert ? " inserindo" : d.State() == dsEdit ? " editando" : "");
    });
    return e;
  }
};

}  // namespace

// A tooth row from the "Incluir" button: the new-row defaults, then each check in
// its order with its message, the row kept in insert with its values; a
// deciduous tooth for a permanent-only procedure; finally posted and saved, the
// counters read back and the diagnosis listed.
TEST(ProcedimentosOdonto, TheToothRowChecksInTheirOrder) {
  TelaProcedimentos s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto");
  EXPECT_EQ(c.Columns("dbgProcDente"), (std::vector<std::string>{"CD_DENTE", "FLG_FACES", "CD_PROCED", "PROCED", "CD_CID",
                                                                 "DESCRICAO", "CD_SERVICO", "CD_CLASS", "DE_CLASS"}));
  c.Click("sbProcPorDente_Incluir");
  s.Run([] {
    TClientDataSet& d = frmConsulta_Odonto().cdsProDente;
    EXPECT_EQ(d.FieldByName("CODIGO").AsInteger(), 0);
    EXPECT_EQ(d.FieldByName("CD_UNIDADE").AsInteger(), 1);
    EXPECT_EQ(d.FieldByName("NFICHA").AsInteger(), 3402);
    EXPECT_EQ(d.FieldByName("VALOR").AsFloat(), 0);
  });
  EXPECT_EQ(s.Posta(), "É obrigatório informar um dente!");
  EXPECT_EQ(s.Estado(), "1 editando");
  s.Escreve(0, 0, "55");
  s.Escreve(0, 1, "dx");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "DX");
  EXPECT_EQ(s.Posta(), "Face(s) do dente inválida(s)!");
  s.Escreve(0, 1, "dmo");
  s.Escreve(0, 2, "0307010031");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "PROCED"), "RESTAURAÇÃO DE DENTE PERMANENTE ANTERIOR");
  s.Escreve(0, 4, "k021");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "CD_CID"), "K02.1");
  EXPECT_TRUE(s.chamadas.empty());  // the place and faces checks come first
  // The national rules, the service pair, then the dental rule: deciduous 55.
  s.regras->recusa = 1;
  EXPECT_EQ(s.Posta(), "");
  EXPECT_EQ(s.chamadas, (std::vector<std::string>{"procedimento 0307010031 F K02.1"}));
  s.regras->servico = false;
  s.chamadas.clear();
  EXPECT_EQ(s.Posta(), "");
  EXPECT_EQ(s.chamadas, (std::vector<std::string>{"procedimento 0307010031 F K02.1", "servico 0307010031"}));
  s.regras->servico = true;
  EXPECT_EQ(s.Posta(), "Este procedimento não é compatível com um dente \"decíduo\"!");
  EXPECT_EQ(s.Estado(), "1 editando");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "DMO");
  s.Escreve(0, 0, "36");
  EXPECT_EQ(s.Posta(), "");
  EXPECT_EQ(s.Estado(), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402 AND CD_DENTE = 36"), "0");

  c.Click("btnSalvar");
  while (c.HasMessage()) c.Answer(mrOk);
  EXPECT_EQ(c.Text("tsDente"), "por Dente (1)");
  EXPECT_EQ(c.Text("tsOutros"), "Outros (1)");
  EXPECT_EQ(s.Um("SELECT CD_DENTE || ':' || FLG_FACES || ':' || CD_CID FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND "
                 "NFICHA = 3402 AND CD_DENTE IS NOT NULL"),
            "36:DMO:K02.1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CIDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402 AND CD_CID = 'K02.1'"), "1");
}

// F9 on a row: three copies with its tooth, procedure and diagnosis but no faces;
// a count that is no number adds nothing; a refused second copy stops the repeat
// and stays open. Cancelar gives nothing.
TEST(ProcedimentosOdonto, TheRepeatOfARow) {
  TelaProcedimentos s;
  TestClient& c = *s.c;
  c.Click("sbProcPorDente_Incluir");
  s.Escreve(0, 0, "11");
  s.Escreve(0, 1, "V");
  s.Escreve(0, 2, "0307010031");
  ASSERT_EQ(s.Posta(), "");
  auto repete = [&](const char* quantidade, const char* botao) {
    c.Key("dbgProcDente", vk::F1 + 8);
    EXPECT_EQ(c.TopForm(), "frmInputProcedimento");
    if (quantidade) c.Type("edProcedimento", quantidade);
    c.Click(botao);
    while (c.HasMessage()) c.Answer(mrOk);
  };
  repete("3", "btnOK");
  EXPECT_EQ(s.Estado(), "4");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c.Cell("dbgProcDente", i, "CD_DENTE"), "11");
    EXPECT_EQ(c.Cell("dbgProcDente", i, "CD_PROCED"), "0307010031");
    EXPECT_EQ(c.Cell("dbgProcDente", i, "FLG_FACES"), "");
  }
  // Down on the last row starts a blank one, dropped by the save.
  c.Key("dbgProcDente", vk::Down);
  EXPECT_EQ(s.Estado(), "5 editando");
  c.Key("dbgProcDente", vk::Down);
  EXPECT_EQ(s.Msg(), "É obrigatório informar um dente!");
  EXPECT_EQ(s.Estado(), "5 editando");
  c.Key("dbgProcDente", vk::Delete);
  EXPECT_EQ(s.Estado(), "4");
  c.SelectRow("dbgProcDente", 3);
  repete("x", "btnOK");
  EXPECT_EQ(s.Estado(), "4");
  repete(nullptr, "btnCancelar");
  EXPECT_EQ(s.Estado(), "4");
  s.regras->vezes = 0;
  s.regras->recusa = 2;
  repete("3", "btnOK");
  EXPECT_EQ(s.Estado(), "5 inserindo");
}

// The tooth picker from F8: the row's tooth and faces preset ("do" in lower case),
// a face toggled, Ok writes both; a row without faces and a tooth clicked gives
// empty faces (not the label's design text); a cell without a tooth is ignored.
TEST(ProcedimentosOdonto, TheToothPickerFromTheGrid) {
  TelaProcedimentos s;
  TestClient& c = *s.c;
  c.Click("sbProcPorDente_Incluir");
  s.Escreve(0, 0, "36");
  s.Run([] { frmConsulta_Odonto().cdsProDente.FieldByName("FLG_FACES").SetAsString("do"); });
  c.Key("dbgProcDente", vk::F1 + 7);
  ASSERT_EQ(c.TopForm(), "frmPesq_Dente");
  EXPECT_EQ(c.CurrentRow("dbgOdontograma"), 3);
  EXPECT_EQ(c.Text("lblSelecionadas"), "DO");
  EXPECT_EQ(c.Text("lblDescricao"), "Distal,Oclusal");
  EXPECT_EQ(c.Text("dbtDE_DENTE"), "DENTE 36");
  EXPECT_TRUE(c.Down("btnD"));
  c.Click("btnM");
  EXPECT_EQ(c.Text("lblSelecionadas"), "DMO");
  EXPECT_EQ(c.Text("lblDescricao"), "Distal,Mesial,Oclusal");
  c.Click("btnok");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "CD_DENTE"), "36");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "DMO");

  s.Run([] { frmConsulta_Odonto().cdsProDente.FieldByName("FLG_FACES").Clear(); });
  c.Click("sbProcPorDente_Dente");
  EXPECT_EQ(c.Text("lblSelecionadas"), "");
  c.CellClick("dbgOdontograma", 1, 3);  // 55
  EXPECT_EQ(c.Text("dbtCD_DENTE"), "55");
  c.Click("btnok");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "CD_DENTE"), "55");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "");

  c.Click("sbProcPorDente_Dente");
  c.CellClick("dbgOdontograma", 1, 0);  // no tooth there
  EXPECT_FALSE(c.Visible("dbtCD_DENTE"));
  c.Click("btnok");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "CD_DENTE"), "55");
  c.Click("sbProcPorDente_Dente");
  c.Click("btnM");
  c.Click("btncancel");
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "");
}

// The chart position of a tooth number and the faces' texts.
TEST(ProcedimentosOdonto, ToothPositionsAndFaceTexts) {
  using P = std::optional<std::pair<int, std::optional<int>>>;
  EXPECT_EQ(PosicaoDente(36), P({4, 13}));
  EXPECT_EQ(PosicaoDente(55), P({2, 3}));
  EXPECT_EQ(PosicaoDente(18), P({1, 0}));
  EXPECT_EQ(PosicaoDente(85), P({3, 3}));
  EXPECT_EQ(PosicaoDente(19), P({1, std::nullopt}));
  EXPECT_EQ(PosicaoDente(57), P({2, std::nullopt}));
  EXPECT_EQ(PosicaoDente(29), P());
  EXPECT_EQ(PosicaoDente(0), P());
  const bool dmo[5] = {true, false, true, false, true}, nenhuma[5] = {};
  EXPECT_EQ(TextoFaces(dmo), (std::pair<std::string, std::string>{"DMO", "Distal,Mesial,Oclusal"}));
  EXPECT_EQ(TextoFaces(nenhuma), (std::pair<std::string, std::string>{"", ""}));
  for (auto [faces, valida] : {std::pair{"dmo", true}, {"", true}, {" V ", true}, {"X", false}, {"DX", false}})
    EXPECT_EQ(FacesValidas(faces), valida) << faces;
  EXPECT_EQ(QuantidadeRepeticao("3"), 3);
  EXPECT_EQ(QuantidadeRepeticao("x"), std::nullopt);
  EXPECT_EQ(QuantidadeRepeticao("2.5"), std::nullopt);
  EXPECT_EQ(QuantidadeRepeticao(""), std::nullopt);
}

// The sextant, arch and mouth grids: their columns, the lookups of their places
// and of the service pair, the place required and each dental rule; the whole
// mouth's new row carries FLG_BOCA. The second screen has the same grids.
TEST(ProcedimentosOdonto, TheSextantArchAndMouthGrids) {
  TelaProcedimentos s;
  TestClient& c = *s.c;
  auto escreve = [&](const char* grade, int coluna, const std::string& texto) {
    const size_t antes = c.Messages().size();
    c.Post(grade, "edit", {{"row", c.RowCount(grade) - 1}, {"col", coluna}, {"text", texto}});
    std::string m = c.Messages().size() > antes ? c.Messages().back() : std::string();
    while (c.HasMessage()) c.Answer(mrOk);
    return m;
  };
  auto posta = [&](const char* grade) {
    const size_t antes = c.Messages().size();
    c.Key(grade, vk::Up);
    std::string m = c.Messages().size() > antes ? c.Messages().back() : std::string();
    while (c.HasMessage()) c.Answer(mrOk);
    return m;
  };
  EXPECT_EQ(c.Columns("dbgProcSextante").back(), "OBSERVACAO");
  c.Click("sbProcPorSextante_Incluir");
  EXPECT_EQ(posta("dbgProcSextante"), "É obrigatório informar um sextante!");
  EXPECT_EQ(escreve("dbgProcSextante", 0, "9"), "Código do sextante não encontrado!");
  EXPECT_EQ(c.Cell("dbgProcSextante", 0, "CD_SEXTANTE"), "");
  escreve("dbgProcSextante", 0, "1");
  escreve("dbgProcSextante", 1, "0307010031");
  EXPECT_EQ(posta("dbgProcSextante"), "Este procedimento não é compatível com \"sextantes\", ele exige um \"dente\"!");
  EXPECT_EQ(escreve("dbgProcSextante", 1, "9999999999"), "Código do procedimento não encontrado!");
  escreve("dbgProcSextante", 1, "0307020070");
  EXPECT_EQ(escreve("dbgProcSextante", 5, "999"), "");
  EXPECT_EQ(escreve("dbgProcSextante", 6, "001"), "Código do Serviço/Classificação inválido!");
  escreve("dbgProcSextante", 5, "159");
  EXPECT_EQ(c.Cell("dbgProcSextante", 0, "DE_CLASS"), "ATENÇÃO BÁSICA - EQUIPE DE SAÚDE DA FAMÍLIA");
  EXPECT_EQ(posta("dbgProcSextante"), "");

  c.Click("sbProcPorArcada_Incluir");
  EXPECT_EQ(posta("dbgProcArcada"), "É obrigatório informar uma arcada!");
  escreve("dbgProcArcada", 0, "2");
  escreve("dbgProcArcada", 1, "0307030040");
  EXPECT_EQ(posta("dbgProcArcada"), "Este procedimento não é compatível com \"arcadas\"!");

  c.Click("sbProcPorOutros_Incluir");
  s.Run([] { EXPECT_EQ(frmConsulta_Odonto().cdsProBoca.FieldByName("FLG_BOCA").AsString(), "S"); });
  EXPECT_TRUE(c.Visible("sbProcPorOutros_Srv"));
  escreve("dbgProcBoca", 0, "0307020070");
  EXPECT_EQ(posta("dbgProcBoca"), "Este procedimento exige um \"sextante\"!");
  escreve("dbgProcBoca", 0, "0307030040");
  EXPECT_EQ(posta("dbgProcBoca"), "");
  s.Run([] { frmConsulta_Odonto().Close(); });

  c.Run([] { AbreTela(TPedidoTela{"", "frmConsulta_Odonto2", 0}.Com("NFICHA", Variant(3402)), "Odonto"); });
  while (c.HasMessage()) c.Answer(mrOk);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Odonto2");
  EXPECT_EQ(c.Columns("dbgProcDente").size(), 9u);
  EXPECT_TRUE(c.Visible("sbProcPorArcada_Arcada"));
}

// A save the database refuses in one of the place rows stores nothing and the
// grids keep what was typed (no reload over them); once corrected, "Salvar" stores
// the rows and the captions count them.
TEST(ProcedimentosOdonto, ARefusedSaveKeepsTheRowsTyped) {
  SessaoOdonto s({"CREATE EXCEPTION E_FACES 'Faces recusadas'",
                  "CREATE TRIGGER T_FACES FOR PROCEDFICHA BEFORE INSERT AS BEGIN IF (NEW.FLG_FACES = 'MV') THEN "
                  "EXCEPTION E_FACES; END"});
  TestClient& c = *s.c;
  s.Abre(3402);
  while (c.HasMessage()) c.Answer(mrOk);
  c.Click("sbProcPorDente_Incluir");
  for (auto [col, texto] : {std::pair{0, "46"}, {1, "mv"}, {2, "0307010031"}})
    c.Post("dbgProcDente", "edit", {{"row", 0}, {"col", col}, {"text", texto}});
  c.Click("btnSalvar");
  EXPECT_NE(s.Msg(), "");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402"), "0");
  EXPECT_EQ(c.RowCount("dbgProcDente"), 1);
  EXPECT_EQ(c.Cell("dbgProcDente", 0, "FLG_FACES"), "MV");
  EXPECT_EQ(c.RowCount("dbgProcBoca"), 1);
  c.Post("dbgProcDente", "edit", {{"row", 0}, {"col", 1}, {"text", "M"}});
  c.Click("btnSalvar");
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402"), "2");
  EXPECT_EQ(c.Text("tsDente"), "por Dente (1)");
}

// F2 offers the procedures of the grid's dental kind for the dentist's occupation.
TEST(ProcedimentosOdonto, TheProcedurePickerByDentalKind) {
  SessaoOdonto s;
  TestClient& c = *s.c;
  s.Abre(3402);
  while (c.HasMessage()) c.Answer(mrOk);
  c.Click("sbProcPorSextante_Procedim");
  ASSERT_EQ(c.TopForm(), "frmPesq_Procedimento_SUS");
  c.Click("btnPesquisa");
  std::vector<std::string> codigos;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) codigos.push_back(c.Cell("dbgLista", i, "CD_PROCED"));
  std::sort(codigos.begin(), codigos.end());
  EXPECT_EQ(codigos, (std::vector<std::string>{"0101020058", "0307020070", "0307030059"}));
  c.SelectRow("dbgLista", 0);
  c.Click("btnok");
  EXPECT_EQ(c.RowCount("dbgProcSextante"), 1);
  EXPECT_EQ(std::count(codigos.begin(), codigos.end(), c.Cell("dbgProcSextante", 0, "CD_PROCED")), 1);
  EXPECT_FALSE(c.Cell("dbgProcSextante", 0, "PROCED").empty());
}

// F9 on a row of each tab: the copies carry the tab's place (the whole mouth has
// none: its null place field was handed to a text view and took the server down).
TEST(ProcedimentosOdonto, TheRepeatOnEveryTab) {
  TelaProcedimentos s;
  TestClient& c = *s.c;
  struct Aba {
    const char* grade;
    const char* incluir;
    std::vector<std::pair<int, const char*>> celulas;
    const char* campo;  // the place field; null for the whole mouth
    const char* lugar;
  };
  const Aba abas[] = {
      {"dbgProcDente", "sbProcPorDente_Incluir", {{0, "11"}, {2, "0307010031"}}, "CD_DENTE", "11"},
      {"dbgProcSextante", "sbProcPorSextante_Incluir", {{0, "1"}, {1, "0307020070"}}, "CD_SEXTANTE", "1"},
      {"dbgProcArcada", "sbProcPorArcada_Incluir", {{0, "2"}, {1, "0307040070"}}, "CD_ARCADA", "2"},
      {"dbgProcBoca", "sbProcPorOutros_Incluir", {{0, "0307030040"}}, nullptr, nullptr},
  };
  for (const Aba& a : abas) {
    SCOPED_TRACE(a.grade);
    const int antes = c.RowCount(a.grade);
    c.Click(a.incluir);
    for (auto [coluna, texto] : a.celulas)
      c.Post(a.grade, "edit", {{"row", c.RowCount(a.grade) - 1}, {"col", coluna}, {"text", texto}});
    c.Key(a.grade, vk::Up);
    ASSERT_FALSE(c.HasMessage()) << c.MessageText();
    c.SelectRow(a.grade, c.RowCount(a.grade) - 1);
    c.Key(a.grade, vk::F1 + 8);
    ASSERT_EQ(c.TopForm(), "frmInputProcedimento");
    c.Type("edProcedimento", "2");
    c.Click("btnOK");
    EXPECT_FALSE(c.HasMessage()) << c.MessageText();
    while (c.HasMessage()) c.Answer(mrOk);
    ASSERT_EQ(c.RowCount(a.grade), antes + 3);
    const std::string procedimento = a.celulas.back().second;
    for (int i = antes; i < antes + 3; ++i) {
      EXPECT_EQ(c.Cell(a.grade, i, "CD_PROCED"), procedimento) << i;
      if (a.campo) EXPECT_EQ(c.Cell(a.grade, i, a.campo), a.lugar) << i;
    }
  }
  // The session still answers, and so does another.
  c.Click("btnSalvar");
  while (c.HasMessage()) c.Answer(mrOk);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PROCEDFICHA WHERE CD_UNIDADE = 1 AND NFICHA = 3402 AND CD_PROCED = '0307030040'"),
            "3");
}
