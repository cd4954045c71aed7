// Preparing the e-SUS sheet of an encounter: the entries derived from its
// procedures, production and CIAP codes, the performing professional, the origin
// type, the page of each record kind in the frame and the form, the food-marker
// age, the indicators I4 and I5, and an unsaved complement kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "esus/u_derivacoes_esus.h"
#include "esus/u_preparacao_esus.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

using V = TVarianteESUS;

// Sheet types of every record kind (and one unknown) and Ana's sheets, one per kind:
// 990 + the row of the kind in kTipos.
constexpr const char* kTipos[] = {"AI", "AIS", "AIT", "PRC", "AOI", "AD", "VD", "MCA", "NZM", "AEA", "V", "X", "ZZ"};

// Returns the SQL in the order it must run: the code tables first, then for each kind its
// TIPOFICHA row, and last the encounter that refers to that type.
std::vector<std::string> Fixture() {
  std::vector<std::string> f = {
      "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (901, 'R05', 'TOSSE')",
      "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (902, 'S70', 'HERPES ZOSTER')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, ATIVO) VALUES (9001, 'BEBE TESTE', 'M', "
      "'2031-01-01', 'T')",
  };
  // Procedure codes the free slots take (their rule looks them up).
  for (const char* c : {"0000000001", "0000000002", "0000000003", "0000000004", "0000000005", "0000000006", "0000000007",
                        "0000000009", "0214010040", "0214010082"})
    f.push_back(std::string("UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('") + c + "', 'PROCEDIMENTO " + c +
                "')");
  // Row i of kTipos gives both keys: for "AOI", i = 4, so the type is T14 and the sheet is 994.
  // Ficha() repeats the 990 + i rule, so a kind put in the middle of kTipos shifts the later
  // sheets, and the tests that write sheet numbers straight into their SQL (990, 993, 994, 997)
  // would then address another kind.
  for (size_t i = 0; i < std::size(kTipos); ++i) {
    const std::string t = std::string("T") + std::to_string(10 + i);
    f.push_back("INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('" + t + "', 'TESTE " + kTipos[i] +
                "', '" + kTipos[i] + "')");
    // The sheets differ in number and type alone. Patient 4, age 38, specialty 001, professional
    // 0000001 and CD_CARATER_ATEND 01 are shared, and several expectations rest on them: the
    // origin "C" of a plain AI sheet, for instance, or 0000001 as the performing professional.
    f.push_back(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
        "CD_MEDICO, CD_CARATER_ATEND) VALUES (2, " +
        std::to_string(990 + i) + ", '2031-07-20', '09:00', 4, 38, '" + t + "', '001', '0000001', '01')");
  }
  return f;
}

// A session at the family-health unit with the fixture rows and the extra ones.
struct SessaoPreparacao {
  std::vector<std::string> linhas;
  std::unique_ptr<test::SessaoUnidade> s;
  // The extra statements go after the fixture's, so a test can UPDATE a fixture sheet or insert
  // rows that refer to one.
  explicit SessaoPreparacao(std::vector<std::string> extra = {}) : linhas(Fixture()) {
    linhas.insert(linhas.end(), extra.begin(), extra.end());
  }
  // Creates the session and runs the statements on its main database one by one. The reference it
  // returns belongs to this object: it ends with it, and a second call would replace the session
  // and run the list on the new one.
  test::SessaoUnidade& Abre() {
    s = std::make_unique<test::SessaoUnidade>();
    for (const std::string& l : linhas) test::Executa(s->m.dbs.main, l);
    return *s;
  }
};

// Sheet number of a kind by its position in kTipos: "PRC" is at index 3 and gives 993. A kind that
// is not in the table gives 0, which is no fixture sheet.
int Ficha(const std::string& tipo) {
  for (size_t i = 0; i < std::size(kTipos); ++i)
    if (tipo == kTipos[i]) return static_cast<int>(990 + i);
  return 0;
}

// The screen's own lists of a preparation, on the module's providers.
struct Listas {
  // Owned by the test and not by the module, so each Listas starts with both sets closed, while
  // cdsPos, cdsESUS and cdsProFic stay in the module and carry their state from one case to the
  // next.
  TClientDataSet lista{nullptr, "cdsProcESUS"};
  TClientDataSet producao{nullptr, "cdsEnf"};
  Listas() {
    lista.SetProvider(&dmVel().dspProcESUS);
    producao.SetProvider(&dmVel().dspEnf);
  }
  // Puts the module's sets and the two local lists together for unit 2, the unit of the fixture's
  // sheets. The lists are the members above, so the Listas has to stay alive while a preparation
  // uses them.
  TDadosPreparacao Dados() {
    TdmVel& v = dmVel();
    return TDadosPreparacao{v.cdsPos, v.cdsESUS, lista, producao, v.cdsFAVac, &v.cdsProFic, &v.cdsCIAPFic, 2, {}};
  }
};

// Loads the encounter of unit 2 into the module's cdsPos, the set that the preparations read and
// edit. It has to come before PreparaFichaESUS.
void AbrePos(int nficha) {
  AbreConsulta(dmVel().cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", nficha}});
}

// Null and empty text both come back as "", so an expected "" below means "nothing filled in" and
// does not tell the two apart.
std::string T(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() ? "" : f.AsString();
}

// Joins the six slots with a bar after each, so position shows as well as content: six empty slots
// read "||||||", and codes in slots 1 and 2 alone read "a|b|||||".
std::string Vagas(TDataSet& e) {
  std::string r;
  for (const char* v : {"CD_PROCED1", "CD_PROCED2", "CD_PROCED3", "CD_PROCED4", "CD_PROCED5", "CD_PROCED6"})
    r += T(e, v) + "|";
  return r;
}

// Writes each row as code, "x", quantity and a space, so two of 0202020380 read "0202020380x2 ",
// with the final space kept. It walks the set and leaves the cursor at the end.
std::string Linhas(TClientDataSet& lista) {
  std::string r;
  for (lista.First(); !lista.Eof(); lista.Next()) r += T(lista, "CD_PROCED") + "x" + T(lista, "QTD_PROCED") + " ";
  return r;
}

}  // namespace

