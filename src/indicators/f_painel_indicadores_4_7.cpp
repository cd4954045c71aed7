// The computation of indicators 4 to 7 on the panel: populations of two or three
// parts merged into one row per patient, the count lists read once each and by key,
// the walk with its progress, and the links to the lists of the indicator's own tab.
// One patient of any of them can be evaluated again with her own counts.
#include <utility>
#include <vector>

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

using F = TfrmESUS_Painel_Indicadores;

TGestante LePaciente(TDataSet& DataSet) {
  TGestante p;
  p.Matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  p.Microarea = DataSet.FieldByName("MICROAREA").AsString();
  p.EnvioESUS = DataSet.FieldByName("ESUS_DT_ENVIO").AsString();
  return p;
}

// The row's count from the list, or the one it holds when the list lacks the patient.
int Contagem(const TContagens& Lista, TDataSet& DataSet, const char* Coluna) {
  TField& f = DataSet.FieldByName(Coluna);
  auto it = Lista.find(DataSet.FieldByName("NMATRICULA").AsLargeInt());
  const int q = it == Lista.end() ? f.AsInteger() : it->second;
  f.SetAsInteger(q);
  return q;
}

}  // namespace

void F::UneListas(TDataSet& Destino, TDataSet& Origem) { vel::UneListas(Destino, Origem); }

void F::VinculaIndicador(int n, TDataSet& DataSet) { VinculaAbas({&Aba(n)}, DataSet, ultimos47_[n]); }

void F::GravaIndicador(TDataSet& DataSet, const TAvaliacaoIndicador& a) {
  DataSet.FieldByName("QTD_CONTAR").SetAsInteger(a.QtdContar);
  DataSet.FieldByName("FLG_OK").SetAsString(a.FlgOk);
  DataSet.FieldByName("DE_PLANO").SetAsString(TextoPlano(a.Plano, "Numerador Ok"));
  // Every row tells what its registration lacks, the bulk rows of indicator 4 too.
  DataSet.FieldByName("DE_PLANO_DENOMINADOR")
      .SetAsString(TextoPlano(PlanoDenominador(LePaciente(DataSet)), "Denominador Ok"));
  DataSet.Post();
}

void F::PartePopulacao(const std::string& Texto, int Posicao, TClientDataSet& Destino, const std::string& Sql) {
  Progresso(Texto, Posicao, 10);
  AbreLista(Destino, Sql);
  Passo(Posicao + 1);
}

void F::UneParte(int Posicao) {
  Progresso("Processando...", Posicao, 10);
  UneListas(dmInd().cdsIndicador, dmInd().cdsAux);
  Session::Current().FlushNow();
}

// ---- Indicator 4 -------------------------------------------------------------

void F::ProcessaIndicador4() {
  TdmInd& d = dmInd();
  MostraCarregando();
  lblIndicador.SetCaption(Aba(4).pnTitulo.Caption());
  PartePopulacao("Aguarde! Identificando as mulheres de 25 a 64 anos atendidas no quadrimestre...", 2, d.cdsIndicador,
                 TIndicadores::Denominador(4, d.Ano, 1, d.DataDe, d.DataAte, d.DataDesde));
  PartePopulacao("Aguarde! Identificando as mulheres de 25 a 64 anos exportadas (FCI)...", 3, d.cdsAux,
                 TIndicadores::Denominador(4, d.Ano, 2, d.DataDe, d.DataAte, d.DataDesde3));
  UneParte(4);
  I4_CarregaNumeradores();
  AvaliaPopulacao(&F::I4_AvaliaPaciente, "Verificando exames citopatológicos solicitados...");
  RecarregaIndicador(d.cdsI4, d.cdsI4_Detalhe);
  Passo(pbProcesso.Max());
}

