#include "admin/u_importacao_servicos.h"

#include <algorithm>

#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_cadservico_itens.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

constexpr const char* kAguarde = "Aguarde... Gerando arquivo!";

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnIniciar", .Parent = "pnBotoes", .Bounds = {420, 8, 90, 26}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {516, 8, 90, 26}},
    {.Name = "dbgLista", .Align = alClient},
};

}  // namespace

TfrmImporta_Servicos::TfrmImporta_Servicos(TComponent* owner, std::string_view Nome) : TForm(owner, Nome) {
  SetBounds(0, 0, 620, 460);
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  cdsItServico.SetProvider(&dmVel().dspItServico);
  btnCancelar.SetModalResult(mrCancel);
  btnIniciar.OnClick = [this](TComponent&) { btnIniciarClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
  // Each opening reads the source again.
  OnClose = [](TForm&, TCloseAction& Action) {
    TClientDataSet& s = dmVel().cdsServico;
    if (s.Active() && (s.State() == dsEdit || s.State() == dsInsert)) s.Cancel();
    s.Close();
    Action = caFree;
  };
}

TfrmImporta_Servicos::~TfrmImporta_Servicos() = default;

void TfrmImporta_Servicos::UniFormShow() {
  // The columns by the member's names (the form is built before they are known).
  if (dbgLista.ColumnCount() == 0) {
    dbgLista.AddColumn(CampoCodigo(), "Código", 70).Title.Alignment = taRightJustify;
    dbgLista.AddColumn(CampoDescricao(), "Descrição do Exame", 390);
    dbgLista.AddColumn("CD_PROCED", "Código SUS", 110);
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(SQLLista());
  cdsLista.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsLista);
  d.cdsGet_Data.Close();
  cdsLista.SetIndexFieldNames(CampoCodigo());
  cdsLista.First();
}

bool TfrmImporta_Servicos::ImportaLinha() {
  const std::string codigo = cdsLista.FieldByName(CampoCodigo()).AsString();
  const std::string nome = Trim(cdsLista.FieldByName(CampoDescricao()).AsString());
  if (nome.empty()) {
    LogServidor("Importação de serviços (" + Name() + "): código " + codigo + " sem descrição, não importado");
    return false;
  }
  TClientDataSet& s = dmVel().cdsServico;
  s.Close();
  AbreServico(s);
  const bool novo = s.IsEmpty();
  if (novo) s.Append();
  else s.Edit();
  int erros = 0;
  try {
    PreencheServico(s, novo);
    s.Post();
    std::vector<TClientDataSet*> gravar = {&s};
    if (TemItens()) {
      cdsItServico.Close();
      const std::string sql = TCadservico_itens.Get_SQL(1);
      dmVel().sqlItServico.SetSQL(sql);
      cdsItServico.SetCommandText(sql);
      cdsItServico.Open();
      PreencheItens(novo);
      gravar.push_back(&cdsItServico);
    }
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A value the service's columns refuse: this row only.
    if (s.State() == dsEdit || s.State() == dsInsert) s.Cancel();
    LogServidor("Importação de serviços (" + Name() + "): código " + codigo + " recusado: " + e.what());
    s.Close();
    return false;
  }
  s.Close();
  if (erros != 0) {
    LogServidor("Importação de serviços (" + Name() + "): código " + codigo + " recusado pelo banco de dados");
    return false;
  }
  return true;
}

void TfrmImporta_Servicos::btnIniciarClick() {
  importados_ = falhas_ = 0;
  const int total = cdsLista.Active() ? cdsLista.RecordCount() : 0;
  MostraProgresso(this, true, kAguarde, 0, total);
  // The counter moves in steps of a hundredth of the rows: each step is a push to the
  // browser.
  const int passo = std::max(1, total / 100);
  try {
    // The rows' reads (the service's lookup, its structure, the checks its columns
    // run) share one attachment and one read-only transaction for the whole run,
    // instead of taking one of each per statement; each row's save still has its
    // own transaction.
    TReadBatch leituras(dm().Conexao);
    int n = 0;
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
      if (++n % passo == 0 || n == total) MostraProgresso(this, true, kAguarde, n, total);
      if (ImportaLinha()) ++importados_;
      else ++falhas_;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    LogServidor("Importação de serviços (" + Name() + ") interrompida: " + e.what());
    MostraProgresso(this, false, {}, 0, 0);
    Mensagem("Impossível inserir registros!", 0);
    return;
  }
  MostraProgresso(this, false, {}, 0, 0);
  if (falhas_ == 0) {
    Mensagem("Exames importados com sucesso!", 2);
  } else {
    Mensagem(std::to_string(importados_) + " registro(s) importado(s) e " + std::to_string(falhas_) +
                 " recusado(s); os recusados estão no registro do servidor.",
             0);
  }
  if (Modal()) SetModalResult(mrOk);
  else Close();
}

}  // namespace vel
