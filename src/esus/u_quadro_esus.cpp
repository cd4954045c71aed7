#include "esus/u_quadro_esus.h"

#include <cmath>
#include <exception>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_procedesus.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"

namespace vel {

namespace {

constexpr TExameFixo kQExames[] = {
    {"0202010295", "COLESTER"}, {"0202010317", "CREATINI"}, {"0202050017", "EAS"},      {"0211020036", "ELETROCA"},
    {"0202020355", "ELETROFO"}, {"0211080055", "ESPIROME"}, {"0202080110", "ESCARRO"},  {"0202010473", "GLICEMIA"},
    {"0202010279", "HDL"},      {"0202010503", "HEMOGLOB"}, {"0202020380", "HEMOGRAM"}, {"0202010287", "LDL"},
    {"0202031110", "SIFILIS"},  {"0202030903", "DENGUE"},   {"0202030300", "HIV"},      {"0202120090", "TIA"},
    {"0211070149", "ORELHA"},   {"0202060217", "GRAVIDEZ"}, {"0202110052", "PEZINHO"},  {"0205020143", "USOBSTET"},
    {"0202080080", "UROCULTU"},
};

constexpr TCaixaExame kQCaixasExames[] = {
    {"COLESTER", "Colesterol Total"},
    {"CREATINI", "Creatinina"},
    {"EAS", "EAS/EQU"},
    {"ELETROCA", "Eletrocardiograma"},
    {"ELETROFO", "Eletroforese Hemoglobina"},
    {"ESPIROME", "Espirometria"},
    {"ESCARRO", "Exame de Escarro"},
    {"GLICEMIA", "Glicemia"},
    {"HDL", "HDL"},
    {"HEMOGLOB", "Hemoglobina Glicada"},
    {"HEMOGRAM", "Hemograma"},
    {"LDL", "LDL"},
    {"RETINOGR", "Retinografia"},
    {"SIFILIS", "Sorologia para Sifilis"},
    {"DENGUE", "Sorologia para Dengue"},
    {"HIV", "Sorologia para HIV"},
    {"TIA", "Teste Indireto Antiglobulina"},
    {"HEPATITEB", "Sorologia p/ Hepatite B"},
    {"HEPATITEC", "Sorologia p/ Hepatite C"},
    {"HEPATITED", "Sorologia p/ Hepatite D"},
    {"ORELHA", "Teste da Orelhinha (EOA)", true},
    {"GRAVIDEZ", "Teste de Gravidez"},
    {"OLHINHO", "Teste do Olhinho (TRV)", true},
    {"PEZINHO", "Teste do Pezinho", true},
    {"USOBSTET", "US Obstétrica"},
    {"UROCULTU", "Urocultura"},
};

// Dental codes by the rule a list row of the dental sheet meets.
constexpr std::string_view kQPrimeiraEscuta = "0301040079";
constexpr std::string_view kQOdontoComQuantidade =
    "0307020010-0307040143-0101020058-0101020066-0101020074-0307010015-0307040135-0307020029-0401010031-0101020082-"
    "0414020120-0414020138-0307040160-0307040070-0101020104-0307030040-0307020070-0204010225-0307030059-0307030024-"
    "0307010031-0307010120-0301100152-0101020090-0414020383-0414020405-0204010217";
constexpr std::string_view kQOdontoAte2 =
    "0204010160-0307040011-0307040127-0404020445-0404020615-0404020623-0414010361-0414010388-0414020049-0414020057-"
    "0414020294-0701070064-0701070072-0701070080-0701070099-0701070102-0701070110-0701070129-0701070137-0307040178";
constexpr std::string_view kQOdontoAte6 =
    "0307030024-0307030059-0414020030-0414020154-0414020162-0414020375-0307030032-0414020146";

// A ten-digit code of a dash-joined list (a piece of a code is none).
bool NaListaQuadro(std::string_view lista, std::string_view codigo) {
  if (codigo.size() != 10) return false;
  for (size_t p = lista.find(codigo); p != std::string_view::npos; p = lista.find(codigo, p + 1))
    if (p % 11 == 0) return true;
  return false;
}

std::string TxtRegra(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
}

constexpr TRegraLookup kQRegraProcedimento = {
    "ProcESUS", "CADPROCED", "CD_PROCED", "NOME", "DE_PROCED", "Código do procedimento não encontrado!", "S", "S"};

// Units whose records go to the national system. The unit is joined on the left so
// that the engine starts from the patient's encounters (an inner join to the few
// units had it walk each unit's days).
constexpr const char* kQExporta = " AND COALESCE(U.FLG_EXPORTA_ESUS_CDS, 'S') = 'S'";
constexpr const char* kQBase =
    "SELECT COUNT(*) FROM FICHAATENDIMENTO F "
    "INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
    // The patient's index alone: the period on the date index would make the engine
    // mark every encounter of those days first.
    "WHERE F.NMATRICULA = :NMATRICULA AND F.DATA + 0 BETWEEN CAST(:INICIO AS DATE) AND CAST(:FIM AS DATE)";
constexpr const char* kQOutraFicha = " AND F.NFICHA <> :NFICHA";
constexpr const char* kQCiapsPreNatal = "'W03','W05','W29','W71','W78','W79','W80','W81','W84','W85'";
constexpr const char* kQCidsPreNatal =
    "'O11','O11.','O12.0','O12.1','O12.2','O13','O13.','O14.0','O14.1','O14.9','O15.0','O15.1','O15.9','O16','O16.','O20.0','O20.8','O20.9','O21.0','O21.1','O21.2','O21.8','O21.9','O22.0','O22.1','O22.2','O22.3','O22.4','O22.5','O22.8','O22.9','O23.0','O23.1','O23.2','O23.3','O23.4','O23.5','O23.9','O29.9','O30.0','O30.1','O30.2','O30.8','O30.9','O31.1','O31.2','O31.8','O32.0','O32.1','O32.2','O32.3','O32.4','O32.5','O32.6','O32.8','O32.9','O33.0','O33.1','O33.2','O33.3','O33.4','O33.5','O33.6','O33.7','O33.8','O75.2','O75.3','O99.0','O99.1','O99.2','O99.3','O99.4','O24.0','O24.1','O24.2','O24.3','O24.4','O24.9','O25','O25.','O26.0','O26.1','O26.3','O26.4','O26.5','O26.8','O26.9','O28.0','O28.1','O28.2','O28.3','O28.4','O28.5','O28.8','O28.9','O29.0','O29.1','O29.2','O29.3','O29.4','O29.5','O29.6','O29.8','O00.9','O33.9','O34.0','O34.1','O34.2','O34.3','O34.4','O34.5','O34.6','O34.7','O34.8','O34.9','O35.0','O35.1','O35.2','O35.3','O35.4','O35.5','O35.6','O35.7','O35.8','O35.9','O36.0','O36.1','O36.2','O36.3','O36.5','O36.6','O36.7','O36.8','O36.9','O40','O40.','O41.0','O41.1','O41.8','O41.9','O43.0','O43.1','O43.8','O43.9','O44.0','O44.1','O46.0','O46.8','O46.9','O47.0','O47.1','O47.9','O48','O48.','O99.5','O99.6','O99.7','Z64.0','O00','O00.','O10','O10.','O12','O12.','O14','O14.','O15','O15.','O20','O20.','O21','O21.','O22','O22.','O23','O23.','O24','O24.','O26','O26.','O28','O28.','O29','O29.','O30','O30.','O31','O31.','O32','O32.','O33','O33.','O34','O34.','O35','O35.','O36','O36.','O41','O41.','O43','O43.','O44','O44.','O46','O46.','O47','O47.','O98','O98.','Z34','Z34.','Z35','Z35.','Z36','Z36.','Z32.1','Z33','Z33.','Z34','Z34.','Z34.0','Z34.8','Z34.9','Z35.0','Z35.1','Z35.2','Z35.3','Z35.4','Z35.7','Z35.8','Z35.9'";

std::string NasVagasQuadro(const char* codigo) {
  std::string s = " AND (";
  for (int i = 1; i <= 6; ++i)
    s += std::string(i > 1 ? " OR " : "") + "FE.CD_PROCED" + std::to_string(i) + " = '" + codigo + "'";
  return s + ")";
}

int ContaQuadro(TDataSet& ficha, const std::string& sql, TDateTime inicio) {
  try {
    // NFICHA is null where the text does not name it.
    TClientDataSet& g = LeConsulta(sql, {{"NMATRICULA", ficha.FieldByName("NMATRICULA").Value()},
                                         {"NFICHA", ficha.FieldByName("NFICHA").Value()},
                                         {"INICIO", Variant::FromDate(DateOf(inicio))},
                                         {"FIM", Variant::FromDate(DateOf(ficha.FieldByName("DATA").AsDateTime()))}});
    const int n = g.IsEmpty() ? 0 : static_cast<int>(g.Fields()[0]->AsInteger());
    g.Close();
    return n;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::span<const TExameFixo> ExamesFixos() { return kQExames; }
std::span<const TCaixaExame> CaixasExames() { return kQCaixasExames; }

std::string_view ColunaExameFixo(std::string_view Codigo) {
  for (const TExameFixo& e : kQExames)
    if (e.Codigo == Codigo) return e.Coluna;
  return {};
}

TInclusaoExame IncluiExame(TClientDataSet& Lista, TDataSet& Ficha, const std::string& Codigo, bool Solicitado, bool Avaliado,
                           bool Formulario) {
  const std::string codigo = Trim(Codigo);
  if (codigo.empty()) {
    Mensagem("Informe um procedimento!", 2);
    return TInclusaoExame::SemCodigo;
  }
  if (Lista.State() != dsInsert && Lista.Locate("CD_PROCED", Variant(codigo))) {
    Mensagem(Formulario ? "Este procedimento já foi informado anteriormente! Verifique."
                        : "Este procedimento já foi informado anteriormente!",
             2);
    return TInclusaoExame::Repetido;
  }
  if (!Solicitado && !Avaliado) {
    Mensagem("Informe se o procedimento foi Solicitado ou Avaliado!", 2);
    return TInclusaoExame::SemMarca;
  }
  if (!ColunaExameFixo(codigo).empty()) {
    Mensagem(Formulario ? "Este procedimento deve ser informado no quadro acima!"
                        : "Este procedimento deve ser informado no quadro acima! Verifique.",
             2);
    return TInclusaoExame::Fixo;
  }
  if (Lista.State() != dsInsert) Lista.Append();
  try {
    Lista.FieldByName("CD_UNIDADE").SetValue(Ficha.FieldByName("CD_UNIDADE").Value());
    Lista.FieldByName("NFICHA").SetValue(Ficha.FieldByName("NFICHA").Value());
    Lista.FieldByName("CD_PROCED").SetAsString(codigo);
    Lista.FieldByName("FLG_SOLICITADO").SetAsString(Solicitado ? "S" : "N");
    Lista.FieldByName("FLG_AVALIADO").SetAsString(Avaliado ? "S" : "N");
    Lista.FieldByName("QTD_PROCED").SetAsInteger(1);
    if (TxtRegra(Lista, "CD_PROCED").empty()) throw EAbort();  // not found: the lookup told it
    Lista.Post();
  } catch (const std::exception&) {
    if (Lista.State() == dsInsert) Lista.Cancel();
    return TInclusaoExame::Recusado;
  }
  return TInclusaoExame::Incluido;
}

void ESUS_Verifica_SADT(TClientDataSet& Lista, TDataSet& Esus, TDataSet& Ficha) {
  if (!Lista.Active() || !Lista.IsEmpty()) return;
  TClientDataSet& aux = dm().cdsAux;
  try {
    CopiaConsulta(
        aux, TEncaminhamento.Get_SQL(20),
        {{"CD_UNIDADE", Ficha.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", Ficha.FieldByName("NFICHA").Value()}});
    for (aux.First(); !aux.Eof(); aux.Next()) {
      const std::string codigo = TxtRegra(aux, "CD_PROCED");
      if (codigo.empty()) continue;
      const std::string_view coluna = ColunaExameFixo(codigo);
      if (!coluna.empty()) {
        EditaRegistro(Esus);
        Esus.FieldByName("ESUS_S_" + std::string(coluna)).SetAsString("S");
        continue;
      }
      if (Lista.Locate("CD_PROCED", Variant(codigo))) continue;
      Lista.Append();
      Lista.FieldByName("CD_PROCED").SetAsString(codigo);
      Lista.FieldByName("FLG_SOLICITADO").SetAsString("S");
      Lista.FieldByName("FLG_AVALIADO").SetAsString("N");
      Lista.Post();
    }
  } catch (const std::exception&) {
    if (Lista.State() == dsInsert) Lista.Cancel();
  }
  aux.Close();
}

void LigaRegrasProcESUS(TClientDataSet& Lista, TDataSet& Ficha) {
  auto liga = [](TDataSet& ds) {
    ds.FieldByName("CD_PROCED").OnChange = [](TField& f) {
      if (!Trim(f.AsString()).empty()) ValidaCampoLookup(kQRegraProcedimento, f);
    };
    for (const char* c : {"FLG_SOLICITADO", "FLG_AVALIADO"})
      ds.FieldByName(c).OnChange = [](TField& f) {
        const std::string t = f.AsString(), m = AnsiUpperCase(t);
        if (m != t) f.SetAsString(m);
      };
  };
  // The fields come with each opening.
  if (Lista.Active()) liga(Lista);
  Lista.AfterOpen = liga;
  Lista.OnNewRecord = [&Ficha](TDataSet& ds) {
    if (Ficha.Active()) {
      ds.FieldByName("CD_UNIDADE").SetValue(Ficha.FieldByName("CD_UNIDADE").Value());
      ds.FieldByName("NFICHA").SetValue(Ficha.FieldByName("NFICHA").Value());
    }
    ds.FieldByName("QTD_PROCED").SetAsInteger(1);
    ds.FieldByName("FLG_SOLICITADO").SetAsString("S");
    ds.FieldByName("FLG_AVALIADO").SetAsString("N");
  };
  Lista.BeforePost = [&Ficha](TDataSet& ds) {
    const std::string codigo = TxtRegra(ds, "CD_PROCED");
    auto recusa = [](const char* texto) {
      Mensagem(texto, 2);
      throw EAbort();
    };
    if (codigo.empty()) recusa("Informe um procedimento!");
    if (TxtRegra(Ficha, "FLG_FICHA_ESUS") != "AOI") {
      auto sn = [&](const char* campo, const char* texto) {
        const std::string v = TxtRegra(ds, campo);
        if (v == "S" || v == "N") return;
        ds.FieldByName(campo).SetAsString("N");
        recusa(texto);
      };
      sn("FLG_SOLICITADO", "Informe S/N para definir se o exame foi solicitado ou não!");
      sn("FLG_AVALIADO", "Informe S/N para definir se o exame foi avaliado ou não!");
      return;
    }
    if (codigo.find(kQPrimeiraEscuta) != std::string::npos) {
      ds.FieldByName("CD_PROCED").Clear();
      recusa("Este procedimento deve ser informado no quadro tipo de atendimento! Verifique.");
    }
    if (NaListaQuadro(kQOdontoComQuantidade, codigo)) {
      Mensagem("Este procedimento deve ser informado no quadro acima! Verifique.", 2);
      // Discarded: a new row is dropped, a stored one deleted.
      if (ds.State() == dsInsert) ds.Cancel();
      else {
        ds.Cancel();
        ds.Delete();
      }
      throw EAbort();
    }
    const int qtd = ds.FieldByName("QTD_PROCED").AsInteger();
    if (NaListaQuadro(kQOdontoAte2, codigo) && qtd > 2) {
      ds.FieldByName("QTD_PROCED").SetAsInteger(2);
      recusa("Este procedimento não pode ter quantidade maior que 2! Verifique.");
    }
    if (NaListaQuadro(kQOdontoAte6, codigo) && qtd > 6) {
      ds.FieldByName("QTD_PROCED").SetAsInteger(6);
      recusa("Este procedimento não pode ter quantidade maior que 6! Verifique.");
    }
  };
}

bool ValidarQuantidade(TField& Campo, int Limite) {
  if (Campo.IsNull() || Campo.AsInteger() <= Limite) return true;
  Mensagem("A quantidade deste procedimento não pode ser maior que " + std::to_string(Limite), 2);
  Campo.SetAsInteger(Limite);
  return false;
}

void SaidaDUM(TDataSet& Esus, TDateTime DataFicha) {
  EditaRegistro(Esus);
  TField& dum = Esus.FieldByName("ESUS_DUM");
  if (dum.IsNull()) {
    Esus.FieldByName("ESUS_SEM_GESTACAO").Clear();
    return;
  }
  const double dias = DateOf(DataFicha) - DateOf(dum.AsDateTime());
  Esus.FieldByName("ESUS_SEM_GESTACAO").SetAsInteger(static_cast<int>(std::lround(dias / 7.0)));
}

bool SaidaDUMFormulario(TDataSet& Esus, TDateTime DataFicha) {
  EditaRegistro(Esus);
  TField& dum = Esus.FieldByName("ESUS_DUM");
  TField& semanas = Esus.FieldByName("ESUS_SEM_GESTACAO");
  if (dum.IsNull()) {
    semanas.Clear();
    return false;
  }
  if (DateOf(dum.AsDateTime()) > DateOf(DataFicha)) {
    dum.Clear();
    semanas.Clear();
    return false;
  }
  SaidaDUM(Esus, DataFicha);
  return !semanas.IsNull() && semanas.AsInteger() > 42;
}

bool NormalizaMicroarea(std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty() || t == "FA") {
    Texto = t;
    return true;
  }
  for (char c : t)
    if (c < '0' || c > '9') return false;
  if (t.size() > 9) return false;
  const long n = std::stol(t);
  Texto = (n < 10 ? "0" : "") + std::to_string(n);
  return true;
}

THabilitaOdonto HabilitaTipoAtendimentoOdonto(int TipoAtendimento, bool TipoConsultaEscolhido) {
  THabilitaOdonto h;
  h.TipoConsulta = TipoAtendimento != 1;
  if (TipoAtendimento == 0) h.TratamentoConcluido = TipoConsultaEscolhido ? 1 : 0;
  else if (TipoAtendimento == 1) h.TratamentoConcluido = 0;
  h.RotuloTipoConsulta = TipoAtendimento == 0 ? "Tipo de Consulta*" : "Tipo de Consulta";
  return h;
}

THabilitaConsultaOdonto HabilitaTipoConsultaOdonto(int TipoConsulta, int TipoAtendimento) {
  THabilitaConsultaOdonto h;
  h.Alta = TipoConsulta != 0 && TipoConsulta != 1;
  h.TratamentoConcluido = TipoConsulta != 2 && TipoAtendimento != 1;
  return h;
}

std::string SqlIndicador(TIndicadorESUS Indicador) {
  const std::string outra = kQOutraFicha;
  auto vagas = [](const char* codigo) {
    std::string v = NasVagasQuadro(codigo);
    return v.substr(5);  // without its leading AND
  };
  auto avaliado = [](const char* codigos) {
    return std::string(
               " OR EXISTS (SELECT 1 FROM PROCEDESUS P WHERE P.CD_UNIDADE = F.CD_UNIDADE AND P.NFICHA = F.NFICHA "
               "AND P.FLG_AVALIADO = 'S' AND P.CD_PROCED IN (") +
           codigos + "))";
  };
  const std::string individual = " AND (T.FLG_FICHA_ESUS LIKE 'AI%' OR T.FLG_FICHA_ESUS = 'PRC')";
  std::string w;
  switch (Indicador) {
    case TIndicadorESUS::I7Hemoglobinas: w = outra + kQExporta + " AND FE.ESUS_S_HEMOGLOB = 'S'"; break;
    case TIndicadorESUS::I6AfericoesPA: w = outra + NasVagasQuadro("0301100039"); break;
    case TIndicadorESUS::I1PreNatais:
      w = outra + kQExporta +
          " AND T.FLG_FICHA_ESUS LIKE 'AI%' AND FE.ESUS_DUM IS NOT NULL AND ("
          "(SELECT C.CD_SIA FROM CADCIAP C WHERE C.CD_CIAP = FE.CD_CIAP1) IN (" +
          kQCiapsPreNatal + ") OR FE.CD_CID IN (" + kQCidsPreNatal + ") OR FE.FLG_PROB_PRENATAL = 'S')";
      break;
    case TIndicadorESUS::I2Sifilis:
      w = outra + kQExporta + individual + " AND (FE.ESUS_A_SIFILIS = 'S' OR FE.FAI_P_TRSIFILI = 'S' OR " +
          vagas("0214010082") + avaliado("'0202031110', '0202031179'") + ")";
      break;
    case TIndicadorESUS::I2HIV:
      w = outra + individual + " AND (FE.ESUS_A_HIV = 'S' OR FE.FAI_P_TRHIV = 'S' OR " + vagas("0214010040") +
          avaliado("'0202030300'") + ")";
      break;
    case TIndicadorESUS::I3Odontologicas:
      w = std::string(kQExporta) + " AND T.FLG_FICHA_ESUS = 'AOI' AND F.FLG_ESUS = 'S'";
      break;
  }
  return std::string(kQBase) + w;
}

int ContaHemoglobinas(TDataSet& Ficha) {
  return ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I7Hemoglobinas), Ficha.FieldByName("DATA").AsDateTime() - 182);
}

int ContaAfericoesPA(TDataSet& Ficha) {
  return ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I6AfericoesPA), Ficha.FieldByName("DATA").AsDateTime() - 182);
}

TContagemPreNatal ContaPreNatal(TDataSet& Ficha, TDateTime DUM) {
  TContagemPreNatal c;
  c.PreNatais = ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I1PreNatais), DUM);
  c.Sifilis = ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I2Sifilis), DUM);
  c.HIV = ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I2HIV), DUM);
  c.Odontologicas = ContaQuadro(Ficha, SqlIndicador(TIndicadorESUS::I3Odontologicas), DUM);
  return c;
}

}  // namespace vel
