#include "admin/f_servicos.h"

#include <algorithm>

#include "admin/f_importa_exames_lab.h"
#include "admin/f_importa_exames_rx.h"
#include "admin/f_importa_fatura.h"
#include "admin/u_unificacao_admin.h"
#include "data/u_classe_base.h"
#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "frame/u_teclas_itens.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_cadservico_itens.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmServicos& frmServicos() { return SessionInstance<TfrmServicos>(); }

namespace {

constexpr TColor kCinzaLinha = 0x00E0DED8;  // RGB(216, 222, 224)

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmServicos", .Height = 680, .Width = 860, .Caption = ".: Cadastro de Serviços (Análise, Radiologia, etc...)"},
    {.Name = "btnImportar", .Parent = "pnTopo", .Bounds = {470, 5, 100, 28}},
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Height = 56},
    {.Name = "lblCodigo", .Parent = "pnFiltros", .Bounds = {8, 4, 60, 17}},
    {.Name = "edCodigo", .Parent = "pnFiltros", .Bounds = {8, 22, 70, 24}, .Tag = 3},
    {.Name = "lblNome", .Parent = "pnFiltros", .Bounds = {86, 4, 200, 17}},
    {.Name = "edNome", .Parent = "pnFiltros", .Bounds = {86, 22, 330, 24}, .Tag = 3},
    {.Name = "lblGrupo", .Parent = "pnFiltros", .Bounds = {424, 4, 60, 17}},
    {.Name = "edGrupo", .Parent = "pnFiltros", .Bounds = {424, 22, 60, 24}, .Tag = 3},
    {.Name = "btnFiltroGrupo", .Parent = "pnFiltros", .Bounds = {486, 22, 26, 24}, .Tag = 88},
    {.Name = "lblProced", .Parent = "pnFiltros", .Bounds = {520, 4, 100, 17}},
    {.Name = "edProced", .Parent = "pnFiltros", .Bounds = {520, 22, 110, 24}, .Tag = 3},
    {.Name = "btnFiltroProced", .Parent = "pnFiltros", .Bounds = {632, 22, 26, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {700, 22, 100, 26}, .ScreenMask = "Carregando..."},
    {.Name = "pgcServico", .Parent = "tsCadastro", .Align = alClient},
    {.Name = "lblCD_SERVICO", .Parent = "tsIdentificacao", .Bounds = {10, 6, 80, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "tsIdentificacao", .Bounds = {10, 24, 80, 24}},
    {.Name = "lblDE_SERVICO", .Parent = "tsIdentificacao", .Bounds = {98, 6, 200, 17}},
    {.Name = "dbeDE_SERVICO", .Parent = "tsIdentificacao", .Bounds = {98, 24, 560, 24}},
    {.Name = "chkFLG_ATIVO", .Parent = "tsIdentificacao", .Bounds = {670, 26, 80, 20}},
    {.Name = "lblCD_GRUPO_SERVICO", .Parent = "tsIdentificacao", .Bounds = {10, 54, 80, 17}},
    {.Name = "dbeCD_GRUPO_SERVICO", .Parent = "tsIdentificacao", .Bounds = {10, 72, 80, 24}},
    {.Name = "btnBuscaGrupo", .Parent = "tsIdentificacao", .Bounds = {92, 72, 26, 24}},
    {.Name = "dbeDE_GRUPO_SERVICO", .Parent = "tsIdentificacao", .Bounds = {122, 72, 400, 24}, .Tag = 1},
    {.Name = "gbFaturamento", .Parent = "tsIdentificacao", .Bounds = {10, 102, 820, 120}},
    {.Name = "lblCD_ESPEC", .Parent = "gbFaturamento", .Bounds = {10, 2, 200, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbFaturamento", .Bounds = {10, 20, 60, 24}},
    {.Name = "btnBuscaEspec", .Parent = "gbFaturamento", .Bounds = {72, 20, 26, 24}},
    {.Name = "dbeESPECIFICACAO", .Parent = "gbFaturamento", .Bounds = {102, 20, 330, 24}, .Tag = 1},
    {.Name = "dbeCD_CBO", .Parent = "gbFaturamento", .Bounds = {436, 20, 80, 24}, .Tag = 1},
    {.Name = "lblCD_PROCED", .Parent = "gbFaturamento", .Bounds = {10, 48, 200, 17}},
    {.Name = "dbeCD_PROCED", .Parent = "gbFaturamento", .Bounds = {10, 66, 110, 24}},
    {.Name = "btnBuscaProced", .Parent = "gbFaturamento", .Bounds = {122, 66, 26, 24}},
    {.Name = "dbeDE_PROCED", .Parent = "gbFaturamento", .Bounds = {152, 66, 364, 24}, .Tag = 1},
    {.Name = "lblBPA_SERVICO", .Parent = "gbFaturamento", .Bounds = {526, 48, 200, 17}},
    {.Name = "dbeBPA_SERVICO", .Parent = "gbFaturamento", .Bounds = {526, 66, 44, 24}},
    {.Name = "dbeBPA_CLASS", .Parent = "gbFaturamento", .Bounds = {572, 66, 44, 24}},
    {.Name = "btnBuscaClass", .Parent = "gbFaturamento", .Bounds = {618, 66, 26, 24}},
    {.Name = "dbeDE_CLASS", .Parent = "gbFaturamento", .Bounds = {648, 66, 160, 24}, .Tag = 1},
    {.Name = "gbCompatibilidades", .Parent = "tsIdentificacao", .Bounds = {10, 226, 820, 164}},
    {.Name = "lblCD_LABO", .Parent = "gbCompatibilidades", .Bounds = {10, 2, 200, 17}},
    {.Name = "dbeCD_LABO", .Parent = "gbCompatibilidades", .Bounds = {10, 20, 70, 24}},
    {.Name = "btnBuscaLabo", .Parent = "gbCompatibilidades", .Bounds = {82, 20, 26, 24}},
    {.Name = "dbeDE_LABO", .Parent = "gbCompatibilidades", .Bounds = {112, 20, 400, 24}, .Tag = 1},
    {.Name = "lblCD_RAIOX", .Parent = "gbCompatibilidades", .Bounds = {10, 48, 200, 17}},
    {.Name = "dbeCD_RAIOX", .Parent = "gbCompatibilidades", .Bounds = {10, 66, 70, 24}},
    {.Name = "btnBuscaRaiox", .Parent = "gbCompatibilidades", .Bounds = {82, 66, 26, 24}},
    {.Name = "dbeDE_RAIOX", .Parent = "gbCompatibilidades", .Bounds = {112, 66, 400, 24}, .Tag = 1},
    {.Name = "lblCD_ENCAM_EXCLUSIVO", .Parent = "gbCompatibilidades", .Bounds = {10, 94, 300, 17}},
    {.Name = "dbeCD_ENCAM_EXCLUSIVO", .Parent = "gbCompatibilidades", .Bounds = {10, 112, 70, 24}},
    {.Name = "btnBuscaEncam", .Parent = "gbCompatibilidades", .Bounds = {82, 112, 26, 24}},
    {.Name = "dbeDE_ENCAM_EXCLUSIVO", .Parent = "gbCompatibilidades", .Bounds = {112, 112, 400, 24}, .Tag = 1},
    {.Name = "lblDIAS_VIGENCIA", .Parent = "tsIdentificacao", .Bounds = {10, 396, 120, 17}},
    {.Name = "dbeDIAS_VIGENCIA", .Parent = "tsIdentificacao", .Bounds = {10, 414, 80, 24}},
    {.Name = "lblVALOR", .Parent = "tsIdentificacao", .Bounds = {140, 396, 80, 17}},
    {.Name = "dbeVALOR", .Parent = "tsIdentificacao", .Bounds = {140, 414, 100, 24}},
    {.Name = "pnItens", .Parent = "tsComposicao", .Align = alClient},
    {.Name = "lblItens", .Parent = "pnItens", .Bounds = {0, 0, 300, 18}, .FontBold = true},
    {.Name = "sbItem_Incluir", .Parent = "pnItens", .Bounds = {0, 22, 140, 26}, .Tag = 55},
    {.Name = "sbItem_Excluir", .Parent = "pnItens", .Bounds = {146, 22, 140, 26}, .Tag = 55},
    // Its rows show while browsing too (a disabled grid is sent none): read-only
    // outside the edit state instead.
    {.Name = "dbgItens", .Parent = "pnItens", .Bounds = {0, 52, 820, 360}, .Tag = 88},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_SERVICO", .Title = "Código", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "DE_SERVICO", .Title = "Descrição do Serviço", .Width = 340},
    {.Field = "DE_GRUPO_SERVICO", .Title = "Grupo", .Width = 150},
    {.Field = "CD_PROCED", .Title = "Proced.", .Width = 100},
    {.Field = "CD_LABO", .Title = "Laboratório", .Width = 80, .Alignment = taRightJustify},
    {.Field = "CD_RAIOX", .Title = "Raio-X", .Width = 60, .Alignment = taRightJustify},
};

constexpr TColumnRow kColunasItens[] = {
    {.Field = "DE_ITEM", .Title = "Descrição do Item", .Width = 760},
};

// A filter code: digits only (blank: no filter). False when it is something else.
bool CodigoFiltro(const std::string& Texto, int64_t& Valor) {
  const std::string t = Trim(Texto);
  Valor = 0;
  if (t.empty()) return true;
  if (t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return false;
  return TryStrToInt64(t, Valor);
}

const std::string kAcao = "Cad_Servico";

}  // namespace

TfrmServicos::TfrmServicos(TComponent* owner)
    : TForm(owner, "frmServicos"),
      TTelaCadastro(static_cast<TForm&>(*this)),
      itens_(cdsItServico, dbgItens, dmVel().sqlItServico, TCadservico_itens, "CD_SERVICO") {
  tsIdentificacao.SetPageControl(&pgcServico);
  tsComposicao.SetPageControl(&pgcServico);
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_SERVICO, "CD_SERVICO"},
                          {&dbeDE_SERVICO, "DE_SERVICO"},
                          {&dbeCD_GRUPO_SERVICO, "CD_GRUPO_SERVICO"},
                          {&dbeDE_GRUPO_SERVICO, "DE_GRUPO_SERVICO"},
                          {&dbeCD_ESPEC, "CD_ESPEC"},
                          {&dbeESPECIFICACAO, "ESPECIFICACAO"},
                          {&dbeCD_CBO, "CD_CBO"},
                          {&dbeCD_PROCED, "CD_PROCED"},
                          {&dbeDE_PROCED, "DE_PROCED"},
                          {&dbeBPA_SERVICO, "BPA_SERVICO"},
                          {&dbeBPA_CLASS, "BPA_CLASS"},
                          {&dbeDE_CLASS, "DE_CLASS"},
                          {&dbeCD_LABO, "CD_LABO"},
                          {&dbeDE_LABO, "DE_LABO"},
                          {&dbeCD_RAIOX, "CD_RAIOX"},
                          {&dbeDE_RAIOX, "DE_RAIOX"},
                          {&dbeCD_ENCAM_EXCLUSIVO, "CD_ENCAM_EXCLUSIVO"},
                          {&dbeDE_ENCAM_EXCLUSIVO, "DE_ENCAM_EXCLUSIVO"},
                          {&dbeDIAS_VIGENCIA, "DIAS_VIGENCIA"},
                          {&dbeVALOR, "VALOR"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
  }
  for (TDBEdit* e : {&dbeDE_GRUPO_SERVICO, &dbeESPECIFICACAO, &dbeCD_CBO, &dbeDE_PROCED, &dbeDE_CLASS, &dbeDE_LABO,
                     &dbeDE_RAIOX, &dbeDE_ENCAM_EXCLUSIVO})
    e->SetReadOnly(true);
  chkFLG_ATIVO.SetDataSource(&dsCadastro);
  chkFLG_ATIVO.SetDataField("FLG_ATIVO");
  chkFLG_ATIVO.ValueChecked = "S";
  chkFLG_ATIVO.ValueUnchecked = "N";
  for (TEdit* e : {&edCodigo, &edNome, &edGrupo, &edProced}) LigaEditPesquisa(*e, *this);

  btnImportar.AddItem("Procedimentos SUS", [this](TComponent&) { Importa(0); });
  btnImportar.AddItem("Exames do Módulo Laboratório", [this](TComponent&) { Importa(1); });
  btnImportar.AddItem("Exames do Módulo Raio-X", [this](TComponent&) { Importa(2); });
  btnImportar.SetMenuOnClick(true);

  btnFiltroGrupo.OnClick = [this](TComponent&) {
    PesquisaEdit("Grupo de Serviço", "CADSERVICO_GRUPO", "CD_GRUPO_SERVICO", "DE_GRUPO_SERVICO", edGrupo);
    edGrupo.SetFocus();
  };
  btnFiltroProced.OnClick = [this](TComponent&) {
    const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0});
    if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) edProced.SetText(r.Valor("CD_PROCED").AsString());
    edProced.SetFocus();
  };
  btnBuscaGrupo.OnClick = [this](TComponent&) { btnBuscaGrupoClick(); };
  btnBuscaEspec.OnClick = [this](TComponent&) { btnBuscaEspecClick(); };
  btnBuscaProced.OnClick = [this](TComponent&) { btnBuscaProcedClick(); };
  btnBuscaClass.OnClick = [this](TComponent&) { btnBuscaClassClick(); };
  btnBuscaLabo.OnClick = [this](TComponent&) { btnBuscaLaboClick(); };
  btnBuscaRaiox.OnClick = [this](TComponent&) { btnBuscaRaioxClick(); };
  btnBuscaEncam.OnClick = [this](TComponent&) { btnBuscaEncamClick(); };

  // Inactive services grey on white; the others alternate by record number.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int Linha, TColumn&, TCellAttribs& a) {
    TField* f = cdsLista.Active() ? cdsLista.FindField("FLG_ATIVO") : nullptr;
    if (f && Trim(f->AsString()) == "N") {
      a.FontColor = clGray;
      a.Color = clWhite;
    } else {
      a.FontColor = clBlack;
      a.Color = (Linha + 1) % 2 == 1 ? clBtnFace : kCinzaLinha;
    }
  };

  cdsItServico.SetProvider(&dmVel().dspItServico);
  dsItServico.SetDataSet(&cdsItServico);
  dbgItens.SetDataSource(&dsItServico);
  dbgItens.SetOptions(dgTitles | dgEditing | dgColumnResize | dgRowLines);
  AddColumns(dbgItens, kColunasItens);
  ConfiguraEventosGrid(dbgItens);
  cdsItServico.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  cdsItServico.AfterOpen = [this](TDataSet& ds) {
    TCadservico_itens.SetFieldsProperties(ds);
    MenorItem();
    // Typed in the grid's editor: stored in upper case.
    ds.FieldByName("DE_ITEM").OnSetText = [](TField& f, const std::string& Texto) { f.SetAsString(Utf8Upper(Texto)); };
  };
  // The grid edits the rows the list holds, not a pending insert: a new item is
  // posted at once, so that its cell takes the text typed.
  cdsItServico.AfterInsert = [](TDataSet& ds) { ds.Post(); };
  cdsItServico.BeforePost = [](TDataSet& ds) {
    TField& f = ds.FieldByName("DE_ITEM");
    const std::string alto = Utf8Upper(f.AsString());
    if (alto != f.AsString()) f.SetAsString(alto);
  };
  // A new item: the service's code (0 while the service is new) and a number under
  // every one the list holds (0 first), so that a number given up by a deleted item
  // never comes back; stored numbers are never changed.
  cdsItServico.OnNewRecord = [this](TDataSet& ds) {
    TClientDataSet& m = Cadastro();
    const bool temServico = m.Active() && (m.State() == dsInsert || !m.IsEmpty());
    ds.FieldByName("CD_SERVICO").SetValue(temServico ? m.FieldByName("CD_SERVICO").Value() : Variant(0));
    menorItem_ = std::min(menorItem_, 1) - 1;
    ds.FieldByName("CD_ITEM").SetAsInteger(menorItem_);
  };
  dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (!itens_.Editaveis()) return;
    TeclaItens(cdsItServico, Key,
               {.Incluir = [this] { sbItem_IncluirClick(); },
                .Excluir = [this] { sbItem_ExcluirClick(); },
                .F2 = {},
                .F4 = {},
                .F8 = {}});
  };
  sbItem_Incluir.OnClick = [this](TComponent&) { sbItem_IncluirClick(); };
  sbItem_Excluir.OnClick = [this](TComponent&) { sbItem_ExcluirClick(); };
}

