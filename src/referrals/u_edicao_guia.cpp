#include "referrals/u_edicao_guia.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "consultation/u_dm_consulta.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/u_valida_campo.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_enca_modelo_item.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_enca_tipo_vaga.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_encaminhamento_blob.h"
#include "model/u_classe_telefones_uteis.h"
#include "model/u_classe_tipoenca.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "frame/u_registro_telas.h"
#include "data/u_funcoes_data.h"
#include "referrals/f_procedimento_bloqueado.h"
#include "frame/f_pesquisa_simples.h"
#include "platform/ui/types.h"

namespace vel {

namespace {

constexpr const char* kFlagsGuia[] = {
    "FLAG_EXIGE_CBO",       "FLAG_EXIGE_DESTINO",  "FLAG_EXIGE_VAGA",    "FLAG_EXIGE_REFERENC", "FLAG_EXIGE_ACOMP",
    "FLAG_EXIGE_RESUMO",    "FLAG_EXIGE_HIPOTESE", "FLAG_EXIGE_CID",     "FLAG_EXIGE_SOLICIT",  "FLAG_EXIGE_QUEIXA",
    "FLAG_EXIGE_EX_REALIZ", "FLAG_EXIGE_EX_COMPL", "FLAG_EXIGE_CONDUTA", "FLAG_EXIGE_JUSTIF"};

}  // namespace

const char* const kFiltroCBOGuia =
    "((CD_CBO LIKE '22%') OR (CD_CBO LIKE '25%') OR (CD_CBO LIKE '322%') OR (CD_CBO LIKE '3522%')OR (CD_CBO LIKE "
    "'515%')) AND (FLG_ATIVO <> 'F')";

namespace {

Variant DoPos(const char* campo) {
  TClientDataSet& pos = dmVel().cdsPos;
  TField* f = TemRegistros(pos) ? pos.FindField(campo) : nullptr;
  return f ? f->Value() : Variant();
}

// The month of a date as the quota tables key it.
std::pair<std::string, std::string> MesCotaGuia(TDateTime Dia) {
  const DateParts d = DecodeDate(Dia);
  char ano[8], mes[4];
  std::snprintf(ano, sizeof ano, "%04d", d.year);
  std::snprintf(mes, sizeof mes, "%02d", d.month);
  return {ano, mes};
}

// The first day of a date's month and of the next one.
std::pair<TDateTime, TDateTime> LimitesMes(TDateTime Dia) {
  const DateParts d = DecodeDate(Dia);
  return {EncodeDate(d.year, d.month, 1), d.month == 12 ? EncodeDate(d.year + 1, 1, 1) : EncodeDate(d.year, d.month + 1, 1)};
}

}  // namespace

bool IdadeGestacao(TDateTime Nascimento, TDateTime Hoje) {
  const int anos = static_cast<int>(std::trunc((std::floor(Hoje) - std::floor(Nascimento)) / 365.25));
  return anos >= 10 && anos <= 55;
}

bool ConfereVagasUnidade(const Variant& Unidade, const Variant& Agendada, int ItensComEste, const Variant& IdGuia) {
  if (ValorVazio(Unidade) || Agendada.IsNull() || Agendada.AsDateTime() <= 0) return true;
  const auto [ano, mes] = MesCotaGuia(Agendada.AsDateTime());
  const auto [inicio, fim] = LimitesMes(Agendada.AsDateTime());
  // The stored referral's own items, as the unit's count took them, are among the
  // booked: counted once, with the list's.
  TClientDataSet& g = LeConsulta(
      "SELECT V.QTD_VAGAS, V.QTD_AGENDADA, (SELECT COUNT(EP.ID_GUIA_ENCA) FROM ENCA_PROCED EP INNER JOIN "
      "ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = EP.ID_GUIA_ENCA WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA AND E.CD_UNIDADE = "
      "V.CD_UNIDADE AND E.DATA_AGENDADA >= :DATA1 AND E.DATA_AGENDADA < :DATA2) AS PROPRIOS FROM ENCA_VAGAS_UNIDADE V "
      "WHERE V.ANO = :ANO AND V.MES = :MES AND V.CD_UNIDADE = :CD_UNIDADE",
      {{"ANO", Variant(ano)},
       {"MES", Variant(mes)},
       {"CD_UNIDADE", Unidade},
       {"ID_GUIA_ENCA", ValorVazio(IdGuia) ? Variant(0) : IdGuia},
       {"DATA1", Variant::FromDate(inicio)},
       {"DATA2", Variant::FromDate(fim)}});
  bool ok = true;
  if (!g.IsEmpty()) {
    const int vagas = g.FieldByName("QTD_VAGAS").IsNull() ? 0 : g.FieldByName("QTD_VAGAS").AsInteger();
    const int agendadas = g.FieldByName("QTD_AGENDADA").IsNull() ? 0 : g.FieldByName("QTD_AGENDADA").AsInteger();
    const int proprios = g.FieldByName("PROPRIOS").AsInteger();
    ok = vagas - std::max(0, agendadas - proprios) >= ItensComEste;
  }
  g.Close();
  if (!ok)
    Mensagem(
        "Não existem vagas suficientes para esta Unidade Solicitante para a competência " + mes + "/" + ano + "! Verifique.",
        1);
  return ok;
}

bool ConfereCotasUnidade(const Variant& Unidade, const Variant& DataGuia, int ItensComEste, const Variant& IdGuia) {
  if (ValorVazio(Unidade) || DataGuia.IsNull() || DataGuia.AsDateTime() <= 0) return true;
  const auto [ano, mes] = MesCotaGuia(DataGuia.AsDateTime());
  const auto [inicio, fim] = LimitesMes(DataGuia.AsDateTime());
  TClientDataSet& g = LeConsulta(
      "SELECT C.QTD_ESTIMADA, C.QTD_ABERTA, (SELECT COUNT(*) FROM ENCAMINHAMENTO E WHERE E.ID_GUIA_ENCA = "
      ":ID_GUIA_ENCA AND E.CD_UNIDADE = C.CD_UNIDADE AND E.DT_GUIA_ENCA >= :DATA1 AND E.DT_GUIA_ENCA < :DATA2) AS "
      "PROPRIA FROM ENCA_COTAS_UNIDADE C WHERE C.ANO = :ANO AND C.MES = :MES AND C.CD_UNIDADE = :CD_UNIDADE AND "
      "C.QTD_ESTIMADA > 0",
      {{"ANO", Variant(ano)},
       {"MES", Variant(mes)},
       {"CD_UNIDADE", Unidade},
       {"ID_GUIA_ENCA", ValorVazio(IdGuia) ? Variant(0) : IdGuia},
       {"DATA1", Variant::FromDate(inicio)},
       {"DATA2", Variant::FromDate(fim)}});
  bool ok = true;
  if (!g.IsEmpty()) {
    const int estimada = g.FieldByName("QTD_ESTIMADA").IsNull() ? 0 : g.FieldByName("QTD_ESTIMADA").AsInteger();
    const int abertas = g.FieldByName("QTD_ABERTA").IsNull() ? 0 : g.FieldByName("QTD_ABERTA").AsInteger();
    const int propria = g.FieldByName("PROPRIA").AsInteger() > 0 ? 1 : 0;
    ok = estimada - (abertas - propria) >= ItensComEste;
  }
  g.Close();
  if (!ok)
    Mensagem(
        "Não existem cotas suficientes para esta Unidade Solicitante para a competência " + mes + "/" + ano + "! Verifique.",
        1);
  return ok;
}

TEdicaoGuia::TEdicaoGuia(TForm& Tela, TClientDataSet& ItensGuia, char TipoGuia, bool DaLista)
    : Itens(ItensGuia), Tipo(TipoGuia), tela_(Tela) {
  TdmVel& v = dmVel();
  Itens.SetProvider(&v.dspProEnc);
  v.LigaItensEncaminhamento(Itens, DaLista ? TdmVel::TItensDe::Lista : TdmVel::TItensDe::Editor);
  // The referral item rules, then this screen's: its service rule in place of the
  // plain lookup and, in the editors, the unit's vacancies and quotas by items.
  auto abre = Itens.BeforeOpen;
  Itens.BeforeOpen = [abre, this](TDataSet& ds) {
    if (abre) abre(ds);
    if (TField* f = ds.FindField("CD_SERVICO")) f->OnChange = [this](TField& c) { RegraServico(c); };
  };
  if (DaLista) return;
  auto posta = Itens.BeforePost;
  Itens.BeforePost = [posta, this](TDataSet& ds) {
    if (posta) posta(ds);
    ConfereItem(ds);
  };
}

void TEdicaoGuia::CarregaListas() {
  TdmConsulta& c = dmConsulta();
  TdmLista& l = dmLista();
  CopiaConsultaDuasVezes(c.cdsLisVagEnc, TEnca_tipo_vaga.Get_SQL(0), {});
  CopiaConsultaDuasVezes(l.cdsLisServ, TCadservico.Get_SQL(8), {});
  CopiaConsultaDuasVezes(l.cdsLisDest, TTelefones_uteis.Get_SQL(0), {});
  if (Tipo == 'E')
    CopiaConsultaDuasVezes(
        l.cdsLisCBO, "SELECT CD_CBO, DE_CBO FROM TU_CBO WHERE " + std::string(kFiltroCBOGuia) + " ORDER BY DE_CBO", {});
  CopiaConsultaDuasVezes(c.cdsLisTipEnc, TTipoenca.Get_SQL(Tipo == 'E' ? 6 : 7), {});
}

bool TEdicaoGuia::Prepara(int Tag, const Variant& Id) {
  TdmVel& v = dmVel();
  if (Tag != 1 && Tag != 2) return false;
  if (Tag == 1) {
    AbreConsultaDuasVezes(v.cdsEnc, TEncaminhamento.Get_SQL(1), {});
    AbreConsultaDuasVezes(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(1), {});
    v.cdsEnc.Append();
    for (const char* campo : {"NFICHA", "NMATRICULA", "CD_MEDICO"}) v.cdsEnc.FieldByName(campo).SetValue(DoPos(campo));
    if (Tipo == 'E') v.cdsEncBlob.Append();
    AbreConsultaDuasVezes(Itens, TEnca_proced.Get_SQL(2), {{"ID_GUIA_ENCA", Variant(-1)}});
    Itens.Append();
    if (Tipo == 'S') {
      TClientDataSet& tipos = dmConsulta().cdsLisTipEnc;
      if (tipos.Active() && tipos.RecordCount() == 1) {
        tipos.First();
        v.cdsEnc.FieldByName("CD_ENCAM").SetValue(tipos.FieldByName("CD_ENCAM").Value());
      }
    }
    return true;
  }
  if (ValorVazio(Id)) return false;
  AbreConsultaDuasVezes(v.cdsEnc, TEncaminhamento.Get_SQL(2), {{"ID_GUIA_ENCA", Id}});
  AbreConsultaDuasVezes(v.cdsEncBlob, TEncaminhamento_blob.Get_SQL(2), {{"ID_GUIA_ENCA", Id}});
  if (v.cdsEnc.IsEmpty()) {
    Mensagem("Guia " + Trim(Id.AsString()) + " não encontrada!", 0);
    return false;
  }
  v.cdsEnc.Edit();
  if (Tipo == 'S' && !v.cdsEncBlob.IsEmpty()) v.cdsEncBlob.Edit();
  AbreConsultaDuasVezes(Itens, TEnca_proced.Get_SQL(2), {{"ID_GUIA_ENCA", Id}});
  if (Itens.IsEmpty()) Itens.Append();
  else Itens.Edit();
  return true;
}

void TEdicaoGuia::PropoeCID() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  if (!EmEdicao(enc)) return;
  auto vazio = [&] { return TextoCampo(enc, "CD_CID").empty(); };
  auto poe = [&](const std::string& cid) {
    if (!cid.empty()) enc.FieldByName("CD_CID").SetAsString(cid);
  };
  if (vazio() && TemRegistros(v.cdsCIDFic)) {
    v.cdsCIDFic.First();
    poe(TextoCampo(v.cdsCIDFic, "CD_CID"));
  }
  if (vazio() && TemRegistros(v.cdsProFic)) {
    for (v.cdsProFic.First(); !v.cdsProFic.Eof() && vazio(); v.cdsProFic.Next()) poe(TextoCampo(v.cdsProFic, "CD_CID"));
    v.cdsProFic.First();
  }
  if (vazio() && v.cdsESUS.Active() && !v.cdsESUS.IsEmpty()) poe(TextoCampo(v.cdsESUS, "CD_CID"));
}

