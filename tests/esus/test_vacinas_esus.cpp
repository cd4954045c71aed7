// The vaccination entries of the e-SUS complement: both add chains in the frame's
// and in the form's variant, the history of a checked dose (by unit and sheet
// number), the lists of the block and a row taken back, and the interactive check
// marking the sheet through the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "esus/fr_vacinas_esus.h"
#include "esus/u_vacinas_esus.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

#define FICHA_V(unidade, nficha, data, paciente)                                                              \
  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, " \
  "CD_MEDICO, CD_CARATER_ATEND, FLG_ESUS) VALUES (" #unidade ", " #nficha ", '" data "', '08:00', " #paciente \
  ", 0, "                                                                                                     \
  "'011', '002', '0000001', '01', 'N')"
// Sheet 9300 of patient 4 at the family-health unit; his earlier doses: the first
// pentavalent on sheet 9300 of the central unit (same number, another sheet), a
// booster (not checked) on 9301, and the second pentavalent of patient 8.
#define FIXTURE_VACINAS                                                                                         \
  FICHA_V(2, 9300, "2031-03-01", 4), FICHA_V(1, 9300, "2031-01-10", 4), FICHA_V(2, 9301, "2031-02-01", 4),      \
      FICHA_V(2, 9302, "2031-02-02", 8),                                                                        \
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) " \
      "VALUES (1, 9300, 42, 1, 1, '2031-01-10')",                                                               \
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) " \
      "VALUES (2, 9301, 104, 1, 9, '2031-02-01')",                                                              \
      "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) " \
      "VALUES (2, 9302, 42, 1, 2, '2031-02-02')"

struct SessaoVacinas : test::SessaoUnidade {
  SessaoVacinas() : test::SessaoUnidade({FIXTURE_VACINAS}) {}
};

void AbreFicha9300() {
  TdmVel& v = dmVel();
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9300}});
  v.AbreESUS(2, 9300);
  AbreConsulta(v.cdsFAVac, TFichaatendimento_vacina.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9300}});
}

TEscolhaVacina E(int codigo, const char* texto) { return TEscolhaVacina{codigo, texto, true}; }
const TEscolhaVacina kNada{};

TDoseAtual Penta(int estrategia, int dose) {
  return TDoseAtual{E(42, "PENTA - VACINA PENTAVALENTE"),
                    E(estrategia, "ROTINA"),
                    E(dose, "3ª DOSE"),
                    E(1, "POPULAÇÃO EM GERAL"),
                    E(1, "INTRAMUSCULAR"),
                    E(1, "DELTOIDE DIREITO"),
                    E(2, "FUNDAÇÃO DE VACINAS DO PLANALTO"),
                    " 00penta24088 "};
}

std::string LinhasVac(TClientDataSet& l) {
  std::string r;
  for (l.First(); !l.Eof(); l.Next())
    r += l.FieldByName("CD_VACINA").AsString() + "/" + l.FieldByName("CD_ESTRATEGIA").AsString() + "/" +
         l.FieldByName("CD_DOSE").AsString() + " ";
  return r;
}

}  // namespace