TfrmServicos::~TfrmServicos() = default;

TClientDataSet& TfrmServicos::Cadastro() { return dmVel().cdsServico; }
const TClasse_Base& TfrmServicos::Classe() const { return TCadservico; }

TTextosCadastro TfrmServicos::Textos() const {
  return {.Acao = kAcao,
          .CampoChave = "CD_SERVICO",
          .CampoNome = "DE_SERVICO",
          .Relatorio = "servico",
          .Titulo = "Relação de Serviços",
          .Colunas = {{"CD_SERVICO", "Código", 25}, {"DE_SERVICO", "Descrição", 140}, {"FLG_ATIVO", "Ativo", 20}}};
}

bool TfrmServicos::Pesquisa(const std::string& Codigo, const std::string& Descricao, const std::string& Grupo,
                            const std::string& Procedimento, TComandoCadastro& Comando) {
  int64_t codigo = 0, grupo = 0;
  if (!CodigoFiltro(Codigo, codigo)) {
    Mensagem("O código do serviço deve ser um número!", 0);
    return false;
  }
  if (!CodigoFiltro(Grupo, grupo)) {
    Mensagem("O código do grupo deve ser um número!", 0);
    return false;
  }
  std::string sql = TCadservico.Get_SQL(0);
  TComandoCadastro q;
  TParams& params = q.Params;
  if (!Trim(Codigo).empty()) {
    sql = AdicionaWhere(sql) + "S.CD_SERVICO = :CD_SERVICO";
    params.CreateParam("CD_SERVICO").SetAsInteger(static_cast<int>(codigo));
  }
  if (const std::string t = Utf8Upper(Trim(Descricao)); !t.empty()) {
    sql = AdicionaWhere(sql) + "S.DE_SERVICO LIKE '%' || :DE_SERVICO || '%'";
    q.Busca("DE_SERVICO", t, "CADSERVICO", "DE_SERVICO");
  }
  if (!Trim(Grupo).empty()) {
    sql = AdicionaWhere(sql) + "G.CD_GRUPO_SERVICO = :CD_GRUPO_SERVICO";
    params.CreateParam("CD_GRUPO_SERVICO").SetAsInteger(static_cast<int>(grupo));
  }
  if (const std::string t = Utf8Upper(Trim(Procedimento)); !t.empty()) {
    sql = AdicionaWhere(sql) + "S.CD_PROCED = :CD_PROCED";
    params.CreateParam("CD_PROCED").SetValue(CodigoNaColuna(t, kTamProcedimento));  // null: no procedure's
  }
  q.SQL = sql + " ORDER BY S.DE_SERVICO";
  Comando = std::move(q);
  return true;
}

