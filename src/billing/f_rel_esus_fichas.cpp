/*
 * Counts the records exported in a period by unit and kind, as one UNION of seven counting
 * statements. The constructor ties the period, the unit scope and a client-side row filter to the
 * form. MontaSQL then gives each part its own date column by position, adds the optional
 * attendance period and sets unidade_. The row filter reads unidade_ afterwards, so the statement
 * covers every unit while the list can show one. Legendas writes the export period into the title.
 */
#include "billing/f_rel_esus_fichas.h"

#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_esus_fichas_template.h"

namespace vel {

TfrmRel_ESUS_Fichas& frmRel_ESUS_Fichas() { return SessionInstance<TfrmRel_ESUS_Fichas>(); }

namespace {

constexpr TModeloRel kModelosFichasESUS[] = {
    {"", "repRel", "VEL_RESUS_FA", "rpt_rel_esus_fichas", "Relação de Fichas Exportadas"}};

// Bounds are left, top, width and height, taken from the parent's corner. The panel pnAtendimento
// ends at 56 + 56 = 112, so the checkbox below it starts at 118; inside it the date edits end at
// 22 + 24 = 46.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbExportacao", .Parent = "UniPanel2", .Bounds = {12, 8, 320, 17}},
    {.Name = "edDataExp1", .Parent = "UniPanel2", .Bounds = {12, 26, 120, 24}},
    {.Name = "lbExpA", .Parent = "UniPanel2", .Bounds = {138, 30, 14, 17}},
    {.Name = "edDataExp2", .Parent = "UniPanel2", .Bounds = {154, 26, 120, 24}},
    {.Name = "pnAtendimento", .Parent = "UniPanel2", .Bounds = {0, 56, 420, 56}},
    {.Name = "lbAtendimento", .Parent = "pnAtendimento", .Bounds = {12, 4, 320, 17}},
    {.Name = "edDataAte1", .Parent = "pnAtendimento", .Bounds = {12, 22, 120, 24}},
    {.Name = "lbAteA", .Parent = "pnAtendimento", .Bounds = {138, 26, 14, 17}},
    {.Name = "edDataAte2", .Parent = "pnAtendimento", .Bounds = {154, 22, 120, 24}},
    {.Name = "chUnidadeAtual", .Parent = "UniPanel2", .Bounds = {12, 118, 240, 22}},
};

// The kind of an encounter sheet by its type's e-SUS record.
constexpr const char* kTipoFicha =
    "CAST(TRIM(CASE WHEN TF.FLG_FICHA_ESUS IN ('AI', 'AIS', 'AIT') THEN 'Ficha de Atendimento Individual' "
    "WHEN TF.FLG_FICHA_ESUS = 'AOI' THEN 'Ficha de Atendimento Odontológico' "
    "WHEN TF.FLG_FICHA_ESUS = 'AD' THEN 'Ficha de Atendimento Domiciliar' "
    "WHEN TF.FLG_FICHA_ESUS = 'VD' THEN 'Ficha de Visita Domiciliar' "
    "WHEN TF.FLG_FICHA_ESUS = 'MCA' THEN 'Ficha de Marcadores de Consumo Alimentar' "
    "WHEN TF.FLG_FICHA_ESUS = 'AEA' THEN 'Ficha de Avaliação de Elegebilidade e Admissão' "
    "WHEN TF.FLG_FICHA_ESUS = 'NZM' THEN 'Ficha de Síndrome Neurológica por Zica/Microcefalia' "
    "WHEN TF.FLG_FICHA_ESUS = 'V' THEN 'Ficha de Vacinação' ELSE '' END) AS VARCHAR(60))";

// A registration counts at each unit with a professional posted at its micro-area (a
// posting without area takes any area), once per unit however many postings match,
// when its segment and area are a family-health area of some unit. A patient who
// moved or died is found, as the export found him, through the territory he left
// (the _EXC columns), which his sent exit keeps.
std::string Cadastro(const char* tipo, const char* tabela, const char* chave, const TCondicoesRel& c, size_t parte,
                     bool saida) {
  // A posting with a null area compares the record's area with itself: area 3 gives 3 = 3. A
  // posting of area 2 gives 2 = 3 and fails. A record whose own area is null matches neither way,
  // since a comparison with null is not true.
  const std::string posto = "(UPE.MICROAREA = R.MICROAREA AND COALESCE(UPE.AREA, R.AREA) = R.AREA)";
  const std::string area = "(PSF.SEGMENTO = R.SEGMENTO AND PSF.AREA = R.AREA)";
  // The inner DISTINCT keeps one row per unit and key before the outer COUNT. If patient 10
  // matches two postings of unit 1 and one of unit 2, the rows are (1, 10) and (2, 10), and each
  // unit counts 1. With saida, the posting test and the EXISTS test may each be met by either the
  // current or the _EXC columns.
  return std::string("SELECT X.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, CAST('") + tipo +
         "' AS VARCHAR(60)) AS TIPO, COUNT(*) AS TOTAL FROM (SELECT DISTINCT UPE.CD_UNIDADE, " + chave + " FROM " + tabela +
         " R INNER JOIN UNIDADE_PROF_ESPEC UPE ON " +
         (saida ? "(" + posto + " OR (UPE.MICROAREA = R.MICROAREA_EXC AND COALESCE(UPE.AREA, R.AREA_EXC) = R.AREA_EXC))"
                : posto) +
         " AND UPE.CD_MEDICO IS NOT NULL" + c.Where(parte) + " AND EXISTS (SELECT 1 FROM CADUNI_PSF PSF WHERE " +
         (saida ? area + " OR (PSF.SEGMENTO = R.SEGMENTO_EXC AND PSF.AREA = R.AREA_EXC)" : area) +
         ")) X LEFT JOIN CADUNI U ON U.CD_UNIDADE = X.CD_UNIDADE GROUP BY 1, 2, 3, 4";
}

// A kind counted by the unit of its rows.
std::string Registros(const std::string& tipo, const std::string& origem, const TCondicoesRel& c, size_t parte,
                      const std::string& atendimento) {
  // The origem text must name its main table F, which the unit columns and the attendance dates
  // refer to. The atendimento text begins with AND, so it relies on c.Where(parte) having opened a
  // WHERE; otherwise it would join the LEFT JOIN's ON condition and drop no row. Grouping by
  // position lets tipo be a whole CASE expression without repeating it.
  return "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, " + tipo + " AS TIPO, COUNT(*) AS TOTAL FROM " + origem +
         " LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE" + c.Where(parte) + atendimento + " GROUP BY 1, 2, 3, 4";
}

// Casts to the same VARCHAR(60) as the other kinds, so the TIPO column has one type across the
// UNION. The text goes between quotes as it is and must hold no apostrophe.
std::string Rotulo(const char* t) { return std::string("CAST('") + t + "' AS VARCHAR(60))"; }

}  // namespace

