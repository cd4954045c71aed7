#include "referrals/f_tipo_encaminhamento.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_especialidades.h"
#include "model/u_classe_tipoenca.h"
#include "model/u_classe_tipoenca_layout.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmTipo_Encaminhamento& frmTipo_Encaminhamento() { return SessionInstance<TfrmTipo_Encaminhamento>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmTipo_Encaminhamento",
     .Height = 640,
     .Width = 860,
     .Caption = ".: Cadastro de Tipos de Encaminhamento/Solicitação"},
    {.Name = "lblPesquisa", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "pgcTipo", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "lblFLG_TIPO", .Parent = "tsGeral", .Bounds = {10, 4, 160, 17}},
    {.Name = "dbcFLG_TIPO", .Parent = "tsGeral", .Bounds = {10, 22, 200, 24}},
    {.Name = "dbcFLG_ATIVO", .Parent = "tsGeral", .Bounds = {220, 24, 70, 20}},
    {.Name = "dbcFLG_SADT_LABO", .Parent = "tsGeral", .Bounds = {300, 24, 180, 20}},
    {.Name = "dbcFLG_SADT_RX", .Parent = "tsGeral", .Bounds = {490, 24, 180, 20}},
    {.Name = "lblCD_ENCAM", .Parent = "tsGeral", .Bounds = {10, 52, 80, 17}},
    {.Name = "dbeCD_ENCAM", .Parent = "tsGeral", .Bounds = {10, 70, 80, 24}},
    {.Name = "lblDESCRICAO", .Parent = "tsGeral", .Bounds = {100, 52, 200, 17}},
    {.Name = "dbeDESCRICAO", .Parent = "tsGeral", .Bounds = {100, 70, 420, 24}},
    {.Name = "lblVIGENCIA", .Parent = "tsGeral", .Bounds = {530, 52, 120, 17}},
    {.Name = "dbeVIGENCIA", .Parent = "tsGeral", .Bounds = {530, 70, 80, 24}},
    {.Name = "lblObsVigencia", .Parent = "tsGeral", .Bounds = {10, 98, 800, 17}, .FontSize = 8},
    {.Name = "gbAgendamento", .Parent = "tsGeral", .Bounds = {10, 118, 400, 60}},
    {.Name = "lblCD_ESPEC", .Parent = "gbAgendamento", .Bounds = {8, 2, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbAgendamento", .Bounds = {8, 20, 50, 24}},
    {.Name = "btnCD_ESPEC", .Parent = "gbAgendamento", .Bounds = {60, 20, 26, 24}},
    {.Name = "dblCD_ESPEC", .Parent = "gbAgendamento", .Bounds = {90, 20, 300, 24}},
    {.Name = "lblCD_TIPOENCA_GRUPO", .Parent = "tsGeral", .Bounds = {420, 120, 200, 17}},
    {.Name = "dbeCD_TIPOENCA_GRUPO", .Parent = "tsGeral", .Bounds = {420, 138, 50, 24}},
    {.Name = "btnCD_TIPOENCA_GRUPO", .Parent = "tsGeral", .Bounds = {472, 138, 26, 24}},
    {.Name = "dbeDE_TIPOENCA_GRUPO", .Parent = "tsGeral", .Bounds = {502, 138, 320, 24}, .Tag = 1},
    {.Name = "gbRegulacao", .Parent = "tsGeral", .Bounds = {10, 182, 400, 50}},
    {.Name = "dbcFLAG_MOSTRAR_REGULACAO", .Parent = "gbRegulacao", .Bounds = {8, 4, 380, 20}},
    {.Name = "gbConduta", .Parent = "tsGeral", .Bounds = {420, 182, 400, 50}},
    {.Name = "dbcFLG_CONDUTA_ESUS", .Parent = "gbConduta", .Bounds = {8, 2, 380, 24}},
    {.Name = "gbObrigatorios", .Parent = "tsGeral", .Bounds = {10, 238, 810, 150}},
    {.Name = "dbcFLAG_EXIGE_PROF", .Parent = "gbObrigatorios", .Bounds = {8, 4, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_VAGA", .Parent = "gbObrigatorios", .Bounds = {208, 4, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_PROCED", .Parent = "gbObrigatorios", .Bounds = {408, 4, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_REFERENC", .Parent = "gbObrigatorios", .Bounds = {608, 4, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_DESTINO", .Parent = "gbObrigatorios", .Bounds = {8, 30, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_RESUMO", .Parent = "gbObrigatorios", .Bounds = {208, 30, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_HIPOTESE", .Parent = "gbObrigatorios", .Bounds = {408, 30, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_CID", .Parent = "gbObrigatorios", .Bounds = {608, 30, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_SOLICIT", .Parent = "gbObrigatorios", .Bounds = {8, 56, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_QUEIXA", .Parent = "gbObrigatorios", .Bounds = {208, 56, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_EX_REALIZ", .Parent = "gbObrigatorios", .Bounds = {408, 56, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_EX_COMPL", .Parent = "gbObrigatorios", .Bounds = {608, 56, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_CONDUTA", .Parent = "gbObrigatorios", .Bounds = {8, 82, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_JUSTIF", .Parent = "gbObrigatorios", .Bounds = {208, 82, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_CBO", .Parent = "gbObrigatorios", .Bounds = {408, 82, 190, 20}},
    {.Name = "dbcFLAG_EXIGE_ACOMP", .Parent = "gbObrigatorios", .Bounds = {608, 82, 190, 20}, .Visible = false},
    {.Name = "lblModelos", .Parent = "tsImpressao", .Bounds = {10, 4, 700, 17}},
    {.Name = "dbgModelos", .Parent = "tsImpressao", .Bounds = {10, 24, 500, 220}, .Tag = 88},
    {.Name = "btnModIncluir", .Parent = "tsImpressao", .Bounds = {520, 24, 140, 26}, .Tag = 55},
    {.Name = "btnModModelo", .Parent = "tsImpressao", .Bounds = {520, 54, 140, 26}, .Tag = 55},
    {.Name = "btnModExcluir", .Parent = "tsImpressao", .Bounds = {520, 84, 140, 26}, .Tag = 55},
    {.Name = "lblALERTA_CONSULTORIO", .Parent = "tsImpressao", .Bounds = {10, 252, 300, 17}},
    {.Name = "dbmALERTA_CONSULTORIO", .Parent = "tsImpressao", .Bounds = {10, 270, 810, 120}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_ENCAM", .Title = "Código", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DESCRICAO", .Title = "Descrição", .Width = 360},
    {.Field = "TIPO", .Title = "Natureza", .Width = 70},
    {.Field = "VIGENCIA", .Title = "Vig. (Dias)", .Width = 70, .Alignment = taRightJustify},
    {.Field = "DE_TIPOENCA_GRUPO", .Title = "Grupo", .Width = 220},
};

constexpr TColumnRow kColunasModelos[] = {
    {.Field = "LAYOUT", .Title = "Modelos", .Width = 460},
};

constexpr const char* kFlagsExige[] = {
    "FLAG_EXIGE_PROF",    "FLAG_EXIGE_VAGA",   "FLAG_EXIGE_PROCED",    "FLAG_EXIGE_REFERENC",
    "FLAG_EXIGE_DESTINO", "FLAG_EXIGE_RESUMO", "FLAG_EXIGE_HIPOTESE",  "FLAG_EXIGE_CID",
    "FLAG_EXIGE_SOLICIT", "FLAG_EXIGE_QUEIXA", "FLAG_EXIGE_EX_REALIZ", "FLAG_EXIGE_EX_COMPL",
    "FLAG_EXIGE_CONDUTA", "FLAG_EXIGE_JUSTIF", "FLAG_EXIGE_CBO",       "FLAG_EXIGE_ACOMP",
};

int CodigoTipo(const std::string& Texto) {
  int64_t v = 0;
  return TryStrToInt64(Trim(Texto), v) ? static_cast<int>(v) : 0;
}

TComandoCadastro ComandoTipo(const std::string& SQL, const std::string& Removido, const std::string& Fica) {
  TComandoCadastro c{SQL, {}};
  if (!Fica.empty()) c.Params.CreateParam("FICA").SetAsInteger(CodigoTipo(Fica));
  c.Params.CreateParam("REMOVIDO").SetAsInteger(CodigoTipo(Removido));
  return c;
}

}  // namespace

TfrmTipo_Encaminhamento::TfrmTipo_Encaminhamento(TComponent* owner)
    : TForm(owner, "frmTipo_Encaminhamento"), TTelaCadastro(static_cast<TForm&>(*this)) {
  tsGeral.SetPageControl(&pgcTipo);
  tsImpressao.SetPageControl(&pgcTipo);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  auto liga = [this](auto& c, const char* campo) {
    c.SetDataSource(&dsCadastro);
    c.SetDataField(campo);
  };
  liga(dbeCD_ENCAM, "CD_ENCAM");
  liga(dbeDESCRICAO, "DESCRICAO");
  dbeCD_ENCAM.SetCharCase(ecUpperCase);
  dbeDESCRICAO.SetCharCase(ecUpperCase);
  liga(dbeVIGENCIA, "VIGENCIA");
  liga(dbeCD_ESPEC, "CD_ESPEC");
  liga(dbeCD_TIPOENCA_GRUPO, "CD_TIPOENCA_GRUPO");
  liga(dbeDE_TIPOENCA_GRUPO, "DE_TIPOENCA_GRUPO");
  liga(dbmALERTA_CONSULTORIO, "ALERTA_CONSULTORIO");
  liga(dbcFLG_TIPO, "FLG_TIPO");
  dbcFLG_TIPO.SetItems({"Guia de Encaminhamento", "Solicitação (SADT)"});
  dbcFLG_TIPO.Values = {"E", "S"};
  dbcFLG_TIPO.OnChange = [this](TComponent&) { RegraNatureza(); };
  liga(dbcFLG_CONDUTA_ESUS, "FLG_CONDUTA_ESUS");
  dbcFLG_CONDUTA_ESUS.SetItems({"Não se aplica", "Encam. Interno no Dia", "Encam. para Especialista", "Encam. para CAPS",
                                "Encam. para Internação", "Encam. para Urgência", "Encam. Atenção Domiciliar",
                                "Encam. Intersetorial"});
  dbcFLG_CONDUTA_ESUS.Values = {"X", "N", "E", "C", "I", "U", "D", "S"};
  liga(dblCD_ESPEC, "CD_ESPEC");
  dblCD_ESPEC.SetListSource(&dmLista().dsLisEsp);
  dblCD_ESPEC.KeyField = "CD_ESPEC";
  dblCD_ESPEC.ListField = "ESPECIFICACAO";
  for (auto [c, campo] : {std::pair{&dbcFLG_ATIVO, "FLG_ATIVO"},
                          {&dbcFLG_SADT_LABO, "FLG_SADT_LABO"},
                          {&dbcFLG_SADT_RX, "FLG_SADT_RX"},
                          {&dbcFLAG_MOSTRAR_REGULACAO, "FLAG_MOSTRAR_REGULACAO"}}) {
    liga(*c, campo);
    c->ValueChecked = "S";
    c->ValueUnchecked = "N";
  }
  TDBCheckBox* exige[] = {&dbcFLAG_EXIGE_PROF,    &dbcFLAG_EXIGE_VAGA,   &dbcFLAG_EXIGE_PROCED,    &dbcFLAG_EXIGE_REFERENC,
                          &dbcFLAG_EXIGE_DESTINO, &dbcFLAG_EXIGE_RESUMO, &dbcFLAG_EXIGE_HIPOTESE,  &dbcFLAG_EXIGE_CID,
                          &dbcFLAG_EXIGE_SOLICIT, &dbcFLAG_EXIGE_QUEIXA, &dbcFLAG_EXIGE_EX_REALIZ, &dbcFLAG_EXIGE_EX_COMPL,
                          &dbcFLAG_EXIGE_CONDUTA, &dbcFLAG_EXIGE_JUSTIF, &dbcFLAG_EXIGE_CBO,       &dbcFLAG_EXIGE_ACOMP};
  for (size_t i = 0; i < std::size(exige); ++i) {
    liga(*exige[i], kFlagsExige[i]);
    exige[i]->ValueChecked = "S";
    exige[i]->ValueUnchecked = "N";
  }
  btnCD_ESPEC.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampoNovo("Especialidade Compatível", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO",
                      Cadastro().FieldByName("CD_ESPEC"), "frmEspecialidades");
    btnSalvar.SetFocus();
  };
  btnCD_TIPOENCA_GRUPO.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    PesquisaCampo("Agrupamento", "TIPOENCA_GRUPO", "CD_TIPOENCA_GRUPO", "DE_TIPOENCA_GRUPO",
                  Cadastro().FieldByName("CD_TIPOENCA_GRUPO"));
    dbeDESCRICAO.SetFocus();
  };

  dsTipLay.SetDataSet(&dmVel().cdsTipLay);
  dbgModelos.SetDataSource(&dsTipLay);
  dbgModelos.SetReadOnly(true);
  dbgModelos.SetOptions(dgTitles | dgRowSelect | dgRowLines);
  AddColumns(dbgModelos, kColunasModelos);
  dbgModelos.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgModelosKeyDown(Key); };
  btnModIncluir.OnClick = [this](TComponent&) { btnModIncluirClick(); };
  btnModModelo.OnClick = [this](TComponent&) { btnModModeloClick(); };
  btnModExcluir.OnClick = [this](TComponent&) { btnModExcluirClick(); };

  // The layouts are the module's too: left closed with the type.
  auto fecha = OnClose;
  OnClose = [fecha](TForm& f, TCloseAction& a) {
    TClientDataSet& lay = dmVel().cdsTipLay;
    if (lay.Active() && (lay.State() == dsEdit || lay.State() == dsInsert)) lay.Cancel();
    lay.Close();
    if (fecha) fecha(f, a);
  };
}

TfrmTipo_Encaminhamento::~TfrmTipo_Encaminhamento() = default;

TClientDataSet& TfrmTipo_Encaminhamento::Cadastro() { return dmVel().cdsTipEnca; }
const TClasse_Base& TfrmTipo_Encaminhamento::Classe() const { return TTipoenca; }

TTextosCadastro TfrmTipo_Encaminhamento::Textos() const {
  return {.Acao = "Cad_Tipo_Encaminhamento",
          .CampoChave = "CD_ENCAM",
          .CampoNome = "DESCRICAO",
          .Relatorio = "Tipo de Encaminhamento",
          .Titulo = "Relação de Tipos de Ficha de Encaminhamento",
          .Colunas = {{"CD_ENCAM", "Código", 25}, {"DESCRICAO", "Descrição", 160}}};
}

TComandoCadastro TfrmTipo_Encaminhamento::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmTipo_Encaminhamento::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TTipoenca.Get_SQL(5), {}};
  TComandoCadastro q{TTipoenca.Get_SQL(12), {}};
  q.Busca("DESCRICAO", texto, "TIPOENCA", "DESCRICAO");
  return q;
}

void TfrmTipo_Encaminhamento::AoMostrar() {
  edNome.SetFocus();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TEspecialidades.Get_SQL(0));
  TClientDataSet& esp = dmLista().cdsLisEsp;
  esp.Close();
  d.cdsGet_Data.OpenSetDataTo(esp);
  d.cdsGet_Data.Close();
  pgcTipo.SetActivePage(&tsGeral);
}

void TfrmTipo_Encaminhamento::CarregaLayouts() {
  TClientDataSet& lay = dmVel().cdsTipLay;
  TClientDataSet& tipo = Cadastro();
  lay.Close();
  const std::string sql = TTipoenca_layout.Get_SQL(2);
  dmVel().sqlTipLay.SetSQL(sql);
  lay.SetCommandText(sql);
  if (tipo.Active() && !tipo.IsEmpty()) lay.Params.ParamByName("CD_ENCAM").SetValue(tipo.FieldByName("CD_ENCAM").Value());
  else lay.Params.ParamByName("CD_ENCAM").SetValue(Variant::Null());
  lay.Open();
}

void TfrmTipo_Encaminhamento::RegraNatureza() {
  TClientDataSet& tipo = Cadastro();
  const bool temLinha = tipo.Active() && (tipo.State() == dsInsert || !tipo.IsEmpty());
  const bool sadt = temLinha && tipo.FieldByName("FLG_TIPO").AsString() == "S";
  dbcFLG_SADT_LABO.SetVisible(sadt);
  dbcFLG_SADT_RX.SetVisible(sadt);
}

void TfrmTipo_Encaminhamento::AposRolar() {
  CarregaLayouts();
  RegraNatureza();
}

void TfrmTipo_Encaminhamento::AposInserir() {
  TClientDataSet& lay = dmVel().cdsTipLay;
  lay.Close();
  const std::string sql = TTipoenca_layout.Get_SQL(1);
  dmVel().sqlTipLay.SetSQL(sql);
  lay.SetCommandText(sql);
  lay.Open();
  TClientDataSet& tipo = Cadastro();
  tipo.FieldByName("FLG_TIPO").SetAsString("E");
  tipo.FieldByName("FLAG_MOSTRAR_REGULACAO").SetAsString("S");
  tipo.FieldByName("FLAG_EXIGE_HIPOTESE").SetAsString("N");
  RegraNatureza();
  pgcTipo.SetActivePage(&tsGeral);
}

void TfrmTipo_Encaminhamento::AposAlterar() {
  pgcTipo.SetActivePage(&tsGeral);
  if (!dmVel().cdsTipLay.Active()) CarregaLayouts();
}

std::string TfrmTipo_Encaminhamento::LayoutPadrao() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(
      "SELECT FIRST 1 NOME FROM RELATORIO WHERE ORIGEM = 'GUIAS' "
      "ORDER BY CASE WHEN FLG_PADRAO = 'S' THEN 0 ELSE 1 END, NOME");
  d.cdsGet_Data.Open();
  std::string nome = d.cdsGet_Data.IsEmpty() ? std::string() : Trim(d.cdsGet_Data.FieldByName("NOME").AsString());
  d.cdsGet_Data.Close();
  return nome;
}