TComandoCadastro TfrmServicos::MontaPesquisa() {
  TComandoCadastro q;
  if (!Pesquisa(edCodigo.Text(), edNome.Text(), edGrupo.Text(), edProced.Text(), q)) throw EAbort();
  return q;
}

bool TfrmServicos::ProcedimentoCompativel(const std::string& Procedimento, const std::string& CBO) {
  TClientDataSet& v = dm().cdsGet_Values;
  v.Close();
  v.SetCommandText("SELECT FIRST 1 CD_PROCED FROM PCBO WHERE CD_PROCED = :CD_PROCED AND CD_CBO = :CD_CBO");
  v.Params.ParamByName("CD_PROCED").SetAsString(Procedimento);
  v.Params.ParamByName("CD_CBO").SetAsString(CBO);
  v.Open();
  const bool achou = !v.IsEmpty();
  v.Close();
  return achou;
}

bool TfrmServicos::Verifica() {
  if (!Cadastro().Active()) return false;
  if (Trim(Valor("DE_SERVICO")).empty()) {
    pgcServico.SetActivePage(&tsIdentificacao);
    return Falha("A descrição do serviço é obrigatória!", &dbeDE_SERVICO);
  }
  const std::string espec = Trim(Valor("CD_ESPEC")), proced = Trim(Valor("CD_PROCED"));
  if (!espec.empty() && !proced.empty() && !ProcedimentoCompativel(proced, Trim(Valor("CD_CBO")))) {
    Mensagem("O procedimento e especialidade informados não são compatíveis, verifique...", 2);
    return false;
  }
  // A row left without a description is no item.
  itens_.RemoveSem("DE_ITEM");
  return true;
}

