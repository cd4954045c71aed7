#include "data/u_trata_erro.h"

#include <initializer_list>

#include "data/u_log_servidor.h"
#include "data/utf8.h"

namespace vel {

namespace {

// Firebird's status codes of the errors recognised below.
constexpr long isc_convert_error = 335544334;
constexpr long isc_deadlock = 335544336;
constexpr long isc_lock_conflict = 335544345;
constexpr long isc_not_valid = 335544347;
constexpr long isc_no_dup = 335544349;
constexpr long isc_update_conflict = 335544451;
constexpr long isc_foreign_key = 335544466;
constexpr long isc_unique_key_violation = 335544665;
constexpr long isc_network_error = 335544721;
constexpr long isc_bad_db_format = 335544323;
constexpr long isc_io_error = 335544344;
constexpr long isc_unavailable = 335544375;

const std::string kAtualizar =
    "\rSerá necessário atualizar o sistema.\r\rCaso a atualização não resolver, entre em contato com o seu "
    "Representante!";

constexpr size_t npos = std::string::npos;

// The error as the rules see it: the text as raised, its upper-cased copy (the
// rules' words are ASCII) and the server's code when it came from Firebird.
struct Erro {
  std::string t;
  std::string U;
  long codigo = 0;
  bool servidor = false;

