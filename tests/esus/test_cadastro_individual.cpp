// The individual registration sheet: its opening defaults, the field rules, the
// save's chain of checks and what it writes, the conventions of its columns, the
// registry card it keeps, a failed save and the print.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "esus/f_esus_cadastro_individual.h"
#include "esus/u_cadastro_individual.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "patients/cadsus/u_cadsus.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/session.h"
#include "reports/framework/relatorio_teste.h"

using namespace vel;
using cadastro_individual::TConvencao;

namespace {

// The name the sheet is opened by and the one TopForm() gives while it is on top, so opening it
// and checking that it is still open share one constant.
constexpr const char* kSheet = "frmESUS_Cadastro_Individual";

// A patient whose sheet only lacks the two answers of tab 2 (sexual orientation and
// gender identity), in micro-area 03 of segment 01, and one with no territory.
const std::initializer_list<const char*> kFixtureCadastroIndividual = {
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, MAE, PAI, CD_RACA, FLG_NACIONALIDADE, MUNNASCTO, "
    "CPF, NCARTAO, CELULAR, FREQESCOLA, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_SITUACAO, ATIVO, OBITO, "
    "ESUS_RESP_FAMILIA, ESUS_PARENTESCO, ESUS_DT_ENVIO, ESUS_HR_ENVIO) VALUES (9301, 'LUZIA APARECIDA FERREIRA', 'F', "
    "'1980-04-02', 'ANA FERREIRA', 'JOSE FERREIRA', '03', '1', '3199999', '529.982.247-25', '708000000000001', "
    "'(38)99900-1122', 'N', '01', '0001', '03', '0012', 'S', 'T', 'F', 'S', 'Filho(a)', '2031-04-01', '10:00:00')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, SEGMENTO, SEGMENTO_EXC, AREA_EXC) VALUES (9302, "
    "'SEVERINO SEM TERRITORIO', 'M', '1950-01-01', '02', '05', '0005')",
};

// A unit session on the fixture's patients, with helpers for the two states the tests compare:
// Linha and Poe work on the row being edited, Gravado reads what the database holds. A difference
// between the two is how a test proves that something was, or was not, saved.
struct SessaoCadastroIndividual : test::SessaoUnidade {
  // The fixed "today" several expected values rest on: 14/05/2031 is a future death date, a save
  // stamps 2031-05-13 and the print says "Emitido em 13/05/2031". Changing it means changing those
  // too.
  TestClock relogio{EncodeDate(2031, 5, 13) + EncodeTime(10, 0, 0)};
  SessaoCadastroIndividual() : SessaoUnidade(kFixtureCadastroIndividual, "UBS CENTRO") {}
  TResultadoTela resultado;
  // Opens the sheet on a patient; tag 1 is the include mode. The arguments are captured by value,
  // so the lambda does not lean on this call's frame. The tests read `resultado` only after the
  // sheet has closed.
  void Abre(int nmatricula, int tag = 0, const char* segmento = nullptr, const char* area = nullptr,
            const char* micro = nullptr) {
    c->Run([=, this] {
      TPedidoTela p{"", kSheet, tag};
      p.Com("NMATRICULA", Variant(nmatricula));
      // The segment decides for all three: a caller that gives it must give the area and the
      // micro-area as well, and without it no territory goes with the request.
      if (segmento) p.Com("edSegmento", Variant(segmento)).Com("edArea", Variant(area)).Com("edMicroArea", Variant(micro));
      resultado = AbreTela(std::move(p));
    });
  }
  // A column of the sheet's row as it stands (edit state included).
  std::string Linha(const char* campo) {
    std::string v;
    c->Run([&] {
      // A null comes back as "<nulo>", the same marker Gravado uses, so it cannot be mistaken for
      // an empty text and both readers compare alike.
      const TField& f = dm().cdsPaciente.FieldByName(campo);
      v = f.IsNull() ? "<nulo>" : f.AsString();
    });
    return v;
  }
  // Writes straight to the field, nullptr making it null, without passing through the control.
  // What a control does on being left needs Sai afterwards: a null MAE alone leaves
  // chDesconhece_Mae unticked and the save refuses it, while leaving dbeMAE empty ticks the box
  // and the save goes through.
  void Poe(const char* campo, const char* valor) {
    c->Run([=] {
      TField& f = dm().cdsPaciente.FieldByName(campo);
      if (valor) f.SetAsString(valor);
      else f.Clear();
    });
  }
  // Salvar, going on past the configured required-field questions.
  void Salva(const char* botao = "btnSalvar") {
    // Only the "Deseja continuar" questions are answered; the loop stops at any other message and
    // leaves it open for Msg to read.
    c->Click(botao);
    while (c->HasMessage() && c->MessageText().find("Deseja continuar") != std::string::npos) c->Answer(mrYes);
  }
  // The text is copied before the open messages are answered, so dismissing them cannot change
  // what is returned. With no message at all the result is empty.
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // `campo` goes into the SELECT as it stands, so an expression such as CAST(DT_ALTEROU AS DATE)
  // works as well as a column name. The cast to text lets COALESCE put the marker in place of a
  // null of any type; the value has to fit in 40 characters.
  std::string Gravado(const std::string& campo, int nmatricula = 9301) {
    return Um("SELECT COALESCE(CAST(" + campo +
              " AS VARCHAR(40)), '<nulo>') FROM CADSOCIAL WHERE NMATRICULA = " + std::to_string(nmatricula));
  }
  // The name of the page in front, by which a test tells that a refused save took the user to the
  // tab of the missing answer.
  std::string Aba() {
    std::string a;
    c->Run([&] { a = frmESUS_Cadastro_Individual().pgcCadastro.ActivePage()->Name(); });
    return a;
  }
  // Sends the control's exit event, needed after Type or Poe when the test depends on what leaving
  // the field does.
  void Sai(const char* controle) { c->Post(controle, "exit", nlohmann::json::object()); }
  // Fills in the two answers the fixture lacks, on the row only. Without them a save of patient
  // 9301 stops at tab 2 before reaching what the test is about.
  void Responde() {
    Poe("ESUS_ORIENTACAO_SEXUAL", "Heterossexual");
    Poe("ESUS_GENERO", "Mulher Cisgênero");
  }
};

}  // namespace