// The service first, then its items; a code typed for a new service goes to the
// items made before it was typed (a generated one the items provider gives them).
std::vector<TClientDataSet*> TfrmServicos::DatasetsGravacao() {
  if (!cdsItServico.Active()) return {&Cadastro()};
  itens_.Posta();
  const Variant codigo = Cadastro().FieldByName("CD_SERVICO").Value();
  if (!codigo.IsNull() && codigo.AsInt() != 0) {
    for (cdsItServico.First(); !cdsItServico.Eof(); cdsItServico.Next()) {
      TField& f = cdsItServico.FieldByName("CD_SERVICO");
      if (f.IsNull() || f.AsInteger() != codigo.AsInt()) {
        cdsItServico.Edit();
        f.SetValue(codigo);
        cdsItServico.Post();
      }
    }
  }
  return {&Cadastro(), &cdsItServico};
}

// Every item, then the service, in one save.
bool TfrmServicos::Exclui(std::vector<TClientDataSet*>& Gravar) {
  itens_.ExcluiTodos(Cadastro());
  Cadastro().Delete();
  Gravar = {&cdsItServico, &Cadastro()};
  return true;
}

std::string TfrmServicos::PerguntaExclusao() { return "Deseja excluir o serviço " + Valor("DE_SERVICO") + " ?"; }

