#include "billing/f_producao_diaria.h"

#include <cstdint>

#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_faixaet.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/triage/u_grade_producao.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmProducao_Diaria& frmProducao_Diaria() { return SessionInstance<TfrmProducao_Diaria>(); }

namespace {

constexpr const char* kSecao = "PRODUCAO_DIARIA";
constexpr const char* kFechadaAlterar =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse lançamento não poderá "
    "ser alterado!";
constexpr const char* kFechadaExcluir =
    "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse lançamento não pode "
    "ser excluído!";

// The screen's record is one production by its key: kinds 1 and 2 of the screen are
// TProducao's empty structure and its one production.
struct TRegistroProducao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override {
    return TipoSQL == 2 ? TProducao.Get_SQL(3) : TipoSQL == 1 ? TProducao.Get_SQL(1) : std::string();
  }
  void SetFieldsProperties(TDataSet& CDS) const override { TProducao.SetFieldsProperties(CDS); }
  void SetProviderFlags(TDataSet& sqlDS) const override { TProducao.SetProviderFlags(sqlDS); }
};
constexpr TRegistroProducao_T kRegistroProducao;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmProducao_Diaria", .Height = 640, .Width = 1000, .Caption = ".: Produção Diária"},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {472, 5, 90, 28}},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 8, 960, 350}},
    {.Name = "lblNMATRICULA", .Parent = "gbDados", .Bounds = {10, 4, 120, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "gbDados", .Bounds = {10, 22, 90, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "gbDados", .Bounds = {102, 22, 26, 24}},
    {.Name = "dbePACIENTE", .Parent = "gbDados", .Bounds = {132, 22, 420, 24}, .Tag = 1},
    {.Name = "lblNFICHA", .Parent = "gbDados", .Bounds = {560, 4, 80, 17}},
    {.Name = "dbeNFICHA", .Parent = "gbDados", .Bounds = {560, 22, 90, 24}, .Tag = 1},
    {.Name = "lblDATA", .Parent = "gbDados", .Bounds = {660, 4, 100, 17}},
    {.Name = "dbeDATA", .Parent = "gbDados", .Bounds = {660, 22, 130, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 52, 120, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 70, 90, 24}},
    {.Name = "btnBusca_Medico", .Parent = "gbDados", .Bounds = {102, 70, 26, 24}},
    {.Name = "dbeMEDICO", .Parent = "gbDados", .Bounds = {132, 70, 420, 24}, .Tag = 1},
    {.Name = "lblCD_ESPEC", .Parent = "gbDados", .Bounds = {10, 100, 120, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbDados", .Bounds = {10, 118, 90, 24}},
    {.Name = "btnBusca_Espec", .Parent = "gbDados", .Bounds = {102, 118, 26, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "gbDados", .Bounds = {132, 118, 420, 24}, .Tag = 1},
    {.Name = "lblCD_PROCED", .Parent = "gbDados", .Bounds = {10, 148, 120, 17}},
    {.Name = "dbeCD_PROCED", .Parent = "gbDados", .Bounds = {10, 166, 90, 24}},
    {.Name = "btnBusca_Procedimento", .Parent = "gbDados", .Bounds = {102, 166, 26, 24}},
    {.Name = "dbePROCED", .Parent = "gbDados", .Bounds = {132, 166, 420, 24}, .Tag = 1},
    {.Name = "lblCD_CID", .Parent = "gbDados", .Bounds = {10, 196, 200, 17}},
    {.Name = "dbeCD_CID", .Parent = "gbDados", .Bounds = {10, 214, 90, 24}},
    {.Name = "btnBusca_CID", .Parent = "gbDados", .Bounds = {102, 214, 26, 24}},
    {.Name = "dbeDESCRICAO", .Parent = "gbDados", .Bounds = {132, 214, 420, 24}, .Tag = 1},
    {.Name = "lblCD_CARATER_ATEND", .Parent = "gbDados", .Bounds = {10, 244, 200, 17}},
    {.Name = "dbeCD_CARATER_ATEND", .Parent = "gbDados", .Bounds = {10, 262, 90, 24}},
    {.Name = "btnBusca_Carater", .Parent = "gbDados", .Bounds = {102, 262, 26, 24}},
    {.Name = "dbeDE_CARATER_ATEND", .Parent = "gbDados", .Bounds = {132, 262, 420, 24}, .Tag = 1},
    {.Name = "lblSEXO", .Parent = "gbDados", .Bounds = {560, 52, 100, 17}},
    {.Name = "dbcSEXO", .Parent = "gbDados", .Bounds = {560, 70, 150, 24}},
    {.Name = "lblIdade", .Parent = "gbDados", .Bounds = {720, 52, 60, 17}},
    {.Name = "dbeIDADE", .Parent = "gbDados", .Bounds = {720, 70, 70, 24}},
    {.Name = "lblQTD", .Parent = "gbDados", .Bounds = {560, 100, 100, 17}},
    {.Name = "dbeQTD", .Parent = "gbDados", .Bounds = {560, 118, 90, 24}},
    {.Name = "lblCD_SERVICO", .Parent = "gbDados", .Bounds = {560, 148, 200, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "gbDados", .Bounds = {560, 166, 60, 24}},
    {.Name = "dbeCD_CLASS", .Parent = "gbDados", .Bounds = {622, 166, 60, 24}},
    {.Name = "btnBusca_ServClass", .Parent = "gbDados", .Bounds = {684, 166, 26, 24}},
    {.Name = "dbeDE_CLASS", .Parent = "gbDados", .Bounds = {560, 196, 390, 24}, .Tag = 1},
    {.Name = "lblJUSTIFICATIVA", .Parent = "gbDados", .Bounds = {10, 292, 300, 17}},
    {.Name = "dbeJUSTIFICATIVA", .Parent = "gbDados", .Bounds = {10, 310, 940, 24}},
    {.Name = "lblNumero", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNumero", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {96, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {96, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {220, 22, 120, 24}, .Tag = 3},
    {.Name = "lblPaciente", .Parent = "pnFiltros", .Bounds = {348, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {348, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {430, 22, 26, 24}},
    {.Name = "lblMedico", .Parent = "pnFiltros", .Bounds = {464, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {464, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {546, 22, 26, 24}},
    {.Name = "lblEspec", .Parent = "pnFiltros", .Bounds = {584, 4, 100, 17}},
    {.Name = "edEspec", .Parent = "pnFiltros", .Bounds = {584, 22, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Especialidade", .Parent = "pnFiltros", .Bounds = {656, 22, 26, 24}},
    {.Name = "lblProced", .Parent = "pnFiltros", .Bounds = {694, 4, 100, 17}},
    {.Name = "edProced", .Parent = "pnFiltros", .Bounds = {694, 22, 110, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Procedimento", .Parent = "pnFiltros", .Bounds = {806, 22, 26, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {842, 21, 90, 26}, .ScreenMask = "Carregando dados ..."},
    {.Name = "btnSalvar", .Parent = "pnRodape", .ScreenMask = "Aguarde ..."},
    {.Name = "gbParametros", .Parent = "tsParametros", .Align = alClient},
    {.Name = "cbRepetir_Lancamento", .Parent = "gbParametros", .Bounds = {10, 10, 400, 22}},
    {.Name = "lblProcPadrao", .Parent = "gbParametros", .Bounds = {10, 40, 200, 17}},
    {.Name = "meProcedimento", .Parent = "gbParametros", .Bounds = {10, 58, 110, 24}},
    {.Name = "btnBusca_Proc_Padrao", .Parent = "gbParametros", .Bounds = {122, 58, 26, 24}, .Tag = 88},
    {.Name = "btnSalvar_Parametros", .Parent = "gbParametros", .Bounds = {10, 96, 90, 28}, .Tag = 88},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NPRODUCAO", .Title = "Ficha", .Width = 60},
    {.Field = "DATA", .Title = "Data", .Width = 85},
    {.Field = "PROCED", .Title = "Procedimento", .Width = 300},
    {.Field = "QTD", .Title = "Qtde.", .Width = 50, .TitleAlignment = taRightJustify},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 250},
    {.Field = "PRONTUARIO_FISICO", .Title = "Prontuário", .Width = 85},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 250},
    {.Field = "ESPECIFICACAO", .Title = "Especialidade", .Width = 180},
};

// The built-in list of entries: the unit's header, one line per entry, the count
// and the quantities' sum, and when it was issued.
constexpr const char* kTemplateProducao = R"({"format": "velantrio-report", "version": 1, "name": "repLista",
  "title": "Relação de Lançamentos de Produção Diária",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 7.5},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 26, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 203, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 7, "width": 203, "height": 8, "font": {"size": 7}},
      {"type": "label", "text": "Relação de Lançamentos de Produção Diária", "x": 0, "y": 17, "width": 203, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 25, "width": 203, "pen": {"width": 0.4}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Lancto.", "x": 0, "y": 0.5, "width": 14, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Data", "x": 15, "y": 0.5, "width": 17, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 33, "y": 0.5, "width": 45, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Médico/Profissional", "x": 79, "y": 0.5, "width": 38, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Procedimento", "x": 118, "y": 0.5, "width": 52, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Qtde.", "x": 171, "y": 0.5, "width": 9, "height": 4.5, "align": "right", "font": {"bold": true}},
      {"type": "label", "text": "CID", "x": 182, "y": 0.5, "width": 10, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Espec.", "x": 193, "y": 0.5, "width": 10, "height": 4.5, "font": {"bold": true}}
    ]},
    "detail": {"height": 4.6, "items": [
      {"type": "text", "field": "NPRODUCAO", "x": 0, "y": 0.3, "width": 14, "height": 4},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 15, "y": 0.3, "width": 17, "height": 4},
      {"type": "text", "field": "PACIENTE", "x": 33, "y": 0.3, "width": 45, "height": 4},
      {"type": "text", "field": "MEDICO", "x": 79, "y": 0.3, "width": 38, "height": 4},
      {"type": "text", "field": "CD_PROCED", "x": 118, "y": 0.3, "width": 16, "height": 4},
      {"type": "text", "field": "PROCED", "x": 135, "y": 0.3, "width": 35, "height": 4},
      {"type": "text", "field": "QTD", "x": 171, "y": 0.3, "width": 9, "height": 4, "align": "right"},
      {"type": "text", "field": "CD_CID", "x": 182, "y": 0.3, "width": 10, "height": 4},
      {"type": "text", "field": "CD_ESPEC", "x": 193, "y": 0.3, "width": 10, "height": 4}
    ]},
    "summary": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 1, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Lançamentos:", "x": 0, "y": 2, "width": 22, "height": 4.5, "font": {"bold": true}},
      {"type": "variable", "calc": "count", "x": 22, "y": 2, "width": 20, "height": 4.5},
      {"type": "label", "text": "Soma Qtde.:", "x": 150, "y": 2, "width": 20, "height": 4.5, "font": {"bold": true}},
      {"type": "variable", "calc": "sum", "field": "QTD", "x": 171, "y": 2, "width": 9, "height": 4.5, "align": "right"}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 1.5, "width": 90, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 153, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";

}  // namespace

TfrmProducao_Diaria::TfrmProducao_Diaria(TComponent* owner)
    : TForm(owner, "frmProducao_Diaria"), TTelaCadastro(static_cast<TForm&>(*this)) {
  tsParametros.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  struct {
    TDBControl<TEdit>* e;
    const char* campo;
  } const campos[] = {
      {&dbeNMATRICULA, "NMATRICULA"},
      {&dbePACIENTE, "PACIENTE"},
      {&dbeNFICHA, "NFICHA"},
      {&dbeCD_MEDICO, "CD_MEDICO"},
      {&dbeMEDICO, "MEDICO"},
      {&dbeCD_ESPEC, "CD_ESPEC"},
      {&dbeESPECIFICACAO, "ESPECIFICACAO"},
      {&dbeCD_PROCED, "CD_PROCED"},
      {&dbePROCED, "PROCED"},
      {&dbeCD_CID, "CD_CID"},
      {&dbeDESCRICAO, "DESCRICAO"},
      {&dbeCD_CARATER_ATEND, "CD_CARATER_ATEND"},
      {&dbeDE_CARATER_ATEND, "DE_CARATER_ATEND"},
      {&dbeIDADE, "IDADE"},
      {&dbeJUSTIFICATIVA, "JUSTIFICATIVA"},
      {&dbeQTD, "QTD"},
      {&dbeCD_SERVICO, "CD_SERVICO"},
      {&dbeCD_CLASS, "CD_CLASS"},
      {&dbeDE_CLASS, "DE_CLASS"},
  };
  for (auto& c : campos) {
    c.e->SetDataSource(&dsCadastro);
    c.e->SetDataField(c.campo);
  }
  dbeDATA.SetDataSource(&dsCadastro);
  dbeDATA.SetDataField("DATA");
  dbcSEXO.SetDataSource(&dsCadastro);
  dbcSEXO.SetDataField("SEXO");
  dbcSEXO.SetItems({"M", "F", "A", "NAO SE APLICA"});
  dbeCD_CID.SetCharCase(ecUpperCase);
  meProcedimento.SetCharCase(ecUpperCase);

  btnParametros.OnClick = [this](TComponent&) { btnParametrosClick(); };
  btnSalvar_Parametros.OnClick = [this](TComponent&) { btnSalvar_ParametrosClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  edNumero.OnClick = [this](TComponent&) { edNumeroClick(); };
  edNumero.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  edData1.OnExit = [this](TComponent&) {
    if (edData1.Date() != 0 && edData2.Date() == 0) edData2.SetDate(edData1.Date());
  };
  dbeCD_MEDICO.OnExit = [this](TComponent&) { dbeCD_MEDICOExit(); };
  dbeCD_PROCED.OnExit = [this](TComponent&) { dbeCD_PROCEDExit(); };
  dbeIDADE.OnExit = [this](TComponent&) { dbeIDADEExit(); };
  dbeCD_CARATER_ATEND.OnExit = [this](TComponent&) { dbeCD_CARATER_ATENDExit(); };

  // The record's searches.
  auto edita = [this]() -> TClientDataSet& {
    TClientDataSet& p = Cadastro();
    if (p.State() == dsBrowse) p.Edit();
    return p;
  };
  btnBusca_Paciente.OnClick = [this, edita](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0});
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull())
      edita().FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
    dbeCD_MEDICO.SetFocus();
  };
  btnBusca_Medico.OnClick = [this, edita](TComponent&) {
    TClientDataSet& p = edita();
    PesquisaProfissionalProducao(p.FieldByName("CD_MEDICO"), &p.FieldByName("CD_ESPEC"), nullptr);
    dbeCD_ESPEC.SetFocus();
  };
  btnBusca_Espec.OnClick = [this, edita](TComponent&) {
    PesquisaCampo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edita().FieldByName("CD_ESPEC"));
    dbeCD_PROCED.SetFocus();
  };
  btnBusca_Procedimento.OnClick = [this, edita](TComponent&) {
    TClientDataSet& p = edita();
    TPedidoTela q{"", "frmPesq_Procedimento_SUS", 0};
    q.Com("CBO", Variant(TextoCampo(p, "CD_CBO")));
    TResultadoTela r = AbreTela(q, "Pesquisa de Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) {
      p.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
      dbeCD_PROCEDExit();
    }
    dbeCD_CID.SetFocus();
  };
  btnBusca_CID.OnClick = [this, edita](TComponent&) {
    TClientDataSet& p = edita();
    TPedidoTela q{"", "frmPesq_CID", 0};
    q.Com("PROCEDIMENTO", Variant(TextoCampo(p, "CD_PROCED")));
    TResultadoTela r = AbreTela(q, "Pesquisa de CID");
    if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
      p.FieldByName("CD_CID").SetAsString(r.Valor("CD_CID").AsString());
    dbeCD_CARATER_ATEND.SetFocus();
  };
  btnBusca_Carater.OnClick = [this, edita](TComponent&) {
    PesquisaCampo("Caráter de Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND",
                  edita().FieldByName("CD_CARATER_ATEND"));
    dbeQTD.SetFocus();
  };
  btnBusca_ServClass.OnClick = [this, edita](TComponent&) {
    TClientDataSet& p = edita();
    TPedidoTela q{"", "frmPesq_Servico_Classificacao", 0};
    q.Com("SERVICO", Variant(TextoCampo(p, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(p, "CD_PROCED")));
    TResultadoTela r = AbreTela(q, "Serviço/Classificação");
    if (r.ModalResult != mrOk) return;
    p.FieldByName("CD_CLASS").Clear();
    if (!r.Valor("CD_SERVICO").IsNull()) p.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
    if (!r.Valor("CD_CLASS").IsNull()) p.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
  };
  btnBusca_Proc_Padrao.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}, "Pesquisa de Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) meProcedimento.SetText(r.Valor("CD_PROCED").AsString());
  };
  // The list filters' searches.
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0});
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    TPedidoTela q{"", "frmPesq_Profissional", 0};
    q.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(q, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edMedico.SetText(r.Valor("CD_MEDICO").AsString());
  };
  btnPesquisa_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspec);
  };
  btnPesquisa_Procedimento.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}, "Pesquisa de Procedimentos");
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) edProced.SetText(r.Valor("CD_PROCED").AsString());
  };

  // Kept for the session (the repeat values); the parameters are stored at close.
  auto fechaCadastro = OnClose;
  OnClose = [this, fechaCadastro](TForm& f, TCloseAction& Action) {
    Fechando();
    if (fechaCadastro) fechaCadastro(f, Action);
    Action = caHide;
  };
}

