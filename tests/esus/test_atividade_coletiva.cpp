// Collective activities: the three table classes on the schema (the patient's
// activities with the place and "Outras"), the numbering of an activity and of its
// lists and production row in one save (a child alone refused, a failed save
// leaving 0), the save checks as a table, and the form through the test client:
// search, insert, the type and PSE rules, the lists' rules, save, duplicate,
// delete with its production row (and a failure leaving everything), prints and
// the callers' modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/u_grava_dados.h"
#include "esus/f_atividade_coletiva.h"
#include "frame/f_main.h"
#include "frame/sessao_faixa.h"
#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_coletiva.h"
#include "model/u_classe_coletiva_pacientes.h"
#include "model/u_classe_coletiva_prof.h"
#include "model/u_classe_producao.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/actions.h"
#include "support/mensagens.h"

using namespace vel;

namespace {

constexpr const char* kTela = "frmAtividade_Coletiva";

// Activities of unit 2 in May 2031: one with a description, one with a CNES only,
// one with an INEP only and a type outside the table; a patient without CNS.
const std::initializer_list<const char*> kFixtura = {
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, CD_CBO, DE_LOCAL, FLG_ATIVIDADE, QTD_PARTICIPANTES) "
    "VALUES (2, 101, '2031-05-10', '0000001', '225125', 'SALÃO PAROQUIAL', '05', 1)",
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, CD_CNES_LOCAL, FLG_ATIVIDADE) VALUES (2, 102, "
    "'2031-05-11', '0000002', '2765440', '01')",
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, CD_INEP_LOCAL, FLG_ATIVIDADE) VALUES (2, 103, "
    "'2031-05-12', '0000002', '31099042', '09')",
    "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA, PESO, FLG_ALTERACAO) VALUES (2, 101, 1, 80, 'N')",
    "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (2, 102, 1)",
    "INSERT INTO COLETIVA_PACIENTES (CD_UNIDADE, NCOLETIVA, NMATRICULA) VALUES (2, 103, 1)",
    "INSERT INTO COLETIVA_PROF (CD_UNIDADE, NCOLETIVA, CD_MEDICO, CD_CBO) VALUES (2, 101, '0000002', '223505')",
    "UPDATE CADSOCIAL SET NCARTAO = NULL WHERE NMATRICULA = 3",
    "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, 'Ate_Coletiva', 'VEL', 'S', 'S', 'S')",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('COLETIVA-0000002', 200) MATCHING (TABELA)",
    "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('PRODUCAO-0000002', 500) MATCHING (TABELA)",
};

