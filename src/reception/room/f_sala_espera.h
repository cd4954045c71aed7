// The waiting rooms of the working unit's day: the reception desk, the triage queue
// and the consulting room stand on TfrmSala_Espera, which holds what they share: the
// waiting list and its refresh over the date and shift, the patient panel of the row
// double-clicked, the rows' colours, the strip of the call panel and the settings kept
// per user. TfrmSala_Atendimento adds what the triage queue and the consulting room
// share beyond it: the title bar with its counters, the menu of hide items, the
// filter by type over the list, the certificate bar and the call button. Each screen
// keeps its own columns, buttons and rules.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/ui/button.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/panel.h"
#include "reception/desk/u_chamada_painel.h"
#include "reception/desk/u_consulta_recepcao.h"

namespace vel {

// A menu of on/off items over a list (the hide items of a room's filter): an item
// on shows its text ticked; each one is kept per user under its own setting.
class TItensMenu {
 public:
  TItensMenu(TMenuButton& Menu, std::span<const char* const> Textos, std::span<const char* const> Preferencias);

  bool operator[](int i) const { return valores_[i] != 0; }
  void Define(int i, bool v);
  // The items put in the menu: a click turns its item over, then calls Mudou.
  void Liga(std::function<void(int Item)> Mudou);
  // From the section's settings already loaded; Padroes holds each item's default
  // ("TRUE"/"FALSE"), or is null for all off.
  void Le(const char* const* Padroes = nullptr);
  void Grava(const char* Secao, int Usuario) const;
  // The items, in menu order, into the filter's flags.
  template <class F>
  void Copia(F& Filtro, std::initializer_list<bool F::*> Campos) const {
    int i = 0;
    for (bool F::*c : Campos) Filtro.*c = (*this)[i++];
  }

 private:
  TMenuButton& menu_;
  std::span<const char* const> textos_;
  std::span<const char* const> preferencias_;
  std::vector<char> valores_;
};

// The columns the triage queue and the consulting room show alike.
inline constexpr TColumnRow kColunaFichaSala{
    .Field = "NFICHA", .Title = "Ficha", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify};
inline constexpr TColumnRow kColunaAberturaSala{.Field = "HORA", .Title = "Abertura", .Width = 75};
inline constexpr TColumnRow kColunaIdadeSala{
    .Field = "IDADE", .Title = "Idade", .Width = 45, .TitleAlignment = taRightJustify, .Alignment = taRightJustify};
inline constexpr TColumnRow kColunaTriagemSala{.Field = "FLG_TRIAGEM", .Title = "Triag.", .Width = 45};
inline constexpr TColumnRow kColunaEsusSala{.Field = "FLG_ESUS", .Title = "ESUS", .Width = 45};
inline constexpr TColumnRow kColunaChamouSala{.Field = "FLG_CHAMOU_PAINEL", .Title = "Chamou", .Width = 55};
inline constexpr TColumnRow kColunaEsperaSala{.Field = "ESPERA", .Title = "Espera", .Width = 75};
inline constexpr TColumnRow kColunaHiperdiaSala{.Field = "FLG_HIPERDIA", .Title = "Hpd.", .Width = 40};

class TfrmSala_Espera : public TForm {
 public:
  ~TfrmSala_Espera() override;

  TClientDataSet cdsEspera{this, "cdsEspera"};
  TDataSource dsEspera{this, "dsEspera"};
  TClientDataSet cdsPaciente{this, "cdsPaciente"};
  TClientDataSet cdsFoto{this, "cdsFoto"};

  // The filter bar.
  TPanel pnFiltro{this, "pnFiltro"};
  TEdit mcData{this, "mcData"};
  TComboBox cbTurno{this, "cbTurno"};
  TEdit edMedico{this, "edMedico"};
  TComboBox cmbOrdem{this, "cmbOrdem"};
  TButton btnAtualizar{this, "btnAtualizar", "Atualizar"};
  TButton btnSair{this, "btnSair", "Sair"};

  // The patient panel: the patient of the last row double-clicked.
  TPanel pnPaciente{this, "pnPaciente"};
  TImage imgFoto{this, "imgFoto"};
  TLabel lblMatricula{this, "lblMatricula"};
  TLabel lblCartao{this, "lblCartao"};
  TLabel lblProntuario{this, "lblProntuario"};
  TLabel dbtNOME{this, "dbtNOME"};
  TLabel lblNascimento{this, "lblNascimento"};
  TLabel lblMae{this, "lblMae"};
  TLabel lblArea{this, "lblArea"};
  TButton btnOcultar{this, "btnOcultar", "Ocultar"};

