// The certificate tables through the session's shared datasets: new certificates of
// one save numbered apart from the one counter, each with its audit row; the list
// and history kinds for a row without kind; the stored PDFs that count as final by
// the clock's day; new free models numbered from their own counter.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "data/utf8.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_atestado_livre_modelo.h"
#include "model/u_classe_atestado_pdf.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

struct Tabelas {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 0)};
  Tabelas() {
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) VALUES (" + u +
                ", 9701, '2025-03-20', '09:00', 2, '001', '0000001')");
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs, sql); }
  // The values of one column of a kind's rows, joined by "|".
  std::string Lista(const std::string& sql, const std::string& coluna,
                    std::initializer_list<std::pair<const char*, Variant>> p) {
    std::string r;
    c->Run([&] {
      Tdm& d = dm();
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(sql);
      for (auto& [n, v] : p) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
      d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
      bool primeiro = true;
      for (d.cdsGet_Values.First(); !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next(), primeiro = false)
        r += (primeiro ? "" : "|") + Trim(d.cdsGet_Values.FieldByName(coluna).AsString());
      d.cdsGet_Values.Close();
    });
    return r;
  }
};

}  // namespace

TEST(AtestadoTabelas, TwoNewCertificatesOfOneSaveGetTwoNumbersAndAuditRows) {
  Tabelas k;
  Executa(k.m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('ATESTADO_FA', 40) MATCHING (TABELA)");
  int erros = -1;
  k.c->Run([&] {
    TClientDataSet& a = dmVel().cdsFAAte;
    a.Close();
    a.SetCommandText(TFichaatendimento_atestado.Get_SQL(1));
    a.Open();
    for (const char* tipo : {"C", "A"}) {
      a.Append();
      // No sheet open in the consulting room: the caller fills unit and sheet.
      EXPECT_TRUE(a.FieldByName("CD_UNIDADE").IsNull());
      EXPECT_EQ(a.FieldByName("CD_ATESTADO").AsInteger(), 0);
      EXPECT_EQ(a.FieldByName("FLG_TIPO").AsString(), "C");
      a.FieldByName("CD_UNIDADE").SetAsString(k.u);
      a.FieldByName("NFICHA").SetAsInteger(9701);
      a.FieldByName("FLG_TIPO").SetAsString(tipo);
      a.Post();
    }
    erros = GravaDados({&a});
  });
  ASSERT_EQ(erros, 0);
  EXPECT_EQ(k.Um("SELECT LIST(FLG_TIPO || CD_ATESTADO, ',') FROM (SELECT FLG_TIPO, CD_ATESTADO FROM "
                 "FICHAATENDIMENTO_ATESTADO WHERE NFICHA = 9701 ORDER BY CD_ATESTADO)"),
            "C41,A42");
  EXPECT_EQ(Coluna(k.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'FICHAATENDIMENTO_ATESTADO' AND ACAO = 'INCLUIU'")
                .front(),
            "2");
}

TEST(AtestadoTabelas, KindsOfARowWithoutKind) {
  Tabelas k;
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, QT_DIAS, CD_MEDICO) VALUES (" +
              k.u + ", 9701, 1, NULL, 3, NULL)");
  Executa(k.m.dbs.main,
          "INSERT INTO FICHAATENDIMENTO_ATESTADO (CD_UNIDADE, NFICHA, CD_ATESTADO, FLG_TIPO, HR_INICIO, HR_FIM) VALUES (" +
              k.u + ", 9701, 2, 'C', '08:15', '09:40')");
  const std::initializer_list<std::pair<const char*, Variant>> ficha = {{"CD_UNIDADE", Variant(std::stoi(k.u))},
                                                                        {"NFICHA", Variant(9701)}};
  EXPECT_EQ(k.Lista(TFichaatendimento_atestado.Get_SQL(3), "DE_TIPO", ficha), "LIVRE|COMPARECIMENTO");
  EXPECT_EQ(k.Lista(TFichaatendimento_atestado.Get_SQL(3), "DE_DETALHE", ficha), "|08:15 ATÉ 09:40");
  // The list's date and issuer: the sheet's, as the certificate names none.
  EXPECT_EQ(k.Lista(TFichaatendimento_atestado.Get_SQL(3), "DATA", ficha), "20/03/2025|20/03/2025");
  const std::string medico = k.Um("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = '0000001'");
  EXPECT_EQ(k.Lista(TFichaatendimento_atestado.Get_SQL(3), "MEDICO", ficha), medico + "|" + medico);
  // The history kinds name no kind for it (rows of one date come in any order).
  for (int tipo : {4, 5}) {
    const std::string h = k.Lista(TFichaatendimento_atestado.Get_SQL(tipo), "DE_TIPO", {{"NMATRICULA", Variant(2)}});
    EXPECT_TRUE(h == "|COMPARECIMENTO" || h == "COMPARECIMENTO|") << tipo << ": " << h;
  }
}

TEST(AtestadoTabelas, StoredPdfIsFinalFromTheNextDayOrSigned) {
  Tabelas k;
  for (auto [n, data, assinado] : {std::tuple{1, "2025-03-21 08:00", "NULL"},
                                   {2, "2025-03-20 23:00", "NULL"},
                                   {3, "2025-03-21 09:00", "'ATESTADO_3_cert.pdf'"}})
    Executa(k.m.dbs.main,
            "INSERT INTO ATESTADO_PDF (CD_UNIDADE, NFICHA, CD_ATESTADO, CD_USUARIO, DATA, PDF_ARQUIVO, "
            "PDF_CERTIFICADO) VALUES (" +
                k.u + ", 9701, " + std::to_string(n) + ", 1, '" + data + "', 'x', " + assinado + ")");
  std::string finais;
  for (int n : {1, 2, 3}) {
    const std::string r = k.Lista(TAtestado_pdf.Get_SQL(3), "PDF_ARQUIVO",
                                  {{"CD_UNIDADE", Variant(std::stoi(k.u))},
                                   {"NFICHA", Variant(9701)},
                                   {"CD_ATESTADO", Variant(n)},
                                   {"HOJE", Variant::FromDate(Date())}});
    finais += r.empty() ? "-" : std::to_string(n);
  }
  // Made today and unsigned: not yet. Yesterday's at 23:00 is before yesterday's end,
  // as the day's comparison reads it: only made before yesterday began counts.
  EXPECT_EQ(finais, "--3");
  k.relogio.Advance(1);
  finais.clear();
  for (int n : {1, 2, 3}) {
    const std::string r = k.Lista(TAtestado_pdf.Get_SQL(3), "PDF_ARQUIVO",
                                  {{"CD_UNIDADE", Variant(std::stoi(k.u))},
                                   {"NFICHA", Variant(9701)},
                                   {"CD_ATESTADO", Variant(n)},
                                   {"HOJE", Variant::FromDate(Date())}});
    finais += r.empty() ? "-" : std::to_string(n);
  }
  EXPECT_EQ(finais, "-23");
}

TEST(AtestadoTabelas, NewFreeModelsTakeKeysOfTheirOwn) {
  Tabelas k;
  // A counter used for the first time starts after the largest key.
  Executa(k.m.dbs.main, "DELETE FROM ATESTADO_LIVRE_MODELO");
  Executa(k.m.dbs.main, "DELETE FROM PK WHERE TABELA = 'ATESTADO_LIVRE_MODELO'");
  Executa(k.m.dbs.main, "INSERT INTO ATESTADO_LIVRE_MODELO (CD_MODELO, DE_MODELO) VALUES (7, 'ANTIGO')");
  for (const char* nome : {"PRIMEIRO", "SEGUNDO"}) {
    int erros = -1;
    k.c->Run([&] {
      TClientDataSet& mod = dmVel().cdsAteMod;
      mod.Close();
      mod.SetCommandText(TAtestado_livre_modelo.Get_SQL(1));
      mod.Open();
      mod.Append();
      EXPECT_EQ(mod.FieldByName("CD_MODELO").AsInteger(), 0);
      mod.FieldByName("DE_MODELO").SetAsString(nome);
      mod.Post();
      erros = GravaDados({&mod});
    });
    ASSERT_EQ(erros, 0) << nome;
  }
  EXPECT_EQ(k.Um("SELECT LIST(CD_MODELO || DE_MODELO, ',') FROM (SELECT * FROM ATESTADO_LIVRE_MODELO ORDER BY CD_MODELO)"),
            "7ANTIGO,8PRIMEIRO,9SEGUNDO");
}
