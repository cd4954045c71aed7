#include "transport/f_pesq_agenda_transporte.h"

#include "data/u_classe_base.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_caduni.h"
#include "model/u_classe_cadmun.h"
#include "model/u_classe_telefones_uteis.h"
#include "model/u_classe_transacomp.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "transport/f_viagens.h"
#include "transport/u_embarque_viagem.h"

namespace vel {

TfrmPesq_Agenda_Transporte& frmPesq_Agenda_Transporte() { return SessionInstance<TfrmPesq_Agenda_Transporte>(); }

namespace {

constexpr int kF5Embarque = vk::F1 + 4;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPesq_Agenda_Transporte", .Bounds = {0, 0, 900, 560}, .Caption = "Localizando Pacientes Agendados"},
    {.Name = "pnFiltros", .Align = alTop, .Height = 112},
    {.Name = "lblData", .Parent = "pnFiltros", .Bounds = {8, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {8, 22, 120, 24}},
    {.Name = "lblA", .Parent = "pnFiltros", .Bounds = {132, 26, 14, 17}},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {146, 22, 120, 24}},
    {.Name = "lblHora", .Parent = "pnFiltros", .Bounds = {280, 4, 150, 17}},
    {.Name = "edHora1", .Parent = "pnFiltros", .Bounds = {280, 22, 60, 24}},
    {.Name = "lblAs", .Parent = "pnFiltros", .Bounds = {344, 26, 20, 17}},
    {.Name = "edHora2", .Parent = "pnFiltros", .Bounds = {366, 22, 60, 24}},
    {.Name = "lblUnidade", .Parent = "pnFiltros", .Bounds = {440, 4, 150, 17}},
    {.Name = "edUnidade", .Parent = "pnFiltros", .Bounds = {440, 22, 60, 24}},
    {.Name = "btnUnidade", .Parent = "pnFiltros", .Bounds = {502, 22, 26, 24}},
    {.Name = "edNomeUnidade", .Parent = "pnFiltros", .Bounds = {530, 22, 250, 24}, .Tag = 1},
    {.Name = "lblMunicipio", .Parent = "pnFiltros", .Bounds = {8, 56, 150, 17}},
    {.Name = "edMunicipio", .Parent = "pnFiltros", .Bounds = {8, 74, 80, 24}},
    {.Name = "btnMunicipio", .Parent = "pnFiltros", .Bounds = {90, 74, 26, 24}},
    {.Name = "edNomeMunicipio", .Parent = "pnFiltros", .Bounds = {118, 74, 250, 24}, .Tag = 1},
    {.Name = "lblDestino", .Parent = "pnFiltros", .Bounds = {380, 56, 150, 17}},
    {.Name = "edDestino", .Parent = "pnFiltros", .Bounds = {380, 74, 60, 24}},
    {.Name = "btnDestino", .Parent = "pnFiltros", .Bounds = {442, 74, 26, 24}},
    {.Name = "edNomeDestino", .Parent = "pnFiltros", .Bounds = {470, 74, 250, 24}, .Tag = 1},
    {.Name = "btnListar", .Parent = "pnFiltros", .Bounds = {790, 20, 90, 28}, .ScreenMask = "Carregando..."},
    {.Name = "btnAgendar", .Parent = "pnFiltros", .Bounds = {790, 72, 90, 28}, .Visible = false},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnTodos", .Parent = "pnBotoes", .Bounds = {8, 6, 70, 28}},
    {.Name = "btnNenhum", .Parent = "pnBotoes", .Bounds = {82, 6, 70, 28}},
    {.Name = "lblSelecionados", .Parent = "pnBotoes", .Bounds = {170, 12, 30, 17}, .FontBold = true},
    {.Name = "lblPassageiros", .Parent = "pnBotoes", .Bounds = {200, 12, 220, 17}},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {690, 6, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {786, 6, 90, 28}},
    {.Name = "dbgPassag", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "FLG_OK", .Title = "...", .Width = 30},
    {.Field = "HORA", .Title = "Consulta", .Width = 72},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 250},
    {.Field = "QTD_ACOM", .Title = "Acomp.", .Width = 66, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "LUGAR", .Title = "Destino", .Width = 200},
    {.Field = "DATAAGEND", .Title = "Data", .Width = 90},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 200},
    {.Field = "FLG_REALIZOU", .Title = "Compareceu", .Width = 80},
};

