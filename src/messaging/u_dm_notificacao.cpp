/*
 * Sends a message by SMS, WhatsApp or the citizens' app, records it as a row of dm().cdsNotifica,
 * and later asks what became of it. A send goes through Envia, which loads the settings, checks
 * the address and appends the row; the channel's code writes its outcome into that still open row
 * and Grava saves it. A query starts in AbreParaConsulta, which puts the stored row in edit, and
 * then saves or cancels it. Both paths share the loaded credentials, the single dataset and
 * UltimoResultado, so the gateway methods depend on their entry point having run first.
 */
#include "messaging/u_dm_notificacao.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "data/u_funcoes_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "messaging/u_aplicativo_cidadao.h"
#include "messaging/u_credenciais.h"
#include "messaging/u_kavrendo_json.h"
#include "model/u_classe_notificacao.h"
#include "platform/core/datetime.h"
#include "platform/core/settings.h"
#include "platform/net/http_client.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"

namespace vel {

TdmNotifica& dmNotifica() { return SessionInstance<TdmNotifica>(); }

namespace {

using R = TResultadoNotificacao;
using kavrendo::json;
using kavrendo::ojson;

constexpr char kSemBiblioteca[] =
    "Não foi possível carregar a DLL Pelvorin.dll!\r\rEntre em contato com o seu representante!";

// Where the gateways are; the installation's credentials stay in the preferences.
struct TEnderecos {
  std::string smsHttp, smsJson, whats, ca;
  long tempoMs = 5000;
};

TEnderecos Enderecos() {
  Settings& s = Settings::Process();
  TEnderecos e;
  e.smsHttp = s.Get("Notificacao", "SmsHttp");
  e.smsJson = s.Get("Notificacao", "SmsJson");
  e.whats = s.Get("Notificacao", "WhatsApp");
  e.ca = s.Get("Notificacao", "ArquivoCA");
  e.tempoMs = s.GetInt("Notificacao", "TempoLimiteMs", 5000);
  // A zero or negative limit in the settings falls back to five seconds.
  if (e.tempoMs <= 0) e.tempoMs = 5000;
  return e;
}

net::HttpClient Cliente(const TEnderecos& e, long tempoMs) {
  net::HttpClient c;
  c.CaFile = e.ca;
  c.TimeoutMs = tempoMs;
  return c;
}

// A query value: unreserved characters as they are, blanks as "+", the rest
// percent-encoded (a "+" of the text itself becomes %2B).
std::string Valor(const std::string& s) {
  // Works byte by byte, so a UTF-8 letter gives one escape for each of its bytes: "São 1" becomes
  // "S%C3%A3o+1". For the byte C3 the high half indexes 'C' and the low half '3'.
  static const char kHex[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char ch : s) {
    if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/' || ch == ':') {
      r += static_cast<char>(ch);
    } else if (ch == ' ') {
      r += '+';
    } else {
      r += '%';
      r += kHex[ch >> 4];
      r += kHex[ch & 15];
    }
  }
  return r;
}

// At most n bytes, not cutting a character of UTF-8 in two.
std::string Limita(std::string s, size_t n) {
  if (s.size() <= n) return s;
  // s[k] is the first byte to be dropped; while it is a continuation byte the cut moves back to
  // the start of that character. With n = 4, "abcé" has five bytes and s[4] is the second byte of
  // "é", so k falls to 3 and "abc" remains.
  size_t k = n;
  while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
  s.resize(k);
  return s;
}

// Drops each CR LF pair without putting a blank in its place: "a\r\nb" becomes "ab". A lone CR or
// LF stays.
std::string SemCRLF(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      ++i;
      continue;
    }
    r += s[i];
  }
  return r;
}

bool Ok2xx(long status) { return status >= 200 && status <= 299; }

// "Success" as the JSON gateway writes it (a boolean or a text).
bool Sucesso(const json& j) {
  // An answer that is not an object, or has no such member, counts as no success. Text is compared
  // without regard to case or outer blanks, so " True " passes.
  if (!j.is_object() || !j.contains("Success")) return false;
  const json& s = j["Success"];
  if (s.is_boolean()) return s.get<bool>();
  if (s.is_string()) return Utf8Lower(Trim(s.get<std::string>())) == "true";
  return false;
}

