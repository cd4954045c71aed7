// Territorial visits and consolidated procedures sheets: the two classes' numbering
// per unit, the property search's query as a table, the visit and sheet checks as
// tables, and both forms through the test client: search, insert with the rules,
// duplicate, the competence lock, prints and the callers' modes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "esus/f_esus_visitas.h"
#include "esus/f_pesq_imovel.h"
#include "esus/f_producao_esus.h"
#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_producao_esus.h"
#include "model/u_classe_visita_esus.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/actions.h"

using namespace vel;

namespace {

// Used both to open the forms through AbreTela and to recognise them as the top form, so these
// must match the registered names exactly.
constexpr const char* kVisitas = "frmESUS_Visitas";
constexpr const char* kFichas = "frmESUS_Producao";

// Properties of unit 2's territory named PROVA: a shop of micro-area 01 (covered by
// two postings), a household of micro-area 03, one whose district is not in REGIAO,
// and one of unit 1's territory; a closed competence in May 2031.
const std::initializer_list<const char*> kFixtura = {
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
    "'0001', '01', '9001', 'Comércio', 'RUA PROVA ALFA', '10', '00002')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
    "'0001', '03', '9002', 'Domicílio', 'AVENIDA PROVA BETA', '20', '00002')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
    "'0001', '01', '9003', 'Domicílio', 'RUA PROVA GAMA', '30', '99999')",
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '02', '0009')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('02', "
    "'0009', '01', '9004', 'Domicílio', 'RUA PROVA DELTA', '40', '00002')",
    "UPDATE UNIDADE_PROF_ESPEC SET MICROAREA = '01' WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000002'",
    "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2031, 5, '2031-05-01', '2031-05-31')",
    "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2031, 5, 2)",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, HORA, CD_MEDICO, CD_ESPEC, MICROAREA, FLG_FORA, FLG_TIPO_IMOVEL, "
    "ENDERECO, NUMERO, FLG_DESFECHO, FLG_CADASTRO, FLG_PERIODICA, FLG_CAMPANHA, FLG_PREVENCAO, FLG_IM_FOCO, FAMILIA, "
    "SEGMENTO, AREA) VALUES (2, 501, '2031-05-10', '09:30', '0000001', '001', '01', 'N', '01', 'RUA PROVA ALFA', '10', "
    "'1', 'S', 'S', 'S', 'S', 'S', '9001', '01', '0001')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, HORA, CD_MEDICO, CD_ESPEC, MICROAREA, FLG_TIPO_IMOVEL, "
    "FLG_DESFECHO) VALUES (2, 502, '2031-06-02', '10:00', '0000004', '004', '02', '02', '2')",
    "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA) VALUES (2, 601, "
    "'2031-05-10', '0000001', '001', 3)",
    "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPESO) VALUES (2, 602, "
    "'2031-06-13', '0000002', '002', 4)",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'ESUS_Visitas_Territoriais', 'VEL', 'S', "
    "'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Producao_ESUS', 'VEL', 'S', 'S', 'S')",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Coletiva', 'VEL', 'S', 'S', 'S')",
};

// The session shared by the form tests: the fixture rows, a test clock and short helpers for
// menus, messages and fields. The helpers reach forms and data modules inside Run, which is why
// they take names or functions and give back plain strings.
struct SessaoVisitas : test::SessaoUnidade {
  // The dates expected for new rows and for today's lists come from this moment, 13 June 2031 at
  // 10:00. The fixture relies on it too: sheet 602 is of that day and the other fixture rows are
  // not.
  TestClock relogio{EncodeDate(2031, 6, 13) + EncodeTime(10, 0, 0)};
  SessaoVisitas() : SessaoUnidade(kFixtura) {}
  // Opens a screen through its menu action, as a user would. The result of Find is used at once,
  // so the action's name has to exist in the menu.
  void Abre(const char* acao) {
    c->Run([acao] { MainForm().aclMenu.Find(acao)->Execute(); });
  }
  // Copies the latest message before answering, then presses OK on whatever is still waiting, so
  // that no open message blocks the next step. With no message at all it returns an empty text.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // Takes a function instead of a dataset so that the data module is looked up inside Run. The
  // value goes straight into the field, which also reaches fields whose control is disabled and
  // does not trigger the control's exit.
  void Poe(TClientDataSet& (*ds)(), const char* campo, const char* valor) {
    c->Run([=] {
      // Edit is called only from browse. A row being inserted or already in edit stays in its
      // state, so several calls in a row build up one record.
      if (ds().State() == dsBrowse) ds().Edit();
      TField& f = ds().FieldByName(campo);
      // A null pointer empties the field, which is not the same request as writing an empty text.
      if (valor) f.SetAsString(valor);
      else f.Clear();
    });
  }
  // The text is copied out while still inside Run, so the caller holds no reference to the
  // session's field.
  std::string Campo(TClientDataSet& (*ds)(), const char* campo) {
    std::string r;
    c->Run([&] { r = ds().FieldByName(campo).AsString(); });
    return r;
  }
};

// Plain functions with the signature that Poe and Campo expect; they find the dataset anew on each
// call.
TClientDataSet& Visita() { return dmVel().cdsVisTer; }
TClientDataSet& FichaConsolidada() { return dmVel().cdsProdESUS; }

// The property search's statement read through the session's cdsGet_Data: `linha` on
// each row, after `abriu` on the open dataset.
void LeImoveis(test::SessaoUnidade& s, const TfrmPesq_Imovel::TFiltros& f, const std::function<void(TClientDataSet&)>& linha,
               const std::function<void(TClientDataSet&)>& abriu = nullptr) {
  s.c->Run([&] {
    // The statement and its parameters come from the filters alone, so the search can be tested
    // without opening the dialog.
    const TConsultaPesquisa q = TfrmPesq_Imovel::Consulta(f);
    TClientDataSet& d = dm().cdsGet_Data;
    // The dataset is shared by the session and may still be open from another use; it is closed
    // before its statement is replaced.
    d.Close();
    d.SetCommandText(q.SQL);
    for (const auto& [nome, valor] : q.Parametros) d.Params.ParamByName(nome).SetValue(valor);
    d.Open();
    // Runs once, after opening and before the first row, and so also when the search finds
    // nothing. That is how the column names can be checked for an empty result.
    if (abriu) abriu(d);
    for (d.First(); !d.Eof(); d.Next()) linha(d);
    d.Close();
  });
}

}  // namespace

