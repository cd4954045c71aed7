// The appointment saves of the shared data module: keys and users, the booked count
// of the blocks kept in the save, the guide and waiting-list entry that follow the
// appointment, the refusals, and two sessions booking the last place at once.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "data/u_grava_dados.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_agenda.h"
#include "model/u_classe_agendaserv.h"
#include "platform/core/datetime.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

using test::Coluna;
using test::Executa;
using test::Mensagens;
using R = TdmVel::TGravacaoAgenda;

// Blocks of the general practitioner at the family-health unit in May 2031: the
// 12th has a morning (2 places) and an afternoon (3 places), the 13th one place.
const std::initializer_list<const char*> kBlocos = {
    "UPDATE DADOSMUNICIPIOS SET ID_STATUS_GUIA_AGENDADA = 2",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, '0000001', '001', 1, '2031-05-12', '08:00', '10:00', 2, 0)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, '0000001', '001', 1, '2031-05-12', '13:00', '15:00', 3, 0)",
    "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS)"
    " VALUES (2, '0000001', '001', 1, '2031-05-13', '08:00', '12:00', 1)",
    "INSERT INTO AGENDASERV_VAGAS (CD_UNIDADE, CD_MEDICO, CD_SERVICO, DATA, HR_INI, HR_FIM, QTD_VAGAS, QTD_AGENDADA)"
    " VALUES (2, '0000002', 1, '2031-05-12', '08:00', '10:00', 1, 0)",
    "CREATE EXCEPTION GUIA_BLOQUEADA 'guia bloqueada'",
    "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, ID_ENCA_STATUS) VALUES (77, 3, 1)",
    "CREATE TRIGGER GUIA_BLOQUEIO FOR ENCAMINHAMENTO BEFORE UPDATE AS BEGIN "
    "IF (NEW.ID_GUIA_ENCA = 77) THEN EXCEPTION GUIA_BLOQUEADA; END",
};

struct Sessao : test::SessaoUnidade {
  Sessao() : SessaoUnidade(kBlocos) {}
  std::string Qtd(const char* data, const char* hora) {
    return Um(std::string("SELECT QTD_AGENDADA FROM AGENDA_VAGAS WHERE CD_MEDICO = '0000001' AND DATA = '") + data +
              "' AND HR_INI = '" + hora + "'");
  }
  std::string Guia(int id) {
    return Um(
        "SELECT COALESCE(ID_ENCA_STATUS, 0) || '|' || COALESCE(DATA_AGENDADA, '-') || '|' || "
        "COALESCE(SUBSTRING(CAST(HORA_AGENDADA AS VARCHAR(13)) FROM 1 FOR 8), '-') || '|' || COALESCE(MEDICO_AGENDADO, '-') FROM ENCAMINHAMENTO WHERE "
        "ID_GUIA_ENCA = " +
        std::to_string(id));
  }
  int Auditoria(const char* tabela) {
    return std::stoi(Coluna(m.dbs.log, std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + tabela + "'").front());
  }
};

TClientDataSet& Agenda() {
  TClientDataSet& a = dmVel().cdsAgeCon;
  if (!a.Active()) test::AbreCom(a, TAgenda.Get_SQL(1));
  return a;
}

// A new consultation of the general practitioner, type 1, at the unit of the session.
void Nova(int paciente, const char* data, const char* hora, int guia = 0, int espera = 0) {
  TClientDataSet& a = Agenda();
  a.Append();
  a.FieldByName("CD_UNIDADE").SetAsInteger(2);
  a.FieldByName("NMATRICULA").SetAsInteger(paciente);
  a.FieldByName("CD_MEDICO").SetAsString("0000001");
  a.FieldByName("CD_ESPEC").SetAsString("001");
  a.FieldByName("CD_TIPO_VAGA").SetAsInteger(1);
  a.FieldByName("DATARETORNO").SetAsString(data);
  a.FieldByName("HORA").SetAsString(hora);
  if (guia) a.FieldByName("ID_GUIA_ENCA").SetAsInteger(guia);
  if (espera) a.FieldByName("ID_ESPERA").SetAsInteger(espera);
  a.Post();
}

}  // namespace

