// The computation of the pregnancy indicators on the panel: the population, the
// count lists read once each, the walk over the rows with its progress pushed to the
// browser, the territory and team links that feed the filter lists, the copy into
// the master, the stored result and the tile.
#include <exception>

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

// Text that does not parse as a 64-bit number gives 0 instead of an error, so a result of 0 can
// also mean that there was no usable code.
int64_t Codigo(const std::string& texto) {
  int64_t v = 0;
  return TryStrToInt64(SomenteNumeros(texto), v) ? v : 0;
}

// The text, not the number, decides whether the field is null: blank text clears it, while a text
// of "0" stores 0. The dataset must already be in edit state.
void GravaCodigo(TField& f, const std::string& texto, int64_t codigo) {
  if (Trim(texto).empty()) f.Clear();
  else f.SetAsLargeInt(codigo);
}

// The comparison is by exact text and ignores the item's value, so two units with the same name
// and different codes share one item, which keeps the code that came first.
bool TemItem(const TComboBox& c, const std::string& item) {
  for (const std::string& i : c.Items())
    if (i == item) return true;
  return false;
}

// Adds the item to the lists of indicators 1 to 3 when the first one lacks it.
void AdicionaNasListas(const std::vector<TComboBox*>& listas, const std::string& item, int64_t valor) {
  // One lookup stands for all the lists, so they have to be filled together. An item put in a
  // later list alone would be added there a second time, and one put in the first list alone would
  // never reach the others.
  if (listas.empty() || TemItem(*listas.front(), item)) return;
  for (TComboBox* c : listas) c->AddItem(item, valor);
}

}  // namespace

// Sets a new range as well as the position, and flushes on each call. The range stays in force for
// the Passo calls that follow, which measure their step against it.
void TfrmESUS_Painel_Indicadores::Progresso(const std::string& Texto, int Posicao, int Maximo) {
  pbProcesso.SetMax(Maximo);
  pbProcesso.SetPosition(Posicao);
  lblProgresso.SetCaption(Texto);
  Session::Current().FlushNow();
}

// The bar follows the rows; the browser is told about every step of a fiftieth.
void TfrmESUS_Painel_Indicadores::Passo(int Posicao) {
  pbProcesso.SetPosition(Posicao);
  // With 1000 rows the step is 20, which makes about fifty flushes. With 30 rows the division
  // gives 0, and the floor of 1 makes each row flush and keeps the modulo below from dividing by
  // zero.
  const int passo = std::max(1, pbProcesso.Max() / 50);
  // The final position flushes even when it is no multiple of the step: with a maximum of 1019 the
  // step is 20, and 1019 is still sent.
  if (Posicao % passo == 0 || Posicao == pbProcesso.Max()) Session::Current().FlushNow();
}

// Runs the query through the shared cdsGet_Data, so a caller must not be in the middle of reading
// that dataset. Destino is closed first: if the query fails, it does not go on showing the rows of
// an earlier one. Comando keeps the last SQL text.
void TfrmESUS_Painel_Indicadores::AbreLista(TClientDataSet& Destino, const std::string& Sql) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  Destino.Close();
  g.Close();
  Comando = Sql;
  g.SetCommandText(Comando);
  g.OpenSetDataTo(Destino);
}