bool TEdicaoGuia::MostraGestacao() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const Variant sexo = DoPos("SEXO"), nasc = DoPos("DATANASCIMENTO");
  if (ValorVazio(sexo) || Trim(sexo.AsString()) != "F") {
    if (EmEdicao(enc))
      if (TField* f = enc.FindField("CD_GESTACAO")) f->Clear();
    return false;
  }
  return !nasc.IsNull() && IdadeGestacao(nasc.AsDateTime(), Date());
}

TTipoGuia TEdicaoGuia::LeTipo(const std::string& CdEncam) {
  TTipoGuia t;
  if (Trim(CdEncam).empty()) return t;
  TClientDataSet& g =
      LeConsulta("SELECT * FROM TIPOENCA WHERE CD_ENCAM = :CD_ENCAM", {{"CD_ENCAM", Variant(Trim(CdEncam))}});
  if (!g.IsEmpty()) {
    t.existe = true;
    t.flgTipo = TextoCampo(g, "FLG_TIPO");
    t.alerta = TextoCampo(g, "ALERTA_CONSULTORIO");
    for (const char* f : kFlagsGuia) t.flags[f] = TextoCampo(g, f);
  }
  g.Close();
  return t;
}

TTipoGuia TEdicaoGuia::TipoAtual() const { return LeTipo(TextoCampo(dmVel().cdsEnc, "CD_ENCAM")); }

