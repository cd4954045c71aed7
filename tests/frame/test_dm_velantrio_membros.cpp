// The key rules of the shared data module's register providers: numbered always,
// in place of 0, kept or numbered for child rows, from the parent row of the same
// save, or given by the client; and the pregnancy and sheet-type extras.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_enca_cotas_unidade.h"
#include "model/u_classe_enca_cotas_vaga.h"
#include "model/u_classe_enca_proced_vagas.h"
#include "model/u_classe_enca_vagas_unidade.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_tipo_vaga.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_procedsadt.h"
#include "model/u_classe_sadt.h"
#include "model/u_classe_spn_gestacao.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using test::Coluna;

using SessaoDmVelantrioMembros = test::SessaoUnidade;

// Points one of the data module's own client datasets at a new query and opens it. The dataset is
// found by component name and the cast is used unchecked, so nome must name a TClientDataSet of
// dmVel(). It is closed before its command text changes, and the returned reference still belongs
// to the module, so a later call with the same name replaces the rows that an earlier reference
// shows.
TClientDataSet& AbreDmVelantrioMembros(const char* nome, const std::string& sql) {
  auto* cds = dynamic_cast<TClientDataSet*>(dmVel().FindComponent(nome));
  cds->Close();
  cds->SetCommandText(sql);
  cds->Open();
  return *cds;
}

}  // namespace

