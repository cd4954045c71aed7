/*
 * Builds and runs the search that picks a pregnancy, either by patient name or within one
 * patient's pregnancies. The form's Tag steers it: AoMostrar uses it to decide whether the name
 * panel shows and whether to search at once, and MontaSQL turns it into the condition on the
 * patient. Filtro_Gestante and Ativas narrow or widen that list and must be set before the form is
 * shown, since closing clears them. Novo and Editar open the pregnancy register and then search
 * again, so the list shows what was changed there.
 */
#include "programmes/pregnancy/f_pesquisa_gestacao.h"

#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/datetime.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPesq_Gestacao& frmPesq_Gestacao() { return SessionInstance<TfrmPesq_Gestacao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Gestacao", .Bounds = {0, 0, 640, 460}, .Caption = "Localizando Gestação/Gestante"},
    {.Name = "pnPesquisa", .Align = alTop, .Height = 56},
    {.Name = "lbConteudo", .Parent = "pnPesquisa", .Caption = "Informe o conteúdo a ser pesquisado"},
    {.Name = "edConteudo", .Parent = "pnPesquisa", .Bounds = {8, 24, 330, 24}},
    {.Name = "btnPesquisa", .Parent = "pnPesquisa", .Bounds = {346, 23, 90, 26}},
    {.Name = "lbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 4, 120, 17}},
    {.Name = "cmbOpcao", .Parent = "pnPesquisa", .Bounds = {444, 24, 130, 24}},
    {.Name = "pnFiltro", .Align = alTop, .Height = 30, .Visible = true},
    {.Name = "chFiltro", .Parent = "pnFiltro", .Bounds = {8, 5, 330, 20}, .Caption = "Somente Gestações em Andamento"},
    {.Name = "btnnovo", .Parent = "pnBotoes", .Bounds = {8, 8, 80, 26}, .Visible = true},
    {.Name = "btnEditar", .Parent = "pnBotoes", .Bounds = {92, 8, 120, 26}},
    {.Name = "pnRecNo", .Parent = "pnBotoes", .Bounds = {224, 12, 120, 17}},
    {.Name = "btnok", .Parent = "pnBotoes", .Bounds = {440, 8, 80, 26}},
    {.Name = "btncancel", .Parent = "pnBotoes", .Bounds = {530, 8, 85, 26}},
};

}  // namespace

TfrmPesq_Gestacao::TfrmPesq_Gestacao(TComponent* owner) : TfrmPesquisa_Base(owner, "frmPesq_Gestacao") {
  ApplyLayout(*this, kLayout);
  cmbOpcao.SetItems({"Começando", "Contendo"});
  cmbOpcao.SetItemIndex(0);
  Colunas({{"CD_GESTACAO", "Código", 90},
           {"NOME", "Paciente", 300},
           {"DT_ULTIMA_MENSTRUACAO", "Últ. Menst.", 90},
           {"SITUACAO", "Situação", 110}});
  dbgLista.SetPageSize(12);
  Escolhas = {{"OPCAO", &cmbOpcao}};
  chFiltro.OnChange = [this](TComponent&) { Pesquisa(); };
  btnnovo.OnClick = [this](TComponent&) { Novo(); };
  btnEditar.OnClick = [this](TComponent&) { Editar(); };
  // What an opener set holds for its opening only.
  OnClose = [this, base = OnClose](TForm& f, TCloseAction& a) {
    // The handler already set by the base constructor runs first. The opener's settings are then
    // dropped, so that a later showing of this same object does not inherit them.
    if (base) base(f, a);
    Filtro_Gestante = {};
    Ativas.clear();
  };
}

void TfrmPesq_Gestacao::CarregaOutrasEscolhas() { chFiltro.SetChecked(dm().GetPreferencia("ANDAMENTO", "FALSE") == "TRUE"); }

