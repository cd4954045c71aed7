/*
 * Prints five patient listings chosen by the index of cmbMODELO: three lists that share one select
 * and the form's filters, and two searches for duplicates with a statement of their own. Changing
 * the model enables or resets the filters, Confirma warns before a broad run, and MontaSQL builds
 * the statement. While adding conditions, MontaSQL also collects their wording in resumos_, which
 * Legendas prints, so the captions are right only after MontaSQL has run. Filters and model live
 * in the controls and are read afresh each time.
 */
#include "reports/care/f_rel_pacientes.h"

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

#include "rel_pacientes_1_template.h"
#include "rel_pacientes_2_template.h"
#include "rel_pacientes_4_template.h"
#include "rel_pacientes_5_template.h"

namespace vel {

TfrmRel_Pacientes& frmRel_Pacientes() { return SessionInstance<TfrmRel_Pacientes>(); }

namespace {

// The order is relied on by number: 0 and 1 accept a chosen sort, 2 is grouped by neighbourhood,
// and 3 and 4 are the duplicates, sharing ppReport4. Inserting a model in the middle means
// revising the comparisons in cmbMODELOChange, Confirma, MontaSQL and Legendas.
constexpr TModeloRel kModelosPacientes[] = {
    {"Relação Simples (Matrícula, Nome, Idade, Data Nascimento, Familia)", "ppReport1", "R_PAC1", "rpt_rel_pacientes_1",
     "Relação Simples"},
    {"Relação de Endereços com Telefone", "ppReport2", "R_PAC2", "rpt_rel_pacientes_2", "Relação com Endereços"},
    {"Relação Agrupada por Bairro", "ppReport5", "R_PAC5", "rpt_rel_pacientes_5", "Relação por Bairro"},
    {"Relação de Pacientes Possivelmente Duplicados", "ppReport4", "R_PAC4", "rpt_rel_pacientes_4", "Relação de Duplicados"},
    {"Relação de Pacientes Provavelmente Duplicados", "ppReport4", "R_PAC4", "rpt_rel_pacientes_4", "Relação de Duplicados"},
};

// Paired by position with kOrdensSQL: the index chosen here selects the clause there, so an order
// is added at the same place in both.
constexpr const char* kOrdens[] = {"Matrícula do Paciente", "Nome do Paciente",     "Segmento/Área/Microárea/Família",
                                   "Idade do Paciente",     "Endereço do Paciente", "Bairro do Paciente",
                                   "Data de Óbito"};
// Sorting by age uses the birth date in descending order, which puts the youngest first.
constexpr const char* kOrdensSQL[] = {" ORDER BY P.NMATRICULA",
                                      " ORDER BY P.NOME",
                                      " ORDER BY P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.NOME ",
                                      " ORDER BY P.DATANASCIMENTO DESC ",
                                      " ORDER BY P.ENDERECO, P.NUMERO, P.NOME ",
                                      " ORDER BY B.DESCRICAO, P.CD_BAIRRO, P.NOME ",
                                      " ORDER BY P.DTOBITO, P.NOME "};

// Today comes from the program's clock, so the ages match the detailed age.
constexpr char kIdade[] = "CAST((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER)";

// Contains :HOJE and :UNIDADE, which belong to no filter, so MontaSQL has to supply both values
// even when no box is ticked. The last attendance comes from a subquery because a join with the
// sheets would repeat the patient for each one; with no sheet it is null. The unit in the
// CADSOCIAL_CADUNI join likewise keeps a patient registered at several units from repeating.
constexpr char kSelectPacientes[] =
    "SELECT P.*, CAST((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, "
    "CAST(P.ENDERECO||', '||P.NUMERO AS VARCHAR(60)) AS ENDERECO_NUMERO, B.DESCRICAO AS BAIRRO, "
    "CC.USOMUN AS PRONTUARIO_FISICO, TE.DE_TIPOESC, U.NOMEFANTASIA AS UNIDADE_ORIGEM, "
    "CAST(M.MUNICIPIO||'-'||M.UF AS VARCHAR(50)) AS MUNICIPIO_UF, "
    "CAST(MN.MUNICIPIO||'-'||MN.UF AS VARCHAR(50)) AS NATURALIDADE_UF, "
    "(SELECT MAX(F.DATA) FROM FICHAATENDIMENTO F WHERE F.NMATRICULA = P.NMATRICULA) AS ULT_ATENDIMENTO "
    "FROM CADSOCIAL P "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = P.CD_UNIDADE_ORIGEM "
    "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO";

// Column list without a FROM, since MontaSQL adds one more column for model 4 before writing it.
// It uses :HOJE but not :UNIDADE.
constexpr char kDuplicados[] =
    "SELECT P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, P.PAI, P.MAE, P.CPF, P.RG, P.SEGMENTO, P.AREA, "
    "P.MICROAREA, P.FAMILIA, P.NCARTAO, P.NOME_FONETICO, U.NOME AS USUARIO, "
    "CAST((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE";

constexpr TFiltroTerritorio kTerritorio[] = {{"edSEGMENTO_DE", 2}, {"edSEGMENTO_ATE", 2}, {"edAREA_DE", 4},
                                             {"edAREA_ATE", 4},    {"edMICRO_DE", 2},     {"edMICRO_ATE", 2}};

// Controls inside gbFiltros are placed relative to that box. cmbORDEM and cmbMODELO are outside it
// because cmbMODELOChange disables the whole box for the duplicates, and the model combo has to
// stay usable to leave that state.
constexpr TLayoutRow kLayout[] = {
    {.Name = "gbFiltros", .Parent = "UniPanel2", .Bounds = {8, 6, 604, 352}},
    {.Name = "cbTODOS", .Parent = "gbFiltros", .Bounds = {10, 20, 250, 20}, .FontBold = true},
    {.Name = "cbNMATRICULA", .Parent = "gbFiltros", .Bounds = {10, 48, 220, 20}},
    {.Name = "edNMATRICULA_DE", .Parent = "gbFiltros", .Bounds = {240, 46, 90, 24}},
    {.Name = "edNMATRICULA_ATE", .Parent = "gbFiltros", .Bounds = {340, 46, 90, 24}},
    {.Name = "cbIDADE", .Parent = "gbFiltros", .Bounds = {10, 76, 220, 20}},
    {.Name = "cmbIDADE_DE", .Parent = "gbFiltros", .Bounds = {240, 74, 90, 24}},
    {.Name = "cmbIDADE_ATE", .Parent = "gbFiltros", .Bounds = {340, 74, 90, 24}},
    {.Name = "cbMES", .Parent = "gbFiltros", .Bounds = {10, 104, 220, 20}},
    {.Name = "cmbMES_DE", .Parent = "gbFiltros", .Bounds = {240, 102, 90, 24}},
    {.Name = "cmbMES_ATE", .Parent = "gbFiltros", .Bounds = {340, 102, 90, 24}},
    {.Name = "cbLETRA", .Parent = "gbFiltros", .Bounds = {10, 132, 220, 20}},
    {.Name = "cmbLETRA_DE", .Parent = "gbFiltros", .Bounds = {240, 130, 90, 24}},
    {.Name = "cmbLETRA_ATE", .Parent = "gbFiltros", .Bounds = {340, 130, 90, 24}},
    {.Name = "cbSETOR", .Parent = "gbFiltros", .Bounds = {10, 160, 220, 20}},
    {.Name = "edSEGMENTO_DE", .Parent = "gbFiltros", .Bounds = {240, 158, 40, 24}},
    {.Name = "edSEGMENTO_ATE", .Parent = "gbFiltros", .Bounds = {284, 158, 40, 24}},
    {.Name = "edAREA_DE", .Parent = "gbFiltros", .Bounds = {340, 158, 56, 24}},
    {.Name = "edAREA_ATE", .Parent = "gbFiltros", .Bounds = {400, 158, 56, 24}},
    {.Name = "edMICRO_DE", .Parent = "gbFiltros", .Bounds = {472, 158, 40, 24}},
    {.Name = "edMICRO_ATE", .Parent = "gbFiltros", .Bounds = {516, 158, 40, 24}},
    {.Name = "cmbSEXO", .Parent = "gbFiltros", .Bounds = {10, 190, 136, 52}},
    {.Name = "cmbSITUACAO", .Parent = "gbFiltros", .Bounds = {156, 190, 136, 52}},
    {.Name = "cmbOBITO", .Parent = "gbFiltros", .Bounds = {302, 190, 136, 52}},
    {.Name = "cmbTIPO", .Parent = "gbFiltros", .Bounds = {448, 190, 136, 52}},
    {.Name = "cbMENTAL", .Parent = "gbFiltros", .Bounds = {10, 250, 150, 20}},
    {.Name = "cbGESTANTE", .Parent = "gbFiltros", .Bounds = {166, 250, 110, 20}},
    {.Name = "cbDIABETICO", .Parent = "gbFiltros", .Bounds = {282, 250, 100, 20}},
    {.Name = "cbINSULINA", .Parent = "gbFiltros", .Bounds = {388, 250, 140, 20}},
    {.Name = "cbHIPERTENSO", .Parent = "gbFiltros", .Bounds = {10, 276, 150, 20}},
    {.Name = "cbFILTRO_AVANCADO", .Parent = "gbFiltros", .Bounds = {10, 302, 140, 20}},
    {.Name = "lbFiltro_Avancado", .Parent = "gbFiltros", .Bounds = {156, 304, 440, 20}, .FontColor = clNavy},
    {.Name = "cmbORDEM", .Parent = "UniPanel2", .Bounds = {8, 366, 604, 52}},
    {.Name = "cmbMODELO", .Parent = "UniPanel2", .Bounds = {8, 422, 604, 52}},
};

// The drop-down list style permits a choice from the items but no typing, so until something is
// chosen the text is empty; MontaSQL has to expect that in the range combos.
void Itens(TComboBox& c, std::vector<std::string> itens) {
  c.SetStyle(csDropDownList);
  c.SetItems(std::move(itens));
}

// Both ends are included: Numeros(1, 12) gives the twelve months, and Numeros(0, 130) gives 131
// ages.
std::vector<std::string> Numeros(int de, int ate) {
  std::vector<std::string> v;
  for (int i = de; i <= ate; ++i) v.push_back(std::to_string(i));
  return v;
}

}  // namespace

TfrmRel_Pacientes::TfrmRel_Pacientes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes", ".: Listagem de Pacientes") {
  SetBounds(0, 0, 628, 540);
  ApplyLayout(*this, kLayout);
  LayoutComDados = true;
  FechaAposImprimir = true;
  for (TComboBox* c : {&cmbIDADE_DE, &cmbIDADE_ATE}) Itens(*c, Numeros(0, 130));
  for (TComboBox* c : {&cmbMES_DE, &cmbMES_ATE}) Itens(*c, Numeros(1, 12));
  std::vector<std::string> letras;
  for (const char* l : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "X", "W", "Y", "Z"})
    letras.emplace_back(l);
  for (TComboBox* c : {&cmbLETRA_DE, &cmbLETRA_ATE}) Itens(*c, letras);
  Itens(cmbSEXO, {"Todos", "M", "F"});
  Itens(cmbSITUACAO, {"Todos", "Ativos", "Inativos"});
  Itens(cmbOBITO, {"Todos", "Vivos", "Mortos"});
  Itens(cmbTIPO, {"Todos", "Residente", "Flutuante"});
  cmbSEXO.SetFieldLabel("Sexo");
  cmbSITUACAO.SetFieldLabel("Situação");
  cmbOBITO.SetFieldLabel("Óbito");
  cmbTIPO.SetFieldLabel("Tipo");
  Itens(cmbORDEM, std::vector<std::string>(std::begin(kOrdens), std::end(kOrdens)));
  cmbORDEM.SetFieldLabel("Ordem de Impressão:");
  // Index 1 is the patient's name, the same order MontaSQL falls back to when nothing is selected.
  cmbORDEM.SetItemIndex(1);
  std::vector<std::string> modelos;
  for (const TModeloRel& m : kModelosPacientes) modelos.emplace_back(m.Item);
  Itens(cmbMODELO, modelos);
  cmbMODELO.SetFieldLabel("Escolha o Modelo do Relatório:");
  cmbMODELO.SetItemIndex(0);
  // In this mask a 9 takes a digit without demanding one, so a territory box can be left empty,
  // which MontaSQL reads as no limit for that level.
  edSEGMENTO_DE.SetEditMask("99;0;_");
  edSEGMENTO_ATE.SetEditMask("99;0;_");
  edAREA_DE.SetEditMask("9999;0;_");
  edAREA_ATE.SetEditMask("9999;0;_");
  edMICRO_DE.SetEditMask("99;0;_");
  edMICRO_ATE.SetEditMask("99;0;_");
  LigaFiltrosTerritorio(*this, kTerritorio);

  PreparaRelatorio(ppReport1, rel_pacientes_1_template());
  PreparaRelatorio(ppReport2, rel_pacientes_2_template());
  PreparaRelatorio(ppReport5, rel_pacientes_5_template());
  PreparaRelatorio(ppReport4, rel_pacientes_4_template());

  // The lists and the duplicates return different columns, so the fields of the previous run are
  // removed before each opening. The loop walks over a copy of the field list because DestroyField
  // changes the original. For the duplicates it stops there, without the detailed age field.
  cdsRel.BeforeOpen = [this](TDataSet& ds) {
    for (TField* f : std::vector<TField*>(ds.Fields())) ds.DestroyField(*f);
    if (Duplicados()) return;
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE_DETALHADA", ftString, 30);
  };
  // Looks the field up instead of assuming it, because BeforeOpen does not create it for the
  // duplicates. A missing birth date gives an empty text.
  cdsRel.OnCalcFields = [](TDataSet& ds) {
    TField* d = ds.FindField("IDADE_DETALHADA");
    if (!d) return;
    TField& n = ds.FieldByName("DATANASCIMENTO");
    d->SetAsString(n.IsNull() ? std::string() : IdadeDetalhada(DateToStr(Date()), DateToStr(n.AsDateTime())));
  };

  LigaCaixaFaixa(cbNMATRICULA, {&edNMATRICULA_DE, &edNMATRICULA_ATE});
  LigaCaixaFaixa(cbIDADE, {&cmbIDADE_DE, &cmbIDADE_ATE});
  LigaCaixaFaixa(cbMES, {&cmbMES_DE, &cmbMES_ATE});
  LigaCaixaFaixa(cbLETRA, {&cmbLETRA_DE, &cmbLETRA_ATE});
  LigaCaixaFaixa(cbSETOR, {&edSEGMENTO_DE, &edSEGMENTO_ATE, &edAREA_DE, &edAREA_ATE, &edMICRO_DE, &edMICRO_ATE});
  // Set before the handlers below are attached; the direct call of cbTODOSClick at the end then
  // brings the other boxes in line with this initial state.
  cbTODOS.SetChecked(true);
  cbTODOS.OnChange = [this](TComponent&) { cbTODOSClick(); };
  cmbMODELO.OnChange = [this](TComponent&) { cmbMODELOChange(); };
  cbFILTRO_AVANCADO.OnChange = [this](TComponent&) { cbFILTRO_AVANCADOClick(); };
  cbTODOSClick();
}

