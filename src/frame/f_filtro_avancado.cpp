#include "frame/f_filtro_avancado.h"

#include <cctype>

#include <cstdio>

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/text/encoding.h"
#include "frame/u_dm.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmFiltro_Avancado& frmFiltro_Avancado() { return SessionInstance<TfrmFiltro_Avancado>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFiltro_Avancado", .Bounds = {0, 0, 720, 420}, .Caption = ".: Filtros Avançados"},
    {.Name = "pnTopo", .Align = alTop, .Height = 84},
    {.Name = "lbCondicao", .Parent = "pnTopo", .Bounds = {8, 4, 60, 17}},
    {.Name = "cbCondicao", .Parent = "pnTopo", .Bounds = {8, 24, 60, 24}},
    {.Name = "lbCampo", .Parent = "pnTopo", .Bounds = {76, 4, 200, 17}},
    {.Name = "cbCampo", .Parent = "pnTopo", .Bounds = {76, 24, 230, 24}},
    {.Name = "lbOperador", .Parent = "pnTopo", .Bounds = {314, 4, 120, 17}},
    {.Name = "cbOperador", .Parent = "pnTopo", .Bounds = {314, 24, 130, 24}},
    {.Name = "lbValor", .Parent = "pnTopo", .Bounds = {452, 4, 120, 17}},
    {.Name = "edValor", .Parent = "pnTopo", .Bounds = {452, 24, 140, 24}},
    {.Name = "btnAdicionar", .Parent = "pnTopo", .Bounds = {600, 23, 105, 26}},
    {.Name = "lbTipos", .Parent = "pnTopo", .Bounds = {8, 56, 110, 17}},
    {.Name = "lbTiposLista", .Parent = "pnTopo", .Bounds = {120, 56, 500, 17}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {610, 8, 95, 26}, .ModalResult = mrCancel},
    {.Name = "lbFiltros", .Align = alClient},
};

const char* const kOperadores[] = {"=", "<>", ">", "<", ">=", "<=", "Começando com", "Contendo", "Em branco"};

// The letter of a Firebird column type; 0 for types not offered.
char LetraTipo(int tipo) {
  switch (tipo) {
    case 7:
    case 14:
    case 37: return 'C';
    case 8: return 'N';
    case 27: return '$';
    case 12: return 'D';
    case 35: return 'T';
    default: return 0;
  }
}

char LetraItem(const std::string& item) { return item.size() > 1 ? item[1] : 0; }

std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
  return r + "'";
}

}  // namespace

TCondicaoVinculada VinculaCondicao(const TCondicaoFiltro& a) {
  static constexpr std::string_view kOperadores[] = {"=",          "<>",     ">", "<", ">=", "<=", "STARTING WITH",
                                                     "CONTAINING", "IS NULL"};
  TCondicaoVinculada r;
  r.Conector = a.Conector;
  r.Campo = Utf8Upper(Trim(a.Campo));
  r.Operador = a.Operador;
  bool nome = !r.Campo.empty() && r.Campo.size() <= 63 && !std::isdigit(static_cast<unsigned char>(r.Campo[0]));
  for (unsigned char ch : r.Campo) nome = nome && (std::isupper(ch) || std::isdigit(ch) || ch == '_' || ch == '$');
  bool operador = false;
  for (std::string_view o : kOperadores) operador = operador || a.Operador == o;
  if (!nome || !operador) throw Exception("Filtro avançado inválido: " + a.Campo + " " + a.Operador);
  if (a.Operador == "IS NULL") {
    r.TemValor = false;
    return r;
  }
  switch (a.Tipo) {
    case 'N': {
      // [N] is an INTEGER column: past its range the engine would stop the statement.
      int64_t x;
      if (!InteiroNaFaixa(a.Valor, x)) throw EConvertError("'" + a.Valor + "' não é um número inteiro válido");
      r.Valor = Variant(static_cast<long long>(x));
      break;
    }
    case '$': {
      double x;
      if (!TryStrToFloat(a.Valor, x)) throw EConvertError("'" + a.Valor + "' não é um número válido");
      r.Valor = Variant(x);
      break;
    }
    case 'D':
    case 'T': {
      TDateTime d;
      if (!TryStrToDate(a.Valor, d)) throw EConvertError("'" + a.Valor + "' não é uma data válida");
      r.Valor = Variant::FromDateTime(d);
      break;
    }
    default: r.Valor = Variant(a.Valor);
  }
  return r;
}