TfrmProducao_Diaria::~TfrmProducao_Diaria() = default;

TClientDataSet& TfrmProducao_Diaria::Cadastro() { return dmVel().cdsProd; }
const TClasse_Base& TfrmProducao_Diaria::Classe() const { return kRegistroProducao; }

TTextosCadastro TfrmProducao_Diaria::Textos() const {
  return {.Acao = "Ate_Producao_Diaria",
          .CampoChave = "NPRODUCAO",
          .CampoNome = "NPRODUCAO",
          .Layout = "PRODUCAO",
          .Relatorio = "Producao",
          .Titulo = "Relação de Lançamentos de Produção Diária",
          .Colunas = {{"NPRODUCAO", "Lancto.", 16},
                      {"DATA", "Data", 18},
                      {"PACIENTE", "Paciente", 45},
                      {"MEDICO", "Médico/Profissional", 40},
                      {"CD_PROCED", "Procedimento", 20},
                      {"PROCED", "", 40},
                      {"QTD", "Qtde.", 10},
                      {"CD_CID", "CID", 10},
                      {"CD_ESPEC", "Espec.", 10}}};
}

void TfrmProducao_Diaria::ParametrosRegistro(TClientDataSet& Cds) {
  if (TParam* p = Cds.Params.FindParam("CD_UNIDADE")) p->SetAsInteger(UnidadeAtualSessao());
}