TfrmRel_ESUS_Fichas::TfrmRel_ESUS_Fichas(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_ESUS_Fichas", ".: Fichas Exportadas para o ESUS"),
      periodo_(edDataExp1, edDataExp2, {.Vazio = "Informe o período de exportação!"}) {
  SetBounds(0, 0, 440, 230);
  ApplyLayout(*this, kLayout);
  chUnidadeAtual.SetChecked(true);
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_esus_fichas_template());
  // Reads unidade_ when a row is tested, not when the form is built, so MontaSQL has only to
  // change the member.
  cdsRel.OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) {
    aceita = ds.FieldByName("CD_UNIDADE").AsInteger() == unidade_;
  };
}

TfrmRel_ESUS_Fichas::~TfrmRel_ESUS_Fichas() = default;

std::span<const TModeloRel> TfrmRel_ESUS_Fichas::Modelos() const { return kModelosFichasESUS; }

// A date of 0 means no limit to MontaSQL, so the form opens with no attendance period; the export
// dates are left alone here.
void TfrmRel_ESUS_Fichas::AoMostrar() {
  edDataAte1.SetDate(0);
  edDataAte2.SetDate(0);
}

bool TfrmRel_ESUS_Fichas::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // One date column per part of the UNION, in order; the position is the number passed to Cadastro
  // or Registros below. Parts 2 and 3 read the same sheets by different dates, so a sheet with
  // both H.DATA1 and H.DATA2 in the period counts in each. Moving a part means moving its column
  // here too.
  periodo_.Aplica(c,
                  {"R.ESUS_DT_ENVIO", "R.ESUS_DT_ENVIO", "H.DATA1", "H.DATA2", "H.DATA2", "F.DATA_ENVIO", "F.DATA_ENVIO"});
  // The attendance period, either end optional, on every kind but the registrations.
  std::string atendimento;
  // The value is bound only when its text is added, so the statement and its parameters stay in
  // step. With just the end date filled, the text holds the upper limit alone.
  if (edDataAte1.Date() != 0) {
    atendimento += " AND (F.DATA >= :ATENDIMENTO_DE)";
    c.Valor("ATENDIMENTO_DE", Variant::FromDateTime(edDataAte1.Date()));
  }
  if (edDataAte2.Date() != 0) {
    atendimento += " AND (F.DATA <= :ATENDIMENTO_ATE)";
    c.Valor("ATENDIMENTO_ATE", Variant::FromDateTime(edDataAte2.Date()));
  }
  // The inner join leaves out a sheet with no history row, and COUNT(*) counts a sheet once per
  // history row that meets the period. The key is unit and sheet number together.
  constexpr const char* kFicha =
      "FICHAATENDIMENTO F INNER JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA";
  // The kinds' texts differ from part to part, so UNION merges no rows between parts. A household
  // has no single key here: segment, area, microarea and family together make it distinct. The
  // closing ORDER BY sorts the whole set by unit, unit name and kind.
  sql = Cadastro("Ficha de  Cadastro Individual", "CADSOCIAL", "R.NMATRICULA", c, 0, true) + " UNION " +
        Cadastro("Ficha de  Cadastro Domiciliar", "DOMICILIO", "R.SEGMENTO, R.AREA, R.MICROAREA, R.FAMILIA", c, 1, false) +
        " UNION " +
        Registros(kTipoFicha, std::string(kFicha) + " LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA", c, 2,
                  atendimento) +
        " UNION " + Registros(Rotulo("Ficha de Procedimentos"), kFicha, c, 3, atendimento) + " UNION " +
        Registros(Rotulo("Ficha de Visita Territorial"),
                  "VISITA_ESUS F INNER JOIN HISTORICO_VISITA_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA",
                  c, 4, atendimento) +
        " UNION " + Registros(Rotulo("Ficha de Atividade Coletiva"), "COLETIVA F", c, 5, atendimento) + " UNION " +
        Registros(Rotulo("Ficha de Procedimentos-Consolidados"), "PRODUCAO_ESUS F", c, 6, atendimento) + " ORDER BY 1, 2, 4";
  // Every unit is read; the list keeps the current one unless consolidated (the
  // layout's own run shows them all).
  unidade_ = escopo_.Consolidado() ? 0 : UnidadeAtualRel();
  // With unidade_ at 0 the filter must be off, or it would keep just the rows whose unit reads as
  // 0. A nonzero Tag turns it off even when a unit is set.
  cdsRel.SetFiltered(unidade_ != 0 && cdsRel.Tag == 0);
  return true;
}

// The dates come from the edits at the moment the title is written, not from the statement that
// was run.
void TfrmRel_ESUS_Fichas::Legendas(TReport& rep) {
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Relação de Fichas de Atendimento Exportadas ESUS-PEC de " + DateToStr(edDataExp1.Date()) + " até " +
              DateToStr(edDataExp2.Date()) + ".";
}

}  // namespace vel
