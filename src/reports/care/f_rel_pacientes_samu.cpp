/*
 * Lists the SAMU attendances of the session's current unit, filtered by period, professional,
 * vehicle, destination and five lists of fixed choices. Each list has one table of texts and SQL
 * conditions: Preenche fills the combo from it and Aplica later turns the chosen position back
 * into the condition, so both must be given the same table. MontaSQL adds the conditions to a
 * fixed SELECT that returns a row per procedure. As a sheet can therefore come back several times,
 * the report's total is taken from the set fichas_, which Passes empties and the varFichas
 * calculation fills.
 */
#include "reports/care/f_rel_pacientes_samu.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/report/hooks.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

#include "rel_pacientes_samu_template.h"

namespace vel {

TfrmRel_Pacientes_SAMU& frmRel_Pacientes_SAMU() { return SessionInstance<TfrmRel_Pacientes_SAMU>(); }

namespace {

constexpr TModeloRel kModelosSAMU[] = {{"", "Relatorio", "VEL_RSAMU", "rpt_rel_SAMU", "Relatório de Atendimentos do SAMU"}};

// Kept apart from the table because it is used twice: as the first filter entry and to build
// prof_.
constexpr TFiltroCodigo kProfissionalSAMU = FiltroProfissional("edCD_MEDICO", "deMedico", "btnPesquisa_Medico", "edDestino");
// Positions matter here: the click handlers in the constructor check entry 1 for the destination
// and entry 2 for the vehicle.
constexpr TFiltroCodigo kCodigosSAMU[] = {
    kProfissionalSAMU,
    {"edDestino", "deDestino", "btnPesquisa_Destino", TPesquisaCodigo::Simples, "Destino SAMU", "SAMU_DESTINO", "CD_DESTINO",
     "DE_DESTINO", "Destino não encontrado", "btnImprimir"},
    {"edVeiculo", "deVeiculo", "", TPesquisaCodigo::Simples, "Veículo", "VEIC", "CD_VEICULO", "DESCRICAO",
     "Veículo não encontrado", ""}};

// Each list's entries after "Todos" and the condition each adds.
struct TEscolhaSAMU {
  const char* Texto;
  // Goes into the WHERE as written, without a parameter, so it must be a constant of this code and
  // never typed text.
  const char* Condicao;
};
// The texts and stored values differ in the last entry, where "Outro" stands for 'OUT'.
constexpr TEscolhaSAMU kTipos[] = {{"USA", "V.FLG_SAMU_VIATURA = 'USA'"}, {"USB", "V.FLG_SAMU_VIATURA = 'USB'"},
                                   {"190", "V.FLG_SAMU_VIATURA = '190'"}, {"193", "V.FLG_SAMU_VIATURA = '193'"},
                                   {"199", "V.FLG_SAMU_VIATURA = '199'"}, {"Outro", "V.FLG_SAMU_VIATURA = 'OUT'"}};
// Red is stored as 'M', as 'V' already means green. The same letters must be used in the CASE of
// kSqlSAMU, or a filtered row would print another colour.
constexpr TEscolhaSAMU kRiscos[] = {{"Verde", "FS.FLG_RISCO = 'V'"},
                                    {"Amarelo", "FS.FLG_RISCO = 'A'"},
                                    {"Vermelho", "FS.FLG_RISCO = 'M'"},
                                    {"Cinza", "FS.FLG_RISCO = 'C'"}};
constexpr TEscolhaSAMU kLocais[] = {{"Via Pública", "FS.FLG_LOCAL = 'VP'"},
                                    {"Espaço Público", "FS.FLG_LOCAL = 'EP'"},
                                    {"Residência", "FS.FLG_LOCAL = 'RS'"},
                                    {"Rodovia", "FS.FLG_LOCAL = 'RD'"},
                                    {"Outro", "FS.FLG_LOCAL = 'O'"}};
// "Não Informado" looks for a stored 'N'; a sheet whose origin is null does not match it and
// prints as 'IGNORADO'.
constexpr TEscolhaSAMU kChamados[] = {{"Populacional", "FS.FLG_ORIGEM = 'P'"},
                                      {"Institucional", "FS.FLG_ORIGEM = 'I'"},
                                      {"Não Informado", "FS.FLG_ORIGEM = 'N'"}};
// Letters have a meaning per column: 'C' is cancelled here and grey in the risk class.
constexpr TEscolhaSAMU kStatus[] = {
    {"Ativo", "FS.FLG_STATUS = 'A'"}, {"Cancelado", "FS.FLG_STATUS = 'C'"}, {"Chamado Falso", "FS.FLG_STATUS = 'F'"}};

void Preenche(TComboBox& cb, std::span<const TEscolhaSAMU> escolhas) {
  std::vector<std::string> itens{"Todos"};
  for (const TEscolhaSAMU& e : escolhas) itens.emplace_back(e.Texto);
  cb.SetStyle(csDropDownList);
  cb.SetItems(itens);
  cb.SetItemIndex(0);
}

void Aplica(const TComboBox& cb, std::span<const TEscolhaSAMU> escolhas, TCondicoesRel& c) {
  const int i = cb.ItemIndex();
  if (i >= 1 && i <= static_cast<int>(escolhas.size())) c.Texto(escolhas[static_cast<size_t>(i - 1)].Condicao);
}

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {12, 12, 80, 16}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {100, 8, 118, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {222, 12, 14, 16}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {238, 8, 118, 24}},
    {.Name = "lbProfissional", .Parent = "UniPanel2", .Bounds = {12, 44, 80, 16}},
    {.Name = "edCD_MEDICO", .Parent = "UniPanel2", .Bounds = {100, 40, 80, 24}},
    {.Name = "btnPesquisa_Medico", .Parent = "UniPanel2", .Bounds = {182, 40, 24, 24}},
    {.Name = "deMedico", .Parent = "UniPanel2", .Bounds = {208, 40, 300, 24}},
    {.Name = "lbDestino", .Parent = "UniPanel2", .Bounds = {12, 76, 80, 16}},
    {.Name = "edDestino", .Parent = "UniPanel2", .Bounds = {100, 72, 80, 24}},
    {.Name = "btnPesquisa_Destino", .Parent = "UniPanel2", .Bounds = {182, 72, 24, 24}},
    {.Name = "deDestino", .Parent = "UniPanel2", .Bounds = {208, 72, 300, 24}},
    {.Name = "lbOrdem", .Parent = "UniPanel2", .Bounds = {12, 108, 80, 16}},
    {.Name = "cbORDEM", .Parent = "UniPanel2", .Bounds = {100, 104, 200, 24}},
    {.Name = "gbVeiculo", .Parent = "UniPanel2", .Bounds = {12, 136, 496, 80}},
    {.Name = "lbVeiculo", .Parent = "gbVeiculo", .Bounds = {8, 2, 60, 16}},
    {.Name = "edVeiculo", .Parent = "gbVeiculo", .Bounds = {8, 18, 80, 24}},
    {.Name = "btnPesquisa_Veiculo", .Parent = "gbVeiculo", .Bounds = {90, 18, 24, 24}},
    {.Name = "deVeiculo", .Parent = "gbVeiculo", .Bounds = {116, 18, 240, 24}},
    {.Name = "lbTipo", .Parent = "gbVeiculo", .Bounds = {366, 2, 60, 16}},
    {.Name = "cbTipo_Veiculo", .Parent = "gbVeiculo", .Bounds = {366, 18, 120, 24}},
    {.Name = "gbSistematizacao", .Parent = "UniPanel2", .Bounds = {12, 222, 496, 128}},
    {.Name = "lbRisco", .Parent = "gbSistematizacao", .Bounds = {8, 2, 200, 16}},
    {.Name = "cbRisco", .Parent = "gbSistematizacao", .Bounds = {8, 18, 230, 24}},
    {.Name = "lbLocal", .Parent = "gbSistematizacao", .Bounds = {252, 2, 200, 16}},
    {.Name = "cbLocal", .Parent = "gbSistematizacao", .Bounds = {252, 18, 230, 24}},
    {.Name = "lbChamado", .Parent = "gbSistematizacao", .Bounds = {8, 48, 200, 16}},
    {.Name = "cbChamado", .Parent = "gbSistematizacao", .Bounds = {8, 64, 230, 24}},
    {.Name = "lbStatus", .Parent = "gbSistematizacao", .Bounds = {252, 48, 200, 16}},
    {.Name = "cbStatus", .Parent = "gbSistematizacao", .Bounds = {252, 64, 230, 24}},
};

// The LEFT JOINs keep a sheet that lacks a SAMU record, procedure, vehicle or patient. PROCEDFICHA
// multiplies the rows: a sheet with three procedures comes back three times. Each CASE ends in
// 'IGNORADO', which covers nulls as well as unknown letters. The text stops before the WHERE,
// which MontaSQL appends.
constexpr char kSqlSAMU[] =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, F.DATA, F.CD_ESPEC, F.CD_MEDICO, FS.CD_VEICULO, FS.FLG_RISCO, CASE "
    "FS.FLG_RISCO WHEN 'V' THEN 'VERDE' WHEN 'A' THEN 'AMARELO' WHEN 'M' THEN 'VERMELHO' WHEN 'C' THEN 'CINZA' ELSE "
    "'IGNORADO' END AS SAMU_RISCO, FS.FLG_LOCAL, CASE FS.FLG_LOCAL WHEN 'VP' THEN 'VIA PUBLICA' WHEN 'EP' THEN 'ESPACO "
    "PUBLICO' WHEN 'RS' THEN 'RESIDENCIA' WHEN 'RD' THEN 'RODOVIA' WHEN 'O' THEN 'OUTRO' ELSE 'IGNORADO' END AS SAMU_LOCAL, "
    "FS.FLG_ORIGEM, CASE FS.FLG_ORIGEM WHEN 'P' THEN 'POPULACIONAL' WHEN 'I' THEN 'INSTITUCIONAL' WHEN 'N' THEN 'NAO "
    "INFORMADO' ELSE 'IGNORADO' END AS SAMU_ORIGEM, FS.FLG_STATUS, CASE FS.FLG_STATUS WHEN 'A' THEN 'ATIVO' WHEN 'C' THEN "
    "'CANCELADO' WHEN 'F' THEN 'CHAMADO FALSO' ELSE 'IGNORADO' END AS SAMU_STATUS, FS.CD_DESTINO, SD.DE_DESTINO AS "
    "SAMU_DESTINO, PA.NOME, PA.DATANASCIMENTO, PA.SEXO, PA.CPF, PA.NCARTAO, PA.CD_MUNICIPIO, MUN.MUNICIPIO, PF.CD_PROCED, "
    "P.NOME AS PROCEDIMENTO, E.ESPECIFICACAO AS ESPECIALIDADE, E.CD_CBO, M.NOME AS MEDICO, V.DESCRICAO AS VEICULO, "
    "V.FLG_SAMU_VIATURA AS VEICULO_TIPO FROM FICHAATENDIMENTO F LEFT JOIN FICHAATENDIMENTO_SAMU FS ON FS.CD_UNIDADE = "
    "F.CD_UNIDADE AND FS.NFICHA = F.NFICHA LEFT JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = "
    "F.NFICHA LEFT JOIN CADPROCED P ON P.CD_PROCED = PF.CD_PROCED LEFT JOIN SAMU_DESTINO SD ON SD.CD_DESTINO = "
    "FS.CD_DESTINO LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = F.NMATRICULA LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = "
    "PA.CD_MUNICIPIO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO LEFT JOIN VEIC V ON V.CD_VEICULO = FS.CD_VEICULO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC";

// A typed code of a text key (professional, vehicle, destination): at most `tamanho`
// characters, bound as it is.
Variant CodigoSAMU(const TEdit& e, size_t tamanho) {
  const std::string t = TextoFiltro(e);
  // The length is counted in characters, not bytes, so an accented letter counts as one. A longer
  // code raises an error and is not cut, as a cut code could match another record: with a limit of
  // 7, eight characters are refused.
  if (Utf8Length(t) > tamanho) throw EConvertError("Código inválido: " + t);
  // Bound as text, so leading zeros are kept and "007" stays different from "7".
  return Variant(t);
}

}  // namespace