  TDBGrid dbgEspera{this, "dbgEspera"};

  // The call panel's strip.
  TPanel pnPainel{this, "pnPainel"};
  TEdit edConsultorio{this, "edConsultorio"};
  TLabel lblUltimo{this, "lblUltimo"};
  TButton btnHistoricoChamadas{this, "btnHistoricoChamadas", "Histórico"};

  TPanel pnBotoes{this, "pnBotoes"};
  TButton btnFalta{this, "btnFalta", "Falta"};

  TTimer tmPainel{this, "tmPainel"};

  virtual void btnAtualizarClick() = 0;
  virtual void btnFaltaClick() = 0;
  virtual void dbgEsperaDblClick() = 0;
  // Moves the list to the sheet (the screen opened from the list calls the patient
  // it shows).
  bool Localiza(int NFicha);

 protected:
  // Receptor names the receiver of the browser's reports of the panel's sends.
  TfrmSala_Espera(TComponent* owner, std::string_view Nome, std::string_view Receptor);
  // What every room sets up alike, after the screen's layout: the list and its
  // grid, the date and shift boxes refreshing the list, the patient panel, and the
  // buttons that leave, refresh, hide the patient or record an absence.
  void PreparaSala();
  // The order list's items, the first one chosen.
  void PoeOrdens(std::span<const char* const> Ordens);
  // The patient panel at the top with the rows every room places alike: the photo,
  // the codes, the name, birth and mother, and Ocultar. The screen places its own
  // labels after.
  void PoePaciente();
  // The list's columns, painted by PintaEspera over the yes/no columns Marcas and
  // then by the screen's PintaColuna.
  void PoeColunas(std::span<const TColumnRow> Colunas, TGridOptions Opcoes, std::initializer_list<std::string_view> Marcas);
  virtual void PintaColuna(const TColumn& /*Coluna*/, TCellAttribs& /*Celula*/) {}
  virtual void UniFormShow() = 0;
  virtual void UniFormClose() = 0;

  // The list's ESPERA: from the sheet's opening to Fim, or to now while Fim is null.
  // Fim holds the time of day alone when NoDia, else the date with its time.
  void CalculaEspera(const char* Fim, bool NoDia);
  // The date typed is one; told and focused when not.
  bool DataValida();
  // The professional's code typed is a professional's; cleared and told
  // (NaoEncontrado) when it is not.
  void ConfereMedico(const char* NaoEncontrado);
  // The row colour and, for a yes/no column among the list's marks, its box.
  void PintaEspera(const TColumn& Coluna, TCellAttribs& Celula);
  // What every room's list is read by, as the boxes stand: the unit, the date typed
  // (today when it is not one), the professional, the shift and the order.
  void PreencheFiltro(TFiltroSala& Filtro) const;
  // The row's call on the call panel, for consultation ("C") or triage ("T"), to the
  // room Consultorio (its number) and the message's Destino ("-1": triage); false
  // when the call was not registered. With Confirmacao the sheet's flag tells at the
  // wait's end whether it was shown.
  bool ChamaFicha(bool Consulta, int Consultorio, const std::string& Destino, bool Confirmacao = false);
  // The patient of the row read into the panel, its labels shown (the screen adds
  // its own and shows the panel).
  void CarregaPaciente(const Variant& NMatricula);
  // The panel already shows that patient.
  bool PacienteMostrado(const Variant& NMatricula);
  // The grid's layout and the user's settings of the section: the order (an index
  // of the order list) and the call panel's room.
  void LePreferenciasSala(const char* Secao);
  // The call panel's room (as the screen keeps it) and the order saved with the rest
  // of the section's settings and the grid's layout, the call panel's timer stopped.
  void GravaPreferenciasSala(const char* Secao, const std::string& Consultorio);
  // The call panel's strip and Chamar by the unit's setting; the socket opened.
  void PreparaPainel(TControl& Chamar);
  // The absence of the row: refused (told) for a sheet whose production is in; true
  // when the absence screen was opened.
  bool AbreFalta();
  void AbreHistoricoChamadas();
  // The plain print of the row's sheet.
  void ImprimeFicha();

  TEventReceiver receptor_;
  TChamadaPainel painel_{*this, receptor_, tmPainel, lblUltimo};
  bool carregando_ = false;
  bool usarPainel_ = false;

