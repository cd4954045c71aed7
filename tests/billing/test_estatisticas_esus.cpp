// The e-SUS attendance statistics: the team search of a unit, the value expressions and
// conditions, the counting over a small month, the advanced filter and both prints.
#include <gtest/gtest.h>

#include <string>

#include "billing/f_pesquisa_equipe_esf.h"
#include "billing/f_rel_estatisticas_esus_atendimento.h"
#include "billing/u_estatisticas_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "reports/framework/f_relatorios.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/ui/session.h"
#include "reports/care/linhas_rel.h"

using namespace vel;

namespace {

const char* const kEquipes[] = {
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000011', '0003', "
    "'ESF D''ÁGUA LIMPA', 'ESF AL')",
    "INSERT INTO CADUNI_INE (CD_UNIDADE, INE, AREA, DE_EQUIPE, SG_EQUIPE) VALUES (2, '0009000012', '0004', "
    "'EQUIPE MULTI ESF', 'EM')",
};

std::string Ines(TestClient& c) {
  std::string r;
  for (int i = 0; i < c.RowCount("dbgLista"); ++i) r += (r.empty() ? "" : " ") + c.Cell("dbgLista", i, "INE");
  return r;
}

}  // namespace

TEST(PesqEquipeESF, ListsTheUnitsTeamsByNameBoundAndKeepsTheOption) {
  test::Modulo m;
  for (const char* sql : kEquipes) test::Executa(m.dbs.main, sql);
  {
    auto c = test::SessaoNaUnidade(m, "2");
    int resultado = -1;
    c->Run([&] {
      frmPesq_Equipe_ESF().vUnidade = "2";
      resultado = frmPesq_Equipe_ESF().ShowModal();
    });
    ASSERT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    EXPECT_EQ(c->Text("frmPesq_Equipe_ESF"), "Localizando Equipe");
    EXPECT_EQ(c->Text("cmbOpcao"), "Começando");
    EXPECT_FALSE(c->Enabled("btnok"));
    struct Caso {
      const char* opcao;
      const char* texto;
      const char* ines;
    };
    const Caso casos[] = {
        {"Começando", "", "0001234567 0001234575 0009000011 0009000012"},  // every team of unit 2, none of 1
        {"Começando", "esf", "0009000011"},
        {"Contendo", "ESF", "0009000011 0009000012"},
        {"Contendo", "D'ÁGUA", "0009000011"},
        {"Contendo", "'; DROP TABLE CADUNI_INE; --", ""},
    };
    for (const Caso& k : casos) {
      SCOPED_TRACE(std::string(k.opcao) + " " + k.texto);
      c->Choose("cmbOpcao", k.opcao);
      c->Type("edConteudo", k.texto);
      c->Key("edConteudo", vk::Return);
      EXPECT_EQ(Ines(*c), k.ines);
      EXPECT_EQ(c->Enabled("btnok"), *k.ines != '\0');
    }
    EXPECT_EQ(c->Text("pnRecNo"), "0/0");
    // Enter on an empty list does not confirm.
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(c->TopForm(), "frmPesq_Equipe_ESF");
    c->Type("edConteudo", "");
    c->Click("btnPesquisa");
    EXPECT_EQ(c->Text("pnRecNo"), "1/4");
    c->Key("dbgLista", vk::Return);
    EXPECT_EQ(resultado, mrOk);
    std::string ine;
    c->Run([&] { ine = frmPesq_Equipe_ESF().cdsPesquisa.FieldByName("INE").AsString(); });
    EXPECT_EQ(ine, "0001234567");
    // Esc cancels.
    c->Run([&] { resultado = frmPesq_Equipe_ESF().ShowModal(); });
    EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
    c->Key("dbgLista", vk::Escape);
    EXPECT_EQ(resultado, mrCancel);
  }
  // A later session of the same user finds "Contendo" again.
  auto c = test::SessaoNaUnidade(m, "2");
  c->Run([&] { frmPesq_Equipe_ESF().ShowModal(); });
  EXPECT_EQ(c->Text("cmbOpcao"), "Contendo");
  EXPECT_EQ(test::Coluna(m.dbs.main, "SELECT COUNT(*) FROM CADUNI_INE"), (std::vector<std::string>{"5"}));
}