// Computes indicator n afresh even when its master is already open, then stores, filters and shows
// it. For indicators 2 to 7 an exception leaves at once, so the steps after the computation are
// skipped and the stored result is not replaced.
void TfrmESUS_Painel_Indicadores::CalculaIndicador(int n) {
  if (n < 1 || n > 7) return;
  Inicio = Now();
  try {
    // A failure to write the log entry is swallowed, so it cannot stop the computation.
    dm().Log_Mensagem(uMM().US_LOGIN, "ATUALIZOU O INDICADOR " + std::to_string(n) + " DO PREVINE BRASIL");
  } catch (const std::exception&) {
  }
  if (n == 1) {
    // This indicator tells its own failure and still stores and shows what it holds.
    try {
      ProcessaIndicador1();
    } catch (const EAbort&) {
      // An abort is passed on and skips the storing and showing below. Its handler stands before
      // the general one so that it does not end as a warning message.
      throw;
    } catch (const std::exception& e) {
      // After the warning control goes on below with the master as it stands, which may be closed;
      // MostraResultado copes with that.
      MensagemIcone("ERRO = " + std::string(e.what()), mtWarning);
    }
  } else {
    // The table is indexed by n itself. Slots 0 and 1 are null and are not reached, because of the
    // range check at the top and the separate branch for indicator 1. A further indicator needs
    // both a slot here and a wider range check.
    static constexpr void (TfrmESUS_Painel_Indicadores::*kProcessa[])() = {nullptr,
                                                                           nullptr,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador2,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador3,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador4,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador5,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador6,
                                                                           &TfrmESUS_Painel_Indicadores::ProcessaIndicador7};
    (this->*kProcessa[n])();
  }
  Fim = Now();
  // The rows are in the master by now, copied by RecarregaIndicador at the end of each
  // computation. CarregaUltimaPrevia reads the result back under the same name, "I" and the
  // number, so both must build it alike.
  GravaCache(NomeArquivoCache("I" + std::to_string(n)), *dmInd().Mestre(n));
  Listas->CarregaFiltros(n);
  MostraResultado(n);
  Aba(n).ts.SetTabVisible(true);
  pgcDetalhes.SetActivePage(&Aba(n).ts);
}

// An open master is shown as it is, whether it was computed or loaded from the stored result; a
// computation starts here only when it is closed.
void TfrmESUS_Painel_Indicadores::pnlClick(int n) {
  TClientDataSet* m = dmInd().Mestre(n);
  if (!m) return;
  Session::Current().FlushNow();
  Inicio = Now();
  // CalculaIndicador sets Inicio again, so the click's own start is kept apart. A click at
  // 10:00:00 that ends at 10:02:00 shows 00:02:00, whatever Inicio holds by then.
  const TDateTime inicio = Inicio;
  lblIntervalo.SetCaption(FormatDateTime("hh:nn:ss", inicio));
  if (!m->Active()) {
    MostraCarregando();
    Session::Current().FlushNow();
    CalculaIndicador(n);
  }
  // Indicators 4 to 7 leave their last attendances and population parts in the
  // lists of indicators 1 to 3, which load their own again.
  if (n > 3) {
    // CarregaFiltrosGestantes reuses these two lists whenever it finds them open. Left open here,
    // they would be read as the pregnant women's last encounters and teams.
    dmInd().cdsAux.Close();
    dmInd().cdsUltAtend.Close();
  }
  // The master can still be closed here, since a failure of indicator 1 does not leave
  // CalculaIndicador as an exception. The panel tab is then not hidden and no elapsed time is
  // written.
  if (!m->Active()) return;
  tsPainel.SetTabVisible(false);
  Aba(n).ts.SetTabVisible(true);
  pgcDetalhes.SetActivePage(&Aba(n).ts);
  Fim = Now();
  lblIntervalo.SetCaption("I" + std::to_string(n) + ": " + FormatDateTime("hh:nn:ss", Fim - inicio));
}

// The common path of indicators 1 to 3: population into cdsIndicador, counts into the maps, one
// evaluation per row, copy into the master. Carrega must run before the walk, because the Avalia
// methods query nothing themselves and read only those maps.
void TfrmESUS_Painel_Indicadores::ProcessaGestantes(int n, const std::string& Inicio,
                                                    void (TfrmESUS_Painel_Indicadores::*Carrega)(),
                                                    void (TfrmESUS_Painel_Indicadores::*Avalia)(TDataSet&),
                                                    const std::string& Verifica) {
  MostraCarregando();
  lblIndicador.SetCaption(Aba(n).pnTitulo.Caption());
  Progresso(Inicio, 2, 10);
  CarregaGestantes();
  (this->*Carrega)();
  AvaliaPopulacao(Avalia, Verifica);
  RecarregaIndicador(*dmInd().Mestre(n), *dmInd().Detalhe(n));
  // With an empty population the walk makes no step and the bar stands at 0 of 1; this call is
  // what fills it.
  Passo(pbProcesso.Max());
}

void TfrmESUS_Painel_Indicadores::ProcessaIndicador1() {
  ProcessaGestantes(1, "Aguarde! Identificando as gestantes...", &TfrmESUS_Painel_Indicadores::I1_CarregaNumeradores,
                    &TfrmESUS_Painel_Indicadores::I1_AvaliaPaciente, "Verificando as consultas pré natal realizadas...");
}