void F::I4_CarregaNumeradores() {
  TdmInd& d = dmInd();
  // The cytopathology counts stay for the period and the export choice.
  if (!d.cdsCitopatologicos.Active())
    AbreLista(d.cdsCitopatologicos,
              TIndicadores::Numerador(4, d.Ano, 2, "0", d.DataDe, d.DataAte, d.DataDesde3, chSomenteExportados.Checked()));
  AbreLista(d.cdsUltAtend, TIndicadores::Filtro(4, d.Ano, d.DataDe, d.DataAte, d.DataDesde3));
  contagens47_[4][0] = LeContagens(d.cdsCitopatologicos, "QTD_CITOPATOLOGICOS");
  ultimos47_[4] = LeUltimos(d.cdsUltAtend);
}

void F::I4_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  I4_VinculaTerritorio(DataSet);
  const int q = Contagem(contagens47_[4][0], DataSet, "QTD_CITOPATOLOGICOS");
  GravaIndicador(DataSet, I4_Avalia(q, dmInd().DataAte));
}

void F::I4_RecalculaPaciente(TDataSet& DataSet) {
  TdmInd& d = dmInd();
  DataSet.Edit();
  I4_VinculaTerritorio(DataSet);
  // Her encounters with a collection in the window, counted afresh.
  int q = 0;
  Comando = TIndicadores::Numerador(4, d.Ano, 1, DataSet.FieldByName("NMATRICULA").AsString(), d.DataDe, d.DataAte,
                                    d.DataDesde3, chSomenteExportados.Checked());
  if (!Comando.empty()) {
    TUniClientDataSet& g = dm().cdsGet_Data;
    g.Close();
    g.SetCommandText(Comando);
    g.Open();
    if (!g.IsEmpty()) q = g.FieldByName("QTD_CITOPATOLOGICOS").AsInteger();
    g.Close();
  }
  DataSet.FieldByName("QTD_CITOPATOLOGICOS").SetAsInteger(q);
  GravaIndicador(DataSet, I4_Avalia(q, d.DataAte));
}

// ---- Indicator 5 -------------------------------------------------------------

namespace {

// The dose lists in their order: part, count column, flag.
struct TListaDose {
  const char* Contagem;
  const char* Flag;
};
constexpr TListaDose kDoses[] = {{"QTD_3D_PENTA", "FLG_3D_PENTA"},
                                 {"QTD_3D_POLIO", "FLG_3D_POLIO"},
                                 {"QTD_3D_HEXA", "FLG_3D_HEXA"},
                                 {"QTD_3D_ACE", "FLG_3D_ACE"},
                                 {"QTD_3D_HB", "FLG_3D_HB"}};

// The count lists of indicators 5 to 7 in their order: the part, its count column,
// and the window's start and look-back start of the date table; part p is read into
// cdsContAux<p>.
struct TContagem47 {
  int Parte;
  const char* Coluna;
  std::string De, Desde;
};

std::vector<TContagem47> Contagens47(int n, const TdmInd& d) {
  std::vector<TContagem47> v;
  if (n == 5)
    for (int i = 0; i < 5; ++i) v.push_back({i + 1, kDoses[i].Contagem, d.DataDe, d.DataDesde});
  else if (n == 6)
    v = {{2, "QTD_AFERICOES_SEMESTRE2", d.Semestre2, d.DataDesde}, {3, "QTD_CONSULTAS", d.Semestre2, d.DataDesde}};
  else if (n == 7) v = {{1, "QTD_SOLICITACOES", d.DataDe, d.Semestre2}, {2, "QTD_CONSULTAS", d.Semestre2, d.DataDesde}};
  return v;
}

TClientDataSet& ListaContagem(TdmInd& d, int parte) {
  TClientDataSet* listas[] = {&d.cdsContAux1, &d.cdsContAux2, &d.cdsContAux3, &d.cdsContAux4, &d.cdsContAux5};
  return *listas[parte - 1];
}

}  // namespace

// The whole population's counts of indicator n (5 to 7) and its last attendances.
void F::CarregaNumeradores47(int n) {
  TdmInd& d = dmInd();
  const bool exp = chSomenteExportados.Checked();
  const std::vector<TContagem47> cs = Contagens47(n, d);
  for (size_t i = 0; i < cs.size(); ++i) {
    TClientDataSet& lista = ListaContagem(d, cs[i].Parte);
    AbreLista(lista, TIndicadores::Numerador(n, d.Ano, cs[i].Parte, "0", cs[i].De, d.DataAte, cs[i].Desde, exp));
    contagens47_[n][i] = LeContagens(lista, cs[i].Coluna);
  }
  AbreLista(d.cdsUltAtend, TIndicadores::Filtro(n, d.Ano, d.DataDe, d.DataAte, d.DataDesde));
  ultimos47_[n] = LeUltimos(d.cdsUltAtend);
}