std::string TEdicaoGuia::UltimaGuia(const std::string& CdEncam) const {
  const Variant paciente = DoPos("NMATRICULA");
  TClientDataSet& g =
      CdEncam.empty() ? LeConsulta(TEncaminhamento.Get_SQL(21), {{"NMATRICULA", paciente}})
                      : LeConsulta(TEncaminhamento.Get_SQL(15), {{"NMATRICULA", paciente}, {"CD_ENCAM", Variant(CdEncam)}});
  std::string r;
  if (!g.IsEmpty() && !g.Fields()[0]->IsNull()) r = FormatDateTime("dd/mm/yyyy", g.Fields()[0]->AsDateTime());
  g.Close();
  return r;
}

// The service's register columns, then the patient's latest other referral or
// request of the same service, its release date and the warning when it is not
// reached yet.
void TEdicaoGuia::RegraServico(TField& Campo) {
  static constexpr TRegraLookup kGuia{"CD_SERVICO_OnChange",
                                      "CADSERVICO",
                                      "CD_SERVICO",
                                      "DE_SERVICO,DIAS_VIGENCIA,VALOR,FLG_ATIVO,CD_ENCAM_EXCLUSIVO",
                                      "PROCEDIMENTO,DIAS_VIGENCIA,VALOR,FLG_ATIVO,CD_ENCAM_EXCLUSIVO",
                                      "Código do serviço não encontrado!",
                                      "I",
                                      "S"};
  static constexpr TRegraLookup kSadt{"CD_SERVICO_OnChange",
                                      "CADSERVICO",
                                      "CD_SERVICO",
                                      "DE_SERVICO,DIAS_VIGENCIA,VALOR,FLG_ATIVO,CD_ENCAM_EXCLUSIVO",
                                      "PROCEDIMENTO,DIAS_VIGENCIA,VALOR,FLG_ATIVO,CD_ENCAM_EXCLUSIVO",
                                      "Serviço não encontrado!",
                                      "I",
                                      "S"};
  TDataSet& ds = Campo.DataSet();
  struct TAvisa {
    const std::function<void()>& f;
    ~TAvisa() {
      if (f) f();
    }
  } avisa{AoMudarServico};
  ValidaCampoLookup(Tipo == 'E' ? kGuia : kSadt, Campo);
  TClientDataSet& enc = dmVel().cdsEnc;
  const Variant paciente = enc.Active() ? enc.FieldByName("NMATRICULA").Value() : Variant();
  const Variant servico = ds.FieldByName("CD_SERVICO").Value();
  auto limpa = [&] {
    for (const char* f :
         {"DT_ULTIMA", "ID_ANTERIOR", "STATUS_ANTERIOR", "LOCAL_ANTERIOR", "AGENDA_ANTERIOR", "DIAS", "DT_LIBERAR"})
      if (TField* x = ds.FindField(f)) x->Clear();
  };
  if (paciente.IsNull() || ValorVazio(servico)) {
    limpa();
    return;
  }
  TClientDataSet& g = LeConsulta(
      TEnca_proced.Get_SQL(5),
      {{"NMATRICULA", paciente}, {"ID_GUIA_ENCA", ds.FieldByName("ID_GUIA_ENCA").Value()}, {"CD_SERVICO", servico}});
  if (g.IsEmpty()) {
    g.Close();
    limpa();
    return;
  }
  const Variant ultima = g.FieldByName("DT_GUIA_ENCA").Value();
  ds.FieldByName("DT_ULTIMA").SetValue(ultima);
  ds.FieldByName("ID_ANTERIOR").SetValue(g.FieldByName("ID_GUIA_ENCA").Value());
  ds.FieldByName("STATUS_ANTERIOR").SetValue(g.FieldByName("DE_ENCA_STATUS").Value());
  ds.FieldByName("LOCAL_ANTERIOR").SetValue(g.FieldByName("LUGAR").Value());
  ds.FieldByName("AGENDA_ANTERIOR").SetValue(g.FieldByName("DATA_AGENDADA").Value());
  g.Close();
  const Variant data = enc.FieldByName("DT_GUIA_ENCA").Value();
  if (!ultima.IsNull() && !data.IsNull())
    ds.FieldByName("DIAS").SetAsInteger(static_cast<int>(std::floor(data.AsDateTime()) - std::floor(ultima.AsDateTime())));
  TField& vigencia = ds.FieldByName("DIAS_VIGENCIA");
  TField& liberar = ds.FieldByName("DT_LIBERAR");
  liberar.Clear();
  if (!vigencia.IsNull() && vigencia.AsInteger() > 0 && !ultima.IsNull())
    liberar.SetAsDateTime(std::floor(ultima.AsDateTime()) + vigencia.AsInteger());
  if (!liberar.IsNull() && !data.IsNull() && data.AsDateTime() < liberar.AsDateTime()) {
    TfrmProcedimento_Bloqueado& f = frmProcedimento_Bloqueado();
    f.ds.SetDataSet(&ds);
    f.Tag = 1;
    f.ShowModal();
  }
}

