// The glasses prescription of the eye consultation through a stand-in of its caller
// (which opens the sheet in cdsPos, its eye record in cdsOftalmo and cdsOculos, and
// shows the editor with Tag 1 or another): the refraction copied by the sign of the
// right eye, numbering per unit and year, the history's repetition, a refused save
// and a bad validity keeping the editor open, the eye record's own columns, and the
// print with the clock fixed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "consultation/eye/f_consulta_oculos.h"
#include "consultation/eye/f_repetir_receita_oculos.h"
#include "consultation/eye/u_dmi_oculos.h"
#include "consultation/eye/u_receita_oculos.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_grava_dados.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_oftalmo.h"
#include "model/u_classe_oculos.h"
#include "platform/core/clock.h"
#include "platform/db/query.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

using TRefracao = std::map<std::string, std::string>;

struct ReceitaOculos {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)};
  std::string u, outra;
  ReceitaOculos() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    outra = Um("SELECT FIRST 1 CD_UNIDADE FROM CADUNI WHERE CD_UNIDADE <> " + u + " ORDER BY CD_UNIDADE");
    // No prescription of the demo: every counter starts anew.
    Executa(m.dbs.main, "DELETE FROM OCULOS");
    Executa(m.dbs.main, "DELETE FROM PK WHERE TABELA STARTING WITH 'OCULOS-'");
    // João (1): an eye sheet of 2024 with a prescription, today's, one of next year
    // and one at another unit.
    Ficha(u, 9700, "2024-05-10");
    Ficha(u, 9701, "2025-03-20");
    Ficha(u, 9702, "2026-01-05");
    Ficha(outra, 9703, "2025-03-20");
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA, REC_OD_ESF) VALUES (" + u + ", 9700, '-1,25')");
    Executa(m.dbs.main, "INSERT INTO FICHAATENDIMENTO_OFTALMO (CD_UNIDADE, NFICHA) VALUES (" + u + ", 9701)");
    Executa(m.dbs.main,
            "INSERT INTO OCULOS (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, VALIDADE, L_OD_ESF, L_OE_ESF, L_OD_EIXO, "
            "P_OD_ESF, OBS, DATA) VALUES (" +
                u + ", 2024, 7, 9700, '2025-05-10', '-1,25', '-1,00', '90', NULL, 'LENTES ANTIRREFLEXO', '2024-05-10')");
  }
  void Ficha(const std::string& unidade, int nficha, const std::string& data) {
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
            "VALUES (" +
                unidade + ", " + std::to_string(nficha) + ", '" + data + "', '09:05', 1, '001', '0000001')");
  }
  // The caller: the sheet, its eye record with the refraction given, and a new
  // prescription (Tag 1) or the one of the key (Tag 2, in edit).
  void Abre(const std::string& unidade, int nficha, const TRefracao& refracao, int tag = 1, int receita = 0,
            int ano = 2025) {
    c->Run([&] {
      TdmVel& v = dmVel();
      auto abre = [&](TClientDataSet& cds, const std::string& sql) {
        cds.Close();
        cds.SetCommandText(sql);
        if (TParam* p = cds.Params.FindParam("CD_UNIDADE")) p->SetAsString(unidade);
        if (TParam* p = cds.Params.FindParam("NFICHA")) p->SetAsInteger(nficha);
        if (TParam* p = cds.Params.FindParam("ANO_RECEITA")) p->SetAsInteger(ano);
        if (TParam* p = cds.Params.FindParam("CD_RECEITA")) p->SetAsInteger(receita);
        cds.Open();
      };
      abre(v.cdsPos, TFichaatendimento.Get_SQL(2));
      abre(v.cdsOftalmo, TFichaatendimento_oftalmo.Get_SQL(2));
      if (v.cdsOftalmo.IsEmpty()) {
        v.cdsOftalmo.Append();
        v.cdsOftalmo.FieldByName("CD_UNIDADE").SetAsString(unidade);
        v.cdsOftalmo.FieldByName("NFICHA").SetAsInteger(nficha);
      } else {
        v.cdsOftalmo.Edit();
      }
      for (const auto& [campo, valor] : refracao) v.cdsOftalmo.FieldByName(campo).SetAsString(valor);
      v.cdsOftalmo.Post();
      abre(v.cdsOculos, TOculos.Get_SQL(tag == 1 ? 1 : 3));
      if (tag != 1) v.cdsOculos.Edit();
      AbreTela(TPedidoTela{"", "frmConsulta_Oculos", tag});
    });
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  int Logs(const std::string& tabela, const std::string& acao = "") {
    return std::stoi(Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = '" + tabela + "'" +
                                           (acao.empty() ? std::string() : " AND ACAO = '" + acao + "'"))
                         .front());
  }
  std::string Contador(const std::string& unidade, int ano) {
    std::string r;
    c->Run([&] { r = ContadorOculos(Variant(std::stoi(unidade)), Variant(ano)); });
    return r;
  }
};

