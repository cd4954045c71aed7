#include "esus/f_esus_cadastros.h"

#include <algorithm>

#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_cadmedico.h"
#include "model/u_classe_caduni_psf.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_domicilio.h"
#include "model/u_classe_unidade_prof_espec.h"
#include "platform/core/datetime.h"
#include "platform/core/variant.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmESUS_Cadastros& frmESUS_Cadastros() { return SessionInstance<TfrmESUS_Cadastros>(); }

namespace {

using namespace cadastros_esus;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmESUS_Cadastros", .Height = 640, .Width = 1100, .Caption = ".: Fichas de Cadastro do ESUS"},
    {.Name = "edMedico", .Visible = false},
    {.Name = "edSegmento", .Visible = false},
    {.Name = "edArea", .Visible = false},
    {.Name = "edMicroArea", .Visible = false},
    {.Name = "edAreaAux", .Visible = false},
    {.Name = "pnAgente", .Align = alTop, .Height = 36},
    {.Name = "lblMEDICO_NOME", .Parent = "pnAgente", .Bounds = {10, 9, 400, 18}, .FontBold = true},
    {.Name = "lblINE", .Parent = "pnAgente", .Bounds = {420, 9, 30, 18}},
    {.Name = "edINE", .Parent = "pnAgente", .Bounds = {452, 9, 120, 18}, .FontBold = true},
    {.Name = "pnAgentes", .Align = alTop, .Height = 36},
    {.Name = "lblAgentes", .Parent = "pnAgentes", .Bounds = {10, 9, 50, 18}},
    {.Name = "cbAgentes", .Parent = "pnAgentes", .Bounds = {62, 6, 420, 24}},
    {.Name = "pgcPrincipal", .Align = alClient},
    // Households.
    {.Name = "btnIncluir1", .Parent = "tsDomicilios", .Bounds = {6, 6, 80, 28}},
    {.Name = "btnAlterar1", .Parent = "tsDomicilios", .Bounds = {90, 6, 80, 28}},
    {.Name = "btnExcluir1", .Parent = "tsDomicilios", .Bounds = {174, 6, 80, 28}},
    {.Name = "btnImprimir1", .Parent = "tsDomicilios", .Bounds = {258, 6, 80, 28}},
    {.Name = "btnMais", .Parent = "tsDomicilios", .Bounds = {342, 6, 80, 28}},
    {.Name = "btnSair1", .Parent = "tsDomicilios", .Bounds = {426, 6, 80, 28}},
    {.Name = "btnPrimeiro1", .Parent = "tsDomicilios", .Bounds = {520, 6, 36, 28}},
    {.Name = "btnAnterior1", .Parent = "tsDomicilios", .Bounds = {558, 6, 36, 28}},
    {.Name = "btnProximo1", .Parent = "tsDomicilios", .Bounds = {596, 6, 36, 28}},
    {.Name = "btnUltimo1", .Parent = "tsDomicilios", .Bounds = {634, 6, 36, 28}},
    {.Name = "lblRegistro1", .Parent = "tsDomicilios", .Bounds = {680, 12, 120, 18}},
    {.Name = "edFamilia1", .Parent = "tsDomicilios", .Bounds = {6, 40, 80, 24}, .EmptyText = "Código", .Tag = 3},
    {.Name = "edProntuario", .Parent = "tsDomicilios", .Bounds = {90, 40, 100, 24}, .EmptyText = "Prontuário", .Tag = 3},
    {.Name = "edEndereco", .Parent = "tsDomicilios", .Bounds = {194, 40, 300, 24}, .EmptyText = "Endereço", .Tag = 3},
    {.Name = "edNumero", .Parent = "tsDomicilios", .Bounds = {498, 40, 70, 24}, .EmptyText = "Número", .Tag = 3},
    {.Name = "btnFiltrar1",
     .Parent = "tsDomicilios",
     .Bounds = {572, 38, 80, 28},
     .ScreenMask = "Aguarde... Atualizando Listas!"},
    {.Name = "btnLimpar1", .Parent = "tsDomicilios", .Bounds = {656, 38, 80, 28}},
    {.Name = "dbgFamilias", .Parent = "tsDomicilios", .Bounds = {6, 72, 1076, 250}},
    {.Name = "dbgFamDet", .Parent = "tsDomicilios", .Bounds = {6, 328, 1076, 190}},
    // Patients.
    {.Name = "btnIncluir2", .Parent = "tsPacientes", .Bounds = {6, 6, 80, 28}},
    {.Name = "btnAlterar2", .Parent = "tsPacientes", .Bounds = {90, 6, 80, 28}},
    {.Name = "btnExcluir2", .Parent = "tsPacientes", .Bounds = {174, 6, 80, 28}},
    {.Name = "btnImprimir2", .Parent = "tsPacientes", .Bounds = {258, 6, 80, 28}},
    {.Name = "btnSair2", .Parent = "tsPacientes", .Bounds = {342, 6, 80, 28}},
    {.Name = "btnPrimeiro2", .Parent = "tsPacientes", .Bounds = {520, 6, 36, 28}},
    {.Name = "btnAnterior2", .Parent = "tsPacientes", .Bounds = {558, 6, 36, 28}},
    {.Name = "btnProximo2", .Parent = "tsPacientes", .Bounds = {596, 6, 36, 28}},
    {.Name = "btnUltimo2", .Parent = "tsPacientes", .Bounds = {634, 6, 36, 28}},
    {.Name = "lblRegistro2", .Parent = "tsPacientes", .Bounds = {680, 12, 120, 18}},
    {.Name = "edFamilia2", .Parent = "tsPacientes", .Bounds = {6, 40, 80, 24}, .EmptyText = "Família", .Tag = 3},
    {.Name = "edMatricula", .Parent = "tsPacientes", .Bounds = {90, 40, 100, 24}, .EmptyText = "Matrícula", .Tag = 3},
    {.Name = "edPaciente", .Parent = "tsPacientes", .Bounds = {194, 40, 300, 24}, .EmptyText = "Paciente", .Tag = 3},
    {.Name = "edNascimento", .Parent = "tsPacientes", .Bounds = {498, 40, 120, 24}, .Tag = 3},
    {.Name = "btnFiltrar2",
     .Parent = "tsPacientes",
     .Bounds = {622, 38, 80, 28},
     .ScreenMask = "Aguarde... Atualizando Listas!"},
    {.Name = "btnLimpar2", .Parent = "tsPacientes", .Bounds = {706, 38, 80, 28}},
    {.Name = "dbgPacientes", .Parent = "tsPacientes", .Bounds = {6, 72, 1076, 280}},
    {.Name = "dbgPacDet", .Parent = "tsPacientes", .Bounds = {6, 358, 1076, 160}},
};

