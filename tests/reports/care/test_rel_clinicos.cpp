// The patient clinical reports over March 2025 rows written by the test: the detailed
// attendances of a patient (the period and patient checks, one specialty or a list,
// the professional, every block of every sheet, a sheet without any block between two
// that have them, the print a page per sheet).
#include <gtest/gtest.h>

#include "data/utf8.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "linhas_rel.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "reports/care/f_rel_atendimentos_detalhes.h"

using namespace vel;

namespace {

// Patient 9601: sheet 9611 (03-05, professional 9600001, specialty 961) with every
// block, 9612 (03-10, 9600002, 962) without any, 9613 (03-20, 9600001, 963) with a
// procedure, a diagnosis and two back-up notes; 9614 another unit, 9615 another
// patient, 9616 April.
const char* const kFichasDetalhes[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9601, 'HELENA DETALHADA', 'F', '1980-06-15', 'ELENADETALADA')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9602, 'OTAVIO OUTRO', 'M', '1970-01-01', 'OTAVIOOUTRO')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9600001', 'DRA. RESPONSAVEL UM')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9600002', 'DR. RESPONSAVEL DOIS')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('9600003', 'ENF. EXECUTANTE')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('961', 'CLINICA DETALHE')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('962', 'PEDIATRIA DETALHE')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO) VALUES ('963', 'GERIATRIA DETALHE')",
    "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('9601010101', 'CONSULTA DETALHADA')",
    "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('9601010102', 'CURATIVO DETALHADO')",
    "INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('Z961', 'DIAGNOSTICO DETALHADO')",
    "INSERT INTO CADEST (CADPRO, DISC1) VALUES ('9610001', 'GAZE DETALHADA')",
    "INSERT INTO EVOLUCAO_SITUACAO (CD_SITUACAO, DE_SITUACAO) VALUES (961, 'ESTAVEL')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, DESCEXCLI, CONDUTA, "
    "IDADE) VALUES (1, 9611, '2025-03-05', '08:00', 9601, '9600001', '961', 'DOR LOMBAR HA TRES DIAS', 'REPOUSO E ANALGESIA', 44)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, DESCEXCLI) "
    "VALUES (1, 9612, '2025-03-10', '09:00', 9601, '9600002', '962', 'RETORNO SEM QUEIXAS')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, DESCEXCLI) "
    "VALUES (1, 9613, '2025-03-20', '10:00', 9601, '9600001', '963', 'QUEDA EM CASA')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (2, 9614, '2025-03-06', '08:00', 9601, '9600001', '961')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9615, '2025-03-06', '08:00', 9602, '9600001', '961')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9616, '2025-04-02', '08:00', 9601, '9600001', '961')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9611, 1, '9601010101')",
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (1, 9613, 1, '9601010102')",
    // Another unit's sheet of the same number keeps its procedure to itself.
    "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 9612, 1, '9601010102')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, DATA, NMATRICULA, CD_PROCED, CD_MEDICO) "
    "VALUES (1, 9611, 9611, '2025-03-05', 9601, '9601010102', '9600003')",
    "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, CD_MEDICO, DATA, HORA, DESCEXCLI, "
    "CONDUTA) VALUES (1, 9611, 9611, '9600002', '2025-03-05', '09:00', 'AVALIACAO ORTOPEDICA', 'RAIO X')",
    "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, CD_MEDICO, DATA, HORA, DESCEXCLI) "
    "VALUES (1, 9612, 9613, '9600003', '2025-03-20', '10:30', 'CURATIVO NO JOELHO')",
    "INSERT INTO FICHAATENDIMENTO_RETAGUARDA (CD_UNIDADE, CD_RETAGUARDA, NFICHA, CD_MEDICO, DATA, HORA, DESCEXCLI) "
    "VALUES (1, 9613, 9613, '9600002', '2025-03-20', '11:00', 'REAVALIACAO')",
    "INSERT INTO FICHAATENDIMENTO_EVOLUCAO (CD_UNIDADE, NFICHA, CD_ITEM, DATA, CD_MEDICO, CD_SITUACAO, EVOLUCAO) "
    "VALUES (1, 9611, 1, '2025-03-05 10:00', '9600003', 961, 'PACIENTE MELHOR')",
    "INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA) VALUES (9611, 1, 9611)",
    "INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, CD_MEDICO_OK, HORA_OK) "
    "VALUES (9611, 9611, '2025-03-05', '08:30', '9610001', '9600003', '08:40')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 9611, 'Z961')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 9613, 'Z961')",
    "INSERT INTO REQUISICAO (CD_UNIDADE, NR_REQUI, ANO, NUMERO, CD_UNIDADE_FA, NFICHA, NMATRICULA, DATAS) "
    "VALUES (1, 'D9611', 2025, '0009611', 1, 9611, 9601, '2025-03-05')",
    "INSERT INTO ITENS (CD_UNIDADE, ANO, NUMERO, ITEM, CADPRO, QUAN2, LOTE) VALUES (1, 2025, '0009611', 1, '9610001', 2, "
    "'L961')",
};

