#include "billing/f_pesquisa_equipe_esf.h"

#include "data/utf8.h"
#include "model/u_classe_caduni_ine.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Equipe_ESF& frmPesq_Equipe_ESF() { return SessionInstance<TfrmPesq_Equipe_ESF>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Equipe_ESF", .Bounds = {0, 0, 600, 440}, .Caption = "Localizando Equipe"},
    {.Name = "pnPesquisa", .Height = 56},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Caption = "Opções"},
};

}  // namespace

TfrmPesq_Equipe_ESF::TfrmPesq_Equipe_ESF(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Equipe_ESF") {
  ApplyLayout(*this, kLayout);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbOpcao.SetTabStop(false);
  dbgLista.SetPageSize(12);
  Colunas({{"INE", "INE", 75}, {"AREA", "Área", 50}, {"DE_EQUIPE", "Nome da Equipe", 350}, {"SG_EQUIPE", "Sigla", 70}});
  Escolhas = {{"OPCAO", &cmbOpcao}};
}

TfrmPesq_Equipe_ESF::~TfrmPesq_Equipe_ESF() = default;

// The name is bound, so a quote in it is only a character to find.
TConsultaPesquisa TfrmPesq_Equipe_ESF::MontaSQL() {
  TConsultaPesquisa q;
  q.SQL = TCaduni_ine.Get_SQL(3);
  q.Param("CD_UNIDADE", Variant(Trim(vUnidade)));
  if (!Conteudo().empty()) {
    q.SQL += " AND DE_EQUIPE LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250)) ";
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  return q;
}

}  // namespace vel
