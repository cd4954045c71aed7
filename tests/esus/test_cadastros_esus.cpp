// The agents' registrations browser: what its two lists hold (by agent or for the
// whole unit, "FA", each filter, the family "0000", floating and moved patients, one
// row each where two agents serve a micro-area), the agent bar or list, including a
// patient (refusals, include mode), removing one and deleting a household in one
// transaction; the lists holding their grids' columns with the values of the whole
// rows, and the actions handing on the keys of the grid's row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/u_faixa_texto.h"
#include "esus/f_atividade_coletiva.h"
#include "esus/f_esus_cadastros.h"
#include "esus/f_esus_visitas.h"
#include "esus/f_pesq_imovel.h"
#include "esus/f_producao_esus.h"
#include "esus/u_cadastros_esus.h"
#include "esus/u_filtros_registro_esus.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;
using cadastros_esus::TFiltro;

namespace {

constexpr const char* kBrowser = "frmESUS_Cadastros";

// Micro-area 07 of ESF VILA NOVA's area 01-0001 served by two agents (30 and 31),
// micro-area 08 by none; households 0001 and 0002 in 01 (two members in 0001), a
// family "0000", one outside the area; a floating patient and one who moved away.
const std::initializer_list<const char*> kFixtureNavegador = {
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO) VALUES ('0000030', 'AGENTE TRINTA', 'T')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO) VALUES ('0000031', 'AGENTE TRINTA E UM', 'T')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (2, '0000031', '004', "
    "'0000000777', '0001', '07')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (2, '0000030', '004', "
    "'0000000777', NULL, '07')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO, CD_DOMICILIO) VALUES ('01', '0001', "
    "'07', '0001', 'RUA QUIXABA DE QUIXABAMBRO', '7', 'P-71')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO) VALUES ('01', '0001', '07', '0002', "
    "'AVENIDA QUIXABA LAGOAS', '70')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO) VALUES ('01', '0001', '07', '0000', "
    "'RUA QUIXABA SEM FAMILIA', '1')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO) VALUES ('01', '0001', 'FA', '0003', "
    "'ESTRADA QUIXABA FORA', '2')",
    "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, NUMERO) VALUES ('01', '0001', '08', '0004', "
    "'TRAVESSA QUIXABA SEM AGENTE', '3')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, ESUS_SITUACAO, ATIVO) VALUES "
    "(9701, 'QUIXABA UM', '01', '0001', '07', '0001', 'RUA QUIXABA DE QUIXABAMBRO', 'S', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO, ESUS_SITUACAO, ATIVO) VALUES "
    "(9702, 'QUIXABA DOIS', '01', '0001', '07', '0001', 'RUA QUIXABA DE QUIXABAMBRO', 'S', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, FLG_FLUTUANTE) VALUES (9703, 'QUIXABA "
    "FLUTUANTE', '01', '0001', '07', '0002', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_SITUACAO) VALUES (9704, 'QUIXABA "
    "MUDOU', '01', '0001', '07', '0002', 'M')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA) VALUES (9705, 'QUIXABA FORA', '01', "
    "'0001', 'FA', '0003')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA) VALUES (9706, 'QUIXABA OUTRA MICRO', '01', "
    "'0001', '05', '0009')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME) VALUES (9707, 'QUIXABA SEM TERRITORIO')",
};

