#include "referrals/f_solicitacoes_vagas_destinos.h"

#include "data/u_classe_base.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/u_valida_campo.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_enca_proced_vagas.h"
#include "model/u_classe_telefones_uteis.h"
#include "platform/ui/session.h"

namespace vel {

TfrmSolicitacoes_Vagas_Destino& frmSolicitacoes_Vagas_Destino() { return SessionInstance<TfrmSolicitacoes_Vagas_Destino>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmSolicitacoes_Vagas_Destino",
     .Height = 560,
     .Width = 960,
     .Caption = ".: Controle de Vagas para Encaminhamentos e Solicitações por Destino e Procedimento"},
    {.Name = "lblCont", .Parent = "pnTopo", .Bounds = {260, 6, 100, 17}},
    {.Name = "edCont", .Parent = "pnTopo", .Bounds = {260, 25, 60, 24}},
    {.Name = "btnBusca_Local", .Parent = "pnTopo", .Bounds = {322, 24, 26, 26}},
    {.Name = "edLocal", .Parent = "pnTopo", .Bounds = {350, 25, 110, 24}, .Enabled = false},
    {.Name = "btnServico", .Parent = "pnBarra", .Bounds = {144, 4, 130, 26}},
    {.Name = "btnVaga", .Parent = "pnBarra", .Bounds = {412, 4, 130, 26}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 70, .Alignment = taRightJustify},
    {.Field = "PROCED", .Title = "Descrição", .Width = 260},
    {.Field = "VALOR", .Title = "Valor", .Width = 80, .Alignment = taRightJustify},
    {.Field = "CD_ENCA_TIPO_VAGA", .Title = "Vaga", .Width = 60},
    {.Field = "DE_ENCA_TIPO_VAGA", .Title = "Descrição", .Width = 180},
    {.Field = "QTD_VAGAS", .Title = "Vagas", .Width = 70, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendado", .Width = 70, .Alignment = taRightJustify},
    {.Field = "QTD_DISPONIVEL", .Title = "Disponível", .Width = 80, .Alignment = taRightJustify},
};

constexpr TRegraLookup kRegraServico{.Nome = "CD_SERVICO",
                                     .Tabela = "CADSERVICO",
                                     .Campo_PK = "CD_SERVICO",
                                     .Campo_Lookup = "DE_SERVICO, VALOR",
                                     .Campo_Recebe = "PROCED, VALOR",
                                     .MsgErro = "Código do serviço não encontrado!",
                                     .Tipo_PK = "I",
                                     .Grid = "S"};
constexpr TRegraLookup kRegraTipoVaga{.Nome = "CD_ENCA_TIPO_VAGA",
                                      .Tabela = "ENCA_TIPO_VAGA",
                                      .Campo_PK = "CD_ENCA_TIPO_VAGA",
                                      .Campo_Lookup = "DE_ENCA_TIPO_VAGA",
                                      .Campo_Recebe = "DE_ENCA_TIPO_VAGA",
                                      .MsgErro = "Código do tipo de vaga não encontrado!",
                                      .Tipo_PK = "S",
                                      .Grid = "S"};

bool SemDado(TDataSet& ds, const char* campo) {
  TField& f = ds.FieldByName(campo);
  return f.IsNull() || Trim(f.AsString()).empty();
}

}  // namespace

TfrmSolicitacoes_Vagas_Destino::TfrmSolicitacoes_Vagas_Destino(TComponent* owner)
    : TfrmCotas_Base(owner, "frmSolicitacoes_Vagas_Destino") {
  ApplyLayout(*this, kLayout);
  cdsEncVagDest.SetProvider(&dmVel().dspEncVag);
  Liga(kColunas, {"CD_SERVICO", "CD_ENCA_TIPO_VAGA", "QTD_VAGAS"});
  btnAtualizar.SetVisible(true);
  cdsEncVagDest.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "QTD_DISPONIVEL", ftInteger, 0);
  };
  cdsEncVagDest.AfterOpen = [this](TDataSet& ds) {
    TEnca_proced_vagas.SetFieldsProperties(ds);
    ds.FieldByName("VALOR").Props.DisplayFormat = "#,0.00";
    ds.FieldByName("CD_SERVICO").OnChange = [this](TField& f) {
      if (!SemDado(f.DataSet(), "CD_SERVICO")) ValidaCampoLookup(kRegraServico, f);
      dbgCotas.Refresh();
    };
    ds.FieldByName("CD_ENCA_TIPO_VAGA").OnChange = [this](TField& f) {
      if (!SemDado(f.DataSet(), "CD_ENCA_TIPO_VAGA")) ValidaCampoLookup(kRegraTipoVaga, f);
      dbgCotas.Refresh();
    };
  };
  cdsEncVagDest.OnCalcFields = [](TDataSet& ds) {
    TField& v = ds.FieldByName("QTD_VAGAS");
    TField& a = ds.FieldByName("QTD_AGENDADA");
    if (!v.IsNull()) ds.FieldByName("QTD_DISPONIVEL").SetAsInteger(v.AsInteger() - (a.IsNull() ? 0 : a.AsInteger()));
  };
  edCont.OnExit = [this](TComponent&) { edContExit(); };
  edCont.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) edContExit();
  };
  btnBusca_Local.OnClick = [this](TComponent&) {
    PesquisaEdit("Local", "TELEFONES_UTEIS", "CONT", "LUGAR", edCont);
    edContExit();
    btnAbrir.SetFocus();
  };
  btnServico.OnClick = [this](TComponent&) { EscolheChave(); };
  btnVaga.OnClick = [this](TComponent&) { EscolheVaga(); };
  Botoes(true);
}

