/*
 * Fills in the generic register screen for absence reasons. The constructor lays out and binds the
 * two fields, and the overrides hand TTelaCadastro its dataset, query, texts, save check and merge
 * statements. A search runs from edNome through MontaPesquisa into the static Pesquisa, which only
 * builds a command. A merge is described by RotuloUnificar and PerguntaUnificar and carried out by
 * the two statements of ComandosUnificar. The rows live in the data module's cdsMotFalta, so the
 * form holds no copy of its own.
 */
#include "reception/absences/f_tipo_falta_ficha.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_fichaatendimento_motivo_falta.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipo_Falta_Ficha& frmTipo_Falta_Ficha() { return SessionInstance<TfrmTipo_Falta_Ficha>(); }

namespace {

// Each row finds its control by Name, so these strings must match the names given to the members
// in the header. pnFiltros and tsCadastro are inherited, not declared by this class.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Falta_Ficha", .Caption = ".: Cadastro de Motivos para Falta em Atendimento"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 400, 24}, .Tag = 3},
    {.Name = "lblCodigo", .Parent = "tsCadastro", .Bounds = {16, 16, 100, 17}},
    {.Name = "dbeCD_MOTIVO_FALTA", .Parent = "tsCadastro", .Bounds = {16, 34, 80, 24}},
    {.Name = "lblDica", .Parent = "tsCadastro", .Bounds = {104, 38, 200, 17}},
    {.Name = "lblMotivo", .Parent = "tsCadastro", .Bounds = {16, 66, 200, 17}},
    {.Name = "dbeDE_MOTIVO_FALTA", .Parent = "tsCadastro", .Bounds = {16, 84, 400, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_MOTIVO_FALTA",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_MOTIVO_FALTA", .Title = "Descrição do Motivo", .Width = 450},
};

}  // namespace

