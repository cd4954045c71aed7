#include "referrals/f_repetir_guia_enca.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmRepetir_GuiaEnca& frmRepetir_GuiaEnca() { return SessionInstance<TfrmRepetir_GuiaEnca>(); }

TNavegacaoGuias::TNavegacaoGuias(TForm& Tela, TClientDataSet& Dados)
    : btnPrimeiro(&Tela, "btnPrimeiro", "<<"),
      btnAnterior(&Tela, "btnAnterior", "<"),
      btnProximo(&Tela, "btnProximo", ">"),
      btnUltimo(&Tela, "btnUltimo", ">>") {
  auto tem = [&Dados] { return Dados.Active() && !Dados.IsEmpty(); };
  btnPrimeiro.OnClick = [&Dados, tem](TComponent&) {
    if (tem()) Dados.First();
  };
  btnAnterior.OnClick = [&Dados, tem](TComponent&) {
    if (tem()) Dados.Prior();
  };
  btnProximo.OnClick = [&Dados, tem](TComponent&) {
    if (tem()) Dados.Next();
  };
  btnUltimo.OnClick = [&Dados, tem](TComponent&) {
    if (tem()) Dados.Last();
  };
  Tela.SetKeyPreview(true);
  Tela.OnKeyDown = [this](TComponent&, int& key, TShiftState) {
    TButton* b = key == 36   ? &btnPrimeiro
                 : key == 35 ? &btnUltimo
                 : key == 37 ? &btnAnterior
                 : key == 39 ? &btnProximo
                             : nullptr;
    if (b && b->OnClick) b->OnClick(*b);
  };
}

TRotulosGuia::TRotulosGuia(TForm& Tela)
    : lblRegistro(&Tela, "lblRegistro"),
      lblData(&Tela, "lblData"),
      lblTipo(&Tela, "lblTipo"),
      lblMedico(&Tela, "lblMedico"),
      lblUnidade(&Tela, "lblUnidade"),
      lblDestino(&Tela, "lblDestino"),
      lblSituacao(&Tela, "lblSituacao"),
      lblAgendamento(&Tela, "lblAgendamento") {}

void TRotulosGuia::Mostra(TClientDataSet& g, const std::string& Prefixo, const std::string& Profissional) {
  const int n = g.Active() ? g.RecordCount() : 0;
  lblRegistro.SetCaption(Prefixo + std::to_string(n ? g.RecNo() : 0) + "/" + std::to_string(n) + "]");
  lblData.SetCaption(DataCampo(g, "DT_GUIA_ENCA"));
  lblTipo.SetCaption("Tipo: " + TextoCampoBruto(g, "DESCRICAO"));
  lblMedico.SetCaption(Profissional + TextoCampoBruto(g, "MEDICO"));
  lblUnidade.SetCaption("Unidade Origem: " + TextoCampoBruto(g, "NOMEFANTASIA"));
  lblDestino.SetCaption("Destino/Executante: " + TextoCampoBruto(g, "LUGAR"));
  lblSituacao.SetCaption("Situação Atual: " + TextoCampoBruto(g, "DE_ENCA_STATUS"));
  lblAgendamento.SetCaption("Agendamento: " + DataCampo(g, "DATA_AGENDADA") + " " + TextoCampoBruto(g, "HORA_AGENDADA"));
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmRepetir_GuiaEnca",
     .Bounds = {0, 0, 760, 460},
     .Caption = ".: Histórico de Guias de Encaminhamento do Paciente"},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnPrimeiro", .Parent = "pnBotoes", .Bounds = {10, 8, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnBotoes", .Bounds = {54, 8, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnBotoes", .Bounds = {98, 8, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnBotoes", .Bounds = {142, 8, 40, 28}},
    {.Name = "btnRepetir", .Parent = "pnBotoes", .Bounds = {560, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {656, 8, 90, 28}},
    {.Name = "pnDados", .Align = alClient},
    {.Name = "lblRegistro", .Parent = "pnDados", .Bounds = {8, 6, 300, 18}, .FontBold = true},
    {.Name = "lblData", .Parent = "pnDados", .Bounds = {600, 6, 150, 18}, .FontBold = true},
    {.Name = "lblTipo", .Parent = "pnDados", .Bounds = {8, 34, 740, 18}},
    {.Name = "lblMedico", .Parent = "pnDados", .Bounds = {8, 58, 740, 18}},
    {.Name = "lblUnidade", .Parent = "pnDados", .Bounds = {8, 82, 740, 18}},
    {.Name = "lblDestino", .Parent = "pnDados", .Bounds = {8, 106, 740, 18}},
    {.Name = "lblSituacao", .Parent = "pnDados", .Bounds = {8, 130, 740, 18}},
    {.Name = "lblAgendamento", .Parent = "pnDados", .Bounds = {8, 154, 740, 18}},
    {.Name = "lblCBO", .Parent = "pnDados", .Bounds = {8, 178, 740, 18}},
    {.Name = "lblServico", .Parent = "pnDados", .Bounds = {8, 202, 740, 18}},
    {.Name = "lblHipotese", .Parent = "pnDados", .Bounds = {8, 226, 740, 18}},
    {.Name = "lblSolicitacao", .Parent = "pnDados", .Bounds = {8, 250, 740, 60}},
    {.Name = "lblJustificativa", .Parent = "pnDados", .Bounds = {8, 316, 740, 60}},
};

}  // namespace

