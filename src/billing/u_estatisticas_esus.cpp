#include "billing/u_estatisticas_esus.h"

#include "data/utf8.h"
#include "platform/core/variant.h"
#include "reports/framework/u_condicoes_rel.h"

namespace vel {

// The individual attendance's variants (AI, AIS, AIT) count for its value items and its
// flags alike.
const TFichaESUS kFichaIndividual{"Ficha de Atendimento Individual", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS LIKE 'AI%')"};
const TFichaESUS kFichaOdonto{"Ficha de Atendimento Odontologico", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AOI')"};
const TFichaESUS kFichaVisitaDomiciliar{"Ficha de Visita Domiciliar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'VD')"};
const TFichaESUS kFichaDomiciliar{"Ficha de Atendimento Domiciliar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AD')"};
const TFichaESUS kFichaConsumoAlimentar{"Ficha de Consumo Alimentar", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'MCA')"};
const TFichaESUS kFichaProcedimentos{"Ficha de Procedimentos", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'PRC')"};
const TFichaESUS kFichaElegibilidade{"Ficha de Avaliação de Elegibilidade", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'AEA')",
                                     true};
const TFichaESUS kFichaVacinacao{"Ficha de Vacinação", TFonteESUS::Ficha, "(T.FLG_FICHA_ESUS = 'V')", true};
const TFichaESUS kFichaColetiva{"Ficha de Atividade Coletiva", TFonteESUS::Coletiva, ""};
const TFichaESUS kFichaTerritorial{"Ficha de Visita Territorial", TFonteESUS::Territorial, "(F.FLG_DESFECHO IS NOT NULL)"};

namespace {

constexpr const TFichaESUS* kFichas[] = {
    &kFichaIndividual,    &kFichaOdonto,        &kFichaVisitaDomiciliar, &kFichaDomiciliar, &kFichaConsumoAlimentar,
    &kFichaProcedimentos, &kFichaElegibilidade, &kFichaVacinacao,        &kFichaColetiva,   &kFichaTerritorial};

constexpr const char* kJuncoesCIAP1 = " INNER JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1";
constexpr const char* kJuncoesCIAP2 = " INNER JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP2";
constexpr const char* kJuncoesCID1 = " INNER JOIN CID C1 ON C1.CD_CID = FE.CD_CID";
constexpr const char* kJuncoesCID2 = " INNER JOIN CID C1 ON C1.CD_CID = FE.CD_CID2";
constexpr const char* kJuncoesSolicitados =
    " INNER JOIN PROCEDESUS PE ON PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = F.NFICHA LEFT JOIN CADPROCED PR ON "
    "PR.CD_PROCED = PE.CD_PROCED";

std::string RotuloExame() { return "'OUT '||PE.CD_PROCED||'-'||PR.NOME"; }

// Stand-in items of every mechanism; the whole catalogue is filled in by kind.
const std::vector<TItemValorESUS>& Valores() {
  static const std::vector<TItemValorESUS> v = {
      {1, &kFichaIndividual, "Local do Atendimento", LocalESUS("FE.ESUS_LOCAL"), "FE.ESUS_LOCAL IS NOT NULL"},
      {1, &kFichaIndividual, "Periodo", TurnoESUS("F.HORA"), "FE.ESUS_LOCAL IS NOT NULL"},
      {1, &kFichaIndividual, "Problema/Condicao", RotuloCIAP("C1"), "FE.CD_CIAP1 IS NOT NULL", kJuncoesCIAP1},
      {1, &kFichaIndividual, "Problema/Condicao", RotuloCIAP("C1"), "FE.CD_CIAP2 IS NOT NULL", kJuncoesCIAP2},
      {1, &kFichaIndividual, "Problema/Condicao", RotuloCID("C1"), "FE.CD_CID IS NOT NULL", kJuncoesCID1},
      {1, &kFichaIndividual, "Problema/Condicao", RotuloCID("C1"), "FE.CD_CID2 IS NOT NULL", kJuncoesCID2},
      {1, &kFichaIndividual, "Exames Solicitados", RotuloExame(), "PE.FLG_SOLICITADO = 'S'", kJuncoesSolicitados},
      {2, &kFichaIndividual, "Exames Avaliados", RotuloExame(), "PE.FLG_AVALIADO = 'S'", kJuncoesSolicitados},
      {2, &kFichaOdonto, "Local do Atendimento", LocalESUS("FE.ESUS_LOCAL"), "FE.ESUS_LOCAL IS NOT NULL"},
      {2, &kFichaVisitaDomiciliar, "Tipo de Imovel", TipoImovelESUS("FE.FLG_VD_TIPO_IMOVEL"),
       "FE.FLG_VD_TIPO_IMOVEL IS NOT NULL"},
      {2, &kFichaVisitaDomiciliar, "Desfecho", DesfechoESUS("FE.ESUS_VD_DESFECHO"), "FE.ESUS_VD_DESFECHO IS NOT NULL"},
      {2, &kFichaDomiciliar, "Modalidade AD", ModalidadeESUS("FE.ESUS_MODALIDADE_AD"), "FE.ESUS_MODALIDADE_AD IS NOT NULL"},
      {3, &kFichaVacinacao, "Local do Atendimento", LocalESUS("FE.ESUS_LOCAL"), "FE.ESUS_LOCAL IS NOT NULL"},
      {4, &kFichaColetiva, "Atividade",
       ListaESUS("F.FLG_ATIVIDADE", {{"'01'", "REUNIAO EM EQUIPE"},
                                     {"'02'", "REUNIAO OUTRAS EQUIPES"},
                                     {"'03'", "REUNIAO INTERSETORIAL"},
                                     {"'04'", "EDUCACAO EM SAUDE"},
                                     {"'05'", "ATENDIMENTO EM GRUPO"},
                                     {"'06'", "AVALIACAO/PROCEDIMENTO COLETIVO"},
                                     {"'07'", "MOBILIZACAO SOCIAL"}}),
       "F.FLG_ATIVIDADE IS NOT NULL"},
      {4, &kFichaTerritorial, "Desfecho", DesfechoESUS("F.FLG_DESFECHO"), "F.FLG_DESFECHO IS NOT NULL"},
      {4, &kFichaTerritorial, "Tipo de Imovel", TipoImovelESUS("F.FLG_TIPO_IMOVEL"), "F.FLG_DESFECHO IS NOT NULL"},
  };
  return v;
}

constexpr TItemMarcaESUS kMarcas[] = {
    {&kFichaIndividual, "Problema/Condicao", "FLG_PROB_DIABETES", "DIABETES"},
    {&kFichaIndividual, "Problema/Condicao", "FLG_PROB_HIPERTENSAO", "HIPERTENSAO ARTERIAL"},
    {&kFichaIndividual, "Exames Solicitados", "ESUS_S_GLICEMIA", "GLICEMIA"},
    {&kFichaOdonto, "Pac. Gestantes", "ESUS_PAC_GESTANTE", "SIM"},
    {&kFichaElegibilidade, "Destino quando Inelegivel", "FAE_FLG_SOCIAL", "OUTRAS CONDICOES SOCIAIS"},
    {&kFichaVacinacao, "Se feminino", "ESUS_PAC_GESTANTE", "GESTANTE"},
    {&kFichaColetiva, "Publico Alvo", "FLG_PA_GESTANTE", "GESTANTE"},
    {&kFichaColetiva, "Publico Alvo", "FLG_PA_IDOSO", "IDOSO"},
    {&kFichaTerritorial, "Motivo da Visita", "FLG_PERIODICA", "VISITA PERIODICA"},
};

// The record columns of cdsRel, by source.
std::string Registro(TFonteESUS f) {
  switch (f) {
    case TFonteESUS::Ficha:
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NFICHA, P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, F.DATA, "
             "F.CD_MEDICO, M.NOME AS MEDICO, F.CD_TIPOFICHA";
    case TFonteESUS::Coletiva:
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NCOLETIVA AS NFICHA, P.NMATRICULA, P.NOME, P.SEXO, "
             "P.DATANASCIMENTO, F.DATA, F.CD_MEDICO, M.NOME AS MEDICO, CAST('000' AS VARCHAR(3)) AS CD_TIPOFICHA";
    case TFonteESUS::Territorial:
      return "F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.NFICHA, P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, F.DATA, "
             "F.CD_MEDICO, M.NOME AS MEDICO, CAST('111' AS VARCHAR(3)) AS CD_TIPOFICHA";
  }
  return {};
}

// Activities and visits have no patient: CADSOCIAL joined on none keeps the columns.
std::string Origem(TFonteESUS f) {
  switch (f) {
    case TFonteESUS::Ficha:
      return " FROM FICHAATENDIMENTO F INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND "
             "FE.NFICHA = F.NFICHA LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA LEFT JOIN CADUNI U ON "
             "U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON "
             "M.CD_MEDICO = F.CD_MEDICO LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND "
             "UPE.CD_MEDICO = F.CD_MEDICO AND UPE.CD_ESPEC = F.CD_ESPEC";
    case TFonteESUS::Coletiva:
      return " FROM COLETIVA F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON P.NMATRICULA "
             "= -1 LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO";
    case TFonteESUS::Territorial:
      return " FROM VISITA_ESUS F LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE LEFT JOIN CADSOCIAL P ON "
             "P.NMATRICULA = -1 LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN UNIDADE_PROF_ESPEC UPE ON "
             "UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO AND UPE.CD_ESPEC = F.CD_ESPEC";
  }
  return {};
}

// Whether the print counts the kind at all, and its condition text.
const std::string* CondicaoDa(const TFichaESUS& k, const TCondicoesESUS& c) {
  switch (k.Fonte) {
    case TFonteESUS::Ficha: return &c.Ficha;
    case TFonteESUS::Coletiva: return c.ComColetiva ? &c.Coletiva : nullptr;
    case TFonteESUS::Territorial: return c.ComColetiva && c.ComTerritorial ? &c.Territorial : nullptr;
  }
  return nullptr;
}

std::string Onde(const TFichaESUS& k, const std::string& informado, const std::string& condicao) {
  std::string w = " WHERE ";
  if (!k.Condicao.empty()) w += std::string(k.Condicao) + " AND ";
  return w + "(" + informado + ")" + condicao;
}

// A label as VARCHAR: a CASE of plain literals would pad them to the longest.
std::string Rotulo(std::string_view s) { return "CAST(" + QuotedStr(s) + " AS VARCHAR(200))"; }

std::string Rotulos(const TFichaESUS& k, std::string_view parametro) {
  return ", CAST(" + QuotedStr(k.Rotulo) + " AS VARCHAR(40)) AS FICHA_ESUS, CAST(1 AS INTEGER) AS QTD, CAST(" +
         QuotedStr(parametro) + " AS VARCHAR(50)) AS PARAMETRO";
}

}  // namespace

std::span<const TItemValorESUS> ItensValorESUS() { return Valores(); }
std::span<const TItemMarcaESUS> ItensMarcaESUS() { return kMarcas; }
std::span<const TFichaESUS* const> FichasESUS() { return kFichas; }

std::string ListaESUS(std::string_view coluna, std::initializer_list<std::pair<std::string_view, std::string_view>> itens) {
  std::string r = "CASE " + std::string(coluna);
  for (const auto& [codigo, rotulo] : itens) r += " WHEN " + std::string(codigo) + " THEN " + Rotulo(rotulo);
  return r + " END";
}

// The place is kept as text: '01' and '1' are the same place.
std::string LocalESUS(std::string_view coluna) {
  return ListaESUS("TRIM(LEADING '0' FROM TRIM(" + std::string(coluna) + "))", {{"'1'", "UBS"},
                                                                                {"'2'", "UNIDADE MOVEL"},
                                                                                {"'3'", "RUA"},
                                                                                {"'4'", "DOMICILIO"},
                                                                                {"'5'", "ESCOLA/CRECHE"},
                                                                                {"'6'", "OUTROS"},
                                                                                {"'7'", "ACADEMIA DA SAUDE"},
                                                                                {"'8'", "INSTITUICAO/ABRIGO"},
                                                                                {"'9'", "UNIDADE PRISIONAL OU CONGENERES"},
                                                                                {"'10'", "UNIDADE SOCIOEDUCATIVA"},
                                                                                {"'11'", "HOSPITAL"},
                                                                                {"'12'", "UNIDADE DE PRONTO ATENDIMENTO"},
                                                                                {"'13'", "CACON/UNACON"},
                                                                                {"'14'", "HOSPITAL EMERGENCIA"},
                                                                                {"'15'", "HOSPITAL DEMAIS SETORES"}});
}

// Half-open ranges, so a time with fractions of a second after 12:00:00 is still
// the afternoon's and no time falls between two shifts.
std::string TurnoESUS(std::string_view coluna) {
  const std::string h(coluna);
  return "CASE WHEN " + h + " >= '07:00:00' AND " + h + " < '12:00:01' THEN " + Rotulo("MANHA") + " WHEN " + h +
         " >= '12:00:01' AND " + h + " < '18:00:01' THEN " + Rotulo("TARDE") + " WHEN " + h + " >= '18:00:01' AND " + h +
         " < '22:00:01' THEN " + Rotulo("NOITE") + " ELSE " + Rotulo("MADRUGADA") + " END";
}

std::string TipoImovelESUS(std::string_view coluna) {
  return ListaESUS(coluna, {{"'01'", "DOMICILIO"},
                            {"'02'", "COMERCIO"},
                            {"'03'", "TERRENO BALDIO"},
                            {"'04'", "PONTO ESTRATEGICO"},
                            {"'05'", "ESCOLA"},
                            {"'06'", "CRECHE"},
                            {"'07'", "ABRIGO"},
                            {"'08'", "INSTITUICAO PARA IDOSOS"},
                            {"'09'", "UNIDADE PRISIONAL"},
                            {"'10'", "UNIDADE SOCIO EDUCATIVA"},
                            {"'11'", "DELEGACIA"},
                            {"'12'", "ESTABELECIMENTO RELIGIOSO"},
                            {"'99'", "OUTROS"}});
}

std::string DesfechoESUS(std::string_view coluna) {
  return ListaESUS("TRIM(CAST(" + std::string(coluna) + " AS VARCHAR(10)))",
                   {{"'1'", "VISITA REALIZADA"}, {"'2'", "VISITA RECUSADA"}, {"'3'", "AUSENTE"}});
}

std::string ModalidadeESUS(std::string_view coluna) {
  return ListaESUS(coluna, {{"'01'", "AD 01"}, {"'02'", "AD 02"}, {"'03'", "AD 03"}});
}

std::string RotuloCIAP(std::string_view a) {
  const std::string s(a);
  return "'CIAP '||" + s + ".CD_SIA||'-'||" + s + ".DE_CIAP";
}

std::string RotuloCID(std::string_view a) {
  const std::string s(a);
  return "'CID '||" + s + ".CD_CID||'-'||" + s + ".DESCRICAO";
}

TCondicoesESUS MontaCondicoesESUS(const TFiltrosESUS& f, TCondicoesRel& valores) {
  TCondicoesESUS c;
  enum : unsigned { kF = 1, kC = 2, kT = 4 };
  auto fragmento = [&](unsigned partes, const std::string& texto) {
    if (partes & kF) c.Ficha += " AND " + texto;
    if (partes & kC) c.Coletiva += " AND " + texto;
    if (partes & kT) c.Territorial += " AND " + texto;
  };
  auto valor = [&](unsigned partes, const char* coluna, const char* nome, const std::string& v) {
    if (v.empty()) return;
    fragmento(partes, std::string("(") + coluna + " = :" + nome + ")");
    valores.Valor(nome, Variant(v));
  };
  fragmento(kF | kC | kT, "(F.DATA BETWEEN :DATA_DE AND :DATA_ATE)");
  valores.Valor("DATA_DE", Variant::FromDate(f.De));
  valores.Valor("DATA_ATE", Variant::FromDate(f.Ate));
  if (f.Unidade) {
    fragmento(kF | kC | kT, "(F.CD_UNIDADE = :UNIDADE)");
    valores.Valor("UNIDADE", Variant(f.Unidade));
  }
  valor(kF | kC | kT, "F.CD_MEDICO", "MEDICO", f.Medico);
  valor(kF | kT, "F.CD_ESPEC", "ESPECIALIDADE", f.Especialidade);
  valor(kF, "P.SEGMENTO", "SEGMENTO", f.Segmento);
  valor(kF, "P.AREA", "AREA", f.Area);
  valor(kF, "P.MICROAREA", "MICROAREA", f.MicroArea);
  valor(kF | kT, "F.CD_TIPOFICHA", "TIPO", f.Tipo);
  if (f.Paciente) {
    fragmento(kF, "(F.NMATRICULA = :PACIENTE)");
    valores.Valor("PACIENTE", Variant(*f.Paciente));
  }
  valor(kF, "UPE.INE", "EQUIPE", f.Equipe);
  fragmento(kF, "(F.FLG_ESUS = 'S')");
  c.ComColetiva = f.Tipo.empty() && !f.Paciente;
  c.ComTerritorial = f.Segmento.empty() && f.Area.empty() && f.MicroArea.empty();
  return c;
}

std::string SqlLoteESUS(int lote, const TCondicoesESUS& c) {
  std::string sql;
  for (const TItemValorESUS& i : Valores()) {
    if (i.Lote != lote) continue;
    const std::string* condicao = CondicaoDa(*i.Ficha, c);
    if (!condicao) continue;
    sql += (sql.empty() ? "SELECT " : "   UNION SELECT ") + Registro(i.Ficha->Fonte) + Rotulos(*i.Ficha, i.Parametro) +
           ", CAST(" + i.Descricao + " AS VARCHAR(200)) AS DESCRICAO" + Origem(i.Ficha->Fonte) + std::string(i.Juncoes) +
           Onde(*i.Ficha, i.Informado, *condicao);
  }
  return sql;
}

std::string SqlMarcasESUS(const TFichaESUS& ficha, std::span<const TItemMarcaESUS* const> itens, const TCondicoesESUS& c) {
  const std::string* condicao = CondicaoDa(ficha, c);
  if (!condicao || itens.empty() || (ficha.SoSemTipo && !c.ComColetiva)) return {};
  const char* alias = ficha.Fonte == TFonteESUS::Ficha ? "FE." : "F.";
  std::string marcas, alguma;
  for (const TItemMarcaESUS* i : itens) {
    const std::string teste = alias + std::string(i->Coluna) + " = " + QuotedStr(i->Valor);
    marcas += (marcas.empty() ? "" : " || ") + ("IIF(" + teste + ", 'S', '-')");
    alguma += (alguma.empty() ? "" : " OR ") + ("(" + teste + ")");
  }
  return "SELECT " + Registro(ficha.Fonte) + ", CAST(" + marcas + " AS VARCHAR(" + std::to_string(itens.size()) +
         ")) AS MARCAS" + Origem(ficha.Fonte) + Onde(ficha, alguma, *condicao);
}

}  // namespace vel