// ---------------------------------------------------------------------------------
// The statistics report over April 2020 (nothing of the demo falls in it).

namespace {

const char* const kFichasEstatistica[] = {
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E81', 'INDIVIDUAL E', 'AI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E82', 'INDIVIDUAL S', 'AIS')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E83', 'VACINA E', 'V')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('E84', 'ELEGIB E', 'AEA')",
    // Two patients of one name, of two households.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA) VALUES (9701, "
    "'JOSE HOMONIMO', 'M', '1950-01-02', '01', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SEGMENTO, AREA, MICROAREA) VALUES (9702, "
    "'JOSE HOMONIMO', 'F', '1960-01-02', '01', '0002', '02')",
    // 9701: an individual attendance at 09:30 at the UBS, one CIAP twice, hypertension and
    // diabetes, one requested exam. 9702 (an AIS sheet of the other patient) at 12:00:00
    // with diabetes. 9703 not completed. 9704 at unit 2, 22:30, in the street.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9701, '2020-04-02', '09:30:00', 9701, '0000001', '001', 'E81', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, CD_CIAP1, CD_CIAP2, FLG_PROB_HIPERTENSAO, "
    "FLG_PROB_DIABETES) VALUES (1, 9701, '1', 2, 2, 'S', 'S')",
    "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO) VALUES (1, 9701, '0214010015', "
    "1, 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9702, '2020-04-03', '12:00:00', 9702, '0000001', '001', 'E82', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_PROB_DIABETES) VALUES (1, 9702, '01', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9703, '2020-04-03', '10:00:00', 9701, '0000001', '001', 'E81', 'N')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (1, 9703, '1')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (2, 9704, '2020-04-04', '22:30:00', 9701, '0000002', '002', 'E81', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 9704, '3')",
    // A vaccination of a pregnant woman (place 99 is no place of the list) and an eligibility assessment.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9705, '2020-04-05', '08:00:00', 9702, '0000001', '001', 'E83', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_PAC_GESTANTE) VALUES (1, 9705, '99', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
    "FLG_ESUS) VALUES (1, 9706, '2020-04-06', '08:00:00', 9702, '0000001', '001', 'E84', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, FAE_FLG_SOCIAL) VALUES (1, 9706, 'S')",
    // A collective activity for pregnant women and the elderly; a territorial visit done, one without outcome.
    "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE, FLG_PA_GESTANTE, FLG_PA_IDOSO) "
    "VALUES (1, 9701, '2020-04-07', '0000001', '04', 'S', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_DESFECHO, FLG_TIPO_IMOVEL, "
    "FLG_PERIODICA) VALUES (1, 9701, '2020-04-08', '0000001', '001', '1', '01', 'S')",
    "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_PERIODICA) VALUES (1, 9702, "
    "'2020-04-08', '0000001', '001', 'S')",
};

// The print's words with one blank between them.
std::string Compacto(const std::string& t) {
  std::string r;
  for (char ch : t) {
    const bool branco = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f' || ch == '\r';
    if (branco) {
      if (!r.empty() && r.back() != ' ') r += ' ';
    } else {
      r += ch;
    }
  }
  return r;
}

constexpr const char* kEst = "frmRel_ESUS_Estatisticas_Atendimentos.";