// Saves a visit and a sheet for unit 7, then 2, then 7 again, and compares the counters, the
// stored numbers and the audit rows. The order is what shows that the units count separately.
TEST(VisitasESUS, NewRowsAreNumberedPerUnitWithTheirAuditRows) {
  test::SessaoUnidade s(kFixtura);
  // Unit 2's counters follow the demo's rows; unit 7 has none yet.
  const int visita = std::stoi(s.Um("SELECT ID FROM PK WHERE TABELA = 'VISITA_ESUS-0000002'"));
  // The starting values are read instead of written down, so the test still holds when the demo
  // data gains rows. Only the step of one is expected.
  const int producao = std::stoi(s.Um("SELECT ID FROM PK WHERE TABELA = 'PRODUCAO_ESUS-0000002'"));
  // Starts at a value that is not success, so the assertion after the block fails if no save was
  // ever reached.
  int erros = -1;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    // Unit 7 has no counter at the start. Its two saves must give 1 and 2 and leave the counter at
    // 2, with unit 2 moving from n to n + 1 in between.
    for (int unidade : {7, 2, 7}) {
      TClientDataSet& vis = test::AbreCom(v.cdsVisTer, TVisita_esus.Get_SQL(1));
      vis.Append();
      // A new row shows number 0 and gets its real one when it is saved, so the number cannot be
      // used before GravaDados.
      EXPECT_EQ(vis.FieldByName("NFICHA").AsInteger(), 0);
      EXPECT_EQ(vis.FieldByName("FLG_DESFECHO").AsString(), "1");
      vis.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
      vis.Post();
      TClientDataSet& f = test::AbreCom(v.cdsProdESUS, TProducao_esus.Get_SQL(1));
      f.Append();
      f.FieldByName("CD_UNIDADE").SetAsInteger(unidade);
      f.FieldByName("FP_Q_AFPA").SetAsInteger(0);
      f.Post();
      // Both rows go in one call. An error leaves the block at once, so the remaining units are
      // not tried and the code is kept for the assertion outside.
      erros = GravaDados({&vis, &f});
      if (erros) return;
    }
  });
  // The counts below make sense only if all three rounds were saved, so the test stops here
  // otherwise.
  ASSERT_EQ(erros, 0);
  // "VISITA_ESUS-" / "PRODUCAO_ESUS-" and the unit in seven digits; two units share numbers.
  EXPECT_EQ(s.Um("SELECT LIST(TABELA || '=' || ID, ',') FROM (SELECT * FROM PK WHERE (TABELA STARTING WITH 'VISITA_ESUS-' "
                 "OR TABELA STARTING WITH 'PRODUCAO_ESUS-') AND RIGHT(TABELA, 7) IN ('0000002', '0000007') ORDER BY "
                 "TABELA)"),
            "PRODUCAO_ESUS-0000002=" + std::to_string(producao + 1) +
                ",PRODUCAO_ESUS-0000007=2,VISITA_ESUS-0000002=" + std::to_string(visita + 1) + ",VISITA_ESUS-0000007=2");
  // Checks the numbers on the stored rows themselves, not just the counter: the first visit of a
  // unit without a counter is 1.
  EXPECT_EQ(s.Um("SELECT LIST(NFICHA, ',') FROM (SELECT NFICHA FROM VISITA_ESUS WHERE CD_UNIDADE = 7 ORDER BY 1)"), "1,2");
  // The audit rows are in the separate log database. Three rounds with one visit and one sheet
  // each give three entries per table.
  EXPECT_EQ(test::Coluna(s.m.dbs.log,
                         "SELECT TABELA || ':' || COUNT(*) FROM LOG WHERE TABELA IN ('VISITA_ESUS', 'PRODUCAO_ESUS') GROUP "
                         "BY TABELA ORDER BY 1"),
            (std::vector<std::string>{"PRODUCAO_ESUS:3", "VISITA_ESUS:3"}));
}

// Reads the search's rows into one text and compares it whole, so a missing, extra, repeated or
// misplaced property all show up as a difference.
TEST(PesquisaImovel, TheQueryFindsEachPropertyOnceWithinTheUnit) {
  test::SessaoUnidade s(kFixtura);
  struct Caso {
    const char* nome;
    TfrmPesq_Imovel::TFiltros f;
    const char* familias;
  };
  // The families are listed in the query's order. Searching "PROVA" anywhere in the address gives
  // 9002,9001, because AVENIDA PROVA BETA sorts before RUA PROVA ALFA; searching for a start of
  // "RUA PROVA" leaves 9001 alone. Number "2" finds the house numbered 20, so it need not be the
  // full number.
  const Caso casos[] = {
      // Another unit's territory and a district missing from REGIAO are never found.
      {"começando", {.Unidade = 2, .Endereco = "RUA PROVA"}, "9001"},
      {"contendo", {.Unidade = 2, .Endereco = "PROVA", .Contendo = true}, "9002,9001"},
      {"número", {.Unidade = 2, .Endereco = "PROVA", .Numero = "2", .Contendo = true}, "9002"},
      {"tipo", {.Unidade = 2, .Endereco = "PROVA", .Contendo = true, .Tipo = 1}, "9001"},
      {"domicílio", {.Unidade = 2, .Endereco = "PROVA", .Contendo = true, .Tipo = 7}, "9002"},
      // Two postings cover the shop: listed once, for either professional.
      {"profissional", {.Unidade = 2, .Endereco = "PROVA", .Contendo = true, .Medico = "0000002"}, "9001"},
      {"outro profissional", {.Unidade = 2, .Endereco = "PROVA", .Contendo = true, .Medico = "0000040"}, "9002"},
      {"outra unidade", {.Unidade = 1, .Endereco = "PROVA", .Contendo = true}, "9004"},
  };
  for (const Caso& k : casos) {
    std::string r;
    LeImoveis(s, k.f, [&](TClientDataSet& d) {
      // A property listed without its district would carry a question mark, such as 9003?, and so
      // fail the comparison instead of passing unnoticed.
      r += (r.empty() ? "" : ",") + d.FieldByName("FAMILIA").AsString() + (d.FieldByName("BAIRRO").IsNull() ? "?" : "");
    });
    // An empty result is given a visible name, so that the failure text shows plainly that nothing
    // was found.
    EXPECT_EQ(r.empty() ? "<nenhum>" : r, k.familias) << k.nome;
  }
}