void TfrmServicos::AoMostrar() {
  pgcServico.SetActivePage(&tsIdentificacao);
  Session::Current().AddJS(FuncaoFocusJS());
}

// The lowest item number of the list just read.
void TfrmServicos::MenorItem() {
  menorItem_ = 1;
  for (cdsItServico.First(); !cdsItServico.Eof(); cdsItServico.Next())
    if (TField& f = cdsItServico.FieldByName("CD_ITEM"); !f.IsNull()) menorItem_ = std::min(menorItem_, f.AsInteger());
  cdsItServico.First();
}

void TfrmServicos::AposRolar() { itens_.AoRolar(Cadastro()); }

void TfrmServicos::AposInserir() {
  itens_.AoInserir();
  pgcServico.SetActivePage(&tsIdentificacao);
}

void TfrmServicos::AposAlterar() { itens_.AoAlterar(Cadastro()); }

void TfrmServicos::AposSalvar(bool Salvou) { itens_.AposSalvar(Salvou); }

void TfrmServicos::sbItem_IncluirClick() {
  if (itens_.Inclui()) dbgItens.SetFocus();
}

void TfrmServicos::sbItem_ExcluirClick() { itens_.Exclui(); }

// --- the searches of the edit state ---

void TfrmServicos::EditaServico() {
  TClientDataSet& m = Cadastro();
  if (m.Active() && m.State() == dsBrowse) m.Edit();
}

