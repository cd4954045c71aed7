// The referral datasets of the shared data module: defaults, numbering, the
// blocked-referral password, the initial status, one save reaching texts, items
// and history, the web key and the delete order; the quota checks of each kind
// and the recounts of the counters in the save.
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_enca_historico.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Coluna;

// Types (guide, request, one with a validity of 30 days, one that needs a
// hypothesis), two initial statuses, services of 10, 20 and 30, an inactive one,
// one only for requests, a vacancy type and a destination.
#define FIXTURE_ENCAMINHAMENTOS                                                                                     \
  "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO) VALUES (9001, 'GUIA TESTE', 'E', 'S')",          \
      "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO) VALUES (9002, 'SADT TESTE', 'S', 'S')",      \
      "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO, FLAG_EXIGE_HIPOTESE) VALUES (9004, "         \
      "'GUIA HIPOTESE', 'E', 'S', 'S')",                                                                            \
      "INSERT INTO ENCA_STATUS (ID_ENCA_STATUS, DE_ENCA_STATUS) VALUES (9011, 'INICIAL GUIA')",                     \
      "INSERT INTO ENCA_STATUS (ID_ENCA_STATUS, DE_ENCA_STATUS) VALUES (9012, 'INICIAL SADT')",                     \
      "UPDATE DADOSMUNICIPIOS SET ID_ENCA_STATUS_INICIAL = 9011, ID_ENCA_STATUS_INICIAL_SADT = 9012",               \
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO) VALUES (9101, 'SERVICO A', 10, 'S')",      \
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO) VALUES (9102, 'SERVICO B', 20, 'S')",      \
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO) VALUES (9103, 'SERVICO C', 30, 'S')",      \
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO) VALUES (9104, 'SERVICO INATIVO', 5, 'N')", \
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO, CD_ENCAM_EXCLUSIVO) VALUES (9105, 'SO "    \
      "SADT', 5, 'S', 9002)",                                                                                       \
      "INSERT INTO ENCA_TIPO_VAGA (CD_ENCA_TIPO_VAGA, DE_ENCA_TIPO_VAGA) VALUES ('91', 'VAGA TESTE')"

// Opens a dataset on another query. The id is bound if the query has an ID_GUIA_ENCA parameter and
// ignored otherwise, so the same call serves the queries for new and for stored referrals. The
// dataset is closed first because the query is replaced.
TClientDataSet& AbreEnc(TClientDataSet& cds, const std::string& sql, int64_t id = 0) {
  cds.Close();
  cds.SetCommandText(sql);
  if (TParam* p = cds.Params.FindParam("ID_GUIA_ENCA")) p->SetAsLargeInt(id);
  cds.Open();
  return cds;
}

// The four datasets on a new referral (query 1) or a stored one.
void AbreGuia(int64_t id) {
  TdmVel& v = dmVel();
  // An id of 0 stands for a new referral, matching the placeholder key the datasets use until the
  // save.
  const int q = id ? 2 : 1;
  AbreEnc(v.cdsEnc, TEncaminhamento.Get_SQL(q), id);
  AbreEnc(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(q), id);
  AbreEnc(v.cdsProEnc, TEnca_proced.Get_SQL(q), id);
  // The history takes query 3 for a stored referral, where the other three datasets take query 2.
  AbreEnc(v.cdsEncHis, TEnca_historico.Get_SQL(id ? 3 : 1), id);
}

// A new referral of the patient 3 at the session's unit, with items of the services given.
void NovaGuia(int tipo, const char* flg, std::initializer_list<int> servicos, TDateTime data = 0) {
  // The header is left in insert state, not posted, so that the caller can fill in more fields
  // before Post runs the checks. The items are posted at once, under a header that is still open.
  TdmVel& v = dmVel();
  AbreGuia(0);
  v.cdsEnc.Append();
  // A date of 0 means none was given and leaves the default, the current day, in place.
  if (data) v.cdsEnc.FieldByName("DT_GUIA_ENCA").SetAsDateTime(data);
  v.cdsEnc.FieldByName("NMATRICULA").SetAsInteger(3);
  v.cdsEnc.FieldByName("CD_ENCAM").SetAsInteger(tipo);
  v.cdsEnc.FieldByName("FLG_TIPO").SetAsString(flg);
  // Always filled, so that a type that needs a hypothesis does not refuse the referral; a test of
  // that rule overwrites it.
  v.cdsEnc.FieldByName("HIPOTESE").SetAsString("HIPOTESE");
  for (int s : servicos) {
    v.cdsProEnc.Append();
    v.cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(s);
    v.cdsProEnc.Post();
  }
}

// The four datasets go into one GravaDados call, header first, so they are stored together under
// the number the header receives. 0 means success.
int GravaGuia() {
  TdmVel& v = dmVel();
  return GravaDados({&v.cdsEnc, &v.cdsEncBlob, &v.cdsProEnc, &v.cdsEncHis});
}

struct SessaoEnc : test::SessaoUnidade {
  using test::SessaoUnidade::SessaoUnidade;
};

}  // namespace