struct SessaoNavegador : test::SessaoUnidade {
  TestClock relogio{EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0)};
  SessaoNavegador() : SessaoUnidade(kFixtureNavegador) {}
  ~SessaoNavegador() { RegistraTela("frmPesq_Paciente", {}); }
  // The rows of a query, one text each: `coluna` and, when asked, CD_AGENTE.
  std::vector<std::string> LinhasCadastros(const TConsultaPesquisa& q, const char* coluna, bool agente = false) {
    std::vector<std::string> r;
    c->Run([&] {
      TUniClientDataSet& g = dm().cdsGet_Data;
      g.Close();
      g.SetCommandText(q.SQL);
      for (const auto& [n, v] : q.Parametros) g.Params.ParamByName(n).SetValue(v);
      TClientDataSet lista(nullptr, "lista");
      g.OpenSetDataTo(lista);
      g.Close();
      if (!q.Indice.empty()) lista.SetIndexFieldNames(q.Indice);
      for (lista.First(); !lista.Eof(); lista.Next())
        r.push_back(lista.FieldByName(coluna).AsString() + (agente ? "/" + lista.FieldByName("CD_AGENTE").AsString() : ""));
    });
    return r;
  }
  static TFiltro Agente(std::string micro = "07") {
    TFiltro f;
    f.Unidade = 2;
    f.Segmento = "01";
    f.Area = "0001";
    f.MicroArea = std::move(micro);
    return f;
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Abre(bool semProfissional) {
    c->Run([=] {
      if (semProfissional) uMM().Us_Usuario_medico.clear();
      AbreTela(TPedidoTela{"", kBrowser, 0});
    });
  }
  void Escolhe(int nmatricula) {
    RegistraTela("frmPesq_Paciente", [nmatricula](TPedidoTela& p) {
      p.Resultado.ModalResult = 1;
      p.Devolve("NMATRICULA", Variant(nmatricula));
    });
  }
};

using VS = std::vector<std::string>;

// A list's rows by key (the columns of `chave` joined by "|"): each column's text,
// "<null>" for a null.
using TLinhasCadastro = std::map<std::string, std::map<std::string, std::string>>;
TLinhasCadastro LeLinhasCadastro(TestClient& c, const TConsultaPesquisa& q, const std::string& sql, const VS& chave) {
  TLinhasCadastro r;
  c.Run([&] {
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(sql);
    for (const auto& [n, v] : q.Parametros) g.Params.ParamByName(n).SetValue(v);
    TClientDataSet lista(nullptr, "lista");
    g.OpenSetDataTo(lista);
    g.Close();
    for (lista.First(); !lista.Eof(); lista.Next()) {
      std::string k;
      for (const std::string& n : chave) k += (k.empty() ? "" : "|") + lista.FieldByName(n).AsString();
      auto& linha = r[k];
      EXPECT_TRUE(linha.empty()) << "two rows of " << k;
      for (const TField* f : lista.Fields()) linha[f->FieldName()] = f->IsNull() ? "<null>" : f->AsString();
    }
  });
  return r;
}

// The households with their district, head and dates; a member whose own address
// differs from his household's, and a patient of the territory without a household.
const std::initializer_list<const char*> kDetalhes = {
    "UPDATE DOMICILIO SET CD_BAIRRO = '00004', CD_RESPONSAVEL = 9701, TP_IMOVEL = 'Domicílio', COMPLEMENTO = 'FUNDOS', "
    "DT_ATUALIZACAO = '2031-04-02' WHERE FAMILIA = '0001'",
    "UPDATE DOMICILIO SET CD_BAIRRO = '00005', TP_IMOVEL = 'Comércio' WHERE FAMILIA = '0003'",
    "UPDATE CADSOCIAL SET SEXO = 'F', DATANASCIMENTO = '1980-03-04', NCARTAO = '700000000009701', CPF = '11144477735', "
    "ESUS_RESP_FAMILIA = 'S', DT_ALTEROU = '2031-05-01' WHERE NMATRICULA = 9701",
    "UPDATE CADSOCIAL SET SEXO = 'M', ENDERECO = 'RUA DO PROPRIO PACIENTE', NUMERO = '99' WHERE NMATRICULA = 9702",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEGMENTO, AREA, MICROAREA, FAMILIA, ENDERECO) VALUES (9708, 'QUIXABA SEM "
    "DOMICILIO', '01', '0001', '07', '0099', 'BECO QUIXABA')",
};

}  // namespace

