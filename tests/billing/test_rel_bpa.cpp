// The outpatient production bulletin over one fixture of the three sources in June
// 2024 at unit 1: the grouping of lines, the sources option, the procedure and plan
// filters on every part, both orders, the look-ups and the print with a page per CBO.
#include <gtest/gtest.h>

#include <algorithm>

#include "billing/f_rel_bpa.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"

using namespace vel;

namespace {

// Sheet 9101 (Ana, 40 years, professional 9900001 of CBO 999901, plan 1): the
// consultation twice with I10 and once with A90; 9102 (Bruno, plan 2) the pressure
// check; 9103 (Ana, 41 years, professional 9900002 of CBO 999902). Other attendance
// 9201 (Bruno): the pressure check, 3. Production 9301 (Ana, no sheet): the
// consultation, 5; 9302 on sheet 9101: the pressure check, 2.
const char* const kFixture[] = {
    "INSERT INTO TU_CBO (CD_CBO, DE_CBO) VALUES ('999901', 'CBO TESTE UM')",
    "INSERT INTO TU_CBO (CD_CBO, DE_CBO) VALUES ('999902', 'CBO TESTE DOIS')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('T01', 'ESPEC TESTE UM', '999901')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('T02', 'ESPEC TESTE DOIS', '999902')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS) VALUES ('9900001', 'PROF BPA UM', '700000000000001')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, CNS) VALUES ('9900002', 'PROF BPA DOIS', '700000000000002')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CD_MUNICIPIO, NOME_FONETICO) "
    "VALUES (9401, 'ANA BPA TESTE', 'F', '1984-01-10', '898000000000011', '3199999', 'ANABPATESTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CD_MUNICIPIO, NOME_FONETICO) "
    "VALUES (9402, 'BRUNO BPA TESTE', 'M', '1994-02-10', '898000000000022', '3199999', 'BRUNOBPATESTE')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE) "
    "VALUES (1, 9101, '2024-06-03', '08:00', 9401, '9900001', 'T01', 1, 40)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 9101, 1, '0301010064', 'I10')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 9101, 2, '0301010064', 'I10')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 9101, 3, '0301010064', 'A90')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE) "
    "VALUES (1, 9102, '2024-06-04', '09:00', 9402, '9900001', 'T01', 2, 30)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 9102, 1, '0301100039', 'I10')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE) "
    "VALUES (1, 9103, '2024-06-05', '10:00', 9401, '9900002', 'T02', 1, 41)",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 9103, 1, '0301010064', 'I10')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE) "
    "VALUES (1, 9201, '2024-06-06', '11:00', 9402, '9900001', 'T01', 1, 30)",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, CD_CID, QTD) VALUES (99201, 1, 9201, '0301100039', 'I10', 3)",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO, CD_CID) "
    "VALUES (1, 9301, '2024-06-07', 9401, '0301010064', 5, 40, 'T01', '9900001', 'I10')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO, CD_CID, NFICHA) "
    "VALUES (1, 9302, '2024-06-03', 9401, '0301100039', 2, 40, 'T01', '9900001', 'I10', 9101)",
};

