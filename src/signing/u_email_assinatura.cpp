/*
 * Mails the signed documents of one encounter sheet to the patient, using the sender's own e-mail
 * settings. LeParametrosEmail reads these settings from the user's preferences;
 * EnviaDocumentosAssinados takes them with the sheet's data, checks that the sheet is signed,
 * fills in the message, attaches the chosen documents and sends. After a successful sending it
 * marks the sheet as mailed. Queries go through Linhas, which uses the session's shared datasets
 * and returns copies, so one query can follow another freely.
 */
#include "signing/u_email_assinatura.h"

#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_log_servidor.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "messaging/u_credenciais.h"
#include "platform/core/settings.h"
#include "platform/net/smtp_client.h"

namespace vel {

const char* const kSecaoEmail = "EMAIL";
const char* const kMensagemEmailPadrao = "Documentos referentes ao atendimento realizado dia [DATA] em [UNIDADE]";

// The preferences stay loaded while the fields are read and must be closed on both ways out, hence
// the catch that closes them and rethrows.
TParametrosEmail LeParametrosEmail(int Usuario) {
  Tdm& d = dm();
  TParametrosEmail p;
  d.CarregaPreferencias(Usuario, kSecaoEmail);
  try {
    p.Nome = Trim(d.GetPreferencia("Nome", ""));
    p.Email = Trim(d.GetPreferencia("Email", ""));
    // Unlike the address, server and port, the password is not trimmed here, since blanks can
    // belong to it.
    p.Senha = LeCredencial(d.GetPreferencia("Senha", ""), kSecaoEmail, "Senha");
    p.Servidor = Trim(d.GetPreferencia("Servidor", ""));
    p.Porta = Trim(d.GetPreferencia("Porta", ""));
    p.Assunto = d.GetPreferencia("Assunto", "");
    p.Mensagem = d.GetPreferencia("Mensagem", kMensagemEmailPadrao);
    // Without saved preferences only the sheet itself is attached. Case does not matter, so "true"
    // counts as ticked, while any other text, such as "1" or "S", counts as not ticked.
    p.FA = UpperCase(d.GetPreferencia("Anexa_FA", "TRUE")) == "TRUE";
    p.Receitas = UpperCase(d.GetPreferencia("Anexa_Receita", "FALSE")) == "TRUE";
    p.Guias = UpperCase(d.GetPreferencia("Anexa_Guia", "FALSE")) == "TRUE";
    p.Atestados = UpperCase(d.GetPreferencia("Anexa_Atestado", "FALSE")) == "TRUE";
  } catch (...) {
    d.FechaPreferencias();
    throw;
  }
  d.FechaPreferencias();
  return p;
}

// Values are trimmed before they go in: "Atendimento em [UNIDADE]" with the unit " Centro " gives
// "Atendimento em Centro". A tag whose value is empty simply disappears from the text.
std::string SubstituiTagsEmail(const std::string& Mensagem, const TFichaEmail& f, const std::string& NomeUnidade) {
  std::string m = ReplaceAll(Mensagem, "[DATA]", Trim(f.Data));
  m = ReplaceAll(m, "[PACIENTE]", Trim(f.Paciente));
  m = ReplaceAll(m, "[UNIDADE]", Trim(NomeUnidade));
  m = ReplaceAll(m, "[PROFISSIONAL]", Trim(f.Profissional));
  return ReplaceAll(m, "[ESPECIALIDADE]", Trim(f.Especialidade));
}

namespace {

// Rows of a query on the session's main connection, each row's columns as text
// (the PDF bytes as they are).
std::vector<std::vector<std::string>> Linhas(const std::string& sql, const TFichaEmail& f,
                                             const std::vector<std::string>& colunas) {
  // The SQL must contain both :CD_UNIDADE and :NFICHA, as both are set for every query. Columns
  // come back in the order of colunas, which is how callers index them; no rows gives an empty
  // vector.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(f.Unidade);
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(f.NFicha);
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  d.cdsGet_Data.Close();
  std::vector<std::vector<std::string>> r;
  for (TClientDataSet& v = d.cdsGet_Values; !v.Eof(); v.Next()) {
    std::vector<std::string> l;
    for (const std::string& c : colunas) l.push_back(v.FieldByName(c).AsString());
    r.push_back(std::move(l));
  }
  d.cdsGet_Values.Close();
  return r;
}

// Takes the bytes by value so that callers can move a large PDF in without copying it.
net::EmailAnexo Pdf(const std::string& nome, std::string bytes) {
  return {.Nome = nome, .Conteudo = std::move(bytes), .Tipo = "application/pdf", .Descricao = "Arquivo Anexo: " + nome};
}

}  // namespace

std::string EnviaDocumentosAssinados(const TFichaEmail& f, const TParametrosEmail& p, const std::string& NomeUnidade,
                                     std::string& Aviso) {
  // An empty return means the mail was sent; any text is the reason it was not. Aviso is filled
  // only when the mail went out but the sheet could not be marked, so callers must look at both.
  Aviso.clear();
  const std::string u = std::to_string(f.Unidade);
  // The sheet's stored PDF must carry its signature protocol.
  const auto ficha = Linhas(
      "SELECT PDF_ARQUIVO FROM FICHAATENDIMENTO_PDF WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA AND "
      "CD_PROTOCOLO IS NOT NULL",
      f, {"PDF_ARQUIVO"});
  // Required even when p.FA is off: without a signed sheet none of its other documents are mailed.
  // The emptiness test must come first, as ficha[0] does not exist without rows.
  if (ficha.empty() || ficha[0][0].empty())
    return "A ficha de atendimento ainda não foi assinada! Assine os documentos antes de enviá-los por email.";
  net::Email m;
  m.RemetenteNome = p.Nome;
  m.RemetenteEmail = p.Email;
  m.Destinatario = Trim(f.EmailPaciente);
  m.Assunto = p.Assunto;
  m.Corpo = SubstituiTagsEmail(p.Mensagem, f, NomeUnidade);
  // Both addresses are checked before the remaining PDFs are loaded, so a bad address costs no
  // further queries.
  if (!net::EnderecoEmailValido(m.RemetenteEmail)) return "Informe um email válido do remetente nos parâmetros de envio!";
  if (!net::EnderecoEmailValido(m.Destinatario)) return "O email do paciente é inválido: " + m.Destinatario;
  // Unit 3 and sheet 120 give "FICHA_3-120_cert.pdf".
  if (p.FA) m.Anexos.push_back(Pdf("FICHA_" + u + "-" + std::to_string(f.NFicha) + "_cert.pdf", ficha[0][0]));
  // A count of zero saves the query. Only documents with a protocol are selected, so of two
  // prescriptions with one signed, one is attached. The same holds for guides and certificates
  // below.
  if (p.Receitas && f.QtdReceitas > 0)
    for (auto& l : Linhas("SELECT R.ANO_RECEITA, R.CD_RECEITA, P.PDF_ARQUIVO FROM RECEITA R JOIN RECEITA_PDF P ON "
                          "P.CD_UNIDADE = R.CD_UNIDADE AND P.ANO_RECEITA = R.ANO_RECEITA AND P.CD_RECEITA = R.CD_RECEITA "
                          "WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA AND P.CD_PROTOCOLO IS NOT NULL "
                          "ORDER BY R.ANO_RECEITA, R.CD_RECEITA",
                          f, {"ANO_RECEITA", "CD_RECEITA", "PDF_ARQUIVO"}))
      m.Anexos.push_back(Pdf("RECEITA_" + u + "-" + l[0] + "-" + l[1] + "_cert.pdf", std::move(l[2])));
  if (p.Guias && f.QtdGuias > 0)
    for (auto& l : Linhas("SELECT E.ID_GUIA_ENCA, P.PDF_ARQUIVO FROM ENCAMINHAMENTO E JOIN ENCAMINHAMENTO_PDF P ON "
                          "P.ID_GUIA_ENCA = E.ID_GUIA_ENCA AND P.CD_UNIDADE = E.CD_UNIDADE WHERE E.CD_UNIDADE = "
                          ":CD_UNIDADE AND E.NFICHA = :NFICHA AND P.CD_PROTOCOLO IS NOT NULL ORDER BY E.ID_GUIA_ENCA",
                          f, {"ID_GUIA_ENCA", "PDF_ARQUIVO"}))
      m.Anexos.push_back(Pdf("ENCAMINHA_" + u + "-" + l[0] + "_cert.pdf", std::move(l[1])));
  if (p.Atestados && f.QtdAtestados > 0)
    for (auto& l : Linhas("SELECT CD_ATESTADO, PDF_ARQUIVO FROM ATESTADO_PDF WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = "
                          ":NFICHA AND CD_PROTOCOLO IS NOT NULL ORDER BY CD_ATESTADO",
                          f, {"CD_ATESTADO", "PDF_ARQUIVO"}))
      m.Anexos.push_back(Pdf("ATESTADO_" + u + "-" + std::to_string(f.NFicha) + "-" + l[0] + "_cert.pdf", std::move(l[1])));

  const Settings& s = Settings::Process();
  // Server, port and login come from the user's settings; the CA file and the time limits come
  // from the process settings, with 60 seconds in total and 15 to connect as defaults. The named
  // initializers must keep the declaration order of the struct.
  net::ContaSmtp conta{.Servidor = p.Servidor,
                       .Porta = StrToIntSeguro(p.Porta),
                       .Usuario = p.Email,
                       .Senha = p.Senha,
                       .CaFile = s.Get("Email", "ArquivoCA"),
                       .TimeoutSeconds = s.GetInt("Email", "TempoTotal", 60),
                       .ConnectTimeoutSeconds = s.GetInt("Email", "TempoConexao", 15)};
  try {
    net::EnviaEmail(conta, m);
  } catch (const net::ESmtpError& e) {
    // Returns before the update below, so a sheet whose mail failed is not marked as sent.
    LogServidor("Email da ficha " + std::to_string(f.NFicha) + ": " + e.Message());
    return e.Message();
  }
  // The mail is already out here, so a failed update becomes a warning and not an error; returning
  // an error would suggest that it should be sent again.
  try {
    TParams ps;
    ps.CreateParam("CD_UNIDADE").SetAsInteger(f.Unidade);
    ps.CreateParam("NFICHA").SetAsInteger(f.NFicha);
    ExecutaSQLComErro("UPDATE FICHAATENDIMENTO SET FLG_EMAIL = 'S' WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA", ps);
  } catch (const std::exception& e) {
    Aviso = std::string("O email foi enviado, mas a ficha não pôde ser marcada como enviada!\r") + e.what();
  }
  return {};
}

}  // namespace vel