std::string TfrmFiltro_Avancado::MontaLinha(const std::string& Tabela, bool Primeira, const std::string& Condicao,
                                            const std::string& ItemCampo, const std::string& Operador,
                                            const std::string& Valor) {
  const std::string tabela = Utf8Upper(Trim(Tabela));
  std::string alias = tabela == "DOMICILIO" ? "D." : tabela == "CADSOCIAL" ? "P." : "";
  if (alias.empty()) return {};
  std::string conector = Primeira ? "" : Condicao == "OU" ? "OR" : "AND";
  std::string op = Operador == "Começando com" ? "STARTING WITH"
                   : Operador == "Contendo"    ? "CONTAINING"
                   : Operador == "Em branco"   ? "IS NULL "
                                               : Operador;
  std::string campo = Trim(ItemCampo.size() > 4 ? ItemCampo.substr(4) : std::string());
  std::string linha = " " + conector + " (" + alias + campo + " " + op;
  if (Operador != "Em branco") {
    std::string v = Trim(Valor), valor;
    switch (LetraItem(ItemCampo)) {
      case 'N': {
        int64_t n;
        if (!InteiroNaFaixa(v, n)) throw EConvertError("'" + Valor + "' não é um número inteiro válido");
        valor = std::to_string(n);
        break;
      }
      case '$': {
        double d;
        if (!TryStrToFloat(v, d)) throw EConvertError("'" + Valor + "' não é um número válido");
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", d);
        valor = buf;
        break;
      }
      case 'D':
      case 'T': {
        TDateTime d;
        if (!TryStrToDate(v, d)) throw EConvertError("'" + Valor + "' não é uma data válida");
        DateParts p = DecodeDate(d);
        char buf[16];
        std::snprintf(buf, sizeof buf, "'%02d/%02d/%04d'", p.month, p.day, p.year);
        valor = buf;
        break;
      }
      default: valor = Utf8Upper(v) == "NULL" ? "NULL" : Aspas(Valor);
    }
    linha += " " + valor;
  }
  return linha + ")";
}

TfrmFiltro_Avancado::TfrmFiltro_Avancado(TComponent* owner) : TForm(owner, "frmFiltro_Avancado") {
  SetBorderStyle(bsDialog);
  SetEnterAsTab(true);
  ApplyLayout(*this, kLayout);
  cbCondicao.SetStyle(csDropDownList);
  cbCondicao.SetItems({"E", "OU"});
  cbCondicao.SetItemIndex(0);
  cbCampo.SetStyle(csDropDownList);
  cbOperador.SetStyle(csDropDownList);
  cbOperador.SetItems(std::vector<std::string>(std::begin(kOperadores), std::end(kOperadores)));
  cbOperador.SetItemIndex(0);
  dsFiltros.SetDataSet(&cdsFiltros);
  dsFiltros.AutoEdit = false;
  lbFiltros.SetDataSource(&dsFiltros);
  lbFiltros.SetReadOnly(true);
  lbFiltros.SetOptions(dgRowSelect | dgMultiSelect | dgRowLines);
  lbFiltros.AddColumn("LINHA", "Filtros", 690);
  cbCampo.OnChange = [this](TComponent&) { cbCampoChange(); };
  cbOperador.OnChange = [this](TComponent&) { cbOperadorChange(); };
  btnAdicionar.OnClick = [this](TComponent&) { btnAdicionarClick(); };
  lbFiltros.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { lbFiltrosKeyDown(Key); };
  OnShow = [this](TForm&) { FormShow(); };
}

std::vector<std::string> TfrmFiltro_Avancado::Filtros() const {
  std::vector<std::string> r;
  if (!cdsFiltros.Active()) return r;
  auto& cds = const_cast<TClientDataSet&>(cdsFiltros);
  TBookmark b = cds.GetBookmark();
  for (cds.First(); !cds.Eof(); cds.Next()) r.push_back(cds.FieldByName("LINHA").AsString());
  if (cds.BookmarkValid(b)) cds.GotoBookmark(b);
  return r;
}

std::vector<TCondicaoFiltro> TfrmFiltro_Avancado::Condicoes() const {
  std::vector<TCondicaoFiltro> r;
  if (!cdsFiltros.Active()) return r;
  auto& cds = const_cast<TClientDataSet&>(cdsFiltros);
  TBookmark b = cds.GetBookmark();
  for (cds.First(); !cds.Eof(); cds.Next()) {
    TCondicaoFiltro c;
    c.Conector = cds.FieldByName("CONECTOR").AsString();
    c.Campo = cds.FieldByName("CAMPO").AsString();
    c.Operador = cds.FieldByName("OPERADOR").AsString();
    const std::string t = cds.FieldByName("TIPO").AsString();
    c.Tipo = t.empty() ? 'C' : t[0];
    c.Valor = cds.FieldByName("VALOR").AsString();
    r.push_back(std::move(c));
  }
  if (cds.BookmarkValid(b)) cds.GotoBookmark(b);
  return r;
}

