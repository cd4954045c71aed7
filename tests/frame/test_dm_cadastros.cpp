// The register providers of the session data module: keys that a parent hands its
// children within one save, the patient's code series, history and household, the
// patient save across the main and photo databases, postings, users and
// attachments.
#include <gtest/gtest.h>

#include "data/u_grava_dados.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cadsocial_caduni.h"
#include "model/u_classe_cadsocial_continuo.h"
#include "model/u_classe_documento_anexo.h"
#include "model/u_classe_anexos.h"
#include "model/u_classe_fotos.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "model/u_classe_permissao.h"
#include "model/u_classe_usuarios.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "support/mensagens.h"
#include "support_sessao/sessao.h"

using namespace vel;

using test::Abre;
using test::Recusada;
using test::Um;

namespace {

// A new patient at unit 2 (registration series 7), with its unit link, one
// continuous-use item and a photo, all with NMATRICULA 0, in the four datasets.
void NovoPacienteCompleto(Tdm& d, const std::string& nome) {
  Abre(d.cdsPaciente, TCadsocial.Get_SQL(1));
  d.cdsPaciente.Append();
  d.cdsPaciente.FieldByName("NOME").SetAsString(nome);
  // The origin unit chooses the code series: unit 2 registers in series 7, so the save gives
  // 700001.
  d.cdsPaciente.FieldByName("CD_UNIDADE_ORIGEM").SetAsInteger(2);
  d.cdsPaciente.Post();
  Abre(d.cdsPacUni, TCadsocial_caduni.Get_SQL(1));
  d.cdsPacUni.Append();
  d.cdsPacUni.FieldByName("CD_UNIDADE").SetAsInteger(2);
  d.cdsPacUni.Post();
  Abre(d.cdsPacUso, TCadsocial_continuo.Get_SQL(1));
  d.cdsPacUso.Append();
  // The 0 stands for a patient not numbered yet, and the save replaces it. This dataset is given
  // it by hand, the other three are not.
  d.cdsPacUso.FieldByName("NMATRICULA").SetAsInteger(0);
  d.cdsPacUso.FieldByName("CD_MEDICAMENTO").SetAsInteger(1);
  d.cdsPacUso.Post();
  Abre(d.cdsPacFot, TFotos.Get_SQL(1));
  d.cdsPacFot.Append();
  // The space after the last \xFF ends the escape; with "foto" right behind it, the f would be
  // read as one more hex digit.
  d.cdsPacFot.FieldByName("FOTO1").SetValue(Variant::FromBlob("\xFF\xD8\xFF foto"));
  d.cdsPacFot.Post();
}

// Unit 2 registers in series 7 (from 700001) and USOMUN takes the new code.
struct SessaoDmCadastros : test::SessaoCadastros {
  // PK holds the last number given, so 700000 makes 700001 the first code of the series. The
  // UPDATE on DADOSMUNICIPIOS has no WHERE and reaches each of its rows.
  SessaoDmCadastros()
      : SessaoCadastros({"UPDATE CADUNI SET CD_UNIDADE_CADASTRO = 7 WHERE CD_UNIDADE = 2",
                         "INSERT INTO PK (TABELA, ID) VALUES ('CADSOCIAL-7', 700000)",
                         "UPDATE DADOSMUNICIPIOS SET FLG_REPLICA_USOMUN = 'S'"}) {}
  // std::stoi throws on a text that is not a number, so this is meant for COUNT queries, which
  // give one row even when nothing matches.
  int Conta(const std::string& db, const std::string& sql) { return std::stoi(Um(db, sql)); }
};

}  // namespace

TEST(DmCadastros, NewPatientWithPhotoUnitAndContinuousUseShareOneCodeAndTheirAuditRows) {
  SessaoDmCadastros s;
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    NovoPacienteCompleto(d, "MARIA DAS DORES");
    // All four go in one call because the code made for the patient has to reach the other three.
    // A failed ASSERT leaves only the lambda, so the queries after Run are still made.
    ASSERT_EQ(GravaDados({&d.cdsPaciente, &d.cdsPacUni, &d.cdsPacUso, &d.cdsPacFot}), 0)
        << testing::PrintToString(msgs.Tira());
    // The generated code shows in every dataset of the screen.
    for (TClientDataSet* c : {&d.cdsPaciente, &d.cdsPacUni, &d.cdsPacUso, &d.cdsPacFot})
      EXPECT_EQ(c->FieldByName("NMATRICULA").AsInteger(), 700001) << c->Name();
    // CD_ITEM was not typed: the patient's first item is numbered 1 by the data module's rules.
    EXPECT_EQ(d.cdsPacUso.FieldByName("CD_ITEM").AsString(), "1");
  });
  const std::string& db = s.m.dbs.main;
  // USOMUN equals the new code because the fixture sets FLG_REPLICA_USOMUN to S and the patient
  // has an origin unit; the test of patients without one finds it null.
  EXPECT_EQ(Um(db, "SELECT USOMUN FROM CADSOCIAL WHERE NOME = 'MARIA DAS DORES'"), "700001");
  EXPECT_EQ(Um(db, "SELECT NMATRICULA FROM CADSOCIAL_CADUNI WHERE CD_UNIDADE = 2 AND NMATRICULA = 700001"), "700001");
  EXPECT_EQ(Um(db, "SELECT NMATRICULA FROM CADSOCIAL_CONTINUO WHERE CD_ITEM = '1' AND NMATRICULA = 700001"), "700001");
  // The photo is in a database of its own, so one save has written to two databases under the same
  // code.
  EXPECT_EQ(Um(s.m.dbs.fotos, "SELECT NMATRICULA FROM FOTOS WHERE NMATRICULA = 700001"), "700001");
  // The patient's own insert writes no audit row; each satellite one.
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT TABELA || ':' || ACAO FROM LOG WHERE ACAO = 'INCLUIU' ORDER BY ID"),
            (std::vector<std::string>{"CADSOCIAL_CADUNI:INCLUIU", "CADSOCIAL_CONTINUO:INCLUIU", "FOTOS:INCLUIU"}));
}