// The current tab's checks in order, a repeat of the row's key refused (it would
// fail the whole save), the same dose under another strategy allowed; the form adds
// the history check and the ten-row limit.
TEST(VacinasESUS, CurrentDoseChainsOfFrameAndForm) {
  SessaoVacinas s;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbreFicha9300();
    struct Caso {
      void (*muda)(TDoseAtual&);
      const char *mensagem, *foco;
    } casos[] = {
        {[](TDoseAtual& d) { d.Vacina = kNada; }, "Primeiro informe a vacina administrada!", "vacina"},
        {[](TDoseAtual& d) { d.Estrategia = E(0, "Informar Vacina"); }, "Primeiro informe a estratégia!", "estrategia"},
        {[](TDoseAtual& d) { d.Dose = kNada; }, "Primeiro informe a dose!", "dose"},
        {[](TDoseAtual& d) { d.Lote = "  "; }, "Primeiro informe um lote!", "lote"},
        {[](TDoseAtual& d) { d.Fabricante = kNada; }, "Primeiro informe o fabricante!", "fabricante"},
        {[](TDoseAtual& d) { d.Grupo = kNada; }, "Primeiro informe um grupo de atendimento!", "grupo"},
    };
    for (bool form : {false, true})
      for (const Caso& c : casos) {
        TDoseAtual d = Penta(1, 3);
        c.muda(d);
        auto r = IncluiDoseAtual(v.cdsFAVac, v.cdsPos, d, form);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(r->Foco, c.foco);
      }
    EXPECT_TRUE(v.cdsFAVac.IsEmpty());

    ASSERT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(1, 3), false));
    EXPECT_EQ(v.cdsFAVac.FieldByName("DE_LOTE").AsString(), "00penta24088");
    EXPECT_EQ(v.cdsFAVac.FieldByName("DE_VACINA").AsString(), "VACINA PENTAVALENTE");
    EXPECT_EQ(v.cdsFAVac.FieldByName("CD_FABRICANTE").AsInteger(), 2);
    EXPECT_EQ(v.cdsFAVac.FieldByName("DT_VACINA").AsDateTime(), EncodeDate(2031, 3, 1));
    auto r = IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(1, 3), false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Vacina/Dose repetida!");
    EXPECT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(2, 3), false));
    // A site left on its placeholder is not stored.
    TDoseAtual semLocal = Penta(1, 2);
    semLocal.Local = E(0, "Informar Via");
    EXPECT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, semLocal, false));
    EXPECT_TRUE(v.cdsFAVac.FieldByName("CD_LOCAL").IsNull());
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/1/3 42/2/3 42/1/2 ");

    // The form: the first dose he had on the central unit's sheet 9300.
    r = IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(1, 1), true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "O paciente já tomou essa dose da vacina em 10/01/2031");
    EXPECT_EQ(r->Icone, 2);
    EXPECT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(3, 3), true));
    for (int i = 0; v.cdsFAVac.RecordCount() < kMaximoVacinasFicha; ++i)
      ASSERT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(10 + i, 4), false));
    r = IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(4, 2), true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Só podem ser registradas até 10 vacinas por ficha!\rPara mais, registre uma nova");
    EXPECT_EQ(v.cdsFAVac.RecordCount(), kMaximoVacinasFicha);
  });
}

// A previous registration: strategy 0, the typed date; a vaccine and dose already in
// the list (of either kind) refused; the dose taken on another sheet refused with its
// date, the unit of the sheet counting; a dose not checked passes.
TEST(VacinasESUS, PreviousRegistrationAndHistory) {
  SessaoVacinas s;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbreFicha9300();
    EXPECT_EQ(DoseJaTomada(v.cdsPos, 42, 1), "10/01/2031");  // unit 1's sheet of the same number
    EXPECT_EQ(DoseJaTomada(v.cdsPos, 104, 9), "");           // a booster is not checked
    EXPECT_EQ(DoseJaTomada(v.cdsPos, 42, 2), "");            // another patient's

    TDoseAnterior d{E(42, "PENTA - VACINA PENTAVALENTE"), E(2, "2ª DOSE"), EncodeDate(2031, 2, 15), "L1", ""};
    auto r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Primeiro informe o fabricante!");
    ASSERT_FALSE(IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, true));  // optional in the form
    EXPECT_EQ(v.cdsFAVac.FieldByName("CD_ESTRATEGIA").AsInteger(), 0);
    EXPECT_EQ(v.cdsFAVac.FieldByName("DT_VACINA").AsDateTime(), EncodeDate(2031, 2, 15));
    r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Vacina/Dose repetida!");
    // A current dose of the same vaccine and dose is still allowed, a previous one after it not.
    ASSERT_FALSE(IncluiDoseAtual(v.cdsFAVac, v.cdsPos, Penta(1, 3), false));
    d.Dose = E(3, "3ª DOSE");
    r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Vacina/Dose repetida!");
    d.Dose = E(1, "1ª DOSE");
    r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "O paciente já tomou essa dose da vacina em 10/01/2031");
    EXPECT_EQ(r->Icone, 0);
    d.Data = 0;
    r = IncluiDoseAnterior(v.cdsFAVac, v.cdsPos, d, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagem, "Primeiro informe a data da administração da vacina!");
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/0/2 42/1/3 ");
  });
}