constexpr TColumnRow kColunasFamilias[] = {
    {.Field = "AREA", .Title = "Área", .Width = 50},
    {.Field = "MICROAREA", .Title = "Micro", .Width = 45},
    {.Field = "FAMILIA", .Title = "Código", .Width = 55},
    {.Field = "CD_DOMICILIO", .Title = "Prontuário", .Width = 80},
    {.Field = "TP_IMOVEL", .Title = "Tipo de Imóvel", .Width = 110},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 200},
    {.Field = "COMPLEMENTO", .Title = "Complemento", .Width = 90},
    {.Field = "NUMERO", .Title = "Número", .Width = 60},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 110},
    {.Field = "CNS_RESPONSAVEL", .Title = "Responsável", .Width = 120},
    {.Field = "NOME_RESPONSAVEL", .Title = "Nome", .Width = 180},
    {.Field = "DT_ATUALIZACAO", .Title = "Atualização", .Width = 90},
};
constexpr TColumnRow kColunasFamDet[] = {
    {.Field = "NOME", .Title = "Integrante", .Width = 300},
    {.Field = "SEXO", .Title = "Sexo", .Width = 45},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "ESUS_RESP_FAMILIA", .Title = "Resp.", .Width = 45},
    {.Field = "NCARTAO", .Title = "Cartão SUS", .Width = 140},
    {.Field = "CPF", .Title = "CPF", .Width = 120},
    {.Field = "DT_ALTEROU", .Title = "Atualização", .Width = 90},
};
constexpr TColumnRow kColunasPacientes[] = {
    {.Field = "AREA", .Title = "Área", .Width = 50},
    {.Field = "MICROAREA", .Title = "Micro", .Width = 45},
    {.Field = "FAMILIA", .Title = "Família", .Width = 55},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 70},
    {.Field = "NOME", .Title = "Nome", .Width = 300},
    {.Field = "SEXO", .Title = "Sexo", .Width = 45},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "NCARTAO", .Title = "Cartão SUS", .Width = 140},
    {.Field = "DT_ALTEROU", .Title = "Atualização", .Width = 90},
};
constexpr TColumnRow kColunasPacDet[] = {
    {.Field = "TP_IMOVEL", .Title = "Imóvel", .Width = 110},
    {.Field = "ENDERECO", .Title = "Endereço", .Width = 260},
    {.Field = "NUMERO", .Title = "Número", .Width = 60},
    {.Field = "COMPLEMENTO", .Title = "Complemento", .Width = 100},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 140},
    {.Field = "NOME_RESPONSAVEL", .Title = "Responsável", .Width = 220},
};

