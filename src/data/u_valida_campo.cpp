#include "data/u_valida_campo.h"

#include <optional>

#include "data/u_classe_base.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"

namespace vel {

std::vector<std::string> SeparaLista(std::string_view lista) {
  std::vector<std::string> out;
  std::string atual;
  int parenteses = 0;
  bool aspas = false;
  for (char c : lista) {
    if (c == '\'') aspas = !aspas;
    else if (!aspas && c == '(') ++parenteses;
    else if (!aspas && c == ')') --parenteses;
    if (c == ',' && !aspas && parenteses == 0) {
      out.push_back(Trim(atual));
      atual.clear();
    } else {
      atual += c;
    }
  }
  out.push_back(Trim(atual));
  return out;
}

namespace {

bool CabeEmWin1252(std::string_view texto) {
  if (!HasNonAscii(texto)) return true;
  std::string out;
  char32_t ruim = 0;
  return AppendUtf8AsWin1252(out, texto, ruim);
}

// The names a rule writes: a list when the text has a comma, else the one name
// (none when empty).
std::vector<std::string> Recebedores(std::string_view recebe) {
  if (recebe.find(',') != std::string_view::npos) return SeparaLista(recebe);
  std::string um = Trim(recebe);
  if (um.empty()) return {};
  return {um};
}

void LimpaRecebedores(TDataSet& ds, const std::vector<std::string>& nomes) {
  for (const std::string& n : nomes)
    if (TField* f = ds.FindField(n)) f->Clear();
}

// Binds one key value; false when an integer key holds no whole number, or a text
// key is longer than its column (`tamanho`, 0 unknown), which no row can match.
bool Vincula(TParam& p, const TField& f, bool inteiro, size_t tamanho) {
  if (!inteiro) {
    // A character the database's WIN1252 lacks is in no key: nothing to ask.
    if (!CabeEmWin1252(f.AsString())) return false;
    // Past the column the engine would stop the statement with its truncation error.
    if (tamanho > 0 && !TextoNaColuna(f.AsString(), tamanho)) return false;
    p.SetAsString(f.AsString());
    return true;
  }
  if (IsNumericType(f.DataType())) {
    p.SetAsLargeInt(f.AsLargeInt());
    return true;
  }
  // Past INTEGER the engine would stop the statement; no row has such a key either.
  int64_t v = 0;
  if (!InteiroNaFaixa(Trim(f.AsString()), v)) return false;
  p.SetAsLargeInt(v);
  return true;
}

// Looks the code up; the row's values in column order, none when nothing was found.
// The values are taken before the dataset closes, so that the rules of the fields
// they fill may use the same dataset.
std::optional<std::vector<Variant>> ConsultaValidaCampo(const TRegraLookup& r, TField& Campo, TClientDataSet& cds) {
  std::vector<std::string> chaves = SeparaLista(r.Campo_PK);
  std::vector<std::string> colunas = SeparaLista(r.Campo_Lookup);
  // The text keys' lengths, read (on the lookup dataset) before the query is set up.
  std::vector<size_t> tamanhos;
  for (size_t i = 0; i < chaves.size(); ++i)
    tamanhos.push_back(i < r.Tipo_PK.size() && r.Tipo_PK[i] == 'I' ? 0 : TamanhoColunaTexto(r.Tabela, chaves[i]));
  std::string sql = "SELECT ";
  for (size_t i = 0; i < colunas.size(); ++i) sql += (i ? ", " : "") + colunas[i] + " AS C" + std::to_string(i + 1);
  sql += " FROM " + std::string(r.Tabela) + " WHERE ";
  for (size_t i = 0; i < chaves.size(); ++i) sql += (i ? " AND " : "") + chaves[i] + " = :P" + std::to_string(i + 1);
  cds.Close();
  cds.SetCommandText(sql);
  for (size_t i = 0; i < chaves.size(); ++i) {
    // One key: the changed field; several: the record's fields named like the keys.
    const TField& valor = chaves.size() == 1 ? Campo : Campo.DataSet().FieldByName(chaves[i]);
    bool inteiro = i < r.Tipo_PK.size() && r.Tipo_PK[i] == 'I';
    if (!Vincula(cds.Params.ParamByName("P" + std::to_string(i + 1)), valor, inteiro, tamanhos[i])) return std::nullopt;
  }
  cds.Open();
  std::optional<std::vector<Variant>> linha;
  if (!cds.IsEmpty()) {
    linha.emplace();
    for (TField* f : cds.Fields()) linha->push_back(f->Value());
  }
  cds.Close();
  return linha;
}

void Preenche(TDataSet& ds, const std::vector<std::string>& nomes, const std::vector<Variant>& linha) {
  for (size_t i = 0; i < nomes.size() && i < linha.size(); ++i)
    if (TField* f = ds.FindField(nomes[i])) f->SetValue(linha[i]);
}

void Foca(TField& Campo) {
  try {
    Campo.DataSet().FocusField(Campo);
  } catch (...) {
  }
}

bool Vazio(const TField& f) { return f.IsNull() || f.AsString().empty(); }

}  // namespace

void ValidaCampoLookup(const TRegraLookup& r, TField& Campo) {
  TDataSet& ds = Campo.DataSet();
  std::vector<std::string> recebe = Recebedores(r.Campo_Recebe);
  if (Vazio(Campo)) {
    LimpaRecebedores(ds, recebe);
  } else if (auto linha = ConsultaValidaCampo(r, Campo, SessaoDados().DatasetValidacao())) {
    Preenche(ds, recebe, *linha);
  } else {
    LimpaRecebedores(ds, recebe);
    Campo.Clear();  // runs the field's rule again with the empty code
    if (Session* s = Session::CurrentOrNull()) s->FlushNow();
    MensagemIcone(std::string(r.MsgErro), mtWarning);
    if (r.Grid != "S") Foca(Campo);
  }
  AtualizaLinhaGrid(Campo.Props.Origin);
}

void ValidaCampoLookup(const std::string& Tabela, const std::string& Campo_PK, const std::string& Campo_Lookup,
                       const std::string& Campo_Recebe, const std::string& MsgErro, const std::string& Tipo_PK,
                       TField& Campo, const std::string& Grid) {
  ValidaCampoLookup(TRegraLookup{"", Tabela, Campo_PK, Campo_Lookup, Campo_Recebe, MsgErro, Tipo_PK, Grid}, Campo);
}

void TClasse_Base::ValidaCampo(const std::string& Tabela, const std::string& Campo_PK, const std::string& Campo_Lookup,
                               const std::string& Campo_Recebe, const std::string& MsgErro, const std::string& Tipo_PK,
                               TField& Campo, TClientDataSet& cdsAux, const std::string& Grid) {
  TRegraLookup r{"", Tabela, Campo_PK, Campo_Lookup, Campo_Recebe, MsgErro, Tipo_PK, Grid};
  TDataSet& ds = Campo.DataSet();
  std::vector<std::string> recebe = Recebedores(r.Campo_Recebe);
  if (Vazio(Campo)) {
    LimpaRecebedores(ds, recebe);
  } else if (auto linha = ConsultaValidaCampo(r, Campo, cdsAux)) {
    Preenche(ds, recebe, *linha);
  } else {
    MensagemIcone(MsgErro, mtWarning);
    if (Grid != "S") Foca(Campo);
    Campo.Clear();  // the change handler this runs empties the receiving fields
  }
}

std::string OrigemGrid(const TComponent& Form, const TDBGrid& Grade) { return Form.Name() + "." + Grade.Name(); }

void AtualizaLinhaGrid(const std::string& Origem) {
  try {
    std::string o = Trim(Origem);
    size_t ponto = o.find('.');
    if (o.empty() || ponto == std::string::npos) return;
    Session* s = Session::CurrentOrNull();
    TForm* form = s ? s->Root().Find<TForm>(o.substr(0, ponto)) : nullptr;
    if (!form) return;
    TDBGrid* grade = form->Find<TDBGrid>(o.substr(ponto + 1, 200));
    if (!grade) return;
    grade->Refresh();
    grade->SetFocus();
  } catch (...) {
  }
}

bool CodigoDecimal(std::string_view Codigo) {
  std::string t = Trim(Codigo);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {
// The catalogue's type of the column: whether it holds numbers (a name it does not
// know, an expression, is taken as text).
bool ColunaNumerica(const std::string& Tabela, const std::string& Coluna) {
  TClientDataSet& cds = SessaoDados().DatasetValidacao();
  cds.Close();
  cds.SetCommandText(
      "SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
      "WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :COLUNA");
  cds.Params.ParamByName("TABELA").SetAsString(UpperAscii(Trim(Tabela)));
  cds.Params.ParamByName("COLUNA").SetAsString(UpperAscii(Trim(Coluna)));
  cds.Open();
  int tipo = cds.IsEmpty() ? 0 : cds.Field(0).AsInteger();
  cds.Close();
  // SMALLINT, INTEGER, BIGINT and NUMERIC, FLOAT, DOUBLE PRECISION.
  return tipo == 7 || tipo == 8 || tipo == 16 || tipo == 10 || tipo == 27;
}
}  // namespace

bool CodigoImpossivel(const std::string& Tabela, const std::string& CampoChave, std::string_view Codigo) {
  if (CodigoDecimal(Codigo)) return false;
  if (!CabeEmWin1252(Codigo)) return true;
  return ColunaNumerica(Tabela, CampoChave);
}

std::string MensagemCodigoInvalido(std::string_view Codigo) { return "Código inválido: " + Trim(Codigo); }

void ValidaCodigoEdit(const std::string& Tabela, const std::string& CampoChave, const std::string& CampoRetorno,
                      TEdit& EditCodigo, TEdit* EditDescricao, const std::string& MsgErro) {
  if (Trim(EditCodigo.Text()).empty()) {
    if (EditDescricao) EditDescricao->SetText("");
    return;
  }
  if (CodigoImpossivel(Tabela, CampoChave, EditCodigo.Text())) {
    const std::string msg = MensagemCodigoInvalido(EditCodigo.Text());
    EditCodigo.SetText("");
    if (EditDescricao) EditDescricao->SetText("");
    Mensagem(msg, 2);
    return;
  }
  // A code the key column cannot hold (too long, not a number) is no code of the table:
  // one longer than a text column is not even asked.
  const size_t tamanho = TamanhoColunaTexto(Tabela, CampoChave);
  bool existe = tamanho == 0 || TextoNaColuna(EditCodigo.Text(), tamanho);
  TClientDataSet& cds = SessaoDados().DatasetValidacao();
  cds.Close();
  if (existe) {
    cds.SetCommandText("SELECT " + CampoRetorno + " FROM " + Tabela + " WHERE " + CampoChave + " = :P1");
    cds.Params.ParamByName("P1").SetAsString(EditCodigo.Text());
    try {
      cds.Open();
      existe = !cds.IsEmpty();
    } catch (const EFirebirdError& e) {
      if (e.SQLCode != -303 && e.SQLCode != -413) throw;
      existe = false;
    }
  }
  if (!existe) {
    EditCodigo.SetText("");
    if (EditDescricao) EditDescricao->SetText("");
    if (!Trim(MsgErro).empty()) Mensagem(MsgErro, 2);
  } else if (EditDescricao) {
    EditDescricao->SetText(cds.Field(0).AsString());
  }
  cds.Close();
}

namespace {
// A record being inserted has no value before the edit.
Variant Antigo(const TField& Campo) { return Campo.DataSet().State() == dsInsert ? Variant::Null() : Campo.OldValue(); }
}  // namespace

Variant ValorAntigoCampo(const TField& Campo) {
  Variant v = Antigo(Campo);
  return v.IsNull() ? Campo.NewValue() : v;
}

Variant ValorNovoCampo(const TField& Campo) {
  Variant v = Campo.NewValue();
  return v.IsNull() ? Antigo(Campo) : v;
}

std::string ValorAntigoTexto(const TField& Campo) {
  Variant v = Antigo(Campo);
  return v.IsNull() ? std::string() : Campo.FormatValue(v, false);
}

std::string ValorNovoTexto(const TField& Campo) {
  if (!Campo.IsNull()) return Campo.AsString();
  return ValorAntigoTexto(Campo);
}

}  // namespace vel
