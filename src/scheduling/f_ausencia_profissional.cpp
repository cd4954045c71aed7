/*
 * Lists, records and checks the periods in which professionals are away. The form supplies the
 * shared register screen, TTelaCadastro, with its dataset, texts, list query and checks through
 * overridden methods. AoMostrar fills and restricts the filters, MontaPesquisa turns them into a
 * query with bound values, and Verifica tests the record and looks for appointments already booked
 * in the period. The Tag values set in AoMostrar are state that AposInserir reads later, so the
 * screen must be shown before a record is inserted.
 */
#include "scheduling/f_ausencia_profissional.h"

#include <cmath>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "model/u_classe_ausencia_prof.h"
#include "model/u_classe_dadosmunicipios.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAusencia_Profissionais& frmAusencia_Profissionais() { return SessionInstance<TfrmAusencia_Profissionais>(); }

namespace {

// Filters sit on the tsVisualizar tab and the record's fields on tsCadastro. Each name must match
// the name given to the control in the class.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAusencia_Profissionais", .Bounds = {0, 0, 820, 520}, .Caption = ".: Ausências de Profissionais"},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 104},
    {.Name = "lblInicio", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edInicioDe", .Parent = "pnFiltros", .Bounds = {8, 22, 120, 24}, .Tag = 3},
    {.Name = "edInicioAte", .Parent = "pnFiltros", .Bounds = {132, 22, 120, 24}, .Tag = 3},
    {.Name = "lblFim", .Parent = "pnFiltros", .Bounds = {264, 4, 200, 17}},
    {.Name = "edFimDe", .Parent = "pnFiltros", .Bounds = {264, 22, 120, 24}, .Tag = 3},
    {.Name = "edFimAte", .Parent = "pnFiltros", .Bounds = {388, 22, 120, 24}, .Tag = 3},
    {.Name = "lblProfissional", .Parent = "pnFiltros", .Bounds = {8, 52, 200, 17}},
    {.Name = "edProfissional", .Parent = "pnFiltros", .Bounds = {8, 70, 100, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {110, 70, 28, 24}, .Tag = 88},
    {.Name = "lblUnidade", .Parent = "pnFiltros", .Bounds = {150, 52, 200, 17}},
    {.Name = "edUnidade", .Parent = "pnFiltros", .Bounds = {150, 70, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Unidade", .Parent = "pnFiltros", .Bounds = {232, 70, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {700, 68, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 8, 780, 300}},
    {.Name = "lblCD_UNIDADE", .Parent = "gbDados", .Bounds = {10, 4, 200, 17}},
    {.Name = "dbeCD_UNIDADE", .Parent = "gbDados", .Bounds = {10, 22, 70, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "gbDados", .Bounds = {82, 22, 28, 24}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "gbDados", .Bounds = {114, 22, 330, 24}},
    {.Name = "lblCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 52, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "gbDados", .Bounds = {10, 70, 70, 24}},
    {.Name = "btnBusca_Medico", .Parent = "gbDados", .Bounds = {82, 70, 28, 24}},
    {.Name = "dbeNOME", .Parent = "gbDados", .Bounds = {114, 70, 330, 24}},
    {.Name = "lblDT_INICIAL", .Parent = "gbDados", .Bounds = {10, 100, 120, 17}},
    {.Name = "dbeDT_INICIAL", .Parent = "gbDados", .Bounds = {10, 118, 120, 24}},
    {.Name = "lblHR_INICIAL", .Parent = "gbDados", .Bounds = {136, 100, 80, 17}},
    {.Name = "dbeHR_INICIAL", .Parent = "gbDados", .Bounds = {136, 118, 70, 24}},
    {.Name = "lblDT_FINAL", .Parent = "gbDados", .Bounds = {222, 100, 120, 17}},
    {.Name = "dbeDT_FINAL", .Parent = "gbDados", .Bounds = {222, 118, 120, 24}},
    {.Name = "lblHR_FINAL", .Parent = "gbDados", .Bounds = {348, 100, 80, 17}},
    {.Name = "dbeHR_FINAL", .Parent = "gbDados", .Bounds = {348, 118, 70, 24}},
    {.Name = "lblFLAG_MOTIVO", .Parent = "gbDados", .Bounds = {10, 148, 200, 17}},
    {.Name = "dbcFLAG_MOTIVO", .Parent = "gbDados", .Bounds = {10, 166, 220, 24}},
    {.Name = "lblMOTIVO_OBSERVACAO", .Parent = "gbDados", .Bounds = {240, 148, 200, 17}},
    {.Name = "dbeMOTIVO_OBSERVACAO", .Parent = "gbDados", .Bounds = {240, 166, 400, 24}},
    {.Name = "dbxFLAG_SUBSTITUTO", .Parent = "gbDados", .Bounds = {10, 196, 200, 20}, .Visible = false},
    {.Name = "lblSubstituto", .Parent = "gbDados", .Bounds = {10, 220, 200, 17}},
    {.Name = "dbeCD_MEDICO_SUBSTITUTO", .Parent = "gbDados", .Bounds = {10, 238, 70, 24}},
    {.Name = "btnBusca_Substituto", .Parent = "gbDados", .Bounds = {82, 238, 28, 24}},
    {.Name = "dbeSUBSTITUTO", .Parent = "gbDados", .Bounds = {114, 238, 330, 24}},
};

// These fields come from the SELECT in Pesquisa; a column added here needs its field there as
// well.
constexpr TColumnRow kColunas[] = {
    {.Field = "NOME", .Title = "Profissional", .Width = 200},
    {.Field = "DT_INICIAL", .Title = "Ausente de", .Width = 85},
    {.Field = "HR_INICIAL", .Title = "Horário", .Width = 60},
    {.Field = "DT_FINAL", .Title = "Até", .Width = 85},
    {.Field = "HR_FINAL", .Title = "Horário", .Width = 60},
    {.Field = "FLAG_MOTIVO", .Title = "Motivo", .Width = 150},
    {.Field = "FLAG_SUBSTITUTO", .Title = "Subst.", .Width = 50},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 150},
};

// Binds a text control to one field of the record. The date, combo and check controls are other
// types and are bound one by one in the constructor.
void Liga(TDBControl<TEdit>& e, TDataSource& ds, const char* campo) {
  e.SetDataSource(&ds);
  e.SetDataField(campo);
}

}  // namespace

// TForm is the first base, so it is already built when TTelaCadastro receives the reference to it.
// The controls are members and are built after both bases, so they can be used only from this body
// on.
TfrmAusencia_Profissionais::TfrmAusencia_Profissionais(TComponent* owner)
    : TForm(owner, "frmAusencia_Profissionais"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  Liga(dbeCD_UNIDADE, dsCadastro, "CD_UNIDADE");
  Liga(dbeNOMEFANTASIA, dsCadastro, "NOMEFANTASIA");
  Liga(dbeCD_MEDICO, dsCadastro, "CD_MEDICO");
  Liga(dbeNOME, dsCadastro, "NOME");
  Liga(dbeHR_INICIAL, dsCadastro, "HR_INICIAL");
  Liga(dbeHR_FINAL, dsCadastro, "HR_FINAL");
  Liga(dbeMOTIVO_OBSERVACAO, dsCadastro, "MOTIVO_OBSERVACAO");
  Liga(dbeCD_MEDICO_SUBSTITUTO, dsCadastro, "CD_MEDICO_SUBSTITUTO");
  Liga(dbeSUBSTITUTO, dsCadastro, "SUBSTITUTO");
  // Two pairs of digits around a colon; the 1 in the mask keeps the colon in the text, as in
  // 08:30.
  dbeHR_INICIAL.SetEditMask("!99:99;1;_");
  dbeHR_FINAL.SetEditMask("!99:99;1;_");
  // These three only show the name that belongs to a code; the user changes the code beside it.
  for (TDBEdit* e : {&dbeNOMEFANTASIA, &dbeNOME, &dbeSUBSTITUTO}) e->SetReadOnly(true);
  dbeDT_INICIAL.SetDataSource(&dsCadastro);
  dbeDT_INICIAL.SetDataField("DT_INICIAL");
  dbeDT_FINAL.SetDataSource(&dsCadastro);
  dbeDT_FINAL.SetDataField("DT_FINAL");
  dbcFLAG_MOTIVO.SetDataSource(&dsCadastro);
  dbcFLAG_MOTIVO.SetDataField("FLAG_MOTIVO");
  // The list style lets the user choose one of the six reasons and type nothing else.
  dbcFLAG_MOTIVO.SetStyle(csDropDownList);
  dbcFLAG_MOTIVO.SetItems(
      {"1 - Falta Abonada", "2 - Falta Justificada", "3 - Férias", "4 - Licença", "5 - Cursos/Reuniões", "6 - Outros"});
  dbxFLAG_SUBSTITUTO.SetDataSource(&dsCadastro);
  dbxFLAG_SUBSTITUTO.SetDataField("FLAG_SUBSTITUTO");
  dbxFLAG_SUBSTITUTO.SetCaption("Informar Substituto");
  // Verifica and AposRolar compare this field with "S", so the stored values must stay in step
  // with them.
  dbxFLAG_SUBSTITUTO.ValueChecked = "S";
  dbxFLAG_SUBSTITUTO.ValueUnchecked = "N";
  dbxFLAG_SUBSTITUTO.OnClick = [this](TComponent&) { MostraSubstituto(dbxFLAG_SUBSTITUTO.Checked()); };

  btnBusca_Unidade.OnClick = [this](TComponent&) {
    // The search writes straight into the record, so it does nothing unless the record is being
    // edited. The same test guards the other two record searches.
    if (!Editando()) return;
    PesquisaCampo("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", Cadastro().FieldByName("CD_UNIDADE"));
    dbeCD_MEDICO.SetFocus();
  };
  btnBusca_Medico.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    EscolheProfissional(&Cadastro().FieldByName("CD_MEDICO"), nullptr);
    dbeDT_INICIAL.SetFocus();
  };
  btnBusca_Substituto.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_MEDICO_SUBSTITUTO.SetFocus();
    EscolheProfissional(&Cadastro().FieldByName("CD_MEDICO_SUBSTITUTO"), nullptr);
  };
  // The two filter searches write into plain edits and not into the record, so they need no
  // editing test.
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    EscolheProfissional(nullptr, &edProfissional);
    edUnidade.SetFocus();
  };
  btnPesquisa_Unidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Unidade", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edUnidade);
    btnPesquisa.SetFocus();
  };
}