struct SessaoColetiva : test::SessaoUnidade {
  TestClock relogio{EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0)};
  TAbreTela paciente;
  SessaoColetiva() : SessaoUnidade(kFixtura) {
    c->Run([] { dmVel().Validacao = std::make_unique<TdmVel::TValidacaoProcedimento>(); });
  }
  ~SessaoColetiva() {
    if (paciente) RegistraTela("frmPesq_Paciente", paciente);
  }
  void Abre() {
    c->Run([] { MainForm().aclMenu.Find("Ate_Coletiva")->Execute(); });
  }
  // The patient search gives back this patient.
  void Escolhe(int nmatricula) {
    RegistraTela("frmPesq_Paciente", [nmatricula](TPedidoTela& p) {
      p.Resultado.ModalResult = 1;
      p.Devolve("NMATRICULA", Variant(nmatricula));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  void Poe(TClientDataSet& (*ds)(), const char* campo, const char* valor) {
    c->Run([=] {
      TField& f = ds().FieldByName(campo);
      if (valor) f.SetAsString(valor);
      else f.Clear();
    });
  }
  void Pesquisa(const char* numero) {
    c->Type("edNumero", numero);
    c->Click("btnPesquisa");
  }
};

TClientDataSet& Atividade() { return dmVel().cdsAtvCol; }
TClientDataSet& Producao() { return dmVel().cdsProd; }
TClientDataSet& Participantes() { return frmAtividade_Coletiva().cdsACPac; }
TClientDataSet& Profissionais() { return frmAtividade_Coletiva().cdsACProf; }

}  // namespace

TEST(AtividadeColetiva, ClassTextsOnTheSchema) {
  test::SessaoUnidade s(kFixtura);
  // The patient's activities: place by description, CNES, INEP; "Outras" outside the table.
  std::vector<std::string> linhas;
  s.c->Run([&] {
    TClientDataSet& d = test::AbreCom(dm().cdsGet_Data, "");
    d.Close();
    d.SetCommandText(TColetiva_pacientes.Get_SQL(4));
    d.Params.ParamByName("NMATRICULA").SetAsInteger(1);
    d.Open();
    for (d.First(); !d.Eof(); d.Next())
      if (d.FieldByName("DATA").AsDateTime() >= EncodeDate(2031, 1, 1))
        linhas.push_back(d.FieldByName("DE_LOCAL").AsString() + "|" + d.FieldByName("DE_ATIVIDADE").AsString() + "|" +
                         d.FieldByName("UNIDADE").AsString());
    d.Close();
  });
  EXPECT_EQ(linhas, (std::vector<std::string>{"31099042|Outras|ESF VILA NOVA", "2765440|Reunião de Equipe|ESF VILA NOVA",
                                              "SALÃO PAROQUIAL|Atendimento em Grupo|ESF VILA NOVA"}));
  EXPECT_NE(TColetiva_prof.Get_SQL(3).find("M.CPF AS MEDICO_CPF, M.CNS AS MEDICO_CNS"), std::string::npos);
  EXPECT_EQ(TColetiva_prof.Get_SQL(4).find("WHERE"), std::string::npos);
  for (const TClasse_Base* k : std::initializer_list<const TClasse_Base*>{&TColetiva, &TColetiva_pacientes, &TColetiva_prof})
    EXPECT_EQ(k->Get_SQL(7), "");
}

TEST(AtividadeColetiva, OneSaveNumbersTheActivityItsListsAndItsProduction) {
  SessaoColetiva s;
  std::unique_ptr<TClientDataSet> pac, prof;
  int erros = -1;
  auto linha = [](TClientDataSet& c, std::initializer_list<std::pair<const char*, const char*>> valores) {
    c.Append();
    for (auto [campo, valor] : valores) c.FieldByName(campo).SetAsString(valor);
    c.Post();
  };
  s.c->Run([&] {
    TdmVel& v = dmVel();
    test::AbreCom(v.cdsAtvCol, TColetiva.Get_SQL(1));
    pac = std::make_unique<TClientDataSet>(nullptr, "pac");
    prof = std::make_unique<TClientDataSet>(nullptr, "prof");
    pac->SetProvider(&v.dspACPac);
    prof->SetProvider(&v.dspACProf);
    for (auto [c, q, sql] : {std::tuple{pac.get(), &v.sqlACPac, TColetiva_pacientes.Get_SQL(1)},
                             std::tuple{prof.get(), &v.sqlACProf, TColetiva_prof.Get_SQL(1)}}) {
      q->SetSQL(sql);
      c->SetCommandText(sql);
      c->Open();
    }
    test::AbreCom(v.cdsProd, TProducao.Get_SQL(1));
    // A child alone with 0 names no activity: refused, nothing written.
    linha(*pac, {{"CD_UNIDADE", "2"}, {"NCOLETIVA", "0"}, {"NMATRICULA", "2"}});
    erros = GravaDados({pac.get()});
  });
  EXPECT_NE(erros, 0);
  s.Msg();
  // A failed save (a professional without a code) leaves 0 and writes nothing.
  s.c->Run([&] {
    TClientDataSet& a = dmVel().cdsAtvCol;
    a.Append();
    a.FieldByName("DATA").SetValue(Variant::FromDate(EncodeDate(2031, 5, 13)));
    a.FieldByName("CD_MEDICO").SetAsString("0000001");
    a.Post();
    linha(*prof, {{"CD_UNIDADE", "2"}, {"NCOLETIVA", "0"}});
    erros = GravaDados({&a, prof.get()});
  });
  EXPECT_NE(erros, 0);
  s.Msg();
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TClientDataSet& a = v.cdsAtvCol;
    EXPECT_EQ(a.FieldByName("NCOLETIVA").AsInteger(), 0);
    prof->Edit();
    prof->FieldByName("CD_MEDICO").SetAsString("0000002");
    prof->Post();
    // Its rows with 0 take its number; a row of the existing activity 101 keeps it.
    linha(*pac, {{"CD_UNIDADE", "2"}, {"NCOLETIVA", "101"}, {"NMATRICULA", "4"}});
    linha(v.cdsProd, {{"CD_UNIDADE", "2"},
                      {"NCOLETIVA", "0"},
                      {"DATA", "13/05/2031"},
                      {"CD_PROCED", "0101010010"},
                      {"CD_MEDICO", "0000001"},
                      {"CD_ESPEC", "001"}});
    erros = GravaDados({&a, prof.get(), pac.get(), &v.cdsProd});
    EXPECT_EQ(v.dspAtvCol.Tag, 201);
  });
  ASSERT_EQ(erros, 0) << s.Msg();
  // A production row saved later on its own keeps what it carries.
  s.c->Run([&] {
    TdmVel& v = dmVel();
    linha(v.cdsProd, {{"CD_UNIDADE", "2"},
                      {"NCOLETIVA", "0"},
                      {"DATA", "13/05/2031"},
                      {"CD_PROCED", "0101010010"},
                      {"CD_MEDICO", "0000001"},
                      {"CD_ESPEC", "001"}});
    erros = GravaDados({&v.cdsProd});
    pac.reset();
    prof.reset();
  });
  ASSERT_EQ(erros, 0) << s.Msg();
  EXPECT_EQ(s.Um("SELECT LIST(NCOLETIVA || ':' || NMATRICULA, ',') FROM (SELECT * FROM COLETIVA_PACIENTES WHERE "
                 "NCOLETIVA > 100 ORDER BY NCOLETIVA, NMATRICULA)"),
            "101:1,101:4,102:1,103:1,201:2");
  EXPECT_EQ(s.Um("SELECT NCOLETIVA FROM COLETIVA_PROF WHERE CD_MEDICO = '0000002' AND NCOLETIVA > 101"), "201");
  EXPECT_EQ(
      s.Um("SELECT LIST(NCOLETIVA, ',') FROM (SELECT NCOLETIVA FROM PRODUCAO WHERE NPRODUCAO > 500 ORDER BY NPRODUCAO)"),
      "201,0");
  // Counters per unit: "COLETIVA-" and the unit in seven digits.
  EXPECT_EQ(s.Um("SELECT ID FROM PK WHERE TABELA = 'COLETIVA-0000002'"), "201");
  // Audit rows of the saved rows only.
  EXPECT_EQ(test::Coluna(s.m.dbs.log,
                         "SELECT TABELA || ':' || COUNT(*) FROM LOG WHERE TABELA STARTING WITH 'COLETIVA' GROUP BY TABELA "
                         "ORDER BY 1"),
            (std::vector<std::string>{"COLETIVA:1", "COLETIVA_PACIENTES:2", "COLETIVA_PROF:1"}));
}