TEST(DmCadastros, APatientSaveThatFailsOnEitherDatabaseLeavesBothAsTheyWere) {
  // Each step of the save in turn fails, on the photo database and on the main one:
  // afterwards the patient is in both databases or in neither.
  test::GravacaoForcada forcada;
  // Which steps fail is not fixed here; the two flags record that the loop met both outcomes.
  bool falhou = false, gravou = false;
  for (bool fotos : {true, false}) {
    for (int passo = 1; passo <= 8; ++passo) {
      // Two databases with eight steps each make 16 runs. The fixture is built anew for each,
      // since each looks for code 700001 and so needs the counter back at 700000.
      SessaoDmCadastros s;
      test::Mensagens msgs;
      const std::string alvo = fotos ? s.m.dbs.fotos : s.m.dbs.main;
      int erros = -1;
      s.Run([&] {
        Tdm& d = dm();
        NovoPacienteCompleto(d, "JOSE FALHA");
        // Armed after the four Posts, which change only the datasets in memory, so the count
        // starts with the writes of the save itself.
        TFaultInjection::FailNth(passo, alvo);
        try {
          erros = GravaDados({&d.cdsPaciente, &d.cdsPacUni, &d.cdsPacUso, &d.cdsPacFot});
        } catch (const std::exception&) {
          // A fault may come back as an error count or as an exception; both count as a failed
          // save.
          erros = 1;
        }
        // Reached on both paths, since the catch does not rethrow. The recovery and the counts
        // below must run without the fault.
        TFaultInjection::Off();
        if (erros > 0) {
          // The screen keeps what the user typed, for a retry.
          EXPECT_EQ(d.cdsPaciente.FieldByName("NMATRICULA").AsInteger(), 0);
          // The one pending change is the inserted patient. Its code is 0 again, so the number
          // tried in the failed save does not stay on the screen.
          EXPECT_EQ(d.cdsPaciente.ChangeCount(), 1);
        }
      });
      // What a failed commit step left prepared is resolved as the next start would.
      TSQLConnection cPrincipal(nullptr, "Conexao"), cLog(nullptr, "CnxLog"), cFoto(nullptr, "CnxFoto");
      // These connections are opened outside the session, to the same three databases the save
      // could have written to.
      cPrincipal.DatabaseName = s.m.dbs.main;
      cLog.DatabaseName = s.m.dbs.log;
      cFoto.DatabaseName = s.m.dbs.fotos;
      // The recovery gets the databases together, because one may have committed while another is
      // still only prepared. It has to come before the counts, which would otherwise be read with
      // a transaction undecided.
      RecuperaGravacoesInterrompidas({&cPrincipal, &cLog, &cFoto});
      // The patient is counted by name, the link and the photo by code 700001, the first of the
      // fresh series, as they carry no name.
      int main = s.Conta(s.m.dbs.main, "SELECT COUNT(*) FROM CADSOCIAL WHERE NOME = 'JOSE FALHA'");
      int satelites = s.Conta(s.m.dbs.main, "SELECT COUNT(*) FROM CADSOCIAL_CADUNI WHERE NMATRICULA = 700001");
      int foto = s.Conta(s.m.dbs.fotos, "SELECT COUNT(*) FROM FOTOS WHERE NMATRICULA = 700001");
      // Both 1 or both 0: a patient without its photo row, or a photo without its patient, would
      // show here as 1 against 0.
      EXPECT_EQ(main, foto) << (fotos ? "fotos " : "principal ") << passo;
      EXPECT_EQ(main, satelites) << passo;
      (erros > 0 ? falhou : gravou) = true;
      if (erros > 0) {
        // Equality alone would also accept 1 and 1; a save reported as failed must have stored
        // nothing.
        EXPECT_EQ(main, 0) << passo;
      }
    }
  }
  // With no failure the fault would never have struck a write, and with no success the steps would
  // not have gone past the last write; in either case the loop would have tested only half of the
  // rule.
  EXPECT_TRUE(falhou);
  EXPECT_TRUE(gravou);
}