// The home-care, dental and individual derivations on the complement and its list.
TEST(PreparacaoESUS, DerivationsOfTheProcedureCodes) {
  SessaoPreparacao f;
  test::SessaoUnidade& s = f.Abre();
  test::Mensagens msgs;
  // The module is reached through dmVel(), which these tests call inside the session's Run
  // callback; the helpers that use it (Listas, AbrePos) are called there too.
  s.c->Run([&] {
    TdmVel& v = dmVel();
    Listas l;
    // Gives a case a fresh start: the Cancel between the two openings drops what the case before
    // left unsaved in the complement. Without it the marks and quantities of one case would still
    // be there in the next, and a derivation that runs once per sheet would refuse to run.
    auto novo = [&](int nficha) {
      v.AbreESUS(2, nficha);
      v.cdsESUS.Cancel();
      v.AbreESUS(2, nficha);
      AbreConsulta(l.lista, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", nficha}});
    };
    // Home care: the enema twice marks once; the other code is one list row.
    novo(Ficha("AD"));
    EXPECT_TRUE(DerivaAtencaoDomiciliar(v.cdsESUS, l.lista, {"0301100098", "0301100098", "0202020380"}, 2, 995));
    EXPECT_EQ(T(v.cdsESUS, "FLG_AD_PROC_ENEMA"), "S");
    EXPECT_EQ(Linhas(l.lista), "0202020380x1 ");
    EXPECT_FALSE(DerivaAtencaoDomiciliar(v.cdsESUS, l.lista, {"0202020380"}, 2, 995));  // once per sheet
    EXPECT_EQ(Linhas(l.lista), "0202020380x1 ");

    // Dental: counted quantities; an uncovered code twice gives 2; first listening by variant.
    for (V var : {V::Quadro, V::Formulario}) {
      novo(Ficha("AOI"));
      // 0101020074 appears once, so FAO_Q_FLUOR is 1; 0307010120 appears twice, so FAO_Q_RESTPOST
      // is 2; 0202020380 has no quantity field and becomes one list row with 2. The variants part
      // at 0301040079: the frame keeps it out of the list, the form lists it as an ordinary
      // procedure.
      EXPECT_TRUE(DerivaOdontologica(v.cdsESUS, l.lista,
                                     {"0101020074", "0202020380", "0202020380", "0301040079", "0307010120", "0307010120"}, 2,
                                     994, var));
      EXPECT_EQ(T(v.cdsESUS, "FAO_Q_FLUOR"), "1");
      EXPECT_EQ(T(v.cdsESUS, "FAO_Q_RESTPOST"), "2");
      EXPECT_EQ(Linhas(l.lista), var == V::Quadro ? "0202020380x2 " : "0202020380x2 0301040079x1 ");
    }
    novo(Ficha("AOI"));
    v.cdsESUS.FieldByName("FAO_Q_FLUOR").SetAsInteger(1);  // typed: nothing derived
    // Without the typed quantity these codes would give FAO_Q_RESTPOST 1 and one list row. A
    // single filled quantity stops the whole derivation, the list included, and the result is
    // false.
    EXPECT_FALSE(DerivaOdontologica(v.cdsESUS, l.lista, {"0307010120", "0202020380"}, 2, 994, V::Quadro));
    EXPECT_EQ(T(v.cdsESUS, "FAO_Q_RESTPOST"), "");
    EXPECT_EQ(Linhas(l.lista), "");

    // Individual: the frame-only rapid tests, first listening, slots in order,
    // repeats placed once, the seventh code dropped.
    struct Caso {
      V var;
      // In the frame 0214010040 and 0214010082 become the marks FAI_P_TRHIV and FAI_P_TRSIFILI and
      // take no slot; in the form they are ordinary codes and fill slots 1 and 2. In the third
      // case eight codes hold seven different ones: the second 0000000001 is skipped, 0000000006
      // takes the last slot and 0000000007 finds none.
      std::vector<std::string> codigos;
      const char* vagas;
      const char* hiv;
      const char* sifilis;
    } casos[] = {
        {V::Quadro, {"0214010040", "0214010082", "0301040079"}, "||||||", "S", "S"},
        {V::Formulario, {"0214010040", "0214010082"}, "0214010040|0214010082|||||", "", ""},
        {V::Quadro,
         {"0000000001", "0000000002", "0000000001", "0000000003", "0000000004", "0000000005", "0000000006", "0000000007"},
         "0000000001|0000000002|0000000003|0000000004|0000000005|0000000006|",
         "",
         ""},
    };
    for (const Caso& k : casos) {
      novo(Ficha("AI"));
      DerivaIndividual(v.cdsESUS, k.codigos, k.var);
      EXPECT_EQ(Vagas(v.cdsESUS), k.vagas);
      EXPECT_EQ(T(v.cdsESUS, "FAI_P_TRHIV"), k.hiv);
      EXPECT_EQ(T(v.cdsESUS, "FAI_P_TRSIFILI"), k.sifilis);
    }
    // Still the complement of the last case, whose codes do not include 0301040079, so the
    // first-listening mark has to be empty. The next block derives from that code alone, in the
    // form, and expects the mark.
    EXPECT_EQ(T(v.cdsESUS, "FLG_FP_ESCUTA"), "");
    novo(Ficha("AI"));
    DerivaIndividual(v.cdsESUS, {"0301040079"}, V::Formulario);
    EXPECT_EQ(T(v.cdsESUS, "FLG_FP_ESCUTA"), "S");
    // A second preparation: stored slots stay, a new code goes to slot 3.
    v.cdsESUS.FieldByName("CD_PROCED1").SetAsString("0000000001");
    v.cdsESUS.FieldByName("CD_PROCED2").SetAsString("0000000002");
    // 0000000002 is already in slot 2 and is not placed again; 0000000009 goes to the first free
    // slot, the third. The derivation adds to what is stored and does not rebuild the slots.
    DerivaIndividual(v.cdsESUS, {"0000000002", "0000000009"}, V::Quadro);
    EXPECT_EQ(Vagas(v.cdsESUS), "0000000001|0000000002|0000000009||||");

    // Problem codes: excluded and other lengths never; the list K86, X, X, Y.
    struct Ciap {
      // The subjective code is tried before the list, and the accepted ones fill CD_SIA1 and then
      // CD_SIA2. With {"K86", "R05", "R05", "S70"} and no subjective code, K86 is excluded, R05
      // goes first, its repeat is skipped and S70 goes second. With R74 in both places it is
      // stored once, which leaves the second field to R05.
      const char* subjetivo;
      std::vector<std::string> lista;
      const char* sia1;
      const char* sia2;
    } ciaps[] = {
        {"T90", {}, "", ""},
        {"K86", {}, "", ""},
        {"R74", {}, "R74", ""},
        {"R7", {}, "", ""},
        {"R740", {}, "", ""},
        {"", {"K86", "R05", "R05", "S70"}, "R05", "S70"},
        {"R74", {"R74", "R05"}, "R74", "R05"},
    };
    for (const Ciap& k : ciaps) {
      novo(Ficha("AI"));
      DerivaCIAP(v.cdsESUS, k.subjetivo, k.lista);
      EXPECT_EQ(T(v.cdsESUS, "CD_SIA1"), k.sia1) << k.subjetivo;
      EXPECT_EQ(T(v.cdsESUS, "CD_SIA2"), k.sia2) << k.subjetivo;
    }
    // The last case put R05 in CD_SIA2, and 901 is the CADCIAP row that the fixture gives R05: the
    // numeric key is filled along with the text code.
    EXPECT_EQ(T(v.cdsESUS, "CD_CIAP2"), "901");
    v.cdsESUS.Cancel();
  });
  // None of the derivations above may show the user a message, the ones that refuse to run
  // included.
  EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});
}