TEST(CadastrosESUS, WhatTheListsHoldByAgentFilterAndSituation) {
  SessaoNavegador s;
  using cadastros_esus::Domicilios;
  using cadastros_esus::Pacientes;
  // One row each although two agents serve micro-area 01: the lowest code, or the chosen agent.
  EXPECT_EQ(s.LinhasCadastros(Domicilios(SessaoNavegador::Agente()), "FAMILIA", true), (VS{"0001/0000030", "0002/0000030"}));
  TFiltro escolhido = SessaoNavegador::Agente();
  escolhido.Medico = "0000031";
  EXPECT_EQ(s.LinhasCadastros(Domicilios(escolhido), "FAMILIA", true), (VS{"0001/0000031", "0002/0000031"}));
  TFiltro fora = SessaoNavegador::Agente();
  fora.ForaArea = true;
  // With "FA", the demo's household outside the area too.
  EXPECT_EQ(s.LinhasCadastros(Domicilios(fora), "FAMILIA"), (VS{"0001", "0001", "0002", "0003"}));
  // Micro-area 08 has no agent: listed, with no agent to draw it in.
  EXPECT_EQ(s.LinhasCadastros(Domicilios(SessaoNavegador::Agente("08")), "FAMILIA", true), (VS{"0004/"}));
  // Every agent of the unit, narrowed by the address filter; never the family "0000".
  TFiltro todos;
  todos.Unidade = 2;
  todos.Endereco = "QUIXABA";
  EXPECT_EQ(s.LinhasCadastros(Domicilios(todos), "FAMILIA"), (VS{"0001", "0002", "0003", "0004"}));
  struct Caso {
    const char *familia, *prontuario, *numero;
    VS esperado;
  };
  const Caso casos[] = {{"0002", "", "", {"0002"}}, {"", "P-71", "", {"0001"}}, {"", "", "70", {"0002"}}};
  for (const Caso& c : casos) {
    TFiltro f = SessaoNavegador::Agente();
    f.Familia = c.familia;
    f.Prontuario = c.prontuario;
    f.Numero = c.numero;
    EXPECT_EQ(s.LinhasCadastros(Domicilios(f), "FAMILIA"), c.esperado) << c.familia << c.prontuario << c.numero;
  }
  // Patients: active and not floating; "FA" with the box; the name, code and family filters.
  EXPECT_EQ(s.LinhasCadastros(Pacientes(SessaoNavegador::Agente()), "NOME"), (VS{"QUIXABA DOIS", "QUIXABA UM"}));
  EXPECT_EQ(s.LinhasCadastros(Pacientes(fora), "NOME"),
            (VS{"JOAQUIM SERRANO FILHO", "QUIXABA DOIS", "QUIXABA FORA", "QUIXABA UM"}));
  TFiltro nome = SessaoNavegador::Agente();
  nome.Paciente = "UM";
  EXPECT_EQ(s.LinhasCadastros(Pacientes(nome), "NOME"), VS{"QUIXABA UM"});
  TFiltro matricula = SessaoNavegador::Agente();
  matricula.Matricula = "9702";
  EXPECT_EQ(s.LinhasCadastros(Pacientes(matricula), "NOME"), VS{"QUIXABA DOIS"});
  matricula.Matricula = "abc";
  EXPECT_TRUE(s.LinhasCadastros(Pacientes(matricula), "NOME").empty());
  // The household's address shows with the patient.
  EXPECT_EQ(s.LinhasCadastros(Pacientes(nome), "ENDERECO"), VS{"RUA QUIXABA DE QUIXABAMBRO"});
  EXPECT_EQ(cadastros_esus::CodigoFamilia("12"), "0012");
  EXPECT_EQ(cadastros_esus::CodigoFamilia("abc"), "0000");
}

