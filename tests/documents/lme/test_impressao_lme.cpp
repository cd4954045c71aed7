// The LME print as a user reads it (pdftotext): the three- and six-month forms with
// their header, fields and marks, five medicine rows of seven, the free name of a
// medicine without a code, quantities in the Brazilian format, the documents and
// the race by the register's name; a stored layout of the origin over the form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "documents/lme/u_dm_lme.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "support_sessao/sessao.h"
#include "support/pasta_fontes.h"

using namespace vel;
using namespace vel::test;

namespace {

// Runs pdftotext through a shell, with the path in single quotes so that blanks in it survive. The
// stream comes from popen, so the unique_ptr releases it with pclose, not fclose. If popen returns
// null, the loop's first test stops it and the result is an empty string.
std::string TextoImpressaoLme(const std::string& pdf) {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

// Member order matters here: c and pasta are both initialised from m, so m has to be declared
// before them, and it is then destroyed after the client that was built on it.
struct ImpressaoImpressaoLme {
  Modulo m;
  std::unique_ptr<TestClient> c = SessaoNaUnidade(m);
  std::filesystem::path pasta = std::filesystem::path(m.dbs.dir);
  ImpressaoImpressaoLme() {
    // Settings::Process() outlives this fixture, so the folder set here would carry over to the
    // tests that follow in the same run if the destructor did not overwrite it.
    Settings::Process().Set("Relatorios", "PastaImagens", std::string(test::SourceDir()) + "/files/imagens");
    // Raimundo with both documents and race code 4, the form's Parda.
    Executa(m.dbs.main,
            "UPDATE CADSOCIAL SET NCARTAO = '898001160245678', CPF = '123.456.789-09', CD_RACA = '4', "
            "FONE = '(038)3333-1234' WHERE NMATRICULA = 5");
    // With neither document on the doctor's row, the three-month test can expect both of the
    // doctor's boxes unmarked; the six-month test writes a CPF back to see the mark appear.
    Executa(m.dbs.main, "UPDATE CADMEDICO SET CNS = NULL, CPF = NULL WHERE CD_MEDICO = '0000001'");
  }
  ~ImpressaoImpressaoLme() { Settings::Process().Set("Relatorios", "PastaImagens", ""); }
  // The PDF of the request and what the form's labels show.
  std::string Pdf(int codigo) {
    const std::string arquivo = (pasta / ("lme" + std::to_string(codigo) + ".pdf")).string();
    // The data module is reached inside Run, in the client's session. Codigo has to be set before
    // Prepara, which builds the report that ExportPdf then writes to the file read below.
    c->Run([&] {
      TdmiLME& d = dmiLME();
      d.Codigo = codigo;
      d.Prepara().ExportPdf(arquivo);
    });
    // VEL_PDF_TESTE keeps a copy to look at.
    if (const char* guarda = std::getenv("VEL_PDF_TESTE"))
      std::filesystem::copy_file(arquivo, std::string(guarda) + "/lme" + std::to_string(codigo) + ".pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    return TextoImpressaoLme(arquivo);
  }
};

// pdftotext gives one blank where the form has several ("[  ] NÃO" reads "[ ] NÃO").
std::string Compacta(const std::string& s) {
  // Line breaks become blanks and each run of blanks shrinks to one, so "[x ] Não   [  ] Sim."
  // turns into "[x ] Não [ ] Sim." and a phrase split over two lines still matches.
  std::string r;
  for (char ch : s) {
    const char c = ch == '\n' ? ' ' : ch;
    // A single blank at the start is kept, because r is still empty then. An expected text such as
    // " 6º " therefore keeps its blanks on both sides and does not match inside a longer word.
    if (c == ' ' && !r.empty() && r.back() == ' ') continue;
    r += c;
  }
  return r;
}

void Contem(const std::string& texto, const std::vector<std::string>& textos) {
  // Both sides go through Compacta, so the expected strings can be written with the form's own
  // spacing. The search ignores order and position, and EXPECT lets one run report all the missing
  // strings.
  const std::string t = Compacta(texto);
  for (const std::string& s : textos) EXPECT_NE(t.find(Compacta(s)), std::string::npos) << s << "\n" << texto;
}

}  // namespace

TEST(ImpressaoLME, TheThreeMonthFormReadsAsTheOfficialOne) {
  ImpressaoImpressaoLme k;
  const std::string t = k.Pdf(1);
  // The two document lines differ on purpose: "[  ] CPF    [  ] CNS" is the doctor's, cleared by
  // the fixture, and "[  ] CPF    [x ] CNS" is the patient's.
  Contem(t, {"Sistema Único de Saúde",
             "Ministério da Saúde",
             "Secretaria do Estado da Saúde",
             "LAUDO DE SOLICITAÇÃO, AVALIZAÇÃO E AUTORIZAÇÃO DE MEDICAMENTO",
             "SOLICITAÇÃO DE MEDICAMENTO(S)",
             "COMPONENTE ESPECIALIZADO DA ASSISTÊNCIA FARMACÊUTICA",
             "CAMPOS DE PREENCHIMENTO EXCLUSIVO PELO MÉDICO SOLICITANTE",
             "1 - Número do CNES*",
             "2 - Nome do estabelecimento do médico solicitante",
             "RAIMUNDO NONATO FERREIRA",
             "74kg",
             "168cm",
             "7 - Medicamento(s)*",
             "8 - Quantidade solicitada*",
             "1º mês",
             "3º mês",
             "0604320108",
             "INSULINA ANÁLOGA DE AÇÃO RÁPIDA 100 UI/ML (FRASCO)",
             "E10.9",
             "DIABETES MELLITUS COM HIPERGLICEMIAS FREQUENTES",
             "11 - Anamnese*",
             "[x ] SIM. Relatar:",
             "[  ] NÃO",
             "Insulina NPH e regular desde 2015",
             "13 - ATESTADO DE CAPACIDADE*",
             "[x ] Não   [  ] Sim.",
             "MARINA ALVES PEREIRA",
             "10/03/2025",
             "[  ] CPF    [  ] CNS",
             "17 - Assinatura e carimbo do médico*",
             "[x ] Outro, informar nome:",
             "[x ] Parda",
             "[  ] Amarela",
             "[  ] Sem informação",
             "[  ] CPF    [x ] CNS",
             "898001160245678",
             "(038)3333-1234",
             "23 - Assinatura responsável pelo preenchimento*"});
  EXPECT_EQ(t.find("4º mês"), std::string::npos);
  EXPECT_EQ(t.find("123.456.789-09"), std::string::npos);  // the CNS goes first
}

TEST(ImpressaoLME, TheSixMonthFormWithFiveOfSevenMedicinesAndBrazilianQuantities) {
  ImpressaoImpressaoLme k;
  // Four more medicines in the demo's six-month request: the form has five rows.
  for (int i = 4; i <= 7; ++i)
    Executa(k.m.dbs.main, "INSERT INTO AUTO_CUSTO_ITEM (ID_AUTO_CUSTO, ID_ITEM, DE_MEDICAMENTO, QTD) VALUES (2, " +
                              std::to_string(i) + ", 'LINHA " + std::to_string(i) + "', 1)");
  // The CNS is still NULL from the fixture, so the CPF is the doctor's one document and both its
  // mark and its number must print.
  Executa(k.m.dbs.main, "UPDATE CADMEDICO SET CPF = '987.654.321-00' WHERE CD_MEDICO = '0000001'");
  const std::string t = k.Pdf(2);
  Contem(t, {"2 - Nome do Estabelecimento do Médico Solicitante", "8 - Quantidade Solicitada por Mês*", " 6º ",
             "ADALIMUMABE 40 MG INJETÁVEL (SERINGA PREENCHIDA)", "1.500", "2,5", "ÁCIDO FÓLICO 5 MG (MANIPULADO)", "LINHA 4",
             "M05.8", "[  ] SIM. Relatar:", "[x ] NÃO", "[  ] Não   [x ] Sim.", "ANTÔNIA APARECIDA DOS SANTOS",
             "[x ] CPF    [  ] CNS", "987.654.321-00", "22 - Email do Paciente"});
  // LINHA 4 and LINHA 5 take the last two of the five rows; items 6 and 7 are left off the page
  // and the export still succeeds.
  EXPECT_NE(t.find("LINHA 5"), std::string::npos);
  EXPECT_EQ(t.find("LINHA 6"), std::string::npos);
  EXPECT_EQ(t.find("LINHA 7"), std::string::npos);
}

TEST(ImpressaoLME, RaceWithoutARegisterRowAndAStoredLayoutOfTheOrigin) {
  ImpressaoImpressaoLme k;
  // Code 7 has no box: CaixaRaca gives -1 for it, so the six boxes must print unmarked instead of
  // falling back to "Sem informação".
  Executa(k.m.dbs.main, "UPDATE CADSOCIAL SET CD_RACA = '7' WHERE NMATRICULA = 5");
  // The text is compacted once here, which is why the unmarked box is searched below as "[ ] "
  // with one blank.
  const std::string t = Compacta(k.Pdf(1));
  for (const char* r : {"Branca", "Preta", "Parda", "Amarela", "Indígena. Informar Etnia:", "Sem informação"})
    EXPECT_NE(t.find(std::string("[ ] ") + r), std::string::npos) << r;
  EXPECT_EQ(t.find("[x ] B"), std::string::npos);
  k.c->Run([] {
    // Nothing sets Codigo again, so these labels are the ones left by the Pdf(1) call above. Using
    // at() makes a label absent from the map throw, which tells it apart from one that is present
    // but empty.
    const std::map<std::string, std::string>& r = dmiLME().Rotulos();
    EXPECT_EQ(r.at("lblCodigo3"), "");
    EXPECT_EQ(r.at("lblQtd1_1"), "3");
  });
}