// Who performs the procedures sheet, by the municipal setting, the kind, the
// triage professional, the user's professional and an earlier choice.
TEST(PreparacaoESUS, PerformingProfessional) {
  SessaoPreparacao f;
  test::SessaoUnidade& s = f.Abre();
  struct Caso {
    // What the table shows per setting: "" and "C" give an AI sheet its own professional 0000001,
    // "T" the triage professional, "F" the user's. "C" makes AIT depend on triage and leaves AIS
    // empty, while "F" gives AIS 0000001. An unknown setting such as "X" chooses nobody.
    const char* config;
    const char* tipo;
    bool triagem;
    const char* usuario;
    // An earlier choice, 0000004, wins over the setting in all three cases that have one; the
    // result about the panel still varies with setting and kind.
    bool preenchido;
    const char* medico;  // CD_MEDICO_POS afterwards
    // Expected return value of ProfissionalExecutante. It does not simply mean "nobody chosen":
    // "T" with a triage professional fills 0000002 and still returns true.
    bool painel;
  } casos[] = {
      {"", "AI", false, "", false, "0000001", false},  {"C", "PRC", false, "", false, "0000001", false},
      {"C", "AIT", true, "", false, "0000002", false}, {"C", "AIT", false, "", false, "", true},
      {"C", "AIS", true, "", false, "", true},         {"T", "AI", true, "", false, "0000002", true},
      {"T", "AI", false, "", false, "", true},         {"F", "AI", false, "0000003", false, "0000003", true},
      {"F", "AIS", true, "", false, "0000001", true},  {"X", "AI", true, "", false, "", true},
      {"C", "AI", false, "", true, "0000004", false},  {"C", "AIT", false, "", true, "0000004", true},
      {"T", "PRC", true, "", true, "0000004", false},
  };
  s.c->Run([&] {
    TClientDataSet& pos = dmVel().cdsPos;
    for (const Caso& k : casos) {
      // The sheet opened is the AI one in every case, because the kind under test goes in as an
      // argument. Reopening it and cancelling at the end keep the triage and the earlier choice of
      // one case out of the next.
      AbrePos(Ficha("AI"));
      pos.Edit();
      if (k.triagem) {
        pos.FieldByName("CD_MEDICO_TRIAGEM").SetAsString("0000002");
        pos.FieldByName("CD_ESPEC_TRIAGEM").SetAsString("002");
      }
      if (k.preenchido) pos.FieldByName("CD_MEDICO_POS").SetAsString("0000004");
      const bool painel = ProfissionalExecutante(pos, k.config, k.tipo, k.usuario);
      const std::string id = std::string(k.config) + "/" + k.tipo + (k.triagem ? "/triagem" : "") + "/" + k.usuario;
      EXPECT_EQ(T(pos, "CD_MEDICO_POS"), k.medico) << id;
      EXPECT_EQ(painel, k.painel) << id;
      // The specialty has to follow the professional: 002 is the triage specialty set above, while
      // the sheet's own is 001. A pair mixed from two people would fail here.
      if (std::string(k.medico) == "0000002") {
        EXPECT_EQ(T(pos, "CD_ESPEC_POS"), "002") << id;
      }
      // The choice is written to the open record and not saved, so Cancel is enough to undo it.
      pos.Cancel();
    }
  });
}