void TfrmESUS_Painel_Indicadores::ProcessaIndicador2() {
  Session::Current().FlushNow();
  ProcessaGestantes(2, "Aguarde!, Identificando as gestantes...", &TfrmESUS_Painel_Indicadores::I2_CarregaNumeradores,
                    &TfrmESUS_Painel_Indicadores::I2_AvaliaPaciente, "Verificando exames de Sífilis e HIV realizados...");
}

void TfrmESUS_Painel_Indicadores::ProcessaIndicador3() {
  ProcessaGestantes(3, "Aguarde! Identificando as gestantes...", &TfrmESUS_Painel_Indicadores::I3_CarregaNumeradores,
                    &TfrmESUS_Painel_Indicadores::I3_AvaliaPaciente, "Verificando consultas odontológicas realizadas...");
}

// The counts are loaded before the walk; the rows are walked with the bar.
void TfrmESUS_Painel_Indicadores::AvaliaPopulacao(void (TfrmESUS_Painel_Indicadores::*Avalia)(TDataSet&),
                                                  const std::string& Texto) {
  TClientDataSet& c = dmInd().cdsIndicador;
  Progresso(Texto, 0, std::max(1, c.RecordCount()));
  // The controls are switched on again on both ways out, or the grid would stay frozen after a
  // failed row. Avalia must post the row it gets and leave the cursor on it, since Next goes on
  // from there.
  c.DisableControls();
  try {
    int i = 0;
    for (c.First(); !c.Eof(); c.Next()) {
      (this->*Avalia)(c);
      Passo(++i);
    }
  } catch (...) {
    c.EnableControls();
    throw;
  }
  c.EnableControls();
}

// Indicators 1 to 3 share one population, read with the denominator of indicator 1 and kept in
// cdsGestantes. An open copy is reused without comparing dates, so it has to be closed whenever
// the period changes.
void TfrmESUS_Painel_Indicadores::CarregaGestantes() {
  TdmInd& d = dmInd();
  if (d.cdsGestantes.Active()) {
    d.cdsIndicador.Close();
    d.cdsIndicador.SetData(d.cdsGestantes.Data());
    return;
  }
  Progresso("Aguarde! Identificando gestações...", 3, pbProcesso.Max());
  AbreLista(d.cdsIndicador, TIndicadores::Denominador(1, d.Ano, 1, d.DataDe, d.DataAte, d.DataDesde));
  d.cdsGestantes.Close();
  // The copy is taken before the walk edits cdsIndicador, so the next indicator starts from rows
  // without the results of this one.
  d.cdsGestantes.SetData(d.cdsIndicador.Data());
}

void TfrmESUS_Painel_Indicadores::CarregaFiltrosGestantes() {
  TdmInd& d = dmInd();
  // Both lists are queried only when closed, which lets indicators 1 to 3 share them, but the two
  // maps below are built again on each call.
  if (!d.cdsUltAtend.Active()) AbreLista(d.cdsUltAtend, TIndicadores::Filtro(1, d.Ano, d.DataDe, d.DataAte, d.DataDesde));
  if (!d.cdsAux.Active()) AbreLista(d.cdsAux, TIndicadores::Filtro(2, d.Ano, d.DataDe, d.DataAte, d.DataDesde));
  // Read by key for the walk: the first row of a patient is her latest encounter,
  // and her team rows come by count, highest first.
  ultimo_ = LeUltimos(d.cdsUltAtend);
  inePredominante_ = LeEquipes(d.cdsAux);
}

std::unordered_map<int64_t, std::string> TfrmESUS_Painel_Indicadores::LeEquipes(TClientDataSet& a) {
  std::unordered_map<int64_t, std::string> r;
  TField &aMat = a.FieldByName("NMATRICULA"), &aIne = a.FieldByName("INE");
  for (a.First(); !a.Eof(); a.Next()) {
    auto [it, novo] = r.try_emplace(aMat.AsLargeInt(), std::string());
    // The first team that is not blank wins. With rows of blank, "0001" and "0002" in that order,
    // the patient gets "0001". A patient with blank rows alone keeps an entry with empty text.
    if (it->second.empty()) it->second = Trim(aIne.AsString());
    (void)novo;
  }
  return r;
}

