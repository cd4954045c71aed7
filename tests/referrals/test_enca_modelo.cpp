// Referral models (owner and public box, items numbered under the generated key,
// Tag 20 closing on a save that worked only, the search in any case) and the most
// common services (place and service required, the short name offered).
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "referrals/f_enca_modelo.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(ModelosEncaminhamento, OwnerOnSave) {
  struct Caso {
    bool publico;
    const char* medico;
    const char* dono;  // null: public
  };
  const Caso casos[] = {
      {true, "0000001", nullptr}, {false, "0000001", "0000001"}, {false, " 0000002 ", "0000002"},
      {false, "", nullptr},       {false, "0", nullptr},         {true, "", nullptr},
  };
  for (const Caso& c : casos) {
    const Variant v = TfrmEnca_Modelo::Dono(c.publico, c.medico);
    if (c.dono) {
      EXPECT_EQ(v.AsString(), c.dono) << c.medico;
    } else {
      EXPECT_TRUE(v.IsNull()) << c.medico;
    }
  }
  // The search compares the column upper-cased too; an empty text with a model reads it.
  TComandoCadastro q = TfrmEnca_Modelo::Pesquisa(" rotina ", "");
  EXPECT_NE(q.SQL.find("UPPER(DE_ENCA_MODELO) LIKE '%' || :DE_ENCA_MODELO || '%'"), std::string::npos) << q.SQL;
  EXPECT_EQ(q.Params.ParamByName("DE_ENCA_MODELO").AsString(), "ROTINA");
  q = TfrmEnca_Modelo::Pesquisa("", "2");
  EXPECT_NE(q.SQL.find("= :CD_ENCA_MODELO"), std::string::npos) << q.SQL;
  EXPECT_EQ(TfrmEnca_Modelo::Pesquisa("", "").Params.Count(), 0);
}

TEST(ModelosEncaminhamento, NewModelItemsNumberedAndTag20ClosesOnlyWhenSaved) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEnca_Modelo", 10}.Com("CD_MEDICO", Variant("0000001"))); });
  ASSERT_EQ(c->TopForm(), "frmEnca_Modelo");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "A descrição do modelo é obrigatória!");
  test::FechaMensagens(*c);
  c->Type("dbeDE_ENCA_MODELO", "Check-up anual");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O tipo de encaminhamento é obrigatório !");
  test::FechaMensagens(*c);
  c->Type("dbeCD_ENCAM", "162");
  EXPECT_EQ(c->Text("dbeDESCRICAO"), "EXAMES LABORATORIAIS");
  // Three items; a fourth started and cancelled takes no number.
  for (const char* servico : {"1", "2", "3"}) {
    c->Click("btnItIncluir");
    c->Run([&] {
      TClientDataSet& it = frmEnca_Modelo().cdsItMEnc;
      it.FieldByName("CD_SERVICO").SetAsString(servico);
      it.FieldByName("CONT").SetAsInteger(1);
    });
  }
  c->Click("btnItIncluir");
  c->Click("btnItExcluir");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(r.ModalResult, mrOk);
  const std::string modelo =
      test::Um(m.dbs, "SELECT CD_ENCA_MODELO FROM ENCA_MODELO WHERE DE_ENCA_MODELO = 'Check-up anual'");
  EXPECT_NE(modelo, "0");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT LIST(CD_ITEM || ':' || CD_SERVICO, ' ') FROM (SELECT CD_ITEM, CD_SERVICO FROM "
                     "ENCA_MODELO_ITEM WHERE CD_ENCA_MODELO = " +
                         modelo + " ORDER BY CD_ITEM)"),
            "1:1 2:2 3:3");
  EXPECT_EQ(test::Um(m.dbs, "SELECT CD_MEDICO FROM ENCA_MODELO WHERE CD_ENCA_MODELO = " + modelo), "0000001");

  // Tag 20: the given model; a refused save keeps the screen; ticking "público" clears the owner.
  c->Run([&] {
    r = AbreTela(
        TPedidoTela{"", "frmEnca_Modelo", 20}.Com("CD_MEDICO", Variant("0000001")).Com("CD_ENCA_MODELO", Variant(modelo)));
  });
  ASSERT_EQ(c->TopForm(), "frmEnca_Modelo");
  EXPECT_EQ(c->Text("dbeDE_ENCA_MODELO"), "Check-up anual");
  EXPECT_FALSE(c->Checked("cbPublico"));
  c->Type("dbeDE_ENCA_MODELO", " ");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmEnca_Modelo");
  c->Type("dbeDE_ENCA_MODELO", "check-up anual");
  c->Check("cbPublico", true);
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmEnca_Modelo");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COALESCE(CD_MEDICO, 'público') FROM ENCA_MODELO WHERE CD_ENCA_MODELO = " + modelo),
            "público");

  // A description typed in lower case is found; the box shows the model is public.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEnca_Modelo", 0}); });
  c->Type("edNome", "CHECK-UP");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  EXPECT_TRUE(c->Checked("cbPublico"));
  // Deleting removes the items in the same save.
  c->AnswerNext(mrYes);
  c->Click("btnExcluir");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_MODELO_ITEM WHERE CD_ENCA_MODELO = " + modelo), "0");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_MODELO WHERE CD_ENCA_MODELO = " + modelo), "0");
}