void TfrmFiltro_Avancado::FormShow() {
  cdsFiltros.Close();
  cdsFiltros.FieldDefs.clear();
  cdsFiltros.FieldDefs.push_back(FieldDef("LINHA", ftString, 500));
  for (const char* c : {"CONECTOR", "CAMPO", "OPERADOR", "TIPO"}) cdsFiltros.FieldDefs.push_back(FieldDef(c, ftString, 40));
  cdsFiltros.FieldDefs.push_back(FieldDef("VALOR", ftString, 200));
  cdsFiltros.CreateDataSet();
  std::vector<std::string> campos;
  Tdm& d = dm();
  d.cdsGet_Values.Close();
  d.cdsGet_Values.SetCommandText(
      "SELECT F.RDB$FIELD_NAME, FS.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS F LEFT JOIN RDB$FIELDS FS ON "
      "FS.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE WHERE F.RDB$RELATION_NAME = :TABELA ORDER BY F.RDB$FIELD_NAME ");
  d.cdsGet_Values.Params.ParamByName("TABELA").SetAsString(Utf8Upper(Trim(Tabela)));
  d.cdsGet_Values.Open();
  for (; !d.cdsGet_Values.Eof(); d.cdsGet_Values.Next())
    if (char l = LetraTipo(d.cdsGet_Values.Field(1).AsInteger()))
      campos.push_back(std::string("[") + l + "]-" + Trim(d.cdsGet_Values.Field(0).AsString()));
  d.cdsGet_Values.Close();
  cbCampo.SetItems(campos);
  cbCampo.SetItemIndex(campos.empty() ? -1 : 0);
  cbOperador.SetItemIndex(0);
  edValor.SetText({});
  cbCampoChange();
}

void TfrmFiltro_Avancado::cbCampoChange() {
  char l = LetraItem(cbCampo.Text());
  edValor.SetEditMask(l == 'D' || l == 'T' ? "99/99/9999" : "");
  // A text operator left from a text column goes back to "=".
  std::string op = cbOperador.Text();
  if ((op == "Começando com" || op == "Contendo") && l != 'C') cbOperador.SetItemIndex(0);
}

void TfrmFiltro_Avancado::cbOperadorChange() {
  std::string op = cbOperador.Text();
  if ((op == "Começando com" || op == "Contendo") && LetraItem(cbCampo.Text()) != 'C' && cbCampo.ItemIndex() >= 0) {
    Mensagem("Operador inválido para o tipo de campo !!!", 2);
    cbOperador.SetItemIndex(0);
  }
}

void TfrmFiltro_Avancado::btnAdicionarClick() {
  // Only a column of the table's own list.
  if (cbCampo.ItemIndex() < 0 || cbOperador.ItemIndex() < 0) return;
  const bool primeira = cdsFiltros.IsEmpty();
  std::string linha = MontaLinha(Tabela, primeira, cbCondicao.Text(), cbCampo.Text(), cbOperador.Text(), edValor.Text());
  if (linha.empty()) return;
  cdsFiltros.Last();
  cdsFiltros.Append();
  cdsFiltros.FieldByName("LINHA").SetAsString(linha);
  const std::string op = cbOperador.Text();
  cdsFiltros.FieldByName("CONECTOR").SetAsString(primeira ? "" : cbCondicao.Text() == "OU" ? "OR" : "AND");
  cdsFiltros.FieldByName("CAMPO").SetAsString(Trim(cbCampo.Text().size() > 4 ? cbCampo.Text().substr(4) : std::string()));
  cdsFiltros.FieldByName("OPERADOR")
      .SetAsString(op == "Começando com" ? "STARTING WITH"
                   : op == "Contendo"    ? "CONTAINING"
                   : op == "Em branco"   ? "IS NULL"
                                         : op);
  cdsFiltros.FieldByName("TIPO").SetAsString(std::string(1, LetraItem(cbCampo.Text())));
  cdsFiltros.FieldByName("VALOR").SetAsString(Trim(edValor.Text()));
  cdsFiltros.Post();
}

void TfrmFiltro_Avancado::lbFiltrosKeyDown(int& Key) {
  if (Key != vk::Delete || !cdsFiltros.Active()) return;
  Key = 0;
  std::vector<TBookmark> marcados = lbFiltros.SelectedRows();
  if (marcados.empty() && !cdsFiltros.IsEmpty()) marcados.push_back(cdsFiltros.GetBookmark());
  for (auto it = marcados.rbegin(); it != marcados.rend(); ++it) {
    if (!cdsFiltros.BookmarkValid(*it)) continue;
    cdsFiltros.GotoBookmark(*it);
    cdsFiltros.Delete();
  }
  lbFiltros.ClearSelection();
}

}  // namespace vel
