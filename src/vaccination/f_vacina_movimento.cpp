#include "vaccination/f_vacina_movimento.h"

#include <cstdlib>
#include <memory>

#include "data/u_estados_tela.h"
#include "data/u_faixa_texto.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_pni_movimento.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmVacina_Movimento& frmVacina_Movimento() { return SessionInstance<TfrmVacina_Movimento>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmVacina_Movimento", .Bounds = {0, 0, 820, 560}, .Caption = ".: Movimentação de Lotes de Vacina"},
    {.Name = "btnDuplicar", .Parent = "pnTopo", .Bounds = {377, 5, 90, 28}},
    {.Name = "lblCompetencia", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edCompetencia", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblVacinaFiltro", .Parent = "pnFiltros", .Bounds = {96, 4, 80, 17}},
    {.Name = "edVacina", .Parent = "pnFiltros", .Bounds = {96, 22, 70, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Vacina", .Parent = "pnFiltros", .Bounds = {168, 22, 28, 24}, .Tag = 88},
    {.Name = "lblLoteFiltro", .Parent = "pnFiltros", .Bounds = {204, 4, 80, 17}},
    {.Name = "edLote", .Parent = "pnFiltros", .Bounds = {204, 22, 130, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Lote", .Parent = "pnFiltros", .Bounds = {336, 22, 28, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {380, 22, 90, 26}, .ScreenMask = "Carregando..."},
    {.Name = "gbDados", .Parent = "tsCadastro", .Bounds = {8, 4, 790, 120}},
    {.Name = "lblMesAno", .Parent = "gbDados", .Bounds = {10, 4, 80, 17}},
    {.Name = "dbeMES", .Parent = "gbDados", .Bounds = {10, 22, 40, 24}},
    {.Name = "dbeANO", .Parent = "gbDados", .Bounds = {54, 22, 60, 24}},
    {.Name = "lblVacinaLote", .Parent = "gbDados", .Bounds = {124, 4, 120, 17}},
    {.Name = "dbeCD_VACINA", .Parent = "gbDados", .Bounds = {124, 22, 60, 24}, .Tag = 1},
    {.Name = "btnBusca_Vacina", .Parent = "gbDados", .Bounds = {186, 22, 28, 24}},
    {.Name = "dbeDE_VACINA", .Parent = "gbDados", .Bounds = {218, 22, 380, 24}, .Tag = 1},
    {.Name = "dbeDE_SIGLA", .Parent = "gbDados", .Bounds = {602, 22, 120, 24}, .Tag = 1},
    {.Name = "lblLOTE", .Parent = "gbDados", .Bounds = {10, 52, 100, 17}},
    {.Name = "dbeLOTE", .Parent = "gbDados", .Bounds = {10, 70, 130, 24}, .Tag = 1},
    {.Name = "lblDE_APRESENTACAO", .Parent = "gbDados", .Bounds = {146, 52, 200, 17}},
    {.Name = "dbeDE_APRESENTACAO", .Parent = "gbDados", .Bounds = {146, 70, 240, 24}, .Tag = 1},
    {.Name = "lblDE_PRODUTOR", .Parent = "gbDados", .Bounds = {392, 52, 200, 17}},
    {.Name = "dbeDE_PRODUTOR", .Parent = "gbDados", .Bounds = {392, 70, 240, 24}, .Tag = 1},
    {.Name = "lblVALIDADE", .Parent = "gbDados", .Bounds = {638, 52, 100, 17}},
    {.Name = "dbeVALIDADE", .Parent = "gbDados", .Bounds = {638, 70, 100, 24}, .Tag = 1},
    {.Name = "gbAnterior", .Parent = "tsCadastro", .Bounds = {8, 130, 300, 70}},
    {.Name = "gbEntrada", .Parent = "tsCadastro", .Bounds = {316, 130, 110, 70}},
    {.Name = "gbSaidas", .Parent = "tsCadastro", .Bounds = {434, 130, 210, 70}},
    {.Name = "gbPerdas", .Parent = "tsCadastro", .Bounds = {8, 206, 720, 70}},
    {.Name = "gbAtual", .Parent = "tsCadastro", .Bounds = {8, 282, 300, 70}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_MOVIMENTO", .Title = "Código", .Width = 0},
    {.Field = "COMPETENCIA", .Title = "Mês/Ano", .Width = 70},
    {.Field = "DE_VACINA", .Title = "Vacina", .Width = 220},
    {.Field = "DE_SIGLA", .Title = "SI-PNI", .Width = 70},
    {.Field = "LOTE", .Title = "Lote", .Width = 110},
    {.Field = "QT_A_TOTAL", .Title = "S. Anterior", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QT_F_TOTAL", .Title = "S. Atual", .Width = 80, .Alignment = taRightJustify},
    {.Field = "QT_F_DISPONIVEL", .Title = "Disponível", .Width = 80, .Alignment = taRightJustify},
};

// The quantity edits: group, caption, column, computed (display only).
struct TQuantidade {
  const char* grupo;
  const char* rotulo;
  const char* campo;
  bool calculada;
};
constexpr TQuantidade kQuantidades[] = {
    {"gbAnterior", "Total", "QT_A_TOTAL", false},
    {"gbAnterior", "Disponíveis", "QT_A_DISPONIVEL", false},
    {"gbAnterior", "Indisponíveis", "QT_A_INDISPONIVEL", true},
    {"gbEntrada", "Recebidos", "QT_E_RECEBIDOS", false},
    {"gbSaidas", "Utilizados", "QT_S_UTILIZADOS", false},
    {"gbSaidas", "Transferidos", "QT_S_TRANSFERIDOS", false},
    {"gbPerdas", "Quebra", "QT_P_QUEBRA", false},
    {"gbPerdas", "Falta Energia", "QT_P_ENERGIA", false},
    {"gbPerdas", "Falha Equipa.", "QT_P_FALHA", false},
    {"gbPerdas", "Validade", "QT_P_VALIDADE", false},
    {"gbPerdas", "P. Inadequado", "QT_P_ERRO", false},
    {"gbPerdas", "Falha Transp.", "QT_P_TRANSPORTE", false},
    {"gbPerdas", "Outras", "QT_P_OUTRO", false},
    {"gbAtual", "Total", "QT_F_TOTAL", true},
    {"gbAtual", "Disponíveis", "QT_F_DISPONIVEL", false},
    {"gbAtual", "Indisponíveis", "QT_F_INDISPONIVEL", true},
};

// What goes into the closing total, and with which sign.
constexpr std::pair<const char*, int> kParcelas[] = {
    {"QT_A_TOTAL", 1},   {"QT_E_RECEBIDOS", 1},   {"QT_S_UTILIZADOS", -1}, {"QT_S_TRANSFERIDOS", -1},
    {"QT_P_QUEBRA", -1}, {"QT_P_ENERGIA", -1},    {"QT_P_FALHA", -1},      {"QT_P_VALIDADE", -1},
    {"QT_P_ERRO", -1},   {"QT_P_TRANSPORTE", -1}, {"QT_P_OUTRO", -1},
};

// A quantity as a number; empty or not a number counts as 0.
long QuantidadeMovimento(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return 0;
  const std::string t = Trim(f->AsString());
  char* fim = nullptr;
  const long n = std::strtol(t.c_str(), &fim, 10);
  return (t.empty() || *fim != '\0') ? 0 : n;
}

}  // namespace

TfrmVacina_Movimento::TfrmVacina_Movimento(TComponent* owner)
    : TForm(owner, "frmVacina_Movimento"), TTelaCadastro(static_cast<TForm&>(*this)) {
  ApplyLayout(*this, kLayout);
  AddColumns(dbgLista, kColunas);
  dbgLista.SetOptions(dbgLista.Options() | dgMultiSelect);
  edCompetencia.SetEditMask("99/9999;1;_");
  for (auto [e, campo] : {std::pair<TDBControl<TEdit>*, const char*>{&dbeCD_VACINA, "CD_VACINA"},
                          {&dbeDE_VACINA, "DE_VACINA"},
                          {&dbeDE_SIGLA, "DE_SIGLA"},
                          {&dbeLOTE, "LOTE"},
                          {&dbeDE_APRESENTACAO, "DE_APRESENTACAO"},
                          {&dbeDE_PRODUTOR, "DE_PRODUTOR"},
                          {&dbeVALIDADE, "VALIDADE"}}) {
    e->SetDataSource(&dsCadastro);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  dbeMES.SetDataSource(&dsCadastro);
  dbeMES.SetDataField("MES");
  dbeANO.SetDataSource(&dsCadastro);
  dbeANO.SetDataField("ANO");
  int x = 10;
  std::string grupo;
  for (const TQuantidade& q : kQuantidades) {
    if (grupo != q.grupo) x = 10, grupo = q.grupo;
    auto& l = Create<TLabel>(std::string("lbl") + q.campo);
    l.SetParent(Find<TControl>(q.grupo));
    l.SetCaption(q.rotulo);
    l.SetBounds(x, 4, 90, 17);
    auto& e = Create<TDBNumberEdit>(std::string("dbe") + q.campo);
    e.SetParent(Find<TControl>(q.grupo));
    e.SetBounds(x, 22, 90, 24);
    e.SetDataSource(&dsCadastro);
    e.SetDataField(q.campo);
    e.SetDecimalPrecision(0);  // doses: whole numbers
    if (q.calculada) {
      e.SetReadOnly(true);
      e.Tag = 1;
    }
    x += 100;
  }
  edVacina.OnKeyDown = edLote.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnPesquisaClick();
  };
  btnPesquisa_Vacina.OnClick = [this](TComponent&) {
    edVacina.SetFocus();
    PesquisaEdit("Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA", edVacina);
  };
  btnPesquisa_Lote.OnClick = [this](TComponent&) {
    edLote.SetFocus();
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Lote_Vacina", 0}.Com("VACINA", Variant(edVacina.Text())));
    if (r.ModalResult != mrOk) return;
    edVacina.SetText(r.Valor("CD_VACINA").AsString());
    edLote.SetText(r.Valor("LOTE").AsString());
  };
  // The lot of any unit's register; the unit that owns it is kept beside the movement's.
  btnBusca_Vacina.OnClick = [this](TComponent&) {
    if (!Editando()) return;
    dbeCD_VACINA.SetFocus();
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Lote_Vacina", 0});
    TClientDataSet& mov = Cadastro();
    if (r.ModalResult == mrOk && EmEdicao(mov)) {
      mov.FieldByName("CD_UNIDADE_LOTE").SetValue(r.Valor("CD_UNIDADE"));
      for (const char* campo : {"CD_VACINA", "LOTE", "DE_VACINA", "DE_SIGLA", "DE_APRESENTACAO", "DE_PRODUTOR", "VALIDADE"})
        mov.FieldByName(campo).SetValue(r.Valor(campo));
    }
    if (auto* e = Find<TControl>("dbeQT_E_RECEBIDOS")) e->SetFocus();
  };
  btnDuplicar.OnClick = [this](TComponent&) { btnDuplicarClick(); };
  // The balance rules, bound to the working movement while the screen is open.
  Cadastro().AfterOpen = [this](TDataSet& ds) { LigaSaldos(ds); };
  auto fecha = OnClose;
  OnClose = [this, fecha](TForm& f, TCloseAction& Action) {
    Cadastro().AfterOpen = nullptr;
    fecha(f, Action);
  };
}

void TfrmVacina_Movimento::LigaSaldos(TDataSet& ds) {
  auto total = [](TField& f) {
    TDataSet& d = f.DataSet();
    if (!EmEdicao(d)) return;
    long t = 0;
    for (auto [campo, sinal] : kParcelas) t += sinal * QuantidadeMovimento(d, campo);
    d.FieldByName("QT_F_TOTAL").SetAsInteger(static_cast<int>(t));
  };
  for (auto [campo, sinal] : kParcelas)
    if (TField* f = ds.FindField(campo)) f->OnChange = total;
  if (TField* f = ds.FindField("QT_A_DISPONIVEL"))
    f->OnChange = [](TField& c) {
      TDataSet& d = c.DataSet();
      if (!EmEdicao(d)) return;
      d.FieldByName("QT_A_INDISPONIVEL")
          .SetAsInteger(static_cast<int>(QuantidadeMovimento(d, "QT_A_TOTAL") - QuantidadeMovimento(d, "QT_A_DISPONIVEL")));
    };
  if (TField* f = ds.FindField("QT_F_DISPONIVEL"))
    f->OnChange = [](TField& c) {
      TDataSet& d = c.DataSet();
      if (!EmEdicao(d)) return;
      d.FieldByName("QT_F_INDISPONIVEL")
          .SetAsInteger(static_cast<int>(QuantidadeMovimento(d, "QT_F_TOTAL") - QuantidadeMovimento(d, "QT_F_DISPONIVEL")));
    };
}

TClientDataSet& TfrmVacina_Movimento::Cadastro() { return dmVel().cdsVacMov; }
const TClasse_Base& TfrmVacina_Movimento::Classe() const { return TPni_movimento; }

TTextosCadastro TfrmVacina_Movimento::Textos() const {
  return {.Acao = "Vac_Movimento",
          .CampoChave = "CD_MOVIMENTO",
          .CampoNome = "CD_VACINA",
          .Layout = "",
          .Relatorio = "vacina_movimento",
          .Titulo = "Movimentação de Lotes de Vacinas",
          .Colunas = {{"COMPETENCIA", "Competência", 24},
                      {"DE_VACINA", "Vacina", 80},
                      {"LOTE", "Lote", 30},
                      {"QT_A_TOTAL", "Saldo Anterior", 26},
                      {"QT_F_TOTAL", "Saldo Atual", 26}}};
}

TComandoCadastro TfrmVacina_Movimento::MontaPesquisa() {
  TClientDataSet& ua = dm().cdsUA;
  const Variant unidade = ua.Active() && !ua.IsEmpty() ? ua.FieldByName("CD_UNIDADE").Value() : Variant::Null();
  cdsLista.SetIndexFieldNames("ANO;MES");
  return Pesquisa(unidade, edCompetencia.Text(), edVacina.Text(), edLote.Text());
}

TComandoCadastro TfrmVacina_Movimento::Pesquisa(const Variant& Unidade, const std::string& Competencia,
                                                const std::string& Vacina, const std::string& Lote) {
  TComandoCadastro q{TPni_movimento.Get_SQL(0) + " WHERE M.CD_UNIDADE = :CD_UNIDADE", {}};
  q.Params.CreateParam("CD_UNIDADE").SetValue(Unidade);
  const std::string c = Trim(Competencia);
  if (!c.empty() && c.find_first_of("0123456789") != std::string::npos) {
    q.SQL += " AND M.MES = :MES AND M.ANO = :ANO";
    q.Params.CreateParam("MES").SetAsInteger(std::atoi(c.substr(0, 2).c_str()));
    q.Params.CreateParam("ANO").SetAsInteger(c.size() > 3 ? std::atoi(c.substr(3, 4).c_str()) : 0);
  }
  if (!Trim(Vacina).empty()) {
    q.SQL += " AND M.CD_VACINA = :CD_VACINA";
    q.Params.CreateParam("CD_VACINA").SetAsInteger(std::atoi(Trim(Vacina).c_str()));
  }
  if (!Trim(Lote).empty()) {
    q.SQL += " AND M.LOTE = :LOTE";
    q.Params.CreateParam("LOTE").SetValue(CodigoNaColuna(Trim(Lote), kTamLoteVacina));  // null: no lot's
  }
  return q;
}

void TfrmVacina_Movimento::Competencia(bool Editavel) {
  dbeMES.SetEnabled(Editavel);
  dbeANO.SetEnabled(Editavel);
}

void TfrmVacina_Movimento::AposInserir() {
  const DateParts hoje = DecodeDate(Date());
  Cadastro().FieldByName("MES").SetAsInteger(hoje.month);
  Cadastro().FieldByName("ANO").SetAsInteger(hoje.year);
  Competencia(true);
}

void TfrmVacina_Movimento::AposAlterar() {
  Competencia(false);
  dbeCD_VACINA.SetFocus();
}

void TfrmVacina_Movimento::btnDuplicarClick() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  try {
    TClientDataSet& mov = Cadastro();
    mov.Close();
    mov.SetCommandText(TPni_movimento.Get_SQL(1));
    mov.Open();
    mov.Append();
    const int mes = cdsLista.FieldByName("MES").AsInteger(), ano = cdsLista.FieldByName("ANO").AsInteger();
    mov.FieldByName("MES").SetAsInteger(mes == 12 ? 1 : mes + 1);
    mov.FieldByName("ANO").SetAsInteger(mes == 12 ? ano + 1 : ano);
    mov.FieldByName("CD_MOVIMENTO_ANTERIOR").SetValue(cdsLista.FieldByName("CD_MOVIMENTO").Value());
    for (const char* campo : {"CD_UNIDADE", "CD_UNIDADE_LOTE", "CD_VACINA", "LOTE", "DE_VACINA", "DE_SIGLA",
                              "DE_APRESENTACAO", "DE_PRODUTOR", "VALIDADE"})
      mov.FieldByName(campo).SetValue(cdsLista.FieldByName(campo).Value());
    // The month's closing balance opens the next one.
    mov.FieldByName("QT_A_TOTAL").SetValue(cdsLista.FieldByName("QT_F_TOTAL").Value());
    mov.FieldByName("QT_A_DISPONIVEL").SetValue(cdsLista.FieldByName("QT_F_DISPONIVEL").Value());
    mov.FieldByName("QT_A_INDISPONIVEL").SetValue(cdsLista.FieldByName("QT_F_INDISPONIVEL").Value());
    ModoEdicao(*this);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    Competencia(true);
    dbeMES.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Duplicar: ") + e.what());
    Mensagem("Impossível inserir registros!", 0);
  }
}

bool TfrmVacina_Movimento::Verifica() {
  TClientDataSet& mov = Cadastro();
  if (Trim(Valor("ANO")).empty()) return Falha("O ano da movimentação é obrigatório!", &dbeANO);
  if (Trim(Valor("MES")).empty()) return Falha("O mês da movimentação é obrigatório!", &dbeMES);
  if (Trim(Valor("CD_VACINA")).empty()) return Falha("A vacina movimentada é obrigatória!", &dbeCD_VACINA);
  if (QuantidadeMovimento(mov, "QT_F_TOTAL") !=
      QuantidadeMovimento(mov, "QT_F_DISPONIVEL") + QuantidadeMovimento(mov, "QT_F_INDISPONIVEL"))
    return Falha("Saldo disponível incoerente. Verifique!", Find<TControl>("dbeQT_F_DISPONIVEL"));
  TUniClientDataSet& d = dm().cdsGet_Data;
  d.Close();
  d.SetCommandText(TPni_movimento.Get_SQL(3));
  for (const char* campo : {"CD_UNIDADE", "CD_VACINA", "LOTE", "MES", "ANO"})
    d.Params.ParamByName(campo).SetValue(mov.FieldByName(campo).Value());
  d.Open();
  bool outro = false;
  const std::string proprio = Valor("CD_MOVIMENTO");
  for (d.First(); !d.Eof(); d.Next()) outro = outro || d.FieldByName("CD_MOVIMENTO").AsString() != proprio;
  d.Close();
  if (outro)
    return Falha(
        "Já foi lançado movimento para a mesma vacina e lote na competência informada!\r\rSe a competência estiver "
        "correta, será necessário alterar o lançamento anterior.",
        &dbeMES);
  return true;
}

std::string TfrmVacina_Movimento::PerguntaExclusao() { return "Deseja excluir o movimento " + Valor("CD_MOVIMENTO") + " ?"; }

}  // namespace vel