TEST(AtividadeColetiva, SaveChecksInOrder) {
  using T = TfrmAtividade_Coletiva;
  // Everything filled for a group attendance with its participants.
  T::TDadosVerificacao ok{};
  ok.Data = ok.Local = ok.Medico = ok.Cbo = ok.Tipo = true;
  ok.PublicoVisivel = ok.TemasVisivel = ok.PraticasVisiveis = true;
  ok.TemPublico = ok.TemTemaSaude = true;
  ok.ObrigaTema = true;
  ok.TemParticipantes = ok.QtdParticipantes = true;
  ok.TipoCodigo = "05";
  struct Caso {
    const char* nome;
    void (*muda)(T::TDadosVerificacao&);
    int falha;
  };
  const Caso casos[] = {
      {"completa", [](T::TDadosVerificacao&) {}, 0},
      {"sem data", [](T::TDadosVerificacao& d) { d.Data = false; }, 1},
      {"PSE sem INEP nem CNES", [](T::TDadosVerificacao& d) { d.Pse = true; }, 2},
      {"PSE com CNES", [](T::TDadosVerificacao& d) { d.Pse = d.Cnes = true; }, 0},
      {"sem local", [](T::TDadosVerificacao& d) { d.Local = false; }, 3},
      {"só o INEP", [](T::TDadosVerificacao& d) { d.Local = false, d.Inep = true; }, 0},
      {"sem responsável e sem data", [](T::TDadosVerificacao& d) { d.Medico = d.Data = false; }, 1},
      {"sem responsável", [](T::TDadosVerificacao& d) { d.Medico = false; }, 4},
      {"sem CBO", [](T::TDadosVerificacao& d) { d.Cbo = false; }, 5},
      {"sem tipo", [](T::TDadosVerificacao& d) { d.Tipo = false; }, 6},
      {"reunião sem tema",
       [](T::TDadosVerificacao& d) {
         d.ReuniaoVisivel = true, d.PublicoVisivel = d.TemasVisivel = d.PraticasVisiveis = false, d.TipoCodigo = "01";
       },
       7},
      {"sem público", [](T::TDadosVerificacao& d) { d.TemPublico = false; }, 8},
      {"05 sem tema de saúde", [](T::TDadosVerificacao& d) { d.TemTemaSaude = false; }, 9},
      {"06 sem tema de saúde",
       [](T::TDadosVerificacao& d) {
         d.TemTemaSaude = false, d.ObrigaTema = false, d.ObrigaPratica = true, d.TemPratica = true, d.TipoCodigo = "06";
       },
       0},
      {"06 sem prática", [](T::TDadosVerificacao& d) { d.ObrigaTema = false, d.ObrigaPratica = true, d.TipoCodigo = "06"; },
       10},
      {"05 sem prática", [](T::TDadosVerificacao& d) { d.TemPratica = false; }, 0},
      {"outro procedimento sem SIGTAP", [](T::TDadosVerificacao& d) { d.OutroProc = true; }, 11},
      {"05 sem participantes", [](T::TDadosVerificacao& d) { d.TemParticipantes = false; }, 12},
      {"04 sem participantes com quantidade",
       [](T::TDadosVerificacao& d) { d.TemParticipantes = false, d.TipoCodigo = "04", d.PraticasVisiveis = false; }, 0},
      {"sem quantidade", [](T::TDadosVerificacao& d) { d.QtdParticipantes = false; }, 13},
  };
  for (const Caso& k : casos) {
    T::TDadosVerificacao d = ok;
    k.muda(d);
    EXPECT_EQ(T::PrimeiraFalha(d), k.falha) << k.nome;
  }
  EXPECT_EQ(T::TiposAtividade(true),
            (std::vector<std::string>{"04 - Educação em Saúde", "06 - Avaliação / Procedimento Coletivo",
                                      "07 - Mobilização Social"}));
  EXPECT_EQ(T::TiposAtividade(false).size(), 7u);
}