// One patient is saved five times, each step starting from the row the step before left, and then
// a floating patient once. The history, household and audit counts at the end add up all the
// steps, so a save added or moved changes them.
TEST(DmCadastros, PatientCodeSeriesHistoryHouseholdAndFloatingPatients) {
  SessaoDmCadastros s;
  test::Mensagens msgs;
  // The demo's floating patients hold the counter already.
  test::Executa(s.m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSOCIAL2', 41) MATCHING (TABELA)");
  // Filled inside Run, where the generated code is known, and compared with the log after it.
  std::string linhaUnificou;
  s.Run([&] {
    Tdm& d = dm();
    // No origin unit: the general series, USOMUN untouched.
    Abre(d.cdsPaciente, TCadsocial.Get_SQL(1));
    d.cdsPaciente.Append();
    d.cdsPaciente.FieldByName("NOME").SetAsString("ANA SEM UNIDADE");
    d.cdsPaciente.Post();
    ASSERT_EQ(GravaDados({&d.cdsPaciente}), 0) << testing::PrintToString(msgs.Tira());
    // The next number of the general series depends on the demo data, so it is only bounded: above
    // 0 and below 700000, where series 7 begins.
    int geral = d.cdsPaciente.FieldByName("NMATRICULA").AsInteger();
    EXPECT_GT(geral, 0);
    EXPECT_LT(geral, 700000);
    EXPECT_TRUE(d.cdsPaciente.FieldByName("USOMUN").IsNull());

    // A family-health address at a unit with areas must be complete.
    d.cdsPaciente.Edit();
    // This patient has no origin unit, so the unit making the change is the one that brings in the
    // address rule.
    d.cdsPaciente.FieldByName("CD_UNIDADE_ALTEROU").SetAsInteger(2);
    d.cdsPaciente.FieldByName("SEGMENTO").SetAsString("1");
    // The refusal is a message followed by EAbort. The record stays in edit, so the missing fields
    // are typed below without another Edit, and SEGMENTO still holds its 1.
    EXPECT_THROW(d.cdsPaciente.Post(), EAbort);
    EXPECT_EQ(msgs.Tira(),
              (std::vector<std::string>{"Preencha todas as informações do PSF! (Segmento + Área + Micro Área + Família)"}));
    EXPECT_EQ(d.cdsPaciente.State(), dsEdit);
    d.cdsPaciente.FieldByName("AREA").SetAsString("3");
    d.cdsPaciente.FieldByName("MICROAREA").SetAsString("5");
    d.cdsPaciente.FieldByName("FAMILIA").SetAsString("10");
    d.cdsPaciente.FieldByName("ENDERECO").SetAsString("RUA NOVA");
    d.cdsPaciente.Post();
    // Short codes are padded with zeros to their width: 1, 3, 5 and 10 become 01, 0003, 05 and
    // 0010, the values by which the DOMICILIO query below finds the household.
    EXPECT_EQ(d.cdsPaciente.FieldByName("AREA").AsString(), "0003");
    EXPECT_EQ(d.cdsPaciente.FieldByName("FLG_REVISAO").AsString(), "*");
    ASSERT_EQ(GravaDados({&d.cdsPaciente}), 0) << testing::PrintToString(msgs.Tira());

    // Only NUMERO: no history row; the household exists already.
    d.cdsPaciente.Edit();
    d.cdsPaciente.FieldByName("NUMERO").SetAsString("12");
    d.cdsPaciente.Post();
    ASSERT_EQ(GravaDados({&d.cdsPaciente}), 0);

    // A merge screen's save: its line goes with the save's audit rows.
    d.cdsPaciente.Edit();
    // These two fields are what turns a plain change into a merge: the code and the name of the
    // patient that was given up.
    d.cdsPaciente.FieldByName("NMATRICULA_ANT").SetAsInteger(1);
    d.cdsPaciente.FieldByName("NOME_UNIFICOU").SetAsString("ANA DUPLICADA");
    d.cdsPaciente.Post();
    ASSERT_EQ(GravaDados({&d.cdsPaciente}), 0);
    linhaUnificou = "UNIFICOU PACIENTES: 1 - ANA DUPLICADA -> " + std::to_string(geral) + " - ANA SEM UNIDADE (Web)";

    // Saved again with code 0: a new code, the old one kept.
    d.cdsPaciente.Edit();
    d.cdsPaciente.FieldByName("NMATRICULA").SetAsInteger(0);
    d.cdsPaciente.Post();
    ASSERT_EQ(GravaDados({&d.cdsPaciente}), 0);
    // The field held 1 since the merge; giving the patient a new code overwrites it with the code
    // just left.
    EXPECT_EQ(d.cdsPaciente.FieldByName("NMATRICULA_ANT").AsInteger(), geral);
    EXPECT_NE(d.cdsPaciente.FieldByName("NMATRICULA").AsInteger(), geral);

    // A floating patient: 1000000 plus the counter.
    Abre(d.cdsFlutuante, TCadsocial.Get_SQL(1));
    // The statement and the table are those of cdsPaciente. No field says that the patient is
    // floating: the dataset used decides it, and with it the numbering and FLG_FLUTUANTE.
    d.cdsFlutuante.Append();
    d.cdsFlutuante.FieldByName("NOME").SetAsString("VISITANTE");
    d.cdsFlutuante.Post();
    ASSERT_EQ(GravaDados({&d.cdsFlutuante}), 0);
    // The counter CADSOCIAL2 was set to 41 above, so the next number is 42 and the code 1000000 +
    // 42 = 1000042.
    EXPECT_EQ(d.cdsFlutuante.FieldByName("NMATRICULA").AsInteger(), 1000042);
    EXPECT_EQ(d.cdsFlutuante.FieldByName("FLG_FLUTUANTE").AsString(), "T");
  });
  const std::string& db = s.m.dbs.main;
  // One history row: the address before the family-health change (no earlier ENDERECO);
  // the demo's own rows are numbered below the counter's start.
  EXPECT_EQ(test::Coluna(db,
                         "SELECT COALESCE(SEGMENTO, '-') || '/' || COALESCE(NUMERO, '-') FROM PSF_HISTORICO "
                         "WHERE ID_PSF_HISTORICO > 1700"),
            (std::vector<std::string>{"-/-"}));
  // The patient was saved three more times after the address was complete, and still there is a
  // single household.
  EXPECT_EQ(Um(db,
               "SELECT COUNT(*) FROM DOMICILIO WHERE SEGMENTO = '01' AND AREA = '0003' AND MICROAREA = '05' "
               "AND FAMILIA = '0010'"),
            "1");
  // NOME_FONETICO was not typed; the save fills it for a floating patient too.
  EXPECT_EQ(Um(db, "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA = 1000042 AND NOME_FONETICO IS NOT NULL"), "1");
  // Four changes of the patient, the floating patient's insert, and the merge line.
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT ACAO FROM LOG WHERE TABELA = 'CADSOCIAL' ORDER BY ID"),
            (std::vector<std::string>{"ALTEROU", "ALTEROU", "ALTEROU", "ALTEROU", "INCLUIU"}));
  // Comparing the whole list also shows that the merge was the only save to write a line of this
  // kind.
  EXPECT_EQ(test::Coluna(s.m.dbs.log, "SELECT LOG FROM LOG WHERE ACAO = 'SQL'"), (std::vector<std::string>{linhaUnificou}));
}

