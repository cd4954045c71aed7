/*
 * Lists the households of the territory, one line each or one line per member, narrowed by the
 * filters the user sets. MontaSQL builds the statement from shared column and join texts and,
 * beside each basic condition, keeps a phrase in resumos_ that Legendas prints as the filter
 * caption. Passes then fills the columns the SQL only reserves and sorts the rows in memory,
 * except by risk, where the query's order stands. cbTODOSClick switches the basic filters on and
 * off as a group, and MostraSetor presets the form to one sector.
 */
#include "reports/care/f_rel_familias.h"

#include "data/u_funcoes_texto.h"
#include "data/utf8.h"
#include "esus/u_cadastro_domiciliar.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_familias_membros_template.h"
#include "rel_familias_simples_template.h"

namespace vel {

TfrmRel_Familias& frmRel_Familias() { return SessionInstance<TfrmRel_Familias>(); }

namespace {

// The row order is the model number: ModeloAtual() == 1 stands for the member list throughout, and
// cbMODELO is filled in the same order, so the two must change together.
constexpr TModeloRel kModelosFamilias[] = {{"Relação Simples", "repSimples", "R_FAMS", "rpt_rel_familias_simples",
                                            "Relação de Família/Domicílios Simples", "Modelo 1 (Relação Simples)"},
                                           {"Relação com Membros", "repMembros", "R_FAMM", "rpt_rel_familias_membros",
                                            "Relação de Família/Domicílios Membros", "Modelo 2 (com Membros)"}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "gbFiltros", .Parent = "UniPanel2", .Bounds = {8, 6, 560, 372}},
    {.Name = "cbTODOS", .Parent = "gbFiltros", .Bounds = {10, 20, 200, 20}},
    {.Name = "lbLocalizacao", .Parent = "gbFiltros", .Bounds = {10, 46, 130, 17}},
    {.Name = "cbLOCALIZACAO", .Parent = "gbFiltros", .Bounds = {10, 64, 130, 24}},
    {.Name = "lbTipo", .Parent = "gbFiltros", .Bounds = {148, 46, 130, 17}},
    {.Name = "cbTIPO", .Parent = "gbFiltros", .Bounds = {148, 64, 130, 24}},
    {.Name = "lbImovel", .Parent = "gbFiltros", .Bounds = {286, 46, 264, 17}},
    {.Name = "cbIMOVEL", .Parent = "gbFiltros", .Bounds = {286, 64, 264, 24}},
    {.Name = "lbRisco", .Parent = "gbFiltros", .Bounds = {10, 96, 160, 17}},
    {.Name = "cbRISCO", .Parent = "gbFiltros", .Bounds = {10, 114, 130, 24}},
    {.Name = "lbEVFam", .Parent = "gbFiltros", .Bounds = {148, 96, 160, 17}},
    {.Name = "cbEVFam", .Parent = "gbFiltros", .Bounds = {148, 114, 130, 24}},
    {.Name = "cbMembros", .Parent = "gbFiltros", .Bounds = {10, 150, 200, 20}},
    {.Name = "cbMEMBROS_DE", .Parent = "gbFiltros", .Bounds = {220, 148, 70, 24}},
    {.Name = "cbMEMBRO_ATE", .Parent = "gbFiltros", .Bounds = {296, 148, 70, 24}},
    {.Name = "cbComodos", .Parent = "gbFiltros", .Bounds = {10, 182, 200, 20}},
    {.Name = "cbCOMODOS_DE", .Parent = "gbFiltros", .Bounds = {220, 180, 70, 24}},
    {.Name = "cbCOMODOS_ATE", .Parent = "gbFiltros", .Bounds = {296, 180, 70, 24}},
    {.Name = "cbSetor", .Parent = "gbFiltros", .Bounds = {10, 216, 200, 20}},
    {.Name = "edSEGMENTO_DE", .Parent = "gbFiltros", .Bounds = {10, 240, 60, 52}},
    {.Name = "edSEGMENTO_ATE", .Parent = "gbFiltros", .Bounds = {74, 240, 60, 52}},
    {.Name = "edAREA_DE", .Parent = "gbFiltros", .Bounds = {144, 240, 60, 52}},
    {.Name = "edAREA_ATE", .Parent = "gbFiltros", .Bounds = {208, 240, 60, 52}},
    {.Name = "edMICRO_DE", .Parent = "gbFiltros", .Bounds = {278, 240, 60, 52}},
    {.Name = "edMICRO_ATE", .Parent = "gbFiltros", .Bounds = {342, 240, 60, 52}},
    {.Name = "edFAMILIA_DE", .Parent = "gbFiltros", .Bounds = {412, 240, 60, 52}},
    {.Name = "edFAMILIA_ATE", .Parent = "gbFiltros", .Bounds = {476, 240, 60, 52}},
    {.Name = "cbFILTRO_AVANCADO", .Parent = "gbFiltros", .Bounds = {10, 306, 140, 20}},
    {.Name = "lbFiltro_Avancado", .Parent = "gbFiltros", .Bounds = {156, 308, 390, 40}, .FontColor = clNavy},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {8, 386, 270, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {8, 404, 270, 24}},
    {.Name = "lbModelo", .Parent = "UniPanel2", .Bounds = {290, 386, 278, 17}},
    {.Name = "cbMODELO", .Parent = "UniPanel2", .Bounds = {290, 404, 278, 24}},
};

// The household's covering unit is the lowest of the units whose family-health areas
// hold its area, and its agent the lowest professional posted there for its
// micro-area: one line per household (or member) whatever the postings.
constexpr char kColunasFamilia[] =
    "D.SEGMENTO||'-'||D.AREA||'-'||D.MICROAREA||'-'||D.FAMILIA AS SETOR, B.DESCRICAO AS BAIRRO, DU.CD_UNIDADE, "
    "(SELECT FIRST 1 MA.NOME FROM UNIDADE_PROF_ESPEC UPE JOIN CADMEDICO MA ON MA.CD_MEDICO = UPE.CD_MEDICO "
    "WHERE UPE.CD_UNIDADE = DU.CD_UNIDADE AND UPE.MICROAREA = D.MICROAREA AND COALESCE(UPE.AREA, D.AREA) = D.AREA "
    "ORDER BY UPE.CD_MEDICO) AS AGENTE_SAUDE, COALESCE(U.NOMEFANTASIA,'NÃO INFORMADO') AS NOMEFANTASIA, "
    "CAST(D.ENDERECO||', '||D.NUMERO AS VARCHAR(60)) AS ENDERECO_NUMERO, "
    "CAST(M.MUNICIPIO||'-'||M.UF AS VARCHAR(50)) AS MUNICIPIO_UF, ";
// FIRST 1 keeps the subquery to a single value when several people of the household are marked as
// responsible; with none marked the name is null. Codes become words here, 77 printing as ALUGADO,
// and a null or unlisted code falls to the ELSE text.
constexpr char kResponsavelFamilia[] =
    "(SELECT FIRST 1 NOME FROM CADSOCIAL WHERE SEGMENTO=D.SEGMENTO AND AREA=D.AREA AND MICROAREA=D.MICROAREA AND "
    "FAMILIA=D.FAMILIA AND ESUS_RESP_FAMILIA='S') AS NOME_RESPONSAVEL, "
    "CASE D.ST_MORADIA WHEN 75 THEN 'PROPRIO' WHEN 76 THEN 'FINANCIADO' WHEN 77 THEN 'ALUGADO' WHEN 78 THEN "
    "'ARRENDADO' WHEN 79 THEN 'CEDIDO' WHEN 80 THEN 'INVASAO' WHEN 81 THEN 'SITUACAO DE RUA' WHEN 82 THEN 'OUTRA' "
    "ELSE 'NAO INFORMADO' END AS DE_SITUACAO, "
    "CASE D.TP_LOCALIZACAO WHEN 83 THEN 'URBANA' WHEN 84 THEN 'RURAL' ELSE 'NAO INFORMADA' END AS DE_LOCALIZACAO, ";
// All are left joins, so a household whose area belongs to no unit stays in the list, with a null
// CD_UNIDADE and the unit name NÃO INFORMADO. The trailing space matters: the member model appends
// its own LEFT JOIN directly.
constexpr char kJuncoesFamilia[] =
    " FROM DOMICILIO D LEFT JOIN CADUNI_PSF DU ON DU.SEGMENTO = D.SEGMENTO AND DU.AREA = D.AREA AND DU.CD_UNIDADE = "
    "(SELECT MIN(X.CD_UNIDADE) FROM CADUNI_PSF X WHERE X.SEGMENTO = D.SEGMENTO AND X.AREA = D.AREA) "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = DU.CD_UNIDADE LEFT JOIN REGIAO B ON B.CD_BAIRRO = D.CD_BAIRRO "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = D.CD_MUNICIPIO ";
// Used in an ON clause, not in WHERE, so a household with no matching member still gives one row,
// its patient columns null. A null ESUS_SITUACAO counts as 'S'.
constexpr char kMembrosFamilia[] =
    "P.SEGMENTO = D.SEGMENTO AND P.AREA = D.AREA AND P.MICROAREA = D.MICROAREA AND P.FAMILIA = D.FAMILIA AND "
    "COALESCE(P.ESUS_SITUACAO, 'S') = 'S'";
// Every patient of the household, as the member count has always counted them.
constexpr char kQtdMembros[] =
    "(SELECT COUNT(*) FROM CADSOCIAL Q WHERE Q.SEGMENTO = D.SEGMENTO AND Q.AREA = D.AREA AND Q.MICROAREA = "
    "D.MICROAREA AND Q.FAMILIA = D.FAMILIA)";

}  // namespace

