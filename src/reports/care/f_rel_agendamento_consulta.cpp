/*
 * Prints bookings in six layouts chosen from one screen. The active tab, together with cbOpcao and
 * chAgrupEspec, decides the layout through ModeloAtual, while the same tab decides which code
 * MontaSQL filters by and which field list OrdemCliente returns. Verifica brings the order combo
 * into line with the cases whose order is fixed. Legendas writes the titles and can still stop the
 * print with EAbort when the patient layout has no patient. The tab indexes 0 to 3 and the row
 * numbers of kModelosAgenda are shared by these methods and must change in all of them together.
 */
#include "reports/care/f_rel_agendamento_consulta.h"

#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_agendamento_comprovante_template.h"
#include "rel_agendamento_especialidade_template.h"
#include "rel_agendamento_paciente_template.h"
#include "rel_agendamento_profissional_template.h"
#include "rel_agendamento_vaga_especialidade_template.h"
#include "rel_agendamento_vaga_template.h"

namespace vel {

TfrmRel_Agendamento_Consulta& frmRel_Agendamento_Consulta() { return SessionInstance<TfrmRel_Agendamento_Consulta>(); }

namespace {

// ModeloAtual returns a position in this array, so rows must not be reordered alone: 0 patient, 1
// specialty, 2 professional, 3 vacancy type, 4 vacancy and specialty, 5 receipt. The digits in the
// repRel names are not these positions, as repRel3 is row 0.
constexpr TModeloRel kModelosAgenda[] = {
    {"Paciente", "repRel3", "RAGENMED", "rpt_agendamento_consulta_3", "Relatório de Agendamento - Paciente",
     "Modelos por Paciente"},
    {"Especialidade", "repRel5", "RAGENESPEC", "rpt_agendamento_consulta_1", "Relatório de Agendamento - Especialidade",
     "Modelos por Especialidade"},
    {"Profissional", "repRel2", "RAGENESP", "rpt_agendamento_consulta_2", "Relatório de Agendamento - Profissional",
     "Modelos por Profissional"},
    {"Tipo de Vaga", "repRel4", "RAGENVAG", "rpt_agendamento_consulta_4", "Relatório de Agendamento - Tipo de Vaga",
     "Modelos por Tipo de Vaga"},
    {"Vaga e Especialidade", "repRel6", "RAGENVAGESP", "rpt_agendamento_consulta_6",
     "Relatório de Agendamento - Vaga e Especialidade", "Modelos por Vaga e Especialidade"},
    {"Comprovante", "repRelComprovante", "RAGENCOM", "rpt_agendamento_consulta_4", "Relatório de Agendamento - Comprovante",
     "Modelos de Comprovante"}};

// The specialty, patient and professional searches go on to the municipality.
constexpr TFiltroCodigo kCodigosAgenda[] = {
    {"edPaciente", "dePaciente", "btnBusca_Paciente", TPesquisaCodigo::Paciente, "Paciente", "CADSOCIAL", "NMATRICULA",
     "NOME", "Paciente não encontrado", "edMunicipio"},
    FiltroEspecialidade("edEspec", "deEspec", "btnBusca_Especialidade", "edMunicipio"),
    ComAusente(FiltroProfissional("edMedico", "deMedico", "btnBusca_Profissional", "edMunicipio"), TCodigoAusente::Limpa,
               "Médico não encontrado"),
    {"edMunicipio", "deMunicipio", "", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO",
     "Município não encontrado", "btnImprimir"}};
// Tied to the fourth row above, which has no button name; the constructor wires btnBusca_Municipio
// itself and uses this row for the check after the search.
constexpr const TFiltroCodigo& kMunicipioAgenda = kCodigosAgenda[3];

// Kept apart from kCodigosAgenda because vagas_ handles this edit, which may hold several codes
// instead of one.
constexpr TFiltroCodigo kVagaAgenda = {
    "edTipoVaga", "deTipoVaga",   "btnBusca_TipoVaga", TPesquisaCodigo::Simples,      "Tipo de Vaga",
    "TIPO_VAGA",  "CD_TIPO_VAGA", "DE_TIPO_VAGA",      "Tipo de Vaga não encontrado", "edMunicipio"};

// Rows under a tab sheet are placed within that page, which is why edPaciente, edEspec and
// edMedico can share the bounds 8, 12, 70, 24. meAux stays hidden and is handed to vagas_.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 6, 200, 16}},
    {.Name = "lbHorario", .Parent = "UniPanel2", .Bounds = {404, 6, 124, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 22, 118, 24}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {134, 22, 118, 24}},
    {.Name = "cbDATA", .Parent = "UniPanel2", .Bounds = {256, 22, 142, 24}},
    {.Name = "edHr1", .Parent = "UniPanel2", .Bounds = {404, 22, 60, 24}},
    {.Name = "edHr2", .Parent = "UniPanel2", .Bounds = {468, 22, 60, 24}},
    {.Name = "pgcFiltro", .Parent = "UniPanel2", .Bounds = {12, 54, 516, 96}},
    {.Name = "edPaciente", .Parent = "tsPaciente", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "tsPaciente", .Bounds = {80, 12, 24, 24}},
    {.Name = "dePaciente", .Parent = "tsPaciente", .Bounds = {106, 12, 392, 24}},
    {.Name = "edEspec", .Parent = "tsEspecialidade", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "tsEspecialidade", .Bounds = {80, 12, 24, 24}},
    {.Name = "deEspec", .Parent = "tsEspecialidade", .Bounds = {106, 12, 392, 24}},
    {.Name = "edMedico", .Parent = "tsMedico", .Bounds = {8, 12, 70, 24}},
    {.Name = "btnBusca_Profissional", .Parent = "tsMedico", .Bounds = {80, 12, 24, 24}},
    {.Name = "deMedico", .Parent = "tsMedico", .Bounds = {106, 12, 392, 24}},
    {.Name = "edTipoVaga", .Parent = "tsTipoVaga", .Bounds = {15, 12, 70, 24}},
    {.Name = "btnBusca_TipoVaga", .Parent = "tsTipoVaga", .Bounds = {85, 12, 24, 24}},
    {.Name = "deTipoVaga", .Parent = "tsTipoVaga", .Bounds = {113, 12, 250, 24}},
    {.Name = "chMaisTipo", .Parent = "tsTipoVaga", .Bounds = {392, 6, 120, 20}},
    {.Name = "chAgrupEspec", .Parent = "tsTipoVaga", .Bounds = {392, 32, 120, 20}},
    {.Name = "lbMunicipio", .Parent = "UniPanel2", .Bounds = {12, 156, 200, 16}},
    {.Name = "edMunicipio", .Parent = "UniPanel2", .Bounds = {12, 172, 70, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "UniPanel2", .Bounds = {84, 172, 24, 24}},
    {.Name = "deMunicipio", .Parent = "UniPanel2", .Bounds = {110, 172, 418, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 204, 170, 16}},
    {.Name = "cbOrdem", .Parent = "UniPanel2", .Bounds = {12, 220, 170, 24}},
    {.Name = "lbOpcao", .Parent = "UniPanel2", .Bounds = {188, 204, 170, 16}},
    {.Name = "cbOpcao", .Parent = "UniPanel2", .Bounds = {188, 220, 170, 24}},
    {.Name = "lbFiltro", .Parent = "UniPanel2", .Bounds = {364, 204, 164, 16}},
    {.Name = "cbFiltro", .Parent = "UniPanel2", .Bounds = {364, 220, 164, 24}},
    {.Name = "lbSMS", .Parent = "UniPanel2", .Bounds = {12, 252, 170, 16}},
    {.Name = "cbSMS", .Parent = "UniPanel2", .Bounds = {12, 268, 170, 24}},
    {.Name = "lbSituacao_SMS", .Parent = "UniPanel2", .Bounds = {188, 252, 170, 16}},
    {.Name = "cbSituacao_SMS", .Parent = "UniPanel2", .Bounds = {188, 268, 170, 24}},
    {.Name = "lbUnidades", .Parent = "UniPanel2", .Bounds = {364, 252, 164, 16}},
    {.Name = "cbUnidades", .Parent = "UniPanel2", .Bounds = {364, 268, 164, 24}},
    {.Name = "chMostraObservacao", .Parent = "UniPanel2", .Bounds = {12, 302, 200, 20}},
    {.Name = "meAux", .Parent = "UniPanel2", .Bounds = {0, 0, 10, 10}, .Visible = false},
};

// The join to CADSOCIAL_CADUNI holds the parameter UNIDADE_ATUAL in its ON part, so a patient
// without a record in the current unit keeps the booking and has a null PRONTUARIO_FISICO.
// FICHAATENDIMENTO gives no column; it is joined for the attendance filter of MontaSQL, by unit
// and sheet number together.
constexpr char kSelectAgenda[] =
    "SELECT P.NOME, P.NOME AS LOOKNOME, P.DATANASCIMENTO, P.SEXO, P.NCARTAO, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, "
    "P.CELULAR, P.FONE, P.FONE2, P.EMPRESA_FONE, P.USOMUN, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, "
    "P.FONE AS FONE_RESID, P.FONE2 AS FONE_COMER, P.CELULAR AS FONE_CELULAR, P.CD_MUNICIPIO, MU.MUNICIPIO, "
    "M.NOME AS MEDICO, M.NOME AS LOOKMEDICO, E.ESPECIFICACAO, TV.DE_TIPO_VAGA, CC.USOMUN AS PRONTUARIO_FISICO, "
    "A.FONE AS FONE_AGENDA, A.*, B.DESCRICAO AS BAIRRO, UI.NOME AS USUARIO_INCLUIU, UA.NOME AS USUARIO_ALTEROU, "
    "U.NOMEFANTASIA AS UNIDADE_NOME, U.LOGRADOURO AS UNIDADE_ENDERECO, U.NUMERO AS UNIDADE_NUMERO, "
    "U.COMPLEMENTO AS UNIDADE_COMPLEMENTO, U.BAIRRO AS UNIDADE_BAIRRO, MUU.MUNICIPIO AS UNIDADE_MUNICIPIO, "
    "MUU.UF AS UNIDADE_UF, CAST((A.DATARETORNO - CAST(P.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE "
    "FROM AGENDA A LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = A.NMATRICULA AND CC.CD_UNIDADE = :UNIDADE_ATUAL "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO LEFT JOIN CADMUN MUU ON MUU.CD_MUNICIPIO = U.CD_MUNICIPIO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC LEFT JOIN TIPO_VAGA TV ON TV.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
    "LEFT JOIN USUARIOS UI ON UI.CODIGO = A.CD_USUARIO_INC LEFT JOIN USUARIOS UA ON UA.CODIGO = A.CD_USUARIO_ALT "
    "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = A.CD_UNIDADE AND F.NFICHA = A.NFICHA";

// The delivery states as the SMS gateway writes them, by the combo's items.
constexpr const char* kEntregaSMS[] = {nullptr, "ENVIADO", "ENTREGUE", "NÃO ENTREGÁVEL", "NÃO SUPORTADA", "RECUSADA"};

// Reads one end of the time range. An empty edit gives a null Variant, which the caller takes as
// no limit; text that is not a time throws EConvertError with the typed text instead of being
// ignored.
Variant HoraAgenda(const TEdit& e) {
  const std::string t = TextoFiltro(e);
  if (t.empty()) return Variant();
  TDateTime h = 0;
  if (!TryStrToTime(t, h)) throw EConvertError("Horário inválido: " + t);
  return Variant::FromTime(h);
}

}  // namespace

TfrmRel_Agendamento_Consulta::TfrmRel_Agendamento_Consulta(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Agendamento_Consulta", ".: Relatório de Agendamentos"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe o período para a impressão!", .Invertido = false, .Mantem = true, .FocoInicio = true}),
      escopo_(cbUnidades, {"Todas", "Somente a Atual"}, 1),
      vagas_(*this, kVagaAgenda, chMaisTipo, meAux, "", {85, 15, 70, 15, 40, 345}, true) {
  SetBounds(0, 0, 545, 420);
  // The order of this list fixes the page indexes, from 0 for the patient to 3 for the vacancy
  // type, on which the switches over ActivePageIndex depend.
  for (TTabSheet* t : {&tsPaciente, &tsEspecialidade, &tsMedico, &tsTipoVaga}) t->SetPageControl(&pgcFiltro);
  ApplyLayout(*this, kLayout);
  for (TEdit* h : {&edHr1, &edHr2}) h->SetEditMask("99:99");
  const auto combo = [](TComboBox& c, std::vector<std::string> itens, int i) {
    c.SetStyle(csDropDownList);
    c.SetItems(std::move(itens));
    c.SetItemIndex(i);
  };
  // Starts on the consultation date, item 1; MontaSQL and Tipo test for item 0. The items of these
  // combos are read by position in the methods below, so inserting one shifts the meaning of those
  // after it.
  combo(cbDATA, {"Data Agendamento", "Data da Consulta"}, 1);
  combo(cbOrdem, {"Padrão", "Horário", "Nome", "Matrícula", "Município"}, 0);
  combo(cbOpcao, {"Relação Normal", "Relação de Comprovantes"}, 0);
  combo(cbFiltro, {"Geral", "Compareceram", "Faltaram"}, 0);
  combo(cbSMS, {"Todos", "Enviados", "Não enviados", "Falhou envio"}, 0);
  combo(cbSituacao_SMS, {"Todos", "Enviado", "Entregue", "Não Entregável", "Não Suportada", "Recusada"}, 0);
  combo(cbUnidades, {"Todas", "Somente a Atual"}, 1);
  chMostraObservacao.SetChecked(true);
  LigaFiltrosCodigo(*this, kCodigosAgenda);
  // The search comes first and the check of the code second, so that the check sees the code the
  // search left; the focus then goes to printing, as the row itself asks.
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO, UF", edMunicipio);
    ValidaFiltroCodigo(*this, kMunicipioAgenda);
    btnImprimir.SetFocus();
  };
  btnBusca_Municipio.SetTabStop(false);
  // F3 in a code edit opens its search.
  for (auto [e, b] : {std::pair{&edPaciente, &btnBusca_Paciente}, std::pair{&edEspec, &btnBusca_Especialidade},
                      std::pair{&edMedico, &btnBusca_Profissional}, std::pair{&edMunicipio, &btnBusca_Municipio}})
    PesquisaComF3(*e, *b);
  // Data_agenda holds for the opening that brought it.
  OnClose = [this](TForm&, TCloseAction&) { Data_agenda.clear(); };
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  PreparaRelatorio(repRel3, rel_agendamento_paciente_template());
  PreparaRelatorio(repRel5, rel_agendamento_especialidade_template());
  PreparaRelatorio(repRel2, rel_agendamento_profissional_template());
  PreparaRelatorio(repRel4, rel_agendamento_vaga_template());
  PreparaRelatorio(repRel6, rel_agendamento_vaga_especialidade_template());
  PreparaRelatorio(repRelComprovante, rel_agendamento_comprovante_template());
  LayoutEmMenu();
}

