#include "esus/u_preparacao_esus.h"

#include <cmath>
#include <exception>

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "esus/u_consistencia_esus.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"

namespace vel {

namespace {

constexpr TDiferencasESUS kQuadro = {
    .RelerComplemento = true,
    .RelerListas = true,
    .ProfissionalExecutante = true,
    .OrigemDoTipoESUS = true,
    .OrigemTodosIndividuais = true,
    .TodosIndividuais = true,
    .DestacaGestante = true,
    .GestanteMenosPRC = true,
    .CliquePreNatal = true,
    .IndicadoresTodos = true,
    .CiapAIS = true,
    .ListaCiapFicha = true,
    .PrimeiraPassagemComMarca = true,
    .PrimeiraPassagemAIT = true,
    .SegundaPassagemCompleta = true,
    .OdontoDaConsulta = true,
    .PaginaOdonto = "tsOdontologica_Ficha",
    .PaginaAD = "",
    .PaginaFicha = "tsIndividual_Ficha",
    .FimI5 = " ",
};
constexpr TDiferencasESUS kFormulario = {
    .RelerComplemento = false,
    .RelerListas = false,
    .ProfissionalExecutante = false,
    .OrigemDoTipoESUS = false,
    .OrigemTodosIndividuais = false,
    .TodosIndividuais = false,
    .DestacaGestante = false,
    .GestanteMenosPRC = false,
    .CliquePreNatal = false,
    .IndicadoresTodos = false,
    .CiapAIS = false,
    .ListaCiapFicha = false,
    .PrimeiraPassagemComMarca = false,
    .PrimeiraPassagemAIT = false,
    .SegundaPassagemCompleta = false,
    .OdontoDaConsulta = false,
    .PaginaOdonto = "tsOdontologico_Frente",
    .PaginaAD = "tsDomiciliar_Frente",
    .PaginaFicha = "tsIndividual_Frente",
    .FimI5 = "  ",
};

void SeVazio(TDataSet& ds, const char* campo, const std::string& valor) {
  if (TextoCampo(ds, campo).empty()) ds.FieldByName(campo).SetAsString(valor);
}

// The first column of the first row of a query with its parameters.
Variant Valor(const std::string& sql, TParametrosLeitura parametros) {
  TClientDataSet& g = LeConsulta(sql, parametros);
  Variant v = g.IsEmpty() ? Variant() : g.Fields()[0]->Value();
  g.Close();
  return v;
}

// The encounter's stored procedure codes (dm.cdsAux, closed afterwards).
std::vector<std::string> ProcedimentosGravados(int unidade, const Variant& nficha) {
  TClientDataSet& aux = dm().cdsAux;
  CopiaConsulta(aux, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", unidade}, {"NFICHA", nficha}});
  std::vector<std::string> r = CodigosProcedimento(aux);
  aux.Close();
  return r;
}

// The dental quantities and list, derived while they hold nothing and, in the
// frame, while they still hold what its last derivation left (nothing typed over
// them): then from what the screen holds now. The codes are read only when the
// derivation runs, and never over the consultation's own rows not saved yet: those
// count as they are.
void PreparaOdontologica(const TDiferencasESUS& d, TVarianteESUS Variante, TDadosPreparacao& x, const Variant& nficha) {
  TClientDataSet& esus = x.Esus;
  bool aberta = DerivacaoOdontologicaAberta(esus, x.Lista);
  if (!aberta && x.ContagemOdonto) {
    // A sheet stored with its quantities: they are a derivation's when they are what
    // its saved procedures give.
    if (!*x.ContagemOdonto) *x.ContagemOdonto = ContaOdontologica(ProcedimentosGravados(x.Unidade, nficha), Variante);
    aberta = ContagemOdontologica(esus, x.Lista) == **x.ContagemOdonto;
  }
  if (!aberta) return;
  std::vector<std::string> codigos;
  if (d.OdontoDaConsulta && x.CodigosTela) {
    codigos = x.CodigosTela();
  } else if (d.OdontoDaConsulta && x.Consulta) {
    TClientDataSet& c = *x.Consulta;
    const bool pendente = c.Active() && (c.ChangeCount() > 0 || c.State() == dsEdit || c.State() == dsInsert);
    if (!pendente) {
      AbreConsulta(c, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", x.Unidade}, {"NFICHA", nficha}});
      codigos = CodigosProcedimento(c);
    } else {
      TClientDataSet copia;
      copia.SetData(c.Data());
      codigos = CodigosProcedimento(copia);
    }
  } else {
    codigos = ProcedimentosGravados(x.Unidade, nficha);
  }
  AplicaContagemOdonto(esus, x.Lista, ContaOdontologica(codigos, Variante), x.Ficha.FieldByName("CD_UNIDADE").Value(),
                       nficha);
  if (x.ContagemOdonto) *x.ContagemOdonto = ContagemOdontologica(esus, x.Lista);
}

// Units whose records go to the national system.
constexpr const char* kUnidadeExporta = "COALESCE(U.FLG_EXPORTA_ESUS_CDS, 'S') = 'S'";

int Citopatologicos(TClientDataSet& ficha) {
  const std::string sql =
      std::string(
          "SELECT COUNT(*) FROM FICHAATENDIMENTO F "
          "INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
          "INNER JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
          "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = COALESCE(F.CD_ESPEC_POS, F.CD_ESPEC) "
          "WHERE F.NMATRICULA = :NMATRICULA AND F.NFICHA <> :NFICHA AND ") +
      kUnidadeExporta +
      " AND FE.FAI_P_EXAMCOLO = 'S' AND (E.CD_CBO STARTING WITH '2251' OR E.CD_CBO STARTING WITH '2252' OR "
      "E.CD_CBO STARTING WITH '2253' OR E.CD_CBO STARTING WITH '2231' OR E.CD_CBO STARTING WITH '2235') "
      "AND F.DATA BETWEEN CAST(:DATA AS DATE) - 1100 AND CAST(:DATA AS DATE)";
  return static_cast<int>(Valor(sql, {{"NMATRICULA", ficha.FieldByName("NMATRICULA").AsInteger()},
                                      {"NFICHA", ficha.FieldByName("NFICHA").AsInteger()},
                                      {"DATA", ficha.FieldByName("DATA").Value()}})
                              .AsInt64());
}

int TerceirasDoses(TClientDataSet& ficha, int vacina) {
  const std::string sql = std::string(
                              "SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA V "
                              "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = V.CD_UNIDADE AND F.NFICHA = V.NFICHA "
                              "INNER JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
                              "WHERE F.NMATRICULA = :NMATRICULA AND V.CD_VACINA = :CD_VACINA AND V.CD_DOSE = 3 AND ") +
                          kUnidadeExporta + " AND F.DATA BETWEEN CAST(:NASCIMENTO AS DATE) AND CAST(:DATA AS DATE)";
  return static_cast<int>(Valor(sql, {{"NMATRICULA", ficha.FieldByName("NMATRICULA").AsInteger()},
                                      {"CD_VACINA", vacina},
                                      {"NASCIMENTO", ficha.FieldByName("DATANASCIMENTO").Value()},
                                      {"DATA", ficha.FieldByName("DATA").Value()}})
                              .AsInt64());
}

// The complement of the encounter in edit or insert state. The frame reads it again
// (keeping CIDs the screen put there unsaved), unless the open row is this
// encounter's with changes not saved yet: a refused save must not lose them.
void AbreComplemento(const TDiferencasESUS& d, TDadosPreparacao& x, const Variant& nficha) {
  TClientDataSet& e = x.Esus;
  if (!e.Active()) {
    dmVel().AbreESUS(x.Unidade, nficha.AsInt64());
    return;
  }
  if (!d.RelerComplemento) {
    if (!e.IsEmpty()) {
      EditaRegistro(e);
    } else {
      e.Append();
      e.FieldByName("CD_UNIDADE").SetAsInteger(x.Unidade);
      e.FieldByName("NFICHA").SetValue(nficha);
    }
    return;
  }
  // A row being inserted is this encounter's too (the dataset counts it only once posted).
  const bool desta = (e.State() == dsInsert || !e.IsEmpty()) && e.FieldByName("CD_UNIDADE").AsInteger() == x.Unidade &&
                     e.FieldByName("NFICHA").AsInteger() == static_cast<int>(nficha.AsInt64());
  if (desta && (e.State() == dsInsert || (e.State() == dsEdit && e.Modified()) || e.ChangeCount() > 0)) {
    EditaRegistro(e);
    return;
  }
  const std::string cid = TextoCampo(e, "CD_CID");
  const std::string cid2 = TextoCampo(e, "CD_CID2");
  dmVel().AbreESUS(x.Unidade, nficha.AsInt64());
  if (!cid.empty() && TextoCampo(e, "CD_CID").empty()) e.FieldByName("CD_CID").SetAsString(cid);
  if (!cid2.empty() && TextoCampo(e, "CD_CID2").empty()) e.FieldByName("CD_CID2").SetAsString(cid2);
}

// The consultation's procedure dataset open on this encounter (unsaved rows count).
bool DestaFicha(TClientDataSet* consulta, int unidade, const Variant& nficha) {
  if (!consulta || !consulta->Active()) return false;
  if (consulta->IsEmpty()) return true;
  return consulta->FieldByName("CD_UNIDADE").AsInteger() == unidade &&
         consulta->FieldByName("NFICHA").AsInteger() == static_cast<int>(nficha.AsInt64());
}

bool Individual(const std::string& tipo) { return tipo == "AI" || tipo == "AIT"; }

void PreparaIndividual(const TDiferencasESUS& d, TVarianteESUS v, TDadosPreparacao& x, const std::string& tipo,
                       const Variant& nficha, TFichaPreparada& r) {
  TClientDataSet& pos = x.Ficha;
  TClientDataSet& esus = x.Esus;
  r.Pagina = "tsIndividual";
  const bool prc = tipo == "PRC";
  if (!d.TodosIndividuais && !Individual(tipo) && !prc) return;  // the form only shows the page
  r.DestacarGestante = d.DestacaGestante;
  // Attendance type.
  if (TextoCampo(esus, "FLG_TIPO_ORIGEM").empty() && (d.OrigemTodosIndividuais || Individual(tipo))) {
    const bool agenda = !Valor("SELECT FIRST 1 CD_AGENDA FROM AGENDA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
                               {{"CD_UNIDADE", pos.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", nficha}})
                             .IsNull();
    esus.FieldByName("FLG_TIPO_ORIGEM")
        .SetAsString(TipoOrigem(agenda, TextoCampo(pos, "CD_CARATER_ATEND"), TextoCampo(pos, "CD_TIPO_ATEND")));
  }
  // Problem codes.
  if (tipo == "AI" || (d.CiapAIS && tipo == "AIS")) {
    std::vector<std::string> ciaps;
    if (d.ListaCiapFicha && x.CiapsFicha && x.CiapsFicha->Active())
      for (x.CiapsFicha->First(); !x.CiapsFicha->Eof(); x.CiapsFicha->Next())
        ciaps.push_back(TextoCampo(*x.CiapsFicha, "CD_SIA"));
    DerivaCIAP(esus, TextoCampo(pos, "CD_SIA_S"), ciaps);
  }
  // The two procedure passes: the production rows, then the encounter's procedures.
  const bool primeiraTipo = tipo == "AI" || prc || (d.PrimeiraPassagemAIT && tipo == "AIT");
  const std::string marca = TextoCampo(pos, "FLG_ESUS");
  const bool primeira =
      primeiraTipo && VagasOcupadas(esus) == 0 && (!d.PrimeiraPassagemComMarca || (marca != "T" && marca != "S"));
  if (primeira) DerivaIndividual(esus, CodigosProcedimento(x.Producao), v);
  std::vector<std::string> procedimentos;
  if (d.SegundaPassagemCompleta) {
    if (tipo == "AI" || tipo == "AIS" || tipo == "AT" || prc) {
      if (DestaFicha(x.Consulta, x.Unidade, nficha)) {
        TClientDataSet& aux = dm().cdsAux;
        aux.Close();
        aux.SetData(x.Consulta->Data());
        procedimentos = CodigosProcedimento(aux);
        aux.Close();
      } else {
        procedimentos = ProcedimentosGravados(x.Unidade, nficha);
      }
      DerivaIndividual(esus, procedimentos, v);
    }
  } else if (primeira && VagasOcupadas(esus) < 6) {
    procedimentos = ProcedimentosGravados(x.Unidade, nficha);
    if (!procedimentos.empty()) ColocaNaVaga(esus, procedimentos.front());
  }
  // Highlights and the indicators I4 and I5.
  if (d.IndicadoresTodos || tipo == "AI" || prc) {
    r.NegritoHipertensao = TextoCampo(pos, "HIPERTENSO") == "T";
    r.NegritoDiabetes = TextoCampo(pos, "DIABETICO") == "T";
    const int idade = pos.FieldByName("IDADE").AsInteger();
    if (TextoCampo(pos, "SEXO") == "F" && idade >= 25 && idade <= 64) {
      r.NegritoCitopatologico = true;
      r.I4 = "I4: " + std::to_string(Citopatologicos(pos)) + " Citopatológicos nos últimos 3 anos ";
    }
    if (idade <= 0) {
      r.I5Penta = "I5: " + std::to_string(TerceirasDoses(pos, 42)) + " 3ª Dose de Penta" + std::string(d.FimI5);
      r.I5VIP = "I5: " + std::to_string(TerceirasDoses(pos, 22)) + " 3ª Dose de VIP" + std::string(d.FimI5);
    }
    r.MostraIndicadores = true;
  }
  if (prc) {
    r.FichaVisivel = false;
    r.ProcedimentosVisivel = true;
    r.PaginaInterna = "tsIndividual_Procedimentos";
    return;
  }
  // The diagnosis of the encounter's procedures into a blank CID.
  if (TextoCampo(esus, "CD_CID").empty() && (d.TodosIndividuais || Individual(tipo))) {
    TClientDataSet& aux = dm().cdsAux;
    CopiaConsulta(aux, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", x.Unidade}, {"NFICHA", nficha}});
    for (aux.First(); !aux.Eof() && TextoCampo(esus, "CD_CID").empty(); aux.Next())
      if (!TextoCampo(aux, "CD_CID").empty()) esus.FieldByName("CD_CID").SetAsString(TextoCampo(aux, "CD_CID"));
    aux.Close();
  }
  if (TextoCampo(pos, "FLG_GESTANTE") == "S" && (d.GestanteMenosPRC || Individual(tipo))) {
    ESUS_Verifica_Gestante();
    r.SaidaDUM = true;
  }
  if (d.CliquePreNatal && TextoCampo(esus, "FLG_PROB_PRENATAL") == "S") r.Cliques.push_back("dbxFLG_PROB_PRENATAL");
  if (TextoCampo(esus, "FLG_PROB_DIABETES") == "S") r.Cliques.push_back("dbxFLG_PROB_DIABETES");
  if (TextoCampo(esus, "FLG_PROB_HIPERTENSAO") == "S") r.Cliques.push_back("dbxFLG_PROB_HIPERTENSAO");
  r.VerificaSADT = true;
  ESUS_Verifica_Guias();
  r.ProcedimentosVisivel = d.TodosIndividuais ? tipo != "AIS" : false;
  r.FichaVisivel = true;
  r.PaginaInterna = std::string(d.PaginaFicha);
}

}  // namespace

const TDiferencasESUS& Diferencas(TVarianteESUS Variante) {
  return Variante == TVarianteESUS::Quadro ? kQuadro : kFormulario;
}

bool ProfissionalExecutante(TClientDataSet& Ficha, const std::string& Configuracao, const std::string& Tipo,
                            const std::string& UsuarioMedico) {
  if (!TextoCampo(Ficha, "CD_MEDICO_POS").empty()) return Tipo == "AIT";
  const std::string c = Configuracao.empty() ? "C" : Configuracao;
  auto executante = [&](const std::string& medico, const Variant& espec) {
    Ficha.FieldByName("CD_MEDICO_POS").SetAsString(medico);
    Ficha.FieldByName("CD_ESPEC_POS").SetValue(espec);
  };
  const bool triagem = !TextoCampo(Ficha, "CD_MEDICO_TRIAGEM").empty();
  if (c == "C") {
    if (Tipo == "AI" || Tipo == "PRC") executante(TextoCampo(Ficha, "CD_MEDICO"), Ficha.FieldByName("CD_ESPEC").Value());
    else if (Tipo == "AIT" && triagem)
      executante(TextoCampo(Ficha, "CD_MEDICO_TRIAGEM"), Ficha.FieldByName("CD_ESPEC_TRIAGEM").Value());
    return TextoCampo(Ficha, "CD_MEDICO_POS").empty();
  }
  if (c == "T" && triagem) executante(TextoCampo(Ficha, "CD_MEDICO_TRIAGEM"), Ficha.FieldByName("CD_ESPEC_TRIAGEM").Value());
  else if (c == "F" && !Trim(UsuarioMedico).empty()) executante(Trim(UsuarioMedico), Ficha.FieldByName("CD_ESPEC").Value());
  else if (c == "F") executante(TextoCampo(Ficha, "CD_MEDICO"), Ficha.FieldByName("CD_ESPEC").Value());
  return true;
}

std::string TipoOrigem(bool DeAgendamento, const std::string& Carater, const std::string& TipoAtendimento) {
  if (DeAgendamento) return "A";
  if (Carater == "02") return "U";
  if (TipoAtendimento == "003") return "P";
  return "C";
}

int IdadeMeses(TDateTime Nascimento, TDateTime Data) {
  return static_cast<int>(std::floor(std::fabs(DateOf(Data) - DateOf(Nascimento)) / 30.4375));
}

std::string_view PaginaMarcadores(int Meses) {
  if (Meses <= 5) return "tsMCA_Menos6";
  if (Meses <= 23) return "tsMCA_6a23";
  return "tsMCA_Mais23";
}

bool Reenviar(const std::string& Tipo, const std::string& Data1, const std::string& Data2) {
  return !Trim(Data1).empty() || (Tipo == "PRC" && !Trim(Data2).empty());
}

TFichaPreparada PreparaFichaESUS(TVarianteESUS Variante, TDadosPreparacao& x) {
  const TDiferencasESUS& d = Diferencas(Variante);
  TClientDataSet& pos = x.Ficha;
  TClientDataSet& esus = x.Esus;
  TFichaPreparada r;
  const Variant nficha = pos.FieldByName("NFICHA").Value();
  const std::string tipo = TextoCampo(pos, "FLG_FICHA_ESUS");
  const std::string configuracao =
      d.ProfissionalExecutante
          ? Valor("SELECT COALESCE(FLG_PROF_ESUS_FP,'C') AS FLG_PROF_ESUS_FP FROM DADOSMUNICIPIOS ", {}).AsString()
          : std::string();
  EditaRegistro(pos);
  AbreComplemento(d, x, nficha);
  SeVazio(esus, "ESUS_LOCAL", "1");
  if (d.ProfissionalExecutante)
    r.ExecutanteHabilitado = ProfissionalExecutante(pos, Trim(configuracao), tipo, x.UsuarioMedico);
  if (d.OrigemDoTipoESUS && !TextoCampo(pos, "FLG_TIPO_ESUS").empty())
    SeVazio(esus, "FLG_TIPO_ORIGEM", TextoCampo(pos, "FLG_TIPO_ESUS"));
  if (d.RelerListas) {
    const TParametrosLeitura chave = {{"CD_UNIDADE", x.Unidade}, {"NFICHA", nficha}};
    AbreConsulta(x.Lista, TProcedesus.Get_SQL(2), chave);
    AbreConsulta(x.Vacinas, TFichaatendimento_vacina.Get_SQL(2), chave);
    AbreConsulta(x.Producao, TProducao.Get_SQL(2), chave);
  }
  const bool gestante = TextoCampo(pos, "FLG_GESTANTE") == "S";
  if (tipo == "VD") {
    r.Pagina = "tsVisita";
    SeVazio(esus, "FLG_VD_TIPO_IMOVEL", "01");
    SeVazio(esus, "ESUS_VD_DESFECHO", "1");
    if (!TextoCampo(pos, "MICROAREA").empty()) SeVazio(esus, "FLG_VD_MICROAREA", TextoCampo(pos, "MICROAREA"));
  } else if (tipo == "V") {
    r.Pagina = "tsVacinacao";
    r.PaginaInterna = "tsVacina_Registro_Atual";
    if (gestante && esus.FieldByName("ESUS_PAC_GESTANTE").IsNull()) esus.FieldByName("ESUS_PAC_GESTANTE").SetAsString("S");
    r.FemininoHabilitado = TextoCampo(pos, "SEXO") == "F";
  } else if (tipo == "AOI") {
    r.Pagina = "tsOdontologica";
    r.PaginaInterna = std::string(d.PaginaOdonto);
    PreparaOdontologica(d, Variante, x, nficha);
    if (gestante && esus.FieldByName("ESUS_PAC_GESTANTE").IsNull()) esus.FieldByName("ESUS_PAC_GESTANTE").SetAsString("S");
  } else if (tipo == "AD") {
    r.Pagina = "tsDomiciliar";
    r.PaginaInterna = std::string(d.PaginaAD);
    DerivaAtencaoDomiciliar(esus, x.Lista, ProcedimentosGravados(x.Unidade, nficha), pos.FieldByName("CD_UNIDADE").Value(),
                            nficha);
  } else if (tipo == "NZM") {
    r.Pagina = "tsZika";
  } else if (tipo == "AEA") {
    r.Pagina = "tsElegibilidade";
  } else if (tipo == "MCA") {
    r.Pagina = "tsAlimentar";
    // Whole months in both screens (the form's days / 30 - 1 made a six-month-old 5).
    const int meses = IdadeMeses(pos.FieldByName("DATANASCIMENTO").AsDateTime(), pos.FieldByName("DATA").AsDateTime());
    esus.FieldByName("IDADE_MESES").SetAsInteger(meses);
    r.PaginaInterna = std::string(PaginaMarcadores(meses));
  } else {
    PreparaIndividual(d, Variante, x, tipo, nficha, r);
  }
  return r;
}

TLancamentoESUS LancamentoESUS(TClientDataSet& Lista, TDadosPreparacao& Dados) {
  TLancamentoESUS l;
  if (!Lista.Active() || Lista.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return l;
  }
  // The competence check reads the date as the session's format does.
  if (dmVel().vBloquearCompFechada && dm().Verifica_Competencia_Fechada(TextoCampo(Lista, "CD_UNIDADE"),
                                                                        DateToStr(Lista.FieldByName("DATA").AsDateTime()))) {
    Mensagem(
        "A competência a qual a data deste lançamento pertence já foi fechada anteriormente.\rEsse atendimento não "
        "poderá ser alterado!",
        2);
    l.SalvarHabilitado = false;
  }
  try {
    l.Ficha = PreparaFichaESUS(TVarianteESUS::Formulario, Dados);
    l.Estado = Dados.Esus.State() == dsInsert ? "INC" : "ALT";
    l.Reenviar = Reenviar(TextoCampo(Dados.Ficha, "FLG_FICHA_ESUS"), TextoCampo(Lista, "DATA1"), TextoCampo(Lista, "DATA2"));
    l.Aberto = true;
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
  return l;
}

}  // namespace vel
