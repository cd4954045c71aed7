#include "esus/u_atendimentos_esus.h"

#include <charconv>

#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "data/utf8.h"
#include "platform/db/connection.h"
#include "esus/u_preparacao_esus.h"
#include "frame/u_dm.h"
#include "platform/db/clientdataset.h"
#include "platform/text/format.h"

namespace vel {

namespace {

// A long period's sheets lie each on a page of its own, so they are read once: the
// inner query chooses them by the unit's types of sheet (a handful of rows leading,
// each reaching its sheets by the unit, type and date index, with no lookup of the
// type or the plan for each sheet), takes the two counts in the same pass (every
// row carries them) and orders the sheets' own short columns; the rest is joined to
// each row in that order, so the first rows come without joining every match first.
constexpr const char* kFichas =
    "SELECT F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
    "F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.CD_UNIDADE, F.CD_MEDICO, F.CD_MOTIVO_FALTA, F.CD_GESTACAO, "
    "F.CD_TIPO_ATEND, F.CD_RISCO, F.CD_CONVENIO, F.CD_TIPOFICHA, "
    "COUNT(CASE WHEN F.FLG_ESUS = 'S' THEN 1 END) OVER () AS QTD_LANCADAS, "
    "COUNT(F.CD_MOTIVO_FALTA) OVER () AS QTD_FALTAS "
    "FROM TIPOFICHA T LEFT JOIN FICHAATENDIMENTO F ON F.CD_TIPOFICHA = T.CD_TIPOFICHA "
    "AND F.CD_UNIDADE = :CD_UNIDADE ";
// The unit's sheets of a kind with an e-SUS record, public plans or none (the left
// join above only fixes the order: a type without sheets gives no row).
constexpr const char* kTipoEPlano =
    "WHERE F.NFICHA IS NOT NULL AND COALESCE(T.FLG_FICHA_ESUS, 'X') <> 'X' AND (F.CD_CONVENIO IS NULL OR NOT EXISTS "
    "(SELECT 1 FROM CONVENIOS CV WHERE CV.CD_CONVENIO = F.CD_CONVENIO AND TRIM(CV.TIPO_CIH) NOT IN ('', '0', '00'))) ";
constexpr const char* kColunas =
    "SELECT F.POSCONSULTA, F.FLG_HIPERDIA, F.NFICHA, F.DATA, F.HORA, F.CD_ESPEC, F.NMATRICULA, F.FLG_CONSULTORIO, "
    "F.FLG_ESUS, F.FLG_GESTANTE, F.FLG_SPN, F.CD_UNIDADE, F.CD_MEDICO, F.CD_MOTIVO_FALTA, F.CD_GESTACAO, "
    "P.NOME, P.DATANASCIMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, M.NOME AS MEDICO, R.DE_RISCO, R.COR_GRID, "
    "TA.FLG_TIPO_ESUS, CASE WHEN T.FLG_FICHA_ESUS = 'PRC' THEN H.DATA2 ELSE H.DATA1 END AS DATA1, H.DATA2, "
    "T.TIPOFICHA, T.FLG_FICHA_ESUS, COALESCE(CV.NOME, 'SUS') AS CONVENIO, F.QTD_LANCADAS, F.QTD_FALTAS ";
constexpr const char* kJuntas =
    ") F LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
    "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = F.CD_CONVENIO "
    "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA";

bool Inteiro(const std::string& t, int& v) {
  const std::string s = Trim(t);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

TDateTime Data(const std::string& t, bool& valida) {
  TDateTime d = 0;
  valida = DataVazia(t) || TryStrToDate(Trim(t), d);
  return d;
}

}  // namespace

TPesquisaAtendimentosESUS PesquisaAtendimentosESUS(const TFiltroAtendimentosESUS& f) {
  TPesquisaAtendimentosESUS p;
  std::string w;  // the conditions on the sheet alone, on the join that reaches them
  p.Params.emplace_back("CD_UNIDADE", Variant(f.Unidade));
  auto recusa = [&](std::string m, int icone, std::string foco) {
    p.Erro = std::move(m);
    p.IconeErro = icone;
    p.Foco = std::move(foco);
    p.Sql.clear();
    return p;
  };
  std::string ordem;
  if (!Trim(f.NFicha).empty()) {
    int n = 0;
    if (!Inteiro(f.NFicha, n)) return recusa("Número de ficha inválido!", 0, "edNFicha");
    w += "AND F.NFICHA = :NFICHA ";
    p.Params.emplace_back("NFICHA", Variant(n));
  } else {
    if (DataVazia(f.Data1) && DataVazia(f.Data2)) return recusa("Informe o perído para pesquisa!", 2, "edData1");
    bool ok1 = true, ok2 = true;
    const TDateTime d1 = Data(f.Data1, ok1), d2 = Data(f.Data2, ok2);
    if (!ok1 || !ok2 || DataVazia(f.Data1) || DataVazia(f.Data2)) return recusa("Data inválida!", 1, "edData1");
    w += "AND F.DATA BETWEEN :DATA1 AND :DATA2 ";
    p.Params.emplace_back("DATA1", DataParam(d1));
    p.Params.emplace_back("DATA2", DataParam(d2));
    auto texto = [&](const std::string& valor, const char* coluna, const char* param) {
      if (Trim(valor).empty()) return;
      w += std::string("AND F.") + coluna + " = :" + param + " ";
      p.Params.emplace_back(param, Variant(Trim(valor)));
    };
    if (!Trim(f.Paciente).empty()) {
      int n = 0;
      if (!Inteiro(f.Paciente, n)) return recusa("Código do paciente inválido!", 0, "edPaciente");
      w += "AND F.NMATRICULA = :NMATRICULA ";
      p.Params.emplace_back("NMATRICULA", Variant(n));
    }
    texto(f.Profissional, "CD_MEDICO", "CD_MEDICO");
    texto(f.Especialidade, "CD_ESPEC", "CD_ESPEC");
    texto(f.Tipo, "CD_TIPOFICHA", "CD_TIPOFICHA");
    for (auto [t, op, nome] : {std::tuple{&f.Hora1, ">=", "HORA1"}, std::tuple{&f.Hora2, "<=", "HORA2"}}) {
      const std::string h = Trim(*t);
      if (h.empty() || h == ":") continue;
      TDateTime v = 0;
      if (!TryStrToTime(h, v)) return recusa("Hora inválida!", 1, nome == std::string("HORA1") ? "edHora1" : "edHora2");
      w += std::string("AND F.HORA ") + op + " :" + nome + " ";
      p.Params.emplace_back(nome, HoraParam(v));
    }
    if (!Trim(f.Convenio).empty()) {
      int n = 0;
      if (!Inteiro(f.Convenio, n)) return recusa("Código do convênio inválido!", 0, "edConvenio");
      w += "AND F.CD_CONVENIO = :CD_CONVENIO ";
      p.Params.emplace_back("CD_CONVENIO", Variant(n));
    }
    texto(f.Carater, "CD_CARATER_ATEND", "CD_CARATER_ATEND");
    switch (f.Situacao) {
      case TSituacaoFicha::Todas: break;
      case TSituacaoFicha::Abertas: w += "AND COALESCE(F.POSCONSULTA, 'N') <> 'S' "; break;
      case TSituacaoFicha::Concluidas: w += "AND F.POSCONSULTA = 'S' "; break;
      case TSituacaoFicha::Faltas: w += "AND F.CD_MOTIVO_FALTA IS NOT NULL "; break;
    }
    ordem = "ORDER BY F.DATA, F.NFICHA DESC";
  }
  p.Sql = std::string(kColunas) + "FROM (" + kFichas + w + kTipoEPlano + ordem + kJuntas;
  return p;
}

void AbrePesquisa(TClientDataSet& Destino, const std::string& Sql,
                  const std::vector<std::pair<std::string, Variant>>& Params) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  Destino.Close();
  g.Close();
  g.SetCommandText(Sql);
  for (auto& [nome, valor] : Params) g.Params.ParamByName(nome).SetValue(valor);
  try {
    g.OpenSetDataTo(Destino);
  } catch (...) {
    g.Close();
    throw;
  }
  g.Close();
}

TContagensESUS ContaPesquisa(const TClientDataSet& Lista) {
  if (!Lista.Active() || Lista.IsEmpty()) return {};
  return {Lista.FieldByName("QTD_LANCADAS").AsInteger(), Lista.FieldByName("QTD_FALTAS").AsInteger()};
}

std::optional<std::string> GuardaAtendimentoESUS(TAcaoAtendimentoESUS Acao, const TLinhaAtendimentoESUS& l,
                                                 bool PermiteImprimir) {
  const bool concluida = l.PosConsulta == "S", completa = l.FlgESUS == "S", consultorio = l.Consultorio == "S";
  const bool falta = !Trim(l.MotivoFalta).empty();
  constexpr const char* kConsultorio = "Essa ficha de atendimento foi Concluída via Consultório e não pode ser estornada!";
  switch (Acao) {
    case TAcaoAtendimentoESUS::Alterar:
      if (!l.Existe) return std::string();
      if (concluida) return "Essa ficha de atendimento já foi Concluída e não pode ser alterada!";
      if (completa)
        return "Já foi lançado o Complemento ESUS desta ficha e por isso ela não pode ser alterada\r\rCaso realmente "
               "queira alterar, será necessário Estornar o complemento!";
      return std::nullopt;
    case TAcaoAtendimentoESUS::Falta:
      if (!l.Existe) return "Selecione primeiramente uma ficha de atendimento!";
      if (concluida && !falta)
        return "Já foi lançada a Produção para esta ficha!\rCaso realmente o paciente tenha faltado, será necessário "
               "estornar a Produção!";
      return std::nullopt;
    case TAcaoAtendimentoESUS::Imprimir:
      if (!l.Existe) return "Primeiro localize uma ficha de atendimento!";
      if (!consultorio && !PermiteImprimir)
        return "Essa ficha de atendimento só pode ser impressa pela tela de Consultório!";
      return std::nullopt;
    case TAcaoAtendimentoESUS::Estornar:
      if (!l.Existe || (!concluida && !completa)) return "Primeiro localize uma ficha de atendimento com lançamentos!";
      if (consultorio) return kConsultorio;
      return std::nullopt;
    case TAcaoAtendimentoESUS::Excluir:
      if (!l.Existe || concluida || completa)
        return "A Ficha selecionada já teve lançamentos!\r\rSelecione uma ficha que não houve lançamentos.";
      if (consultorio) return kConsultorio;
      return std::nullopt;
  }
  return std::nullopt;
}

TPaginaAtendimentoESUS PaginaAtendimentoESUS(const std::string& Tipo, int Meses) {
  const std::string t = Trim(Tipo);
  if (t == "AOI") return {"tsOdontologica", "tsOdontologica_Ficha"};
  if (t == "AD") return {"tsDomiciliar", "tsDomiciliar_Ficha"};
  if (t == "NZM") return {"tsZika", "tsZika_Ficha"};
  if (t == "AEA") return {"tsElegibilidade", "tsElegibilidade_Ficha"};
  if (t == "VD") return {"tsVisita", "tsVisita_Ficha"};
  if (t == "V") return {"tsVacinacao", "tsVacinacao_Ficha"};
  if (t == "MCA") return {"tsAlimentar", std::string(PaginaMarcadores(Meses))};
  if (t == "PRC") return {"tsIndividual", "tsIndividual_Procedimentos", false};
  return {"tsIndividual", "tsIndividual_Ficha"};
}

std::vector<TClientDataSet*> OrdemGravacao(TFichaESUS& f, bool Exclusao) {
  if (Exclusao) return {&f.FAVac, &f.ProcESUS, &f.Esus, &f.Enf, &f.CIDFic, &f.ProFic, &f.Pos};
  return {&f.Pos, &f.CIDFic, &f.ProFic, &f.Enf, &f.Esus, &f.ProcESUS, &f.FAVac};
}

bool GravarFicha(TFichaESUS& f, bool Exclusao, bool Reenviar) {
  std::vector<TClientDataSet*> lista;
  for (TClientDataSet* c : OrdemGravacao(f, Exclusao))
    if (c->Active()) lista.push_back(c);
  const Variant unidade = f.Pos.FieldByName("CD_UNIDADE").Value(), ficha = f.Pos.FieldByName("NFICHA").Value();
  if (GravaDados(lista) > 0) return false;
  if (!Exclusao && Reenviar) {
    TParams p;
    p.CreateParam("CD_UNIDADE").SetValue(unidade);
    p.CreateParam("NFICHA").SetValue(ficha);
    ExecutaSQL(
        "UPDATE HISTORICO_ESUS SET DATA1 = NULL, HORA1 = NULL, DATA2 = NULL, HORA2 = NULL, DATA3 = NULL, HORA3 = NULL "
        "WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA",
        p);
  }
  return true;
}

void CarregaFicha(TFichaESUS& f, int Unidade, int NFicha) {
  const struct {
    TClientDataSet& ds;
    const TClasse_Base& classe;
  } ordem[] = {{f.Pos, TFichaatendimento},
               {f.ProFic, TProcedficha},
               {f.CIDFic, TCidficha},
               {f.Enf, TProducao},
               {f.Esus, TFichaatendimento_esus},
               {f.ProcESUS, TProcedesus},
               {f.FAVac, TFichaatendimento_vacina}};
  // Seven small reads by one key: one attachment and one read-only transaction.
  TReadBatch leituras(SessaoDados().ConexaoBanco());
  for (auto& o : ordem) AbreConsulta(o.ds, o.classe.Get_SQL(2), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
}

namespace {
void EsvaziaDaFicha(TClientDataSet& ds) {
  if (!ds.Active()) return;
  if (ds.State() == dsInsert) ds.Cancel();
  ds.First();
  while (!ds.IsEmpty()) ds.Delete();
}
// A refused reversal or deletion takes the rows back into the datasets.
bool Recusado(TFichaESUS& f) {
  for (TClientDataSet* c : OrdemGravacao(f, true))
    if (c->Active()) {
      if (c->State() == dsEdit || c->State() == dsInsert) c->Cancel();
      c->CancelUpdates();
    }
  Mensagem("Impossível excluir este registro!", 0);
  return false;
}
}  // namespace

bool EstornaFicha(TFichaESUS& f) {
  try {
    for (TClientDataSet* c : {&f.ProFic, &f.CIDFic, &f.Enf, &f.Esus, &f.FAVac}) EsvaziaDaFicha(*c);
    EditaRegistro(f.Pos);
    f.Pos.FieldByName("POSCONSULTA").SetAsString("N");
    f.Pos.FieldByName("FLG_ESUS").SetAsString("N");
    f.Pos.Post();
    return GravarFicha(f, true, false) || Recusado(f);
  } catch (const std::exception&) {
    return Recusado(f);
  }
}

bool ExcluiFicha(TFichaESUS& f) {
  try {
    for (TClientDataSet* c : {&f.Esus, &f.ProcESUS, &f.ProFic, &f.CIDFic, &f.Enf, &f.FAVac, &f.Pos}) EsvaziaDaFicha(*c);
    return GravarFicha(f, true, false) || Recusado(f);
  } catch (const std::exception&) {
    return Recusado(f);
  }
}

}  // namespace vel