TEST(AtividadeColetiva, SearchInsertRulesListsAndSave) {
  SessaoColetiva s;
  s.Abre();
  ASSERT_EQ(s.c->TopForm(), kTela) << testing::PrintToString(s.c->Messages());
  EXPECT_EQ(s.c->Text(kTela), ".: Atividades Coletivas");
  // No professional: no search at opening; the filters' refusals.
  EXPECT_EQ(s.c->RowCount("dbgLista"), 0);
  s.c->Run([] {
    frmAtividade_Coletiva().edData1.SetDate(0);
    frmAtividade_Coletiva().edData2.SetDate(0);
  });
  s.c->Click("btnPesquisa");
  EXPECT_EQ(s.Msg(), "Informe o perído para pesquisa!");
  s.Pesquisa("1x");
  EXPECT_EQ(s.Msg(), "Conteúdo inválido para pesquisa!");
  s.Pesquisa("102");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  s.c->Type("edNumero", "");
  s.c->Run([] {
    frmAtividade_Coletiva().edData1.SetDate(EncodeDate(2031, 5, 1));
    frmAtividade_Coletiva().edData2.SetDate(EncodeDate(2031, 5, 31));
  });
  s.c->Type("edLocal", "PAROQ");
  s.c->Click("btnPesquisa");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  EXPECT_EQ(s.c->Cell("dbgLista", 0, "NCOLETIVA"), "101");
  s.c->Run([] { EXPECT_EQ(frmAtividade_Coletiva().cdsACPac.RecordCount(), 1); });

  // Inserir: today, type 05, a production row.
  s.c->Click("btnIncluir");
  s.c->Run([] {
    EXPECT_EQ(Atividade().FieldByName("FLG_ATIVIDADE").AsString(), "05");
    EXPECT_EQ(Atividade().FieldByName("DATA").AsDateTime(), EncodeDate(2031, 5, 13));
    EXPECT_EQ(Atividade().FieldByName("NCOLETIVA").AsInteger(), 0);
    EXPECT_EQ(Producao().State(), dsInsert);
  });
  // The type rules.
  struct Tipo {
    const char* item;
    bool reuniao, publico, praticas;
  };
  for (const Tipo& t :
       {Tipo{"01 - Reunião de Equipe", true, false, false}, Tipo{"04 - Educação em Saúde", false, true, false},
        Tipo{"06 - Avaliação / Procedimento Coletivo", false, true, true},
        Tipo{"05 - Atendimento em Grupo", false, true, true}}) {
    s.c->Type("dbcFLG_ATIVIDADE", t.item);
    EXPECT_EQ(s.c->Visible("gbTemaReuniao"), t.reuniao) << t.item;
    EXPECT_EQ(s.c->Visible("gbPublico"), t.publico) << t.item;
    EXPECT_EQ(s.c->Visible("gbPraticas"), t.praticas) << t.item;
  }
  // "Educação" alone: the list without the meetings and 05, no CNES, no other professionals.
  s.c->Check("dbxFLG_SE_ESCOLA", true);
  s.c->Run([] {
    TfrmAtividade_Coletiva& f = frmAtividade_Coletiva();
    EXPECT_EQ(f.dbcFLG_ATIVIDADE.Items().size(), 3u);
    EXPECT_FALSE(f.pnDemais.Visible());
    EXPECT_FALSE(f.dbeCD_CNES_LOCAL.Visible());
  });
  s.c->Check("dbxFLG_SE_ESCOLA", false);
  s.c->Run([] { EXPECT_EQ(frmAtividade_Coletiva().dbcFLG_ATIVIDADE.Items().size(), 7u); });

  // The checks through the screen: the first one that fails.
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O local de realização da atividade é obrigatória! Informe um INEP, CNES ou descrição.");
  s.Poe(Atividade, "DE_LOCAL", "SALÃO DA IGREJA");
  s.Poe(Atividade, "CD_MEDICO", nullptr);
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O profissional responsável é obrigatório!");
  s.Poe(Atividade, "CD_MEDICO", "0000001");
  s.c->Post("dbeCD_MEDICO", "exit", nlohmann::json::object());
  s.c->Run([] {
    EXPECT_EQ(Atividade().FieldByName("CD_CBO").AsString(), "225125");
    EXPECT_EQ(Producao().FieldByName("CD_ESPEC").AsString(), "001");
  });
  s.Poe(Atividade, "FLG_PA_IDOSO", "S");
  s.Poe(Atividade, "FLG_PT_ALIMENTACAO", "S");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A atividade selecionada exige pelo menos 1 PARTICIPANTE!");

  // Participants: a patient without CNS is refused, the same one twice once.
  s.Escolhe(3);
  s.c->Click("sbParticipantes_Pacientes");
  EXPECT_EQ(s.Msg(), "O CNS do paciente é obrigatório e não foi informado, verifique antes de vinculá-lo!");
  s.c->Run([] { EXPECT_EQ(Participantes().RecordCount(), 0); });
  for (int vez = 0; vez < 2; ++vez) {
    s.Escolhe(1);
    s.c->Click("sbParticipantes_Pacientes");
    EXPECT_FALSE(s.c->HasMessage()) << s.Msg();
  }
  s.Escolhe(2);
  s.c->Click("sbParticipantes_Incluir");
  s.c->Run([] {
    TClientDataSet& p = Participantes();
    EXPECT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.FieldByName("FLG_ALTERACAO").AsString(), "N");
    // The yes/no cells.
    p.Edit();
    p.FieldByName("FLG_PAROU_FUMAR").SetText("s");
    EXPECT_EQ(p.FieldByName("FLG_PAROU_FUMAR").AsString(), "S");
    p.FieldByName("FLG_PAROU_GRUPO").SetText("x");
    EXPECT_TRUE(p.FieldByName("FLG_PAROU_GRUPO").IsNull());
  });
  EXPECT_EQ(s.Msg(), "Informe \"S\" ou \"N\" !");
  // Typing a listed patient into another row is refused at post.
  s.c->Run([] {
    TClientDataSet& p = Participantes();
    p.Post();
    p.Append();
    p.FieldByName("NMATRICULA").SetAsInteger(1);
    EXPECT_THROW(p.Post(), EAbort);
    p.Cancel();
  });
  EXPECT_EQ(s.Msg(), "Este paciente já está na lista! Verifique.");

  // Professionals: the job title's CBO, else a posting's in the unit, else refused.
  struct Prof {
    const char* codigo;
    const char* cbo;
  };
  for (const Prof& p : {Prof{"0000002", "223505"}, Prof{"0000004", "515105"}}) {
    s.c->Run([&] {
      TClientDataSet& pr = Profissionais();
      pr.Append();
      pr.Edit();
      pr.FieldByName("CD_MEDICO").SetAsString(p.codigo);
      EXPECT_EQ(pr.FieldByName("CD_CBO").AsString(), p.cbo) << p.codigo;
      pr.Post();
    });
  }
  // The billing row: a procedure without a specialty is refused.
  s.Poe(Producao, "CD_PROCED", "0101010010");
  s.Poe(Producao, "CD_ESPEC", nullptr);
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "A especialidade é obrigatória no faturamento!");
  s.Poe(Producao, "CD_ESPEC", "001");
  s.Poe(Producao, "QTD", "0");
  s.Poe(Atividade, "QTD_PARTICIPANTES", "9");
  s.c->Type("edLocal", "");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT DE_LOCAL || '|' || QTD_PARTICIPANTES || '|' || CD_CBO FROM COLETIVA WHERE NCOLETIVA = 201"),
            "SALÃO DA IGREJA|2|225125");
  EXPECT_EQ(s.Um("SELECT LIST(NMATRICULA || COALESCE(FLG_PAROU_FUMAR, '-'), ',') FROM (SELECT * FROM COLETIVA_PACIENTES "
                 "WHERE NCOLETIVA = 201 ORDER BY NMATRICULA)"),
            "1-,2S");
  EXPECT_EQ(s.Um("SELECT LIST(CD_MEDICO || ':' || CD_CBO, ',') FROM (SELECT * FROM COLETIVA_PROF WHERE NCOLETIVA = 201 "
                 "ORDER BY CD_MEDICO)"),
            "0000002:223505,0000004:515105");
  EXPECT_EQ(s.Um("SELECT QTD || '|' || DATA || '|' || CD_ESPEC FROM PRODUCAO WHERE NCOLETIVA = 201"), "1|2031-05-13|001");
  // The list stands on the new activity, billed.
  s.c->Run([] {
    TClientDataSet& l = frmAtividade_Coletiva().cdsLista;
    EXPECT_EQ(l.FieldByName("NCOLETIVA").AsInteger(), 201);
    EXPECT_FALSE(l.FieldByName("NPRODUCAO").IsNull());
  });

  // Alterar without a procedure drops the production row.
  s.c->Click("btnAlterar");
  s.Poe(Producao, "CD_PROCED", nullptr);
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE NCOLETIVA = 201"), "0");
}

