#include "vaccination/f_vacina_paciente.h"

#include "data/u_executa_sql.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "vaccination/u_carteira_vacinacao.h"

namespace vel {

TfrmVacina_Paciente& frmVacina_Paciente() { return SessionInstance<TfrmVacina_Paciente>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVacina_Paciente", .Bounds = {0, 0, 760, 560}, .Caption = ".: Vacinas aplicadas/agendadas por paciente"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 56},
    {.Name = "btnPesquisa", .Parent = "pnPaciente", .Bounds = {656, 20, 90, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "lblDuplo", .Parent = "pnBotoes", .Bounds = {8, 14, 330, 17}, .FontColor = clRed},
    {.Name = "btnNovaAplicacao", .Parent = "pnBotoes", .Bounds = {350, 8, 130, 28}},
    {.Name = "btnNovoAgendamento", .Parent = "pnBotoes", .Bounds = {486, 8, 140, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {632, 8, 100, 28}},
    {.Name = "dbgVacinas", .Align = alLeft, .Width = 270},
    {.Name = "dbgDoses", .Align = alClient},
};

constexpr TColumnRow kColunasVacinas[] = {
    {.Field = "CD_VACINA", .Title = "Código", .Width = 0, .Visible = false},
    {.Field = "DE_VACINA", .Title = "Vacina", .Width = 180},
    {.Field = "QTD_DOSES", .Title = "Doses", .Width = 65},
};

constexpr const char* kVacinas =
    "SELECT DISTINCT C.* FROM VACINA V LEFT JOIN CADVACINA C ON C.CD_VACINA = V.CD_VACINA WHERE V.NMATRICULA = :NMATRICULA";
constexpr const char* kDoses =
    "SELECT V.*, C.DATANASCIMENTO, CAST((CAST(V.DATA AS DATE) - CAST(C.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, "
    "M.NOME AS PROFISSIONAL, D.ROTULO, CASE WHEN V.FLG_FORA = 'S' THEN 'OUTRA UNIDADE / MUNICIPIO' ELSE U.NOMEFANTASIA "
    "END AS NOMEFANTASIA FROM VACINA V LEFT JOIN CADSOCIAL C ON C.NMATRICULA = V.NMATRICULA LEFT JOIN CADUNI U ON "
    "U.CD_UNIDADE = V.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO LEFT JOIN CADVACINA_DOSES D ON "
    "D.CD_VACINA = V.CD_VACINA AND D.DOSE = V.DOSE WHERE V.NMATRICULA = :NMATRICULA AND V.CD_VACINA = :CD_VACINA "
    "ORDER BY V.DATA, V.DOSE";

}  // namespace

TfrmVacina_Paciente::TfrmVacina_Paciente(TComponent* owner) : TForm(owner, "frmVacina_Paciente") {
  ApplyLayout(*this, kLayout);
  Paciente.Dispoe();
  dsVacina.SetDataSet(&cdsVacina);
  dsVacina.AutoEdit = false;
  dbgVacinas.SetDataSource(&dsVacina);
  dbgVacinas.SetReadOnly(true);
  dbgVacinas.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgVacinas, kColunasVacinas);
  dsDose.SetDataSet(&cdsDose);
  dsDose.AutoEdit = false;
  dbgDoses.SetDataSource(&dsDose);
  dbgDoses.SetReadOnly(true);
  dbgDoses.SetOptions(dgRowSelect);
  dbgDoses.AddColumn("ROTULO", "", 425);
  dbgDoses.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& Col, TCellAttribs& a) { DesenhaDose(Col, a); };
  dbgDoses.OnDblClick = [this](TComponent&) { DosesDblClick(); };
  cdsVacina.AfterScroll = [this](TDataSet&) { CarregaDoses(); };
  Paciente.AoCarregar = [this] {
    vNMatricula = Paciente.Matricula();
    Mostra();
  };
  Paciente.AoRecusar = [this] {
    cdsVacina.Close();
    cdsDose.Close();
  };
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnNovaAplicacao.OnClick = [this](TComponent&) { Abre("frmControle_Vacinacao", 20); };
  btnNovoAgendamento.OnClick = [this](TComponent&) { Abre("frmAgendamento_Vacinacao", 20); };
  btnCancelar.OnClick = [this](TComponent&) { Close(); };
  tmVazio.SetParent(this);
  tmVazio.SetInterval(100);
  tmVazio.SetEnabled(false);
  tmVazio.OnTimer = [this](TComponent&) {
    tmVazio.SetEnabled(false);
    Paciente.Pesquisa();
  };
  OnShow = [this](TComponent&) {
    if (vNMatricula <= 0) {
      tmVazio.SetEnabled(true);
      return;
    }
    Mostra();
  };
}