TEST(ProcedimentosComuns, PlaceAndServiceRequiredAndShortNameOffered) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEnca_Proced_Comum", 0}); });
  ASSERT_EQ(c->TopForm(), "frmEnca_Proced_Comum");
  const int linhas = c->RowCount("dbgEncaProced");
  ASSERT_GE(linhas, 3);
  auto poe = [&](const char* campo, const Variant& v) {
    c->Run([&] { frmEnca_Proced_Comum().cdsPComum.FieldByName(campo).SetValue(v); });
  };
  auto posta = [&] {
    c->Run([&] {
      try {
        frmEnca_Proced_Comum().cdsPComum.Post();
      } catch (const EAbort&) {
      }
    });
  };
  c->Run([&] {
    TClientDataSet& d = frmEnca_Proced_Comum().cdsPComum;
    d.Post();
    d.Append();
  });
  poe("CD_SERVICO", Variant(3));
  posta();
  EXPECT_EQ(c->MessageText(), "Informe o local onde será realizado o procedimento!");
  test::FechaMensagens(*c);
  poe("CONT", Variant(3));
  c->Run([&] { frmEnca_Proced_Comum().cdsPComum.FieldByName("CD_SERVICO").Clear(); });
  test::FechaMensagens(*c);
  posta();
  EXPECT_EQ(c->MessageText(), "Informe o serviço!");
  test::FechaMensagens(*c);
  poe("CD_SERVICO", Variant(3));
  // Yes: the description's first 50 characters, the row still in edit.
  c->AnswerNext(mrYes);
  posta();
  std::string reduzido;
  bool editando = false;
  c->Run([&] {
    TClientDataSet& d = frmEnca_Proced_Comum().cdsPComum;
    reduzido = d.FieldByName("REDUZIDO").AsString();
    editando = d.State() == dsInsert;
  });
  EXPECT_EQ(reduzido, "RADIOGRAFIA DE TÓRAX (PA E PERFIL)");
  EXPECT_TRUE(editando);
  c->Click("btnOk");
  EXPECT_NE(c->TopForm(), "frmEnca_Proced_Comum");
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT COUNT(*) FROM ENCA_PROCED_COMUM WHERE CONT = 3 AND CD_SERVICO = 3 AND "
                     "REDUZIDO = 'RADIOGRAFIA DE TÓRAX (PA E PERFIL)' AND ID_COMUM > 3"),
            "1");

  // No: saved without a short name.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEnca_Proced_Comum", 0}); });
  c->Run([&] {
    TClientDataSet& d = frmEnca_Proced_Comum().cdsPComum;
    d.Post();
    d.Append();
  });
  poe("CONT", Variant(1));
  poe("CD_SERVICO", Variant(2));
  test::FechaMensagens(*c);
  c->AnswerNext(mrNo);
  c->Click("btnOk");
  EXPECT_EQ(test::Um(m.dbs, "SELECT COUNT(*) FROM ENCA_PROCED_COMUM WHERE CONT = 1 AND CD_SERVICO = 2 AND REDUZIDO IS NULL"),
            "1");
}
