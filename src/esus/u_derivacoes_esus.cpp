#include "esus/u_derivacoes_esus.h"

#include <set>

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "platform/db/clientdataset.h"

namespace vel {

namespace {

struct TMarca {
  std::string_view Codigo, Campo;
};

constexpr TMarca kAtencaoDomiciliar[] = {
    {"0301070024", "FLG_AD_PROC_COMUNI"}, {"0301050082", "FLG_AD_PROC_ANTIBI"}, {"0301070075", "FLG_AD_PROC_NEUROP"},
    {"0302040021", "FLG_AD_PROC_RESPIR"}, {"0301050090", "FLG_AD_PROC_OBITO"},  {"0301070067", "FLG_AD_PROC_MULTIP"},
    {"0301100047", "FLG_AD_PROC_CVA"},    {"0301100055", "FLG_AD_PROC_CVD"},    {"0201020041", "FLG_AD_PROC_COLETA"},
    {"0301100063", "FLG_AD_PROC_ESTOMA"}, {"0301100071", "FLG_AD_PROC_TRAQUE"}, {"0301100098", "FLG_AD_PROC_ENEMA"},
    {"0301100144", "FLG_AD_PROC_OXIGEN"}, {"0301100152", "FLG_AD_PROC_PONTOS"}, {"0301100179", "FLG_AD_PROC_SONDA"},
    {"0301100187", "FLG_AD_PROC_RORAL"},  {"0301050120", "FLG_AD_PROC_RPAREN"}, {"0301070113", "FLG_AD_PROC_FONOAU"},
    {"0308010019", "FLG_AD_PROC_TRAUMA"}, {"0303190019", "FLG_AD_PROC_REABIL"},
};

constexpr TMarca kOdontologica[] = {
    {"0307020010", "FAO_Q_ACESSO"},   {"0307040143", "FAO_Q_ADAPPROT"}, {"0101020058", "FAO_Q_CARIOSTA"},
    {"0101020066", "FAO_Q_SELANTE"},  {"0101020074", "FAO_Q_FLUOR"},    {"0307010015", "FAO_Q_CAPEAMEN"},
    {"0307040135", "FAO_Q_CIMEPROT"}, {"0307020029", "FAO_Q_CURATIVO"}, {"0401010031", "FAO_Q_DRENABCE"},
    {"0101020082", "FAO_Q_EVIDPLAC"}, {"0414020120", "FAO_Q_EXODDECI"}, {"0414020138", "FAO_Q_EXODPERM"},
    {"0307040160", "FAO_Q_INSTPROT"}, {"0307040070", "FAO_Q_MOLDPROT"}, {"0101020104", "FAO_Q_HIGBUCAL"},
    {"0307030040", "FAO_Q_PROFILAX"}, {"0307020070", "FAO_Q_PULPOTOM"}, {"0204010225", "FAO_Q_PERIAPICA"},
    {"0307030059", "FAO_Q_RASPSUPR"}, {"0307030024", "FAO_Q_RASPSUBG"}, {"0307010031", "FAO_Q_RESTANTE"},
    {"0307010120", "FAO_Q_RESTPOST"}, {"0301100152", "FAO_Q_RETPONT"},  {"0101020090", "FAO_Q_SELAPROV"},
    {"0414020383", "FAO_Q_ALVEOLIT"}, {"0414020405", "FAO_Q_ULOTOMIA"},
};

// The individual sheet's boxes; the last two rows are the frame's only.
constexpr TMarca kIndividual[] = {
    {"0301040079", "FLG_FP_ESCUTA"},  {"0309050022", "FAI_P_ACUPUNTU"}, {"0101040059", "FAI_P_VITAMINA"},
    {"0301100047", "FAI_P_CATEVESI"}, {"0303080019", "FAI_P_CAUTQUIM"}, {"0401020177", "FAI_P_CANTOPLA"},
    {"0301100063", "FAI_P_ESTOMAS"},  {"0301100276", "FAI_P_CURAESPE"}, {"0401010031", "FAI_P_DRENABCE"},
    {"0211020036", "FAI_P_ELETROCA"}, {"0201020033", "FAI_P_EXAMCOLO"}, {"0301040095", "FAI_P_PEDIABET"},
    {"0401010074", "FAI_P_EXERESE"},  {"0211060100", "FAI_P_FUNDOSCO"}, {"0303090030", "FAI_P_INFILTRA"},
    {"0404010300", "FAI_P_CORPAUNA"}, {"0401010112", "FAI_P_CORPCUTA"}, {"0404010270", "FAI_P_RETCERUM"},
    {"0301100152", "FAI_P_RETPONTO"}, {"0401010066", "FAI_P_SUTURA"},   {"0211060275", "FAI_P_TRIAOFTA"},
    {"0404010342", "FAI_P_TAMPONAM"}, {"0214010066", "FAI_P_TRGRAVID"}, {"0214010155", "FAI_P_TRPROTEI"},
    {"0214010058", "FAI_P_TRHIV"},    {"0214010090", "FAI_P_TRHEPATI"}, {"0214010074", "FAI_P_TRSIFILI"},
    {"0301100217", "FAI_P_AMORAL"},   {"0301100209", "FAI_P_AMINTRAM"}, {"0301100195", "FAI_P_AMENDOVE"},
    {"0301100101", "FAI_P_AMINALAC"}, {"0301100233", "FAI_P_AMTOPICA"}, {"0301100241", "FAI_P_AMPENICI"},
    {"0301100225", "FAI_P_AMSUBCUT"}, {"0214010040", "FAI_P_TRHIV"},    {"0214010082", "FAI_P_TRSIFILI"},
};
constexpr size_t kSoDoQuadro = 2;

constexpr std::string_view kCiapExcluidos = "R96-A77-T91-T90-R95-A78-K86-T82-W78-A98-W18-K22-P17-A70-P16-P19";
constexpr std::string_view kEscutaInicial = "0301040079";
constexpr const char* kVagas[] = {"CD_PROCED1", "CD_PROCED2", "CD_PROCED3", "CD_PROCED4", "CD_PROCED5", "CD_PROCED6"};

std::string_view Busca(std::span<const TMarca> tabela, std::string_view codigo) {
  for (const TMarca& m : tabela)
    if (m.Codigo == codigo) return m.Campo;
  return {};
}

std::string TextoDerivacao(TDataSet& ds, std::string_view campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() ? std::string() : Trim(f.AsString());
}

}  // namespace

std::string_view MarcaAtencaoDomiciliar(std::string_view Codigo) { return Busca(kAtencaoDomiciliar, Codigo); }
std::string_view QuantidadeOdontologica(std::string_view Codigo) { return Busca(kOdontologica, Codigo); }
std::string_view MarcaIndividual(std::string_view Codigo, TVarianteESUS Variante) {
  std::span<const TMarca> tabela = kIndividual;
  if (Variante == TVarianteESUS::Formulario) tabela = tabela.first(tabela.size() - kSoDoQuadro);
  return Busca(tabela, Codigo);
}
bool CiapExcluido(std::string_view Codigo) { return CodigoNaLista(kCiapExcluidos, Codigo); }

std::vector<std::string> CodigosProcedimento(TClientDataSet& Dados) {
  std::vector<std::string> r;
  if (!Dados.Active()) return r;
  for (Dados.First(); !Dados.Eof(); Dados.Next()) {
    std::string c = TextoDerivacao(Dados, "CD_PROCED");
    if (!c.empty()) r.push_back(std::move(c));
  }
  return r;
}

bool ColocaNaVaga(TDataSet& Esus, const std::string& Codigo) {
  for (const char* v : kVagas)
    if (TextoDerivacao(Esus, v) == Codigo) return false;
  for (const char* v : kVagas)
    if (TextoDerivacao(Esus, v).empty()) {
      Esus.FieldByName(v).SetAsString(Codigo);
      return true;
    }
  return false;
}

int VagasOcupadas(TDataSet& Esus) {
  int n = 0;
  for (const char* v : kVagas) n += !TextoDerivacao(Esus, v).empty();
  return n;
}

void ColocaNaLista(TClientDataSet& Lista, const std::string& Codigo, const Variant& Unidade, const Variant& NFicha) {
  for (Lista.First(); !Lista.Eof(); Lista.Next())
    if (TextoDerivacao(Lista, "CD_PROCED") == Codigo) {
      Lista.Edit();
      TField& q = Lista.FieldByName("QTD_PROCED");
      q.SetAsInteger(q.AsInteger() + 1);
      Lista.Post();
      return;
    }
  Lista.Append();
  Lista.FieldByName("CD_UNIDADE").SetValue(Unidade);
  Lista.FieldByName("NFICHA").SetValue(NFicha);
  Lista.FieldByName("CD_PROCED").SetAsString(Codigo);
  // The list's new-row defaults, when it has none of its own.
  if (Lista.FieldByName("QTD_PROCED").IsNull()) Lista.FieldByName("QTD_PROCED").SetAsInteger(1);
  Lista.Post();
}

bool DerivaAtencaoDomiciliar(TDataSet& Esus, TClientDataSet& Lista, const std::vector<std::string>& Codigos,
                             const Variant& Unidade, const Variant& NFicha) {
  for (const TMarca& m : kAtencaoDomiciliar)
    if (TextoDerivacao(Esus, m.Campo) == "S") return false;
  if (!Lista.IsEmpty()) return false;
  for (const std::string& c : Codigos) {
    const std::string_view marca = MarcaAtencaoDomiciliar(c);
    if (!marca.empty()) Esus.FieldByName(marca).SetAsString("S");
    else ColocaNaLista(Lista, c, Unidade, NFicha);
  }
  return true;
}

bool DerivacaoOdontologicaAberta(TDataSet& Esus, TClientDataSet& Lista) {
  for (const TMarca& m : kOdontologica)
    if (!TextoDerivacao(Esus, m.Campo).empty()) return false;
  return Lista.IsEmpty();
}

bool DerivaOdontologica(TDataSet& Esus, TClientDataSet& Lista, const std::vector<std::string>& Codigos,
                        const Variant& Unidade, const Variant& NFicha, TVarianteESUS Variante) {
  if (!DerivacaoOdontologicaAberta(Esus, Lista)) return false;
  AplicaContagemOdonto(Esus, Lista, ContaOdontologica(Codigos, Variante), Unidade, NFicha);
  return true;
}

TContagemOdonto ContaOdontologica(const std::vector<std::string>& Codigos, TVarianteESUS Variante) {
  TContagemOdonto r;
  for (const std::string& c : Codigos) {
    const std::string_view quantidade = QuantidadeOdontologica(c);
    if (!quantidade.empty()) {
      ++r.Quantidades[std::string(quantidade)];
    } else if (Variante == TVarianteESUS::Formulario || c != kEscutaInicial) {
      if (r.Lista[c]++ == 0) r.OrdemLista.push_back(c);
    }
  }
  return r;
}

TContagemOdonto ContagemOdontologica(TDataSet& Esus, TClientDataSet& Lista) {
  TContagemOdonto r;
  for (const TMarca& m : kOdontologica)
    if (!TextoDerivacao(Esus, m.Campo).empty()) r.Quantidades[std::string(m.Campo)] = Esus.FieldByName(m.Campo).AsInteger();
  if (!Lista.Active()) return r;
  for (int i = 0; i < Lista.RecordCount(); ++i)
    Lista.WithRecord(i, [&] {
      const std::string c = TextoDerivacao(Lista, "CD_PROCED");
      if (r.Lista.find(c) == r.Lista.end()) r.OrdemLista.push_back(c);
      r.Lista[c] += Lista.FieldByName("QTD_PROCED").AsInteger();
    });
  return r;
}

void AplicaContagemOdonto(TDataSet& Esus, TClientDataSet& Lista, const TContagemOdonto& Contagem, const Variant& Unidade,
                          const Variant& NFicha) {
  for (const TMarca& m : kOdontologica) {
    TField& q = Esus.FieldByName(m.Campo);
    const auto n = Contagem.Quantidades.find(std::string(m.Campo));
    if (n != Contagem.Quantidades.end()) q.SetAsInteger(n->second);
    else if (!q.IsNull()) q.Clear();
  }
  std::set<std::string> presentes;
  for (Lista.First(); !Lista.Eof();) {
    const std::string c = TextoDerivacao(Lista, "CD_PROCED");
    const auto n = Contagem.Lista.find(c);
    if (n == Contagem.Lista.end() || !presentes.insert(c).second) {
      Lista.Delete();
      continue;
    }
    if (Lista.FieldByName("QTD_PROCED").AsInteger() != n->second) {
      Lista.Edit();
      Lista.FieldByName("QTD_PROCED").SetAsInteger(n->second);
      Lista.Post();
    }
    Lista.Next();
  }
  for (const std::string& c : Contagem.OrdemLista) {
    if (presentes.count(c)) continue;
    ColocaNaLista(Lista, c, Unidade, NFicha);
    const int n = Contagem.Lista.at(c);
    if (n > 1) {
      Lista.Edit();
      Lista.FieldByName("QTD_PROCED").SetAsInteger(n);
      Lista.Post();
    }
  }
}

void DerivaIndividual(TDataSet& Esus, const std::vector<std::string>& Codigos, TVarianteESUS Variante) {
  for (const std::string& c : Codigos) {
    const std::string_view marca = MarcaIndividual(c, Variante);
    if (!marca.empty()) Esus.FieldByName(marca).SetAsString("S");
    else ColocaNaVaga(Esus, c);
  }
}

void DerivaCIAP(TDataSet& Esus, const std::string& CiapSubjetivo, const std::vector<std::string>& CiapsFicha) {
  auto serve = [](const std::string& c) { return c.size() == 3 && !CiapExcluido(c); };
  const std::string subjetivo = Trim(CiapSubjetivo);
  if (!subjetivo.empty() && TextoDerivacao(Esus, "CD_SIA1").empty() && serve(subjetivo))
    Esus.FieldByName("CD_SIA1").SetAsString(subjetivo);
  for (const std::string& bruto : CiapsFicha) {
    const std::string c = Trim(bruto);
    if (!serve(c)) continue;
    if (TextoDerivacao(Esus, "CD_SIA1").empty()) Esus.FieldByName("CD_SIA1").SetAsString(c);
    else if (TextoDerivacao(Esus, "CD_SIA2").empty() && c != TextoDerivacao(Esus, "CD_SIA1"))
      Esus.FieldByName("CD_SIA2").SetAsString(c);
  }
}

}  // namespace vel