// A string is taken without the quotes that dump() would add, null gives an empty text, and other
// values are written as JSON, so the number 123 becomes "123".
std::string TextoNotificacao(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

// Ilegivel is kept apart from Falhou because the caller saves a reported failure but leaves the
// row untouched when the answer can't be understood.
enum class TEstadoWhats { Ok, Falhou, Ilegivel };

// The WhatsApp report's answer: a list of entries (bare or under "entries"), each
// with its status as a text or as an object with "type" or "code".
TEstadoWhats EstadoWhats(const std::string& corpo) {
  // With exceptions turned off, a malformed body comes back as a discarded value, which must be
  // tested before use.
  const json j = json::parse(corpo, nullptr, false);
  if (j.is_discarded()) return TEstadoWhats::Ilegivel;
  const json* lista = &j;
  if (j.is_object() && j.contains("entries")) lista = &j["entries"];
  if (!lista->is_array()) return TEstadoWhats::Ilegivel;
  for (const json& e : *lista) {
    if (!e.is_object()) return TEstadoWhats::Ilegivel;
    // An entry without a status says nothing against the send and is skipped; an empty list
    // therefore ends as Ok.
    if (!e.contains("status")) continue;
    const json& st = e["status"];
    std::string t;
    if (st.is_string()) t = st.get<std::string>();
    else if (st.is_object() && st.contains("type")) t = TextoNotificacao(st["type"]);
    else if (st.is_object() && st.contains("code")) t = TextoNotificacao(st["code"]);
    else return TEstadoWhats::Ilegivel;
    // The words are looked for anywhere in the upper-cased text, so "not_delivered" or
    // "SEND_ERROR" counts as a failure. One failed entry settles the whole list.
    t = Utf8Upper(Trim(t));
    for (const char* falha : {"FAIL", "ERROR", "REJECT", "NOT_DELIVERED", "UNDELIVERED"})
      if (t.find(falha) != std::string::npos) return TEstadoWhats::Falhou;
  }
  return TEstadoWhats::Ok;
}

// DT_ENVIO at local midnight, ISO 8601 with the server's offset ("Z" when none).
std::string DataIso(TDateTime d) {
  DateParts p = DecodeDate(d);
  std::tm t{};
  t.tm_year = p.year - 1900;
  t.tm_mon = p.month - 1;
  t.tm_mday = p.day;
  // A value of -1 lets the C library work out whether daylight saving applied on that day, so the
  // offset belongs to the date sent and not to today.
  t.tm_isdst = -1;
  std::time_t tt = std::mktime(&t);
  std::tm local{};
  localtime_r(&tt, &local);
  long off = local.tm_gmtoff;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT00:00:00.000", p.year, p.month, p.day);
  std::string r = buf;
  if (off == 0) return r + "Z";
  char z[48];
  // The sign is written separately, so the division works on the absolute value: -12600 seconds
  // gives 3 hours and 1800 / 60 = 30 minutes, hence "-03:30".
  long a = off < 0 ? -off : off;
  std::snprintf(z, sizeof z, "%c%02ld:%02ld", off < 0 ? '-' : '+', a / 3600, (a % 3600) / 60);
  return r + z;
}

// The whole module works on this one dataset, holding one notification at a time; opening another
// closes the row before it.
TClientDataSet& Linha() { return dm().cdsNotifica; }
void Poe(const char* campo, const std::string& v) { Linha().FieldByName(campo).SetAsString(v); }
std::string Le(const char* campo) { return Linha().FieldByName(campo).AsString(); }
// Fills in the outcome and stamps the date and time of return. The row must be in insert or edit,
// and nothing is stored until Grava. Code that sets DE_RETORNO through Poe leaves the stamp as it
// was.
void Retorno(const std::string& situacao) {
  Linha().FieldByName("DT_RETORNO").SetAsDateTime(Date());
  Linha().FieldByName("HR_RETORNO").SetAsDateTime(Time());
  Poe("DE_RETORNO", Limita(situacao, 50));
}

// Expects area code plus subscriber number, so index 2 is the subscriber's first digit:
// "11987654321" has '9' there and passes, "1133334444" has '3' and is refused. The length test
// comes first and keeps the index within the text.
bool Valido(const std::string& numero) {
  return numero.size() >= 10 && std::string("7-8-9").find(numero[2]) != std::string::npos;
}

bool Grava() {
  TClientDataSet& n = Linha();
  // Posts only a row still being edited, so it can also be called when the row has already been
  // posted. GravaDados reports success as 0.
  if (n.State() == dsInsert || n.State() == dsEdit) n.Post();
  return GravaDados({&n}) == 0;
}

}  // namespace

