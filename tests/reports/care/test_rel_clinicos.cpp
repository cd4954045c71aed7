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
#include "platform/ui/types.h"
#include "reports/care/f_rel_atendimentos_detalhes.h"
#include "reports/care/f_rel_hiperdia_paciente.h"
#include "reports/care/f_rel_acomp_gestante.h"
#include "reports/care/f_rel_doencas.h"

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

// Opens the form at unit 1 with a filter that already works: March 2025 and patient 9601. A test
// then changes one thing at a time, and the two helpers turn the filled datasets into text that is
// easy to compare.
struct SessaoDetalhes {
  // Today is 2 April, so a form showing its own default dates would miss the March rows; the
  // period has to be typed.
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  // Points at the form of the client's session and owns nothing. It is taken after the screen has
  // been opened and used while that client lives.
  TfrmRel_Atendimentos_Detalhes* f = nullptr;
  const std::string p = "frmRel_Atendimentos_Detalhes.";
  // Rows first, then the session, then the screen, and the filters last, since showing the form
  // could overwrite what was typed before.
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
      // The mark turns the click into a fill: no question, no print, and the dataset left open for
      // reading. It is cleared straight away so that a later click prints again.
      f->cdsFichas.Tag = 1;
      f->btnImprimirClick();
      f->cdsFichas.Tag = 0;
      // A refused filter or an empty result leaves the dataset closed, and the answer is then an
      // empty string, as the case with specialty 964 expects.
      if (!f->cdsFichas.Active()) return;
      for (f->cdsFichas.First(); !f->cdsFichas.Eof(); f->cdsFichas.Next())
        r += (r.empty() ? "" : " ") + std::to_string(f->cdsFichas.FieldByName("NFICHA").AsInteger());
      // Closed by hand because a fill leaves it open; the next case then starts from a closed
      // dataset and cannot read the previous rows.
      f->cdsFichas.Close();
    });
    return r;
  }
  // Runs the same fill as Fichas but walks the seven detail datasets. Each line begins with the
  // unit and the sheet number, so a row attached to the wrong sheet, or to a sheet of another
  // unit, shows up in the comparison.
  std::string Detalhes() {
    std::string r;
    c->Run([&] {
      f->cdsFichas.Tag = 1;
      f->btnImprimirClick();
      f->cdsFichas.Tag = 0;
      // Names a dataset, the short label printed for it and the one column that identifies its
      // rows. The dataset is held by reference because the loop has to move the form's own cursor.
      struct Bloco {
        TClientDataSet& d;
        const char* nome;
        const char* campo;
      };
      // The order of this list is the order of the lines in the expected text; within a block the
      // rows keep the order of their dataset.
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

// Breaks one filter at a time and puts it right before the next, so each message can have just one
// cause. The last step passes the checks and finds nothing, which gives a different message.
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
  // The start date is still 31 March from the step above, so an end on 1 March comes before it.
  c.Type(s.p + "edData2", "2025-03-01");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "A data final deve ser maior ou igual à inicial!");
  // The period is made valid again so that the patient is the only thing left to refuse.
  c.Type(s.p + "edData1", "2025-03-01");
  c.Type(s.p + "edData2", "2025-03-31");
  // Blanks alone count as no patient.
  c.Type(s.p + "edPaciente", "  ");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe o paciente!");
  // Four refusals in a row and the dataset was not left open by any of them; the next line shows
  // that the typed date survived as well.
  EXPECT_FALSE(s.f->cdsFichas.Active());
  EXPECT_EQ(c.Text(s.p + "edData1"), "01/03/2025");
  // A patient without a sheet in the period.
  c.Type(s.p + "edPaciente", "9602");
  c.Type(s.p + "edData1", "2025-03-07");
  // The only sheet of patient 9602 is 9615 of 6 March, one day before the new start date, so the
  // filters are valid and the result is empty.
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
  // Without narrowing, three of the patient's five sheets remain: 9614 belongs to unit 2 and 9616
  // to April. The list "961,962" alone would give 9611 and 9612; adding professional 9600002
  // leaves 9612, which shows that the two filters are combined with AND.
  for (const Caso& k : std::vector<Caso>{{"", "", "9611 9612 9613"},
                                         {"961", "", "9611"},
                                         {" 961 , 963 ", "", "9611 9613"},
                                         {"", "9600001", "9611 9613"},
                                         {"961,962", "9600002", "9612"},
                                         {"964", "", ""}}) {
    c.Run([&] {
      // Checked exactly when the text holds a comma, so a single code takes the form's normal path
      // and a list the one for several.
      s.f->chMais.SetChecked(std::string(k.espec).find(',') != std::string::npos);
      // The text is set without an exit event, so the look-up does not step in and clear 964, a
      // code with no specialty behind it.
      s.f->edEspecialidade.SetText(k.espec);
      s.f->edCD_MEDICO.SetText(k.prof);
    });
    EXPECT_EQ(s.Fichas(), k.fichas) << k.espec << " " << k.prof;
  }
  // A code longer than the column is refused before anything is read.
  c.Run([&] {
    // The last case left chMais unchecked, yet the text is still split at the comma: the message
    // names 96222 alone, not the whole text. One bad item is enough to refuse the list although
    // 961 is a good code.
    s.f->edEspecialidade.SetText("961,96222");
    s.f->edCD_MEDICO.SetText("");
  });
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: 96222");
}

// Every block is read once for the print's sheets and keyed by the sheet: the empty
// sheet between two has none, another unit's sheet of the same number stays out, and
// the back-up notes come newest first.
TEST(RelAtendimentosDetalhes, EveryBlockOfEverySheet) {
  SessaoDetalhes s;
  // Sheet 9612 has no line at all: the procedure stored under that number belongs to unit 2. The
  // back-up notes run from 20 March 11:00 through 10:30 to 5 March. The "outro" line comes from
  // the production entry, "presc" shows who carried out the schedule, and "med" is the lot of the
  // item requested for the sheet.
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
  // The whole print is compared with a stored text, both sides put through the same compaction so
  // that spacing does not decide the result. A change in the design or in the rows above means the
  // fixture has to be renewed too.
  EXPECT_EQ(test::TextoCompacto(pdf), test::TextoCompacto(test::FixtureRel("rel_atendimentos_detalhes.txt"))) << pdf;
  // Unlike a marked fill, a print closes what it opened.
  EXPECT_FALSE(s.f->cdsFichas.Active());
}

// Layout before any print: every dataset opens (a patient of none without filters),
// no message, and all close with the manager.
TEST(RelAtendimentosDetalhes, LayoutOpensEveryDatasetFirst) {
  SessaoDetalhes s;
  TestClient& c = *s.c;
  // Both fields cleared here would stop a print, as the first test shows. The Layout run must not
  // make those checks, since a layout can be edited before a filter is chosen.
  c.Type(s.p + "edPaciente", "");
  c.Type(s.p + "edData1", "");
  c.Click(s.p + "btnLayout");
  EXPECT_FALSE(c.HasMessage());
  ASSERT_EQ(c.TopForm(), "frmRelatorios");
  c.Run([&] {
    // All eight have to be open because the manager works on their fields; they have to be empty
    // because no patient was given.
    for (TClientDataSet* d : {&s.f->cdsFichas, &s.f->cdsProced, &s.f->cdsCID, &s.f->cdsRetaguarda, &s.f->cdsOutros,
                              &s.f->cdsEvolucao, &s.f->cdsPrescricoes, &s.f->cdsMedicamentos}) {
      EXPECT_TRUE(d->Active()) << d->Name();
      EXPECT_TRUE(d->IsEmpty()) << d->Name();
    }
  });
  c.Click("frmRelatorios.btnSair");
  // Closing the manager is what closes them, so a later print starts from closed datasets.
  c.Run([&] { EXPECT_FALSE(s.f->cdsFichas.Active()); });
}

// "Informar mais de uma" drops the specialty's look-up (a list is kept as typed) and
// unchecking brings it back (an unknown code is cleared).
TEST(RelAtendimentosDetalhes, SeveralSpecialtiesSkipTheLookUp) {
  // Runs the same edit through both modes in one session, so the second half also proves that
  // unchecking the box really restores the look-up.
  SessaoDetalhes s;
  TestClient& c = *s.c;
  c.Check(s.p + "chMais", true);
  c.Type(s.p + "edEspecialidade", "961,999");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  // 999 is an unknown specialty, but inside a list it is not looked up: no message, and the text
  // stays as typed.
  EXPECT_FALSE(c.HasMessage());
  EXPECT_EQ(c.Text(s.p + "edEspecialidade"), "961,999");
  c.Check(s.p + "chMais", false);
  c.Type(s.p + "edEspecialidade", "999");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Especialidade não encontrada");
  // With the box unchecked the same unknown code is refused and removed; had it stayed, it would
  // silently narrow the next print to nothing.
  EXPECT_EQ(c.Text(s.p + "edEspecialidade"), "");
  c.Type(s.p + "edEspecialidade", "962");
  c.Post(s.p + "edEspecialidade", "exit", nlohmann::json::object());
  // A known code fills the description beside it, which shows that the look-up works again in full
  // and not just its refusal.
  EXPECT_EQ(c.Text(s.p + "deEspecialidade"), "PEDIATRIA DETALHE");
}

// ---- HIPERDIA follow-up ----

namespace {

// 9701 RA (diabetic on insulin): 9711 (03-02, unit 1) and 9712 (03-25, unit 2, with the
// complications, two medicines and an exam); 9702 RB 9713 (03-10) and 9714 (02-10);
// 9703 MA 9715 (03-12); 9704 RM 9716 (03-14); 9705 without risk 9717 (03-15); 9718
// (9701, 03-20) is not a HIPERDIA sheet.
const char* const kFichasHiperdia[] = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, RISCO_HIPERDIA, DIABETICO, INSULINA, "
    "SEGMENTO, AREA, MICROAREA) VALUES (9701, 'ALICE HIPERDIA', '1960-03-20', 'ALISEIPERDIA', 'RA', 'T', 'T', '01', "
    "'0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, RISCO_HIPERDIA, HIPERTENSO) "
    "VALUES (9702, 'BENTO HIPERDIA', '1950-01-01', 'BENTOIPERDIA', 'RB', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, RISCO_HIPERDIA) "
    "VALUES (9703, 'CELIA HIPERDIA', '1955-01-01', 'SELIAIPERDIA', 'MA')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, RISCO_HIPERDIA) "
    "VALUES (9704, 'DARIO HIPERDIA', '1965-01-01', 'DARIOIPERDIA', 'RM')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO) "
    "VALUES (9705, 'EDNA HIPERDIA', '1970-01-01', 'EDNAIPERDIA')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA, PRESSAO1, "
    "PRESSAO2) VALUES (1, 9711, '2025-03-02', '08:00', 9701, '0000001', 'S', 150, 95)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA, PRESSAO1, "
    "PRESSAO2, PESO, GLICEMIA_CAPILAR) VALUES (2, 9712, '2025-03-25', '08:00', 9701, '0000002', 'S', 140, 90, 71.5, 180)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA) "
    "VALUES (1, 9713, '2025-03-10', '08:00', 9702, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA) "
    "VALUES (1, 9714, '2025-02-10', '08:00', 9702, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA) "
    "VALUES (1, 9715, '2025-03-12', '08:00', 9703, '0000002', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA) "
    "VALUES (1, 9716, '2025-03-14', '08:00', 9704, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, FLG_HIPERDIA) "
    "VALUES (1, 9717, '2025-03-15', '08:00', 9705, '0000001', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO) "
    "VALUES (1, 9718, '2025-03-20', '08:00', 9701, '0000001')",
    "INSERT INTO FICHAATENDIMENTO_HIPERDIA (CD_UNIDADE, NFICHA, FLG_ANGINA, FLG_DOENCA_RENAL) VALUES (2, 9712, 'S', 'S')",
    "INSERT INTO MED_HIPERDIA (CD_MED_HIPERDIA, DE_MED_HIPERDIA) VALUES ('Z1', 'METFORMINA TESTE')",
    "INSERT INTO MED_HIPERDIA (CD_MED_HIPERDIA, DE_MED_HIPERDIA) VALUES ('Z2', 'INSULINA TESTE')",
    "INSERT INTO EXA_HIPERDIA (CD_EXA_HIPERDIA, DE_EXA_HIPERDIA) VALUES ('Z1', 'CREATININA TESTE')",
    "INSERT INTO MED_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_MED_HIPERDIA, DOSE_DIARIA) VALUES (2, 9712, 'Z1', 2)",
    "INSERT INTO MED_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_MED_HIPERDIA, DOSE_DIARIA) VALUES (2, 9712, 'Z2', 20)",
    // The same number at another unit is another sheet.
    "INSERT INTO MED_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_MED_HIPERDIA, DOSE_DIARIA) VALUES (1, 9712, 'Z2', 99)",
    "INSERT INTO EXA_FA_HIPERDIA (CD_UNIDADE, NFICHA, CD_EXA_HIPERDIA, FLG_REALIZOU) VALUES (2, 9712, 'Z1', 'S')",
};

// Opens the HIPERDIA form for March 2025 at unit 1 with no other filter. The extra statements let
// a test give the user permissions before the session exists.
struct SessaoHiperdia {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Hiperdia_Paciente* f = nullptr;
  const std::string p = "frmRel_Hiperdia_Paciente.";
  // Called with no argument in most tests; the permission test passes its rows here.
  explicit SessaoHiperdia(std::initializer_list<const char*> antes = {}) {
    // Only the test's sheets are HIPERDIA ones.
    test::Executa(m.dbs.main, "UPDATE FICHAATENDIMENTO SET FLG_HIPERDIA = 'N' WHERE FLG_HIPERDIA = 'S'");
    // Must come after the update above: run the other way round, the update would also take the
    // mark off the sheets inserted here and every list would be empty.
    for (const char* sql : kFichasHiperdia) test::Executa(m.dbs.main, sql);
    for (const char* sql : antes) test::Executa(m.dbs.main, sql);
    // Signs in at unit 1, yet the expected lists include 9712 of unit 2: without a block this
    // report covers every unit.
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Hiperdia_Paciente", 0}); });
    c->Run([&] { f = &frmRel_Hiperdia_Paciente(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  // Reads the rows through the shared helper, which gives them as one line separated by blanks.
  // Nothing is sorted here, so a comparison checks the report's own order too.
  std::string Fichas() {
    return test::LinhasRel(*c, *f, [](TDataSet& d) { return std::to_string(d.FieldByName("NFICHA").AsInteger()); });
  }
};

}  // namespace

// The risk classes, the period left empty (every HIPERDIA sheet) and one date left empty.
TEST(RelHiperdiaPaciente, RiskClassesAndTheOptionalPeriod) {
  // Starts with the risk classes inside March, then empties the dates, then tries one date alone,
  // and ends with the patient, professional and area filters one after the other.
  SessaoHiperdia s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Hiperdia_Paciente");
  EXPECT_EQ(c.Text(s.p + "cbRisco"), "Todos");
  struct Caso {
    const char* risco;
    const char* fichas;
  };
  // By patient, the latest sheet first; every unit.
  for (const Caso& k : std::vector<Caso>{{"Todos", "9712 9711 9713 9715 9716 9717"},
                                         {"Alto", "9712 9711"},
                                         {"Baixo", "9713"},
                                         {"Muito Alto", "9715"},
                                         {"Médio", "9716"}}) {
    c.Choose(s.p + "cbRisco", k.risco);
    EXPECT_EQ(s.Fichas(), k.fichas) << k.risco;
  }
  // The low-risk patient is chosen for the next step because he has a sheet outside March: with
  // both dates empty, 9714 of 10 February joins 9713.
  c.Choose(s.p + "cbRisco", "Baixo");
  c.Type(s.p + "edData1", "");
  c.Type(s.p + "edData2", "");
  EXPECT_EQ(s.Fichas(), "9713 9714");
  c.Type(s.p + "edData1", "2025-03-01");
  // The period is optional as a whole but not by halves. A single date is refused whichever one is
  // missing, and the message names the missing one.
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data final!");
  c.Type(s.p + "edData1", "");
  c.Type(s.p + "edData2", "2025-03-31");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Informe a data inicial!");
  c.Type(s.p + "edData1", "2025-03-01");
  c.Choose(s.p + "cbRisco", "Todos");
  c.Type(s.p + "edPaciente", "9705");
  EXPECT_EQ(s.Fichas(), "9717");
  c.Type(s.p + "edPaciente", "");
  // Professional 0000002 signed 9712 and 9715, sheets of two patients in two units. The patient
  // was cleared just before, otherwise the result would be empty.
  c.Type(s.p + "edCD_MEDICO", "0000002");
  EXPECT_EQ(s.Fichas(), "9712 9715");
  c.Type(s.p + "edCD_MEDICO", "");
  // Patient 9701 is the one registered in area 0001, so both of her sheets remain, whatever unit
  // they belong to.
  c.Type(s.p + "edArea", "0001");
  EXPECT_EQ(s.Fichas(), "9712 9711");
}

// Every unit's sheets, except for a user blocked from consolidated reports: his
// unit's only (9712 is of unit 2).
TEST(RelHiperdiaPaciente, ABlockedUserListsOnlyTheCurrentUnit) {
  // Three users that differ only in their permission rows. The middle one separates the two
  // effects: having a row for the report does not narrow it, the blocking row does.
  struct Caso {
    const char* nome;
    // The lists are written in place inside the array's initializer, so the texts behind them live
    // as long as `casos` and can still be read in the loop.
    std::initializer_list<const char*> permissoes;
    const char* fichas;
  } casos[] = {
      {"sem linhas", {}, "9712 9711 9713 9715 9716 9717"},
      {"com o relatório",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Hiperdia_Paciente', 'VEL', 'N', "
        "'N', 'N')"},
       "9712 9711 9713 9715 9716 9717"},
      {"bloqueado",
       {"INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Rel_Hiperdia_Paciente', 'VEL', 'N', "
        "'N', 'N')",
        "INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (1, 'Vel_Bloquear_Rel_Consolidado', 'VEL', "
        "'N', 'N', 'N')"},
       "9711 9713 9715 9716 9717"},
  };
  for (const Caso& k : casos) {
    // The case's name is added to a failure message; without it the two cases with equal expected
    // lists could not be told apart.
    SCOPED_TRACE(k.nome);
    // A new module and session for each user, so the permission rows of one case do not reach the
    // next.
    SessaoHiperdia s(k.permissoes);
    EXPECT_EQ(s.Fichas(), k.fichas);
  }
}

// The print: the age at the latest sheet (born 1960-03-20: 65 on 03-25, 64 on 03-02),
// the register's and the sheet's boxes, the sheet's own medicines and exams, and a
// sheet without any still printing both headings.
TEST(RelHiperdiaPaciente, AgeAtTheLatestSheetBoxesMedicinesAndExams) {
  // One patient with two sheets in the period: 9711 without medicines or exams, and 9712 with two
  // medicines and an exam.
  SessaoHiperdia s;
  TestClient& c = *s.c;
  c.Type(s.p + "edPaciente", "9701");
  c.Click(s.p + "btnImprimir");
  const std::string pdf = test::TextoCompacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Atendimentos - Período: 01/03/2025 à 31/03/2025"), std::string::npos) << pdf;
  // The age is taken at the sheet of 25 March, five days after her birthday. At the sheet of 2
  // March she was still 64, and today's date in the fixture plays no part in telling the two
  // apart.
  EXPECT_NE(pdf.find("Paciente:9701 ALICE HIPERDIA Idade:65"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("METFORMINA TESTE 2"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("INSULINA TESTE 20"), std::string::npos) << pdf;
  // The dose of 99 is stored for a sheet 9712 of unit 1. Joining the medicines by number alone
  // would bring it into this print.
  EXPECT_EQ(pdf.find("TESTE 99"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("CREATININA TESTE"), std::string::npos) << pdf;
  // With a single patient the group total and the grand total are the same, two sheets.
  EXPECT_NE(pdf.find("Total de Atendimentos: 2"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Total Geral de Atendimentos: 2"), std::string::npos) << pdf;
  // Both sheets print both headings; the marks: insulin and type 2 on the register,
  // angina and kidney disease on 9712, the exam done.
  size_t n = 0;
  // Each search starts one character past the last hit, so the loop ends at npos after counting
  // every occurrence of the heading.
  for (size_t i = pdf.find("Medicamentos em uso"); i != std::string::npos; i = pdf.find("Medicamentos em uso", i + 1)) ++n;
  EXPECT_EQ(n, 2u) << pdf;
  n = 0;
  for (size_t i = pdf.find('X'); i != std::string::npos; i = pdf.find('X', i + 1)) ++n;
  // Two marks from the register, printed once for the patient, plus two complications and one exam
  // from 9712. The count takes every capital X in the text, so a name or label with an X added to
  // the rows or the design would change it.
  EXPECT_EQ(n, 5u) << pdf;
}

// ---- Pregnancy follow-up ----

namespace {

// Gabriela's (9801) pregnancy G981: prenatal 03-03 (unit 1, 0000001), delivery 03-20
// normal (unit 1, 0000002), puerperal 03-28 (unit 2); Heloísa's (9802, 02-0005-03) G982:
// prenatal 03-05 (unit 1), a delivery by caesarean 03-25 (unit 1) and a row of type '7'
// on 03-26 (unit 1).
const char* const kGestacoes[] = {
    "DELETE FROM SPN_ACOMPANHAMENTO WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NOME_FONETICO) VALUES (9801, 'GABRIELA GESTANTE', 'F', 'GABRIELAJESTANTE')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NOME_FONETICO, SEGMENTO, AREA, MICROAREA) "
    "VALUES (9802, 'HELOISA GESTANTE', 'F', 'ELOIZAJESTANTE', '02', '0005', '03')",
    "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA) VALUES ('G981', 9801)",
    "INSERT INTO SPN_GESTACAO (CD_GESTACAO, NMATRICULA) VALUES ('G982', 9802)",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA) "
    "VALUES ('G981', '2025-03-03', 1, '0000001', '1')",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA, FLG_TIPO_PARTO) "
    "VALUES ('G981', '2025-03-20', 1, '0000002', '3', '30')",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA) "
    "VALUES ('G981', '2025-03-28', 2, '0000001', '5')",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA) "
    "VALUES ('G982', '2025-03-05', 1, '0000001', '1')",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA, FLG_TIPO_PARTO) "
    "VALUES ('G982', '2025-03-25', 1, '0000002', '3', '40')",
    "INSERT INTO SPN_ACOMPANHAMENTO (CD_GESTACAO, DATA, CD_UNIDADE, CD_MEDICO, FLG_TIPO_CONSULTA) "
    "VALUES ('G982', '2025-03-26', 1, '0000002', '7')",
};

// Opens the pregnancy form for March 2025 with the current-unit box as the form shows it. The
// first statement of its rows deletes the follow-ups already stored for that month, so the
// expected lists hold nothing but the six rows inserted after it.
struct SessaoGestante {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Acomp_Gestante* f = nullptr;
  const std::string p = "frmRel_Acomp_Gestante.";
  SessaoGestante() {
    for (const char* sql : kGestacoes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Acomp_Gestante", 0}); });
    c->Run([&] { f = &frmRel_Acomp_Gestante(); });
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  // Each row as gestation/day:type.
  std::string Linhas() {
    // Day and type are enough to tell the six rows apart. The date text starts with the day, so
    // its first two characters turn 20/03/2025 into "20"; Trim removes padding that would
    // otherwise break the comparison.
    return test::LinhasRel(*c, *f, [](TDataSet& d) {
      return Trim(d.FieldByName("CD_GESTACAO").AsString()) + "/" +
             DateToStr(d.FieldByName("DATA").AsDateTime()).substr(0, 2) + ":" + Trim(d.FieldByName("TIPO").AsString());
    });
  }
};

}  // namespace

// The consultation types (any other value prints as puerperal), the delivery type
// shown and applied only for deliveries, the unit box and the four orders.
TEST(RelAcompGestante, TypesDeliveryUnitAndOrders) {
  // Walks through one session, and later steps depend on earlier choices: the unit box, once
  // unchecked, stays so to the end.
  SessaoGestante s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Acomp_Gestante");
  EXPECT_EQ(c.Text(s.p + "cbTipo_Consulta"), "Todos");
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Paciente/Data");
  // Checked from the start, which is why the first list lacks the row of 28 March, stored at unit
  // 2.
  EXPECT_TRUE(c.Checked(s.p + "cbUnidadeAtual"));
  EXPECT_FALSE(c.Visible(s.p + "cbTipo_Parto"));
  EXPECT_EQ(s.Linhas(), "G981/03:PRÉ-NATAL G981/20:PARTO G982/05:PRÉ-NATAL G982/25:PARTO G982/26:PUERPERAL");
  struct Caso {
    const char* tipo;
    const char* linhas;
  };
  for (const Caso& k : std::vector<Caso>{{"Pré-Natal", "G981/03:PRÉ-NATAL G982/05:PRÉ-NATAL"},
                                         {"Parto", "G981/20:PARTO G982/25:PARTO"},
                                         {"Puerperal", ""}}) {
    c.Choose(s.p + "cbTipo_Consulta", k.tipo);
    // "Puerperal" gives nothing although the list above shows a row with that name. The row of 26
    // March is stored as '7' and merely printed as puerperal; the filter compares the stored type,
    // and the one row of type '5' belongs to unit 2.
    EXPECT_EQ(s.Linhas(), k.linhas) << k.tipo;
  }
  c.Choose(s.p + "cbTipo_Consulta", "Parto");
  EXPECT_TRUE(c.Visible(s.p + "cbTipo_Parto"));
  // The delivery type appears blank, so choosing "Parto" alone does not narrow by it and both
  // deliveries are listed.
  EXPECT_EQ(c.Text(s.p + "cbTipo_Parto"), "");
  c.Choose(s.p + "cbTipo_Parto", "Cesariano");
  // Heloísa's delivery carries '40' and Gabriela's '30'; the choice of "Cesariano" keeps the
  // first.
  EXPECT_EQ(s.Linhas(), "G982/25:PARTO");
  // Another type hides the delivery type and drops its condition.
  c.Choose(s.p + "cbTipo_Consulta", "Todos");
  EXPECT_FALSE(c.Visible(s.p + "cbTipo_Parto"));
  // Unchecking the box adds a single row, 28 March at unit 2. Both deliveries are back too, which
  // shows that the hidden delivery type no longer counts.
  c.Check(s.p + "cbUnidadeAtual", false);
  EXPECT_EQ(s.Linhas(),
            "G981/03:PRÉ-NATAL G981/20:PARTO G981/28:PUERPERAL G982/05:PRÉ-NATAL G982/25:PARTO G982/26:PUERPERAL");
  // The order goes by date across both patients, so the 26th now comes before the 28th although
  // Gabriela comes first by name.
  c.Choose(s.p + "cbOrdem", "Data/Paciente");
  EXPECT_EQ(s.Linhas(),
            "G981/03:PRÉ-NATAL G982/05:PRÉ-NATAL G981/20:PARTO G982/25:PARTO G982/26:PUERPERAL G981/28:PUERPERAL");
  c.Choose(s.p + "cbOrdem", "Tipo/Paciente");
  // The last two rows tell this order from "Tipo/Data": by patient, Gabriela's 28th comes before
  // Heloísa's 26th. Type '7' is grouped with the puerperal rows here as well.
  EXPECT_EQ(s.Linhas(),
            "G981/03:PRÉ-NATAL G982/05:PRÉ-NATAL G981/20:PARTO G982/25:PARTO G981/28:PUERPERAL G982/26:PUERPERAL");
  c.Choose(s.p + "cbOrdem", "Tipo/Data");
  c.Type(s.p + "edSegmento", "02");
  // With one patient left the rows follow their dates, and the types happen to fall in the same
  // sequence.
  EXPECT_EQ(s.Linhas(), "G982/05:PRÉ-NATAL G982/25:PARTO G982/26:PUERPERAL");
  c.Type(s.p + "edSegmento", "");
  c.Type(s.p + "edPaciente", "9801");
  c.Type(s.p + "edCD_MEDICO", "0000001");
  // Of Gabriela's three rows, the delivery on the 20th was attended by 0000002 and drops out. The
  // puerperal one stays because the unit box is still unchecked.
  EXPECT_EQ(s.Linhas(), "G981/03:PRÉ-NATAL G981/28:PUERPERAL");
}

// The print lists each consultation with its own unit; F3 opens the patient search.
TEST(RelAcompGestante, PrintAndF3) {
  SessaoGestante s;
  TestClient& c = *s.c;
  // Needed for the puerperal row checked below: it belongs to unit 2 and would be missing with the
  // box checked.
  c.Check(s.p + "cbUnidadeAtual", false);
  c.Type(s.p + "edPaciente", "9801");
  c.Click(s.p + "btnImprimir");
  const std::string pdf = test::TextoCompacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Relatório de Acompanhamento de Gestantes - Período: 01/03/2025 à 31/03/2025"), std::string::npos)
      << pdf;
  EXPECT_NE(pdf.find("PUERPERAL 28/03/2025 G981"), std::string::npos) << pdf;
  // Prenatal, delivery and puerperal: all three of her rows, from both units.
  EXPECT_NE(pdf.find("Total Geral de Atendimentos: 3"), std::string::npos) << pdf;
  int buscas = 0;
  // Stands in for the patient search with an opener that answers at once. It hands back a patient
  // other than the typed one, so the last check can tell a returned value from the old text; the
  // counter shows that a single key press opened it once.
  RegistraTela("frmPesq_Paciente", [&](TPedidoTela& p) {
    ++buscas;
    p.Resultado.ModalResult = 1;
    p.Devolve("NMATRICULA", Variant(9802));
    p.Devolve("NOME", Variant("HELOISA GESTANTE"));
  });
  // Function keys have consecutive codes, so two past F1 is F3.
  c.Key(s.p + "edPaciente", vk::F1 + 2);
  EXPECT_EQ(buscas, 1);
  // The returned record number has replaced 9801 in the edit.
  EXPECT_EQ(c.Text(s.p + "edPaciente"), "9802");
}

// ---- Diagnoses by patient ----

namespace {

// CIDs Z9711 and Z9712 (both begin Z971) and Z972. Ivo (9901, district 00012, born
// 1980-01-10) and Joana (9902, district 00013, born 2010-06-01).
// Sheets: 9911 (03-05, Ivo, Z9711, 0000001, specialty 001, type 002, pressure 130/80),
// 9912 (03-06, Joana, Z9712, 0000002, 005, type 003), 9913 (03-07, Ivo, no diagnosis),
// 9914 (03-08, unit 2, Joana, Z9711). Other attendance 9921 (03-09, Ivo, Z9711).
// Production 9931 (03-10, Joana, Z972, of sheet 9911), 9932 (03-11, Ivo, Z9711, no sheet).
const char* const kDoencas[] = {
    "INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('Z9711', 'DOENCA TESTE UM')",
    "INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('Z9712', 'DOENCA TESTE DOIS')",
    "INSERT INTO CID (CD_CID, DESCRICAO) VALUES ('Z972', 'DOENCA TESTE TRES')",
    "UPDATE OR INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO) VALUES ('00012', 'BAIRRO DOZE') MATCHING (CD_BAIRRO)",
    "UPDATE OR INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO) VALUES ('00013', 'AREIAS') MATCHING (CD_BAIRRO)",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, CD_BAIRRO) "
    "VALUES (9901, 'IVO DOENTE', '1980-01-10', 'IVODOENTE', '00012')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, DATANASCIMENTO, NOME_FONETICO, CD_BAIRRO) "
    "VALUES (9902, 'JOANA DOENTE', '2010-06-01', 'JOANADOENTE', '00013')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND, "
    "PRESSAO1, PRESSAO2) VALUES (1, 9911, '2025-03-05', '08:00', 9901, '0000001', '001', '002', 130, 80)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND) "
    "VALUES (1, 9912, '2025-03-06', '08:00', 9902, '0000002', '005', '003')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND) "
    "VALUES (1, 9913, '2025-03-07', '08:00', 9901, '0000001', '001', '002')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_ATEND) "
    "VALUES (2, 9914, '2025-03-08', '08:00', 9902, '0000001', '001', '002')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 9911, 'Z9711')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 9912, 'Z9712')",
    "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (2, 9914, 'Z9711')",
    "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
    "VALUES (1, 9921, '2025-03-09', 9901, '0000001', '005')",
    "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_CID) VALUES (9921, 1, 9921, 'Z9711')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_CID) "
    "VALUES (1, 9931, 9911, '2025-03-10', 9902, '0000002', 'Z972')",
    "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_MEDICO, CD_CID) "
    "VALUES (1, 9932, '2025-03-11', 9901, '0000001', 'Z9711')",
};

// Leaves the dates alone, unlike the fixtures above, because the first test checks what the form
// shows by itself. Tests that need the March rows call Periodo.
struct SessaoDoencas {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TfrmRel_Doencas* f = nullptr;
  const std::string p = "frmRel_Doencas.";
  SessaoDoencas() {
    for (const char* sql : kDoencas) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_Doencas", 0}); });
    c->Run([&] { f = &frmRel_Doencas(); });
  }
  void Periodo() {
    c->Type(p + "edData1", "2025-03-01");
    c->Type(p + "edData2", "2025-03-31");
  }
  // Writes the text straight into the named edit, without leaving it, so no look-up runs and
  // nothing is padded or questioned. The name must be that of a TEdit on the form.
  void Filtro(const char* edit, const char* texto) {
    c->Run([&] { f->Find<TEdit>(edit)->SetText(texto); });
  }
  // Each line as number:CID.
  std::string Linhas() {
    // The number is the sheet's, the other attendance's or the production entry's, depending on
    // where the line comes from. The rows use separate ranges, so one look tells the source.
    return test::LinhasRel(*c, *f, [](TDataSet& d) {
      return std::to_string(d.FieldByName("NFICHA").AsInteger()) + ":" + Trim(d.FieldByName("CD_CID").AsString());
    });
  }
};

}  // namespace

// Today at the first show; the CID rule; each part's own conditions, as a table.
TEST(RelDoencas, TheCidRuleAndEachPartsConditions) {
  // The report gathers diagnoses from three sources, and the table shows which filters reach which
  // of them. The later steps widen the unit and change the order for one CID.
  SessaoDoencas s;
  TestClient& c = *s.c;
  ASSERT_EQ(c.TopForm(), "frmRel_Doencas");
  EXPECT_EQ(c.Text(s.p + "edData1"), "02/04/2025");
  EXPECT_EQ(c.Text(s.p + "cbUnidade"), "Somente a Atual");
  EXPECT_EQ(c.Text(s.p + "cbOrdem"), "Paciente e Data");
  s.Periodo();
  struct Caso {
    const char* edit;
    const char* texto;
    const char* linhas;
  };
  // The base of every case: the CID prefix Z97. In the order "Paciente e Data": by
  // description, CID, name, record, date.
  for (const Caso& k : std::vector<Caso>{
           {"", "", "9912:Z9712 9931:Z972 9911:Z9711 9921:Z9711 9932:Z9711"},
           {"edCID", "Z9711", "9911:Z9711 9921:Z9711 9932:Z9711"},
           {"edCID", "Z971", "9912:Z9712 9911:Z9711 9921:Z9711 9932:Z9711"},
           // An attendance type: sheets of the type, no other attendance, production kept.
           {"edTipoAtend", "002", "9931:Z972 9911:Z9711 9932:Z9711"},
           // A specialty narrows only the sheets.
           {"edEspec", "005", "9912:Z9712 9931:Z972 9921:Z9711 9932:Z9711"},
           {"edProfissional", "0000002", "9912:Z9712 9931:Z972"},
           {"edBairro", "00013", "9912:Z9712 9931:Z972"},
           {"edIdadeDe", "40", "9911:Z9711 9921:Z9711 9932:Z9711"},
           {"edIdadeAte", "14", "9912:Z9712 9931:Z972"},
       }) {
    // Set again for every case, because the cases on edCID itself replace it.
    s.Filtro("edCID", "Z97");
    // The first case has an empty edit name and so leaves just the base filter.
    if (*k.edit) s.Filtro(k.edit, k.texto);
    // Descriptions decide the order first: DOIS, TRES, UM. For the ages, Ivo is 45 and Joana 14
    // until June, so "from 40" keeps his lines and "up to 14" hers. Sheet 9913 appears nowhere,
    // having no diagnosis. "Z971" brings both five-character codes, while "Z9711" brings just its
    // own.
    EXPECT_EQ(s.Linhas(), k.linhas) << k.edit << " " << k.texto;
    // Emptied so that the filters do not pile up from case to case; edCID needs no clearing, since
    // the next case overwrites it.
    if (*k.edit && std::string(k.edit) != "edCID") s.Filtro(k.edit, "");
  }
  // Every unit: the other unit's sheet too.
  s.Filtro("edCID", "Z9711");
  // Sheet 9914 of unit 2 joins at the end, because within the same CID Joana comes after Ivo.
  c.Choose(s.p + "cbUnidade", "Todas");
  EXPECT_EQ(s.Linhas(), "9911:Z9711 9921:Z9711 9932:Z9711 9914:Z9711");
  // By the district's name (AREIAS before BAIRRO DOZE), then name and date.
  c.Choose(s.p + "cbOrdem", "Bairro, Paciente e Data");
  // Joana's district is called AREIAS, so she comes first although its code 00013 is the higher
  // one.
  EXPECT_EQ(s.Linhas(), "9914:Z9711 9911:Z9711 9921:Z9711 9932:Z9711");
  c.Choose(s.p + "cbOrdem", "Data e Paciente");
  // By date alone the unit plays no part: 9914 of 8 March falls between the 5th and the 9th.
  EXPECT_EQ(s.Linhas(), "9911:Z9711 9914:Z9711 9921:Z9711 9932:Z9711");
}

// The production entry tied to a sheet carries its measurements; the others none.
TEST(RelDoencas, ProductionCarriesItsSheetsMeasurements) {
  // Compares the pressure and the age of each line, the two values that may come from different
  // places.
  SessaoDoencas s;
  s.Periodo();
  s.Filtro("edCID", "Z97");
  // Entry 9931 takes its 130 from sheet 9911, while the age of 14 is that of its own patient and
  // not the 45 of the sheet's. 9912 is a sheet with no pressure recorded, 9932 has no sheet, and
  // 9921 is not one, so these show a blank.
  EXPECT_EQ(test::LinhasRel(*s.c, *s.f,
                            [](TDataSet& d) {
                              return std::to_string(d.FieldByName("NFICHA").AsInteger()) + ":" +
                                     d.FieldByName("PRESSAO1").AsString() + "/" + d.FieldByName("IDADE").AsString();
                            }),
            "9912:/14 9931:130/14 9911:130/45 9921:/45 9932:/45");
}

// The look-ups: "12" read as district 00012, a text refused; the CID by prefix (kept
// when unknown); an unknown attendance type asks.
TEST(RelDoencas, LookUpsOfDistrictCidAndType) {
  // Takes the three coded edits in turn. They differ in what happens to an unknown code: the
  // district keeps it padded and asks, the CID keeps it as typed and informs, the attendance type
  // asks.
  SessaoDoencas s;
  TestClient& c = *s.c;
  c.Type(s.p + "edBairro", "12");
  c.Post(s.p + "edBairro", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text(s.p + "edBairro"), "00012");
  EXPECT_EQ(c.Text(s.p + "deBairro"), "BAIRRO DOZE");
  // The quote makes it something other than a number, so it is refused before any search. The
  // description of the earlier district must go too, or it would describe a code no longer there.
  c.Type(s.p + "edBairro", "1'2");
  c.Post(s.p + "edBairro", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "Código inválido");
  EXPECT_EQ(c.Text(s.p + "deBairro"), "");
  // The answer has to be queued before the edit is left, because the question opens while the exit
  // event is being handled.
  c.AnswerNext(mrNo);
  c.Type(s.p + "edBairro", "99");
  c.Post(s.p + "edBairro", "exit", nlohmann::json::object());
  // The question has already been answered by now, so its text is read from the client's record of
  // messages.
  EXPECT_EQ(c.Messages().back(), "Cadastro de bairro não existe!\nDeseja consultar?");
  // Declining the search keeps the typed code, padded to five digits like a known one.
  EXPECT_EQ(c.Text(s.p + "edBairro"), "00099");
  // Emptied so that the unknown district does not stay behind as a filter for the print further
  // down.
  c.Type(s.p + "edBairro", "");

  c.Type(s.p + "edCID", "Z971");
  c.Post(s.p + "edCID", "exit", nlohmann::json::object());
  // Z971 is not a code of its own; the look-up takes it as a prefix and shows the first that
  // matches, Z9711 ahead of Z9712.
  EXPECT_EQ(c.Text(s.p + "deDoenca"), "DOENCA TESTE UM");
  // The percent sign is an ordinary character here. Taken as a wildcard it would have matched
  // Z9711 and the others.
  c.Type(s.p + "edCID", "Z97%");
  c.Post(s.p + "edCID", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "CID não encontrado!");
  EXPECT_EQ(c.Text(s.p + "edCID"), "Z97%");
  EXPECT_EQ(c.Text(s.p + "deDoenca"), "");
  // One character longer than the codes it resembles. Leaving the edit just reports it as not
  // found and keeps it, so the print below still meets it and has to refuse it.
  c.Type(s.p + "edCID", "Z97111");
  c.Post(s.p + "edCID", "exit", nlohmann::json::object());
  EXPECT_EQ(test::MensagemRel(c), "CID não encontrado!");
  // The period is set now so that the dates cannot be the reason for the refusal.
  s.Periodo();
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Código inválido: Z97111");

  c.AnswerNext(mrNo);
  c.Type(s.p + "edTipoAtend", "999");
  c.Post(s.p + "edTipoAtend", "exit", nlohmann::json::object());
  // Again answered in advance with No; the text of the question is what is checked.
  EXPECT_EQ(c.Messages().back(), "Código do tipo de atendimento não encontrado\nDeseja consultar ?");
}

// The print: a group per CID with its cases, the grand total, the line's age.
TEST(RelDoencas, PrintByCid) {
  // Prints the prefix Z971, which covers two CIDs and so gives two groups: one line for Z9712 and
  // three for Z9711.
  SessaoDoencas s;
  TestClient& c = *s.c;
  s.Periodo();
  s.Filtro("edCID", "Z971");
  c.Click(s.p + "btnImprimir");
  const std::string pdf = test::TextoCompacto(test::TextoUltimaImpressao(c));
  EXPECT_NE(pdf.find("Diagnóstico de Morbidade por Paciente - Período: 01/03/2025 à 31/03/2025"), std::string::npos) << pdf;
  // The text runs from the group's heading through its single line to its total, so it also proves
  // that nothing else was printed in that group. The 14 is Joana's age.
  EXPECT_NE(pdf.find("CID: Z9712 DOENCA TESTE DOIS\n9902 06/03/2025 JOANA DOENTE 14 JOSÉ ROBERTO NUNES\nTotal de Casos: 1"),
            std::string::npos)
      << pdf;
  EXPECT_NE(pdf.find("Total de Casos: 3"), std::string::npos) << pdf;
  // One line of Z9712 plus three of Z9711. The total counts lines: there are just two different
  // patients among them.
  EXPECT_NE(pdf.find("Total Geral de Pacientes: 4"), std::string::npos) << pdf;
  // No diagnosis in the rows begins with Z979, so the same valid period now ends in the message
  // instead of a print.
  s.Filtro("edCID", "Z979");
  c.Click(s.p + "btnImprimir");
  EXPECT_EQ(test::MensagemRel(c), "Nada a imprimir!");
}