std::unordered_map<int64_t, TfrmESUS_Painel_Indicadores::TAtendimento> TfrmESUS_Painel_Indicadores::LeOdonto(
    TClientDataSet& o) {
  std::unordered_map<int64_t, TAtendimento> r;
  TField &mat = o.FieldByName("NMATRICULA"), &uni = o.FieldByName("CD_UNIDADE"), &nome = o.FieldByName("NOMEFANTASIA");
  // Only the first row of each patient is kept, and the doctor, name and team members stay empty.
  // The list must be open, as there is no check for it here.
  for (o.First(); !o.Eof(); o.Next())
    r.try_emplace(mat.AsLargeInt(), TAtendimento{uni.AsLargeInt(), uni.AsString(), nome.AsString(), {}, {}, {}});
  return r;
}

std::unordered_map<int64_t, TfrmESUS_Painel_Indicadores::TAtendimento> TfrmESUS_Painel_Indicadores::LeUltimos(
    TClientDataSet& u) {
  std::unordered_map<int64_t, TAtendimento> r;
  // A closed list gives an empty map, and VinculaAbas then leaves the last-attendance fields of
  // the rows untouched.
  if (!u.Active()) return r;
  r.reserve(static_cast<size_t>(u.RecordCount()));
  // The fields are looked up once, before the loop; each reference then reads whatever row the
  // cursor stands on. As try_emplace ignores later rows of a patient, the order of the query
  // decides which attendance is kept.
  TField &uMat = u.FieldByName("NMATRICULA"), &uUni = u.FieldByName("CD_UNIDADE"), &uNome = u.FieldByName("NOMEFANTASIA"),
         &uMed = u.FieldByName("CD_MEDICO"), &uProf = u.FieldByName("NOME"), &uIne = u.FieldByName("INE");
  for (u.First(); !u.Eof(); u.Next())
    r.try_emplace(uMat.AsLargeInt(), TAtendimento{uUni.AsLargeInt(), uUni.AsString(), uNome.AsString(), uMed.AsString(),
                                                  uProf.AsString(), uIne.AsString()});
  return r;
}

// The "0" stands where a single patient's registration number would go and asks for the whole
// population. lista1_ and lista2_ are shared by indicators 1 to 3, so rows may be evaluated only
// with the counts loaded last for that same indicator.
void TfrmESUS_Painel_Indicadores::I1_CarregaNumeradores() {
  TdmInd& d = dmInd();
  const bool exp = chSomenteExportados.Checked();
  AbreLista(d.cdsContAux1, TIndicadores::Numerador(1, d.Ano, 1, "0", d.DataDe, d.DataAte, d.DataDesde, exp));
  AbreLista(d.cdsContAux2, TIndicadores::Numerador(1, d.Ano, 2, "0", d.DataDe, d.DataAte, d.DataDesde, exp));
  lista1_ = LeContagens(d.cdsContAux1, "QTD_ATE_20");
  lista2_ = LeContagens(d.cdsContAux2, "QTD_CONSULTAS");
  CarregaFiltrosGestantes();
}

void TfrmESUS_Painel_Indicadores::I2_CarregaNumeradores() {
  TdmInd& d = dmInd();
  const bool exp = chSomenteExportados.Checked();
  AbreLista(d.cdsContAux1, TIndicadores::Numerador(2, d.Ano, 1, "0", d.DataDe, d.DataAte, d.DataDesde, exp));
  AbreLista(d.cdsContAux2, TIndicadores::Numerador(2, d.Ano, 2, "0", d.DataDe, d.DataAte, d.DataDesde, exp));
  lista1_ = LeContagens(d.cdsContAux1, "QTD_AVALIADOS");
  lista2_ = LeContagens(d.cdsContAux2, "QTD_TESTADOS");
  CarregaFiltrosGestantes();
}

void TfrmESUS_Painel_Indicadores::I3_CarregaNumeradores() {
  TdmInd& d = dmInd();
  const bool exp = chSomenteExportados.Checked();
  AbreLista(d.cdsContAux1, TIndicadores::Numerador(3, d.Ano, 0, "0", d.DataDe, d.DataAte, d.DataDesde, exp));
  lista1_ = LeContagens(d.cdsContAux1, "QTD_ODONTOLOGICAS");
  // This indicator has one count, so the second map is emptied rather than left with the counts of
  // indicator 1 or 2.
  lista2_.clear();
  CarregaFiltrosGestantes();
  // The dental units are read by every computation of this indicator.
  TClientDataSet& o = d.cdsContAux3;
  // cdsContAux3 also serves as a count list of indicators 5 and 6, so finding it open proves
  // nothing about its content and it is always read again.
  AbreLista(o, TIndicadores::Filtro(3, d.Ano, d.DataDe, d.DataAte, d.DataDesde));
  odonto_ = LeOdonto(o);
}