TdmNotifica::TdmNotifica(TComponent* owner) : TDataModule(owner, "dmNotifica") {}

// A non-zero Tag silences these messages, for callers that run without a user watching; they read
// the result from UltimoResultado instead.
void TdmNotifica::Informa(const std::string& texto) {
  if (Tag == 0) Mensagem(texto, 2);
}

void TdmNotifica::CarregaParametrosEnvio() {
  Tdm& d = dm();
  d.CarregaPreferencias(0, "SMS");
  Plataforma_EnvioSMS = d.GetPreferencia("Plataforma_EnvioSMS", "");
  const std::string chave = d.GetPreferencia("ChaveSMS", ""), conta = d.GetPreferencia("Conta", ""),
                    codigo = d.GetPreferencia("Codigo", "");
  // The values are copied out before the section is closed, and the next section is loaded only
  // after that.
  d.FechaPreferencias();
  d.CarregaPreferencias(0, "WHATSAPP");
  Plataforma_EnvioWhats = d.GetPreferencia("Plataforma_EnvioWhats", "");
  const std::string palavra = d.GetPreferencia("PalavraChave", ""), token = d.GetPreferencia("Token", "");
  d.FechaPreferencias();
  // Deciphering waits until both sections are closed, since LeCredencial throws on a bad key and
  // would otherwise leave one open. The section and key names are part of the cipher's context and
  // must match those used when saving.
  Chave_Comtele = LeCredencial(chave, "SMS", "ChaveSMS");
  Conta = conta;
  Codigo = LeCredencial(codigo, "SMS", "Codigo");
  Palavra = palavra;
  Token = LeCredencial(token, "WHATSAPP", "Token");
}

// ---- address checks

std::string TdmNotifica::ValidaNumeroSMS(const std::string& digitos) {
  // An empty return means the number is acceptable; otherwise the text is the reason that Envia
  // stores in DE_RETORNO. The caller must already have removed the punctuation.
  if (Trim(digitos).empty()) return "NRO NAO INFORMADO";
  return Valido(digitos) ? std::string() : "NRO INVALIDO: " + digitos;
}

namespace {
// The number without punctuation and without the country code 55 of a 12- or
// 13-digit number: area code and subscriber.
std::string NumeroNacional(const std::string& numero) {
  std::string d = SomenteNumeros(numero);
  // The length decides whether a leading 55 is the country code: "+55 (11) 98765-4321" has 13
  // digits and becomes "11987654321", while an 11-digit number that starts with 55 keeps it as its
  // area code.
  if ((d.size() == 12 || d.size() == 13) && d.rfind("55", 0) == 0) d.erase(0, 2);
  return d;
}
}  // namespace

std::string TdmNotifica::ValidaNumeroWhatsApp(const std::string& numero) {
  if (Trim(numero).empty()) return "NRO NAO INFORMADO";
  // The country code is removed for the check only; the number sent is built separately by
  // NumeroWhatsApp.
  return Valido(NumeroNacional(numero)) ? std::string() : "NRO INVALIDO: " + Trim(numero);
}

std::string TdmNotifica::NumeroWhatsApp(const std::string& numero) {
  std::string d = SomenteNumeros(numero);
  // Adds the country code to area code plus nine digits: "11987654321" becomes "5511987654321". A
  // 13-digit number that already has it passes through unchanged.
  if (d.size() == 11 && d.rfind("55", 0) != 0) d = "55" + d;
  return d;
}

std::string TdmNotifica::ValidaDocumento(const std::string& documento) {
  if (Trim(documento).empty()) return "DOCUMENTO NAO INFORMADO";
  // Only the length is tested, so the 11 digits of a CPF and the 15 of a CNS both pass; check
  // digits are not verified.
  return documento.size() >= 10 ? std::string() : "DOCUMENTO INVALIDO: " + documento;
}

// ---- sends

std::string TdmNotifica::EnviaSMS(const std::string& Origem, const std::string& Numero, const std::string& Mensagem) {
  return Envia(TCanal::SMS, Origem, Numero, Mensagem);
}

