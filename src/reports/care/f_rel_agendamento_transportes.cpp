/*
 * Prints the transport bookings of a period in one of eight reports, picked by the criterion in
 * cbFiltro and, for the driver, by chAgrupar. Verifica demands the criterion's code, MontaSQL
 * builds the statement, OrdemCliente names the in-memory order, Passes fills the computed columns
 * and Legendas writes the captions. All eight pipelines read the one data set cdsRel, so the
 * columns ContaPessoas writes are there for whichever report is printed. ModeloAtual gives the
 * position shared by the report table, the order table and the constructor's lists, which
 * therefore have to keep the same sequence.
 */
#include "reports/care/f_rel_agendamento_transportes.h"

#include <unordered_map>
#include <unordered_set>

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_transp_data_agendamento_template.h"
#include "rel_transp_data_saida_template.h"
#include "rel_transp_destino_template.h"
#include "rel_transp_motorista_agrupado_template.h"
#include "rel_transp_motorista_template.h"
#include "rel_transp_paciente_template.h"
#include "rel_transp_resumo_template.h"
#include "rel_transp_veiculo_template.h"

namespace vel {

TfrmRel_Agendamento_Transportes& frmRel_Agendamento_Transportes() {
  return SessionInstance<TfrmRel_Agendamento_Transportes>();
}

namespace {

// By ModeloAtual: the criteria of cbFiltro, the driver's grouped by municipality
// beside the driver's.
enum : size_t { kPaciente, kDestino, kMotorista, kMotoristaAgrupado, kVeiculo, kDataAgendamento, kDataSaida, kResumo };

// Indexed by the enum above, not by the numbers in the report names: ppReport6 stands at kVeiculo,
// before ppReport4 and ppReport5. A new entry needs its enum value, its row in kOrdens and its
// places in the constructor's two lists at the same position.
constexpr TModeloRel kModelosTransportes[] = {
    {"Paciente", "ppReport1", "RAGETPAC", "age_transp_filtro_paciente", "Relatório de Transporte - Paciente",
     "Modelos por Paciente"},
    {"Destino", "ppReport2", "RAGETDES", "age_transp_filtro_destino", "Relatório de Transporte - Destino",
     "Modelos por Destino"},
    {"Motorista", "ppReport3", "RAGETMOT", "age_transp_filtro_motorista", "Relatório de Transporte - Motorista",
     "Modelos por Motorista"},
    {"Motorista", "repMotorista", "RAGETMAG", "age_transp_filtro_motorista", "Relatório de Transporte - Motorista Agrupado",
     "Modelos por Motorista Agrupado"},
    {"Veículo", "ppReport6", "RAGETDTS", "age_transp_filtro_veiculo", "Relatório de Transporte - Veículo",
     "Modelos por Veículo"},
    {"Data Agendamento", "ppReport4", "RAGETVEI", "age_transp_data_ag", "Relatório de Transporte - Data de Agendamento",
     "Modelos por Data de Agendamento"},
    {"Data Saída", "ppReport5", "RAGETDTA", "age_transp_data_saida", "Relatório de Transporte - Data de Saída",
     "Modelos por Data de Saída"},
    {"Resumo", "ppReport7", "RAGETRES", "age_transp_resumo", "Relatório de Transporte - Resumo", "Modelos por Resumo"}};

// The in-memory order of each; the booking last, so that a booking's rows stay
// together under its group whatever order the statement gave.
constexpr const char* kOrdens[] = {"DATASAIDA;HORASAIDA;DESTINO;CD_AGENDATRANSP",
                                   "DATASAIDA;HORASAIDA;CD_VEICULO;CD_FUNC;CD_AGENDATRANSP",
                                   "DATASAIDA;HORASAIDA;DESTINO;CD_VEICULO;CD_AGENDATRANSP",
                                   "MUNICIPIO_DESTINO;DESTINO;DATASAIDA;HORASAIDA;DATA;HORA;CD_AGENDATRANSP",
                                   "DATASAIDA;HORASAIDA;DESTINO;CD_FUNC;CD_AGENDATRANSP",
                                   "DATAAGEND;DESTINO;CD_VEICULO;CD_FUNC;CD_AGENDATRANSP",
                                   "DATASAIDA;HORASAIDA;DESTINO;CD_VEICULO;CD_FUNC;CD_AGENDATRANSP",
                                   "MUNICIPIO;LUGAR;MOTORISTA"};

// The constructor picks entries by position: 1 is the municipality and 4 the vehicle. These two
// name no search button because their buttons get their own OnClick there. Inserting an entry
// before them means changing those indexes.
constexpr TFiltroCodigo kCodigosTransportes[] = {
    FiltroPaciente("edNMATRICULA", "edNOME_PACIENTE", "btnBusca_Paciente"),
    {"edCD_MUNICIPIO", "edNOME_MUNICIPIO", "", TPesquisaCodigo::Simples, "Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO",
     "Município não encontrado", "btnImprimir"},
    {"edCD_DESTINO", "edNOME_DESTINO", "btnBusca_Destino", TPesquisaCodigo::Simples, "Local", "TELEFONES_UTEIS", "CONT",
     "LUGAR", "Destino não encontrado", "btnImprimir"},
    {"edCD_MOTORISTA", "edNOME_MOTORISTA", "btnBusca_Motorista", TPesquisaCodigo::Simples, "Motoristas", "CADFUNC",
     "CD_FUNC", "NOME", "Motorista não encontrado", "btnImprimir"},
    {"edCD_VEICULO", "edDESC_VEICULO", "", TPesquisaCodigo::Simples, "Veículo", "VEIC", "CD_VEICULO", "DESCRICAO",
     "Veículo não encontrado", "btnImprimir"}};

// The four criterion panels share the bounds {12, 100, 468, 100}, so they lie on top of one
// another and cbFiltroChange must leave at most one visible. Controls with a panel as .Parent are
// placed relative to that panel.
constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 8, 120, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {12, 24, 118, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {134, 28, 12, 16}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {148, 24, 118, 24}},
    {.Name = "lbHora", .Parent = "UniPanel2", .Bounds = {276, 8, 80, 16}},
    {.Name = "edHora", .Parent = "UniPanel2", .Bounds = {276, 24, 80, 24}},
    {.Name = "lbFiltro", .Parent = "UniPanel2", .Bounds = {12, 54, 150, 16}},
    {.Name = "cbFiltro", .Parent = "UniPanel2", .Bounds = {12, 70, 170, 24}},
    {.Name = "lbCompareceu", .Parent = "UniPanel2", .Bounds = {190, 54, 250, 16}},
    {.Name = "cbCompareceu", .Parent = "UniPanel2", .Bounds = {190, 70, 290, 24}},
    {.Name = "pnPaciente", .Parent = "UniPanel2", .Bounds = {12, 100, 468, 100}},
    {.Name = "lbPaciente", .Parent = "pnPaciente", .Bounds = {8, 6, 200, 16}},
    {.Name = "edNMATRICULA", .Parent = "pnPaciente", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnBusca_Paciente", .Parent = "pnPaciente", .Bounds = {90, 22, 24, 24}},
    {.Name = "edNOME_PACIENTE", .Parent = "pnPaciente", .Bounds = {116, 22, 344, 24}},
    {.Name = "pnDestino", .Parent = "UniPanel2", .Bounds = {12, 100, 468, 100}},
    {.Name = "lbMunicipio", .Parent = "pnDestino", .Bounds = {8, 6, 200, 16}},
    {.Name = "edCD_MUNICIPIO", .Parent = "pnDestino", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnBusca_Municipio", .Parent = "pnDestino", .Bounds = {90, 22, 24, 24}},
    {.Name = "edNOME_MUNICIPIO", .Parent = "pnDestino", .Bounds = {116, 22, 344, 24}},
    {.Name = "lbDestino", .Parent = "pnDestino", .Bounds = {8, 50, 200, 16}},
    {.Name = "edCD_DESTINO", .Parent = "pnDestino", .Bounds = {8, 66, 80, 24}},
    {.Name = "btnBusca_Destino", .Parent = "pnDestino", .Bounds = {90, 66, 24, 24}},
    {.Name = "edNOME_DESTINO", .Parent = "pnDestino", .Bounds = {116, 66, 344, 24}},
    {.Name = "pnMotorista", .Parent = "UniPanel2", .Bounds = {12, 100, 468, 100}},
    {.Name = "lbMotorista", .Parent = "pnMotorista", .Bounds = {8, 6, 200, 16}},
    {.Name = "edCD_MOTORISTA", .Parent = "pnMotorista", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnBusca_Motorista", .Parent = "pnMotorista", .Bounds = {90, 22, 24, 24}},
    {.Name = "edNOME_MOTORISTA", .Parent = "pnMotorista", .Bounds = {116, 22, 344, 24}},
    {.Name = "chAgrupar", .Parent = "pnMotorista", .Bounds = {8, 54, 250, 20}},
    {.Name = "pnVeiculo", .Parent = "UniPanel2", .Bounds = {12, 100, 468, 100}},
    {.Name = "lbVeiculo", .Parent = "pnVeiculo", .Bounds = {8, 6, 200, 16}},
    {.Name = "edCD_VEICULO", .Parent = "pnVeiculo", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnBusca_Veiculo", .Parent = "pnVeiculo", .Bounds = {90, 22, 24, 24}},
    {.Name = "edDESC_VEICULO", .Parent = "pnVeiculo", .Bounds = {116, 22, 344, 24}},
    {.Name = "lbObservacao", .Parent = "UniPanel2", .Bounds = {12, 206, 300, 16}},
    {.Name = "mmOBSERVACAO", .Parent = "UniPanel2", .Bounds = {12, 222, 468, 60}},
    {.Name = "cbEndereco", .Parent = "UniPanel2", .Bounds = {12, 288, 300, 20}},
};

// The booking's own columns but its observation, blanked when it asks to be hidden.
constexpr char kSelectTransportes[] =
    "SELECT A.FONE AS FONE_AGENDA, CASE WHEN A.FLG_OCULTAR_OBS = 'S' THEN '' ELSE A.OBSERVACAO END AS OBSERVACAO, "
    "A.CD_AGENDATRANSP, A.NMATRICULA, A.CD_UNIDADE, A.DATAAGEND, A.DATA, A.HORA, A.DATASAIDA, A.HORASAIDA, A.DESTINO, "
    "A.CD_AGENDATRANSP_TIPO, A.FLG_TIPO_CONSULTA, A.CD_ESPEC, A.FLG_OCULTAR_OBS, A.FLG_CADEIRANTE, A.FLG_MACA, "
    "A.FLG_OXIGENIO, A.FLG_OUTRO, A.FLG_IDA, A.FLG_VOLTA, A.ONDE_BUSCAR, A.BUSCAR, A.ACOMPANHANTE, A.FONE, "
    "A.FLG_REALIZOU, A.CD_VEICULO, A.CD_FUNC, A.CD_VIAGEM, A.CD_USUARIO, A.CD_AGRUP, A.ID_GUIA_ENCA, "
    "P.NOME AS PACIENTE, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, B.DESCRICAO AS BAIRRO, P.CELULAR AS CELULAR_PACIENTE, "
    "P.FONE AS FONE_PACIENTE, P.FONE2 AS FONE2_PACIENTE, F.NOME AS MOTORISTA, V.DESCRICAO AS VEICULO, V.PLACA, D.LUGAR, "
    "D.ENDERECO AS ENDERECO_DESTINO, D.NUMERO AS NUMERO_DESTINO, D.BAIRRO AS BAIRRO_DESTINO, "
    "CAST(NULL AS INTEGER) AS TOTPESSOAS, CAST(NULL AS INTEGER) AS TOTPACIENTES, CAST(NULL AS INTEGER) AS TOTACOMP, "
    "CAST(NULL AS VARCHAR(250)) AS ENDERECO_COMPLETO, E.ESPECIFICACAO, P.NCARTAO, AC.CD_TRANSACOMP, "
    "AC.NMATRICULA_ACOMP, AC.NM_ACOMPANHANTE, AC.DS_PARENTESCO, P.RG, P.CPF, D.CD_MUNICIPIO AS IBGE_DESTINO, "
    "MD.MUNICIPIO AS MUNICIPIO_DESTINO, P.CEP, M.MUNICIPIO, TP.DE_AGENDATRANSP_TIPO, U.NOME AS USUARIO "
    "FROM AGENDATRANSP A LEFT JOIN AGENDATRANSP_TIPO TP ON TP.CD_AGENDATRANSP_TIPO = A.CD_AGENDATRANSP_TIPO "
    "LEFT JOIN TRANSACOMP AC ON AC.CD_AGENDATRANSP = A.CD_AGENDATRANSP "
    "INNER JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA INNER JOIN CADFUNC F ON F.CD_FUNC = A.CD_FUNC "
    "INNER JOIN VEIC V ON V.CD_VEICULO = A.CD_VEICULO INNER JOIN TELEFONES_UTEIS D ON D.CONT = A.DESTINO "
    "LEFT JOIN CADMUN MD ON MD.CD_MUNICIPIO = D.CD_MUNICIPIO LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
    "LEFT JOIN USUARIOS U ON U.CODIGO = A.CD_USUARIO";

// Trips per municipality, destination and driver: a booking without driver or
// vehicle counts too.
constexpr char kSelectResumo[] =
    "SELECT COALESCE(M.MUNICIPIO,'NÃO INFORMADO') AS MUNICIPIO, T.LUGAR, F.NOME AS MOTORISTA, COUNT(*) AS TOTAL "
    "FROM AGENDATRANSP A LEFT JOIN TELEFONES_UTEIS T ON T.CONT = A.DESTINO "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = T.CD_MUNICIPIO LEFT JOIN CADFUNC F ON F.CD_FUNC = A.CD_FUNC";

// Gives a null field as an empty text, so that the address can be put together without testing
// each part.
std::string TextoTransp(const TField& f) { return f.IsNull() ? std::string() : f.AsString(); }

// "Informe ...": the message, the focus on the edit.
bool Exige(TEdit& e, const char* mensagem) {
  // True when the edit has text; otherwise the message is shown first and the edit then gets the
  // focus, so that the user can type the missing code at once.
  if (!TextoFiltro(e).empty()) return true;
  Mensagem(mensagem, 2);
  e.SetFocus();
  return false;
}

}  // namespace

TfrmRel_Agendamento_Transportes::TfrmRel_Agendamento_Transportes(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Agendamento_Transportes", ".: Relatórios de Transportes"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe o período para o relatório!", .Invertido = false, .Mantem = true, .FocoInicio = true}) {
  SetBounds(0, 0, 500, 400);
  ApplyLayout(*this, kLayout);
  edHora.SetEditMask("99:99:99");
  cbFiltro.SetStyle(csDropDownList);
  // The positions 0 to 6 are what ModeloAtual, cbFiltroChange, Verifica, LayoutDoMenu and MontaSQL
  // test, so reordering or inserting an item means changing all of them. They are not the model
  // numbers: "Veículo" is item 3 here but model 4, since the driver takes two models.
  cbFiltro.SetItems({"Paciente", "Destino", "Motorista", "Veículo", "Data Agendamento", "Data Saída", "Resumo"});
  cbFiltro.SetItemIndex(0);
  cbCompareceu.SetStyle(csDropDownList);
  cbCompareceu.SetItems(
      {"Todos os Pacientes Agendados", "Somente Pacientes que Compareceram", "Somente Pacientes Faltosos"});
  cbCompareceu.SetItemIndex(0);
  cbEndereco.SetChecked(true);
  cbFiltro.OnChange = [this](TComponent&) { cbFiltroChange(); };
  cbCompareceu.OnChange = [this](TComponent&) { cbFiltroChange(); };
  LigaFiltrosCodigo(*this, kCodigosTransportes);
  btnBusca_Municipio.SetTabStop(false);
  // The search lists the UF beside the name, and the chosen code is then validated through the
  // same entry that LigaFiltrosCodigo got for the typed code.
  btnBusca_Municipio.OnClick = [this](TComponent&) {
    PesquisaEdit("Município", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO,UF", edCD_MUNICIPIO);
    ValidaFiltroCodigo(*this, kCodigosTransportes[1]);
  };
  btnBusca_Veiculo.SetTabStop(false);
  // Vehicles are chosen on their own search screen instead of the simple search. Anything but mrOk
  // leaves the edits untouched; a choice fills code and description, is validated like a typed
  // code and moves the focus on to the print button.
  btnBusca_Veiculo.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0}, "Pesquisa de Veículos");
    if (r.ModalResult != mrOk) return;
    edCD_VEICULO.SetText(r.Valor("CD_VEICULO").AsString());
    edDESC_VEICULO.SetText(r.Valor("DESCRICAO").AsString());
    ValidaFiltroCodigo(*this, kCodigosTransportes[4]);
    btnImprimir.SetFocus();
  };
  Periodo = &periodo_;
  Escopo = &escopo_;
  LayoutComDados = true;
  // Each report is paired with its pipeline here and, by position, with its template in the next
  // list, both in the order of the enum. A swap in one list alone would prepare a report with
  // another criterion's template.
  const std::pair<TReport*, report::DataSetPipeline*> reps[] = {{&ppReport1, &ppDBPipeline1}, {&ppReport2, &ppDBPipeline2},
                                                                {&ppReport3, &ppDBPipeline3}, {&repMotorista, &ppMotorista},
                                                                {&ppReport6, &ppDBPipeline6}, {&ppReport4, &ppDBPipeline4},
                                                                {&ppReport5, &ppDBPipeline5}, {&ppReport7, &ppDBPipeline7}};
  const std::string_view modelos[] = {rel_transp_paciente_template(),   rel_transp_destino_template(),
                                      rel_transp_motorista_template(),  rel_transp_motorista_agrupado_template(),
                                      rel_transp_veiculo_template(),    rel_transp_data_agendamento_template(),
                                      rel_transp_data_saida_template(), rel_transp_resumo_template()};
  for (size_t i = 0; i < std::size(reps); ++i) {
    PreparaRelatorio(*reps[i].first, modelos[i]);
    reps[i].first->AddPipeline(*reps[i].second);
  }
  LayoutEmMenu();
  // The index is captured by value, so each menu entry keeps its own model number after the loop
  // has ended.
  for (size_t i = 0; i < btnLayoutMenu.Items().size(); ++i)
    btnLayoutMenu.Items()[i].OnClick = [this, i](TComponent&) { LayoutDoMenu(i); };
  // The first item was selected before OnChange was attached, so the panels are brought in line
  // with it here.
  cbFiltroChange();
}

TfrmRel_Agendamento_Transportes::~TfrmRel_Agendamento_Transportes() = default;

std::span<const TModeloRel> TfrmRel_Agendamento_Transportes::Modelos() const { return kModelosTransportes; }

// Only the driver has two models: item 2 gives 2, or 3 with chAgrupar checked, and the items after
// it are one behind their models. The default covers item 0 and also a combo with nothing selected
// (-1).
size_t TfrmRel_Agendamento_Transportes::ModeloAtual() const {
  switch (cbFiltro.ItemIndex()) {
    case 1: return kDestino;
    case 2: return chAgrupar.Checked() ? kMotoristaAgrupado : kMotorista;
    case 3: return kVeiculo;
    case 4: return kDataAgendamento;
    case 5: return kDataSaida;
    case 6: return kResumo;
    default: return kPaciente;
  }
}

// The two date criteria and the summary (4 to 6) have no code to ask for, so all four panels are
// hidden for them.
void TfrmRel_Agendamento_Transportes::cbFiltroChange() {
  const int i = cbFiltro.ItemIndex();
  pnPaciente.SetVisible(i == 0);
  pnDestino.SetVisible(i == 1);
  pnMotorista.SetVisible(i == 2);
  pnVeiculo.SetVisible(i == 3);
}

void TfrmRel_Agendamento_Transportes::AoMostrar() {
  // The month so far, whatever a caller wrote; its unit stays.
  const DateParts d = DecodeDate(Date());
  // Shown on 17 March, the form proposes 1 to 17 March; on the first of a month both dates are the
  // same day. The criterion goes back to the patient and the time is emptied, while the typed
  // codes and cbCompareceu are not touched here.
  edData1.SetDate(EncodeDate(d.year, d.month, 1));
  edData2.SetDate(Date());
  cbFiltro.SetItemIndex(0);
  cbFiltroChange();
  edHora.SetText("");
  edData1.SetFocus();
}

// Only the criteria with a code are checked here; the dates and the summary pass without one.
// MontaSQL counts on this check for the patient, since an empty matrícula would not convert to a
// number.
bool TfrmRel_Agendamento_Transportes::Verifica() {
  switch (cbFiltro.ItemIndex()) {
    case 0: return Exige(edNMATRICULA, "Informe a matrícula do paciente!");
    case 1:
      // Either of the two codes is enough. With both empty the message names both, and the focus
      // goes to the municipality.
      if (!TextoFiltro(edCD_MUNICIPIO).empty() || !TextoFiltro(edCD_DESTINO).empty()) return true;
      return Exige(edCD_MUNICIPIO, "Informe o município ou o destino a pesquisar");
    case 2: return Exige(edCD_MOTORISTA, "Informe o código do motorista");
    case 3: return Exige(edCD_VEICULO, "Informe o código do veículo");
    default: return true;
  }
}

void TfrmRel_Agendamento_Transportes::LayoutDoMenu(size_t modelo) {
  // The rows are prepared with the criterion chosen now, its code "0": only the
  // columns come to the manager.
  TEdit* codigos[] = {&edNMATRICULA, &edCD_DESTINO, &edCD_MOTORISTA, &edCD_VEICULO};
  // The bounds test keeps the array from being read with -1 or with the criteria 4 to 6. For the
  // destination it is edCD_DESTINO that gets the "0", which is enough for Verifica even with the
  // municipality empty.
  if (const int i = cbFiltro.ItemIndex(); i >= 0 && i < 4) codigos[i]->SetText("0");
  AbreLayout(modelo);
}

bool TfrmRel_Agendamento_Transportes::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // Turns a code into a number bound as a parameter. A text that is not a whole number in range
  // raises EConvertError instead of reaching the statement.
  const auto inteiro = [](const std::string& t) {
    int64_t n = 0;
    if (!InteiroNaFaixa(t, n)) throw EConvertError("Código inválido: " + t);
    return Variant(n);
  };
  const int criterio = cbFiltro.ItemIndex();
  // From 1 to 31 March this gives DATAAGEND >= 1 March and < 1 April, so a booking made on 31
  // March at 15:00 is still in. The other criteria, the summary among them, go by the departure
  // date.
  if (criterio == 4) {
    // The booking's date holds its time: up to the day after the last, not included.
    c.Expressao({"A.DATAAGEND"}, "{} >= ? AND {} < ?",
                {Variant::FromDate(DateOf(edData1.Date())), Variant::FromDate(DateOf(edData2.Date()) + 1)});
  } else {
    periodo_.Aplica(c, {"A.DATASAIDA"});
  }
  escopo_.Aplica(c, {"A.CD_UNIDADE"});
  // The caller's unit comes on top of the scope's own condition and does not replace it. A text of
  // blanks counts as no unit.
  if (const std::string u = Trim(pCdUnidade); !u.empty()) c.Igual({"A.CD_UNIDADE"}, inteiro(u));
  // The time is an exact match on the departure time, not a lower limit. A text that is no time
  // raises an error, so that a mistyped hour is not silently left out of the filter.
  if (const std::string h = TextoFiltro(edHora); !h.empty()) {
    TDateTime t = 0;
    if (!TryStrToTime(h, t)) throw EConvertError("Horário inválido: " + h);
    c.Igual({"A.HORASAIDA"}, Variant::FromTime(t));
  }
  // A booking nobody marked counts as attended.
  if (cbCompareceu.ItemIndex() == 1) c.Texto("COALESCE(A.FLG_REALIZOU, 'S') = 'S'");
  else if (cbCompareceu.ItemIndex() == 2) c.Texto("A.FLG_REALIZOU = 'N'");
  // The summary leaves before the criterion conditions because its statement has no alias D. GROUP
  // BY and ORDER BY go by position, so the first three columns of kSelectResumo must stay
  // municipality, place and driver, with the count after them.
  if (criterio == 6) {
    sql = std::string(kSelectResumo) + c.Where() + " GROUP BY 1,2,3 ORDER BY 1,2,3 ";
    return true;
  }
  c.Texto("A.CD_AGENDATRANSP IS NOT NULL");
  switch (criterio) {
    case 0: c.Igual({"A.NMATRICULA"}, inteiro(TextoFiltro(edNMATRICULA))); break;
    case 1:
      // With both codes filled both conditions apply: the one destination, and only if it lies in
      // that municipality. The municipality is bound as text, the destination as a number.
      if (const std::string m = TextoFiltro(edCD_MUNICIPIO); !m.empty()) c.Igual({"D.CD_MUNICIPIO"}, Variant(m));
      if (const std::string d = TextoFiltro(edCD_DESTINO); !d.empty()) c.Igual({"A.DESTINO"}, inteiro(d));
      break;
    case 2: c.Igual({"A.CD_FUNC"}, Variant(TextoFiltro(edCD_MOTORISTA))); break;
    case 3: c.Igual({"A.CD_VEICULO"}, Variant(TextoFiltro(edCD_VEICULO))); break;
    default: break;
  }
  // The companions' LEFT JOIN gives one row per companion, so a booking with three companions
  // comes as three rows, and one without any still comes once. The inner joins to patient, driver,
  // vehicle and destination leave out a booking that lacks one of them.
  sql = std::string(kSelectTransportes) + c.Where();
  if (criterio == 4) sql += " ORDER BY A.DATAAGEND";
  else if (criterio == 5) sql += " ORDER BY A.DATASAIDA";
  return true;
}