// One table of cases drives the insert rules: each case sends a key, saves, and compares what the
// database stored, what the client dataset shows afterwards and, where asked, what the provider
// left in its Tag. The steps after the loop reuse rows and Tags that the loop produced, so they
// depend on its order.
TEST(MembrosDmVel, EachProviderNumbersNewRowsByItsRule) {
  // PK holds the last number given per table, so a seed of 20 makes 21 the next TIPO_VAGA key. The
  // seeds differ from table to table, so a number taken from the wrong counter would show up in
  // the expected values.
  SessaoDmVelantrioMembros s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('TIPO_VAGA', 20) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADFUNC', 30) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSERVICO', 40) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('TIPOENCA', 60) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ENCA_STATUS', 70) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ENCA_TIPO_VAGA', 80) MATCHING (TABELA)"});
  // An ASSERT inside the lambda returns from the lambda alone, and the test body then carries on.
  // The flag is set by the lambda's last statement, so an early return is still reported after
  // Run.
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    struct Caso {
      const char* cds;
      const char* tabela;
      const char* chave;
      const char* descricao;
      const char* dado;           // the key the client sends
      const char* gravado;        // the key stored
      int tag;                    // the provider's Tag afterwards (-1: not looked at)
      const char* sql = nullptr;  // the class's query where its flags name joined columns
    };
    // The cases keep bare c_str() pointers into these two strings, so both have to stay alive and
    // unchanged until the loop is over.
    const std::string servicos = TCadservico.Get_SQL(1), tipos = TTipo_vaga.Get_SQL(1);
    // The order of the cases matters, because counters and Tags carry over. For cdsServico, a key
    // of 0 takes 41 and sets the Tag; the typed 50 that follows must leave it at 41. For
    // cdsTipEnca, the typed 7 comes first and 0 then takes 61, which shows that a typed key does
    // not move the counter from 60. cdsFunc differs from the others: the client's 55 is replaced
    // by 31.
    const Caso casos[] = {
        {"cdsTipVag", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", "0", "21", -1, tipos.c_str()},
        {"cdsTipVag", "TIPO_VAGA", "CD_TIPO_VAGA", "DE_TIPO_VAGA", "7", "7", -1, tipos.c_str()},
        {"cdsFunc", "CADFUNC", "CD_FUNC", "NOME", "55", "31", -1},
        {"cdsServico", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "0", "41", 41, servicos.c_str()},
        {"cdsServico", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "50", "50", 41,
         servicos.c_str()},                                                // an own key leaves the Tag
        {"cdsTipEnca", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "7", "7", 7},  // kept, and left for layouts
        {"cdsTipEnca", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "0", "61", 61},
        {"cdsTipAtend", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND", "099", "099", -1},
        {"cdsEncSta", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "0", "71", 71},
        {"cdsEncSta", "ENCA_STATUS", "ID_ENCA_STATUS", "DE_ENCA_STATUS", "8", "8", 8},  // typed, and remembered
        {"cdsEncTipVag", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", "0", "81", 81},
        {"cdsEncTipVag", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA", "09", "09", 9},
    };
    int n = 0;
    for (const Caso& k : casos) {
      // The description is unique to the case ("TESTE 1", "TESTE 2" and so on). The row is looked
      // up by it after the save, because the key may no longer be the one that was sent.
      const std::string desc = "TESTE " + std::to_string(++n);
      // WHERE 1 = 0 opens a dataset that has the table's columns but no rows, so the appended row
      // is the sole change in the save.
      TClientDataSet& cds = AbreDmVelantrioMembros(
          k.cds, k.sql ? std::string(k.sql) : std::string("SELECT * FROM ") + k.tabela + " WHERE 1 = 0");
      cds.Append();
      cds.FieldByName(k.chave).SetAsString(k.dado);
      cds.FieldByName(k.descricao).SetAsString(desc);
      cds.Post();
      ASSERT_EQ(GravaDados({&cds}), 0) << k.cds << " " << k.dado;
      EXPECT_EQ(s.Um(std::string("SELECT ") + k.chave + " FROM " + k.tabela + " WHERE " + k.descricao + " = '" + desc + "'"),
                k.gravado)
          << k.cds << " " << k.dado;
      // The number is chosen during the save, so it also has to travel back into the client's row.
      // Otherwise a later edit of that row would look for the key that was typed.
      EXPECT_EQ(cds.FieldByName(k.chave).AsString(), k.gravado) << k.cds;
      if (k.tag >= 0) {
        // Skipping the three letters "cds" leaves the suffix shared with the provider:
        // "cdsTipEnca" gives "TipEnca" and so "dspTipEnca".
        auto* dsp = dynamic_cast<TDataSetProvider*>(v.FindComponent(std::string("dsp") + (k.cds + 3)));
        EXPECT_EQ(dsp->Tag, k.tag) << k.cds << " " << k.dado;
      }
    }
    // A modification writes no key and moves no Tag.
    TClientDataSet& servico = AbreDmVelantrioMembros("cdsServico", TCadservico.Get_SQL(1) + " OR S.CD_SERVICO = 50");
    // The added OR brings back service 50, stored by the fifth case of the table above. The edit
    // therefore works on an existing row and sends an update.
    servico.Edit();
    servico.FieldByName("DE_SERVICO").SetAsString("ALTERADO");
    // The comma expression posts the row first and then saves, so that the assertion compares the
    // result of GravaDados.
    ASSERT_EQ((servico.Post(), GravaDados({&servico})), 0);
    EXPECT_EQ(s.Um("SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO = 50"), "ALTERADO");
    EXPECT_EQ(v.dspServico.Tag, 41);

    // Sheet types name their layouts after the code on insert only.
    TClientDataSet& tipo = AbreDmVelantrioMembros("cdsTipFicha", "SELECT * FROM TIPOFICHA WHERE 1 = 0");
    // The two layout names are not typed here. Code "12" has to produce "F12" for the blank layout
    // column and "F12P" for the filled one during the save.
    tipo.Append();
    tipo.FieldByName("CD_TIPOFICHA").SetAsString("12");
    tipo.FieldByName("TIPOFICHA").SetAsString("PRÉ-HOSPITALAR");
    ASSERT_EQ((tipo.Post(), GravaDados({&tipo})), 0);
    EXPECT_EQ(s.Um("SELECT ORIGEM_COMUM || ' ' || ORIGEM_PREENCHIDA FROM TIPOFICHA WHERE CD_TIPOFICHA = '12'"), "F12 F12P");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // Audit rows live in a separate log database. One change of CADSERVICO was saved, and both
  // TIPO_VAGA cases were inserts, so the expected counts are 1 and 2 whether the key was numbered
  // or typed.
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CADSERVICO' AND ACAO = 'ALTEROU'").front(), "1");
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'TIPO_VAGA' AND ACAO = 'INCLUIU'").front(), "2");
}

// Follows a child row through three situations: saved with its new parent, saved alone without a
// parent key, and saved alone with a key typed by the client. The second must fail even though the
// parent's provider still remembers the last number it gave.
TEST(MembrosDmVel, ChildRowsTakeOnlyTheKeyOfTheirParentInTheSameSave) {
  SessaoDmVelantrioMembros s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('FICHAACOMP', 100) MATCHING (TABELA)"});
  test::Mensagens msgs;
  bool completo = false;
  // The unit's next sheet, after the demo's.
  const std::string proxima = std::to_string(std::stoi(s.Um("SELECT ID FROM PK WHERE TABELA = 'FA-0000002'")) + 1);
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& ficha = AbreDmVelantrioMembros("cdsFicAte", TFichaatendimento.Get_SQL(1));
    TClientDataSet& acomp = AbreDmVelantrioMembros("cdsFicAco", "SELECT * FROM FICHAACOMP WHERE 1 = 0");
    ficha.Append();
    ficha.FieldByName("NMATRICULA").SetAsInteger(3);
    ficha.FieldByName("CD_TIPOFICHA").SetAsString("001");
    ficha.FieldByName("CD_MEDICO").SetAsString("0000001");
    ficha.Post();
    // The companions are posted without a sheet number, since the new sheet has none yet. The save
    // numbers the sheet, then gives that number to both rows, while their own keys continue from
    // the FICHAACOMP counter: 101 and 102.
    for (const char* nome : {"MARIA", "JOSÉ"}) {
      acomp.Append();
      acomp.FieldByName("NM_ACOMPANHANTE").SetText(nome);
      acomp.Post();
    }
    ASSERT_EQ(GravaDados({&ficha, &acomp}), 0);
    const std::string nficha = ficha.FieldByName("NFICHA").AsString();
    EXPECT_EQ(nficha, proxima);
    EXPECT_EQ(Coluna(s.m.dbs.main,
                     "SELECT CD_FICHAACOMP || ' ' || NFICHA || ' ' || NM_ACOMPANHANTE FROM FICHAACOMP WHERE NFICHA = " +
                         nficha + " ORDER BY 1"),
              (std::vector<std::string>{"101 " + nficha + " MARIA", "102 " + nficha + " JOSÉ"}));

    // A later save without its parent: a companion without a sheet is refused...
    acomp.Append();
    // Zero stands for "no sheet known". With the parent absent from this save there is nothing to
    // fill it from, and the number left in dspFicAte.Tag must not be used in its place.
    acomp.FieldByName("NFICHA").SetAsInteger(0);
    acomp.FieldByName("NM_ACOMPANHANTE").SetAsString("ANA");
    acomp.Post();
    EXPECT_ANY_THROW(GravaDados({&acomp}));
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAACOMP WHERE NM_ACOMPANHANTE = 'ANA'"), "0");
    // ...and one that names its sheet keeps it.
    acomp.Last();
    acomp.Edit();
    acomp.FieldByName("NFICHA").SetAsInteger(3);
    acomp.Post();
    ASSERT_EQ(GravaDados({&acomp}), 0);
    EXPECT_EQ(s.Um("SELECT NFICHA FROM FICHAACOMP WHERE NM_ACOMPANHANTE = 'ANA'"), "3");
    // Neither of the companion saves may disturb this Tag. It also proves that the refusal above
    // happened while a usable looking number was there.
    EXPECT_EQ(std::to_string(v.dspFicAte.Tag), proxima);  // the screens still read the last sheet there

    // The schedule takes its prescription from the prescription save only.
    TClientDataSet& cron = AbreDmVelantrioMembros("cdsPreCro", TFichaatendimento_cronograma.Get_SQL(1));
    // Same pattern as the companions: a prescription of 0 with no prescription in the save is
    // refused, then the same pending row is corrected to 5 and accepted.
    cron.Append();
    cron.FieldByName("ID_CRONOGRAMA").SetAsInteger(0);
    cron.FieldByName("ID_PRESCRICAO").SetAsInteger(0);
    cron.FieldByName("DESCRICAO").SetAsString("DIPIRONA 8/8H");
    cron.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 6, 1));
    cron.FieldByName("HORA").SetAsDateTime(EncodeTime(8, 0, 0));
    cron.Post();
    EXPECT_ANY_THROW(GravaDados({&cron}));
    cron.Last();
    cron.Edit();
    cron.FieldByName("ID_PRESCRICAO").SetAsInteger(5);
    cron.Post();
    ASSERT_EQ(GravaDados({&cron}), 0);
    EXPECT_EQ(s.Um("SELECT ID_PRESCRICAO FROM FICHAATENDIMENTO_CRONOGRAMA WHERE DESCRICAO = 'DIPIRONA 8/8H'"), "5");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(MembrosDmVel, PregnanciesArePrefixedNumberedAndMarkThePatient) {
  // The patient's flag is forced to 'F' beforehand, so that the 'T' read after the save can only
  // come from storing the pregnancy.
  SessaoDmVelantrioMembros s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SPN_GESTACAO', 6) MATCHING (TABELA)",
                              "UPDATE CADSOCIAL SET GESTANTE = 'F' WHERE NMATRICULA = 16"});
  // The code contains the year, so the clock is fixed before the row is appended. With another
  // date the "25" in the expected codes would differ.
  TestClock relogio(EncodeDate(2025, 6, 1));
  bool completo = false;
  s.c->Run([&] {
    TClientDataSet& g = AbreDmVelantrioMembros("cdsGestacao", TSpn_gestacao.Get_SQL(1));
    g.Append();
    // At this point the code is just a prefix, "31" from the municipality and "25" from the year.
    // The sequence number is added when the row is saved.
    EXPECT_EQ(g.FieldByName("CD_GESTACAO").AsString(), "3125");  // municipality 3199999, 2025
    g.FieldByName("NMATRICULA").SetAsInteger(16);
    g.FieldByName("FLG_SITUACAO").SetAsString("A");
    g.Post();
    ASSERT_EQ(GravaDados({&g}), 0);
    // The counter stood at 6, so the save appends 7 to "3125" and gives "31257". The dataset has
    // to hold this full code, because the delete below uses the same row.
    EXPECT_EQ(g.FieldByName("CD_GESTACAO").AsString(), "31257");
    EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 16"), "T");
    // Removing this pregnancy has to clear the flag on the patient again, in the same save that
    // deletes the row.
    g.Delete();
    ASSERT_EQ(GravaDados({&g}), 0);
    EXPECT_EQ(s.Um("SELECT GESTANTE FROM CADSOCIAL WHERE NMATRICULA = 16"), "F");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// Runs three parent and item pairs through their real providers, using throwaway datasets instead
// of the module's own. Each item is posted with a parent key of 0 and is expected to be stored
// under the key its parent received in that save.
TEST(MembrosDmVel, ParentsHandTheirKeysToTheItemsOfTheSameSave) {
  SessaoDmVelantrioMembros s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('AGRAVO', 80) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SADT-0000002', 30) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PROCEDSADT', 90) MATCHING (TABELA)"});
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    // A parent and its items, both new, in one save: the items take the parent's key.
    struct Caso {
      TDataSetProvider* pai;
      const char* tabelaPai;
      const char* chavePai;
      const char* descricaoPai;
      const char* dado;
      TDataSetProvider* item;
      const char* tabelaItem;
      const char* colunaItem;  // the item's second key column
      const char* valorItem;
      const char* gravado;
    };
    // The first parent brings its own key, 7, which must be handed on as typed; the others are
    // numbered from their seeds, 80 to 81 and 30 to 31. For SADT the key column is the unit, so
    // the expected 31 is the sheet number given within unit 2.
    const Caso casos[] = {
        {&v.dspTipEnca, "TIPOENCA", "CD_ENCAM", "DESCRICAO", "7", &v.dspTipLay, "TIPOENCA_LAYOUT", "LAYOUT", "GUIA", "7"},
        {&v.dspAgravo, "AGRAVO", "CD_AGRAVO", "DE_AGRAVO", "0", &v.dspItAgravo, "AGRAVO_ITENS", "CD_CID", "A90", "81"},
        {&v.dspSADT, "SADT", "CD_UNIDADE", "HORA", "2", &v.dspProSADT, "PROCEDSADT", "CD_PROCED", "0301010064", "31"},
    };
    int n = 0;
    for (const Caso& k : casos) {
      // The datasets live for one pass of the loop. The running number keeps their component names
      // distinct under the shared owner, for example cdsTestePai1 and cdsTesteItem1.
      TClientDataSet pai(&v, std::string("cdsTestePai") + std::to_string(++n)), item(&v, "cdsTesteItem" + std::to_string(n));
      pai.SetProvider(k.pai);
      item.SetProvider(k.item);
      // SADT and PROCEDSADT are opened with their classes' own queries; the plain tables manage
      // with an empty SELECT *.
      pai.SetCommandText(std::string(k.tabelaPai) == "SADT" ? TSadt.Get_SQL(1)
                                                            : std::string("SELECT * FROM ") + k.tabelaPai + " WHERE 1 = 0");
      item.SetCommandText(std::string(k.tabelaItem) == "PROCEDSADT"
                              ? TProcedsadt.Get_SQL(1)
                              : std::string("SELECT * FROM ") + k.tabelaItem + " WHERE 1 = 0");
      pai.Open();
      item.Open();
      pai.Append();
      pai.FieldByName(k.chavePai).SetAsString(k.dado);
      // SADT asks for a number with a sheet number of 0 next to its unit. Its description entry in
      // the table of cases is not used on this path.
      if (std::string(k.tabelaPai) == "SADT") {
        pai.FieldByName("NFICHA").SetAsInteger(0);
      } else {
        pai.FieldByName(k.descricaoPai).SetAsString("TESTE");
      }
      pai.Post();
      item.Append();
      // One loop serves the three item tables: FindField returns null for a column that the
      // dataset lacks, and that name is skipped. The zeros mark the parent key, and CODIGO where
      // it exists, as still to be filled.
      for (const char* c : {"CD_ENCAM", "CD_AGRAVO", "NFICHA", "CODIGO"})
        if (TField* f = item.FindField(c)) f->SetAsInteger(0);
      // PROCEDSADT is keyed by unit as well as sheet, so the item must name the parent's unit, 2,
      // to belong to the same record.
      if (TField* u = item.FindField("CD_UNIDADE")) u->SetAsInteger(2);
      item.FieldByName(k.colunaItem).SetAsString(k.valorItem);
      item.Post();
      ASSERT_EQ(GravaDados({&pai, &item}), 0) << k.tabelaItem;
      const std::string fk = std::string(k.tabelaItem) == "PROCEDSADT"     ? "NFICHA"
                             : std::string(k.tabelaItem) == "AGRAVO_ITENS" ? "CD_AGRAVO"
                                                                           : "CD_ENCAM";
      // The item is searched by its second key column, which the save does not change, and the
      // parent key is then read from the stored row.
      EXPECT_EQ(s.Um("SELECT " + fk + " FROM " + k.tabelaItem + " WHERE " + k.colunaItem + " = '" + k.valorItem + "'"),
                k.gravado)
          << k.tabelaItem;
    }
    // Besides the parent's number, the item takes one of its own: the PROCEDSADT counter stood at
    // 90, so CODIGO becomes 91.
    EXPECT_EQ(s.Um("SELECT CODIGO FROM PROCEDSADT WHERE CD_PROCED = '0301010064' AND NFICHA = 31"), "91");

    // HIPERDIA: exam codes in two digits; the sheet's data takes no key while triage is closed.
    TClientDataSet& exame = AbreDmVelantrioMembros("cdsHdExa", "SELECT * FROM EXA_HIPERDIA WHERE 1 = 0");
    // The padding from "7" to "07" is done when the row is posted, before any save. The change is
    // then dropped, so this exam code never reaches the database.
    exame.Append();
    exame.FieldByName("CD_EXA_HIPERDIA").SetAsString("7");
    exame.Post();
    EXPECT_EQ(exame.FieldByName("CD_EXA_HIPERDIA").AsString(), "07");
    exame.CancelUpdates();
    // Closing the triage dataset first sets up the case under test: with no open triage to take a
    // sheet from, a new row must leave NFICHA null and not fail.
    v.cdsTri.Close();
    TClientDataSet& hiper = AbreDmVelantrioMembros("cdsHiperdia", "SELECT * FROM FICHAATENDIMENTO_HIPERDIA WHERE 1 = 0");
    hiper.Append();
    EXPECT_TRUE(hiper.FieldByName("NFICHA").IsNull());
    hiper.Cancel();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

TEST(MembrosDmVel, ExamRequestsCountPerUnitUnderSevenDigits) {
  // Counters are named "SADT-" plus the unit padded to seven digits. Units 1 and 12 are seeded
  // apart, at 40 and 5, so that a mix-up between them would be visible.
  SessaoDmVelantrioMembros s({"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SADT-0000001', 40) MATCHING (TABELA)",
                              "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('SADT-0000012', 5) MATCHING (TABELA)"});
  bool completo = false;
  s.c->Run([&] {
    // The provider alone: the record's post checks are not what is counted here.
    TClientDataSet sadt(&dmVel(), "cdsTesteSadt");
    sadt.SetProvider(&dmVel().dspSADT);
    sadt.SetCommandText(TSadt.Get_SQL(1));
    sadt.Open();
    // The units are interleaved within one save on purpose. Unit 1 takes 41, unit 12 takes 6, and
    // unit 1 then continues with 42, so the counter has to be chosen row by row and not once for
    // the whole save.
    for (int unidade : {1, 12, 1}) {
      sadt.Append();
      sadt.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
      sadt.FieldByName("NFICHA").SetAsInteger(0);
      sadt.Post();
    }
    ASSERT_EQ(GravaDados({&sadt}), 0);
    // The range from 41 keeps lower numbered sheets of unit 1 out of the result. The ordered
    // subquery gives LIST its rows in a fixed order.
    EXPECT_EQ(s.Um("SELECT LIST(CD_UNIDADE || '/' || NFICHA, ' ') FROM (SELECT CD_UNIDADE, NFICHA FROM SADT "
                   "WHERE (CD_UNIDADE = 1 AND NFICHA BETWEEN 41 AND 99) OR CD_UNIDADE = 12 ORDER BY CD_UNIDADE, NFICHA)"),
              "1/41 1/42 12/6");
    // The unpadded names 'SADT-1' and 'SADT-12' are asked for as well, so a counter created
    // without padding would appear in the list and fail the comparison.
    EXPECT_EQ(s.Um("SELECT LIST(TABELA || '=' || ID, ' ') FROM (SELECT TABELA, ID FROM PK "
                   "WHERE TABELA IN ('SADT-0000001', 'SADT-0000012', 'SADT-1', 'SADT-12') ORDER BY TABELA)"),
              "SADT-0000001=42 SADT-0000012=6");
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// An attendance record of a service starts at the working unit with today's date
// and care "01"; its procedure rows take the record and one. Posts are refused, in
// order, for a closed month, an inactive patient, a quantity of 0 and a procedure
// of the registry "AA"; a refused row stays in edit as typed, and a Tag other than
// 0 skips the procedure rules only.
TEST(MembrosDmVel, AttendanceRecordsOfServicesStartAndAreCheckedInOrder) {
  // Prepares one cause for each refusal that needs data: patient 5 inactive, the March 2024 rows
  // for unit 2, and procedure 0101019999 tied to registry 'AA'.
  SessaoDmVelantrioMembros s({"UPDATE CADSOCIAL SET ATIVO = 'F' WHERE NMATRICULA = 5",
                              "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2024, 3, '2024-03-01', '2024-03-31')",
                              "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2024, 3, 2)",
                              "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0101019999', 'PSI DE TESTE')",
                              "INSERT INTO PR (CD_PROCED, CD_REGISTRO) VALUES ('0101019999', 'AA')"});
  test::Mensagens msgs;
  bool completo = false;
  // Both the date and the time of a new record are compared below, so the clock is fixed at 09:30
  // on 10/12/2026 before the record is appended.
  TestClock relogio(EncodeDate(2026, 12, 10) + EncodeTime(9, 30, 0));
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& r = test::AbreCom(v.cdsSADT, TSadt.Get_SQL(1));
    TClientDataSet& p = test::AbreCom(v.cdsProSADT, TProcedsadt.Get_SQL(1));
    r.Append();
    EXPECT_EQ(r.FieldByName("CD_UNIDADE").AsString() + "|" + r.FieldByName("NFICHA").AsString() + "|" +
                  r.FieldByName("DATA").AsString() + "|" + r.FieldByName("CD_CARATER_ATEND").AsString(),
              "2|0|10/12/2026|01");
    // Times are fractions of a day and are compared with a tolerance; 1e-6 of a day is less than a
    // tenth of a second.
    EXPECT_NEAR(r.FieldByName("HORA").AsDateTime(), EncodeTime(9, 30, 0), 1e-6);
    r.FieldByName("CD_MEDICO").SetAsString("0000002");
    r.FieldByName("CD_ESPEC").SetAsString("002");
    // The steps build on one another, as they all work on the same unposted record. The second one
    // turns the closed month check off but leaves the date in March 2024, so the patient is what
    // stops it.
    const struct {
      const char* quando;
      std::function<void()> prepara;
      std::vector<std::string> mensagens;  // empty: only that it stops
    } recusas[] = {
        {"closed month",
         [&] {
           v.vBloquearCompFechada = true;
           r.FieldByName("DATA").SetAsDateTime(EncodeDate(2024, 3, 15));
         },
         {"A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rVerifique a data!"}},
        {"inactive patient",
         [&] {
           v.vBloquearCompFechada = false;
           r.FieldByName("NMATRICULA").SetAsInteger(5);
         },
         {"Paciente INATIVO! A operação será cancelada!"}},
    };
    for (const auto& k : recusas) {
      k.prepara();
      // A refusal shows its message and then raises EAbort. The record must still be in insert
      // state afterwards, so that the user can correct it and post again.
      EXPECT_THROW(r.Post(), EAbort) << k.quando;
      EXPECT_EQ(r.State(), dsInsert) << k.quando;
      EXPECT_EQ(msgs.Tira(), k.mensagens) << k.quando;
    }
    EXPECT_EQ(r.FieldByName("NMATRICULA").AsInteger(), 5);
    // Puts right both causes of refusal, the patient and the date, on the very record that was
    // refused twice.
    r.FieldByName("NMATRICULA").SetAsInteger(1);
    r.FieldByName("DATA").SetAsDateTime(EncodeDate(2026, 12, 10));
    r.Post();
    // Takes away anything the accepted post may have shown, so that the next comparison sees the
    // quantity message alone.
    msgs.Tira();

    // The new row takes unit 2 and sheet 0 from the record, which is posted but not yet saved. The
    // real sheet number arrives with the save at the end.
    p.Append();
    EXPECT_EQ(p.FieldByName("CODIGO").AsString() + "|" + p.FieldByName("QTD").AsString() + "|" +
                  p.FieldByName("CD_UNIDADE").AsString() + "|" + p.FieldByName("NFICHA").AsString(),
              "-1|1|2|0");
    p.FieldByName("CD_PROCED").SetAsString("0101019999");
    // The row breaks two rules at once, with a quantity of 0 and an 'AA' procedure. Getting just
    // the quantity message shows that this check comes first and ends the post.
    p.FieldByName("QTD").SetAsInteger(0);
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"A quantidade de procedimentos realizados não pode ser 0 (zero)!"}));
    p.FieldByName("QTD").SetAsInteger(2);
    // With the quantity corrected, the registry check is reached and still refuses the row
    // although the Tag is 1. The Tag therefore does not switch this check off.
    v.cdsProSADT.Tag = 1;
    EXPECT_THROW(p.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{
                               "Este tipo de procedimento (PSI) só pode ser atribuído à uma Ficha de Atendimento (FA)!"}));
    EXPECT_EQ(p.State(), dsInsert);
    EXPECT_EQ(p.FieldByName("QTD").AsInteger(), 2);
    p.FieldByName("CD_PROCED").SetAsString("0301010064");
    p.Post();
    // The dataset belongs to the shared module, so the Tag goes back to 0; left at 1 it would keep
    // the procedure rules off for later posts.
    v.cdsProSADT.Tag = 0;
    ASSERT_EQ(GravaDados({&r, &p}), 0);
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // The join on unit and sheet number finds a row only if the procedure received the number that
  // the save gave to its record.
  EXPECT_EQ(s.Um("SELECT S.NMATRICULA || '|' || P.CD_PROCED || '|' || P.QTD FROM SADT S JOIN PROCEDSADT P ON "
                 "P.CD_UNIDADE = S.CD_UNIDADE AND P.NFICHA = S.NFICHA WHERE S.CD_UNIDADE = 2 AND S.DATA = '2026-12-10' "
                 "AND S.NMATRICULA = 1"),
            "1|0301010064|2");
}

// The monthly quota and vacancy rows are stored by their whole key, each with its
// audit row; a referral saved without the columns its class joins is refused
// before anything is written, naming the column.
TEST(MembrosDmVel, MonthlyQuotasStoreByKeyAndReferralsNeedTheirJoinedColumns) {
  // No counters are seeded, because the quota rows are stored under keys the client supplies in
  // full.
  SessaoDmVelantrioMembros s;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    struct Caso {
      TDataSetProvider* dsp;
      const TClasse_Base* classe;
      const char* chave;
      const char* campo;
    };
    const Caso casos[] = {{&v.dspEncCotUni, &TEnca_cotas_unidade, "CD_UNIDADE", "QTD_ESTIMADA"},
                          {&v.dspEncCotVag, &TEnca_cotas_vaga, "CD_ENCA_TIPO_VAGA", "VLR_ESTIMADO"},
                          {&v.dspVagUni, &TEnca_vagas_unidade, "CD_UNIDADE", "QTD_VAGAS"}};
    int n = 0;
    for (const Caso& k : casos) {
      TClientDataSet cds(&v, "cdsTesteMensal" + std::to_string(++n));
      cds.SetProvider(k.dsp);
      cds.SetCommandText(k.classe->Get_SQL(1));
      cds.Open();
      // The two rows share the year and the key 2 and differ in the month alone, with the values 5
      // and 7. An update that did not match on the month would touch both.
      for (const char* mes : {"11", "12"}) {
        cds.Append();
        cds.FieldByName("ANO").SetAsString("2031");
        cds.FieldByName("MES").SetAsString(mes);
        cds.FieldByName(k.chave).SetAsString("2");
        cds.FieldByName(k.campo).SetAsInteger(std::string(mes) == "11" ? 5 : 7);
        cds.Post();
      }
      ASSERT_EQ(GravaDados({&cds}), 0) << k.chave;
      // A change of one month leaves the other.
      cds.First();
      cds.Edit();
      cds.FieldByName(k.campo).SetAsInteger(9);
      cds.Post();
      ASSERT_EQ(GravaDados({&cds}), 0) << k.chave;
    }
    TClientDataSet enc(&v, "cdsTesteGuia");
    enc.SetProvider(&v.dspEnc);
    // No guide has a null key, so this opens empty. It selects the table's own columns, leaving
    // out joined ones such as NOME, which is the condition the refusal needs.
    enc.SetCommandText("SELECT * FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA IS NULL");
    enc.Open();
    enc.Append();
    enc.FieldByName("ID_GUIA_ENCA").SetAsInteger(99901);
    enc.Post();
    // The provider's own handler is set aside and replaced by one that does nothing except let the
    // class set its flags, so the error can be traced to that call.
    auto regra = v.dspEnc.BeforeUpdateRecord;
    v.dspEnc.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      TEncaminhamento.SetProviderFlags(delta);
    };
    // The text of the error is under test, so it is caught and kept. If nothing is thrown the
    // string stays empty, and the search for 'NOME' fails the test.
    std::string erro;
    try {
      GravaDados({&enc});
    } catch (const std::exception& e) {
      erro = e.what();
    }
    // Placed after the catch, so the shared provider gets its handler back whether or not the save
    // threw.
    v.dspEnc.BeforeUpdateRecord = regra;
    EXPECT_NE(erro.find("'NOME'"), std::string::npos) << erro;
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  EXPECT_EQ(s.Um("SELECT LIST(MES || '=' || QTD_ESTIMADA, ' ') FROM (SELECT MES, QTD_ESTIMADA FROM ENCA_COTAS_UNIDADE "
                 "WHERE ANO = '2031' AND CD_UNIDADE = 2 ORDER BY MES)"),
            "11=9 12=7");
  // The cast to INTEGER drops the decimals from the value, so the list reads "11=9" like those of
  // the other tables.
  EXPECT_EQ(s.Um("SELECT LIST(MES || '=' || CAST(VLR_ESTIMADO AS INTEGER), ' ') FROM (SELECT MES, VLR_ESTIMADO FROM "
                 "ENCA_COTAS_VAGA WHERE ANO = '2031' ORDER BY MES)"),
            "11=9 12=7");
  EXPECT_EQ(s.Um("SELECT LIST(MES || '=' || QTD_VAGAS, ' ') FROM (SELECT MES, QTD_VAGAS FROM ENCA_VAGAS_UNIDADE "
                 "WHERE ANO = '2031' ORDER BY MES)"),
            "11=9 12=7");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA = 99901"), "0");
}

// The referral registers' family: a new status or vacancy type starts at 0, a
// delete is audited and numbers nothing, the providers without a client dataset
// apply and audit their rows, and a new specialty may see its own sheets, that
// row's failure failing nothing.
TEST(MembrosDmVel, ReferralRegistersAndTheSpecialtySideEffect) {
  // The status counter is set to 90 to show later that a delete leaves it alone. The row for
  // specialty 998 is put in beforehand, so that adding that specialty collides with it.
  SessaoDmVelantrioMembros s(
      {"UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ENCA_STATUS', 90) MATCHING (TABELA)",
       "INSERT INTO ESPECIALIDADES_CONSULTORIO (CD_ESPEC, CD_ESPEC_PERMITIDA) VALUES ('998', '998')"});
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& sta = AbreDmVelantrioMembros("cdsEncSta", "SELECT * FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 1");
    TClientDataSet& vag = AbreDmVelantrioMembros("cdsEncTipVag", "SELECT * FROM ENCA_TIPO_VAGA WHERE 1 = 0");
    vag.Append();
    EXPECT_EQ(vag.FieldByName("CD_ENCA_TIPO_VAGA").AsString(), "0");
    vag.Cancel();
    sta.Append();
    EXPECT_EQ(sta.FieldByName("ID_ENCA_STATUS").AsString(), "0");
    // Cancelling drops the new row, which leaves the delete below as the single change sent by the
    // save.
    sta.Cancel();
    sta.First();
    sta.Delete();
    ASSERT_EQ(GravaDados({&sta}), 0);
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ENCA_STATUS WHERE ID_ENCA_STATUS = 1"), "0");
    EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'ENCA_STATUS'"), "90");

    // Providers without a dataset of their own take a form's.
    const std::string vagas = TEnca_proced_vagas.Get_SQL(1);
    struct Caso {
      TDataSetProvider* dsp;
      const char* sql;
      std::vector<std::pair<const char*, Variant>> valores;
      const char* conta;
    };
    // Most of these rows are stored with the keys given. ENCA_PROCED_COMUM is sent with an
    // ID_COMUM of 0, and its count query asks for an ID above 0, so it passes only if the save
    // numbered the row.
    const Caso casos[] = {
        {&v.dspEncVag,
         vagas.c_str(),
         {{"ANO", Variant("2026")},
          {"MES", Variant("12")},
          {"CONT", Variant(31)},
          {"CD_SERVICO", Variant(3)},
          {"CD_ENCA_TIPO_VAGA", Variant("04")},
          {"QTD_VAGAS", Variant(5)}},
         "SELECT COUNT(*) FROM ENCA_PROCED_VAGAS WHERE CD_ENCA_TIPO_VAGA = '04' AND QTD_VAGAS = 5"},
        {&v.dspEspQuest,
         "SELECT * FROM ESPECIALIDADES_QUESTIONARIO WHERE 1 = 0",
         {{"CD_ESPEC", Variant(996)}, {"CD_QUESTIONARIO", Variant(1)}},
         "SELECT COUNT(*) FROM ESPECIALIDADES_QUESTIONARIO WHERE CD_ESPEC = 996 AND CD_QUESTIONARIO = 1"},
        {&v.dspEspCons,
         "SELECT * FROM ESPECIALIDADES_CONSULTORIO WHERE 1 = 0",
         {{"CD_ESPEC", Variant("998")}, {"CD_ESPEC_PERMITIDA", Variant("001")}},
         "SELECT COUNT(*) FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = '998' AND CD_ESPEC_PERMITIDA = '001'"},
        {&v.dspPComum,
         "SELECT * FROM ENCA_PROCED_COMUM WHERE 1 = 0",
         {{"ID_COMUM", Variant(0)}, {"CD_SERVICO", Variant(2)}, {"CONT", Variant(31)}, {"REDUZIDO", Variant("GJ")}},
         "SELECT COUNT(*) FROM ENCA_PROCED_COMUM WHERE REDUZIDO = 'GJ' AND ID_COMUM > 0"},
    };
    for (const Caso& k : casos) {
      // The dataset has no owner and reaches the data module through its provider alone, as a
      // form's dataset would.
      TClientDataSet cds(nullptr, "cdsTeste");
      cds.SetProvider(k.dsp);
      cds.SetCommandText(k.sql);
      cds.Open();
      cds.Append();
      for (const auto& [campo, valor] : k.valores) cds.FieldByName(campo).SetValue(valor);
      cds.Post();
      ASSERT_EQ(GravaDados({&cds}), 0) << k.sql;
      EXPECT_EQ(s.Um(k.conta), "1") << k.sql;
    }

    // A new specialty: its own consulting-room row, bound; one already there fails nothing.
    TClientDataSet& esp = AbreDmVelantrioMembros("cdsEspec", TEspecialidades.Get_SQL(1));
    // Code 997 has no consulting-room row yet, so the save must create it. For 998 the row exists
    // already and cannot be added twice, yet the save still has to return 0 and store the
    // specialty. The count is 1 in both cases.
    for (const char* codigo : {"997", "998"}) {
      esp.Append();
      esp.FieldByName("CD_ESPEC").SetAsString(codigo);
      esp.FieldByName("ESPECIFICACAO").SetAsString(std::string("ESPECIALIDADE ") + codigo);
      esp.Post();
      ASSERT_EQ(GravaDados({&esp}), 0) << codigo;
      EXPECT_EQ(s.Um(std::string("SELECT COUNT(*) FROM ESPECIALIDADES WHERE CD_ESPEC = '") + codigo + "'"), "1");
      EXPECT_EQ(s.Um(std::string("SELECT COUNT(*) FROM ESPECIALIDADES_CONSULTORIO WHERE CD_ESPEC = '") + codigo +
                     "' AND CD_ESPEC_PERMITIDA = '" + codigo + "'"),
                "1");
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
  // Asks only for at least one audit row per table. ESPECIALIDADES_CONSULTORIO, for instance,
  // receives rows both from its own provider and from the specialty save.
  for (const char* tabela : {"ENCA_PROCED_VAGAS", "ESPECIALIDADES_QUESTIONARIO", "ESPECIALIDADES_CONSULTORIO",
                             "ENCA_PROCED_COMUM", "ESPECIALIDADES"})
    EXPECT_NE(
        Coluna(s.m.dbs.log, std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + tabela + "' AND ACAO = 'INCLUIU'")
            .front(),
        "0")
        << tabela;
  EXPECT_EQ(Coluna(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'ENCA_STATUS' AND ACAO = 'EXCLUIU'").front(), "1");
}