TfrmRel_Agendamento_Consulta::~TfrmRel_Agendamento_Consulta() = default;

std::span<const TModeloRel> TfrmRel_Agendamento_Consulta::Modelos() const { return kModelosAgenda; }

size_t TfrmRel_Agendamento_Consulta::ModeloAtual() const {
  // Receipts win over the tab: with cbOpcao at 1 the answer is 5 whatever page is open, though the
  // page still selects the filter and the order.
  if (cbOpcao.ItemIndex() == 1) return 5;
  switch (pgcFiltro.ActivePageIndex()) {
    case 1: return 1;
    case 2: return 2;
    // The grouping box counts only on its own tab; left ticked while another page is active, it
    // changes nothing.
    case 3: return chAgrupEspec.Checked() ? 4 : 3;
    default: return 0;
  }
}

void TfrmRel_Agendamento_Consulta::AoMostrar() {
  // With another Tag the active page is left alone.
  if (Tag == 0) pgcFiltro.SetActivePage(&tsPaciente);
  TDateTime dia = 0;
  // Data_agenda is tried only for Tag 1. When the Tag differs or the text is no date, the day
  // falls back to today, and either way both ends of the period get the same day.
  if (Tag != 1 || !TryStrToDate(Data_agenda, dia)) dia = Date();
  edData1.SetDate(dia);
  edData2.SetDate(dia);
  edData1.SetFocus();
}

