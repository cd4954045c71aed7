#include "messaging/f_monitor_notificacoes.h"

#include <algorithm>

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_filtro_avancado.h"
#include "frame/u_dm.h"
#include "messaging/f_notificacao.h"
#include "messaging/u_dm_notificacao.h"
#include "messaging/u_pesquisa_notificacao.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaciente_Notificacao& frmPaciente_Notificacao() { return SessionInstance<TfrmPaciente_Notificacao>(); }

namespace {

constexpr int kL = 8, kC1 = 264, kC2 = 336;  // filter rows: check box, first and second control
constexpr int Y(int i) { return 6 + i * 27; }

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Notificacao", .Bounds = {0, 0, 1180, 680}, .Caption = ".: Serviço de Mensageria"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsEnvio", .Parent = "pgcPrincipal"},
    {.Name = "tsHistorico", .Parent = "pgcPrincipal"},
    {.Name = "gbFiltros", .Parent = "tsEnvio", .Align = alLeft, .Width = 410},
    {.Name = "pnDireita", .Parent = "tsEnvio", .Align = alClient},
    {.Name = "chNMATRICULA", .Parent = "gbFiltros", .Bounds = {kL, Y(0), 254, 22}},
    {.Name = "edMatriculaDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(0), 66, 24}},
    {.Name = "edMatriculaAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(0), 66, 24}},
    {.Name = "chIDADE", .Parent = "gbFiltros", .Bounds = {kL, Y(1), 254, 22}},
    {.Name = "cbIdadeDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(1), 66, 24}},
    {.Name = "cbIdadeAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(1), 66, 24}},
    {.Name = "chMes", .Parent = "gbFiltros", .Bounds = {kL, Y(2), 254, 22}},
    {.Name = "cbMesDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(2), 66, 24}},
    {.Name = "cbMesAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(2), 66, 24}},
    {.Name = "chLETRA", .Parent = "gbFiltros", .Bounds = {kL, Y(3), 254, 22}},
    {.Name = "cbLetraDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(3), 66, 24}},
    {.Name = "cbLetraAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(3), 66, 24}},
    {.Name = "chSEGMENTO", .Parent = "gbFiltros", .Bounds = {kL, Y(4), 254, 22}},
    {.Name = "edSegmentoDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(4), 66, 24}},
    {.Name = "edSegmentoAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(4), 66, 24}},
    {.Name = "chAREA", .Parent = "gbFiltros", .Bounds = {kL, Y(5), 254, 22}},
    {.Name = "edAreaDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(5), 66, 24}},
    {.Name = "edAreaAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(5), 66, 24}},
    {.Name = "chMICROAREA", .Parent = "gbFiltros", .Bounds = {kL, Y(6), 254, 22}},
    {.Name = "edMicroareaDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(6), 66, 24}},
    {.Name = "edMicroareaAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(6), 66, 24}},
    {.Name = "chFAMILIA", .Parent = "gbFiltros", .Bounds = {kL, Y(7), 254, 22}},
    {.Name = "edFamiliaDe", .Parent = "gbFiltros", .Bounds = {kC1, Y(7), 66, 24}},
    {.Name = "edFamiliaAte", .Parent = "gbFiltros", .Bounds = {kC2, Y(7), 66, 24}},
    {.Name = "chSexo", .Parent = "gbFiltros", .Bounds = {kL, Y(8), 254, 22}},
    {.Name = "cbSexo", .Parent = "gbFiltros", .Bounds = {kC1, Y(8), 138, 24}},
    {.Name = "chSituacao", .Parent = "gbFiltros", .Bounds = {kL, Y(9), 254, 22}},
    {.Name = "cbSituacao", .Parent = "gbFiltros", .Bounds = {kC1, Y(9), 138, 24}},
    {.Name = "chCadastro", .Parent = "gbFiltros", .Bounds = {kL, Y(10), 254, 22}},
    {.Name = "cbCadastro", .Parent = "gbFiltros", .Bounds = {kC1, Y(10), 138, 24}},
    {.Name = "chUF", .Parent = "gbFiltros", .Bounds = {kL, Y(11), 254, 22}},
    {.Name = "cbUF", .Parent = "gbFiltros", .Bounds = {kC1, Y(11), 138, 24}},
    {.Name = "chGESTANTE", .Parent = "gbFiltros", .Bounds = {kL, Y(12), 180, 22}},
    {.Name = "chDIABETICO", .Parent = "gbFiltros", .Bounds = {200, Y(12), 190, 22}},
    {.Name = "chINSULINA", .Parent = "gbFiltros", .Bounds = {kL, Y(13), 180, 22}},
    {.Name = "chHIPERTENSO", .Parent = "gbFiltros", .Bounds = {200, Y(13), 190, 22}},
    {.Name = "chFILTRO_AVANCADO", .Parent = "gbFiltros", .Bounds = {kL, Y(14), 160, 22}},
    {.Name = "lbFiltro_Avancado", .Parent = "gbFiltros", .Bounds = {170, Y(14) + 3, 230, 34}},
    {.Name = "chTODOS", .Parent = "gbFiltros", .Bounds = {kL, Y(16), 392, 22}, .FontBold = true},
    {.Name = "btnPesquisa", .Parent = "gbFiltros", .Bounds = {300, Y(17) + 4, 100, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "pnMensagem", .Parent = "pnDireita", .Align = alBottom, .Height = 180},
    {.Name = "lbMensagem", .Parent = "pnMensagem", .Bounds = {8, 4, 120, 17}},
    {.Name = "mmMensagem",
     .Parent = "pnMensagem",
     .Bounds = {8, 22, 420, 146},
     .Hint = "Tags disponíveis: [PACIENTE], [NASCIMENTO], [MATRICULA], [CNS], [CPF] e [UNIDADE]."},
    {.Name = "lbForma", .Parent = "pnMensagem", .Bounds = {440, 4, 200, 17}, .FontBold = true},
    {.Name = "chSMS", .Parent = "pnMensagem", .Bounds = {440, 26, 240, 22}},
    {.Name = "btnPlanoSMS", .Parent = "pnMensagem", .Bounds = {682, 24, 64, 24}},
    {.Name = "lbSMSFim", .Parent = "pnMensagem", .Bounds = {750, 28, 10, 17}},
    {.Name = "chWhatsapp", .Parent = "pnMensagem", .Bounds = {440, 54, 240, 22}},
    {.Name = "btnPlanoWhats", .Parent = "pnMensagem", .Bounds = {682, 52, 64, 24}},
    {.Name = "lbWhatsFim", .Parent = "pnMensagem", .Bounds = {750, 56, 10, 17}},
    {.Name = "chAplicativo", .Parent = "pnMensagem", .Bounds = {440, 82, 300, 22}},
    {.Name = "btnEnviar", .Parent = "pnMensagem", .Bounds = {440, 132, 110, 30}},
    {.Name = "btnSair", .Parent = "pnMensagem", .Bounds = {556, 132, 90, 30}, .ModalResult = mrCancel},
    {.Name = "dbgLista", .Parent = "pnDireita", .Align = alClient},
    {.Name = "pnHistorico", .Parent = "tsHistorico", .Align = alTop, .Height = 56},
    {.Name = "lbEnvio", .Parent = "pnHistorico", .Bounds = {8, 4, 200, 17}},
    {.Name = "edDataDe", .Parent = "pnHistorico", .Bounds = {8, 22, 120, 24}},
    {.Name = "edDataAte", .Parent = "pnHistorico", .Bounds = {132, 22, 120, 24}},
    {.Name = "lbHora", .Parent = "pnHistorico", .Bounds = {264, 4, 120, 17}},
    {.Name = "edHoraDe", .Parent = "pnHistorico", .Bounds = {264, 22, 60, 24}},
    {.Name = "edHoraAte", .Parent = "pnHistorico", .Bounds = {328, 22, 60, 24}},
    {.Name = "lbTipo", .Parent = "pnHistorico", .Bounds = {400, 4, 120, 17}},
    {.Name = "cbTipo", .Parent = "pnHistorico", .Bounds = {400, 22, 170, 24}},
    {.Name = "btnPesquisaHistorico", .Parent = "pnHistorico", .Bounds = {580, 20, 90, 28}, .ScreenMask = "Pesquisando..."},
    {.Name = "pnBotoesHistorico", .Parent = "tsHistorico", .Align = alBottom, .Height = 44},
    {.Name = "btnAtualizaSelecionado",
     .Parent = "pnBotoesHistorico",
     .Bounds = {8, 7, 270, 30},
     .ScreenMask = "Consultando..."},
    {.Name = "btnAtualizaLista", .Parent = "pnBotoesHistorico", .Bounds = {284, 7, 230, 30}, .ScreenMask = "Consultando..."},
    {.Name = "btnSairHistorico", .Parent = "pnBotoesHistorico", .Bounds = {520, 7, 90, 30}, .ModalResult = mrCancel},
    {.Name = "dbgHistorico", .Parent = "tsHistorico", .Align = alClient},
};

constexpr TColumnRow kColunasLista[] = {
    {.Field = "NMATRICULA",
     .Title = "Matrícula",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "NOME", .Title = "Nome do Paciente", .Width = 250},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 90},
    {.Field = "CPF", .Title = "CPF", .Width = 110},
    {.Field = "NCARTAO", .Title = "CNS", .Width = 130},
    {.Field = "CELULAR", .Title = "Celular", .Width = 110},
};

constexpr TColumnRow kColunasHistorico[] = {
    {.Field = "FLG_TIPO_ENVIO", .Title = "Tipo", .Width = 40},
    {.Field = "DE_NOTIFICACAO", .Title = "Mensagem", .Width = 330},
    {.Field = "DT_ENVIO", .Title = "Enviada", .Width = 92},
    {.Field = "HR_ENVIO", .Title = "Horário", .Width = 72},
    {.Field = "DE_PARAMETRO", .Title = "Parâmetro", .Width = 120},
    {.Field = "DE_RETORNO", .Title = "Situação", .Width = 220},
    {.Field = "DT_RETORNO", .Title = "Consulta", .Width = 92},
    {.Field = "HR_RETORNO", .Title = "Horário", .Width = 72},
};

const char* const kUFs[] = {"AC - Acre",
                            "AL - Alagoas",
                            "AP - Amapá",
                            "AM - Amazonas",
                            "BA - Bahia",
                            "CE - Ceará",
                            "DF - Distrito Federal",
                            "ES - Espírito Santo",
                            "GO - Goiás",
                            "MA - Maranhão",
                            "MT - Mato Grosso",
                            "MS - Mato Grosso do Sul",
                            "MG - Minas Gerais",
                            "PA - Pará",
                            "PB - Paraíba",
                            "PR - Paraná",
                            "PE - Pernambuco",
                            "PI - Piauí",
                            "RJ - Rio de Janeiro",
                            "RN - Rio Grande do Norte",
                            "RS - Rio Grande do Sul",
                            "RO - Rondônia",
                            "RR - Roraima",
                            "SC - Santa Catarina",
                            "SP - São Paulo",
                            "SE - Sergipe",
                            "TO - Tocantins"};

std::vector<std::string> Numeros(int de, int ate) {
  std::vector<std::string> r;
  for (int i = de; i <= ate; ++i) r.push_back(std::to_string(i));
  return r;
}

std::string Substitui(std::string s, const std::string& tag, const std::string& valor) {
  for (size_t p = 0; (p = s.find(tag, p)) != std::string::npos; p += valor.size()) s.replace(p, tag.size(), valor);
  return s;
}

bool Marcado(const std::string& v) { return Utf8Upper(Trim(v)) == "TRUE"; }

// A time typed as "hh:mm"; nullopt when blank, EConvertError when unreadable.
std::optional<TDateTime> Hora(const std::string& texto) {
  const std::string t = Trim(texto);
  if (t.empty() || t == ":" || t == "__:__") return std::nullopt;
  int h = -1, m = -1;
  char sep = 0;
  if (std::sscanf(t.c_str(), "%d%c%d", &h, &sep, &m) != 3 || sep != ':' || !IsValidTime(h, m, 0, 0))
    throw EConvertError("Hora inválida: " + t);
  return EncodeTime(h, m, 0);
}

void AbreEm(TClientDataSet& destino, const TConsultaMontada& q) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(q.sql);
  for (const auto& [nome, valor] : q.params) g.Params.ParamByName(nome).SetValue(valor);
  destino.Close();
  g.OpenSetDataTo(destino);
  g.Close();
}

}  // namespace

TfrmPaciente_Notificacao::TfrmPaciente_Notificacao(TComponent* owner) : TForm(owner, "frmPaciente_Notificacao") {
  ApplyLayout(*this, kLayout);
  for (TComboBox* c : {&cbIdadeDe, &cbIdadeAte}) c->SetItems(Numeros(0, 99));
  for (TComboBox* c : {&cbMesDe, &cbMesAte}) c->SetItems(Numeros(1, 12));
  std::vector<std::string> letras;
  for (char ch = 'A'; ch <= 'Z'; ++ch) letras.emplace_back(1, ch);
  for (TComboBox* c : {&cbLetraDe, &cbLetraAte}) c->SetItems(letras);
  cbSexo.SetItems({"Todos", "M", "F"});
  cbSituacao.SetItems({"Todos", "Ativos", "Inativos"});
  cbCadastro.SetItems({"Todos", "Residente", "Flutuante"});
  std::vector<std::string> ufs{"Todos"};
  ufs.insert(ufs.end(), std::begin(kUFs), std::end(kUFs));
  cbUF.SetItems(ufs);
  cbTipo.SetItems({"Todos", "Somente SMS", "Somente WhatsApp", "Somente Aplicativo"});
  for (TComboBox* c : {&cbIdadeDe, &cbIdadeAte, &cbMesDe, &cbMesAte, &cbLetraDe, &cbLetraAte, &cbSexo, &cbSituacao,
                       &cbCadastro, &cbUF, &cbTipo})
    c->SetStyle(csDropDownList);
  edSegmentoDe.SetEditMask("99");
  edSegmentoAte.SetEditMask("99");
  for (TEdit* e : {&edAreaDe, &edAreaAte, &edFamiliaDe, &edFamiliaAte}) e->SetEditMask("9999");
  edMicroareaDe.SetEditMask("AA");
  edMicroareaAte.SetEditMask("AA");
  edHoraDe.SetEditMask("99:99");
  edHoraAte.SetEditMask("99:99");
  lbFiltro_Avancado.SetCaption(advancedText_);

  for (TCheckBox* ch : {&chNMATRICULA, &chIDADE, &chMes, &chLETRA, &chSEGMENTO, &chAREA, &chMICROAREA, &chFAMILIA, &chSexo,
                        &chSituacao, &chCadastro, &chUF})
    ch->OnChange = [this, ch](TComponent&) { FiltroClick(*ch); };
  chTODOS.OnChange = [this](TComponent&) { chTODOSClick(); };
  chFILTRO_AVANCADO.OnChange = [this](TComponent&) { chFILTRO_AVANCADOClick(); };
  chSMS.OnChange = [this](TComponent&) { CanalClick(); };
  chWhatsapp.OnChange = [this](TComponent&) { CanalClick(); };
  chAplicativo.OnChange = [this](TComponent&) { CanalClick(); };
  btnPesquisa.OnClick = [this](TComponent&) { PesquisaPacientes(); };
  btnPlanoSMS.OnClick = [this](TComponent&) { AbrePlano(); };
  btnPlanoWhats.OnClick = [this](TComponent&) { AbrePlano(); };
  btnEnviar.SetMenuOnClick(true);
  btnEnviar.AddItem("Somente para o Paciente Selecionado", [this](TComponent&) { EnviaSelecionado(); });
  btnEnviar.AddItem("para Todos os Pacientes Listados", [this](TComponent&) { EnviaTodos(); });
  btnPesquisaHistorico.OnClick = [this](TComponent&) { PesquisaHistorico(); };
  btnAtualizaSelecionado.OnClick = [this](TComponent&) { AtualizaSituacao(false); };
  btnAtualizaLista.OnClick = [this](TComponent&) { AtualizaSituacao(true); };

  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines | dgTitleClick);
  AddColumns(dbgLista, kColunasLista);
  dbgLista.OnTitleClick = [this](TColumn& c) { cdsLista.SetIndexFieldNames(c.FieldName); };
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  dbgHistorico.SetDataSource(&dsHistorico);
  dbgHistorico.SetReadOnly(true);
  dbgHistorico.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgHistorico, kColunasHistorico);

  OnShow = Handler(this, &TfrmPaciente_Notificacao::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
}

void TfrmPaciente_Notificacao::UniFormShow() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, "SMS");
  mmMensagem.SetText(d.GetPreferencia("Ultima_Mensagem", ""));
  chSMS.SetChecked(Marcado(d.GetPreferencia("SMS", "TRUE")));
  chAplicativo.SetChecked(Marcado(d.GetPreferencia("Aplicativo", "FALSE")));
  chWhatsapp.SetChecked(Marcado(d.GetPreferencia("Whatsapp", "FALSE")));
  d.FechaPreferencias();
  edDataDe.SetDate(Date());
  edDataAte.SetDate(Date());
  for (TCheckBox* ch : {&chNMATRICULA, &chIDADE, &chMes, &chLETRA, &chSEGMENTO, &chAREA, &chMICROAREA, &chFAMILIA, &chSexo,
                        &chSituacao, &chCadastro, &chUF})
    FiltroClick(*ch);
  CanalClick();
  pgcPrincipal.SetActivePage(&tsEnvio);
}

void TfrmPaciente_Notificacao::UniFormClose() {
  // The next opening, by any user, starts with the text left here.
  Tdm& d = dm();
  d.CarregaPreferencias(0, "SMS");
  std::string texto = mmMensagem.Text();
  if (texto.size() > 200) {
    size_t k = 200;
    while (k > 0 && (static_cast<unsigned char>(texto[k]) & 0xC0) == 0x80) --k;
    texto.resize(k);
  }
  d.SetPreferencia("Ultima_Mensagem", texto, "SMS", 0);
  d.GravaPreferencias();
}

// A filter's controls are usable only while it is ticked: white then, button face
// and cleared when not.
void TfrmPaciente_Notificacao::FiltroClick(TCheckBox& ch) {
  struct Faixa {
    TCheckBox* ch;
    std::vector<TControl*> controles;
  };
  const Faixa faixas[] = {
      {&chNMATRICULA, {&edMatriculaDe, &edMatriculaAte}},
      {&chIDADE, {&cbIdadeDe, &cbIdadeAte}},
      {&chMes, {&cbMesDe, &cbMesAte}},
      {&chLETRA, {&cbLetraDe, &cbLetraAte}},
      {&chSEGMENTO, {&edSegmentoDe, &edSegmentoAte}},
      {&chAREA, {&edAreaDe, &edAreaAte}},
      {&chMICROAREA, {&edMicroareaDe, &edMicroareaAte}},
      {&chFAMILIA, {&edFamiliaDe, &edFamiliaAte}},
      {&chSexo, {&cbSexo}},
      {&chSituacao, {&cbSituacao}},
      {&chCadastro, {&cbCadastro}},
      {&chUF, {&cbUF}},
  };
  for (const Faixa& f : faixas) {
    if (f.ch != &ch) continue;
    const bool on = ch.Checked();
    for (TControl* c : f.controles) {
      c->SetEnabled(on);
      c->SetColor(on ? clWhite : clBtnFace);
      if (auto* e = dynamic_cast<TEdit*>(c)) {
        if (!on) e->SetText({});
      } else if (auto* cb = dynamic_cast<TComboBox*>(c)) {
        // A single list starts at "Todos"; unticked, it shows nothing (no condition).
        if (f.controles.size() == 1) cb->SetItemIndex(on ? 0 : -1);
        else if (!on) cb->SetItemIndex(-1);
      }
    }
  }
}

void TfrmPaciente_Notificacao::chTODOSClick() {
  const bool todos = chTODOS.Checked();
  for (TCheckBox* ch : {&chNMATRICULA, &chIDADE, &chMes, &chLETRA, &chSEGMENTO, &chAREA, &chMICROAREA, &chFAMILIA,
                        &chGESTANTE, &chDIABETICO, &chINSULINA, &chHIPERTENSO})
    if (todos && ch->Checked()) {
      ch->SetChecked(false);
      FiltroClick(*ch);
    }
  for (TCheckBox* ch :
       {&chNMATRICULA, &chIDADE, &chMes, &chLETRA, &chSEGMENTO, &chAREA, &chMICROAREA, &chFAMILIA, &chSexo, &chSituacao,
        &chCadastro, &chUF, &chGESTANTE, &chDIABETICO, &chINSULINA, &chHIPERTENSO, &chFILTRO_AVANCADO})
    ch->SetEnabled(!todos);
}

void TfrmPaciente_Notificacao::chFILTRO_AVANCADOClick() {
  filtroAvancado_.clear();
  advancedText_ = "[...]";
  if (chFILTRO_AVANCADO.Checked()) {
    TfrmFiltro_Avancado& f = frmFiltro_Avancado();
    f.Tabela = "CADSOCIAL";
    f.ShowModal();
    filtroAvancado_ = f.Condicoes();
    std::string texto;
    for (const std::string& l : f.Filtros()) texto += l;
    if (!Trim(texto).empty()) advancedText_ = Trim(texto);
  }
  lbFiltro_Avancado.SetCaption(advancedText_);
}

void TfrmPaciente_Notificacao::CanalClick() {
  const bool sms = chSMS.Checked(), app = chAplicativo.Checked();
  chTODOS.SetCaption(sms && app ? "TODOS OS PACIENTES COM CELULAR OU DOCUMENTO INFORMADO"
                     : sms      ? "TODOS OS PACIENTES COM CELULAR"
                     : app      ? "TODOS OS PACIENTES COM DOCUMENTO INFORMADO"
                                : "TODOS OS PACIENTES");
  cbTipo.SetItemIndex(sms && !app ? 1 : !sms && app ? 3 : 0);
  if (cdsLista.Active() && !cdsLista.IsEmpty()) PesquisaPacientes();
}

TFiltrosNotificacao TfrmPaciente_Notificacao::Filtros() {
  TFiltrosNotificacao f;
  f.hoje = Date();
  f.sms = chSMS.Checked();
  f.aplicativo = chAplicativo.Checked();
  // The single lists' conditions follow what the list shows.
  f.sexo = cbSexo.Text() == "Todos" ? "" : cbSexo.Text();
  f.situacao = cbSituacao.Text() == "Todos" ? "" : cbSituacao.Text();
  f.cadastro = cbCadastro.Text() == "Todos" ? "" : cbCadastro.Text();
  if (cbUF.ItemIndex() > 0) f.uf = cbUF.Text().substr(0, 2);
  // Past INTEGER (NMATRICULA) the engine would stop the list.
  auto inteiro = [](const std::string& texto, const char* nome) {
    int64_t v = 0;
    if (!InteiroNaFaixa(Trim(texto), v)) throw EConvertError(std::string("Informe ") + nome + " válida!");
    return v;
  };
  if (chNMATRICULA.Checked())
    f.matricula = {
        {inteiro(edMatriculaDe.Text(), "a matrícula inicial"), inteiro(edMatriculaAte.Text(), "a matrícula final")}};
  if (chIDADE.Checked())
    f.idade = {{inteiro(cbIdadeDe.Text(), "a idade inicial"), inteiro(cbIdadeAte.Text(), "a idade final")}};
  if (chMes.Checked()) f.mes = {{inteiro(cbMesDe.Text(), "o mês inicial"), inteiro(cbMesAte.Text(), "o mês final")}};
  if (chLETRA.Checked()) f.letra = {{cbLetraDe.Text(), cbLetraAte.Text().empty() ? "Z" : cbLetraAte.Text()}};
  auto faixa = [](TCheckBox& ch, TEdit& de, TEdit& ate, std::optional<std::pair<std::string, std::string>>& alvo) {
    if (ch.Checked() && !Trim(de.Text()).empty()) alvo = {{Trim(de.Text()), Trim(ate.Text())}};
  };
  faixa(chSEGMENTO, edSegmentoDe, edSegmentoAte, f.segmento);
  faixa(chAREA, edAreaDe, edAreaAte, f.area);
  faixa(chMICROAREA, edMicroareaDe, edMicroareaAte, f.microarea);
  faixa(chFAMILIA, edFamiliaDe, edFamiliaAte, f.familia);
  f.diabetico = chDIABETICO.Checked();
  f.insulina = chINSULINA.Checked();
  f.hipertenso = chHIPERTENSO.Checked();
  f.gestante = chGESTANTE.Checked();
  if (chFILTRO_AVANCADO.Checked()) f.avancado = filtroAvancado_;
  return f;
}

void TfrmPaciente_Notificacao::PesquisaPacientes() {
  TConsultaMontada q;
  try {
    q = MontaPesquisaPacientes(Filtros());
  } catch (const EConvertError& e) {
    Mensagem(e.Message(), 0);
    return;
  }
  AbreEm(cdsLista, q);
  cdsLista.First();
}

std::string TfrmPaciente_Notificacao::MensagemPaciente() {
  auto campo = [this](const char* n) { return Trim(cdsLista.FieldByName(n).AsString()); };
  Tdm& d = dm();
  const std::string unidade =
      d.cdsUA.Active() && !d.cdsUA.IsEmpty() ? Trim(d.cdsUA.FieldByName("NOMEFANTASIA").AsString()) : std::string();
  TField& nasc = cdsLista.FieldByName("DATANASCIMENTO");
  std::string m = mmMensagem.Text();
  m = Substitui(m, "[PACIENTE]", campo("NOME"));
  m = Substitui(m, "[UNIDADE]", unidade);
  m = Substitui(m, "[NASCIMENTO]", nasc.IsNull() ? std::string() : DateToStr(nasc.AsDateTime()));
  m = Substitui(m, "[MATRICULA]", campo("NMATRICULA"));
  m = Substitui(m, "[CNS]", campo("NCARTAO"));
  m = Substitui(m, "[CPF]", campo("CPF"));
  return m;
}

void TfrmPaciente_Notificacao::EnviaSelecionado() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 0);
    return;
  }
  TdmNotifica& n = dmNotifica();
  const std::string m = MensagemPaciente();
  const std::string celular = cdsLista.FieldByName("CELULAR").AsString();
  if (chSMS.Checked() && n.RequisitosSMS()) n.EnviaSMS("MP", celular, m);
  if (chWhatsapp.Checked() && n.RequisitosWhatsApp()) n.EnviaWhatsApp("MP", celular, m);
  if (chAplicativo.Checked())
    n.EnviaAplicativo("MP", cdsLista.FieldByName("CPF").AsString(), cdsLista.FieldByName("NCARTAO").AsString(), m);
}

void TfrmPaciente_Notificacao::EnviaTodos() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione pelo menos 1 paciente para o envio.", 0);
    return;
  }
  if (!chSMS.Checked() && !chWhatsapp.Checked() && !chAplicativo.Checked()) {
    Mensagem("Selecione pelo menos uma forma de envio.", 0);
    return;
  }
  if (Trim(mmMensagem.Text()).empty()) {
    Mensagem("A mensagem é obrigatória!", 0);
    return;
  }
  TdmNotifica& n = dmNotifica();
  Session& s = Session::Current();
  int enviados = 0, recusados = 0, falhas = 0;
  auto conta = [&] {
    switch (n.UltimoResultado) {
      case TResultadoNotificacao::Enviado: ++enviados; break;
      case TResultadoNotificacao::Recusado: ++recusados; break;
      case TResultadoNotificacao::Falhou: ++falhas; break;
      case TResultadoNotificacao::Nenhum: break;
    }
  };
  const int total = cdsLista.RecordCount();
  int i = 0;
  n.Tag = 2;
  try {
    for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
      s.ShowMask("Enviando...  ( " + std::to_string(++i) + " de " + std::to_string(total) + " )");
      const std::string m = MensagemPaciente();
      const std::string celular = cdsLista.FieldByName("CELULAR").AsString();
      if (chSMS.Checked()) {
        n.EnviaSMS("MP", celular, m);
        conta();
      }
      if (chWhatsapp.Checked()) {
        n.EnviaWhatsApp("MP", celular, m);
        conta();
      }
      if (chAplicativo.Checked()) {
        n.EnviaAplicativo("MP", cdsLista.FieldByName("CPF").AsString(), cdsLista.FieldByName("NCARTAO").AsString(), m);
        conta();
      }
    }
  } catch (...) {
    n.Tag = 0;
    s.HideMask();
    throw;
  }
  n.Tag = 0;
  s.HideMask();
  Mensagem("Envio concluído: " + std::to_string(enviados) + " enviada(s), " + std::to_string(recusados) + " recusada(s) e " +
               std::to_string(falhas) + " com falha.",
           2);
}

void TfrmPaciente_Notificacao::PesquisaHistorico() {
  if (edDataDe.Date() == 0 || edDataAte.Date() == 0) {
    Mensagem("Informe o período para pesquisa!", 0);
    edDataDe.SetFocus();
    return;
  }
  std::optional<TDateTime> de, ate;
  try {
    de = Hora(edHoraDe.Text());
    ate = Hora(edHoraAte.Text());
  } catch (const EConvertError& e) {
    Mensagem(e.Message(), 0);
    return;
  }
  const int i = cbTipo.ItemIndex();
  const char tipo = i == 1 ? 'S' : i == 2 ? 'W' : i == 3 ? 'P' : 0;
  // The current row stays current after the refresh.
  Variant atual;
  if (cdsHistorico.Active() && !cdsHistorico.IsEmpty()) atual = cdsHistorico.FieldByName("CD_NOTIFICACAO").Value();
  AbreEm(cdsHistorico, MontaPesquisaHistorico(edDataDe.Date(), edDataAte.Date(), de, ate, tipo));
  cdsHistorico.First();
  if (!atual.IsNull()) cdsHistorico.Locate("CD_NOTIFICACAO", atual);
}

void TfrmPaciente_Notificacao::AtualizaSituacao(bool todos) {
  if (!cdsHistorico.Active() || cdsHistorico.IsEmpty()) {
    Mensagem("Selecione uma notificação antes de consultar.", 0);
    return;
  }
  TdmNotifica& n = dmNotifica();
  int atualizadas = 0, falhas = 0;
  auto consulta = [&] {
    const std::string tipo = cdsHistorico.FieldByName("FLG_TIPO_ENVIO").AsString();
    const std::string codigo = cdsHistorico.FieldByName("CD_NOTIFICACAO").AsString();
    if (tipo == "S") n.ConsultaSMS(codigo);
    else if (tipo == "W") n.ConsultaWhatsApp(codigo);
    else if (tipo == "P") n.ConsultaAplicativo(codigo);
    else return;
    if (n.UltimoResultado == TResultadoNotificacao::Enviado) ++atualizadas;
    else if (n.UltimoResultado == TResultadoNotificacao::Falhou) ++falhas;
  };
  n.Tag = 2;
  try {
    if (todos) {
      for (cdsHistorico.First(); !cdsHistorico.Eof(); cdsHistorico.Next()) consulta();
    } else {
      consulta();
    }
  } catch (...) {
    n.Tag = 0;
    throw;
  }
  n.Tag = 0;
  Mensagem(
      "Consulta concluída: " + std::to_string(atualizadas) + " atualizada(s) e " + std::to_string(falhas) + " com falha.",
      2);
  PesquisaHistorico();
}

void TfrmPaciente_Notificacao::AbrePlano() { frmNotificacao().ShowModal(); }

}  // namespace vel
