#include "vaccination/f_pesq_lote_vacina_esus.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_pni_vacina.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Lote_Vacina_Esus& frmPesq_Lote_Vacina_Esus() { return SessionInstance<TfrmPesq_Lote_Vacina_Esus>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Lote_Vacina_Esus", .Bounds = {0, 0, 720, 480}, .Caption = "Localizando Lotes"},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {8, 24, 380, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {396, 23, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {512, 4, 100, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {512, 24, 110, 24}},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Caption = "Mostrar somente lotes da Vacina: "},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Bounds = {420, 8, 80, 26}, .Visible = true},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {520, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {610, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Lote_Vacina_Esus::TfrmPesq_Lote_Vacina_Esus(TComponent* owner)
    : TfrmPesq_Lote_Base(owner, "frmPesq_Lote_Vacina_Esus") {
  ApplyLayout(*this, kLayout);
  Colunas({{"CD_VACINA", "Código", 60},
           {"DE_VACINA", "Descrição da Vacina", 230},
           {"SG_VACINA", "SI-PNI", 70},
           {"LOTE", "Lote", 110},
           {"VALIDADE", "Validade", 80},
           {"DE_FABRICANTE", " Fabricante", 150}});
  btnnovo.OnClick = [this](TComponent&) {
    // Through its opener: the register opens only with its menu action's right.
    AbreTela(TPedidoTela{"", "frmVacina_Lotes_ESUS", 10}, "Lotes de Vacinas");
    Pesquisa();
  };
}

TConsultaPesquisa TfrmPesq_Lote_Vacina_Esus::MontaSQL() {
  TConsultaPesquisa q;
  q.SQL =
      "SELECT L.*, V.DE_VACINA, V.SG_VACINA, F.DE_FABRICANTE, U.NOMEFANTASIA FROM PNI_LOTE L LEFT JOIN PNI_VACINA V "
      "ON V.CD_VACINA = L.CD_VACINA LEFT JOIN PNI_FABRICANTE F ON F.CD_FABRICANTE = L.CD_FABRICANTE LEFT JOIN CADUNI U "
      "ON U.CD_UNIDADE = L.CD_UNIDADE ";
  TCondicoes w;
  w.Add("(COALESCE(L.FLG_ATIVO, 'S') = 'S')");
  // Not expired before the sheet's date (a lot without one passes up to today).
  TDateTime data = 0;
  if (!TryStrToDate(Trim(vData), data)) {
    w.Add("(COALESCE(L.VALIDADE, CURRENT_DATE) >= CURRENT_DATE)");
  } else {
    w.Add("(COALESCE(L.VALIDADE, CURRENT_DATE) >= CAST(:DATA AS DATE))");
    q.Param("DATA", Variant::FromDate(data));
  }
  if (!Conteudo().empty()) {
    w.Add("V.DE_VACINA LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  }
  RestringeVacina(w, q, "L.CD_VACINA");
  q.SQL += w.Texto();
  q.Indice = "DE_VACINA;LOTE";
  return q;
}

const TClasse_Base& TfrmPesq_Lote_Vacina_Esus::ClasseVacina() const { return TPni_vacina; }

}  // namespace vel
