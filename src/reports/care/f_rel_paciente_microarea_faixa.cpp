/*
 * Counts the registered patients by micro-area and age band in memory, then prints the counts.
 * Printing starts in btnImprimirClick, which gets the statement and its conditions, reads the
 * patients through the shared dataset dm().cdsGet_Data and adds each accepted one to a map line.
 * The map is then copied into cdsRel, whose index sets the printed order. In layout mode it stops
 * there, with the table filled and nothing printed.
 */
#include "reports/care/f_rel_paciente_microarea_faixa.h"

#include <map>
#include <tuple>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_faixas_etarias.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_paciente_microarea_faixa_template.h"

namespace vel {

TfrmRel_Faixa_Microarea& frmRel_Faixa_Microarea() { return SessionInstance<TfrmRel_Faixa_Microarea>(); }

namespace {

constexpr TModeloRel kModelosFaixaMicro[] = {
    {"", "repRel", "VEL_RPACFAM", "rpt_rel_paciente_microarea_faixa", "Relação de Pacientes de PSF por Faixa Etária"}};

constexpr TFiltroTerritorio kTerritorioFaixaMicro[] = {
    {"edSegmento", 2, "Código inválido!"}, {"edArea", 4, "Código inválido!"}, {"edMicroArea", 2, "Código inválido!"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 10, 60, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {76, 10, 70, 52}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {150, 10, 60, 52}},
    {.Name = "lbBranco", .Parent = "UniPanel2", .Bounds = {218, 40, 160, 17}},
    {.Name = "chSexo", .Parent = "UniPanel2", .Bounds = {12, 72, 360, 20}},
};

// The band columns are named "cdsFxEta" plus an entry of TFaixasEtarias::Nomes, the same rule
// btnImprimirClick uses to fill them. Changing the prefix on one side would leave the other
// looking for fields that do not exist.
std::vector<TFieldDef> CamposFaixaMicro() {
  std::vector<TFieldDef> d = {FieldDef("cdsFxEtaSEXO", ftString, 1), FieldDef("cdsFxEtaROTULO", ftString, 15),
                              FieldDef("cdsFxEtaSEG", ftString, 100), FieldDef("cdsFxEtaARE", ftString, 10),
                              FieldDef("cdsFxEtaMIC", ftString, 15)};
  for (std::string_view n : TFaixasEtarias::Nomes) d.push_back(FieldDef("cdsFxEta" + std::string(n), ftInteger));
  d.push_back(FieldDef("cdsFxEtaTotal", ftInteger));
  return d;
}

}  // namespace

TfrmRel_Faixa_Microarea::TfrmRel_Faixa_Microarea(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Faixa_Microarea", ".: Indicador de Pacientes de PSF por Faixa Etária") {
  SetBounds(0, 0, 400, 200);
  ApplyLayout(*this, kLayout);
  edSegmento.SetFieldLabel("Segmento/Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroArea.SetFieldLabel(" ");
  LigaFiltrosTerritorio(*this, kTerritorioFaixaMicro);
  PreparaRelatorio(repRel, rel_paciente_microarea_faixa_template());
}

TfrmRel_Faixa_Microarea::~TfrmRel_Faixa_Microarea() = default;

std::span<const TModeloRel> TfrmRel_Faixa_Microarea::Modelos() const { return kModelosFaixaMicro; }

// A patient enters only with all three territory levels filled, since the printed key is made of
// the three. The WHERE is already open in the fixed text, so the conditions of the boxes are
// appended with c.E() rather than c.Where().
bool TfrmRel_Faixa_Microarea::MontaSQL(std::string& sql, TCondicoesRel& c) {
  for (auto [e, coluna, digitos] :
       {std::tuple{&edSegmento, "SEGMENTO", 2}, {&edArea, "AREA", 4}, {&edMicroArea, "MICROAREA", 2}})
    if (const std::string t = CodigoTextoFiltro(*e, digitos); !t.empty()) c.Igual({coluna}, Variant(t));
  sql =
      "SELECT NMATRICULA, SEGMENTO, AREA, MICROAREA, DATANASCIMENTO, SEXO FROM CADSOCIAL WHERE (SEGMENTO IS NOT NULL) "
      "AND (SEGMENTO <> '') AND (AREA IS NOT NULL) AND (AREA <> '') AND (MICROAREA IS NOT NULL) AND (MICROAREA <> '')" +
      c.E();
  return true;
}

void TfrmRel_Faixa_Microarea::btnImprimirClick() {
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return;
  TClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  q.Open();
  // Per micro-area key (and sex), in the order of the table's index.
  const bool porSexo = chSexo.Checked();
  struct Linha {
    std::string seg, are, mic;
    TFaixasEtarias faixas;
  };
  // Keyed by micro-area and sex. Without the separation by sex the second part stays empty, which
  // gives one line per micro-area.
  std::map<std::pair<std::string, std::string>, Linha> linhas;
  // Taken once, so the whole run measures ages against one day even if it crosses midnight.
  const TDateTime hoje = Date();
  const TField &fSeg = q.FieldByName("SEGMENTO"), &fAre = q.FieldByName("AREA"), &fMic = q.FieldByName("MICROAREA"),
               &fSexo = q.FieldByName("SEXO"), &fNasc = q.FieldByName("DATANASCIMENTO");
  lidos_ = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    ++lidos_;
    const std::string seg = fSeg.AsString(), are = fAre.AsString(), mic = fMic.AsString();
    const std::string chave = seg + "-" + are + "-" + mic;
    // A complete key has 2 + 1 + 4 + 1 + 2 = 10 characters, as "01-0002-03". A shorter code, as in
    // "1-0002-03" with 9, leaves the patient out of the counts, although lidos_ has already
    // included the row.
    if (Trim(chave).size() != 10) continue;
    // Creates the line with zeroed bands on first sight and returns the existing one, untouched,
    // afterwards. The area label carries its segment, so area 0002 gives "01-0002" and "02-0002"
    // as two distinct areas.
    const auto novo = [&](const std::string& sexo) {
      auto [it, criado] = linhas.try_emplace({chave, sexo});
      if (criado) it->second = {seg, seg + "-" + are, chave, {}};
      return it;
    };
    std::string sexo;
    if (porSexo) {
      // Both lines are created whatever the patient's sex, so a micro-area with women alone still
      // prints its M line with zeros. A sex other than "M", blank included, is counted under F.
      novo("F");
      novo("M");
      sexo = fSexo.AsString() == "M" ? "M" : "F";
    }
    // A patient without a birth date is counted as age 0, which keeps the total equal to the
    // patients accepted.
    novo(sexo)->second.faixas.Conta(fNasc.IsNull() ? 0 : CalculaIdade(hoje, fNasc.AsDateTime()));
  }
  q.Close();
  // Tests the rows read, not the lines produced. It leaves before cdsRel is touched, so the table
  // of an earlier print remains.
  if (lidos_ == 0) {
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  // The table is rebuilt from its field list on each print, so no line of a previous count
  // survives.
  cdsRel.Close();
  cdsRel.FieldDefs = CamposFaixaMicro();
  cdsRel.CreateDataSet();
  for (const auto& [chave, l] : linhas) {
    cdsRel.Append();
    cdsRel.FieldByName("cdsFxEtaSEXO").SetAsString(chave.second);
    cdsRel.FieldByName("cdsFxEtaROTULO").SetAsString(chave.first);
    cdsRel.FieldByName("cdsFxEtaSEG").SetAsString(l.seg);
    cdsRel.FieldByName("cdsFxEtaARE").SetAsString(l.are);
    cdsRel.FieldByName("cdsFxEtaMIC").SetAsString(l.mic);
    for (size_t i = 0; i < TFaixasEtarias::kFaixas; ++i)
      cdsRel.FieldByName("cdsFxEta" + std::string(TFaixasEtarias::Nomes[i])).SetAsInteger(l.faixas.Contagem[i]);
    cdsRel.FieldByName("cdsFxEtaTotal").SetAsInteger(l.faixas.Total());
    cdsRel.Post();
  }
  // Keeps the micro-areas of an area, and the areas of a segment, next to each other, as the
  // subtotals need; within a micro-area F comes before M.
  cdsRel.SetIndexFieldNames("cdsFxEtaSEG;cdsFxEtaARE;cdsFxEtaMIC;cdsFxEtaSEXO");
  cdsRel.First();
  if (ModoLayout()) return;
  const TModeloRel& m = kModelosFaixaMicro[0];
  ImprimeRelatorio(std::string(m.Impressao), ResolveLayout(m));
}

}  // namespace vel
