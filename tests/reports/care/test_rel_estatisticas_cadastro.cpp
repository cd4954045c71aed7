// The e-SUS registration statistics over a territory written by the test (segment 97):
// the answer tables in the database, the counting of answers and yes-flags per unit
// and per professional, the record kinds, the people and households left out, the
// advanced filter and both prints.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "reports/care/f_rel_estatisticas_esus_cadastro.h"
#include "reports/care/u_estatisticas_cadastro.h"
#include "reports/framework/f_relatorios.h"
#include "reports/framework/u_filtro_estatistica.h"
#include "linhas_rel.h"

using namespace vel;

namespace {

// Area 97-0097 covered by units 1 and 2. Micro-area 01 has two professionals at unit 1
// (0000001 posted with two specialties) and one at unit 2; micro-area 02 none.
// ANA (97001) answers much and carries flags 'S' and 'T'; BRUNO (97002) a sex not in
// the table; CELIA (97003) floats; DIEGO (97004) lives where nobody is posted (09).
// Households: 0001 with "Coleto" and a cat; one without its family number.
const char* const kTerritorio[] = {
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '97', '0097')",
    "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (2, '97', '0097')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) VALUES (1, '0000001', '097', '01')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) VALUES (1, '0000001', '098', '01')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) VALUES (1, '0000002', '097', '01')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) VALUES (2, '0000003', '097', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA, "
    "ESUS_RESP_FAMILIA, ESUS_PARENTESCO, ESUS_ORIENTACAO_SEXUAL, ESUS_GENERO, DEF_VISUAL, GESTANTE, HIPERTENSO, "
    "ESUS_MORADOR_RUA) VALUES (97001, 'ANA D''ÁVILA', 'ANADAVILA', 'F', '1980-03-04', '97', '0097', '01', 'S', "
    "'Pai/Mãe', 'Gay', '', 'S', 'T', 'N', 'S')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA, "
    "ESUS_SITUACAO) VALUES (97002, 'BRUNO NULL', 'BRUNONUL', 'X', '1990-01-01', '97', '0097', '01', 'S')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, SEGMENTO, AREA, MICROAREA, FLG_FLUTUANTE, "
    "DEF_VISUAL) VALUES (97003, 'CELIA FLUTUANTE', 'SELIAFLUTUANTE', 'F', '97', '0097', '01', 'T', 'S')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, SEGMENTO, AREA, MICROAREA) VALUES (97004, "
    "'DIEGO SEM POSTO', 'DIEGOSENPOSTO', 'M', '97', '0097', '09')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LIXO, ST_MORADIA, FLG_GATO, "
    "FLG_CACHORRO) VALUES ('97', '0097', '01', '0001', 'RUA DO TESTE', '10', 'Coleto', 81, 'S', 'N')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, TP_LIXO, FLG_GATO) VALUES ('97', "
    "'0097', '01', '', 'RUA SEM FAMILIA', '1', 'Coletado', 'S')",
};

constexpr const char* kForm = "frmRel_ESUS_Estatisticas_Cadastros.";

struct SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_ESUS_Estatisticas_Cadastros* f = nullptr;
  explicit SessaoCadastros(const char* unidade = "1") {
    for (const char* sql : kTerritorio) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, unidade);
    c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Cadastros", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Estatisticas_Cadastros(); });
  }
  std::string E(const char* n) const { return std::string(kForm) + n; }
  // The professional's code typed and left.
  void Profissional(const char* codigo) {
    c->Type(E("edProfissional"), codigo);
    c->Post(E("edProfissional"), "exit", nlohmann::json::object());
  }
  // "kind:id:question=answer[@unit/professional]" of the territory's rows whose
  // question is in `perguntas` (all when empty), sorted.
  std::string Linhas(const std::set<std::string>& perguntas = {}) {
    return test::LinhasRel(
        *c, *f,
        [&](TClientDataSet& d) -> std::string {
          const std::string id = d.FieldByName("NMATRICULA").AsString();
          const std::string p = d.FieldByName("PARAMETRO").AsString();
          if (id.rfind("97", 0) != 0 || (!perguntas.empty() && !perguntas.count(p))) return {};
          return d.FieldByName("FICHA_ESUS").AsString().substr(18, 1) + ":" + id + ":" + p + "=" +
                 d.FieldByName("DESCRICAO").AsString() + "@" + d.FieldByName("CD_UNIDADE").AsString() +
                 d.FieldByName("CD_MEDICO").AsString();
        },
        true);
  }
};