void TfrmPesq_Gestacao::GravaOutrasEscolhas() {
  dm().SetPreferencia("ANDAMENTO", chFiltro.Checked() ? "TRUE" : "FALSE", SecaoPreferencia(), UsuarioAtualSessao());
}

TConsultaPesquisa TfrmPesq_Gestacao::MontaSQL() {
  TConsultaPesquisa q;
  // Any situation other than A or I, a null one included, reads as CONCLUÍDA. The LEFT JOIN keeps
  // a pregnancy whose patient record is not found.
  q.SQL =
      "SELECT G.*, P.NOME, TRIM(CASE G.FLG_SITUACAO WHEN 'A' THEN 'ANDAMENTO' WHEN 'I' THEN 'INTERROMPIDA' "
      "ELSE 'CONCLUÍDA' END) AS SITUACAO FROM SPN_GESTACAO G LEFT JOIN CADSOCIAL P ON P.NMATRICULA = G.NMATRICULA";
  TCondicoes w;
  bool situacao = chFiltro.Checked();
  if (Tag != 0) {
    if (Ativas == "N") situacao = false;
    w.Add("G.NMATRICULA = :NMATRICULA");
    q.Param("NMATRICULA", Variant(static_cast<int64_t>(Tag)));
    if (Filtro_Gestante.Ativo()) {
      w.Add(
          "((G.FLG_SITUACAO = 'A' AND G.DT_ULTIMA_MENSTRUACAO IS NOT NULL) OR "
          "(G.FLG_SITUACAO <> 'A' AND G.DT_ULTIMA_MENSTRUACAO >= CAST(:DUM_LIMITE AS DATE)))");
      // DateOf drops the time, so whole days are compared: for a new date of 1 October in a
      // 365-day year the limit is 4 January. A closed pregnancy with no last menstruation fails
      // the comparison and is left out.
      q.Param("DUM_LIMITE", Variant::FromDateTime(DateOf(Filtro_Gestante.DumNova) - 270));
    }
  } else if (!Conteudo().empty()) {
    w.Add("P.NOME LIKE CAST(:PESQUISA_CONTEUDO AS VARCHAR(250))");
    q.Param("PESQUISA_CONTEUDO", Padrao());
  } else {
    w.Add("1 = 0");  // nothing typed: nothing listed
  }
  if (situacao) w.Add("G.FLG_SITUACAO = 'A'");
  q.SQL += w.Texto() + " ORDER BY P.NOME";
  q.Indice = "NOME";
  return q;
}

void TfrmPesq_Gestacao::AoMostrar() {
  edConteudo.SetFocus();
  Tdm& d = dm();
  btnnovo.SetEnabled(d.VerificaPermissaoBotao("Cad_Gestacao", UsuarioAtualSessao(), "INC"));
  btnEditar.SetEnabled(d.VerificaPermissaoBotao("Cad_Gestacao", UsuarioAtualSessao(), "ALT"));
  const bool todas = Tag != 0 && Ativas == "N";
  // MontaSQL ignores the box when every situation is asked for, so it is disabled to match.
  chFiltro.SetEnabled(!todas);
  pnPesquisa.SetVisible(Tag <= 0);
  // The patient is already known, so the list fills without anything being typed.
  if (Tag > 0) Pesquisa();
}

void TfrmPesq_Gestacao::Novo() {
  TPedidoTela p{"", "frmPaciente_Gestante", Tag > 0 ? Tag : 0};
  AbreTela(p, "Cadastro de Gestações");
  Pesquisa();
}

void TfrmPesq_Gestacao::Editar() {
  // Without a current row there is no code to hand to the register.
  if (!cdsPesquisa.Active() || cdsPesquisa.IsEmpty()) return;
  TPedidoTela p{"", "frmPaciente_Gestante", -2};
  AbreTela(p.Com("CD_GESTACAO", cdsPesquisa.FieldByName("CD_GESTACAO").Value()), "Cadastro de Gestações");
  Pesquisa();
}

}  // namespace vel