// Unit 2's two areas: out-of-order addresses and numbers, a responsible person, a
// posting without an area (every area's micro-area 04) and one professional's two
// specialties on the same micro-area.
TEST(PesquisaImovel, EveryColumnInTheAddressOrderAndThePostingsMicroAreas) {
  // This test brings its own rows instead of the shared fixture. The two areas both have
  // micro-areas 04 and 05, so a posting matched on the micro-area alone can be told from one
  // matched on area and micro-area. 9105 and 9106 differ from the listed Creche by their type text
  // and must stay out.
  test::SessaoUnidade s({
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA) VALUES (990001, 'MARIA DAS "
      "PROVAS', '01', '0002', '04', '9103')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
      "'0001', '04', '9101', 'Domicílio', 'RUA ORDEM B', '2', '00002')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
      "'0001', '05', '9102', 'Escola', 'RUA ORDEM A', '9', '00002')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO, "
      "CD_RESPONSAVEL, REFERENCIA) VALUES ('01', '0002', '04', '9103', 'Domicílio', 'RUA ORDEM B', '1', '00002', "
      "990001, 'PERTO DA PRAÇA')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
      "'0002', '05', '9104', 'Creche', 'RUA ORDEM A', '10', '00002')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
      "'0002', '05', '9105', 'Galpão', 'RUA ORDEM A', '11', '00002')",
      "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES ('01', "
      "'0002', '05', '9106', 'CRECHE', 'RUA ORDEM A', '12', '00002')",
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) VALUES (2, '0000901', '004', "
      "NULL, '04')",
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) VALUES (2, '0000902', '004', "
      "'0002', '05')",
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA) VALUES (2, '0000902', '002', "
      "'0002', '05')",
  });
  // The expected columns are read from the database catalogue in table order, followed by the two
  // that the search joins in. A column added to DOMICILIO is thus expected without changing the
  // test.
  std::vector<std::string> esperadas =
      test::Coluna(s.m.dbs.main,
                   "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DOMICILIO' ORDER BY "
                   "RDB$FIELD_POSITION");
  // Guards against a catalogue query that returns little or nothing, which would make the
  // comparison of column names say very little.
  ASSERT_GT(esperadas.size(), 90u);
  esperadas.push_back("BAIRRO");
  esperadas.push_back("NOME_RESPONSAVEL");
  struct Caso {
    const char* nome;
    TfrmPesq_Imovel::TFiltros f;
    const char* linhas;
  };
  // Numbers are ordered as text: on RUA ORDEM A, "10" comes before "9", giving 9104 then 9102,
  // followed by 9103 and 9101 on RUA ORDEM B. The posting without an area finds micro-area 04 in
  // both areas, 9103 and 9101. The professional with two postings on micro-area 05 still gets 9104
  // once.
  const Caso casos[] = {
      // A type outside the seven stored names is never listed, nor one stored in other
      // letters; the address, then the number, as text.
      {"território", {.Unidade = 2, .Endereco = "RUA ORDEM"}, "9104/10,9102/9,9103/1,9101/2"},
      {"tipo", {.Unidade = 2, .Endereco = "RUA ORDEM", .Tipo = 5}, "9104/10"},
      {"sem área", {.Unidade = 2, .Endereco = "RUA ORDEM", .Medico = "0000901"}, "9103/1,9101/2"},
      {"duas especialidades", {.Unidade = 2, .Endereco = "RUA ORDEM", .Medico = "0000902"}, "9104/10"},
      {"sem posto", {.Unidade = 2, .Endereco = "RUA ORDEM", .Medico = "0000999"}, ""},
  };
  for (const Caso& k : casos) {
    std::string r;
    // Declared inside the loop, because the callback appends the names and a list kept between
    // cases would grow.
    std::vector<std::string> nomes;
    std::string responsavel, referencia;
    LeImoveis(
        s, k.f,
        [&](TClientDataSet& d) {
          r += (r.empty() ? "" : ",") + d.FieldByName("FAMILIA").AsString() + "/" + d.FieldByName("NUMERO").AsString();
          // 9103 is the one property with a responsible person and a reference, so its values are
          // kept aside to check the joined name and an ordinary column of the table.
          if (d.FieldByName("FAMILIA").AsString() == "9103") {
            responsavel = d.FieldByName("NOME_RESPONSAVEL").AsString();
            referencia = d.FieldByName("REFERENCIA").AsString();
          }
        },
        [&](TClientDataSet& d) {
          for (int i = 0; i < d.FieldCount(); ++i) nomes.push_back(d.Field(i).FieldName());
        });
    // Compared for every case, including the one without rows: the columns do not depend on the
    // filters.
    EXPECT_EQ(nomes, esperadas) << k.nome;
    EXPECT_EQ(r, k.linhas) << k.nome;
    // The two texts are filled only when 9103 was listed. For the other cases they stay empty, so
    // the check is tied to the expected rows.
    if (std::string(k.linhas).find("9103") != std::string::npos) {
      EXPECT_EQ(responsavel, "MARIA DAS PROVAS") << k.nome;
      EXPECT_EQ(referencia, "PERTO DA PRAÇA") << k.nome;
    }
  }
}

