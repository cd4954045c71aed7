/*
 * Looks up a code in a table named by the caller and writes the chosen value into a dataset field
 * or an edit box. The public openers differ only in which settings they pass; they go through
 * PesquisaNoCampo or PesquisaNoEdit, and both use Mostra to fill the dialog's settings and show it
 * modally. On show, AoMostrar clears the former list and builds the columns, which MontaSQL then
 * relies on. The openers read the chosen row from the dialog's cdsPesquisa after it closes, within
 * the same event.
 */
#include "frame/f_pesquisa_simples.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesquisa_Simples& frmPesquisa_Simples() { return SessionInstance<TfrmPesquisa_Simples>(); }

// Needed because the result set knows a column by its bare name, while the SQL may qualify it. A
// name without a dot comes back unchanged; only the first dot counts, so plain column names are
// expected.
std::string NomeCampoSemAlias(const std::string& Nome) {
  size_t p = Nome.find('.');
  return p == std::string::npos ? Nome : Nome.substr(p + 1);
}

// Looks for the letters WHERE anywhere in the text, in upper or lower case. An empty text gives "
// WHERE ".
std::string ConectorWhere(const std::string& SQL) {
  return Utf8Upper(SQL).find("WHERE") != std::string::npos ? " AND " : " WHERE ";
}

// The grid columns are not set here: they depend on the caller's settings and are built at each
// show.
TfrmPesquisa_Simples::TfrmPesquisa_Simples(TComponent* owner, std::string name) : TfrmPesquisa_Base(owner, std::move(name)) {
  dbgLista.SetPageSize(13);
  Escolhas = {{"OPCAO", &cmbOpcao}};
  btnnovo.OnClick = [this](TComponent&) { btnnovoClick(); };
}

// Section "PESQ_" and the table text, as long as the column holds.
std::string TfrmPesquisa_Simples::SecaoPreferencia() const { return std::string(Utf8Left(Utf8Upper("PESQ_" + Tabela), 30)); }

// Splits the name list and cuts Campo_Nome to its first column. "C.NOME, CIDADE" leaves the full
// text in campos_, "NOME" in Campo_Nome, and adds CIDADE as an extra column. Run it once for each
// value given to Campo_Nome: a second run would copy the already cut name into campos_ and lose
// the other columns.
void TfrmPesquisa_Simples::ConfiguraColunas() {
  campos_ = Campo_Nome;
  std::vector<std::string> partes;
  size_t pos = 0;
  // Adds at least one part even when the text is empty, so partes[0] exists below.
  while (true) {
    size_t v = Campo_Nome.find(',', pos);
    partes.push_back(Trim(Campo_Nome.substr(pos, v == std::string::npos ? std::string::npos : v - pos)));
    if (v == std::string::npos) break;
    pos = v + 1;
  }
  Campo_Nome = NomeCampoSemAlias(partes[0]);
  dbgLista.ClearColumns();
  dbgLista.AddColumn(NomeCampoSemAlias(Campo_Codigo), "Código", 76);
  dbgLista.AddColumn(Campo_Nome, "Descrição", 398);
  // The further names are used unchanged, both as field name and as title.
  for (size_t i = 1; i < partes.size(); ++i) dbgLista.AddColumn(partes[i], partes[i], 120);
}