// The general filter wiring comes first and the two search buttons get their own handlers after
// it, so that the assignments below are the ones that stay in force.
TfrmRel_Pacientes_SAMU::TfrmRel_Pacientes_SAMU(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Pacientes_SAMU", ".: Relação de Pacientes Atendidos pelo SAMU"),
      prof_(*this, kProfissionalSAMU) {
  SetBounds(0, 0, 530, 450);
  ApplyLayout(*this, kLayout);
  LigaFiltrosCodigo(*this, kCodigosSAMU);
  btnPesquisa_Veiculo.SetTabStop(false);
  // The vehicle has a search screen of its own. Its code is copied just when the screen closes
  // with mrOk and returns a value; the check that follows runs in either case, so after a cancel
  // it works on the code already typed.
  btnPesquisa_Veiculo.OnClick = [this](TComponent&) {
    edVeiculo.SetFocus();
    TResultadoTela r = AbreTela({"", "frmPesq_Veiculo", 0}, "Pesquisa de Veículos");
    if (r.ModalResult == mrOk && !r.Valor("CD_VEICULO").IsNull()) edVeiculo.SetText(r.Valor("CD_VEICULO").AsString());
    ValidaFiltroCodigo(*this, kCodigosSAMU[2]);
  };
  // The destination's search leaves the focus on "Imprimir" before its check.
  btnPesquisa_Destino.OnClick = [this](TComponent&) {
    PesquisaEdit("Destino SAMU", "SAMU_DESTINO", "CD_DESTINO", "DE_DESTINO", edDestino);
    btnImprimir.SetFocus();
    ValidaFiltroCodigo(*this, kCodigosSAMU[1]);
  };
  // OrdemCliente tests for position 1, the date, so the order of these two items must be kept.
  cbORDEM.SetStyle(csDropDownList);
  cbORDEM.SetItems({"Nome do Paciente", "Data de Atendimento"});
  cbORDEM.SetItemIndex(0);
  // Each combo is paired with its table here and again in MontaSQL; a different table there would
  // apply the condition of another list.
  Preenche(cbTipo_Veiculo, kTipos);
  Preenche(cbRisco, kRiscos);
  Preenche(cbLocal, kLocais);
  Preenche(cbChamado, kChamados);
  Preenche(cbStatus, kStatus);
  ProfUsuario = &prof_;
  LayoutComDados = true;
  PreparaRelatorio(Relatorio, rel_pacientes_samu_template());
  // The procedures' join brings a sheet once per procedure: the total counts sheets.
  Relatorio.OnCalc("varFichas", [this](report::HookContext& h) {
    // The set ignores a pair it already holds, so the value is the running number of distinct
    // sheets: rows for sheets 10, 10 and 11 of one unit give 1, 1 and 2. The unit is part of the
    // key because a number alone does not identify a sheet in the joins either.
    fichas_.emplace(h.Field("CD_UNIDADE").AsString(), h.Field("NFICHA").AsString());
    h.Value = Variant(static_cast<long long>(fichas_.size()));
  });
}

TfrmRel_Pacientes_SAMU::~TfrmRel_Pacientes_SAMU() = default;

std::span<const TModeloRel> TfrmRel_Pacientes_SAMU::Modelos() const { return kModelosSAMU; }

void TfrmRel_Pacientes_SAMU::AoMostrar() {
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  edData1.SetFocus();
}

bool TfrmRel_Pacientes_SAMU::Verifica() { return ConferePeriodoAtendimento(edData1, edData2); }

// Every position but 1 gives the order by name. Date and sheet number follow the name, which keeps
// the rows of one sheet together, as they share all three keys.
std::string TfrmRel_Pacientes_SAMU::OrdemCliente() const {
  return cbORDEM.ItemIndex() == 1 ? "DATA;NFICHA" : "NOME;DATA;NFICHA";
}

bool TfrmRel_Pacientes_SAMU::MontaSQL(std::string& sql, TCondicoesRel& c) {
  // The unit comes from the session and not from a control, so the user cannot pick another one on
  // this form.
  c.Igual({"F.CD_UNIDADE"}, Variant(static_cast<int64_t>(UnidadeAtualSessao())));
  c.Texto("F.FLG_SAMU = 'S'");
  c.Entre({"F.DATA"}, Variant::FromDate(DateOf(edData1.Date())), Variant::FromDate(DateOf(edData2.Date())));
  // An empty code adds no condition. The second argument of CodigoSAMU is the greatest length
  // accepted, 7 here and 10 for vehicle and destination; a longer code raises its error before the
  // query is complete.
  if (!TextoFiltro(edCD_MEDICO).empty()) c.Igual({"F.CD_MEDICO"}, CodigoSAMU(edCD_MEDICO, 7));
  if (!TextoFiltro(edVeiculo).empty()) c.Igual({"FS.CD_VEICULO"}, CodigoSAMU(edVeiculo, 10));
  Aplica(cbTipo_Veiculo, kTipos, c);
  Aplica(cbRisco, kRiscos, c);
  Aplica(cbLocal, kLocais, c);
  Aplica(cbChamado, kChamados, c);
  Aplica(cbStatus, kStatus, c);
  if (!TextoFiltro(edDestino).empty()) c.Igual({"FS.CD_DESTINO"}, CodigoSAMU(edDestino, 10));
  sql = std::string(kSqlSAMU) + c.Where();
  return true;
}

// Without this, sheets kept from an earlier pass would enter the next total: after 40 sheets, the
// first row of a new print would already show 40 or 41.
void TfrmRel_Pacientes_SAMU::Passes(TReport&) { fichas_.clear(); }

void TfrmRel_Pacientes_SAMU::Legendas(TReport& rep) {
  // A layout may lack this item; the search then gives null and the period is simply not printed.
  if (report::Item* i = rep.GetTemplate().FindItem("ppPeriodo"))
    i->text = "Período de: " + DateToStr(edData1.Date()) + " à " + DateToStr(edData2.Date());
}

}  // namespace vel