const TRefracao kRefracao = {{"REC_OD_CIL", "-0,50"}, {"REC_OD_EIXO", "90"},  {"REC_OD_AD", "+2,50"},
                             {"REC_OE_CIL", "-0,25"}, {"REC_OE_EIXO", "180"}, {"REC_OE_AD", "+2,25"}};

TRefracao Com(TRefracao r, const std::string& od, const std::string& oe) {
  r["REC_OD_ESF"] = od;
  r["REC_OE_ESF"] = oe;
  return r;
}

}  // namespace

TEST(ReceitaOculos, TheRightEyesSignChoosesNearOrFarAndTheAdditionsAlwaysGoWithFar) {
  ReceitaOculos k;
  TestClient& c = *k.c;
  struct Caso {
    const char* od;
    const char* oe;
    bool perto;
  } casos[] = {{"+2,00", "+1,50", true},
               {"-1,50", "-0,75", false},
               {"2,00", "1,75", false},
               {"", "", false},
               {"-1,00", "+0,50", false}};
  for (const Caso& caso : casos) {
    k.Abre(k.u, 9701, Com(kRefracao, caso.od, caso.oe));
    ASSERT_EQ(c.TopForm(), "frmConsulta_Oculos") << caso.od;
    EXPECT_EQ(c.Text("frmConsulta_Oculos"), ".: Consultório - Receituário, óculos");
    EXPECT_EQ(c.Text("lblFicha"), ".: Ficha: 9701   Abertura: 20/03/2025 09:05");
    EXPECT_EQ(c.Text("dbeCODIGO_RECEITA"), "0000000-0000-0");
    const std::string sim = caso.perto ? "P_" : "L_", nao = caso.perto ? "L_" : "P_";
    const std::map<std::string, std::string> esperado = {{"OD_ESF", caso.od}, {"OD_CIL", "-0,50"}, {"OD_EIXO", "90"},
                                                         {"OE_ESF", caso.oe}, {"OE_CIL", "-0,25"}, {"OE_EIXO", "180"}};
    for (const auto& [v, valor] : esperado) {
      EXPECT_EQ(c.Text("dbe" + sim + v), valor) << caso.od << " " << sim << v;
      EXPECT_EQ(c.Text("dbe" + nao + v), "") << caso.od << " " << nao << v;
    }
    EXPECT_EQ(c.Text("dbeL_OD_AD"), "+2,50") << caso.od;
    EXPECT_EQ(c.Text("dbeL_OE_AD"), "+2,25") << caso.od;
    c.Click("btnCancelar");
    EXPECT_NE(c.TopForm(), "frmConsulta_Oculos");
  }
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM OCULOS WHERE NFICHA BETWEEN 9700 AND 9703"),
            "1");  // only the seeded one: Cancelar stores nothing
}

TEST(ReceitaOculos, NumberedPerUnitAndYearFromOneWithTheAuditRow) {
  ReceitaOculos k;
  TestClient& c = *k.c;
  auto salva = [&](const std::string& unidade, int ficha) {
    k.Abre(unidade, ficha, Com(kRefracao, "-1,00", "-1,00"));
    c.Click("btnSalvar");
    FechaMensagens(c);
    EXPECT_NE(c.TopForm(), "frmConsulta_Oculos") << unidade << " " << ficha;
  };
  salva(k.u, 9701);
  salva(k.u, 9701);
  salva(k.u, 9702);      // next year
  salva(k.outra, 9703);  // another unit
  EXPECT_EQ(k.Um("SELECT LIST(CD_UNIDADE || '-' || ANO_RECEITA || '-' || CD_RECEITA || '/' || NFICHA, ' ') FROM "
                 "(SELECT * FROM OCULOS WHERE NFICHA BETWEEN 9701 AND 9703 ORDER BY NFICHA, CD_RECEITA)"),
            k.u + "-2025-1/9701 " + k.u + "-2025-2/9701 " + k.u + "-2026-1/9702 " + k.outra + "-2025-1/9703");
  EXPECT_EQ(k.Um("SELECT ID FROM PK WHERE TABELA = '" + k.Contador(k.u, 2025) + "'"), "2");
  EXPECT_EQ(k.Contador("176745", 2024), "OCULOS-0176745-2024");
  EXPECT_EQ(k.Logs("OCULOS", "INCLUIU"), 4);
  // Reopened, it shows its code; Salvar without a change writes nothing.
  k.Abre(k.u, 9701, {}, 2, 2);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(c.Text("dbeCODIGO_RECEITA"), k.u + "-2025-2");
  EXPECT_EQ(c.Text("dbeL_OD_ESF"), "-1,00");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(k.Logs("OCULOS"), 4);
}