  bool Contem(std::string_view s) const { return U.find(s) != npos; }
  bool ContemAlgum(std::initializer_list<std::string_view> l) const {
    for (std::string_view s : l)
      if (Contem(s)) return true;
    return false;
  }
  bool Codigo(std::initializer_list<long> l) const {
    for (long c : l)
      if (codigo == c) return true;
    return false;
  }
  // "equals", also after the component prefix "cdsX: " that dataset errors carry.
  bool Igual(std::string_view s) const {
    if (U == s) return true;
    return U.size() > s.size() + 2 && U.compare(U.size() - s.size(), s.size(), s) == 0 &&
           U.compare(U.size() - s.size() - 2, 2, ": ") == 0;
  }
};

Erro MontaTrataErro(std::string_view texto, long codigo, bool servidor) {
  Erro e;
  e.t = std::string(texto);
  e.U = UpperCase(texto);  // ASCII only: the same byte positions as the text
  e.codigo = codigo;
  e.servidor = servidor;
  return e;
}

std::string Sub(const std::string& s, size_t b, size_t e) {
  if (b >= s.size() || e <= b) return {};
  return s.substr(b, std::min(e, s.size()) - b);
}

// From `b` up to the next quote (or the end).
std::string AteAspas(const std::string& s, size_t b) {
  if (b >= s.size()) return {};
  size_t e = s.find_first_of("'\"", b);
  return Sub(s, b, e == npos ? s.size() : e);
}

// From `b` up to the next line feed (or the end).
std::string AteLinha(const std::string& s, size_t b) {
  if (b >= s.size()) return {};
  size_t e = s.find('\n', b);
  std::string r = Sub(s, b, e == npos ? s.size() : e);
  if (!r.empty() && r.back() == '\r') r.pop_back();
  return r;
}

std::string PrimeiraLinha(const std::string& s) { return AteLinha(s, 0); }

// What a message may quote of the error: all of it, or its first line when it came
// from the database server.
std::string Citacao(const Erro& e) { return e.servidor ? PrimeiraLinha(e.t) : e.t; }

// The line after `marca` (Firebird puts the name of an unknown table or column on
// the line that follows "Table unknown" / "Column unknown").
std::string LinhaApos(const Erro& e, std::string_view marca) {
  size_t p = e.U.find(marca);
  if (p == npos) return {};
  return AteLinha(e.t, p + marca.size() + 1);
}

// Firebird: validation error for column "T"."C", value "*** null ***".
bool ValidacaoFirebird(const Erro& e) { return e.Codigo({isc_not_valid}) || e.Contem("VALIDATION ERROR FOR COLUMN"); }
bool ValidacaoNula(const Erro& e) { return ValidacaoFirebird(e) && e.Contem("*** NULL ***"); }
std::string ColunaValidacao(const Erro& e) {
  size_t p = e.U.find("FOR COLUMN ");
  if (p == npos) return {};
  p += 11;
  size_t fim = e.U.find(", VALUE", p);
  std::string seg = Sub(e.t, p, fim == npos ? e.t.size() : fim);
  // The last quoted identifier is the column; unquoted names as they stand.
  size_t q2 = seg.rfind('"');
  if (q2 != npos && q2 > 0) {
    size_t q1 = seg.rfind('"', q2 - 1);
    if (q1 != npos) return seg.substr(q1 + 1, q2 - q1 - 1);
  }
  size_t ponto = seg.rfind('.');
  return ponto == npos ? seg : seg.substr(ponto + 1);
}

bool ChaveUnicaFirebird(const Erro& e) {
  return e.Codigo({isc_unique_key_violation, isc_no_dup}) ||
         e.ContemAlgum({"VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT", "ATTEMPT TO STORE DUPLICATE VALUE"});
}
bool ChaveEstrangeiraFirebird(const Erro& e) {
  return e.Codigo({isc_foreign_key}) || e.Contem("VIOLATION OF FOREIGN KEY CONSTRAINT");
}
bool ConflitoFirebird(const Erro& e) {
  return e.Codigo({isc_deadlock, isc_update_conflict, isc_lock_conflict}) ||
         e.ContemAlgum({"DEADLOCK", "UPDATE CONFLICTS WITH CONCURRENT UPDATE", "LOCK CONFLICT ON NO WAIT TRANSACTION"});
}

TMensagemErro Erro1(std::string s) { return {mtError, std::move(s)}; }
TMensagemErro Aviso(std::string s) { return {mtWarning, std::move(s)}; }

const char kChaveEstrangeira[] =
    "Atenção!!! \r\rExistem outros registros que dependem do que você está tentando alterar ou excluir...\rA "
    "operação será cancelada.\r\r Erro de chave estrangeira:\r\r";

std::string CampoNaoEncontrado(const Erro& e) {
  return "O Campo \"" + LinhaApos(e, "COLUMN UNKNOWN") + "\" não foi encontrado na tabela! " + kAtualizar;
}
std::string TabelaNaoEncontrada(const Erro& e) {
  return "A tabela \"" + LinhaApos(e, "TABLE UNKNOWN") + "\" não foi encontrada no banco de dados! " + kAtualizar;
}

std::optional<TMensagemErro> ErroBanco(const Erro& e) {
  const std::string& t = e.t;
  const std::string& U = e.U;

  // The field name after "Field " and its opening quote.
  auto nomeCampo = [&] {
    size_t f = U.find("FIELD ");
    return f == npos ? std::string() : AteAspas(t, f + 7);
  };

  if (e.Contem("FIELD") && e.Contem("NOT FOUND")) {
    std::string d = t.substr(0, U.find("FIELD"));
    d = d.size() >= 2 ? d.substr(0, d.size() - 2) : std::string();
    return Erro1("O Campo \"" + nomeCampo() + "\" não foi encontrado na tabela " + d + "!" + kAtualizar);
  }
  if (e.Contem("FIELD") && e.Contem("IS NOT OF THE EXPECTED TYPE"))
    return Erro1("O tipo do campo \"" + nomeCampo() + "\" foi modificado!" + kAtualizar);
  // Firebird: a primary or unique key violated.
  if (e.Igual("KEY VIOLATION") || ChaveUnicaFirebird(e))
    return Erro1("Não foi possível inserir registro. Violação de chave!");
  // Firebird: a foreign key whose dependent rows exist (delete or change of the master).
  if (e.Igual("MASTER HAS DETAIL RECORDS. CANNOT DELETE OR MODIFY.") ||
      (ChaveEstrangeiraFirebird(e) && !e.Contem("REFERENCE TARGET DOES NOT EXIST")))
    return Erro1(
        "Não é possivel remover este registro.\rEle está sendo utilizado em outro(s) cadastro(s).\r\rVerifique e "
        "tente novamente...");
  // Firebird: a foreign key pointing at a missing row gets the provider's message.
  if (ChaveEstrangeiraFirebird(e)) return Aviso(kChaveEstrangeira + AnsiUpperCase(PrimeiraLinha(t)));
  // Firebird: a database file that cannot be opened (missing, unreadable, not a
  // database). Its text holds the file's path, which the page never shows.
  if (e.Codigo({isc_io_error, isc_unavailable, isc_bad_db_format}) ||
      e.ContemAlgum(
          {"I/O ERROR DURING", "ERROR WHILE TRYING TO OPEN FILE", "UNAVAILABLE DATABASE", "IS NOT A VALID DATABASE"}))
    return Erro1("Não foi possível abrir o banco de dados.\rEntre em contato com o suporte técnico.");
  if (e.Contem("A VALID DATE")) return Erro1("Data inválida, favor corrigir.");
  // Firebird: a text that is no number or date.
  if (e.Codigo({isc_convert_error}) || e.Contem("CONVERSION ERROR FROM STRING"))
    return Erro1("Data ou número inválido! Verifique.\r\rO seguinte Erro Ocorreu:" + PrimeiraLinha(t));
  if (size_t p = U.find("MUST HAVE A VALUE"); p != npos) {
    // Characters 7 to p-2: the quoted label after "Field " (after a "cdsX: " prefix too).
    size_t f = U.find("FIELD ");
    size_t b = (f != npos && f < p) ? f + 6 : 6;
    return Erro1("O campo " + Sub(t, b, p >= 1 ? p - 1 : 0) + " deve ser preenchido!");
  }
  // Firebird: a row locked by another transaction.
  if (e.Contem("RECORD LOCKED BY") || ConflitoFirebird(e))
    return Erro1(
        "O acesso ao registro foi negado.\r\rEle está sendo usado por outro usuário.\rVerifique, ou tente mais "
        "tarde.");
  // The provider's text when the row to update or delete is gone.
  if (e.Igual("RECORD/KEY DELETED") || e.Contem("RECORD NOT FOUND OR CHANGED BY ANOTHER USER"))
    return Erro1("Este registro foi excluído por outro usuário!");
  if (e.Contem("FIELD VALUE REQUIRED")) {
    size_t q = t.find("Campo:");
    size_t q1 = q == npos ? 0 : q + 1;  // position from 1, 0 when absent
    size_t b = q1 + 6;                  // character q1 + 7
    return Erro1("O campo " + Sub(t, b, b + q1 + 27) + " deve ser preenchido!");
  }
  // Firebird: NOT NULL column left empty.
  if (ValidacaoNula(e)) return Erro1("O campo " + ColunaValidacao(e) + " deve ser preenchido!");
  if (e.Igual("CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET"))
    return Erro1("Um condutor de dados usado nesta janela está fechado!\rExperimente fechá-la e tentar novamente");
  if (e.Contem("TABLE DOES NOT EXIST")) {
    size_t a = t.find("Arquivo:");
    return Erro1("Arquivo inexistente: " + Sub(t, a == npos ? 8 : a + 9, t.size()));
  }
  // Firebird: unknown table or column (the messages of the driver texts below).
  if (e.Contem("TABLE UNKNOWN")) return Erro1(TabelaNaoEncontrada(e));
  if (e.Contem("COLUMN UNKNOWN")) return Erro1(CampoNaoEncontrado(e));
  if (e.Contem("DATASET NOT IN EDIT OR INSERT MODE"))
    return Erro1("O condutor de dados não está em modo de edição ou inserção!");
  if (e.Contem("CANNOT FOCUS A DISABLE")) return std::nullopt;
  if (e.Contem("EMPTY DATASET")) return Erro1("Operação inválida para uma tabela vazia!");
  if (t.find("Circular datalinks") != npos) return Erro1("Ocorreu um erro circular!");
  if (e.Contem("IS NOT A VALID FLOATING")) return Erro1("Número inválido, favor corrigir!");
  // Firebird: a value refused by the column's domain check.
  if (e.Contem("INVALID INPUT VALUE") || ValidacaoFirebird(e)) return Erro1("Conteúdo inválido informado! Favor corrigir");
  if (size_t p = t.find("is not a valid value for field"); p != npos) {
    std::string v = Trim(t.substr(0, p));
    std::string l, h;
    size_t r = t.find("The allowed range is");
    if (r != npos) {
      size_t b = r + 20;
      size_t to = t.find(" to ", b);
      l = Trim(Sub(t, b, to == npos ? t.size() : to));
      h = to == npos ? std::string() : Trim(t.substr(to + 4));
    }
    return Erro1("O valor informado (" + v + ") é inválido!" + "\r" + "O valor deve estar entre  (" + l + ")  e  (" + h +
                 ")");
  }
  // Firebird: the server cannot be reached or the connection was lost. The server's
  // text names hosts and files: it goes to the log only.
  if (e.Contem("UNABLE TO COMPLETE") || e.Codigo({isc_network_error}) ||
      e.ContemAlgum(
          {"CONNECTION SHUTDOWN", "ERROR READING DATA FROM THE CONNECTION", "ERROR WRITING DATA TO THE CONNECTION"}))
    return Erro1(e.servidor ? std::string("Falha de conexão!") : "Falha de conexão! \rErro original:" + e.t);
  if (!t.empty()) return Erro1("Ocorreu o seguinte erro: " + Citacao(e));
  return std::nullopt;
}

std::optional<TMensagemErro> ErroGeral(const std::exception& E, const Erro& e) {
  const std::string& t = e.t;
  const std::string& U = e.U;
  if (dynamic_cast<const EConvertError*>(&E))
    return Erro1("Data ou número inválido! Verifique.\r\rO seguinte Erro Ocorreu:" + t);
  if (e.Contem("TABLE UNKNOWN")) return Erro1(TabelaNaoEncontrada(e));
  if (e.Contem("COLUMN UNKNOWN")) return Erro1(CampoNaoEncontrado(e));
  if (e.Contem("NOT FOUND") && e.Contem("FIELD")) {
    size_t f = U.find("FIELD"), n = U.find("NOT FOUND");
    return Erro1("O Campo \"" + Sub(t, f + 7, n >= 2 ? n - 2 : 0) + "\" não foi encontrado na tabela! " + kAtualizar);
  }
  if (e.Contem("NOT FOUND")) return std::nullopt;
  if (e.Contem("USUARIO E/OU SENHA")) return Erro1("Usuário e/ou senha inválidos!");
  return Erro1("O seguinte erro ocorreu.\rErro:" + t);
}

TMensagemErro ErroUpdate(const Erro& e) {
  const std::string linha = AnsiUpperCase(PrimeiraLinha(e.t));
  if (ConflitoFirebird(e))
    return Erro1(
        "Ocorreram problemas e o sistema será finalizado!\r\rTente novamente! Se persistir, entre em contato com seu "
        "representante ou suporte técnico, informando o problema abaixo.\r\rDescrição: \r\r" +
        linha);
  if (e.Contem("FK_") || ChaveEstrangeiraFirebird(e)) return Aviso(kChaveEstrangeira + linha);
  if (e.ContemAlgum({"UNIQUE INDEX", "PK_"}) || ChaveUnicaFirebird(e))
    return Aviso("Atenção!!! \r\rViolação de chave primária! Registro já existe...\r\rA operação será cancelada.\r\r" +
                 linha);
  if (e.Contem("MUST HAVE A VALUE") || ValidacaoNula(e))
    return Aviso("Atenção!!! \r\rCampo de preencimento obrigatório não informado!!!\r\rFavor informar um valor");
  if (e.Contem("COLUMN UNKNOWN"))
    return Aviso(
        "Atenção!!! \r\rCampo não encontrado no Banco de Dados...\rEfetuar atualização dos Scripts...\r\rErro de "
        "campo não encontrado:\r\rCOLUMN UNKNOWN " +
        AnsiUpperCase(LinhaApos(e, "COLUMN UNKNOWN")));
  return Aviso("Ocorreram Problemas...\r\r" + Citacao(e));
}

struct Origem {
  const char* classe;
  long codigo;
  int sqlcode;
  bool servidor;
};

Origem OrigemDe(const std::exception& E) {
  if (auto* f = dynamic_cast<const EFirebirdError*>(&E)) return {"EFirebirdError", f->ErrorCode, f->SQLCode, true};
  if (auto* u = dynamic_cast<const EUpdateError*>(&E)) return {"EUpdateError", u->ErrorCode, u->SQLCode, u->ErrorCode != 0};
  if (dynamic_cast<const EDatabaseError*>(&E)) return {"EDatabaseError", 0, 0, false};
  if (dynamic_cast<const EConvertError*>(&E)) return {"EConvertError", 0, 0, false};
  if (dynamic_cast<const Exception*>(&E)) return {"Exception", 0, 0, false};
  return {"std::exception", 0, 0, false};
}

void Registra(std::string_view rotina, const Origem& o, std::string_view texto) {
  std::string s(rotina);
  s += " [";
  s += o.classe;
  if (o.codigo || o.sqlcode) s += " " + std::to_string(o.codigo) + " SQLCODE " + std::to_string(o.sqlcode);
  s += "] ";
  s += texto;
  LogServidor(s);
}

// The translators only inform: nothing may escape them into the handler that failed.
void Mostra(const std::optional<TMensagemErro>& m) {
  if (!m) return;
  try {
    MensagemIcone(m->Texto, m->Tipo);
  } catch (const std::exception& e) {
    LogServidor(std::string("MensagemIcone falhou: ") + e.what());
  } catch (...) {
    LogServidor("MensagemIcone falhou");
  }
}

}  // namespace

std::optional<TMensagemErro> TraduzExcecao(const std::exception& E) {
  Origem o = OrigemDe(E);
  Erro e = MontaTrataErro(E.what(), o.codigo, o.servidor);
  if (dynamic_cast<const EDatabaseError*>(&E)) return ErroBanco(e);
  return ErroGeral(E, e);
}

TMensagemErro TraduzErroUpdate(std::string_view texto, bool doServidor) {
  return ErroUpdate(MontaTrataErro(texto, 0, doServidor));
}

TMensagemErro TraduzErroPost(std::string_view texto, bool doServidor) { return TraduzErroUpdate(texto, doServidor); }

void TrataExcecao(const std::exception& E) {
  Registra("TrataExcecao", OrigemDe(E), E.what());
  Mostra(TraduzExcecao(E));
}

void TrataErroUpdate(std::string_view texto) {
  Registra("TrataErroUpdate", Origem{"texto", 0, 0, false}, texto);
  Mostra(TraduzErroUpdate(texto));
}

void TrataErroUpdate(const EUpdateError& E) {
  Origem o = OrigemDe(E);
  Registra("TrataErroUpdate", o, E.what());
  Erro e = MontaTrataErro(E.what(), o.codigo, o.servidor);
  Mostra(ErroUpdate(e));
}

void TrataErroPost(std::string_view texto) {
  Registra("TrataErroPost", Origem{"texto", 0, 0, false}, texto);
  Mostra(TraduzErroPost(texto));
}

void TrataErroPost(const std::exception& E) {
  Origem o = OrigemDe(E);
  Registra("TrataErroPost", o, E.what());
  Mostra(ErroUpdate(MontaTrataErro(E.what(), o.codigo, o.servidor)));
}

TReconcileAction AcaoReconcileError(TUpdateKind kind) { return kind == ukDelete ? raCancel : raCorrect; }

}  // namespace vel