TComandoCadastro TfrmProducao_Diaria::Pesquisa(int Unidade, const TFiltroProducao& f, TFalhaFiltro& Falha) {
  TComandoCadastro q{
      "SELECT D.*, P.NOME AS PROCED, M.NOME AS MEDICO, C.NOME AS PACIENTE, C.SEXO, C.DATANASCIMENTO, C.CPF, "
      "C.ENDERECO, C.NUMERO, C.NCARTAO, B.DESCRICAO AS BAIRRO, MN.MUNICIPIO, MN.UF, CC.USOMUN AS PRONTUARIO_FISICO, "
      "E.ESPECIFICACAO FROM PRODUCAO D "
      "LEFT JOIN CADPROCED P ON P.CD_PROCED = D.CD_PROCED "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = D.CD_MEDICO "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = D.CD_ESPEC "
      "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = D.NMATRICULA "
      "LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO "
      "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = C.CD_MUNICIPIO "
      "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = D.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_PRONTUARIO "
      "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = D.CD_UNIDADE AND F.NFICHA = D.NFICHA "
      "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = F.CD_CONVENIO "
      "WHERE (D.CD_UNIDADE = :CD_UNIDADE) AND (COALESCE(CV.TIPO_CIH, 0) = 0) ",
      {}};
  q.Params.CreateParam("UNIDADE_PRONTUARIO").SetAsInteger(Unidade);
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(Unidade);
  auto falha = [&](std::string m, TMsgDlgType icone, const char* campo) {
    Falha = {std::move(m), icone, campo};
    return TComandoCadastro{};
  };
  auto inteiro = [](const std::string& t, int64_t& n) { return InteiroNaFaixa(Trim(t), n); };
  int64_t n = 0;
  if (!Trim(f.Numero).empty()) {
    if (!inteiro(f.Numero, n)) return falha("Código inválido!", mtInformation, "edNumero");
    q.SQL += " AND (D.NPRODUCAO = :NPRODUCAO)";
    q.Params.CreateParam("NPRODUCAO").SetAsInteger(static_cast<int>(n));
  } else {
    if (f.Data1 == 0 && f.Data2 == 0) return falha("Informe o perído para pesquisa!", mtInformation, "edData1");
    if (f.Data1 == 0 || f.Data2 == 0) return falha("Data inválida!", mtError, "edData1");
    q.SQL += " AND (D.DATA BETWEEN :DATA1 AND :DATA2)";
    q.Params.CreateParam("DATA1").SetAsDate(f.Data1);
    q.Params.CreateParam("DATA2").SetAsDate(f.Data2);
    if (!Trim(f.Paciente).empty()) {
      if (!inteiro(f.Paciente, n)) return falha("Código inválido!", mtInformation, "edPaciente");
      q.SQL += " AND (D.NMATRICULA = :NMATRICULA)";
      q.Params.CreateParam("NMATRICULA").SetValue(Variant(static_cast<long long>(n)));
    }
    struct {
      const std::string& valor;
      const char* coluna;
      size_t tamanho;
    } const textos[] = {{f.Medico, "CD_MEDICO", kTamMedico},
                        {f.Especialidade, "CD_ESPEC", kTamEspecialidade},
                        {f.Procedimento, "CD_PROCED", kTamProcedimento}};
    for (auto& t : textos)
      if (!Trim(t.valor).empty()) {
        q.SQL += std::string(" AND (D.") + t.coluna + " = :" + t.coluna + ")";
        // A code longer than its column is bound null: nobody's, an empty list.
        q.Params.CreateParam(t.coluna).SetValue(CodigoNaColuna(Trim(t.valor), t.tamanho));
      }
  }
  q.SQL += " ORDER BY D.DATA, D.NPRODUCAO ";
  return q;
}