bool TfrmTipo_Encaminhamento::Verifica() {
  TClientDataSet& tipo = Cadastro();
  if (Trim(Valor("DESCRICAO")).empty()) {
    pgcTipo.SetActivePage(&tsGeral);
    return Falha("A descrição do tipo de encaminhamento é obrigatória!", &dbeDESCRICAO);
  }
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!lay.Active()) CarregaLayouts();
  // A row appended without a layout chosen is no layout.
  if ((lay.State() == dsInsert || lay.State() == dsEdit) && Trim(lay.FieldByName("LAYOUT").AsString()).empty()) lay.Cancel();
  if (lay.State() == dsInsert || lay.State() == dsEdit) lay.Post();
  if (lay.IsEmpty()) {
    const std::string padrao = LayoutPadrao();
    if (!padrao.empty()) {
      lay.Append();
      lay.FieldByName("LAYOUT").SetAsString(padrao);
      lay.Post();
    }
  }
  if (lay.IsEmpty() && MensagemConfirmacao("Não foi informado um modelo de impressão. Deseja realmente salvar sem informar?",
                                           mtConfirmation, mbYesNo) != mrYes)
    return false;
  // A new type's layouts follow the code typed last (0: the one the save generates).
  if (tipo.State() == dsInsert && !lay.IsEmpty()) {
    const Variant codigo = tipo.FieldByName("CD_ENCAM").Value();
    for (lay.First(); !lay.Eof(); lay.Next()) {
      if (lay.FieldByName("CD_ENCAM").Value().AsString() == codigo.AsString()) continue;
      lay.Edit();
      lay.FieldByName("CD_ENCAM").SetValue(codigo.IsNull() ? Variant(0) : codigo);
      lay.Post();
    }
  }
  return true;
}