TEST(DmCadastros, TwoNewAttachmentsInOneSaveKeepTheirOwnImages) {
  SessaoDmCadastros s;
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    Abre(d.cdsAnexo, TDocumento_anexo.Get_SQL(1));
    Abre(d.cdsImagem, TAnexos.Get_SQL(1));
    for (const char* texto : {"RG", "CPF"}) {
      d.cdsAnexo.Append();
      d.cdsAnexo.FieldByName("NMATRICULA").SetAsInteger(1);
      d.cdsAnexo.FieldByName("OBSERVACAO").SetAsString(texto);
      d.cdsAnexo.Post();
      // The image is given no ID_ANEXO here. Posted right after its document, it takes that
      // document's temporary key.
      d.cdsImagem.Append();
      d.cdsImagem.FieldByName("ANEXO").SetValue(Variant::FromBlob(std::string("arquivo ") + texto));
      d.cdsImagem.Post();
    }
    d.cdsImagem.First();
    // New documents are numbered downwards from 0 until they are saved: RG has 0 and CPF has -1.
    // If both had 0, the save could not tell which image belongs to which document.
    EXPECT_EQ(d.cdsImagem.FieldByName("ID_ANEXO").AsInteger(), 0);
    d.cdsImagem.Next();
    EXPECT_EQ(d.cdsImagem.FieldByName("ID_ANEXO").AsInteger(), -1);
    // Documents and images go together, because the temporary keys mean something only within this
    // save, which replaces them by the final ones in both datasets.
    ASSERT_EQ(GravaDados({&d.cdsAnexo, &d.cdsImagem}), 0) << testing::PrintToString(msgs.Tira());

    // An image without its document in the save is refused, not stored under a stray key.
    d.cdsImagem.Append();
    // No document of the save has the temporary key -5, so there is no final key to replace it
    // with.
    d.cdsImagem.FieldByName("ID_ANEXO").SetAsInteger(-5);
    d.cdsImagem.Post();
    EXPECT_TRUE(Recusada({&d.cdsImagem}));
    msgs.Tira();
  });
  // Each document's own file, by its new key.
  for (const char* texto : {"RG", "CPF"}) {
    // The final keys are not known in advance, so each document is found by its text in the main
    // database and its image by that key in the photo database.
    std::string id =
        Um(s.m.dbs.main, std::string("SELECT ID_ANEXO FROM DOCUMENTO_ANEXO WHERE OBSERVACAO = '") + texto + "'");
    EXPECT_EQ(Um(s.m.dbs.fotos, "SELECT CAST(ANEXO AS VARCHAR(30)) FROM ANEXOS WHERE ID_ANEXO = " + id),
              std::string("arquivo ") + texto);
  }
  // Two files beside the demo's, which are numbered below the counter's start.
  EXPECT_EQ(Um(s.m.dbs.fotos, "SELECT COUNT(*) FROM ANEXOS WHERE ID_ANEXO > 1700"), "2");
}