 private:
  std::vector<std::string_view> marcas_;
};

// A list's query read into the list (through the session's generic dataset).
void CopiaListaSala(const TConsultaRecepcao& Consulta, TClientDataSet& Lista);
// "n/m " of a list on its label, "0/0 " without rows.
void MostraPosicaoSala(TDataSet& Lista, TLabel& Rotulo);

class TfrmSala_Atendimento : public TfrmSala_Espera {
 public:
  ~TfrmSala_Atendimento() override;

  TComboBox cmbFiltro{this, "cmbFiltro"};
  TMenuButton pmnFiltros{this, "pmnFiltros", "Filtros"};

  TPanel pnTitulo{this, "pnTitulo"};
  TLabel lblTitulo{this, "lblTitulo"};
  TLabel lblRegistro{this, "lblRegistro"};
  TLabel pnPacientes{this, "pnPacientes"};
  TLabel pnAtendidos{this, "pnAtendidos"};
  TLabel pnAguardando{this, "pnAguardando"};

  TPanel pnCertificado{this, "pnCertificado"};
  TLabel lblCertificado{this, "lblCertificado"};
  TButton btnAssinarFicha{this, "btnAssinarFicha", "Assinar Ficha Selecionada"};
  TButton btnMonitorAssinaturas{this, "btnMonitorAssinaturas", "Monitor de Assinaturas"};

  TButton btnPainel{this, "btnPainel", "Chamar"};

  virtual void btnPainelClick() = 0;
  virtual void btnAssinarFichaClick() = 0;
  // A double click opens the row's screen when the panel shows its patient already,
  // else shows the patient.
  void dbgEsperaDblClick() final;
  // The items of the filter menu, in menu order.
  bool Item(int i) const { return itens_[i]; }
  void DefineItem(int i, bool v) { itens_.Define(i, v); }

 protected:
  // Itens are the filter menu's texts and Preferencias their settings; SemLinha what
  // TemLinha tells by default.
  TfrmSala_Atendimento(TComponent* owner, std::string_view Nome, std::string_view Receptor,
                       std::span<const char* const> Itens, std::span<const char* const> Preferencias, const char* SemLinha);
  // The screen's layout among the rows both rooms place alike. In order: Filtro (the
  // form's row, then the filter bar), the title bar (its title LarguraTitulo wide),
  // the patient panel, Botoes (the screen's own labels of the panel, then its
  // buttons' bar), the call panel's strip, the certificate bar with its signing
  // button, Fim (the certificate bar's other buttons) and the list.
  void PoeLayout(std::span<const TLayoutRow> Filtro, int LarguraTitulo, std::span<const TLayoutRow> Botoes,
                 std::span<const TLayoutRow> Fim);
  // PreparaSala and the menu, the type filter and the counter; a menu item marked
  // refreshes the list when Refaz says so.
  void PreparaAtendimento(bool (*Refaz)(int Item));
  virtual void AplicaFiltroTipo() = 0;
  virtual void AbreLista() = 0;
  // The list read again, back on the row it stood on.
  void ReabreLista();
  // The row's sheet read into the session's cdsPos (the screens opened from the
  // list edit it there).
  TClientDataSet& CarregaFichaPos();
  // The row's screen a double click opens (triage, consultation).
  virtual void AbreFicha() = 0;
  // The patient read shown on the panel.
  virtual void MostraPaciente() { pnPaciente.SetVisible(true); }
  // The electronic signature of the row's concluded sheet: the password asked, the
  // signing monitor and the filled sheet's print. DaTriagem: only a sheet the
  // user's own professional concluded, and the monitor shown again after the print.
  void AssinaFicha(bool DaTriagem);

  bool TemLinha(const char* Texto = nullptr);
  void MostraPosicao();
  // The list read by its query (the condition kept for the types), the rows
  // counted by the flag Campo: 'S' done, empty or 'N' waiting.
  void LeLista(const TConsultaRecepcao& Consulta, const char* Campo, int& Feitos, int& Aguardando);
  void MostraContadores(const char* Feitos, int NFeitos, int NAguardando);
  // The types of the list as it stands, by the query's select list (two columns:
  // code and text); the chosen one is kept while it is still there.
  void CarregaTipos(const std::string& Selecao, const char* Codigo, const char* Texto);
  // The list filtered to the chosen type's code (left-padded with zeros to Digitos)
  // in Campo; unfiltered on "Independente" or a hidden combo.
  void FiltraTipo(const char* Campo, size_t Digitos);
  // The certificate bar: a user with a certificate (and Mostra).
  void MostraCertificado(bool Mostra);

  TItensMenu itens_;
  TConsultaRecepcao condicao_;
  std::vector<std::string> codigosTipo_;

 private:
  const char* semLinha_;
};

}  // namespace vel