void CopiaCadastros(TClientDataSet& destino, const TConsultaPesquisa& q) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  destino.Close();
  g.Close();
  g.SetCommandText(q.SQL);
  for (const auto& [nome, valor] : q.Parametros) g.Params.ParamByName(nome).SetValue(valor);
  g.OpenSetDataTo(destino);
  g.Close();
  if (!q.Indice.empty()) destino.SetIndexFieldNames(q.Indice);
}

void LeCadastros(TClientDataSet& v, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> ps) {
  v.Close();
  v.SetCommandText(sql);
  for (const auto& [nome, valor] : ps) v.Params.ParamByName(nome).SetValue(valor);
  v.Open();
}

// The patient dataset's row of a member moved out of the territory: the key into
// the _EXC columns, the address marked for update, no responsible flag, moved away,
// sent again.
void MoveParaFora(TDataSet& p, bool ativo) {
  for (auto [exc, atual] : {std::pair{"SEGMENTO_EXC", "SEGMENTO"},
                            {"AREA_EXC", "AREA"},
                            {"MICROAREA_EXC", "MICROAREA"},
                            {"FAMILIA_EXC", "FAMILIA"}}) {
    p.FieldByName(exc).SetValue(p.FieldByName(atual).Value());
    p.FieldByName(atual).Clear();
  }
  p.FieldByName("ENDERECO").SetAsString(EnderecoRemovido(TextoCampo(p, "ENDERECO")));
  p.FieldByName("ESUS_RESP_FAMILIA").Clear();
  p.FieldByName("ESUS_SITUACAO").SetAsString("M");
  if (ativo) p.FieldByName("ATIVO").SetAsString("T");
  p.FieldByName("DT_ALTEROU").SetAsDateTime(Date());
  p.FieldByName("ESUS_DT_ENVIO").Clear();
  p.FieldByName("ESUS_HR_ENVIO").Clear();
}

}  // namespace

