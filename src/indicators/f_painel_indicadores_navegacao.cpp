// Opening an encounter sheet from an indicator's detail: the checks of the row (a
// sheet there, of the working unit, not exported or confirmed) before the e-SUS
// attendance form opens it for editing; afterwards the patient's row is evaluated
// again with the indicator's own counts, read for that patient alone.
#include <string>
#include <utility>
#include <vector>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "esus/export/u_editores_esus.h"
#include "frame/u_dm.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/f_painel_indicadores_motivo.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"

namespace vel {

bool TfrmESUS_Painel_Indicadores::AbreFichaAtendimento(TDBGrid& Grade) {
  TDataSet* ds = Grade.DataSource() ? Grade.DataSource()->DataSet() : nullptr;
  if (!ds || !ds->Active() || ds->IsEmpty()) {
    Mensagem("Primeiro localize a ficha de atendimento!", 2);
    return false;
  }
  Tdm& d = dm();
  const bool daUnidade = d.cdsUA.Active() && !d.cdsUA.IsEmpty() &&
                         ds->FieldByName("CD_UNIDADE").AsString() == d.cdsUA.FieldByName("CD_UNIDADE").AsString();
  if (!daUnidade) {
    Mensagem("Este atendimento pertence a outra unidade!", 2);
    return false;
  }
  TField* exportada = ds->FindField("DATA1");
  if (exportada && DataPreenchida(exportada->AsString()) &&
      MensagemConfirmacao("Esta ficha já foi exportada para o ESUS e a sua alteração NÃO deve atualizar a ficha "
                          "importada no mesmo!\r\rConsidere lançar uma nova ficha com as alterações.\r\rDeseja "
                          "visualizar/alterar mesmo assim?",
                          mtConfirmation, mbYesNo) != mrYes)
    return false;
  return esus::AbreEditorESUS(esus::TEditorESUS::Atendimento, ds->FieldByName("CD_UNIDADE").Value(),
                              ds->FieldByName("NFICHA").Value());
}

namespace {

// The count statements each pregnancy indicator evaluates with: part of the
// numerator statement and the column it counts.
struct TContagemIndicador {
  int Parte;
  const char* Coluna;
};
struct TContagensIndicador {
  TContagemIndicador Lista1, Lista2;
};
constexpr TContagensIndicador kContagens[] = {{{1, "QTD_ATE_20"}, {2, "QTD_CONSULTAS"}},
                                              {{1, "QTD_AVALIADOS"}, {2, "QTD_TESTADOS"}},
                                              {{0, "QTD_ODONTOLOGICAS"}, {-1, nullptr}}};

}  // namespace

const std::vector<std::string>& TfrmESUS_Painel_Indicadores::ColunasAvaliacao(int n) {
  // Her registration, her territory and last attendance, the verdict and its advice.
  static const std::vector<std::string> kComuns = {
      "NMATRICULA",    "MICROAREA",  "ESUS_DT_ENVIO", "CD_UNIDADE",    "NM_UNIDADE",          "CD_AGENTE",
      "NM_AGENTE",     "INE_AGENTE", "CD_UNIDADE_FA", "NM_UNIDADE_FA", "CD_MEDICO_FA",        "NM_MEDICO_FA",
      "INE_MEDICO_FA", "QTD_CONTAR", "FLG_OK",        "DE_PLANO",      "DE_PLANO_DENOMINADOR"};
  static const std::vector<std::vector<std::string>> kProprias = {
      {"DUM", "INE_PREDOMINANTE", "QTD_ANTES_20", "QTD_CONSULTAS"},
      {"DUM", "INE_PREDOMINANTE", "QTD_SIFILIS", "QTD_HIV"},
      {"DUM", "INE_PREDOMINANTE", "QTD_ODONTOLOGICAS", "CD_UNIDADE_FO", "NM_UNIDADE_FO"},
      {"QTD_CITOPATOLOGICOS"},
      {"FLG_3D_PENTA", "FLG_3D_POLIO", "FLG_3D_HEXA", "FLG_3D_ACE", "FLG_3D_HB"},
      {"QTD_AFERICOES_SEMESTRE2", "QTD_CONSULTAS"},
      {"QTD_SOLICITACOES", "QTD_CONSULTAS"}};
  static const std::vector<std::vector<std::string>> kTodas = [] {
    std::vector<std::vector<std::string>> r;
    for (const auto& p : kProprias) {
      r.push_back(kComuns);
      r.back().insert(r.back().end(), p.begin(), p.end());
    }
    return r;
  }();
  static const std::vector<std::string> kNenhuma;
  return n >= 1 && n <= 7 ? kTodas[n - 1] : kNenhuma;
}

bool TfrmESUS_Painel_Indicadores::AvaliaNoResultado(int n) {
  TClientDataSet* m = dmInd().Mestre(n);
  if (!m || !m->Active()) return false;
  for (const std::string& c : ColunasAvaliacao(n))
    if (!m->FindField(c)) return false;
  return true;
}

void TfrmESUS_Painel_Indicadores::RecalculaPaciente(int n) {
  TdmInd& d = dmInd();
  TClientDataSet& m = *d.Mestre(n);
  if (!m.Active() || m.IsEmpty()) return;
  // A result stored by an older version may lack what the evaluation writes or reads:
  // the indicator is computed again, the edited sheet with it.
  if (!AvaliaNoResultado(n)) {
    Listas->Recalcular(n);
    return;
  }
  if (n > 3) {
    if (RecalculaOutroIndicador) RecalculaOutroIndicador(n, m);
    return;
  }
  // The work lists open now may be another indicator's: this one's counts are read
  // again, bound to the patient, into lists of its own.
  const std::string matricula = m.FieldByName("NMATRICULA").AsString();
  const bool exp = chSomenteExportados.Checked();
  const TContagensIndicador& k = kContagens[n - 1];
  TClientDataSet lista(nullptr, "cdsRecalculo");
  TContagens l1, l2;
  AbreLista(lista, TIndicadores::Numerador(n, d.Ano, k.Lista1.Parte, matricula, d.DataDe, d.DataAte, d.DataDesde, exp));
  l1 = LeContagens(lista, k.Lista1.Coluna);
  if (k.Lista2.Coluna) {
    AbreLista(lista, TIndicadores::Numerador(n, d.Ano, k.Lista2.Parte, matricula, d.DataDe, d.DataAte, d.DataDesde, exp));
    l2 = LeContagens(lista, k.Lista2.Coluna);
  }
  // Her last attendance, teams and dental units as her sheets hold them now: the lists
  // of a computation were read before the edit, a stored result comes without them.
  AbreLista(lista, TIndicadores::Filtro(1, d.Ano, d.DataDe, d.DataAte, d.DataDesde, matricula));
  std::unordered_map<int64_t, TAtendimento> ultimo = LeUltimos(lista), odonto;
  AbreLista(lista, TIndicadores::Filtro(2, d.Ano, d.DataDe, d.DataAte, d.DataDesde, matricula));
  std::unordered_map<int64_t, std::string> equipes = LeEquipes(lista);
  if (n == 3) {
    AbreLista(lista, TIndicadores::Filtro(3, d.Ano, d.DataDe, d.DataAte, d.DataDesde, matricula));
    odonto = LeOdonto(lista);
  }
  lista.Close();
  auto troca = [&] {
    std::swap(lista1_, l1);
    std::swap(lista2_, l2);
    std::swap(ultimo_, ultimo);
    std::swap(inePredominante_, equipes);
    if (n == 3) std::swap(odonto_, odonto);
  };
  troca();
  try {
    if (n == 1) I1_AvaliaPaciente(m);
    else if (n == 2) I2_AvaliaPaciente(m);
    else I3_AvaliaPaciente(m);
  } catch (...) {
    troca();
    throw;
  }
  troca();
}

void TfrmESUS_Painel_Indicadores::DetalheDblClick(int n) {
  if (!AbreFichaAtendimento(Aba(n).dbgDetalhe)) return;
  Alterado(n) = true;
  TdmInd& d = dmInd();
  TClientDataSet& m = *d.Mestre(n);
  if (!m.Active() || m.IsEmpty()) return;
  RecalculaPaciente(n);
  MostraResultado(n);
  void (TdmInd::*atualiza[])() = {&TdmInd::I1_AtualizaDetalhe, &TdmInd::I2_AtualizaDetalhe, &TdmInd::I3_AtualizaDetalhe,
                                  &TdmInd::I4_AtualizaDetalhe, &TdmInd::I5_AtualizaDetalhe, &TdmInd::I6_AtualizaDetalhe,
                                  &TdmInd::I7_AtualizaDetalhe};
  (d.*atualiza[n - 1])();
}

void TfrmESUS_Painel_Indicadores::MestreDblClick(int n) {
  if (n != 6 && n != 7) return;
  TdmInd& d = dmInd();
  TClientDataSet& m = *d.Mestre(n);
  if (!m.Active() || m.IsEmpty()) return;
  Comando = TIndicadores::Motivo(n, d.Ano, m.FieldByName("NMATRICULA").AsString(), d.DataDe, d.DataAte, d.DataDesde3);
  TfrmIndicadores_Motivo& f = frmIndicadores_Motivo();
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(Comando);
  g.OpenSetDataTo(n == 6 ? f.cdsI6 : f.cdsI7);
  f.tsI6.SetTabVisible(n == 6);
  f.tsI7.SetTabVisible(n == 7);
  f.pgcIndicador.SetActivePage(n == 6 ? &f.tsI6 : &f.tsI7);
  f.ShowModal();
}

}  // namespace vel