// The save checks work on plain values and return the number of the first failure, so they are
// tested here without a session or a form.
TEST(VisitasESUS, SaveChecksInOrder) {
  using T = TfrmESUS_Visitas;
  // A visit that passes every check. Its property type is 02, a shop, which is why a periodic
  // visit as the sole reason fails until the type is changed to 01.
  const T::TDadosVisita ok{.Data = "13/06/2031",
                           .Hora = "10:00",
                           .Medico = "0000001",
                           .Espec = "001",
                           .Microarea = "01",
                           .Tipo = "02",
                           .Desfecho = "1",
                           .Motivos = {"FLG_CADASTRO"}};
  // The change is a plain function pointer, so the lambdas in the table must not capture anything.
  struct Caso {
    const char* nome;
    void (*muda)(T::TDadosVisita&);
    int falha;
  };
  // 0 means nothing is missing; other numbers follow the order of the checks. With both the hour
  // and the professional missing the answer is 2, not 3, because the first gap wins. A date of
  // "//", as an empty mask leaves it, and a professional of one blank both count as missing.
  const Caso casos[] = {
      {"completa", [](T::TDadosVisita&) {}, 0},
      {"sem data", [](T::TDadosVisita& d) { d.Data = "//"; }, 1},
      {"sem hora e sem profissional", [](T::TDadosVisita& d) { d.Hora = "", d.Medico = ""; }, 2},
      {"sem profissional", [](T::TDadosVisita& d) { d.Medico = " "; }, 3},
      {"sem especialidade", [](T::TDadosVisita& d) { d.Espec = ""; }, 4},
      {"sem microárea", [](T::TDadosVisita& d) { d.Microarea = ""; }, 5},
      {"fora de área sem microárea", [](T::TDadosVisita& d) { d.Microarea = "", d.Fora = true; }, 0},
      {"sem tipo", [](T::TDadosVisita& d) { d.Tipo = ""; }, 6},
      {"realizada sem motivo", [](T::TDadosVisita& d) { d.Motivos.clear(); }, 7},
      {"só periódica num comércio", [](T::TDadosVisita& d) { d.Motivos = {"FLG_PERIODICA"}; }, 7},
      {"só periódica num domicílio", [](T::TDadosVisita& d) { d.Motivos = {"FLG_PERIODICA"}, d.Tipo = "01"; }, 0},
      // A refused or absent visit has no reason to give.
      {"recusada sem motivo", [](T::TDadosVisita& d) { d.Motivos.clear(), d.Desfecho = "2"; }, 0},
      {"ausente sem motivo", [](T::TDadosVisita& d) { d.Motivos.clear(), d.Desfecho = "3"; }, 0},
  };
  for (const Caso& k : casos) {
    // Every case starts from a new copy, so no change carries over to the next one.
    T::TDadosVisita d = ok;
    k.muda(d);
    EXPECT_EQ(T::PrimeiraFalha(d), k.falha) << k.nome;
  }
  // Ties the number to its text; the form test below meets the same message when it tries to save.
  EXPECT_EQ(T::MensagemFalha(7), "Informe ao menos um motivo para a visita!");
  // The sheet has a shorter order: date 1, professional 2, quantities 3. The third line lacks all
  // of them and answers 1, and the fourth has quantities but no professional and answers 2.
  EXPECT_EQ(TfrmESUS_Producao::PrimeiraFalha({.Data = "13/06/2031", .Medico = "0000001", .Quantidades = 0}), 3);
  EXPECT_EQ(TfrmESUS_Producao::PrimeiraFalha({.Data = "13/06/2031", .Medico = "0000001", .Quantidades = 1}), 0);
  EXPECT_EQ(TfrmESUS_Producao::PrimeiraFalha({.Data = "", .Medico = "", .Quantidades = 0}), 1);
  EXPECT_EQ(TfrmESUS_Producao::PrimeiraFalha({.Data = "13/06/2031", .Medico = "", .Quantidades = 2}), 2);
}