TfrmRel_Pacientes::~TfrmRel_Pacientes() = default;

std::span<const TModeloRel> TfrmRel_Pacientes::Modelos() const { return kModelosPacientes; }

// An empty selection (-1) counts as model 0, so the result is a valid index into kModelosPacientes
// for the callers.
size_t TfrmRel_Pacientes::ModeloAtual() const {
  const int i = cmbMODELO.ItemIndex();
  return i >= 0 && i < static_cast<int>(std::size(kModelosPacientes)) ? static_cast<size_t>(i) : 0;
}

// cmbMODELOChange is called so that the filters are enabled again for model 0 when the last use
// ended on a duplicates model.
void TfrmRel_Pacientes::AoMostrar() {
  // The filters keep what a caller or an earlier use left.
  cmbMODELO.SetItemIndex(0);
  cmbMODELOChange();
}

// With "all" ticked, the range and programme boxes are cleared and disabled; unticking it enables
// them again but does not bring back what was ticked. The advanced filter is not in this list and
// keeps its state, which is why cmbMODELOChange clears it separately.
void TfrmRel_Pacientes::cbTODOSClick() {
  const bool todos = cbTODOS.Checked();
  for (TCheckBox* c : {&cbNMATRICULA, &cbIDADE, &cbMES, &cbLETRA, &cbSETOR, &cbMENTAL, &cbGESTANTE, &cbDIABETICO,
                       &cbINSULINA, &cbHIPERTENSO}) {
    if (todos && c->Checked()) {
      c->SetChecked(false);
      // The box's own handler is run so the range fields tied to it follow the cleared state;
      // boxes that have no handler are just unticked.
      if (c->OnChange) c->OnChange(*c);
    }
    c->SetEnabled(!todos);
  }
  // Disabled, the combos keep their choice, and it still applies.
  for (TComboBox* c : {&cmbSEXO, &cmbSITUACAO, &cmbOBITO, &cmbTIPO}) c->SetEnabled(!todos);
}