TEST(DmCadastros, NewUserWithPermissionsAndUnitsOfTheSameSave) {
  SessaoDmCadastros s;
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    Abre(d.cdsUsuario, TUsuarios.Get_SQL(1));
    Abre(d.cdsUsuPerm, TPermissao.Get_SQL(1));
    // The condition matches no row: it opens the structure alone, ready for new rows.
    Abre(d.cdsUsuUnid, "SELECT * FROM USUARIO_UNIDADE WHERE CODIGO IS NULL");
    d.cdsUsuario.Append();
    d.cdsUsuario.FieldByName("NOME").SetAsString("novo");
    d.cdsUsuario.Post();
    d.cdsUsuPerm.Append();
    // As with a new patient, 0 stands for the user that the same save is about to number.
    d.cdsUsuPerm.FieldByName("CODIGO").SetAsInteger(0);
    d.cdsUsuPerm.FieldByName("OPCAO").SetAsString("Ate_Recepcao");
    d.cdsUsuPerm.FieldByName("MODULO").SetAsString("VEL");
    d.cdsUsuPerm.Post();
    d.cdsUsuUnid.Append();
    d.cdsUsuUnid.FieldByName("CODIGO").SetAsInteger(0);
    d.cdsUsuUnid.FieldByName("CD_UNIDADE").SetAsInteger(1);
    d.cdsUsuUnid.Post();
    ASSERT_EQ(GravaDados({&d.cdsUsuario, &d.cdsUsuPerm, &d.cdsUsuUnid}), 0) << testing::PrintToString(msgs.Tira());
    int codigo = d.cdsUsuario.FieldByName("CODIGO").AsInteger();
    EXPECT_GT(codigo, 0);
    // The datasets on the screen must show the new code too, or a later change of these rows would
    // look for code 0.
    EXPECT_EQ(d.cdsUsuPerm.FieldByName("CODIGO").AsInteger(), codigo);
    EXPECT_EQ(d.cdsUsuUnid.FieldByName("CODIGO").AsInteger(), codigo);

    // Rows of code 0 saved on their own have no user to belong to.
    d.cdsUsuUnid.Append();
    // The same 0 as above, but no user goes along in this call, so nothing can replace it and the
    // save is refused.
    d.cdsUsuUnid.FieldByName("CODIGO").SetAsInteger(0);
    d.cdsUsuUnid.FieldByName("CD_UNIDADE").SetAsInteger(2);
    d.cdsUsuUnid.Post();
    EXPECT_TRUE(Recusada({&d.cdsUsuUnid}));
    msgs.Tira();
  });
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT COUNT(*) FROM USUARIO_UNIDADE WHERE CODIGO = 0"), "0");
  // The permission is found through the user's name, which shows that its stored code is the one
  // given to that user.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT COUNT(*) FROM PERMISSAO P JOIN USUARIOS U ON U.CODIGO = P.CODIGO "
               "WHERE U.NOME = 'novo' AND P.OPCAO = 'Ate_Recepcao'"),
            "1");
}