// The small rules that need no session: plain values in, plain values out.
TEST(PreparacaoESUS, OriginTypeMonthsPagesAndResend) {
  // The order of precedence: a true first argument gives "A" even with "02" beside it; without it
  // "02" gives "U"; and then the third argument decides, 003 giving "P" and 002 giving "C".
  EXPECT_EQ(TipoOrigem(true, "02", "003"), "A");
  EXPECT_EQ(TipoOrigem(false, "02", "003"), "U");
  EXPECT_EQ(TipoOrigem(false, "01", "003"), "P");
  EXPECT_EQ(TipoOrigem(false, "01", "002"), "C");
  const TDateTime nascimento = EncodeDate(2031, 1, 1);
  struct Meses {
    // Whole months here are not calendar months. 152 days after 1 January 2031 is 2 June, five
    // months on by the calendar, yet 4 is expected; that fits an average month of 30.4375 days
    // (152 / 30.4375 = 4.99). In the same way 729 days give 23.95, so 23, and 731 give 24.02, so
    // 24.
    int dias, meses;
    const char* pagina;
  } meses[] = {{0, 0, "tsMCA_Menos6"}, {152, 4, "tsMCA_Menos6"}, {170, 5, "tsMCA_Menos6"},
               {200, 6, "tsMCA_6a23"}, {729, 23, "tsMCA_6a23"},  {731, 24, "tsMCA_Mais23"}};
  // The pages change at 6 and at 24 whole months: 5 is still tsMCA_Menos6, 6 to 23 are tsMCA_6a23,
  // and 24 opens tsMCA_Mais23.
  for (const Meses& m : meses) {
    EXPECT_EQ(IdadeMeses(nascimento, nascimento + m.dias), m.meses) << m.dias;
    EXPECT_EQ(PaginaMarcadores(IdadeMeses(nascimento, nascimento + m.dias)), m.pagina) << m.dias;
  }
  // Each kind looks at its own export date: AI at the first, PRC at the second. A date in the
  // other place does not count, as the third case shows.
  EXPECT_TRUE(Reenviar("AI", "10/07/2031", ""));
  EXPECT_TRUE(Reenviar("PRC", "", "10/07/2031"));
  EXPECT_FALSE(Reenviar("AI", "", "10/07/2031"));
  EXPECT_FALSE(Reenviar("PRC", "", ""));
}

