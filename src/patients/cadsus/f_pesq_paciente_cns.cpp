#include "patients/cadsus/f_pesq_paciente_cns.h"

#include "data/u_funcoes_texto.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "patients/cadsus/u_cadsus.h"
#include "patients/cadsus/u_servico_cadsus.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Paciente_CNS& frmPesq_Paciente_CNS() { return SessionInstance<TfrmPesq_Paciente_CNS>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnFiltros", .Align = alTop, .Height = 64},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {8, 4, 300, 56}},
    // Tag 2: the set-up keeps the caller's birth date.
    {.Name = "edNascimento", .Parent = "pnFiltros", .Bounds = {314, 4, 120, 56}, .Tag = 2},
    {.Name = "edNomeMae", .Parent = "pnFiltros", .Bounds = {440, 4, 260, 56}},
    {.Name = "edCPF", .Parent = "pnFiltros", .Bounds = {706, 4, 130, 56}},
    {.Name = "edCNS", .Parent = "pnFiltros", .Bounds = {842, 4, 150, 56}},
    {.Name = "btnConsultar", .Parent = "pnFiltros", .Bounds = {998, 22, 90, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "lblRegistro", .Parent = "pnRodape", .Bounds = {8, 12, 560, 20}},
    {.Name = "chEndereco", .Parent = "pnRodape", .Bounds = {600, 10, 170, 24}},
    {.Name = "btnImportar", .Parent = "pnRodape", .Bounds = {800, 7, 130, 28}, .ModalResult = 1},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {940, 7, 130, 28}, .ModalResult = 2},
    {.Name = "dbgCNS", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "NOME", .Title = "Nome", .Width = 300},     {.Field = "SEXO", .Title = "Sexo", .Width = 50},
    {.Field = "CPF", .Title = "CPF", .Width = 120},       {.Field = "NASCIMENTO", .Title = "Nascimento", .Width = 100},
    {.Field = "FILIACAO1", .Title = "Mãe", .Width = 250}, {.Field = "FILIACAO2", .Title = "Pai", .Width = 250},
};

const char* const kCaptions[] = {
    ".: Pesquisando Cidadão na Base Nacional do Cartão SUS (Credenciais)",
    ".: Pesquisando Cidadão na Base Nacional do Cartão SUS (Certificado Digital) ",
};

bool Branco(const TCustomEdit& e) { return Trim(e.Text()).empty(); }

}  // namespace

TfrmPesq_Paciente_CNS::TfrmPesq_Paciente_CNS(TComponent* owner)
    : TfrmPesq_Paciente_CNS(owner, "frmPesq_Paciente_CNS", TVarianteCadsus::Credenciais) {}

TfrmPesq_Paciente_CNS::TfrmPesq_Paciente_CNS(TComponent* owner, const char* nome, TVarianteCadsus variante)
    : TForm(owner, nome), variante_(variante) {
  SetCaption(kCaptions[variante == TVarianteCadsus::Certificado ? 1 : 0]);
  SetBounds(0, 0, 1100, 520);
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edNome.SetFieldLabel("Nome Completo");
  edNome.SetCharCase(ecUpperCase);
  edNascimento.SetFieldLabel("Nascimento");
  edNomeMae.SetFieldLabel("Nome da Mãe");
  edNomeMae.SetCharCase(ecUpperCase);
  edCPF.SetFieldLabel("CPF");
  edCPF.SetEditMask("999.999.999-99");
  edCNS.SetFieldLabel("CNS");
  dsLista.SetDataSet(&cdsLista);
  dbgCNS.SetDataSource(&dsLista);
  dbgCNS.SetReadOnly(true);
  dbgCNS.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgCNS, kColunas);
  CriaListaCadsus(cdsLista);
  cdsLista.AfterScroll = [this](TDataSet&) { cdsListaAfterOpen(); };
  btnConsultar.OnClick = Handler(this, &TfrmPesq_Paciente_CNS::btnConsultarClick);
  dbgCNS.OnDblClick = [this](TComponent&) {
    if (!cdsLista.IsEmpty()) btnImportar.Click();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
}

void TfrmPesq_Paciente_CNS::UniFormShow() {
  ConfiguraFormulario(*this);
  TClientDataSet& q = dm().cdsGet_Values;
  q.Close();
  q.SetCommandText("SELECT CNS_USUARIO, CNS_SENHA FROM DADOSMUNICIPIOS");
  q.Open();
  USUARIO = q.IsEmpty() ? std::string() : Trim(q.FieldByName("CNS_USUARIO").AsString());
  SENHA = q.IsEmpty() ? std::string() : q.FieldByName("CNS_SENHA").AsString();
  q.Close();
  if (variante_ == TVarianteCadsus::Certificado) chEndereco.SetChecked(true);
  dbgCNS.SetVisible(!cdsLista.IsEmpty());
  for (TControl* c : std::initializer_list<TControl*>{&edNome, &edNascimento, &edCPF, &edCNS}) c->SetEnabled(!Alterando);
  if (Alterando) {
    btnImportar.SetCaption("Atualizar");
    btnConsultarClick();
  } else {
    btnImportar.SetCaption("Importar");
    edNome.SetFocus();
    lblRegistro.SetCaption("Informe ao menos um filtro e clique em \"Pesquisar\"");
  }
}

