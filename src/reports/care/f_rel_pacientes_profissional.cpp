/*
 * Lists the patients attended by one professional in a period, with their contact and territory
 * data. The constructor binds the code boxes, territory boxes, period, unit scope and professional
 * to the shared base. Verifica insists on a professional, and MontaSQL relies on that when it
 * builds the statement: sheets first, then production and SADT if all entries are wanted.
 * OrdemCliente gives the sort and Legendas the person count. The choice in cbTudo decides which
 * parts are read, and MontaSQL may itself change it when an attendance type is given.
 */
#include "reports/care/f_rel_pacientes_profissional.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/care/u_lancamentos_rel.h"

#include "rel_pacientes_profissional_template.h"

namespace vel {

TfrmRel_Pacientes_Profissional& frmRel_Pacientes_Profissional() { return SessionInstance<TfrmRel_Pacientes_Profissional>(); }

namespace {

constexpr TModeloRel kModelosPacProf[] = {
    {"", "repRel", "VEL_RPACPROF", "rpt_rel_pacientes_profissional", "Relação de Pacientes Atendidos por Profissional"}};

// The professional's row must stay first: the constructor builds prof_ from entry 0.
constexpr TFiltroCodigo kCodigosPacProf[] = {
    FiltroProfissional("edProfissional", "deProfissional", "btnPesquisa_Medico", "edEspecialidade"),
    FiltroEspecialidade("edEspecialidade", "deEspecialidade", "btnPesquisa_Especialidade", "edTipo"),
    FiltroTipoAtendimento("edTipo", "deTipo", "btnPesquisa_Tipo", "edProcedimento"),
    FiltroProcedimento("edProcedimento", "deProcedimento", "btnPesquisa_Procedimento", "edPaciente"),
    FiltroPaciente("edPaciente", "dePaciente", "btnPesquisa_Paciente")};

constexpr TFiltroTerritorio kTerritorioPacProf[] = {{"edSegmento", 2}, {"edArea", 4}, {"edMicroArea", 2}};

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 14, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {80, 10, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {206, 14, 14, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {222, 10, 120, 24}},
    {.Name = "edProfissional", .Parent = "UniPanel2", .Bounds = {12, 44, 90, 52}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {104, 70, 26, 26}},
    {.Name = "deProfissional", .Parent = "UniPanel2", .Bounds = {134, 44, 360, 52}},
    {.Name = "edEspecialidade", .Parent = "UniPanel2", .Bounds = {12, 100, 90, 52}},
    {.Name = "btnPesquisa_Especialidade", .Parent = "UniPanel2", .Bounds = {104, 126, 26, 26}},
    {.Name = "deEspecialidade", .Parent = "UniPanel2", .Bounds = {134, 100, 360, 52}},
    {.Name = "edTipo", .Parent = "UniPanel2", .Bounds = {12, 156, 90, 52}},
    {.Name = "btnPesquisa_Tipo", .Parent = "UniPanel2", .Bounds = {104, 182, 26, 26}},
    {.Name = "deTipo", .Parent = "UniPanel2", .Bounds = {134, 156, 360, 52}},
    {.Name = "edProcedimento", .Parent = "UniPanel2", .Bounds = {12, 212, 90, 52}},
    {.Name = "btnPesquisa_Procedimento", .Parent = "UniPanel2", .Bounds = {104, 238, 26, 26}},
    {.Name = "deProcedimento", .Parent = "UniPanel2", .Bounds = {134, 212, 360, 52}},
    {.Name = "edPaciente", .Parent = "UniPanel2", .Bounds = {12, 268, 90, 52}},
    {.Name = "btnPesquisa_Paciente", .Parent = "UniPanel2", .Bounds = {104, 294, 26, 26}},
    {.Name = "dePaciente", .Parent = "UniPanel2", .Bounds = {134, 268, 360, 52}},
    {.Name = "edSegmento", .Parent = "UniPanel2", .Bounds = {12, 324, 50, 52}},
    {.Name = "edArea", .Parent = "UniPanel2", .Bounds = {66, 324, 60, 52}},
    {.Name = "edMicroArea", .Parent = "UniPanel2", .Bounds = {130, 324, 50, 52}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 384, 150, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 402, 150, 24}},
    {.Name = "lbTudo", .Parent = "UniPanel2", .Bounds = {170, 384, 170, 17}},
    {.Name = "cbTudo", .Parent = "UniPanel2", .Bounds = {170, 402, 170, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {348, 384, 146, 17}},
    {.Name = "cbOrdemImp", .Parent = "UniPanel2", .Bounds = {348, 402, 146, 24}},
};

// Indexed by the position in cbOrdemImp, so the entries must follow the order of its items. Each
// begins with unit and professional to keep the lines of one group together; position 1, for
// example, then sorts by municipality and name.
constexpr const char* kOrdensPacProf[] = {"CD_UNIDADE;CD_MEDICO;NOME", "CD_UNIDADE;CD_MEDICO;MUNICIPIO;NOME",
                                          "CD_UNIDADE;CD_MEDICO;DATA;NFICHA",
                                          "CD_UNIDADE;CD_MEDICO;DE_TIPO_ATEND;DATA;NFICHA"};

// The patient's columns, after NOME, the same in the three parts.
constexpr char kPacienteProf[] =
    "PA.NOME, PA.DATANASCIMENTO, PA.CD_MUNICIPIO, PA.SEGMENTO, PA.AREA, PA.MICROAREA, PA.FAMILIA, PA.NCARTAO AS CNS, "
    "PA.FONE, PA.FONE2, PA.CELULAR, PA.ENDERECO, PA.NUMERO, MUN.MUNICIPIO, ";
// Age on the day of attendance, not of printing, in years of 365 days: 14600 days give 40. It has
// no trailing comma because it is the last column of each part.
constexpr char kIdadeProf[] = "CAST((F.DATA - CAST(PA.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE";

}  // namespace

// In the message, \r is the line break and the letter after it is the Portuguese word "e", so the
// text goes on with "e o período".
TfrmRel_Pacientes_Profissional::TfrmRel_Pacientes_Profissional(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes_Profissional", ".: Relação de Pacientes Atendidos por Profissional"),
      periodo_(
          edData1, edData2,
          {.Vazio = "Digite o código do profissional\re o período do atendimento!", .Invertido = false, .FocoInicio = true}),
      prof_(*this, kCodigosPacProf[0]) {
  SetBounds(0, 0, 520, 500);
  ApplyLayout(*this, kLayout);
  edProfissional.SetFieldLabel("Profissional");
  edEspecialidade.SetFieldLabel("Especialidade");
  edTipo.SetFieldLabel("Tipo de Atendimento");
  edProcedimento.SetFieldLabel("Procedimento");
  edPaciente.SetFieldLabel("Paciente");
  edSegmento.SetFieldLabel("Segmento/Área/Microárea");
  edArea.SetFieldLabel(" ");
  edMicroArea.SetFieldLabel(" ");
  for (TEdit* d : {&deProfissional, &deEspecialidade, &deTipo, &deProcedimento, &dePaciente}) d->SetFieldLabel(" ");
  LigaFiltrosCodigo(*this, kCodigosPacProf);
  LigaFiltrosTerritorio(*this, kTerritorioPacProf);
  for (TComboBox* b : {&cbTudo, &cbOrdemImp}) b->SetStyle(csDropDownList);
  // MontaSQL works by position: 0 reads all three parts, 1 the sheets alone, 2 the sheets with
  // POSCONSULTA equal to S.
  cbTudo.SetItems({"Todos os Lançamentos", "Apenas FA's", "Apenas FA's Confirmadas"});
  cbTudo.SetItemIndex(0);
  cbOrdemImp.SetItems({"Nome do Paciente", "Município", "Data do Atendimento", "Tipo de Atendimento"});
  cbOrdemImp.SetItemIndex(0);
  // The base receives pointers to members of this form, so the three objects must remain members
  // and not become locals of the constructor.
  Periodo = &periodo_;
  Escopo = &escopo_;
  ProfUsuario = &prof_;
  PreparaRelatorio(repRel, rel_pacientes_profissional_template());
}

TfrmRel_Pacientes_Profissional::~TfrmRel_Pacientes_Profissional() = default;

std::span<const TModeloRel> TfrmRel_Pacientes_Profissional::Modelos() const { return kModelosPacProf; }

// The professional is the one code that may not be empty. The period has its own check object,
// periodo_, which was given the same message text.
bool TfrmRel_Pacientes_Profissional::Verifica() {
  if (!Trim(edProfissional.Text()).empty()) return true;
  Mensagem("Digite o código do profissional\re o período do atendimento!", 2);
  edData1.SetFocus();
  return false;
}

// No selection (-1) or a position past the table falls back to 0, by name. The limit 4 is the size
// of kOrdensPacProf and must grow with it.
std::string TfrmRel_Pacientes_Profissional::OrdemCliente() const {
  const int o = cbOrdemImp.ItemIndex();
  return kOrdensPacProf[o >= 0 && o < 4 ? o : 0];
}

bool TfrmRel_Pacientes_Profissional::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // A list with a single column serves all the parts, since each of them calls its main table F.
  escopo_.Aplica(c, {"F.CD_UNIDADE"});
  periodo_.Aplica(c, {"F.DATA"});
  const auto texto = [](const TEdit& e) { return Trim(e.Text()); };
  // Added without a test for empty, unlike the filters below, because Verifica has already refused
  // an empty professional. Called without that check, the statement would compare the code with an
  // empty text.
  c.Igual({"F.CD_MEDICO"}, Variant(texto(edProfissional)));
  if (const std::string v = texto(edEspecialidade); !v.empty()) c.Igual({"F.CD_ESPEC"}, Variant(v));
  // Only encounter sheets carry an attendance type.
  if (const std::string v = texto(edTipo); !v.empty()) {
    c.Igual({"F.CD_TIPO_ATEND"}, Variant(v));
    // Must come before the tests of cbTudo below. With a type filled in and position 0 chosen, the
    // combo moves to 1 and the union is skipped, so F.CD_TIPO_ATEND is not asked of the production
    // and SADT parts. Position 2 is left as it is. The change shows on the form and stays for the
    // next print.
    if (cbTudo.ItemIndex() == 0) cbTudo.SetItemIndex(1);
  }
  if (const std::optional<int64_t> p = CodigoFiltro(edPaciente)) c.Igual({"F.NMATRICULA"}, Variant(*p));
  // One column for each part, in the order of Where(0), Where(1) and Where(2): production holds
  // the procedure in its own row, the other two in PF.
  if (const std::string v = texto(edProcedimento); !v.empty())
    c.Igual({"PF.CD_PROCED", "F.CD_PROCED", "PF.CD_PROCED"}, Variant(v));
  // The territory is matched against the patient's record, PA, and not against the attendance, so
  // these three conditions hold alike for every part.
  if (const std::string v = texto(edSegmento); !v.empty()) c.Igual({"PA.SEGMENTO"}, Variant(v));
  if (const std::string v = texto(edArea); !v.empty()) c.Igual({"PA.AREA"}, Variant(v));
  if (const std::string v = texto(edMicroArea); !v.empty()) c.Igual({"PA.MICROAREA"}, Variant(v));
  // Column order matters here, as the two later parts must repeat it exactly. The absence test can
  // start with AND because the professional condition guarantees a WHERE clause.
  sql = std::string(
            "SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, F.DATA, F.HORA, F.CD_ESPEC, F.CD_MEDICO, F.CD_CONVENIO, "
            "T.DE_TIPO_ATEND, ") +
        kPacienteProf +
        "PF.CD_PROCED, P.NOME AS PROCEDIMENTO, M.NOME AS MEDICO, C.ABRV_CONVENIO, "
        "CAST(1 AS INTEGER) AS QTD, CAST('A' AS CHAR(1)) AS TIPO, " +
        kIdadeProf + kFichasLancamentos + JuncoesLancamentos("PF.CD_PROCED") +
        "LEFT JOIN TU_TIPO_ATENDIMENTO T ON T.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
        "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO" +
        c.Where(0) + " AND (F.CD_MOTIVO_FALTA IS NULL) ";
  // Has to be appended before any union, while the text still ends in the WHERE clause of the
  // sheets. At position 2 no union follows, so the test covers the whole listing.
  if (cbTudo.ItemIndex() == 2) sql += " AND (F.POSCONSULTA = 'S') ";
  // The nulls are cast so that each column has a declared type where a part has no value of its
  // own: production has no time, and neither part has an attendance type. NPRODUCAO stands in the
  // NFICHA column, and TIPO (A, P or S) tells which kind of number a line carries.
  if (cbTudo.ItemIndex() == 0)
    sql += std::string(
               " UNION ALL SELECT F.CD_UNIDADE, F.NPRODUCAO AS NFICHA, F.NMATRICULA, F.DATA, CAST(NULL AS TIME) AS HORA, "
               "F.CD_ESPEC, F.CD_MEDICO, CAST(NULL AS INTEGER) AS CD_CONVENIO, CAST(NULL AS VARCHAR(30)) AS "
               "DE_TIPO_ATEND, ") +
           kPacienteProf +
           "F.CD_PROCED, P.NOME AS PROCEDIMENTO, M.NOME AS MEDICO, CAST('' AS VARCHAR(10)) AS "
           "ABRV_CONVENIO, F.QTD, CAST('P' AS CHAR(1)) AS TIPO, " +
           kIdadeProf + kProducaoLancamentos + JuncoesLancamentos("F.CD_PROCED") + c.Where(1) +
           " UNION ALL SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, F.DATA, F.HORA, F.CD_ESPEC, F.CD_MEDICO, "
           "F.CD_CONVENIO, CAST(NULL AS VARCHAR(30)) AS DE_TIPO_ATEND, " +
           kPacienteProf +
           "PF.CD_PROCED, P.NOME AS PROCEDIMENTO, M.NOME AS MEDICO, CAST('' AS VARCHAR(10)) AS "
           "ABRV_CONVENIO, CAST(1 AS INTEGER) AS QTD, CAST('S' AS CHAR(1)) AS TIPO, " +
           kIdadeProf + kSadtLancamentos + JuncoesLancamentos("PF.CD_PROCED") + c.Where(2);
  return true;
}

// Needs the rows already in cdsRel, from which the persons are counted. The flag passed on is
// false only for position 2, the order by date of attendance.
void TfrmRel_Pacientes_Profissional::Legendas(TReport& rep) {
  pessoas_ = PessoasLancamentos(cdsRel);
  LegendaPessoas(rep, pessoas_, cbOrdemImp.ItemIndex() != 2);
}

}  // namespace vel