TfrmVacina_Paciente::~TfrmVacina_Paciente() = default;

void TfrmVacina_Paciente::Mostra() {
  if (vNMatricula <= 0) return;
  const bool deControle = vControle_Vacinacao == "S";
  btnNovaAplicacao.SetVisible(!deControle);
  btnNovoAgendamento.SetVisible(!deControle);
  lblDuplo.SetVisible(!deControle);
  Paciente.edPaciente.SetText(std::to_string(vNMatricula));
  cdsDose.Close();
  cdsVacina.Close();
  if (Paciente.Matricula() != vNMatricula) Paciente.Carrega(vNMatricula);
  if (Paciente.Carregado()) {
    TParams p;
    p.CreateParam("NMATRICULA").SetAsInteger(vNMatricula);
    cdsVacina.SetData(RetornaDadosSQL(kVacinas, p));
    cdsVacina.First();
    CarregaDoses();
  }
  Paciente.edPaciente.SetFocus();
}

void TfrmVacina_Paciente::CarregaDoses() {
  cdsDose.Close();
  if (!Paciente.Carregado() || !cdsVacina.Active() || cdsVacina.IsEmpty()) return;
  TParams p;
  p.CreateParam("NMATRICULA").SetAsInteger(Paciente.Matricula());
  p.CreateParam("CD_VACINA").SetValue(cdsVacina.FieldByName("CD_VACINA").Value());
  cdsDose.SetData(RetornaDadosSQL(kDoses, p));
}

void TfrmVacina_Paciente::Pesquisa() {
  if (Trim(Paciente.edPaciente.Text()).empty() || Paciente.Carregado()) return;
  Paciente.Saida();
}

void TfrmVacina_Paciente::DesenhaDose(TColumn& Col, TCellAttribs& a) {
  if (Col.FieldName != "ROTULO" || !cdsDose.Active()) return;
  auto v = [this](const char* f) { return cdsDose.FieldByName(f).AsString(); };
  TCartaoDose c;
  c.Rotulo = v("ROTULO");
  c.Data = v("DATA");
  c.Idade = v("IDADE");
  c.Lote = v("LOTE");
  c.Profissional = v("PROFISSIONAL");
  c.Local = v("NOMEFANTASIA");
  c.Agendada = DoseAgendada(v("FLG_OK"));
  a.ImageUrl = UrlFigura(FiguraCartaoDose(c));
  a.Picture = true;
}

void TfrmVacina_Paciente::Abre(const char* Tela, int Tag) {
  if (!Paciente.Carregado()) return;
  TPedidoTela p{"", Tela, Tag};
  p.Com("NMATRICULA", Variant(Paciente.Matricula()));
  if (Tag == 30) p.Com("CONTROLE", cdsDose.FieldByName("CONTROLE").Value());
  else if (cdsVacina.Active() && !cdsVacina.IsEmpty()) p.Com("CD_VACINA", cdsVacina.FieldByName("CD_VACINA").Value());
  AbreTela(std::move(p), Tag == 20 && std::string(Tela) == "frmAgendamento_Vacinacao" ? "Agendamento de Vacinas"
                                                                                      : "Controle de Vacinação");
  vPonteiro = cdsVacina.Active() ? cdsVacina.RecNo() : 0;
  Mostra();
  if (vPonteiro > 0 && cdsVacina.Active() && vPonteiro <= cdsVacina.RecordCount()) cdsVacina.SetRecNo(vPonteiro);
}

// Only a scheduled dose is applied from here (an empty flag is scheduled too). Opened
// by the control screen, which is still open under this one, the dose is applied
// there: it cannot open over itself.
void TfrmVacina_Paciente::DosesDblClick() {
  if (vControle_Vacinacao == "S") return;
  if (!cdsDose.Active() || cdsDose.IsEmpty() || !DoseAgendada(cdsDose.FieldByName("FLG_OK").AsString())) return;
  Abre("frmControle_Vacinacao", 30);
}

}  // namespace vel