// One continuous session: the later steps use the rows and the numbers left by the earlier ones,
// so moving a block changes what the following ones find.
TEST(VisitasESUS, SearchInsertRulesDuplicatePrintAndDelete) {
  SessaoVisitas s;
  // The unit's next numbers, after the demo's visits.
  const std::string nova = std::to_string(std::stoi(s.Um("SELECT ID FROM PK WHERE TABELA = 'VISITA_ESUS-0000002'")) + 1);
  // Holds only while exactly one visit is saved before the duplicate. The inserted visit takes the
  // first number and the duplicate the second, so another successful save in between would shift
  // both expectations.
  const std::string copia = std::to_string(std::stoi(nova) + 1);
  // A user linked to a professional: today's visits of that professional, the filter locked.
  s.c->Run([] { uMM().Us_Usuario_medico = "0000004"; });
  // The user's professional has to be set before this, as the form locks its filter and runs its
  // first search while opening.
  s.Abre("ESUS_Visitas_Territoriais");
  ASSERT_EQ(s.c->TopForm(), kVisitas) << testing::PrintToString(s.c->Messages());
  EXPECT_EQ(s.c->Text(kVisitas), ".: Cadastro de Visitas Territoriais");
  s.c->Run([] { EXPECT_TRUE(frmESUS_Visitas().edMedico.ReadOnly()); });
  // The fixture's visit of this professional, 502, is of 2 June, and the opening search covers
  // just today, the 13th.
  EXPECT_EQ(s.c->RowCount("dbgLista"), 0);
  // The form is already open, so clearing the user's link is not enough: the filter has to be
  // unlocked and emptied by hand for the searches that follow.
  s.c->Run([] {
    uMM().Us_Usuario_medico = "";
    frmESUS_Visitas().edMedico.SetReadOnly(false);
    frmESUS_Visitas().edMedico.SetText("");
  });
  // The filters' refusals; a number ignores the others.
  s.c->Run([] { frmESUS_Visitas().edData1.SetDate(0), frmESUS_Visitas().edData2.SetDate(0); });
  s.c->Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o perído para pesquisa!");
  // Fills in just the start of the period. The end is still empty, which gives a different refusal
  // from having neither date.
  s.c->Run([] { frmESUS_Visitas().edData1.SetDate(EncodeDate(2031, 5, 1)); });
  s.c->Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Data inválida!");
  s.c->Type("edNumero", "5x");
  s.c->Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Conteúdo inválido para pesquisa!");
  // The period is still incomplete from the step before, and yet the search runs, which shows that
  // a number sets the other filters aside.
  s.c->Type("edNumero", "502");
  s.c->Click("btnPesquisa");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  // The grid shows words for the stored codes: outcome 2 is listed as refused and property type 02
  // as a shop.
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "DESFECHO"), "RECUSADA");
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "IMOVEL"), "COMERCIO");
  // The period with the outcome: May and June, made ones only.
  s.c->Type("edNumero", "");
  s.c->Run([] {
    frmESUS_Visitas().edData1.SetDate(EncodeDate(2031, 5, 1));
    frmESUS_Visitas().edData2.SetDate(EncodeDate(2031, 6, 30));
  });
  // Both 501 and 502 fall within these two months. Their outcomes differ, so the single row that
  // remains shows the outcome filter at work.
  s.c->Choose("cbDesfecho", "Realizada");
  s.c->Click("btnPesquisa");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "NFICHA"), "501");
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "IMOVEL"), "DOMICILIO");

  // Inserir: today, now, outcome 1; the professional's one posting gives the specialty.
  s.c->Click("btnIncluir");
  s.c->Run([] {
    TClientDataSet& v = Visita();
    EXPECT_EQ(v.FieldByName("DATA").AsDateTime(), EncodeDate(2031, 6, 13));
    EXPECT_EQ(FormatDateTime("hh:nn", v.FieldByName("HORA").AsDateTime()), "10:00");
    EXPECT_EQ(v.FieldByName("FLG_DESFECHO").AsString(), "1");
    // Writing to the field does not leave the control, so the specialty is not looked up yet; the
    // exit posted next is what starts it.
    v.FieldByName("CD_MEDICO").SetAsString("0000001");
  });
  s.c->Post("dbeCD_MEDICO", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Campo(Visita, "CD_ESPEC"), "001");
  // "Fora de Área": FA, the household search off, the address open.
  s.c->Check("dbxFLG_FORA", true);
  EXPECT_EQ(s.Campo(Visita, "MICROAREA"), "FA");
  s.c->Run([] {
    TfrmESUS_Visitas& f = frmESUS_Visitas();
    // Outside the area there is no household to look for and FA is fixed, so both are closed,
    // while the address has to be typed and stays open.
    EXPECT_FALSE(f.btnBusca_Domicilio.Enabled());
    EXPECT_FALSE(f.dbeMICROAREA.Enabled());
    EXPECT_TRUE(f.dbeENDERECO.Enabled());
  });
  s.c->Check("dbxFLG_FORA", false);
  // Unticking takes FA away again, so a visit inside the area cannot keep it by accident.
  EXPECT_EQ(s.Campo(Visita, "MICROAREA"), "");
  // The type: "Visita Periódica" only for a domicile.
  s.c->Choose("dbcFLG_TIPO_IMOVEL", "Domicílio");
  s.c->Run([] { EXPECT_TRUE(frmESUS_Visitas().dbxFLG_PERIODICA.Enabled()); });
  // Leaves the type as a shop. The later refusal to save depends on this choice, as a periodic
  // visit would be reason enough for a household.
  s.c->Choose("dbcFLG_TIPO_IMOVEL", "Comércio");
  s.c->Run([] { EXPECT_FALSE(frmESUS_Visitas().dbxFLG_PERIODICA.Enabled()); });
  // The household from the property search: its key and address, the address locked.
  RegistraTela("frmPesq_Imovel", [](TPedidoTela& p) {
    EXPECT_EQ(p.Valor("vCodigo").AsString(), "0000001");
    // The form takes the returned values as a confirmed choice. The names given back are those of
    // the visit's household key and address.
    p.Resultado.ModalResult = mrOk;
    for (auto [c, v] : {std::pair{"SEGMENTO", "01"},
                        {"AREA", "0001"},
                        {"MICROAREA", "01"},
                        {"FAMILIA", "9001"},
                        {"ENDERECO", "RUA PROVA ALFA"},
                        {"NUMERO", "10"}})
      p.Devolve(c, Variant(v));
  });
  s.c->Click("btnBusca_Domicilio");
  EXPECT_EQ(s.Campo(Visita, "FAMILIA"), "9001");
  // The address now comes from the chosen household and is closed to typing, the reverse of the
  // visit outside the area.
  s.c->Run([] { EXPECT_FALSE(frmESUS_Visitas().dbeENDERECO.Enabled()); });
  // Only "Visita Periódica" on a shop is no reason; the outcome enables the reasons.
  s.Poe(Visita, "FLG_PERIODICA", "S");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe ao menos um motivo para a visita!");
  // Changing just the outcome is enough to let the same row be saved: a refused visit needs no
  // reason, and its reason boxes are disabled.
  s.c->Choose("dbcFLG_DESFECHO", "Visita Recusada");
  s.c->Run([] { EXPECT_FALSE(frmESUS_Visitas().dbxFLG_CADASTRO.Enabled()); });
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // Reads the stored row under the predicted number. It keeps the shop, the refused outcome and
  // the household from the search, and confirms that the refused attempt to save used up no
  // number.
  EXPECT_EQ(s.Um("SELECT NFICHA || '|' || FLG_TIPO_IMOVEL || '|' || FLG_DESFECHO || '|' || FAMILIA || '|' || ENDERECO FROM "
                 "VISITA_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = " +
                 nova),
            nova + "|02|2|9001|RUA PROVA ALFA");

  // Duplicar: the listed columns, not the registration, campaign and prevention reasons.
  s.c->Type("edNumero", "501");
  s.c->Click("btnPesquisa");
  s.c->Click("btnDuplicar");
  s.c->Run([] {
    TClientDataSet& v = Visita();
    // The copy is a new row without a number until it is saved, so it cannot overwrite visit 501.
    EXPECT_EQ(v.FieldByName("NFICHA").AsInteger(), 0);
    for (const char* c : {"DATA", "HORA", "CD_MEDICO", "FAMILIA", "ENDERECO", "FLG_PERIODICA", "FLG_IM_FOCO"})
      EXPECT_FALSE(v.FieldByName(c).IsNull()) << c;
    // Visit 501 has all three set to S, so a null here can only come from leaving them out of the
    // copy.
    for (const char* c : {"FLG_CADASTRO", "FLG_CAMPANHA", "FLG_PREVENCAO"}) EXPECT_TRUE(v.FieldByName(c).IsNull()) << c;
  });
  // The copy still has the periodic visit of a household as its reason, so it can be saved without
  // ticking anything more.
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // The date is that of the original visit, 10 May, and not today's, which a plain insert would
  // give.
  EXPECT_EQ(s.Um("SELECT DATA || ' ' || FLG_IM_FOCO FROM VISITA_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = " + copia),
            "2031-05-10 S");

  // Prints: the list and the sheet.
  s.c->Type("edNumero", "501");
  // Selects visit 501 again, because the grid has to stand on it for the two prints and for the
  // deletions below.
  s.c->Click("btnPesquisa");
  s.c->Click("btnImprimir");
  // Taken right after its click, since the helper gives the last print and the sheet comes next.
  const std::string lista = test::TextoUltimaImpressao(*s.c);
  EXPECT_NE(lista.find("Relação de Visitas Territoriais Realizadas"), std::string::npos) << lista;
  EXPECT_NE(lista.find("REALIZADA"), std::string::npos) << lista;
  s.c->Click("btnFicha");
  const std::string ficha = test::TextoUltimaImpressao(*s.c);
  EXPECT_NE(ficha.find("FICHA DE VISITA TERRITORIAL"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("DOMICILIO"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("0001234567"), std::string::npos) << ficha;  // the posting's INE
  EXPECT_NE(ficha.find("225125"), std::string::npos) << ficha;

  // Excluir: refused in a closed competence while the lock is on, else deleted.
  s.c->Run([] { dmVel().vBloquearCompFechada = true; });
  // The answer is queued before the click because the question comes up while the click is being
  // handled.
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir");
  // Visit 501 is of 10 May 2031, inside the competence that the fixture closes. The row count
  // after it confirms that the refusal came before any deletion.
  EXPECT_NE(s.Msg().find("já foi fechada anteriormente"), std::string::npos);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VISITA_ESUS WHERE NFICHA = 501"), "1");
  // Turning the lock off is the only change between the two attempts, so the deletion that follows
  // is due to it.
  s.c->Run([] { dmVel().vBloquearCompFechada = false; });
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VISITA_ESUS WHERE NFICHA = 501"), "0");
}

// Opens both forms the way other screens do, with a record's number, and checks what goes back to
// the caller. A failed save must keep the form open, a good one closes it with SALVO = S, and
// cancelling closes it with SALVO = N.
TEST(VisitasESUS, TheCallersModesCloseOnlyAfterASave) {
  SessaoVisitas s;
  // Declared outside the blocks because it is filled by the opening call and read after the form
  // has closed.
  TResultadoTela r;
  // The visit the caller names, in edit; a save the database refuses keeps it open.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_VISITA 'falha de teste'");
  // Makes the database itself refuse an update, but only for the number X. The same form can then
  // save another value without removing the trigger.
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_VISITA FOR VISITA_ESUS BEFORE UPDATE AS BEGIN IF (NEW.NUMERO = 'X') THEN "
                "EXCEPTION E_TESTE_VISITA; END");
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", kVisitas, 3}.Com("NFICHA", Variant(502))); });
  ASSERT_EQ(s.c->TopForm(), kVisitas);
  s.c->Run([] {
    // The named visit is already in edit, with no search or click on the way, so the caller's user
    // can start typing at once.
    EXPECT_EQ(Visita().State(), dsEdit);
    EXPECT_EQ(Visita().FieldByName("NFICHA").AsInteger(), 502);
  });
  s.Poe(Visita, "NUMERO", "X");
  s.c->Click("btnSalvar");
  EXPECT_NE(s.Msg(), "Registro salvo com sucesso!");
  // Closing here would lose the typed values and tell the caller something that did not happen, so
  // the form has to remain on top.
  EXPECT_EQ(s.c->TopForm(), kVisitas);
  // The form is still in edit after the failure, and a corrected value can be saved from the same
  // state.
  s.Poe(Visita, "NUMERO", "77");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_NE(s.c->TopForm(), kVisitas);
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("SALVO").AsString(), "S");
  // Confirms in the table what the caller was told, so SALVO = S stands for a row really written.
  EXPECT_EQ(s.Um("SELECT NUMERO FROM VISITA_ESUS WHERE NFICHA = 502"), "77");
  // A fresh instance at every opening: Cancelar closes, nothing saved.
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", kVisitas, 3}.Com("NFICHA", Variant(502))); });
  s.c->Click("btnCancelar");
  EXPECT_NE(s.c->TopForm(), kVisitas);
  EXPECT_EQ(r.Valor("SALVO").AsString(), "N");
  s.Abre("ESUS_Visitas_Territoriais");
  // Opened from the menu after two openings by a caller, the form has tag 0: the caller's mode
  // does not stay behind.
  s.c->Run([] { EXPECT_EQ(frmESUS_Visitas().Tag, 0); });

  // The sheet in the exporter's mode: the same.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_FICHA 'falha de teste'");
  // The same device for the sheets, tied to the quantity 99, so that 7 goes through afterwards.
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_FICHA FOR PRODUCAO_ESUS BEFORE UPDATE AS BEGIN IF (NEW.FP_Q_AFPA = 99) THEN "
                "EXCEPTION E_TESTE_FICHA; END");
  // The visits form was opened from the menu and does not close by itself, so it is closed before
  // the sheet is opened.
  s.c->CloseForm(kVisitas);
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", kFichas, 1}.Com("NPRODUCAO", Variant(602))); });
  ASSERT_EQ(s.c->TopForm(), kFichas);
  s.c->Run([] {
    // In this mode the list page is hidden and the caller's sheet is the one thing to work on.
    EXPECT_FALSE(frmESUS_Producao().tsVisualizar.TabVisible());
    EXPECT_EQ(FichaConsolidada().State(), dsEdit);
  });
  s.Poe(FichaConsolidada, "FP_Q_AFPA", "99");
  s.c->Click("btnSalvar");
  EXPECT_NE(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.c->TopForm(), kFichas);
  s.Poe(FichaConsolidada, "FP_Q_AFPA", "7");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_NE(s.c->TopForm(), kFichas);
  EXPECT_EQ(r.Valor("SALVO").AsString(), "S");
}

