// TdmAssinatura: signing an encounter sheet's stored PDFs (the sheet, its
// prescriptions, its referral guides and requests, and its certificates) with the session user's certificate. The
// PKCS#12 is read from USUARIO_CERTIFICADO in memory only; each signed document gets a
// protocol (16 hexadecimal characters from the system's random generator) stored in
// DOCUMENTO_PROTOCOLO in the same save as the signed PDF; documents that carry a
// protocol are left alone; working copies live in a private folder of the run and
// are removed with it. One per session (dmAssinatura()).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

namespace vel::crypto {
class TCertificadoDigital;
}

namespace vel {

class TdmAssinatura : public TDataModule {
 public:
  explicit TdmAssinatura(TComponent* owner);
  ~TdmAssinatura() override;

  TSQLQuery sqlProt{this, "sqlProt"};
  TDataSetProvider dspProt{this, "dspProt"};
  TClientDataSet cdsProt{this, "cdsProt"};
  // The stored PDFs, one triplet per table.
  TSQLQuery sqlFicPdf{this, "sqlFicPdf"};
  TDataSetProvider dspFicPdf{this, "dspFicPdf"};
  TClientDataSet cdsFicPdf{this, "cdsFicPdf"};
  TSQLQuery sqlRecPdf{this, "sqlRecPdf"};
  TDataSetProvider dspRecPdf{this, "dspRecPdf"};
  TClientDataSet cdsRecPdf{this, "cdsRecPdf"};
  TSQLQuery sqlEncPdf{this, "sqlEncPdf"};
  TDataSetProvider dspEncPdf{this, "dspEncPdf"};
  TClientDataSet cdsEncPdf{this, "cdsEncPdf"};
  TSQLQuery sqlAtePdf{this, "sqlAtePdf"};
  TDataSetProvider dspAtePdf{this, "dspAtePdf"};
  TClientDataSet cdsAtePdf{this, "cdsAtePdf"};

  // The code drawn for a new protocol (tests give their own); the default draws 8
  // random bytes as 16 upper-case hexadecimal characters.
  std::function<std::string()> SorteiaProtocolo;
  static std::string ProtocoloAleatorio();
  // A code no protocol bears yet (drawn again on a collision).
  std::string NovoProtocolo();

  enum class TEstado { Pronto, SemCertificado, SenhaInvalida, Vencido, Invalido };
  struct TPreparo {
    TEstado Estado = TEstado::Invalido;
    std::string Mensagem;  // what to tell when not ready
  };
  // The user's valid certificate (USUARIO_CERTIFICADO after the clock's moment) read
  // with the password; the run is ready only when it reads, is in force and is the
  // one registered (its thumbprint is CR_ID).
  TPreparo Prepara(int Usuario, const std::string& Senha);
  bool Pronto() const { return certificado_ != nullptr; }
  // Signs the sheet's documents without a protocol, generating a missing PDF first.
  // Errors go to Erros (label, text, a rule); the number of documents signed, and in
  // FichaAssinada whether the sheet itself was.
  int AssinaFicha(int Unidade, int NFicha, const std::string& Paciente, std::vector<std::string>& Erros,
                  bool* FichaAssinada = nullptr);
  // Ends the run: the certificate forgotten, the working folder removed.
  void Termina();

  // Generates the stored PDF of a sheet (FICHA) when it has none; the file name, or
  // empty. By default the print module registered as "dmiFichaPreenchida" (Tag 1).
  std::function<std::string(int NFicha)> GeraPdfFicha;

 private:
  struct TDocumento {
    TClientDataSet* Pdf = nullptr;
    std::string Tabela, Rotulo, Sql, Chave;
    std::vector<std::pair<std::string, Variant>> Parametros;
    std::function<std::string()> Gera;
  };
  bool Assina(const TDocumento& d, const std::string& Paciente, std::vector<std::string>& Erros);
  std::string Pasta();
  std::unique_ptr<crypto::TCertificadoDigital> certificado_;
  std::string pasta_;
};

TdmAssinatura& dmAssinatura();

}  // namespace vel
