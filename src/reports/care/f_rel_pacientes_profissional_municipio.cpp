/*
 * Prints attendance lines grouped by the patient's municipality, from a query of one part or three
 * parts joined by UNION ALL. The constant tables at the top tie the form's controls to searches,
 * positions and sort orders, and the constructor applies them. For a print, Verifica checks the
 * period, MontaSQL turns the filled filters into conditions and assembles the SELECT from shared
 * text pieces, OrdemCliente gives the sort keys, and Legendas counts the persons in the fetched
 * rows and writes the captions. The pieces are shared so that the parts of the union keep the same
 * columns in the same order.
 */
#include "reports/care/f_rel_pacientes_profissional_municipio.h"

#include "data/utf8.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_lancamentos_rel.h"

#include "rel_pacientes_municipio_template.h"

namespace vel {

TfrmRel_Pacientes_Profissional_Municipio& frmRel_Pacientes_Profissional_Municipio() {
  return SessionInstance<TfrmRel_Pacientes_Profissional_Municipio>();
}

namespace {

constexpr TModeloRel kModelosPacMun[] = {{"", "repRel", "VEL_RPACPROMUN", "pacientes_profissional_municipio",
                                          "Relação de Pacientes Atendidos por Município (Residência)"}};

// The professional must stay first, because the constructor hands entry 0 to prof_. The last name
// in each entry is the control that follows it on the form: professional, specialty, character,
// plan, municipality, district and then edSegmento. A filter put in the middle needs the entry
// before it changed too.
constexpr TFiltroCodigo kCodigosPacMun[] = {
    FiltroProfissional("edCD_MEDICO", "deProf", "btnBusca_Profissional", "edCD_ESPEC"),
    FiltroEspecialidade("edCD_ESPEC", "deEspec", "btnBusca_Espec", "edCD_CARATER"),
    {"edCD_CARATER", "deCarater", "btnBusca_Carater", TPesquisaCodigo::Simples, "Caráter", "TU_CARATER_ATENDIMENTO",
     "CD_CARATER_ATEND", "DE_CARATER_ATEND", "Caráter de atendimento não encontrado", "edCD_CONVENIO"},
    ComAusente(FiltroConvenio("edCD_CONVENIO", "deConvenio", "btnBusca_Convenio", "edCD_MUNICIPIO"), TCodigoAusente::Limpa,
               "Convenio não encontrado"),
    {"edCD_MUNICIPIO", "deMunicipio", "btnBusca_Municipio", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO",
     "MUNICIPIO", "Município não encontrado", "edCD_BAIRRO"},
    ComAusente(FiltroBairro("edCD_BAIRRO", "deBairro", "btnBusca_Bairro", "edSegmento"), TCodigoAusente::Limpa,
               "Bairro não encontrado")};

constexpr TFiltroTerritorio kTerritorioPacMun[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroarea", 2}};

// Bounds are left, top, width and height inside the parent, and each name must equal the component
// name given in the header. In the group boxes the code rows are 56 apart (20, 76, 132, 188) and
// 52 high, so the last row of gbAtendimento ends at 240 of its 244. A search button sits 26 below
// the top of its row and is 26 high, which lines its foot up with the field's: 46 + 26 = 20 + 52.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 42, 150, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 60, 150, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {170, 42, 160, 17}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {170, 60, 160, 24}},
    {.Name = "lbOpcoes", .Parent = "UniPanel2", .Bounds = {338, 42, 150, 17}},
    {.Name = "cbOpcoes", .Parent = "UniPanel2", .Bounds = {338, 60, 150, 24}},
    {.Name = "gbAtendimento", .Parent = "UniPanel2", .Bounds = {12, 92, 476, 244}},
    {.Name = "edCD_MEDICO", .Parent = "gbAtendimento", .Bounds = {8, 20, 90, 52}},
    {.Name = "btnBusca_Profissional", .Parent = "gbAtendimento", .Bounds = {100, 46, 26, 26}},
    {.Name = "deProf", .Parent = "gbAtendimento", .Bounds = {130, 20, 336, 52}},
    {.Name = "edCD_ESPEC", .Parent = "gbAtendimento", .Bounds = {8, 76, 90, 52}},
    {.Name = "btnBusca_Espec", .Parent = "gbAtendimento", .Bounds = {100, 102, 26, 26}},
    {.Name = "deEspec", .Parent = "gbAtendimento", .Bounds = {130, 76, 336, 52}},
    {.Name = "edCD_CARATER", .Parent = "gbAtendimento", .Bounds = {8, 132, 90, 52}},
    {.Name = "btnBusca_Carater", .Parent = "gbAtendimento", .Bounds = {100, 158, 26, 26}},
    {.Name = "deCarater", .Parent = "gbAtendimento", .Bounds = {130, 132, 336, 52}},
    {.Name = "edCD_CONVENIO", .Parent = "gbAtendimento", .Bounds = {8, 188, 90, 52}},
    {.Name = "btnBusca_Convenio", .Parent = "gbAtendimento", .Bounds = {100, 214, 26, 26}},
    {.Name = "deConvenio", .Parent = "gbAtendimento", .Bounds = {130, 188, 336, 52}},
    {.Name = "gbPaciente", .Parent = "UniPanel2", .Bounds = {12, 342, 476, 190}},
    {.Name = "edCD_MUNICIPIO", .Parent = "gbPaciente", .Bounds = {8, 20, 90, 52}},
    {.Name = "btnBusca_Municipio", .Parent = "gbPaciente", .Bounds = {100, 46, 26, 26}},
    {.Name = "deMunicipio", .Parent = "gbPaciente", .Bounds = {130, 20, 336, 52}},
    {.Name = "edCD_BAIRRO", .Parent = "gbPaciente", .Bounds = {8, 76, 90, 52}},
    {.Name = "btnBusca_Bairro", .Parent = "gbPaciente", .Bounds = {100, 102, 26, 26}},
    {.Name = "deBairro", .Parent = "gbPaciente", .Bounds = {130, 76, 336, 52}},
    {.Name = "edSegmento", .Parent = "gbPaciente", .Bounds = {8, 132, 70, 52}},
    {.Name = "edArea", .Parent = "gbPaciente", .Bounds = {84, 132, 80, 52}},
    {.Name = "edMicroarea", .Parent = "gbPaciente", .Bounds = {170, 132, 70, 52}},
};

// Chosen by the position of cbOrdem, so the entries follow the order of its items. The keys are
// column names of the result, as the first SELECT names them; a patient without a municipality
// therefore sorts under the text 'MUNICIPIO NÃO INFORMADO', not as a null.
constexpr const char* kOrdensPacMun[] = {"CD_UNIDADE;MUNICIPIO;NOME", "CD_UNIDADE;MUNICIPIO;BAIRRO;NOME",
                                         "CD_UNIDADE;MUNICIPIO;DATA;NFICHA", "SEGMENTO;AREA;MICROAREA;FAMILIA"};

// After the number, the hour and the patient: the columns of the three parts, up to
// the procedure.
constexpr char kPacienteMun[] =
    "PA.NOME, PA.DATANASCIMENTO, PA.CD_MUNICIPIO, PA.CD_BAIRRO, PA.NCARTAO, PA.CPF, "
    "COALESCE(MUN.MUNICIPIO,'MUNICIPIO NÃO INFORMADO') AS MUNICIPIO, F.DATA, ";
// The procedure's code is not in this piece, because its alias changes: PF in the sheet and 'S'
// parts, F in production. MontaSQL writes it just before this text.
constexpr char kMedicoMun[] = "F.CD_ESPEC, P.NOME AS PROCEDIMENTO, ";
// The age is the one at the attendance, not at the print, in years of 365 days: 7300 days between
// birth and attendance give 20. A patient without a birth date gets a null age.
constexpr char kCaudaMun[] =
    "CAST((F.DATA - CAST(PA.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, PA.SEGMENTO, PA.AREA, PA.MICROAREA, "
    "PA.FAMILIA, F.CD_CARATER_ATEND, U.NOMEFANTASIA AS UNIDADE_PSF, UO.NOMEFANTASIA AS UNIDADE_ORIGEM, "
    "B.DESCRICAO AS BAIRRO, PA.CELULAR, PA.FONE, PA.FONE2";
// The patient's district, family-health unit and unit of registration.
constexpr char kJuncoesMun[] =
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = PA.CD_BAIRRO "
    "LEFT JOIN CADUNI_PSF UP ON UP.SEGMENTO = PA.SEGMENTO AND UP.AREA = PA.AREA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UP.CD_UNIDADE LEFT JOIN CADUNI UO ON UO.CD_UNIDADE = PA.CD_UNIDADE_ORIGEM ";

}  // namespace

// The controls already exist when the body runs, as they are members, so the tables can find them
// by name. prof_ is tied to the professional's filter entry and pessoas_ stays 0 until a print.
TfrmRel_Pacientes_Profissional_Municipio::TfrmRel_Pacientes_Profissional_Municipio(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes_Profissional_Municipio",
                   ".: Relação de Pacientes Atendidos por Município (Residência)"),
      prof_(*this, kCodigosPacMun[0]) {
  SetBounds(0, 0, 510, 620);
  ApplyLayout(*this, kLayout);
  edCD_MEDICO.SetFieldLabel("Profissional");
  edCD_ESPEC.SetFieldLabel("Especialidade");
  edCD_CARATER.SetFieldLabel("Caráter");
  edCD_CONVENIO.SetFieldLabel("Convênio");
  edCD_MUNICIPIO.SetFieldLabel("Município");
  edCD_BAIRRO.SetFieldLabel("Bairro");
  edSegmento.SetFieldLabel("Segmento");
  edArea.SetFieldLabel("Área");
  edMicroarea.SetFieldLabel("Microárea");
  // The description boxes are as high as the code fields beside them, 52, and get a blank label in
  // place of a caption.
  for (TEdit* d : {&deProf, &deEspec, &deCarater, &deConvenio, &deMunicipio, &deBairro}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPacMun);
  LigaFiltrosTerritorio(*this, kTerritorioPacMun);
  // This style allows no typed text, so the item's position is all the query and the sort need to
  // read.
  for (TComboBox* b : {&cbOrdem, &cbOpcoes}) b->SetStyle(csDropDownList);
  // The items must keep the order of kOrdensPacMun: a new one needs its keys there and a wider
  // range check in OrdemCliente.
  cbOrdem.SetItems(
      {"Nome do Paciente", "Bairro/ Nome do Paciente", "Data / Ficha de Atendimento", "Segmento/Área/Microárea"});
  cbOrdem.SetItemIndex(0);
  // The position decides the query: at 0 MontaSQL adds the production and 'S' parts, at 1 it
  // leaves the attendance sheets alone.
  cbOpcoes.SetItems({"Todos os Lançamentos", "Apenas FA's"});
  cbOpcoes.SetItemIndex(0);
  // The base keeps pointers to members of this same object, so they need no release and cannot
  // outlive their targets.
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  LayoutComDados = true;
  FechaAposImprimir = true;
  PreparaRelatorio(repRel, rel_pacientes_municipio_template());
}

TfrmRel_Pacientes_Profissional_Municipio::~TfrmRel_Pacientes_Profissional_Municipio() = default;

std::span<const TModeloRel> TfrmRel_Pacientes_Profissional_Municipio::Modelos() const { return kModelosPacMun; }

bool TfrmRel_Pacientes_Profissional_Municipio::Verifica() { return ConferePeriodoAtendimento(edData1, edData2); }

// Both dates go back to today, so a period typed earlier does not survive a new showing of the
// form.
void TfrmRel_Pacientes_Profissional_Municipio::AoMostrar() {
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  edData1.SetFocus();
}

// A position outside 0 to 3, such as -1 for no selection, falls back to the order by patient name.
std::string TfrmRel_Pacientes_Profissional_Municipio::OrdemCliente() const {
  const int o = cbOrdem.ItemIndex();
  return kOrdensPacMun[o >= 0 && o < 4 ? o : 0];
}

// The conditions are gathered once in c and written out for each part by c.Where(0), c.Where(1)
// and c.Where(2). A condition with one column name serves every part, since F and PA are aliases
// in all three; a condition whose column differs lists three names in the order of the parts.
bool TfrmRel_Pacientes_Profissional_Municipio::MontaSQL(std::string& sql, TCondicoesRel& c) {
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  // DateOf drops any time of day, so the limits are bound as plain dates. This condition is added
  // whatever the filters hold, so the WHERE never comes out without a condition.
  c.Entre({"F.DATA"}, Variant::FromDate(DateOf(edData1.Date())), Variant::FromDate(DateOf(edData2.Date())));
  // Trimming makes a field of blanks count as empty, and an empty field adds no condition.
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  if (const std::string v = texto(edCD_MEDICO); !v.empty()) c.Igual({"F.CD_MEDICO"}, Variant(v));
  if (const std::string v = texto(edCD_ESPEC); !v.empty()) c.Igual({"F.CD_ESPEC"}, Variant(v));
  if (const std::string v = texto(edCD_CARATER); !v.empty()) c.Igual({"F.CD_CARATER_ATEND"}, Variant(v));
  if (const std::string v = texto(edCD_MUNICIPIO); !v.empty()) c.Igual({"PA.CD_MUNICIPIO"}, Variant(v));
  if (const std::string v = texto(edSegmento); !v.empty()) c.Igual({"PA.SEGMENTO"}, Variant(v));
  if (const std::string v = texto(edArea); !v.empty()) c.Igual({"PA.AREA"}, Variant(v));
  if (const std::string v = texto(edMicroarea); !v.empty()) c.Igual({"PA.MICROAREA"}, Variant(v));
  // The plan of a production entry is its sheet's.
  if (const std::optional<int64_t> v = CodigoFiltro(edCD_CONVENIO))
    c.Igual({"F.CD_CONVENIO", "FA.CD_CONVENIO", "F.CD_CONVENIO"}, Variant(*v));
  if (const std::string v = texto(edCD_BAIRRO); !v.empty()) c.Igual({"PA.CD_BAIRRO"}, Variant(v));
  // Typed nulls keep the two coordinate columns in the result; each part of the union repeats them
  // at the same place.
  const std::string coordenadas =
      "CAST(NULL AS DOUBLE PRECISION) AS LATITUDE, CAST(NULL AS DOUBLE PRECISION) AS LONGITUDE, ";
  // This part names the columns for the whole union, so a column added here needs a counterpart of
  // the same type at the same place in the other two. Each procedure of a sheet counts as quantity
  // 1 under type 'A'. The absence test is joined with AND and so relies on c.Where(0) having
  // opened the WHERE, which the period guarantees; it leaves out sheets with a reason for absence.
  sql = "SELECT F.CD_UNIDADE, F.NFICHA, F.HORA, F.NMATRICULA, " + coordenadas + kPacienteMun + "PF.CD_PROCED, " +
        kMedicoMun +
        "TA.DE_TIPO_ATEND AS TIPOATEND, F.CD_MEDICO, COALESCE(M.NOME,'PROFISSIONAL NÃO INFORMADO') AS MEDICO, "
        "CAST(1 AS INTEGER) AS QTD, CAST('A' AS CHAR(1)) AS TIPO, F.CD_CONVENIO, C.ABRV_CONVENIO, " +
        kCaudaMun + kFichasLancamentos + "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND " +
        JuncoesLancamentos("PF.CD_PROCED") + kJuncoesMun + "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO" +
        c.Where(0) + " AND (F.CD_MOTIVO_FALTA IS NULL) ";
  // Production puts its own number in the NFICHA column, has no hour and carries its real
  // quantity, so an entry of 5 is one line with QTD 5. Its plan is reached through the sheet FA,
  // which is why the plan condition names FA for this part. A LEFT JOIN keeps production that has
  // no sheet. UNION ALL keeps equal lines, which a plain UNION would merge and so lower the
  // totals.
  if (cbOpcoes.ItemIndex() == 0)
    sql += " UNION ALL SELECT F.CD_UNIDADE, F.NPRODUCAO, CAST(NULL AS TIME), F.NMATRICULA, " + coordenadas + kPacienteMun +
           "F.CD_PROCED, " + kMedicoMun +
           "CAST(NULL AS VARCHAR(30)), F.CD_MEDICO, COALESCE(M.NOME,'PROFISSIONAL NÃO INFORMADO'), F.QTD, "
           "CAST('P' AS CHAR(1)), CAST(0 AS INTEGER), C.ABRV_CONVENIO, " +
           kCaudaMun + kProducaoLancamentos +
           "LEFT JOIN FICHAATENDIMENTO FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA " +
           JuncoesLancamentos("F.CD_PROCED") + kJuncoesMun + "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = FA.CD_CONVENIO" +
           c.Where(1) + " UNION ALL SELECT F.CD_UNIDADE, F.NFICHA, F.HORA, F.NMATRICULA, " + coordenadas + kPacienteMun +
           "PF.CD_PROCED, " + kMedicoMun +
           "CAST(NULL AS VARCHAR(30)), F.CD_MEDICO, COALESCE(M.NOME,'PROFISSIONAL NÃO INFORMADO'), "
           "CAST(1 AS INTEGER), CAST('S' AS CHAR(1)), CAST(0 AS INTEGER), C.ABRV_CONVENIO, " +
           kCaudaMun + kSadtLancamentos + JuncoesLancamentos("PF.CD_PROCED") + kJuncoesMun +
           "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO" + c.Where(2);
  return true;
}

// The persons are counted from the rows in cdsRel, so the data must be loaded before this runs.
// The count is kept for Pessoas() as well as printed. The last argument of LegendaPessoas is false
// just for position 2, the order by date and sheet.
void TfrmRel_Pacientes_Profissional_Municipio::Legendas(TReport& rep) {
  pessoas_ = PessoasLancamentos(cdsRel);
  LegendaPessoas(rep, pessoas_, cbOrdem.ItemIndex() != 2);
  LegendaPeriodo(rep, edData1.Date(), edData2.Date());
}

}  // namespace vel