void TfrmPesq_Paciente_CNS::cdsListaAfterOpen() {
  if (cdsLista.IsEmpty()) lblRegistro.SetCaption("Nenhum registro encontrado. Verifique os filtros informados!");
  else ContadorRegistros(cdsLista, lblRegistro);
}

bool TfrmPesq_Paciente_CNS::Falha(const std::string& mensagem, int tipo, TControl& foco) {
  Mensagem(mensagem, tipo);
  foco.SetFocus();
  return false;
}

bool TfrmPesq_Paciente_CNS::Valida() {
  const bool nome = !Branco(edNome), mae = !Branco(edNomeMae), nasc = edNascimento.Date() != 0;
  const bool documento = !SomenteNumeros(edCPF.Text()).empty() || !Branco(edCNS);
  const bool conta = variante_ == TVarianteCadsus::Credenciais;
  if (!nome && !mae && !documento && (!nasc || !conta))
    return Falha("Informe ao menos um parâmetro para pesquisa!", 2, edNome);
  if (!documento) {
    if (nome && !mae && !nasc)
      return Falha("Ao informar o Nome do Paciente, é obrigatório informar mais o Nome da Mãe ou Nascimento do mesmo!", 2,
                   edNome);
    if (!nome && mae && !nasc)
      return Falha("Ao informar o Nome da Mãe do Paciente, é obrigatório informar mais o Nome ou Nascimento do mesmo!", 2,
                   edNomeMae);
    if (!nome && !mae && nasc)
      return Falha(
          "Ao informar a Data de Nascimento do Paciente, é obrigatório informar mais o Nome ou Nome da Mãe do mesmo!", 2,
          edNascimento);
  }
  if (conta) {
    auto umaPalavra = [](const TCustomEdit& e) { return PrimeiraPalavra(Trim(e.Text())) == Trim(e.Text()); };
    if (mae && umaPalavra(edNomeMae)) return Falha("Digite o nome completo da mãe!", 1, edNomeMae);
    if (nome && umaPalavra(edNome)) return Falha("Digite o nome completo da pessoa!", 1, edNome);
  }
  return true;
}

// The query's fields: by CPF the name, birth date and card go; by card, the name,
// birth date and CPF.
TFiltroCadsus TfrmPesq_Paciente_CNS::Filtro() {
  if (!SomenteNumeros(edCPF.Text()).empty()) {
    edNome.SetText({});
    edNascimento.SetDate(0);
    edCNS.SetText({});
  } else if (!Branco(edCNS)) {
    edNome.SetText({});
    edNascimento.SetDate(0);
    edCPF.SetText({});
  }
  TFiltroCadsus f;
  f.Nome = edNome.Text();
  f.Nascimento = edNascimento.Date() != 0 ? DateToStr(edNascimento.Date()) : std::string();
  f.NomeMae = edNomeMae.Text();
  f.CPF = edCPF.Text();
  f.CNS = edCNS.Text();
  return f;
}

bool TfrmPesq_Paciente_CNS::ObtemToken(std::string&) { return true; }

void TfrmPesq_Paciente_CNS::FalhaServico(const std::string& erro) {
  Mensagem("Falha ao consumir webservice. Verifique sua conexão com a internet...", 1);
  Mensagem("Mensagem original!\r\rErro: " + erro, 1);
}

void TfrmPesq_Paciente_CNS::btnConsultarClick() {
  if (!Valida()) return;
  cdsLista.EmptyDataSet();
  dbgCNS.SetVisible(false);
  cdsListaAfterOpen();
  const std::string envelope = MontaPedidoCadsus(variante_, Filtro(), USUARIO, SENHA);
  std::string token;
  if (!ObtemToken(token)) return;
  std::string resposta;
  try {
    resposta = PostaConsultaCadsus(variante_, envelope, token);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    FalhaServico(e.what());
    return;
  }
  std::string erro;
  switch (LeRespostaCadsus(resposta, cdsLista, ConsultasCadsusSessao(), erro)) {
    case TLeituraCadsus::NaoXml: FalhaServico(erro); return;
    case TLeituraCadsus::CredenciaisInvalidas: Mensagem("Credenciais inválidas! Verifique...", 2); return;
    case TLeituraCadsus::Lida: break;
  }
  dbgCNS.SetVisible(!cdsLista.IsEmpty());
  cdsListaAfterOpen();
}

}  // namespace vel