void TfrmServicos::btnBuscaGrupoClick() {
  if (!Editando()) return;
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmGrupo_Servico", 0});
  if (r.ModalResult == mrOk && !r.Valor("CD_GRUPO_SERVICO").IsNull()) {
    EditaServico();
    TClientDataSet& m = Cadastro();
    m.FieldByName("CD_GRUPO_SERVICO").SetValue(r.Valor("CD_GRUPO_SERVICO"));
    m.FieldByName("DE_GRUPO_SERVICO").SetValue(r.Valor("DE_GRUPO_SERVICO"));
  }
  dbeCD_GRUPO_SERVICO.SetFocus();
}

void TfrmServicos::btnBuscaEspecClick() {
  if (!Editando()) return;
  PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", Cadastro().FieldByName("CD_ESPEC"),
                    "frmEspecialidades");
  dbeCD_ESPEC.SetFocus();
}

void TfrmServicos::btnBuscaProcedClick() {
  if (!Editando()) return;
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0});
  if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) {
    TClientDataSet& m = Cadastro();
    m.FieldByName("CD_PROCED").SetValue(r.Valor("CD_PROCED"));
    m.FieldByName("DE_PROCED").SetValue(r.Valor("NOME"));
  }
  dbeCD_PROCED.SetFocus();
}

void TfrmServicos::btnBuscaClassClick() {
  if (!Editando()) return;
  TClientDataSet& m = Cadastro();
  TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
  p.Com("SERVICO", Variant(m.FieldByName("BPA_SERVICO").AsString()));
  p.Com("PROCEDIMENTO", Variant(m.FieldByName("CD_PROCED").AsString()));
  const TResultadoTela r = AbreTela(std::move(p));
  if (r.ModalResult == mrOk && !r.Valor("CD_SERVICO").IsNull()) {
    m.FieldByName("BPA_CLASS").Clear();
    m.FieldByName("BPA_SERVICO").SetValue(r.Valor("CD_SERVICO"));
    m.FieldByName("BPA_CLASS").SetValue(r.Valor("CD_CLASS"));
    m.FieldByName("DE_CLASS").SetValue(r.Valor("DE_CLASS"));
  }
  dbeBPA_SERVICO.SetFocus();
}

