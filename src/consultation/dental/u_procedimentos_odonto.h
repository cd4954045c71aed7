// The procedures of a dental attendance by place, one tab of the odontogram's
// "PROCEDIMENTOS REALIZADOS NO ATENDIMENTO" each: the grid edited in place with
// its buttons and keys, the pickers (procedure by dental kind, CID, service and
// class, tooth picker, sextant or arch), the checks before a post (the place, the
// faces, the procedure rules, the dental rule) and the repeat of a row (F9).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "consultation/dental/u_regras_odonto.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vel {

class TClientDataSet;
class TDBGrid;
class TTabSheet;

// ".: Repetir Procedimento": how many copies of the row.
class TfrmInputProcedimento : public TForm {
 public:
  explicit TfrmInputProcedimento(TComponent* owner);
  ~TfrmInputProcedimento() override;
  TLabel lbQuantidade{this, "lbQuantidade", "Informe a quantidade:"};
  TEdit edProcedimento{this, "edProcedimento"};
  TButton btnOK{this, "btnOK", "OK"};
  TButton btnCancelar{this, "btnCancelar", "Cancelar"};
};
TfrmInputProcedimento& frmInputProcedimento();

// The place faces a tooth row may name, in either case; empty passes.
bool FacesValidas(const std::string& Faces);
// A repeat count: a whole number, nothing otherwise.
std::optional<int> QuantidadeRepeticao(const std::string& Texto);

class TProcedimentosOdonto {
 public:
  TProcedimentosOdonto(TForm& Tela, TTabSheet& Aba, TDBGrid& Grade, TClientDataSet& Dados, TLugarProcedimento Lugar);
  ~TProcedimentosOdonto();

  void Incluir();
  void Excluir();
  void Procedimento();
  void Cid();
  void Servico();
  void Lugar();
  // F9: the count asked for, then Repete.
  void Repetir();
  // Appends that many copies of the current row's place, procedure, diagnosis,
  // service and class (no faces), each posted under every check; stops silently at
  // a count that is no whole number or at the first refused row, which stays open.
  void Repete(const std::string& Quantidade);
  void Tecla(int& Key);
  // The rows left without a procedure go (before a save or a count).
  void DescartaVazias();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace vel
