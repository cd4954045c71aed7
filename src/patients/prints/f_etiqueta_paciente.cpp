/*
 * Prints patient labels, with a chosen number of copies per patient and a chosen first position on
 * the sheet. The base form's print step calls Seleciona, which reads the patients into the shared
 * cdsAux, appends each row to cdsRel once per copy and adds blank rows that sort in front. After a
 * successful print, AposImprimir walks the same rows to raise the print count, so cdsRel has to
 * stay open until then.
 */
#include "frame/u_sessao_atual.h"
#include "patients/prints/f_etiqueta_paciente.h"

#include <set>

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_condicoes_rel.h"

#include "etiqueta_paciente_template.h"

namespace vel {

TfrmRel_Paciente_Etiqueta& frmRel_Paciente_Etiqueta() { return SessionInstance<TfrmRel_Paciente_Etiqueta>(); }

namespace {

// Applied over the base's rows: the form grows to 340 high to make room for the options box, which
// starts at 162, just under the page control that ends at 158.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRel_Paciente_Etiqueta", .Bounds = {0, 0, 570, 340}, .Caption = ".: Emissão de Etiquetas"},
    {.Name = "gbOpcoes", .Bounds = {8, 162, 544, 86}},
    {.Name = "lblOpcoes", .Parent = "gbOpcoes", .Bounds = {8, 2, 300, 17}, .FontBold = true},
    {.Name = "seCopias", .Parent = "gbOpcoes", .Bounds = {8, 22, 250, 52}},
    {.Name = "seInicio", .Parent = "gbOpcoes", .Bounds = {270, 22, 250, 52}},
    {.Name = "lblAviso", .Bounds = {8, 252, 544, 17}, .FontBold = true, .FontColor = 0x0000C0},
};

}  // namespace

TfrmRel_Paciente_Etiqueta::TfrmRel_Paciente_Etiqueta(TComponent* owner)
    : TfrmRel_Paciente_Base(owner, "frmRel_Paciente_Etiqueta") {
  ApplyLayout(*this, kLayout);
  seCopias.SetFieldLabel("Quantidade de Etiquetas por Paciente: ");
  seInicio.SetFieldLabel("Posição da Primeira Etiqueta:");
  seCopias.SetValue(1);
  seInicio.SetValue(1);
  repRel.SetTemplateOriginal(etiqueta_paciente_template());
  // A blank label (before the first position) shows none of its texts.
  repRel.OnBeforePrint("rgEtiqueta", [](report::HookContext& c) {
    const Variant p = c.Field("PRONTUARIO");
    c.Visible = p.IsNull() || Trim(p.AsString()) != ".";
  });
  // The base constructor already put its patient lookup on OnExit. Assigning over it would lose
  // the name lookup, so the old handler is kept and runs first.
  auto sai = edPacienteAte.OnExit;
  edPacienteAte.OnExit = [this, sai](TComponent& s) {
    if (sai) sai(s);
    edPacienteAteExit();
  };
  // Texts handed over by the caller are set before the form is shown, so a form that opens with a
  // patient starts on the print button.
  OnShow = [this](TForm&) {
    if (!Trim(edPacienteDe.Text()).empty()) btnImprimir.SetFocus();
    else edPacienteDe.SetFocus();
  };
}

// No value, or one below minimo, gives minimo: with minimo 1, an empty box and 0 both give 1,
// while 3 gives 3.
int TfrmRel_Paciente_Etiqueta::Valor(const TNumberEdit& e, int minimo) const {
  const auto v = e.Value();
  return v && *v >= minimo ? static_cast<int>(*v) : minimo;
}

