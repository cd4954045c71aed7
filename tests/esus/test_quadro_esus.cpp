// The e-SUS complement frame: the exam list (typed and imported), the rules of its
// procedure rows, the dental caps, the weeks from the last menstruation, the
// micro-area, the enables of the dental choices, the condition hints and the
// procedure picker's condition given at every opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/u_rotinas_dataset.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "esus/u_quadro_esus.h"
#include "frame/f_pesq_procedimento_sus.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_procedesus.h"
#include "platform/core/errors.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Ana's sheets of 2031-07-20 (9100, individual; 9110 dental) and her earlier ones.
#define FICHA(nficha, unidade, data, tipo)                                                                               \
  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, " \
  "CD_CARATER_ATEND, FLG_ESUS) VALUES (" #unidade ", " #nficha ", '" data "', '09:00', 4, 38, '" tipo                    \
  "', '001', "                                                                                                           \
  "'0000001', '01', 'S')"
// The dates and columns are chosen so that each sheet decides one count. Against 2031-07-20, sheet
// 9101 of 2031-01-19 lies 182 days back (12 + 28 + 31 + 30 + 31 + 30 + 20) and 9102 lies 183 back,
// so the pair pins the edge of the window. Moving either date by one day changes the expected
// hints. 9110 gets no FICHAATENDIMENTO_ESUS row, so tests on it start with a blank complement.
// 9105 has no haemoglobin mark and so stays out of that count.
#define FIXTURE_QUADRO                                                                                            \
  "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('Q1', 'TESTE AI', 'AI')",              \
      "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('Q2', 'TESTE AOI', 'AOI')",        \
      "UPDATE CADUNI SET FLG_EXPORTA_ESUS_CDS = 'N' WHERE CD_UNIDADE = 1",                                        \
      "UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0301040079', 'ESCUTA INICIAL')",                \
      "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0202010120', 'DOSAGEM DE ACIDO URICO')",                  \
      "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0202010295', 'DOSAGEM DE COLESTEROL TOTAL')",             \
      "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0414020030', 'CURETAGEM PERIAPICAL')",                    \
      "INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0307030024', 'RASPAGEM SUPRAGENGIVAL')",                  \
      FICHA(9100, 2, "2031-07-20", "Q1"), FICHA(9101, 2, "2031-01-19", "Q1"), FICHA(9102, 2, "2031-01-18", "Q1"), \
      FICHA(9103, 1, "2031-05-01", "Q1"), FICHA(9104, 2, "2031-06-01", "Q2"), FICHA(9105, 2, "2031-06-10", "Q1"), \
      FICHA(9110, 2, "2031-07-20", "Q2"),                                                                         \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_S_HEMOGLOB, CD_PROCED1, ESUS_DUM, "            \
      "FLG_PROB_PRENATAL) VALUES (2, 9100, 'S', '0301100039', '2031-05-01', 'S')",                                \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_S_HEMOGLOB, CD_PROCED3) VALUES "               \
      "(2, 9101, 'S', '0301100039')",                                                                             \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_S_HEMOGLOB, CD_PROCED1) VALUES "               \
      "(2, 9102, 'S', '0301100039')",                                                                             \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_S_HEMOGLOB, CD_PROCED1, ESUS_DUM, "            \
      "FLG_PROB_PRENATAL, ESUS_A_HIV) VALUES (1, 9103, 'S', '0301100039', '2031-05-01', 'S', 'S')",               \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA) VALUES (2, 9104)",                                  \
      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_DUM, CD_CID, FAI_P_TRSIFILI) VALUES "          \
      "(2, 9105, '2031-05-01', 'Z34.9', 'S')",                                                                    \
      "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO, FLG_AVALIADO, QTD_PROCED) VALUES "  \
      "(2, 9105, '0202030300', 'S', 'S', 1)"

// The sheets that the tests open by number come from the statements handed to the base here, so a
// session has to be constructed before any dataset is opened.
struct SessaoQuadro : test::SessaoUnidade {
  SessaoQuadro() : test::SessaoUnidade({FIXTURE_QUADRO}) {}
};