TfrmRel_Familias::TfrmRel_Familias(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Familias", ".: Listagem de Famílias/Domicílios") {
  SetBounds(0, 0, 590, 520);
  ApplyLayout(*this, kLayout);
  for (TComboBox* b : {&cbLOCALIZACAO, &cbTIPO, &cbIMOVEL, &cbMEMBROS_DE, &cbMEMBRO_ATE, &cbRISCO, &cbEVFam, &cbCOMODOS_DE,
                       &cbCOMODOS_ATE, &cbOrdem, &cbMODELO})
    b->SetStyle(csDropDownList);
  cbLOCALIZACAO.SetItems({"Todos", "Rural", "Urbana"});
  cbTIPO.SetItems({"Todos", "Casa", "Apartamento", "Cômodo", "Outro"});
  // The chosen text itself is compared with D.TP_IMOVEL, so the items come from the registration's
  // own list of answers rather than a second copy typed here.
  std::vector<std::string> imoveis{"Todos"};
  for (std::string_view t : cadastro_domiciliar::TiposImovel().Respostas) imoveis.emplace_back(t);
  cbIMOVEL.SetItems(imoveis);
  cbRISCO.SetItems({"Todos", "R01", "R02", "R03"});
  cbEVFam.SetItems({"Todos", "Baixo", "Moderado", "Alto"});
  for (TComboBox* b : {&cbLOCALIZACAO, &cbTIPO, &cbIMOVEL, &cbRISCO, &cbEVFam}) b->SetItemIndex(0);
  std::vector<std::string> membros, comodos;
  // Members start at 0, so households with nobody registered can be listed; rooms start at 1.
  for (int i = 0; i <= 99; ++i) membros.push_back(std::to_string(i));
  for (int i = 1; i <= 12; ++i) comodos.push_back(std::to_string(i));
  cbMEMBROS_DE.SetItems(membros);
  cbMEMBRO_ATE.SetItems(membros);
  cbCOMODOS_DE.SetItems(comodos);
  cbCOMODOS_ATE.SetItems(comodos);
  cbOrdem.SetItems({"Setor", "Endereço/Número", "Risco"});
  cbOrdem.SetItemIndex(0);
  cbMODELO.SetItems({"Relação Simples", "Relação com Membros"});
  cbMODELO.SetItemIndex(0);
  edSEGMENTO_DE.SetFieldLabel("Segmento");
  edSEGMENTO_ATE.SetFieldLabel(" ");
  edAREA_DE.SetFieldLabel("Área");
  edAREA_ATE.SetFieldLabel(" ");
  edMICRO_DE.SetFieldLabel("Microárea");
  edMICRO_ATE.SetFieldLabel(" ");
  edFAMILIA_DE.SetFieldLabel("Família");
  edFAMILIA_ATE.SetFieldLabel(" ");
  for (TEdit* e : {&edSEGMENTO_DE, &edSEGMENTO_ATE, &edMICRO_DE, &edMICRO_ATE}) e->SetMaxLength(2);
  for (TEdit* e : {&edAREA_DE, &edAREA_ATE, &edFAMILIA_DE, &edFAMILIA_ATE}) e->SetMaxLength(4);
  // The range boxes are wired before cbTODOSClick runs below, as that method calls their OnChange
  // when it unticks them.
  LigaCaixaFaixa(cbMembros, {&cbMEMBROS_DE, &cbMEMBRO_ATE});
  LigaCaixaFaixa(cbComodos, {&cbCOMODOS_DE, &cbCOMODOS_ATE});
  LigaCaixaFaixa(cbSetor, {&edSEGMENTO_DE, &edSEGMENTO_ATE, &edAREA_DE, &edAREA_ATE, &edMICRO_DE, &edMICRO_ATE,
                           &edFAMILIA_DE, &edFAMILIA_ATE});
  cbTODOS.SetChecked(true);
  cbTODOS.OnChange = [this](TComponent&) { cbTODOSClick(); };
  cbFILTRO_AVANCADO.OnChange = [this](TComponent&) { avancado_.Click(); };
  // Run by hand because the handler was assigned after SetChecked, so the filters start disabled
  // to match the ticked box.
  cbTODOSClick();
  PreparaRelatorio(repSimples, rel_familias_simples_template());
  PreparaRelatorio(repMembros, rel_familias_membros_template());
  LayoutComDados = true;
  LayoutEmMenu();
}