std::vector<TClientDataSet*> TfrmTipo_Encaminhamento::DatasetsGravacao() { return {&Cadastro(), &dmVel().cdsTipLay}; }

bool TfrmTipo_Encaminhamento::Exclui(std::vector<TClientDataSet*>& Gravar) {
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!lay.Active()) CarregaLayouts();
  while (!lay.IsEmpty()) {
    lay.First();
    lay.Delete();
  }
  Cadastro().Delete();
  Gravar = {&lay, &Cadastro()};
  return true;
}

std::string TfrmTipo_Encaminhamento::PerguntaExclusao() {
  return "Deseja excluir o tipo de encaminhamento " + Valor("DESCRICAO") + " ?";
}

// --- layouts ---

void TfrmTipo_Encaminhamento::btnModIncluirClick() {
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!Editando() || !lay.Active()) return;
  if (lay.State() == dsInsert || lay.State() == dsEdit) {
    if (Trim(lay.FieldByName("LAYOUT").AsString()).empty()) lay.Cancel();
    else lay.Post();
  }
  lay.Append();
  PesquisaCampoFiltro("Modelos", "RELATORIO", "NOME", "DESCRICAO", "ORIGEM='GUIAS'", lay.FieldByName("LAYOUT"));
  FechaLayout(lay);
}