TEST(CadastrosESUS, TheAgentBarOrListAndIncludingAPatient) {
  SessaoNavegador s;
  // Dr. Marina, posted at micro-area 01 of area 0001: the agent bar.
  s.Abre(false);
  ASSERT_EQ(s.c->TopForm(), kBrowser) << testing::PrintToString(s.c->Messages());
  EXPECT_TRUE(s.c->Visible("pnAgente"));
  EXPECT_FALSE(s.c->Visible("pnAgentes"));
  EXPECT_EQ(s.c->Text("edINE"), "0001234567");
  s.c->Click("btnSair1");
  // Without a professional: "Todos agentes", and the list narrows to the agent chosen.
  s.Abre(true);
  EXPECT_TRUE(s.c->Visible("pnAgentes"));
  EXPECT_EQ(s.c->Text("cbAgentes"), "Todos agentes");
  s.c->ChooseTab("pgcPrincipal", 1);
  s.c->Click("btnIncluir2");
  EXPECT_EQ(s.Msg(), "Primeiro selecione um profissional");
  s.c->Choose("cbAgentes", "AGENTE TRINTA - MA: 07 A: 0001");
  EXPECT_EQ(s.c->RowCount("dbgPacientes"), 2);
  s.Escolhe(9703);
  s.c->Click("btnIncluir2");
  EXPECT_EQ(s.Msg(), "Este paciente está cadastrado como flutuante!\n\nAntes incluí-lo será necessário remanejá-lo.");
  s.Escolhe(9706);
  s.c->Click("btnIncluir2");
  EXPECT_EQ(s.Msg(),
            "Este paciente está vinculado à outra Microárea!\n\nAntes incluí-lo nesta, \nserá necessário "
            "removê-lo da Microárea 05.");
  // A patient without a territory opens in include mode with the agent's territory.
  s.Escolhe(9707);
  s.c->Click("btnIncluir2");
  ASSERT_EQ(s.c->TopForm(), "frmESUS_Cadastro_Individual");
  std::string territorio;
  s.c->Run([&] {
    TClientDataSet& p = dm().cdsPaciente;
    territorio = p.FieldByName("SEGMENTO").AsString() + "/" + p.FieldByName("AREA").AsString() + "/" +
                 p.FieldByName("MICROAREA").AsString();
  });
  EXPECT_EQ(territorio, "01/0001/07");
  s.c->Click("btnCancelar");
  EXPECT_EQ(s.c->TopForm(), kBrowser);
}

TEST(CadastrosESUS, RemovingAPatientAndDeletingAHouseholdInOneTransaction) {
  SessaoNavegador s;
  s.Abre(true);
  s.c->Choose("cbAgentes", "AGENTE TRINTA - MA: 07 A: 0001");
  // A fault at the second member leaves the household and both members as they were.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_EXCLUSAO 'membro recusado'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER TR_TESTE_EXCLUSAO FOR CADSOCIAL BEFORE UPDATE AS BEGIN IF (OLD.NMATRICULA = 9702) THEN "
                "EXCEPTION E_TESTE_EXCLUSAO; END");
  s.c->SelectRow("dbgFamilias", 0);
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir1");
  while (s.c->HasMessage()) s.c->Answer(mrOk);
  EXPECT_EQ(
      s.Um(
          "SELECT COUNT(*) FROM DOMICILIO WHERE SEGMENTO = '01' AND AREA = '0001' AND MICROAREA = '07' AND FAMILIA = '0001'"),
      "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE FAMILIA = '0001' AND MICROAREA = '07'"), "2");
  test::Executa(s.m.dbs.main, "DROP TRIGGER TR_TESTE_EXCLUSAO");
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir1");
  EXPECT_EQ(s.Msg(), "Cadastro excluído com sucesso!");
  EXPECT_EQ(
      s.Um(
          "SELECT COUNT(*) FROM DOMICILIO WHERE SEGMENTO = '01' AND AREA = '0001' AND MICROAREA = '07' AND FAMILIA = '0001'"),
      "0");
  EXPECT_EQ(s.Um("SELECT ESUS_SITUACAO || '|' || FAMILIA_EXC || '|' || ENDERECO || '|' || COALESCE(ATIVO, '-') FROM "
                 "CADSOCIAL WHERE NMATRICULA = 9702"),
            "M|0001|[ATUALIZAR] RUA QUIXABA DE QUIXABAMBRO|T");
  // Removing a patient from the micro-area: his territory kept in the _EXC columns, "M", ATIVO "T".
  test::Executa(s.m.dbs.main,
                "UPDATE CADSOCIAL SET SEGMENTO = '01', AREA = '0001', MICROAREA = '07', FAMILIA = '0002', ESUS_SITUACAO = "
                "'S', ENDERECO = 'AVENIDA QUIXABA LAGOAS' WHERE NMATRICULA = 9701");
  s.c->ChooseTab("pgcPrincipal", 1);
  s.c->Click("btnFiltrar2");
  ASSERT_EQ(s.c->RowCount("dbgPacientes"), 1);
  s.c->SelectRow("dbgPacientes", 0);
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir2");
  EXPECT_EQ(s.Um("SELECT ESUS_SITUACAO || '|' || MICROAREA_EXC || '|' || FAMILIA_EXC || '|' || COALESCE(MICROAREA, "
                 "'-') || '|' || ATIVO || '|' || ENDERECO FROM CADSOCIAL WHERE NMATRICULA = 9701"),
            "M|07|0002|-|T|[ATUALIZAR] AVENIDA QUIXABA LAGOAS");
  EXPECT_EQ(s.c->RowCount("dbgPacientes"), 0);
}