TClientDataSet& TfrmAusencia_Profissionais::Cadastro() { return dmVel().cdsAusen; }
// TAusencia_prof is an object here, not a type, despite its prefix; the method returns a reference
// to it.
const TClasse_Base& TfrmAusencia_Profissionais::Classe() const { return TAusencia_prof; }

// The report columns name fields of the list query in Pesquisa, so renaming a field there means
// changing it here too.
TTextosCadastro TfrmAusencia_Profissionais::Textos() const {
  return {.Acao = "Age_Ausencia_Profissional",
          .CampoChave = "ID_AUSENCIA",
          .CampoNome = "CD_MEDICO",
          .Layout = "",
          .Relatorio = "ausencia_profissional",
          .Titulo = "Relação de Lançamentos de Ausência de Profissionais",
          .Colunas = {{"NOMEFANTASIA", "Unidade", 45},
                      {"NOME", "Profissional", 45},
                      {"DT_INICIAL", "De", 18},
                      {"HR_INICIAL", "Hora", 14},
                      {"DT_FINAL", "Até", 18},
                      {"HR_FINAL", "Hora", 14},
                      {"FLAG_MOTIVO", "Motivo", 34}}};
}

// A professional linked to the user works only with his own absences; with
// FLG_AGENDAR_OUTRA_UNIDADE 'N' only with the current unit.
void TfrmAusencia_Profissionais::AoMostrar() {
  Tdm& d = dm();
  // cdsGet_Values belongs to the shared data module, so it is closed before its command changes
  // and closed again once the flag has been read.
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(TDadosMunicipios.Get_SQL(1));
  d.cdsGet_Values.Open();
  TField* outra = d.cdsGet_Values.FindField("FLG_AGENDAR_OUTRA_UNIDADE");
  // Only an explicit "N" ties the user to the unit. No row, no such field or any other value
  // leaves the unit free. The result is copied to a bool because the field is not to be used after
  // the Close below.
  const bool soUnidade = outra && !d.cdsGet_Values.IsEmpty() && Trim(outra->AsString()) == "N";
  d.cdsGet_Values.Close();
  if (soUnidade) {
    // Replaces the tags from the layout (3 on the filter edit, 88 on its button). AposInserir
    // tests the 1 on dbeCD_UNIDADE to learn that the unit is fixed.
    edUnidade.Tag = 1;
    dbeCD_UNIDADE.Tag = 1;
    btnPesquisa_Unidade.Tag = 66;
    btnBusca_Unidade.Tag = 66;
  }
  // Starts the filter on the current unit for every user, restricted or not; without a current
  // unit the edit is left as it is.
  if (d.cdsUA.Active() && !d.cdsUA.IsEmpty()) edUnidade.SetText(d.cdsUA.FieldByName("CD_UNIDADE").AsString());
  // Zero means no limit: Pesquisa skips a date that is not above 0.
  edFimDe.SetDate(0);
  edFimAte.SetDate(0);
  const TDateTime hoje = Date();
  const DateParts p = DecodeDate(hoje);
  // The start filter runs from the first of the month to today, so on 17 May it covers 1 to 17
  // May.
  edInicioDe.SetDate(EncodeDate(p.year, p.month, 1));
  edInicioAte.SetDate(hoje);
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  edProfissional.SetText(medico);
  if (!medico.empty()) {
    edProfissional.Tag = 1;
    dbeCD_MEDICO.Tag = 1;
    btnPesquisa_Medico.Tag = 66;
    btnBusca_Medico.Tag = 66;
    // Runs last because the search reads the filters set above. Only a user linked to a
    // professional gets this immediate search from here.
    btnPesquisaClick();
  }
}