TEST(ReceitaOculos, RepetirCopiesTheLensesAndObsButKeepsKeySheetValidityAndDate) {
  ReceitaOculos k;
  TestClient& c = *k.c;
  k.Abre(k.u, 9701, Com(kRefracao, "+2,00", "+1,75"));
  c.Type("dbeVALIDADE", "30/06/2025");
  c.Run([] { frmConsulta_Oculos().mnHistoricoClick(); });
  ASSERT_EQ(c.TopForm(), "frmRepetir_Receita_Oculos");
  EXPECT_EQ(c.Text("frmRepetir_Receita_Oculos"), ".: Histórico de Receitas Óculos do Paciente");
  // The two eye sheets, oldest first, opened on the newest (without prescriptions).
  EXPECT_EQ(c.Text("lblRegistro"), "2/2");
  EXPECT_EQ(c.Text("dbeDATA"), "20/03/2025");
  EXPECT_EQ(c.RowCount("dbgReceitas"), 0);
  c.Key("frmRepetir_Receita_Oculos", 36);  // Home
  EXPECT_EQ(c.Text("lblRegistro"), "1/2");
  EXPECT_EQ(c.Text("dbeDATA"), "10/05/2024");
  ASSERT_EQ(c.RowCount("dbgReceitas"), 1);
  EXPECT_EQ(c.Cell("dbgReceitas", 0, "CODIGO_RECEITA"), k.u + "-2024-7");
  EXPECT_EQ(c.Text("dbmOBS"), "LENTES ANTIRREFLEXO");
  c.Key("frmRepetir_Receita_Oculos", 39);  // Right
  EXPECT_EQ(c.Text("lblRegistro"), "2/2");
  c.Key("frmRepetir_Receita_Oculos", 37);  // Left
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(c.Text("dbeL_OD_ESF"), "-1,25");
  EXPECT_EQ(c.Text("dbeL_OD_EIXO"), "90");
  EXPECT_EQ(c.Text("dbeP_OD_ESF"), "");  // the empty near value too
  EXPECT_EQ(c.Text("dbeL_OD_AD"), "");
  EXPECT_EQ(c.Text("dbmOBS"), "LENTES ANTIRREFLEXO");
  EXPECT_EQ(c.Text("dbeVALIDADE"), "30/06/2025");
  EXPECT_EQ(c.Text("dbeCODIGO_RECEITA"), "0000000-0000-0");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_EQ(k.Um("SELECT CD_UNIDADE || '|' || ANO_RECEITA || '|' || CD_RECEITA || '|' || NFICHA || '|' || VALIDADE || '|' "
                 "|| L_OD_ESF || '|' || COALESCE(P_OD_ESF, '-') || '|' || OBS || '|' || "
                 "IIF(DATA = DATE '2024-05-10' OR DATA IS NULL, 'nao', 'sim') FROM OCULOS WHERE NFICHA = 9701"),
            k.u + "|2025|1|9701|2025-06-30|-1,25|-|LENTES ANTIRREFLEXO|sim");
  // A patient without eye consultations: an empty list, and Repetir only closes.
  k.Abre(k.u, 9701, Com(kRefracao, "-3,00", "-3,00"));
  c.Run([] {
    TfrmRepetir_Receita_Oculos& h = frmRepetir_Receita_Oculos();
    h.Tag = 987654;
    h.ShowModal();
  });
  EXPECT_EQ(c.Text("lblRegistro"), "0/0");
  c.Click("btnRepetir");
  ASSERT_EQ(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(c.Text("dbeL_OD_ESF"), "-3,00");
  EXPECT_EQ(c.Text("dbmOBS"), "");
  c.Click("btnCancelar");
}

TEST(ReceitaOculos, ARefusedSaveAndABadValidityKeepTheEditorWithWhatWasTyped) {
  ReceitaOculos k;
  TestClient& c = *k.c;
  // The counter of 2025 gives 1, which the unit already has.
  Executa(k.m.dbs.main,
          "INSERT INTO OCULOS (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA) VALUES (" + k.u + ", 2025, 1, 9701)");
  k.Abre(k.u, 9701, Com(kRefracao, "-1,00", "-1,00"));
  c.Type("dbeVALIDADE", "31/02/2025");
  EXPECT_EQ(c.MessageText(), "Data inválida!");
  FechaMensagens(c);
  c.Type("dbeVALIDADE", "21/09/2025");
  c.Type("dbeL_OE_EIXO", "95");
  c.Click("btnSalvar");
  EXPECT_TRUE(c.HasMessage());
  FechaMensagens(c);
  ASSERT_EQ(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(c.Text("dbeL_OE_EIXO"), "95");
  EXPECT_EQ(c.Text("dbeVALIDADE"), "21/09/2025");
  EXPECT_EQ(k.Um("SELECT COUNT(*) FROM OCULOS WHERE NFICHA = 9701"), "1");
  Executa(k.m.dbs.main,
          "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('" + k.Contador(k.u, 2025) + "', 4) MATCHING (TABELA)");
  c.Click("btnSalvar");
  FechaMensagens(c);
  EXPECT_NE(c.TopForm(), "frmConsulta_Oculos");
  EXPECT_EQ(
      k.Um("SELECT CD_RECEITA || '|' || L_OE_EIXO || '|' || VALIDADE FROM OCULOS WHERE NFICHA = 9701 AND CD_RECEITA > 1"),
      "5|95|2025-09-21");
}

TEST(ReceitaOculos, TheEyeRecordKeepsColourVisionApartFromTheTonometryTypeWithAuditRows) {
  ReceitaOculos k;
  bool completo = false;
  k.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& o = v.cdsOftalmo;
    o.Close();
    o.SetCommandText(TFichaatendimento_oftalmo.Get_SQL(1));
    o.Open();
    o.Append();
    o.FieldByName("CD_UNIDADE").SetAsString(k.u);
    o.FieldByName("NFICHA").SetAsInteger(9702);
    o.FieldByName("TONO_FGL_TIPO").SetAsString("P");
    o.FieldByName("CORES_FLG_RESULTADO").SetAsString("R");
    o.FieldByName("BIO_OBS").SetAsString(std::string(1000, 'x'));
    o.Post();
    ASSERT_EQ(GravaDados({&o}), 0);
    o.Edit();
    o.FieldByName("CORES_FLG_RESULTADO").SetAsString("P");
    o.Post();
    ASSERT_EQ(GravaDados({&o}), 0);
    completo = true;
  });
  ASSERT_TRUE(completo);
  EXPECT_EQ(k.Um("SELECT TONO_FGL_TIPO || CORES_FLG_RESULTADO || CHAR_LENGTH(BIO_OBS) FROM FICHAATENDIMENTO_OFTALMO "
                 "WHERE NFICHA = 9702"),
            "PP1000");
  EXPECT_EQ(k.Logs("FICHAATENDIMENTO_OFTALMO", "INCLUIU"), 1);
  EXPECT_EQ(k.Logs("FICHAATENDIMENTO_OFTALMO", "ALTEROU"), 1);
  // The filled sheet's query still joins the record, both findings apart.
  std::string lido;
  k.c->Run([&] {
    auto& q = dm().cdsGet_Data;
    q.Close();
    q.SetCommandText(TFichaatendimento.Get_SQL(18));
    q.Params.ParamByName("CD_UNIDADE").SetAsString(k.u);
    q.Params.ParamByName("NFICHA").SetAsInteger(9702);
    q.Open();
    lido = q.FieldByName("TONO_FGL_TIPO").AsString() + q.FieldByName("CORES_FLG_RESULTADO").AsString();
    q.Close();
  });
  EXPECT_EQ(lido, "PP");
}

