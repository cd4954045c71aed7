/*
 * Checks how errors of the data layer become messages for the user, and that the full technical
 * text goes to the server log instead. Expected messages and sample Firebird texts are shared
 * constants, combined in two tables: one for TraduzExcecao, one that TraduzErroUpdate and
 * TraduzErroPost must both satisfy. The same Firebird text can give a different message in each
 * table. The last test runs the Trata routines themselves, catching messages through a hook and
 * reading the log back from a temporary file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "data/u_log_servidor.h"
#include "data/u_trata_erro.h"

using namespace vel;

namespace {

// Ending shared by the messages about missing fields and tables. The expected texts here are
// compared character by character, so the spelling, the \r line breaks and even doubled spaces are
// part of the expectation.
const std::string T =
    "\rSerá necessário atualizar o sistema.\r\rCaso a atualização não resolver, entre em contato com o seu "
    "Representante!";
// Complete message, used when a record still has dependents, whether the client dataset or
// Firebird noticed it.
const std::string kMestre =
    "Não é possivel remover este registro.\rEle está sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente "
    "novamente...";
// TraduzExcecao gives this one text for a client dataset's key violation, a Firebird primary key
// and a unique index.
const std::string kChave = "Não foi possível inserir registro. Violação de chave!";
// Covers a locked record as well as Firebird's update and lock conflicts in TraduzExcecao. The
// update and post functions answer the same conflicts with kDeadlock.
const std::string kNegado =
    "O acesso ao registro foi negado.\r\rEle está sendo usado por outro usuário.\rVerifique, ou tente mais tarde.";
// A prefix: the first line of the server's text follows it in capitals. The lines after the first,
// which hold the key values, are left out.
const std::string kFK =
    "Atenção!!! \r\rExistem outros registros que dependem do que você está tentando alterar ou excluir...\rA operação "
    "será cancelada.\r\r Erro de chave estrangeira:\r\r";
// Prefix for duplicate keys in the update and post functions, again followed by the first line in
// capitals. TraduzExcecao uses kChave for the same errors.
const std::string kPK = "Atenção!!! \r\rViolação de chave primária! Registro já existe...\r\rA operação será cancelada.\r\r";
// Complete message without the field's name, unlike the TraduzExcecao texts for a required field,
// which do name it.
const std::string kObrigatorio =
    "Atenção!!! \r\rCampo de preencimento obrigatório não informado!!!\r\rFavor informar um valor";
// Prefix followed by the first line of the conflict in capitals. It is expected as an error, while
// the other rows of the update table are warnings.
const std::string kDeadlock =
    "Ocorreram problemas e o sistema será finalizado!\r\rTente novamente! Se persistir, entre em contato com seu "
    "representante ou suporte técnico, informando o problema abaixo.\r\rDescrição: \r\r";
// The original text follows directly, with no space after the colon.
const std::string kConversao = "Data ou número inválido! Verifique.\r\rO seguinte Erro Ocorreu:";
// Complete message; the path of the database file, present in some of the server's texts, must not
// appear in it.
const std::string kSemBanco = "Não foi possível abrir o banco de dados.\rEntre em contato com o suporte técnico.";

// Firebird's texts as the data layer raises them (status vector lines joined by \n).
const std::string fbFkMestre =
    "violation of FOREIGN KEY constraint \"FK_FICHA_PACIENTE\" on table \"FICHAATENDIMENTO\"\nForeign key references "
    "are present for the record\nProblematic key value is (\"NMATRICULA\" = 123)";
// Differs from fbFkMestre in its second line: the target is missing, instead of references being
// present. Both come with the same codes, 335544466 and -530, so TraduzExcecao has to look past
// the first line to choose between kMestre and kFK.
const std::string fbFkAlvo =
    "violation of FOREIGN KEY constraint \"FK_FICHA_UNIDADE\" on table \"FICHAATENDIMENTO\"\nForeign key reference "
    "target does not exist\nProblematic key value is (\"CD_UNIDADE\" = 99)";
const std::string fbPk =
    "violation of PRIMARY or UNIQUE KEY constraint \"PK_CID\" on table \"CID\"\nProblematic key value is (\"CD_CID\" = "
    "'A00')";
// A duplicate in a unique index has its own wording and no mention of a constraint, yet must end
// in the same kind of message as fbPk.
const std::string fbDup = "attempt to store duplicate value (visible to active transactions) in unique index \"UNQ_X\"";
const std::string fbDeadlock = "deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 1234";
// The name of the column stands alone on the line after "Column unknown", so it has to be taken
// from there, not from the first line. fbTabela has the same layout for tables.
const std::string fbColuna = "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nCD_XYZ\nAt line 1, column 8";
const std::string fbTabela = "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nTABELA_X\nAt line 1, column 15";
// The value "*** null ***" is what marks a missing required value. The same validation error with
// another value, such as "X", is reported as invalid content.
const std::string fbNulo = "validation error for column \"CADSOCIAL\".\"NOME\", value \"*** null ***\"";
// No rule recognises this text, so it exercises the fallback, where the two detail lines must be
// cut off.
const std::string fbTruncado =
    "arithmetic exception, numeric overflow, or string truncation\nstring right truncation\nexpected length 10, actual 12";

using FabricaTrataErro = std::function<std::unique_ptr<std::exception>()>;
// Returns a factory that builds the exception when called. The arguments are captured by value, so
// they outlive the call to Faz. The result is held as std::exception but keeps its real class,
// which matters because the same wording can be translated differently by class: "is not a valid
// date" gives one message for EDatabaseError and another for EConvertError.
template <class E, class... A>
FabricaTrataErro Faz(A... a) {
  return [=] { return std::make_unique<E>(a...); };
}

// One row of the table: a label for failure output, the factory of the error and the expected
// message. An empty msg means that nothing is to be shown to the user.
struct CasoExcecao {
  const char* nome;
  FabricaTrataErro erro;
  std::optional<TMensagemErro> msg;
};

// Erro and Aviso build the expected message with its dialog type, so each row states text and type
// together.
TMensagemErro Erro(std::string s) { return {mtError, std::move(s)}; }
TMensagemErro Aviso(std::string s) { return {mtWarning, std::move(s)}; }

}  // namespace

// One table: the data layer's error, what the user is shown. Rows marked "Firebird"
// are the server's own texts, added beside the rows of the older driver's texts.
TEST(TrataExcecao, TabelaDeCasos) {
  // The wording decides together with the class. A dataset name before the colon is used when
  // there is one: "cdsFicAte: Field 'CD_XYZ' not found" names the table cdsFicAte, while "Field
  // 'CD_ABC' not found" gives the form without a name. Values are picked out of the text too: '15'
  // with the range 0 to 10 ends up as ('15'), (0) and (10). A focus error and an empty text give
  // no message at all.
  const CasoExcecao casos[] = {
      // The dataset layer (EDatabaseError with the class library's texts).
      {"field not found", Faz<EDatabaseError>("cdsFicAte: Field 'CD_XYZ' not found"),
       Erro("O Campo \"CD_XYZ\" não foi encontrado na tabela cdsFicAte!" + T)},
      {"field of another type", Faz<EDatabaseError>("cdsFicAte: Field 'VALOR' is not of the expected type"),
       Erro("O tipo do campo \"VALOR\" foi modificado!" + T)},
      {"required field", Faz<EDatabaseError>("Field 'NOME' must have a value"), Erro("O campo 'NOME' deve ser preenchido!")},
      {"required field after the dataset name", Faz<EDatabaseError>("cdsPaciente: Field 'Nome da mãe' must have a value"),
       Erro("O campo 'Nome da mãe' deve ser preenchido!")},
      {"not in edit mode", Faz<EDatabaseError>("cdsFicAte: Dataset not in edit or insert mode"),
       Erro("O condutor de dados não está em modo de edição ou inserção!")},
      {"closed dataset", Faz<EDatabaseError>("Cannot perform this operation on a closed dataset"),
       Erro("Um condutor de dados usado nesta janela está fechado!\rExperimente fechá-la e tentar novamente")},
      {"closed dataset, named", Faz<EDatabaseError>("cdsFicAte: Cannot perform this operation on a closed dataset"),
       Erro("Um condutor de dados usado nesta janela está fechado!\rExperimente fechá-la e tentar novamente")},
      {"key violation", Faz<EDatabaseError>("Key violation"), Erro(kChave)},
      {"master with details", Faz<EDatabaseError>("Master has detail records. Cannot delete or modify."), Erro(kMestre)},
      {"row gone", Faz<EDatabaseError>("Record not found or changed by another user"),
       Erro("Este registro foi excluído por outro usuário!")},
      {"record locked", Faz<EDatabaseError>("Record locked by another user"), Erro(kNegado)},
      {"value out of range",
       Faz<EDatabaseError>("'15' is not a valid value for field 'IDADE'. The allowed range is 0 to 10"),
       Erro("O valor informado ('15') é inválido!\rO valor deve estar entre  (0)  e  (10)")},
      {"invalid input", Faz<EDatabaseError>("Invalid input value"), Erro("Conteúdo inválido informado! Favor corrigir")},
      {"focus", Faz<EDatabaseError>("Cannot focus a disabled or invisible window"), std::nullopt},
      {"empty dataset", Faz<EDatabaseError>("Operation not allowed on an empty dataset"),
       Erro("Operação inválida para uma tabela vazia!")},
      {"circular", Faz<EDatabaseError>("Circular datalinks are not allowed"), Erro("Ocorreu um erro circular!")},
      {"float in a field", Faz<EDatabaseError>("'abc' is not a valid floating point value"),
       Erro("Número inválido, favor corrigir!")},
      {"date in a field", Faz<EDatabaseError>("'31/02/2024' is not a valid date"), Erro("Data inválida, favor corrigir.")},
      {"empty text", Faz<EDatabaseError>(""), std::nullopt},
      {"any other", Faz<EDatabaseError>("Parameter 'CD' not found"),
       Erro("Ocorreu o seguinte erro: Parameter 'CD' not found")},

      // Firebird (EFirebirdError): only the first line may reach the screen.
      {"Firebird: foreign key, details present", Faz<EFirebirdError>(fbFkMestre, 335544466L, -530), Erro(kMestre)},
      {"Firebird: foreign key, target missing", Faz<EFirebirdError>(fbFkAlvo, 335544466L, -530),
       Aviso(kFK + "VIOLATION OF FOREIGN KEY CONSTRAINT \"FK_FICHA_UNIDADE\" ON TABLE \"FICHAATENDIMENTO\"")},
      {"Firebird: primary key", Faz<EFirebirdError>(fbPk, 335544665L, -803), Erro(kChave)},
      {"Firebird: unique index", Faz<EFirebirdError>(fbDup, 335544349L, -803), Erro(kChave)},
      {"Firebird: update conflict", Faz<EFirebirdError>(fbDeadlock, 335544336L, -913), Erro(kNegado)},
      {"Firebird: lock conflict", Faz<EFirebirdError>("lock conflict on no wait transaction", 335544345L, -901),
       Erro(kNegado)},
      {"Firebird: unknown column", Faz<EFirebirdError>(fbColuna, 335544569L, -206),
       Erro("O Campo \"CD_XYZ\" não foi encontrado na tabela! " + T)},
      {"Firebird: unknown table", Faz<EFirebirdError>(fbTabela, 335544569L, -204),
       Erro("A tabela \"TABELA_X\" não foi encontrada no banco de dados! " + T)},
      {"Firebird: not null", Faz<EFirebirdError>(fbNulo, 335544347L, -625), Erro("O campo NOME deve ser preenchido!")},
      {"Firebird: domain check",
       Faz<EFirebirdError>("validation error for column \"CADSOCIAL\".\"SEXO\", value \"X\"", 335544347L, -625),
       Erro("Conteúdo inválido informado! Favor corrigir")},
      {"Firebird: conversion", Faz<EFirebirdError>("conversion error from string \"abc\"", 335544334L, -413),
       Erro(kConversao + "conversion error from string \"abc\"")},
      {"Firebird: network",
       Faz<EFirebirdError>("Unable to complete network request to host \"db01\".\nFailed to establish a connection.",
                           335544721L, -902),
       Erro("Falha de conexão!")},
      {"Firebird: connection lost", Faz<EFirebirdError>("Error writing data to the connection.\nsend_packet/send", 0L, -902),
       Erro("Falha de conexão!")},
      {"driver: connection lost", Faz<EDatabaseError>("Error writing data to the connection."),
       Erro("Falha de conexão! \rErro original:Error writing data to the connection.")},
      // A database file that cannot be opened: its path stays in the log.
      {"Firebird: missing database",
       Faz<EFirebirdError>("I/O error during \"open\" operation for file \"/srv/dados/PXR.FDB\"\n-Error while trying to "
                           "open file\n-No such file or directory",
                           335544344L, -902),
       Erro(kSemBanco)},
      {"Firebird: not a database", Faz<EFirebirdError>("file /srv/dados/x.txt is not a valid database", 335544323L, -902),
       Erro(kSemBanco)},
      {"Firebird: unavailable", Faz<EFirebirdError>("unavailable database", 335544375L, -904), Erro(kSemBanco)},
      {"Firebird: any other", Faz<EFirebirdError>(fbTruncado, 335544321L, -802),
       Erro("Ocorreu o seguinte erro: arithmetic exception, numeric overflow, or string truncation")},

      // Outside the database classes.
      {"conversion", Faz<EConvertError>("'31/02/2024' is not a valid date"),
       Erro(kConversao + "'31/02/2024' is not a valid date")},
      {"integer", Faz<EConvertError>("'x' is not a valid integer value"),
       Erro(kConversao + "'x' is not a valid integer value")},
      {"driver: unknown table", Faz<Exception>("Table unknown\nTABELA_Y"),
       Erro("A tabela \"TABELA_Y\" não foi encontrada no banco de dados! " + T)},
      {"driver: unknown column", Faz<Exception>("Column unknown\nCOL_Y"),
       Erro("O Campo \"COL_Y\" não foi encontrado na tabela! " + T)},
      {"field not found", Faz<Exception>("Field 'CD_ABC' not found"),
       Erro("O Campo \"CD_ABC\" não foi encontrado na tabela! " + T)},
      {"not found without field", Faz<Exception>("List item 'x' not found"), std::nullopt},
      {"login", Faz<Exception>("Usuario e/ou senha incorretos"), Erro("Usuário e/ou senha inválidos!")},
      {"the system's own", Faz<Exception>("[Server error: 6191] Erro ao gerar identificador de registro!"),
       Erro("O seguinte erro ocorreu.\rErro:[Server error: 6191] Erro ao gerar identificador de registro!")},
      {"standard library", Faz<std::runtime_error>("boom"), Erro("O seguinte erro ocorreu.\rErro:boom")},
  };
  // The exception is passed as a plain std::exception reference, so the translation has to find
  // the real class at run time.
  for (const CasoExcecao& c : casos) {
    auto e = c.erro();
    std::optional<TMensagemErro> m = TraduzExcecao(*e);
    // Must be an ASSERT: it ends the test on a mismatch, so the lines below never read an expected
    // message that is not there.
    ASSERT_EQ(m.has_value(), c.msg.has_value()) << c.nome;
    if (m) {
      EXPECT_EQ(m->Texto, c.msg->Texto) << c.nome;
      EXPECT_EQ(m->Tipo, c.msg->Tipo) << c.nome;
      EXPECT_EQ(m->Texto.find("Problematic"), std::string::npos) << c.nome << ": key values stay in the log";
    }
  }
}

// The same rules for provider update errors and client-dataset post errors.
TEST(TrataErroUpdate, TabelaDeCasos) {
  // servidor tells whether the text came from the database server. For unrecognised texts it
  // decides how much is shown: the first line when true, the whole text when false.
  struct Caso {
    const char* nome;
    std::string texto;
    bool servidor;
    TMensagemErro msg;
  };
  // The foreign key row uses fbFkMestre, for which TraduzExcecao gives kMestre; here it gives kFK
  // with the constraint's name. For the unknown column, the two leading lines of fbColuna are
  // skipped and the next two joined by a space, giving COLUMN UNKNOWN CD_XYZ. The last two rows
  // show the effect of servidor: fbTruncado is cut to one line, "linha 1\nlinha 2" is kept whole.
  const Caso casos[] = {
      {"deadlock", fbDeadlock, true, Erro(kDeadlock + "DEADLOCK")},
      {"lock conflict", "lock conflict on no wait transaction\ndeadlock", true,
       Erro(kDeadlock + "LOCK CONFLICT ON NO WAIT TRANSACTION")},
      {"foreign key", fbFkMestre, true,
       Aviso(kFK + "VIOLATION OF FOREIGN KEY CONSTRAINT \"FK_FICHA_PACIENTE\" ON TABLE \"FICHAATENDIMENTO\"")},
      {"Firebird: foreign key of another name", "violation of FOREIGN KEY constraint \"INTEG_45\" on table \"T\"", true,
       Aviso(kFK + "VIOLATION OF FOREIGN KEY CONSTRAINT \"INTEG_45\" ON TABLE \"T\"")},
      {"primary key", fbPk, true, Aviso(kPK + "VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"PK_CID\" ON TABLE \"CID\"")},
      {"unique index", fbDup, true,
       Aviso(kPK + "ATTEMPT TO STORE DUPLICATE VALUE (VISIBLE TO ACTIVE TRANSACTIONS) IN UNIQUE INDEX \"UNQ_X\"")},
      {"required", "Field 'NOME' must have a value", false, Aviso(kObrigatorio)},
      {"Firebird: not null", fbNulo, true, Aviso(kObrigatorio)},
      {"unknown column", fbColuna, true,
       Aviso("Atenção!!! \r\rCampo não encontrado no Banco de Dados...\rEfetuar atualização dos Scripts...\r\rErro de "
             "campo não encontrado:\r\rCOLUMN UNKNOWN CD_XYZ")},
      {"the system's own", "[Server error: 6191] Erro ao gerar identificador de registro!", false,
       Aviso("Ocorreram Problemas...\r\r[Server error: 6191] Erro ao gerar identificador de registro!")},
      {"server, unknown", fbTruncado, true,
       Aviso("Ocorreram Problemas...\r\rarithmetic exception, numeric overflow, or string truncation")},
      {"text of unknown origin", "linha 1\nlinha 2", false, Aviso("Ocorreram Problemas...\r\rlinha 1\nlinha 2")},
  };
  // Both functions run over the same rows, so a rule changed for update errors has to change for
  // post errors too.
  for (const Caso& c : casos) {
    EXPECT_EQ(TraduzErroUpdate(c.texto, c.servidor), c.msg) << c.nome;
    EXPECT_EQ(TraduzErroPost(c.texto, c.servidor), c.msg) << c.nome;
  }
}

// A delete that fails is cancelled, while a failed insert or change is answered with raCorrect.
TEST(TrataErroUpdate, ReconcileActions) {
  EXPECT_EQ(AcaoReconcileError(ukDelete), raCancel);
  EXPECT_EQ(AcaoReconcileError(ukInsert), raCorrect);
  EXPECT_EQ(AcaoReconcileError(ukModify), raCorrect);
}

// The routines show the message through the hook and write the raw text to the log.
TEST(TrataErroUpdate, ShowsTheMessageAndLogsTheRawText) {
  // The hook stores messages here through a reference, so it must be removed before this vector
  // goes out of scope. It receives text and then type, the reverse of the field order in
  // TMensagemErro.
  std::vector<TMensagemErro> vistas;
  DefineMensagemHook([&](const std::string& t, TMsgDlgType k) { vistas.push_back({k, t}); });
  // The process id in the name keeps test processes running at the same time from sharing a log
  // file.
  const std::string log = (std::filesystem::temp_directory_path() / ("vel_log_" + std::to_string(::getpid()))).string();
  DefineArquivoLogServidor(log);

  // Two identical errors in a row must give two messages; repeats are not merged.
  TrataErroUpdate(EUpdateError(fbFkMestre, 335544466L, -530));  // one per failing record
  TrataErroUpdate(EUpdateError(fbFkMestre, 335544466L, -530));
  TrataExcecao(EFirebirdError(fbPk, 335544665L, -803));
  TrataExcecao(EDatabaseError("Cannot focus a disabled or invisible window"));  // nothing shown
  // The exception and the plain text take different overloads but must lead to the same message.
  TrataErroPost(EDatabaseError("Field 'NOME' must have a value"));
  TrataErroPost("Field 'NOME' must have a value");
  TrataErroUpdate(EUpdateError(fbTruncado, 335544321L, -802));

  // Hook and log are reset before the first ASSERT, because a failing ASSERT leaves the test at
  // once and would keep a hook that points to a destroyed vector.
  DefineMensagemHook({});
  DefineArquivoLogServidor("");
  // Seven calls but six messages: the focus error is silent. Its slot is skipped, so index 3
  // already belongs to the first TrataErroPost.
  ASSERT_EQ(vistas.size(), 6u);
  EXPECT_EQ(vistas[0].Tipo, mtWarning);
  EXPECT_EQ(vistas[0], vistas[1]);
  // TrataExcecao was given fbPk and shows kChave, not the kPK text of the update functions.
  EXPECT_EQ(vistas[2], Erro(kChave));
  EXPECT_EQ(vistas[3], Aviso(kObrigatorio));
  EXPECT_EQ(vistas[4], Aviso(kObrigatorio));
  EXPECT_EQ(vistas[5].Texto, "Ocorreram Problemas...\r\rarithmetic exception, numeric overflow, or string truncation");
  for (const TMensagemErro& m : vistas) EXPECT_EQ(m.Texto.find("Problematic"), std::string::npos);

  // The log is read in full before the file is deleted, so the checks below work on the copy in
  // texto.
  std::ifstream in(log);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string texto = ss.str();
  std::filesystem::remove(log);
  // A log entry starts with the name of the routine, then the class, the server's code and the
  // SQLCODE in brackets, and then the raw text.
  EXPECT_NE(texto.find("TrataErroUpdate [EUpdateError 335544466 SQLCODE -530] violation of FOREIGN KEY"), std::string::npos)
      << texto;
  // The key value that no message may show has to be in the log, since it is needed to find the
  // record concerned.
  EXPECT_NE(texto.find("Problematic key value is (\"NMATRICULA\" = 123)"), std::string::npos) << "the whole text";
  // An error that shows nothing to the user still leaves its entry.
  EXPECT_NE(texto.find("Cannot focus a disabled"), std::string::npos);
  EXPECT_NE(texto.find("expected length 10, actual 12"), std::string::npos);
  // Seven calls, seven line ends. The raw texts hold seven line breaks of their own (two in each
  // fbFkMestre, one in fbPk, two in fbTruncado), so writing them unchanged would give 14; the
  // breaks inside a text must be replaced to keep one entry per line.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 7) << "one line per error";
}
