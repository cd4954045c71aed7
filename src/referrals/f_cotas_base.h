// TfrmCotas_Base: what the monthly quota grids share: the reference "MM/YYYY" and
// its month buttons, "Listar", the recount of the used columns through the saves'
// own routine, the import from the month before (keys already in the month are
// kept as they are), "Salvar", "Cancelar" and the grid's keys. A screen gives its
// dataset, table class, key, recount and row copy.
#pragma once

#include <vector>

#include "data/u_classe_base.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "referrals/u_competencia.h"

namespace vel {

class TfrmCotas_Base : public TForm {
 public:
  TfrmCotas_Base(TComponent* owner, std::string_view Nome);
  ~TfrmCotas_Base() override;

  TPanel pnTopo{this, "pnTopo"};
  TLabel lblReferencia{this, "lblReferencia", "Competência (MM/AAAA)"};
  TEdit edReferencia{this, "edReferencia"};
  TButton btnAnterior{this, "btnAnterior", "<<"};
  TButton btnProximo{this, "btnProximo", ">>"};
  TButton btnAbrir{this, "btnAbrir", "Listar"};
  TButton btnDuplicar{this, "btnDuplicar", "Importar da Competência Anterior"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar Saldo"};
  TPanel pnBarra{this, "pnBarra"};
  TButton btnIncluir{this, "btnIncluir", "[Insert] - Incluir"};
  TButton btnExcluir{this, "btnExcluir", "[Delete] - Excluir"};
  TDBGrid dbgCotas{this, "dbgCotas"};
  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnSalvar{this, "btnSalvar", "Salvar"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
  TButton btnSair{this, "btnSair", "Sair"};
  TDataSource dsCotas{this, "dsCotas"};

  TDateTime pDataBase = 0;
  std::string pkEncCot_Ano, pkEncCot_Mes;

  bool btnAbrirClick();
  void btnAnteriorClick();
  void btnProximoClick();
  void btnAtualizarClick();
  void btnDuplicarClick();
  bool btnSalvarClick();
  void btnCancelarClick();

 protected:
  virtual TClientDataSet& Cotas() = 0;
  virtual const TClasse_Base& Classe() const = 0;
  virtual const char* CampoChave() const = 0;
  // The used columns the recount writes, and the recount of one row's month.
  virtual std::vector<const char*> Usados() const = 0;
  virtual void Reconta(TDataSet& Linha, TDateTime Inicio) = 0;
  // The fields that tell a row from the others of its month ("A;B"), the key by default.
  virtual std::string Chaves() const { return CampoChave(); }
  // A row of the month before into the new one (ANO, MES and the key are set);
  // false leaves it out.
  virtual bool CopiaAnterior(TDataSet& De, TDataSet& Para) = 0;
  virtual const char* ChecaLinha(TDataSet& Linha) = 0;  // the refusal's message, or null
  virtual void EscolheChave() = 0;
  virtual void Incluir() = 0;
  virtual void Excluir() = 0;
  // The recount after a month change and an import (the vacancy types').
  virtual bool RecontaAoMudar() const { return false; }
  // "Salvar" and "Cancelar" follow the dataset's state instead of the actions.
  virtual bool BotoesPeloEstado() const { return false; }
  virtual void MostraColunas() {}          // at show, by the Tag
  virtual void NovaLinha(TDataSet&) {}     // after ANO and MES of a new row
  virtual void ParametrosMes(TParams&) {}  // other parameters of the month's query
  // Whether the month can be listed (Avisa: say why not); the destination's need one.
  virtual bool PodeListar(bool) { return true; }
  virtual bool ListaAoMostrar() const { return true; }
  virtual void AposListar() {}
  virtual void TeclaF4() {}  // the grid's F4 (the destinations' vacancy type)

  // The screen's dataset and columns, once its own members exist.
  void Liga(std::span<const TColumnRow> Colunas, std::initializer_list<const char*> Editaveis);
  void Botoes(bool Habilita);
  void RecontaSilenciosa();
  bool silencioso_ = false;  // the recount tells nothing and the row checks wait

 private:
  bool Lista(bool Avisa);
  void FormShow();
  void MudaMes(int Sentido);
};

}  // namespace vel