std::string Avalia(test::Modulo& m, const TPerguntaCadastroESUS& p, const char* valor) {
  const std::string tipo = p.Numerica ? "INTEGER" : "VARCHAR(60)";
  const std::string sql = "SELECT COALESCE(CAST(" + RespostaCadastroESUS(p) +
                          " AS VARCHAR(100)), '<vazio>') FROM (SELECT CAST(" +
                          (valor ? "'" + std::string(valor) + "'" : std::string("NULL")) + " AS " + tipo + ") AS " +
                          std::string(p.Coluna) + " FROM RDB$DATABASE) P";
  const auto v = test::Coluna(m.dbs.main, sql);
  return v.empty() ? "<nada>" : v.front();
}

// The print's words on one line.
std::string Impresso(TestClient& c) {
  std::string t = test::TextoCompacto(test::TextoUltimaImpressao(c));
  for (char& ch : t)
    if (ch == '\n') ch = ' ';
  return t;
}

const TPerguntaCadastroESUS& Pergunta(std::string_view parametro) {
  for (const TPerguntaCadastroESUS& p : PerguntasCadastroESUS())
    if (p.Parametro == parametro) return p;
  throw Exception("pergunta " + std::string(parametro));
}

}  // namespace

TEST(RelEstatisticasCadastros, TheAnswerTablesInTheDatabase) {
  test::Modulo m;
  int individuais = 0, domiciliares = 0;
  for (const TPerguntaCadastroESUS& p : PerguntasCadastroESUS()) {
    SCOPED_TRACE(std::string(p.Parametro));
    (p.Domiciliar ? domiciliares : individuais)++;
    if (!p.Expressao.empty()) continue;  // looked up: counted over the fixture below
    // Every stored value of the table, null, empty and one value outside the table.
    for (const TRespostaCadastroESUS& r : p.Respostas) EXPECT_EQ(Avalia(m, p, std::string(r.Valor).c_str()), r.Resposta);
    EXPECT_EQ(Avalia(m, p, nullptr), "NAO INFORMADO");
    if (!p.Numerica) {
      EXPECT_EQ(Avalia(m, p, ""), p.Vazio == TVazioCadastroESUS::SoNulo ? "<vazio>" : "NAO INFORMADO");
    }
    EXPECT_EQ(Avalia(m, p, p.Numerica ? "999" : "Valor que ninguem grava"), "<vazio>");
  }
  EXPECT_EQ(individuais, 13);
  EXPECT_EQ(domiciliares, 13);
  // Mappings that are not the stored value upper-cased.
  struct Caso {
    const char* pergunta;
    const char* valor;
    const char* resposta;
  };
  const Caso casos[] = {
      {"Orientacao Sexual", "Gay", "HOMOSSEXUAL"},
      {"Destino do Lixo", "Coleto", "COLETADO"},
      {"Parentesco com o Responsavel", "Pai/Mãe", "PAI/MAE"},
      {"Saida do Cadastro", "S", "NAO INFORMADO"},
      {"Situacao Moradia/Posse", "81", "SITUACAO DE RUA"},
      {"Tipo de Construcao", "Tijolo / alvenaria", "ALVENARIA NAO REVESTIDA"},
      {"Escoamento Sanitario", "Céu aberto", "SEM CEU ABERTO"},
      {"Renda Familiar", "A04", "ACIMA DE 4 SALARIOS"},
      {"Sexo", "m", "<vazio>"},  // stored values are compared as they stand
  };
  for (const Caso& k : casos) EXPECT_EQ(Avalia(m, Pergunta(k.pergunta), k.valor), k.resposta) << k.pergunta;
  int flagsI = 0, flagsD = 0;
  for (const TFlagCadastroESUS& f : FlagsCadastroESUS()) (f.Domiciliar ? flagsD : flagsI)++;
  EXPECT_EQ(flagsI, 35);
  EXPECT_EQ(flagsD, 4);
}