// One session serves every case: each opens 9301 again and cancels at the end, so the next starts
// from the stored row. This holds only while no case manages to save.
TEST(CadastroIndividual, EachCheckOfTheSaveStopsItOnItsTabAndWritesNothing) {
  struct Caso {
    std::vector<std::pair<const char*, const char*>> campos;  // set on the row before Salvar
    // Ticks the unknown-mother box before Salvar; only the father's case asks for it.
    bool desconheceMae;
    const char* mensagem;
    const char* aba;
  };
  // Each case spoils a row that would otherwise pass, so the message names the check that stopped
  // it. Nationality "3" appears twice to reach two checks in turn: with no country the country is
  // asked for, and with "020" filled in the arrival date is the next one missing. Likewise
  // situation "O" is refused without a date, and with 14/05/2031 because that is one day past the
  // test clock.
  const Caso casos[] = {
      {{{"CPF", nullptr}, {"NCARTAO", nullptr}}, false, "Informe o CNS ou CPF do paciente!", "tsIdentificacao"},
      {{{"CD_RACA", nullptr}}, false, "Informe a raça/cor do paciente!", "tsIdentificacao"},
      {{{"MAE", nullptr}}, false, "Informe o nome da mãe do paciente!", "tsIdentificacao"},
      {{{"PAI", nullptr}}, true, "Informe o nome do pai do paciente!", "tsIdentificacao"},
      {{{"CD_RACA", "05"}}, false, "Informe a etnia indígena do paciente!", "tsIdentificacao"},
      {{{"MUNNASCTO", nullptr}}, false, "Informe a naturalidade do paciente!", "tsIdentificacao"},
      {{{"FLG_NACIONALIDADE", "2"}}, false, "Informe a data de naturalização do paciente!", "tsIdentificacao"},
      {{{"FLG_NACIONALIDADE", "3"}}, false, "Informe o país de origem do paciente!", "tsIdentificacao"},
      {{{"FLG_NACIONALIDADE", "3"}, {"CD_NACIONALIDADE", "020"}},
       false,
       "Informe a data da chegada do paciente no Brasil!",
       "tsIdentificacao"},
      {{{"CELULAR", nullptr}}, false, "Informe o celular do paciente !", "tsIdentificacao"},
      {{{"FREQESCOLA", nullptr}}, false, "Informe se o paciente frequenta ou não uma escola!", "tsSociodemografica"},
      {{{"ESUS_ORIENTACAO_SEXUAL", nullptr}}, false, "Informe a orientação sexual do paciente !", "tsSociodemografica"},
      // An older answer the list no longer has counts as none.
      {{{"ESUS_GENERO", "Homem"}}, false, "Informe a identidade de gênero do paciente !", "tsSociodemografica"},
      // Refused although the field's own check only warns of them.
      {{{"CPF", "111.111.111-12"}}, false, "CPF inválido! Verifique.", "tsIdentificacao"},
      {{{"ESUS_SITUACAO", "O"}, {"DTOBITO", "14/05/2031"}},
       false,
       "A data do óbito não pode ser maior que a data de hoje! Verifique",
       "tsSociodemografica"},
      {{{"ESUS_SITUACAO", "M"}}, false, "Informe a data da mudança/saída do paciente do município!", "tsSociodemografica"},
      {{{"ESUS_SITUACAO", "O"}}, false, "Informe a data de óbito do paciente!", "tsSociodemografica"},
  };
  SessaoCadastroIndividual s;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    s.Abre(9301);
    ASSERT_EQ(s.c->TopForm(), kSheet) << testing::PrintToString(s.c->Messages());
    // The answers come before the case's own fields, because two of the cases undo one of them: a
    // null sexual orientation and the gender "Homem".
    s.Responde();
    for (auto [campo, valor] : caso.campos) s.Poe(campo, valor);
    if (caso.desconheceMae) s.c->Check("chDesconhece_Mae", true);
    s.Salva();
    EXPECT_EQ(s.Msg(), caso.mensagem);
    EXPECT_EQ(s.c->TopForm(), kSheet);
    EXPECT_EQ(s.Aba(), caso.aba);
    // The fixture leaves this column null and Responde filled it on the row, so a null in the
    // database proves nothing was written. The segment shows in the same way that the "O" and "M"
    // cases did not move the territory out.
    EXPECT_EQ(s.Gravado("ESUS_GENERO"), "<nulo>");
    EXPECT_EQ(s.Gravado("SEGMENTO"), "01");
    s.c->Click("btnCancelar");
    ASSERT_EQ(s.c->TopForm(), "MainForm");
    EXPECT_EQ(s.resultado.Valor("Tag").AsInt(), TfrmESUS_Cadastro_Individual::kCancelado);
  }
}