std::string TdmNotifica::EnviaWhatsApp(const std::string& Origem, const std::string& Numero, const std::string& Mensagem) {
  return Envia(TCanal::WhatsApp, Origem, Numero, Mensagem);
}

std::string TdmNotifica::EnviaAplicativo(const std::string& Origem, const std::string& CPF, const std::string& CNS,
                                         const std::string& Mensagem) {
  std::string doc = SomenteNumeros(CPF);
  // The CNS is used only when the CPF holds no digits at all.
  if (doc.empty()) doc = SomenteNumeros(CNS);
  return Envia(TCanal::Aplicativo, Origem, doc, Mensagem);
}

// Returns the code of the recorded row, or an empty text when nothing was recorded. A code alone
// does not mean the message went out: a refused address and a failed send are recorded too, so
// callers must look at UltimoResultado.
std::string TdmNotifica::Envia(TCanal canal, const std::string& Origem, const std::string& Endereco,
                               const std::string& Mensagem) {
  UltimoResultado = R::Nenhum;
  // Comes before any row is appended, so a credential that can't be deciphered throws without
  // leaving a half-filled record.
  CarregaParametrosEnvio();
  if (Trim(Mensagem).empty()) {
    Informa("A mensagem é obrigatória!");
    return {};
  }
  const std::string msg = SemCRLF(Mensagem);
  std::string endereco, rejeicao, nomeCanal, tipo;
  switch (canal) {
    case TCanal::SMS:
      endereco = SomenteNumeros(Endereco);
      rejeicao = ValidaNumeroSMS(endereco);
      nomeCanal = "SMS";
      tipo = "S";
      break;
    case TCanal::WhatsApp:
      endereco = Trim(Endereco);
      rejeicao = ValidaNumeroWhatsApp(endereco);
      nomeCanal = "WhatsApp";
      tipo = "W";
      break;
    case TCanal::Aplicativo:
      endereco = Endereco;
      rejeicao = ValidaDocumento(endereco);
      nomeCanal = "notificação";
      tipo = "P";
      break;
  }

  TClientDataSet& n = Linha();
  n.Close();
  n.SetCommandText(TNotificacao.Get_SQL(1));
  n.Open();
  // The row stays in insert from here until Grava, and the gateway methods write into it. Each way
  // out must therefore save or cancel it.
  n.Append();
  Poe("FLG_TIPO_ENVIO", tipo);
  n.FieldByName("DT_ENVIO").SetAsDateTime(Date());
  n.FieldByName("HR_ENVIO").SetAsDateTime(Time());
  Poe("FLG_ORIGEM", Limita(Origem, 2));
  Poe("DE_PARAMETRO", Limita(endereco, 20));
  Poe("DE_NOTIFICACAO", Limita(msg, 256));
  const std::string texto = Le("DE_NOTIFICACAO");  // what is recorded is what goes out
  // Read before the send because both SMS gateways receive it as the identification of the
  // message.
  const std::string chave = Le("CD_NOTIFICACAO");

  // A bad address is recorded with its reason and no gateway is called.
  if (!rejeicao.empty()) {
    Poe("DE_RETORNO", rejeicao);
    if (!Grava()) {
      UltimoResultado = R::Falhou;
      return {};
    }
    UltimoResultado = R::Recusado;
    Informa(canal == TCanal::Aplicativo ? "Documento inválido para envio de notificação!"
                                        : "Número de Telefone inválido para envio de " + nomeCanal + "!");
    return Le("CD_NOTIFICACAO");
  }

  // Falhou stands unless a gateway says otherwise, as when no SMS platform is configured; that row
  // is still saved below.
  R res = R::Falhou;
  switch (canal) {
    case TCanal::SMS:
      if (Plataforma_EnvioSMS == "0") res = EnviaSMS_Zenvia(endereco, texto, chave);
      else if (Plataforma_EnvioSMS == "1") res = EnviaSMS_Comtele(endereco, texto, chave);
      else Informa("Envio de SMS não realizado: nenhuma plataforma de SMS configurada.");
      break;
    case TCanal::WhatsApp: res = EnviaWhatsApp_Zenvia(endereco, texto); break;
    case TCanal::Aplicativo: {
      std::unique_ptr<IAplicativoCidadao> lib = CarregaAplicativoCidadao();
      if (!lib) {
        // Without the library the appended row is discarded, so this attempt leaves no record and
        // returns no code.
        n.Cancel();
        UltimoResultado = R::Falhou;
        Informa(kSemBiblioteca);
        return {};
      }
      try {
        TResponse r = lib->EnviarNotificacaoEspecifica("Saúde", texto, endereco, 0);
        if (r.Success) {
          // ConsultaAplicativo needs this number to ask whether the notification was read; a row
          // without it can't be queried.
          n.FieldByName("DE_PROTOCOLO").SetAsLargeInt(r.Protocolo);
          Retorno("OK");
          res = R::Enviado;
        } else {
          Retorno(r.Mensagem.empty() ? "ENVIO FALHOU" : "ENVIO FALHOU - " + r.Mensagem);
          res = R::Recusado;
        }
      } catch (const Exception& e) {
        // An exception means no answer from the app and gives Falhou, whereas an answer without
        // success gives Recusado. Both keep the row.
        Retorno("ENVIO FALHOU");
        Informa(e.Message());
        res = R::Falhou;
      }
      break;
    }
  }
  // The save comes after the send, and its failure overrides the gateway's outcome: the caller
  // gets Falhou and no code.
  if (!Grava()) {
    UltimoResultado = R::Falhou;
    return {};
  }
  UltimoResultado = res;
  // The outcome the gateway gave, not a success whatever it said.
  if (res == R::Enviado)
    Informa(canal == TCanal::Aplicativo ? "Envio de notificação realizado com sucesso!"
                                        : "Envio de " + nomeCanal + " realizado com sucesso!");
  else if (res == R::Recusado) Informa("Envio de " + nomeCanal + " não realizado: " + Le("DE_RETORNO"));
  return Le("CD_NOTIFICACAO");
}