// Models 0 to 2 accept filters, but only 0 and 1 let the user choose the sort, because MontaSQL
// gives the others a fixed one.
void TfrmRel_Pacientes::cmbMODELOChange() {
  const size_t m = ModeloAtual();
  gbFiltros.SetEnabled(m < 3);
  cbFILTRO_AVANCADO.SetEnabled(m < 3);
  cmbORDEM.SetEnabled(m < 2);
  if (m == 2) cmbORDEM.SetItemIndex(4);
  if (m >= 3) {
    cmbORDEM.SetItemIndex(0);
    // The duplicates statement searches the whole register, so the form is put into the "all"
    // state to match. This also makes Confirma ask its question about listing every patient.
    if (!cbTODOS.Checked()) {
      cbTODOS.SetChecked(true);
      cbTODOSClick();
    }
    if (cbFILTRO_AVANCADO.Checked()) {
      cbFILTRO_AVANCADO.SetChecked(false);
      cbFILTRO_AVANCADOClick();
    }
  }
}

void TfrmRel_Pacientes::cbFILTRO_AVANCADOClick() { avancado_.Click(); }

// Presets the form to one sector by writing the same code at both ends of each range. An empty
// area or micro-area leaves that level unfiltered, since MontaSQL skips a level whose "from" is
// empty.
void TfrmRel_Pacientes::MostraSetor(const std::string& segmento, const std::string& area, const std::string& micro) {
  // "All" has to be off first: while it is on, cbTODOSClick unticks and disables cbSETOR.
  cbTODOS.SetChecked(false);
  cbTODOSClick();
  cbSETOR.SetChecked(true);
  cbSETOR.OnChange(cbSETOR);
  for (auto [de, ate, valor] : {std::tuple{&edSEGMENTO_DE, &edSEGMENTO_ATE, &segmento},
                                {&edAREA_DE, &edAREA_ATE, &area},
                                {&edMICRO_DE, &edMICRO_ATE, &micro}}) {
    de->SetText(*valor);
    ate->SetText(*valor);
  }
}