int Pessoas(TDataSet& ds) { return ds.FieldByName("QTD_ACOM").AsInteger() + 1; }

}  // namespace

TfrmPesq_Agenda_Transporte::TfrmPesq_Agenda_Transporte(TComponent* owner) : TForm(owner, "frmPesq_Agenda_Transporte") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  for (TEdit* e : {&edHora1, &edHora2}) e->SetEditMask("!99:99;1;_");
  for (TEdit* e : {&edNomeUnidade, &edNomeMunicipio, &edNomeDestino}) e->SetReadOnly(true);
  dsPassag.SetDataSet(&cdsPassag);
  dbgPassag.SetDataSource(&dsPassag);
  dbgPassag.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgRowSelect);
  dbgPassag.SetReadOnly(true);
  AddColumns(dbgPassag, kColunas);
  // Alternate rows white and light grey; the tick column only as its picture.
  dbgPassag.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    a.Color = cdsPassag.RecNo() % 2 == 1 ? clWhite : static_cast<TColor>(15262944);
    a.FontColor = clBlack;
    if (c.FieldName == "FLG_OK") {
      a.Text = std::string();
      a.ImageUrl = cdsPassag.FieldByName("FLG_OK").AsString() == "S" ? "imgs/relatorios/checked.svg"
                                                                     : "imgs/relatorios/unchecked.svg";
    }
  };
  dbgPassag.OnCellClick = [this](TColumn& c) {
    if (c.FieldName == "FLG_OK") Marca();
  };
  dbgPassag.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) {
      Key = 0;
      Marca();
    }
  };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == kF5Embarque) {
      Key = 0;
      Listar();
    }
  };
  btnListar.OnClick = [this](TComponent&) { Listar(); };
  btnAgendar.OnClick = [this](TComponent&) {
    AbreTela({"", "frmAgenda_Transportes", 0});
    Listar();
  };
  btnTodos.OnClick = [this](TComponent&) { Todos(true); };
  btnNenhum.OnClick = [this](TComponent&) { Todos(false); };
  btnConfirmar.OnClick = [this](TComponent&) { Confirmar(); };
  btnCancelar.OnClick = [this](TComponent&) { SetModalResult(mrCancel); };
  edUnidade.OnExit = [this](TComponent&) { SaiCodigo(edUnidade, edNomeUnidade, 0); };
  edMunicipio.OnExit = [this](TComponent&) { SaiCodigo(edMunicipio, edNomeMunicipio, 1); };
  edDestino.OnExit = [this](TComponent&) { SaiCodigo(edDestino, edNomeDestino, 2); };
  btnUnidade.OnClick = [this](TComponent&) { Pesquisa(0); };
  btnMunicipio.OnClick = [this](TComponent&) { Pesquisa(1); };
  btnDestino.OnClick = [this](TComponent&) { Pesquisa(2); };
  OnClose = [](TForm&, TCloseAction& Action) { Action = caFree; };
}

TfrmPesq_Agenda_Transporte::~TfrmPesq_Agenda_Transporte() = default;