void TEdicaoGuia::ConfereItem(TDataSet& Item) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!enc.Active()) return;
  // The rows already in the list and the one being posted.
  const int comEste = Itens.RecordCount() - (Item.State() == dsEdit ? 1 : 0) + 1;
  const Variant unidade = enc.FieldByName("CD_UNIDADE").Value(), id = enc.FieldByName("ID_GUIA_ENCA").Value();
  if (!ConfereVagasUnidade(unidade, enc.FieldByName("DATA_AGENDADA").Value(), comEste, id)) throw EAbort();
  if (!ConfereCotasUnidade(unidade, enc.FieldByName("DT_GUIA_ENCA").Value(), comEste, id)) throw EAbort();
}

void TEdicaoGuia::Cabecalho(TLabel& Ficha, TLabel& Abertura, TLabel& Convenio, TLabel& Paciente) {
  auto texto = [](const char* campo) {
    const Variant v = DoPos(campo);
    return v.IsNull() ? std::string() : v.AsString();
  };
  Ficha.SetCaption(".: Ficha: " + texto("NFICHA"));
  Abertura.SetCaption("Abertura: " + texto("DATA") + " " + texto("HORA"));
  Convenio.SetCaption("Convênio: " + texto("CONVENIO"));
  Paciente.SetCaption(texto("PACIENTE").empty() ? texto("NOME") : texto("PACIENTE"));
}