// The page of each kind in both screens, and what each preparation writes.
TEST(PreparacaoESUS, EachKindGetsItsPageInBothScreens) {
  // The micro-area 07 is the end of the "01107" checked for the VD sheet. Sheet 997 is the MCA
  // one: it moves to the baby born on 2031-01-01, and with its date of 2031-07-20 that makes 200
  // days, hence the inner page for 6 to 23 months.
  SessaoPreparacao f({"UPDATE CADSOCIAL SET MICROAREA = '07' WHERE NMATRICULA = 4",
                      "UPDATE FICHAATENDIMENTO SET NMATRICULA = 9001, IDADE = 0 WHERE NFICHA = 997"});
  test::SessaoUnidade& s = f.Abre();
  struct Caso {
    // An empty inner page means that the preparation names none for that screen: AIS, X and ZZ
    // have one in the frame and none in the form. The unknown kind ZZ must behave as X does, on
    // the individual page, and not fail.
    const char* tipo;
    const char* pagina;
    const char* quadro;      // the frame's inner page
    const char* formulario;  // the form's
  } casos[] = {
      {"VD", "tsVisita", "", ""},
      {"V", "tsVacinacao", "tsVacina_Registro_Atual", "tsVacina_Registro_Atual"},
      {"AOI", "tsOdontologica", "tsOdontologica_Ficha", "tsOdontologico_Frente"},
      {"AD", "tsDomiciliar", "", "tsDomiciliar_Frente"},
      {"NZM", "tsZika", "", ""},
      {"AEA", "tsElegibilidade", "", ""},
      {"MCA", "tsAlimentar", "tsMCA_6a23", "tsMCA_6a23"},
      {"PRC", "tsIndividual", "tsIndividual_Procedimentos", "tsIndividual_Procedimentos"},
      {"AI", "tsIndividual", "tsIndividual_Ficha", "tsIndividual_Frente"},
      {"AIT", "tsIndividual", "tsIndividual_Ficha", "tsIndividual_Frente"},
      {"AIS", "tsIndividual", "tsIndividual_Ficha", ""},
      {"X", "tsIndividual", "tsIndividual_Ficha", ""},
      {"ZZ", "tsIndividual", "tsIndividual_Ficha", ""},
  };
  s.c->Run([&] {
    TdmVel& v = dmVel();
    for (V var : {V::Quadro, V::Formulario})
      for (const Caso& k : casos) {
        Listas l;
        AbrePos(Ficha(k.tipo));
        // The frame's case has to start with the complement closed, so that the preparation opens
        // it by itself. Cancel goes first so that no pending entry of the case before is left on
        // the set when it closes.
        if (v.cdsESUS.Active()) v.cdsESUS.Cancel();
        v.cdsESUS.Close();
        if (var == V::Formulario) {
          // The form's list loaded the encounter's rows.
          v.AbreESUS(2, Ficha(k.tipo));
          AbreConsulta(l.lista, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", Ficha(k.tipo)}});
          // Unit -1 matches no row: the production list is open with its columns but empty.
          AbreConsulta(l.producao, "SELECT * FROM PRODUCAO WHERE CD_UNIDADE = -1", {});
        }
        TDadosPreparacao d = l.Dados();
        const TFichaPreparada r = PreparaFichaESUS(var, d);
        const std::string id = std::string(k.tipo) + (var == V::Quadro ? " quadro" : " formulario");
        EXPECT_EQ(r.Pagina, k.pagina) << id;
        EXPECT_EQ(r.PaginaInterna, var == V::Quadro ? k.quadro : k.formulario) << id;
        // No fixture row exists in FICHAATENDIMENTO_ESUS for these sheets, so the preparation
        // starts a new complement. Where one is stored the state is dsEdit, as the individual
        // sheet's test expects.
        EXPECT_EQ(v.cdsESUS.State(), dsInsert) << id;
        EXPECT_EQ(T(v.cdsESUS, "ESUS_LOCAL"), "1") << id;
        // The preparation also puts the encounter itself in edit, which is why both sets are
        // cancelled at the end of each case.
        EXPECT_EQ(v.cdsPos.State(), dsEdit) << id;
        if (std::string(k.tipo) == "VD") {
          EXPECT_EQ(T(v.cdsESUS, "FLG_VD_TIPO_IMOVEL") + T(v.cdsESUS, "ESUS_VD_DESFECHO") + T(v.cdsESUS, "FLG_VD_MICROAREA"),
                    "01107")
              << id;
        }
        if (std::string(k.tipo) == "V") {
          EXPECT_TRUE(r.FemininoHabilitado) << id;
        }
        // 200 days: six whole months in both (the form's days / 30 - 1 gave 5.67).
        if (std::string(k.tipo) == "MCA") {
          EXPECT_EQ(T(v.cdsESUS, "IDADE_MESES"), "6") << id;
        }
        if (std::string(k.tipo) == "AIS") {
          EXPECT_FALSE(r.ProcedimentosVisivel) << id;
        }
        if (std::string(k.tipo) == "AI") {
          EXPECT_EQ(r.ProcedimentosVisivel, var == V::Quadro) << id;
          // No appointment, CD_CARATER_ATEND 01 and specialty 001 lead to "C", the last branch of
          // TipoOrigem.
          EXPECT_EQ(T(v.cdsESUS, "FLG_TIPO_ORIGEM"), "C") << id;
          EXPECT_TRUE(r.FichaVisivel) << id;
        }
        v.cdsPos.Cancel();
        v.cdsESUS.Cancel();
      }
  });
}

// I4: a woman of 25 to 64 sees her cytologies of the last 1,100 days by the listed
// occupations at exporting units (this sheet left out); I5: a baby's third doses.
TEST(PreparacaoESUS, IndicatorsOfCytologyAndThirdDoses) {
  // Of the five sheets marked with the cytology exam two count. 980 is exactly 1,100 days before
  // 2031-07-20 and is in, 981 is one day older and is out. 982 has specialty 004 and is out, while
  // 983 has the same 004 but 002 in CD_ESPEC_POS and is in. 990 is the sheet being prepared. For
  // the baby, vaccine 42 has its dose 3 and vaccine 22 stops at dose 2.
  SessaoPreparacao f({
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) "
      "VALUES (2, 980, DATEADD(-1100 DAY TO DATE '2031-07-20'), '09:00', 4, 'T10', '001', '0000001')",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) "
      "VALUES (2, 981, DATEADD(-1101 DAY TO DATE '2031-07-20'), '09:00', 4, 'T10', '001', '0000001')",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) "
      "VALUES (2, 982, '2031-07-10', '09:00', 4, 'T10', '004', '0000001')",
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_ESPEC_POS, "
      "CD_MEDICO) VALUES (2, 983, '2031-07-11', '09:00', 4, 'T10', '004', '002', '0000001')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 980, 'S')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 981, 'S')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 982, 'S')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 983, 'S')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAI_P_EXAMCOLO) VALUES (2, 990, 'S')",
      // The baby's earlier sheet with a third pentavalent and a second VIP dose.
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO) "
      "VALUES (2, 984, '2031-05-01', '09:00', 9001, 'T10', '002', '0000001')",
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 984, 42, 1, 3)",
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE) VALUES (2, 984, 22, 1, 2)",
  });
  test::SessaoUnidade& s = f.Abre();
  struct Caso {
    // Both ends of the range belong to it: 25 and 64 show the indicator, 24 and 65 do not.
    int idade;
    const char* i4;
  } casos[] = {{24, ""},
               {25, "I4: 2 Citopatológicos nos últimos 3 anos "},
               {64, "I4: 2 Citopatológicos nos últimos 3 anos "},
               {65, ""}};
  s.c->Run([&] {
    TdmVel& v = dmVel();
    for (const Caso& k : casos) {
      Listas l;
      AbrePos(Ficha("AI"));
      v.cdsPos.Edit();
      // The age is changed in the open record and not in the database. The preparation has to work
      // on that record as it stands; reading the encounter again would bring back 38, and the 24
      // and 65 cases would show the indicator.
      v.cdsPos.FieldByName("IDADE").SetAsInteger(k.idade);
      TDadosPreparacao d = l.Dados();
      const TFichaPreparada r = PreparaFichaESUS(V::Quadro, d);
      EXPECT_EQ(r.I4, k.i4) << k.idade;
      // The first character of the expected text tells whether there is one: the bold goes with
      // the text and is off when the text is empty.
      EXPECT_EQ(r.NegritoCitopatologico, *k.i4 != 0) << k.idade;
      EXPECT_EQ(r.I5Penta, "") << k.idade;
      v.cdsPos.Cancel();
      v.cdsESUS.Cancel();
    }
    for (V var : {V::Quadro, V::Formulario})
      for (int idade : {0, 1}) {
        Listas l;
        AbrePos(Ficha("PRC"));
        v.cdsPos.Edit();
        // Sheet 993 belongs to patient 4, so it is turned into the baby's in memory. The birth
        // date stays the same for both ages, which shows that the IDADE field decides whether I5
        // appears.
        v.cdsPos.FieldByName("NMATRICULA").SetAsInteger(9001);
        v.cdsPos.FieldByName("DATANASCIMENTO").SetAsDateTime(EncodeDate(2031, 1, 1));
        v.cdsPos.FieldByName("IDADE").SetAsInteger(idade);
        if (var == V::Formulario) {
          v.AbreESUS(2, Ficha("PRC"));
          AbreConsulta(l.lista, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", Ficha("PRC")}});
          AbreConsulta(l.producao, "SELECT * FROM PRODUCAO WHERE CD_UNIDADE = -1", {});
        }
        TDadosPreparacao d = l.Dados();
        const TFichaPreparada r = PreparaFichaESUS(var, d);
        // The two screens end the I5 text differently: one space in the frame, two in the form.
        const std::string fim = var == V::Quadro ? " " : "  ";
        EXPECT_EQ(r.I5Penta, idade ? "" : "I5: 1 3ª Dose de Penta" + fim) << idade;
        // A count of zero is still shown for a baby: the second VIP dose does not count as a
        // third, and the text says 0 instead of staying empty.
        EXPECT_EQ(r.I5VIP, idade ? "" : "I5: 0 3ª Dose de VIP" + fim) << idade;
        v.cdsPos.Cancel();
        v.cdsESUS.Cancel();
      }
  });
}

