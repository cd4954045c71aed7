/*
 * Keeps the register of appointment slot types on top of the shared TTelaCadastro screen. The
 * constructor lays out the controls and binds them to the current row through dsCadastro, while
 * the overrides supply the dataset, the SQL source, the texts and the checks. A search goes from
 * edNome through MontaPesquisa to Pesquisa, which returns a command and does not open anything
 * itself. Rows are edited in dmVel().cdsTipVag, a dataset shared with the rest of the program.
 */
#include "scheduling/f_tipo_vaga.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_tipo_vaga.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipo_Vaga& frmTipo_Vaga() { return SessionInstance<TfrmTipo_Vaga>(); }

namespace {

// The rows refer to controls by name, and some hang on containers such as pnFiltros and
// tsCadastro, so these must exist when ApplyLayout runs. A renamed control has to be renamed here
// as well.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Vaga", .Caption = ".: Cadastro de Tipos de Vaga de Agendamento"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 8, 640, 330}},
    {.Name = "lblDE_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeDE_TIPO_VAGA", .Parent = "gbDados", .Bounds = {10, 22, 400, 24}},
    {.Name = "lblCD_TIPO_ATEND", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeCD_TIPO_ATEND", .Parent = "gbDados", .Bounds = {10, 70, 60, 24}},
    {.Name = "btnBusca_Tipo_Atend", .Parent = "gbDados", .Bounds = {72, 70, 28, 24}},
    {.Name = "dbeDE_TIPO_ATEND", .Parent = "gbDados", .Bounds = {104, 70, 306, 24}},
    {.Name = "lblOBSERVACAO", .Parent = "gbDados", .Bounds = {10, 100, 200, 17}},
    {.Name = "dbmOBSERVACAO", .Parent = "gbDados", .Bounds = {10, 118, 610, 60}},
    {.Name = "lblCD_UNIDADE", .Parent = "gbDados", .Bounds = {10, 184, 200, 17}},
    {.Name = "dbeCD_UNIDADE", .Parent = "gbDados", .Bounds = {10, 202, 60, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "gbDados", .Bounds = {72, 202, 28, 24}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "gbDados", .Bounds = {104, 202, 306, 24}},
    {.Name = "lblObsUnidade1", .Parent = "gbDados", .Bounds = {10, 230, 610, 17}},
    {.Name = "lblObsUnidade2", .Parent = "gbDados", .Bounds = {10, 248, 610, 17}},
    {.Name = "dbxFLG_WEB", .Parent = "gbDados", .Bounds = {10, 274, 400, 20}},
    {.Name = "lblObsWeb", .Parent = "gbDados", .Bounds = {10, 296, 610, 17}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_TIPO_VAGA", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_TIPO_VAGA", .Title = "Tipo de Vaga", .Width = 300},
    {.Field = "CD_TIPO_ATEND", .Title = "TA", .Width = 50},
    {.Field = "NOMEFANTASIA", .Title = " Unidade Destinada", .Width = 200},
};

// Serves the single-line edits only: the memo and the check box are other control types and are
// bound by hand in the constructor.
void LigaTipoVaga(TDBControl<TEdit>& e, TDataSource& ds, const char* campo) {
  e.SetDataSource(&ds);
  e.SetDataField(campo);
}

}  // namespace

// TTelaCadastro is given this same object as its TForm, so the TForm base has to be built first.
TfrmTipo_Vaga::TfrmTipo_Vaga(TComponent* owner) : TForm(owner, "frmTipo_Vaga"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  LigaTipoVaga(dbeDE_TIPO_VAGA, dsCadastro, "DE_TIPO_VAGA");
  LigaTipoVaga(dbeCD_TIPO_ATEND, dsCadastro, "CD_TIPO_ATEND");
  LigaTipoVaga(dbeDE_TIPO_ATEND, dsCadastro, "DE_TIPO_ATEND");
  LigaTipoVaga(dbeCD_UNIDADE, dsCadastro, "CD_UNIDADE");
  LigaTipoVaga(dbeNOMEFANTASIA, dsCadastro, "NOMEFANTASIA");
  dbmOBSERVACAO.SetDataSource(&dsCadastro);
  dbmOBSERVACAO.SetDataField("OBSERVACAO");
  dbxFLG_WEB.SetDataSource(&dsCadastro);
  dbxFLG_WEB.SetDataField("FLG_WEB");
  dbxFLG_WEB.SetCaption("Permite Agendamento pelo módulo Público");
  // The field stores "S" or "N", and these two values translate the check box to and from it.
  dbxFLG_WEB.ValueChecked = "S";
  dbxFLG_WEB.ValueUnchecked = "N";
  dbeDE_TIPO_VAGA.SetCharCase(ecUpperCase);
  // Both names are shown beside their codes for information; the user changes the code, by typing
  // or through the search button, and not the name.
  dbeDE_TIPO_ATEND.SetReadOnly(true);
  dbeNOMEFANTASIA.SetReadOnly(true);
  // Typing in capitals matches both the stored descriptions, which are entered that way too, and
  // the upper-casing done in Pesquisa.
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  // The search is handed the dataset field itself to receive the chosen code, so outside an edit
  // or insert the button does nothing. The unit button below follows the same rule.
  btnBusca_Tipo_Atend.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_TIPO_ATEND.SetFocus();
    PesquisaCampoNovo("Tipo de Atendimento (FA)", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND",
                      Cadastro().FieldByName("CD_TIPO_ATEND"), "TfrmTipos_Atendimento");
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_UNIDADE.SetFocus();
    PesquisaCampo("Unidades de Saúde", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", Cadastro().FieldByName("CD_UNIDADE"));
  };
}

TClientDataSet& TfrmTipo_Vaga::Cadastro() { return dmVel().cdsTipVag; }
const TClasse_Base& TfrmTipo_Vaga::Classe() const { return TTipo_vaga; }

// The field names given here must be those of cdsTipVag. The checks below read the same two, so a
// renamed column has to be changed in each place.
TTextosCadastro TfrmTipo_Vaga::Textos() const {
  return {.Acao = "Age_Tipo_Vaga",
          .CampoChave = "CD_TIPO_VAGA",
          .CampoNome = "DE_TIPO_VAGA",
          .Layout = "",
          .Relatorio = "tipo_vaga",
          .Titulo = "Relação de Tipos de Vaga de Agendamento",
          .Colunas = {{"CD_TIPO_VAGA", "Código", 25}, {"DE_TIPO_VAGA", "Descrição", 160}}};
}

TComandoCadastro TfrmTipo_Vaga::MontaPesquisa() { return Pesquisa(edNome.Text()); }

// A blank text takes the query without parameters; otherwise the text becomes the search term of
// another query. " não urgente " is trimmed and turned into "NÃO URGENTE"; the UTF-8 version is
// used so that accented letters change too.
TComandoCadastro TfrmTipo_Vaga::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TTipo_vaga.Get_SQL(0), {}};
  TComandoCadastro q{TTipo_vaga.Get_SQL(4), {}};
  q.Busca("DE_TIPO_VAGA", texto, "TIPO_VAGA", "DE_TIPO_VAGA");
  return q;
}

// A description of blanks only is refused like an empty one, and the message is tied to its edit.
// No other field is checked here, so a type without a unit passes.
bool TfrmTipo_Vaga::Verifica() {
  if (Trim(Valor("DE_TIPO_VAGA")).empty()) return Falha("A descrição do tipo de vaga é obrigatória!", &dbeDE_TIPO_VAGA);
  return true;
}

bool TfrmTipo_Vaga::PodeExcluir() {
  // The whole trimmed code is compared as text, so "1" is held back while "10" can be deleted.
  if (Trim(Valor("CD_TIPO_VAGA")) == "1") {
    Mensagem("Este tipo de vaga é reservado pelo sistema e não pode ser excluído!", 2);
    return false;
  }
  return true;
}

// A new type gives first-visit sheets unless told otherwise.
void TfrmTipo_Vaga::AposInserir() { Cadastro().FieldByName("CD_TIPO_ATEND").SetAsString("002"); }

// Names the current row, so the user sees which type is about to go before agreeing.
std::string TfrmTipo_Vaga::PerguntaExclusao() { return "Deseja excluir o tipo de vaga " + Valor("DE_TIPO_VAGA") + " ?"; }

}  // namespace vel
