#include "esus/export/f_esus_xml_atendimento.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_procedesus.h"
#include "platform/text/format.h"

namespace vel::esus {

TfrmESUS_XML_Atendimento::TfrmESUS_XML_Atendimento(TComponent* owner, std::string_view nome, std::string_view caption,
                                                   std::string_view primeiraLinhaLog, std::string_view sigla,
                                                   std::span<const std::string_view> tipos)
    : TfrmESUS_XML_Base(owner, nome), sigla_(sigla), tipos_(tipos) {
  SetCaption(std::string(caption));
  lbTotal.SetCaption("  Fichas Encontradas");
  btnPesquisa.SetCaption("Pesquisar Atendimentos");
  for (TControl* x : std::initializer_list<TControl*>{&lbMedico, &edMedico_Atendeu, &lbFicha, &edFicha, &cbSomenteOk,
                                                      &cbSomenteNaoEnviadas})
    x->SetParent(&pnFiltro);
  lbMedico.SetBounds(248, 6, 100, 16);
  edMedico_Atendeu.SetBounds(248, 26, 70, 24);
  lbFicha.SetBounds(350, 6, 100, 16);
  edFicha.SetBounds(350, 26, 100, 24);
  cbSomenteOk.SetBounds(464, 6, 240, 20);
  cbSomenteOk.SetChecked(true);
  cbSomenteNaoEnviadas.SetBounds(464, 30, 240, 20);
  cbSomenteNaoEnviadas.SetChecked(true);
  dbgLista.AddColumn("NFICHA", "Ficha", 80);
  dbgLista.AddColumn("CD_TIPOFICHA", "Tipo", 50);
  dbgLista.AddColumn("DATA", "Data", 90);
  dbgLista.AddColumn("NOME", "Paciente", 240);
  dbgLista.AddColumn("FLG_ESUS", "OK", 40);
  dbgLista.AddColumn("MEDICO", "Profissional", 200);
  dbgLista.AddColumn("INE", "INE", 90);
  dbgLista.AddColumn("DATA1", "Ult. Envio", 90);
  dbgLista.AddColumn("HORA1", "...", 70);
  mmLog.SetLines({std::string(primeiraLinhaLog)});
}

TfrmESUS_XML_Atendimento::~TfrmESUS_XML_Atendimento() = default;

void TfrmESUS_XML_Atendimento::AplicaFiltros() {
  edMedico_Atendeu.SetText(Filtros.Profissional);
  cbSomenteNaoEnviadas.SetChecked(Filtros.SomenteNaoEnviadas);
  // The hub only ticks the box; otherwise it keeps its own default (ticked).
  if (Filtros.SomenteCompletas) cbSomenteOk.SetChecked(true);
}

void TfrmESUS_XML_Atendimento::Pesquisa() {
  if (DataVazia(DateToStr(edDataInicial.Date())) || DataVazia(DateToStr(edDataFinal.Date()))) {
    Mensagem("Informe o período para pesquisa!", 2);
    if (edDataInicial.Visible()) edDataInicial.SetFocus();
    return;
  }
  cdsLista.Close();
  TFiltrosPesquisaAtendimentoESUS f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Medico = edMedico_Atendeu.Text();
  f.Ficha = edFicha.Text();
  f.SomenteOk = cbSomenteOk.Checked();
  f.SomenteNaoEnviadas = cbSomenteNaoEnviadas.Checked();
  if (const TMembroESUS* m = Tipo().Membro) f.ParHistorico = m->ParHistorico;
  const TMascaraESUS mascara{*this, "Aguarde..."};
  ConsultaLista(f);
  lbTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Ficha(s) de Atendimento Encontrada(s)");
  if (dbgLista.Visible()) dbgLista.SetFocus();
}

void TfrmESUS_XML_Atendimento::ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) {
  PesquisaAtendimentosESUS(f, tipos_, cdsLista, ColunasCalculadas());
}

std::string TfrmESUS_XML_Atendimento::Identificacao() {
  return "ficha " + cdsLista.FieldByName("NFICHA").AsString() + " (" +
         AnsiUpperCase(Trim(cdsLista.FieldByName("NOME").AsString())) + ")";
}

std::string TfrmESUS_XML_Atendimento::UUID() {
  TClientDataSet& ua = dm().cdsUA;
  return UuidAtendimentoESUS(ua.FieldByName("CNES").AsInteger(), cdsLista.FieldByName("NFICHA").AsInteger(),
                             ua.FieldByName("CD_UNIDADE").AsInteger(), sigla_);
}

std::string TfrmESUS_XML_Atendimento::INE() {
  TField& ine = cdsLista.FieldByName("INE");
  return ine.IsNull() ? std::string() : ine.AsString();
}

TUnidadeAtendimentoESUS TfrmESUS_XML_Atendimento::Unidade() {
  TClientDataSet& ua = dm().cdsUA;
  return {ua.FieldByName("CNES").AsInteger(), ua.FieldByName("CD_UNIDADE").AsInteger(),
          ua.FieldByName("CD_MUNICIPIO").AsString()};
}

TLinhaAtendimentoESUS LinhaDataSetESUS(TDataSet& d) {
  return {[&d](std::string_view c) {
            TField& f = d.FieldByName(std::string(c));
            return f.IsNull() ? std::string() : f.AsString();
          },
          [&d](std::string_view c) {
            TField& f = d.FieldByName(std::string(c));
            return f.IsNull() ? TDateTime(0) : f.AsDateTime();
          },
          [&d](std::string_view c) {
            TField& f = d.FieldByName(std::string(c));
            return f.IsNull() ? 0.0 : f.AsFloat();
          }};
}

TLinhaAtendimentoESUS TfrmESUS_XML_Atendimento::Linha() { return LinhaDataSetESUS(cdsLista); }

void TfrmESUS_XML_Atendimento::LeProcedimentos() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TProcedesus.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(cdsLista.FieldByName("NFICHA").Value());
  d.cdsGet_Data.OpenSetDataTo(cdsLisProc);
}

}  // namespace vel::esus