void F::ProcessaIndicador5() {
  TdmInd& d = dmInd();
  MostraCarregando();
  lblIndicador.SetCaption(Aba(5).pnTitulo.Caption());
  PartePopulacao("Aguarde! Identificando as crianças vacinadas no quadrimestre...", 2, d.cdsIndicador,
                 TIndicadores::Denominador(5, d.Ano, 1, d.DataDe, d.DataAte, d.DataDesde));
  PartePopulacao("Aguarde! Identificando as crianças atendidas no quadrimestre...", 3, d.cdsAux,
                 TIndicadores::Denominador(5, d.Ano, 2, d.DataDe, d.DataAte, d.DataDesde));
  UneParte(4);
  PartePopulacao("Aguarde! Identificando as crianças exportadas (FCI)...", 5, d.cdsAux,
                 TIndicadores::Denominador(5, d.Ano, 3, d.DataDe, d.DataAte, d.DataDesde));
  UneParte(6);
  TClientDataSet& c = d.cdsIndicador;
  Progresso("Verificando as vacinas VIP e PENTA aplicadas", 0, std::max(1, c.RecordCount()));
  I5_CarregaNumeradores();
  // The bar stays while the children are walked.
  c.DisableControls();
  try {
    for (c.First(); !c.Eof(); c.Next()) I5_AvaliaPaciente(c);
  } catch (...) {
    c.EnableControls();
    throw;
  }
  c.EnableControls();
  RecarregaIndicador(d.cdsI5, d.cdsI5_Detalhe);
  Passo(pbProcesso.Max());
}

void F::I5_CarregaNumeradores() { CarregaNumeradores47(5); }

void F::I5_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  I5_VinculaTerritorio(DataSet);
  const int64_t matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  bool tem[5];
  for (int i = 0; i < 5; ++i) {
    TField& flag = DataSet.FieldByName(kDoses[i].Flag);
    if (ContagemDe(contagens47_[5][i], matricula) >= 1) flag.SetAsString("S");
    tem[i] = flag.AsString() == "S";
  }
  GravaIndicador(DataSet, I5_Avalia(TDoses3{tem[0], tem[1], tem[2], tem[3], tem[4]}, dmInd().DataAte));
}

// ---- Indicators 6 and 7 ------------------------------------------------------

void F::ProcessaCronicos(int n, const char* Inicio, const char* Autorreferidos, const char* Verifica, void (F::*Carrega)(),
                         void (F::*Avalia)(TDataSet&)) {
  TdmInd& d = dmInd();
  MostraCarregando();
  lblIndicador.SetCaption(Aba(n).pnTitulo.Caption());
  PartePopulacao(Inicio, 2, d.cdsIndicador, TIndicadores::Denominador(n, d.Ano, 1, d.DataDe, d.DataAte, d.DataDesde3));
  PartePopulacao(Autorreferidos, 3, d.cdsAux, TIndicadores::Denominador(n, d.Ano, 2, d.DataDe, d.DataAte, d.DataDesde3));
  UneParte(4);
  Progresso(Verifica, 0, std::max(1, d.cdsIndicador.RecordCount()));
  (this->*Carrega)();
  AvaliaPopulacao(Avalia, Verifica);
  RecarregaIndicador(*d.Mestre(n), *d.Detalhe(n));
  Passo(pbProcesso.Max());
}

void F::ProcessaIndicador6() {
  ProcessaCronicos(6, "Aguarde! Identificando os pacientes hipertensos...", "Identificando hipertensos autorreferidos...",
                   "Verificando as aferições de pressão arterial...", &F::I6_CarregaNumeradores, &F::I6_AvaliaPaciente);
}