TEST(EncaminhamentosDmVel, OneSaveNumbersTheReferralItsTextsItemsAndHistory) {
  // The counter at 70000 makes the new referral 70001. Referral 69001 has items 1 to 3, for the
  // numbering of items on a stored referral, and 69002 exists to compare web keys.
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS,
               "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ENCAMINHAMENTO', 70000) MATCHING (TABELA)",
               "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, HIPOTESE) VALUES "
               "(69001, 3, 9001, '2031-05-02', 2, 'DOR  NO PEITO')",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 1, 9101)",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 2, 9102)",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 3, 9103)",
               "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE) VALUES "
               "(69002, 3, 9001, '2031-05-02', 2)"});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  bool completo = false;
  // Filled inside Run, where the session's user is at hand, and used in the history check after
  // it.
  std::string usuario;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    usuario = uMM().US_NOME;
    AbreGuia(0);
    v.cdsEnc.Append();
    // Defaults of a new referral.
    EXPECT_EQ(v.cdsEnc.FieldByName("ID_GUIA_ENCA").AsInteger(), 0);
    // The clock stands at 10:00, but the default is the bare date.
    EXPECT_EQ(v.cdsEnc.FieldByName("DT_GUIA_ENCA").AsDateTime(), EncodeDate(2031, 5, 13));
    EXPECT_EQ(v.cdsEnc.FieldByName("CD_UNIDADE").AsInteger(), 2);
    EXPECT_EQ(v.cdsEnc.FieldByName("CD_USUARIO").AsString(), uMM().US_CODIGO);
    v.cdsEnc.FieldByName("NMATRICULA").SetAsInteger(3);
    v.cdsEnc.FieldByName("CD_ENCAM").SetAsInteger(9001);
    v.cdsEnc.FieldByName("FLG_TIPO").SetAsString("E");
    v.cdsEnc.Post();
    v.cdsEncBlob.Append();
    // The texts start with the same placeholder 0 as the header; the save must give both rows
    // 70001.
    EXPECT_EQ(v.cdsEncBlob.FieldByName("ID_GUIA_ENCA").AsInteger(), 0);
    v.cdsEncBlob.FieldByName("SOLICITACAO").SetAsString("AVALIAR");
    v.cdsEncBlob.Post();
    // The first item is 2; a cancelled insert gives its number back.
    v.cdsProEnc.Append();
    EXPECT_EQ(v.cdsProEnc.FieldByName("ID_ITEM").AsInteger(), 2);
    // Because this Cancel gives 2 back, the three items added next are 2, 3 and 4, as the stored
    // list shows further down.
    v.cdsProEnc.Cancel();
    for (int servico : {9101, 9102, 9103}) {
      v.cdsProEnc.Append();
      v.cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(servico);
      v.cdsProEnc.Post();
    }
    v.cdsEncHis.Append();
    // Unsaved history rows count downwards, -1 and then -2, so two of them can wait in the dataset
    // without sharing a key. The save puts real numbers in their place.
    EXPECT_EQ(v.cdsEncHis.FieldByName("ID_ENCA_HISTORICO").AsInteger(), -1);
    v.cdsEncHis.FieldByName("COMENTARIO").SetAsString("EMITIDA");
    v.cdsEncHis.Post();
    v.cdsEncHis.Append();
    EXPECT_EQ(v.cdsEncHis.FieldByName("ID_ENCA_HISTORICO").AsInteger(), -2);
    v.cdsEncHis.Post();
    ASSERT_EQ(GravaGuia(), 0);

    // Loaded items 1 to 3 are followed by 5; an edit cancelled on the newest item
    // gives nothing back.
    AbreGuia(69001);
    v.cdsProEnc.Append();
    // The first number handed out is two above the highest loaded: with no items it is 2, and with
    // items up to 3 it is 5. From there on each item adds one.
    EXPECT_EQ(v.cdsProEnc.FieldByName("ID_ITEM").AsInteger(), 5);
    v.cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(9101);
    v.cdsProEnc.Post();
    v.cdsProEnc.Edit();
    // Cancelling an edit must not be taken for cancelling an insert. If it gave the number back,
    // the next item would be 5 again and clash with the one just posted.
    v.cdsProEnc.Cancel();
    v.cdsProEnc.Append();
    EXPECT_EQ(v.cdsProEnc.FieldByName("ID_ITEM").AsInteger(), 6);
    v.cdsProEnc.Cancel();
    // Two spaces of a stored hypothesis are a line break once it is edited.
    v.cdsEnc.Edit();
    EXPECT_EQ(v.cdsEnc.FieldByName("HIPOTESE").AsString(), "DOR\r\nNO PEITO");
    // The line break exists in the edited copy alone; cancelling leaves the stored text with its
    // two spaces.
    v.cdsEnc.Cancel();
    // The web key depends on the number only.
    const std::string chave = v.cdsEnc.FieldByName("CHAVE_WEB").AsString();
    EXPECT_FALSE(chave.empty());
    // The dataset's key equals the one the free function computes from the number, so both ways of
    // getting it agree.
    EXPECT_EQ(chave, ChaveWebEncaminhamento(69001));
    AbreGuia(69002);
    EXPECT_NE(v.cdsEnc.FieldByName("CHAVE_WEB").AsString(), chave);
    // Opening the same referral again must give the same key, so nothing that changes between
    // openings may go into it.
    AbreGuia(69001);
    EXPECT_EQ(v.cdsEnc.FieldByName("CHAVE_WEB").AsString(), chave);
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // The referral is found by type and date because its number is what is being checked. Referral
  // 69001 has the same type but is dated 2 May. Status 9011 was never set here; it comes from
  // DADOSMUNICIPIOS.
  EXPECT_EQ(s.Um("SELECT ID_GUIA_ENCA || ':' || ID_ENCA_STATUS FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9001 AND "
                 "DT_GUIA_ENCA = '2031-05-13'"),
            "70001:9011");
  EXPECT_EQ(s.Um("SELECT ID_GUIA_ENCA || ':' || SOLICITACAO FROM ENCAMINHAMENTO_BLOB WHERE ID_GUIA_ENCA = 70001"),
            "70001:AVALIAR");
  // The numbers given in the dataset are stored unchanged, starting at 2. The inner query is
  // ordered so that LIST joins the items in a fixed order.
  EXPECT_EQ(s.Um("SELECT LIST(ID_ITEM || '=' || CD_SERVICO, ' ') FROM (SELECT ID_ITEM, CD_SERVICO FROM ENCA_PROCED "
                 "WHERE ID_GUIA_ENCA = 70001 ORDER BY ID_ITEM)"),
            "2=9101 3=9102 4=9103");
  // The smallest key of all must equal the smallest positive one, which fails if a temporary -1 or
  // -2 was stored. The user's name was not set by the test; it is filled in on the way.
  EXPECT_EQ(s.Um("SELECT COUNT(*) || ':' || MIN(ID_ENCA_HISTORICO) || ':' || MIN(USUARIO) FROM ENCA_HISTORICO WHERE "
                 "ID_GUIA_ENCA = 70001"),
            "2:" +
                s.Um("SELECT MIN(ID_ENCA_HISTORICO) FROM ENCA_HISTORICO WHERE ID_GUIA_ENCA = 70001 AND "
                     "ID_ENCA_HISTORICO > 0") +
                ":" + usuario);
  // The log has one entry for each stored row, so the items and history lines count one by one and
  // not once for the save.
  EXPECT_EQ(Coluna(s.m.dbs.log,
                   "SELECT TABELA || ':' || COUNT(*) FROM LOG WHERE ACAO = 'INCLUIU' AND TABELA IN ('ENCAMINHAMENTO', "
                   "'ENCAMINHAMENTO_BLOB', 'ENCA_PROCED', 'ENCA_HISTORICO') GROUP BY TABELA ORDER BY TABELA"),
            (std::vector<std::string>{"ENCAMINHAMENTO:1", "ENCAMINHAMENTO_BLOB:1", "ENCA_HISTORICO:2", "ENCA_PROCED:3"}));
}