// Like the visits test, one session in which the later steps count on the earlier ones: the list
// printed at the end holds the sheet inserted in the middle and lacks the one deleted.
TEST(ProducaoESUS, SearchChecksPostingsCompetenceAndPrint) {
  SessaoVisitas s;
  // A user linked to a professional: that professional's sheets of today, the professional locked.
  s.c->Run([] { uMM().Us_Usuario_medico = "0000002"; });
  s.Abre("Ate_Producao_ESUS");
  ASSERT_EQ(s.c->TopForm(), kFichas) << testing::PrintToString(s.c->Messages());
  EXPECT_EQ(s.c->Text(kFichas), ".: Ficha de Procedimentos Consolidados - ESUS");
  // Sheet 602 is this professional's and of 13 June, today for the test clock. Sheet 601 belongs
  // to someone else and is from May, so it stays out.
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1) << testing::PrintToString(s.c->Messages());
  s.c->Run([] { EXPECT_TRUE(frmESUS_Producao().dbeCD_MEDICO.ReadOnly()); });
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "CD_CBO"), "223505");
  // The professional is still locked to the user's own, and sheet 601 is another's, from another
  // month. Finding it shows that the number overrides these filters as well.
  s.c->Type("edNumero", "601");
  s.c->Click("btnPesquisa");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);

  // Inserir: every quantity empty refused; a single 0 saves.
  s.c->Click("btnIncluir");
  // Sets the professional without leaving the control; the exit posted next brings the specialty.
  s.Poe(FichaConsolidada, "CD_MEDICO", "0000001");
  s.c->Post("dbeCD_MEDICO", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Campo(FichaConsolidada, "CD_ESPEC"), "001");  // one posting at the unit
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Informe pelo menos 1 procedimento realizado!");
  // A typed zero is a filled quantity, and the check is about empty ones, so this single 0 turns
  // the refusal into a save.
  s.Poe(FichaConsolidada, "FP_Q_GLICEMIA", "0");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // The number 5 is written out here, unlike in the visits test, which reads the counter. It
  // follows the demo's sheets, so adding one there means changing this line. The fixture's 601 and
  // 602 are inserted directly and do not move the counter.
  EXPECT_EQ(s.Um("SELECT NPRODUCAO || '|' || DATA || '|' || CD_ESPEC || '|' || FP_Q_GLICEMIA FROM PRODUCAO_ESUS WHERE "
                 "NPRODUCAO = 5"),
            "5|2031-06-13|001|0");
  // No posting at the unit: the specialty stays; several: the picker decides.
  s.c->Click("btnIncluir");
  // Filled in first, so that there is something to see staying when a professional without a
  // posting at the unit is entered.
  s.Poe(FichaConsolidada, "CD_ESPEC", "002");
  s.Poe(FichaConsolidada, "CD_MEDICO", "0000005");
  s.c->Post("dbeCD_MEDICO", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Campo(FichaConsolidada, "CD_ESPEC"), "002");
  // This professional has more than one posting here, so the form cannot choose and opens the
  // picker instead.
  s.Poe(FichaConsolidada, "CD_MEDICO", "0000003");
  s.c->Post("dbeCD_MEDICO", "exit", nlohmann::json::object());
  ASSERT_EQ(s.c->TopForm(), "frmEspecialidade_Profissional");
  s.c->Click("btnok");
  const std::string escolhida = s.Campo(FichaConsolidada, "CD_ESPEC");
  // The picker is confirmed on whichever row it stands, and its order is not part of this test, so
  // either of the two specialties is accepted.
  EXPECT_TRUE(escolhida == "001" || escolhida == "003") << escolhida;
  // Drops the unsaved row, so the searches and counts below see only the sheets saved before.
  s.c->Click("btnCancelar");

  // A sheet of a closed competence opens but can be neither saved nor deleted.
  s.c->Run([] { dmVel().vBloquearCompFechada = true; });
  s.c->Type("edNumero", "601");
  s.c->Click("btnPesquisa");
  // The sheet can still be looked at: editing opens with the warning, and the disabled save button
  // is what keeps it unchanged.
  s.c->Click("btnAlterar");
  EXPECT_NE(s.Msg().find("já foi fechada anteriormente"), std::string::npos);
  s.c->Run([] { EXPECT_FALSE(frmESUS_Producao().btnSalvar.Enabled()); });
  s.c->Click("btnCancelar");
  // No answer is queued for this click, as the refusal is expected in place of the confirmation
  // question. The deletion outside the lock does queue one.
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Msg(),
            "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\nEsse atendimento não "
            "poderá ser excluído!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO_ESUS WHERE NPRODUCAO = 601"), "1");
  // Outside the lock it goes.
  s.c->Run([] { dmVel().vBloquearCompFechada = false; });
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO_ESUS WHERE NPRODUCAO = 601"), "0");

  // The print: the unit, a line per sheet with its counts, the count, "Emitido em".
  s.c->Type("edNumero", "");
  // The filter still holds the linked professional, so it is cleared to let other people's sheets
  // into the June list.
  s.c->Run([] {
    frmESUS_Producao().edProfissional.SetText("");
    frmESUS_Producao().edDataDe.SetDate(EncodeDate(2031, 6, 1));
    frmESUS_Producao().edDataAte.SetDate(EncodeDate(2031, 6, 30));
  });
  s.c->Click("btnPesquisa");
  // The two are 602 and the sheet saved above, both of 13 June; 601 was of May and has been
  // deleted.
  ASSERT_EQ(s.c->RowCount("dbgLista"), 2);
  s.c->Click("btnImprimir");
  const std::string lista = test::TextoUltimaImpressao(*s.c);
  EXPECT_NE(lista.find("ESF VILA NOVA"), std::string::npos) << lista;
  EXPECT_NE(lista.find("JOSÉ ROBERTO NUNES"), std::string::npos) << lista;
  EXPECT_NE(lista.find("Emitido em"), std::string::npos) << lista;
  EXPECT_NE(lista.find("Quantidade de fichas:"), std::string::npos) << lista;
}