// The HTTP GET gateway takes its account in the query: the address is never shown
// or logged, and a transport error is reported without it.
TResultadoNotificacao TdmNotifica::EnviaSMS_Zenvia(const std::string& Numero, const std::string& Mensagem,
                                                   const std::string& Notificacao) {
  const TEnderecos e = Enderecos();
  if (e.smsHttp.empty()) {
    Retorno("ENVIO FALHOU");
    Informa("O endereço do gateway de SMS não está configurado no servidor ([Notificacao] SmsHttp).");
    return R::Falhou;
  }
  // Each value goes through Valor so that characters such as '&' or '=' in a password or message
  // can't split the query. The notification code sent as codigosms is the one ConsultaSMS_Zenvia
  // asks about later.
  const std::string url = net::JoinUrl(e.smsHttp, "webservices/http.php") + "?metodo=envio&usuario=" + Valor(Trim(Conta)) +
                          "&senha=" + Valor(Trim(Codigo)) + "&celular=" + Valor(Trim(Numero)) +
                          "&codigosms=" + Valor(Notificacao) + "&mensagem=" + Valor(Mensagem);
  net::HttpResponse r;
  try {
    r = Cliente(e, e.tempoMs).Get(url);
  } catch (const net::EHttpError&) {
    Retorno("ENVIO FALHOU");
    Informa("Impossível realizar envio de SMS!");
    return R::Falhou;
  }
  if (!Ok2xx(r.status)) {
    Retorno("ENVIO FALHOU - HTTP " + std::to_string(r.status));
    return R::Falhou;
  }
  // The gateway answers in plain text: "ok" with any case or outer blanks is a success, and any
  // other 2xx body is a refusal whose text is kept as the reason.
  if (Utf8Upper(Trim(r.body)) == "OK") {
    Retorno(r.body);
    return R::Enviado;
  }
  Poe("DE_RETORNO", Limita(r.body, 50));
  return R::Recusado;
}