TEST(DmCadastros, PostingRules) {
  SessaoDmCadastros s;
  // Gives unit 1 its only area, 0007, which the rules can then fill in by themselves.
  test::Executa(s.m.dbs.main, "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '01', '0007')");
  // One posting and what must become of it. The final values are checked after a refusal as well,
  // since the record is then still being edited and holds what the rules made of the typed text.
  struct Caso {
    const char* medico;
    int unidade;  // 0: none
    const char* espec;
    const char* ine;
    const char* area;
    const char* micro;
    int tag;
    const char* mensagem;  // empty: accepted
    const char* areaFinal;
    const char* microFinal;
    const char* ineFinal;
  };
  // The third row traced: at unit 1 the empty area becomes 0007, microarea 3 becomes 03 and INE
  // 12345 is padded to ten digits, 0000012345. In the last row area 2 becomes 0002, FA is kept as
  // it is, and the INE x1, which is not a number, is emptied.
  const Caso casos[] = {
      {"0000001", 0, "001", "", "", "", 0, "É obrigatório informar uma unidade!", "", "", ""},
      {"0000001", 1, "", "", "", "", 0, "É obrigatório informar uma especialidade!", "", "", ""},
      // One area at the unit: taken; the microarea padded.
      {"0000001", 1, "003", "12345", "", "3", 0, "", "0007", "03", "0000012345"},
      // Two areas: the area must be typed.
      {"0000001", 2, "001", "", "", "3", 0, "É obrigatório informar a Área quando informada a Microárea!", "", "03", ""},
      {"0000001", 2, "001", "", "", "FA", 0, "É obrigatório informar a Área quando informada a Microárea!", "", "FA", ""},
      {"0000001", 2, "002", "x1", "2", "FA", 0, "", "0002", "FA", ""},
  };
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    // The posting register is filled by copying (its provider takes no command text).
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TUnidade_prof_espec.Get_SQL(1));
    d.cdsGet_Data.OpenSetDataTo(d.cdsProfEspec);
    for (const Caso& k : casos) {
      d.cdsProfEspec.Tag = k.tag;
      d.cdsProfEspec.Append();
      d.cdsProfEspec.FieldByName("CD_MEDICO").SetAsString(k.medico);
      // A unit of 0 or an empty specialty is not written at all, so the field stays null as on a
      // form left blank.
      if (k.unidade) d.cdsProfEspec.FieldByName("CD_UNIDADE").SetAsInteger(k.unidade);
      if (*k.espec) d.cdsProfEspec.FieldByName("CD_ESPEC").SetAsString(k.espec);
      msgs.Tira();  // the lookup rules' own texts
      for (auto [campo, valor] : {std::pair{"INE", k.ine}, {"AREA", k.area}, {"MICROAREA", k.micro}})
        if (*valor) d.cdsProfEspec.FieldByName(campo).SetAsString(valor);
      bool aceito = true;
      try {
        d.cdsProfEspec.Post();
      } catch (const EAbort&) {
        aceito = false;
      }
      EXPECT_EQ(aceito, !*k.mensagem) << k.mensagem;
      // The whole list is compared: a refusal shows exactly its one message, an accepted posting
      // none.
      EXPECT_EQ(msgs.Tira(), *k.mensagem ? std::vector<std::string>{k.mensagem} : std::vector<std::string>{});
      EXPECT_EQ(d.cdsProfEspec.FieldByName("AREA").AsString(), k.areaFinal) << k.micro;
      EXPECT_EQ(d.cdsProfEspec.FieldByName("MICROAREA").AsString(), k.microFinal);
      // INE is compared for accepted postings, or where the table names a value; for the refused
      // rows it is left open.
      if (*k.ineFinal || aceito) {
        EXPECT_EQ(d.cdsProfEspec.FieldByName("INE").AsString(), k.ineFinal);
      }
      // Drops the refused record, so that the next Append does not start with it still being
      // edited and the save below holds only accepted postings.
      if (!aceito) d.cdsProfEspec.Cancel();
    }
    // Stores the two accepted postings. The one of professional 0000001 at unit 1, area 0007,
    // microarea 03 is what the next checks run into.
    ASSERT_EQ(GravaDados({&d.cdsProfEspec}), 0) << testing::PrintToString(msgs.Tira());

    // Another professional at the same unit, area and microarea is refused; the same
    // professional with another specialty, or the check turned off, is not.
    auto posta = [&](const char* medico, const char* espec, int tag) {
      // Tag 1 turns off the check for a microarea already taken. It is set on each call, so no
      // value is carried over from the call before.
      d.cdsProfEspec.Tag = tag;
      d.cdsProfEspec.Append();
      d.cdsProfEspec.FieldByName("CD_MEDICO").SetAsString(medico);
      d.cdsProfEspec.FieldByName("CD_UNIDADE").SetAsInteger(1);
      d.cdsProfEspec.FieldByName("CD_ESPEC").SetAsString(espec);
      d.cdsProfEspec.FieldByName("AREA").SetAsString("0007");
      d.cdsProfEspec.FieldByName("MICROAREA").SetAsString("03");
      msgs.Tira();
      try {
        d.cdsProfEspec.Post();
        return std::string();
      } catch (const EAbort&) {
        d.cdsProfEspec.Cancel();
        auto m = msgs.Tira();
        // An empty result means accepted, so a refusal without a message gives "?" and cannot be
        // mistaken for it.
        return m.empty() ? std::string("?") : m.back();
      }
    };
    // Professional 0000002 meets the stored posting of 0000001 at the same place. The next call
    // passes because the professional is the same, the last one because of its Tag.
    EXPECT_EQ(posta("0000002", "001", 0), "Esta área/microárea já está vinculada à outro profissional! Verifique");
    EXPECT_EQ(posta("0000001", "002", 0), "");
    EXPECT_EQ(posta("0000002", "003", 1), "");
  });
}

