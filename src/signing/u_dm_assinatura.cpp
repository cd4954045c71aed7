/*
 * Signs the PDFs stored for an encounter sheet and records a protocol for each one signed. A run
 * begins with Prepara, which checks the user's certificate and keeps it in certificado_.
 * AssinaFicha then collects the sheet and its related documents and passes them one by one to
 * Assina, which generates a missing PDF, signs a working copy and saves the result with its
 * protocol. Termina ends the run; Prepara and the destructor call it too. The lookups share
 * cdsGet_Data and cdsGet_Values of dm(), so the rows of one must be used up before the next
 * starts.
 */
#include "signing/u_dm_assinatura.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/u_classe_base.h"
#include "data/u_funcoes_data.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/utf8.h"
#include "documents/certificates/u_dm_atestado.h"
#include "documents/guides/u_dm_solicitacoes_guias.h"
#include "documents/u_dm_receita.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_atestado_pdf.h"
#include "model/u_classe_documento_protocolo.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_usuario_certificado.h"
#include "platform/core/datetime.h"
#include "platform/crypto/certificado.h"
#include "platform/db/triplet.h"
#include "platform/pdf/assinatura_pdf.h"
#include "platform/text/format.h"
#include "platform/ui/session.h"
#include "reports/framework/u_classe_encaminhamento_pdf.h"
#include "reports/framework/u_classe_fichaatendimento_pdf.h"
#include "reports/framework/u_classe_receita_pdf.h"

namespace vel {

TdmAssinatura& dmAssinatura() { return SessionInstance<TdmAssinatura>(); }

namespace {

namespace fs = std::filesystem;

// Two digits per byte with leading zeros kept, so 8 bytes give 16 characters: 0xAF becomes "AF"
// and 0x0A becomes "0A". The loop variable is unsigned because a negative char would index outside
// the digit table.
std::string Hex(const std::string& bytes) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : bytes) {
    r += k[c >> 4];
    r += k[c & 15];
  }
  return r;
}

// Binary mode matters: a translated line ending would shift the bytes that the PDF signature
// covers.
std::string Le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TdmAssinatura::TdmAssinatura(TComponent* owner) : TDataModule(owner, "dmAssinatura") {
  LinkTriplet(sqlProt, dspProt, &cdsProt, dm().Conexao, poPropagateChanges | poAllowCommandText | poQuoteIdentifiers,
              upWhereKeyOnly);
  // Names the table that the provider writes to when the changes of cdsProt are applied.
  dspProt.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& t) { t = "DOCUMENTO_PROTOCOLO"; };
  dspProt.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    TDocumento_protocolo.SetProviderFlags(delta);
  };
  dspProt.AfterUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
    dm().Log(uMM().US_LOGIN, "DOCUMENTO_PROTOCOLO", delta, kind);
  };
  cdsProt.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TDocumento_protocolo.SetFieldsProperties(ds);
  };
  // Wires one triplet per PDF table in the same way as the protocol's. The handlers keep the
  // tabela pointer and a reference to classe, so pass string literals and objects that outlive
  // this module.
  auto liga = [](TSQLQuery& sql, TDataSetProvider& dsp, TClientDataSet& cds, const char* tabela,
                 const TClasse_Base& classe) {
    LinkTriplet(sql, dsp, &cds, dm().Conexao, poPropagateChanges | poAllowCommandText | poQuoteIdentifiers, upWhereKeyOnly);
    dsp.OnGetTableName = [tabela](TDataSetProvider&, TClientDataSet&, std::string& t) { t = tabela; };
    dsp.BeforeUpdateRecord = [&classe](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      classe.SetProviderFlags(delta);
    };
    dsp.AfterUpdateRecord = [tabela](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind) {
      dm().Log(uMM().US_LOGIN, tabela, delta, kind);
    };
    cds.BeforeOpen = [](TDataSet& ds) { TClasse_Base::AddFields(ds); };
  };
  liga(sqlFicPdf, dspFicPdf, cdsFicPdf, "FICHAATENDIMENTO_PDF", TFichaatendimento_pdf);
  liga(sqlRecPdf, dspRecPdf, cdsRecPdf, "RECEITA_PDF", TReceita_pdf);
  liga(sqlEncPdf, dspEncPdf, cdsEncPdf, "ENCAMINHAMENTO_PDF", TEncaminhamento_pdf);
  liga(sqlAtePdf, dspAtePdf, cdsAtePdf, "ATESTADO_PDF", TAtestado_pdf);
  // Default generator for the sheet. When the print screen is not registered it returns an empty
  // name, which Assina reports as a PDF that could not be generated.
  GeraPdfFicha = [](int NFicha) -> std::string {
    if (!TelaRegistrada("dmiFichaPreenchida")) return {};
    TPedidoTela p{"", "dmiFichaPreenchida", 1};
    return AbreTela(p.Com("FICHA", Variant(std::to_string(NFicha)))).Valor("ARQUIVO").AsString();
  };
}