// The unit is fixed at 2, so sheet 9103 of unit 1 can't be opened through it and serves purely as
// history. It fills the encounter dataset alone: a test that touches complement fields must also
// call AbreESUS with the same sheet number, or the two datasets would describe different sheets.
void AbrePosQuadro(int nficha) {
  AbreConsulta(dmVel().cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", nficha}});
}

// Null and empty text both come back as "", so an expectation of "" proves that a field is blank,
// not which of the two it holds.
std::string TQ(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() ? "" : f.AsString();
}

// Writes each row as code, requested flag, evaluated flag, quantity and a trailing space:
// "0202010120:SNx1 " is one requested, not evaluated exam with quantity 1. An empty list gives "".
// The walk moves the cursor to the end, so a caller that needs a certain row has to position again
// afterwards.
std::string LinhasQuadro(TClientDataSet& l) {
  std::string r;
  for (l.First(); !l.Eof(); l.Next())
    r += TQ(l, "CD_PROCED") + ":" + TQ(l, "FLG_SOLICITADO") + TQ(l, "FLG_AVALIADO") + "x" + TQ(l, "QTD_PROCED") + " ";
  return r;
}

}  // namespace

// The editor's checks in their order, a list click taking the row back, and the
// import of the exam requests only into an empty list.
TEST(QuadroESUS, ExamListIncludeChainClickAndImport) {
  SessaoQuadro s;
  test::Executa(s.m.dbs.main,
                "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO, FLG_ATIVO) VALUES (9002, 'SADT', 'S', 'S')");
  // 9101 and 9102 are service codes here, unrelated to the sheets with the same numbers. CD_PROCED
  // is what ties a service to an exam: 9101 leads to 0202010295, which has its own box in the
  // complement, and 9102 to 0202010120, which has none. One guide with both therefore exercises
  // the two outcomes of the import.
  test::Executa(
      s.m.dbs.main,
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO, CD_PROCED) VALUES (9101, 'COLESTEROL', 1, "
      "'S', '0202010295')");
  test::Executa(
      s.m.dbs.main,
      "INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, VALOR, FLG_ATIVO, CD_PROCED) VALUES (9102, 'ACIDO URICO', 1, "
      "'S', '0202010120')");
  // The guide hangs on sheet 9110, so the first half of the test, on 9100, works with typed exams
  // alone.
  test::Executa(s.m.dbs.main,
                "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, CD_UNIDADE, NFICHA) VALUES "
                "(69001, 4, 9002, '2031-07-20', 2, 9110)");
  test::Executa(s.m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 1, 9101)");
  test::Executa(s.m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (69001, 2, 9102)");
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbrePosQuadro(9100);
    v.AbreESUS(2, 9100);
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    AbreConsulta(f.cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9100}});
    // The cases share one list and must stay in this order: the second leaves the row that makes
    // the third a repeat. Each one also fixes a place in the chain. The third has no flag set yet
    // is answered as a repeat, so that check comes before the one for the flags; the fifth is a
    // fixed exam without flags and gets the message about the flags, so that check comes before
    // the one for fixed exams.
    struct Caso {
      const char* codigo;
      bool s, a;
      TInclusaoExame r;
      const char* mensagem;
    } casos[] = {
        {"  ", true, false, TInclusaoExame::SemCodigo, "Informe um procedimento!"},
        {"0202010120", true, true, TInclusaoExame::Incluido, nullptr},
        {"0202010120", false, false, TInclusaoExame::Repetido, "Este procedimento já foi informado anteriormente!"},
        {"0202010295", true, false, TInclusaoExame::Fixo,
         "Este procedimento deve ser informado no quadro acima! Verifique."},
        {"0202010295", false, false, TInclusaoExame::SemMarca, "Informe se o procedimento foi Solicitado ou Avaliado!"},
    };
    for (const Caso& c : casos) {
      EXPECT_EQ(IncluiExame(f.cdsProcESUS, v.cdsPos, c.codigo, c.s, c.a), c.r) << c.codigo;
      // Tira hands over the messages gathered since the previous call and empties the store, so
      // each case is compared with its own messages. An accepted exam must give none.
      EXPECT_EQ(msgs.Tira(), c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{}) << c.codigo;
    }
    EXPECT_EQ(LinhasQuadro(f.cdsProcESUS), "0202010120:SSx1 ");
    // Through the frame: a click takes the row back into the editor.
    f.dbgExamesCellClick();
    // The click both fills the editor and deletes the row, so the exam is in one place at a time.
    // If the row stayed, including it again would be refused as a repeat.
    EXPECT_EQ(f.edCD_PROCED_FAI.Text(), "0202010120");
    EXPECT_TRUE(f.chSolicitado.Checked());
    EXPECT_TRUE(f.chAvaliado.Checked());
    EXPECT_TRUE(f.cdsProcESUS.IsEmpty());
    // Changing one flag before including again shows that the row is rebuilt from the editor: it
    // left as SS and returns as SN. The button then blanks the code and the boxes for the next
    // exam.
    f.chAvaliado.SetChecked(false);
    f.btnIncluir_Exame_ESUSClick();
    EXPECT_EQ(LinhasQuadro(f.cdsProcESUS), "0202010120:SNx1 ");
    EXPECT_EQ(f.edCD_PROCED_FAI.Text(), "");
    EXPECT_FALSE(f.chSolicitado.Checked());

    // The import: fixed exams tick their box, others are requested rows, only into an empty list.
    AbrePosQuadro(9110);
    // The import writes its ticks into v.cdsESUS, so the complement has to be on the same sheet as
    // the encounter and the exam list before it runs.
    v.AbreESUS(2, 9110);
    AbreConsulta(f.cdsProcESUS, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9110}});
    // Only the code is assigned, yet the row reads SNx1 afterwards: requested, not evaluated and
    // quantity 1 are what a new row gets by default.
    f.cdsProcESUS.Append();
    f.cdsProcESUS.FieldByName("CD_PROCED").SetAsString("0414020030");
    f.cdsProcESUS.Post();
    // One unrelated row is enough to stop the whole import. Not even the box of the fixed exam is
    // ticked, which the blank ESUS_S_COLESTER confirms.
    ESUS_Verifica_SADT(f.cdsProcESUS, v.cdsESUS, v.cdsPos);
    EXPECT_EQ(LinhasQuadro(f.cdsProcESUS), "0414020030:SNx1 ");
    EXPECT_EQ(TQ(v.cdsESUS, "ESUS_S_COLESTER"), "");
    // The listing above left the cursor at the end, so it is put back on the row before the
    // delete.
    f.cdsProcESUS.First();
    f.cdsProcESUS.Delete();
    // With the list empty, the two services part ways: cholesterol sets ESUS_S_COLESTER to "S" and
    // adds no row, while uric acid becomes the single requested row.
    ESUS_Verifica_SADT(f.cdsProcESUS, v.cdsESUS, v.cdsPos);
    EXPECT_EQ(LinhasQuadro(f.cdsProcESUS), "0202010120:SNx1 ");
    EXPECT_EQ(TQ(v.cdsESUS, "ESUS_S_COLESTER"), "S");
    ESUS_Verifica_SADT(f.cdsProcESUS, v.cdsESUS, v.cdsPos);  // not empty now: nothing twice
    EXPECT_EQ(LinhasQuadro(f.cdsProcESUS), "0202010120:SNx1 ");
    EXPECT_TRUE(msgs.Tira().empty());
  });
}

