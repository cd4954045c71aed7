// The prescription print module: the PDF as a user reads it (pdftotext), its stored
// row written once however often it is made, user "0" stored as -107, a signed PDF
// left alone, a blank or unknown layout printing the built-in design, and Imprimir
// refusing a prescription without a layout.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/utf8.h"
#include "documents/u_dm_receita.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"

using namespace vel;
using namespace vel::test;

namespace {

std::string TextoImpressaoReceita(const std::string& pdf, const std::string& opcoes = "-layout") {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext " + opcoes + " '" + pdf + "' -").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

struct ImpressaoImpressaoReceita {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::string u;
  std::filesystem::path pasta = std::filesystem::path(m.dbs.dir) / "PDF";
  TestClock relogio{EncodeDate(2025, 3, 21) + EncodeTime(14, 30, 5)};
  ImpressaoImpressaoReceita() {
    Settings::Process().Set("Relatorios", "PastaPdf", pasta.string());
    c->Run([&] { u = dm().cdsUA.FieldByName("CD_UNIDADE").AsString(); });
    Executa(m.dbs.main,
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO) "
            "VALUES (" +
                u + ", 9901, '2025-03-20', '09:00', 1, '001', '0000001')");
    Executa(m.dbs.main,
            "INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, NMATRICULA, DT_RECEITA, VALIDADE, "
            "LAYOUT, RECEITA) VALUES (" +
                u +
                ", 2025, 15, 9901, 1, '2025-03-20', '2025-04-19', 'NAO_EXISTE', "
                "'Tomar após as refeições')");
    Executa(m.dbs.main,
            "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, CD_APLICACAO) "
            "VALUES (" +
                u + ", 2025, 15, 1, '001.001.001', 60, '1 COMPRIMIDO A CADA 12 HORAS', 1)");
  }
  ~ImpressaoImpressaoReceita() { Settings::Process().Set("Relatorios", "PastaPdf", ""); }
  std::string Gera(const std::string& chave) {
    std::string r;
    c->Run([&] { r = dmiReceita().GerarPDF(chave); });
    return r;
  }
};

}  // namespace

TEST(ImpressaoReceita, PdfReadsAsTheBuiltInDesignAndItsRowIsKeptOnce) {
  ImpressaoImpressaoReceita k;
  const std::string arquivo = k.Gera("2025-15");
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(), "RECEITA_" + k.u + "-2025-15.pdf");
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  const std::string t = TextoImpressaoReceita(arquivo);
  const std::string unidade = Um(k.m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = " + k.u);
  const std::vector<std::string> textos = {"RECEITA Nº",
                                           k.u + "-2025-15",
                                           unidade,
                                           "F.A. Nº",
                                           "9901",
                                           "Paciente:",
                                           "JOÃO BATISTA DOS SANTOS",
                                           "Médico:",
                                           "MARINA ALVES PEREIRA",
                                           "Validade:",
                                           "19/04/2025",
                                           "Medicamentos",
                                           "Quantidade",
                                           "LOSARTANA POTÁSSICA 50 MG",
                                           "1 COMPRIMIDO A CADA 12 HORAS",
                                           "ORAL",
                                           "Observação:",
                                           "Tomar após as refeições",
                                           "Impresso em 21/03/2025 14:30:05"};
  for (const std::string& s : textos) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  k.relogio.Advance(1);
  EXPECT_EQ(k.Gera("2025-15"), arquivo);
  EXPECT_EQ(Um(k.m.dbs, "SELECT COUNT(*) || '|' || MIN(CAST(DATA AS VARCHAR(10))) FROM RECEITA_PDF WHERE CD_RECEITA = 15"),
            "1|2025-03-22");
  EXPECT_NE(Um(k.m.dbs, "SELECT CD_USUARIO FROM RECEITA_PDF WHERE CD_RECEITA = 15"), "-107");
}

TEST(ImpressaoReceita, UserZeroIsStoredAsMinus107AndASignedPdfIsLeftAlone) {
  ImpressaoImpressaoReceita k;
  k.c->Run([] { uMM().US_CODIGO = "0"; });
  ASSERT_NE(k.Gera("2025-15"), "");
  EXPECT_EQ(Um(k.m.dbs, "SELECT CD_USUARIO FROM RECEITA_PDF WHERE CD_RECEITA = 15"), "-107");
  Executa(k.m.dbs.main,
          "UPDATE RECEITA_PDF SET PDF_CERTIFICADO = 'ASSINADO', CD_PROTOCOLO = 'P1', DATA = '2025-03-01' "
          "WHERE CD_RECEITA = 15");
  k.Gera("2025-15");
  EXPECT_EQ(Um(k.m.dbs,
               "SELECT CAST(DATA AS VARCHAR(10)) || '|' || PDF_CERTIFICADO || '|' || CD_PROTOCOLO FROM RECEITA_PDF "
               "WHERE CD_RECEITA = 15"),
            "2025-03-01|ASSINADO|P1");
}

