// The rules of the postings dataset (TdmVel::cdsProfEsp) on the embedded database:
// a new row's professional, the required unit and specialty, the digits of INE,
// area and micro-area, and the micro-area another professional already covers.
#include <gtest/gtest.h>

#include <string>

#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

// Each case appends a fresh row, posts it, and then checks three things together: the message
// shown, the dataset's state and the three normalised codes. A refused post must leave the row in
// insert state, and an accepted one must leave it.
TEST(Lotacoes, RulesBeforePostAsATable) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  // The demo: professional 0000001 covers area 0001, micro-area 01 at unit 2.
  struct Caso {
    // A null medico, ine, area or micro leaves that field untouched, while unidade and espec are
    // set in every case and so must not be null. In "com dígitos", 123, 7 and 3 are padded with
    // zeros to 10, 4 and 2 digits. In "letras", 12a comes out empty, not as 12.
    const char *nome, *medico, *unidade, *espec, *ine, *area, *micro;
    const char* mensagem;  // empty: posted
    const char* esperado;  // INE|AREA|MICROAREA after the rules
  } casos[] = {
      {"sem unidade", nullptr, "", "002", nullptr, nullptr, nullptr, "É obrigatório informar uma unidade!", "||"},
      {"sem especialidade", nullptr, "2", "", nullptr, nullptr, nullptr, "É obrigatório informar uma especialidade!", "||"},
      {"com dígitos", nullptr, "2", "002", "123", "7", "3", "", "0000000123|0007|03"},
      {"letras", nullptr, "2", "002", "12a", "x1", "ab", "", "||"},
      {"área de outro", nullptr, "2", "002", nullptr, "1", "1",
       "Esta área/microárea já está vinculada à outro profissional! Verifique", "|0001|01"},
      {"microárea de outro", nullptr, "2", "002", nullptr, "área", "01",
       "Esta microárea já está vinculada à outro profissional! Verifique", "||01"},
      {"outra área", nullptr, "2", "002", nullptr, "3", "01", "", "|0003|01"},
      {"o mesmo profissional", "0000001", "2", "002", nullptr, "0001", "01", "", "|0001|01"},
  };
  // Opened before the cases because each appended row is expected to start with this
  // professional's code. Using 0000002 makes the area covered by 0000001 belong to someone else.
  c->Run([] {
    Tdm& d = dm();
    d.cdsProfissional.Close();
    d.cdsProfissional.SetCommandText(TCadmedico.Get_SQL(2));
    d.cdsProfissional.Params.ParamByName("CD_MEDICO").SetAsString("0000002");
    d.cdsProfissional.Open();
  });
  for (const Caso& k : casos) {
    const size_t antes = c->Messages().size();
    c->Run([&] {
      TClientDataSet& p = dmVel().cdsProfEsp;
      p.Close();
      p.SetCommandText(TUnidade_prof_espec.Get_SQL(1));
      p.Open();
      p.Append();
      EXPECT_EQ(p.FieldByName("CD_MEDICO").AsString(), "0000002") << k.nome;
      // Only "o mesmo profissional" replaces the code, showing that 0000001 may use area 0001,
      // micro-area 01 again without a message.
      if (k.medico) p.FieldByName("CD_MEDICO").SetAsString(k.medico);
      p.FieldByName("CD_UNIDADE").SetAsString(k.unidade);
      p.FieldByName("CD_ESPEC").SetAsString(k.espec);
      for (auto [campo, v] : {std::pair{"INE", k.ine}, {"AREA", k.area}, {"MICROAREA", k.micro}})
        if (v) p.FieldByName(campo).SetAsString(v);
      // A refused post raises EAbort. Catching it here lets the step end normally, so the message
      // and the row can be examined afterwards.
      try {
        p.Post();
      } catch (const EAbort&) {
      }
    });
    FechaMensagens(*c);
    const std::vector<std::string>& vistas = c->Messages();
    if (*k.mensagem) {
      // The size is asserted before back() is read, so a message left by an earlier case can't
      // pass for this one.
      ASSERT_EQ(vistas.size(), antes + 1) << k.nome;
      EXPECT_EQ(vistas.back(), k.mensagem) << k.nome;
    } else {
      EXPECT_EQ(vistas.size(), antes) << k.nome << ": " << vistas.back();
    }
    c->Run([&] {
      TClientDataSet& p = dmVel().cdsProfEsp;
      EXPECT_EQ(p.State() == dsInsert, *k.mensagem != 0) << k.nome;
      EXPECT_EQ(p.FieldByName("INE").AsString() + "|" + p.FieldByName("AREA").AsString() + "|" +
                    p.FieldByName("MICROAREA").AsString(),
                k.esperado)
          << k.nome;
      // A refused row is still pending here; cancelling it lets the next case start without an
      // unfinished insert.
      if (p.State() == dsInsert) p.Cancel();
    });
  }
}

// The unit and specialty typed on a posting are looked up: names filled, an unknown
// code refused and cleared.
TEST(Lotacoes, UnitAndSpecialtyLookedUp) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  struct Caso {
    // valor is typed into campo, and recebe is the field then expected to hold esperado. For
    // example, 001 in CD_ESPEC gives 225125 in CD_CBO.
    const char *campo, *valor, *mensagem, *recebe, *esperado;
  } casos[] = {
      {"CD_UNIDADE", "9999", "Unidade de Saúde não encontrada!", "NOMEFANTASIA", ""},
      {"CD_ESPEC", "999", "Código da Especialidade Inválido!", "ESPECIFICACAO", ""},
      {"CD_ESPEC", "001", "", "ESPECIFICACAO", "CLÍNICO GERAL"},
      {"CD_ESPEC", "001", "", "CD_CBO", "225125"},
  };
  for (const Caso& k : casos) {
    const size_t antes = c->Messages().size();
    // Copied out of the step because the row is cancelled before the checks run.
    std::string codigo, recebido;
    c->Run([&] {
      TClientDataSet& p = dmVel().cdsProfEsp;
      p.Close();
      p.SetCommandText(TUnidade_prof_espec.Get_SQL(1));
      p.Open();
      p.Append();
      // Nothing is posted: assigning the field must itself trigger the lookup, so both values are
      // read straight after it. With 999 the code reads back empty.
      p.FieldByName(k.campo).SetAsString(k.valor);
      codigo = p.FieldByName(k.campo).AsString();
      recebido = p.FieldByName(k.recebe).AsString();
      p.Cancel();
    });
    FechaMensagens(*c);
    if (*k.mensagem) {
      ASSERT_EQ(c->Messages().size(), antes + 1) << k.valor;
      EXPECT_EQ(c->Messages().back(), k.mensagem);
      EXPECT_EQ(codigo, "") << k.valor;
    } else {
      EXPECT_EQ(c->Messages().size(), antes) << c->Messages().back();
      EXPECT_EQ(codigo, k.valor);
    }
    EXPECT_EQ(recebido, k.esperado) << k.campo << " " << k.valor << " " << k.recebe;
  }
}