TEST(EncaminhamentosDmVel, InitialStatusFollowsTheKind) {
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS});
  struct Caso {
    int tipo;
    const char* flg;
    const char* sadtInicial;  // the SADT initial status configured
    const char* escolhido;    // a status chosen by the user
    const char* gravado;
  };
  // The guide takes 9011 and the request 9012. With no SADT status the request falls back to 9011,
  // and a status already chosen wins: 9011 stays although 9012 is configured.
  const Caso casos[] = {{9001, "E", "9012", "", "9011"},
                        {9002, "S", "9012", "", "9012"},
                        {9002, "S", "NULL", "", "9011"},  // falls back to the guide's
                        {9002, "S", "9012", "9011", "9011"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.flg) + k.sadtInicial + k.escolhido);
    // The value goes into the statement without quotes, so the text NULL clears the setting. It is
    // changed straight in the database, before the referral is opened.
    test::Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET ID_ENCA_STATUS_INICIAL_SADT = ") + k.sadtInicial);
    int id = 0;
    s.c->Run([&] {
      NovaGuia(k.tipo, k.flg, {});
      // The choice has to be in the field before Post and the save, as the default is for an empty
      // status.
      if (*k.escolhido) dmVel().cdsEnc.FieldByName("ID_ENCA_STATUS").SetAsString(k.escolhido);
      dmVel().cdsEnc.Post();
      ASSERT_EQ(GravaGuia(), 0);
      // The provider's Tag gives the number drawn in the save, which the query after Run needs.
      id = dmVel().dspEnc.Tag;
    });
    EXPECT_EQ(s.Um("SELECT ID_ENCA_STATUS FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = " + std::to_string(id)), k.gravado);
  }
}

TEST(EncaminhamentosDmVel, BlockedReferralNeedsTheReleasePassword) {
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  test::Mensagens msgs;
  struct Caso {
    const char* configurada;  // nullptr: none
    bool confirma;
    const char* digitada;
    const char* mensagem;  // shown by the rule
    const char* erro;      // raised
    bool grava;
  };
  // The referral is blocked until 20/05/2031 in each case. Without a configured password there is
  // no way to release it and the rule shows its message. With one, a wrong or unconfirmed answer
  // raises an error and the right one lets the Post through.
  const Caso casos[] = {
      {nullptr, true, "", "Encaminhamento Bloqueado até 20/05/2031!", "", false},
      {"4321", false, "4321", "", "Senha Inválida!", false},  // a cancelled dialog is a wrong password
      {"4321", true, "1234", "", "Senha Inválida!", false},
      {"4321", true, "4321", "", "", true},
  };
  // Counts how often the password is asked for. The final 3 for four cases shows that nobody is
  // asked when no password is configured.
  int pedidos = 0;
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.configurada ? k.configurada : "-") + k.digitada);
    s.c->Run([&] {
      TParams p;
      // The password is kept in encrypted form, so the test writes it through the same cipher. It
      // travels as a parameter because it is binary, and a null stands for no password.
      p.CreateParam("S").SetValue(k.configurada ? Variant(dm().criptoSaude.TextToCriptoBin(k.configurada))
                                                : Variant::Null());
      dm().Conexao.Execute("UPDATE DADOSMUNICIPIOS SET SENHA_LIBERAR_ENCA = :S", p);
      // Stands in for the password dialog: it receives the dataset being posted, fills in the
      // typed text and returns whether the user confirmed.
      TdmVel::PedeSenhaEncaminhamento = [&](TDataSet& ds, std::string& digitada) {
        ++pedidos;
        EXPECT_EQ(&ds, &dmVel().cdsEnc);
        digitada = k.digitada;
        // In the second case the right password is typed but false is returned, so the answer must
        // be refused on the return value alone.
        return k.confirma;
      };
      NovaGuia(9001, "E", {});
      // One week after the clock's 13 May, so the referral is still blocked on the day of the
      // test.
      dmVel().cdsEnc.FieldByName("PROXIMA_DATA").SetAsDateTime(EncodeDate(2031, 5, 20));
      std::string erro;
      // EAbort is caught apart and leaves erro empty, since its text was already shown as a
      // message. Any other exception keeps its text for the comparison.
      try {
        dmVel().cdsEnc.Post();
      } catch (const EAbort&) {
      } catch (const std::exception& e) {
        erro = e.what();
      }
      EXPECT_EQ(erro, k.erro);
      std::vector<std::string> m = msgs.Tira();
      EXPECT_EQ(m.empty() ? std::string() : m.back(), k.mensagem);
      // A refused Post leaves the dataset in insert state, so the user's input is kept; an
      // accepted one leaves that state.
      EXPECT_EQ(dmVel().cdsEnc.State() == dsInsert, !k.grava);
      if (k.grava) {
        EXPECT_EQ(GravaGuia(), 0);
      } else {
        dmVel().cdsEnc.Cancel();
      }
      // The callback belongs to the class and refers to locals of this step, so it must not stay
      // set after they are gone.
      TdmVel::PedeSenhaEncaminhamento = nullptr;
    });
  }
  EXPECT_EQ(pedidos, 3);
  // Of the four attempts, the one with the right password was stored.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE CD_ENCAM = 9001"), "1");
}