void TfrmServicos::btnBuscaLaboClick() {
  if (!Editando()) return;
  PesquisaCampoFiltro("Exame (Laboratório)", "EXAMES", "CD_EXAME", "EXAME",
                      " WHERE FLAG_ATIVO='S' AND CD_EXAME NOT IN (SELECT CD_ITEM_EXAME FROM EX_ITENS WHERE "
                      "CD_ITEM_EXAME<>CD_EXAME)",
                      Cadastro().FieldByName("CD_LABO"));
  dbeCD_LABO.SetFocus();
}

void TfrmServicos::btnBuscaRaioxClick() {
  if (!Editando()) return;
  PesquisaCampo("Exame (Raio X)", "RX_EXAME", "CD_RX_EXAME", "DE_RX_EXAME", Cadastro().FieldByName("CD_RAIOX"));
  dbeCD_RAIOX.SetFocus();
}

void TfrmServicos::btnBuscaEncamClick() {
  if (!Editando()) return;
  PesquisaCampoFiltroNovo("Tipo de SADT (Quando Exclusivo)", "TIPOENCA", "CD_ENCAM", "DESCRICAO",
                          "(FLG_TIPO='S') AND (FLG_ATIVO='S')", Cadastro().FieldByName("CD_ENCAM_EXCLUSIVO"),
                          "frmTipo_Encaminhamento");
  dbeCD_ENCAM_EXCLUSIVO.SetFocus();
}

// --- imports ---

void TfrmServicos::Importa(int Origem) {
  if (Editando()) return;
  switch (Origem) {
    case 0: frmImporta_Fatura().ShowModal(); break;
    case 1: frmImporta_Exames_Lab().ShowModal(); break;
    case 2: frmImporta_Exames_RX().ShowModal(); break;
    default: return;
  }
  btnPesquisaClick();
}

// --- merge ---

std::string TfrmServicos::AjudaUnificar() { return dm().UnificarMontaMensagem("SERVIÇOS"); }

std::string TfrmServicos::RotuloUnificar(const std::string& Codigo) {
  return ValorLista("DE_SERVICO") + dm().UnificarPegaReferencias("ENCA_PROCED", "CD_SERVICO", Codigo);
}

// The merge deletes a service: only with the right to delete of the register.
const std::vector<std::string>& TfrmServicos::TabelasUnificacao() {
  static const std::vector<std::string> t = {"ENCA_PROCED",
                                             "ENCA_PROCED_VAGAS",
                                             "EXAMES_REALIZADOS",
                                             "EXAMES_REALIZADOS_RESULTADOS",
                                             "FICHAATENDIMENTO_PRESCRICAO",
                                             "FICHAATENDIMENTO_CRONOGRAMA",
                                             "ENCA_MODELO_ITEM",
                                             "INTER_PRESCRICAO",
                                             "INTER_CRONOGRAMA",
                                             "ENCA_PROCED_COMUM",
                                             "PRESCRICAO_MODELO_ITEM",
                                             "AGENDASERV_PREPARO",
                                             "AGENDASERV_VAGAS",
                                             "AGENDASERV"};
  return t;
}

std::vector<TComandoCadastro> TfrmServicos::ComandosUnificar(const std::string& Removido, const std::string& Fica) {
  return ComandosUnificacao(Removido, Fica);
}

std::vector<TComandoCadastro> TfrmServicos::ComandosUnificacao(const std::string& Removido, const std::string& Fica) {
  std::vector<TComandoCadastro> r;
  for (const std::string& tabela : TabelasUnificacao()) {
    TComandoCadastro c{"UPDATE " + tabela + " SET CD_SERVICO = :FICA WHERE CD_SERVICO = :REMOVIDO"};
    c.Params.CreateParam("FICA").SetAsString(Fica);
    c.Params.CreateParam("REMOVIDO").SetAsString(Removido);
    r.push_back(std::move(c));
  }
  TComandoCadastro del{"DELETE FROM CADSERVICO WHERE CD_SERVICO = :REMOVIDO"};
  del.Params.CreateParam("REMOVIDO").SetAsString(Removido);
  r.push_back(std::move(del));
  return r;
}

}  // namespace vel
