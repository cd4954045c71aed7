/*
 * Lists, enters and prints the clinical evolution or the nursing notes of one encounter sheet,
 * with one template whose flag picks texts, queries and rules. The entry lives in
 * dmVel().cdsFAEvo, its procedures in cdsEnf and the sheet to be changed in cdsPos; the state of
 * cdsFAEvo decides whether the screen is editing. Moving in the list loads an entry through
 * CarregaLancamento, Inserir starts one, Automatico adds procedures from vital signs, and Salvar
 * applies everything together. NFICHA and Tag must be set before showing, since UniFormShow loads
 * the sheet and picks the opening mode from them.
 */
#include "programmes/records/f_evolucao_ficha.h"

#include <utility>
#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_evolucao_situacao.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_producao.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

// The two screens are the two instantiations of one template, each with its own session instance.
// Both work on the same dmVel() datasets, so an entry open in one occupies them for the other.
TfrmEvolucao_Ficha& frmEvolucao_Ficha() { return SessionInstance<TfrmEvolucao_Ficha>(); }
TfrmAnotacao_Ficha& frmAnotacao_Ficha() { return SessionInstance<TfrmAnotacao_Ficha>(); }

namespace {

// One layout serves both screens. tsCadastro holds a second page control with the entry, its
// procedures and the sheet's texts; tsVisualizar holds the list. Captions that differ between the
// screens are set in the constructor.
constexpr TLayoutRow kLayout[] = {
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnInserir", .Parent = "pnTopo", .Bounds = {5, 6, 90, 28}},
    {.Name = "btnImprimir", .Parent = "pnTopo", .Bounds = {99, 6, 90, 28}, .ScreenMask = "Gerando relatório..."},
    {.Name = "btnLayout", .Parent = "pnTopo", .Bounds = {193, 6, 90, 28}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {5, 6, 90, 28}, .ScreenMask = "Gravando..."},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {99, 6, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {193, 6, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnBotoes", .Bounds = {300, 4, 300, 32}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal"},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal"},
    {.Name = "lblDados", .Parent = "tsCadastro", .Align = alTop, .Height = 22, .FontBold = true},
    {.Name = "pgcCadastro", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "tsEvolucao", .Parent = "pgcCadastro"},
    {.Name = "tsProcedimentos", .Parent = "pgcCadastro"},
    {.Name = "tsDetalhes", .Parent = "pgcCadastro"},
    {.Name = "lblData", .Parent = "tsEvolucao", .Bounds = {8, 4, 150, 17}},
    {.Name = "dbeDATA", .Parent = "tsEvolucao", .Bounds = {8, 22, 150, 24}, .Tag = 1},
    {.Name = "lblMedico", .Parent = "tsEvolucao", .Bounds = {170, 4, 100, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsEvolucao", .Bounds = {170, 22, 80, 24}},
    {.Name = "btnBuscaMedico", .Parent = "tsEvolucao", .Bounds = {252, 22, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsEvolucao", .Bounds = {282, 22, 250, 24}, .Tag = 1},
    {.Name = "lblEspec", .Parent = "tsEvolucao", .Bounds = {544, 4, 100, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "tsEvolucao", .Bounds = {544, 22, 50, 24}},
    {.Name = "btnBuscaEspec", .Parent = "tsEvolucao", .Bounds = {596, 22, 28, 24}},
    {.Name = "dbeESPEC", .Parent = "tsEvolucao", .Bounds = {626, 22, 240, 24}, .Tag = 1},
    {.Name = "lblPressao", .Parent = "tsEvolucao", .Bounds = {8, 52, 110, 17}},
    {.Name = "dbePRESSAO1", .Parent = "tsEvolucao", .Bounds = {8, 70, 50, 24}},
    {.Name = "lblX", .Parent = "tsEvolucao", .Bounds = {61, 74, 10, 17}},
    {.Name = "dbePRESSAO2", .Parent = "tsEvolucao", .Bounds = {72, 70, 50, 24}},
    {.Name = "lblTemperatura", .Parent = "tsEvolucao", .Bounds = {134, 52, 80, 17}},
    {.Name = "dbeTEMPERATURA", .Parent = "tsEvolucao", .Bounds = {134, 70, 70, 24}},
    {.Name = "lblBpm", .Parent = "tsEvolucao", .Bounds = {216, 52, 80, 17}},
    {.Name = "dbeBPM", .Parent = "tsEvolucao", .Bounds = {216, 70, 70, 24}},
    {.Name = "lblRpm", .Parent = "tsEvolucao", .Bounds = {298, 52, 80, 17}},
    {.Name = "dbeRPM", .Parent = "tsEvolucao", .Bounds = {298, 70, 70, 24}},
    {.Name = "lblGlicemia", .Parent = "tsEvolucao", .Bounds = {380, 52, 90, 17}},
    {.Name = "dbeGLICEMIA_CAPILAR", .Parent = "tsEvolucao", .Bounds = {380, 70, 70, 24}},
    {.Name = "lblSaturacao", .Parent = "tsEvolucao", .Bounds = {462, 52, 80, 17}},
    {.Name = "dbeSATURACAO", .Parent = "tsEvolucao", .Bounds = {462, 70, 70, 24}},
    {.Name = "lblSituacao", .Parent = "tsEvolucao", .Bounds = {544, 52, 100, 17}},
    {.Name = "dblCD_SITUACAO", .Parent = "tsEvolucao", .Bounds = {544, 70, 322, 24}},
    {.Name = "lblSng", .Parent = "tsEvolucao", .Bounds = {8, 100, 160, 17}},
    {.Name = "dbeSONDA_SNG", .Parent = "tsEvolucao", .Bounds = {8, 118, 165, 24}},
    {.Name = "lblSvd", .Parent = "tsEvolucao", .Bounds = {181, 100, 160, 17}},
    {.Name = "dbeSONDA_SVD", .Parent = "tsEvolucao", .Bounds = {181, 118, 165, 24}},
    {.Name = "lblDreno", .Parent = "tsEvolucao", .Bounds = {354, 100, 160, 17}},
    {.Name = "dbeDRENO", .Parent = "tsEvolucao", .Bounds = {354, 118, 165, 24}},
    {.Name = "lblFracao", .Parent = "tsEvolucao", .Bounds = {527, 100, 160, 17}},
    {.Name = "dbeFRACAO_O2", .Parent = "tsEvolucao", .Bounds = {527, 118, 165, 24}},
    {.Name = "lblFezes", .Parent = "tsEvolucao", .Bounds = {700, 100, 160, 17}},
    {.Name = "dbeFEZES", .Parent = "tsEvolucao", .Bounds = {700, 118, 166, 24}},
    {.Name = "lblEvolucao", .Parent = "tsEvolucao", .Bounds = {8, 148, 200, 17}},
    {.Name = "dbmEVOLUCAO", .Parent = "tsEvolucao", .Bounds = {8, 166, 858, 260}},
    {.Name = "btnIncluirProd", .Parent = "tsProcedimentos", .Bounds = {5, 5, 120, 28}, .Tag = 55},
    {.Name = "btnProcedProd", .Parent = "tsProcedimentos", .Bounds = {129, 5, 130, 28}, .Tag = 55},
    {.Name = "btnExcluirProd", .Parent = "tsProcedimentos", .Bounds = {263, 5, 120, 28}, .Tag = 55},
    {.Name = "btnCidProd", .Parent = "tsProcedimentos", .Bounds = {387, 5, 90, 28}, .Tag = 55},
    {.Name = "btnEspecProd", .Parent = "tsProcedimentos", .Bounds = {481, 5, 140, 28}, .Tag = 55},
    {.Name = "btnProfProd", .Parent = "tsProcedimentos", .Bounds = {625, 5, 130, 28}, .Tag = 55},
    {.Name = "btnServProd", .Parent = "tsProcedimentos", .Bounds = {759, 5, 140, 28}, .Tag = 55},
    {.Name = "dbgProducao", .Parent = "tsProcedimentos", .Bounds = {5, 40, 894, 380}, .Tag = 9},
    {.Name = "lblDescricao", .Parent = "tsDetalhes", .Bounds = {8, 4, 300, 17}},
    {.Name = "dbmDESCEXCLI", .Parent = "tsDetalhes", .Bounds = {8, 22, 858, 180}, .Tag = 1},
    {.Name = "lblConduta", .Parent = "tsDetalhes", .Bounds = {8, 208, 300, 17}},
    {.Name = "dbmCONDUTA", .Parent = "tsDetalhes", .Bounds = {8, 226, 858, 180}, .Tag = 1},
    {.Name = "lblCabecalho", .Parent = "tsVisualizar", .Bounds = {8, 4, 900, 17}, .FontBold = true},
    {.Name = "lblCabecalho2", .Parent = "tsVisualizar", .Bounds = {8, 24, 900, 17}},
    {.Name = "chAnotacoes", .Parent = "tsVisualizar", .Bounds = {8, 44, 260, 22}, .Tag = 3},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Bounds = {8, 70, 900, 360}, .Tag = 88},
};

constexpr TColumnRow kColunasLista[] = {
    {.Field = "DATA", .Title = "Data", .Width = 140},
    {.Field = "NOMECOMPLETO", .Title = "Nome Completo", .Width = 220},
    {.Field = "DE_SITUACAO", .Title = "Situação", .Width = 160},
    {.Field = "MEDICO", .Title = "Médico", .Width = 220},
    {.Field = "ESPEC", .Title = "Especialidade", .Width = 160},
};
constexpr TColumnRow kColunasProducao[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 90},
    {.Field = "MEDICO", .Title = "Nome", .Width = 250},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 60},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 110},
    {.Field = "PROCED", .Title = "Descrição", .Width = 350},
};

// Inserir shows one of these and stops when the sheet already has a discharge date.
constexpr const char* kAltaEvolucao = "Este paciente já teve alta. Não será possível lançar sua evolução clínica!";
constexpr const char* kAltaAnotacao = "Este paciente já teve alta. Não será possível lançar Anotações de Enfermagem!";

// Opens a dataset that will be edited and applied, as opposed to CopiaEvolucaoFicha, which fills
// one for reading. The same dataset runs different queries during its life, so the text is set
// before the parameters are touched.
void AbreEvolucaoFicha(TClientDataSet& cds, const std::string& sql,
                       std::initializer_list<std::pair<const char*, Variant>> params) {
  cds.Close();
  cds.SetCommandText(sql);
  // Values left by an earlier query are cleared first, and a name the query does not use is
  // skipped. A query opened with an empty list therefore runs with its parameters null.
  for (TParam& p : cds.Params) p.Clear();
  for (auto& [n, v] : params)
    if (TParam* p = cds.Params.FindParam(n)) p->SetValue(v);
  cds.Open();
}
// The entry's rows: the professional's name only (no default procedures of his).
void AbreProducao(TClientDataSet& enf, const std::string& sql,
                  std::initializer_list<std::pair<const char*, Variant>> params) {
  dmVel().OrigemEnf = 'E';
  AbreEvolucaoFicha(enf, sql, params);
  // The handler is attached after each open, when the dataset has its fields; it fills the name
  // when a professional's code is typed.
  if (TField* f = enf.FindField("CD_MEDICO")) f->OnChange = &TChange_velantrio::CD_MEDICO_SIMPLES_OnChange;
}
// Loads rows through the common reading dataset into the destination, replacing what it had. The
// list, the sheet's header, the situations and the report data come this way; none of them is
// applied back.
void CopiaEvolucaoFicha(TClientDataSet& destino, const std::string& sql,
                        std::vector<std::pair<std::string, Variant>> params) {
  destino.Close();
  dm().cdsGet_Data.OpenSetDataTo(sql, params, destino);
}

// The built-in print: the unit in the header, one group per sheet, one band per entry.
std::string Modelo(bool anotacao) {
  const std::string titulo = anotacao ? "ANOTAÇÕES DE ENFERMAGEM" : "EVOLUÇÃO CLÍNICA ";
  // The JSON is cut in the middle of a label's text and joined again around titulo, so a title
  // must contain no quotes or backslashes. Items without a pipeline read the entries, those naming
  // "Ficha" read the sheet. The group by NFICHA carries the title, and varTotal counts the detail
  // bands for the total of visits.
  return std::string(R"({"format": "velantrio-report", "version": 1, "name": "repEvolucao",
  "title": "Relatório de Evolução Clínica",
  "page": {"paper": "Letter", "orientation": "portrait", "margins": 6.35},
  "font": {"family": "Monospace", "size": 8},
  "pipeline": "Evolucao",
  "bands": {
    "pageHeader": {"height": 16, "items": [
      {"type": "label", "text": "UNIDADE:", "x": 0, "y": 0, "width": 18, "height": 4, "font": {"bold": true}},
      {"type": "text", "pipeline": "Ficha", "field": "NOMEFANTASIA", "x": 18, "y": 0, "width": 110, "height": 4},
      {"type": "label", "text": "ATENDIMENTO", "x": 150, "y": 0, "width": 30, "height": 4, "font": {"bold": true}},
      {"type": "system", "var": "pageNumber", "format": "Pág. {page}", "x": 180, "y": 0, "width": 23, "height": 4, "align": "right"},
      {"type": "label", "text": "GESTOR:", "x": 0, "y": 4, "width": 18, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "GESTOR", "x": 18, "y": 4, "width": 80, "height": 4},
      {"type": "label", "text": "DIR:", "x": 100, "y": 4, "width": 10, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "DIR", "x": 110, "y": 4, "width": 90, "height": 4},
      {"type": "label", "text": "CNPJ:", "x": 0, "y": 8, "width": 18, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "CGC", "x": 18, "y": 8, "width": 60, "height": 4},
      {"type": "label", "text": "Municipio:", "x": 100, "y": 8, "width": 20, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "MUNICIPIO", "x": 120, "y": 8, "width": 80, "height": 4},
      {"type": "line", "x": 0, "y": 13, "width": 203, "pen": {"width": 0.3}}
    ]},
    "detail": {"height": 9, "items": [
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy hh:nn", "x": 0, "y": 1, "width": 40, "height": 4, "font": {"bold": true}},
      {"type": "label", "text": "Profissional:", "x": 0, "y": 5, "width": 22, "height": 4},
      {"type": "text", "field": "NOMECOMPLETO", "x": 22, "y": 5, "width": 60, "height": 4},
      {"type": "label", "text": "Situação:", "x": 0, "y": 9, "width": 22, "height": 4},
      {"type": "text", "field": "DE_SITUACAO", "x": 22, "y": 9, "width": 60, "height": 4},
      {"type": "memo", "field": "EVOLUCAO", "stretch": true, "x": 85, "y": 1, "width": 118, "height": 4}
    ]},
    "summary": {"height": 8, "items": [
      {"type": "label", "text": "Total de Visitas: ", "x": 0, "y": 2, "width": 30, "height": 4, "font": {"bold": true}},
      {"type": "variable", "name": "varTotal", "calc": "count", "x": 30, "y": 2, "width": 20, "height": 4}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 203, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 100, "height": 4},
      {"type": "system", "var": "printDateTime", "format": "d/m/yy h:nn", "text": "Impresso em: ", "x": 130, "y": 2, "width": 73, "height": 4, "align": "right"}
    ]}
  },
  "groups": [
    {"name": "grpFicha", "fields": ["NFICHA"], "header": {"height": 14, "items": [
      {"type": "label", "text": ")") +
         titulo + R"(", "x": 0, "y": 1, "width": 203, "height": 5, "align": "center", "font": {"size": 10, "bold": true}},
      {"type": "label", "text": "Atendimento: ", "x": 0, "y": 7, "width": 22, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "NFICHA", "x": 22, "y": 7, "width": 20, "height": 4},
      {"type": "label", "text": "Paciente:", "x": 45, "y": 7, "width": 17, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "PACIENTE", "x": 62, "y": 7, "width": 70, "height": 4},
      {"type": "label", "text": "Especialidade:", "x": 0, "y": 11, "width": 25, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "ESPECIFICACAO", "x": 25, "y": 11, "width": 70, "height": 4},
      {"type": "label", "text": "Leito:", "x": 140, "y": 7, "width": 12, "height": 4},
      {"type": "text", "pipeline": "Ficha", "field": "CD_LEITO", "x": 152, "y": 7, "width": 20, "height": 4}
    ]}}
  ]
})";
}

}  // namespace