TGestante TfrmESUS_Painel_Indicadores::LeGestante(TDataSet& DataSet) {
  TGestante g;
  g.Matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  TField& dum = DataSet.FieldByName("DUM");
  // A null DUM leaves the member as TGestante initialises it, instead of storing a date read from
  // a null field.
  if (!dum.IsNull()) g.DUM = dum.AsDateTime();
  g.Microarea = DataSet.FieldByName("MICROAREA").AsString();
  g.EnvioESUS = DataSet.FieldByName("ESUS_DT_ENVIO").AsString();
  return g;
}

// Expects the row in edit state and ends with the Post, so links written before it go out in the
// same edit. Coluna2 is null for an indicator with a single count, and Qtd2 is then not written.
void TfrmESUS_Painel_Indicadores::GravaAvaliacao(TDataSet& DataSet, const TAvaliacaoGestante& a, const char* Coluna1,
                                                 const char* Coluna2) {
  DataSet.FieldByName(Coluna1).SetAsInteger(a.Qtd1);
  if (Coluna2) DataSet.FieldByName(Coluna2).SetAsInteger(a.Qtd2);
  DataSet.FieldByName("QTD_CONTAR").SetAsInteger(a.QtdContar);
  DataSet.FieldByName("FLG_OK").SetAsString(a.FlgOk);
  DataSet.FieldByName("DE_PLANO").SetAsString(TextoPlano(a.Plano, "Numerador Ok"));
  DataSet.FieldByName("DE_PLANO_DENOMINADOR").SetAsString(TextoPlano(a.PlanoDenominador, "Denominador Ok"));
  DataSet.Post();
}

void TfrmESUS_Painel_Indicadores::I1_AvaliaPaciente(TDataSet& DataSet) {
  // Edit comes first because the territory links already write to the row; the Post is in
  // GravaAvaliacao.
  DataSet.Edit();
  VinculaTerritorio(DataSet);
  GravaAvaliacao(DataSet, I1_Avalia(LeGestante(DataSet), lista1_, lista2_), "QTD_ANTES_20", "QTD_CONSULTAS");
}

void TfrmESUS_Painel_Indicadores::I2_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  VinculaTerritorio(DataSet);
  GravaAvaliacao(DataSet, I2_Avalia(LeGestante(DataSet), lista1_, lista2_), "QTD_SIFILIS", "QTD_HIV");
}

void TfrmESUS_Painel_Indicadores::I3_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  VinculaTerritorio(DataSet);
  // The dental unit must be linked before GravaAvaliacao, which posts the row and ends the edit.
  VinculaUnidadeOdontologica(DataSet);
  GravaAvaliacao(DataSet, I3_Avalia(LeGestante(DataSet), lista1_), "QTD_ODONTOLOGICAS", nullptr);
}