void TfrmPesq_Agenda_Transporte::Pesquisa(int Qual) {
  switch (Qual) {
    case 0:
      PesquisaEdit("Unidades", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", edUnidade);
      SaiCodigo(edUnidade, edNomeUnidade, -1);
      edUnidade.SetFocus();
      break;
    case 1:
      PesquisaEdit("Municípios", "CADMUN", "CD_MUNICIPIO", "MUNICIPIO", edMunicipio);
      SaiCodigo(edMunicipio, edNomeMunicipio, -1);
      edMunicipio.SetFocus();
      break;
    default: {
      // Only the places of the municipality typed, its code bound.
      const std::string m = Trim(edMunicipio.Text());
      if (m.empty()) PesquisaEdit("Destinos", "TELEFONES_UTEIS", "CONT", "LUGAR", edDestino);
      else if (m.size() > 7)  // longer than any code
        PesquisaEditFiltro("Destinos", "TELEFONES_UTEIS", "CONT", "LUGAR", "(1 = 0)", edDestino);
      else
        PesquisaEditFiltro("Destinos", "TELEFONES_UTEIS", "CONT", "LUGAR", "(CD_MUNICIPIO = :CD_MUNICIPIO)", edDestino,
                           {{"CD_MUNICIPIO", Variant(m)}});
      SaiCodigo(edDestino, edNomeDestino, -1);
      edDestino.SetFocus();
    }
  }
}

void TfrmPesq_Agenda_Transporte::SaiCodigo(TEdit& Codigo, TEdit& Nome, int Qual) {
  const std::string codigo = Trim(Codigo.Text());
  if (codigo.empty()) {
    Nome.SetText("");
    return;
  }
  const int tipo = &Codigo == &edUnidade ? 0 : &Codigo == &edMunicipio ? 1 : 2;
  int64_t n = 0;
  const bool numero = InteiroNaFaixa(codigo, n);
  std::string nome;
  if (tipo == 1 || numero) {
    Variant valor = tipo == 1 ? Variant(codigo) : Variant(static_cast<int>(n));
    const char* campo = tipo == 0 ? "CD_UNIDADE" : tipo == 1 ? "CD_MUNICIPIO" : "CONT";
    const std::string consulta = tipo == 0   ? TCaduni.Get_SQL(2)
                                 : tipo == 1 ? TCadmun.Get_SQL(2)
                                             : TTelefones_uteis.Get_SQL(2);
    TClientDataSet& d = LeConsulta(consulta, {{campo, valor}});
    if (!d.IsEmpty()) nome = d.FieldByName(tipo == 0 ? "NOMEFANTASIA" : tipo == 1 ? "MUNICIPIO" : "LUGAR").AsString();
    d.Close();
  }
  if (!nome.empty()) {
    Nome.SetText(nome);
    return;
  }
  Nome.SetText(tipo == 0 ? "Unidade Inválida !" : tipo == 1 ? "Município Inválido !" : "Destino Inválido !");
  if (Qual >= 0) Pesquisa(Qual);
}

void TfrmPesq_Agenda_Transporte::Listar() {
  TFiltroEmbarque f{.De = edData1.Date(),
                    .Ate = edData2.Date(),
                    .HoraDe = edHora1.Text(),
                    .HoraAte = edHora2.Text(),
                    .Unidade = edUnidade.Text(),
                    .Municipio = edMunicipio.Text(),
                    .Destino = edDestino.Text()};
  TComandoCadastro q;
  std::string erro;
  if (!PesquisaEmbarque(f, q, erro)) {
    Mensagem(erro, 2);
    edData1.SetFocus();
    return;
  }
  TUniClientDataSet& d = dm().cdsGet_Data;
  d.Close();
  d.SetCommandText(q.SQL);
  for (const TParam& prm : q.Params) d.Params.ParamByName(prm.Name) = prm;
  cdsPassag.Close();
  d.OpenSetDataTo(cdsPassag);
  d.Close();
  cdsPassag.FieldByName("HORA").Props.DisplayFormat = "hh:nn";
  selecionados_ = 0;
  for (cdsPassag.First(); !cdsPassag.Eof(); cdsPassag.Next()) selecionados_ += Pessoas(cdsPassag);
  cdsPassag.First();
  lblSelecionados.SetCaption(std::to_string(selecionados_));
  dbgPassag.Refresh();
}

void TfrmPesq_Agenda_Transporte::Marca() {
  if (!cdsPassag.Active() || cdsPassag.IsEmpty()) return;
  const bool marcado = cdsPassag.FieldByName("FLG_OK").AsString() == "S";
  cdsPassag.Edit();
  cdsPassag.FieldByName("FLG_OK").SetAsString(marcado ? "N" : "S");
  cdsPassag.Post();
  selecionados_ += marcado ? -Pessoas(cdsPassag) : Pessoas(cdsPassag);
  lblSelecionados.SetCaption(std::to_string(selecionados_));
  dbgPassag.Refresh();
}

void TfrmPesq_Agenda_Transporte::Todos(bool Marcado) {
  if (!cdsPassag.Active()) return;
  const TBookmark b = cdsPassag.GetBookmark();
  selecionados_ = 0;
  for (cdsPassag.First(); !cdsPassag.Eof(); cdsPassag.Next()) {
    cdsPassag.Edit();
    cdsPassag.FieldByName("FLG_OK").SetAsString(Marcado ? "S" : "N");
    cdsPassag.Post();
    if (Marcado) selecionados_ += Pessoas(cdsPassag);
  }
  cdsPassag.GotoBookmark(b);
  lblSelecionados.SetCaption(std::to_string(selecionados_));
  dbgPassag.Refresh();
}

void TfrmPesq_Agenda_Transporte::Confirmar() {
  if (!cdsPassag.Active()) {
    SetModalResult(mrCancel);
    return;
  }
  if (VagasInsuficientes(Vagas, selecionados_)) {
    Mensagem("Existe(m) apenas " + std::to_string(Vagas) + " vaga(s) nessa viagem !", 0);
    return;
  }
  TfrmViagens& v = frmViagens();
  TClientDataSet& p = v.cdsViaPas;
  p.Tag = 1;
  struct Volta {
    TClientDataSet& p;
    ~Volta() { p.Tag = 0; }
  } volta{p};
  for (cdsPassag.First(); !cdsPassag.Eof(); cdsPassag.Next()) {
    if (cdsPassag.FieldByName("FLG_OK").AsString() != "S") continue;
    auto c = [this](const char* campo) { return cdsPassag.FieldByName(campo).Value(); };
    // The booking's companions go with the trip's save, by name (known before the
    // row is filled, whose texts show them).
    std::vector<TAcompanhanteEmbarcado> acomp;
    TClientDataSet& t = LeConsulta(TTransacomp.Get_SQL(2), {{"CD_AGENDATRANSP", c("CD_AGENDATRANSP")}});
    for (t.First(); !t.Eof(); t.Next()) {
      std::string nome = Trim(t.FieldByName("NM_ACOMPANHANTE").AsString());
      if (!nome.empty()) acomp.push_back({nome, Trim(t.FieldByName("DS_PARENTESCO").AsString())});
    }
    t.Close();
    if (!acomp.empty()) v.EmbarcaAcompanhantes(cdsPassag.FieldByName("NMATRICULA").AsInteger(), std::move(acomp));
    if (p.State() != dsBrowse) p.Post();
    p.Append();
    p.FieldByName("CD_VIAGEM").SetAsInteger(Viagem);
    p.FieldByName("CD_AGENDATRANSP").SetValue(c("CD_AGENDATRANSP"));
    p.FieldByName("NMATRICULA").SetValue(c("NMATRICULA"));
    p.FieldByName("FLG_FLUTUANTE").SetValue(c("FLG_FLUTUANTE"));
    p.FieldByName("PACIENTE").SetValue(c("PACIENTE"));
    p.FieldByName("CONT").SetValue(c("DESTINO"));
    p.FieldByName("DE_DESTINO").SetValue(c("LUGAR"));
    p.FieldByName("LUGAR").SetValue(c("LUGAR"));
    p.FieldByName("QTD_ACOM").SetAsInteger(cdsPassag.FieldByName("QTD_ACOM").AsInteger());
    p.FieldByName("HR_CONSULTA").SetValue(c("HORA"));
    if (TField& n = cdsPassag.FieldByName("DATANASCIMENTO"); !n.IsNull() && Data_Saida != 0)
      p.FieldByName("IDADE").SetAsInteger(IdadeViagem(n.AsDateTime(), Data_Saida));
    for (const char* campo : {"FLG_IDA", "FLG_VOLTA", "FLG_CADEIRANTE", "FLG_MACA", "ONDE_BUSCAR", "OBSERVACAO"})
      p.FieldByName(campo).SetValue(c(campo));
    for (const char* campo : {"QTD_FALTOU", "QTD_PAC", "QTD_PAC_0F"}) p.FieldByName(campo).SetAsInteger(0);
    // Shown under the grid as the booking's day (read, never written by the trip).
    if (TField* agendado = p.FindField("DATAAGEND")) agendado->SetValue(c("DATAAGEND"));
    const std::string celular = Trim(cdsPassag.FieldByName("CELULAR").AsString());
    p.FieldByName("FONE").SetAsString(celular.empty() ? Trim(cdsPassag.FieldByName("FONE_PACIENTE").AsString()) : celular);
    p.Post();
  }
  v.dbgPassageiros.Refresh();
  SetModalResult(mrOk);
}

}  // namespace vel