TEST(AtividadeColetiva, DuplicateDeleteAndPrints) {
  SessaoColetiva s;
  test::Executa(s.m.dbs.main,
                "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, CD_PROCED, QTD, CD_ESPEC, CD_MEDICO, NCOLETIVA) VALUES "
                "(2, 450, '2031-05-10', '0101010010', 1, '001', '0000001', 101)");
  test::Executa(s.m.dbs.main,
                "UPDATE COLETIVA SET CD_CNES_LOCAL = '2765440', FLG_SE_SAUDE = 'S', FLG_PT_AEDES = 'S', FLG_PT_BUCAL = 'S', "
                "FLG_PA_IDOSO = 'S', OBSERVACAO = 'NOTA', HR_INICIO = '14:00' WHERE NCOLETIVA = 101");
  s.Abre();
  s.Pesquisa("101");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  s.c->Click("btnDuplicar");
  s.c->Run([] {
    TClientDataSet& a = Atividade();
    EXPECT_EQ(a.FieldByName("NCOLETIVA").AsInteger(), 0);
    for (const char* c : {"DE_LOCAL", "FLG_PT_BUCAL", "FLG_PA_IDOSO", "CD_MEDICO", "HR_INICIO"})
      EXPECT_FALSE(a.FieldByName(c).IsNull()) << c;
    for (const char* c : {"CD_CNES_LOCAL", "FLG_SE_SAUDE", "FLG_PT_AEDES", "OBSERVACAO"})
      EXPECT_TRUE(a.FieldByName(c).IsNull()) << c;
    EXPECT_EQ(Participantes().RecordCount(), 1);
    EXPECT_EQ(Participantes().FieldByName("PESO").AsFloat(), 80);
    // The copy's professionals are its own.
    EXPECT_EQ(Profissionais().RecordCount(), 0);
  });
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM COLETIVA_PACIENTES WHERE NCOLETIVA = 201"), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM COLETIVA_PROF WHERE NCOLETIVA = 101"), "1");

  // Prints: the list and the sheet of the source.
  s.Pesquisa("101");
  s.c->Click("btnImprimir");
  const std::string lista = test::TextoUltimaImpressao(*s.c);
  EXPECT_NE(lista.find("Relação de Atividades Coletivas Realizadas"), std::string::npos) << lista;
  EXPECT_NE(lista.find("SALÃO PAROQUIAL"), std::string::npos) << lista;
  s.c->Click("btnFicha");
  const std::string ficha = test::TextoUltimaImpressao(*s.c);
  EXPECT_NE(ficha.find("FICHA DE ATIVIDADE COLETIVA"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("822330792440268"), std::string::npos) << ficha;
  EXPECT_NE(ficha.find("Abandonou Grupo"), std::string::npos) << ficha;

  // A delete that fails leaves everything; one that goes takes the production row too.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_COLETIVA 'falha de teste'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER T_TESTE_COLETIVA FOR PRODUCAO BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_COLETIVA; END");
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir");
  s.Msg();
  EXPECT_EQ(s.Um("SELECT (SELECT COUNT(*) FROM COLETIVA WHERE NCOLETIVA = 101) || (SELECT COUNT(*) FROM COLETIVA_PROF "
                 "WHERE NCOLETIVA = 101) || (SELECT COUNT(*) FROM COLETIVA_PACIENTES WHERE NCOLETIVA = 101) || (SELECT "
                 "COUNT(*) FROM PRODUCAO WHERE NCOLETIVA = 101) FROM RDB$DATABASE"),
            "1111");
  test::Executa(s.m.dbs.main, "DROP TRIGGER T_TESTE_COLETIVA");
  s.Pesquisa("101");
  s.c->AnswerNext(mrYes);
  s.c->Click("btnExcluir");
  EXPECT_EQ(s.Um("SELECT (SELECT COUNT(*) FROM COLETIVA WHERE NCOLETIVA = 101) || (SELECT COUNT(*) FROM COLETIVA_PROF "
                 "WHERE NCOLETIVA = 101) || (SELECT COUNT(*) FROM COLETIVA_PACIENTES WHERE NCOLETIVA = 101) || (SELECT "
                 "COUNT(*) FROM PRODUCAO WHERE NCOLETIVA = 101) FROM RDB$DATABASE"),
            "0000");
}

