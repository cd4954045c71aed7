/*
 * Lists the patients of one unit, where belonging to the unit has three meanings: registered
 * there, family covered by it, or physical record kept there. The position of cbUnidade carries
 * the meaning through the whole form: MontaSQL picks the condition and the coverage join by it,
 * OrdemCliente the first sort key, and Legendas the field the report groups by. These choices must
 * agree, so kSentidos keeps the key and the group field side by side. Verifica has to pass before
 * MontaSQL, which needs a unit to bind.
 */
#include "reports/care/f_rel_pacientes_unidade.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_pacientes_unidade_template.h"

namespace vel {

TfrmRel_Pacientes_Unidade& frmRel_Pacientes_Unidade() { return SessionInstance<TfrmRel_Pacientes_Unidade>(); }

namespace {

constexpr TModeloRel kModelosPacUnidade[] = {
    {"", "repRel", "VEL_RPACUNID", "rpt_rel_pacientes_unidade", "Relação de Pacientes por Unidade"}};

constexpr TFiltroCodigo kCodigosPacUnidade[] = {{"edUnidade", "edNomeFantasia", "btnPesquisa_Unidade",
                                                 TPesquisaCodigo::Simples, "Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA",
                                                 "Unidade não encontrada", "btnImprimir"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "edUnidade", .Parent = "UniPanel2", .Bounds = {12, 10, 80, 52}},
    {.Name = "btnPesquisa_Unidade", .Parent = "UniPanel2", .Bounds = {94, 36, 26, 26}},
    {.Name = "edNomeFantasia", .Parent = "UniPanel2", .Bounds = {124, 10, 330, 52}},
    {.Name = "lbConsiderar", .Parent = "UniPanel2", .Bounds = {12, 70, 300, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 88, 442, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 120, 300, 17}},
    {.Name = "cbOrdemImp", .Parent = "UniPanel2", .Bounds = {12, 138, 220, 24}},
};

// By meaning: the unit's column of the filter, the group's name field, the index's head.
struct TSentidoPacUnidade {
  const char* grupo;
  const char* indice;
};
// In the order of the items of cbUnidade: registration, family, physical record. Both texts are
// column aliases of the SELECT in MontaSQL, so a renamed alias must be changed here too.
constexpr TSentidoPacUnidade kSentidos[] = {
    {"UNIDADE_ORIGEM", "CD_UNIDADE_ORIGEM"}, {"UNIDADE_PSF", "CD_UNIDADE"}, {"UNIDADE_PRONTUARIO", "CD_UNIDADE_PRONTUARIO"}};
// The part of the sort after the unit, by the position of cbOrdemImp.
constexpr const char* kOrdensPacUnidade[] = {"NOME", "NMATRICULA", "SEGMENTO;AREA;MICROAREA;FAMILIA"};

}  // namespace

TfrmRel_Pacientes_Unidade::TfrmRel_Pacientes_Unidade(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes_Unidade", ".: Relação de Pacientes por Unidade") {
  SetBounds(0, 0, 480, 260);
  ApplyLayout(*this, kLayout);
  edUnidade.SetFieldLabel("Unidade");
  edNomeFantasia.SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPacUnidade);
  for (TComboBox* b : {&cbUnidade, &cbOrdemImp}) b->SetStyle(csDropDownList);
  cbUnidade.SetItems({"Unidade onde o paciente foi cadastrado", "Unidade à qual pertence sua família (PSF)",
                      "Unidade onde possui prontuário físico informado"});
  cbUnidade.SetItemIndex(0);
  // Attached after the first selection is set, so building the form cannot trigger it.
  cbUnidade.OnChange = [this](TComponent&) { cbUnidadeChange(); };
  cbOrdemImp.SetItems({"Nome do Paciente", "Matrícula", "Area/MArea/Familia"});
  cbOrdemImp.SetItemIndex(0);
  PreparaRelatorio(repRel, rel_pacientes_unidade_template());
}

TfrmRel_Pacientes_Unidade::~TfrmRel_Pacientes_Unidade() = default;

std::span<const TModeloRel> TfrmRel_Pacientes_Unidade::Modelos() const { return kModelosPacUnidade; }

// Choosing the family's unit moves the order to the territory. It is a suggestion: the user may
// pick another order afterwards, and going back to another meaning does not restore the earlier
// one.
void TfrmRel_Pacientes_Unidade::cbUnidadeChange() {
  if (cbUnidade.ItemIndex() == 1) cbOrdemImp.SetItemIndex(2);
}

// Blanks count as empty. The focus returns to the field after the message, and the false result
// reports that the print must not go on.
bool TfrmRel_Pacientes_Unidade::Verifica() {
  if (Trim(edUnidade.Text()).empty()) {
    Mensagem("Unidade não foi informada!", 2);
    edUnidade.SetFocus();
    return false;
  }
  return true;
}