TComandoCadastro TfrmProducao_Diaria::MontaPesquisa() {
  TFiltroProducao f{edNumero.Text(), edData1.Date(), edData2.Date(), edPaciente.Text(),
                    edMedico.Text(), edEspec.Text(), edProced.Text()};
  // A professional's user sees only his own production, whatever the filter holds.
  if (const std::string proprio = Trim(uMM().Us_Usuario_medico); !proprio.empty()) f.Medico = proprio;
  TFalhaFiltro falha;
  TComandoCadastro q = Pesquisa(UnidadeAtualSessao(), f, falha);
  return ConfirmaPesquisa(std::move(q), falha);
}

std::string TfrmProducao_Diaria::SexoDoProcedimento(const std::string& s) {
  if (s == "M" || s == "F" || s == "NAO SE APLICA") return s;
  if (s == "F/M") return "A";
  return {};
}

void TfrmProducao_Diaria::AoMostrar() {
  // The form lives for the session: a direct entry left the list hidden.
  tsVisualizar.SetTabVisible(true);
  tsCadastro.SetTabVisible(true);
  tsParametros.SetTabVisible(false);
  repLista.SetTemplateOriginal(kTemplateProducao);
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  cbRepetir_Lancamento.SetChecked(Utf8Upper(d.GetPreferencia("REPETIR_ULTIMO", "FALSE")) == "TRUE");
  meProcedimento.SetText(d.GetPreferencia("PROC_PADRAO", ""));
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  somenteLeitura_ = false;
  TravaProfissional();
}