TfrmSolicitacoes_Vagas_Destino::~TfrmSolicitacoes_Vagas_Destino() = default;

const TClasse_Base& TfrmSolicitacoes_Vagas_Destino::Classe() const { return TEnca_proced_vagas; }

Variant TfrmSolicitacoes_Vagas_Destino::Destino() const {
  int64_t n = 0;
  return InteiroNaFaixa(Trim(edCont.Text()), n) ? Variant(n) : Variant::Null();
}

// The destination's name; a code that names none is cleared.
void TfrmSolicitacoes_Vagas_Destino::edContExit() {
  if (Trim(edCont.Text()).empty()) return edLocal.SetText("");
  TClientDataSet& g = dm().cdsGet_Values;
  g.Close();
  g.SetCommandText(TTelefones_uteis.Get_SQL(2));
  g.Params.ParamByName("CONT").SetValue(Destino());
  g.Open();
  const bool achou = !Destino().IsNull() && !g.IsEmpty();
  edLocal.SetText(achou ? g.FieldByName("LUGAR").AsString() : std::string());
  g.Close();
  if (!achou) {
    Mensagem("Local não encontrado", 2);
    edCont.SetText("");
    return edCont.SetFocus();
  }
  btnAbrirClick();
}

bool TfrmSolicitacoes_Vagas_Destino::PodeListar(bool avisa) {
  if (!Destino().IsNull()) return true;
  if (avisa) {
    Mensagem("Informe o local dos Encaminhamentos/Solicitações!", 2);
    edCont.SetFocus();
  }
  return false;
}

void TfrmSolicitacoes_Vagas_Destino::ParametrosMes(TParams& p) { p.ParamByName("CONT").SetValue(Destino()); }

// The month opens on its first row, or on a new one when it has none.
void TfrmSolicitacoes_Vagas_Destino::AposListar() {
  if (cdsEncVagDest.IsEmpty()) cdsEncVagDest.Append();
  else cdsEncVagDest.Edit();
}

void TfrmSolicitacoes_Vagas_Destino::NovaLinha(TDataSet& ds) { ds.FieldByName("CONT").SetValue(Destino()); }

void TfrmSolicitacoes_Vagas_Destino::Reconta(TDataSet& linha, TDateTime inicio) {
  RecontaCota('D', linha.FieldByName("CONT").Value(), inicio, linha.FieldByName("CD_ENCA_TIPO_VAGA").Value(),
              linha.FieldByName("CD_SERVICO").Value());
}

bool TfrmSolicitacoes_Vagas_Destino::CopiaAnterior(TDataSet& de, TDataSet& para) {
  if (SemDado(de, "CD_ENCA_TIPO_VAGA") || de.FieldByName("QTD_VAGAS").IsNull()) return false;
  para.FieldByName("CONT").SetValue(de.FieldByName("CONT").Value());
  para.FieldByName("CD_ENCA_TIPO_VAGA").SetValue(de.FieldByName("CD_ENCA_TIPO_VAGA").Value());
  para.FieldByName("QTD_VAGAS").SetValue(de.FieldByName("QTD_VAGAS").Value());
  return true;
}

const char* TfrmSolicitacoes_Vagas_Destino::ChecaLinha(TDataSet& ds) {
  if (SemDado(ds, "CD_SERVICO")) return "Informe o serviço ou tecle ESC para cancelar o lançamento!";
  if (SemDado(ds, "CD_ENCA_TIPO_VAGA")) return "Informe o tipo de vaga ou tecle ESC para cancelar o lançamento!";
  if (ds.FieldByName("QTD_VAGAS").IsNull())
    return "Informe a quantidade de vagas disponíveis ou tecle ESC para cancelar o lançamento!";
  return nullptr;
}

void TfrmSolicitacoes_Vagas_Destino::Incluir() {
  if (!cdsEncVagDest.Active()) return;
  cdsEncVagDest.Append();
  PesquisaCampoFiltroNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          cdsEncVagDest.FieldByName("CD_SERVICO"), "frmServicos");
  dbgCotas.SetFocus();
}

void TfrmSolicitacoes_Vagas_Destino::EscolheChave() {
  if (!cdsEncVagDest.Active()) return;
  if (cdsEncVagDest.State() == dsBrowse) cdsEncVagDest.IsEmpty() ? cdsEncVagDest.Append() : cdsEncVagDest.Edit();
  PesquisaCampoFiltroNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          cdsEncVagDest.FieldByName("CD_SERVICO"), "frmServicos");
  dbgCotas.SetFocus();
}

void TfrmSolicitacoes_Vagas_Destino::TeclaF4() { EscolheVaga(); }

void TfrmSolicitacoes_Vagas_Destino::EscolheVaga() {
  if (!cdsEncVagDest.Active()) return;
  if (cdsEncVagDest.State() == dsBrowse) cdsEncVagDest.IsEmpty() ? cdsEncVagDest.Append() : cdsEncVagDest.Edit();
  PesquisaCampo("Vagas", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                cdsEncVagDest.FieldByName("CD_ENCA_TIPO_VAGA"));
  dbgCotas.SetFocus();
}

// Stored at "Salvar".
void TfrmSolicitacoes_Vagas_Destino::Excluir() {
  if (!cdsEncVagDest.Active() || cdsEncVagDest.IsEmpty()) return;
  if (cdsEncVagDest.State() == dsInsert) return cdsEncVagDest.Cancel();
  if (cdsEncVagDest.State() == dsEdit) cdsEncVagDest.Cancel();
  cdsEncVagDest.Delete();
}

}  // namespace vel