TEST(DmCadastros, EveryRegisterProviderNamesItsTableAndOpensItsEmptyStructure) {
  // P is N with poIncFieldProps and poAutoRefresh added. The providers with 0 lack
  // poAllowCommandText as well, which is why the posting test fills cdsProfEspec by copying.
  constexpr TProviderOptions P =
      poQuoteIdentifiers | poAllowCommandText | poPropagateChanges | poIncFieldProps | poAutoRefresh;
  constexpr TProviderOptions N = poQuoteIdentifiers | poAllowCommandText | poPropagateChanges;
  // What a provider must be set to. With upWhereKeyOnly an update finds its row by the key alone;
  // with upWhereAll it compares the old value of each field, and here that mode goes with the
  // providers of options 0.
  struct Esperado {
    const char* stem;
    const char* tabela;
    TProviderOptions opcoes;
    TUpdateMode modo;
    bool fotos;
  };
  const Esperado esperados[] = {
      {"Paciente", "CADSOCIAL", P, upWhereKeyOnly, false},
      {"Flutuante", "CADSOCIAL", P, upWhereKeyOnly, false},
      {"PacUni", "CADSOCIAL_CADUNI", P, upWhereKeyOnly, false},
      {"PacUso", "CADSOCIAL_CONTINUO", P, upWhereKeyOnly, false},
      {"PacFot", "FOTOS", P, upWhereKeyOnly, true},
      {"PacFields", "CADSOCIAL_OBRIGATORIOS", N, upWhereKeyOnly, false},
      {"Familia", "DOMICILIO", P, upWhereKeyOnly, false},
      {"Unidade", "CADUNI", N, upWhereKeyOnly, false},
      {"UniHab", "CADUNI_HABILITACAO", N, upWhereKeyOnly, false},
      {"UniINE", "CADUNI_INE", P, upWhereKeyOnly, false},
      {"UniPSF", "CADUNI_PSF", N, upWhereKeyOnly, false},
      {"UniServ", "CADUNI_SERV_CLASS", N, upWhereKeyOnly, false},
      {"Profissional", "CADMEDICO", N, upWhereKeyOnly, false},
      {"ProfEspec", "UNIDADE_PROF_ESPEC", 0, upWhereAll, false},
      {"ProfLota", "UNIDADE_PROF_ESPEC", N, upWhereKeyOnly, false},
      {"ProfUni", "UNIDADE_PROF", 0, upWhereAll, false},
      {"ProfConv", "MEDICO_CONVENIO", N, upWhereKeyOnly, false},
      {"ProfProc", "MEDICO_PROCED", N, upWhereKeyOnly, false},
      {"ProfProConv", "MEDICO_PROCED_CONVENIO", N, upWhereKeyOnly, false},
      {"Usuario", "USUARIOS", N, upWhereKeyOnly, false},
      {"UsuPerm", "PERMISSAO", N, upWhereKeyOnly, false},
      {"UsuUnid", "USUARIO_UNIDADE", N, upWhereKeyOnly, false},
      {"User_cert", "USUARIO_CERTIFICADO", 0, upWhereAll, false},
      {"Pais", "NACIONALIDADE", P, upWhereKeyOnly, false},
      {"Entidade", "TELEFONES_UTEIS", N, upWhereKeyOnly, false},
      {"Instituicao", "DADOSMUNICIPIOS", N, upWhereKeyOnly, false},
      {"Fornecedor", "DESFOR", N, upWhereKeyOnly, false},
      {"OutMed", "CADEST_OUTROS", N, upWhereKeyOnly, false},
      {"Notifica", "NOTIFICACAO", P, upWhereKeyOnly, false},
      {"Anexo", "DOCUMENTO_ANEXO", P, upWhereKeyOnly, false},
      {"Imagem", "ANEXOS", P, upWhereKeyOnly, true},
      {"TipAnex", "TIPO_ANEXO", P, upWhereKeyOnly, false},
      {"Campo", "CAMPO_CUSTOMIZADO", P, upWhereKeyOnly, false},
      {"Desenho", "DESENHO_CAMPO_CUSTOMIZADO", P, upWhereKeyOnly, false},
      {"Quest", "QUESTIONARIO", P, upWhereKeyOnly, false},
      {"MPre", "PRESCRICAO_MODELO", P, upWhereKeyOnly, false},
      {"ItMPre", "PRESCRICAO_MODELO_ITEM", P, upWhereKeyOnly, false},
      {"RecEnv", "RECADO", P, upWhereKeyOnly, false},
      {"RecRec", "RECADO", P, upWhereKeyOnly, false},
      {"Chamadas", "CHAMADAS", P, upWhereKeyOnly, false},
      {"Android", "ARQUIVOS_ANDROID", 0, upWhereAll, false},
  };
  SessaoDmCadastros s;
  s.Run([&] {
    Tdm& d = dm();
    for (const Esperado& e : esperados) {
      auto* dsp = d.FindComponent(std::string("dsp") + e.stem);
      // The cast gives null for a missing component as well as for one of another type, so the
      // ASSERT covers both; it ends the lambda, and the providers after it are not checked.
      auto* p = dynamic_cast<TDataSetProvider*>(dsp);
      ASSERT_NE(p, nullptr) << e.stem;
      EXPECT_EQ(p->Options, e.opcoes) << e.stem;
      EXPECT_EQ(p->UpdateMode, e.modo) << e.stem;
      ASSERT_NE(p->DataSet, nullptr) << e.stem;
      EXPECT_EQ(p->DataSet->SQLConnection, e.fotos ? &d.CnxFoto : &d.Conexao) << e.stem;
      // An empty delta is enough: the table name must not depend on the changes being saved.
      TClientDataSet delta;
      EXPECT_EQ(p->TableNameFor(delta), e.tabela) << e.stem;
      // Its own text is its table's empty structure (the settings' one row).
      TClientDataSet cds(&d, std::string("cdsTeste") + e.stem);
      // The dataset belongs to the data module, where its provider is looked up by name.
      cds.ProviderName = p->Name();
      EXPECT_NO_THROW(cds.Open()) << e.stem;
      EXPECT_EQ(cds.RecordCount(), std::string(e.stem) == "Instituicao" ? 1 : 0) << e.stem;
      cds.Close();
    }
  });
}