TEST(RelEstatisticasCadastros, CountsEachPersonOncePerUnitOrPerProfessional) {
  SessaoCadastros s;
  TestClient& c = *s.c;
  EXPECT_EQ(c.Text(s.E("cbTipo")), "Ambos");
  EXPECT_EQ(c.Text("frmRel_ESUS_Estatisticas_Cadastros"), ".: Estatísticas de Cadastros (ESUS)");
  // Synthetic: the statements count; one row per unit, kind, question and answer.
  const std::string contagem = test::LinhasRel(
      c, *s.f,
      [](TClientDataSet& d) -> std::string {
        const std::string p = d.FieldByName("PARAMETRO").AsString();
        if (p != "Sexo" && p != "Animais no Domicilio") return {};
        return p + "=" + d.FieldByName("DESCRICAO").AsString() + ":" + d.FieldByName("QTD").AsString() + "@" +
               d.FieldByName("CD_UNIDADE").AsString() + d.FieldByName("NMATRICULA").AsString();
      },
      true);
  // Unit 1 covers only the test's territory: ANA, BRUNO and the one household.
  EXPECT_EQ(contagem, "Animais no Domicilio=POSSUI GATO(S):1@1 Sexo=:1@1 Sexo=FEMININO:1@1");
  c.Choose(s.E("cbModelo"), "Analítico");
  const std::set<std::string> perguntas = {"Sexo",
                                           "Orientacao Sexual",
                                           "Identidade de Genero",
                                           "Saida do Cadastro",
                                           "Deficiencias",
                                           "Condicoes de Saude",
                                           "Situacao de Rua",
                                           "Destino do Lixo",
                                           "Situacao Moradia/Posse",
                                           "Animais no Domicilio"};
  // The current unit, no grouping: ANA and BRUNO once each, though micro-area 01 has
  // two professionals (one of them twice); CELIA floats, DIEGO has nobody posted, the
  // household without family number is left out; 'T' is a yes, 'N' is not.
  EXPECT_EQ(s.Linhas(perguntas),
            "D:970097010001:Animais no Domicilio=POSSUI GATO(S)@1 "
            "D:970097010001:Destino do Lixo=COLETADO@1 "
            "D:970097010001:Situacao Moradia/Posse=SITUACAO DE RUA@1 "
            "I:97001:Condicoes de Saude=ESTA GESTANTE@1 "
            "I:97001:Deficiencias=VISUAL@1 "
            "I:97001:Identidade de Genero=@1 "
            "I:97001:Orientacao Sexual=HOMOSSEXUAL@1 "
            "I:97001:Saida do Cadastro=NAO INFORMADO@1 "
            "I:97001:Sexo=FEMININO@1 "
            "I:97001:Situacao de Rua=SIM@1 "
            "I:97002:Identidade de Genero=NAO INFORMADO@1 "
            "I:97002:Orientacao Sexual=NAO INFORMADO@1 "
            "I:97002:Saida do Cadastro=NAO INFORMADO@1 "
            "I:97002:Sexo=@1");
  // Grouped: once per professional posted, not per posting.
  c.Check(s.E("cbAgrupar"), true);
  EXPECT_EQ(s.Linhas({"Sexo", "Deficiencias", "Animais no Domicilio"}),
            "D:970097010001:Animais no Domicilio=POSSUI GATO(S)@10000001 "
            "D:970097010001:Animais no Domicilio=POSSUI GATO(S)@10000002 "
            "I:97001:Deficiencias=VISUAL@10000001 I:97001:Deficiencias=VISUAL@10000002 "
            "I:97001:Sexo=FEMININO@10000001 I:97001:Sexo=FEMININO@10000002 "
            "I:97002:Sexo=@10000001 I:97002:Sexo=@10000002");
  // The professional typed: only that posting's people.
  s.Profissional("0000002");
  EXPECT_FALSE(c.Text(s.E("deProfissional")).empty());
  EXPECT_EQ(s.Linhas({"Sexo"}), "I:97001:Sexo=FEMININO@10000002 I:97002:Sexo=@10000002");
  s.Profissional("0000003");
  EXPECT_EQ(s.Linhas({"Sexo"}), "");  // posted at unit 2, not the current one
  // Every unit: unit 2's professional too.
  c.Check(s.E("cbUnidadeAtual"), false);
  EXPECT_EQ(s.Linhas({"Sexo"}), "I:97001:Sexo=FEMININO@20000003 I:97002:Sexo=@20000003");
  s.Profissional("");
  c.Check(s.E("cbAgrupar"), false);
  EXPECT_EQ(s.Linhas({"Sexo"}), "I:97001:Sexo=FEMININO@1 I:97001:Sexo=FEMININO@2 I:97002:Sexo=@1 I:97002:Sexo=@2");
  // The kinds: no household question for "Individual", no individual one for "Domiciliar".
  c.Check(s.E("cbUnidadeAtual"), true);
  c.Choose(s.E("cbTipo"), "Individual");
  const std::string ind = s.Linhas();
  EXPECT_EQ(ind.find("D:"), std::string::npos);
  EXPECT_NE(ind.find("I:97001:Responsavel Familiar=SIM@1"), std::string::npos) << ind;
  EXPECT_NE(ind.find("I:97001:Parentesco com o Responsavel=PAI/MAE@1"), std::string::npos) << ind;
  EXPECT_NE(ind.find("I:97001:Raca/Cor=NAO INFORMADO@1"), std::string::npos) << ind;
  c.Choose(s.E("cbTipo"), "Domiciliar");
  const std::string dom = s.Linhas();
  EXPECT_EQ(dom.find("I:"), std::string::npos);
  EXPECT_NE(dom.find("D:970097010001:Tipo de Imovel=NAO INFORMADO@1"), std::string::npos) << dom;
  // Thirteen household questions and one flag for the one household counted.
  size_t n = 0;
  for (size_t p = dom.find("D:"); p != std::string::npos; p = dom.find("D:", p + 1)) ++n;
  EXPECT_EQ(n, 14u);
}

