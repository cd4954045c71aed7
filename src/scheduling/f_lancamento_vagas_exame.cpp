/*
 * Builds the service-vacancy screen on the same base as the consultation screen, but with one
 * quantity and no vacancy types. Filter codes are checked against their registers as they change,
 * and unknown ones are cleared. For a new posting, ConfereCodigoPedido shows the service's name or
 * opens the search, Quantidades checks the number and returns one pair, and PreencheLinha writes
 * the service. The preparation button works on the current row of cdsLista and opens that unit and
 * service's record in the shared dataset cdsExPrep before showing its dialog.
 */
#include "frame/u_sessao_atual.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "scheduling/f_lancamento_vagas_exame.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_agendaserv_preparo.h"
#include "model/u_classe_agendaserv_vagas.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "scheduling/f_preparo_exame.h"

namespace vel {

TfrmLancamento_Vagas_Exame& frmLancamento_Vagas_Exame() { return SessionInstance<TfrmLancamento_Vagas_Exame>(); }

namespace {

// Same role as the name table of the consultation screen, with the service column as the code and
// its own button names.
const TNomesLancamento kNomesLancamentoVagasExame{.form = "frmLancamento_Vagas_Exame",
                                                  .hora = "edHORA_INI",
                                                  .codigo = "CD_SERVICO",
                                                  .pesqUnidade = "sbBusca_Unidade",
                                                  .pesqMedico = "sbBusca_Profissional",
                                                  .pesqCodigo = "sbBusca_Servico",
                                                  .buscaMedico = "btnBusca_Profissional",
                                                  .buscaCodigo = "btnBusca_Servico",
                                                  .buscaMedico1 = "btnBusca_Profissional1",
                                                  .buscaCodigo1 = "btnBusca_Servico1",
                                                  .descricao = "DE_SERVICO"};

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmLancamento_Vagas_Exame", .Caption = ".: Vagas para Agendamento de Serviços"},
    {.Name = "btnParametros", .Parent = "pnTopo", .Bounds = {580, 5, 90, 28}},
    {.Name = "lblmeQuantidade", .Parent = "gbInclui", .Bounds = {430, 150, 60, 17}},
    {.Name = "meQUANTIDADE", .Parent = "gbInclui", .Bounds = {430, 168, 60, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DIA_SEMANA", .Title = "Dia", .Width = 50},
    {.Field = "DATA", .Title = "Data", .Width = 95},
    {.Field = "DE_SERVICO", .Title = "Serviço", .Width = 300},
    {.Field = "HR_INI", .Title = "Início", .Width = 80},
    {.Field = "HR_FIM", .Title = "Fim", .Width = 80},
    {.Field = "QTD_VAGAS", .Title = "Vagas", .Width = 60, .Alignment = taRightJustify},
    {.Field = "QTD_AGENDADA", .Title = "Agendadas", .Width = 90, .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Profissional", .Width = 200},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 250},
};

}  // namespace

// The base subobjects exist before this body runs, so the handlers below can be attached to
// controls such as edCodigo and btnBusca_Codigo that the base brings.
TfrmLancamento_Vagas_Exame::TfrmLancamento_Vagas_Exame(TComponent* owner)
    : TForm(owner, "frmLancamento_Vagas_Exame"),
      TTelaLancamentoVagas(static_cast<TForm&>(*this), true, kNomesLancamentoVagasExame) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  btnParametros.OnClick = [this](TComponent&) { btnParametrosClick(); };
  // A filter code that names nothing is cleared and said so (codes as typed); a number
  // past INTEGER or a text longer than its column (the professional's) names nothing.
  auto confere = [](TEdit& edit, const char* sql, bool numero, const char* mensagem) {
    const std::string codigo = Trim(edit.Text());
    // An empty filter is valid and passes without a message.
    if (codigo.empty()) return;
    int64_t n = 0;
    bool achou = false;
    // The flag numero picks the check and the parameter's type. Text that fails the check skips
    // the query and ends as not found: "99999999999" is past INTEGER, so it is cleared without
    // reaching the database.
    if (numero ? InteiroNaFaixa(codigo, n) : TextoNaColuna(codigo, kTamMedico)) {
      Tdm& d = dm();
      d.cdsGet_Values.Close();
      // The statement passed in must name its single parameter CODIGO.
      d.cdsGet_Values.SetCommandText(sql);
      if (numero) d.cdsGet_Values.Params.ParamByName("CODIGO").SetValue(Variant(static_cast<long long>(n)));
      else d.cdsGet_Values.Params.ParamByName("CODIGO").SetAsString(codigo);
      d.cdsGet_Values.Open();
      achou = !d.cdsGet_Values.IsEmpty();
      d.cdsGet_Values.Close();
    }
    if (achou) return;
    // If clearing the text raises OnChange again, the second run ends at the empty test.
    edit.SetText({});
    Mensagem(mensagem, 2);
  };
  // confere is a local of the constructor, so the handlers hold it by copy; a reference would
  // dangle once the constructor returns.
  edCD_UNIDADE.OnChange = [this, confere](TComponent&) {
    confere(edCD_UNIDADE, "SELECT 1 FROM CADUNI WHERE CD_UNIDADE = :CODIGO", true, "Unidade não encontrada!");
  };
  edCodigo.OnChange = [this, confere](TComponent&) {
    confere(edCodigo, "SELECT 1 FROM CADSERVICO WHERE CD_SERVICO = :CODIGO", true, "Serviço não encontrado!");
  };
  edCD_MEDICO.OnChange = [this, confere](TComponent&) {
    confere(edCD_MEDICO, "SELECT 1 FROM CADMEDICO WHERE CD_MEDICO = :CODIGO", false, "Profissional não encontrado!");
  };
  btnPesquisa_Codigo.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", edCodigo);
    edCD_MEDICO.SetFocus();
  };
  // Pairs with ConfereCodigoPedido, which clicks this button for an unknown service; the exchange
  // ends when the code is found or emptied.
  btnBusca_Codigo1.OnClick = [this](TComponent&) {
    PesquisaEdit("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", meCodigo);
    if (!Trim(meCodigo.Text()).empty()) ConfereCodigoPedido();
    meDT_INICIO.SetFocus();
  };
  btnBusca_Codigo.OnClick = [this](TComponent&) {
    // Outside edit state the click does nothing, so the service of a record that is merely being
    // viewed stays as it is.
    if (Vagas().State() != dsEdit) return;
    PesquisaCampoNovo("Tipos de Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", Vagas().FieldByName("CD_SERVICO"),
                      "TfrmServicos");
    dbeDATA.SetFocus();
  };
}

TClientDataSet& TfrmLancamento_Vagas_Exame::Vagas() { return dmVel().cdsExVag; }
const TClasse_Base& TfrmLancamento_Vagas_Exame::ClasseVagas() const { return TAgendaServ_vagas; }

// Accepts 1 to 9999 and returns it as one pair with type 0, since services have no vacancy type:
// "25" gives (0, 25). When it returns false, Tipos is untouched and the focus is back on the
// quantity.
bool TfrmLancamento_Vagas_Exame::Quantidades(std::vector<std::pair<int, int>>& Tipos) {
  const std::string t = Trim(meQUANTIDADE.Text());
  if (t.empty()) {
    Mensagem("Informe a quantidade de vagas!", 2);
    meQUANTIDADE.SetFocus();
    return false;
  }
  int64_t q = 0;
  // The upper limit also keeps the later cast to int in range. "10000" and "abc" stop here, while
  // "-1" passes on to the message for negative numbers.
  if (!TryStrToInt64(t, q) || q > 9999) {
    Mensagem("Quantidade de vagas inválida!", 2);
    meQUANTIDADE.SetFocus();
    return false;
  }
  if (q < 0) {
    Mensagem("A quantidade de vagas não pode ser negativa!", 2);
    meQUANTIDADE.SetFocus();
    return false;
  }
  if (q == 0) {
    Mensagem("Informe a quantidade de vagas!", 2);
    meQUANTIDADE.SetFocus();
    return false;
  }
  Tipos = {{0, static_cast<int>(q)}};
  return true;
}

// The type is ignored, because Quantidades produces a single pair whose type is 0.
void TfrmLancamento_Vagas_Exame::PreencheLinha(TClientDataSet& v, int) {
  int64_t s = 0;
  InteiroNaFaixa(Trim(meCodigo.Text()), s);
  v.FieldByName("CD_SERVICO").SetAsInteger(static_cast<int>(s));
}

void TfrmLancamento_Vagas_Exame::ConfereCodigoPedido() {
  const std::string codigo = Trim(meCodigo.Text());
  if (codigo.empty()) return;
  int64_t n = 0;
  // nome stays empty when the code is out of range or not registered, so both cases lead to the
  // same message below.
  std::string nome;
  if (InteiroNaFaixa(codigo, n)) {
    Tdm& d = dm();
    d.cdsGet_Values.Close();
    d.cdsGet_Values.SetCommandText("SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO = :CD_SERVICO");
    d.cdsGet_Values.Params.ParamByName("CD_SERVICO").SetValue(Variant(static_cast<long long>(n)));
    d.cdsGet_Values.Open();
    if (!d.cdsGet_Values.IsEmpty()) nome = d.cdsGet_Values.Field(0).AsString();
    // Closed before the click below, which can bring this method back to the same dataset.
    d.cdsGet_Values.Close();
  }
  meDescricao.SetText(nome.empty() ? "Serviço Inválido !" : nome);
  // The displayed text serves as the failure flag, so the message above must keep the fragment
  // "Inválid".
  if (meDescricao.Text().find("Inválid") != std::string::npos) btnBusca_Codigo1.Click();
}

// The unit's preparation of the current row's service; the right to change the
// screen's rows is asked for on the server.
void TfrmLancamento_Vagas_Exame::btnParametrosClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Pesquise um lançamento primeiro!", 2);
    return;
  }
  // Checked before cdsExPrep is touched, so a refusal leaves that dataset as it was.
  if (!dm().VerificaPermissaoBotao(Opcao(), UsuarioAtualSessao(), "ALT")) {
    Mensagem("Você não possui permissão para alterar o preparo!", 2);
    return;
  }
  TClientDataSet& p = dmVel().cdsExPrep;
  // The two keys are copied once and then serve the query, a possible new record and the dialog,
  // so all of them refer to the same list row.
  const Variant unidade = cdsLista.FieldByName("CD_UNIDADE").Value(), servico = cdsLista.FieldByName("CD_SERVICO").Value();
  p.Close();
  p.SetCommandText(TAgendaServ_preparo.Get_SQL(2));
  p.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  p.Params.ParamByName("CD_SERVICO").SetValue(servico);
  p.Open();
  // When the unit has no preparation for this service, a record is started with both keys filled;
  // otherwise the existing one is opened for editing. Either way the dataset is ready for writing
  // before the dialog shows.
  if (p.IsEmpty()) {
    p.Append();
    p.FieldByName("CD_UNIDADE").SetValue(unidade);
    p.FieldByName("CD_SERVICO").SetValue(servico);
  } else {
    p.Edit();
  }
  TfrmPreparo_Exame& f = frmPreparo_Exame();
  f.edUnidade.SetText(cdsLista.FieldByName("NOMEFANTASIA").AsString());
  f.edCodigo.SetText(servico.AsString());
  f.edProcedimento.SetText(cdsLista.FieldByName("DE_SERVICO").AsString());
  f.ShowModal();
}

}  // namespace vel