TdmAssinatura::~TdmAssinatura() { Termina(); }

std::string TdmAssinatura::ProtocoloAleatorio() { return Hex(crypto::BytesAleatorios(8)); }

// Draws a code and counts the protocols that already bear it; a TOTAL of 0 means it is free. After
// 20 taken codes it throws, and Assina turns that into an error entry for the document. It reopens
// cdsGet_Values, so a caller must not be walking through that dataset.
std::string TdmAssinatura::NovoProtocolo() {
  Tdm& d = dm();
  for (int tentativa = 0; tentativa < 20; ++tentativa) {
    // A SorteiaProtocolo set from outside replaces the random draw, but its codes go through the
    // same check for duplicates.
    const std::string codigo = SorteiaProtocolo ? SorteiaProtocolo() : ProtocoloAleatorio();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(TDocumento_protocolo.Get_SQL(3));
    d.cdsGet_Data.Params.ParamByName("CD_PROTOCOLO").SetAsString(codigo);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    d.cdsGet_Data.Close();
    const bool livre = d.cdsGet_Values.FieldByName("TOTAL").AsInteger() == 0;
    d.cdsGet_Values.Close();
    if (livre) return codigo;
  }
  throw Exception("Não foi possível sortear um protocolo de assinatura!");
}

TdmAssinatura::TPreparo TdmAssinatura::Prepara(int Usuario, const std::string& Senha) {
  // The previous run ends first, so a failed attempt leaves no earlier certificate in place and
  // Pronto() is false.
  Termina();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TUsuario_certificado.Get_SQL(4));
  d.cdsGet_Data.Params.ParamByName("CD_USUARIO").SetAsInteger(Usuario);
  d.cdsGet_Data.Params.ParamByName("AGORA").SetAsDateTime(Now());
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  d.cdsGet_Data.Close();
  TClientDataSet& c = d.cdsGet_Values;
  // A row without file content counts as no certificate. The fields are copied into strings here
  // because the shared dataset is closed before the certificate is loaded.
  const bool achou = !c.IsEmpty() && !c.FieldByName("CR_ARQUIVO").AsString().empty();
  const std::string id = achou ? Trim(c.FieldByName("CR_ID").AsString()) : std::string();
  const std::string pfx = achou ? c.FieldByName("CR_ARQUIVO").AsString() : std::string();
  c.Close();
  if (!achou)
    return {TEstado::SemCertificado, "Nenhum certificado digital válido foi encontrado para o usuário! Nada foi assinado."};
  try {
    auto cert = std::make_unique<crypto::TCertificadoDigital>(crypto::TCertificadoDigital::Carrega(pfx, Senha));
    // The query has already filtered by the registered validity; this second test uses the expiry
    // date read from the certificate itself.
    if (Now() > cert->Validade) return {TEstado::Vencido, "O certificado digital de " + cert->NomeRazao + " está vencido."};
    // The file must be the one registered: its thumbprint has to equal the trimmed CR_ID exactly,
    // otherwise the run does not become ready.
    if (cert->Thumbprint != id)
      return {TEstado::Invalido,
              "O certificado digital gravado para o usuário não confere com o seu cadastro! Nada foi "
              "assinado."};
    // Reached after every check has passed, so a certificate held in certificado_ has been read,
    // was in force and matched its registration.
    certificado_ = std::move(cert);
    return {TEstado::Pronto, {}};
  } catch (const crypto::ESenhaCertificado&) {
    // A wrong password has its own state, so a caller can tell it from a damaged file or another
    // loading failure, which end as Invalido below.
    return {TEstado::SenhaInvalida, "Senha inválida para o certificado!"};
  } catch (const std::exception& e) {
    return {TEstado::Invalido, std::string("Houve um erro ao carregar o certificado!\r\rRetorno: ") + e.what()};
  }
}

