// The laboratory's tables as the clinical screens read them (the patient lists with
// the exams done elsewhere, restricted and unreleased exams, newborns, the normal
// values in force on a date, the imaging status rule) and the results report: its
// line rules as pure functions and its PDF read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "data/u_criptografa.h"
#include "documents/exams/u_dm_planilha.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_ex_req_exames.h"
#include "model/u_classe_ex_req_resul.h"
#include "model/u_classe_ex_requisicao.h"
#include "model/u_classe_ex_val_normais.h"
#include "model/u_classe_rx_req_item.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;
namespace fs = std::filesystem;

namespace {

std::string Saida(const std::string& comando) {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

// Rows of a text of a class, one line each: the columns named, separated by '|'.
std::vector<std::string> Linhas(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps,
                                std::initializer_list<const char*> colunas) {
  Tdm& d = dm();
  TClientDataSet cds(nullptr, "cdsLinhas");
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  for (auto& [n, v] : ps) d.cdsGet_Data.Params.ParamByName(n).SetValue(v);
  d.cdsGet_Data.OpenSetDataTo(cds);
  std::vector<std::string> r;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    std::string l;
    for (const char* c : colunas) l += (l.empty() ? "" : "|") + cds.FieldByName(c).AsString();
    r.push_back(l);
  }
  return r;
}

}  // namespace

TEST(ResultadoExame, LineRules) {
  using namespace resultado;
  const TDateTime req = EncodeDate(2025, 3, 10);
  struct Idade {
    Variant nascimento;
    std::string descricao, tipo;
    int idade;
  } idades[] = {
      {Variant::FromDate(req - 45), "1 meses", "M", 1},
      {Variant::FromDate(req - 10), "10 dias", "D", 10},
      {Variant::FromDate(req - 29), "29 dias", "D", 29},
      {Variant::FromDate(req - 31), "1 meses", "M", 1},
      {Variant::FromDate(req - 365), "11 meses", "M", 11},
      {Variant::FromDate(EncodeDate(1958, 7, 21)), "66 anos", "A", 66},
      {Variant::Null(), "", "", 0},
  };
  for (const Idade& i : idades) {
    const TIdade r = IdadeNaRequisicao(i.nascimento, Variant::FromDate(req));
    EXPECT_EQ(r.Descricao, i.descricao);
    EXPECT_EQ(r.Tipo, i.tipo) << i.descricao;
    EXPECT_EQ(r.Idade, i.idade) << i.descricao;
  }
  struct Valor {
    std::string r1, r2;
    Variant destacar;
    std::string principal, percentual;
  } valores[] = {
      {"45", "3200", Variant::Null(), "3200", "45%"},
      {"104", "", Variant(" (*)"), "104 (*)", ""},
      {"NÃO REAGENTE", "  ", Variant::Null(), "NÃO REAGENTE", ""},
      {"", "12", Variant::Null(), "12", ""},
  };
  for (const Valor& v : valores) {
    const TValores r = Valores(v.r1, v.r2, v.destacar);
    EXPECT_EQ(r.Principal, v.principal) << v.r1;
    EXPECT_EQ(r.Percentual, v.percentual) << v.r1;
  }
  EXPECT_EQ(AlturaValorNormal(""), 15);
  EXPECT_EQ(AlturaValorNormal("4,5 a 6,1\r4,0 a 5,4\r3,8 a 5,0"), 45);
  EXPECT_EQ(ProfissionalAssinatura(Variant(7), Variant(1)).AsInt(), 7);
  EXPECT_EQ(ProfissionalAssinatura(Variant::Null(), Variant(1)).AsInt(), 1);
  EXPECT_TRUE(ProfissionalAssinatura(Variant::Null(), Variant::Null()).IsNull());
}

