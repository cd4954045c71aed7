/*
 * Builds the printed list of patients by diagnosis, joining three sources into one result:
 * attendance sheets, SADT requests and production entries. The constructor lays out the filters
 * and hands the period, unit scope and professional filters to the base form by pointer. MontaSQL
 * then turns the filled filters into conditions for each source and joins the three SELECTs with
 * UNION ALL. The three select lists must keep the same columns in the same order, since the
 * sorting goes by position. Legendas writes the chosen period into the report's title.
 */
#include "reports/care/f_rel_doencas.h"

#include "data/u_faixa_texto.h"
#include "frame/u_dm.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/report/hooks.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

#include "rel_doencas_template.h"

namespace vel {

// The form is the session's instance, so field contents and mostrado_ last from one show to the
// next.
TfrmRel_Doencas& frmRel_Doencas() { return SessionInstance<TfrmRel_Doencas>(); }

namespace {

constexpr TModeloRel kModelosDoencas[] = {
    {"", "repRel", "VEL_RMORPAC", "rpt_rel_doencas", "Relação de Diagnóstico de Morbidade por Paciente"}};

// The constructor hands entry 0 to prof_ as the professional's filter, so that entry must stay
// first. The last field named in most entries follows the screen's order, from edCID to
// edProfissional and on to edEspec, with edBairro ending at btnImprimir.
constexpr TFiltroCodigo kCodigosDoencas[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Profissional", "edEspec"),
    {"edCID", "deDoenca", "btnPesquisa_CID", TPesquisaCodigo::Simples, "CID", "CID", "CD_CID", "DESCRICAO",
     "CID não encontrado!", "edProfissional"},
    FiltroEspecialidade("edEspec", "deNome", "btnPesquisa_Especialidade", "edTipoAtend"),
    ComAusente(FiltroTipoAtendimento("edTipoAtend", "deTipoAtend", "btnPesquisa_TipoAtendimento", "edIdadeDe"),
               TCodigoAusente::Pergunta, "Código do tipo de atendimento não encontrado\rDeseja consultar ?", "edEspec"),
    FiltroBairro("edBairro", "deBairro", "btnPesquisa_Bairro", "btnImprimir"),
};

constexpr TFiltroTerritorio kTerritorioDoencas[] = {
    {"edSegmento", 2, "Código inválido"}, {"edArea", 4, "Código inválido"}, {"edMicroArea", 2, "Código inválido"}};

// The print orders by the select list's positions: 4 DESCRICAO, 3 CD_CID, 6 NOME,
// 5 NMATRICULA, 8 DATA, 37 BAIRRO.
constexpr const char* kOrdensDoencas[] = {" ORDER BY 4, 3, 6, 5, 8  ", " ORDER BY 4, 3, 8, 6, 5",
                                          " ORDER BY 4, 3, 37, 26, 6, 5, 8"};

// Bounds are left, top, width and height within the parent: deDoenca starts at 124 and is 340
// wide, so it ends at 464, level with gbPacientes (12 + 452). Fields placed in gbPacientes count
// from that box's corner, not from the panel's. The 52 of height includes the field's label, which
// is why the search buttons sit 26 lower than their fields.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edCID", .Parent = "UniPanel2", .Bounds = {12, 42, 80, 52}},
    {.Name = "btnPesquisa_CID", .Parent = "UniPanel2", .Bounds = {94, 68, 26, 26}},
    {.Name = "deDoenca", .Parent = "UniPanel2", .Bounds = {124, 42, 340, 52}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 96, 80, 52}},
    {.Name = "btnPesquisa_Profissional", .Parent = "UniPanel2", .Bounds = {94, 122, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {124, 96, 340, 52}},
    {.Name = "edEspec", .Parent = "UniPanel2", .Bounds = {12, 150, 80, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {94, 176, 26, 26}},
    {.Name = "deNome", .Parent = "UniPanel2", .Bounds = {124, 150, 340, 52}},
    {.Name = "edTipoAtend", .Parent = "UniPanel2", .Bounds = {12, 204, 80, 52}},
    {.Name = "btnPesquisa_TipoAtendimento", .Parent = "UniPanel2", .Bounds = {94, 230, 26, 26}},
    {.Name = "deTipoAtend", .Parent = "UniPanel2", .Bounds = {124, 204, 340, 52}},
    {.Name = "gbPacientes", .Parent = "UniPanel2", .Bounds = {12, 262, 452, 130}},
    {.Name = "edIdadeDe", .Parent = "gbPacientes", .Bounds = {10, 20, 50, 52}},
    {.Name = "edIdadeAte", .Parent = "gbPacientes", .Bounds = {64, 20, 50, 52}},
    {.Name = "edSegmento", .Parent = "gbPacientes", .Bounds = {130, 20, 50, 52}},
    {.Name = "edArea", .Parent = "gbPacientes", .Bounds = {184, 20, 60, 52}},
    {.Name = "edMicroArea", .Parent = "gbPacientes", .Bounds = {248, 20, 50, 52}},
    {.Name = "edBairro", .Parent = "gbPacientes", .Bounds = {10, 74, 70, 52}},
    {.Name = "btnPesquisa_Bairro", .Parent = "gbPacientes", .Bounds = {82, 100, 26, 26}},
    {.Name = "deBairro", .Parent = "gbPacientes", .Bounds = {112, 74, 330, 52}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 398, 200, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 416, 200, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {230, 398, 200, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {230, 416, 200, 24}},
};

// Age at the attendance's date, in years of 365 days: 14600 days after birth give 40. The alias F
// stands for the sheet in one part and for SADT in another, so one text serves both; production
// entries take the date from CF. MontaSQL repeats these expressions in its conditions because a
// WHERE can't use the IDADE alias.
constexpr char kIdadeFichaDoencas[] = "CAST((F.DATA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER)";
constexpr char kIdadeProducaoDoencas[] = "CAST((CF.DATA - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER)";
// The patient's columns, the same in the three parts (24 to 38 but the BAIRRO's join).
constexpr char kPacienteDoencas[] =
    ", P.ENDERECO, P.NUMERO, P.CD_BAIRRO, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.USOMUN, "
    "P.FONE AS FONE_RESIDENCIAL, P.FONE2 AS FONE_COMERCIAL, P.CELULAR AS FONE_CELULAR, P.CPF, P.NCARTAO AS CNS, "
    "B.DESCRICAO AS BAIRRO, CC.USOMUN AS PRONTUARIO_FISICO ";
// Twelve columns, at positions 11 to 22. They are read through the alias F, which is the
// attendance sheet in both SELECTs that use this text. A column added here also needs its typed
// NULL in SelectSadtDoencas, and it moves the later positions that kOrdensDoencas sorts by.
constexpr char kMedidasDoencas[] =
    "F.PRESSAO1, F.PRESSAO2, F.PESO, F.CINTURA, F.ESTATURA, F.GLICEMIA_CAPILAR, F.GLICEMIA_TIPO, F.IMC, F.TEMPERATURA, "
    "F.SATURACAO, F.BPM, F.RPM, ";

// Gives one row for each diagnosis of a sheet, so a sheet with two CIDs is listed twice. The inner
// join to CID drops sheets without a diagnosis, although CIDFICHA itself is left joined. Being the
// first part of the union, this SELECT gives the result its column names.
std::string SelectFichasDoencas() {
  return std::string(
             "SELECT F.CD_UNIDADE, F.NFICHA, CF.CD_CID, C.DESCRICAO, F.NMATRICULA, P.NOME, P.DATANASCIMENTO, "
             "F.DATA, F.HORA, M.NOME AS MEDICO, ") +
         kMedidasDoencas + kIdadeFichaDoencas + " AS IDADE" + kPacienteDoencas +
         "FROM FICHAATENDIMENTO F "
         "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
         "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "INNER JOIN CID C ON C.CD_CID = CF.CD_CID ";
}

std::string SelectSadtDoencas() {
  return std::string(
             "SELECT F.CD_UNIDADE, F.NFICHA, CF.CD_CID, C.DESCRICAO, F.NMATRICULA, P.NOME, P.DATANASCIMENTO, "
             "F.DATA, CAST(NULL AS TIME) AS HORA, M.NOME AS MEDICO, CAST(NULL AS INTEGER) AS PRESSAO1, "
             "CAST(NULL AS INTEGER) AS PRESSAO2, CAST(NULL AS NUMERIC(9,3)) AS PESO, "
             "CAST(NULL AS NUMERIC(5,1)) AS CINTURA, CAST(NULL AS NUMERIC(9,2)) AS ESTATURA, "
             "CAST(NULL AS INTEGER) AS GLICEMIA_CAPILAR, CAST(NULL AS VARCHAR(2)) AS GLICEMIA_TIPO, "
             "CAST(NULL AS NUMERIC(9,2)) AS IMC, CAST(NULL AS NUMERIC(5,1)) AS TEMPERATURA, "
             "CAST(NULL AS INTEGER) AS SATURACAO, CAST(NULL AS INTEGER) AS BPM, CAST(NULL AS INTEGER) AS RPM, ") +
         kIdadeFichaDoencas + " AS IDADE" + kPacienteDoencas +
         "FROM SADT F "
         "LEFT JOIN PROCEDSADT CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "INNER JOIN CID C ON C.CD_CID = CF.CD_CID ";
}

// The measurements come from the entry's sheet, when it has one.
std::string SelectProducaoDoencas() {
  // CF is the production entry itself, and its number goes out as NFICHA. The sheet is left
  // joined, so an entry without one stays in the list with the time and measurements null.
  return std::string(
             "SELECT CF.CD_UNIDADE, CF.NPRODUCAO AS NFICHA, CF.CD_CID, C.DESCRICAO, CF.NMATRICULA, P.NOME, "
             "P.DATANASCIMENTO, CF.DATA, F.HORA, M.NOME AS MEDICO, ") +
         kMedidasDoencas + kIdadeProducaoDoencas + " AS IDADE" + kPacienteDoencas +
         "FROM PRODUCAO CF "
         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = CF.CD_UNIDADE AND F.NFICHA = CF.NFICHA "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = CF.NMATRICULA "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = CF.CD_UNIDADE "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = CF.CD_MEDICO "
         "INNER JOIN CID C ON C.CD_CID = CF.CD_CID ";
}

}  // namespace

TfrmRel_Doencas::TfrmRel_Doencas(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Doencas", ".: Diagnóstico de Morbidade por Paciente"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Mantem = true, .Icone = 0}),
      escopo_(cbUnidade, {"Todas", "Somente a Atual"}, 1),
      prof_(*this, kCodigosDoencas[0]) {
  SetBounds(0, 0, 490, 520);
  ApplyLayout(*this, kLayout);
  edCID.SetFieldLabel("CID (aceita código parcial)");
  edProfissional.SetFieldLabel("Profissional");
  edEspec.SetFieldLabel("Especialidade");
  edTipoAtend.SetFieldLabel("Tipo de Atendimento");
  edIdadeDe.SetFieldLabel("Idde De / Até");
  edSegmento.SetFieldLabel("Segto./Area/Microárea");
  edBairro.SetFieldLabel("Bairro");
  for (TEdit* d : {&deDoenca, &deProfissional, &deNome, &deTipoAtend, &edIdadeAte, &edArea, &edMicroArea, &deBairro})
    d->SetFieldLabel(" ");
  cbOrdem.SetStyle(csDropDownList);
  cbOrdem.SetItems({"Paciente e Data", "Data e Paciente", "Bairro, Paciente e Data"});
  cbOrdem.SetItemIndex(0);
  LigaFiltrosCodigo(*this, kCodigosDoencas);
  LigaFiltrosTerritorio(*this, kTerritorioDoencas);
  // Set after LigaFiltrosCodigo, so this handler is the one that stays on the field. It accepts
  // the beginning of a code, as the label offers.
  edCID.OnExit = [this](TComponent&) { edCIDExit(); };
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(repRel, rel_doencas_template());
  // The line's age in whole years at its date.
  repRel.OnCalc("ppVariable1", [](report::HookContext& h) {
    // Both fields come from the select list under these names; renaming either there breaks the
    // calculation. If either date is missing the age prints as null.
    const Variant n = h.Field("DATANASCIMENTO"), d = h.Field("DATA");
    if (n.IsNull() || d.IsNull()) h.Value = Variant::Null();
    else h.Value = Variant(CalculaIdade(d.AsDateTime(), n.AsDateTime()));
  });
}

TfrmRel_Doencas::~TfrmRel_Doencas() = default;

std::span<const TModeloRel> TfrmRel_Doencas::Modelos() const { return kModelosDoencas; }

// The period is kept from one show to the next; the first offers today.
void TfrmRel_Doencas::AoMostrar() {
  if (!mostrado_) {
    edData1.SetDate(Date());
    edData2.SetDate(Date());
    mostrado_ = true;
  }
  edData1.SetFocus();
}

void TfrmRel_Doencas::edCIDExit() {
  const std::string t = Trim(edCID.Text());
  if (t.empty()) {
    deDoenca.SetText({});
    return;
  }
  bool achou = false;
  deDoenca.SetText({});
  // A text longer than the column is no code's beginning.
  if (TextoNaColuna(t, kTamCid)) {
    // A shared dataset, so it is closed before its command changes and again once the description
    // has been read. The lookup takes the first code in order: with J40 and J45 registered, typing
    // J4 shows the description of J40.
    TClientDataSet& g = dm().cdsGet_Values;
    g.Close();
    g.SetCommandText("SELECT FIRST 1 DESCRICAO FROM CID WHERE CD_CID STARTING WITH :CD_CID ORDER BY CD_CID");
    g.Params.CreateParam("CD_CID").SetValue(Variant(t));
    g.Open();
    achou = !g.IsEmpty();
    if (achou) deDoenca.SetText(g.Field(0).AsString());
    g.Close();
  }
  // The typed text is kept and the focus goes back to it; an emptied field passes without a
  // search.
  if (!achou) {
    Mensagem("CID não encontrado!", 2);
    edCID.SetFocus();
  }
}

// Lists of three expressions follow the order of the union: sheets, SADT, production. An empty one
// leaves that part without the condition, and a single expression serves all three, which relies
// on P and CF existing in each SELECT.
bool TfrmRel_Doencas::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const std::optional<int> de = IdadeFiltro(edIdadeDe), ate = IdadeFiltro(edIdadeAte);
  periodo_.Aplica(c, {"F.DATA", "F.DATA", "CF.DATA"});
  escopo_.Aplica(c, {"F.CD_UNIDADE", "F.CD_UNIDADE", "CF.CD_UNIDADE"});
  if (const std::string t = CodigoTextoFiltro(edCID, kTamCid); !t.empty()) c.CodigoOuPrefixo({"CF.CD_CID"}, t, kTamCid);
  // No other attendance has an attendance type; production entries are kept.
  if (const std::string t = TextoFiltro(edTipoAtend); !t.empty()) {
    c.Igual({"F.CD_TIPO_ATEND", "", ""}, Variant(t));
    // Shuts the SADT part out when an attendance type is chosen; it relies on no SADT row having
    // -1 as its NMATRICULA.
    c.Texto({"", "F.NMATRICULA", ""}, "{} = -1");
  }
  if (const std::string s = Trim(edSegmento.Text()); !s.empty()) c.Igual({"P.SEGMENTO"}, Variant(s));
  if (const std::string a = Trim(edArea.Text()); !a.empty()) c.Igual({"P.AREA"}, Variant(a));
  if (const std::string m = Trim(edMicroArea.Text()); !m.empty()) c.Igual({"P.MICROAREA"}, Variant(m));
  if (const std::string b = Trim(edBairro.Text()); !b.empty()) c.Igual({"P.CD_BAIRRO"}, Variant(b));
  if (const std::string m = TextoFiltro(edProfissional); !m.empty())
    c.Igual({"F.CD_MEDICO", "F.CD_MEDICO", "CF.CD_MEDICO"}, Variant(m));
  // The specialty narrows the sheets alone; SADT and production rows remain whatever is typed.
  if (const std::string e = TextoFiltro(edEspec); !e.empty()) c.Igual({"F.CD_ESPEC", "", ""}, Variant(e));
  // The test is for a filled field, not for a nonzero value, so 0 is a real bound: from 0 to 0
  // lists just those whose computed age is 0.
  if (de) c.MaiorIgual({kIdadeFichaDoencas, kIdadeFichaDoencas, kIdadeProducaoDoencas}, Variant(*de));
  if (ate) c.MenorIgual({kIdadeFichaDoencas, kIdadeFichaDoencas, kIdadeProducaoDoencas}, Variant(*ate));
  const int ordem = cbOrdem.ItemIndex();
  // Where(0), Where(1) and Where(2) must go with the SELECTs in this order, or conditions would
  // name aliases of another part. UNION ALL keeps repeated rows, and the ORDER BY after the last
  // part sorts the whole result. The items of cbOrdem match kOrdensDoencas by index; with nothing
  // selected (-1) the first order is used.
  sql = SelectFichasDoencas() + c.Where(0) + " UNION ALL " + SelectSadtDoencas() + c.Where(1) + " UNION ALL " +
        SelectProducaoDoencas() + c.Where(2) + kOrdensDoencas[ordem >= 0 && ordem < 3 ? ordem : 0];
  return true;
}

void TfrmRel_Doencas::Legendas(TReport& rep) {
  // A template without ppTitulo is left as it is.
  if (report::Item* i = rep.GetTemplate().FindItem("ppTitulo"))
    i->text = "Diagnóstico de Morbidade por Paciente - Período: " + DateToStr(periodo_.Inicio()) + " à " +
              DateToStr(periodo_.Fim());
}

}  // namespace vel