// Copies the screen's filters into a plain structure, so the query itself is built without
// touching any control.
TComandoCadastro TfrmAusencia_Profissionais::MontaPesquisa() {
  TFiltros f;
  f.InicioDe = edInicioDe.Date();
  f.InicioAte = edInicioAte.Date();
  f.FimDe = edFimDe.Date();
  f.FimAte = edFimAte.Date();
  f.Profissional = edProfissional.Text();
  f.Unidade = edUnidade.Text();
  return Pesquisa(f);
}

TComandoCadastro TfrmAusencia_Profissionais::Pesquisa(const TFiltros& f) {
  // A null substitute flag is read as "N". The left joins keep an absence in the list even when
  // its unit or professional is not found; the name is then null.
  TComandoCadastro q{
      "SELECT COALESCE(A.FLAG_SUBSTITUTO, 'N') AS FLAG_SUBSTITUTO, A.ID_AUSENCIA, A.CD_UNIDADE, A.CD_MEDICO, "
      "A.DT_INICIAL, A.DT_FINAL, A.HR_INICIAL, A.HR_FINAL, A.FLAG_MOTIVO, A.MOTIVO_OBSERVACAO, A.CD_MEDICO_SUBSTITUTO, "
      "U.NOMEFANTASIA, M.NOME FROM AUSENCIA_PROF A LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO ",
      {}};
  bool primeiro = true;
  // Adds one condition and its parameter together, so the text and the parameters cannot get out
  // of step. With only InicioDe and Unidade set, the result is " WHERE (A.DT_INICIAL >=
  // :INICIO_DE) AND (A.CD_UNIDADE = :CD_UNIDADE) ". User input goes in as a parameter value and
  // never into the SQL text.
  auto condicao = [&](const char* texto, const char* param, const Variant& valor) {
    q.SQL += primeiro ? " WHERE " : " AND ";
    q.SQL += texto;
    primeiro = false;
    q.Params.CreateParam(param).SetValue(valor);
  };
  // Each limit works alone and includes its own day. The first pair tests the start of the absence
  // and the second its end, so this is not a search for absences that overlap a period.
  if (f.InicioDe > 0) condicao("(A.DT_INICIAL >= :INICIO_DE)", "INICIO_DE", Variant::FromDate(f.InicioDe));
  if (f.InicioAte > 0) condicao("(A.DT_INICIAL <= :INICIO_ATE)", "INICIO_ATE", Variant::FromDate(f.InicioAte));
  if (f.FimDe > 0) condicao("(A.DT_FINAL >= :FIM_DE)", "FIM_DE", Variant::FromDate(f.FimDe));
  if (f.FimAte > 0) condicao("(A.DT_FINAL <= :FIM_ATE)", "FIM_ATE", Variant::FromDate(f.FimAte));
  // A professional longer than the column matches nothing too (bound as null).
  if (!Trim(f.Profissional).empty())
    condicao("(A.CD_MEDICO = :CD_MEDICO) ", "CD_MEDICO", CodigoNaColuna(Trim(f.Profissional), kTamMedico));
  int64_t unidade = 0;
  // A blank filter and a bad one differ: blank adds no condition and lists every unit, while text
  // such as "abc" binds -1.
  if (!Trim(f.Unidade).empty()) {
    // A unit that is not a number matches nothing.
    if (!InteiroNaFaixa(Trim(f.Unidade), unidade)) unidade = -1;
    condicao("(A.CD_UNIDADE = :CD_UNIDADE) ", "CD_UNIDADE", Variant(static_cast<long long>(unidade)));
  }
  // The leading space matters, because a date condition ends in a bracket with no space after it.
  q.SQL += " ORDER BY A.ID_AUSENCIA";
  return q;
}