TEST(RegrasAgenda, SavesKeepTheBlockCountsTheGuideAndTheWaitingList) {
  Sessao s;
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    const int log0 = s.Auditoria("AGENDA");
    // Insert from a guide: key, users, block count, the guide marked.
    Nova(3, "12/05/2031", "08:00", 2);
    EXPECT_EQ(Agenda().FieldByName("CD_USUARIO_INC").AsInteger(), 2);
    EXPECT_FALSE(Agenda().FieldByName("DATAAGEND").IsNull());
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada) << testing::PrintToString(msgs.textos);
    const std::string cd = Agenda().FieldByName("CD_AGENDA").AsString();
    EXPECT_NE(cd, "0");
    EXPECT_EQ(s.Um("SELECT CD_USUARIO_INC FROM AGENDA WHERE CD_AGENDA = " + cd), "2");
    EXPECT_EQ(s.Qtd("2031-05-12", "08:00"), "1");
    EXPECT_EQ(s.Guia(2), "2|2031-05-12|08:00:00|MARINA ALVES PEREIRA");
    // Insert from the waiting list.
    Nova(4, "12/05/2031", "09:00", 0, 2);
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    const std::string cd2 = Agenda().FieldByName("CD_AGENDA").AsString();
    EXPECT_EQ(s.Qtd("2031-05-12", "08:00"), "2");
    EXPECT_EQ(s.Um("SELECT FLG_AGENDOU FROM ESPERA WHERE ID_ESPERA = 2"), "S");
    // A move to the afternoon block recounts both blocks and takes the guide along.
    ASSERT_TRUE(Agenda().Locate("CD_AGENDA", Variant(std::stoi(cd))));
    Agenda().Edit();
    Agenda().FieldByName("HORA").SetAsString("13:30");
    Agenda().Post();
    EXPECT_EQ(Agenda().FieldByName("CD_USUARIO_ALT").AsInteger(), 2);
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    EXPECT_EQ(s.Qtd("2031-05-12", "08:00"), "1");
    EXPECT_EQ(s.Qtd("2031-05-12", "13:00"), "1");
    EXPECT_EQ(s.Guia(2), "2|2031-05-12|13:30:00|MARINA ALVES PEREIRA");
    // Another professional on the guide's appointment.
    Agenda().Edit();
    Agenda().FieldByName("CD_MEDICO").SetAsString("0000003");
    Agenda().Post();
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    EXPECT_EQ(s.Qtd("2031-05-12", "13:00"), "0");
    EXPECT_EQ(s.Guia(2), "2|2031-05-12|13:30:00|PAULO HENRIQUE CASTRO");
    // Deleting gives the waiting-list entry back and frees the place.
    ASSERT_TRUE(Agenda().Locate("CD_AGENDA", Variant(std::stoi(cd2))));
    Agenda().Delete();
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    EXPECT_EQ(s.Qtd("2031-05-12", "08:00"), "0");
    EXPECT_EQ(s.Um("SELECT COALESCE(FLG_AGENDOU, '-') FROM ESPERA WHERE ID_ESPERA = 2"), "-");
    // Deleting the guide's appointment clears the guide.
    ASSERT_TRUE(Agenda().Locate("CD_AGENDA", Variant(std::stoi(cd))));
    Agenda().Delete();
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    EXPECT_EQ(s.Guia(2), "0|-|-|-");
    EXPECT_EQ(s.Auditoria("AGENDA"), log0 + 6);
    EXPECT_TRUE(msgs.Tira().empty());

    // A guide that cannot be written fails the whole save.
    Nova(3, "12/05/2031", "08:30", 77);
    EXPECT_EQ(v.GravaAgendamentos({&Agenda()}), R::Falhou);
    EXPECT_FALSE(msgs.Tira().empty());
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDA WHERE DATARETORNO = '2031-05-12'"), "0");
    EXPECT_EQ(s.Qtd("2031-05-12", "08:00"), "0");
    EXPECT_EQ(s.Auditoria("AGENDA"), log0 + 6);
    Agenda().CancelUpdates();

    // The 13th has one place: the second booking is refused and stores nothing.
    Nova(3, "13/05/2031", "08:00");
    ASSERT_EQ(v.GravaAgendamentos({&Agenda()}), R::Gravada);
    Nova(4, "13/05/2031", "09:00");
    EXPECT_EQ(v.GravaAgendamentos({&Agenda()}), R::SemVagas);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{TdmVel::kVagasEsgotadas});
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDA WHERE DATARETORNO = '2031-05-13'"), "1");
    EXPECT_EQ(s.Qtd("2031-05-13", "08:00"), "1");
    Agenda().CancelUpdates();
    // A day without blocks has no place.
    Nova(4, "14/05/2031", "09:00");
    EXPECT_EQ(v.GravaAgendamentos({&Agenda()}), R::SemVagas);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{TdmVel::kVagasEsgotadas});
    Agenda().CancelUpdates();

    // Services: the same count on their blocks; the last place taken refuses the next.
    TClientDataSet& e = test::AbreCom(v.cdsAgeExa, TAgendaServ.Get_SQL(1));
    for (int paciente : {3, 4}) {
      e.Append();
      EXPECT_EQ(e.FieldByName("FLG_REALIZOU").AsString(), "N");
      EXPECT_EQ(e.FieldByName("CD_UNIDADE").AsInteger(), 2);
      e.FieldByName("NMATRICULA").SetAsInteger(paciente);
      e.FieldByName("CD_MEDICO").SetAsString("0000002");
      e.FieldByName("CD_SERVICO").SetAsInteger(1);
      e.FieldByName("DATAEXAME").SetAsString("12/05/2031");
      e.FieldByName("HORA").SetAsString("08:30");
      e.Post();
      EXPECT_EQ(v.GravaAgendamentos({&e}), paciente == 3 ? R::Gravada : R::SemVagas);
    }
    EXPECT_EQ(s.Um("SELECT QTD_AGENDADA FROM AGENDASERV_VAGAS WHERE CD_MEDICO = '0000002' AND DATA = '2031-05-12'"), "1");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDASERV WHERE DATAEXAME = '2031-05-12'"), "1");
    msgs.Tira();
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// An inactive or deceased patient is refused at the post; a patient of another
// municipality by the patient code, as the administrator, the unit and then the
// municipality say.
TEST(RegrasAgenda, PatientsRefusedAtThePostAndByMunicipality) {
  Sessao s;
  Executa(s.m.dbs.main, "UPDATE CADSOCIAL SET CD_MUNICIPIO = '3100104' WHERE NMATRICULA = 5");
  Mensagens msgs;
  bool completo = false;
  s.c->Run([&] {
    for (int paciente : {124, 110}) {
      TClientDataSet& a = Agenda();
      a.Append();
      a.FieldByName("NMATRICULA").SetAsInteger(paciente);
      a.FieldByName("HORA").SetAsString("08:00");
      EXPECT_ANY_THROW(a.Post()) << paciente;
      EXPECT_EQ(msgs.Tira().back(), paciente == 124 ? "Paciente INATIVO! A operação será cancelada!"
                                                    : "Paciente FALECIDO! A operação será cancelada!");
      a.Cancel();
    }
    struct Caso {
      const char* adm;
      const char* unidade;
      const char* municipio;
      bool bloqueia;
    };
    for (Caso k : {Caso{"N", "S", "N", true}, Caso{"N", "N", "S", false}, Caso{"N", "", "S", true},
                   Caso{"N", "", "N", false}, Caso{"S", "S", "S", false}}) {
      SCOPED_TRACE(std::string(k.adm) + k.unidade + k.municipio);
      uMM().US_Adm_Consorcio = k.adm;
      dm().cdsUA.Edit();
      dm().cdsUA.FieldByName("FLG_BLOQUEAR_AGENDA_MUNICIPIO").SetAsString(k.unidade);
      dm().cdsUA.Post();
      Executa(s.m.dbs.main, std::string("UPDATE DADOSMUNICIPIOS SET FLG_BLOQUEAR_MUNICIPIO_AGENDA = '") + k.municipio + "'");
      TClientDataSet& a = dmVel().cdsAgeCon;
      a.Close();
      Agenda().Append();
      if (k.bloqueia) EXPECT_ANY_THROW(a.FieldByName("NMATRICULA").SetAsInteger(5));
      else EXPECT_NO_THROW(a.FieldByName("NMATRICULA").SetAsInteger(5));
      std::vector<std::string> m = msgs.Tira();
      EXPECT_EQ(!m.empty() && m.back() == "Este paciente pertence a outro município! Verifique no cadastro...", k.bloqueia);
      a.Cancel();
    }
    completo = true;
  });
  EXPECT_TRUE(completo) << "the steps stopped early";
}