// The block's lists: strategies without 8, doses by their order, sites by route, the
// nine fixed doses of a vaccine without its own, the BCG box; a row taken back by a
// double click and one removed by Delete; the mark and the rows saved with the sheet.
TEST(VacinasESUS, BlockListsTakeBackAndSave) {
  SessaoVacinas s;
  test::Mensagens msgs;
  const std::string campanha = s.Um("SELECT DE_ESTRATEGIA FROM PNI_ESTRATEGIA WHERE CD_ESTRATEGIA = 2");
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbreFicha9300();
    TfraConsulta_Clinica_ESUS q(nullptr, "fmeESUS");
    TfraVacinas_ESUS& b = *q.fraVacinas;
    b.Prepara();
    // The sheet's boxes write the columns the export reads.
    for (const char* c : {"ESUS_PAC_GESTANTE", "FLG_VD_PUERPERA", "ESUS_PAC_ESPECIAL"}) {
      auto* k = q.Find<TDBCheckBox>(std::string("dbx") + c + "_V");
      ASSERT_TRUE(k) << c;
      EXPECT_EQ(k->DataField(), c);
    }
    EXPECT_EQ(b.dbxFLG_COM_HANSENISASE.DataField(), "FLG_PROB_HANSENISASE");
    EXPECT_EQ(b.cbEstrategia.Items(), std::vector<std::string>{"Informar Vacina"});
    b.btnIncluirVacinaClick();
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Primeiro informe a vacina administrada!"});
    b.cbVacina.SetText("PENTA - VACINA PENTAVALENTE");
    b.cbVacinaCloseUp();
    EXPECT_EQ(b.cbEstrategia.Items(), (std::vector<std::string>{"ROTINA", campanha}));
    EXPECT_EQ(b.cbDose.Items(), (std::vector<std::string>{"1ª DOSE", "2ª DOSE", "3ª DOSE"}));
    EXPECT_FALSE(b.dbxFLG_COM_HANSENISASE.Visible());
    b.cbDose.SetText("3ª DOSE");
    b.cbVia.SetText("INTRAMUSCULAR");
    b.cbViaCloseUp();
    ASSERT_FALSE(b.cbLocal.Items().empty());
    b.edLote.SetText("00PENTA24088");
    b.cmbFabricante.SetText("FUNDAÇÃO DE VACINAS DO PLANALTO");
    b.cbGrupo.SetText("POPULAÇÃO EM GERAL");
    b.btnIncluirVacinaClick();
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/1/3 ");
    EXPECT_EQ(b.cbDose.Items(), std::vector<std::string>{"Informar Estratégia"});

    b.cmbVacinaAnt.SetText("VOP - VACINA POLIOMIELITE ORAL");  // inactive: previous tab only
    b.cmbVacinaAntCloseUp();
    EXPECT_EQ(b.cmbDoseAnt.Items().size(), 9u);
    EXPECT_EQ(b.cmbDoseAnt.Text(), "1ª DOSE");
    b.cbVacina.SetText("BCG - VACINA BCG");
    b.cbVacinaCloseUp();
    EXPECT_TRUE(b.dbxFLG_COM_HANSENISASE.Visible());

    // The row comes back into the entry and leaves the list.
    v.cdsFAVac.First();
    b.dbgFV_VacinasDblClick();
    EXPECT_TRUE(v.cdsFAVac.IsEmpty());
    EXPECT_EQ(b.cbVacina.Text(), "PENTA - VACINA PENTAVALENTE");
    EXPECT_EQ(b.cbDose.Text(), "3ª DOSE");
    EXPECT_EQ(b.edLote.Text(), "00PENTA24088");
    EXPECT_EQ(b.cmbFabricante.Text(), "FUNDAÇÃO DE VACINAS DO PLANALTO");
    b.btnIncluirVacinaClick();
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/1/3 ");
    b.cmbVacinaAnt.SetText("HB - VACINA HEPATITE B RECOMBINANTE");
    b.cmbVacinaAntCloseUp();
    b.edDataAnt.SetDate(EncodeDate(2030, 9, 1));
    b.edFabricanteAnt.SetText("FUNDAÇÃO DE VACINAS DO PLANALTO");
    b.btnIncluirVacinaAntClick();
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{});
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/1/3 9/0/1 ");
    int del = vk::Delete;
    b.dbgFV_VacinasKeyDown(del);
    EXPECT_EQ(LinhasVac(v.cdsFAVac), "42/1/3 ");

    // Complete: the interactive check marks "S" and says so.
    EditaRegistro(v.cdsESUS);
    v.cdsESUS.FieldByName("ESUS_LOCAL").SetAsString("1");
    q.VerificaCamposESUS();
    EXPECT_EQ(v.cdsPos.FieldByName("FLG_ESUS").AsString(), "S");
    EXPECT_EQ(msgs.Tira(),
              std::vector<std::string>{"Todos os campos obrigatórios do complemento ESUS foram devidamente preenchidos!"});
    PostaRegistro(v.cdsESUS);
    PostaRegistro(v.cdsPos);
    ASSERT_EQ(GravaDados({&v.cdsPos, &v.cdsESUS, &v.cdsFAVac}), 0);
    b.dbgFV_VacinasKeyDown(del);
    EXPECT_THROW(q.VerificaCamposESUS(), EAbort);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Informe pelo menos uma vacina!"});
    EXPECT_EQ(v.cdsPos.FieldByName("FLG_ESUS").AsString(), "N");
  });
  EXPECT_EQ(s.Um("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9300"), "S");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = 2 AND NFICHA = 9300"), "1");
}