TEST(AtividadeColetiva, CallersModes) {
  SessaoColetiva s;
  TResultadoTela r;
  // The exporter: a new activity at once; Cancelar closes.
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", kTela, 1}); });
  ASSERT_EQ(s.c->TopForm(), kTela);
  s.c->Run([] {
    EXPECT_EQ(Atividade().State(), dsInsert);
    EXPECT_FALSE(frmAtividade_Coletiva().tsVisualizar.TabVisible());
  });
  s.c->Click("btnCancelar");
  EXPECT_NE(s.c->TopForm(), kTela);
  EXPECT_EQ(r.ModalResult, mrCancel);
  // The hub: the activity it names; a refused save stays, a save closes.
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", kTela, 2}.Com("NCOLETIVA", Variant(102))); });
  ASSERT_EQ(s.c->TopForm(), kTela);
  s.c->Run([] { EXPECT_EQ(Atividade().FieldByName("NCOLETIVA").AsInteger(), 102); });
  s.c->Click("btnAlterar");
  s.c->Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "O CBO do profissional responsável é obrigatório!");
  EXPECT_EQ(s.c->TopForm(), kTela);
  s.Poe(Atividade, "CD_CBO", "223505");
  s.Poe(Atividade, "FLG_TM_OUTROS", "S");
  s.Poe(Atividade, "QTD_PARTICIPANTES", "4");
  s.c->Click("btnSalvar");
  s.Msg();
  EXPECT_NE(s.c->TopForm(), kTela);
  EXPECT_EQ(r.ModalResult, mrOk);
  EXPECT_EQ(r.Valor("SALVO").AsString(), "S");
  EXPECT_EQ(s.Um("SELECT CD_CBO || FLG_TM_OUTROS FROM COLETIVA WHERE NCOLETIVA = 102"), "223505S");
}