// A professional's user: his code locked in the filter and the record, and his
// production searched at once.
void TfrmProducao_Diaria::TravaProfissional() {
  const std::string proprio = Trim(uMM().Us_Usuario_medico);
  const bool trava = !proprio.empty();
  if (trava) edMedico.SetText(proprio);
  edMedico.Tag = trava ? 1 : 3;
  dbeCD_MEDICO.Tag = trava ? 1 : 0;
  btnPesquisa_Medico.Tag = trava ? 66 : 0;
  btnBusca_Medico.Tag = trava ? 66 : 0;
  if (trava && !SomenteInclusao()) btnPesquisaClick();
}

void TfrmProducao_Diaria::AposInserir() {
  TClientDataSet& p = Cadastro();
  const TRepeticaoProducao& r = Repeticao;
  auto define = [&](const char* campo, const std::string& v) {
    if (!v.empty()) p.FieldByName(campo).SetAsString(v);
  };
  define("CD_MEDICO", Trim(uMM().Us_Usuario_medico));
  p.FieldByName("DATA").SetAsDateTime(r.Data != 0 ? r.Data : Date());
  define("CD_PROCED", Trim(meProcedimento.Text()));
  if (r.NMatricula > 0) p.FieldByName("NMATRICULA").SetAsInteger(r.NMatricula);
  define("PACIENTE", r.Paciente);
  define("CD_MEDICO", r.Cd_Medico);
  define("MEDICO", r.Medico);
  define("CD_ESPEC", r.Cd_Espec);
  define("CD_PROCED", r.Cd_Proced);
  define("CD_CARATER_ATEND", r.Cd_Carater_Atend);
  define("CD_CID", r.Cd_CID);
  define("SEXO", r.Sexo);
  define("CD_SERVICO", r.Cd_Servico);
  define("CD_CLASS", r.Cd_Classificacao);
  if (r.Idade > 0) p.FieldByName("IDADE").SetAsInteger(r.Idade);
  // Direct entry: the caller's date, patient and professional.
  if (SomenteInclusao()) {
    if (!EntradaData.IsNull()) p.FieldByName("DATA").SetValue(EntradaData);
    if (!EntradaPaciente.IsNull()) p.FieldByName("NMATRICULA").SetValue(EntradaPaciente);
    if (!EntradaMedico.IsNull()) p.FieldByName("CD_MEDICO").SetValue(EntradaMedico);
  }
  btnSalvar.SetEnabled(true);
}