TfrmRepetir_GuiaEnca::TfrmRepetir_GuiaEnca(TComponent* owner) : TForm(owner, "frmRepetir_GuiaEnca") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  cdsGuias.AfterScroll = [this](TDataSet&) { Mostra(); };
  btnRepetir.OnClick = [this](TComponent&) { btnRepetirClick(); };
  btnCancelar.OnClick = [this](TComponent&) {
    for (TClientDataSet* c : {&cdsGuias, &cdsEncBlob, &cdsServico}) c->Close();
    SetModalResult(mrCancel);
  };
  OnShow = [this](TForm&) {
    ConfiguraFormulario(*this);
    // The kind is a constant of the callers; it still goes in as a parameter.
    CopiaConsulta(cdsGuias,
                  TEncaminhamento.Get_SQL(0) +
                      " WHERE (E.NMATRICULA=:NMATRICULA) AND (T.FLG_TIPO = :FLG_TIPO) AND EXISTS (SELECT ID_GUIA_ENCA "
                      "FROM ENCA_PROCED WHERE ID_GUIA_ENCA = E.ID_GUIA_ENCA) ORDER BY E.DT_GUIA_ENCA, E.ID_GUIA_ENCA",
                  {{"NMATRICULA", Variant(Tag)}, {"FLG_TIPO", Variant(TIPO_GUIA)}});
    if (!cdsGuias.IsEmpty()) cdsGuias.Last();
    Mostra();
  };
}

TfrmRepetir_GuiaEnca::~TfrmRepetir_GuiaEnca() = default;

void TfrmRepetir_GuiaEnca::Mostra() {
  const Variant id = cdsGuias.Active() && !cdsGuias.IsEmpty() ? cdsGuias.FieldByName("ID_GUIA_ENCA").Value() : Variant(-1);
  CopiaConsulta(cdsServico, TEnca_proced.Get_SQL(2), {{"ID_GUIA_ENCA", id}});
  CopiaConsulta(cdsEncBlob, TEncaminhamento_blob.Get_SQL(2), {{"ID_GUIA_ENCA", id}});
  Rotulos.Mostra(cdsGuias, " Guia [ ", "Prof. Solicitou: ");
  lblCBO.SetCaption("Especialidade/CBO: " + TextoCampoBruto(cdsGuias, "DE_CBO"));
  lblServico.SetCaption("Serviço Solicitado: " + TextoCampoBruto(cdsServico, "PROCEDIMENTO"));
  lblHipotese.SetCaption("Hipótese Diagnóstica: " + TextoCampoBruto(cdsGuias, "HIPOTESE"));
  lblSolicitacao.SetCaption("Solicitação: " + TextoCampoBruto(cdsEncBlob, "SOLICITACAO"));
  lblJustificativa.SetCaption("Justificativa: " + TextoCampoBruto(cdsEncBlob, "JUSTIFICATIVA"));
}

void TfrmRepetir_GuiaEnca::btnRepetirClick() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  if (cdsGuias.Active() && !cdsGuias.IsEmpty() && enc.Active()) {
    if (enc.State() != dsEdit && enc.State() != dsInsert) enc.Edit();
    for (const char* c :
         {"CD_ENCAM", "CD_DESTINO", "CD_ENCA_TIPO_VAGA", "CD_CBO", "HIPOTESE", "CD_CID", "PONTO_REFERENCIA", "ACOMPANHANTE"})
      enc.FieldByName(c).SetValue(cdsGuias.FieldByName(c).Value());
    TClientDataSet* itens = Destino;  // this editor's items, or the list screen's
    if (itens && itens->Active() && cdsServico.Active() && !cdsServico.IsEmpty()) {
      if (itens->State() != dsEdit && itens->State() != dsInsert) itens->Append();
      itens->FieldByName("CD_SERVICO").SetValue(cdsServico.FieldByName("CD_SERVICO").Value());
      itens->FieldByName("PROCEDIMENTO").SetValue(cdsServico.FieldByName("PROCEDIMENTO").Value());
      try {
        itens->Post();
      } catch (const EAbort&) {
        itens->Cancel();
      } catch (const std::exception& e) {
        Mensagem(e.what(), 1);
        itens->Cancel();
      }
    }
    TClientDataSet& blob = v.cdsEncBlob;
    if (cdsEncBlob.Active() && !cdsEncBlob.IsEmpty() && blob.Active()) {
      if (blob.State() != dsEdit && blob.State() != dsInsert) {
        if (blob.IsEmpty()) blob.Append();
        else blob.Edit();
      }
      // The complementary exams are the patient's of today: not repeated.
      for (const char* c : {"RESUMO", "SOLICITACAO", "QUEIXA", "EXAMES_REALIZADOS", "CONDUTA", "JUSTIFICATIVA"})
        blob.FieldByName(c).SetValue(cdsEncBlob.FieldByName(c).Value());
      blob.Post();
    }
  }
  SetModalResult(mrOk);
}

}  // namespace vel