TEST(ImpressaoReceita, WithoutALayoutNothingIsPrintedAndAnUnknownOnePrintsEmpty) {
  ImpressaoImpressaoReceita k;
  Executa(k.m.dbs.main, "UPDATE RECEITA SET LAYOUT = NULL WHERE CD_RECEITA = 15");
  k.c->Run([] {
    TdmiReceita& d = dmiReceita();
    d.Ano = "2025";
    d.Receita = "15";
    d.Imprimir();
  });
  EXPECT_EQ(k.c->MessageText(), "Informe o modelo de impressão dessa receita!");
  FechaMensagens(*k.c);
  EXPECT_NE(k.c->TopForm(), "frmImpressao");
  // One this unit does not have prints an empty report, without a message.
  k.c->Run([] {
    TdmiReceita& d = dmiReceita();
    d.Ano = "2025";
    d.Receita = "999";
    d.Imprimir();
  });
  EXPECT_FALSE(k.c->HasMessage()) << k.c->MessageText();
  EXPECT_EQ(k.c->TopForm(), "frmImpressao");
  if (k.c->TopForm() == "frmImpressao") k.c->Click("frmImpressao.btnSair");
  // An unknown prescription gives no file and says so.
  EXPECT_EQ(k.Gera("2025-999"), "");
  EXPECT_TRUE(k.c->HasMessage());
  FechaMensagens(*k.c);
}

// A long posology wraps in its column instead of being cut, the quantity keeps
// apart from it, the council with its number follows the prescriber's name and a
// blank validity stays blank.
TEST(ImpressaoReceita, LongTextsWrapAndTheCouncilKindShows) {
  ImpressaoImpressaoReceita k;
  Executa(
      k.m.dbs.main,
      "UPDATE RECEITA_ITEM SET QTD = 20, POSOLOGIA = 'TOMAR 1 COMPRIMIDO DE 6 EM 6 HORAS SE DOR OU FEBRE, POR ATE 5 DIAS' "
      "WHERE CD_RECEITA = 15");
  Executa(k.m.dbs.main, "UPDATE RECEITA SET VALIDADE = NULL WHERE CD_RECEITA = 15");
  const std::string arquivo = k.Gera("2025-15");
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  const std::string t = TextoImpressaoReceita(arquivo);
  // The posology's words, in order, in the lines of its column.
  const std::string posologia = "TOMAR 1 COMPRIMIDO DE 6 EM 6 HORAS SE DOR OU FEBRE, POR ATE 5 DIAS";
  // Only the posology's column (124 mm from the margin of 6.35 mm, 55 mm wide, in points).
  std::string lida = TextoImpressaoReceita(arquivo, "-x 368 -W 158 -y 0 -H 792");
  for (char& ch : lida)
    if (ch == '\n') ch = ' ';
  lida = lida.substr(lida.find("Posologia"));
  size_t de = 0;
  for (const std::string& palavra : {std::string("TOMAR"), std::string("COMPRIMIDO"), std::string("HORAS"),
                                     std::string("FEBRE,"), std::string("POR"), std::string("ATE"), std::string("DIAS")}) {
    de = lida.find(palavra, de);
    ASSERT_NE(de, std::string::npos) << palavra << " of " << posologia << "\n" << t;
  }
  // The council, its number and state on the prescriber's line.
  const size_t medico = t.find("MARINA ALVES PEREIRA");
  ASSERT_NE(medico, std::string::npos) << t;
  const std::string linha = t.substr(medico, t.find('\n', medico) - medico);
  size_t onde = 0;
  for (const char* parte : {"CRM", "54321", "MG"}) {
    onde = linha.find(parte, onde);
    ASSERT_NE(onde, std::string::npos) << parte << "\n" << t;
  }
  // The quantity keeps apart from the posology; the unit stays by the description.
  const size_t tomar = t.find("TOMAR");
  ASSERT_NE(tomar, std::string::npos);
  const size_t qtd = t.find_last_not_of(' ', tomar - 1);
  EXPECT_EQ(t.substr(qtd - 1, 2), "20") << t;
  EXPECT_GE(tomar - qtd, 3u) << t;
  EXPECT_NE(t.find("LOSARTANA POTÁSSICA 50 MG"), std::string::npos) << t;
  // A blank validity stays blank.
  const size_t validade = t.find("Validade:");
  EXPECT_EQ(Trim(t.substr(validade + 9, t.find('\n', validade) - validade - 9)), "") << t;
}

// The items' column titles print whole inside their own boxes (a title wider than its
// box is cut at the box's edge): each word's place in the PDF against its box in the
// built-in design, in millimetres from the page's edge.
TEST(ImpressaoReceita, TheItemsColumnTitlesFitTheirBoxes) {
  ImpressaoImpressaoReceita k;
  const std::string arquivo = k.Gera("2025-15");
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  const std::string caixas = TextoImpressaoReceita(arquivo, "-bbox");
  const nlohmann::json modelo = nlohmann::json::parse(TdmiReceita::TemplateReceita());
  const double margem = modelo["page"]["margins"].get<double>();
  const nlohmann::json& titulos = modelo["bands"]["detail"]["items"][0]["bands"]["columnHeader"]["items"];
  ASSERT_FALSE(titulos.empty());
  auto mm = [](const std::string& pontos) { return std::stod(pontos) * 25.4 / 72; };
  for (const nlohmann::json& t : titulos) {
    const std::string texto = t["text"].get<std::string>();
    const size_t fim = caixas.find(">" + texto + "</word>");
    ASSERT_NE(fim, std::string::npos) << texto;
    const size_t palavra = caixas.rfind("<word", fim);
    auto coordenada = [&](const char* nome) {
      const size_t de = caixas.find(std::string(nome) + "=\"", palavra) + std::strlen(nome) + 2;
      return mm(caixas.substr(de, caixas.find('"', de) - de));
    };
    const double esquerda = margem + t["x"].get<double>(), direita = esquerda + t["width"].get<double>();
    EXPECT_GE(coordenada("xMin"), esquerda - 0.2) << texto;
    EXPECT_LE(coordenada("xMax"), direita + 0.2) << texto;
  }
}