bool TfrmProducao_Diaria::CompetenciaFechada() {
  TClientDataSet& p = Cadastro();
  return dmVel().vBloquearCompFechada &&
         dm().Verifica_Competencia_Fechada(TextoCampo(p, "CD_UNIDADE"), p.FieldByName("DATA").AsString());
}

bool TfrmProducao_Diaria::PodeAlterar() {
  if (!Cadastro().FieldByName("NFICHA").IsNull()) {
    MensagemIcone(
        "Este lançamento está vinculado a uma ficha de atendimento e não pode ser alterado!\rSe necessário, altere pela "
        "tela \"Pós Consulta\"",
        mtInformation);
    return false;
  }
  somenteLeitura_ = CompetenciaFechada();
  if (somenteLeitura_) MensagemIcone(kFechadaAlterar, mtInformation);
  return true;
}

void TfrmProducao_Diaria::AposAlterar() {
  if (somenteLeitura_) btnSalvar.SetEnabled(false);
  dbeDATA.SetFocus();
}

bool TfrmProducao_Diaria::Exclui(std::vector<TClientDataSet*>& Gravar) {
  if (!Cadastro().FieldByName("NFICHA").IsNull()) {
    MensagemIcone(
        "Este lançamento está vinculado a uma ficha de atendimento e não pode ser excluído!\rSe necessário, excluir pela "
        "tela \"Pós Consulta\"",
        mtInformation);
    return false;
  }
  if (CompetenciaFechada()) {
    MensagemIcone(kFechadaExcluir, mtError);
    return false;
  }
  return TTelaCadastro::Exclui(Gravar);
}