TResultadoNotificacao TdmNotifica::EnviaSMS_Comtele(const std::string& Numero, const std::string& Mensagem,
                                                    const std::string& Notificacao) {
  const TEnderecos e = Enderecos();
  net::HttpClient c = Cliente(e, e.tempoMs);
  c.Headers = {{"auth-key", Chave_Comtele}};
  ojson corpo;
  corpo["Sender"] = Notificacao;
  corpo["Receivers"] = Trim(Numero);
  corpo["Content"] = RemoveAcentos(Mensagem);
  net::HttpResponse r;
  try {
    // Throwing here sends a missing address down the same path as a transport error.
    if (e.smsJson.empty()) throw net::EHttpError("sem endereço");
    r = c.Send("POST", net::JoinUrl(e.smsJson, "send"), corpo.dump(), "application/json");
  } catch (const net::EHttpError&) {
    Informa("Impossível realizar envio de SMS!");
    return R::Falhou;
  }
  json j = json::parse(r.body, nullptr, false);
  // An HTTP error or a body that isn't JSON is a failure of the gateway; a readable answer that
  // denies success is a refusal.
  if (j.is_discarded() || !Ok2xx(r.status)) {
    Poe("DE_RETORNO", "ENVIO FALHOU");
    return R::Falhou;
  }
  if (!Sucesso(j)) {
    Poe("DE_RETORNO", "ENVIO FALHOU");
    return R::Recusado;
  }
  Retorno("OK");
  // Sucesso has already shown that j is an object. The identifier saved here is what
  // ConsultaSMS_Comtele searches by.
  if (j.contains("Object") && j["Object"].is_object() && j["Object"].contains("requestUniqueId"))
    Poe("ID_RETORNO", Limita(TextoNotificacao(j["Object"]["requestUniqueId"]), 100));
  return R::Enviado;
}

TResultadoNotificacao TdmNotifica::EnviaWhatsApp_Zenvia(const std::string& Numero, const std::string& Mensagem) {
  const TEnderecos e = Enderecos();
  net::HttpClient c = Cliente(e, e.tempoMs);
  c.Headers = {{"X-API-Token", Token}};
  ojson corpo;
  corpo["from"] = Palavra;
  corpo["to"] = NumeroWhatsApp(Numero);
  corpo["contents"] = ojson::array({ojson{{"type", "text"}, {"text", RemoveAcentosEspeciais(Mensagem)}}});
  net::HttpResponse r;
  try {
    if (e.whats.empty()) throw net::EHttpError("sem endereço");
    r = c.Send("POST", net::JoinUrl(e.whats, "channels/whatsapp/messages"), corpo.dump(), "application/json");
  } catch (const net::EHttpError&) {
    Informa("Impossível realizar envio de WHATSAPP!");
    return R::Falhou;
  }
  json j = json::parse(r.body, nullptr, false);
  // Only 200 counts as sent. The identifier is optional: a body that can't be read does not undo
  // the success.
  if (r.status == 200) {
    Retorno("OK");
    if (!j.is_discarded() && j.is_object() && j.contains("id")) Poe("ID_RETORNO", Limita(TextoNotificacao(j["id"]), 100));
    return R::Enviado;
  }
  std::string m;
  if (!j.is_discarded() && j.is_object() && j.contains("message")) m = TextoNotificacao(j["message"]);
  // The fixed opening takes 21 of the 50 bytes, so a message of up to 28 fits with its closing
  // bracket and a longer one is cut.
  Poe("DE_RETORNO", Limita("ENVIO FALHOU - ERRO (" + m + ")", 50));
  // A 400 with a JSON body is Recusado, as the gateway understood and declined; a 503, or any body
  // that isn't JSON, is Falhou.
  return r.status >= 500 || j.is_discarded() ? R::Falhou : R::Recusado;
}

// ---- status queries

bool TdmNotifica::AbreParaConsulta(const std::string& Codigo) {
  // On true the row is in edit, and the caller must save or cancel it. On false there is nothing
  // to undo and UltimoResultado stays Nenhum.
  UltimoResultado = R::Nenhum;
  CarregaParametrosEnvio();
  const std::string k = SomenteNumeros(Codigo);
  // Eighteen digits always fit in a signed 64-bit integer, whose maximum has nineteen, so stoll
  // can't overflow.
  if (k.empty() || k.size() > 18) return false;
  TClientDataSet& n = Linha();
  n.Close();
  n.SetCommandText(TNotificacao.Get_SQL(2));
  n.Params.ParamByName("CD_NOTIFICACAO").SetAsLargeInt(std::stoll(k));
  n.Open();
  if (n.IsEmpty()) return false;
  n.Edit();
  return true;
}

// After a query, Enviado means that the answer was recorded, not that the message was delivered;
// the delivery status is in DE_RETORNO.
void TdmNotifica::SalvaConsulta() { UltimoResultado = Grava() ? R::Enviado : R::Falhou; }