TEST(Laboratorio, PatientListsRequisitionsAndNormalValues) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  auto lista = [&](int tipo) {
    std::vector<std::string> r;
    c->Run([&] {
      r = Linhas(TEx_requisicao.Get_SQL(tipo), {{"NMATRICULA", Variant(1)}}, {"CD_UNIDADE", "NR_REQUI", "CD_EXAME"});
    });
    return r;
  };
  // Kind 6 by state, descending (the exams done elsewhere have none: last); the
  // restricted exam never shows.
  std::vector<std::string> porEstado = lista(6);
  ASSERT_EQ(porEstado.size(), 5u);
  EXPECT_EQ(std::set<std::string>(porEstado.begin(), porEstado.begin() + 2),
            (std::set<std::string>{"1|250310000101|1", "1|250310000101|2"}));
  EXPECT_EQ(porEstado[2], "1|250315000102|2");
  EXPECT_EQ(std::set<std::string>(porEstado.begin() + 3, porEstado.end()), (std::set<std::string>{"0|1|1", "0|2|2"}));
  // Kind 24 newest first.
  std::vector<std::string> recentes = lista(24);
  ASSERT_EQ(recentes.size(), 5u);
  EXPECT_EQ(recentes.front(), "1|250315000102|2");
  // Only released items once the municipality asks for it.
  Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_SOMENTE_CONFERIDO = 'S'");
  EXPECT_EQ(lista(6).size(), 4u);
  EXPECT_EQ(lista(24).front().rfind("1|250310000101|", 0), 0u);
  std::vector<std::string> exames;
  c->Run([&] { exames = Linhas(TEx_requisicao.Get_SQL(5), {{"NMATRICULA", Variant(1)}}, {"EXAME"}); });
  EXPECT_EQ(std::count(exames.begin(), exames.end(), "ANTI-HIV 1 E 2"), 0);
  EXPECT_EQ(exames.size(), 3u);

  // A newborn's requisition: "RN DE " and the requisition date as birth date.
  Executa(m.dbs.main, "UPDATE EX_REQUISICAO SET FLG_RN = 'S' WHERE NR_REQUI = '250310000101'");
  c->Run([&] {
    const auto r = Linhas(TEx_requisicao.Get_SQL(26),
                          {{"CD_UNIDADE", Variant(1)},
                           {"NR_REQUI", Variant("250310000101")},
                           {"CD_EXAME", Variant(1)},
                           {"CD_GRUPOEXA", Variant(1)},
                           {"DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))}},
                          {"NOME", "DATANASCIMENTO", "EXAME"});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].rfind("RN DE JOÃO BATISTA DOS SANTOS|", 0), 0u) << r[0];
    EXPECT_NE(r[0].find("10/03/2025"), std::string::npos) << r[0];
  });

  // The normal values in force on a date: before the change of 12/03 the earlier range.
  auto normais = [&](TDateTime dia) {
    std::vector<std::string> r;
    c->Run([&] {
      r = Linhas(TEx_val_normais.Get_SQL(5), {{"CD_EXAME", Variant(2)}, {"DATA", Variant::FromDateTime(dia)}},
                 {"DE_VAL_NORMAL"});
    });
    return r;
  };
  EXPECT_EQ(normais(EncodeDate(2025, 3, 10)), (std::vector<std::string>{"70 a 110"}));
  EXPECT_EQ(normais(EncodeDate(2025, 3, 20)), (std::vector<std::string>{"70 a 99"}));

  // Results merged by requisition exam, and an imaging status only N or R.
  c->Run([&] {
    const auto r = Linhas(TEx_req_resul.Get_SQL(3),
                          {{"CD_UNIDADE", Variant(1)},
                           {"NR_REQUI", Variant("250310000101")},
                           {"CD_EXAME", Variant(1)},
                           {"CD_GRUPOEXA", Variant(-1)}},
                          {"EXAME_IT", "DE_RESULTADO"});
    EXPECT_EQ(r, (std::vector<std::string>{"HEMÁCIAS|5,02", "HEMOGLOBINA|14,8", "NEUTRÓFILOS|58"}));
    TClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(TRx_req_item.Get_SQL(2));
    g.Params.ParamByName("CD_UNIDADE").SetAsInteger(1);
    g.Params.ParamByName("RX_REQ_NUMERO").SetAsString("250311000007");
    g.Open();
    TRx_req_item.SetFieldsProperties(g);
    ASSERT_EQ(g.RecordCount(), 1);
    g.Edit();
    g.FieldByName("FLG_STATUS").SetAsString("X");
    try {
      g.Post();
      ADD_FAILURE() << "status X accepted";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), "O Status deve ser igual a [N] para \"Não realizado\" ou [R] para \"Realizado\" !");
    }
    g.Cancel();
    g.Close();
  });
}