// Dental rows: first listening refused, own-quantity codes discarded first, the
// limits of 2 and 6; other sheets need S/N in both flags.
TEST(QuadroESUS, ProcedureRowRulesByRecordKind) {
  SessaoQuadro s;
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    TClientDataSet& l = f.cdsProcESUS;
    // Returns false when a row rule stops the post with EAbort. What is left behind depends on the
    // rule: the row may be gone, or still open with a corrected or blanked field. After a false,
    // the caller must know which case it is and post, cancel or go on.
    auto posta = [&](const char* codigo, int qtd) {
      l.Append();
      l.FieldByName("CD_PROCED").SetAsString(codigo);
      l.FieldByName("QTD_PROCED").SetAsInteger(qtd);
      try {
        l.Post();
        return true;
      } catch (const EAbort&) {
        return false;
      }
    };
    AbrePosQuadro(9110);
    AbreConsulta(l, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9110}});
    // Quantity 9 breaks the limit of 6 as well, but a single message arrives. This rule also drops
    // the row itself, so no Cancel is needed before the next Append.
    EXPECT_FALSE(posta("0307030024", 9));  // its own quantity edit: discarded before the 6 limit
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Este procedimento deve ser informado no quadro acima! Verifique."});
    EXPECT_NE(l.State(), dsInsert);
    // Here the row survives: 7 is cut to 6 and the dataset stays open on it, so the plain Post
    // further down succeeds with the corrected quantity.
    EXPECT_FALSE(posta("0414020030", 7));
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Este procedimento não pode ter quantidade maior que 6! Verifique."});
    EXPECT_EQ(TQ(l, "QTD_PROCED"), "6");
    l.Post();
    // This refusal blanks the code but keeps the row open, so it has to be cancelled. The list
    // then still holds the one row posted before.
    EXPECT_FALSE(posta("0301040079", 1));
    EXPECT_EQ(msgs.Tira(),
              std::vector<std::string>{"Este procedimento deve ser informado no quadro tipo de atendimento! Verifique."});
    EXPECT_EQ(TQ(l, "CD_PROCED"), "");
    l.Cancel();
    EXPECT_EQ(LinhasQuadro(l), "0414020030:SNx6 ");
    // An individual sheet: S/N of both flags.
    AbrePosQuadro(9100);
    // The same list dataset is reopened for the individual sheet. The rules follow the encounter
    // in cdsPos, so that one is switched first.
    AbreConsulta(l, TProcedesus.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9100}});
    l.Append();
    l.FieldByName("CD_PROCED").SetAsString("0202010120");
    // Any value other than S or N makes the post fail, and the flag is put back to "N". The row
    // stays in insertion, so the second Post goes through without further changes.
    l.FieldByName("FLG_AVALIADO").SetAsString("x");
    EXPECT_THROW(l.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Informe S/N para definir se o exame foi avaliado ou não!"});
    EXPECT_EQ(TQ(l, "FLG_AVALIADO"), "N");
    l.Post();
    EXPECT_EQ(LinhasQuadro(l), "0202010120:SNx1 ");
    // An unknown code is cleared with its alert.
    l.Append();
    // The lookup runs on the assignment, not on the post: the code is already blank and the alert
    // given while the row is still being typed.
    l.FieldByName("CD_PROCED").SetAsString("9999999999");
    EXPECT_EQ(TQ(l, "CD_PROCED"), "");
    EXPECT_EQ(msgs.Tira(), std::vector<std::string>{"Código do procedimento não encontrado!"});
    l.Cancel();
    (void)v;
  });
}

