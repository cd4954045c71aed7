#include "indicators/u_dm_indicadores.h"

#include <vector>

#include "data/u_classe_base.h"
#include "frame/u_dm.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_cores_indicadores.h"
#include "indicators/u_definicoes_listas.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/panel.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

std::string Dia(int ano, int mes, int dia) { return DateToStr(EncodeDate(ano, mes, dia)); }

}  // namespace

TPeriodoIndicador PeriodoIndicador(int Quadrimestre, int Ano) {
  switch (Quadrimestre) {
    case 1:
      return {Dia(Ano, 1, 1),     Dia(Ano, 4, 30),      Dia(Ano - 1, 5, 1),
              Dia(Ano - 3, 5, 1), Dia(Ano - 1, 10, 31), Dia(Ano - 1, 11, 1)};
    case 2:
      return {Dia(Ano, 5, 1), Dia(Ano, 8, 31), Dia(Ano - 1, 9, 1), Dia(Ano - 3, 9, 1), Dia(Ano, 2, DaysInMonth(Ano, 2)),
              Dia(Ano, 3, 1)};
    case 3: return {Dia(Ano, 9, 1), Dia(Ano, 12, 31), Dia(Ano, 1, 1), Dia(Ano - 2, 1, 1), Dia(Ano, 6, 30), Dia(Ano, 7, 1)};
    default: return {};
  }
}

TdmInd& dmInd() { return SessionInstance<TdmInd>(); }

TdmInd::TdmInd(TComponent* owner) : TDataModule(owner, "dmInd") {
  static constexpr const char* kDenominadores[] = {"SUM(QTD_GESTANTES)", "SUM(QTD_GESTANTES)", "SUM(QTD_GESTANTES)",
                                                   "SUM(QTD_MULHERES)",  "SUM(QTD_CRIANCAS)",  "SUM(QTD_HIPERTENSOS)",
                                                   "SUM(QTD_DIABETICOS)"};
  for (int n = 1; n <= 7; ++n) LigaIndicador(n, kDenominadores[n - 1]);
  TReport* relatorios[] = {&repI1, &repI2, &repI3, &repI4, &repI5, &repI6, &repI7};
  report::DataSetPipeline* pipelines[] = {&ppI1, &ppI2, &ppI3, &ppI4, &ppI5, &ppI6, &ppI7};
  for (int i = 0; i < 7; ++i) {
    relatorios[i]->AddPipeline(*pipelines[i]);
    relatorios[i]->AddPipeline(dm().ppCabMun);
    relatorios[i]->SetTemplateOriginal(ModeloIndicador(i + 1));
  }
}

TdmInd::~TdmInd() = default;

TClientDataSet* TdmInd::Mestre(int Indicador) {
  TClientDataSet* m[] = {&cdsI1, &cdsI2, &cdsI3, &cdsI4, &cdsI5, &cdsI6, &cdsI7};
  return Indicador >= 1 && Indicador <= 7 ? m[Indicador - 1] : nullptr;
}

TClientDataSet* TdmInd::Detalhe(int Indicador) {
  TClientDataSet* d[] = {&cdsI1_Detalhe, &cdsI2_Detalhe, &cdsI3_Detalhe, &cdsI4_Detalhe,
                         &cdsI5_Detalhe, &cdsI6_Detalhe, &cdsI7_Detalhe};
  return Indicador >= 1 && Indicador <= 7 ? d[Indicador - 1] : nullptr;
}

void TdmInd::LigaIndicador(int n, const char* Denominador) {
  TDataSource* fontes[] = {&dsI1, &dsI2, &dsI3, &dsI4, &dsI5, &dsI6, &dsI7};
  TDataSource* fontesDet[] = {&dsI1_Detalhe, &dsI2_Detalhe, &dsI3_Detalhe, &dsI4_Detalhe,
                              &dsI5_Detalhe, &dsI6_Detalhe, &dsI7_Detalhe};
  TClientDataSet& m = *Mestre(n);
  TClientDataSet& d = *Detalhe(n);
  fontes[n - 1]->SetDataSet(&m);
  fontesDet[n - 1]->SetDataSet(&d);
  m.SetIndexFieldNames("NOME");
  std::string denominador = Denominador;
  m.BeforeOpen = [denominador](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    auto& c = static_cast<TClientDataSet&>(ds);
    TClasse_Base::AddFieldsAggregates(c, "NUMERADOR", "SUM(QTD_CONTAR)", "0", false, 0);
    TClasse_Base::AddFieldsAggregates(c, "DENOMINADOR", denominador, "0", false, 0);
  };
  // A closed master forgets the columns of the result it held: the next one (a stored
  // result of an older computation, one with more columns) opens with its own, and
  // the grid shows empty what it lacks. Only the totals stay.
  m.AfterClose = [](TDataSet& ds) {
    std::vector<TField*> dados;
    for (TField* f : ds.Fields())
      if (f->FieldKind() == fkData) dados.push_back(f);
    for (TField* f : dados) ds.DestroyField(*f);
    ds.FieldDefs.clear();
  };
  m.AfterScroll = [this, n](TDataSet& ds) {
    if (!ds.Active() || ds.IsEmpty()) return;
    AtualizaDetalhe(n);
    if (Detalhe(n)->Active()) Atualiza_PainelReg(n);
  };
  d.AfterScroll = [this, n](TDataSet&) { Atualiza_PainelReg(n); };
}

void TdmInd::DefinePeriodo(int Quadrimestre, int AnoPeriodo) {
  TPeriodoIndicador p = PeriodoIndicador(Quadrimestre, AnoPeriodo);
  Ano = AnoPeriodo;
  DataDe = p.DataDe;
  DataAte = p.DataAte;
  DataDesde = p.DataDesde;
  DataDesde3 = p.DataDesde3;
  Semestre1 = p.Semestre1;
  Semestre2 = p.Semestre2;
  // The early-consultation limit of the first indicator's detail colours.
  Semanas = SemanasIndicador(AnoPeriodo);
}

void TdmInd::AtualizaDetalhe(int n) {
  TClientDataSet& m = *Mestre(n);
  std::string matricula = m.FieldByName("NMATRICULA").AsString();
  std::string desde = DataDesde;
  if (n == 4) desde = DataDesde3;
  if ((n == 6 || n == 7) && Ano != 2021) desde = Semestre2;
  comando = TIndicadores::Detalhe(n, Ano, matricula, DataDe, DataAte, desde);
  if (comando.empty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(comando);
  d.cdsGet_Data.OpenSetDataTo(*Detalhe(n));
}

void TdmInd::Atualiza_PainelReg(int n) {
  TClientDataSet* m = Mestre(n);
  if (!m) return;
  auto contador = [](TClientDataSet& ds) {
    return "   " + std::to_string(ds.RecNo()) + "/" + std::to_string(ds.RecordCount());
  };
  if (pnReg_Org) pnReg_Org->SetCaption(contador(*m));
  if (pnReg_Org_Det) pnReg_Org_Det->SetCaption(contador(*Detalhe(n)));
}

}  // namespace vel