// Deleting a household and removing a patient ask the screen's delete right in the
// handler: granted, refused by its row, and every right for a user whose
// permissions hold no row at all.
TEST(CadastrosESUS, DeletingAndRemovingTakeTheScreensDeleteRight) {
  struct Caso {
    const char* nome;
    const char* linha;  // the user's only row (empty: none)
    bool pode;
  } casos[] = {
      {"sem linhas", "", true},
      {"com EXC", "'ESUS_Cadastros', 'VEL', 'S', 'S', 'S'", true},
      {"sem EXC", "'ESUS_Cadastros', 'VEL', 'S', 'S', 'N'", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    SessaoNavegador s;
    if (*k.linha)
      test::Executa(s.m.dbs.main,
                    std::string("INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, ") + k.linha + ")");
    s.Abre(true);
    s.c->Choose("cbAgentes", "AGENTE TRINTA - MA: 07 A: 0001");
    s.c->ChooseTab("pgcPrincipal", 1);
    s.c->Click("btnFiltrar2");
    ASSERT_GT(s.c->RowCount("dbgPacientes"), 0);
    s.c->SelectRow("dbgPacientes", 0);
    const std::string paciente = s.c->Cell("dbgPacientes", 0, "NMATRICULA");
    if (k.pode) s.c->AnswerNext(mrYes);
    s.c->Click("btnExcluir2");
    if (!k.pode) {
      EXPECT_EQ(s.Msg(), "Você não tem permissão para remover pacientes da microárea!");
    }
    EXPECT_EQ(s.Um("SELECT ESUS_SITUACAO FROM CADSOCIAL WHERE NMATRICULA = " + paciente), k.pode ? "M" : "S");
    s.c->ChooseTab("pgcPrincipal", 0);
    s.c->SelectRow("dbgFamilias", 0);
    if (k.pode) s.c->AnswerNext(mrYes);
    s.c->Click("btnExcluir1");
    EXPECT_EQ(s.Msg(),
              k.pode ? "Cadastro excluído com sucesso!" : "Você não tem permissão para excluir cadastros domiciliares!");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM DOMICILIO WHERE MICROAREA = '07' AND FAMILIA = '0001'"), k.pode ? "0" : "1");
  }
}

// Each list reads only its own columns: the same rows as the whole-row read of the same
// statement (the household's columns first in the patients' list, as the screen has
// always shown them), the same value in every column it holds, and every column its
// grids show, colour by (CD_AGENTE) and hand on to the sheets (the territory key, the
// patient's code).
TEST(CadastrosESUS, TheListsHoldTheirGridsColumnsWithTheWholeRowsValues) {
  SessaoNavegador s;
  for (const char* sql : kDetalhes) test::Executa(s.m.dbs.main, sql);
  s.Abre(true);
  ASSERT_EQ(s.c->TopForm(), kBrowser);
  auto colunas = [&](std::initializer_list<const char*> grades, VS extras) {
    for (const char* g : grades)
      for (const std::string& n : s.c->Columns(g)) extras.push_back(n);
    return extras;
  };
  const VS doDomicilio = colunas({"dbgFamilias"}, {"SEGMENTO", "CD_AGENTE"});
  const VS doPaciente = colunas({"dbgPacientes", "dbgPacDet"}, {"SEGMENTO", "CD_AGENTE"});
  const VS doMembro = colunas({"dbgFamDet"}, {"NMATRICULA"});
  const VS chaveDomicilio{"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"}, chavePaciente{"NMATRICULA"};
  // The same statement reading every column of its tables, as it read them before.
  auto todas = [](const TConsultaPesquisa& q, const char* tabelas) {
    return "SELECT " + std::string(tabelas) + q.SQL.substr(6);
  };
  auto confere = [&](const TConsultaPesquisa& q, const char* tabelas, const VS& chave, const VS& grade) {
    EXPECT_EQ(q.SQL.rfind("SELECT ", 0), 0u);
    const TLinhasCadastro nossas = LeLinhasCadastro(*s.c, q, q.SQL, chave),
                          inteiras = LeLinhasCadastro(*s.c, q, todas(q, tabelas), chave);
    EXPECT_EQ(nossas.size(), inteiras.size());
    for (const auto& [k, linha] : nossas) {
      SCOPED_TRACE(k);
      const auto i = inteiras.find(k);
      if (i == inteiras.end()) {
        ADD_FAILURE() << "a row the whole read does not give";
        continue;
      }
      for (const std::string& n : grade) EXPECT_TRUE(linha.count(n)) << n;
      for (const auto& [n, v] : linha) EXPECT_EQ(v, i->second.count(n) ? i->second.at(n) : "<no column>") << n;
    }
    return nossas;
  };
  TFiltro todos;
  todos.Unidade = 2;
  TFiltro fora = SessaoNavegador::Agente(), escolhido = SessaoNavegador::Agente(), endereco = todos;
  fora.ForaArea = true;
  escolhido.Medico = "0000031";
  endereco.Endereco = "QUIXABA";
  const std::pair<const char*, TFiltro> filtros[] = {
      {"agente", SessaoNavegador::Agente()}, {"fora de área", fora}, {"sem agente", SessaoNavegador::Agente("08")},
      {"agente escolhido", escolhido},       {"a unidade", todos},   {"endereço", endereco}};
  size_t domicilios = 0, pacientes = 0, membros = 0;
  for (const auto& [nome, f] : filtros) {
    SCOPED_TRACE(nome);
    for (const auto& [k, d] : confere(cadastros_esus::Domicilios(f), "D.*, ", chaveDomicilio, doDomicilio)) {
      ++domicilios;
      membros += confere(cadastros_esus::Membros(d.at("SEGMENTO"), d.at("AREA"), d.at("MICROAREA"), d.at("FAMILIA")),
                         "P.*, ", chavePaciente, doMembro)
                     .size();
    }
    pacientes += confere(cadastros_esus::Pacientes(f), "D.*, P.*, ", chavePaciente, doPaciente).size();
  }
  EXPECT_GT(domicilios, 8u);
  EXPECT_GT(pacientes, 8u);
  EXPECT_GT(membros, 4u);
  // What the comparison stands on: the household's address over the patient's own,
  // and none for a patient without a household; the district and the head.
  const TLinhasCadastro p =
      LeLinhasCadastro(*s.c, cadastros_esus::Pacientes(todos), cadastros_esus::Pacientes(todos).SQL, chavePaciente);
  EXPECT_EQ(p.at("9702").at("ENDERECO"), "RUA QUIXABA DE QUIXABAMBRO");
  EXPECT_EQ(p.at("9702").at("BAIRRO"), "JARDIM AMÉRICA");
  EXPECT_EQ(p.at("9702").at("NOME_RESPONSAVEL"), "QUIXABA UM");
  EXPECT_EQ(p.at("9708").at("ENDERECO") + "/" + p.at("9708").at("AREA"), "<null>/<null>");
  EXPECT_EQ(p.at("9708").at("NOME"), "QUIXABA SEM DOMICILIO");
}

// Every action of the browser that takes a value from a grid's row hands on that
// row's keys (what the sheets it opens read their record by).
TEST(CadastrosESUS, TheActionsHandOnTheKeysOfTheGridsRow) {
  SessaoNavegador s;
  for (const char* sql : kDetalhes) test::Executa(s.m.dbs.main, sql);
  VS pedidos;
  for (const char* tela : {"frmESUS_Cadastro_Domiciliar", "frmCadatro_Domiciliar_Coelho", "frmCadatro_Domiciliar_EVFAM",
                           "frmESUS_Cadastro_Individual", "frmRel_Familias"})
    RegistraTela(tela, [&pedidos, nome = std::string(tela)](TPedidoTela& p) {
      std::string t = nome;
      for (const char* v :
           {"edSegmento", "edArea", "edMicroArea", "edFamilia", "NMATRICULA", "SEGMENTO", "AREA", "MICROAREA"})
        if (!p.Valor(v).IsNull()) t += std::string(" ") + v + "=" + p.Valor(v).AsString();
      pedidos.push_back(t);
    });
  s.Abre(true);
  s.c->Choose("cbAgentes", "AGENTE TRINTA - MA: 07 A: 0001");
  ASSERT_EQ(s.c->RowCount("dbgFamilias"), 2);
  s.c->SelectRow("dbgFamilias", 1);
  s.c->Click("btnAlterar1");
  s.c->Post("btnMais", "item", {{"i", 0}});
  s.c->Post("btnMais", "item", {{"i", 1}});
  s.c->Click("btnImprimir1");
  s.c->SelectRow("dbgFamilias", 0);
  ASSERT_EQ(s.c->RowCount("dbgFamDet"), 2);
  s.c->SelectRow("dbgFamDet", 1);
  s.c->DblClick("dbgFamDet");
  s.c->ChooseTab("pgcPrincipal", 1);
  ASSERT_EQ(s.c->Cell("dbgPacientes", 2, "NOME"), "QUIXABA UM");
  s.c->SelectRow("dbgPacientes", 2);
  s.c->Click("btnAlterar2");
  s.c->DblClick("dbgPacDet");
  const std::string casa = " edSegmento=01 edArea=0001 edMicroArea=07 edFamilia=";
  EXPECT_EQ(pedidos, (VS{"frmESUS_Cadastro_Domiciliar" + casa + "0002", "frmCadatro_Domiciliar_Coelho" + casa + "0002",
                         "frmCadatro_Domiciliar_EVFAM" + casa + "0002", "frmRel_Familias SEGMENTO=01 AREA=0001 MICROAREA=07",
                         "frmESUS_Cadastro_Individual NMATRICULA=9701", "frmESUS_Cadastro_Individual NMATRICULA=9701",
                         "frmESUS_Cadastro_Domiciliar" + casa + "0001"}));
  // The grids show the rows' values: the household's district and head, the member's card.
  EXPECT_EQ(s.c->Cell("dbgPacDet", 0, "BAIRRO"), "JARDIM AMÉRICA");
  EXPECT_EQ(s.c->Cell("dbgPacDet", 0, "NOME_RESPONSAVEL"), "QUIXABA UM");
  s.c->ChooseTab("pgcPrincipal", 0);
  s.c->SelectRow("dbgFamilias", 0);
  EXPECT_EQ(s.c->Cell("dbgFamilias", 0, "CNS_RESPONSAVEL"), "700000000009701");
  EXPECT_EQ(s.c->Cell("dbgFamDet", 1, "CPF"), "11144477735");
}

// A registration or record number past INTEGER is taken as one that is not a number:
// the patients' list finds nobody (-1), the records' number filter refuses it.
TEST(CadastrosESUS, ANumberPastItsColumnIsTakenAsATextThatIsNoNumber) {
  test::ConfereFaixaInteiro([](const std::string& v) {
    TFiltro f;
    f.Matricula = v;
    for (const auto& [nome, valor] : cadastros_esus::Pacientes(f).Parametros)
      if (nome == "NMATRICULA") return valor.AsInt64() == -1 ? std::string("ninguém") : std::string();
    return std::string("sem filtro");
  });
  test::ConfereFaixaInteiro([](const std::string& v) {
    TComandoCadastro q{"SELECT 1 FROM RDB$DATABASE WHERE 1 = 1", {}};
    try {
      NumeroRegistroESUS(q, "D.NPRODUCAO", "NPRODUCAO", v);
    } catch (const EConvertError& e) {
      return std::string(e.what());
    }
    return std::string();
  });
}

// A professional or specialty code longer than its text column finds nobody's records
// in the consolidated production, the visits, the collective activities and the
// properties of a professional, where the engine stopped each list with its
// truncation error; the export hub's professional edit says what it says of a code
// nobody has.
TEST(CadastrosESUS, ATextCodePastItsColumnFindsNobodysRecords) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m, "1");
  ASSERT_FALSE(c->Ended()) << c->EndMessage();
  const std::string d1 = "01/03/2025", d2 = "31/03/2025";
  const std::pair<size_t, std::function<TComandoCadastro(const std::string&)>> listas[] = {
      {kTamMedico,
       [&](const std::string& v) {
         return TfrmESUS_Producao::Pesquisa({1, "", d1, d2, v});
       }},
      {kTamMedico,
       [&](const std::string& v) {
         return TfrmESUS_Visitas::Pesquisa({1, "", d1, d2, v, ""});
       }},
      {kTamEspecialidade,
       [&](const std::string& v) {
         return TfrmESUS_Visitas::Pesquisa({1, "", d1, d2, "", v});
       }},
      {kTamMedico,
       [&](const std::string& v) {
         return TfrmAtividade_Coletiva::Pesquisa({"", d1, d2, v, "", 1});
       }},
  };
  for (const auto& [tamanho, pesquisa] : listas)
    test::ConfereTamanhoTexto(
        [&](const std::string& v) {
          const TComandoCadastro q = pesquisa(v);
          return test::Executa(*c, q.SQL, q.Params);
        },
        tamanho);
  test::ConfereTamanhoTexto(
      [&](const std::string& v) {
        TfrmPesq_Imovel::TFiltros f;
        f.Unidade = 1;
        f.Medico = v;
        const TConsultaPesquisa q = TfrmPesq_Imovel::Consulta(f);
        return test::Executa(*c, q.SQL, q.Parametros);
      },
      kTamMedico);
  c->Run([] { AbreTela({"", "frmESUS_XML_Fichas", 0}); });
  ASSERT_EQ(c->TopForm(), "frmESUS_XML_Fichas") << c->MessageText();
  test::ConfereTamanhoTexto(
      *c, "frmESUS_XML_Fichas", "edProfissional", [&] { c->Post("edProfissional", "exit", Json::object()); }, kTamMedico);
  EXPECT_EQ(c->Text("edNomeProfissional"), "");
  test::FechaTela(*c, "frmESUS_XML_Fichas");
}