TEST(EncaminhamentosDmVel, PostChecksOfReferralsAndItems) {
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    NovaGuia(9004, "E", {});
    // Blanks alone do not count as a hypothesis.
    v.cdsEnc.FieldByName("HIPOTESE").SetAsString("  ");
    EXPECT_THROW(v.cdsEnc.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Este tipo de encaminhamento exige hipótese diagnóstica!"});
    // The header stays in insert with type 9004, and the item checks below run against it.
    EXPECT_EQ(v.cdsEnc.State(), dsInsert);
    struct Caso {
      int servico;
      const char* mensagem;
    };
    // 9104 is marked inactive. 9105 is active but reserved for type 9002, while the open referral
    // is of type 9004, so a different rule refuses each one.
    for (Caso k : {Caso{9104, "Serviço/Procedimento Inativo!"},
                   Caso{9105, "Este Serviço/Procedimento Não é Compatível com o Tipo Informado!"}}) {
      v.cdsProEnc.Append();
      v.cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(k.servico);
      EXPECT_THROW(v.cdsProEnc.Post(), EAbort);
      std::vector<std::string> m = msgs.Tira();
      EXPECT_EQ(m.empty() ? std::string() : m.back(), k.mensagem);
      // The refused item is still being inserted and has to go before the next one is appended.
      v.cdsProEnc.Cancel();
    }
    // A blocked item without a release password.
    v.cdsProEnc.Append();
    v.cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(9101);
    // The release date, 1 June, lies after the clock's 13 May and makes the item a blocked one.
    v.cdsProEnc.FieldByName("DT_LIBERAR").SetAsDateTime(EncodeDate(2031, 6, 1));
    EXPECT_THROW(v.cdsProEnc.Post(), EAbort);
    std::vector<std::string> m = msgs.Tira();
    ASSERT_FALSE(m.empty());
    // rfind with position 0 finds the text at the very start or not at all, so this compares the
    // beginning of the message and leaves the rest open.
    EXPECT_EQ(m.back().rfind("Procedimento Bloqueado até 01/06/2031", 0), 0u) << m.back();
    v.cdsProEnc.Cancel();
  });
}

// Deleting a referral takes its history, items and texts with it in one save, and
// recounts the month it left.
TEST(EncaminhamentosDmVel, DeleteTakesEverythingOfTheReferral) {
  // The month's counter row agrees with the referral: one open, worth 30, from the items of 10 and
  // 20.
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS,
               "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) "
               "VALUES (69001, 3, 9001, '2031-05-02', 2, 9011)",
               "INSERT INTO ENCAMINHAMENTO_BLOB (ID_GUIA_ENCA, SOLICITACAO) VALUES (69001, 'X')",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 1, 9101)",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 2, 9102)",
               "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, COMENTARIO) VALUES (69001, 69001, 'X')",
               "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, VLR_ABERTO) VALUES "
               "('2031', '05', 2, 10, 1, 30)"});
  s.c->Run([&] { EXPECT_EQ(dmVel().ExcluiEncaminhamento(69001), 0); });
  for (const char* t : {"ENCAMINHAMENTO", "ENCAMINHAMENTO_BLOB", "ENCA_PROCED", "ENCA_HISTORICO"})
    EXPECT_EQ(s.Um(std::string("SELECT COUNT(*) FROM ") + t + " WHERE ID_GUIA_ENCA = 69001"), "0") << t;
  // The counter row itself stays, with its open count and value back at zero.
  EXPECT_EQ(s.Um("SELECT QTD_ABERTA || ':' || CAST(VLR_ABERTO AS INTEGER) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' "
                 "AND MES = '05' AND CD_UNIDADE = 2"),
            "0:0");
  // Ordered by ID, the log shows the order of the deletes: history, items and texts go before the
  // referral they point to. Two items give two entries.
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT LIST(TABELA, ' ') FROM (SELECT TABELA FROM LOG WHERE ACAO = 'EXCLUIU' ORDER BY ID)"),
            std::vector<std::string>{"ENCA_HISTORICO ENCA_PROCED ENCA_PROCED ENCAMINHAMENTO_BLOB ENCAMINHAMENTO"});
}