// A closed competence is found by the activity's day: 10 May is not 5 October.
TEST(AtividadeColetiva, AClosedCompetenceRefusesTheEditsSave) {
  SessaoColetiva s;
  test::Executa(s.m.dbs.main, "INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2031, 5, '2031-05-01', '2031-05-31')");
  test::Executa(s.m.dbs.main, "INSERT INTO FATURA_BPA_TU (ANO, MES, CD_UNIDADE) VALUES (2031, 5, 2)");
  s.c->Run([] { dmVel().vBloquearCompFechada = true; });
  s.Abre();
  s.Pesquisa("101");
  ASSERT_EQ(s.c->RowCount("dbgLista"), 1);
  s.c->Click("btnAlterar");
  EXPECT_NE(s.Msg().find("já foi fechada anteriormente"), std::string::npos);
  s.c->Run([] { EXPECT_FALSE(frmAtividade_Coletiva().btnSalvar.Enabled()); });
}

// The place, as long as its column, finds its activity; longer, which no activity
// holds, lists nothing and says nothing, where the engine stopped the list with its
// truncation error; a fragment still finds it.
TEST(AtividadeColetiva, APlaceAsLongAsItsColumnOrLongerIsNoError) {
  SessaoColetiva s;
  test::Executa(s.m.dbs.main,
                "UPDATE COLETIVA SET DE_LOCAL = 'QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK' WHERE NCOLETIVA = 101");
  s.Abre();
  ASSERT_EQ(s.c->TopForm(), kTela) << testing::PrintToString(s.c->Messages());
  s.c->Run([] {
    frmAtividade_Coletiva().edData1.SetDate(EncodeDate(2031, 5, 1));
    frmAtividade_Coletiva().edData2.SetDate(EncodeDate(2031, 5, 31));
  });
  test::ConfereBuscaDescricao(
      *s.c, kTela, "edLocal", [&] { s.c->Click("btnPesquisa"); }, "QWZKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
      "QWZK");
}