// Joins the unit's key and the chosen order: the family's unit with the third order gives
// "CD_UNIDADE;SEGMENTO;AREA;MICROAREA;FAMILIA". Positions out of range fall back to the first
// entry of either table.
std::string TfrmRel_Pacientes_Unidade::OrdemCliente() const {
  const int s = cbUnidade.ItemIndex(), o = cbOrdemImp.ItemIndex();
  return std::string(kSentidos[s >= 0 && s < 3 ? s : 0].indice) + ";" + kOrdensPacUnidade[o >= 0 && o < 3 ? o : 0];
}

bool TfrmRel_Pacientes_Unidade::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int64_t> unidade = CodigoFiltro(edUnidade);
  // Bound once under a name, because the text uses :UNIDADE in more than one place: the join of
  // the physical record and the condition, and also the coverage when the family's unit is asked.
  c.Valor("UNIDADE", Variant(*unidade));
  const int sentido = cbUnidade.ItemIndex();
  // A patient whose area several units cover is listed once: by the chosen unit's
  // coverage when the family's unit is asked, else by the lowest covering unit.
  const char* cobertura = sentido == 1 ? "UP.CD_UNIDADE = :UNIDADE"
                                       : "UP.CD_UNIDADE = (SELECT MIN(X.CD_UNIDADE) FROM CADUNI_PSF X WHERE "
                                         "X.SEGMENTO = P.SEGMENTO AND X.AREA = P.AREA)";
  // If units 3 and 8 both cover an area, asking for the family's unit 8 joins unit 8, while the
  // other meanings join 3 and print it as the family's unit.
  if (sentido == 1) {
    c.Texto("U.CD_UNIDADE = :UNIDADE");
    // A patient with an incomplete territory is left out of this meaning, even where segment and
    // area alone would match the unit.
    for (const char* t :
         {"P.SEGMENTO IS NOT NULL", "P.AREA IS NOT NULL", "P.MICROAREA IS NOT NULL", "P.FAMILIA IS NOT NULL"})
      c.Texto(t);
  } else if (sentido == 2) {
    // The join of CC already asks for this unit but, being a LEFT JOIN, keeps patients without a
    // record there; this condition removes them.
    c.Texto("CC.CD_UNIDADE = :UNIDADE");
  } else {
    c.Texto("P.CD_UNIDADE_ORIGEM = :UNIDADE");
  }
  // The text breaks off inside the ON of the coverage join so that cobertura completes it. Placed
  // in the WHERE, the same test would drop patients whose area no unit covers. FAMILIA_COMPLETO is
  // null when one of its four parts is null, as || gives null for a null operand.
  sql = std::string(
            "SELECT P.*, U.CD_UNIDADE, U.NOMEFANTASIA AS UNIDADE_PSF, UO.NOMEFANTASIA AS UNIDADE_ORIGEM, "
            "UO.CD_UNIDADE AS CD_UNIDADE_ORIGEM, CC.USOMUN AS PRONTUARIO_FISICO, UF.NOMEFANTASIA AS UNIDADE_PRONTUARIO, "
            "CC.CD_UNIDADE AS CD_UNIDADE_PRONTUARIO, P.SEGMENTO||' '||P.AREA||' '||P.MICROAREA||' '||P.FAMILIA AS "
            "FAMILIA_COMPLETO FROM CADSOCIAL P LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND "
            "CC.CD_UNIDADE = :UNIDADE LEFT JOIN CADUNI_PSF UP ON UP.SEGMENTO = P.SEGMENTO AND UP.AREA = P.AREA AND ") +
        cobertura +
        " LEFT JOIN CADUNI U ON U.CD_UNIDADE = UP.CD_UNIDADE LEFT JOIN CADUNI UO ON UO.CD_UNIDADE = P.CD_UNIDADE_ORIGEM "
        "LEFT JOIN CADUNI UF ON UF.CD_UNIDADE = CC.CD_UNIDADE" +
        c.Where();
  return true;
}

// The group follows the meaning's unit name.
void TfrmRel_Pacientes_Unidade::Legendas(TReport& rep) {
  const int s = cbUnidade.ItemIndex();
  // The group is found by its name, so a layout without "grpUnidade" keeps its own grouping. The
  // query returns a single unit for the chosen meaning, so grouping by name while sorting by code
  // does not split the group.
  for (report::Group& g : rep.GetTemplate().body.groups)
    if (g.name == "grpUnidade") g.fields = {kSentidos[s >= 0 && s < 3 ? s : 0].grupo};
  // The heading must show the same field the group breaks on; a layout without this item is left
  // as it is.
  if (report::Item* i = rep.GetTemplate().FindItem("txtUnidadeGrupo"))
    i->data.field = kSentidos[s >= 0 && s < 3 ? s : 0].grupo;
}

}  // namespace vel