TEST(Laboratorio, ResultsReportReadsAsTheLaboratorysSheet) {
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(10, 0, 0)};
  Modulo m;
  auto c = SessaoNaUnidade(m);
  const fs::path pdf = fs::path(m.dbs.dir) / "resultado.pdf";
  auto gera = [&](int exame, int grupo) {
    std::string texto;
    c->Run([&] {
      TdmPlanilha& p = dmPlanilha();
      ASSERT_TRUE(p.Prepara({1, "250310000101", exame, grupo, EncodeDate(2025, 3, 10), false}));
      p.ppRequisicao.ExportPdf(pdf.string());
      p.Fecha();
    });
    return Saida("pdftotext -layout '" + pdf.string() + "' -");
  };
  const std::string t = gera(1, 1);
  std::string chave;
  c->Run([&] {
    TEvCriptografa crip(nullptr, "cripTeste", "criptoWeb");
    chave = crip.TextToCriptoHex("0310000101");
  });
  const std::string municipio = Um(m.dbs, "SELECT MUNICIPIO FROM DADOSMUNICIPIOS WHERE CONT = 1");
  std::string localData;
  c->Run([&] { localData = resultado::LocalData(municipio, Date()); });
  EXPECT_EQ(localData.rfind(municipio + ", sexta-feira, 21 de ", 0), 0u) << localData;
  const std::string unidade = Um(m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 1");
  for (const std::string& s : {unidade,
                               std::string("CNPJ:"),
                               std::string("JOÃO BATISTA DOS SANTOS"),
                               std::string("66 anos"),
                               std::string("DESCRIÇÃO DO EXAME"),
                               std::string("VALORES OBTIDOS"),
                               std::string("VALORES NORMAIS"),
                               std::string("HEMATOLOGIA"),
                               std::string("ERITROGRAMA"),
                               std::string("HEMÁCIAS"),
                               std::string("5,02"),
                               std::string("4,5 a 6,1"),
                               std::string("13,5 a 17,5"),
                               std::string("4176"),
                               std::string("58%"),
                               std::string("Dra. Helena Prado"),
                               std::string("LIBERADO ELETRONICAMENTE POR"),
                               chave,
                               localData,
                               std::string("Método:"),
                               std::string("CITOMETRIA")})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // Female ranges and the receipt never print for him.
  EXPECT_EQ(t.find("4,0 a 5,4"), std::string::npos) << t;
  EXPECT_EQ(t.find("COMPROVANTE PARA RETIRADA"), std::string::npos) << t;
  // Glucose: the range of the request's day, the highlighted value.
  const std::string g = gera(2, 2);
  EXPECT_NE(g.find("70 a 110"), std::string::npos) << g;
  EXPECT_NE(g.find("104 (*)"), std::string::npos) << g;
  // The signature: a picture for the releasing professional; none for a corrupt
  // one or a requisition without anyone, never the picture of the line before.
  auto imagens = [&] {
    const std::string l = Saida("pdfimages -list '" + pdf.string() + "' 2>/dev/null | tail -n +3 | wc -l");
    return std::stoi(l);
  };
  EXPECT_EQ(imagens(), 1);
  Executa(m.dbs.main, "UPDATE EX_PROFISSIONAIS SET ASSINATURA = 'sem imagem' WHERE CD_PROF = 1");
  gera(2, 2);
  EXPECT_EQ(imagens(), 0);
  Executa(m.dbs.main, "UPDATE EX_REQ_ITENS SET CD_PROF_LIBEROU = NULL WHERE NR_REQUI = '250310000101'");
  Executa(m.dbs.main, "UPDATE EX_REQUISICAO SET CD_PROF = NULL WHERE NR_REQUI = '250310000101'");
  Executa(m.dbs.main, "UPDATE EX_PROFISSIONAIS SET ASSINATURA = NULL WHERE CD_PROF = 1");
  gera(2, 2);
  EXPECT_EQ(imagens(), 0);
}

TEST(Laboratorio, AnUnreleasedExamIsNotFoundAndThePrintOpensTheViewer) {
  Modulo m;
  auto c = SessaoNaUnidade(m);
  c->Run([] {
    TPedidoTela p{"", "dmPlanilha", 0};
    AbreTela(p.Com("CD_UNIDADE", Variant(1))
                 .Com("NR_REQUI", Variant("250315000102"))
                 .Com("CD_EXAME", Variant(2))
                 .Com("CD_GRUPOEXA", Variant(2))
                 .Com("DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 15))));
  });
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Resultado do exame não encontrado ou ainda não liberado!");
  FechaMensagens(*c);
  c->Run([] {
    TPedidoTela p{"", "dmPlanilha", 0};
    AbreTela(p.Com("CD_UNIDADE", Variant(1))
                 .Com("NR_REQUI", Variant("250310000101"))
                 .Com("CD_EXAME", Variant(1))
                 .Com("CD_GRUPOEXA", Variant(1))
                 .Com("DT_REQUER", Variant::FromDate(EncodeDate(2025, 3, 10))));
  });
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(c->TopForm(), "frmImpressao");
}