void TdmAssinatura::Termina() {
  certificado_.reset();
  if (!pasta_.empty()) {
    std::error_code ec;
    // The error_code overload keeps a failed deletion from throwing, which matters because the
    // destructor runs this too. Clearing pasta_ makes the next Pasta() create a new folder.
    fs::remove_all(pasta_, ec);
    pasta_.clear();
  }
}

// A folder of the run only: the user's and random in its name, closed to others.
std::string TdmAssinatura::Pasta() {
  // Created on first use and kept until Termina, so a run in which no document reaches the signing
  // step creates no folder.
  if (pasta_.empty()) {
    const fs::path p = fs::temp_directory_path() /
                       ("velantrio-assinatura-" + Trim(uMM().US_CODIGO) + "-" + Hex(crypto::BytesAleatorios(8)));
    fs::create_directories(p);
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
    pasta_ = p.string();
  }
  return pasta_;
}

// Builds the whole list of documents before signing the first. The order is needed: the loops
// below read cdsGet_Values, which NovoProtocolo reopens during signing. The count covers documents
// signed in this call, so a sheet with two prescriptions, one of them signed earlier, gives 2.
// FichaAssinada likewise stays false when the sheet already had a protocol.
int TdmAssinatura::AssinaFicha(int Unidade, int NFicha, const std::string& Paciente, std::vector<std::string>& Erros,
                               bool* FichaAssinada) {
  if (FichaAssinada) *FichaAssinada = false;
  // Without a prepared certificate the result is 0 and Erros gets no entry; Pronto() tells this
  // case from a sheet with nothing left to sign.
  if (!certificado_) return 0;
  Tdm& d = dm();
  std::vector<TDocumento> docs;
  const std::string f = std::to_string(NFicha);
  // The sheet must stay at index 0, because the signing loop sets FichaAssinada by that position.
  // The generator in the last field runs later, and only if Assina finds no stored PDF.
  docs.push_back({&cdsFicPdf,
                  "FICHAATENDIMENTO_PDF",
                  "Ficha: " + f,
                  TFichaatendimento_pdf.Get_SQL(2),
                  f,
                  {{"CD_UNIDADE", Variant(Unidade)}, {"NFICHA", Variant(NFicha)}},
                  [this, NFicha] { return GeraPdfFicha ? GeraPdfFicha(NFicha) : std::string(); }});
  // Leaves the rows open in cdsGet_Values; each block below reads them and closes the dataset
  // before the next query.
  auto lista = [&](const std::string& sql) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetAsInteger(NFicha);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    d.cdsGet_Data.Close();
  };
  lista(
      "SELECT ANO_RECEITA, CD_RECEITA FROM RECEITA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA ORDER BY "
      "ANO_RECEITA, CD_RECEITA");
  for (TClientDataSet& r = d.cdsGet_Values; !r.Eof(); r.Next()) {
    const std::string ano = r.FieldByName("ANO_RECEITA").AsString(), rec = r.FieldByName("CD_RECEITA").AsString();
    // The generator captures copies of the year and number, since it runs after the loop has moved
    // on. Prescription 45 of 2024 is asked for as "2024-45".
    docs.push_back(
        {&cdsRecPdf,
         "RECEITA_PDF",
         "Receita: " + rec,
         TReceita_pdf.Get_SQL(2),
         ano + "-" + rec,
         {{"CD_UNIDADE", Variant(Unidade)}, {"ANO_RECEITA", Variant(StrToInt(ano))}, {"CD_RECEITA", Variant(StrToInt(rec))}},
         [ano, rec] { return dmiReceita().GerarPDF(ano + "-" + rec); }});
  }
  d.cdsGet_Values.Close();
  lista(TEncaminhamento.Get_SQL(6));
  for (TClientDataSet& r = d.cdsGet_Values; !r.Eof(); r.Next()) {
    const int g = r.FieldByName("ID_GUIA_ENCA").AsInteger();
    docs.push_back({&cdsEncPdf,
                    "ENCAMINHAMENTO_PDF",
                    "Guia: " + std::to_string(g),
                    TEncaminhamento_pdf.Get_SQL(2),
                    std::to_string(g),
                    {{"CD_UNIDADE", Variant(Unidade)}, {"ID_GUIA_ENCA", Variant(g)}},
                    [g] {
                      // The session's guide module is shared, so its guide number is set right
                      // before each generation and not while the list is built.
                      TdmiSolicitacoesGuias& m = dmiSolicitacoesGuias();
                      m.Guia = g;
                      std::string arquivo;
                      return m.GerarPDF(arquivo) ? arquivo : std::string();
                    }});
  }
  d.cdsGet_Values.Close();
  lista(
      "SELECT CD_ATESTADO FROM FICHAATENDIMENTO_ATESTADO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA ORDER BY "
      "CD_ATESTADO");
  for (TClientDataSet& r = d.cdsGet_Values; !r.Eof(); r.Next()) {
    const std::string a = r.FieldByName("CD_ATESTADO").AsString();
    docs.push_back({&cdsAtePdf,
                    "ATESTADO_PDF",
                    "Atestado: " + a,
                    TAtestado_pdf.Get_SQL(2),
                    f + "-" + a,
                    {{"CD_UNIDADE", Variant(Unidade)}, {"NFICHA", Variant(NFicha)}, {"CD_ATESTADO", Variant(StrToInt(a))}},
                    [f, a] {
                      TdmiAtestado& m = dmiAtestado();
                      m.Ficha = f;
                      m.Atestado = a;
                      return m.GerarPDF();
                    }});
  }
  d.cdsGet_Values.Close();
  int assinados = 0;
  for (size_t i = 0; i < docs.size(); ++i)
    if (Assina(docs[i], Paciente, Erros)) {
      ++assinados;
      if (i == 0 && FichaAssinada) *FichaAssinada = true;  // the sheet comes first
    }
  return assinados;
}