TConsultaPesquisa TfrmPesquisa_Simples::MontaSQL() {
  TConsultaPesquisa q;
  std::string w;
  // A filter that already holds a WHERE is taken as it stands. A bare condition is put in
  // parentheses, so that an OR inside it stays together when the search text is added with AND.
  if (!Filtro.empty()) w = Utf8Upper(Filtro).find("WHERE") != std::string::npos ? Filtro : " WHERE (" + Filtro + ") ";
  // Cuts at the comma for the case where Campo_Nome still holds the whole list.
  std::string nome = Campo_Nome.substr(0, Campo_Nome.find(','));
  if (!Conteudo().empty()) {
    w += w.empty() ? " WHERE " : " AND ";
    w += " UPPER(" + nome + ") LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))";
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  // Inside this loop nome is the parameter's name and hides the column name, which the sort below
  // uses again. A filter parameter must not be called PESQUISA_CONTEUDO: Pesquisa sets the values
  // in order, so it would replace the search text.
  for (const auto& [nome, valor] : ParametrosFiltro) q.Param(nome, valor);
  // The full list goes into the SELECT, so the extra grid columns and a return column find their
  // fields.
  q.SQL = "SELECT " + Campo_Codigo + ", " + (campos_.empty() ? Campo_Nome : campos_) + " FROM " + Tabela + w;
  q.Indice = NomeCampoSemAlias(nome);
  return q;
}

void TfrmPesquisa_Simples::AoMostrar() {
  SetCaption(".: Pesquisando " + Descricao);
  btnnovo.SetVisible(!Classe_Novo.empty());
  btnok.SetEnabled(false);
  // The session's dialog is reused, and its old rows may belong to another table.
  cdsPesquisa.Close();
  // Must precede a search, since MontaSQL takes the column list from campos_.
  ConfiguraColunas();
  // Mostra sets Tag to 0, so the openers below start with an empty list and wait for the user.
  if (Tag == 99) {
    // Lists at once what the condition allows.
    Pesquisa();
    return;
  }
  edConteudo.SetFocus();
}

void TfrmPesquisa_Simples::btnnovoClick() {
  if (Classe_Novo.empty()) return;
  AbreTela(TPedidoTela{"", Classe_Novo, 10});
  // Searches again with the same text, so that a record just registered can appear in the list.
  Pesquisa();
}

namespace {

enum class TDestino { Codigo, Retorno };

// Shows the dialog with the settings; the dialog on OK with rows, else none.
TfrmPesquisa_Simples* Mostra(bool podeAninhar, const std::string& Descricao, const std::string& Tabela,
                             const std::string& Campo_Codigo, const std::string& Campo_Nome, const std::string& Filtro,
                             const std::string& Classe_Novo, int& resultado,
                             std::vector<std::pair<std::string, Variant>> Parametros = {}) {
  Session& s = Session::Current();
  TfrmPesquisa_Simples* f = nullptr;
  // A search from a form that "Novo" opened over this dialog gets a dialog of its own.
  if (TfrmPesquisa_Simples* atual = s.ExistingInstance<TfrmPesquisa_Simples>(); podeAninhar && atual && atual->Visible()) {
    // The component count in the name sets this dialog apart from the session's own one, whose
    // settings and rows stay as they are while it is still open.
    f = &s.Root().Create<TfrmPesquisa_Simples>("frmPesquisa_Simples_" + std::to_string(s.Root().ComponentCount()));
    f->DoCreate();
  } else {
    f = &frmPesquisa_Simples();
  }
  // Each setting is assigned on each call, because a reused dialog still holds those of the lookup
  // before. All of it comes before ShowModal, whose show event already reads them.
  f->Tag = 0;
  f->Descricao = Descricao;
  f->Tabela = Tabela;
  f->Campo_Codigo = Campo_Codigo;
  f->Campo_Nome = Campo_Nome;
  f->Filtro = Filtro;
  f->Classe_Novo = Classe_Novo;
  f->ParametrosFiltro = std::move(Parametros);
  f->edConteudo.SetText({});
  resultado = f->ShowModal();
  // Discarded after the event: until then the caller reads the chosen row.
  s.FreeInstance(*f);
  // The dialog is returned after a cancel as well; the callers test resultado and the rows
  // themselves.
  return f;
}

// Allows a nested dialog, since a screen opened by "Novo" may itself look up a field. Retorno
// names the result column to copy; when empty the code column is used, so "C.CODIGO" reads
// "CODIGO".
void PesquisaNoCampo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                     const std::string& Campo_Nome, const std::string& Filtro, TField& Campo, const std::string& Classe_Novo,
                     const std::string& Retorno) {
  int r = mrNone;
  TfrmPesquisa_Simples* f = Mostra(true, Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro, Classe_Novo, r);
  if (r != mrOk || !f->cdsPesquisa.Active() || f->cdsPesquisa.IsEmpty()) return;
  TDataSet& ds = Campo.DataSet();
  // Reached only with a chosen row, so a cancelled search does not put the dataset into edit mode.
  // A dataset already in edit or insert keeps its state.
  if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
  Campo.SetValue(f->cdsPesquisa.FieldByName(Retorno.empty() ? NomeCampoSemAlias(Campo_Codigo) : Retorno).Value());
}

// Uses the session's own dialog, without nesting and without "Novo". A cancel shows the message
// and returns null; an empty list returns null silently. The pointer is good only until the event
// ends, so callers read the row at once.
TfrmPesquisa_Simples* PesquisaNoEdit(const std::string& Descricao, const std::string& Tabela,
                                     const std::string& Campo_Codigo, const std::string& Campo_Nome,
                                     const std::string& Filtro,
                                     std::vector<std::pair<std::string, Variant>> Parametros = {}) {
  int r = mrNone;
  TfrmPesquisa_Simples* f = Mostra(false, Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro, {}, r, std::move(Parametros));
  if (r != mrOk) {
    Mensagem("Nenhum Registro foi Selecionado!", 2);
    return nullptr;
  }
  if (!f->cdsPesquisa.Active() || f->cdsPesquisa.IsEmpty()) return nullptr;
  return f;
}

}  // namespace