// Counts booked appointments in two steps: find the professional's blocks in the unit that touch
// the absence, then join the appointments whose hour falls inside those blocks. An absence from
// 10:00 to 12:00 touches a block from 08:00 to 11:00, since 08:00 <= 12:00 and 11:00 >= 10:00. An
// appointment at 08:30 in that block is counted too, because the test is on the block.
int TfrmAusencia_Profissionais::AgendadosNoPeriodo(bool Servicos, const Variant& Unidade, const Variant& Medico,
                                                   const Variant& DtInicial, const Variant& DtFinal,
                                                   const Variant& HrInicial, const Variant& HrFinal) {
  // Blocks that share hours with the absence, and the appointments inside them.
  const std::string sql =
      Servicos ? "SELECT COUNT(*) FROM AGENDASERV_VAGAS AV INNER JOIN AGENDASERV A ON A.CD_UNIDADE = AV.CD_UNIDADE "
                 "AND A.CD_MEDICO = AV.CD_MEDICO AND A.CD_SERVICO = AV.CD_SERVICO AND A.DATAEXAME = AV.DATA "
                 "AND A.HORA BETWEEN AV.HR_INI AND AV.HR_FIM "
               : "SELECT COUNT(*) FROM AGENDA_VAGAS AV INNER JOIN AGENDA A ON A.CD_UNIDADE = AV.CD_UNIDADE "
                 "AND A.CD_MEDICO = AV.CD_MEDICO AND A.CD_ESPEC = AV.CD_ESPEC AND A.CD_TIPO_VAGA = AV.CD_TIPO_VAGA "
                 "AND A.DATARETORNO = AV.DATA AND A.HORA BETWEEN AV.HR_INI AND AV.HR_FIM ";
  TSQLQuery q(nullptr, "qrAgendados");
  q.SQLConnection = &dm().Conexao;
  // Both SELECTs call the blocks table AV, which is why one WHERE serves both. The limits are
  // inclusive, so a block ending exactly when the absence starts also matches. The hours apply to
  // each day from DT_INICIAL to DT_FINAL, not to one unbroken stretch.
  q.SetSQL(sql +
           "WHERE AV.CD_UNIDADE = :CD_UNIDADE AND AV.CD_MEDICO = :CD_MEDICO AND AV.DATA BETWEEN :DT_INICIAL AND "
           ":DT_FINAL AND AV.HR_INI <= :HR_FINAL AND AV.HR_FIM >= :HR_INICIAL");
  q.ParamByName("CD_UNIDADE").SetValue(Unidade);
  q.ParamByName("CD_MEDICO").SetValue(Medico);
  q.ParamByName("DT_INICIAL").SetValue(DtInicial);
  q.ParamByName("DT_FINAL").SetValue(DtFinal);
  q.ParamByName("HR_INICIAL").SetValue(HrInicial);
  q.ParamByName("HR_FINAL").SetValue(HrFinal);
  q.Open();
  const int n = q.Eof() ? 0 : q.Fields()[0]->AsInteger();
  q.Close();
  return n;
}

