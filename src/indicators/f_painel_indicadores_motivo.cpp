/*
 * Builds the dialog that lists the encounters placing a patient in a denominator. The constructor
 * applies the layout table, ties each dataset to its source and fills the pages of indicators 6
 * and 7. No query runs here: the caller loads cdsI6 or cdsI7, makes that page visible and shows
 * the form.
 */
#include "indicators/f_painel_indicadores_motivo.h"

#include <string>

#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmIndicadores_Motivo& frmIndicadores_Motivo() { return SessionInstance<TfrmIndicadores_Motivo>(); }

namespace {

// The names have to match those given to the form and its members, since ApplyLayout receives only
// the form and this table.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmIndicadores_Motivo", .Bounds = {0, 0, 900, 460}, .Caption = ".: Paciente do Denominador"},
    {.Name = "pgcIndicador", .Align = alClient},
    {.Name = "tsI123", .Parent = "pgcIndicador"},
    {.Name = "tsI4", .Parent = "pgcIndicador"},
    {.Name = "tsI5", .Parent = "pgcIndicador"},
    {.Name = "tsI6", .Parent = "pgcIndicador"},
    {.Name = "tsI7", .Parent = "pgcIndicador"},
};

// The unit and the professional are what the reasons' statement gives of each
// encounter; it gives no occupation or team.
constexpr TColumnRow kColunas[] = {
    {.Field = "DATA", .Title = "Data", .Width = 80},
    {.Field = "CIAP", .Title = "CIAP", .Width = 190},
    {.Field = "CID", .Title = "CID", .Width = 190},
    {.Field = "CONDICAO", .Title = "Condição", .Width = 190},
    {.Field = "NOMEFANTASIA", .Title = "Unidade Registro", .Width = 160},
    {.Field = "NOME_1", .Title = "Profissional", .Width = 160},
};

}  // namespace

// n serves only to name the controls, as in edI6_CNS; the footer text comes from the member
// initialisers of the form.
TPaginaMotivo::TPaginaMotivo(TComponent* owner, int n, const char* rodape)
    : pnPaciente(owner, "pnI" + std::to_string(n) + "_Paciente"),
      lblPaciente(owner, "lblI" + std::to_string(n) + "_Paciente", "Paciente"),
      lblCNS(owner, "lblI" + std::to_string(n) + "_CNS", "CNS"),
      lblCPF(owner, "lblI" + std::to_string(n) + "_CPF", "CPF"),
      edPaciente(owner, "edI" + std::to_string(n) + "_Paciente"),
      edCNS(owner, "edI" + std::to_string(n) + "_CNS"),
      edCPF(owner, "edI" + std::to_string(n) + "_CPF"),
      dbgMotivo(owner, "dbgI" + std::to_string(n) + "_Motivo"),
      lblRodape(owner, "lblI" + std::to_string(n) + "_Rodape", rodape) {}
TPaginaMotivo::~TPaginaMotivo() = default;

TfrmIndicadores_Motivo::TfrmIndicadores_Motivo(TComponent* owner) : TForm(owner, "frmIndicadores_Motivo") {
  ApplyLayout(*this, kLayout);
  SetBorderStyle(bsDialog);
  pgcIndicador.SetShowTabs(false);
  // The two arrays are paired by position, so a further dataset needs the same place in both and a
  // higher loop bound.
  TClientDataSet* dados[] = {&cdsI123, &cdsI4, &cdsI5, &cdsI6, &cdsI7};
  TDataSource* fontes[] = {&dsI123, &dsI4, &dsI5, &dsI6, &dsI7};
  for (int i = 0; i < 5; ++i) fontes[i]->SetDataSet(dados[i]);
  struct Pagina {
    TPaginaMotivo& p;
    TTabSheet& ts;
    TDataSource& ds;
  } paginas[] = {{I6, tsI6, dsI6}, {I7, tsI7, dsI7}};
  for (Pagina& g : paginas) {
    TPaginaMotivo& p = g.p;
    p.pnPaciente.SetParent(&g.ts);
    p.pnPaciente.SetAlign(alTop);
    p.pnPaciente.SetHeight(52);
    struct Campo {
      TLabel& rotulo;
      TDBEdit& edit;
      const char* campo;
      // Left edge and width leave 12 pixels between fields: 8 + 420 = 428, and the next starts at
      // 440.
      int esquerda, largura;
    } campos[] = {{p.lblPaciente, p.edPaciente, "NOME", 8, 420},
                  {p.lblCNS, p.edCNS, "NCARTAO", 440, 170},
                  {p.lblCPF, p.edCPF, "CPF", 622, 130}};
    for (Campo& c : campos) {
      c.rotulo.SetParent(&p.pnPaciente);
      c.rotulo.SetBounds(c.esquerda, 4, c.largura, 16);
      c.edit.SetParent(&p.pnPaciente);
      c.edit.SetBounds(c.esquerda, 22, c.largura, 24);
      c.edit.SetReadOnly(true);
      c.edit.SetDataSource(&g.ds);
      c.edit.SetDataField(c.campo);
    }
    p.lblRodape.SetParent(&g.ts);
    p.lblRodape.SetAlign(alBottom);
    p.lblRodape.SetHeight(22);
    p.lblRodape.SetFontBold(true);
    p.dbgMotivo.SetParent(&g.ts);
    // Takes what the patient panel above and the footer below leave free.
    p.dbgMotivo.SetAlign(alClient);
    p.dbgMotivo.SetReadOnly(true);
    p.dbgMotivo.SetDataSource(&g.ds);
    AddColumns(p.dbgMotivo, kColunas);
  }
  OnCreate = Handler(this, &TfrmIndicadores_Motivo::UniFormCreate);
  // Closing frees the form, so a caller asks frmIndicadores_Motivo() for it each time and keeps no
  // reference past the dialog.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

TfrmIndicadores_Motivo::~TfrmIndicadores_Motivo() = default;

// Hides all the sheets at creation. This has to happen before the caller makes its own page
// visible, or that page would be hidden again.
void TfrmIndicadores_Motivo::UniFormCreate() {
  for (TTabSheet* t : {&tsI123, &tsI4, &tsI5, &tsI6, &tsI7}) t->SetTabVisible(false);
}

}  // namespace vel
