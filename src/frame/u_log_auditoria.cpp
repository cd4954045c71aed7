/*
 * Builds the text of an audit row from one delta record: a line with the old and new key, a
 * heading for the kind of change, then a line for each stored column with something to tell.
 * Values pass through TextoLogAuditoria, which masks secret ones and replaces binary ones. An
 * Empty new value means the column was not touched, while Null means it was cleared, and the code
 * leans on that difference throughout.
 */
#include "frame/u_log_auditoria.h"

#include "data/u_funcoes_data.h"
#include "data/u_sistema.h"
#include "platform/text/encoding.h"

namespace vel {

const char* AcaoTexto(TAcao a) {
  // Indexed by the TAcao value, so the texts must keep the enum's order.
  static const char* const kTextos[] = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL", "ERRO", "MSG"};
  return kTextos[a];
}

bool ColunaSecreta(std::string_view campo) {
  std::string c = Utf8Upper(campo);
  // Names are compared whole, except that SENHA_LIBERAR also matches longer names that start with
  // it.
  return c == "SENHA" || c == "CNS_SENHA" || c == "CR_SENHA" || c.rfind("SENHA_LIBERAR", 0) == 0 ||
         c == "SENHA_CERTIFICADO" || c == "CERTIFICADO_SENHA";
}

namespace {
constexpr const char* kMascara = "******";

std::string TextoLogAuditoria(const TField& f, const Variant& v) {
  // A null secret is not masked, so the log still tells whether a value was there.
  if (ColunaSecreta(f.FieldName())) return v.IsNull() ? ValorCampoTexto(f.DataType(), v) : kMascara;
  std::string t = ValorCampoTexto(f.DataType(), v);
  // Bytes of a picture or a file are no text: the log column would refuse them.
  if (!IsValidUtf8(t)) return "(dados binários, " + std::to_string(t.size()) + " bytes)";
  return t;
}

bool VazioLogAuditoria(const Variant& v) { return v.IsNull() || (v.IsText() && v.View().empty()); }
}  // namespace

TRegistroLog MontaLogRegistro(const std::string& tabela, TDataSet& delta, TUpdateKind kind,
                              const std::optional<std::vector<std::string>>& chave) {
  TRegistroLog r;
  r.Tabela = Utf8Upper(tabela);
  r.Tabela.erase(0, r.Tabela.find_first_not_of(' '));
  r.Tabela.erase(r.Tabela.find_last_not_of(' ') + 1);
  std::vector<std::string> lines;
  if (!chave || chave->empty()) {
    lines.push_back("Tabela não existe... Erro no processo de LOG");
  } else {
    std::string key;
    if (kind == ukModify || kind == ukDelete) {
      key = "Old PK:";
      for (const std::string& c : *chave) {
        TField& f = delta.FieldByName(c);
        key += " " + c + "=" + TextoLogAuditoria(f, f.OldValue());
      }
    }
    // A key column CD changed from 5 to 7 gives "Old PK: CD=5 -> New PK: CD=7"; without a new
    // value in the first key column the second half is left out.
    if (kind == ukModify || kind == ukInsert) {
      TField& first = delta.FieldByName(chave->front());
      Variant nv = first.NewValue();
      if (!nv.IsEmpty() && !nv.IsNull()) {
        key += " -> New PK:";
        for (const std::string& c : *chave) {
          TField& f = delta.FieldByName(c);
          Variant v = f.NewValue();
          // In a key of several columns an untouched one has no new value, so its old value
          // completes the new key.
          key += " " + c + "=" + TextoLogAuditoria(f, v.IsEmpty() ? f.OldValue() : v);
        }
      }
    }
    lines.push_back(key);
  }
  const char* heading = "";
  switch (kind) {
    case ukInsert:
      r.Acao = "INCLUIU";
      heading = "---[ Registro Incluído (Web)]---";
      break;
    case ukModify:
      r.Acao = "ALTEROU";
      heading = "---[ Campo(s) Alterado(s) (Web)]---";
      break;
    case ukDelete:
      r.Acao = "EXCLUIU";
      heading = "---[ Registro Excluído (Web)]---";
      break;
  }
  lines.push_back("");
  lines.push_back(heading);
  lines.push_back("");
  for (TField* f : delta.Fields()) {
    // Calculated and lookup fields are skipped, as they are no columns of the table.
    if (f->FieldKind() != fkData) continue;
    const std::string& name = f->FieldName();
    switch (kind) {
      case ukInsert: {
        Variant v = f->NewValue();
        if (!v.IsEmpty() && !VazioLogAuditoria(v)) lines.push_back(name + "=" + TextoLogAuditoria(*f, v));
        break;
      }
      case ukDelete: {
        Variant v = f->OldValue();
        if (!v.IsEmpty() && !VazioLogAuditoria(v)) lines.push_back(name + "=" + TextoLogAuditoria(*f, v));
        break;
      }
      case ukModify: {
        Variant v = f->NewValue();
        // NOME changed from ANA to EVA gives "NOME -> Old=ANA -> New=EVA"; a new value that is
        // null or empty text is written as Apagou.
        if (v.IsEmpty()) break;
        std::string old = TextoLogAuditoria(*f, f->OldValue());
        if (!VazioLogAuditoria(v)) lines.push_back(name + " -> Old=" + old + " -> New=" + TextoLogAuditoria(*f, v));
        else lines.push_back(name + " -> Old=" + old + " -> New=Apagou");
        break;
      }
    }
  }
  for (const std::string& l : lines) r.Texto += l + "\r\n";
  return r;
}

std::vector<std::string> LinhasOrigem() {
  return {"Computador utilizado (Web): " + NomeComputador() + " (" + EnderecoIP() + ")",
          "Usuário do Windows: " + NomeUsuarioWindows()};
}

std::string _NewValueString(const TField& Campo) {
  if (!Campo.IsNull()) return Campo.AsString();
  Variant old = Campo.OldValue();
  return old.IsNull() ? std::string() : old.AsString();
}

}  // namespace vel