// A booking made while the delete runs (here by the database, the moment the
// referral's row goes) holds the referral all the same: the delete refuses with the
// booking's message and leaves everything of the referral, and no booking pointing
// at nothing.
TEST(EncaminhamentosDmVel, ABookingMadeDuringTheDeleteHoldsTheReferral) {
  // The trigger books an appointment at the moment the referral's row is deleted, so a check made
  // before the deletes cannot see it. The attachment is there to show that a refused delete leaves
  // documents alone too.
  SessaoEnc s({FIXTURE_ENCAMINHAMENTOS,
               "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, ID_ENCA_STATUS) "
               "VALUES (69001, 3, 9001, '2031-05-02', 2, 9011)",
               "INSERT INTO ENCAMINHAMENTO_BLOB (ID_GUIA_ENCA, SOLICITACAO) VALUES (69001, 'X')",
               "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 1, 9101)",
               "INSERT INTO ENCA_HISTORICO (ID_ENCA_HISTORICO, ID_GUIA_ENCA, COMENTARIO) VALUES (69001, 69001, 'X')",
               "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, VLR_ABERTO) VALUES "
               "('2031', '05', 2, 10, 1, 30)",
               "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, ID_GUIA_ENCA, NMATRICULA, DT_ANEXOU, ID_TIPO_ANEXO, FLAG_DIGITAL) "
               "VALUES (69511, 69001, 3, '2031-05-02', 1, 'I')",
               "CREATE TRIGGER T_AGENDA_DURANTE FOR ENCAMINHAMENTO AFTER DELETE AS BEGIN INSERT INTO AGENDA (CD_AGENDA, "
               "ID_GUIA_ENCA, DATARETORNO, CD_UNIDADE) VALUES (69901, OLD.ID_GUIA_ENCA, '2031-05-20', 2); END"});
  // The attachment's content lives in a separate database, so its survival has to be checked apart
  // from the rest.
  test::Executa(s.m.dbs.fotos, "INSERT INTO ANEXOS (ID_ANEXO, ANEXO) VALUES (69511, 'CONTEUDO')");
  test::Mensagens msgs;
  s.c->Run([&] { EXPECT_THROW(dmVel().ExcluiEncaminhamento(69001), EAbort); });
  EXPECT_EQ(msgs.Tira(),
            std::vector<std::string>{"Este encaminhamento possui agendamento em 20/05/2031: exclua o agendamento antes!"});
  // The fixture puts one row in each of these tables, so a count of 1 means nothing was lost.
  for (const char* t : {"ENCAMINHAMENTO", "ENCAMINHAMENTO_BLOB", "ENCA_PROCED", "ENCA_HISTORICO", "DOCUMENTO_ANEXO"})
    EXPECT_EQ(s.Um(std::string("SELECT COUNT(*) FROM ") + t + " WHERE ID_GUIA_ENCA = 69001"), "1") << t;
  EXPECT_EQ(Coluna(s.m.dbs.fotos, "SELECT COUNT(*) FROM ANEXOS WHERE ID_ANEXO = 69511"), std::vector<std::string>{"1"});
  // The booking was made inside the delete's own transaction and is undone along with it.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA = 69901"), "0");
  // Still the fixture's 1:30, although the only item is worth 10: the counter row is back as it
  // was and not counted afresh.
  EXPECT_EQ(s.Um("SELECT QTD_ABERTA || ':' || CAST(VLR_ABERTO AS INTEGER) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' "
                 "AND MES = '05' AND CD_UNIDADE = 2"),
            "1:30");
  // The entries for the deletes are taken back as well, so the log does not tell of a delete that
  // did not happen.
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE ACAO = 'EXCLUIU'"), std::vector<std::string>{"0"});
}

namespace {

// Four referrals of the unit 2 requested on 02/05/2031 and scheduled on
// 20/05/2031, of the vacancy type 91 and the destination 9201, one item of 10 each;
// the month's counters hold them.
#define FIXTURE_COTAS                                                                                                  \
  FIXTURE_ENCAMINHAMENTOS, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ENCAMINHAMENTO', 70000) MATCHING (TABELA)", \
      "INSERT INTO TELEFONES_UTEIS (CONT, LUGAR) VALUES (9201, 'CLINICA TESTE')",                                      \
      "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 4) DO BEGIN INSERT INTO ENCAMINHAMENTO "              \
      "(ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, DATA_AGENDADA, CD_UNIDADE, CD_ENCA_TIPO_VAGA, CD_DESTINO, "  \
      "HIPOTESE) VALUES (68000 + :I, 3, 9001, '2031-05-02', '2031-05-20', 2, '91', 9201, 'H'); INSERT INTO "           \
      "ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (68000 + :I, 1, 9101); I = I + 1; END END",              \
      "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, QTD_AGENDADA, VLR_ESTIMADO, "   \
      "VLR_ABERTO, VLR_AGENDADO) VALUES ('2031', '05', 2, 5, 4, 4, 100, 40, 40)",                                      \
      "INSERT INTO ENCA_COTAS_VAGA (ANO, MES, CD_ENCA_TIPO_VAGA, VLR_ESTIMADO, VLR_ABERTO, VLR_AGENDADO) VALUES "      \
      "('2031', '05', '91', 100, 40, 40)"

// A new referral of the month with its schedule, vacancy type and destination.
void NovaGuiaDoMes(std::initializer_list<int> servicos) {
  // Dated 13 May and scheduled for the 20th, the referral falls in the month the counters describe
  // on both counts. Like NovaGuia, it leaves the header in insert state for the caller to post.
  NovaGuia(9001, "E", servicos, EncodeDate(2031, 5, 13));
  TClientDataSet& e = dmVel().cdsEnc;
  e.FieldByName("DATA_AGENDADA").SetAsDateTime(EncodeDate(2031, 5, 20));
  e.FieldByName("CD_ENCA_TIPO_VAGA").SetAsString("91");
  e.FieldByName("CD_DESTINO").SetAsInteger(9201);
}

// Posts the referral; the message it was refused with, empty when it was accepted.
std::string PostaGuia(test::Mensagens& msgs) {
  TClientDataSet& e = dmVel().cdsEnc;
  try {
    e.Post();
  } catch (const EAbort&) {
  }
  std::vector<std::string> m = msgs.Tira();
  // The dataset's state decides: back in browse, the referral was accepted. An acceptance with a
  // message and a refusal without one get texts of their own, so neither can pass for the expected
  // result.
  if (e.State() == dsBrowse) return m.empty() ? std::string() : "aceita com " + m.back();
  // A refused referral is cancelled, so the dataset is free for the next attempt.
  e.Cancel();
  return m.empty() ? std::string("recusada sem mensagem") : m.back();
}

// Another user's session at the same unit.
std::unique_ptr<TestClient> SegundaSessao(test::SessaoUnidade& s) {
  // Logs in a second client and picks the row of ESF VILA NOVA in the unit grid before confirming,
  // so that both sessions work on the same counters. The caller owns the client and keeps it alive
  // as long as its session is needed.
  auto c = s.m.Abre(2);
  for (int r = 0; r < c->RowCount("dbgUnidades"); ++r)
    if (c->Cell("dbgUnidades", r, "NOMEFANTASIA") == "ESF VILA NOVA") c->SelectRow("dbgUnidades", r);
  c->Click("btnok");
  return c;
}

void LimpaNovas(const test::SessaoUnidade& s) {
  // The number counter starts at 70000, so anything above it was made by a test; the fixture's
  // 68001 to 68004 stay. The items go first because they point to the referrals.
  test::Executa(s.m.dbs.main, "DELETE FROM ENCA_PROCED WHERE ID_GUIA_ENCA > 70000");
  test::Executa(s.m.dbs.main, "DELETE FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA > 70000");
  test::Executa(s.m.dbs.main,
                "UPDATE ENCA_COTAS_UNIDADE SET QTD_ESTIMADA = 5, QTD_ABERTA = 4, QTD_AGENDADA = 4, VLR_ESTIMADO = 100, "
                "VLR_ABERTO = 40, VLR_AGENDADO = 40 WHERE ANO = '2031'");
  // An UPDATE does not bring back a deleted row, so a case that deletes this row has to come last.
  test::Executa(s.m.dbs.main,
                "UPDATE ENCA_COTAS_VAGA SET VLR_ESTIMADO = 100, VLR_ABERTO = 40, VLR_AGENDADO = 40 WHERE ANO = '2031'");
}

}  // namespace