TfrmRel_Familias::~TfrmRel_Familias() = default;

std::span<const TModeloRel> TfrmRel_Familias::Modelos() const { return kModelosFamilias; }

void TfrmRel_Familias::cbTODOSClick() {
  const bool todos = cbTODOS.Checked();
  if (todos)
    for (TCheckBox* c : {&cbMembros, &cbComodos, &cbSetor})
      if (c->Checked()) {
        c->SetChecked(false);
        c->OnChange(*c);
      }
  // Disabled, the combos keep their choice, and it still applies.
  for (TControl* c : std::initializer_list<TControl*>{&cbMembros, &cbComodos, &cbSetor, &cbLOCALIZACAO, &cbTIPO, &cbRISCO,
                                                      &cbEVFam, &cbIMOVEL})
    c->SetEnabled(!todos);
}

void TfrmRel_Familias::MostraSetor(const std::string& segmento, const std::string& area, const std::string& micro) {
  cbTODOS.SetChecked(false);
  cbTODOSClick();
  cbSetor.SetChecked(true);
  cbSetor.OnChange(cbSetor);
  for (auto [de, ate, valor] : {std::tuple{&edSEGMENTO_DE, &edSEGMENTO_ATE, &segmento},
                                {&edAREA_DE, &edAREA_ATE, &area},
                                {&edMICRO_DE, &edMICRO_ATE, &micro}}) {
    de->SetText(*valor);
    ate->SetText(*valor);
  }
}