// Quantity caps, weeks from the DUM, the micro-area, the dental enables and the
// zika result cleared with its date.
TEST(QuadroESUS, FieldRules) {
  SessaoQuadro s;
  test::Mensagens msgs;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    AbrePosQuadro(9110);
    v.AbreESUS(2, 9110);
    TDataSet& e = v.cdsESUS;
    // The limit depends on the column named in the call: 40 is cut to 32 for one, 2 is cut to 1
    // for the next, and 3 in FAO_Q_EXODPERM passes silently. That is why two messages are expected
    // after three calls.
    e.FieldByName("FAO_Q_ACESSO").SetAsInteger(40);
    f.QuantidadeSaiu("FAO_Q_ACESSO");
    EXPECT_EQ(TQ(e, "FAO_Q_ACESSO"), "32");
    e.FieldByName("FAO_Q_FLUOR").SetAsInteger(2);
    f.QuantidadeSaiu("FAO_Q_FLUOR");
    EXPECT_EQ(TQ(e, "FAO_Q_FLUOR"), "1");
    e.FieldByName("FAO_Q_EXODPERM").SetAsInteger(3);
    f.QuantidadeSaiu("FAO_Q_EXODPERM");
    EXPECT_EQ(msgs.Tira(), (std::vector<std::string>{"A quantidade deste procedimento não pode ser maior que 32",
                                                     "A quantidade deste procedimento não pode ser maior que 1"}));
    // DUM 70 days before the encounter: 10 weeks; cleared: no weeks.
    e.FieldByName("ESUS_DUM").SetAsDateTime(EncodeDate(2031, 7, 20) - 70);
    f.dbeESUS_DUMExit();
    EXPECT_EQ(TQ(e, "ESUS_SEM_GESTACAO"), "10");
    e.FieldByName("ESUS_DUM").Clear();
    f.dbeESUS_DUMExit();
    EXPECT_EQ(TQ(e, "ESUS_SEM_GESTACAO"), "");
    // Micro-area.
    for (auto [digitado, fica, msg] :
         {std::tuple{"7", "07", false}, {"FA", "FA", false}, {"x", "", true}, {"12", "12", false}}) {
      // A single digit is padded with a zero, two digits and FA stay as typed, and anything
      // unrecognised such as "x" is blanked with an alert.
      e.FieldByName("FLG_VD_MICROAREA").SetAsString(digitado);
      f.dbeFLG_VD_MICROAREAExit();
      EXPECT_EQ(TQ(e, "FLG_VD_MICROAREA"), fica) << digitado;
      EXPECT_EQ(msgs.Tira(), msg ? std::vector<std::string>{"Código inválido!"} : std::vector<std::string>{}) << digitado;
    }
    // Erasing a zika date clears its result.
    e.FieldByName("FLG_RES_OLHINHO").SetAsString("1");
    e.FieldByName("DT_ZM_OLHINHO").SetAsDateTime(EncodeDate(2031, 7, 1));
    f.ZikaDataSaiu("OLHINHO");
    EXPECT_EQ(TQ(e, "FLG_RES_OLHINHO"), "1");
    e.FieldByName("DT_ZM_OLHINHO").Clear();
    f.ZikaDataSaiu("OLHINHO");
    EXPECT_EQ(TQ(e, "FLG_RES_OLHINHO"), "");
    // Individual attendance type to the encounter's consultation type.
    for (auto [tipo, consulta] : {std::pair{"C", "D"}, {"U", "U"}}) {
      // The choice is made in the complement but its result lands in the encounter, in cdsPos. The
      // codes aren't the same on both sides: "C" is stored as "D", while "U" stays "U".
      e.FieldByName("FLG_TIPO_ORIGEM").SetAsString(tipo);
      f.dbcFLG_TIPO_ORIGEMExit();
      EXPECT_EQ(TQ(v.cdsPos, "FLG_TIPO_CONSULTA"), consulta);
    }
  });
  // The visit outcome enables the reasons, keeping them; the eligibility conclusion
  // its destinations; a man's sheet has the women-only entries disabled.
  s.c->Run([&] {
    TdmVel& v = dmVel();
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    AbrePosQuadro(9100);
    v.AbreESUS(2, 9100);
    TDataSet& e = v.cdsESUS;
    // Set before the loop so that each pass can check that disabling the box leaves its value
    // alone. The outcome that enables the reasons comes last, which also proves that they come
    // back after having been disabled.
    e.FieldByName("FLG_VD_GESTANTE").SetAsString("S");
    for (auto [desfecho, habilitado] : {std::pair{"2", false}, {"3", false}, {"1", true}}) {
      e.FieldByName("ESUS_VD_DESFECHO").SetAsString(desfecho);
      f.dbcESUS_VD_DESFECHOChange();
      EXPECT_EQ(f.Caixa("FLG_VD_GESTANTE")->Enabled(), habilitado) << desfecho;
      EXPECT_EQ(f.Caixa("FLG_VT_TT_FOCAL")->Enabled(), habilitado) << desfecho;
      EXPECT_EQ(TQ(e, "FLG_VD_GESTANTE"), "S");
    }
    // The two groups exclude each other: conclusions 1 and 3 open the destination of an eligible
    // patient, 4 opens the reasons for an ineligible one. A null conclusion behaves like the
    // eligible ones.
    for (auto [conclusao, elegivel, inelegivel] :
         {std::tuple{"1", true, false}, {"3", true, false}, {"4", false, true}, {"", true, false}}) {
      if (*conclusao) e.FieldByName("FAE_CONCLUSAO").SetAsString(conclusao);
      else e.FieldByName("FAE_CONCLUSAO").Clear();
      f.dbrFAE_CONCLUSAOChange();
      EXPECT_EQ(f.dbcFAE_DEST_ELEGIVEL.Enabled(), elegivel) << conclusao;
      EXPECT_EQ(f.Caixa("FAE_FLG_SOCIAL")->Enabled(), inelegivel) << conclusao;
    }
    for (auto [sexo, habilitado] : {std::pair{"M", false}, {"F", true}}) {
      // The sex is read from the encounter, which must be in edit state before the field is
      // written. "M" comes before "F" on the same frame, so the second pass checks that the
      // controls are enabled again.
      EditaRegistro(v.cdsPos);
      v.cdsPos.FieldByName("SEXO").SetAsString(sexo);
      f.DestacarGestante();
      EXPECT_EQ(f.pnFAI_Gestante.Enabled(), habilitado) << sexo;
      EXPECT_EQ(f.dbxFLG_PROB_PRENATAL.Enabled(), habilitado) << sexo;
      EXPECT_EQ(f.Caixa("FAI_P_EXAMCOLO")->Enabled(), habilitado) << sexo;
      EXPECT_EQ(f.Caixa("ESUS_S_GRAVIDEZ")->Enabled(), habilitado) << sexo;
    }
  });
  // The dental enables as tables.
  struct CasoA {
    int tipo;
    bool escolhido;
    bool consulta;
    // Three values are possible, hence not a bool: types 0 and 1 give 1 or 0, types 2 and 3 give
    // -1. For type 0 it follows escolhido, while type 1 gives 0 even with escolhido true.
    int concluido;
    // The asterisk appears for type 0 alone, whatever escolhido says.
    const char* rotulo;
  } a[] = {{0, true, true, 1, "Tipo de Consulta*"},
           {0, false, true, 0, "Tipo de Consulta*"},
           {1, true, false, 0, "Tipo de Consulta"},
           {2, true, true, -1, "Tipo de Consulta"},
           {3, false, true, -1, "Tipo de Consulta"}};
  for (const CasoA& c : a) {
    const THabilitaOdonto h = HabilitaTipoAtendimentoOdonto(c.tipo, c.escolhido);
    EXPECT_EQ(h.TipoConsulta, c.consulta) << c.tipo;
    EXPECT_EQ(h.TratamentoConcluido, c.concluido) << c.tipo;
    EXPECT_EQ(h.RotuloTipoConsulta, c.rotulo) << c.tipo;
  }
  struct CasoC {
    // The result depends on both values: the first and last rows share consulta 0, but atendimento
    // 1 turns concluido off. With consulta -1 both outputs are on.
    int consulta, atendimento;
    bool alta, concluido;
  } cs[] = {{0, 0, false, true}, {1, 0, false, true}, {2, 0, true, false}, {-1, 0, true, true}, {0, 1, false, false}};
  for (const CasoC& c : cs) {
    const THabilitaConsultaOdonto h = HabilitaTipoConsultaOdonto(c.consulta, c.atendimento);
    // A failure prints consulta alone, so a report of 0 may come from the first or the last row of
    // the table.
    EXPECT_EQ(h.Alta, c.alta) << c.consulta;
    EXPECT_EQ(h.TratamentoConcluido, c.concluido) << c.consulta;
  }
  // The text is rewritten in place and the return value tells whether it was accepted, so a caller
  // has to pass a variable it can afford to have changed.
  std::string m = "7";
  EXPECT_TRUE(NormalizaMicroarea(m));
  EXPECT_EQ(m, "07");
}

