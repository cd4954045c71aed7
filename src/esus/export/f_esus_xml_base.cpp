#include "esus/export/f_esus_xml_base.h"

#include <algorithm>
#include <cstdio>

#include "data/u_gera_id.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_sistema.h"
#include "data/utf8.h"
#include "esus/export/u_arquivo_esus.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_editores_esus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel::esus {

namespace {

constexpr const char* kImgChecked = "imgs/fichas/checked.svg";
constexpr const char* kImgUnChecked = "imgs/fichas/unchecked.svg";
constexpr int kF2 = vk::F1 + 1;
constexpr size_t kLinhasSempreEnviadas = 50;

constexpr TLayoutRow kLayout[] = {
    {.Name = "pnFiltro", .Align = alTop, .Height = 64},
    {.Name = "lbPeriodo", .Parent = "pnFiltro", .Bounds = {8, 6, 120, 16}, .Caption = "Período (De/Até)"},
    {.Name = "edDataInicial", .Parent = "pnFiltro", .Bounds = {8, 26, 110, 24}},
    {.Name = "edDataFinal", .Parent = "pnFiltro", .Bounds = {124, 26, 110, 24}},
    {.Name = "btnBusca_Medico1", .Parent = "pnFiltro", .Bounds = {320, 26, 26, 24}},
    {.Name = "btnPesquisa", .Parent = "pnFiltro", .Bounds = {720, 24, 210, 28}, .ScreenMask = "Carregando..."},
    {.Name = "pnTotal", .Align = alTop, .Height = 30, .FontBold = true},
    {.Name = "lbTotal", .Parent = "pnTotal", .Bounds = {8, 7, 300, 16}},
    {.Name = "lbF2",
     .Parent = "pnTotal",
     .Bounds = {520, 7, 400, 16},
     .Caption = "<< [F2] para Atualizar Cadastro antes da Transmissão>>"},
    {.Name = "pnGerar", .Align = alBottom, .Height = 150},
    {.Name = "btnExportar", .Parent = "pnGerar", .Bounds = {8, 8, 130, 30}},
    {.Name = "mmLog", .Parent = "pnGerar", .Bounds = {146, 4, 786, 142}, .FontColor = clYellow, .Color = clBlack},
    {.Name = "dbgLista", .Align = alClient},
};

// The session's folder with its separator at the end.
std::string CaminhoPasta(const std::string& p) { return p.empty() || p.back() == '/' ? p : p + "/"; }

std::string Digitos(long long v, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "%0*lld", n, v);
  return b;
}

}  // namespace

TMascaraESUS::TMascaraESUS(TForm& form, const std::string& texto) : form_(form) {
  MostraProgresso(&form_, true, texto, 0, 0);
}

TMascaraESUS::~TMascaraESUS() { MostraProgresso(&form_, false, "", 0, 0); }

TfrmESUS_XML_Base::TfrmESUS_XML_Base(TComponent* owner, std::string_view nome) : TForm(owner, nome) {
  SetBounds(0, 0, 940, 600);
  ApplyLayout(*this, kLayout);
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetLoadMask("Carregando dados ...");
  dbgLista.AddColumn("EXCLUIR", "Enviar", 60);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName == "EXCLUIR")
      a.ImageUrl = cdsLista.FieldByName("EXCLUIR").AsString() != "S" ? kImgChecked : kImgUnChecked;
    else if (col.FieldName == "FLG_ESUS")
      a.ImageUrl = cdsLista.FieldByName("FLG_ESUS").AsString() == "S" ? kImgChecked : kImgUnChecked;
    else return;
    a.Text = std::string();
  };
  // A click on the send column takes the row out of the export, or back.
  dbgLista.OnCellClick = [this](TColumn& col) {
    if (col.FieldName == "EXCLUIR") AlternaMarca(cdsLista, "EXCLUIR", "S", "N", &dbgLista);
  };
  dbgLista.OnKeyDown = [this](TComponent&, int& key, TShiftState) { dbgListaKeyDown(key); };
  // pmnGrid: at the pointer on a right click.
  dbgLista.AddPopupItem("Marcar Todos", [this](TComponent&) { MarcaTodos("N"); });
  dbgLista.AddPopupItem("Desmarcar Todos", [this](TComponent&) { MarcaTodos("S"); });
  mmLog.SetReadOnly(true);
  btnPesquisa.OnClick = [this](TComponent&) { Pesquisa(); };
  btnBusca_Medico1.OnClick = [this](TComponent&) { btnBusca_Medico1Click(); };
  btnExportar.OnClick = [this](TComponent&) { btnExportarClick(); };
  tmFechar.SetParent(this);
  tmFechar.SetInterval(1000);
  tmFechar.SetEnabled(false);
  tmFechar.OnTimer = [this](TComponent&) {
    tmFechar.SetEnabled(false);
    Close();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  // Freed when it closes: the next opening starts from the defaults (Lote 0).
  OnClose = [this](TForm&, TCloseAction&) { Session::Current().FreeInstance(*this); };
}