struct SessaoEstatisticas {
  TestClock relogio{EncodeDate(2020, 6, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_ESUS_Estatisticas_Atendimentos* f = nullptr;
  SessaoEstatisticas() {
    for (const char* sql : kFichasEstatistica) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Atendimentos", 0}); });
    c->Run([&] { f = &frmRel_ESUS_Estatisticas_Atendimentos(); });
    c->Type(std::string(kEst) + "edDATA_DE", "2020-04-01");
    c->Type(std::string(kEst) + "edDATA_ATE", "2020-04-30");
  }
  std::string E(const char* n) const { return std::string(kEst) + n; }
  // "record:parameter=value", sorted; the kind by its first letters after "Ficha de ".
  std::string Linhas() {
    return test::LinhasRel(
        *c, *f,
        [](TClientDataSet& d) {
          const std::string k = d.FieldByName("FICHA_ESUS").AsString().substr(9, 6);
          return k + "#" + d.FieldByName("NFICHA").AsString() + ":" + d.FieldByName("PARAMETRO").AsString() + "=" +
                 d.FieldByName("DESCRICAO").AsString();
        },
        true);
  }
};

}  // namespace

TEST(EstatisticasESUS, ShiftBoundsAndValueListsInTheDatabase) {
  test::Modulo m;
  auto um = [&](const std::string& expr) {
    const auto v = test::Coluna(m.dbs.main, "SELECT COALESCE(" + expr + ", '<vazio>') FROM RDB$DATABASE");
    return v.empty() ? std::string() : v.front();
  };
  struct Caso {
    const char* hora;
    const char* turno;
  };
  for (const Caso& k : {Caso{"07:00:00", "MANHA"}, Caso{"12:00:00", "MANHA"}, Caso{"12:00:00.5", "MANHA"},
                        Caso{"12:00:01", "TARDE"}, Caso{"18:00:00", "TARDE"}, Caso{"18:00:01", "NOITE"},
                        Caso{"22:00:00", "NOITE"}, Caso{"22:30:00", "MADRUGADA"}, Caso{"06:59:00", "MADRUGADA"}})
    EXPECT_EQ(um(TurnoESUS(std::string("CAST('") + k.hora + "' AS TIME)")), k.turno) << k.hora;
  EXPECT_EQ(um(LocalESUS("'1'")), "UBS");
  EXPECT_EQ(um(LocalESUS("'01'")), "UBS");
  EXPECT_EQ(um(LocalESUS("'15'")), "HOSPITAL DEMAIS SETORES");
  EXPECT_EQ(um(LocalESUS("'16'")), "<vazio>");
  EXPECT_EQ(um(TipoImovelESUS("'99'")), "OUTROS");
  EXPECT_EQ(um(TipoImovelESUS("'13'")), "<vazio>");
  EXPECT_EQ(um(DesfechoESUS("'3'")), "AUSENTE");
  EXPECT_EQ(um(ModalidadeESUS("'02'")), "AD 02");
}

// Which fragment reaches which kind, with every value bound.
TEST(EstatisticasESUS, TheThreeConditionsFollowTheFilterMatrix) {
  struct Caso {
    const char* nome;
    TFiltrosESUS f;
    const char *ficha, *coletiva, *territorial;
    bool comColetiva, comTerritorial;
  };
  const std::string periodo = " AND (F.DATA BETWEEN :DATA_DE AND :DATA_ATE)";
  const std::string completo = " AND (F.FLG_ESUS = 'S')";
  TFiltrosESUS base;
  auto com = [&](auto muda) {
    TFiltrosESUS f = base;
    muda(f);
    return f;
  };
  const Caso casos[] = {
      {"nada", base, "", "", "", true, true},
      {"unidade", com([](TFiltrosESUS& f) { f.Unidade = 2; }), " AND (F.CD_UNIDADE = :UNIDADE)",
       " AND (F.CD_UNIDADE = :UNIDADE)", " AND (F.CD_UNIDADE = :UNIDADE)", true, true},
      {"profissional", com([](TFiltrosESUS& f) { f.Medico = "0000001"; }), " AND (F.CD_MEDICO = :MEDICO)",
       " AND (F.CD_MEDICO = :MEDICO)", " AND (F.CD_MEDICO = :MEDICO)", true, true},
      {"especialidade", com([](TFiltrosESUS& f) { f.Especialidade = "001"; }), " AND (F.CD_ESPEC = :ESPECIALIDADE)", "",
       " AND (F.CD_ESPEC = :ESPECIALIDADE)", true, true},
      {"microárea", com([](TFiltrosESUS& f) { f.MicroArea = "01"; }), " AND (P.MICROAREA = :MICROAREA)", "", "", true,
       false},
      {"tipo", com([](TFiltrosESUS& f) { f.Tipo = "E'1"; }), " AND (F.CD_TIPOFICHA = :TIPO)", "",
       " AND (F.CD_TIPOFICHA = :TIPO)", false, true},
      {"paciente", com([](TFiltrosESUS& f) { f.Paciente = 9701; }), " AND (F.NMATRICULA = :PACIENTE)", "", "", false, true},
      {"equipe", com([](TFiltrosESUS& f) { f.Equipe = "0001234567"; }), " AND (UPE.INE = :EQUIPE)", "", "", true, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    TCondicoesRel v;
    const TCondicoesESUS c = MontaCondicoesESUS(k.f, v);
    EXPECT_EQ(c.Ficha, periodo + k.ficha + completo);
    EXPECT_EQ(c.Coletiva, periodo + k.coletiva);
    EXPECT_EQ(c.Territorial, periodo + k.territorial);
    EXPECT_EQ(c.ComColetiva, k.comColetiva);
    EXPECT_EQ(c.ComTerritorial, k.comTerritorial);
    for (const auto& [nome, valor] : v.Parametros()) {
      if (nome == "TIPO") {
        EXPECT_EQ(valor.AsString(), "E'1");  // bound as typed
      }
    }
    // Batch 4 only with activities; its visit part only with territorial visits.
    const std::string lote4 = SqlLoteESUS(4, c);
    EXPECT_EQ(lote4.find("FROM COLETIVA") != std::string::npos, k.comColetiva);
    EXPECT_EQ(lote4.find("FROM VISITA_ESUS") != std::string::npos, k.comColetiva && k.comTerritorial);
  }
}

TEST(EstatisticasESUS, CountsEachInformedAnswerByBatchAndFlagWithTheFilters) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  EXPECT_TRUE(c.Checked(s.E("cbUnidadeAtual")));
  // The AIS sheet counts its flag too; CIAP 2 twice on one sheet is once; 9703 not at all.
  const std::string unidade1 =
      "Atendi#9701:Exames Solicitados=OUT 0214010015-GLICEMIA CAPILAR "
      "Atendi#9701:Local do Atendimento=UBS Atendi#9701:Periodo=MANHA "
      "Atendi#9701:Problema/Condicao=CIAP K86-HIPERTENSÃO SEM COMPLICAÇÕES Atendi#9701:Problema/Condicao=DIABETES "
      "Atendi#9701:Problema/Condicao=HIPERTENSAO ARTERIAL "
      "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
      "Ativid#9701:Atividade=EDUCACAO EM SAUDE Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO "
      "Avalia#9706:Destino quando Inelegivel=OUTRAS CONDICOES SOCIAIS "
      "Vacina#9705:Local do Atendimento= Vacina#9705:Se feminino=GESTANTE "
      "Visita#9701:Desfecho=VISITA REALIZADA Visita#9701:Motivo da Visita=VISITA PERIODICA "
      "Visita#9701:Tipo de Imovel=DOMICILIO";
  EXPECT_EQ(s.Linhas(), unidade1);
  c.Check(s.E("cbUnidadeAtual"), false);
  const std::string todas = s.Linhas();
  EXPECT_NE(todas.find("Atendi#9704:Periodo=MADRUGADA"), std::string::npos) << todas;
  EXPECT_NE(todas.find("Atendi#9704:Local do Atendimento=RUA"), std::string::npos);
  c.Check(s.E("cbUnidadeAtual"), true);

  // A type or a patient drops activities, visits and the eligibility and vaccination flags.
  c.Type(s.E("edPaciente"), "9702");
  EXPECT_EQ(s.Linhas(),
            "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
            "Vacina#9705:Local do Atendimento=");
  c.Type(s.E("edPaciente"), "97x");
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Código inválido!");
  c.Type(s.E("edPaciente"), "");
  // A household filter drops territorial visits only.
  c.Type(s.E("edSegmento"), "1");
  c.Post(s.E("edSegmento"), "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.E("edSegmento")), "01");
  const std::string segmento = s.Linhas();
  EXPECT_EQ(segmento.find("Visita#"), std::string::npos);
  EXPECT_NE(segmento.find("Ativid#9701:Atividade"), std::string::npos);
  c.Type(s.E("edSegmento"), "");
  // Bad codes: a territory that is not a whole number, an unknown sheet type or patient.
  c.Type(s.E("edArea"), "1a");
  c.Post(s.E("edArea"), "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Código inválido!");
  EXPECT_EQ(c.Text(s.E("edArea")), "");
  c.Type(s.E("edTipo"), "ZZ9");
  c.Post(s.E("edTipo"), "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Tipo de Ficha não encontrada");
  EXPECT_EQ(c.Text(s.E("edTipo")), "");
  c.Type(s.E("edPaciente"), "999999");
  c.Post(s.E("edPaciente"), "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Paciente não encontrada");
  // A team: the sheets of its postings; activities and visits of every team.
  c.Type(s.E("edEquipe"), "0009999999");
  EXPECT_EQ(s.Linhas(),
            "Ativid#9701:Atividade=EDUCACAO EM SAUDE Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO "
            "Visita#9701:Desfecho=VISITA REALIZADA Visita#9701:Motivo da Visita=VISITA PERIODICA "
            "Visita#9701:Tipo de Imovel=DOMICILIO");
  c.Type(s.E("edEquipe"), "");
  // An empty period runs nothing.
  c.Type(s.E("edDATA_DE"), "");
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Digite o período do atendimento!");
}

TEST(EstatisticasESUS, TheAdvancedFilterKeepsCheckedEntriesAndFiltersTheRows) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  EXPECT_FALSE(c.Visible(s.E("upFiltroAvancado")));
  c.Check(s.E("chAvancado"), true);
  EXPECT_TRUE(c.Visible(s.E("upFiltroAvancado")));
  int altura = 0;
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 700);
  auto adiciona = [&](const char* campo, const char* operador, const char* valor) {
    c.Choose(s.E("cbCampo"), campo);
    c.Choose(s.E("cbOperador"), operador);
    c.Type(s.E("edValor"), valor);
    c.Click(s.E("btnAdicionar"));
  };
  auto linhas = [&] {
    std::string r;
    for (int i = 0; i < c.RowCount(s.E("lbFiltros")); ++i)
      r += std::string(r.empty() ? "" : "|") + c.Cell(s.E("lbFiltros"), i, "LINHA");
    return r;
  };
  adiciona("[C] NOME", "Começando com", "JOSE");
  adiciona("[C] SEXO", "=", "F");
  EXPECT_EQ(linhas(), "  (NOME LIKE 'JOSE%')| AND (SEXO = 'F')");
  EXPECT_EQ(c.Text(s.E("edValor")), "");
  // Values that do not fit their column are refused; a quote or NULL in a text is text.
  adiciona("[N] NFICHA", ">=", "9701 OR 1=1");
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo NFICHA!");
  adiciona("[D] DATANASCIMENTO", "<", "31/02/1960");
  EXPECT_EQ(test::MensagemRel(c), "Valor inválido para o campo DATANASCIMENTO!");
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 2);
  EXPECT_EQ(s.Linhas(),
            "Atendi#9702:Local do Atendimento=UBS Atendi#9702:Periodo=MANHA Atendi#9702:Problema/Condicao=DIABETES "
            "Avalia#9706:Destino quando Inelegivel=OUTRAS CONDICOES SOCIAIS "
            "Vacina#9705:Local do Atendimento= Vacina#9705:Se feminino=GESTANTE");
  // Deleting the first entry: SEXO alone, now first.
  c.Run([&] { s.f->avancado.cdsFiltros.First(); });
  c.Click(s.E("btnExcluir"));
  EXPECT_EQ(linhas(), "  (SEXO = 'F')");
  adiciona("[D] DATANASCIMENTO", "<", "01/01/1960");
  adiciona("[N] NFICHA", ">=", "9706");
  EXPECT_EQ(linhas(), "  (SEXO = 'F')| AND (DATANASCIMENTO < '01/01/1960')| AND (NFICHA >= 9706)");
  EXPECT_EQ(s.Linhas(), "");
  c.Click(s.E("btnImprimir"));
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  c.Run([&] { s.f->avancado.cdsFiltros.First(); });
  c.Click(s.E("btnExcluir"));
  c.Click(s.E("btnExcluir"));
  c.Click(s.E("btnExcluir"));
  adiciona("[C] PARAMETRO", "Contendo", "Alvo");
  adiciona("[C] NOME", "Em branco", "");
  EXPECT_EQ(linhas(), "  (PARAMETRO LIKE '%Alvo%')| AND (NOME IS NULL)");
  EXPECT_EQ(s.Linhas(), "Ativid#9701:Publico Alvo=GESTANTE Ativid#9701:Publico Alvo=IDOSO");
  // Hiding the panel clears the entries.
  c.Check(s.E("chAvancado"), false);
  c.Run([&] { altura = s.f->Height(); });
  EXPECT_EQ(altura, 518);
  EXPECT_EQ(c.RowCount(s.E("lbFiltros")), 0);
  EXPECT_NE(s.Linhas().find("Visita#9701"), std::string::npos);
}