TfrmESUS_Cadastros::TfrmESUS_Cadastros(TComponent* owner) : TForm(owner, "frmESUS_Cadastros") {
  tsDomicilios.SetPageControl(&pgcPrincipal);
  tsPacientes.SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  dsFamilias.SetDataSet(&cdsFamilias);
  dsFamDet.SetDataSet(&cdsFamDet);
  dsPacientes.SetDataSet(&cdsPacientes);
  dsPacEnd.SetDataSet(&cdsPacEnd);
  for (auto [g, ds, colunas] : {std::tuple{&dbgFamilias, &dsFamilias, std::span<const TColumnRow>(kColunasFamilias)},
                                {&dbgFamDet, &dsFamDet, std::span<const TColumnRow>(kColunasFamDet)},
                                {&dbgPacientes, &dsPacientes, std::span<const TColumnRow>(kColunasPacientes)},
                                {&dbgPacDet, &dsPacEnd, std::span<const TColumnRow>(kColunasPacDet)}}) {
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
    AddColumns(*g, colunas);
  }
  // A row no posting serves: red on yellow.
  auto semAgente = [](TClientDataSet& cds) {
    return [&cds](TDBGrid&, int, TColumn&, TCellAttribs& a) {
      if (TextoCampo(cds, "CD_AGENTE").empty()) {
        a.Color = clYellow;
        a.FontColor = clRed;
      }
    };
  };
  dbgFamilias.OnDrawColumnCell = semAgente(cdsFamilias);
  dbgPacientes.OnDrawColumnCell = semAgente(cdsPacientes);
  dbgFamDet.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    if (TextoCampo(cdsFamDet, "ESUS_RESP_FAMILIA") == "S") {
      a.Color = clMoneyGreen;
      a.FontColor = clTeal;
    } else {
      a.Color = cdsFamDet.RecNo() % 2 ? clBtnFace : TColor(0xE0DED8);
      a.FontColor = clBlack;
    }
  };
  cdsFamilias.AfterScroll = [this](TDataSet&) { FamiliaMudou(); };
  cdsPacientes.AfterScroll = [this](TDataSet&) { PacienteMudou(); };

  btnIncluir1.OnClick = Handler(this, &TfrmESUS_Cadastros::btnIncluir1Click);
  btnAlterar1.OnClick = Handler(this, &TfrmESUS_Cadastros::btnAlterar1Click);
  btnExcluir1.OnClick = Handler(this, &TfrmESUS_Cadastros::btnExcluir1Click);
  btnIncluir2.OnClick = Handler(this, &TfrmESUS_Cadastros::btnIncluir2Click);
  btnAlterar2.OnClick = Handler(this, &TfrmESUS_Cadastros::btnAlterar2Click);
  btnExcluir2.OnClick = Handler(this, &TfrmESUS_Cadastros::btnExcluir2Click);
  btnMais.AddItem("Escala de Coelho", [this](TComponent&) { Escala("frmCadatro_Domiciliar_Coelho"); });
  btnMais.AddItem("Escala EVFAM-BR", [this](TComponent&) { Escala("frmCadatro_Domiciliar_EVFAM"); });
  btnMais.SetMenuOnClick(true);
  btnImprimir1.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmRel_Familias", 1};
    if (cdsFamilias.Active() && !cdsFamilias.IsEmpty())
      for (const char* c : {"SEGMENTO", "AREA", "MICROAREA"}) p.Com(c, Variant(TextoCampo(cdsFamilias, c)));
    AbreTela(std::move(p), "Relatório de Famílias");
  };
  btnImprimir2.OnClick = [this](TComponent&) {
    AbreTela(TPedidoTela{"", "frmRel_Pacientes", 0}
                 .Com("SEGMENTO", Variant(Trim(edSegmento.Text())))
                 .Com("AREA", Variant(Trim(edArea.Text())))
                 .Com("MICROAREA", Variant(Trim(edMicroArea.Text()))),
             "Relatório de Pacientes");
  };
  for (TButton* b : {&btnSair1, &btnSair2}) b->OnClick = [this](TComponent&) { Close(); };
  for (TButton* b : {&btnFiltrar1, &btnFiltrar2}) b->OnClick = [this](TComponent&) { Atualiza(); };
  btnLimpar1.OnClick = [this](TComponent&) {
    for (TEdit* e : {&edFamilia1, &edProntuario, &edEndereco, &edNumero}) e->SetText({});
    Atualiza();
  };
  btnLimpar2.OnClick = [this](TComponent&) {
    for (TEdit* e : {&edFamilia2, &edMatricula, &edPaciente}) e->SetText({});
    edNascimento.SetDate(0);
    Atualiza();
  };
  auto navega = [](TClientDataSet& cds, auto mover) {
    return [&cds, mover](TComponent&) {
      if (cds.Active() && !cds.IsEmpty()) mover(cds);
    };
  };
  btnPrimeiro1.OnClick = navega(cdsFamilias, [](TClientDataSet& c) { c.First(); });
  btnAnterior1.OnClick = navega(cdsFamilias, [](TClientDataSet& c) { c.Prior(); });
  btnProximo1.OnClick = navega(cdsFamilias, [](TClientDataSet& c) { c.Next(); });
  btnUltimo1.OnClick = navega(cdsFamilias, [](TClientDataSet& c) { c.Last(); });
  btnPrimeiro2.OnClick = navega(cdsPacientes, [](TClientDataSet& c) { c.First(); });
  btnAnterior2.OnClick = navega(cdsPacientes, [](TClientDataSet& c) { c.Prior(); });
  btnProximo2.OnClick = navega(cdsPacientes, [](TClientDataSet& c) { c.Next(); });
  btnUltimo2.OnClick = navega(cdsPacientes, [](TClientDataSet& c) { c.Last(); });
  edFamilia1.OnExit = [this](TComponent&) {
    if (!Trim(edFamilia1.Text()).empty()) edFamilia1.SetText(CodigoFamilia(edFamilia1.Text()));
  };
  cbAgentes.OnChange = [this](TComponent&) { AgenteEscolhido(); };
  chFora.OnClick = [this](TComponent&) { Atualiza(); };
  dbgFamDet.OnDblClick = [this](TComponent&) {
    if (!cdsFamDet.Active() || cdsFamDet.IsEmpty()) return;
    AbreTela(
        TPedidoTela{"", "frmESUS_Cadastro_Individual", 0}.Com("NMATRICULA", cdsFamDet.FieldByName("NMATRICULA").Value()));
    FamiliaMudou();
  };
  dbgFamilias.OnDblClick = [this](TComponent&) { btnAlterar1Click(); };
  dbgPacientes.OnDblClick = [this](TComponent&) { btnAlterar2Click(); };
  dbgPacDet.OnDblClick = [this](TComponent&) {
    if (!cdsPacientes.Active() || cdsPacientes.IsEmpty()) return;
    AbreDomicilio(TextoCampo(cdsPacientes, "SEGMENTO"), TextoCampo(cdsPacientes, "AREA"),
                  TextoCampo(cdsPacientes, "MICROAREA"), TextoCampo(cdsPacientes, "FAMILIA"), 0);
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

TfrmESUS_Cadastros::~TfrmESUS_Cadastros() = default;

cadastros_esus::TFiltro TfrmESUS_Cadastros::Filtro() const {
  TFiltro f;
  f.Unidade = UnidadeAtualSessao();
  f.Medico = Trim(edMedico.Text());
  f.Segmento = Trim(edSegmento.Text());
  f.Area = Trim(edArea.Text());
  f.MicroArea = Trim(edMicroArea.Text());
  f.ForaArea = chFora.Visible() && chFora.Checked();
  f.Familia = Trim(edFamilia1.Text());
  f.Prontuario = Trim(edProntuario.Text());
  f.Endereco = Trim(edEndereco.Text());
  f.Numero = Trim(edNumero.Text());
  f.FamiliaPaciente = Trim(edFamilia2.Text());
  f.Matricula = Trim(edMatricula.Text());
  f.Paciente = Trim(edPaciente.Text());
  if (edNascimento.Date() > 0) f.Nascimento = DateOf(edNascimento.Date());
  return f;
}

void TfrmESUS_Cadastros::UniFormShow() {
  Tdm& d = dm();
  ConfiguraFormulario(*this, {}, false);
  edNascimento.SetDate(0);
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  edMedico.SetText(medico);
  const int unidade = UnidadeAtualSessao();
  TClientDataSet& v = d.cdsGet_Values;
  LeCadastros(v, TCaduni_psf.Get_SQL(2), {{"CD_UNIDADE", Variant(unidade)}});
  if (!v.IsEmpty()) {
    edSegmento.SetText(TextoCampo(v, "SEGMENTO"));
    edArea.SetText(TextoCampo(v, "AREA"));
    edAreaAux.SetText(TextoCampo(v, "AREA"));
  }
  v.Close();
  MedicoMudou();
  // The agents of the unit: its postings with a micro-area (only the user's own when he is one).
  std::string sql =
      "SELECT UPE.CD_MEDICO, COALESCE(NULLIF(UPE.AREA, ''), :AREA_UNIDADE) AS AREA, UPE.MICROAREA, UPE.INE, M.NOME "
      "FROM UNIDADE_PROF_ESPEC UPE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO "
      "WHERE UPE.CD_UNIDADE = :CD_UNIDADE AND (UPE.MICROAREA <> '')";
  const bool ligado = !medico.empty() && medico != "0";
  if (ligado) sql += " AND UPE.CD_MEDICO = :CD_MEDICO";
  sql += " ORDER BY M.NOME, UPE.MICROAREA";
  v.Close();
  v.SetCommandText(sql);
  v.Params.ParamByName("AREA_UNIDADE").SetAsString(Trim(edAreaAux.Text()));
  v.Params.ParamByName("CD_UNIDADE").SetAsInteger(unidade);
  if (ligado) v.Params.ParamByName("CD_MEDICO").SetAsString(medico);
  v.Open();
  cbAgentes.Clear();
  cdProfissional_.clear();
  cdArea_.clear();
  cdMicroArea_.clear();
  if (medico.empty()) {
    cbAgentes.AddItem("Todos agentes");
    cdProfissional_.emplace_back();
    cdArea_.emplace_back();
    cdMicroArea_.emplace_back();
  }
  int postagens = 0;
  for (v.First(); !v.Eof(); v.Next(), ++postagens) {
    cbAgentes.AddItem(TextoCampo(v, "NOME") + " - MA: " + TextoCampo(v, "MICROAREA") + " A: " + TextoCampo(v, "AREA"));
    cdProfissional_.push_back(TextoCampo(v, "CD_MEDICO"));
    cdArea_.push_back(TextoCampo(v, "AREA"));
    cdMicroArea_.push_back(TextoCampo(v, "MICROAREA"));
  }
  v.Close();
  const bool lista = medico.empty() || postagens > 1;
  pnAgentes.SetVisible(lista);
  pnAgente.SetVisible(!lista);
  chFora.SetParent(lista ? &pnAgentes : &pnAgente);
  chFora.SetBounds(lista ? 500 : 600, 8, 200, 20);
  chFora.SetVisible(medico.empty());
  cbAgentes.SetItemIndex(cdProfissional_.empty() ? -1 : 0);
  if (lista) {
    if (!cdProfissional_.empty()) {
      edArea.SetText(cdArea_[0].empty() ? edAreaAux.Text() : cdArea_[0]);
      edMicroArea.SetText(cdMicroArea_[0]);
    }
  }
  Atualiza();
  pgcPrincipal.SetActivePage(&tsDomicilios);
  dbgFamilias.SetFocus();
}

void TfrmESUS_Cadastros::MedicoMudou() {
  const std::string medico = Trim(edMedico.Text());
  if (medico.empty() || medico == "0") {
    edINE.SetCaption({});
    edMicroArea.SetText({});
    return;
  }
  TClientDataSet& v = dm().cdsGet_Values;
  LeCadastros(v, TCadmedico.Get_SQL(2), {{"CD_MEDICO", Variant(medico)}});
  lblMEDICO_NOME.SetCaption(TextoCampo(v, "NOME"));
  LeCadastros(v, TUnidade_prof_espec.Get_SQL(3),
              {{"CD_UNIDADE", Variant(UnidadeAtualSessao())}, {"CD_MEDICO", Variant(medico)}});
  if (!v.IsEmpty()) {
    edINE.SetCaption(TextoCampo(v, "INE"));
    const std::string area = TextoCampo(v, "AREA");
    edArea.SetText(area.empty() ? edAreaAux.Text() : area);
    edMicroArea.SetText(TextoCampo(v, "MICROAREA"));
  }
  v.Close();
}

void TfrmESUS_Cadastros::AgenteEscolhido() {
  const int i = cbAgentes.ItemIndex();
  if (i < 0 || i >= static_cast<int>(cdProfissional_.size())) return;
  edMedico.SetText(cdProfissional_[static_cast<size_t>(i)]);
  MedicoMudou();
  const std::string area = cdArea_[static_cast<size_t>(i)];
  edArea.SetText(area.empty() && !cdMicroArea_[static_cast<size_t>(i)].empty() ? edAreaAux.Text() : area);
  if (area.empty() && cdMicroArea_[static_cast<size_t>(i)].empty()) edArea.SetText(edAreaAux.Text());
  edMicroArea.SetText(cdMicroArea_[static_cast<size_t>(i)]);
  // "Mostrar Fora de Área" only for one agent of the list.
  chFora.SetVisible(Trim(uMM().Us_Usuario_medico).empty() && i > 0);
  Atualiza();
}

void TfrmESUS_Cadastros::Atualiza() {
  const int posFamilia = GuardaPosicao(cdsFamilias), posPaciente = GuardaPosicao(cdsPacientes);
  const TFiltro f = Filtro();
  CopiaCadastros(cdsFamilias, Domicilios(f));
  CopiaCadastros(cdsPacientes, Pacientes(f));
  cdsPacEnd.Close();
  cdsPacEnd.SetData(cdsPacientes.Data());
  RestauraPosicao(cdsFamilias, posFamilia);
  RestauraPosicao(cdsPacientes, posPaciente);
  FamiliaMudou();
  PacienteMudou();
}

void TfrmESUS_Cadastros::FamiliaMudou() {
  const int total = cdsFamilias.Active() ? cdsFamilias.RecordCount() : 0;
  lblRegistro1.SetCaption(std::to_string(total ? cdsFamilias.RecNo() : 0) + "/" + std::to_string(total) + "   ");
  if (!total) {
    cdsFamDet.Close();
    return;
  }
  CopiaCadastros(cdsFamDet, Membros(TextoCampo(cdsFamilias, "SEGMENTO"), TextoCampo(cdsFamilias, "AREA"),
                                    TextoCampo(cdsFamilias, "MICROAREA"), TextoCampo(cdsFamilias, "FAMILIA")));
}

void TfrmESUS_Cadastros::PacienteMudou() {
  const int total = cdsPacientes.Active() ? cdsPacientes.RecordCount() : 0;
  lblRegistro2.SetCaption(std::to_string(total ? cdsPacientes.RecNo() : 0) + "/" + std::to_string(total) + "   ");
  if (!cdsPacEnd.Active()) return;
  cdsPacEnd.SetFiltered(false);
  if (!total) return;
  cdsPacEnd.SetFilter("NMATRICULA=" + TextoCampo(cdsPacientes, "NMATRICULA"));
  cdsPacEnd.SetFiltered(true);
}

void TfrmESUS_Cadastros::AbreDomicilio(const std::string& seg, const std::string& area, const std::string& micro,
                                       const std::string& fam, int tag) {
  TClientDataSet& ua = dm().cdsUA;
  AbreTela(TPedidoTela{"", "frmESUS_Cadastro_Domiciliar", tag}
               .Com("edSegmento", Variant(seg))
               .Com("edArea", Variant(area))
               .Com("edMicroArea", Variant(micro))
               .Com("edFamilia", Variant(fam))
               .Com("vMunicipio", Variant(TextoCampo(ua, "CD_MUNICIPIO")))
               .Com("vCEP", Variant(TextoCampo(ua, "CEP"))));
  Atualiza();
}

void TfrmESUS_Cadastros::btnIncluir1Click() {
  AbreDomicilio(Trim(edSegmento.Text()), Trim(edArea.Text()), Trim(edMicroArea.Text()), {}, 1);
}

void TfrmESUS_Cadastros::btnAlterar1Click() {
  if (!cdsFamilias.Active() || cdsFamilias.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  AbreDomicilio(TextoCampo(cdsFamilias, "SEGMENTO"), TextoCampo(cdsFamilias, "AREA"), TextoCampo(cdsFamilias, "MICROAREA"),
                TextoCampo(cdsFamilias, "FAMILIA"), 0);
}

void TfrmESUS_Cadastros::Escala(const char* tela) {
  if (!cdsFamilias.Active() || cdsFamilias.IsEmpty()) return;
  AbreTela(TPedidoTela{"", tela, 0}
               .Com("edSegmento", Variant(TextoCampo(cdsFamilias, "SEGMENTO")))
               .Com("edArea", Variant(TextoCampo(cdsFamilias, "AREA")))
               .Com("edMicroArea", Variant(TextoCampo(cdsFamilias, "MICROAREA")))
               .Com("edFamilia", Variant(TextoCampo(cdsFamilias, "FAMILIA"))));
}

// Deleting a household and removing a patient take the delete right of the
// screen's option, asked here whatever the page sent.
bool TfrmESUS_Cadastros::PodeExcluir(const std::string& Recusa) {
  if (dm().VerificaPermissaoBotao(kAcaoCadastrosESUS, UsuarioAtualSessao(), "EXC")) return true;
  Mensagem(Recusa, 0);
  return false;
}

void TfrmESUS_Cadastros::btnExcluir1Click() {
  if (!cdsFamilias.Active() || cdsFamilias.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!PodeExcluir("Você não tem permissão para excluir cadastros domiciliares!")) return;
  if (MensagemConfirmacao("Deseja excluir este Cadastro Domiciliar/Territorial?", mtConfirmation, mbYesNo) != mrYes) return;
  Tdm& d = dm();
  TClientDataSet& pac = d.cdsPaciente;
  TClientDataSet& fam = d.cdsFamilia;
  const std::string seg = TextoCampo(cdsFamilias, "SEGMENTO"), area = TextoCampo(cdsFamilias, "AREA"),
                    micro = TextoCampo(cdsFamilias, "MICROAREA"), familia = TextoCampo(cdsFamilias, "FAMILIA");
  // Every member moved out and the household deleted in one transaction: all or nothing.
  bool gravou = false;
  try {
    LeCadastros(
        pac,
        TCadsocial.Get_SQL(0) +
            "WHERE P.SEGMENTO = :SEGMENTO AND P.AREA = :AREA AND P.MICROAREA = :MICROAREA "
            "AND P.FAMILIA = :FAMILIA",
        {{"SEGMENTO", Variant(seg)}, {"AREA", Variant(area)}, {"MICROAREA", Variant(micro)}, {"FAMILIA", Variant(familia)}});
    const int total = pac.RecordCount();
    int n = 0;
    for (pac.First(); !pac.Eof(); pac.Next()) {
      ++n;
      Session::Current().ShowMask("  ( " + std::to_string(n) + " de " + std::to_string(total) + " )");
      pac.Edit();
      MoveParaFora(pac, false);
      pac.Post();
    }
    LeCadastros(
        fam, TDomicilio.Get_SQL(2),
        {{"SEGMENTO", Variant(seg)}, {"AREA", Variant(area)}, {"MICROAREA", Variant(micro)}, {"FAMILIA", Variant(familia)}});
    if (!fam.IsEmpty()) fam.Delete();
    gravou = GravaDados({&pac, &fam}) == 0;
  } catch (const EAbort&) {
    gravou = false;
  } catch (const std::exception& e) {
    Mensagem(std::string("Não foi possível excluir o cadastro!\r\r") + e.what(), 1);
    gravou = false;
  }
  Session::Current().HideMask();
  pac.Close();
  fam.Close();
  if (gravou) Mensagem("Cadastro excluído com sucesso!", 2);
  Atualiza();
}

void TfrmESUS_Cadastros::btnAlterar2Click() {
  if (!cdsPacientes.Active() || cdsPacientes.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionadoa!", 2);
    return;
  }
  AbreTela(
      TPedidoTela{"", "frmESUS_Cadastro_Individual", 0}.Com("NMATRICULA", cdsPacientes.FieldByName("NMATRICULA").Value()));
  Atualiza();
}

void TfrmESUS_Cadastros::btnIncluir2Click() {
  if (Trim(edMicroArea.Text()).empty()) {
    Mensagem("Primeiro selecione um profissional", 2);
    return;
  }
  Tdm& d = dm();
  int64_t usuario = 0;
  TryStrToInt64(Trim(uMM().US_CODIGO), usuario);
  const int u = static_cast<int>(usuario);
  TPedidoTela p{"", "frmPesq_Paciente", 0};
  p.Com("btnNovo.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "INC")));
  p.Com("btnNovoFlutuante.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes_Flutuante", u, "INC")));
  p.Com("btnFichaCadastral.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Pacientes", u, "ALT")));
  p.Com("btnTrocarProntuario.Enabled", Variant(d.VerificaPermissaoBotao("Cad_Troca_Prontuario", u, "VIS")));
  TResultadoTela r = AbreTela(std::move(p), "Pesquisa de Pacientes");
  if (r.ModalResult != 1 || r.Valor("NMATRICULA").IsNull()) {
    Atualiza();
    return;
  }
  TClientDataSet& v = d.cdsGet_Values;
  LeCadastros(v, TCadsocial.Get_SQL(2), {{"NMATRICULA", r.Valor("NMATRICULA")}});
  const bool existe = !v.IsEmpty();
  const std::string flutuante = TextoCampo(v, "FLG_FLUTUANTE"), area = TextoCampo(v, "AREA"),
                    micro = TextoCampo(v, "MICROAREA");
  v.Close();
  if (!existe) return;
  if (flutuante == "T") {
    Mensagem("Este paciente está cadastrado como flutuante!\r\rAntes incluí-lo será necessário remanejá-lo.", 0);
    return;
  }
  if ((!area.empty() && area != Trim(edArea.Text())) || (!micro.empty() && micro != Trim(edMicroArea.Text()))) {
    Mensagem(
        "Este paciente está vinculado à outra Microárea!\r\rAntes incluí-lo nesta, \rserá necessário removê-lo da "
        "Microárea " +
            micro + ".",
        0);
    return;
  }
  AbreTela(TPedidoTela{"", "frmESUS_Cadastro_Individual", 1}
               .Com("NMATRICULA", r.Valor("NMATRICULA"))
               .Com("edSegmento", Variant(Trim(edSegmento.Text())))
               .Com("edArea", Variant(Trim(edArea.Text())))
               .Com("edMicroArea", Variant(Trim(edMicroArea.Text()))));
  Atualiza();
}

void TfrmESUS_Cadastros::btnExcluir2Click() {
  if (!cdsPacientes.Active() || cdsPacientes.IsEmpty()) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  if (!PodeExcluir("Você não tem permissão para remover pacientes da microárea!")) return;
  if (MensagemConfirmacao("Deseja excluir este paciente da sua Microárea?", mtConfirmation, mbYesNo) != mrYes) return;
  TClientDataSet& pac = dm().cdsPaciente;
  try {
    LeCadastros(pac, TCadsocial.Get_SQL(2), {{"NMATRICULA", cdsPacientes.FieldByName("NMATRICULA").Value()}});
    if (!pac.IsEmpty()) {
      pac.Edit();
      MoveParaFora(pac, true);
      pac.Post();
      GravaDados({&pac});
    }
  } catch (const EAbort&) {
  }
  pac.Close();
  Atualiza();
}

}  // namespace vel