TfrmESUS_XML_Base::~TfrmESUS_XML_Base() = default;

void TfrmESUS_XML_Base::UniFormShow() {
  if (Tag == 1) {
    pnFiltro.SetVisible(false);
    try {
      CarregaLista();
      btnExportarClick();
    } catch (...) {
      // The window does not open, and goes as if closed: the next opening starts anew.
      Session::Current().FreeInstance(*this);
      throw;
    }
  } else if (Tag == 2) {
    pnFiltro.SetVisible(false);
    pnGerar.SetVisible(false);
    CarregaLista();
  }
}

// The professionals posted at the current unit; the chosen one's code into the type's edit.
void TfrmESUS_XML_Base::btnBusca_Medico1Click() {
  TEdit* edit = EditProfissional();
  if (!edit) return;
  edit->SetFocus();
  TfrmPesq_Profissional& p = frmPesq_Profissional();
  p.Unidade = "A";
  if (p.ShowModal() == mrOk) edit->SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
  btnPesquisa.SetFocus();
}

void TfrmESUS_XML_Base::RecebeFiltros(const TFiltrosESUS& f) {
  Filtros = f;
  edDataInicial.SetDate(f.DataInicial);
  edDataFinal.SetDate(f.DataFinal);
  AplicaFiltros();
}

void TfrmESUS_XML_Base::CarregaLista() {
  if (ListaMantida && ListaMantida->Active()) {
    cdsLista.Close();
    cdsLista.SetData(ListaMantida->Data());
  } else {
    Pesquisa();
  }
}

void TfrmESUS_XML_Base::MarcaTodos(const char* valor) { vel::MarcaTodos(cdsLista, "EXCLUIR", valor, &dbgLista); }

void TfrmESUS_XML_Base::dbgListaKeyDown(int& key) {
  if (key != kF2) return;
  key = 0;
  AbreRegistro();
}

void TfrmESUS_XML_Base::AbreRegistro() {
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    Mensagem("Selecione uma ficha!", 2);
    return;
  }
  const TMembroESUS* m = Tipo().Membro;
  const TEditorESUS editor = m ? m->Editor : TEditorESUS::Atendimento;
  const std::string chave = m ? std::string(m->Chave) : "NFICHA";
  if (AbreEditorESUS(editor, cdsLista.FieldByName("CD_UNIDADE").Value(), cdsLista.FieldByName(chave).Value())) Pesquisa();
}

void TfrmESUS_XML_Base::Marca(TMarcasESUS& marcas) {
  const TMembroESUS* m = Tipo().Membro;
  const bool historico = !m || m->ParHistorico > 0;
  const bool semDatas = historico && cdsLista.FieldByName("DATA1").IsNull() && cdsLista.FieldByName("DATA2").IsNull() &&
                        cdsLista.FieldByName("DATA3").IsNull();
  const int unidade = cdsLista.FieldByName("CD_UNIDADE").AsInteger();
  if (!m) {
    marcas.Atendimento(unidade, cdsLista.FieldByName("NFICHA").AsInteger(), semDatas);
    return;
  }
  marcas.Membro(*m, unidade, cdsLista.FieldByName(std::string(m->Chave)).AsLargeInt(), semDatas);
}

TTipoExportacaoESUS TipoMembroESUS(const TMembroESUS& m) {
  return {m.Formato ? &m.Formato() : nullptr,
          m.TipoDado,
          m.Major,
          m.Minor,
          m.Revision,
          m.Sufixo,
          m.FinalZip,
          "Nenhuma ficha encontrada de acordo com os filtros informados...",
          "Erro ao compactar o lote",
          "Erro ao gerar arquivo!",
          m.MarcaFicha,
          &m,
          m.EnviaSemCNS ? std::string_view() : std::string_view("MEDICO_CNS")};
}