void TdmNotifica::ConsultaSMS(const std::string& Codigo) {
  if (!AbreParaConsulta(Codigo)) return;
  if (Plataforma_EnvioSMS == "0") ConsultaSMS_Zenvia(Codigo);
  else if (Plataforma_EnvioSMS == "1") ConsultaSMS_Comtele(Codigo);
  else Linha().Cancel();
}

void TdmNotifica::ConsultaSMS_Zenvia(const std::string& CodigoSMS) {
  const TEnderecos e = Enderecos();
  net::HttpResponse r;
  bool ok = !e.smsHttp.empty();
  if (ok) {
    // Codigo is the account's password held by the module; the notification's own code is the
    // parameter CodigoSMS.
    const std::string url = net::JoinUrl(e.smsHttp, "webservices/http.php") +
                            "?metodo=consulta&usuario=" + Valor(Trim(Conta)) + "&senha=" + Valor(Trim(Codigo)) +
                            "&codigosms=" + Valor(Trim(CodigoSMS));
    try {
      r = Cliente(e, e.tempoMs).Get(url);
      ok = Ok2xx(r.status);
    } catch (const net::EHttpError&) {
      ok = false;
    }
  }
  if (!ok) {
    // The status stays what it was: the message may well have gone.
    Linha().Cancel();
    UltimoResultado = R::Falhou;
    Informa("Impossível realizar consulta do envio do SMS!");
    return;
  }
  Retorno(r.body);
  SalvaConsulta();
  if (UltimoResultado == R::Enviado) Informa(Utf8Upper(Trim(r.body)));
}

// The notification code is not used: the gateway finds the message by the identifier saved in
// ID_RETORNO and by the day it was sent.
void TdmNotifica::ConsultaSMS_Comtele(const std::string&) {
  const TEnderecos e = Enderecos();
  net::HttpClient c = Cliente(e, e.tempoMs);
  c.Headers = {{"auth-key", Chave_Comtele}};
  const std::string d = DataIso(Linha().FieldByName("DT_ENVIO").AsDateTime());
  net::HttpResponse r;
  json j;
  bool ok = !e.smsJson.empty();
  if (ok) {
    try {
      r = c.Get(net::JoinUrl(e.smsJson, "detailedreporting") + "?StartDate=" + Valor(d) + "&EndDate=" + Valor(d) +
                "&RequestUniqueId=" + Valor(Le("ID_RETORNO")));
      j = json::parse(r.body, nullptr, false);
      ok = !j.is_discarded() && Ok2xx(r.status);
    } catch (const net::EHttpError&) {
      ok = false;
    }
  }
  if (!ok) {
    // No usable answer leaves the stored status as it was.
    Linha().Cancel();
    UltimoResultado = R::Falhou;
    Informa("Impossível realizar consulta do envio do SMS!");
    return;
  }
  const bool sucesso = Sucesso(j);
  if (sucesso) Retorno("OK");
  else Poe("DE_RETORNO", "ENVIO FALHOU");
  SalvaConsulta();
  // Past this point the row is saved, and what remains only informs the user.
  if (UltimoResultado != R::Enviado) return;
  if (!sucesso && r.body.find("SystemMessage") != std::string::npos) {
    std::string m;
    // In this report Object is a list, unlike the single object in the answer to a send. Each
    // level is checked because indexing a constant or missing element would not be valid.
    if (j.contains("Object") && j["Object"].is_array() && !j["Object"].empty() && j["Object"][0].is_object() &&
        j["Object"][0].contains("SystemMessage"))
      m = TextoNotificacao(j["Object"][0]["SystemMessage"]);
    Informa(Utf8Upper(Trim(m)));
  } else if (sucesso) {
    Informa("Mensagem enviada com sucesso!");
  }
}

void TdmNotifica::ConsultaWhatsApp(const std::string& Codigo) {
  if (!AbreParaConsulta(Codigo)) return;
  if (Plataforma_EnvioWhats != "0") {
    // Leaves the edit without changes, so UltimoResultado stays Nenhum.
    Linha().Cancel();
    return;
  }
  ConsultaWhatsApp_Zenvia(Codigo);
}

