#include "patients/attachments/f_tipo_anexo.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_tipo_anexo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipo_Anexo& frmTipo_Anexo() { return SessionInstance<TfrmTipo_Anexo>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Anexo", .Caption = ".: Cadastro de Tipos de Documento Anexo"},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 400, 24}, .Tag = 3},
    {.Name = "pnDados", .Parent = "tsCadastro", .Bounds = {8, 8, 520, 90}, .Caption = "Dados do Tipo de Documento Anexo"},
    {.Name = "lblTipo", .Parent = "pnDados", .Bounds = {16, 24, 200, 17}},
    {.Name = "dbeDE_TIPO_ANEXO", .Parent = "pnDados", .Bounds = {16, 42, 460, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "ID_TIPO_ANEXO",
     .Title = "Código",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "DE_TIPO_ANEXO", .Title = "Descrição", .Width = 450},
};

}  // namespace

TfrmTipo_Anexo::TfrmTipo_Anexo(TComponent* owner)
    : TForm(owner, "frmTipo_Anexo"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbeDE_TIPO_ANEXO.SetDataSource(&dsCadastro);
  dbeDE_TIPO_ANEXO.SetDataField("DE_TIPO_ANEXO");
  dbeDE_TIPO_ANEXO.SetCharCase(ecUpperCase);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
}

TClientDataSet& TfrmTipo_Anexo::Cadastro() { return dm().cdsTipAnex; }
const TClasse_Base& TfrmTipo_Anexo::Classe() const { return TTipo_anexo; }

TTextosCadastro TfrmTipo_Anexo::Textos() const {
  return {.CampoChave = "ID_TIPO_ANEXO",
          .CampoNome = "DE_TIPO_ANEXO",
          .Relatorio = "TipoAnexo",
          .Titulo = "Tipos de Documento Anexo",
          .Colunas = {{"ID_TIPO_ANEXO", "Código", 25}, {"DE_TIPO_ANEXO", "Descrição", 150}}};
}

TComandoCadastro TfrmTipo_Anexo::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmTipo_Anexo::Pesquisa(const std::string& Nome) {
  const std::string nome = Utf8Upper(Trim(Nome));
  if (nome.empty()) return {TTipo_anexo.Get_SQL(0)};
  TComandoCadastro q{TTipo_anexo.Get_SQL(5)};
  q.Busca("DE_TIPO_ANEXO", nome, "TIPO_ANEXO", "DE_TIPO_ANEXO");
  return q;
}

bool TfrmTipo_Anexo::Verifica() {
  if (Trim(Valor("DE_TIPO_ANEXO")).empty()) return Falha("O tipo de documento é obrigatório", &dbeDE_TIPO_ANEXO);
  return true;
}

std::string TfrmTipo_Anexo::PerguntaExclusao() { return "Deseja excluir o tipo de anexo " + Valor("DE_TIPO_ANEXO") + " ?"; }

}  // namespace vel