// The second half builds on the first: the row saved there already holds the two answers, so
// Responde is not called again, and its family "0007" is the one expected later in FAMILIA_EXC.
TEST(CadastroIndividual, ASaveWritesTheAnswersAndWhatGoesWithThem) {
  SessaoCadastroIndividual s;
  // Kept: an unknown mother, the family formatted, the kinship of the household head
  // emptied, the change date and the export stamp cleared.
  s.Abre(9301);
  s.Responde();
  s.Poe("MAE", nullptr);
  s.Sai("dbeMAE");
  EXPECT_TRUE(s.c->Checked("chDesconhece_Mae"));
  // Typing "7" is not enough: the padding to four digits happens when the field is left, giving
  // "0007".
  s.c->Type("dbeFAMILIA", "7");
  s.Sai("dbeFAMILIA");
  EXPECT_EQ(s.Linha("FAMILIA"), "0007");
  s.Salva();
  EXPECT_EQ(s.c->TopForm(), "MainForm");
  EXPECT_EQ(s.resultado.Valor("Tag").AsInt(), TfrmESUS_Cadastro_Individual::kSalvo);
  EXPECT_EQ(s.resultado.Valor("SALVO").AsString(), "S");
  EXPECT_EQ(s.Gravado("ESUS_GENERO"), "Mulher Cisgênero");
  EXPECT_EQ(s.Gravado("FAMILIA"), "0007");
  EXPECT_EQ(s.Gravado("MAE"), "<nulo>");
  EXPECT_EQ(s.Gravado("ESUS_PARENTESCO"), "<nulo>");
  EXPECT_EQ(s.Gravado("CAST(DT_ALTEROU AS DATE)"), "2031-05-13");
  // The fixture gives this patient an export date and time, so the nulls can only come from the
  // save.
  EXPECT_EQ(s.Gravado("ESUS_DT_ENVIO"), "<nulo>");
  EXPECT_EQ(s.Gravado("ESUS_HR_ENVIO"), "<nulo>");

  // "Faleceu" with its date: the territory goes into the _EXC columns.
  s.Abre(9301);
  // Chosen through the control, so OBITO, ATIVO and the enabled date field follow at once, before
  // any save.
  s.c->Choose("dbrESUS_SITUACAO", "Faleceu");
  EXPECT_EQ(s.Linha("OBITO"), "T");
  EXPECT_EQ(s.Linha("ATIVO"), "F");
  EXPECT_TRUE(s.c->Enabled("dbeDTOBITO"));
  EXPECT_FALSE(s.c->Enabled("dbeDTMUDANCA"));
  s.Poe("DTOBITO", "10/05/2031");
  s.Salva();
  EXPECT_EQ(s.c->TopForm(), "MainForm");
  EXPECT_EQ(s.Gravado("SEGMENTO") + "/" + s.Gravado("MICROAREA") + "/" + s.Gravado("FAMILIA"), "<nulo>/<nulo>/<nulo>");
  EXPECT_EQ(s.Gravado("SEGMENTO_EXC") + "/" + s.Gravado("AREA_EXC") + "/" + s.Gravado("MICROAREA_EXC") + "/" +
                s.Gravado("FAMILIA_EXC"),
            "01/0001/03/0007");
  EXPECT_EQ(s.Gravado("ESUS_SITUACAO") + s.Gravado("OBITO") + s.Gravado("ATIVO"), "OTF");
}