// The row the search filled is posted at once, so that the grid lists it (a row left
// inserting is not among the grid's rows once others are stored); one left empty goes.
void TfrmTipo_Encaminhamento::FechaLayout(TClientDataSet& lay) {
  if (lay.State() == dsInsert || lay.State() == dsEdit) {
    if (Trim(lay.FieldByName("LAYOUT").AsString()).empty()) lay.Cancel();
    else lay.Post();
  }
  dbgModelos.Refresh();
}

void TfrmTipo_Encaminhamento::btnModModeloClick() {
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!Editando() || !lay.Active()) return;
  if (lay.State() == dsBrowse) {
    if (lay.IsEmpty()) lay.Append();
    else lay.Edit();
  }
  PesquisaCampoFiltro("Modelos", "RELATORIO", "NOME", "DESCRICAO", "ORIGEM='GUIAS'", lay.FieldByName("LAYOUT"));
  FechaLayout(lay);
}

void TfrmTipo_Encaminhamento::btnModExcluirClick() {
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!Editando() || !lay.Active()) return;
  if (lay.State() == dsInsert) lay.Cancel();
  else if (!lay.IsEmpty()) lay.Delete();
  dbgModelos.Refresh();
}

void TfrmTipo_Encaminhamento::dbgModelosKeyDown(int& Key) {
  TClientDataSet& lay = dmVel().cdsTipLay;
  if (!Editando() || !lay.Active()) return;
  auto posta = [&] {
    if (lay.State() == dsEdit || lay.State() == dsInsert) lay.Post();
  };
  switch (Key) {
    case vk::F1 + 1: btnModModeloClick(); break;
    case vk::Insert: btnModIncluirClick(); break;
    case vk::Delete:
      if (TemLinhaAtual(lay)) btnModExcluirClick();
      break;
    case vk::Up: posta(); break;
    case vk::Down:
      if (lay.State() == dsBrowse && (lay.IsEmpty() || lay.RecNo() == lay.RecordCount())) lay.Append();
      else posta();
      break;
    default: return;
  }
  Key = 0;
}