// Passes no condition and no return column, so the field receives the code.
void PesquisaCampoNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                       const std::string& Campo_Nome, TField& Campo, const std::string& Classe_Novo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, {}, Campo, Classe_Novo, {});
}

void PesquisaCampo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                   const std::string& Campo_Nome, TField& Campo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, {}, Campo, {}, {});
}

void PesquisaCampoFiltroNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                             const std::string& Campo_Nome, const std::string& Filtro, TField& Campo,
                             const std::string& Classe_Novo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro, Campo, Classe_Novo, {});
}

void PesquisaCampoFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                         const std::string& Campo_Nome, const std::string& Filtro, TField& Campo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro, Campo, {}, {});
}

// Campo_Retorno must be among the selected columns: the code, or one listed in Campo_Nome. It is
// looked up as written, so it is given without an alias.
void PesquisaCampoRetorno(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                          const std::string& Campo_Nome, const std::string& Campo_Retorno, TField& Campo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, {}, Campo, {}, Campo_Retorno);
}

void PesquisaCampoRetornoNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                              const std::string& Campo_Nome, const std::string& Campo_Retorno, TField& Campo,
                              const std::string& Classe_Novo) {
  PesquisaNoCampo(Descricao, Tabela, Campo_Codigo, Campo_Nome, {}, Campo, Classe_Novo, Campo_Retorno);
}

// After a cancel or an empty list the edit keeps its text.
void PesquisaEdit(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                  const std::string& Campo_Nome, TCustomEdit& Edit) {
  if (TfrmPesquisa_Simples* f = PesquisaNoEdit(Descricao, Tabela, Campo_Codigo, Campo_Nome, {}))
    Edit.SetText(f->cdsPesquisa.FieldByName(NomeCampoSemAlias(Campo_Codigo)).AsString());
}

void PesquisaEditCodigoNome(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                            const std::string& Campo_Nome, TCustomEdit& EditCodigo, TCustomEdit& EditNome) {
  if (TfrmPesquisa_Simples* f = PesquisaNoEdit(Descricao, Tabela, Campo_Codigo, Campo_Nome, {})) {
    EditCodigo.SetText(f->cdsPesquisa.FieldByName(NomeCampoSemAlias(Campo_Codigo)).AsString());
    // Reads the dialog's Campo_Nome, not the argument: ConfiguraColunas has cut it to the bare
    // first column, so "C.NOME,CIDADE" is read here as "NOME".
    EditNome.SetText(f->cdsPesquisa.FieldByName(f->Campo_Nome).AsString());
  }
}

void PesquisaEditFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                        const std::string& Campo_Nome, const std::string& Filtro, TCustomEdit& Edit) {
  if (TfrmPesquisa_Simples* f = PesquisaNoEdit(Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro))
    Edit.SetText(f->cdsPesquisa.FieldByName(NomeCampoSemAlias(Campo_Codigo)).AsString());
}

// The values travel through ParametrosFiltro into the query: a filter "UF = :UF" goes with a pair
// named "UF".
void PesquisaEditFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                        const std::string& Campo_Nome, const std::string& Filtro, TCustomEdit& Edit,
                        std::vector<std::pair<std::string, Variant>> Parametros) {
  if (TfrmPesquisa_Simples* f = PesquisaNoEdit(Descricao, Tabela, Campo_Codigo, Campo_Nome, Filtro, std::move(Parametros)))
    Edit.SetText(f->cdsPesquisa.FieldByName(NomeCampoSemAlias(Campo_Codigo)).AsString());
}

}  // namespace vel