TEST(CadastroIndividual, OpeningDefaultsAndTheIncludeMode) {
  SessaoCadastroIndividual s;
  // Include mode: only the empty territory takes the agent's; the left territory is
  // forgotten and the registration is active.
  s.Abre(9302, 1, "01", "0003", "04");
  ASSERT_EQ(s.c->TopForm(), kSheet);
  // Patient 9302 has segment 02 and no area or micro-area, and is opened with 01/0003/04: the
  // segment stays 02, the other two are taken from the request, and the empty family becomes
  // "0000".
  EXPECT_EQ(s.Linha("SEGMENTO") + "/" + s.Linha("AREA") + "/" + s.Linha("MICROAREA") + "/" + s.Linha("FAMILIA"),
            "02/0003/04/0000");
  EXPECT_EQ(s.Linha("SEGMENTO_EXC") + s.Linha("AREA_EXC"), "<nulo><nulo>");
  EXPECT_EQ(s.Linha("ESUS_SITUACAO") + s.Linha("ESUS_MORADOR_RUA") + s.Linha("FREQESCOLA") + s.Linha("FLG_NACIONALIDADE"),
            "SNN1");
  // The fixture gives 9302 neither mother nor father, and the sheet opens with both boxes ticked
  // to match.
  EXPECT_TRUE(s.c->Checked("chDesconhece_Mae"));
  EXPECT_TRUE(s.c->Checked("chDesconhece_Pai"));
  EXPECT_TRUE(s.c->Visible("btnBuscaPacienteCNS"));  // no CPF
  EXPECT_FALSE(s.c->Enabled("dbeCD_ETNIA"));
  // A man's sheet: pregnancy disabled on tab 3.
  s.c->ChooseTab("pgcCadastro", 2);
  EXPECT_FALSE(s.c->Enabled("dbxGESTANTE"));
  s.c->Click("btnCancelar");

  // Plain editing keeps the left territory; the nationality rule empties what the
  // new answer does not ask for.
  s.Abre(9301);
  EXPECT_FALSE(s.c->Visible("btnBuscaPacienteCNS"));
  EXPECT_TRUE(s.c->Enabled("dbeMUNNASCTO"));
  EXPECT_FALSE(s.c->Enabled("dbeCD_NACIONALIDADE"));
  // Choose acts as the user does, so the rule that empties and enables fields runs; the
  // municipality is already gone from the row before any save.
  s.c->Choose("dbcFLG_NACIONALIDADE", "Estrangeiro");
  EXPECT_EQ(s.Linha("MUNNASCTO"), "<nulo>");
  EXPECT_FALSE(s.c->Enabled("dbeMUNNASCTO"));
  EXPECT_TRUE(s.c->Enabled("dbeCD_NACIONALIDADE"));
  EXPECT_TRUE(s.c->Enabled("dbeDTCHEGADABRASIL"));
  EXPECT_FALSE(s.c->Enabled("dbeDTNATURALIZACAO"));
  // An indigenous race asks for the ethnicity.
  s.c->Choose("dblCD_RACA", "INDÍGENA");
  EXPECT_TRUE(s.c->Enabled("dbeCD_ETNIA"));
  s.c->Click("btnCancelar");
  // The municipality was emptied only on the row being edited, and cancelling leaves the stored
  // one.
  EXPECT_EQ(s.Gravado("MUNNASCTO"), "3199999");
}