struct SessaoDetalhes {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Atendimentos_Detalhes* f = nullptr;
  const std::string p = "frmRel_Atendimentos_Detalhes.";
  SessaoDetalhes() {
    for (const char* sql : kFichasDetalhes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Atendimentos_Detalhes", 0}); });
    c->Run([&] { f = &frmRel_Atendimentos_Detalhes(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
    c->Type(p + "edPaciente", "9601");
  }
  // The sheets of the Layout run, and every detail row as sheet:block:text.
  std::string Fichas() {
    std::string r;
    c->Run([&] {
      f->cdsFichas.Tag = 1;
      f->btnImprimirClick();
      f->cdsFichas.Tag = 0;
      if (!f->cdsFichas.Active()) return;
      for (f->cdsFichas.First(); !f->cdsFichas.Eof(); f->cdsFichas.Next())
        r += (r.empty() ? "" : " ") + std::to_string(f->cdsFichas.FieldByName("NFICHA").AsInteger());
      f->cdsFichas.Close();
    });
    return r;
  }
  std::string Detalhes() {
    std::string r;
    c->Run([&] {
      f->cdsFichas.Tag = 1;
      f->btnImprimirClick();
      f->cdsFichas.Tag = 0;
      struct Bloco {
        TClientDataSet& d;
        const char* nome;
        const char* campo;
      };
      for (const Bloco& b : {Bloco{f->cdsProced, "proc", "CD_PROCED"}, Bloco{f->cdsCID, "cid", "CD_CID"},
                             Bloco{f->cdsRetaguarda, "ret", "DESCEXCLI"}, Bloco{f->cdsOutros, "outro", "MEDICO"},
                             Bloco{f->cdsEvolucao, "evol", "DE_SITUACAO"}, Bloco{f->cdsPrescricoes, "presc", "MEDICO_OK"},
                             Bloco{f->cdsMedicamentos, "med", "LOTE"}})
        for (b.d.First(); !b.d.Eof(); b.d.Next())
          r += std::to_string(b.d.FieldByName("FICHA_UNIDADE").AsInteger()) + "/" +
               std::to_string(b.d.FieldByName("FICHA_NUMERO").AsInteger()) + ":" + b.nome + ":" +
               Trim(b.d.FieldByName(b.campo).AsString()) + "\n";
      f->cdsFichas.Close();
    });
    return r;
  }
};

}  // namespace

TEST(RelAtendimentosDetalhes, ChecksKeepTheFiltersAndQueryNothing) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Atendimentos_Detalhes");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data inicial!");
  c.Type(s.p + "edData1", "2025-03-31");
  c.Type(s.p + "edData2", "");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data final!");
  c.Type(s.p + "edData2", "2025-03-01");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "A data final deve ser maior ou igual à inicial!");
  c.Type(s.p + "edData1", "2025-03-01");
  c.Type(s.p + "edData2", "2025-03-31");
  c.Type(s.p + "edPaciente", "  ");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o paciente!");
  EXPECT_FALSE(s.f->cdsFichas.Active());
  EXPECT_EQ(c.Text(s.p + "edData1"), "01/03/2025");
  // A patient without a sheet in the period.
  c.Type(s.p + "edPaciente", "9602");
  c.Type(s.p + "edData1", "2025-03-07");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
  EXPECT_FALSE(s.f->cdsFichas.Active());
}