// The frame's individual sheet from the encounter's records: an appointment beats
// urgency, the production and the consultation's procedures mark and fill, the
// procedures' CID, the stored conditions' clicks, the guide's conduct; a second
// preparation keeps an unsaved change and places nothing twice.
TEST(PreparacaoESUS, IndividualSheetFromTheEncountersRecords) {
  // The sources disagree on purpose, so that each result points to one of them: urgency 02 against
  // an appointment, both conditions marked in the complement against a patient register that has
  // hypertension alone, and codes split between the production and the consultation.
  SessaoPreparacao f({
      "UPDATE FICHAATENDIMENTO SET CD_CARATER_ATEND = '02', FLG_GESTANTE = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 990",
      "UPDATE CADSOCIAL SET HIPERTENSO = 'T', DIABETICO = 'F' WHERE NMATRICULA = 4",
      "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, NMATRICULA, CD_MEDICO, NFICHA) VALUES (99001, 2, "
      "'2031-07-20', 4, '0000001', 990)",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) VALUES (2, 99001, "
      "'2031-07-20', 4, '0214010040', 1, 990)",
      "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, NFICHA) VALUES (2, 99002, "
      "'2031-07-20', 4, '0000000003', 1, 990)",
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 990, 99001, '0000000001', "
      "'J06.9')",
      "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 990, 99002, '0301040079')",
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FLG_PROB_DIABETES, FLG_PROB_HIPERTENSAO) VALUES (2, 990, "
      "'S', 'S')",
      "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, NFICHA) VALUES (79990, 4, "
      "160, '2031-07-20', 2, 990)",
  });
  test::SessaoUnidade& s = f.Abre();
  s.c->Run([&] {
    TdmVel& v = dmVel();
    Listas l;
    AbrePos(Ficha("AI"));
    // The consultation's procedures are opened before the preparation, on the module's own set,
    // which Dados() hands over by pointer.
    AbreConsulta(v.cdsProFic, "SELECT * FROM PROCEDFICHA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                 {{"CD_UNIDADE", 2}, {"NFICHA", 990}});
    TDadosPreparacao d = l.Dados();
    TFichaPreparada r = PreparaFichaESUS(V::Quadro, d);
    TClientDataSet& e = v.cdsESUS;
    // The INSERT above stored a complement for sheet 990, so it is edited and not inserted.
    EXPECT_EQ(e.State(), dsEdit);
    EXPECT_EQ(T(e, "FLG_TIPO_ORIGEM"), "A");
    EXPECT_EQ(T(e, "FAI_P_TRHIV"), "S");    // production, frame-only code
    EXPECT_EQ(T(e, "FLG_FP_ESCUTA"), "S");  // consultation's procedure
    // The production goes before the consultation: 0000000003 from PRODUCAO takes slot 1 and
    // 0000000001 from PROCEDFICHA slot 2. The other two codes became marks and use no slot.
    EXPECT_EQ(Vagas(e), "0000000003|0000000001|||||");
    EXPECT_EQ(T(e, "CD_CID"), "J06.9");
    EXPECT_EQ(T(e, "FLG_ENCA_ESPEC"), "S");
    EXPECT_EQ(T(e, "FLG_PROB_PRENATAL"), "S");  // the pregnancy check's default
    EXPECT_TRUE(r.SaidaDUM);
    // The bold follows the patient register (HIPERTENSO 'T', DIABETICO 'F') and not the
    // complement, where both conditions are 'S'. The clicks below do follow the complement, so
    // diabetes is there without being bold.
    EXPECT_TRUE(r.NegritoHipertensao);
    EXPECT_FALSE(r.NegritoDiabetes);
    EXPECT_EQ(r.Cliques,
              (std::vector<std::string>{"dbxFLG_PROB_PRENATAL", "dbxFLG_PROB_DIABETES", "dbxFLG_PROB_HIPERTENSAO"}));
    EXPECT_TRUE(r.ProcedimentosVisivel);
    EXPECT_EQ(T(v.cdsPos, "CD_MEDICO_POS"), "0000001");
    EXPECT_FALSE(r.ExecutanteHabilitado);
    // A refused save left the entries unsaved: the next preparation keeps them.
    e.FieldByName("FLG_PROB_ASMA").SetAsString("S");
    // Slot 6 is filled with 3 to 5 left free. The second preparation must neither close that gap
    // nor place the codes of the production and the consultation again.
    e.FieldByName("CD_PROCED6").SetAsString("0000000009");
    r = PreparaFichaESUS(V::Quadro, d);
    EXPECT_EQ(T(e, "FLG_PROB_ASMA"), "S");
    EXPECT_EQ(Vagas(e), "0000000003|0000000001||||0000000009|");
    // With both sets cancelled there is no unsaved entry left to protect, so the next preparation
    // starts from the stored row, where FLG_PROB_ASMA was never written.
    v.cdsPos.Cancel();
    e.Cancel();
    // Nothing changed since it was read: read again.
    r = PreparaFichaESUS(V::Quadro, d);
    EXPECT_EQ(T(e, "FLG_PROB_ASMA"), "");
  });
}

// The dental sheet reads the consultation's procedures only while its quantities
// may still be derived, and never over rows of the consultation not saved yet,
// which count as they are.
TEST(PreparacaoESUS, TheDentalSheetKeepsTheConsultationsUnsavedProcedures) {
  SessaoPreparacao f(
      {"UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0101020074', 'APLICACAO TOPICA DE "
       "FLUOR') MATCHING (CD_PROCED)",
       "UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0101020066', 'APLICACAO DE SELANTE') "
       "MATCHING (CD_PROCED)"});
  test::SessaoUnidade& s = f.Abre();
  // Filled inside the callback and compared after it, once the sets have been cancelled.
  std::string depois, quantidade, fechada;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    Listas l;
    const int nficha = Ficha("AOI");
    AbrePos(nficha);
    AbreConsulta(v.cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", nficha}});
    // Posted as a screen posts the rows it brings (Tag 1: no checks of its own here).
    v.cdsProFic.Tag = 1;
    v.cdsProFic.Append();
    v.cdsProFic.FieldByName("CD_UNIDADE").SetAsInteger(2);
    v.cdsProFic.FieldByName("NFICHA").SetAsInteger(nficha);
    v.cdsProFic.FieldByName("CD_PROCED").SetAsString("0101020074");
    v.cdsProFic.Post();
    v.cdsProFic.Tag = 0;
    AbreConsulta(l.lista, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", nficha}});
    TDadosPreparacao d = l.Dados();
    PreparaFichaESUS(V::Quadro, d);
    // Rows and pending changes: "1/1" means that the unsaved procedure is still there and still
    // unsaved. Reading PROCEDFICHA again would have given "0/0", because the table has no row for
    // this sheet yet.
    depois = std::to_string(v.cdsProFic.RecordCount()) + "/" + std::to_string(v.cdsProFic.ChangeCount());
    quantidade = T(v.cdsESUS, "FAO_Q_FLUOR");
    // A quantity on the new complement not saved yet closes the derivation (and the
    // complement is kept as typed): the saved list is not read again.
    v.cdsProFic.CancelUpdates();
    // The unsaved row is gone, so from here on it is this quantity alone that can hold back the
    // reading. The value 2 also differs from the 1 derived before, which shows whether it was
    // overwritten.
    v.cdsESUS.FieldByName("FAO_Q_FLUOR").SetAsInteger(2);
    // Written straight to the database, behind the open set. If the preparation read the list
    // again, the row count would be 1 and FAO_Q_SELANTE would be filled; the expected "0/2/" has
    // no row, the typed 2 and an empty quantity.
    test::Executa(s.m.dbs.main,
                  "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 994, 99401, '0101020066')");
    PreparaFichaESUS(V::Quadro, d);
    fechada =
        std::to_string(v.cdsProFic.RecordCount()) + "/" + T(v.cdsESUS, "FAO_Q_FLUOR") + "/" + T(v.cdsESUS, "FAO_Q_SELANTE");
    v.cdsESUS.Cancel();
    v.cdsPos.Cancel();
  });
  EXPECT_EQ(depois, "1/1");
  EXPECT_EQ(quantidade, "1");
  EXPECT_EQ(fechada, "0/2/");
}

// The demo's sheets of today prepare as the demo data means them to.
TEST(PreparacaoESUS, TheDemosSheetsOfToday) {
  // A plain session without Fixture(): the sheet numbers below come from the data that the session
  // itself brings.
  test::SessaoUnidade s;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    // Cancels the sheet before, since unsaved entries would otherwise be kept, and then prepares
    // the next one. The list is turned into text before returning because Listas ends with the
    // call; the complement and the encounter stay open in the module for the checks that follow.
    auto prepara = [&](int nficha) {
      Listas l;
      if (v.cdsESUS.Active()) v.cdsESUS.Cancel();
      if (v.cdsPos.Active()) v.cdsPos.Cancel();
      AbrePos(nficha);
      TDadosPreparacao d = l.Dados();
      TFichaPreparada r = PreparaFichaESUS(V::Quadro, d);
      return std::make_pair(r, Linhas(l.lista));
    };
    auto [ad, listaAD] = prepara(2324);
    EXPECT_EQ(T(v.cdsESUS, "FLG_AD_PROC_ENEMA"), "S");
    EXPECT_EQ(listaAD, "0202020380x1 ");
    auto [aoi, listaAOI] = prepara(2325);
    EXPECT_EQ(T(v.cdsESUS, "FAO_Q_RESTPOST") + "/" + T(v.cdsESUS, "FAO_Q_FLUOR"), "2/1");
    // The codes of this sheet all ended in quantity fields, so the list of other procedures is
    // empty.
    EXPECT_EQ(listaAOI, "");
    auto [luciana, listaL] = prepara(2323);
    EXPECT_EQ(T(v.cdsESUS, "FLG_TIPO_ORIGEM"), "A");
    EXPECT_EQ(T(v.cdsESUS, "FAI_P_TRHIV") + T(v.cdsESUS, "FAI_P_TRSIFILI"), "SS");
    EXPECT_EQ(T(v.cdsESUS, "CD_PROCED1"), "0202020380");
    EXPECT_EQ(T(v.cdsPos, "CD_GESTACAO"), "31260");
    EXPECT_EQ(T(v.cdsESUS, "QTD_GEST_PREV"), "1");
    EXPECT_EQ(T(v.cdsESUS, "FLG_ENCA_ESPEC") + T(v.cdsESUS, "FLG_ENCA_INTER_SETOR"), "SS");
    auto [rosa, listaR] = prepara(2326);
    EXPECT_EQ(rosa.I4, "I4: 1 Citopatológicos nos últimos 3 anos ");
    auto [enzo, listaE] = prepara(2328);
    EXPECT_EQ(enzo.I5Penta, "I5: 0 3ª Dose de Penta ");
    v.cdsESUS.Cancel();
    v.cdsPos.Cancel();
  });
}