std::string TfrmProducao_Diaria::PerguntaExclusao() { return "Deseja excluir o lançamento nº " + Valor("NPRODUCAO") + " ?"; }

bool TfrmProducao_Diaria::Verifica() {
  TClientDataSet& p = Cadastro();
  TField& data = p.FieldByName("DATA");
  if (data.IsNull() || DataVazia(data.AsString())) return Falha("A data do lançamento é obrigatória!", &dbeDATA);
  if (TextoCampo(p, "CD_ESPEC").empty()) return Falha("A especialidade é obrigatória!", &dbeCD_ESPEC);
  if (TextoCampo(p, "CD_PROCED").empty()) return Falha("O procedimento é obrigatório!", &dbeCD_PROCED);
  if (TextoCampo(p, "SEXO").empty()) p.FieldByName("SEXO").SetAsString("A");
  if (TField& q = p.FieldByName("QTD"); q.IsNull() || q.AsInteger() <= 0) q.SetAsInteger(1);
  if (TField& m = p.FieldByName("CD_MEDICO"); !m.IsNull() && Trim(m.AsString()).empty()) m.Clear();
  return true;
}

void TfrmProducao_Diaria::AposSalvarComSucesso() {
  TClientDataSet& p = Cadastro();
  // An empty list searches the saved record, whose number the save drew.
  if (Trim(edNumero.Text()) == "0") edNumero.SetText(Valor("NPRODUCAO"));
  TRepeticaoProducao r;
  if (cbRepetir_Lancamento.Checked() && p.Active()) {
    r.Data = p.FieldByName("DATA").IsNull() ? 0 : p.FieldByName("DATA").AsDateTime();
    r.NMatricula = p.FieldByName("NMATRICULA").IsNull() ? 0 : p.FieldByName("NMATRICULA").AsInteger();
    r.Idade = p.FieldByName("IDADE").IsNull() ? 0 : p.FieldByName("IDADE").AsInteger();
    r.Paciente = TextoCampo(p, "PACIENTE");
    r.Cd_Medico = TextoCampo(p, "CD_MEDICO");
    r.Medico = TextoCampo(p, "MEDICO");
    r.Cd_Espec = TextoCampo(p, "CD_ESPEC");
    r.Cd_Proced = TextoCampo(p, "CD_PROCED");
    r.Cd_Carater_Atend = TextoCampo(p, "CD_CARATER_ATEND");
    r.Cd_CID = TextoCampo(p, "CD_CID");
    r.Sexo = TextoCampo(p, "SEXO");
    r.Cd_Servico = TextoCampo(p, "CD_SERVICO");
    r.Cd_Classificacao = TextoCampo(p, "CD_CLASS");
  }
  Repeticao = r;
}

void TfrmProducao_Diaria::Fechando() {
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecao);
  d.SetPreferencia("REPETIR_ULTIMO", cbRepetir_Lancamento.Checked() ? "TRUE" : "FALSE", kSecao, usuario);
  d.SetPreferencia("PROC_PADRAO", Trim(meProcedimento.Text()), kSecao, usuario);
  d.GravaPreferencias();
}

void TfrmProducao_Diaria::btnParametrosClick() {
  tsCadastro.SetTabVisible(false);
  tsVisualizar.SetTabVisible(false);
  tsParametros.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsParametros);
  pnNavegar.SetVisible(false);
  ModoEdicao(*this);
  btnCancelar.SetEnabled(false);
  btnSalvar.SetEnabled(false);
  btnSair.SetEnabled(true);
}

void TfrmProducao_Diaria::btnSalvar_ParametrosClick() {
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(true);
  tsParametros.SetTabVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  ModoConsulta(*this);
  MostraNavegacao();
}

void TfrmProducao_Diaria::btnLayoutClick() {
  AbreGerenciadorLayout(*this, "PRODUCAO", "Produção Diária", repLista, repLista);
}