// The columns named must be in the statement of that model: the summary has only MUNICIPIO, LUGAR
// and MOTORISTA to sort by.
std::string TfrmRel_Agendamento_Transportes::OrdemCliente() const { return kOrdens[ModeloAtual()]; }

void TfrmRel_Agendamento_Transportes::ContaPessoas() {
  // Works in two passes: the first counts in the order shown and keeps the result by row key, the
  // second writes it with the index off. Without an open data set there is nothing to count.
  if (!cdsRel.Active()) return;
  TField& agenda = cdsRel.FieldByName("CD_AGENDATRANSP");
  TField& companheiro = cdsRel.FieldByName("CD_TRANSACOMP");
  TField& acompanhante = cdsRel.FieldByName("NM_ACOMPANHANTE");
  // A row is its booking and companion (none: -1).
  const auto chave = [&] {
    // The booking fills the upper 32 bits and the companion the lower: booking 5 with companion 7
    // gives 5 * 2^32 + 7. The cast to uint32_t matters for the -1, which would otherwise be
    // widened to 64 one bits and give every booking without a companion the same key.
    return (static_cast<int64_t>(agenda.AsInteger()) << 32) |
           static_cast<uint32_t>(companheiro.IsNull() ? -1 : companheiro.AsInteger());
  };
  // The patient rides once per booking: counted on the first of its rows met in the
  // order shown, whatever that order; the companions one each.
  struct Conta {
    int pessoas, pacientes, acomp;
  };
  std::unordered_map<int64_t, Conta> contas;
  contas.reserve(static_cast<size_t>(cdsRel.RecordCount()));
  std::unordered_set<int> contadas;
  // This pass must run before the index is dropped below, because which row of a booking comes
  // first depends on the order in force.
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    // insert reports true only the first time a booking number is met.
    const bool primeira = contadas.insert(agenda.AsInteger()).second;
    const bool comAcomp = !acompanhante.IsNull() && !Trim(acompanhante.AsString()).empty();
    // A booking with two named companions gives {2, 1, 1} on its first row and {1, 0, 1} on the
    // second, which sum to 3 persons, 1 patient and 2 companions. A row without a companion's name
    // is the patient alone, {1, 1, 0}.
    contas[chave()] = comAcomp ? Conta{primeira ? 2 : 1, primeira ? 1 : 0, 1} : Conta{1, 1, 0};
  }
  // Written in the statement's order (a post under an index may move the rows), with no
  // change log: the rows are the print's, never saved.
  const std::string ordem = cdsRel.IndexFieldNames();
  const bool registra = cdsRel.LogChanges;
  cdsRel.LogChanges = false;
  cdsRel.SetIndexFieldNames({});
  TField& pessoas = cdsRel.FieldByName("TOTPESSOAS");
  TField& pacientes = cdsRel.FieldByName("TOTPACIENTES");
  TField& acomp = cdsRel.FieldByName("TOTACOMP");
  TField& endereco = cdsRel.FieldByName("ENDERECO_COMPLETO");
  TField& rua = cdsRel.FieldByName("ENDERECO");
  TField& numero = cdsRel.FieldByName("NUMERO");
  TField& complemento = cdsRel.FieldByName("COMPLEMENTO");
  TField& bairro = cdsRel.FieldByName("BAIRRO");
  TField& buscar = cdsRel.FieldByName("BUSCAR");
  TField& ondeBuscar = cdsRel.FieldByName("ONDE_BUSCAR");
  const bool comEndereco = cbEndereco.Checked();
  for (cdsRel.First(); !cdsRel.Eof(); cdsRel.Next()) {
    // The rows come in another order than in the first pass, so the counts are found by key and
    // not by position.
    const Conta& k = contas[chave()];
    std::string texto;
    // Street "RUA A", number 10, complement "CASA 2" and district "CENTRO" give "RUA A, 10 CASA 2
    // - CENTRO".
    if (comEndereco)
      texto = TextoTransp(rua) + ", " + TextoTransp(numero) + " " + TextoTransp(complemento) + " - " + TextoTransp(bairro);
    // The pick-up place does not depend on cbEndereco: with the address switched off, a booking
    // marked "T" still prints where to fetch the patient.
    if (!buscar.IsNull() && Trim(buscar.AsString()) == "T") texto += " *** Buscar em " + TextoTransp(ondeBuscar);
    cdsRel.Edit();
    pessoas.SetAsInteger(k.pessoas);
    pacientes.SetAsInteger(k.pacientes);
    acomp.SetAsInteger(k.acomp);
    // With nothing to print the field becomes null and not an empty text. Otherwise the text is
    // cut to 250, the size the statement gives ENDERECO_COMPLETO.
    if (texto.empty()) endereco.Clear();
    else endereco.SetAsString(Utf8Left(texto, 250));
    cdsRel.Post();
  }
  cdsRel.LogChanges = registra;
  // The order shown comes back before printing, since the groups of the reports need their rows
  // together, and the cursor returns to the first row.
  cdsRel.SetIndexFieldNames(ordem);
  cdsRel.First();
}