// --- merging ---

std::string TfrmTipo_Encaminhamento::AjudaUnificar() {
  return "Para realizar a unificação de tipos de encaminhamento, você precisa escolher dois tipos!\r\r\r"
         "Siga os seguintes passos para realizar a operação: \r\r"
         "1) Clique sobre o tipo que será excluído do sistema. \r\r"
         "2) Segure a Tecla CTRL apertada e clique sobre o tipo que substituirá o tipo excluído.\r\r"
         "3) Clique no botão Unificar.";
}

std::string TfrmTipo_Encaminhamento::RotuloUnificar(const std::string& Codigo) {
  std::string rotulo = ValorLista("DESCRICAO");
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT COUNT(CD_ENCAM) AS QTD FROM ENCAMINHAMENTO WHERE CD_ENCAM = :CD_ENCAM");
  d.cdsGet_Data.Params.ParamByName("CD_ENCAM").SetAsInteger(CodigoTipo(Codigo));
  d.cdsGet_Data.Open();
  if (!d.cdsGet_Data.IsEmpty() && !d.cdsGet_Data.FieldByName("QTD").IsNull())
    rotulo += " com " + d.cdsGet_Data.FieldByName("QTD").AsString() + " referência(s)";
  d.cdsGet_Data.Close();
  return rotulo;
}