TEST(RelEstatisticasCadastros, TheAdvancedFilterIsCheckedWhenAddedAndEvaluatedByCode) {
  SessaoCadastros s;
  TestClient& c = *s.c;
  int altura = 0;
  EXPECT_FALSE(c.Visible(s.E("upFiltroAvancado")));
  c.Check(s.E("chAvancado"), true);
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 483);
  EXPECT_EQ(c.Text(s.E("lbCampo")), "Campos Disponíveis ");
  auto e = [&](const char* n) { return s.E(n); };
  auto adiciona = [&](const char* campo, const char* operador, const char* valor) {
    test::AdicionaFiltroAvancado(c, e, campo, operador, valor);
  };
  auto linhas = [&] { return test::LinhasFiltroAvancado(c, e); };
  const std::set<std::string> sexo = {"Sexo"};
  c.Choose(s.E("cbModelo"), "Analítico");
  // Nothing without a field and an operator.
  adiciona("[C] SEXO", "", "F");
  c.Run([&] { s.f->avancado.cbCampo.SetItemIndex(-1); });
  adiciona("", "=", "F");
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 0);
  adiciona("[C] PARAMETRO", "=", "Sexo");
  adiciona("[C] NOME", "Contendo", "D'ÁV");
  EXPECT_EQ(linhas(), "  (PARAMETRO = 'Sexo')| AND (NOME LIKE '%D''ÁV%')");
  EXPECT_EQ(s.Linhas(), "I:97001:Sexo=FEMININO@1");
  // Values that do not fit their field are refused, the list unchanged.
  adiciona("[N] NMATRICULA", ">", "97001 OR 1=1");
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo NMATRICULA!");
  adiciona("[D] DATANASCIMENTO", "<", "31/02/1985");
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo DATANASCIMENTO!");
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 2);
  // The first line deleted: the rest still applies.
  c.Run([&] { s.f->avancado.cdsFiltros.First(); });
  c.Click(s.E("btnExcluir"));
  EXPECT_EQ(linhas(), "  (NOME LIKE '%D''ÁV%')");
  adiciona("[D] DATANASCIMENTO", "<", "01/01/1985");
  adiciona("[N] NMATRICULA", "<=", "97001");
  adiciona("[C] DESCRICAO", "Começando com", "FEM");
  EXPECT_EQ(s.Linhas(), "I:97001:Sexo=FEMININO@1");
  // "NULL" in a text is a text: BRUNO's name holds it, nobody's answer is empty by it.
  c.Run([&] {
    for (int i = 0; i < 4; ++i) {
      s.f->avancado.cdsFiltros.First();
      s.f->avancado.Exclui();
    }
  });
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 0);
  adiciona("[C] NOME", "Contendo", "NULL");
  adiciona("[C] PARAMETRO", "=", "Sexo");
  EXPECT_EQ(linhas(), "  (NOME LIKE '%NULL%')| AND (PARAMETRO = 'Sexo')");
  EXPECT_EQ(s.Linhas(), "I:97002:Sexo=@1");
  adiciona("[C] DESCRICAO", "Em branco", "");
  EXPECT_EQ(s.Linhas(), "I:97002:Sexo=@1");
  adiciona("[C] DESCRICAO", "=", "NULL");
  EXPECT_EQ(s.Linhas(), "");
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  // Hiding the panel empties the list and the rows come back.
  c.Check(s.E("chAvancado"), false);
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 305);
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 0);
  EXPECT_EQ(s.Linhas(sexo), "I:97001:Sexo=FEMININO@1 I:97002:Sexo=@1");
}