// A number in "Ficha" searches that record alone.
void TfrmProducao_Diaria::edNumeroClick() {
  if (Trim(edNumero.Text()).empty()) return;
  edData1.SetDate(0);
  edData2.SetDate(0);
  edPaciente.SetText("");
  if (Trim(uMM().Us_Usuario_medico).empty()) edMedico.SetText("");
  btnPesquisaClick();
}

void TfrmProducao_Diaria::dbeCD_MEDICOExit() {
  TClientDataSet& p = Cadastro();
  if (!Editando() || TextoCampo(p, "CD_MEDICO").empty()) return;
  const Variant antes = p.FieldByName("CD_ESPEC").Value();
  TdmVel& v = dmVel();
  v.cdsMedEsp.Close();
  dm().cdsGet_Data.OpenSetDataTo(
      TUnidade_prof_espec.Get_SQL(3),
      std::vector<std::pair<std::string, Variant>>{{"CD_UNIDADE", Variant(UnidadeAtualSessao())},
                                                   {"CD_MEDICO", Variant(TextoCampo(p, "CD_MEDICO"))}},
      v.cdsMedEsp);
  if (v.cdsMedEsp.RecordCount() == 1) {
    p.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  } else if (v.cdsMedEsp.RecordCount() > 1) {
    if (frmEspecialidade_Profissional().ShowModal() == mrOk)
      p.FieldByName("CD_ESPEC").SetValue(v.cdsMedEsp.FieldByName("CD_ESPEC").Value());
  } else {
    p.FieldByName("CD_ESPEC").SetValue(antes);
  }
  v.cdsMedEsp.Close();
}

void TfrmProducao_Diaria::dbeCD_PROCEDExit() {
  TClientDataSet& p = Cadastro();
  const std::string proced = TextoCampo(p, "CD_PROCED");
  if (!Editando() || proced.empty()) return;
  TClientDataSet& g = dm().cdsGet_Values;
  g.Close();
  g.SetCommandText("SELECT P.SEXO, P.VALIDA_IDADE FROM CADPROCED P WHERE P.CD_PROCED = :CD_PROCED");
  g.Params.ParamByName("CD_PROCED").SetAsString(proced);
  g.Open();
  if (!g.IsEmpty()) {
    const bool idade = Trim(g.FieldByName("VALIDA_IDADE").AsString()) == "S" || !p.FieldByName("NMATRICULA").IsNull();
    lblIdade.SetVisible(idade);
    dbeIDADE.SetVisible(idade);
    if (TextoCampo(p, "SEXO").empty())
      if (const std::string s = SexoDoProcedimento(Trim(g.FieldByName("SEXO").AsString())); !s.empty())
        p.FieldByName("SEXO").SetAsString(s);
  }
  g.Close();
}

void TfrmProducao_Diaria::dbeIDADEExit() {
  TClientDataSet& p = Cadastro();
  if (!Editando() || p.FieldByName("IDADE").IsNull()) return;
  TClientDataSet& g = dm().cdsGet_Values;
  g.Close();
  g.SetCommandText(TFaixaet.Get_SQL(3));
  g.Params.ParamByName("DE").SetAsInteger(p.FieldByName("IDADE").AsInteger());
  g.Params.ParamByName("ATE").SetAsInteger(p.FieldByName("IDADE").AsInteger());
  g.Open();
  if (g.IsEmpty()) p.FieldByName("CD_FXETA").Clear();
  else p.FieldByName("CD_FXETA").SetAsString(g.FieldByName("CD_FXETA").AsString());
  g.Close();
}

void TfrmProducao_Diaria::dbeCD_CARATER_ATENDExit() {
  TClientDataSet& p = Cadastro();
  const std::string codigo = TextoCampo(p, "CD_CARATER_ATEND");
  if (!Editando() || codigo.empty()) return;
  int64_t n = 0;
  std::string dois = TryStrToInt64(codigo, n) && n >= 0 && n < 100 ? (n < 10 ? "0" : "") + std::to_string(n) : codigo;
  TClientDataSet& g = dm().cdsGet_Values;
  g.Close();
  g.SetCommandText("SELECT DE_CARATER_ATEND FROM TU_CARATER_ATENDIMENTO WHERE CD_CARATER_ATEND = :CD");
  g.Params.ParamByName("CD").SetAsString(dois);
  g.Open();
  const bool existe = !g.IsEmpty();
  g.Close();
  if (!existe) {
    MensagemIcone("Código inválido para caráter de atendimento!", mtInformation);
    p.FieldByName("CD_CARATER_ATEND").Clear();
    dbeCD_CARATER_ATEND.SetFocus();
    return;
  }
  if (dois != codigo) p.FieldByName("CD_CARATER_ATEND").SetAsString(dois);
}

}  // namespace vel