TEST(CadastroIndividual, EachNationalityEmptiesWhatTheOthersAskFor) {
  SessaoCadastroIndividual s;
  s.Abre(9301);
  ASSERT_EQ(s.c->TopForm(), kSheet);
  // The order matters: each position in `ficam` stands for the column at the same position here.
  // "-x-xx" for "Naturalizado" keeps the country, the naturalization date and PORTNATURA, and
  // empties the municipality and the arrival date.
  const char* campos[] = {"MUNNASCTO", "CD_NACIONALIDADE", "DTCHEGADABRASIL", "DTNATURALIZACAO", "PORTNATURA"};
  struct Caso {
    const char* resposta;
    const char* ficam;  // per column of campos: 'x' kept, '-' emptied
  };
  // Each answer differs from the one before it, so that each choice is a change.
  const Caso casos[] = {{"Estrangeiro", "-xx--"}, {"Naturalizado", "-x-xx"}, {"Brasileiro", "x----"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.resposta);
    // All five are filled again on each turn, since the previous answer emptied some of them and a
    // column already null would pass for one emptied now.
    s.Poe("MUNNASCTO", "3199999");
    s.Poe("CD_NACIONALIDADE", "020");
    s.Poe("DTCHEGADABRASIL", "10/05/2001");
    s.Poe("DTNATURALIZACAO", "10/05/2011");
    s.Poe("PORTNATURA", "12345");
    s.c->Choose("dbcFLG_NACIONALIDADE", k.resposta);
    std::string ficam;
    for (const char* c : campos) ficam += s.Linha(c) == "<nulo>" ? '-' : 'x';
    EXPECT_EQ(ficam, k.ficam);
  }
  s.c->Click("btnCancelar");
}

// The convention table is checked first by itself, then through a real save, so a box writing a
// letter other than its column's convention is caught too.
TEST(CadastroIndividual, EachColumnKeepsItsConvention) {
  // The letters the individual-registration export reads, as the layout gives them.
  const std::set<std::string> verdadeiroFalso = {"ATIVO",      "OBITO",      "GESTANTE",    "FUMANTE", "FLG_DEP_QUIMICO",
                                                 "HIPERTENSO", "DIABETICO",  "INSULINA",    "AVC",     "HEMODIALISE",
                                                 "FLG_DPOC",   "HANSENIASE", "TUBERCULOSE", "SMENTAL"};
  const std::set<std::string> codigos = {"FLG_NACIONALIDADE", "ESUS_SITUACAO", "ESUS_CUIDADOR", "ESUS_FREQ_ALIM_RUA"};
  for (const auto& c : cadastro_individual::Convencoes()) {
    const std::string col(c.Coluna);
    SCOPED_TRACE(col);
    // The order of the tests matters: a column of the first two sets may also have a box, and
    // would be expected as SimNao if the boxes were looked up first. Whatever has no set, no
    // "DEF_" prefix and no box must be Texto.
    if (verdadeiroFalso.count(col)) EXPECT_EQ(c.Convencao, TConvencao::VerdadeiroFalso);
    else if (codigos.count(col)) EXPECT_EQ(c.Convencao, TConvencao::Codigo);
    else if (col.rfind("DEF_", 0) == 0 ||
             cadastro_individual::Caixas().end() != std::find_if(cadastro_individual::Caixas().begin(),
                                                                 cadastro_individual::Caixas().end(),
                                                                 [&](const auto& x) { return x.Coluna == col; }))
      EXPECT_EQ(c.Convencao, TConvencao::SimNao);
    else EXPECT_EQ(c.Convencao, TConvencao::Texto);
  }
  // Every box ticked and saved stores its own letter.
  SessaoCadastroIndividual s;
  s.Abre(9301);
  s.Responde();
  for (const auto& c : cadastro_individual::Caixas()) {
    const std::string nome(c.Nome);
    s.c->Check(nome, true);
  }
  // Set after the ticks so that the save runs with "S" on the row; "M" or "O" would ask for a date
  // and stop it.
  s.Poe("ESUS_SITUACAO", "S");
  s.Salva();
  ASSERT_EQ(s.c->TopForm(), "MainForm") << testing::PrintToString(s.c->Messages());
  for (const auto& c : cadastro_individual::Caixas()) {
    SCOPED_TRACE(std::string(c.Coluna));
    EXPECT_EQ(s.Gravado(std::string(c.Coluna)), c.Convencao == TConvencao::VerdadeiroFalso ? "T" : "S");
  }
  EXPECT_EQ(s.Gravado("ESUS_PARENTESCO"), "<nulo>");  // the household head's kinship
}