TEST(RelEstatisticasCadastros, TypedValuesOfTheOtherPrefixes) {
  struct Caso {
    char tipo;
    const char* valor;
    const char* linha;  // "" refused
  };
  const Caso casos[] = {
      {'$', "12", " AND (VALOR = 12,00)"},
      {'$', "doze", ""},
      {'T', "02/03/2024", " AND (VALOR = '03/02/2024')"},
      {'T', "ontem", ""},
      {'N', "1e", ""},
      {'C', "O'NULL", " AND (VALOR = 'O''NULL')"},
  };
  for (const Caso& k : casos) {
    TFiltroEstatistica f{"VALOR", k.tipo, "=", k.valor};
    std::string l;
    try {
      l = f.Linha(false);
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(l, k.linha) << k.tipo << " " << k.valor;
  }
}

TEST(RelEstatisticasCadastros, BothPrintsTheLayoutButtonAndTheBlockedUnit) {
  {
    SessaoCadastros s;
    TestClient& c = *s.c;
    EXPECT_TRUE(c.Enabled(s.E("cbUnidadeAtual")));
    // An unknown professional clears both edits.
    s.Profissional("9999999");
    EXPECT_EQ(test::MensagemRel(c), "Profissional não encontrado");
    EXPECT_EQ(c.Text(s.E("edProfissional")), "");
    EXPECT_EQ(c.Text(s.E("deProfissional")), "");
    c.Choose(s.E("cbTipo"), "Domiciliar");
    c.Click(s.E("btnImprimir"));
    std::string pdf = Impresso(c);
    EXPECT_NE(pdf.find("Estatísticas de Cadastros do ESUS"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Ficha de Cadastro Domiciliar"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Destino do Lixo COLETADO"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Total:"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("Identificador"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("RUA DO TESTE"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("Ficha de Cadastro Individual"), std::string::npos) << pdf;
    c.Choose(s.E("cbModelo"), "Analítico");
    c.Check(s.E("cbAgrupar"), true);
    c.Click(s.E("btnImprimir"));
    pdf = Impresso(c);
    EXPECT_NE(pdf.find("Estatísticas de Cadastros do ESUS por Profissional"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Identificador Nome/Descrição"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("970097010001 RUA DO TESTE 10 1"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("0000002"), std::string::npos) << pdf;
    for (bool agrupa : {false, true}) {
      c.Check(s.E("cbAgrupar"), agrupa);
      c.Click(s.E("btnLayout"));
      ASSERT_EQ(c.TopForm(), "frmRelatorios");
      c.Run([&] {
        TfrmRelatorios& r = frmRelatorios();
        EXPECT_EQ(r._Origem, agrupa ? "RESTPROFESUSC" : "RESTESUSC");
        EXPECT_EQ(r._Nome,
                  agrupa ? "Relação de Estatísticas de Cadastro Profissional" : "Relação de Estatísticas de Cadastro Geral");
        EXPECT_EQ(r._Relatorio, agrupa ? &s.f->repProfissional : &s.f->repGeral);
        // The manager opens on the current filter's rows, marked prepare-only.
        EXPECT_EQ(s.f->cdsRel.Tag, 1);
        EXPECT_TRUE(s.f->cdsRel.Active() && !s.f->cdsRel.IsEmpty());
        r.Close();
      });
      c.Run([&] {
        EXPECT_EQ(s.f->cdsRel.Tag, 0);
        EXPECT_FALSE(s.f->cdsRel.Active());
      });
      EXPECT_FALSE(c.HasMessage());
    }
    EXPECT_EQ(test::TextoUltimaImpressao(c), "");
  }
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) SELECT CODIGO, "
                "'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N' FROM USUARIOS");
  // The report's own action, without which it does not open for users with rows.
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) SELECT CODIGO, "
                "'Rel_ESUS_Est_Cadastros', 'VEL', 'N', 'N', 'N' FROM USUARIOS");
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Cadastros", 0}); });
  EXPECT_TRUE(c->Checked(std::string(kForm) + "cbUnidadeAtual"));
  EXPECT_FALSE(c->Enabled(std::string(kForm) + "cbUnidadeAtual"));
}