void TfrmESUS_XML_Base::EscreveINE(TNoESUS env) {
  if (std::string ine = Trim(INE()); !ine.empty()) env.SetTexto("ineDadoSerializado", ine);
}

void TfrmESUS_XML_Base::Log(const std::string& linha) {
  std::string t = mmLog.Text();
  if (!t.empty()) t += "\r\n";
  t += linha;
  const size_t linhas = static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) + 1;
  mmLog.SetText(std::move(t));
  // Every push sends the whole log: each line of a short log, then every 50th, past
  // 1,000 lines every 500th, or a run of thousands of lines spends its time resending
  // it. The answer sends the rest.
  const size_t passo = linhas < 1000 ? kLinhasSempreEnviadas : 10 * kLinhasSempreEnviadas;
  if (linhas < kLinhasSempreEnviadas || linhas % passo == 0) Session::Current().FlushNow();
}

void TfrmESUS_XML_Base::Recusa(const std::string& motivo) {
  recusas_.push_back("Não exportado: " + motivo);
  Log(recusas_.back());
}

std::string TfrmESUS_XML_Base::ProfissionalSemCNS() {
  const std::string_view coluna = Tipo().ColunaCNS;
  TField* cns = coluna.empty() ? nullptr : cdsLista.FindField(std::string(coluna));
  if (!cns || (!cns->IsNull() && !Trim(cns->AsString()).empty())) return {};
  auto texto = [this](const char* c) {
    TField* f = cdsLista.FindField(c);
    return !f || f->IsNull() ? std::string() : Trim(f->AsString());
  };
  std::string quem = texto("MEDICO");
  if (quem.empty()) quem = texto("CD_MEDICO");
  return quem.empty() ? "sem profissional com CNS" : "o profissional " + quem + " não tem CNS cadastrado";
}

void TfrmESUS_XML_Base::FechaHub() {
  if (Exportacao && Exportacao->mmLog) Exportacao->mmLog->SetText(Exportacao->mmLog->Text() + "\r\n" + mmLog.Text());
  tmFechar.SetEnabled(true);
}

bool EntregaLoteESUS(const std::vector<std::string>& arquivos, const TMarcasESUS& marcas, int lote,
                     std::string_view finalZip, std::string_view logFalhaZip, std::string_view mensagemFalhaZip,
                     const std::function<void(const std::string&)>& log) {
  Session& s = Session::Current();
  const std::string nome = NomeLoteESUS(lote, dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(), finalZip);
  const std::string zip = CaminhoPasta(s.CacheFolder()) + nome;
  log("Compactando o lote...");
  try {
    CompactaArquivosZip(arquivos, zip);
  } catch (const Exception&) {
    log(std::string(logFalhaZip));
    if (!mensagemFalhaZip.empty()) Mensagem(std::string(mensagemFalhaZip), 1);
    return false;
  }
  // Marked once the batch exists and before it is offered: a record is marked as
  // sent exactly when its file goes out.
  try {
    marcas.Grava(dm().Conexao);
  } catch (const Exception& e) {
    log("Erro ao marcar as fichas como enviadas.");
    Mensagem("Não foi possível marcar as fichas do lote como enviadas: " + e.Message(), 1);
    return false;
  }
  s.Download(zip, nome);
  log("Lote " + std::to_string(lote) + " gerado com sucesso!");
  return true;
}

bool TfrmESUS_XML_Base::EntregaLote(const std::vector<std::string>& arquivos, const TMarcasESUS& marcas) {
  const TTipoExportacaoESUS& t = Tipo();
  return EntregaLoteESUS(arquivos, marcas, Lote, t.FinalZip, t.LogFalhaZip, t.MensagemFalhaZip,
                         [this](const std::string& l) { Log(l); });
}