TfrmTipo_Falta_Ficha::TfrmTipo_Falta_Ficha(TComponent* owner)
    : TForm(owner, "frmTipo_Falta_Ficha"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeCD_MOTIVO_FALTA.SetDataSource(&dsCadastro);
  dbeCD_MOTIVO_FALTA.SetDataField("CD_MOTIVO_FALTA");
  dbeDE_MOTIVO_FALTA.SetDataSource(&dsCadastro);
  dbeDE_MOTIVO_FALTA.SetDataField("DE_MOTIVO_FALTA");
  dbeDE_MOTIVO_FALTA.SetCharCase(ecUpperCase);
  edNome.SetCharCase(ecUpperCase);
  // Enter in the filter runs the same search as the button, so the user need not leave the field.
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmTipo_Falta_Ficha::Cadastro() { return dmVel().cdsMotFalta; }
const TClasse_Base& TfrmTipo_Falta_Ficha::Classe() const { return TFichaatendimento_motivo_falta; }

TTextosCadastro TfrmTipo_Falta_Ficha::Textos() const {
  return {.Acao = "Cad_Motivo_Falta",
          .CampoChave = "CD_MOTIVO_FALTA",
          .CampoNome = "DE_MOTIVO_FALTA",
          .Relatorio = "tipo_motivo_falta_ficha",
          .Titulo = "Tabela de Motivos de Falta",
          .Colunas = {{"CD_MOTIVO_FALTA", "Código", 25}, {"DE_MOTIVO_FALTA", "Descrição", 150}}};
}

TComandoCadastro TfrmTipo_Falta_Ficha::MontaPesquisa() { return Pesquisa(edNome.Text()); }

// Trims before testing, so a filter of blanks counts as empty and takes the unfiltered query 0.
// Any other text goes in upper case to query 3: " viagem " searches for "VIAGEM", which fits the
// upper-case entry forced on dbeDE_MOTIVO_FALTA.
TComandoCadastro TfrmTipo_Falta_Ficha::Pesquisa(const std::string& Nome) {
  const std::string nome = Utf8Upper(Trim(Nome));
  if (nome.empty()) return {TFichaatendimento_motivo_falta.Get_SQL(0)};
  TComandoCadastro q{TFichaatendimento_motivo_falta.Get_SQL(3)};
  q.Busca("DE_MOTIVO_FALTA", nome, "FICHAATENDIMENTO_MOTIVO_FALTA", "DE_MOTIVO_FALTA");
  return q;
}

// A description of blanks only is refused as well. The control is passed to Falha along with the
// message, and the code field is not checked here.
bool TfrmTipo_Falta_Ficha::Verifica() {
  if (Trim(Valor("DE_MOTIVO_FALTA")).empty()) return Falha("A descrição do motivo é obrigatória!", &dbeDE_MOTIVO_FALTA);
  return true;
}

std::string TfrmTipo_Falta_Ficha::PerguntaExclusao() { return "Deseja excluir o motivo " + Valor("DE_MOTIVO_FALTA") + " ?"; }

std::string TfrmTipo_Falta_Ficha::AjudaUnificar() {
  return "Para realizar a unificação de motivos para falta, você precisa escolher dois registros!\r\r\r"
         "Siga os seguintes passos para realizar a operação: \r\r"
         "1) Clique sobre o motivo que será excluído do sistema. \r\r"
         "2) Segure a Tecla CTRL apertada e clique sobre o motivo que substituirá o excluído.\r\r"
         "3) Clique no botão Unificar.";
}

// Counted also when no sheet uses it.
std::string TfrmTipo_Falta_Ficha::RotuloUnificar(const std::string& Codigo) {
  Tdm& d = dm();
  // cdsAux is shared by the session, so it is closed before its SQL is replaced and again once the
  // count has been read into n. COUNT without GROUP BY yields one row even with no match, so an
  // unused reason reads "0" and not an empty text.
  d.cdsAux.Close();
  d.cdsAux.SetCommandText("SELECT COUNT(CD_MOTIVO_FALTA) AS QTDE FROM FICHAATENDIMENTO WHERE CD_MOTIVO_FALTA = :CODIGO");
  d.cdsAux.Params.ParamByName("CODIGO").SetAsInteger(StrToInt(Codigo));
  d.cdsAux.Open();
  const std::string n = d.cdsAux.FieldByName("QTDE").AsString();
  d.cdsAux.Close();
  // With 12 sheets on the reason VIAGEM the label is "VIAGEM com 12 referência(s)".
  return ValorLista("DE_MOTIVO_FALTA") + " com " + n + " referência(s)";
}

std::string TfrmTipo_Falta_Ficha::PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                                   const std::string& CodFica, const std::string& RotFica) {
  return "Deseja realmente substituir o motivo para falta: \r\r" + CodRemovido + "-" + RotRemovido +
         "\r\rPelo motivo: \r\r" + CodFica + "-" + RotFica +
         "\r\r\rAtenção, pois esta alteração não terá como ser desfeita!\r\rConfirma mesmo assim?";
}

// The order matters: the sheets must leave the removed reason before its row is deleted, or they
// would be left naming a reason that no longer exists. With Removido 7 and Fica 3, sheets holding
// 7 first get 3, then reason 7 is deleted. Each statement has its own parameter set because the
// DELETE has no :FICA.
std::vector<TComandoCadastro> TfrmTipo_Falta_Ficha::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  TParams p;
  p.CreateParam("FICA").SetAsInteger(StrToInt(Fica));
  p.CreateParam("REMOVIDO").SetAsInteger(StrToInt(Removido));
  TParams q;
  q.CreateParam("REMOVIDO").SetAsInteger(StrToInt(Removido));
  return {{"UPDATE FICHAATENDIMENTO SET CD_MOTIVO_FALTA = :FICA WHERE CD_MOTIVO_FALTA = :REMOVIDO", p},
          {"DELETE FROM FICHAATENDIMENTO_MOTIVO_FALTA WHERE CD_MOTIVO_FALTA = :REMOVIDO", q}};
}

void TfrmTipo_Falta_Ficha::MensagemUnificado(const std::string&, const std::string&) {
  Mensagem("Unificação realizada com sucesso!", 2);
}

}  // namespace vel
