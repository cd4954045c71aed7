#include "reports/care/f_rel_agendamento_transportes.h"

#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_agendamento_transportes_template.h"

namespace vel {

TfrmRel_Agendamento_Transportes& frmRel_Agendamento_Transportes() {
  return SessionInstance<TfrmRel_Agendamento_Transportes>();
}

namespace {

constexpr TModeloRel kModelosAgendamentoTransportes[] = {
    {"", "repRel", "REL_AGETRANS", "rpt_rel_agendamento_transportes", "Relação de Transportes Agendados"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 110, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {126, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {252, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {268, 10, 120, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 44, 380, 17}},
};

constexpr char kSelectAgendamentoTransportes[] =
    "SELECT A.CD_AGENDATRANSP, A.CD_UNIDADE, U.NOMEFANTASIA AS UNIDADE, A.DATASAIDA, A.HORASAIDA, A.DATA, A.HORA, "
    "A.NMATRICULA, C.NOME AS PACIENTE, C.CELULAR, A.FONE, T.LUGAR, M.MUNICIPIO, TP.DE_AGENDATRANSP_TIPO, A.ONDE_BUSCAR, "
    "A.FLG_CADEIRANTE, A.FLG_MACA, A.FLG_OXIGENIO, "
    "CASE WHEN A.FLG_OCULTAR_OBS = 'S' THEN NULL ELSE A.OBSERVACAO END AS OBSERVACAO, "
    "CAST((SELECT COUNT(*) FROM TRANSACOMP X WHERE X.CD_AGENDATRANSP = A.CD_AGENDATRANSP) AS INTEGER) AS QTD_ACOMP, "
    "COALESCE((SELECT MIN(P.CD_VIAGEM) FROM VIAGEM_PASSAGEIROS P WHERE P.CD_AGENDATRANSP = A.CD_AGENDATRANSP), "
    "A.CD_VIAGEM) AS CD_VIAGEM "
    "FROM AGENDATRANSP A LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
    "LEFT JOIN TELEFONES_UTEIS T ON T.CONT = A.DESTINO LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = T.CD_MUNICIPIO "
    "LEFT JOIN AGENDATRANSP_TIPO TP ON TP.CD_AGENDATRANSP_TIPO = A.CD_AGENDATRANSP_TIPO";

}  // namespace

TfrmRel_Agendamento_Transportes::TfrmRel_Agendamento_Transportes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Agendamento_Transportes", ".: Relação de Transportes Agendados"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Mantem = true, .Icone = 0}) {
  SetBounds(0, 0, 420, 170);
  ApplyLayout(*this, kLayout);
  Periodo = &periodo_;
  PreparaRelatorio(repRel, rel_agendamento_transportes_template());
}

TfrmRel_Agendamento_Transportes::~TfrmRel_Agendamento_Transportes() = default;

std::span<const TModeloRel> TfrmRel_Agendamento_Transportes::Modelos() const { return kModelosAgendamentoTransportes; }

void TfrmRel_Agendamento_Transportes::AoMostrar() {
  // A caller's period stays; opened from the menu, today.
  if (edData1.Date() == 0) edData1.SetDate(Date());
  if (edData2.Date() == 0) edData2.SetDate(Date());
  lbUnidade.SetCaption(Trim(pCdUnidade).empty() ? "Todas as unidades" : "Unidade: " + Trim(pCdUnidade));
}

bool TfrmRel_Agendamento_Transportes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  periodo_.Aplica(c, {"A.DATASAIDA"});
  if (const std::string u = Trim(pCdUnidade); !u.empty()) {
    int64_t n = 0;
    if (!TryStrToInt64(u, n)) throw EConvertError("Unidade inválida: " + u);
    c.Igual({"A.CD_UNIDADE"}, Variant(static_cast<int>(n)));
  }
  sql = kSelectAgendamentoTransportes + c.Where() + " ORDER BY A.DATASAIDA, A.HORASAIDA, C.NOME";
  return true;
}

void TfrmRel_Agendamento_Transportes::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo")) i->text = periodo_.Texto();
}

}  // namespace vel