// The form's "Lançamentos": nothing selected, a closed competence, "INC" and "ALT",
// "Reenviar ESUS" by the export dates, and a failure told.
TEST(PreparacaoESUS, TheFormsEntryOfTheListsRow) {
  // The first two rows close July 2031 for unit 2, the month of all the fixture's sheets. The
  // third stores a complement for sheet 993 with ESUS_LOCAL 13, which makes PRC the "ALT" case and
  // leaves AI as "INC".
  SessaoPreparacao f({"INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2031, 7, '2031-07-01', '2031-07-31')",
                      "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2031, 7, 2)",
                      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 993, '13')"});
  test::SessaoUnidade& s = f.Abre();
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet lista(nullptr, "cdsLista");
    // Builds the one-row list that the user would have selected, with the two export dates. An
    // empty text goes in as a null Variant, so the column is a null date and not a failed cast.
    auto linha = [&](int nficha, const char* data1, const char* data2) {
      CopiaConsulta(lista,
                    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, CAST(:D1 AS DATE) AS DATA1, CAST(:D2 AS DATE) AS DATA2 "
                    "FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = 2 AND F.NFICHA = :NFICHA",
                    {{"NFICHA", nficha},
                     {"D1", *data1 ? Variant(std::string(data1)) : Variant()},
                     {"D2", *data2 ? Variant(std::string(data2)) : Variant()}});
      // What the form's list handling opened for the row.
      AbrePos(nficha);
      v.AbreESUS(2, nficha);
      // Leaves the complement open without a pending entry, so the launch itself decides between a
      // new one and the stored one.
      v.cdsESUS.Cancel();
    };
    Listas l;
    AbreConsulta(l.producao, "SELECT * FROM PRODUCAO WHERE CD_UNIDADE = -1", {});
    AbreConsulta(l.lista, "SELECT * FROM PROCEDESUS WHERE CD_UNIDADE = -1", {});
    TDadosPreparacao d = l.Dados();

    // A list that is open but has no row counts as nothing selected: the launch tells the user and
    // returns with Aberto false.
    CopiaConsulta(lista, "SELECT NFICHA FROM FICHAATENDIMENTO WHERE NFICHA = -1", {});
    EXPECT_FALSE(LancamentoESUS(lista, d).Aberto);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Nenhum registro foi selecionado!"}));

    struct Caso {
      const char* tipo;
      const char* data1;
      const char* data2;
      bool reenviar;
      const char* estado;
    } casos[] = {
        {"AI", "2031-07-21", "", true, "INC"},
        {"PRC", "", "2031-07-21", true, "ALT"},
        {"AI", "", "2031-07-21", false, "INC"},
        {"PRC", "", "", false, "ALT"},
    };
    // July is already closed in the tables during these cases, yet saving stays enabled, because
    // vBloquearCompFechada is still off.
    for (const Caso& k : casos) {
      linha(Ficha(k.tipo), k.data1, k.data2);
      const TLancamentoESUS r = LancamentoESUS(lista, d);
      EXPECT_TRUE(r.Aberto) << k.tipo;
      EXPECT_TRUE(r.SalvarHabilitado) << k.tipo;
      EXPECT_EQ(r.Reenviar, k.reenviar) << k.tipo << k.data1 << k.data2;
      EXPECT_EQ(r.Estado, k.estado) << k.tipo;
      // A new complement gets the default "1", while a stored one keeps its "13": the default must
      // not overwrite an existing value.
      EXPECT_EQ(T(v.cdsESUS, "ESUS_LOCAL"), std::string(k.estado) == "INC" ? "1" : "13") << k.tipo;
      v.cdsPos.Cancel();
      v.cdsESUS.Cancel();
    }
    // Tira() also empties the collected messages, so this covers what came after the "nothing
    // selected" case: the four ordinary launches show nothing.
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});

    // A closed competence: told, opened, saving refused.
    v.vBloquearCompFechada = true;
    linha(Ficha("AI"), "", "");
    TLancamentoESUS r = LancamentoESUS(lista, d);
    // The closed month does not stop the sheet from opening, so it can still be consulted; what is
    // refused is saving.
    EXPECT_TRUE(r.Aberto);
    EXPECT_FALSE(r.SalvarHabilitado);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"A competência a qual a data deste lançamento pertence já foi "
                                                     "fechada anteriormente.\rEsse atendimento não poderá ser alterado!"}));
    // Turned off again so that the last case fails for its own reason and its single message is
    // not mixed with the one about the closed month.
    v.vBloquearCompFechada = false;
    v.cdsPos.Cancel();
    v.cdsESUS.Cancel();

    // A failure on the way (the encounter is not open) is told.
    v.cdsPos.Close();
    r = LancamentoESUS(lista, d);
    EXPECT_FALSE(r.Aberto);
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"Impossivel alterar registro!"}));
  });
}