// How many label prints the patient of a one-patient range already had.
void TfrmRel_Paciente_Etiqueta::edPacienteAteExit() {
  int64_t ate = 0;
  // A text that is not a valid number leaves the notice as it was.
  if (!InteiroNaFaixa(Trim(edPacienteAte.Text()), ate)) return;
  // The count belongs to one patient, so a range such as 10 to 12 clears the notice, while 10 to
  // 10 goes on to the query.
  if (De() != ate) {
    lblAviso.SetCaption({});
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT COALESCE(NR_ORDEM, 0) FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA");
  v.Params.ParamByName("NMATRICULA").SetValue(Variant(ate));
  v.Open();
  const int n = v.IsEmpty() ? 0 : v.Field(0).AsInteger();
  v.Close();
  lblAviso.SetCaption(n != 0 ? "Já foram impressas " + std::to_string(n) + " etiqueta(s) para este paciente!"
                             : "Ainda não foram impressas etiquetas para este paciente!");
}

bool TfrmRel_Paciente_Etiqueta::Seleciona() {
  // cdsRel is opened here for its columns, which the appends below need; the patients to print
  // come through aux.
  const int unidade = UnidadeAtualSessao();
  Le(cdsRel, TCadsocial.Get_SQL(14),
     {{"CD_UNIDADE", Variant(unidade)}, {"NMATRICULA1", Variant(0)}, {"NMATRICULA2", Variant(0)}});
  TClasse_Base::AddFields_DBPipeline(ppRel);
  // The layout manager gets the columns and the pipeline fields without the user having to choose
  // patients.
  if (ModoLayout()) return true;
  TClientDataSet& aux = dm().cdsAux;
  if (PorLista()) {
    std::vector<int64_t> numeros;
    if (!ConfereLista(numeros)) return false;
    std::vector<std::pair<std::string, Variant>> p = {{"CD_UNIDADE", Variant(unidade)}};
    // The names N0, N1 and so on must match the ones ListaParametros writes into the SQL.
    for (size_t i = 0; i < numeros.size(); ++i) p.emplace_back("N" + std::to_string(i), Variant(numeros[i]));
    Le(aux, TCadsocial.Get_SQL(18) + "WHERE P.NMATRICULA" + ListaParametros(numeros.size()) + " ORDER BY P.NMATRICULA", p);
  } else {
    if (!ConfereFaixa()) return false;
    Le(aux, TCadsocial.Get_SQL(14),
       {{"CD_UNIDADE", Variant(unidade)}, {"NMATRICULA1", Variant(De())}, {"NMATRICULA2", Variant(Ate())}});
  }
  const int copias = Valor(seCopias, 1);
  // Two patients with 3 copies give 6 rows. Fields are matched by name, and a column that cdsRel
  // lacks is skipped.
  for (aux.First(); !aux.Eof(); aux.Next())
    for (int i = 0; i < copias; ++i) {
      cdsRel.Append();
      for (TField* f : aux.Fields())
        if (TField* d = cdsRel.FindField(f->FieldName())) d->SetValue(f->Value());
      cdsRel.Post();
    }
  // Taken before aux closes. With no patient found no blank labels are added either, so cdsRel
  // gains no rows and the print step can report that there is no data.
  const bool vazio = aux.IsEmpty();
  aux.Close();
  // Blank labels with negative numbers sort first, so the first patient's label
  // falls on the chosen position of the sheet.
  if (!vazio)
    for (int i = 1; i < Valor(seInicio, 1); ++i) {
      // A first position of 4 adds -1, -2 and -3; sorted, they take positions 1 to 3 and the first
      // patient lands on 4.
      cdsRel.Append();
      cdsRel.FieldByName("NMATRICULA").SetAsInteger(-i);
      cdsRel.FieldByName("PRONTUARIO").SetAsString(".");
      cdsRel.Post();
    }
  // Copies share their patient's number, so the sort keeps them side by side.
  cdsRel.SetIndexFieldNames("NMATRICULA");
  cdsRel.First();
  if (PorLista()) btnImprimir.SetFocus();
  else edPacienteAte.SetFocus();
  return true;
}

// One more label print for every patient printed, once the PDF was made.
void TfrmRel_Paciente_Etiqueta::AposImprimir() {
  std::set<int64_t> pacientes;
  // The set counts a patient once however many copies were printed, and n > 0 leaves out the blank
  // labels.
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next())
    if (int64_t n = cdsRel.FieldByName("NMATRICULA").AsLargeInt(); n > 0) pacientes.insert(n);
  // Without this return the UPDATE would end in an empty IN list.
  if (pacientes.empty()) return;
  TParams p;
  size_t i = 0;
  for (int64_t n : pacientes) p.CreateParam("N" + std::to_string(i++)).SetValue(Variant(static_cast<long long>(n)));
  ExecutaSQL(
      "UPDATE CADSOCIAL SET NR_ORDEM = COALESCE(NR_ORDEM, 0) + 1 WHERE NMATRICULA" + ListaParametros(pacientes.size()), p);
}

}  // namespace vel