// Presence is checked in the first tab's list; the item goes to every tab's.
void TfrmESUS_Painel_Indicadores::VinculaAbas(const std::vector<TAbaIndicador*>& Abas, TDataSet& DataSet,
                                              const std::unordered_map<int64_t, TAtendimento>& Ultimos) {
  // The member pointer picks the same combo box on each tab, so one call below serves one tab for
  // indicators 4 to 7 and three for indicators 1 to 3.
  auto listas = [&](TComboBox TAbaIndicador::*lista) {
    std::vector<TComboBox*> r;
    for (TAbaIndicador* a : Abas) r.push_back(&(a->*lista));
    return r;
  };
  const std::string unidade = Trim(DataSet.FieldByName("CD_UNIDADE").AsString());
  if (!unidade.empty())
    AdicionaNasListas(listas(&TAbaIndicador::cbUnidade), DataSet.FieldByName("NM_UNIDADE").AsString(), Codigo(unidade));
  const std::string agente = Trim(DataSet.FieldByName("CD_AGENTE").AsString());
  if (!agente.empty())
    AdicionaNasListas(listas(&TAbaIndicador::cbAgente), DataSet.FieldByName("NM_AGENTE").AsString(), Codigo(agente));
  const std::string ine = Trim(DataSet.FieldByName("INE_AGENTE").AsString());
  // The team goes in as text with the value 0, so its leading zeros survive and the item is told
  // apart by its text alone.
  if (!ine.empty()) AdicionaNasListas(listas(&TAbaIndicador::cbINE), ine, 0);

  auto it = Ultimos.find(DataSet.FieldByName("NMATRICULA").AsLargeInt());
  if (it == Ultimos.end()) return;
  const TAtendimento& u = it->second;
  if (!Trim(u.CD_UNIDADE).empty()) AdicionaNasListas(listas(&TAbaIndicador::cbUnidade_FA), u.NOMEFANTASIA, u.CdUnidade);
  if (!Trim(u.CD_MEDICO).empty()) AdicionaNasListas(listas(&TAbaIndicador::cbMedico_FA), u.NOME, Codigo(u.CD_MEDICO));
  if (!Trim(u.INE).empty()) AdicionaNasListas(listas(&TAbaIndicador::cbINE_FA), Trim(u.INE), 0);
  // The unit's code goes into a numeric field and becomes null when blank, whereas the doctor's
  // code below is kept as text.
  GravaCodigo(DataSet.FieldByName("CD_UNIDADE_FA"), u.CD_UNIDADE, u.CdUnidade);
  DataSet.FieldByName("NM_UNIDADE_FA").SetAsString(u.NOMEFANTASIA);
  DataSet.FieldByName("CD_MEDICO_FA").SetAsString(u.CD_MEDICO);
  DataSet.FieldByName("NM_MEDICO_FA").SetAsString(u.NOME);
  DataSet.FieldByName("INE_MEDICO_FA").SetAsString(u.INE);
}

// Evaluating a row for any of indicators 1 to 3 feeds the filter lists of all three tabs, so they
// stay equal and the check against the first tab holds.
void TfrmESUS_Painel_Indicadores::VinculaTerritorio(TDataSet& DataSet) {
  TAbaIndicador &a1 = Aba(1), &a2 = Aba(2), &a3 = Aba(3);
  VinculaAbas({&a1, &a2, &a3}, DataSet, ultimo_);
  const int64_t matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  auto it = inePredominante_.find(matricula);
  if (it == inePredominante_.end()) return;
  // An empty team is written to the row but gets no list item. A patient without an entry keeps
  // the value she had.
  DataSet.FieldByName("INE_PREDOMINANTE").SetAsString(it->second);
  if (!it->second.empty()) AdicionaNasListas({&*a1.cbINE_Pred, &*a2.cbINE_Pred, &*a3.cbINE_Pred}, it->second, 0);
}

void TfrmESUS_Painel_Indicadores::VinculaUnidadeOdontologica(TDataSet& DataSet) {
  auto it = odonto_.find(DataSet.FieldByName("NMATRICULA").AsLargeInt());
  if (it == odonto_.end()) return;
  const TAtendimento& o = it->second;
  if (!Trim(o.CD_UNIDADE).empty()) AdicionaNasListas({&*Aba(3).cbUnidade_FO}, o.NOMEFANTASIA, o.CdUnidade);
  GravaCodigo(DataSet.FieldByName("CD_UNIDADE_FO"), o.CD_UNIDADE, o.CdUnidade);
  DataSet.FieldByName("NM_UNIDADE_FO").SetAsString(o.NOMEFANTASIA);
}

// The percentage and its colour through the tile's own caption and colour.
void TfrmESUS_Painel_Indicadores::MostraResultado(int n) {
  // The totals are read from the row the master stands on. A closed or empty master, or a failed
  // read, shows the text of 0 out of 0. Mestre(n) is dereferenced unchecked, so n must be an
  // indicator that has one.
  TClientDataSet& m = *dmInd().Mestre(n);
  std::string texto = Percentual(0, 0);
  try {
    if (m.Active() && !m.IsEmpty())
      texto = Percentual(m.FieldByName("NUMERADOR").Value().AsDouble(), m.FieldByName("DENOMINADOR").Value().AsDouble());
  } catch (const std::exception&) {
    texto = Percentual(0, 0);
  }
  Quadro(n).pnl.SetCaption(texto);
  // The colour is worked out from the finished text, so it has to come after the fallback above.
  Quadro(n).pnl.SetColor(CorIndicador(n, texto));
}

}  // namespace vel
