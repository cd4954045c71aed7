#include "vaccination/f_vacina.h"

#include <cstdlib>

#include "data/u_estados_tela.h"
#include "data/u_executa_sql.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "model/u_classe_cadvacina.h"
#include "model/u_classe_cadvacina_doses.h"
#include "model/u_classe_pni_vacina_dose.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmVacina& frmVacina() { return SessionInstance<TfrmVacina>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVacina", .Bounds = {0, 0, 720, 500}, .Caption = ".: Cadastro de Vacinas"},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {470, 5, 90, 28}},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 22, 420, 24}, .Tag = 3},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {12, 8, 660, 80}},
    {.Name = "lblCD_VACINA", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeCD_VACINA", .Parent = "gbDados", .Bounds = {10, 22, 80, 24}},
    {.Name = "lblDE_VACINA", .Parent = "gbDados", .Bounds = {98, 4, 300, 17}},
    {.Name = "dbeDE_VACINA", .Parent = "gbDados", .Bounds = {98, 22, 440, 24}},
    {.Name = "lblQTD_DOSES", .Parent = "gbDados", .Bounds = {546, 4, 80, 17}},
    {.Name = "dbeQTD_DOSES", .Parent = "gbDados", .Bounds = {546, 22, 80, 24}},
    {.Name = "gbDetalhes", .Parent = "tsCadastro", .Bounds = {12, 96, 660, 170}},
    {.Name = "dbxFLG_EXIGE_GRUPO", .Parent = "gbDetalhes", .Bounds = {10, 6, 400, 20}},
    {.Name = "gbESUS", .Parent = "gbDetalhes", .Bounds = {10, 34, 630, 70}},
    {.Name = "lblCD_PNI_VACINA", .Parent = "gbESUS", .Bounds = {10, 4, 120, 17}},
    {.Name = "dbeCD_PNI_VACINA", .Parent = "gbESUS", .Bounds = {10, 22, 70, 24}},
    {.Name = "btnBusca_Produto_ESUS", .Parent = "gbESUS", .Bounds = {82, 22, 28, 24}},
    {.Name = "dbeDE_PNI_VACINA", .Parent = "gbESUS", .Bounds = {114, 22, 380, 24}, .Tag = 1},
    {.Name = "dbeSG_VACINA", .Parent = "gbESUS", .Bounds = {498, 22, 110, 24}, .Tag = 1},
    {.Name = "lblTituloDoses", .Parent = "tsDoses", .Bounds = {12, 8, 500, 20}},
    {.Name = "lblVacinaDoses", .Parent = "tsDoses", .Bounds = {12, 30, 500, 20}},
    {.Name = "dbgDoses", .Parent = "tsDoses", .Bounds = {12, 54, 660, 250}, .Tag = 9},
    {.Name = "lblAvisoDoses", .Parent = "tsDoses", .Bounds = {12, 310, 660, 34}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_VACINA", .Title = "Código", .Width = 70, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_VACINA", .Title = "Descrição", .Width = 360},
    {.Field = "SG_VACINA", .Title = "Sigla ESUS", .Width = 100},
    {.Field = "QTD_DOSES", .Title = "Doses", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
};

constexpr TColumnRow kColunasDoses[] = {
    {.Field = "DOSE", .Title = "Ordem", .Width = 60},
    {.Field = "ROTULO", .Title = "Descrição da dose", .Width = 200},
    {.Field = "INTERVALO", .Title = "Intervalo Próx. Dose (Dias)", .Width = 170},
    {.Field = "DE_DOSE", .Title = "Descrição PNI-ESUS", .Width = 200},
};

int InteiroVacina(const std::string& texto) { return std::atoi(Trim(texto).c_str()); }

}  // namespace

