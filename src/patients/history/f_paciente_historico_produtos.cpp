#include "patients/history/f_paciente_historico_produtos.h"

#include <cmath>

#include "data/u_classe_base.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_itens.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmPaciente_Historico_Produtos& frmPaciente_Historico_Produtos() {
  return SessionInstance<TfrmPaciente_Historico_Produtos>();
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Historico_Produtos",
     .Bounds = {0, 0, 1000, 540},
     .Caption = ".: Histórico dos Medicamentos Retirados por Paciente"},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {8, 6, 90, 28}, .ScreenMask = "Aguarde..."},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {102, 6, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {896, 6, 90, 28}},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DATAS", .Title = "Data", .Width = 80},
    {.Field = "DISC1", .Title = "Medicamento", .Width = 220},
    {.Field = "UNID1", .Title = "Unid.", .Width = 45},
    {.Field = "QUAN2", .Title = "Quant.", .Width = 60, .Alignment = taRightJustify},
    {.Field = "LOTE", .Title = "Lote", .Width = 70},
    {.Field = "DOSE_DIARIA", .Title = "D. Diária", .Width = 60, .Alignment = taRightJustify},
    {.Field = "PROXIMA", .Title = "Liberação", .Width = 80},
    {.Field = "POSOLOGIA", .Title = "Posologia", .Width = 160},
    {.Field = "NOMEFANTASIA", .Title = "Local da Retirada", .Width = 150},
    {.Field = "USUARIO", .Title = "Usuário que registrou", .Width = 120},
    {.Field = "MEDICO", .Title = "Médico que Receitou", .Width = 150},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 150},
};

std::string TemplatePacienteHistoricoProdutos() {
  return R"({"format": "velantrio-report", "version": 1, "name": "repHistorico", "title": "Histórico de Medicamentos Retirados",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 12}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 34, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 188, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "text", "pipeline": "CabUnidade", "field": "CAB4", "x": 0, "y": 7, "width": 188, "height": 8, "font": {"size": 7}},
      {"type": "label", "text": "Histórico de Medicamentos Retirados", "x": 0, "y": 16, "width": 188, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 25, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "field": "NOME_PACIENTE", "x": 18, "y": 25, "width": 170, "height": 5},
      {"type": "line", "x": 0, "y": 32, "width": 188, "pen": {"width": 0.4}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Data", "x": 0, "y": 0.5, "width": 20, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Medicamento", "x": 21, "y": 0.5, "width": 75, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Quant.", "x": 97, "y": 0.5, "width": 15, "height": 4.5, "align": "right", "font": {"bold": true}},
      {"type": "label", "text": "Unid.", "x": 114, "y": 0.5, "width": 12, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Local", "x": 127, "y": 0.5, "width": 43, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Lote", "x": 171, "y": 0.5, "width": 17, "height": 4.5, "font": {"bold": true}}
    ]},
    "detail": {"height": 4.6, "items": [
      {"type": "text", "field": "DATAS", "format": "dd/mm/yyyy", "x": 0, "y": 0.3, "width": 20, "height": 4},
      {"type": "text", "field": "DISC1", "x": 21, "y": 0.3, "width": 60, "height": 4},
      {"type": "text", "field": "CADPRO", "x": 82, "y": 0.3, "width": 14, "height": 4},
      {"type": "text", "field": "QUAN2", "x": 97, "y": 0.3, "width": 15, "height": 4, "align": "right"},
      {"type": "text", "field": "UNID1", "x": 114, "y": 0.3, "width": 12, "height": 4},
      {"type": "text", "field": "NOMEFANTASIA", "x": 127, "y": 0.3, "width": 43, "height": 4},
      {"type": "text", "field": "LOTE", "x": 171, "y": 0.3, "width": 17, "height": 4}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 138, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";
}

}  // namespace

TfrmPaciente_Historico_Produtos::TfrmPaciente_Historico_Produtos(TComponent* owner)
    : TfrmHistorico_Paciente_Base(owner, "frmPaciente_Historico_Produtos", true) {
  ApplyLayout(*this, kLayout);
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  dbgLista.SetDataSource(&dsHistorico);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  cdsHistorico.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "PROXIMA", ftString, 10);
  };
  cdsHistorico.OnCalcFields = [](TDataSet& ds) {
    const TField& datas = ds.FieldByName("DATAS");
    const TField& dose = ds.FieldByName("DOSE_DIARIA");
    const TField& quan = ds.FieldByName("QUAN2");
    ds.FieldByName("PROXIMA").SetAsString(Proxima(datas.IsNull() ? 0 : datas.AsDateTime(),
                                                  quan.IsNull() ? 0 : quan.AsFloat(),
                                                  dose.IsNull() ? std::string() : dose.AsString()));
  };
  btnImprimir.OnClick = Handler(this, &TfrmPaciente_Historico_Produtos::btnImprimirClick);
  btnLayout.OnClick = Handler(this, &TfrmPaciente_Historico_Produtos::btnLayoutClick);
  Tdm& d = dm();
  repHistorico.AddPipeline(d.ppLista);
  repHistorico.AddPipeline(d.ppCabUni);
  repHistorico.SetTemplateOriginal(TemplatePacienteHistoricoProdutos());
}

std::string TfrmPaciente_Historico_Produtos::Proxima(TDateTime datas, double quantidade, const std::string& doseDiaria) {
  const std::string t = Trim(doseDiaria);
  double dose = 0;
  try {
    dose = t.empty() ? 0 : StrToFloat(t);
  } catch (const std::exception&) {
    dose = 0;
  }
  if (dose <= 0 || datas == 0) return "???";
  return FormatDateTime("dd/mm/yyyy", DateOf(datas) + std::floor(quantidade / dose));
}

void TfrmPaciente_Historico_Produtos::FechaResultados() { cdsHistorico.Close(); }

void TfrmPaciente_Historico_Produtos::Consulta(int nmatricula) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  cdsHistorico.Close();
  g.Close();
  g.SetCommandText(TItens.Get_SQL(3));
  g.Params.ParamByName("NMATRICULA").SetAsInteger(nmatricula);
  g.OpenSetDataTo(cdsHistorico);
  g.Close();
}

void TfrmPaciente_Historico_Produtos::btnImprimirClick() {
  if (!cdsHistorico.Active() || cdsHistorico.IsEmpty()) {
    Mensagem("Não há dados para impressão!", 2);
    return;
  }
  try {
    Tdm& d = dm();
    d.cdsLista.Close();
    d.cdsLista.SetData(cdsHistorico.Data());
    TClasse_Base::AddFields_DBPipeline(d.ppLista);
    ImprimeRelatorioOrigem(repHistorico, "LISPRODPAC", "rpt_produtos_pacientes", d.cdsLista);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor(std::string("Histórico de medicamentos, imprimir: ") + e.what());
    Mensagem("Não há nada para imprimir!", 0);
  }
}

void TfrmPaciente_Historico_Produtos::btnLayoutClick() {
  if (!cdsHistorico.Active() && Paciente() > 0) Consulta(Paciente());
  AbreGerenciadorLayout(*this, "LISPRODPAC", "Histórico de Medicamentos Retirados", repHistorico, repHistorico);
}

}  // namespace vel