// The blanks around the word are part of the result: they separate it from the specialty name in
// ppFiltro, and Legendas trims them for the title.
std::string TfrmRel_Agendamento_Consulta::Tipo() const {
  return cbDATA.ItemIndex() == 0 ? "   Agendamentos " : "   Consultas ";
}

std::string TfrmRel_Agendamento_Consulta::PeriodoTexto() const {
  return Tipo() + " de: " + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
}

bool TfrmRel_Agendamento_Consulta::Verifica() {
  // The patient list is always in date and time order.
  if (pgcFiltro.ActivePageIndex() == 0) cbOrdem.SetItemIndex(1);
  // Grouping by specialty has one fixed order too, so the combo returns to Padrão; OrdemCliente
  // does not use the combo's choice in either case.
  if (pgcFiltro.ActivePageIndex() == 3 && chAgrupEspec.Checked()) cbOrdem.SetItemIndex(0);
  return true;
}

bool TfrmRel_Agendamento_Consulta::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // A value for the join in the select, not a condition, so it is needed even when all units are
  // listed.
  c.Valor("UNIDADE_ATUAL", Variant(UnidadeAtualSessao()));
  escopo_.Aplica(c, {"A.CD_UNIDADE"});
  // With the units taken together, this still drops bookings whose unit is null or zero.
  if (escopo_.Consolidado()) c.Texto("A.CD_UNIDADE > 0");
  periodo_.Aplica(c, {cbDATA.ItemIndex() == 0 ? "A.DATAAGEND" : "A.DATARETORNO"});
  if (const Variant h = HoraAgenda(edHr1); !h.IsNull()) c.MaiorIgual({"A.HORA"}, h);
  if (const Variant h = HoraAgenda(edHr2); !h.IsNull()) c.MenorIgual({"A.HORA"}, h);
  // Only the active tab's code counts.
  switch (pgcFiltro.ActivePageIndex()) {
    case 0:
      if (const std::string t = TextoFiltro(edPaciente); !t.empty()) {
        int64_t n = 0;
        if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
        c.Igual({"A.NMATRICULA"}, Variant(n));
      }
      break;
    case 1:
      if (const std::string t = TextoFiltro(edEspec); !t.empty()) c.Igual({"A.CD_ESPEC"}, Variant(t));
      break;
    case 2:
      if (const std::string t = TextoFiltro(edMedico); !t.empty()) c.Igual({"A.CD_MEDICO"}, Variant(t));
      break;
    case 3:
      if (const std::string t = TextoFiltro(edTipoVaga); !t.empty()) {
        // The edit can hold one code or several. A single one becomes an equality and a longer
        // list an Em condition; an unreadable piece throws, with that piece in the message.
        TListaCodigos l;
        if (!l.LeNumeros(t)) throw EConvertError("Código inválido: " + l.Invalido());
        if (l.Valores().size() == 1) c.Igual({"A.CD_TIPO_VAGA"}, l.Valores().front());
        else c.Em({"A.CD_TIPO_VAGA"}, l);
      }
      break;
    default: break;
  }
  // A booking whose sheet carries an absence reason was missed.
  if (cbFiltro.ItemIndex() == 1) c.Texto("(A.FLG_REALIZOU = 'S') AND (F.CD_MOTIVO_FALTA IS NULL)");
  else if (cbFiltro.ItemIndex() == 2) c.Texto("(A.FLG_REALIZOU = 'N') OR (F.CD_MOTIVO_FALTA IS NOT NULL)");
  // A null FLG_SMS means no message was sent and 'N' one that failed; item 0 and an index of -1
  // add nothing.
  switch (cbSMS.ItemIndex()) {
    case 1: c.Texto("A.FLG_SMS = 'S'"); break;
    case 2: c.Texto("A.FLG_SMS IS NULL"); break;
    case 3: c.Texto("A.FLG_SMS = 'N'"); break;
    default: break;
  }
  // Starting above 0 matters, since the first entry of kEntregaSMS is a null pointer and a
  // std::string cannot be made from it. Item 3 gives NÃO ENTREGÁVEL.
  if (const int i = cbSituacao_SMS.ItemIndex(); i > 0 && i < static_cast<int>(std::size(kEntregaSMS)))
    c.Igual({"A.ENTREGA_SMS"}, Variant(std::string(kEntregaSMS[i])));
  // Outside the switch, so the municipality narrows the list on every tab; it is the patient's,
  // not the unit's.
  if (const std::string t = TextoFiltro(edMunicipio); !t.empty()) c.Igual({"P.CD_MUNICIPIO"}, Variant(t));
  // No ORDER BY is added here: the sorting comes from OrdemCliente, on the fields of the result.
  sql = std::string(kSelectAgenda) + c.Where();
  return true;
}