bool TfrmRel_Familias::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // Emptied first, or the phrases of an earlier run would be printed again.
  resumos_.clear();
  const bool membros = ModeloAtual() == 1;
  if (const std::string l = cbLOCALIZACAO.Text(); l == "Urbana" || l == "Rural") {
    c.Texto(l == "Urbana" ? "D.TP_LOCALIZACAO = '83'" : "D.TP_LOCALIZACAO = '84'");
    resumos_.push_back(" Localização: " + l);
  }
  if (cbTIPO.ItemIndex() > 0) {
    c.Igual({"D.TP_DOMICILIO"}, Variant(cbTIPO.Text()));
    resumos_.push_back(" Tipo de Domicílio: " + cbTIPO.Text());
  }
  if (cbIMOVEL.ItemIndex() > 0) {
    c.Igual({"D.TP_IMOVEL"}, Variant(cbIMOVEL.Text()));
    resumos_.push_back(" Tipo de Imóvel: " + cbIMOVEL.Text());
  }
  // Adds one range when its box is ticked. Both ends must be numbers, so an end left unchosen
  // raises the message and stops the report rather than being taken as 0. Picking 2 and 4 members
  // binds those two values and adds the phrase "Quantidade de Membros entre 2 e 4".
  const auto faixa = [&](TCheckBox& caixa, TComboBox& de, TComboBox& ate, const char* coluna, const char* resumo) {
    if (!caixa.Checked()) return;
    int64_t a = 0, b = 0;
    if (!TryStrToInt64(de.Text(), a) || !TryStrToInt64(ate.Text(), b))
      throw EConvertError("Informe os dois valores do filtro!");
    c.Entre({coluna}, Variant(a), Variant(b));
    resumos_.push_back(resumo + de.Text() + " e " + ate.Text());
  };
  // kQtdMembros is a subquery standing in the place of a column. It counts everyone, while the
  // member list takes only those whose ESUS_SITUACAO is 'S' or null: a household of five with one
  // marked otherwise is found by 5 yet prints four lines.
  faixa(cbMembros, cbMEMBROS_DE, cbMEMBRO_ATE, kQtdMembros, " Quantidade de Membros entre ");
  if (cbRISCO.ItemIndex() > 0) {
    c.Igual({"D.FLG_RISCO"}, Variant(cbRISCO.Text()));
    resumos_.push_back(" Risco Escala Coleho: " + cbRISCO.Text());
  }
  // The column holds a letter, picked by the item index: Moderado is item 2, giving 'M'. The upper
  // limit keeps the index inside the four-entry array.
  if (const int e = cbEVFam.ItemIndex(); e > 0 && e < 4) {
    static constexpr const char* kEVFam[] = {"", "B", "M", "A"};
    c.Igual({"D.FLG_VULNERABILIDADE"}, Variant(kEVFam[e]));
    resumos_.push_back(" Risco Escala EVFam: " + cbEVFam.Text());
  }
  faixa(cbComodos, cbCOMODOS_DE, cbCOMODOS_ATE, "D.QT_COMODOS", " Quantidade de Cômodos entre ");
  if (cbSetor.Checked())
    for (auto [coluna, de, ate, resumo] : {std::tuple{"D.SEGMENTO", &edSEGMENTO_DE, &edSEGMENTO_ATE, " Segmento entre "},
                                           {"D.AREA", &edAREA_DE, &edAREA_ATE, " Área entre "},
                                           {"D.MICROAREA", &edMICRO_DE, &edMICRO_ATE, " Microárea entre "},
                                           {"D.FAMILIA", &edFAMILIA_DE, &edFAMILIA_ATE, " Família entre "}}) {
      // The values are bound as the typed text, trimmed, so leading zeros stay. A pair with a
      // blank first box is skipped, which lets the user limit by area alone.
      const std::string a = Trim(de->Text()), b = Trim(ate->Text());
      if (a.empty()) continue;
      c.Entre({coluna}, Variant(a), Variant(b));
      resumos_.push_back(resumo + a + " e " + b);
    }
  // The member conditions: on the members joined, or, in the simple model, on the
  // household having such a member.
  if (avancado_.Ativo())
    c.Avancado("P", avancado_.Condicoes(),
               membros ? std::string_view{}
                       : std::string_view("EXISTS (SELECT 1 FROM CADSOCIAL P WHERE P.SEGMENTO = D.SEGMENTO AND P.AREA = "
                                          "D.AREA AND P.MICROAREA = D.MICROAREA AND P.FAMILIA = D.FAMILIA AND "
                                          "COALESCE(P.ESUS_SITUACAO, 'S') = 'S' AND ({}))"));
  // The member model reserves CONTAR_FAM and NUMERO_2 as integer zeros for Passes to fill; the
  // simple model has one row per household and sets CONTAR_FAM to 1 at once. CONTAR_PAC is 0 on
  // the row of a household without members, so its sum counts people and not rows.
  if (membros)
    sql = std::string("SELECT D.*, P.*, ") + kColunasFamilia +
          "CAST(MN.MUNICIPIO||'-'||MN.UF AS VARCHAR(50)) AS NATURALIDADE_UF, "
          "CAST((CAST(:HOJE AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, " +
          kResponsavelFamilia +
          "CASE WHEN P.NMATRICULA IS NULL THEN CAST(0 AS INTEGER) ELSE CAST(1 AS INTEGER) END AS CONTAR_PAC, "
          "CAST(0 AS INTEGER) AS CONTAR_FAM, CAST(0 AS INTEGER) AS NUMERO_2" +
          kJuncoesFamilia + "LEFT JOIN CADSOCIAL P ON " + kMembrosFamilia +
          " LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO";
  else
    sql = std::string("SELECT D.*, ") + kColunasFamilia + kResponsavelFamilia +
          "CAST(1 AS INTEGER) AS CONTAR_FAM, CAST(0 AS INTEGER) AS NUMERO_2" + kJuncoesFamilia;
  if (membros) c.Valor("HOJE", Variant::FromDate(Date()));
  sql += c.Where();
  // Risk is sorted in the query itself, R03 before R02. In both orders the four sector columns
  // keep a household's rows adjacent, which Passes needs to mark the first one.
  sql += cbOrdem.ItemIndex() == 2 ? " ORDER BY D.FLG_RISCO DESC, D.SEGMENTO, D.AREA, D.MICROAREA, D.FAMILIA"
                                  : " ORDER BY D.SEGMENTO, D.AREA, D.MICROAREA, D.FAMILIA";
  return true;
}