// The hints: 182-day window (its first day in, the day before out), the unit
// condition, the current sheet left out except in I3; the labels sized.
TEST(QuadroESUS, ConditionHintCounts) {
  SessaoQuadro s;
  s.c->Run([&] {
    TdmVel& v = dmVel();
    AbrePosQuadro(9100);
    EXPECT_EQ(ContaHemoglobinas(v.cdsPos), 1);  // 9101 (182 days); 9102 183 days, 9103 at a unit not exporting
    // 9101 carries the procedure in CD_PROCED3 and 9103 in CD_PROCED1, so the count has to look
    // past the first procedure column. 9100 has it too but is the sheet being filled in, and 9102
    // falls outside the window.
    EXPECT_EQ(ContaAfericoesPA(v.cdsPos), 2);   // 9101 and 9103 (any unit)
    // The start date is passed in, not read from the complement, which is not opened at this
    // point. Each of the four counts applies its own rule about units and about the current sheet,
    // so a change to one must not be copied to the others.
    const TContagemPreNatal c = ContaPreNatal(v.cdsPos, EncodeDate(2031, 5, 1));
    EXPECT_EQ(c.PreNatais, 1);      // 9105 (CID Z34.9); 9103 not exporting, 9100 itself out
    EXPECT_EQ(c.Sifilis, 1);        // 9105's rapid test
    // Two different sources add up: 9103 has the ESUS_A_HIV mark in its complement, whereas 9105
    // has a row in PROCEDESUS with the evaluated flag.
    EXPECT_EQ(c.HIV, 2);            // 9103 (any unit) and 9105's evaluated exam
    EXPECT_EQ(c.Odontologicas, 1);  // 9104
    AbrePosQuadro(9104);
    EXPECT_EQ(ContaPreNatal(v.cdsPos, EncodeDate(2031, 5, 1)).Odontologicas, 1);  // itself counted
    // Through the frame: the boxes' handlers write and size the labels.
    AbrePosQuadro(9100);
    // The handlers read the condition flags and the DUM from the complement, so it must be open
    // before they are called.
    v.AbreESUS(2, 9100);
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    // The fixture leaves the diabetes flag of 9100 unset, so the first click gives an empty hint
    // although one earlier haemoglobin exists. The second call, with the flag at "S", shows that
    // the handler works from the stored field and recounts on each call.
    f.dbxFLG_PROB_DIABETESClick();
    EXPECT_EQ(f.lblI7.Caption(), "");
    v.cdsESUS.FieldByName("FLG_PROB_DIABETES").SetAsString("S");
    f.dbxFLG_PROB_DIABETESClick();
    EXPECT_EQ(f.lblI7.Caption(), "I7: 1 HG solicitadas no último semestre ");
    EXPECT_EQ(f.lblI7.Width(), 192);
    EXPECT_EQ(f.lblI6.Width(), 1);
    // The prenatal flag and the DUM of 2031-05-01 are already in the fixture for 9100, so nothing
    // has to be set first. Below, the DUM alone is cleared and the flag stays "S", which shows
    // that the date is needed as well.
    f.dbxFLG_PROB_PRENATALClick();
    EXPECT_EQ(f.LblI1.Caption(), "I1: 1 PNs anteriores ");
    v.cdsESUS.FieldByName("ESUS_DUM").Clear();
    f.dbxFLG_PROB_PRENATALClick();
    EXPECT_EQ(f.LblI1.Caption(), "");  // no DUM: the four prenatal hints empty
    EXPECT_EQ(f.lblI3.Caption(), "");
  });
}

