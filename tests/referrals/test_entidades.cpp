// The destinations register: opened insert-only by a place search's "Novo", the
// generated key, the postal code and telephone stored with their literals, the
// carried-only columns kept on an edit, a blank name refused.
#include <gtest/gtest.h>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "referrals/f_entidades.h"
#include "support_sessao/sessao.h"

using namespace vel;

TEST(Entidades, InsertOnlyGeneratedKeyMasksAndCarriedColumns) {
  test::Modulo m;
  test::Executa(m.dbs.main,
                "UPDATE TELEFONES_UTEIS SET FLG_LAB = 'S', CONSORCIO_TIPO = 'CIS', FLG_MOSTRAR_RECIBO_CONSORCIO = 'S', "
                "VLR_COTA_MENSAL = 1500.50 WHERE CONT = 31");
  auto c = test::SessaoNaUnidade(m);
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  TResultadoTela r;
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEntidades", 10}); });
  ASSERT_EQ(c->TopForm(), "frmEntidades");
  EXPECT_EQ(c->Text("frmEntidades"), ".: Cadastro de Outras Entidades/Destinos");
  bool lista = true;
  c->Run([&] { lista = frmEntidades().tsVisualizar.TabVisible(); });
  EXPECT_FALSE(lista);
  c->Type("dbeLUGAR", "   ");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "O nome da entidade é obrigatório!");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmEntidades");
  c->Type("dbeLUGAR", "policlínica municipal");
  c->Type("dbeCEP", "35500999");
  c->Type("dbeTEL", "03732215566");
  c->Type("dbeCD_MUNICIPIO", test::Um(m.dbs, "SELECT CD_MUNICIPIO FROM TELEFONES_UTEIS WHERE CONT = 2"));
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_NE(c->TopForm(), "frmEntidades");
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(test::Um(m.dbs, "SELECT CEP || '|' || TEL FROM TELEFONES_UTEIS WHERE LUGAR = 'POLICLÍNICA MUNICIPAL'"),
            "35500-999|(037)3221-5566");
  const std::string cont = test::Um(m.dbs, "SELECT CONT FROM TELEFONES_UTEIS WHERE LUGAR = 'POLICLÍNICA MUNICIPAL'");
  EXPECT_EQ(cont, test::Um(m.dbs, "SELECT ID FROM PK WHERE TABELA = 'TELEFONES_UTEIS'"));

  // An edit keeps what only other modules write.
  c->Run([&] { r = AbreTela(TPedidoTela{"", "frmEntidades", 0}); });
  c->Type("edNome", "especialidades do vale");
  c->Click("btnPesquisa");
  ASSERT_EQ(c->RowCount("dbgLista"), 1);
  c->Click("btnAlterar");
  c->Type("dbeNUMERO", "412");
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Registro salvo com sucesso!");
  test::FechaMensagens(*c);
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT NUMERO || '|' || FLG_LAB || CONSORCIO_TIPO || FLG_MOSTRAR_RECIBO_CONSORCIO || '|' || "
                     "VLR_COTA_MENSAL FROM TELEFONES_UTEIS WHERE CONT = 31"),
            "412|SCISS|1500.50");
  c->Click("btnImprimir");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(c->TopForm(), "frmImpressao");
}