void TfrmRel_Agendamento_Transportes::Passes(TReport&) {
  // The summary's statement has none of the booking, companion and total columns that ContaPessoas
  // looks up.
  if (ModeloAtual() != kResumo) ContaPessoas();
}

void TfrmRel_Agendamento_Transportes::Legendas(TReport& rep) {
  // A template lacking the item is passed over, so one method serves all eight.
  const auto texto = [&rep](const char* item, const std::string& t) {
    if (report::Item* i = rep.GetTemplate().FindItem(item)) i->text = t;
  };
  std::string periodo =
      "Período de: " + DateToStr(edData1.Date()) + (ModeloAtual() == kResumo ? " à " : " até ") + DateToStr(edData2.Date());
  // Item 0 takes in all patients and adds nothing; the other two print their own text after the
  // period, so that the paper tells which passengers were left out.
  if (cbCompareceu.ItemIndex() > 0) periodo += " - " + cbCompareceu.Text();
  texto("ppPeriodo", periodo);
  // With both codes filled only the municipality is named, although MontaSQL filters by both.
  if (ModeloAtual() == kDestino)
    texto("ppDestino", !TextoFiltro(edCD_MUNICIPIO).empty() ? "Município: " + edNOME_MUNICIPIO.Text()
                                                            : "Destino: " + edNOME_DESTINO.Text());
  std::string obs;
  // The line break goes in only once there is text, so blank lines before the first text disappear
  // while those between lines are kept.
  for (const std::string& l : mmOBSERVACAO.Lines()) obs += (obs.empty() ? "" : "\n") + l;
  texto("ppObservacao", obs);
}

}  // namespace vel