void TfrmESUS_XML_Base::btnExportarClick() {
  const TTipoExportacaoESUS& t = Tipo();
  // 1. Nothing to export.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) {
    if (Exportacao && Exportacao->mmLog)
      Exportacao->mmLog->SetText(Exportacao->mmLog->Text() + "\r\n" + std::string(t.NadaEncontrado));
    tmFechar.SetEnabled(true);
    return;
  }
  // 2. The unit's municipality goes into every file.
  TClientDataSet& ua = dm().cdsUA;
  const std::string municipio = Trim(ua.FieldByName("CD_MUNICIPIO").AsString());
  if (municipio.empty()) {
    Mensagem(
        "Não foi informado o código do município no cadastro da Unidade Atual! \rVerifique no cadastro de Unidades "
        "(Módulo Principal).",
        2);
    return;
  }
  // 3, 4. The batch: the hub's, or one of its own.
  std::vector<std::string> arquivos;
  TMarcasESUS marcas;
  bool proprio = false;
  if (Lote < 1) {
    try {
      Lote = GeraID("ESUS_LOTE");
    } catch (...) {
      Log("Erro ao criar lote...");
      throw;
    }
    Log("Criando lote " + std::to_string(Lote) + "...");
    proprio = true;
  }
  recusas_.clear();
  const std::string sufixo = proprio ? std::string(t.Sufixo) : std::string();
  const std::string cnes = Digitos(ua.FieldByName("CNES").AsInteger(), 7);
  const std::string pasta = CaminhoPasta(Session::Current().CacheFolder());

  // 5. One file per row sent.
  MostraProgresso(this, true, "Aguarde...", 0, 0);
  cdsLista.DisableControls();
  // However the loop ends, the list shows again from its first row and the mask goes.
  struct Restaura {
    TfrmESUS_XML_Base& f;
    ~Restaura() {
      f.cdsLista.First();
      f.cdsLista.EnableControls();
      MostraProgresso(&f, false, "", 0, 0);
    }
  } restaura{*this};
  // The mask counts the rows to send, pushed with the first and every 50th.
  int total = 0, feitos = 0;
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next())
    if (cdsLista.FieldByName("EXCLUIR").AsString() != "S") ++total;
  if (total > 0) PreparaExportacao();
  for (cdsLista.First(); !cdsLista.Eof(); cdsLista.Next()) {
    if (cdsLista.FieldByName("EXCLUIR").AsString() == "S") continue;
    if (++feitos == 1 || feitos % kLinhasSempreEnviadas == 0 || feitos == total) {
      MostraProgresso(this, true, "Aguarde...", feitos, total);
      Session::Current().FlushNow();
    }
    if (!Exporta()) continue;
    if (std::string l = LinhaRegistro(); !l.empty()) Log(l);
    const std::string uuid = UUID();
    TDocumentoESUS doc(*t.Formato);
    try {
      if (const std::string semCNS = ProfissionalSemCNS(); !semCNS.empty()) throw Exception(semCNS);
      TNoESUS env = OpenTransportEnvelope(doc);
      env.SetTexto("uuidDadoSerializado", uuid);
      env.SetInt64("tipoDadoSerializado", t.TipoDado);
      env.SetTexto("codIbge", municipio);
      env.SetTexto("cnesDadoSerializado", cnes);
      EscreveINE(env);
      env.SetInt64("numLote", Lote);
      Registro(env);
      PreencheInstalacao(env.Filho("remetente"), sufixo);
      PreencheInstalacao(env.Filho("originadora"), sufixo);
      TNoESUS v = env.Filho("versao");
      v.SetInteiro("major", t.Major);
      v.SetInteiro("minor", t.Minor);
      v.SetInteiro("revision", t.Revision);
    } catch (const EDatabaseError&) {
      throw;
    } catch (const Exception& e) {
      // A record that cannot be converted stays out; the run goes on.
      Recusa(Identificacao() + " - " + e.Message());
      continue;
    }
    const std::string caminho = CaminhoArquivoESUS(pasta, uuid);
    GravaArquivoXML(doc, caminho);
    arquivos.push_back(caminho);
    Marca(marcas);
  }
  // 6. The batch delivered: packed and marked here, or handed to the hub.
  if (proprio) {
    if (arquivos.empty()) {
      Log("Nenhuma ficha exportada!");
    } else if (!EntregaLote(arquivos, marcas)) {
      // Driven, the window goes with its failure line, which the hub reports; on
      // its own it stays open on it.
      if (Exportacao) {
        Exportacao->Falhou = true;
        FechaHub();
      }
      return;
    }
  } else {
    // The count, after the records left out and why.
    mmLog.SetLines(recusas_);
    Log(std::to_string(arquivos.size()) + " fichas exportadas.");
    if (Exportacao) Exportacao->Marcas.Junta(std::move(marcas));
  }
  if (Exportacao && Tag == 1) Exportacao->Arquivos.insert(Exportacao->Arquivos.end(), arquivos.begin(), arquivos.end());
  // 7. The log to the hub, and the window closes a second later.
  FechaHub();
}

}  // namespace vel::esus