// Each kind with the month at 4 of 5 (or 40 of 100): the next referral fits, the
// one after is refused, and a referral already counted is accepted when edited.
TEST(CotasEncaminhamento, EachKindAcceptsUpToItsLimitAndCountsAnEditOnce) {
  SessaoEnc s({FIXTURE_COTAS});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  test::Mensagens msgs;
  // The messages of V and A, like those of Q and U, differ by the final full stop, so the
  // comparison also tells which kind refused.
  const std::string unidadeV =
      "O valor dessa solicitação estrapola a cota prevista para esta Unidade Solicitante na "
      "competência 05/2031! Verifique";
  const std::string vaga =
      "O valor dessa solicitação estrapola a cota prevista para este tipo de vaga na competência "
      "05/2031! Verifique.";
  struct Caso {
    const char* tipo;
    std::vector<int> cabe;  // the items of the referral that still fits
    std::string recusa;
  };
  // By number, 4 + 1 reaches the limit of 5 and the next would make 6. By value, 40 + 10 + 20 + 30
  // is exactly 100 and another 10 would make 110. Reaching the limit is allowed; passing it is
  // not.
  const Caso casos[] = {
      {"Q", {}, "Não existem cotas suficientes para esta Unidade Solicitante para a competência 05/2031! Verifique"},
      {"U", {}, "Não existem cotas suficientes para esta Unidade Solicitante para a competência 05/2031! Verifique."},
      {"V", {9101, 9102, 9103}, unidadeV},  // 40 + 60: an exact fit
      {"A", {9101, 9102, 9103}, unidadeV + "."},
      {"T", {9101, 9102, 9103}, vaga},
      {"G", {9101, 9102, 9103}, vaga},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tipo);
    LimpaNovas(s);
    s.c->Run([&] {
      dm().Cotas_Enca = k.tipo;
      // The items are added one by one because the helper takes an initializer list, which cannot
      // be built from the case's vector.
      NovaGuiaDoMes({});
      for (int sv : k.cabe) {
        dmVel().cdsProEnc.Append();
        dmVel().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(sv);
        dmVel().cdsProEnc.Post();
      }
      EXPECT_EQ(PostaGuia(msgs), "");
      // The check works on stored counters, so the first referral must be saved, and the counters
      // recounted, before the second can find the month full.
      ASSERT_EQ(GravaGuia(), 0);
      NovaGuiaDoMes({9101});
      EXPECT_EQ(PostaGuia(msgs), k.recusa);
      // A counted referral, edited: its own share is not counted twice.
      AbreGuia(68001);
      dmVel().cdsEnc.Edit();
      dmVel().cdsEnc.FieldByName("HIPOTESE").SetAsString("REVISTA");
      // The month is now at its limit, so adding this referral's share again would refuse it. Its
      // own part has to be left out of the sum first.
      EXPECT_EQ(PostaGuia(msgs), "");
    });
  }
  // No control, an estimate of 0 and a month without a row limit nothing.
  struct Livre {
    const char* tipo;
    const char* sql;
  };
  // N ignores an estimate of 1 with 4 already open. For Q and V an estimate of 0 means no limit
  // set, not nothing allowed. For T there is no row to compare with.
  for (Livre k : {Livre{"N", "UPDATE ENCA_COTAS_UNIDADE SET QTD_ESTIMADA = 1 WHERE ANO = '2031'"},
                  Livre{"Q", "UPDATE ENCA_COTAS_UNIDADE SET QTD_ESTIMADA = 0 WHERE ANO = '2031'"},
                  Livre{"V", "UPDATE ENCA_COTAS_UNIDADE SET VLR_ESTIMADO = 0 WHERE ANO = '2031'"},
                  Livre{"T", "DELETE FROM ENCA_COTAS_VAGA WHERE ANO = '2031'"}}) {
    SCOPED_TRACE(k.tipo);
    LimpaNovas(s);
    // Runs after LimpaNovas, which would otherwise write the fixture's estimates over this change.
    test::Executa(s.m.dbs.main, k.sql);
    s.c->Run([&] {
      dm().Cotas_Enca = k.tipo;
      NovaGuiaDoMes({9101, 9102, 9103});
      EXPECT_EQ(PostaGuia(msgs), "");
    });
  }
}