bool TEdicaoGuia::AplicaGestacao(std::initializer_list<TControl*> Controles) {
  const bool mostra = MostraGestacao();
  for (TControl* c : Controles) c->SetVisible(mostra);
  return mostra;
}

void TEdicaoGuia::BuscaGestacao() {
  TClientDataSet& enc = dmVel().cdsEnc;
  TPedidoTela p{"", "frmPesq_Gestacao", StrToIntSeguro(TextoCampo(enc, "NMATRICULA"))};
  const TResultadoTela r = AbreTela(p);
  if (r.ModalResult == mrOk && EmEdicao(enc) && !r.Valor("CD_GESTACAO").IsNull())
    enc.FieldByName("CD_GESTACAO").SetAsString(r.Valor("CD_GESTACAO").AsString());
}

bool TEdicaoGuia::ConfereExigencias(const TTipoGuia& Tipo, std::initializer_list<TExigencia> Exigencias) {
  for (const TExigencia& e : Exigencias)
    if (Tipo.Exige(e.flag) && Trim(e.controle->Text()).empty()) {
      Mensagem(e.mensagem, 0);
      e.controle->SetFocus();
      return false;
    }
  return true;
}

bool TEdicaoGuia::FinalizaGravacao(const TTipoGuia& Tipo) {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  TClientDataSet& blob = v.cdsEncBlob;
  if (!EmEdicao(enc)) enc.Edit();
  if (TField* g = enc.FindField("CD_GESTACAO"); g && Trim(g->AsString()).empty()) g->Clear();
  if (Tipo.existe && !Tipo.flgTipo.empty()) enc.FieldByName("FLG_TIPO").SetAsString(Tipo.flgTipo);
  // The value quotas of the referral read its items from the shared module's
  // list: this editor's rows, for the time of the post.
  struct TItensDoModulo {
    TClientDataSet& c;
    ~TItensDoModulo() { c.Close(); }
  } itensDoModulo{v.cdsProEnc};
  try {
    v.cdsProEnc.SetData(Itens.Data());
    enc.Post();
    if (EmEdicao(blob)) {
      // Texts first written for a stored referral take its key; a new one's come
      // with its save.
      TField& chave = blob.FieldByName("ID_GUIA_ENCA");
      if (chave.IsNull() || chave.AsLargeInt() == 0) chave.SetValue(enc.FieldByName("ID_GUIA_ENCA").Value());
      blob.Post();
    }
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
  // A refused save was told by the save: everything typed stays for another try.
  if (!Grava()) return false;
  Cancela();
  return true;
}

bool TEdicaoGuia::PostaItem() {
  if (!EmEdicao(Itens)) return true;
  try {
    Itens.Post();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return false;
  }
}

bool TEdicaoGuia::NovoItem(const Variant& Servico, const Variant& Procedimento, const Variant& Comum, const Variant& Obs) {
  if (EmEdicao(Itens)) Itens.Cancel();
  Itens.Append();
  Itens.FieldByName("CD_SERVICO").SetValue(Servico);
  if (!Procedimento.IsNull()) Itens.FieldByName("PROCEDIMENTO").SetValue(Procedimento);
  if (!Comum.IsNull())
    if (TField* f = Itens.FindField("ID_COMUM")) f->SetValue(Comum);
  if (!Obs.IsNull())
    if (TField* f = Itens.FindField("OBS_SERVICO")) f->SetValue(Obs);
  if (PostaItem()) return true;
  Itens.Cancel();
  return false;
}

int TEdicaoGuia::AplicaModelo(const Variant& Modelo) {
  if (ValorVazio(Modelo)) return 0;
  TClientDataSet& enc = dmVel().cdsEnc;
  // Read whole before the rows are added: the service rule reads through the same
  // shared query dataset.
  struct TItemModelo {
    Variant encam, cont, cbo, servico;
  };
  std::vector<TItemModelo> itens;
  TClientDataSet& g = LeConsulta(TEnca_modelo_item.Get_SQL(2), {{"CD_ENCA_MODELO", Modelo}});
  for (g.First(); !g.Eof(); g.Next())
    itens.push_back({g.FieldByName("CD_ENCAM").Value(), g.FieldByName("CONT").Value(), g.FieldByName("CD_CBO").Value(),
                     g.FieldByName("CD_SERVICO").Value()});
  g.Close();
  int n = 0;
  for (const TItemModelo& i : itens) {
    if (!EmEdicao(enc)) enc.Edit();
    if (!i.encam.IsNull()) enc.FieldByName("CD_ENCAM").SetValue(i.encam);
    if (!i.cont.IsNull()) enc.FieldByName("CD_DESTINO").SetValue(i.cont);
    if (Tipo == 'E' && !i.cbo.IsNull()) enc.FieldByName("CD_CBO").SetValue(i.cbo);
    if (NovoItem(i.servico)) ++n;
  }
  return n;
}

void TEdicaoGuia::IncluiItem() {
  if (!Itens.Active()) return;
  // A new row still without a service is the one the search fills.
  const bool vazia = Itens.State() == dsInsert && TextoCampo(Itens, "CD_SERVICO").empty();
  if (!vazia) {
    if (EmEdicao(Itens) && !PostaItem()) return;
    Itens.Append();
  }
  PesquisaCampoFiltroNovo(TituloServicos, "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          Itens.FieldByName("CD_SERVICO"), "frmServicos");
}

void TEdicaoGuia::BuscaServico() {
  if (!Itens.Active()) return;
  if (!EmEdicao(Itens)) {
    if (Itens.IsEmpty()) Itens.Append();
    else Itens.Edit();
  }
  PesquisaCampoFiltroNovo(TituloServicos, "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          Itens.FieldByName("CD_SERVICO"), "frmServicos");
}

void TEdicaoGuia::ExcluiItem() {
  if (!Itens.Active()) return;
  if (Itens.State() == dsInsert) Itens.Cancel();
  else if (!Itens.IsEmpty()) {
    if (EmEdicao(Itens)) Itens.Cancel();
    Itens.Delete();
  }
}

bool TEdicaoGuia::FechaItem() {
  if (!EmEdicao(Itens)) return true;
  if (TextoCampo(Itens, "CD_SERVICO").empty()) {
    Itens.Cancel();
    return true;
  }
  if (PostaItem()) return true;
  Itens.Cancel();
  return false;
}

void TEdicaoGuia::EscolheServicos() {
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmAtribui_Servico", 0});
  FechaItem();
  if (r.ModalResult != mrOk) return;
  const Variant lista = r.Valor("SERVICOS");
  std::string resto = lista.IsNull() ? std::string() : lista.AsString();
  while (!resto.empty()) {
    const size_t i = resto.find(',');
    const std::string s = Trim(resto.substr(0, i));
    resto = i == std::string::npos ? std::string() : resto.substr(i + 1);
    if (!s.empty()) NovoItem(Variant(s));
  }
}

bool TEdicaoGuia::TeclaItens(int Key) {
  switch (Key) {
    case vk::F1 + 1: BuscaServico(); return true;
    case vk::F1 + 3: EscolheServicos(); return true;
    case vk::Insert: IncluiItem(); return true;
    case vk::Delete:
      if (TemLinhaAtual(Itens)) ExcluiItem();
      return true;
    case vk::Down:
      if (EmEdicao(Itens)) PostaItem();
      else if (Itens.Active() && Itens.RecNo() == Itens.RecordCount()) Itens.Append();
      return true;
    case vk::Up:
      if (EmEdicao(Itens)) PostaItem();
      return true;
    default: return false;
  }
}

bool TEdicaoGuia::Grava() {
  TdmVel& v = dmVel();
  if (!v.cdsEnc.Active() || !Itens.Active()) return false;
  if (v.cdsEnc.ChangeCount() == 0 && Itens.ChangeCount() == 0 && v.cdsEncBlob.ChangeCount() == 0) return true;
  std::vector<TClientDataSet*> grava{&v.cdsEnc};
  if (v.cdsEncBlob.Active()) grava.push_back(&v.cdsEncBlob);
  grava.push_back(&Itens);
  return GravaDados(grava) == 0;
}

void TEdicaoGuia::Cancela() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&Itens, &v.cdsEncBlob, &v.cdsEnc}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
}

}  // namespace vel