// Returns false when the user declines. The first question covers the "all" state; the second
// covers a list with none of the range or advanced filters.
bool TfrmRel_Pacientes::Confirma() {
  if (cbTODOS.Checked())
    return MensagemConfirmacao(
               "Você optou por imprimir uma listagem com TODOS os pacientes cadastrados no sistema!"
               "\r\rEssa operação pode demorar alguns minutos.\r\rDeseja realmente continuar?",
               mtConfirmation, mbYesNo) == mrYes;
  // The sex, situation, death and type combos and the programme boxes do not count here, so a list
  // limited to diabetic women still asks.
  const bool algum = cbNMATRICULA.Checked() || cbIDADE.Checked() || cbMES.Checked() || cbLETRA.Checked() ||
                     cbSETOR.Checked() || cbFILTRO_AVANCADO.Checked();
  if (!algum && ModeloAtual() <= 2)
    return MensagemConfirmacao(
               "Você não escolheu nenhum filtro importante!\r\rEssa operação pode demorar alguns "
               "minutos.\r\rDeseja continuar mesmo assim?",
               mtConfirmation, mbYesNo) == mrYes;
  return true;
}

// Returns false only after showing a message about an invalid registration number; a range combo
// left without a choice raises EConvertError instead. The summaries are cleared at the start
// because the form can print several times and would otherwise carry over the previous filters.
bool TfrmRel_Pacientes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  resumos_.clear();
  c.Valor("HOJE", Variant::FromDateTime(Date()));
  const size_t modelo = ModeloAtual();
  // Model 3 takes patients whose phonetic name occurs more than once; model 4 also requires the
  // same birth date. With three patients of one phonetic name, two born on the same day, model 3
  // lists all three and model 4 the two. The inner count includes the patient, hence more than 1.
  // A null phonetic name equals nothing and is not listed, nor is a null birth date in model 4.
  // Sorting by phonetic name puts the candidates side by side.
  if (modelo >= 3) {
    sql = std::string(kDuplicados) + (modelo == 4 ? ", TE.DE_TIPOESC" : "") +
          " FROM CADSOCIAL P LEFT JOIN USUARIOS U ON U.CODIGO = P.USUARIO_ALTEROU" +
          (modelo == 4 ? " LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE" : "") +
          " WHERE EXISTS (SELECT C.NOME_FONETICO FROM CADSOCIAL C WHERE C.NOME_FONETICO = P.NOME_FONETICO" +
          (modelo == 4 ? " AND C.DATANASCIMENTO = P.DATANASCIMENTO" : "") +
          " GROUP BY C.NOME_FONETICO HAVING COUNT(C.NMATRICULA) > 1) ORDER BY P.NOME_FONETICO ";
    return true;
  }
  c.Valor("UNIDADE", Variant(UnidadeAtualSessao()));
  // A null flag sides with the ordinary case: active, alive and resident. These patients therefore
  // appear under "Ativos", "Vivos" and "Residente" and not under the opposite choices.
  const std::string sexo = cmbSEXO.Text(), situacao = cmbSITUACAO.Text(), obito = cmbOBITO.Text(), tipo = cmbTIPO.Text();
  if (sexo == "M") c.Texto("P.SEXO = 'M'"), resumos_.push_back(" Pacientes do Sexo Masculino ");
  if (sexo == "F") c.Texto("P.SEXO = 'F'"), resumos_.push_back(" Pacientes do Sexo Feminino ");
  if (situacao == "Ativos") c.Texto("(P.ATIVO = 'T') or (P.ATIVO IS NULL)"), resumos_.push_back(" Pacientes ativos ");
  if (situacao == "Inativos") c.Texto("P.ATIVO = 'F'"), resumos_.push_back(" Pacientes inativos ");
  if (obito == "Vivos") c.Texto("(P.OBITO = 'F') or (P.OBITO IS NULL)"), resumos_.push_back(" Pacientes vivos ");
  if (obito == "Mortos") c.Texto("P.OBITO = 'T'"), resumos_.push_back(" Pacientes mortos ");
  if (tipo == "Residente")
    c.Texto("(P.FLG_FLUTUANTE = 'F') or (P.FLG_FLUTUANTE IS NULL)"), resumos_.push_back(" Pacientes residentes ");
  if (tipo == "Flutuante") c.Texto("P.FLG_FLUTUANTE = 'T'"), resumos_.push_back(" Pacientes flutuantes ");

  // Adds the condition and its printed wording in one step, so a range cannot filter without being
  // announced. The texts are for the caption, as " Idade entre 20 e 30", and the variants are the
  // values compared.
  auto entre = [&](std::string_view coluna, const std::string& de, const std::string& ate, const char* resumo, Variant vde,
                   Variant vate) {
    c.Entre({coluna}, std::move(vde), std::move(vate));
    resumos_.push_back(resumo + de + " e " + ate);
  };
  // Both ends must be accepted as integers; the first that is not gets the focus and stops the
  // print.
  if (cbNMATRICULA.Checked()) {
    int64_t de = 0, ate = 0;
    for (auto [e, n] : {std::pair{&edNMATRICULA_DE, &de}, {&edNMATRICULA_ATE, &ate}})
      if (!InteiroNaFaixa(Trim(e->Text()), *n)) {
        Mensagem("Código inválido", 2);
        e->SetFocus();
        return false;
      }
    entre("P.NMATRICULA", std::to_string(de), std::to_string(ate), " Matrícula entre ", Variant(static_cast<long long>(de)),
          Variant(static_cast<long long>(ate)));
  }
  // Throws for a combo with no choice. It runs while the arguments of entre are evaluated, so
  // neither the condition nor its wording is added in that case.
  auto numero = [](const TComboBox& cb) {
    int64_t n = 0;
    if (!TryStrToInt64(cb.Text(), n)) throw EConvertError("Informe os dois valores do filtro!");
    return Variant(static_cast<long long>(n));
  };
  // kIdade brings :HOJE into the WHERE too; the value given at the start serves it as well as the
  // age column.
  if (cbIDADE.Checked()) {
    entre(kIdade, cmbIDADE_DE.Text(), cmbIDADE_ATE.Text(), " Idade entre ", numero(cmbIDADE_DE), numero(cmbIDADE_ATE));
  }
  if (cbMES.Checked())
    entre("EXTRACT(MONTH FROM P.DATANASCIMENTO)", cmbMES_DE.Text(), cmbMES_ATE.Text(), " Mês de Nascimento entre ",
          numero(cmbMES_DE), numero(cmbMES_ATE));
  // Only the first letter is compared, so A to C includes all names starting with C. It does not
  // go through entre because two equal letters get another wording: A to A prints "começando com
  // A".
  if (cbLETRA.Checked()) {
    const std::string de = cmbLETRA_DE.Text(), ate = cmbLETRA_ATE.Text();
    if (de.empty() || ate.empty()) throw EConvertError("Informe as duas letras do nome!");
    c.Entre({"SUBSTRING(P.NOME FROM 1 FOR 1)"}, Variant(de), Variant(ate));
    resumos_.push_back(de == ate ? " Nome començando com " + de : " Nome començando entre " + de + " e " + ate);
  }
  // The three levels are separate conditions: segments 01 to 02 with areas 0001 to 0003 take those
  // areas in both segments. The codes are compared as text, which follows numeric order only while
  // widths are equal: "0009" comes before "0010", but "9" comes after "10". A "to" without its
  // "from" is ignored.
  if (cbSETOR.Checked()) {
    for (auto [coluna, ed, ea, resumo] : {std::tuple{"P.SEGMENTO", &edSEGMENTO_DE, &edSEGMENTO_ATE, " Segmento entre "},
                                          {"P.AREA", &edAREA_DE, &edAREA_ATE, " Área entre "},
                                          {"P.MICROAREA", &edMICRO_DE, &edMICRO_ATE, " Micro Área entre "}}) {
      const std::string de = Trim(ed->Text());
      if (de.empty()) continue;
      // An empty "to" is the "from" itself (nothing lies between a code and nothing).
      const std::string ate = Trim(ea->Text()).empty() ? de : Trim(ea->Text());
      entre(coluna, de, ate, resumo, Variant(de), Variant(ate));
    }
  }
  // The ticked programmes are alternatives, unlike the other filters: diabetic and pregnant
  // together list patients in either group, not just those in both.
  std::vector<std::string> programas;
  for (auto [caixa, cond, resumo] : {std::tuple{&cbDIABETICO, "P.DIABETICO = 'T'", " Diabéticos (Oral)"},
                                     {&cbINSULINA, "P.INSULINA = 'T'", " Diabéticos (Insulina)"},
                                     {&cbHIPERTENSO, "P.HIPERTENSO = 'T'", " Hipertensos"},
                                     {&cbMENTAL, "P.SMENTAL = 'T'", " Participantes do Programa de Saúde Mental"},
                                     {&cbGESTANTE, "P.GESTANTE = 'T'", " Gestantes"}})
    if (caixa->Checked()) {
      programas.emplace_back(cond);
      resumos_.emplace_back(resumo);
    }
  c.Ou(programas);
  if (avancado_.Ativo()) c.Avancado("P", avancado_.Condicoes());

  sql = kSelectPacientes + c.Where();
  // The combo is ignored here: the report groups by neighbourhood, and another sort would scatter
  // a neighbourhood over several groups. The code follows the description to separate
  // neighbourhoods with equal names.
  if (modelo == 2) sql += " ORDER BY B.DESCRICAO, P.CD_BAIRRO, P.NOME ";
  else {
    const int o = cmbORDEM.ItemIndex();
    sql += kOrdensSQL[o >= 0 && o < static_cast<int>(std::size(kOrdensSQL)) ? o : 1];
  }
  return true;
}

// The two duplicates models share one layout, so the description item is what tells them apart on
// paper. The lists print the filters gathered by the last MontaSQL.
void TfrmRel_Pacientes::Legendas(TReport& rep) {
  const size_t modelo = ModeloAtual();
  if (modelo >= 3) {
    if (report::Item* i = rep.GetTemplate().FindItem("ppDescricao")) i->text = std::string(kModelosPacientes[modelo].Item);
    return;
  }
  const std::string filtro = TextoResumosRel(resumos_);
  // Indexed by model, with entries for 0 to 2 only; the return above keeps 3 and 4 from reaching
  // it. Model 2 uses ppFiltro5 because its layout is ppReport5.
  static constexpr const char* kFiltro[] = {"ppFiltro", "ppFiltro2", "ppFiltro5"};
  if (report::Item* i = rep.GetTemplate().FindItem(kFiltro[modelo])) i->text = filtro;
}

}  // namespace vel
