// A detail's double click on the panel: the checks before a sheet opens (none there,
// another unit's, an exported one answered No), the e-SUS form opened in its editing
// mode on the sheet, and the patient's row evaluated again with indicator 1's own
// counts although indicator 2 was computed last, stored again on closing; a child of
// indicator 5 evaluated again with her own doses. Indicator 1 computed after 4 reads
// its own lists, and a stored result of 4 loads with its tab's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_motivo.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"
#include "platform/db/data_packet_stream.h"
#include "platform/ui/messagebox.h"

using namespace vel;

namespace {

constexpr const char* kExportada =
    "Esta ficha já foi exportada para o ESUS e a sua alteração NÃO deve atualizar a ficha importada no mesmo!\n\n"
    "Considere lançar uma nova ficha com as alterações.\n\nDeseja visualizar/alterar mesmo assim?";

int LinhaDaGrade(TestClient& c, const std::string& grade, const std::string& campo, const std::string& valor) {
  for (int i = 0; i < c.RowCount(grade); ++i)
    if (c.Cell(grade, i, campo) == valor) return i;
  return -1;
}

// The panel opened, counting every sheet, exported or not.
void AbrePainel(TestClient& c) {
  c.Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
  c.Check("chSomenteExportados", false);
}

TEST(NavegacaoIndicadores, DetailDoubleClickChecksOpensTheSheetAndEvaluatesThePatientAgain) {
  // The e-SUS form is opened with the right to change a sheet.
  struct {
    test::Modulo m;
    std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "2");
  } s;
  TestClock relogio(StrToDate(test::Um(s.m.dbs, "SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  std::vector<std::string> vistos;
  // The form stands in for the user: it adds a sixth prenatal sheet to the patient.
  RegistraTela("frmESUS_Atendimentos", [&](TPedidoTela& p) {
    vistos.push_back(std::to_string(p.Tag) + " edNFicha=" + p.Valor("edNFicha").AsString() +
                     " cdsPos=" + dmVel().cdsPos.FieldByName("NFICHA").AsString());
    test::Executa(s.m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                  "CD_ESPEC, CD_MEDICO, FLG_ESUS, FLG_GESTANTE) SELECT 2, 91949, DATA - 20, HORA, NMATRICULA, IDADE, "
                  "CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS, FLG_GESTANTE FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 "
                  "AND NFICHA = 1944");
    test::Executa(s.m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO, "
                  "FLG_PROB_PRENATAL) SELECT 2, 91949, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO, FLG_PROB_PRENATAL FROM "
                  "FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 1944");
    p.Resultado.ModalResult = mrOk;
  });
  AbrePainel(*s.c);
  s.c->Click("pnl1");
  const std::string antes = s.c->Text("edI1_Numerador");
  // The work lists now hold indicator 2's counts.
  s.c->Click("pnl2");
  s.c->Click("pnl1");
  const int linha = LinhaDaGrade(*s.c, "dbgI1_Mestre", "NMATRICULA", "6227");
  ASSERT_GE(linha, 0);
  s.c->SelectRow("dbgI1_Mestre", linha);
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", linha, "QTD_CONSULTAS"), "5");
  ASSERT_EQ(s.c->RowCount("dbgI1_Detalhe"), 5);

  auto reabreDetalhe = [&](const std::string& sql) {
    s.c->Run([&] {
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(sql);
      dm().cdsGet_Data.OpenSetDataTo(dmInd().cdsI1_Detalhe);
    });
  };
  struct Caso {
    const char* nome;
    const char* detalhe;  // empty: the detail is closed
    const char* mensagem;
  } casos[] = {
      {"no sheet", "", "Primeiro localize a ficha de atendimento!"},
      {"another unit",
       "SELECT CAST(1 AS INTEGER) AS CD_UNIDADE, CAST(1944 AS INTEGER) AS NFICHA, CAST(NULL AS DATE) AS DATA1 FROM "
       "RDB$DATABASE",
       "Este atendimento pertence a outra unidade!"},
      {"exported, answered No",
       "SELECT CAST(2 AS INTEGER) AS CD_UNIDADE, CAST(1944 AS INTEGER) AS NFICHA, CURRENT_DATE AS DATA1 FROM "
       "RDB$DATABASE",
       kExportada},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    if (*k.detalhe) reabreDetalhe(k.detalhe);
    else s.c->Run([] { dmInd().cdsI1_Detalhe.Close(); });
    if (k.mensagem == kExportada) s.c->AnswerNext(mrNo);
    s.c->DblClick("dbgI1_Detalhe");
    ASSERT_FALSE(s.c->Messages().empty());
    EXPECT_EQ(s.c->Messages().back(), k.mensagem);
    test::FechaMensagens(*s.c);
    EXPECT_TRUE(vistos.empty());
    bool alterado = true;
    s.c->Run([&] { alterado = frmESUS_Painel_Indicadores().I1_Alterado; });
    EXPECT_FALSE(alterado);
  }
  EXPECT_EQ(s.c->Text("edI1_Numerador"), antes);

  // The patient's own detail again; her sheets were exported: answered Yes.
  s.c->SelectRow("dbgI1_Mestre", linha == 0 ? 1 : 0);
  s.c->SelectRow("dbgI1_Mestre", linha);
  int ficha = -1;
  s.c->Run([&] {
    TClientDataSet& d = dmInd().cdsI1_Detalhe;
    if (d.Locate("NFICHA", Variant(1944))) ficha = d.RecNo() - 1;
  });
  ASSERT_GE(ficha, 0);
  s.c->SelectRow("dbgI1_Detalhe", ficha);
  s.c->AnswerNext(mrYes);
  s.c->DblClick("dbgI1_Detalhe");
  test::FechaMensagens(*s.c);
  EXPECT_EQ(vistos, (std::vector<std::string>{"3 edNFicha=1944 cdsPos=1944"}));
  const int depois = LinhaDaGrade(*s.c, "dbgI1_Mestre", "NMATRICULA", "6227");
  ASSERT_GE(depois, 0);
  EXPECT_EQ(s.c->Cell("dbgI1_Mestre", depois, "QTD_CONSULTAS"), "6");
  // The detail is read again: the new sheet is listed.
  EXPECT_EQ(s.c->RowCount("dbgI1_Detalhe"), 6);
  bool alterado = false;
  std::string comando;
  s.c->Run([&] {
    alterado = frmESUS_Painel_Indicadores().I1_Alterado;
    comando = frmESUS_Painel_Indicadores().Comando;
  });
  EXPECT_TRUE(alterado);
  // Her counts alone were read again.
  EXPECT_NE(comando.find("(F.NMATRICULA = 6227)"), std::string::npos) << comando;

  // Closing stores the changed indicator again, with the patient's new count.
  s.c->CloseForm("frmESUS_Painel_Indicadores");
  s.c->Run([&] {
    dm().cdsGet_Data.Close();
    dm().cdsGet_Data.SetCommandText("SELECT ARQUIVO FROM ARQUIVOS_PREVINE WHERE ARQ_NOME LIKE 'Q_-____-I1-CACHE.XML'");
    dm().cdsGet_Data.Open();
    TClientDataSet lido(nullptr, "cdsLido");
    LoadDataPacket(lido, dm().cdsGet_Data.FieldByName("ARQUIVO").Value().View());
    dm().cdsGet_Data.Close();
    ASSERT_TRUE(lido.Locate("NMATRICULA", Variant(6227)));
    EXPECT_EQ(lido.FieldByName("QTD_CONSULTAS").AsString(), "6");
  });
}

// A tile click shows its start and then its duration; a computed tile only shows its
// tab. The export box resets the tiles, the filters and the tabs.
TEST(NavegacaoIndicadores, TileClicksShowTheirTimesAndThePeriodChangeResetsThePanel) {
  test::SessaoUnidade s;
  TestClock relogio(StrToDate(s.Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  AbrePainel(*s.c);
  const size_t antes = s.c->Received().size();
  s.c->Click("pnl1");
  bool inicio = false;
  for (size_t i = antes; i < s.c->Received().size(); ++i)
    inicio = inicio || s.c->Received()[i].find("\"10:00:00\"") != std::string::npos;
  EXPECT_TRUE(inicio);
  EXPECT_EQ(s.c->Text("lblIntervalo"), "I1: 00:00:00");
  const std::string tile = s.c->Text("pnl1");
  // Computed already: no statement runs, the tab comes forward.
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    f.Comando.clear();
    f.pgcDetalhes.SetActivePage(&f.tsPainel);
    dmInd().cdsI1.SetFilter("QTD_CONTAR = 1");
    dmInd().cdsI1.SetFiltered(true);
  });
  AdvanceTestClock(1.0 / 86400 * 97);
  s.c->Click("pnl1");
  std::string comando, frente;
  s.c->Run([&] {
    comando = frmESUS_Painel_Indicadores().Comando;
    frente = frmESUS_Painel_Indicadores().pgcDetalhes.ActivePage()->Name();
  });
  EXPECT_EQ(comando, "");
  EXPECT_EQ(frente, "tsI1");
  EXPECT_EQ(s.c->Text("lblIntervalo"), "I1: 00:00:00");
  EXPECT_EQ(s.c->Text("pnl1"), tile);

  s.c->Check("chSomenteExportados", true);
  EXPECT_EQ(s.c->Text("pnl1"), "Calcular     ");
  bool aberto = true, filtrado = true, aba = true;
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    aberto = dmInd().cdsI1.Active() || dmInd().cdsGestantes.Active() || dmInd().cdsContAux1.Active();
    filtrado = dmInd().cdsI1.Filtered() || !dmInd().cdsI1.Filter().empty();
    aba = f.Aba(1).ts.TabVisible();
    frente = f.pgcDetalhes.ActivePage()->Name();
  });
  EXPECT_FALSE(aberto);
  EXPECT_FALSE(filtrado);
  EXPECT_FALSE(aba);
  EXPECT_EQ(frente, "tsPainel");
}

// A master's double click on indicator 6 or 7 shows the patient's reasons on that
// indicator's page, read from three years back; an empty list does nothing.
TEST(NavegacaoIndicadores, MasterDoubleClickShowsTheDenominatorReasons) {
  test::SessaoUnidade s;
  TestClock relogio(StrToDate(s.Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  s.c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
  for (int n : {6, 7}) {
    SCOPED_TRACE(n);
    const std::string grade = "dbgI" + std::to_string(n) + "_Mestre";
    auto carrega = [&](const char* onde) {
      s.c->Run([&] {
        dm().cdsGet_Data.Close();
        dm().cdsGet_Data.SetCommandText(
            "SELECT NMATRICULA, NOME, CAST(1 AS INTEGER) AS QTD_HIPERTENSOS, CAST(1 AS INTEGER) AS QTD_DIABETICOS, "
            "CAST(0 AS INTEGER) AS QTD_CONTAR FROM CADSOCIAL WHERE " +
            std::string(onde));
        dm().cdsGet_Data.OpenSetDataTo(*dmInd().Mestre(n));
      });
    };
    carrega("NMATRICULA = -1");
    s.c->DblClick(grade);
    EXPECT_EQ(s.c->TopForm(), "frmESUS_Painel_Indicadores");
    carrega("NMATRICULA = 6212");
    s.c->DblClick(grade);
    ASSERT_EQ(s.c->TopForm(), "frmIndicadores_Motivo");
    std::string comando, esperado, frente;
    int linhas = -1;
    bool ts6 = false, ts7 = false;
    s.c->Run([&] {
      TdmInd& d = dmInd();
      comando = frmESUS_Painel_Indicadores().Comando;
      esperado = TIndicadores::Motivo(n, d.Ano, "6212", d.DataDe, d.DataAte, d.DataDesde3);
      TfrmIndicadores_Motivo& f = frmIndicadores_Motivo();
      linhas = (n == 6 ? f.cdsI6 : f.cdsI7).RecordCount();
      ts6 = f.tsI6.TabVisible();
      ts7 = f.tsI7.TabVisible();
      frente = f.pgcIndicador.ActivePage()->Name();
    });
    EXPECT_EQ(comando, esperado);
    EXPECT_GT(linhas, 0);
    EXPECT_EQ(ts6, n == 6);
    EXPECT_EQ(ts7, n == 7);
    EXPECT_EQ(frente, "tsI" + std::to_string(n));
    s.c->CloseForm("frmIndicadores_Motivo");
  }
}

// Indicator 4 leaves its own last attendances and population parts behind: indicator 1
// computed after it must read its own, as when computed alone; both tabs keep their rows.
TEST(NavegacaoIndicadores, IndicatorOneAfterFourReadsItsOwnListsAndFourLoadsStoredWithItsLists) {
  test::SessaoUnidade s;
  TestClock relogio(StrToDate(s.Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  AbrePainel(*s.c);
  // What each row of an indicator holds of its evaluation and its links.
  auto linhas = [&](int n) {
    std::map<int64_t, std::string> r;
    s.c->Run([&] {
      TClientDataSet& m = *dmInd().Mestre(n);
      for (m.First(); !m.Eof(); m.Next()) {
        std::string v;
        for (const char* campo : {"FLG_OK", "DE_PLANO", "NM_UNIDADE_FA", "NM_MEDICO_FA", "INE_MEDICO_FA", "NM_UNIDADE"})
          v += m.FieldByName(campo).AsString() + "|";
        if (TField* ine = m.FindField("INE_PREDOMINANTE")) v += ine->AsString();
        r[m.FieldByName("NMATRICULA").AsLargeInt()] = v;
      }
    });
    return r;
  };
  auto ultimas = [&](int n) { return s.c->Items("cbI" + std::to_string(n) + "_Filtro_Unidade_FA"); };
  s.c->Click("pnl4");
  const auto quatro = linhas(4);
  const auto listas4 = ultimas(4);
  ASSERT_EQ(quatro.count(6242), 1u);
  EXPECT_NE(std::find(listas4.begin(), listas4.end(), "ESF VILA NOVA"), listas4.end());
  s.c->Click("pnl1");
  const auto depois = linhas(1);
  const auto listas1 = ultimas(1);
  ASSERT_EQ(depois.count(6227), 1u);
  EXPECT_EQ(linhas(4), quatro);

  // Stored, both load again at a period change: indicator 4 with its tab's lists.
  s.c->Check("chSomenteExportados", true);
  s.c->Check("chSomenteExportados", false);
  EXPECT_EQ(linhas(4), quatro);
  EXPECT_EQ(ultimas(4), listas4);
  EXPECT_EQ(linhas(1), depois);

  // Indicator 1 alone, from nothing stored.
  test::Executa(s.m.dbs.main, "DELETE FROM ARQUIVOS_PREVINE");
  s.c->Check("chSomenteExportados", true);
  s.c->Check("chSomenteExportados", false);
  ASSERT_EQ(s.c->Text("pnl1"), "Calcular     ");
  s.c->Click("pnl1");
  EXPECT_EQ(linhas(1), depois);
  EXPECT_EQ(ultimas(1), listas1);
}

// A child of indicator 5 given her missing third dose on her sheet: the detail's double
// click evaluates her again with her own doses, although indicator 6 was computed last.
TEST(NavegacaoIndicadores, DetailDoubleClickEvaluatesAChildOfIndicatorFiveAgain) {
  struct {
    test::Modulo m;
    std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "2");
  } s;
  TestClock relogio(StrToDate(test::Um(s.m.dbs, "SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  int abertas = 0;
  // The form stands in for the user: the sheet's Penta gets its VIP beside it.
  RegistraTela("frmESUS_Atendimentos", [&](TPedidoTela& p) {
    ++abertas;
    test::Executa(s.m.dbs.main,
                  "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, "
                  "DT_VACINA) SELECT CD_UNIDADE, NFICHA, 22, CD_ESTRATEGIA, CD_DOSE, DT_VACINA FROM "
                  "FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = 2 AND NFICHA = 1708 AND CD_VACINA = 42");
    p.Resultado.ModalResult = mrOk;
  });
  AbrePainel(*s.c);
  s.c->Click("pnl5");
  const std::string antes = s.c->Text("edI5_Numerador");
  s.c->Click("pnl6");
  s.c->Click("pnl5");
  const int linha = LinhaDaGrade(*s.c, "dbgI5_Mestre", "NMATRICULA", "6254");
  ASSERT_GE(linha, 0);
  s.c->SelectRow("dbgI5_Mestre", linha);
  EXPECT_EQ(s.c->Cell("dbgI5_Mestre", linha, "FLG_OK"), "NÃO");
  int ficha = -1;
  s.c->Run([&] {
    TClientDataSet& d = dmInd().cdsI5_Detalhe;
    if (d.Locate("NFICHA", Variant(1708))) ficha = d.RecNo() - 1;
  });
  ASSERT_GE(ficha, 0);
  s.c->SelectRow("dbgI5_Detalhe", ficha);
  // Her sheet was exported: answered Yes.
  s.c->AnswerNext(mrYes);
  s.c->DblClick("dbgI5_Detalhe");
  test::FechaMensagens(*s.c);
  EXPECT_EQ(abertas, 1);
  const int depois = LinhaDaGrade(*s.c, "dbgI5_Mestre", "NMATRICULA", "6254");
  ASSERT_GE(depois, 0);
  EXPECT_EQ(s.c->Cell("dbgI5_Mestre", depois, "FLG_3D_POLIO"), "S");
  EXPECT_EQ(s.c->Cell("dbgI5_Mestre", depois, "FLG_3D_PENTA"), "S");
  EXPECT_EQ(s.c->Cell("dbgI5_Mestre", depois, "FLG_OK"), "SIM");
  EXPECT_EQ(std::stoi(s.c->Text("edI5_Numerador")), std::stoi(antes) + 1);
  std::string comando, plano;
  bool alterado = false;
  s.c->Run([&] {
    TClientDataSet& m = dmInd().cdsI5;
    if (m.Locate("NMATRICULA", Variant(6254))) plano = m.FieldByName("DE_PLANO").AsString();
    comando = frmESUS_Painel_Indicadores().Comando;
    alterado = frmESUS_Painel_Indicadores().Alterado(5);
  });
  EXPECT_EQ(plano, "Numerador Ok");
  EXPECT_TRUE(alterado);
  // Her doses alone were read again.
  EXPECT_NE(comando.find("(F.NMATRICULA = 6254)"), std::string::npos) << comando;
}

// A sheet edited from the panel may change the patient's last attendance: her
// re-evaluation takes her unit, professional and team from her sheets as they are
// now, for a computed indicator and for one loaded from storage alike.
TEST(NavegacaoIndicadores, AReEvaluationReadsThePatientsLastAttendanceAgain) {
  test::SessaoUnidade s({}, "UBS CENTRO");
  TestClock relogio(StrToDate(s.Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  AbrePainel(*s.c);
  struct Caso {
    int n;
    int matricula;
    const char* ficha;  // her latest sheet at the downtown unit, seen again at the other
    const char* profissional;
  } casos[] = {
      {1, 6272, "2710", "PAULO HENRIQUE CASTRO"},
      {6, 6277, "2716", "PAULO HENRIQUE CASTRO"},
  };
  auto ultima = [&](int n, int matricula) {
    std::string r;
    s.c->Run([&] {
      TClientDataSet& m = *dmInd().Mestre(n);
      ASSERT_TRUE(m.Locate("NMATRICULA", Variant(matricula)));
      frmESUS_Painel_Indicadores().RecalculaPaciente(n);
      ASSERT_TRUE(m.Locate("NMATRICULA", Variant(matricula)));
      r = m.FieldByName("NM_UNIDADE_FA").AsString() + "|" + m.FieldByName("NM_MEDICO_FA").AsString() + "|" +
          m.FieldByName("INE_MEDICO_FA").AsString();
    });
    return r;
  };
  int outra = 92000;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.n);
    s.c->Click("pnl" + std::to_string(k.n));
    EXPECT_EQ(ultima(k.n, k.matricula).rfind("UBS CENTRO|", 0), 0u);
    // A later sheet of hers by the family doctor of the other unit.
    auto copia = [&] {
      const std::string nova = std::to_string(++outra);
      test::Executa(s.m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                    "CD_ESPEC, CD_MEDICO, FLG_ESUS, FLG_GESTANTE) SELECT 2, " +
                        nova + ", DATA + " + std::to_string(outra % 100) +
                        ", HORA, NMATRICULA, IDADE, CD_TIPOFICHA, '003', '0000003', FLG_ESUS, FLG_GESTANTE FROM "
                        "FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND NFICHA = " +
                        k.ficha);
      test::Executa(s.m.dbs.main,
                    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, CD_CID, ESUS_DUM, "
                    "ESUS_SEM_GESTACAO, FLG_PROB_PRENATAL) SELECT 2, " +
                        nova +
                        ", CD_CIAP1, CD_CID, ESUS_DUM, ESUS_SEM_GESTACAO, FLG_PROB_PRENATAL FROM "
                        "FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA = " +
                        k.ficha);
    };
    copia();
    const std::string esperado = std::string("ESF VILA NOVA|") + k.profissional + "|0001234575";
    EXPECT_EQ(ultima(k.n, k.matricula), esperado);
    // Stored with her first attendance: loaded back at a period change.
    s.c->Check("chSomenteExportados", true);
    s.c->Check("chSomenteExportados", false);
    ASSERT_NE(s.c->Text("pnl" + std::to_string(k.n)), "Calcular     ");
    EXPECT_EQ(ultima(k.n, k.matricula), esperado);
  }
}

// A result stored by an older version, without columns that evaluating a patient
// writes, loads as any stored one; evaluating a patient on it again computes the
// indicator again: no error box, the rows and the tile as computed.
TEST(NavegacaoIndicadores, AReEvaluationOnAStoredResultOfAnOlderShapeComputesTheIndicatorAgain) {
  test::SessaoUnidade s;
  TestClock relogio(StrToDate(s.Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
  AbrePainel(*s.c);
  struct Caso {
    int n;
    std::vector<std::string> sem;  // what the older version did not store
    int matricula;
  } casos[] = {
      {1, {"FLG_OK", "DE_PLANO", "DE_PLANO_DENOMINADOR", "QTD_CONSULTAS"}, 6227},
      {4, {"FLG_OK", "DE_PLANO", "DE_PLANO_DENOMINADOR", "QTD_CITOPATOLOGICOS"}, 6242},
  };
  // Each row's evaluation, read on a second cursor so the detail stays as it is.
  auto linhas = [&](int n) {
    std::map<int64_t, std::string> r;
    s.c->Run([&] {
      TClientDataSet m(nullptr, "cdsLeitura");
      m.CloneCursor(*dmInd().Mestre(n));
      for (m.First(); !m.Eof(); m.Next()) {
        std::string v;
        for (const std::string& campo : TfrmESUS_Painel_Indicadores::ColunasAvaliacao(n))
          if (TField* f = m.FindField(campo)) v += campo + "=" + f->AsString() + "|";
        r[m.FieldByName("NMATRICULA").AsLargeInt()] = v;
      }
    });
    return r;
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.n);
    const std::string N = std::to_string(k.n);
    s.c->Click("pnl" + N);
    const std::string tile = s.c->Text("pnl" + N);
    const auto calculadas = linhas(k.n);
    ASSERT_EQ(calculadas.count(k.matricula), 1u);
    bool inteiro = false;
    s.c->Run([&] {
      TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
      // A computed result holds every column an evaluation needs.
      inteiro = f.AvaliaNoResultado(k.n);
      TClientDataSet& m = *dmInd().Mestre(k.n);
      TClientDataSet copia(nullptr, "cdsCopia"), velho(nullptr, "cdsVelho");
      copia.CloneCursor(m);
      for (const TFieldDef& d : m.FieldDefs)
        if (std::find(k.sem.begin(), k.sem.end(), d.Name) == k.sem.end()) velho.FieldDefs.push_back(d);
      velho.CreateDataSet();
      f.UneListas(velho, copia);
      velho.MergeChangeLog();
      f.GravaCache(f.NomeArquivoCache("I" + N), velho);
    });
    EXPECT_TRUE(inteiro);
    s.c->Check("chSomenteExportados", true);
    s.c->Check("chSomenteExportados", false);
    bool carregado = false, cache = false, semColuna = false;
    s.c->Run([&] {
      TClientDataSet& m = *dmInd().Mestre(k.n);
      carregado = m.Active() && m.RecordCount() == static_cast<int>(calculadas.size());
      semColuna = m.FindField(k.sem.back()) == nullptr;
      cache = frmESUS_Painel_Indicadores().Aba(k.n).pnCache.Visible();
    });
    ASSERT_TRUE(carregado);
    EXPECT_TRUE(semColuna);
    EXPECT_TRUE(cache);
    EXPECT_EQ(s.c->Text("pnl" + N), tile);
    s.c->Run([&] {
      ASSERT_TRUE(dmInd().Mestre(k.n)->Locate("NMATRICULA", Variant(k.matricula)));
      frmESUS_Painel_Indicadores().RecalculaPaciente(k.n);
    });
    EXPECT_FALSE(s.c->HasMessage()) << s.c->MessageText();
    EXPECT_EQ(linhas(k.n), calculadas);
    EXPECT_EQ(s.c->Text("pnl" + N), tile);
    s.c->Run([&] { cache = frmESUS_Painel_Indicadores().Aba(k.n).pnCache.Visible(); });
    EXPECT_FALSE(cache);
  }
}

}  // namespace