// Returns the sort fields separated by semicolons, by active tab and then by cbOrdem. On the
// specialty, professional and vacancy tabs the list starts with the grouping fields, which keeps
// the rows of a group together whatever order is chosen inside it.
std::string TfrmRel_Agendamento_Consulta::OrdemCliente() const {
  const int o = cbOrdem.ItemIndex();
  switch (pgcFiltro.ActivePageIndex()) {
    case 0: return "DATARETORNO;HORA";
    case 1: {
      // CD_ESPEC after the name parts two specialties that share a description. Item 2, Nome,
      // gives ESPECIFICACAO, CD_ESPEC, NOME, DATARETORNO, HORA: patients alphabetically within a
      // specialty, then by date and time.
      constexpr const char* k[] = {"ESPECIFICACAO;CD_ESPEC;DATARETORNO;HORA;NOME", "ESPECIFICACAO;CD_ESPEC;DATARETORNO;HORA",
                                   "ESPECIFICACAO;CD_ESPEC;NOME;DATARETORNO;HORA",
                                   "ESPECIFICACAO;CD_ESPEC;NMATRICULA;DATARETORNO;HORA",
                                   "ESPECIFICACAO;CD_ESPEC;MUNICIPIO;DATARETORNO;HORA"};
      // An index outside the five entries, -1 included, means the default order.
      return k[o >= 0 && o < 5 ? o : 0];
    }
    case 2: {
      // Padrão and Horário coincide here, unlike on the specialty tab, where Padrão also sorts by
      // name at the end.
      constexpr const char* k[] = {"MEDICO;CD_MEDICO;DATARETORNO;HORA", "MEDICO;CD_MEDICO;DATARETORNO;HORA",
                                   "MEDICO;CD_MEDICO;NOME;DATARETORNO;HORA", "MEDICO;CD_MEDICO;NMATRICULA;DATARETORNO;HORA",
                                   "MEDICO;CD_MEDICO;MUNICIPIO;DATARETORNO;HORA;NOME"};
      return k[o >= 0 && o < 5 ? o : 0];
    }
    default: {
      // Returned before the table is reached, so cbOrdem has no say while grouping is on.
      if (chAgrupEspec.Checked()) return "DATARETORNO;CD_TIPO_VAGA;ESPECIFICACAO;CD_ESPEC;HORA";
      // The date repeated after the chosen column is as the orders were kept.
      constexpr const char* k[] = {"DATARETORNO;CD_TIPO_VAGA;HORA", "DATARETORNO;CD_TIPO_VAGA;DATARETORNO;HORA",
                                   "DATARETORNO;CD_TIPO_VAGA;NOME;DATARETORNO;HORA",
                                   "DATARETORNO;CD_TIPO_VAGA;NMATRICULA;DATARETORNO;HORA",
                                   "DATARETORNO;CD_TIPO_VAGA;MUNICIPIO;DATARETORNO;HORA"};
      return k[o >= 0 && o < 5 ? o : 0];
    }
  }
}

