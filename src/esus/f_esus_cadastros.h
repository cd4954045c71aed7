// TfrmESUS_Cadastros: the community health agents' desk of the e-SUS registrations
// of a territory: the households of the chosen agent (or of the whole unit) with
// their members, and the individually registered patients with their household's
// address. Opens the household and individual registration sheets and the two risk
// scales, deletes a household (its members moved out) and removes a patient from
// the micro-area.
#pragma once

#include <string>
#include <vector>

#include "esus/u_cadastros_esus.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/panel.h"

namespace vel {

// The screen's option: the rights of its buttons.
inline constexpr const char* kAcaoCadastrosESUS = "ESUS_Cadastros";

// The controls and datasets are direct members built with `this` as owner, so each holds a tie to
// this one object's address: the form must not be copied or moved. Members are built in
// declaration order and destroyed in reverse, so the datasets exist before the grids further down
// and outlive them. Keep that order when adding members.
class TfrmESUS_Cadastros : public TForm {
 public:
  explicit TfrmESUS_Cadastros(TComponent* owner);
  ~TfrmESUS_Cadastros() override;

  // The agent state.
  TPanel pnAgente{this, "pnAgente"};
  TLabel lblMEDICO_NOME{this, "lblMEDICO_NOME"};
  TLabel lblINE{this, "lblINE", "INE:"};
  // A label in spite of its prefix: it displays text and takes no typing.
  TLabel edINE{this, "edINE"};
  TPanel pnAgentes{this, "pnAgentes"};
  TLabel lblAgentes{this, "lblAgentes", "Agente:"};
  TComboBox cbAgentes{this, "cbAgentes"};
  TCheckBox chFora{this, "chFora", "Mostrar Fora de Área"};
  TEdit edMedico{this, "edMedico"};
  TEdit edSegmento{this, "edSegmento"};
  TEdit edArea{this, "edArea"};
  TEdit edMicroArea{this, "edMicroArea"};
  TEdit edAreaAux{this, "edAreaAux"};

  // Each dataset is declared just before its data source, but these initialisers pass only owner
  // and name. The link between the two, and from source to grid, has to be set in code before a
  // grid can show rows.
  TClientDataSet cdsFamilias{this, "cdsFamilias"};
  TDataSource dsFamilias{this, "dsFamilias"};
  TClientDataSet cdsFamDet{this, "cdsFamDet"};
  TDataSource dsFamDet{this, "dsFamDet"};
  TClientDataSet cdsPacientes{this, "cdsPacientes"};
  TDataSource dsPacientes{this, "dsPacientes"};
  TClientDataSet cdsPacEnd{this, "cdsPacEnd"};
  TDataSource dsPacEnd{this, "dsPacEnd"};

  TPageControl pgcPrincipal{this, "pgcPrincipal"};
  // The owner given here is the form, not the page control, so the initialiser alone does not
  // place the sheet in pgcPrincipal.
  TTabSheet tsDomicilios{this, "tsDomicilios", ".: Domicílios e Territórios :."};
  TTabSheet tsPacientes{this, "tsPacientes", ".: Cadastro Individual - Pacientes :."};

  // Households.
  TButton btnIncluir1{this, "btnIncluir1", "Inserir"};
  TButton btnAlterar1{this, "btnAlterar1", "Alterar"};
  TButton btnExcluir1{this, "btnExcluir1", "Excluir"};
  TButton btnImprimir1{this, "btnImprimir1", "Imprimir"};
  TMenuButton btnMais{this, "btnMais", "Mais"};
  TButton btnSair1{this, "btnSair1", "Sair"};
  TButton btnPrimeiro1{this, "btnPrimeiro1", "<<"};
  TButton btnAnterior1{this, "btnAnterior1", "<"};
  TButton btnProximo1{this, "btnProximo1", ">"};
  TButton btnUltimo1{this, "btnUltimo1", ">>"};
  TLabel lblRegistro1{this, "lblRegistro1"};
  // Separate from edFamilia2 on the other tab: text typed in one does not appear in the other by
  // itself.
  TEdit edFamilia1{this, "edFamilia1"};
  TEdit edProntuario{this, "edProntuario"};
  TEdit edEndereco{this, "edEndereco"};
  TEdit edNumero{this, "edNumero"};
  TButton btnFiltrar1{this, "btnFiltrar1", "Filtrar"};
  TButton btnLimpar1{this, "btnLimpar1", "Limpar"};
  TDBGrid dbgFamilias{this, "dbgFamilias"};
  TDBGrid dbgFamDet{this, "dbgFamDet"};

  // Patients.
  TButton btnIncluir2{this, "btnIncluir2", "Inserir"};
  TButton btnAlterar2{this, "btnAlterar2", "Alterar"};
  TButton btnExcluir2{this, "btnExcluir2", "Remover"};
  TButton btnImprimir2{this, "btnImprimir2", "Imprimir"};
  TButton btnSair2{this, "btnSair2", "Sair"};
  TButton btnPrimeiro2{this, "btnPrimeiro2", "<<"};
  TButton btnAnterior2{this, "btnAnterior2", "<"};
  TButton btnProximo2{this, "btnProximo2", ">"};
  TButton btnUltimo2{this, "btnUltimo2", ">>"};
  TLabel lblRegistro2{this, "lblRegistro2"};
  TEdit edFamilia2{this, "edFamilia2"};
  TEdit edMatricula{this, "edMatricula"};
  TEdit edPaciente{this, "edPaciente"};
  // A date control, unlike the text edits beside it, so an empty value needs its own handling when
  // a filter is built.
  TDateEdit edNascimento{this, "edNascimento"};
  TButton btnFiltrar2{this, "btnFiltrar2", "Filtrar"};
  TButton btnLimpar2{this, "btnLimpar2", "Limpar"};
  TDBGrid dbgPacientes{this, "dbgPacientes"};
  TDBGrid dbgPacDet{this, "dbgPacDet"};

  void UniFormShow();
  void Atualiza();
  // The click handlers take no sender and return nothing, so a handler cannot tell which control
  // called it, and a caller gets no result back.
  void btnIncluir1Click();
  void btnAlterar1Click();
  void btnExcluir1Click();
  void btnIncluir2Click();
  void btnAlterar2Click();
  void btnExcluir2Click();
  void Escala(const char* tela);
  // What the lists are filtered by now.
  cadastros_esus::TFiltro Filtro() const;

 private:
  void MedicoMudou();
  void AgenteEscolhido();
  void FamiliaMudou();
  void PacienteMudou();
  // Recusa is read-only input, so the caller supplies the text and learns the outcome from the
  // bool alone.
  bool PodeExcluir(const std::string& Recusa);
  // The four key parts share one type, so swapping two, such as area and micro, still compiles.
  // Keep the order segment, area, micro-area, family.
  void AbreDomicilio(const std::string& seg, const std::string& area, const std::string& micro, const std::string& fam,
                     int tag);
  std::vector<std::string> cdProfissional_, cdArea_, cdMicroArea_;
};

// Hands back a reference, so callers have no null to test and must not delete the form through it.
TfrmESUS_Cadastros& frmESUS_Cadastros();

}  // namespace vel