// The sheets in date order at the current unit, narrowed by one specialty, a list of
// two (blanks trimmed) or the professional.
TEST(RelAtendimentosDetalhes, SpecialtyListAndProfessional) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  struct Caso {
    const char* espec;
    const char* prof;
    const char* fichas;
  };
  for (const Caso& k : std::vector<Caso>{{"", "", "9611 9612 9613"},
                                         {"961", "", "9611"},
                                         {" 961 , 963 ", "", "9611 9613"},
                                         {"", "9600001", "9611 9613"},
                                         {"961,962", "9600002", "9612"},
                                         {"964", "", ""}}) {
    c.Run([&] {
      s.f->chMais.SetChecked(std::string(k.espec).find(',') != std::string::npos);
      s.f->edEspecialidade.SetText(k.espec);
      s.f->edCD_MEDICO.SetText(k.prof);
    });
    EXPECT_EQ(s.Fichas(), k.fichas) << k.espec << " " << k.prof;
  }
  // A code longer than the column is refused before anything is read.
  c.Run([&] { s.f->edEspecialidade.SetText("961,96222"); s.f->edCD_MEDICO.SetText(""); });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: 96222");
}

// Every block is read once for the print's sheets and keyed by the sheet: the empty
// sheet between two has none, another unit's sheet of the same number stays out, and
// the back-up notes come newest first.
TEST(RelAtendimentosDetalhes, EveryBlockOfEverySheet) {
  SessaoDetalhes s;
  EXPECT_EQ(s.Detalhes(),
            "1/9611:proc:9601010101\n"
            "1/9613:proc:9601010102\n"
            "1/9611:cid:Z961\n"
            "1/9613:cid:Z961\n"
            "1/9613:ret:REAVALIACAO\n"
            "1/9613:ret:CURATIVO NO JOELHO\n"
            "1/9611:ret:AVALIACAO ORTOPEDICA\n"
            "1/9611:outro:ENF. EXECUTANTE\n"
            "1/9611:evol:ESTAVEL\n"
            "1/9611:presc:ENF. EXECUTANTE\n"
            "1/9611:med:L961\n");
}

// The print: a page per sheet, each with its own blocks, the empty sheet's page with
// its texts only.
TEST(RelAtendimentosDetalhes, APagePerSheetWithItsBlocks) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  c.Click(s.p + "btnImprimir");
  const std::string pdf = test::TextoUltimaImpressao(c);
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_atendimentos_detalhes.txt"))) << pdf;
  EXPECT_FALSE(s.f->cdsFichas.Active());
}

// Layout before any print: every dataset opens (a patient of none without filters),
// no message, and all close with the manager.
TEST(RelAtendimentosDetalhes, LayoutOpensEveryDatasetFirst) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  c.Type(s.p + "edPaciente", "");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnLayout");
  EXPECT_FALSE(c.HasMessage());
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  c.Run([&] {
    for (TClientDataSet* d : {&s.f->cdsFichas, &s.f->cdsProced, &s.f->cdsCID, &s.f->cdsRetaguarda, &s.f->cdsOutros,
                              &s.f->cdsEvolucao, &s.f->cdsPrescricoes, &s.f->cdsMedicamentos}) {
      EXPECT_TRUE(d->Active()) << d->Name();
      EXPECT_TRUE(d->IsEmpty()) << d->Name();
    }
  });
  c.Click("frmRelatorios.btnSair");
  c.Run([&] { EXPECT_FALSE(s.f->cdsFichas.Active()); });
}

// "Informar mais de uma" drops the specialty's look-up (a list is kept as typed) and
// unchecking brings it back (an unknown code is cleared).
TEST(RelAtendimentosDetalhes, SeveralSpecialtiesSkipTheLookUp) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  c.Check(s.p + "chMais", true);
  c.Type(s.p + "edEspecialidade", "961,999");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(c.Text(s.p + "edEspecialidade"), "961,999");
  c.Check(s.p + "chMais", false);
  c.Type(s.p + "edEspecialidade", "999");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Especialidade não encontrada");
  EXPECT_EQ(c.Text(s.p + "edEspecialidade"), "");
  c.Type(s.p + "edEspecialidade", "962");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "deEspecialidade"), "PEDIATRIA DETALHE");
}
