/*
 * Prints notification sheets for the current unit's surveillance records, with filters that may
 * all be left empty. Verifica accepts the dates and the record numbers only as complete, ordered
 * pairs. MontaSQL relies on that: it tests just the first edit of each pair and then reads the
 * second without a test. It must therefore not run on input that Verifica has not passed.
 */
#include "reports/care/f_rel_epidemias_fichas.h"

#include <optional>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_filtros_vigilancia.h"

#include "rel_epidemias_fichas_template.h"

namespace vel {

TfrmRel_Epidemias_Fichas& frmRel_Epidemias_Fichas() { return SessionInstance<TfrmRel_Epidemias_Fichas>(); }

namespace {

// A single model, so there is no choice of kind. The second text names the TReport member of the
// form.
constexpr TModeloRel kModelosFichasVig[] = {
    {"Fichas", "repFichaNotif", "FICNOT", "rpt_rel_epidemias_fichas", "Fichas de Notificação"}};

// The last argument of each filter names another control of the form by text, so renaming
// edContasDe means changing it here as well.
constexpr TFiltroCodigo kCodigosFichasVig[] = {FiltroCidVig("btnImprimir"),
                                               FiltroTipoVig("Tipo não encontrado!", "edContasDe")};

// The professional of the sheet's footer comes from the record's CD_MEDICO.
constexpr char kSqlFichasVig[] =
    "SELECT V.*, U.NOMEFANTASIA, C.DESCRICAO AS CID, P.NCARTAO, P.RG, P.CPF, P.PAI, P.MAE, P.SEXO, P.FONE, P.CELULAR, "
    "P.DATANASCIMENTO, P.ENDERECO AS PACIENTE_ENDERECO, P.NUMERO AS PACIENTE_NUMERO, "
    "P.COMPLEMENTO AS PACIENTE_COMPLEMENTO, P.CEP AS PACIENTE_CEP, P.CD_MUNICIPIO AS PACIENTE_IBGE, "
    "B.DESCRICAO AS BAIRRO, BP.DESCRICAO AS PACIENTE_BAIRRO, M.MUNICIPIO AS PACIENTE_MUNICIPIO, M.UF AS PACIENTE_UF, "
    "T.DE_VIG_TIPO, R.RACA, MD.TIPCODIGO, MD.NOME AS MEDICO, MD.NUMEROCR "
    "FROM VIG_EPIDEMIOLOGICA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
    "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA LEFT JOIN REGIAO B ON B.CD_BAIRRO = V.CD_BAIRRO "
    "LEFT JOIN REGIAO BP ON BP.CD_BAIRRO = P.CD_BAIRRO LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
    "LEFT JOIN CID C ON C.CD_CID = V.CD_CID LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO LEFT JOIN CADMEDICO MD ON MD.CD_MEDICO = V.CD_MEDICO";

// The search buttons sit 26 below the top of their code field, level with its input under the
// caption: 42 + 26 = 68 for the CID and 98 + 26 = 124 for the type.
constexpr TLayoutRow kLayoutFichasVig[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edDataDe", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edDataAte", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edCID", .Parent = "UniPanel2", .Bounds = {12, 42, 90, 52}},
    {.Name = "btnPesquisa_CID", .Parent = "UniPanel2", .Bounds = {104, 68, 26, 26}},
    {.Name = "deDoenca", .Parent = "UniPanel2", .Bounds = {134, 68, 293, 24}},
    {.Name = "edTipo", .Parent = "UniPanel2", .Bounds = {12, 98, 90, 52}},
    {.Name = "btnPesquisa_Tipo", .Parent = "UniPanel2", .Bounds = {104, 124, 26, 26}},
    {.Name = "edTipoNome", .Parent = "UniPanel2", .Bounds = {134, 124, 293, 24}},
    {.Name = "lbContas", .Parent = "UniPanel2", .Bounds = {12, 158, 200, 17}},
    {.Name = "edContasDe", .Parent = "UniPanel2", .Bounds = {12, 176, 100, 24}},
    {.Name = "edContasAte", .Parent = "UniPanel2", .Bounds = {118, 176, 100, 24}},
};

}  // namespace

TfrmRel_Epidemias_Fichas::TfrmRel_Epidemias_Fichas(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Epidemias_Fichas", ".: Relatório de Fichas") {
  SetBounds(0, 0, 450, 290);
  ApplyLayout(*this, kLayoutFichasVig);
  edCID.SetFieldLabel("C.I.D");
  edTipo.SetFieldLabel("Tipo");
  // The descriptions are read-only and left out of the tab order, so the keyboard goes from one
  // code to the next.
  for (TEdit* d : {&deDoenca, &edTipoNome}) {
    d->SetReadOnly(true);
    d->SetTabStop(false);
  }
  LigaFiltrosCodigo(*this, kCodigosFichasVig);
  btnLayout.SetVisible(false);
  FechaAposImprimir = true;
  PreparaRelatorio(repFichaNotif, rel_epidemias_fichas_template());
}

TfrmRel_Epidemias_Fichas::~TfrmRel_Epidemias_Fichas() = default;

std::span<const TModeloRel> TfrmRel_Epidemias_Fichas::Modelos() const { return kModelosFichasVig; }

// Zero is the empty date in this form, as Verifica and MontaSQL test for it. Only the dates are
// cleared; the other filters are not touched here.
void TfrmRel_Epidemias_Fichas::AoMostrar() {
  edDataDe.SetDate(0);
  edDataAte.SetDate(0);
  edDataDe.SetFocus();
}

// Checks the dates first and the record numbers second, and stops at the first problem with the
// focus on the edit to correct.
bool TfrmRel_Epidemias_Fichas::Verifica() {
  // Each pair is checked only when one of its edits is filled.
  const auto recusa = [](const char* texto, TControl& foco) {
    Mensagem(texto, 2);
    foco.SetFocus();
    return false;
  };
  // Needed as two flags because one filled edit is enough to make the other one compulsory.
  const bool de = edDataDe.Date() != 0, ate = edDataAte.Date() != 0;
  if (de || ate) {
    if (!de) return recusa("Informe a data inicial!", edDataDe);
    if (!ate) return recusa("Informe a data final!", edDataAte);
    // DateOf drops any time of day, so the same day in both edits is a valid period of one day.
    if (DateOf(edDataAte.Date()) < DateOf(edDataDe.Date()))
      return recusa("A data final deve ser maior ou igual à inicial", edDataAte);
  }
  std::optional<int64_t> primeira, ultima;
  // Both numbers are read inside ComMensagem, so text that is not a number ends the check with
  // false instead of letting the error escape from Verifica.
  if (!ComMensagem([&] {
        primeira = InteiroFiltro(edContasDe, "Número da ficha");
        ultima = InteiroFiltro(edContasAte, "Número da ficha");
      }))
    return false;
  // This tests whether a number was given, not its value: a typed 0 counts as filled and asks for
  // the other end too.
  if (primeira || ultima) {
    if (!primeira) return recusa("Informe a ficha inicial!", edContasDe);
    if (!ultima) return recusa("Informe a ficha final!", edContasAte);
    // Equal numbers pass, so 15 to 15 selects the single record 15.
    if (*ultima < *primeira) return recusa("A ficha final deve ser maior ou igual à inicial", edContasAte);
  }
  return true;
}

// Each filter left empty adds no condition. With all of them empty, the statement covers every
// record of the current unit.
bool TfrmRel_Epidemias_Fichas::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // Always the current unit's records, whatever the filters.
  c.Igual({"V.CD_UNIDADE"}, Variant(UnidadeAtualSessao()));
  if (edDataDe.Date() != 0)
    c.Entre({"V.DATA_LANCTO"}, Variant::FromDate(DateOf(edDataDe.Date())), Variant::FromDate(DateOf(edDataAte.Date())));
  // The second optional is dereferenced without a test, which holds only because Verifica refuses
  // a first number without a last one.
  if (const std::optional<int64_t> primeira = InteiroFiltro(edContasDe, "Número da ficha"))
    c.Entre({"V.ID_VIG_EPIDEMIOLOGICA"}, Variant(*primeira), Variant(*InteiroFiltro(edContasAte, "Número da ficha")));
  if (const std::string tipo = Trim(edTipo.Text()); !tipo.empty()) c.Igual({"V.CD_VIG_TIPO"}, Variant(tipo));
  if (const std::string cid = Trim(edCID.Text()); !cid.empty()) c.Igual({"V.CD_CID"}, Variant(cid));
  // Sorting by record number makes the sheets come out in the same sequence as the range typed on
  // the screen.
  sql = kSqlFichasVig + c.Where() + " ORDER BY V.ID_VIG_EPIDEMIOLOGICA";
  return true;
}

}  // namespace vel