void TdmNotifica::ConsultaWhatsApp_Zenvia(const std::string& CodigoSMS) {
  const TEnderecos e = Enderecos();
  net::HttpClient c = Cliente(e, e.tempoMs);
  c.Headers = {{"X-API-Token", Token}};
  const std::string d = DateToStr(Linha().FieldByName("DT_ENVIO").AsDateTime());
  net::HttpResponse r;
  bool ok = !e.whats.empty();
  if (ok) {
    try {
      r = c.Get(net::JoinUrl(e.whats, "reports/flow/entries") + "?startDate=" + Valor(d) + "&endDate=" + Valor(d) +
                "&flowId=" + Valor(Trim(CodigoSMS)));
    } catch (const net::EHttpError&) {
      ok = false;
    }
  }
  // A 200 carries the entries of the send: one the gateway reports as failed is a
  // failure; an answer that is no list of entries is no answer at all.
  const TEstadoWhats estado = ok && r.status == 200 ? EstadoWhats(r.body) : TEstadoWhats::Falhou;
  // An unreadable 200 joins the transport errors, so the row is cancelled and keeps its status.
  if (ok && r.status == 200 && estado == TEstadoWhats::Ilegivel) ok = false;
  if (ok) {
    // Any HTTP answer other than 200 also ends in the second branch and is saved as a failed send.
    if (r.status == 200 && estado == TEstadoWhats::Ok) Retorno("OK");
    else Poe("DE_RETORNO", "ENVIO FALHOU");
    SalvaConsulta();
    ok = UltimoResultado == R::Enviado;
  } else {
    Linha().Cancel();
    UltimoResultado = R::Falhou;
  }
  if (!ok) Informa("Impossível realizar consulta do envio do WHATSAPP!");
}

void TdmNotifica::ConsultaAplicativo(const std::string& Codigo) {
  if (!AbreParaConsulta(Codigo)) return;
  TClientDataSet& n = Linha();
  // Without a protocol number the app has nothing to look up, so the query ends quietly with
  // Nenhum.
  if (Trim(Le("DE_PROTOCOLO")).empty()) {
    n.Cancel();
    return;
  }
  std::unique_ptr<IAplicativoCidadao> lib = CarregaAplicativoCidadao();
  if (!lib) {
    n.Cancel();
    UltimoResultado = R::Falhou;
    Mensagem(kSemBiblioteca, 2);
    return;
  }
  TResponse r;
  std::string falha;
  try {
    r = lib->ConsultarProtocolo(n.FieldByName("DE_PROTOCOLO").AsLargeInt());
    // An unsuccessful answer and an exception both end up as text in falha, so one branch below
    // handles them.
    if (!r.Success) falha = r.Mensagem.empty() ? "o aplicativo não respondeu com sucesso." : r.Mensagem;
  } catch (const Exception& e) {
    falha = e.Message();
  }
  if (!falha.empty()) {
    // A failed query tells nothing about the reading: the status stays.
    n.Cancel();
    UltimoResultado = R::Falhou;
    Informa("Não foi possível consultar a notificação no aplicativo: " + falha);
    return;
  }
  // Anything but exactly "S", an empty text included, counts as not yet read.
  Retorno(r.Lida == "S" ? "LIDA" : "AGUARDANDO LEITURA");
  SalvaConsulta();
}

// ---- requirements

bool TdmNotifica::RequisitosSMS() {
  CarregaParametrosEnvio();
  if (Plataforma_EnvioSMS == "0" || Plataforma_EnvioSMS == "1") {
    // Platform "0" signs in with a password and "1" with an authentication key, so only the
    // credential of the chosen one is required.
    const std::string& necessario = Plataforma_EnvioSMS == "0" ? Codigo : Chave_Comtele;
    if (Trim(necessario).empty()) {
      Mensagem("O envio de SMS requer um plano de operadora!", 2);
      return false;
    }
    return true;
  }
  Mensagem("O envio de SMS requer uma plataforma !", 2);
  return false;
}

bool TdmNotifica::RequisitosWhatsApp() {
  CarregaParametrosEnvio();
  if (Plataforma_EnvioWhats != "0") {
    Mensagem("O envio de WhatsApp requer uma plataforma !", 2);
    return false;
  }
  // Both checks run before returning, so a user who lacks the keyword and the token is told of
  // both at once.
  bool ok = true;
  if (Trim(Palavra).empty()) {
    Mensagem("O envio para WhatsApp requer uma palavra chave gerada no Zenvia!", 2);
    ok = false;
  }
  if (Trim(Token).empty()) {
    Mensagem("O envio para WhatsApp requer um token chave gerada no Zenvia!", 2);
    ok = false;
  }
  return ok;
}

}  // namespace vel
