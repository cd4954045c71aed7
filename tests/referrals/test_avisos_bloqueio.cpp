// The blocked-referral and blocked-procedure dialogs: opened by the post rules of
// the shared referral datasets with the release password asked for, and as a
// plain warning by the referral type's rule.
#include <gtest/gtest.h>

#include <string>

#include "frame/sessao_regras_vel.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "referrals/f_encaminhamento_bloqueado.h"

using namespace vel;

namespace {

// A guide type of 30 days and the patient 3's guide of it on 02/05/2031.
const std::initializer_list<const char*> kFixture = {
    "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO, VIGENCIA) VALUES (9001, 'GUIA TESTE', 'E', 'S', 30)",
    "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO) VALUES (9101, 'SERVICO A', 10, 'S')",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE) VALUES (68001, 3, 9001, "
    "'2031-05-02', 2)",
};

void AbreNova(TClientDataSet& cds, const std::string& sql) {
  cds.Close();
  cds.SetCommandText(sql);
  cds.Open();
}

struct SessaoAvisos : test::SessaoUnidade {
  SessaoAvisos() : SessaoUnidade(kFixture) {
    c->Run([] {
      TParams p;
      p.CreateParam("S").SetAsString(dm().criptoSaude.TextToCriptoBin("4321"));
      dm().Conexao.Execute("UPDATE DADOSMUNICIPIOS SET SENHA_LIBERAR_ENCA = :S", p);
    });
  }
  std::string erro = "-";  // "-" while the post waits on its dialog
  void Posta(TClientDataSet& cds) {
    erro = "-";
    c->Run([this, &cds] {
      try {
        cds.Post();
        erro.clear();
      } catch (const std::exception& e) {
        erro = e.what();
      }
    });
  }
};

constexpr const char* kDialogo = "frmEncaminhamento_Bloqueado";

}  // namespace

TEST(AvisosBloqueio, ReleasePasswordInsideThePostOfABlockedReferral) {
  SessaoAvisos s;
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  TClientDataSet* enc = nullptr;
  s.c->Run([&] {
    enc = &dmVel().cdsEnc;
    AbreNova(*enc, TEncaminhamento.Get_SQL(1));
    enc->Append();
    enc->FieldByName("NMATRICULA").SetAsInteger(3);
    enc->FieldByName("FLG_TIPO").SetAsString("E");
  });
  // The type's rule warns at once: the last guide of the type and when it frees.
  s.c->Run([&] { enc->FieldByName("CD_ENCAM").SetAsInteger(9001); });
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lbMensagem"), "Este procedimento ainda não está liberado!!!");
  EXPECT_FALSE(s.c->Visible("edSenha"));
  EXPECT_EQ(s.c->Text("lbNome"), "GUIA TESTE");
  EXPECT_EQ(s.c->Text("lbDetalhe2"), "Última Guia do Mesmo Tipo: 68001");
  EXPECT_EQ(s.c->Text("lbLiberar"), "Liberar a partir de: 01/06/2031");
  s.c->Click("btnConfirmar");
  EXPECT_NE(s.c->TopForm(), kDialogo);

  // The post asks for the password: a wrong one fails the post, the row stays.
  s.Posta(*enc);
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("lbMensagem"), "Informe a Senha para Liberação");
  EXPECT_TRUE(s.c->Visible("edSenha"));
  s.c->Type("edSenha", "1234");
  s.c->Click("btnConfirmar");
  EXPECT_EQ(s.erro, "Senha Inválida!");
  s.c->Run([&] { EXPECT_EQ(enc->State(), dsInsert); });
  // Cancelled: a wrong password too.
  s.Posta(*enc);
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  s.c->Type("edSenha", "4321");
  s.c->Click("btnCancelar");
  EXPECT_EQ(s.erro, "Senha Inválida!");
  // The right one lets the post go on.
  s.Posta(*enc);
  ASSERT_EQ(s.c->TopForm(), kDialogo);
  EXPECT_EQ(s.c->Text("edSenha"), "");
  s.c->Type("edSenha", "4321");
  s.c->Click("btnConfirmar");
  EXPECT_EQ(s.erro, "");
  s.c->Run([&] { EXPECT_EQ(enc->State(), dsBrowse); });
}

TEST(AvisosBloqueio, BlockedProcedureAsksOnTheItemRow) {
  SessaoAvisos s;
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  TClientDataSet* itens = nullptr;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbreNova(v.cdsEnc, TEncaminhamento.Get_SQL(1));
    v.cdsEnc.Append();
    itens = &v.cdsProEnc;
    AbreNova(*itens, TEnca_proced.Get_SQL(1));
    itens->Append();
    itens->FieldByName("CD_SERVICO").SetAsInteger(9101);
    itens->FieldByName("PROCEDIMENTO").SetAsString("SERVICO A");
    itens->FieldByName("DT_ULTIMA").SetAsDateTime(EncodeDate(2031, 5, 2));
    itens->FieldByName("ID_ANTERIOR").SetAsInteger(68001);
    itens->FieldByName("DT_LIBERAR").SetAsDateTime(EncodeDate(2031, 6, 1));
  });
  s.Posta(*itens);
  ASSERT_EQ(s.c->TopForm(), "frmProcedimento_Bloqueado");
  EXPECT_EQ(s.c->Text("lbDetalhe1"), "Última Solicitação: 02/05/2031");
  EXPECT_EQ(s.c->Text("lbDetalhe2"), "Nº Guia: 68001");
  EXPECT_EQ(s.c->Text("lbLiberar"), "Liberar a partir de: 01/06/2031");
  s.c->Type("edSenha", "4321");
  s.c->Click("btnConfirmar");
  EXPECT_EQ(s.erro, "");
}