struct SessaoBPA {
  TestClock relogio{EncodeDate(2024, 7, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_BPA* f = nullptr;
  SessaoBPA() {
    for (const char* t : {"PROCEDFICHA", "FICHAATENDIMENTO", "PRODUCAO", "SADT"})
      test::Executa(m.dbs.main, std::string("DELETE FROM ") + t +
                                    (std::string(t) == "PROCEDFICHA"
                                         ? " WHERE NFICHA IN (SELECT NFICHA FROM FICHAATENDIMENTO X WHERE X.CD_UNIDADE = "
                                           "PROCEDFICHA.CD_UNIDADE AND X.DATA BETWEEN '2024-06-01' AND '2024-06-30')"
                                         : " WHERE DATA BETWEEN '2024-06-01' AND '2024-06-30'"));
    for (const char* sql : kFixture) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_BPA", 0}); });
    c->Run([&] { f = &frmRel_BPA(); });
    c->Type("frmRel_BPA.edData1", "2024-06-01");
    c->Type("frmRel_BPA.edData2", "2024-06-30");
  }
  std::string Aviso() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    test::FechaMensagens(*c);
    return t;
  }
  // TIPO|NOME|DATA|CD_PROCED|CD_CID|IDADE|ABRV_CONVENIO|QTD per line, in the dataset's order.
  std::vector<std::string> Linhas() {
    std::vector<std::string> v;
    c->Run([&] {
      f->cdsRel.Tag = 1;
      f->btnImprimirClick();
      f->cdsRel.Tag = 0;
      if (!f->cdsRel.Active()) return;
      for (f->cdsRel.First(); !f->cdsRel.Eof(); f->cdsRel.Next()) {
        std::string l;
        for (const char* n : {"TIPO", "CD_CBO", "NOME", "DATA", "CD_PROCED", "CD_CID", "IDADE", "ABRV_CONVENIO", "QTD"}) {
          TField& x = f->cdsRel.FieldByName(n);
          std::string t = x.IsNull() ? std::string() : x.AsString();
          if (std::string(n) == "DATA") t = t.substr(0, 5);
          l += (l.empty() ? "" : "|") + t;
        }
        v.push_back(l);
      }
    });
    return v;
  }
  static std::vector<std::string> Ordenadas(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

constexpr char kConsulta[] = "0301010064", kPressao[] = "0301100039";

std::string L(const char* tipo, const char* cbo, const char* nome, const char* data, const char* proc, const char* cid,
              const char* idade, const char* plano, const char* qtd) {
  return std::string(tipo) + "|" + cbo + "|" + nome + "|" + data + "|" + proc + "|" + cid + "|" + idade + "|" + plano + "|" +
         qtd;
}

}  // namespace

TEST(RelBPA, GroupsTheThreeSourcesAndFiltersEveryPart) {
  SessaoBPA s;
  TestClient& c = *s.c;
  const std::string ana = "ANA BPA TESTE", bruno = "BRUNO BPA TESTE";
  const auto a = [&](const char* tipo, const char* cbo, const std::string& nome, const char* data, const char* proc,
                     const char* cid, const char* idade, const char* plano,
                     const char* qtd) { return L(tipo, cbo, nome.c_str(), data, proc, cid, idade, plano, qtd); };
  // Twice the same procedure and CID: 2; the other CID and the other age split;
  // the attendance's 3 and the production's 5 and 2; the production without a
  // sheet has no plan. Ordered by professional card, CBO and date.
  const std::vector<std::string> todas{a("FA", "999901", ana, "03/06", kConsulta, "A90", "40", "SUS", "1"),
                                       a("FA", "999901", ana, "03/06", kConsulta, "I10", "40", "SUS", "2"),
                                       a("PRD", "999901", ana, "03/06", kPressao, "I10", "40", "SUS", "2"),
                                       a("FA", "999901", bruno, "04/06", kPressao, "I10", "30", "PSM", "1"),
                                       a("OA", "999901", bruno, "06/06", kPressao, "I10", "30", "SUS", "3"),
                                       a("PRD", "999901", ana, "07/06", kConsulta, "I10", "40", "", "5"),
                                       a("FA", "999902", ana, "05/06", kConsulta, "I10", "41", "SUS", "1")};
  const std::vector<std::string> linhas = s.Linhas();
  ASSERT_EQ(linhas.size(), todas.size());
  EXPECT_EQ(SessaoBPA::Ordenadas(linhas), SessaoBPA::Ordenadas(todas));
  // The order: by CBO (one card each here), then by date; by name, then date.
  const auto chaves = [](const std::vector<std::string>& v, bool nome) {
    std::vector<std::string> k;
    for (const std::string& l : v) {
      std::vector<std::string> f;
      for (size_t i = 0, j; i <= l.size(); i = j + 1) {
        j = l.find('|', i);
        if (j == std::string::npos) j = l.size();
        f.push_back(l.substr(i, j - i));
      }
      k.push_back(f[1] + "|" + (nome ? f[2] + "|" : "") + f[3].substr(3, 2) + f[3].substr(0, 2));
    }
    return k;
  };
  std::vector<std::string> k = chaves(linhas, false);
  EXPECT_TRUE(std::is_sorted(k.begin(), k.end())) << testing::PrintToString(linhas);
  c.Choose("frmRel_BPA.cbORDEM", "Nome Paciente");
  const std::vector<std::string> porNome = s.Linhas();
  k = chaves(porNome, true);
  EXPECT_TRUE(std::is_sorted(k.begin(), k.end())) << testing::PrintToString(porNome);
  EXPECT_EQ(SessaoBPA::Ordenadas(porNome), SessaoBPA::Ordenadas(todas));
  EXPECT_EQ(porNome[4].substr(0, 3), "FA|") << testing::PrintToString(porNome);  // Bruno's first, after Ana's four
  c.Choose("frmRel_BPA.cbORDEM", "Data");

  // Encounter sheets only.
  c.Choose("frmRel_BPA.cbOPCOES", "Apenas FA's");
  EXPECT_EQ(SessaoBPA::Ordenadas(s.Linhas()), SessaoBPA::Ordenadas({todas[0], todas[1], todas[3], todas[6]}));
  c.Choose("frmRel_BPA.cbOPCOES", "Todos os Lançamentos");

  // The procedure on the three parts.
  c.Type("frmRel_BPA.edCD_PROCED", kPressao);
  c.Post("frmRel_BPA.edCD_PROCED", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text("frmRel_BPA.deProcedimento"), "AFERIÇÃO DE PRESSÃO ARTERIAL");
  EXPECT_EQ(SessaoBPA::Ordenadas(s.Linhas()), SessaoBPA::Ordenadas({todas[2], todas[3], todas[4]}));
  c.Type("frmRel_BPA.edCD_PROCED", "");
  c.Post("frmRel_BPA.edCD_PROCED", "exit", nlohmann::json::object());

  // The plan: the production without a sheet and the other plan's sheet drop out.
  c.Type("frmRel_BPA.edCD_CONVENIO", "1");
  c.Post("frmRel_BPA.edCD_CONVENIO", "exit", nlohmann::json::object());
  EXPECT_EQ(SessaoBPA::Ordenadas(s.Linhas()), SessaoBPA::Ordenadas({todas[0], todas[1], todas[2], todas[4], todas[6]}));
  c.Type("frmRel_BPA.edCD_CONVENIO", "");
  c.Post("frmRel_BPA.edCD_CONVENIO", "exit", nlohmann::json::object());

  // The CBO and the professional.
  c.Type("frmRel_BPA.edCD_CBO", "999902");
  c.Post("frmRel_BPA.edCD_CBO", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text("frmRel_BPA.deCBO"), "CBO TESTE DOIS");
  EXPECT_EQ(s.Linhas(), (std::vector<std::string>{todas[6]}));
  c.Type("frmRel_BPA.edCD_CBO", "");
  c.Post("frmRel_BPA.edCD_CBO", "exit", nlohmann::json::object());
  c.Type("frmRel_BPA.edCD_MEDICO", "9900002");
  c.Post("frmRel_BPA.edCD_MEDICO", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text("frmRel_BPA.deMedico"), "PROF BPA DOIS");
  EXPECT_EQ(s.Linhas(), (std::vector<std::string>{todas[6]}));
}

TEST(RelBPA, MessagesAndLookUps) {
  SessaoBPA s;
  TestClient& c = *s.c;
  // Unknown codes clear code and description with the look-up's own message.
  const std::pair<const char*, const char*> casos[] = {{"edCD_MEDICO", "Profissional não encontrado"},
                                                       {"edCD_ESPEC", "Especialidade não encontrado"},
                                                       {"edCD_CBO", "CBO não encontrado"},
                                                       {"edCD_PROCED", "Procedimento não encontrado"},
                                                       {"edCD_CONVENIO", "Convênio não encontrado"}};
  for (const auto& [edit, msg] : casos) {
    c.Type(std::string("frmRel_BPA.") + edit, "777");
    c.Post(std::string("frmRel_BPA.") + edit, "exit", nlohmann::json::object());
    EXPECT_EQ(s.Aviso(), msg) << edit;
    EXPECT_EQ(c.Text(std::string("frmRel_BPA.") + edit), "") << edit;
  }
  c.Type("frmRel_BPA.edData2", "");
  c.Click("frmRel_BPA.btnImprimir");
  EXPECT_EQ(s.Aviso(), "Digite o período do atendimento!");
  c.Type("frmRel_BPA.edData1", "2024-05-01");
  c.Type("frmRel_BPA.edData2", "2024-05-02");
  c.Click("frmRel_BPA.btnImprimir");
  EXPECT_EQ(s.Aviso(), "Nada a imprimir");
  // A plan typed and printed without leaving the edit: a number past the INTEGER column
  // is refused as a text is.
  for (const char* ruim : {"x", "2147483648"}) {
    c.Type("frmRel_BPA.edCD_CONVENIO", ruim);
    c.Click("frmRel_BPA.btnImprimir");
    EXPECT_EQ(s.Aviso(), "Convênio não encontrado") << ruim;
  }
}

// The print against the bulletin's sheet as its form sets it out: the header and
// the operational frame of the page's first line, one block per line with the
// authorisation box, the two signature boxes; the second CBO on a page of its own.
TEST(RelBPA, PrintsOnePagePerCbo) {
  SessaoBPA s;
  TestClient& c = *s.c;
  c.Click("frmRel_BPA.btnImprimir");
  ASSERT_FALSE(c.HasMessage()) << s.Aviso();
  const std::string pdf = test::TextoUltimaImpressao(c);
  std::vector<std::string> paginas;
  for (size_t i = 0, j; i < pdf.size(); i = j + 1) {
    j = pdf.find('\f', i);
    if (j == std::string::npos) j = pdf.size();
    if (pdf.find_first_not_of(" \n", i) < j) paginas.push_back(pdf.substr(i, j - i));
  }
  ASSERT_EQ(paginas.size(), 2u) << pdf;
  const auto emOrdem = [](const std::string& pagina, const std::vector<std::string>& trechos) {
    size_t p = 0;
    for (const std::string& t : trechos) {
      const size_t q = pagina.find(t, p);
      if (q == std::string::npos) return "falta \"" + t + "\" depois da posição " + std::to_string(p);
      p = q + t.size();
    }
    return std::string();
  };
  const std::vector<std::string> cabecalho1{"SISTEMA DE INFORMAÇÃO AMBULATORIAL - SIA/SUS",
                                            "BOLETIM DE PRODUÇÃO AMBULATORIAL",
                                            "Período de: 01/06/2024 à 30/06/2024",
                                            "Página 1 de 2",
                                            "Dados Operacionais",
                                            "Nome do Estabelecimento de Saúde",
                                            "Código CNES",
                                            "CNS do Profissional",
                                            "CBO",
                                            "Código Interno",
                                            "UBS CENTRO",
                                            "2765432",
                                            "700000000000001",
                                            "999901",
                                            "9900001",
                                            "ATENDIMENTO REALIZADO"};
  // The block's fields in their order, with the values of the first line.
  const std::vector<std::string> bloco{"CNS do Usuário",
                                       "Nome do Paciente",
                                       "Data Nascimento",
                                       "IBGE Residência",
                                       "Sexo",
                                       "898000000000011",
                                       "ANA BPA TESTE",
                                       "10/01/1984",
                                       "3199999",
                                       "F",
                                       "Data Atendimento",
                                       "Procedimento",
                                       "Quantidade",
                                       "CID-10",
                                       "N.º da Autorização",
                                       "03/06/2024",
                                       kConsulta,
                                       "1",
                                       "A90",
                                       "|__|__|__|__|__|__|__|__|__|__|__|__|__|"};
  const std::vector<std::string> assinaturas{"Responsável pelo Estabelecimento de Saúde",
                                             "Gestor Municipal/Estadual",
                                             "Carimbo",
                                             "Rúbrica",
                                             "Carimbo",
                                             "Rúbrica",
                                             "DATA: ___/___/______",
                                             "DATA: ___/___/______"};
  std::vector<std::string> p1 = cabecalho1;
  p1.insert(p1.end(), bloco.begin(), bloco.end());
  EXPECT_EQ(emOrdem(paginas[0], p1), "") << paginas[0];
  EXPECT_EQ(emOrdem(paginas[0], assinaturas), "") << paginas[0];
  size_t blocos = 0;
  for (size_t p = paginas[0].find("N.º da Autorização"); p != std::string::npos;
       p = paginas[0].find("N.º da Autorização", p + 1))
    ++blocos;
  EXPECT_EQ(blocos, 6u);
  EXPECT_EQ(emOrdem(paginas[1], {"Página 2 de 2", "700000000000002", "999902", "9900002", "ATENDIMENTO REALIZADO",
                                 "ANA BPA TESTE", "05/06/2024", kConsulta, "I10", "Gestor Municipal/Estadual"}),
            "")
      << paginas[1];
  EXPECT_EQ(paginas[1].find("999901"), std::string::npos) << paginas[1];
}
