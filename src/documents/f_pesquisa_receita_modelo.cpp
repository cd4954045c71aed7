#include "documents/f_pesquisa_receita_modelo.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_receita_modelo.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Modelos_Receita& frmPesq_Modelos_Receita() { return SessionInstance<TfrmPesq_Modelos_Receita>(); }

namespace {

const TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Modelos_Receita",
     .Bounds = {0, 0, 720, 560},
     .Caption = "Localizando Modelos de Receita de Medicamentos"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "lbPublico", .Parent = "pnPesquisa", .Bounds = {582, 4, 120, 17}},
    {.Name = "cmbPublico", .Parent = "pnPesquisa", .Bounds = {582, 24, 120, 24}},
    {.Name = "dbgItens", .Align = alBottom, .Height = 170},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Caption = "Novo", .Visible = true},
    {.Name = "btnAlterar", .Parent = "pnBotoes", .Bounds = {92, 8, 80, 26}},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {184, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

}  // namespace

TConsultaPesquisa TfrmPesq_Modelos_Receita::Consulta(const std::string& Medico, bool Publicos, bool Contendo,
                                                     const std::string& Texto) {
  TConsultaPesquisa q;
  TCondicoes c;
  const std::string t = Utf8Upper(Trim(Texto));
  if (!t.empty()) {
    c.Add("UPPER(M.DE_RECEITA_MODELO) LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))");
    q.Param("PESQUISA_CONTEUDO", Contendo ? "%" + t + "%" : t + "%");
  }
  c.Add(Publicos ? "(M.CD_MEDICO = :CD_MEDICO OR M.CD_MEDICO IS NULL)" : "M.CD_MEDICO = :CD_MEDICO");
  q.Param("CD_MEDICO", Trim(Medico));
  q.SQL = "SELECT M.* FROM RECEITA_MODELO M" + c.Texto() + " ORDER BY M.DE_RECEITA_MODELO";
  q.Indice = "DE_RECEITA_MODELO";
  return q;
}

TfrmPesq_Modelos_Receita::TfrmPesq_Modelos_Receita(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Modelos_Receita") {
  ApplyLayout(*this, kLayout);
  Resultado = &cdsLista;
  dsPesquisa.SetDataSet(&cdsLista);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  cmbPublico.SetStyle(csDropDownList);
  cmbPublico.SetItems({"Considerar", "Ignorar"});
  cmbPublico.SetItemIndex(0);
  Colunas({{"CD_RECEITA_MODELO", "Código", 80}, {"DE_RECEITA_MODELO", "Descrição do Modelo", 520}});
  Escolhas = {{"OPCAO", &cmbOpcao}, {"PUBLICO", &cmbPublico}};
  dsItens.SetDataSet(&cdsItens);
  dbgItens.SetDataSource(&dsItens);
  dbgItens.SetReadOnly(true);
  dbgItens.AddColumn("DISC1", "Medicamento", 300);
  dbgItens.AddColumn("UNID1", "Unidade", 70);
  dbgItens.AddColumn("QTD", "Quantidade ", 80);
  dbgItens.AddColumn("POSOLOGIA", "Posologia", 220);
  dbgItens.OnDblClick = [this](TComponent&) {
    if (btnok.Enabled()) btnok.Click();
  };
  cdsLista.AfterScroll = [this](TDataSet&) { MostraItens(); };
  cdsLista.AfterOpen = [this](TDataSet&) { MostraItens(); };
  btnnovo.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmReceita_Modelo", 10};
    AbreTela(p.Com("CD_MEDICO", Variant(vCD_MEDICO)), "Cadastro de Modelos de Receita Médica");
    Pesquisa();
  };
  btnAlterar.OnClick = [this](TComponent&) {
    if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
    if (cdsLista.FieldByName("CD_MEDICO").IsNull() || Trim(cdsLista.FieldByName("CD_MEDICO").AsString()).empty()) {
      MensagemIcone("Este modelo é público e não pode ser alterado!", mtInformation);
      return;
    }
    TPedidoTela p{"", "frmReceita_Modelo", 20};
    AbreTela(
        p.Com("CD_MEDICO", Variant(vCD_MEDICO)).Com("CD_RECEITA_MODELO", cdsLista.FieldByName("CD_RECEITA_MODELO").Value()),
        "Cadastro de Modelos de Receita Médica");
    Pesquisa();
  };
}

TfrmPesq_Modelos_Receita::~TfrmPesq_Modelos_Receita() {
  dsPesquisa.SetDataSet(&cdsPesquisa);
  Resultado = &cdsPesquisa;
}

TConsultaPesquisa TfrmPesq_Modelos_Receita::MontaSQL() {
  return Consulta(vCD_MEDICO, cmbPublico.ItemIndex() != 1, cmbOpcao.ItemIndex() == 1, edConteudo.Text());
}

void TfrmPesq_Modelos_Receita::MostraItens() {
  const bool tem = cdsLista.Active() && !cdsLista.IsEmpty();
  dbgItens.SetVisible(tem);
  AtualizaContador();
  if (!tem) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TReceita_modelo_item.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_RECEITA_MODELO").SetValue(cdsLista.FieldByName("CD_RECEITA_MODELO").Value());
  cdsItens.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsItens);
  d.cdsGet_Data.Close();
}

}  // namespace vel