// The dialog through its opener: the professional's option shown and the search run
// at once, the counter, a type change clearing the texts, and its own section of
// preferences, apart from the referral-guide search's.
TEST(PesquisaImovel, TheDialogKeepsItsOwnOptionsPerUser) {
  SessaoVisitas s;
  TResultadoTela r;
  // The caller passes a professional's code and name. The name ends up in the caption of the
  // option and the code limits the search when the option is ticked.
  s.c->Run([&] {
    r = AbreTela(
        TPedidoTela{"", "frmPesq_Imovel", 0}.Com("vCodigo", Variant("0000002")).Com("vNome", Variant("JOSÉ ROBERTO NUNES")));
  });
  ASSERT_EQ(s.c->TopForm(), "frmPesq_Imovel");
  EXPECT_EQ(s.c->Text("frmPesq_Imovel"), "Localizando Imóvel");
  s.c->Run([] {
    TfrmPesq_Imovel& f = frmPesq_Imovel();
    EXPECT_TRUE(f.pnAdicional.Visible());
    EXPECT_EQ(f.chCompativeis.Caption(), "Mostrar somente imóvel sob responsabilidade do profissional: JOSÉ ROBERTO NUNES");
    EXPECT_FALSE(f.cdsPesquisa.IsEmpty());
    // The total is taken from the dataset, so the check of the counter's form does not depend on
    // how many properties the demo has.
    EXPECT_EQ(f.pnRecNo.Caption(), "1/" + std::to_string(f.cdsPesquisa.RecordCount()));
  });
  // Professional 0000002 covers micro-area 01 in the fixture. Of the properties there, 9003 is
  // left out for its unknown district, which leaves 9001 as the one row.
  s.c->Check("chCompativeis", true);
  // Typed in small letters while the stored addresses are in capitals, so the search has to find
  // them regardless of case.
  s.c->Type("edEndereco", "prova");
  s.c->Choose("cmbOpcao", "Contendo");
  s.c->Click("btnPesquisa");
  EXPECT_EQ(s.c->RowCount("dbgLista"), 1);
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "FAMILIA"), "9001");
  s.c->Choose("cmbTipo", "Domicílio");
  // The address typed for the earlier type is gone, so it does not silently narrow the next
  // search.
  s.c->Run([] { EXPECT_EQ(frmPesq_Imovel().edEndereco.Text(), ""); });
  s.c->Click("btncancel");
  EXPECT_EQ(r.ModalResult, mrCancel);
  // The options are stored although the dialog was cancelled. OPCAO=1 is the position of
  // "Contendo" in its list and TIPO=7 that of "Domicílio", so reordering either list would change
  // what saved preferences mean.
  EXPECT_EQ(s.Um("SELECT LIST(OPCAO || '=' || VALOR, ',') FROM (SELECT * FROM USUARIO_PREFERENCIA WHERE TELA = "
                 "'PESQ_IMOVEL' ORDER BY OPCAO)"),
            "OPCAO=1,TIPO=7");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM USUARIO_PREFERENCIA WHERE TELA = 'PESQ_GUIA_SADT'"), "0");
  // Opened again: the options as they were left.
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_Imovel", 0}); });
  s.c->Run([] {
    // Positions 1 and 7 are the ones just stored. This opening names no professional, so the panel
    // with the professional's option is hidden.
    EXPECT_EQ(frmPesq_Imovel().cmbOpcao.ItemIndex(), 1);
    EXPECT_EQ(frmPesq_Imovel().cmbTipo.ItemIndex(), 7);
    EXPECT_FALSE(frmPesq_Imovel().pnAdicional.Visible());
  });
  s.c->Click("btncancel");
}