TEST(DmCadastros, CallHistoryRecordsOneCallWithTheLocalDateAndTime) {
  SessaoDmCadastros s;
  // The clock is fixed so that the stored date and time can be compared to the second.
  SetTestClock(EncodeDate(2026, 12, 15) + EncodeTime(9, 41, 5, 0));
  s.Run([&] { dm().Atualiza_Historico_Chamadas(1, 7, 0, "T", "N"); });
  // Cleared right after the call, so that later tests of the same process do not run at this time.
  ClearTestClock();
  // The arguments 1, 7, 0, T and N come back as CD_UNIDADE, NFICHA, SENHA, FLG_ORIGEM and
  // FLG_MOSTROU; the time turned into text carries four decimals.
  EXPECT_EQ(Um(s.m.dbs.main,
               "SELECT CD_UNIDADE || '/' || NFICHA || '/' || SENHA || '/' || FLG_ORIGEM || FLG_MOSTROU || '/' || "
               "DT_CHAMADA || ' ' || HR_CHAMADA FROM CHAMADAS WHERE NFICHA = 7"),
            "1/7/0/TN/2026-12-15 09:41:05.0000");
  EXPECT_EQ(Um(s.m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'CHAMADAS' AND ACAO = 'INCLUIU'"), "1");
}

TEST(DmCadastros, SupplierWithANegativeCodeAndAQuestionnaireThatCarriesItsOwn) {
  SessaoDmCadastros s;
  test::Mensagens msgs;
  s.Run([&] {
    Tdm& d = dm();
    Abre(d.cdsFornecedor, "SELECT * FROM DESFOR WHERE CODIF IS NULL");
    d.cdsFornecedor.Append();
    // A negative code counts as not numbered yet: the save gives the supplier a positive one, and
    // the dataset shows it.
    d.cdsFornecedor.FieldByName("CODIF").SetAsInteger(-3);
    d.cdsFornecedor.FieldByName("NOME").SetAsString("DISTRIBUIDORA VALE");
    d.cdsFornecedor.Post();
    ASSERT_EQ(GravaDados({&d.cdsFornecedor}), 0) << testing::PrintToString(msgs.Tira());
    EXPECT_GT(d.cdsFornecedor.FieldByName("CODIF").AsInteger(), 0);

    Abre(d.cdsQuest, "SELECT * FROM QUESTIONARIO WHERE CD_QUESTIONARIO IS NULL");
    // With Tag 99 a questionnaire keeps the code it brings, here 77. The Tag is set before Append,
    // so it already holds when the new row is filled.
    d.cdsQuest.Tag = 99;
    d.cdsQuest.Append();
    d.cdsQuest.FieldByName("CD_QUESTIONARIO").SetAsInteger(77);
    d.cdsQuest.FieldByName("DE_QUESTIONARIO").SetAsString("IMPORTADO");
    d.cdsQuest.Post();
    ASSERT_EQ(GravaDados({&d.cdsQuest}), 0) << testing::PrintToString(msgs.Tira());
    // Back to normal numbering: a new row starts with code 0 and gets its number in the save.
    d.cdsQuest.Tag = 0;
    d.cdsQuest.Append();
    EXPECT_EQ(d.cdsQuest.FieldByName("CD_QUESTIONARIO").AsInteger(), 0);
    d.cdsQuest.FieldByName("DE_QUESTIONARIO").SetAsString("NOVO");
    d.cdsQuest.Post();
    ASSERT_EQ(GravaDados({&d.cdsQuest}), 0) << testing::PrintToString(msgs.Tira());
  });
  // The new questionnaire gets 4, after the demo's three: the imported 77 has not moved the
  // counter. The sort is by text, where a code 10 would come before 2.
  EXPECT_EQ(
      test::Coluna(s.m.dbs.main, "SELECT CD_QUESTIONARIO || ' ' || DE_QUESTIONARIO FROM QUESTIONARIO ORDER BY 1"),
      (std::vector<std::string>{"1 TABAGISMO", "2 AVALIAÇÃO PRÉ-HOSPITALAR", "3 ESCALA DE DOR", "4 NOVO", "77 IMPORTADO"}));
  // The typed -3 never reached the table.
  EXPECT_EQ(Um(s.m.dbs.main, "SELECT COUNT(*) FROM DESFOR WHERE CODIF < 0"), "0");
}