// Binds controls, grids and report once; no rows are read here, as that waits for OnShow, when
// NFICHA and Tag are known.
template <bool Anotacao>
TfrmLancamento_Ficha<Anotacao>::TfrmLancamento_Ficha(TComponent* owner)
    : TForm(owner, Anotacao ? "frmAnotacao_Ficha" : "frmEvolucao_Ficha") {
  SetCaption(Anotacao ? ".: Anotações de Enfermagem ::." : ".: Evolução Clínica");
  SetBounds(0, 0, 940, 620);
  ApplyLayout(*this, kLayout);
  lblDados.SetCaption(Anotacao ? "Dados das Anotações" : "Dados da Evolução");
  // Checked before OnChange is attached further down, so that LeLista does not run during
  // construction. The box is hidden for nursing notes, whose list does not depend on it.
  chAnotacoes.SetChecked(true);
  chAnotacoes.SetVisible(!Anotacao);
  TdmVel& v = dmVel();

  dsFAEvo.SetDataSet(&v.cdsFAEvo);
  // Edits and the entry's columns, bound in one loop. A new vital sign needs a pair here besides
  // its row in kLayout.
  const std::pair<TDBEdit*, const char*> campos[] = {
      {&dbeDATA, "DATA"},
      {&dbeCD_MEDICO, "CD_MEDICO"},
      {&dbeMEDICO, "MEDICO"},
      {&dbeCD_ESPEC, "CD_ESPEC"},
      {&dbeESPEC, "ESPEC"},
      {&dbePRESSAO1, "PRESSAO1"},
      {&dbePRESSAO2, "PRESSAO2"},
      {&dbeTEMPERATURA, "TEMPERATURA"},
      {&dbeBPM, "BPM"},
      {&dbeRPM, "RPM"},
      {&dbeGLICEMIA_CAPILAR, "GLICEMIA_CAPILAR"},
      {&dbeSATURACAO, "SATURACAO"},
      {&dbeSONDA_SNG, "SONDA_SNG"},
      {&dbeSONDA_SVD, "SONDA_SVD"},
      {&dbeDRENO, "DRENO"},
      {&dbeFRACAO_O2, "FRACAO_O2"},
      {&dbeFEZES, "FEZES"},
  };
  for (auto& [e, c] : campos) {
    e->SetDataSource(&dsFAEvo);
    e->SetDataField(c);
  }
  dbmEVOLUCAO.SetDataSource(&dsFAEvo);
  dbmEVOLUCAO.SetDataField("EVOLUCAO");
  dsLisSit.SetDataSet(&cdsLisSit);
  dblCD_SITUACAO.SetDataSource(&dsFAEvo);
  dblCD_SITUACAO.SetDataField("CD_SITUACAO");
  // The lookup shows DE_SITUACAO from the form's own list but writes the chosen CD_SITUACAO into
  // the entry.
  dblCD_SITUACAO.SetListSource(&dsLisSit);
  dblCD_SITUACAO.KeyField = "CD_SITUACAO";
  dblCD_SITUACAO.ListField = "DE_SITUACAO";

  dsFicAte.SetDataSet(&cdsFicAte);
  // Description and conduct belong to the sheet and are shown for reading beside the entry; typing
  // in them must not open the sheet for editing.
  dsFicAte.AutoEdit = false;
  dbmDESCEXCLI.SetDataSource(&dsFicAte);
  dbmDESCEXCLI.SetDataField("DESCEXCLI");
  dbmCONDUTA.SetDataSource(&dsFicAte);
  dbmCONDUTA.SetDataField("CONDUTA");

  dsEnf.SetDataSet(&v.cdsEnf);
  dbgProducao.SetDataSource(&dsEnf);
  dbgProducao.SetPaging(false);
  dbgProducao.SetOptions(dgTitles | dgColumnResize | dgRowLines);
  AddColumns(dbgProducao, kColunasProducao);
  GradeProducao.Teclas = TGradeProducao::kTeclasEvolucao;
  // The grid asks Editando() through this function, so procedure rows can be changed while an
  // entry is being typed and not while one is merely shown.
  GradeProducao.Liga(dbgProducao, v.cdsEnf,
                     {.incluir = &btnIncluirProd,
                      .procedimento = &btnProcedProd,
                      .excluir = &btnExcluirProd,
                      .especialidade = &btnEspecProd,
                      .profissional = &btnProfProd,
                      .servico = &btnServProd,
                      .cid = &btnCidProd},
                     [this] { return Editando(); });

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetPageSize(10);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunasLista);
  // A click on a title sorts by that column. LeLista prepares the indexes after each load.
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName != "DE_SITUACAO") return;
    a.Bold = true;
    // With notes mixed into the evolution list, their situation is navy and that of the evolutions
    // red. On the notes screen it is always red, as there is nothing to tell apart.
    a.FontColor = !Anotacao && TextoCampo(cdsLista, "FLG_ANOTACAO") == "S" ? clNavy : clRed;
  };
  // Changing the page is enough: selecting the row has already loaded its entry.
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  // Each move in the list lands here and loads that row's entry. carregando_ silences it while the
  // list itself is being filled.
  dsLista.OnDataChange = [this](TDataSource&, TField*) {
    if (!carregando_) CarregaLancamento();
  };
  chAnotacoes.OnChange = [this](TComponent&) { LeLista(); };

  dbeCD_MEDICO.OnExit = [this](TComponent&) { ProfissionalSaiu(); };
  btnBuscaMedico.OnClick = [this](TComponent&) { BuscaProfissional(); };
  btnBuscaEspec.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                      dmVel().cdsFAEvo.FieldByName("CD_ESPEC"), "frmEspecialidades");
  };
  // Leaving a vital sign may add its procedure. Both halves of the pressure call with the same
  // value, because either one may be the last to be filled.
  dbeGLICEMIA_CAPILAR.OnExit = [this](TComponent&) { Automatico(TCampoVital::Glicemia); };
  dbePRESSAO1.OnExit = [this](TComponent&) { Automatico(TCampoVital::Pressao); };
  dbePRESSAO2.OnExit = [this](TComponent&) { Automatico(TCampoVital::Pressao); };

  btnInserir.OnClick = [this](TComponent&) { Inserir(); };
  btnSalvar.OnClick = [this](TComponent&) { Salvar(); };
  btnCancelar.OnClick = [this](TComponent&) { Cancelar(); };
  btnImprimir.OnClick = [this](TComponent&) { Imprimir(); };
  btnLayout.OnClick = [this](TComponent&) { Layout(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };

  // The report needs both pipelines in place, since its template names them for its fields. The
  // built-in template is kept as the original, to return to when no stored layout exists.
  repEvolucao.AddPipeline(ppEvolucao);
  repEvolucao.AddPipeline(ppFicha);
  repEvolucao.SetTemplateOriginal(Modelo(Anotacao));
  OnShow = Handler(this, &TfrmLancamento_Ficha::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

// The list's data source tells of its dataset's end while the members go.
template <bool Anotacao>
TfrmLancamento_Ficha<Anotacao>::~TfrmLancamento_Ficha() {
  // Two guards: the flag stops a notice already on its way from loading an entry, and the empty
  // handler stops later ones from calling into the form.
  carregando_ = true;
  dsLista.OnDataChange = nullptr;
}

template <bool Anotacao>
bool TfrmLancamento_Ficha<Anotacao>::Editando() const {
  return EmEdicao(dmVel().cdsFAEvo);
}

// Gives 0 when the sheet is not open, lacks the column or holds null, so callers read 0 as "no
// type". Inserir must have opened cdsPos for another value to come out.
template <bool Anotacao>
int TfrmLancamento_Ficha<Anotacao>::TipoCih() const {
  TClientDataSet& pos = dmVel().cdsPos;
  if (!TemRegistros(pos) || !pos.FindField("TIPO_CIH") || pos.FieldByName("TIPO_CIH").IsNull()) return 0;
  return pos.FieldByName("TIPO_CIH").AsInteger();
}

// Tag sets the mode. 0 is the ordinary use, with printing. 1 goes straight to a new entry when the
// list is empty. 2 is for consulting: no inserting, but printing. Other values, such as the 10
// that Salvar tests, can insert but not print.
template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::UniFormShow() {
  // The instance can be shown again after a stored layout was loaded, so the report returns to the
  // built-in one.
  repEvolucao.CarregaTemplateOriginal();
  ModoConsulta(*this);
  Navegador.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pgcCadastro.SetActivePage(&tsEvolucao);
  tsVisualizar.SetTabVisible(true);
  btnInserir.SetEnabled(true);
  // Read before the list because the Inserir call below already depends on it to decide whether
  // procedures are offered.
  Faturamento = CarregaFaturamentoEvolucao(UnidadeAtualSessao());
  btnImprimir.SetEnabled(Tag == 0);
  CopiaEvolucaoFicha(cdsFicAte, TFichaatendimento.Get_SQL(18),
                     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
  lblCabecalho.SetCaption("Ficha: " + TextoCampo(cdsFicAte, "NFICHA") + "    Data: " + TextoCampo(cdsFicAte, "DATA") +
                          "    Hora: " + TextoCampo(cdsFicAte, "HORA") +
                          "    Tipo de Ficha: " + TextoCampo(cdsFicAte, "TIPOFICHA"));
  lblCabecalho2.SetCaption(
      "Paciente: " + TextoCampo(cdsFicAte, "PACIENTE") + "    Profissional: " + TextoCampo(cdsFicAte, "MEDICO") +
      "    Especialidade: " + TextoCampo(cdsFicAte, "ESPECIFICACAO") + "    Idade: " + TextoCampo(cdsFicAte, "IDADE"));
  // Feeds the situation lookup, and Salvar later searches it for the name behind the chosen code.
  CopiaEvolucaoFicha(cdsLisSit, TEvolucao_situacao.Get_SQL(4), {});
  LeLista();
  if (cdsLista.IsEmpty() && Tag == 1) {
    // There is nothing to look at yet, so the list page is hidden until Salvar or Cancelar shows
    // it again.
    tsVisualizar.SetTabVisible(false);
    Inserir();
  } else if (Tag == 2) {
    btnInserir.SetEnabled(false);
    btnImprimir.SetEnabled(true);
  }
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::UniFormClose() {
  TdmVel& v = dmVel();
  // Most of these live in dmVel() and outlast the form, so an entry left halfway is cancelled and
  // the datasets closed; otherwise the next screen to use them would find a row in edit.
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsFAEvo, &v.cdsEnf, &cdsAuxProd}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  cdsLista.Close();
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::LeLista() {
  // The number picks the query: 7 lists the notes; for evolutions, 2 is used with the notes box
  // checked and 8 with it clear.
  const int tipo = Anotacao ? 7 : (chAnotacoes.Checked() ? 2 : 8);
  // Filling the list and moving to its first row would each fire OnDataChange. With the flag up,
  // the entry is loaded once, by the explicit call at the end.
  carregando_ = true;
  CopiaEvolucaoFicha(cdsLista, TFichaatendimento_evolucao.Get_SQL(tipo),
                     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
  CriaIndicesOrdenacao(cdsLista);
  cdsLista.First();
  carregando_ = false;
  Navegador.SetVisible(!cdsLista.IsEmpty());
  CarregaLancamento();
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::CarregaLancamento() {
  Navegador.Atualiza();
  // An entry being typed is not replaced when the list moves under it; the navigator has still
  // been refreshed.
  if (Editando()) return;
  TdmVel& v = dmVel();
  // An empty list closes both datasets, so that the fields go blank instead of showing the last
  // entry.
  if (!TemRegistros(cdsLista)) {
    v.cdsFAEvo.Close();
    v.cdsEnf.Close();
    return;
  }
  // The list row supplies the keys, and its CD_ITEM is what the procedures store as CD_EVOLUCAO. A
  // row with sheet 500 and item 3 opens entry 3 and the procedures of sheet 500 marked with
  // evolution 3.
  const Variant u = cdsLista.FieldByName("CD_UNIDADE").Value(), n = cdsLista.FieldByName("NFICHA").Value();
  AbreEvolucaoFicha(v.cdsFAEvo, TFichaatendimento_evolucao.Get_SQL(3),
                    {{"CD_UNIDADE", u}, {"NFICHA", n}, {"CD_ITEM", cdsLista.FieldByName("CD_ITEM").Value()}});
  AbreProducao(v.cdsEnf, TProducao.Get_SQL(10),
               {{"CD_UNIDADE", u}, {"NFICHA", n}, {"CD_EVOLUCAO", cdsLista.FieldByName("CD_ITEM").Value()}});
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Inserir() {
  // UniFormShow calls this directly as well as the button, so the button's state is tested here
  // too. An entry already being typed is not restarted.
  if (!btnInserir.Enabled() || Editando()) return;
  // A sheet with a discharge date takes no more entries; the message names evolution or notes
  // according to the screen.
  if (!cdsFicAte.FieldByName("DT_ALTA").IsNull()) {
    Mensagem(Anotacao ? kAltaAnotacao : kAltaEvolucao, 0);
    return;
  }
  TdmVel& v = dmVel();
  TClientDataSet& evo = v.cdsFAEvo;
  try {
    // Append needs an open dataset, and with an empty list CarregaLancamento has left it closed.
    // If an entry is showing, its dataset is used as it is.
    if (!evo.Active()) AbreEvolucaoFicha(evo, TFichaatendimento_evolucao.Get_SQL(1), {});
    const Variant u = cdsFicAte.FieldByName("CD_UNIDADE").Value(), n = cdsFicAte.FieldByName("NFICHA").Value();
    evo.Append();
    evo.FieldByName("CD_UNIDADE").SetValue(u);
    evo.FieldByName("NFICHA").SetValue(n);
    // This flag tells the two kinds of entry apart in the common table; the list's colours depend
    // on it.
    evo.FieldByName("FLG_ANOTACAO").SetAsString(Anotacao ? "S" : "N");
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsEvolucao);
    // The sheet is opened for change: TipoCih reads it, Automatico copies its keys to new
    // procedures, and Salvar writes the discharge into it.
    AbreEvolucaoFicha(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    // Replaces the procedures of the entry shown before, so that the grid starts anew for this
    // one.
    AbreProducao(v.cdsEnf, TProducao.Get_SQL(1), {});
    // The sheet's procedures are read once, when the entry begins. Automatico uses them so that it
    // knows what the sheet had before this entry.
    if (!Anotacao) CopiaEvolucaoFicha(cdsAuxProd, TProducao.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
    ModoEdicao(*this);
    const std::string logado = Trim(uMM().Us_Usuario_medico);
    const bool vinculado = !logado.empty();
    // A user who is himself a professional enters in his own name: the code is filled and locked.
    // BuscaProfissional tests the same read-only state, so the search cannot get round the lock.
    dbeCD_MEDICO.SetReadOnly(vinculado);
    btnBuscaMedico.SetEnabled(!vinculado);
    if (vinculado) {
      evo.FieldByName("CD_MEDICO").SetAsString(logado);
      // Setting the field from code does not leave the control, so the step that finds the
      // specialty is called by hand.
      ProfissionalSaiu();
    }
    // Procedures are offered when the unit's billing uses them and the sheet has no TIPO_CIH. With
    // billing on, type 0 shows the page and type 2 hides it.
    const bool producao = Faturamento.Procedimentos && TipoCih() == 0;
    tsEvolucao.SetTabVisible(producao);
    tsProcedimentos.SetTabVisible(producao);
    Navegador.SetVisible(false);
    btnInserir.SetEnabled(false);
    // The cursor goes to the first field still to be filled: the specialty when the professional
    // is already fixed, otherwise the professional.
    if (vinculado) dbeCD_ESPEC.SetFocus();
    else dbeCD_MEDICO.SetFocus();
  } catch (const Exception&) {
    // A failure at any step drops the half-made row, so the screen does not stay in editing with
    // an entry that has no keys.
    if (EmEdicao(evo)) evo.Cancel();
    Mensagem("Impossível incluir registro!", 0);
  }
}

// A professional with no specialty on screen: his only posting at the unit gives
// it, several are offered to choose from, none leaves the entry's own.
template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::ProfissionalSaiu() {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& evo = v.cdsFAEvo;
  // A specialty already on screen is respected, and without a professional there is nothing to
  // look up. To have it searched again, the specialty must be emptied first.
  if (TextoCampo(evo, "CD_MEDICO").empty() || !Trim(dbeCD_ESPEC.Text()).empty()) return;
  const std::string anterior = TextoCampo(evo, "CD_ESPEC");
  CopiaEvolucaoFicha(v.cdsMedEsp, TUnidade_prof_espec.Get_SQL(3),
                     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"CD_MEDICO", Variant(TextoCampo(evo, "CD_MEDICO"))}});
  std::string espec = anterior;
  // With one posting its specialty is taken; with three the user chooses. With none, or when no
  // choice is made, espec keeps the value the entry had.
  if (v.cdsMedEsp.RecordCount() == 1) espec = TextoCampo(v.cdsMedEsp, "CD_ESPEC");
  else if (v.cdsMedEsp.RecordCount() > 1 && EscolheEspecialidade(v.cdsMedEsp) && TemRegistros(v.cdsMedEsp))
    espec = TextoCampo(v.cdsMedEsp, "CD_ESPEC");
  v.cdsMedEsp.Close();
  // The field is written only when the result differs, so its change handling does not run for
  // nothing. No specialty is stored as null rather than as empty text.
  if (espec.empty()) evo.FieldByName("CD_ESPEC").Clear();
  else if (espec != anterior) evo.FieldByName("CD_ESPEC").SetAsString(espec);
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::BuscaProfissional() {
  if (!Editando() || dbeCD_MEDICO.ReadOnly()) return;
  TClientDataSet& evo = dmVel().cdsFAEvo;
  // With this setting on, the search goes over postings, which bring a specialty along with the
  // professional; otherwise it goes over professionals.
  const bool lotacao = dmVel().vValidarLotacao;
  TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
  TResultadoTela r = AbreTela(p.Com("UNIDADE", Variant("A")), lotacao ? "Lotações" : "Pesquisa de Profissionais");
  // A cancelled search, or one that brings no professional, leaves the entry as it was.
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
  evo.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
  // Written before ProfissionalSaiu, which then finds the specialty filled and neither searches
  // nor asks. Without a posting it goes on to look for one.
  if (lotacao && !r.Valor("CD_ESPEC").IsNull()) evo.FieldByName("CD_ESPEC").SetAsString(r.Valor("CD_ESPEC").AsString());
  ProfissionalSaiu();
}

// Adds the procedure that goes with a vital sign just typed. It collects the signs on screen and
// the procedures already present, lets ProcedimentoAutomatico decide, and appends at most one row
// per call.
template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Automatico(TCampoVital campo) {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& evo = v.cdsFAEvo;
  TClientDataSet& enf = v.cdsEnf;
  if (!enf.Active()) return;
  TSinaisEvolucao s;
  s.profissional = Trim(dbeCD_MEDICO.Text());
  s.glicemia = !Trim(dbeGLICEMIA_CAPILAR.Text()).empty();
  s.pressao1 = !Trim(dbePRESSAO1.Text()).empty();
  s.pressao2 = !Trim(dbePRESSAO2.Text()).empty();
  s.tipoCih = TipoCih();
  // A row in edit must be settled before the cursor walks the dataset and a new row is appended.
  if (EmEdicao(enf)) {
    try {
      enf.Post();
    } catch (const Exception&) {
      return;  // a row being typed is refused with its message
    }
  }
  // What the sheet had when the entry began, and what this entry already carries.
  std::vector<std::string> existentes;
  // On the notes screen Inserir does not load cdsAuxProd, so there the procedures already present
  // are those of this entry alone.
  if (!Anotacao && cdsAuxProd.Active())
    for (int i = 0; i < cdsAuxProd.RecordCount(); ++i)
      cdsAuxProd.WithRecord(i, [&] { existentes.push_back(TextoCampo(cdsAuxProd, "CD_PROCED")); });
  for (int i = 0; i < enf.RecordCount(); ++i) enf.WithRecord(i, [&] { existentes.push_back(TextoCampo(enf, "CD_PROCED")); });
  const std::string proced = ProcedimentoAutomatico(campo, s, Faturamento, existentes);
  // An empty code means that nothing is to be added, for whichever reason the rule had.
  if (proced.empty()) return;
  TClientDataSet& pos = v.cdsPos;
  enf.Append();
  try {
    // The unit, the sheet and the patient come from the open sheet. Without one, these columns are
    // left as Append made them.
    for (const char* c : {"CD_UNIDADE", "NFICHA", "NMATRICULA"})
      if (TemRegistros(pos)) enf.FieldByName(c).SetValue(pos.FieldByName(c).Value());
    enf.FieldByName("CD_MEDICO").SetAsString(s.profissional);
    enf.FieldByName("CD_EVOLUCAO").SetValue(evo.FieldByName("CD_ITEM").Value());
    const std::string espec = TextoCampo(evo, "CD_ESPEC");
    // The entry's specialty is used, or the billing default when the entry has none yet. With an
    // empty CD_ESPEC the row takes Faturamento.EspecPadrao.
    enf.FieldByName("CD_ESPEC").SetAsString(espec.empty() ? Faturamento.EspecPadrao : espec);
    enf.FieldByName("CD_PROCED").SetAsString(proced);
    enf.Post();
  } catch (const Exception&) {
    // The procedure is an extra: if its row is refused, it is dropped without a message and the
    // typing of the entry goes on.
    if (EmEdicao(enf)) enf.Cancel();
  }
}

// Checks the required fields, posts the rows, works out what a death entails, and applies it all
// in one save. The dialogs and the reload come after the save has succeeded.
template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Salvar() {
  if (!Editando()) return;
  TdmVel& v = dmVel();
  TClientDataSet& evo = v.cdsFAEvo;
  TClientDataSet& enf = v.cdsEnf;
  // The user may be on the procedures page when a check fails, so the entry page is brought
  // forward before the field takes the focus.
  auto falha = [this](const char* texto, TControl& campo) {
    Mensagem(texto, 2);
    pgcPrincipal.SetActivePage(&tsCadastro);
    pgcCadastro.SetActivePage(&tsEvolucao);
    campo.SetFocus();
  };
  // Professional, text and situation are required, tested in that order. The first one missing
  // ends the attempt with the entry still in edit.
  if (TextoCampo(evo, "CD_MEDICO").empty())
    return falha("Informe o profissional responsável pelo lançamento!", dbeCD_MEDICO);
  if (TextoCampo(evo, "EVOLUCAO").empty()) return falha("Informe o conteúdo da Evolução antes de confirmar!", dbmEVOLUCAO);
  if (TextoCampo(evo, "CD_SITUACAO").empty())
    return falha("Informe a situação do Paciente antes de confirmar!", dblCD_SITUACAO);
  // The procedure row is posted before the entry: if it is refused, the entry has not left editing
  // and nothing needs to be undone.
  if (EmEdicao(enf)) {
    try {
      enf.Post();
    } catch (const Exception&) {
      return;
    }
  }
  evo.Post();
  std::string situacao;
  // Whether the patient died is judged from the situation's name, not its code. If the code is not
  // in the list, the name stays empty.
  if (cdsLisSit.Active() && cdsLisSit.Locate("CD_SITUACAO", evo.FieldByName("CD_SITUACAO").Value()))
    situacao = TextoCampo(cdsLisSit, "DE_SITUACAO");
  const TSeguimentoObito obito = SeguimentoObito(Anotacao, SituacaoObito(situacao), TextoCampo(cdsFicAte, "FLG_FLUTUANTE"),
                                                 TextoCampo(cdsFicAte, "FLG_OBSERVACAO"));
  // The discharge after a death goes with the entry, in its transaction.
  std::vector<TClientDataSet*> grava{&evo, &enf};
  TClientDataSet& pos = v.cdsPos;
  // Discharging means clearing the observation flag and setting today's date, without a time. It
  // needs the sheet opened by Inserir; without a row there, the entry is saved alone.
  if (obito.daAlta && TemRegistros(pos)) {
    pos.Edit();
    pos.FieldByName("FLG_OBSERVACAO").SetAsString("");
    pos.FieldByName("DT_ALTA").SetAsDateTime(Date());
    pos.Post();
    grava.push_back(&pos);
  }
  if (GravaDados(grava) > 0) {
    // The discharge is taken back from the dataset as well. If the user then corrects the
    // situation to one that is not a death, the next save does not carry it.
    if (TemRegistros(pos) && pos.ChangeCount() > 0) pos.CancelUpdates();
    evo.Edit();  // the entry stays as typed for another try
    return;
  }
  // Asked after the save, so a refusal or a cancelled patient form does not affect the stored
  // entry.
  if (obito.perguntaCadastro &&
      MensagemConfirmacao(
          "Você informou que o paciente veio a óbito!\rDeseja atualizar essa informação no cadastro do mesmo?",
          mtConfirmation, mbYesNo) == mrYes) {
    TPedidoTela p{"", "frmPaciente", 6};
    AbreTela(p.Com("NMATRICULA", cdsFicAte.FieldByName("NMATRICULA").Value()), ".: Cadastro de Pacientes");
  }
  ModoConsulta(*this);
  // The consulting mode keeps inserting off after a save too.
  btnInserir.SetEnabled(Tag != 2);
  Mensagem("Registro salvo com sucesso!", 2);
  // With Tag 10 the screen serves a single entry: the caller gets mrOk and the list is not read
  // again.
  if (Tag == 10) {
    SetModalResult(mrOk);
    Close();
    return;
  }
  // The sheet is read again for its new discharge date, so that the next Inserir is refused; the
  // copy loaded on show still has it empty.
  if (obito.daAlta)
    CopiaEvolucaoFicha(cdsFicAte, TFichaatendimento.Get_SQL(18),
                       {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
  tsVisualizar.SetTabVisible(true);
  tsEvolucao.SetTabVisible(true);
  tsProcedimentos.SetTabVisible(true);
  evo.Close();
  // The list now includes the saved entry, and loading it reopens the entry and procedure datasets
  // for the first row.
  LeLista();
}

// Drops the entry and its procedures and goes back to showing the list's current row. Both edits
// must be cancelled before CarregaLancamento, which returns early while an entry is in edit.
template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Cancelar() {
  TdmVel& v = dmVel();
  if (EmEdicao(v.cdsEnf)) v.cdsEnf.Cancel();
  v.cdsEnf.Close();
  if (EmEdicao(v.cdsFAEvo)) v.cdsFAEvo.Cancel();
  v.cdsFAEvo.Close();
  pgcPrincipal.SetActivePage(&tsCadastro);
  ModoConsulta(*this);
  btnInserir.SetEnabled(Tag != 2);
  tsVisualizar.SetTabVisible(true);
  tsEvolucao.SetTabVisible(true);
  tsProcedimentos.SetTabVisible(true);
  Navegador.SetVisible(TemRegistros(cdsLista));
  CarregaLancamento();
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Imprimir() {
  if (!TemRegistros(cdsLista)) return;
  try {
    // These are the printing counterparts of the queries in LeLista: 10 for notes, 4 with the
    // notes box checked and 11 with it clear, so the paper follows what the list shows.
    const int tipo = Anotacao ? 10 : (chAnotacoes.Checked() ? 4 : 11);
    CopiaEvolucaoFicha(
        cdsEvolucao, TFichaatendimento_evolucao.Get_SQL(tipo),
        {{"CD_UNIDADE", cdsFicAte.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", cdsFicAte.FieldByName("NFICHA").Value()}});
    // A stored layout takes precedence. Without one the built-in template is loaded again, since
    // the report may still hold another layout.
    if (!CarregaLayoutPadrao(repEvolucao, Anotacao ? "FA_ANOTACAO" : "FA_EVOLUCAO")) repEvolucao.CarregaTemplateOriginal();
    Tdm& d = dm();
    d.cdsLista.Close();
    d.cdsLista.SetData(cdsLista.Data());
    ImprimeRelatorio(Anotacao ? "anotacao_ficha" : "evolucao_ficha", repEvolucao);
  } catch (const Exception&) {
    // An error anywhere in reading, loading the layout or printing ends in this one message, and
    // the screen stays usable.
    Mensagem("Não há nada para imprimir!", 0);
  }
}

template <bool Anotacao>
void TfrmLancamento_Ficha<Anotacao>::Layout() {
  Tdm& d = dm();
  d.cdsLista.Close();
  // Unlike printing, the layout manager also opens with an empty list, since a layout can be
  // edited without entries to show. The copy is therefore made only from an open list.
  if (cdsLista.Active()) d.cdsLista.SetData(cdsLista.Data());
  const int tipo = Anotacao ? 10 : (chAnotacoes.Checked() ? 4 : 11);
  CopiaEvolucaoFicha(cdsEvolucao, TFichaatendimento_evolucao.Get_SQL(tipo),
                     {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"NFICHA", Variant(NFICHA)}});
  AbreGerenciadorLayout(*this, Anotacao ? "FA_ANOTACAO" : "FA_EVOLUCAO", "Relatório de Evolução Clínica", repEvolucao,
                        repEvolucao);
  cdsEvolucao.Close();
}

// The template's members are defined in this source file, so both forms have to be instantiated
// here for code that includes just the header to link.
template class TfrmLancamento_Ficha<false>;
template class TfrmLancamento_Ficha<true>;

}  // namespace vel
