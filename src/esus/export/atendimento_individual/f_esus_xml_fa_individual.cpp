#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "esus/export/atendimento_individual/u_mapeamento_fai.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_procedesus.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Individual& frmESUS_XML_FA_Individual() { return SessionInstance<TfrmESUS_XML_FA_Individual>(); }

void RegistraExportadorAtendimentoIndividualESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Individual", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Individual(); });
}

TfrmESUS_XML_FA_Individual::TfrmESUS_XML_FA_Individual(TComponent* owner)
    : TfrmESUS_XML_Base(owner, "frmESUS_XML_FA_Individual") {
  SetCaption(".: Exportação das \"Fichas de Atendimento Individual\" para o ESUS em XML");
  lbTotal.SetCaption("  Fichas Encontradas");
  btnPesquisa.SetCaption("Pesquisar Atendimentos");
  for (TControl* x : std::initializer_list<TControl*>{&lbMedico, &edMedico_Atendeu, &lbFicha, &edFicha, &cbSomenteOk,
                                                      &cbSomenteNaoEnviadas})
    x->SetParent(&pnFiltro);
  lbMedico.SetBounds(248, 6, 100, 16);
  edMedico_Atendeu.SetBounds(248, 26, 90, 24);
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
  mmLog.SetLines({"Log da exportação..."});
}

TfrmESUS_XML_FA_Individual::~TfrmESUS_XML_FA_Individual() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Individual::Tipo() const {
  static const TTipoExportacaoESUS t{&dadotransporte_FAI(),
                                     4,
                                     5,
                                     6,
                                     4,
                                     " - FAI",
                                     "_ATENDIMENTO_INDIVIDUAL.zip",
                                     "Nenhuma ficha encontrada de acordo com os filtros informados...",
                                     "Erro ao compactar o lote ",
                                     "",
                                     true};
  return t;
}

void TfrmESUS_XML_FA_Individual::AplicaFiltros() {
  edMedico_Atendeu.SetText(Filtros.Profissional);
  cbSomenteNaoEnviadas.SetChecked(Filtros.SomenteNaoEnviadas);
  // The hub only ticks the box; otherwise it keeps its own default (ticked).
  if (Filtros.SomenteCompletas) cbSomenteOk.SetChecked(true);
}

void TfrmESUS_XML_FA_Individual::Pesquisa() {
  if (DataVazia(DateToStr(edDataInicial.Date())) || DataVazia(DateToStr(edDataFinal.Date()))) {
    Mensagem("Informe o período para pesquisa!", 2);
    if (edDataInicial.Visible()) edDataInicial.SetFocus();
    return;
  }
  cdsLista.Close();
  TFiltrosPesquisaFAI f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Medico = edMedico_Atendeu.Text();
  f.Ficha = edFicha.Text();
  f.SomenteOk = cbSomenteOk.Checked();
  f.SomenteNaoEnviadas = cbSomenteNaoEnviadas.Checked();
  MostraProgresso(this, true, "Aguarde...", 0, 0);
  struct Mascara {
    TfrmESUS_XML_FA_Individual& f;
    ~Mascara() { MostraProgresso(&f, false, "", 0, 0); }
  } mascara{*this};
  PesquisaFAI(f, cdsLista);
  lbTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Ficha(s) de Atendimento Encontrada(s)");
  if (dbgLista.Visible()) dbgLista.SetFocus();
}

std::string TfrmESUS_XML_FA_Individual::Identificacao() {
  return "ficha " + cdsLista.FieldByName("NFICHA").AsString() + " (" +
         AnsiUpperCase(Trim(cdsLista.FieldByName("NOME").AsString())) + ")";
}

std::string TfrmESUS_XML_FA_Individual::UUID() {
  TClientDataSet& ua = dm().cdsUA;
  return UuidFAI(ua.FieldByName("CNES").AsInteger(), cdsLista.FieldByName("NFICHA").AsInteger(),
                 ua.FieldByName("CD_UNIDADE").AsInteger());
}

std::string TfrmESUS_XML_FA_Individual::INE() {
  TField& ine = cdsLista.FieldByName("INE");
  return ine.IsNull() ? std::string() : ine.AsString();
}

void TfrmESUS_XML_FA_Individual::Registro(TNoESUS envelope) {
  TClientDataSet& ua = dm().cdsUA;
  const TUnidadeFAI unidade{ua.FieldByName("CNES").AsInteger(), ua.FieldByName("CD_UNIDADE").AsInteger(),
                            ua.FieldByName("CD_MUNICIPIO").AsString()};
  // The sheet's e-SUS procedures, sent as exams.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TProcedesus.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Variant(unidade.Unidade));
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(cdsLista.FieldByName("NFICHA").Value());
  d.cdsGet_Data.OpenSetDataTo(cdsLisProc);
  std::vector<TProcedimentoFAI> procedimentos;
  for (cdsLisProc.First(); !cdsLisProc.Eof(); cdsLisProc.Next())
    procedimentos.push_back({cdsLisProc.FieldByName("CD_PROCED").AsString(),
                             cdsLisProc.FieldByName("FLG_SOLICITADO").AsString() == "S",
                             cdsLisProc.FieldByName("FLG_AVALIADO").AsString() == "S"});
  const TLinhaFAI linha{[this](std::string_view c) {
                          TField& f = cdsLista.FieldByName(std::string(c));
                          return f.IsNull() ? std::string() : f.AsString();
                        },
                        [this](std::string_view c) {
                          TField& f = cdsLista.FieldByName(std::string(c));
                          return f.IsNull() ? TDateTime(0) : f.AsDateTime();
                        },
                        [this](std::string_view c) {
                          TField& f = cdsLista.FieldByName(std::string(c));
                          return f.IsNull() ? 0.0 : f.AsFloat();
                        }};
  PreencheAtendimentoIndividual(envelope, linha, unidade, PrefereCPF, procedimentos);
}

}  // namespace vel::esus