// In the query's order: the house number as a number, the first row of each household;
// then the order chosen, in memory.
void TfrmRel_Familias::Passes(TReport&) {
  const bool membros = ModeloAtual() == 1;
  std::string ultimo;
  bool primeiro = true;
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    cdsRel.Edit();
    const std::string digitos = SomenteNumeros(cdsRel.FieldByName("NUMERO").AsString());
    int64_t n = 0;
    // A number such as 120-B sorts by its digits, 120; one without digits, as S/N, becomes 0.
    cdsRel.FieldByName("NUMERO_2").SetAsInteger(TryStrToInt64(digitos, n) ? n : 0);
    if (membros) {
      const std::string setor = cdsRel.FieldByName("SETOR").AsString();
      // The first row of a household gets 1 and the others 0, so the sum counts households: three
      // members under 01-0003-02-0015 give 1, 0, 0. The primeiro flag covers a first row with an
      // empty SETOR, which would equal the empty starting value of ultimo.
      cdsRel.FieldByName("CONTAR_FAM").SetAsInteger(primeiro || setor != ultimo ? 1 : 0);
      ultimo = setor;
      primeiro = false;
    }
    cdsRel.Post();
  }
  // Sorting waits for the loop to end, because NUMERO_2 is a sort key filled there and CONTAR_FAM
  // depends on the query's order. NUMERO_2 comes before NUMERO so that 9 precedes 10, which text
  // order would reverse; NUMERO then separates 120-A from 120-B.
  switch (cbOrdem.ItemIndex()) {
    case 1: cdsRel.SetIndexFieldNames("ENDERECO;NUMERO_2;NUMERO;SETOR"); break;
    case 2: break;
    default: cdsRel.SetIndexFieldNames("SETOR;ENDERECO;NUMERO_2;NUMERO");
  }
  cdsRel.First();
}

void TfrmRel_Familias::Legendas(TReport& rep) {
  // Each model's template has its own caption item, so the name looked up follows the model.
  const char* rotulo = ModeloAtual() == 1 ? "ppFiltroMembros" : "ppFiltroSimples";
  if (report::Item* i = rep.GetTemplate().FindItem(rotulo)) i->text = TextoResumosRel(resumos_);
}

}  // namespace vel