// Two sessions book the last place of one block at the same moment: one
// appointment is stored, the count equals the places, and the other session is
// told there is no place, with nothing of its save stored.
TEST(RegrasAgenda, TwoSessionsBookingTheLastPlaceStoreOne) {
  Sessao s;
  auto c2 = s.m.Abre(2);
  for (int r = 0; r < c2->RowCount("dbgUnidades"); ++r)
    if (c2->Cell("dbgUnidades", r, "NOMEFANTASIA") == "ESF VILA NOVA") c2->SelectRow("dbgUnidades", r);
  c2->Click("btnok");
  Mensagens msgs;
  for (TestClient* c : {s.c.get(), c2.get()})
    c->Run([&, paciente = c == s.c.get() ? 3 : 4] { Nova(paciente, "13/05/2031", "08:00"); });
  std::latch juntos(2);
  std::vector<R> resultados(2);
  std::vector<std::thread> ts;
  int i = 0;
  for (TestClient* c : {s.c.get(), c2.get()}) {
    ts.emplace_back([&, c, i] {
      c->Run([&] {
        juntos.arrive_and_wait();
        resultados[i] = dmVel().GravaAgendamentos({&Agenda()});
      });
    });
    ++i;
  }
  for (auto& t : ts) t.join();
  EXPECT_EQ((resultados[0] == R::Gravada) + (resultados[1] == R::Gravada), 1);
  EXPECT_EQ((resultados[0] == R::SemVagas) + (resultados[1] == R::SemVagas), 1);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM AGENDA WHERE DATARETORNO = '2031-05-13'"), "1");
  EXPECT_EQ(s.Qtd("2031-05-13", "08:00"), "1");
  EXPECT_EQ(msgs.Tira(), std::vector<std::string>{TdmVel::kVagasEsgotadas});
}