TEST(ReceitaOculos, ThePrintCarriesTheLensBlocksAndFallsBackOnTheBuiltInDesign) {
  ReceitaOculos k;
  TestClient& c = *k.c;
  Executa(k.m.dbs.main,
          "INSERT INTO OCULOS (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, VALIDADE, L_OD_ESF, L_OD_CIL, L_OD_EIXO, "
          "L_OE_ESF, L_OD_AD, L_OE_AD, P_OD_ESF, OBS, DATA) VALUES (" +
              k.u +
              ", 2025, 3, 9701, '2025-09-20', '-1,75', '-0,50', '85', '-1,50', '+2,00', '+2,25', '+0,25', "
              "'USO CONTÍNUO', '2025-03-20')");
  auto imprime = [&](bool comLista) {
    c.Run([&] {
      TdmConsulta& d = dmConsulta();
      d.cdsXOculos.Close();
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(TOculos.Get_SQL(2));
      dm().cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsString(k.u);
      dm().cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(comLista ? 9701 : 9702);
      dm().cdsGet_Data.OpenSetDataTo(d.cdsXOculos);
      dm().cdsGet_Data.Close();
      TdmiOculos& m = dmiOculos();
      m.Ficha = "9701";
      m.AnoReceita = "2025";
      m.CodigoReceita = "3";
      m.Imprimir();
    });
    FechaMensagens(c);
    return TextoUltimaImpressao(c);
  };
  // Nothing listed: nothing printed, nothing said.
  EXPECT_EQ(imprime(false), "");
  EXPECT_FALSE(c.HasMessage());
  const std::string t = imprime(true);
  const std::string unidade = k.Um("SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = " + k.u);
  for (const std::string& s :
       {unidade, std::string("Paciente:"), std::string("JOÃO BATISTA DOS SANTOS"), std::string("RECEITA:"), k.u + "-2025-3",
        std::string("20/03/2025"), std::string("20/09/2025"), std::string("LONGE"), std::string("PERTO"),
        std::string("Adição"), std::string("-1,75"), std::string("+2,25"), std::string("+0,25"), std::string("USO CONTÍNUO"),
        std::string("MARINA ALVES PEREIRA"), std::string("CRM"), std::string("Impresso em 21/03/2025 14:30:05"),
        std::string("Página 1 de 1")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // A stored layout prints; once it is gone the built-in design prints again.
  TSQLConnection con;
  con.DatabaseName = k.m.dbs.main;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &con;
  q.SetSQL(
      "INSERT INTO RELATORIO (NOME, DESCRICAO, ORIGEM, LAYOUT, FLG_PADRAO) VALUES ('OCULOS1', 'RECEITA DA REDE', "
      "'VEL_PRONTUARIO_OCULOS', :LAYOUT, 'S')");
  q.ParamByName("LAYOUT").SetValue(Variant::FromBlob(
      R"({"format": "velantrio-report", "version": 1, "name": "x", "title": "x", "pipeline": "Oculos",
      "bands": {"detail": {"height": 6, "items": [{"type": "label", "text": "RECEITA DA REDE", "x": 0, "y": 0, "width": 80, "height": 6}]}}})"));
  q.ExecSQL();
  EXPECT_NE(imprime(true).find("RECEITA DA REDE"), std::string::npos);
  Executa(k.m.dbs.main, "DELETE FROM RELATORIO WHERE NOME = 'OCULOS1'");
  const std::string depois = imprime(true);
  EXPECT_EQ(depois.find("RECEITA DA REDE"), std::string::npos) << depois;
  EXPECT_NE(depois.find("LONGE"), std::string::npos) << depois;
}

TEST(ReceitaOculos, ThePatientsGlassesTakeOnlyTheFilledValuesAndAlwaysTheSheetsDate) {
  ReceitaOculos k;
  std::string lido;
  k.c->Run([&] {
    TClientDataSet oftalmo(nullptr, "oftalmo"), paciente(nullptr, "paciente");
    const std::pair<std::string, Variant> ficha[] = {{"CD_UNIDADE", Variant(std::stoi(k.u))}, {"NFICHA", Variant(9700)}};
    dm().cdsGet_Data.OpenSetDataTo(TFichaatendimento_oftalmo.Get_SQL(2), ficha, oftalmo);
    oftalmo.Edit();
    oftalmo.FieldByName("REC_OD_AD").SetAsString("+2,00");
    oftalmo.FieldByName("REC_OE_ESF").SetAsString("  ");
    oftalmo.FieldByName("REC_OBS").SetAsString("BIFOCAL");
    oftalmo.Post();
    const std::pair<std::string, Variant> pac[] = {{"NMATRICULA", Variant(5)}};
    dm().cdsGet_Data.OpenSetDataTo("SELECT * FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA", pac, paciente);
    paciente.Edit();
    OculosDoPaciente(oftalmo, paciente, Variant::FromDate(EncodeDate(2025, 3, 20)));
    for (const char* c :
         {"OCULOS_OD_ESF", "OCULOS_OD_CIL", "OCULOS_OD_AD", "OCULOS_OE_ESF", "OCULOS_OE_AD", "OCULOS_OBS", "OCULOS_DATA"})
      lido += paciente.FieldByName(c).AsString() + "|";
  });
  // The demo's Raimundo wears -1,25 / -1,00 with +2,50: only the typed values change.
  EXPECT_EQ(lido, "-1,25|-0,50|+2,00|-1,00|+2,50|BIFOCAL|20/03/2025|");
}