TEST(EstatisticasESUS, BothPrintsCountEachValueOnItsHeaderAndPatientsOfOneNameStayApart) {
  SessaoEstatisticas s;
  TestClient& c = *s.c;
  c.Click(s.E("btnImprimir"));
  std::string pdf = Compacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Estatísticas do complemento ESUS - Período: 01/04/2020 à 30/04/2020"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Problema/Condicao"), std::string::npos);
  EXPECT_NE(pdf.find("DIABETES 2"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total Geral: 18"), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("09701"), std::string::npos);
  EXPECT_EQ(pdf.find("02/04/2020"), std::string::npos);  // synthetic: no occurrences
  c.Choose(s.E("cbModelo"), "Analítico");
  c.Click(s.E("btnImprimir"));
  pdf = Compacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("02/04/2020 9701 JOSE HOMONIMO"), std::string::npos) << pdf;
  // By patient: the two of one name are two groups, the activities and visits a third.
  c.Check(s.E("chPaciente"), true);
  c.Click(s.E("btnImprimir"));
  pdf = Compacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("1 JOSE HOMONIMO 9701 Ficha de Atendimento Individual"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("1 JOSE HOMONIMO 9702 Ficha de Atendimento Individual"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("02/04/2020 9701 UBS CENTRO"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total Geral: 18"), std::string::npos);
}

TEST(EstatisticasESUS, TheLayoutButtonFollowsTheGroupingAndABlockedUserKeepsTheCurrentUnit) {
  {
    SessaoEstatisticas s;
    TestClient& c = *s.c;
    EXPECT_TRUE(c.Enabled(s.E("cbUnidadeAtual")));
    for (bool paciente : {false, true}) {
      c.Check(s.E("chPaciente"), paciente);
      c.Click(s.E("btnLayout"));
      ASSERT_EQ(c.TopForm(), "frmRelatorios");
      c.Run([&] {
        TfrmRelatorios& r = frmRelatorios();
        EXPECT_EQ(r._Origem, paciente ? "RESTPACESUSA" : "RESTESUSA");
        EXPECT_EQ(r._Nome, paciente ? "Relação de Estatísticas de Atendimento Paciente"
                                    : "Relação de Estatísticas de Atendimento Geral");
        EXPECT_EQ(r._Relatorio, paciente ? &s.f->repPaciente : &s.f->repGeral);
        r.Close();
      });
    }
  }
  test::Modulo m;
  test::Executa(m.dbs.main,
                "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) SELECT CODIGO, "
                "'Vel_Bloquear_Rel_Consolidado', 'VEL', 'N', 'N', 'N' FROM USUARIOS");
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Atendimentos", 0}); });
  EXPECT_TRUE(c->Checked(std::string(kEst) + "cbUnidadeAtual"));
  EXPECT_FALSE(c->Enabled(std::string(kEst) + "cbUnidadeAtual"));
}