// The card beginning with 898 gives way to the other one whichever of the two columns holds it,
// and is kept when the other is empty.
TEST(CadastroIndividual, TheRegistryCardKept) {
  struct Caso {
    const char *cns1, *cns2, *esperado;
  };
  const Caso casos[] = {{"898000000000001", "708000000000002", "708000000000002"},
                        {"208000000000003", "898000000000004", "208000000000003"},
                        {"898000000000005", "", "898000000000005"}};
  for (const Caso& c : casos) {
    TValoresTela linha{{"CNS1", Variant(c.cns1)}, {"CNS2", Variant(c.cns2)}};
    EXPECT_EQ(CartaoPreferidoCadsus(linha), c.esperado);
  }
}

// The trigger stays in place for the whole test but refuses only the text 'RECUSA', so the print's
// save, with "ASMA LEVE", goes through.
TEST(CadastroIndividual, AFailedSaveKeepsTheSheetOpenAndThePrintReadsTheSavedRow) {
  SessaoCadastroIndividual s;
  // The exception has to exist before the trigger that names it is created.
  test::Executa(s.m.dbs.main, "CREATE EXCEPTION E_TESTE_CADASTRO 'cadastro recusado'");
  test::Executa(s.m.dbs.main,
                "CREATE TRIGGER TR_TESTE_CADASTRO FOR CADSOCIAL BEFORE UPDATE AS BEGIN "
                "IF (NEW.ESUS_CONDICAO1 = 'RECUSA') THEN EXCEPTION E_TESTE_CADASTRO; END");
  s.Abre(9301);
  s.Responde();
  s.Poe("ESUS_CONDICAO1", "RECUSA");
  s.Salva();
  // Only the presence of a message is checked, not its wording.
  EXPECT_FALSE(s.Msg().empty());
  EXPECT_EQ(s.c->TopForm(), kSheet);
  EXPECT_EQ(s.Linha("ESUS_GENERO"), "Mulher Cisgênero");  // what was typed stays
  EXPECT_EQ(s.Gravado("ESUS_GENERO"), "<nulo>");
  // Closed without a save: the caller is told so.
  s.c->Run([] { frmESUS_Cadastro_Individual().Close(); });
  EXPECT_EQ(s.resultado.Valor("Tag").AsInt(), TfrmESUS_Cadastro_Individual::kNaoSalvo);

  // The print saves without closing and prints the row as saved.
  s.Abre(9301);
  s.Responde();
  s.Poe("ESUS_CONDICAO1", "ASMA LEVE");
  // The print button goes through the same required-field questions as Salvar, so Salva answers
  // them here as well.
  s.Salva("btnImprimir");
  ASSERT_EQ(s.c->TopForm(), "frmImpressao") << testing::PrintToString(s.c->Messages());
  std::string pdf;
  s.c->Run([&] {
    // Takes the PDF from the session's cache folder by its extension; the test prints once, so one
    // file is expected there.
    for (auto& e : std::filesystem::directory_iterator(Session::Current().CacheFolder()))
      if (e.path().extension() == ".pdf") pdf = e.path().string();
  });
  const std::string texto = test::TextoPdf(pdf);
  EXPECT_NE(texto.find("FICHA DE CADASTRO INDIVIDUAL"), std::string::npos) << texto;
  EXPECT_NE(texto.find("LUZIA APARECIDA FERREIRA"), std::string::npos) << texto;
  EXPECT_NE(texto.find("ASMA LEVE"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Emitido em 13/05/2031"), std::string::npos) << texto;
  EXPECT_EQ(s.Gravado("ESUS_CONDICAO1"), "ASMA LEVE");
}