void F::ProcessaIndicador7() {
  ProcessaCronicos(
      7, "Aguarde! Identificando os diabéticos atendidos...", "Aguarde! Identificando diabéticos autorreferidos...",
      "Verificando exames de hemoglobina glicada solicitados...", &F::I7_CarregaNumeradores, &F::I7_AvaliaPaciente);
}

// Every count covers the last six months of the window, Semestre2 to DataAte.
void F::I6_CarregaNumeradores() { CarregaNumeradores47(6); }

void F::I7_CarregaNumeradores() { CarregaNumeradores47(7); }

void F::I6_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  I6_VinculaTerritorio(DataSet);
  const int64_t matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  const int afericoes = ContagemDe(contagens47_[6][0], matricula), consultas = ContagemDe(contagens47_[6][1], matricula);
  DataSet.FieldByName("QTD_AFERICOES_SEMESTRE2").SetAsInteger(afericoes);
  DataSet.FieldByName("QTD_CONSULTAS").SetAsInteger(consultas);
  GravaIndicador(DataSet, I6_Avalia(afericoes, consultas, dmInd().Semestre2, dmInd().DataAte));
}

void F::I7_AvaliaPaciente(TDataSet& DataSet) {
  DataSet.Edit();
  I7_VinculaTerritorio(DataSet);
  const int64_t matricula = DataSet.FieldByName("NMATRICULA").AsLargeInt();
  const int solicitacoes = ContagemDe(contagens47_[7][0], matricula), consultas = ContagemDe(contagens47_[7][1], matricula);
  DataSet.FieldByName("QTD_SOLICITACOES").SetAsInteger(solicitacoes);
  DataSet.FieldByName("QTD_CONSULTAS").SetAsInteger(consultas);
  GravaIndicador(DataSet, I7_Avalia(solicitacoes, consultas, dmInd().Semestre2, dmInd().DataAte));
}

// ---- One patient again -------------------------------------------------------

void F::RecalculaPaciente47(int n, TDataSet& DataSet) {
  if (n < 4 || n > 7) return;
  TdmInd& d = dmInd();
  const std::string matricula = DataSet.FieldByName("NMATRICULA").AsString();
  const bool exp = chSomenteExportados.Checked();
  // The work lists open now may be another indicator's, and the last attendances kept
  // are those of the computation (none for a stored result): this one's counts and
  // last attendance are read again, bound to the patient, into lists of its own.
  TClientDataSet lista(nullptr, "cdsRecalculo");
  AbreLista(lista, TIndicadores::Filtro(n, d.Ano, d.DataDe, d.DataAte, n == 4 ? d.DataDesde3 : d.DataDesde, matricula));
  std::unordered_map<int64_t, TAtendimento> ultimos = LeUltimos(lista);
  lista.Close();
  TContagens novas[5];
  const std::vector<TContagem47> cs = Contagens47(n, d);
  for (size_t i = 0; i < cs.size(); ++i) {
    AbreLista(lista, TIndicadores::Numerador(n, d.Ano, cs[i].Parte, matricula, cs[i].De, d.DataAte, cs[i].Desde, exp));
    novas[i] = LeContagens(lista, cs[i].Coluna);
    lista.Close();
  }
  void (F::*avalia)(TDataSet&) = &F::I7_AvaliaPaciente;
  if (n == 4) {
    avalia = &F::I4_RecalculaPaciente;
  } else if (n == 5) {
    // Her doses come from the fresh counts alone, as when the population was read.
    DataSet.Edit();
    for (const TListaDose& k : kDoses) DataSet.FieldByName(k.Flag).SetAsString("N");
    avalia = &F::I5_AvaliaPaciente;
  } else if (n == 6) {
    avalia = &F::I6_AvaliaPaciente;
  }
  auto troca = [&] {
    for (int i = 0; i < 5; ++i) std::swap(contagens47_[n][i], novas[i]);
    std::swap(ultimos47_[n], ultimos);
  };
  troca();
  try {
    (this->*avalia)(DataSet);
  } catch (...) {
    troca();
    throw;
  }
  troca();
}

}  // namespace vel