// The exam picker's condition does not stay for the next picker.
TEST(QuadroESUS, ProcedurePickerConditionGivenAtEveryOpening) {
  SessaoQuadro s;
  // Declared outside the lambdas because the picker is still open when the first Run returns: it
  // is closed by the later click on its cancel button, and a local of the lambda would be gone by
  // then.
  TResultadoTela r;
  std::string condicao;
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}.Com("CONDICAO", "P.CD_PROCED LIKE '02%'")); });
  // The condition is read while the picker is open, in a Run of its own. The second opening passes
  // no CONDICAO and must find the text blank; a leftover would silently limit that search to codes
  // beginning with 02.
  s.c->Run([&] { condicao = frmPesq_Procedimento_SUS().Condicao; });
  EXPECT_EQ(condicao, "P.CD_PROCED LIKE '02%'");
  s.c->Click("btncancel");
  s.c->Run([&] { r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}); });
  s.c->Run([&] { condicao = frmPesq_Procedimento_SUS().Condicao; });
  EXPECT_EQ(condicao, "");
  s.c->Click("btncancel");
}

// The food-marker pages ask every question of their age band, each with its own
// answers, under the combo names the completeness check focuses; the meals of the
// oldest band are check boxes; the home-care sheet shows its conditions by name.
TEST(QuadroESUS, FoodMarkerQuestionsByAgeBandAndHomeCareCaptions) {
  SessaoQuadro s;
  s.c->Run([&] {
    TfraConsulta_Clinica_ESUS f(nullptr, "fmeESUS");
    // Looks at the direct children of the page, in the order of Controls(). The expectations on
    // front() and on index 1 depend on that order, so moving a question changes them, and a label
    // nested in a panel would not be counted.
    auto rotulos = [](TControl& pagina) {
      std::vector<std::string> r;
      for (TControl* c : pagina.Controls())
        if (auto* l = dynamic_cast<TLabel*>(c)) r.push_back(l->Caption());
      return r;
    };
    auto combos = [](TControl& pagina) {
      std::vector<std::string> r;
      for (TControl* c : pagina.Controls())
        if (auto* k = dynamic_cast<TDBComboBox*>(c)) r.push_back(k->Name());
      return r;
    };
    EXPECT_EQ(rotulos(f.tsMCA_Menos6).size(), 9u);
    EXPECT_EQ(rotulos(f.tsMCA_Menos6).front(), "Tomou leite do peito?");
    EXPECT_EQ(combos(f.tsMCA_Menos6).front(), "dbcFLG_LEITE_PEITO");
    const auto meio = combos(f.tsMCA_6a23);
    // An assertion, not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(meio.size(), 20u);
    // The same question exists on the page for the youngest children as dbcFLG_LEITE_PEITO. The
    // suffix keeps the two names apart, so a search by name within the frame finds the intended
    // one.
    EXPECT_EQ(meio.front(), "dbcFLG_LEITE_PEITO_1");
    EXPECT_EQ(rotulos(f.tsMCA_6a23)[1], "Comeu fruta inteira, em pedaço ou amassada?");
    auto* vezes = f.Find<TDBComboBox>("dbcFLG_FRUTA_QTD");
    auto* forma = f.Find<TDBComboBox>("dbcFLG_SAL_FORMA");
    // Find gives a null pointer for a name it doesn't know, so the test has to stop here before
    // the pointers are used.
    ASSERT_TRUE(vezes && forma);
    EXPECT_EQ(vezes->Items(), (std::vector<std::string>{"1 vez", "2 vezes", "3 vezes ou mais", "Não Sabe"}));
    EXPECT_EQ(forma->Items().front(), "Pedaços");
    EXPECT_EQ(combos(f.tsMCA_Mais23).front(), "dbcFLG_REFEICAO_TV");
    // The meal boxes are not part of this number, since the helper picks out combos alone. A meal
    // turned back into a combo would raise it.
    EXPECT_EQ(combos(f.tsMCA_Mais23).size(), 8u);
    auto* ceia = f.Find<TDBCheckBox>("dbxFLG_CEIA");
    ASSERT_TRUE(ceia);
    EXPECT_EQ(ceia->Parent(), &f.tsMCA_Mais23);
    EXPECT_EQ(ceia->Caption(), "Ceia");
    auto* acamado = f.Find<TDBCheckBox>("dbxFLG_AD_COND_ACAMAD");
    auto* obito = f.Find<TDBCheckBox>("dbxFLG_AD_PROC_OBITO");
    // The suffix _FAE marks a second box for the same condition. Both must show the same caption,
    // so a changed text has to reach the two of them.
    auto* acamadoFAE = f.Find<TDBCheckBox>("dbxFLG_AD_COND_ACAMAD_FAE");
    ASSERT_TRUE(acamado && obito && acamadoFAE);
    EXPECT_EQ(acamado->Caption(), "Acamado");
    EXPECT_EQ(obito->Caption(), "Atend. Médico com Finalidade de Atestar Óbito");
    EXPECT_EQ(acamadoFAE->Caption(), "Acamado");
    EXPECT_FALSE(f.Find<TDBCheckBox>("dbxFLG_AD_PROC_OBITO_FAE"));  // procedures only on the home-care sheet
  });
}