// The counters of the months and keys a change touches are counted afresh in the
// save; rows are never created; a recount that fails fails the save.
TEST(CotasEncaminhamento, RecountsBothMonthsInTheSave) {
  // June has a row at zero to receive the moved referral, and July has none. Service 9102 has a
  // single vacancy at the destination in May.
  SessaoEnc s({FIXTURE_COTAS,
               "INSERT INTO ENCA_COTAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_ESTIMADA, QTD_ABERTA, QTD_AGENDADA, "
               "VLR_ESTIMADO, VLR_ABERTO, VLR_AGENDADO) VALUES ('2031', '06', 2, 5, 0, 0, 100, 0, 0)",
               "INSERT INTO ENCA_PROCED_VAGAS (ANO, MES, CONT, CD_SERVICO, CD_ENCA_TIPO_VAGA, QTD_VAGAS, QTD_AGENDADA) "
               "VALUES ('2031', '05', 9201, 9102, '91', 1, 0)",
               "INSERT INTO ENCA_VAGAS_UNIDADE (ANO, MES, CD_UNIDADE, QTD_VAGAS, QTD_AGENDADA) VALUES ('2031', '05', 2, 9, "
               "0)"});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  test::Mensagens msgs;
  // Gives a month's counters as open count, scheduled count, open value and scheduled value, read
  // from the database after the save.
  auto mes = [&](const char* m) {
    return s.Um(std::string("SELECT QTD_ABERTA || ':' || QTD_AGENDADA || ':' || CAST(VLR_ABERTO AS INTEGER) || ':' || "
                            "CAST(VLR_AGENDADO AS INTEGER) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' AND MES = '") +
                m + "'");
  };
  s.c->Run([&] {
    dm().Cotas_Enca = "D";
    // A referral moved to June, its schedule to July (a month without a row).
    AbreGuia(68001);
    dmVel().cdsEnc.Edit();
    // The two dates are moved to different months on purpose: the open counters follow the request
    // date, and the scheduled ones follow the schedule's date.
    dmVel().cdsEnc.FieldByName("DT_GUIA_ENCA").SetAsDateTime(EncodeDate(2031, 6, 3));
    dmVel().cdsEnc.FieldByName("DATA_AGENDADA").SetAsDateTime(EncodeDate(2031, 7, 3));
    dmVel().cdsEnc.Post();
    ASSERT_EQ(GravaGuia(), 0);
  });
  // May loses one referral of 10 on both sides, from 4 and 40 to 3 and 30. This needs the old
  // dates as well as the new ones, or the month left behind would keep its old figures.
  EXPECT_EQ(mes("05"), "3:3:30:30");
  // June gains the request, 1 and 10, but nothing scheduled, as the schedule went to July.
  EXPECT_EQ(mes("06"), "1:0:10:0");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' AND MES = '07'"), "0");
  EXPECT_EQ(
      s.Um(
          "SELECT CAST(VLR_ABERTO AS INTEGER) || ':' || CAST(VLR_AGENDADO AS INTEGER) FROM ENCA_COTAS_VAGA WHERE ANO = '2031'"),
      "30:30");
  s.c->Run([&] {
    // Items: the destination's vacancy of the service and the unit's scheduled items.
    AbreGuia(68002);
    dmVel().cdsProEnc.Append();
    dmVel().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(9102);
    dmVel().cdsProEnc.Post();
    // The items are saved without the header, and the counters of the referral's month must follow
    // all the same.
    ASSERT_EQ(GravaDados({&dmVel().cdsProEnc}), 0);
    dmVel().cdsProEnc.Append();
    dmVel().cdsProEnc.FieldByName("CD_SERVICO").SetAsInteger(9102);
    // The save before took the only vacancy, 1 of 1, so a second item of the same service is
    // refused when it is posted.
    EXPECT_THROW(dmVel().cdsProEnc.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Não existem mais vagas para o serviço \"SERVICO B\" no tipo de vaga "
                                                    "informado para a competência 05/2031! Verifique."});
    dmVel().cdsProEnc.Cancel();
  });
  EXPECT_EQ(s.Um("SELECT QTD_AGENDADA FROM ENCA_PROCED_VAGAS WHERE ANO = '2031'"), "1");
  // This counter goes by items and not by referrals: three referrals are still scheduled in May
  // with one item each, and the new item makes 4.
  EXPECT_EQ(s.Um("SELECT QTD_AGENDADA FROM ENCA_VAGAS_UNIDADE WHERE ANO = '2031'"), "4");
  // The number of referrals stays 3 while the value goes from 30 to 50, by the 20 of service 9102.
  EXPECT_EQ(mes("05"), "3:3:50:50");
  s.c->Run([&] {
    // Deleting the item gives the vacancy back.
    AbreGuia(68002);
    // Last moves to the item added before, so the referral keeps its first item of 10.
    dmVel().cdsProEnc.Last();
    dmVel().cdsProEnc.Delete();
    ASSERT_EQ(GravaDados({&dmVel().cdsProEnc}), 0);
  });
  EXPECT_EQ(s.Um("SELECT QTD_AGENDADA FROM ENCA_PROCED_VAGAS WHERE ANO = '2031'"), "0");
  EXPECT_EQ(s.Um("SELECT QTD_AGENDADA FROM ENCA_VAGAS_UNIDADE WHERE ANO = '2031'"), "3");
  EXPECT_EQ(mes("05"), "3:3:30:30");

  // A counter statement that fails undoes the whole save.
  test::Executa(s.m.dbs.main, "ALTER TABLE ENCA_COTAS_UNIDADE ADD CONSTRAINT CK_TESTE_COTA CHECK (QTD_ABERTA < 4)");
  s.c->Run([&] {
    // N switches the limit checks off, but the counters are still recounted; the failure therefore
    // comes from the counter statement in the save and not from Post.
    dm().Cotas_Enca = "N";
    NovaGuiaDoMes({9101});
    dmVel().cdsEnc.Post();
    EXPECT_NE(GravaGuia(), 0);
    // The referral is still pending in the dataset after the failed save, so the user's work is
    // not lost.
    EXPECT_EQ(dmVel().cdsEnc.ChangeCount(), 1);
  });
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA > 70000"), "0");
  EXPECT_EQ(mes("05"), "3:3:30:30");
}