void TfrmRel_Agendamento_Consulta::AoVazio() { cdsRel.Close(); }

void TfrmRel_Agendamento_Consulta::Legendas(TReport& rep) {
  const auto texto = [&rep](const char* item, const std::string& t) {
    if (report::Item* i = rep.GetTemplate().FindItem(item)) i->text = t;
  };
  const std::string municipio =
      TextoFiltro(edMunicipio).empty() ? std::string() : "Apenas Município de " + deMunicipio.Text();
  texto("ppMunicipio", municipio);
  // Set both ways at each call, so ticking the box again brings the item back.
  if (report::Item* obs = rep.GetTemplate().FindItem("ppOBS")) obs->visible = chMostraObservacao.Checked();
  switch (ModeloAtual()) {
    case 1:
      texto("ppTitulo", "Relação de " + Trim(Tipo()) + " por Especialidade");
      texto("ppFiltro", TextoFiltro(edEspec) + "-" + deEspec.Text() + PeriodoTexto());
      break;
    case 2:
    case 3:
    case 4: texto("ppPeriodo", PeriodoTexto()); break;
    case 0:
      // Nothing prints for the patient tab without a patient; the query ran all the same.
      if (TextoFiltro(edPaciente).empty()) {
        Mensagem("Digite a matrícula do Paciente!", 2);
        edPaciente.SetFocus();
        // EAbort ends the print without an error text of its own, the message having been shown
        // above. Receipts are model 5 even on the patient tab, so they do not come through here.
        throw EAbort();
      }
      break;
    default: break;
  }
}

}  // namespace vel