// Checks the record in order and stops at the first failure, passing Falha the control concerned.
// The required fields come before the comparisons that use them, and the two database counts come
// last, once all their parameters are known to be filled.
bool TfrmAusencia_Profissionais::Verifica() {
  TClientDataSet& a = Cadastro();
  if (a.State() == dsBrowse) a.Edit();
  // Text made only of spaces counts as empty, just like null.
  auto vazio = [&](const char* c) { return a.FieldByName(c).IsNull() || Trim(a.FieldByName(c).AsString()).empty(); };
  if (vazio("CD_UNIDADE")) return Falha("A Unidade é obrigatória!", &dbeCD_UNIDADE);
  if (vazio("CD_MEDICO")) return Falha("O Profissional é obrigatório!", &dbeCD_MEDICO);
  // A date can be present and still hold zero, which is treated as not filled in.
  if (vazio("DT_INICIAL") || a.FieldByName("DT_INICIAL").AsDateTime() == 0)
    return Falha("Informe a Data Inicial!", &dbeDT_INICIAL);
  if (vazio("DT_FINAL") || a.FieldByName("DT_FINAL").AsDateTime() == 0) return Falha("Informe a Data Final!", &dbeDT_FINAL);
  const TDateTime di = a.FieldByName("DT_INICIAL").AsDateTime(), df = a.FieldByName("DT_FINAL").AsDateTime();
  if (di > df) return Falha("A Data Final não pode ser menor do que a Data Inicial!", &dbeDT_FINAL);
  // floor drops any time of day, so whole days are compared. A difference of 60 passes and 61 is
  // refused: from 1 January of a common year, 2 March is accepted and 3 March is not.
  if (std::floor(df) - std::floor(di) > 60)
    return Falha("O período de Ausência do Profissional não pode ser superior à 60 dias!", &dbeDT_FINAL);
  if (vazio("HR_INICIAL")) return Falha("Informe o Horário Inicial!", &dbeHR_INICIAL);
  if (vazio("HR_FINAL")) return Falha("Informe o Horário Final!", &dbeHR_FINAL);
  // The hours are compared without the dates, in line with the daily reading in
  // AgendadosNoPeriodo. So 22:00 to 06:00 is refused even when the end date is later, while equal
  // hours pass.
  if (a.FieldByName("HR_INICIAL").AsDateTime() > a.FieldByName("HR_FINAL").AsDateTime())
    return Falha("A Hora Final não pode ser menor do que a Hora Inicial!", &dbeHR_FINAL);
  // A substitute is required only when the flag is "S"; null or "N" lets the code stay empty.
  if (Trim(a.FieldByName("FLAG_SUBSTITUTO").AsString()) == "S" && vazio("CD_MEDICO_SUBSTITUTO"))
    return Falha("Informe o Profissional Substituto!", &dbeCD_MEDICO_SUBSTITUTO);
  const Variant u = a.FieldByName("CD_UNIDADE").Value(), m = a.FieldByName("CD_MEDICO").Value();
  const Variant d1 = a.FieldByName("DT_INICIAL").Value(), d2 = a.FieldByName("DT_FINAL").Value();
  const Variant h1 = a.FieldByName("HR_INICIAL").Value(), h2 = a.FieldByName("HR_FINAL").Value();
  // The question appears only when the count is above zero, and any answer but Yes stops the save.
  // Consultations and services are asked about separately, so a save may need two confirmations.
  if (AgendadosNoPeriodo(false, u, m, d1, d2, h1, h2) > 0 &&
      MensagemConfirmacao("Já existem agendamentos de consulta realizados nesse período. Deseja continuar?", mtConfirmation,
                          mbYesNo) != mrYes)
    return false;
  if (AgendadosNoPeriodo(true, u, m, d1, d2, h1, h2) > 0 &&
      MensagemConfirmacao("Já existem agendamentos de procedimentos realizados nesse período. Deseja continuar?",
                          mtConfirmation, mbYesNo) != mrYes)
    return false;
  return true;
}