std::string TfrmTipo_Encaminhamento::PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                                      const std::string& CodFica, const std::string& RotFica) {
  return "Deseja realmente substituir o tipo de encaminhamento: \r\r" + CodRemovido + "-" + RotRemovido + "\r\r" +
         "Pelo tipo: " + "\r\r" + CodFica + "-" + RotFica + "\r\r\r" +
         "Atenção, pois esta alteração não terá como ser desfeita!" + "\r" + "\rConfirma mesmo assim?" + " ?";
}

std::vector<TComandoCadastro> TfrmTipo_Encaminhamento::ComandosUnificar(const std::string& Removido,
                                                                        const std::string& Fica) {
  return ComandosUnificacao(Removido, Fica);
}

std::vector<TComandoCadastro> TfrmTipo_Encaminhamento::ComandosUnificacao(const std::string& Removido,
                                                                          const std::string& Fica) {
  return {
      ComandoTipo("UPDATE ENCAMINHAMENTO SET CD_ENCAM = :FICA WHERE CD_ENCAM = :REMOVIDO", Removido, Fica),
      ComandoTipo("UPDATE FICHAATENDIMENTO SET CD_ENCAM = :FICA WHERE CD_ENCAM = :REMOVIDO", Removido, Fica),
      ComandoTipo("UPDATE ENCA_MODELO SET CD_ENCAM = :FICA WHERE CD_ENCAM = :REMOVIDO", Removido, Fica),
      ComandoTipo("DELETE FROM TIPOENCA_LAYOUT WHERE CD_ENCAM = :REMOVIDO", Removido, {}),
      ComandoTipo("DELETE FROM TIPOENCA WHERE CD_ENCAM = :REMOVIDO", Removido, {}),
  };
}

void TfrmTipo_Encaminhamento::MensagemUnificado(const std::string&, const std::string&) {
  Mensagem("Unificação realizada com sucesso!", 2);
}

}  // namespace vel