TfrmVacina::TfrmVacina(TComponent* owner) : TForm(owner, "frmVacina"), TTelaCadastro(static_cast<TForm&>(*this)) {
  tsDoses.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetPageSize(12);
  for (auto [e, campo] : {std::pair<TDBControl<TEdit>*, const char*>{&dbeCD_VACINA, "CD_VACINA"},
                          {&dbeDE_VACINA, "DE_VACINA"},
                          {&dbeCD_PNI_VACINA, "CD_PNI_VACINA"},
                          {&dbeDE_PNI_VACINA, "DE_PNI_VACINA"},
                          {&dbeSG_VACINA, "SG_VACINA"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
  }
  dbeQTD_DOSES.SetDataSource(&dsCadastro);
  dbeQTD_DOSES.SetDataField("QTD_DOSES");
  dbxFLG_EXIGE_GRUPO.SetDataSource(&dsCadastro);
  dbxFLG_EXIGE_GRUPO.SetDataField("FLG_EXIGE_GRUPO");
  dbxFLG_EXIGE_GRUPO.ValueChecked = "S";
  dbxFLG_EXIGE_GRUPO.ValueUnchecked = "N";
  dbeCD_VACINA.SetCharCase(ecUpperCase);
  dbeDE_VACINA.SetCharCase(ecUpperCase);
  dbeDE_PNI_VACINA.SetReadOnly(true);
  dbeSG_VACINA.SetReadOnly(true);
  edNome.SetCharCase(ecUpperCase);
  edNome.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  btnBusca_Produto_ESUS.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_PNI_VACINA.SetFocus();
    PesquisaCampo("PNI Produto", "PNI_VACINA", "CD_VACINA", "SG_VACINA", Cadastro().FieldByName("CD_PNI_VACINA"));
  };

  // The doses page: one row a dose of the schedule, no more, no fewer.
  tsDoses.SetTabVisible(false);
  lblAvisoDoses.SetCaption(
      "Atenção: recomendamos informar o Código De/Para da vacina para integração com o PNI-ESUS antes de configurar "
      "as Doses...");
  dsLisDose.SetDataSet(&cdsLisDose);
  dbgDoses.SetDataSource(&dsLisDose);
  dbgDoses.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  dbgDoses.SetReadOnly(false);
  AddColumns(dbgDoses, kColunasDoses);
  dbgDoses.ColumnByField("DOSE")->ReadOnly = true;
  ConfiguraEventosGrid(dbgDoses);
  cdsLisDose.AfterInsert = [this](TDataSet& ds) {
    if (cdsLisDose.Tag == 1) ds.Cancel();
  };
  cdsLisDose.BeforePost = [](TDataSet& ds) {
    TClientDataSet& pni = dmLista().cdsLisPni;
    const std::string dose = Trim(ds.FieldByName("DE_DOSE").AsString());
    if (!pni.Active() || dose.empty()) return;
    if (pni.Locate("DE_DOSE", Variant(dose))) ds.FieldByName("CD_PNI_DOSE").SetValue(pni.FieldByName("CD_DOSE").Value());
  };
  cdsDose.SetProvider(&dmVel().dspDose);

  btnParametros.OnClick = [this](TComponent&) { btnParametrosClick(); };
  btnSalvar.OnClick = [this](TComponent&) {
    if (NasDoses()) SalvaDoses();
    else btnSalvarClick();
  };
  btnCancelar.OnClick = [this](TComponent&) {
    if (!NasDoses()) {
      btnCancelarClick();
      return;
    }
    Cadastro().Close();
    cdsDose.Close();
    SaiDasDoses();
    if (SomenteInclusao()) Fecha(mrCancel);
  };
  auto fecha = OnClose;
  OnClose = [this, fecha](TForm& f, TCloseAction& Action) {
    cdsDose.Close();
    fecha(f, Action);
  };
}

TClientDataSet& TfrmVacina::Cadastro() { return dmVel().cdsVacina; }
const TClasse_Base& TfrmVacina::Classe() const { return TCadvacina; }

TTextosCadastro TfrmVacina::Textos() const {
  return {.Acao = "Ate_Vacinas",
          .CampoChave = "CD_VACINA",
          .CampoNome = "DE_VACINA",
          .Layout = "",
          .Relatorio = "vacina",
          .Titulo = "Relação de Vacinas",
          .Colunas = {{"CD_VACINA", "Código", 16},
                      {"DE_VACINA", "Descrição", 62},
                      {"QTD_DOSES", "Doses", 12},
                      {"DE_CADVACINA_GRUPO", "Grupo", 34},
                      {"DE_PNI_VACINA", "ESUS - Compatibilidade", 48},
                      {"SG_VACINA", "", 16}}};
}

TComandoCadastro TfrmVacina::MontaPesquisa() { return Pesquisa(edNome.Text()); }

TComandoCadastro TfrmVacina::Pesquisa(const std::string& Descricao) {
  const std::string texto = Utf8Upper(Trim(Descricao));
  if (texto.empty()) return {TCadvacina.Get_SQL(0), {}};
  TComandoCadastro q{TCadvacina.Get_SQL(7), {}};
  q.Busca("DE_VACINA", texto, "CADVACINA", "DE_VACINA");
  return q;
}

bool TfrmVacina::Verifica() {
  if (Trim(Valor("CD_VACINA")).empty()) return Falha("O código da vacina é obrigatório!", &dbeCD_VACINA);
  if (Trim(Valor("DE_VACINA")).empty()) return Falha("A descriçao da vacina é obrigatória!", &dbeDE_VACINA);
  if (!Valor("QTD_DOSES").empty() && InteiroVacina(Valor("QTD_DOSES")) < 0)
    return Falha("A quantidade de doses é obrigatória!", &dbeQTD_DOSES);
  return true;
}

std::string TfrmVacina::PerguntaExclusao() { return "Deseja excluir a vacina " + Valor("DE_VACINA") + " ?"; }

// --- the doses ---

bool TfrmVacina::NasDoses() const { return pgcPrincipal.ActivePage() == &tsDoses; }

void TfrmVacina::btnParametrosClick() {
  TClientDataSet& vac = Cadastro();
  if (!vac.Active() || vac.IsEmpty() || InteiroVacina(vac.FieldByName("QTD_DOSES").AsString()) <= 0) {
    Mensagem("Primeiro informe a quantidade de doses que a vacina exige!", 0);
    return;
  }
  tsDoses.SetTabVisible(true);
  pgcPrincipal.SetActivePage(&tsDoses);
  tsCadastro.SetTabVisible(false);
  tsVisualizar.SetTabVisible(false);
  pnNavegar.SetVisible(false);
  ModoEdicao(*this);
  CarregaDoses();
}

void TfrmVacina::CarregaDosesPni(const Variant& Pni) {
  TClientDataSet& pni = dmLista().cdsLisPni;
  pni.Close();
  TUniClientDataSet& d = dm().cdsGet_Data;
  auto abre = [&] {
    d.Close();
    d.SetCommandText(TPni_vacina_dose.Get_SQL(3));
    d.Params.ParamByName("CD_VACINA").SetValue(Pni);
    d.OpenSetDataTo(pni);
    d.Close();
  };
  try {
    abre();
  } catch (const std::exception& e) {
    // A shared database made before the national doses table: made and filled
    // from the strategy rules, then read again.
    if (Utf8Upper(e.what()).find("TABLE UNKNOWN") == std::string::npos) return;
    ExecutaSQL(
        "CREATE TABLE PNI_VACINA_DOSE (CD_VACINA INTEGER NOT NULL, CD_DOSE INTEGER NOT NULL, FLG_SEXO VARCHAR(1), "
        "FLG_GESTANTE VARCHAR(1), FLG_HANSENIASE VARCHAR(1), CONSTRAINT PK_PNI_VACINA_DOSE PRIMARY KEY (CD_VACINA, "
        "CD_DOSE))");
    ExecutaSQL(
        "INSERT INTO PNI_VACINA_DOSE (CD_VACINA, CD_DOSE) SELECT DISTINCT A.CD_VACINA, A.CD_DOSE FROM "
        "PNI_VACINA_DOSE_ESTRATEGIA A WHERE NOT EXISTS  (SELECT * FROM PNI_VACINA_DOSE WHERE CD_VACINA=A.CD_VACINA AND "
        "CD_DOSE = A.CD_DOSE)");
    abre();
  }
}

void TfrmVacina::CarregaDoses() {
  TClientDataSet& vac = Cadastro();
  const Variant codigo = vac.FieldByName("CD_VACINA").Value();
  const int doses = InteiroVacina(vac.FieldByName("QTD_DOSES").AsString());
  const Variant pni = vac.FieldByName("CD_PNI_VACINA").Value();
  lblVacinaDoses.SetCaption(vac.FieldByName("DE_VACINA").AsString());
  const bool nacional = !pni.IsNull() && !Trim(pni.AsString()).empty();
  if (nacional) CarregaDosesPni(pni);
  else dmLista().cdsLisPni.Close();
  dbgDoses.ColumnByField("DE_DOSE")->Visible = nacional;
  lblAvisoDoses.SetVisible(!nacional);
  dbgDoses.Refresh();

  cdsLisDose.Tag = 0;
  cdsLisDose.Close();
  cdsLisDose.FieldDefs = {FieldDef("CD_VACINA", ftInteger),   FieldDef("DOSE", ftInteger),
                          FieldDef("ROTULO", ftString, 15),   FieldDef("INTERVALO", ftInteger),
                          FieldDef("CD_PNI_DOSE", ftInteger), FieldDef("DE_DOSE", ftString, 100)};
  cdsLisDose.CreateDataSet();
  TUniClientDataSet& d = dm().cdsGet_Data;
  for (int i = 1; i <= doses; ++i) {
    cdsLisDose.Append();
    cdsLisDose.FieldByName("CD_VACINA").SetValue(codigo);
    cdsLisDose.FieldByName("DOSE").SetAsInteger(i);
    cdsLisDose.FieldByName("ROTULO").SetAsString(std::to_string(i) + "ª DOSE");
    cdsLisDose.FieldByName("INTERVALO").SetAsInteger(0);
    // What was stored for the dose, active or not.
    d.Close();
    d.SetCommandText(TCadvacina_doses.Get_SQL(2));
    d.Params.ParamByName("CD_VACINA").SetValue(codigo);
    d.Params.ParamByName("DOSE").SetAsInteger(i);
    d.Open();
    if (!d.IsEmpty())
      for (const char* campo : {"ROTULO", "INTERVALO", "CD_PNI_DOSE", "DE_DOSE"})
        cdsLisDose.FieldByName(campo).SetValue(d.FieldByName(campo).Value());
    d.Close();
    cdsLisDose.Post();
  }
  cdsLisDose.First();
  cdsLisDose.Tag = 1;
}

// Every stored dose of the vaccine leaves the schedule, the configured ones come
// back with their labels: all in one save.
void TfrmVacina::SalvaDoses() {
  if (cdsLisDose.State() == dsEdit || cdsLisDose.State() == dsInsert) cdsLisDose.Post();
  const Variant codigo = Cadastro().FieldByName("CD_VACINA").Value();
  cdsDose.Close();
  cdsDose.SetCommandText(TCadvacina_doses.Get_SQL(3));
  cdsDose.Params.ParamByName("CD_VACINA").SetValue(codigo);
  cdsDose.Open();
  for (cdsDose.First(); !cdsDose.Eof(); cdsDose.Next()) {
    if (cdsDose.FieldByName("ATIVO").AsString() == "N") continue;
    cdsDose.Edit();
    cdsDose.FieldByName("ATIVO").SetAsString("N");
    cdsDose.Post();
  }
  for (cdsLisDose.First(); !cdsLisDose.Eof(); cdsLisDose.Next()) {
    const Variant dose = cdsLisDose.FieldByName("DOSE").Value();
    if (cdsDose.Locate("DOSE", dose)) {
      cdsDose.Edit();
    } else {
      cdsDose.Append();
      cdsDose.FieldByName("CD_VACINA").SetValue(codigo);
      cdsDose.FieldByName("DOSE").SetValue(dose);
    }
    cdsDose.FieldByName("ROTULO").SetValue(cdsLisDose.FieldByName("ROTULO").Value());
    cdsDose.FieldByName("CD_PNI_DOSE").SetValue(cdsLisDose.FieldByName("CD_PNI_DOSE").Value());
    const TField& intervalo = cdsLisDose.FieldByName("INTERVALO");
    cdsDose.FieldByName("INTERVALO").SetAsInteger(intervalo.IsNull() ? 0 : intervalo.AsInteger());
    cdsDose.FieldByName("ATIVO").SetAsString("S");
    cdsDose.Post();
  }
  if (cdsDose.ChangeCount() > 0 && GravaDados({&cdsDose}) != 0) return;  // told; the grid stays for a retry
  cdsDose.Close();
  Mensagem("Configuração salva com sucesso!", 2);
  SaiDasDoses();
  btnPesquisaClick();
  if (SomenteInclusao()) Fecha(mrOk);
}

void TfrmVacina::SaiDasDoses() {
  cdsLisDose.Tag = 0;
  tsCadastro.SetTabVisible(true);
  tsVisualizar.SetTabVisible(!(SomenteInclusao() && EscondeListaSomenteInclusao()));
  pgcPrincipal.SetActivePage(&tsVisualizar);
  tsDoses.SetTabVisible(false);
  ModoConsulta(*this);
  MostraNavegacao();
  CarregaRegistro();
}

// --- the merge ---

std::string TfrmVacina::AjudaUnificar() {
  return "Para realizar a unificação de vacinas, você precisa escolher dois registros!\r\r\r"
         "Siga os seguintes passos para realizar a operação: \r\r"
         "1) Clique sobre a vacina que será excluída do sistema. \r\r"
         "2) Segure a Tecla CTRL apertada e clique sobre a vacina que substituirá a vacina excluído.\r\r"
         "3) Clique no botão Unificar.";
}

// The description with its count of doses given, also when none.
std::string TfrmVacina::RotuloUnificar(const std::string& Codigo) {
  Tdm& d = dm();
  d.cdsAux.Close();
  d.cdsAux.SetCommandText("SELECT COUNT(CD_VACINA) AS QTDE FROM VACINA WHERE CD_VACINA = :CD_VACINA");
  d.cdsAux.Params.ParamByName("CD_VACINA").SetAsInteger(InteiroVacina(Codigo));
  d.cdsAux.Open();
  const std::string n = d.cdsAux.FieldByName("QTDE").AsString();
  d.cdsAux.Close();
  return ValorLista("DE_VACINA") + " com " + n + " referência(s)";
}

std::string TfrmVacina::PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                         const std::string& CodFica, const std::string& RotFica) {
  return "Deseja realmente substituir a vacina: \r\r" + CodRemovido + "-" + RotRemovido + "\r\rPela vacina: \r\r" + CodFica +
         "-" + RotFica + "\r\r\rAtenção, pois esta alteração não terá como ser desfeita!\r\rConfirma mesmo assim? ?";
}