std::string TfrmAusencia_Profissionais::PerguntaExclusao() {
  return "Deseja excluir o lançamento " + Valor("ID_AUSENCIA") + " ?";
}

// Prepares a new record: a user linked to a professional gets that code filled in. The substitute
// fields are shown at once, whatever the flag holds.
void TfrmAusencia_Profissionais::AposInserir() {
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) Cadastro().FieldByName("CD_MEDICO").SetAsString(medico);
  MostraSubstituto(true);
  // Tag 1 means AoMostrar fixed the unit, so typing starts at the professional instead.
  if (dbeCD_UNIDADE.Tag == 1) dbeCD_MEDICO.SetFocus();
  else dbeCD_UNIDADE.SetFocus();
}

void TfrmAusencia_Profissionais::AposRolar() {
  TClientDataSet& a = Cadastro();
  // With no row there is no flag to read, so the substitute fields keep their present visibility.
  if (a.Active() && !a.IsEmpty()) MostraSubstituto(Trim(a.FieldByName("FLAG_SUBSTITUTO").AsString()) == "S");
}

// Changes only what is visible; a substitute code already in the record stays there.
void TfrmAusencia_Profissionais::MostraSubstituto(bool v) {
  // The list type is spelled out because the pointers have different types and none could be
  // deduced from them.
  for (TControl* c :
       std::initializer_list<TControl*>{&lblSubstituto, &dbeCD_MEDICO_SUBSTITUTO, &btnBusca_Substituto, &dbeSUBSTITUTO})
    c->SetVisible(v);
}

// The professional search over every unit; the chosen code into the field or the edit.
void TfrmAusencia_Profissionais::EscolheProfissional(TField* Campo, TEdit* Edit) {
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  p.Unidade = "T";  // every unit
  // Cancelling, or confirming with no result, returns here and leaves the field or edit with its
  // old value.
  if (p.ShowModal() != mrOk || !p.cdsPesquisa.Active() || p.cdsPesquisa.IsEmpty()) return;
  const std::string codigo = p.cdsPesquisa.FieldByName("CD_MEDICO").AsString();
  // Either target may be null. A field takes the value only while its dataset is being edited, so
  // callers passing one test Editando first.
  if (Campo) Campo->SetAsString(codigo);
  if (Edit) Edit->SetText(codigo);
}

}  // namespace vel