// Two users save referrals of one unit's month at once: both are stored and the
// counters hold both.
TEST(CotasEncaminhamento, TwoSessionsSavingInOneMonthBothStore) {
  SessaoEnc s({FIXTURE_COTAS});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  // Opened before the threads start, so that they compete in saving and not in logging in.
  auto c2 = SegundaSessao(s);
  test::Mensagens msgs;
  // Each session has its referral posted and ready, so the threads have nothing left to do but
  // save. The estimate of 20 leaves room for the 4 stored referrals and the 6 to come, so the
  // quota refuses none.
  for (TestClient* c : {s.c.get(), c2.get()})
    c->Run([&] {
      dm().Cotas_Enca = "Q";
      test::Executa(s.m.dbs.main, "UPDATE ENCA_COTAS_UNIDADE SET QTD_ESTIMADA = 20 WHERE ANO = '2031'");
      NovaGuiaDoMes({9101, 9102});
      dmVel().cdsEnc.Post();
    });
  for (int vez = 0; vez < 3; ++vez) {
    // Both saves wait here until the other is ready, which makes them start together; the three
    // rounds give them more chances to collide.
    std::latch juntos(2);
    // -1 marks a save that never ran, which 0 would hide. Each thread writes its own element, so
    // no lock is needed.
    std::vector<int> falhas(2, -1);
    std::vector<std::thread> ts;
    int i = 0;
    for (TestClient* c : {s.c.get(), c2.get()}) {
      // The client and the index are copied into the thread, because the loop changes both while
      // the threads run.
      ts.emplace_back([&, c, i] {
        c->Run([&] {
          juntos.arrive_and_wait();
          falhas[i] = GravaGuia();
          // Prepares the referral for the next round. The one made in the last round is never
          // saved, so three rounds of two sessions store 6.
          NovaGuiaDoMes({9101, 9102});
          dmVel().cdsEnc.Post();
        });
      });
      ++i;
    }
    for (auto& t : ts) t.join();
    EXPECT_EQ(falhas, (std::vector<int>{0, 0})) << vez;
  }
  EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA > 70000"), "6");
  // 4 + 6 gives 10 open and 10 scheduled, and 40 plus six times 30 gives 220. A recount that
  // missed the other session's referral would end lower.
  EXPECT_EQ(s.Um("SELECT QTD_ABERTA || ':' || QTD_AGENDADA || ':' || CAST(VLR_ABERTO AS INTEGER) FROM "
                 "ENCA_COTAS_UNIDADE WHERE ANO = '2031' AND MES = '05'"),
            "10:10:220");
}

// One save holds the month's counter row until the other save waits on it (new
// referrals meet first on their key counter; a change of a stored referral does
// not): the waiting save meets the conflict when the first commits, counts again
// and stores.
TEST(CotasEncaminhamento, AConflictOnACounterRowIsCountedAgain) {
  SessaoEnc s({FIXTURE_COTAS});
  TestClock relogio(EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0));
  auto c2 = SegundaSessao(s);
  // The first session holds a new referral of 10, and the second a change to a stored one, so the
  // two do not meet on the number counter before reaching the month's row.
  s.c->Run([&] {
    dm().Cotas_Enca = "N";
    NovaGuiaDoMes({9101});
    dmVel().cdsEnc.Post();
  });
  c2->Run([&] {
    dm().Cotas_Enca = "N";
    AbreGuia(68001);
    dmVel().cdsEnc.Edit();
    dmVel().cdsEnc.FieldByName("HIPOTESE").SetAsString("REVISTA");
    dmVel().cdsEnc.Post();
  });
  // Keeps the second save back until the first one holds the counter row; without it the order
  // would be left to chance.
  std::latch segura(1);
  bool esperou = false;
  std::vector<int> falhas(2, -1);
  std::thread primeiro([&] {
    s.c->Run([&] {
      TDataSetProvider& dsp = dmVel().dspEnc;
      // The module's handler is kept, so it can be called from the wrapper and put back after the
      // save.
      auto depois = dsp.AfterUpdateRecord;
      dsp.AfterUpdateRecord = [&](TDataSetProvider& p, TClientDataSet& src, TClientDataSet& delta, TUpdateKind k) {
        // The module's own handler goes first, so that what it registers for the end of the save
        // comes before the wait registered below.
        depois(p, src, delta, k);
        // After the save's recounts, with the counter row held.
        AntesDoFimGravacao([&] {
          // Counted down inside the save, before its commit, so the second save starts while the
          // row is still held.
          segura.count_down();
          // Until the other save waits on the row this one holds.
          for (int i = 0; i < 20000 && !esperou; ++i)
            esperou = test::Coluna(s.m.dbs.main,
                                   "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT STARTING "
                                   "WITH 'UPDATE ENCA_COTAS_'")
                          .front() != "0";
        });
      };
      falhas[0] = GravaGuia();
      // The wrapper refers to locals of this step and must not outlive it.
      dsp.AfterUpdateRecord = depois;
    });
  });
  std::thread segundo([&] {
    segura.wait();
    c2->Run([&] { falhas[1] = GravaGuia(); });
  });
  primeiro.join();
  segundo.join();
  // Without this check the test could pass with the two saves running one after the other and no
  // conflict at all.
  EXPECT_TRUE(esperou);
  EXPECT_EQ(falhas, (std::vector<int>{0, 0}));
  // 4 + 1 and 40 + 10: the second save wrote last, and its repeated count includes the referral
  // the first had just committed. A figure kept from before the wait would read 4:40.
  EXPECT_EQ(s.Um("SELECT QTD_ABERTA || ':' || CAST(VLR_ABERTO AS INTEGER) FROM ENCA_COTAS_UNIDADE WHERE ANO = '2031' "
                 "AND MES = '05'"),
            "5:50");
  // The second save was repeated as a whole, so the edit that set it off is stored along with the
  // counters.
  EXPECT_EQ(s.Um("SELECT HIPOTESE FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 68001"), "REVISTA");
}