std::vector<TComandoCadastro> TfrmVacina::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  return Unificacao(InteiroVacina(Removido), InteiroVacina(Fica));
}

std::vector<TComandoCadastro> TfrmVacina::Unificacao(int Removido, int Fica) {
  auto ambos = [&] {
    TParams p;
    p.CreateParam("FICA").SetAsInteger(Fica);
    p.CreateParam("REMOVIDO").SetAsInteger(Removido);
    return p;
  };
  auto removido = [&] {
    TParams p;
    p.CreateParam("REMOVIDO").SetAsInteger(Removido);
    return p;
  };
  return {
      {"UPDATE CADVACINA_DOSES VD SET VD.CD_VACINA = :FICA WHERE VD.CD_VACINA = :REMOVIDO AND NOT EXISTS (SELECT * "
       "FROM CADVACINA_DOSES WHERE CD_VACINA = :FICA AND DOSE = VD.DOSE)",
       ambos()},
      {"UPDATE VACINA SET CD_VACINA = :FICA WHERE CD_VACINA = :REMOVIDO", ambos()},
      {"UPDATE CADVACINA_LOTE VL SET VL.CD_VACINA = :FICA WHERE VL.CD_VACINA = :REMOVIDO AND NOT EXISTS (SELECT * "
       "FROM CADVACINA_LOTE WHERE CD_VACINA = :FICA AND CD_UNIDADE = VL.CD_UNIDADE AND LOTE = VL.LOTE)",
       ambos()},
      {"UPDATE PNI_MOVIMENTO VM SET VM.CD_VACINA = :FICA WHERE VM.CD_VACINA = :REMOVIDO AND NOT EXISTS (SELECT * "
       "FROM PNI_MOVIMENTO WHERE CD_VACINA = :FICA AND CD_UNIDADE = VM.CD_UNIDADE AND LOTE = VM.LOTE AND MES = VM.MES "
       "AND ANO = VM.ANO)",
       ambos()},
      {"DELETE FROM PNI_MOVIMENTO WHERE CD_VACINA = :REMOVIDO", removido()},
      {"DELETE FROM CADVACINA_LOTE WHERE CD_VACINA = :REMOVIDO", removido()},
      {"DELETE FROM CADVACINA_DOSES WHERE CD_VACINA = :REMOVIDO", removido()},
      {"DELETE FROM CADVACINA WHERE CD_VACINA = :REMOVIDO", removido()},
  };
}

void TfrmVacina::MensagemUnificado(const std::string&, const std::string&) {
  Mensagem("Unificação realizada com sucesso!", 2);
}

}  // namespace vel