// Returns true only when the document was signed and saved now. False has two meanings: already
// signed, which adds nothing to Erros, or failed, which adds three entries (label, text and a
// dashed rule). Exceptions are caught here, so one failing document does not stop those after it.
bool TdmAssinatura::Assina(const TDocumento& doc, const std::string& Paciente, std::vector<std::string>& Erros) {
  const std::string rotulo = doc.Rotulo + " - " + Paciente;
  auto erro = [&](const std::string& texto) {
    Erros.push_back(rotulo);
    Erros.push_back(texto);
    Erros.push_back(std::string(116, '-'));
    return false;
  };
  TClientDataSet& cdsPdf = *doc.Pdf;
  // Closes the dataset first, because documents of the same table share one dataset and it may
  // still be open from the one before.
  auto carrega = [&] {
    cdsPdf.Close();
    cdsPdf.SetCommandText(doc.Sql);
    for (auto& [n, v] : doc.Parametros) cdsPdf.Params.ParamByName(n).SetValue(v);
    cdsPdf.Open();
  };
  try {
    carrega();
    // Signed before: left as it is.
    if (!cdsPdf.IsEmpty() && !Trim(cdsPdf.FieldByName("CD_PROTOCOLO").AsString()).empty()) return false;
    // A missing row and a row with an empty PDF are treated alike: the generator runs, then the
    // row is read again. The generator's file name is only tested for being empty; the bytes to
    // sign come from the table, so it must have stored the PDF there.
    if (cdsPdf.IsEmpty() || cdsPdf.FieldByName("PDF_ARQUIVO").AsString().empty()) {
      const std::string gerado = doc.Gera ? doc.Gera() : std::string();
      carrega();
      if (gerado.empty() || cdsPdf.IsEmpty() || cdsPdf.FieldByName("PDF_ARQUIVO").AsString().empty())
        return erro("O PDF do documento não pôde ser gerado.");
      // The reloaded row may carry a protocol by now, and signing it again would replace a signed
      // PDF.
      if (!Trim(cdsPdf.FieldByName("CD_PROTOCOLO").AsString()).empty()) return false;
    }
    const fs::path pasta(Pasta());
    // A random name per document keeps the working copies of one run apart.
    const std::string nome = Hex(crypto::BytesAleatorios(8));
    const fs::path origem = pasta / (nome + ".pdf"), destino = pasta / (nome + "_cert.pdf");
    std::ofstream(origem, std::ios::binary) << cdsPdf.FieldByName("PDF_ARQUIVO").AsString();
    // One protocol and one moment serve the stamp, the signature and both table rows, so the
    // printed text matches what is stored.
    const std::string protocolo = NovoProtocolo();
    const TDateTime agora = Now();
    const crypto::TCertificadoDigital& c = *certificado_;
    const pdf::TCarimbo carimbo{
        "Assinado por " + c.NomeRazao + " - CPF: " + c.CpfCnpj + " - Certificadora: " + c.Certificadora,
        "Usuário: " + uMM().US_NOME + "  " + FormatDateTime("dd/mm/yyyy hh:nn:ss", agora) + " - Protocolo: " + protocolo};
    const std::string r = pdf::Assinar(origem.string(), destino.string(), c, carimbo, "Assinatura_" + protocolo, agora);
    std::error_code ec;
    // The unsigned copy goes before the result is tested, so it is removed when signing reports an
    // error too. A failed deletion is ignored, as Termina removes the folder.
    fs::remove(origem, ec);
    if (r != "OK") return erro(r);
    const std::string assinado = Le(destino);
    fs::remove(destino, ec);
    // The protocol and the signed PDF in one save: neither stays without the other.
    cdsProt.Close();
    cdsProt.SetCommandText(TDocumento_protocolo.Get_SQL(1));
    cdsProt.Open();
    cdsProt.Append();
    cdsProt.FieldByName("CD_PROTOCOLO").SetAsString(protocolo);
    cdsProt.FieldByName("ORIGEM").SetAsString(doc.Tabela);
    cdsProt.FieldByName("USUARIO").SetAsString(uMM().US_NOME);
    cdsProt.FieldByName("DATA").SetAsDateTime(agora);
    cdsProt.FieldByName("SISTEMA").SetAsString("QUVO_VEL");
    cdsProt.Post();
    // The row is edited, not appended: by this point it exists, either stored earlier or created
    // by the generator. Filling CD_PROTOCOLO is what makes later runs skip the document.
    cdsPdf.Edit();
    cdsPdf.FieldByName("PDF_ARQUIVO").SetAsString(assinado);
    cdsPdf.FieldByName("PDF_CERTIFICADO").SetAsString(c.Thumbprint);
    cdsPdf.FieldByName("CD_USUARIO").SetAsInteger(StrToIntSeguro(uMM().US_CODIGO));
    cdsPdf.FieldByName("DATA").SetAsDateTime(agora);
    cdsPdf.FieldByName("CD_PROTOCOLO").SetAsString(protocolo);
    cdsPdf.Post();
    // Any result but 0 means the save failed, and the document is then not counted as signed.
    if (GravaDados({&cdsProt, &cdsPdf}) != 0) return erro("Erro: o documento assinado não pôde ser gravado.");
    cdsProt.Close();
    cdsPdf.Close();
    return true;
  } catch (const std::exception& e) {
    // An exception between Edit and Post leaves the row half filled; Cancel drops those values.
    if (cdsPdf.Active() && (cdsPdf.State() == dsEdit || cdsPdf.State() == dsInsert)) cdsPdf.Cancel();
    return erro(std::string("Erro: ") + e.what());
  }
}

}  // namespace vel
