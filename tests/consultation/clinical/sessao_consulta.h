// The clinical consultation's test session at the family-health unit (2), with the
// clock on 2025-03-12 10:00 and Ana's sheet 960 (patient 4) added: opening a sheet
// through its opener, the messages answered, one value read outside the session,
// and the PDF of the print viewer.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/sessao_cadastros.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reports/framework/f_impressao.h"
#include "platform/ui/session.h"

namespace vel::test {

// Sheets of Ana (patient 4, a woman of 32) at unit 2 with the user's professional.
inline std::string Ficha(int nficha, const std::string& extra_col = "", const std::string& extra_val = "") {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
         "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, FLG_TRIAGEM, PESO" +
         extra_col + ") VALUES (2, " + std::to_string(nficha) +
         ", '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001', 'S', 61.5" + extra_val + ")";
}

// The text of a PDF as a reader sees it.
inline std::string TextoPdf(const std::string& pdf) {
  std::string saida;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r"), pclose);
  char buf[4096];
  size_t n;
  while (p && (n = fread(buf, 1, sizeof buf, p.get())) > 0) saida.append(buf, n);
  return saida;
}

struct SessaoConsulta : SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(10, 0, 0)};
  explicit SessaoConsulta(std::vector<std::string> antes = {})
      : SessaoCadastros([&] {
          antes.push_back(Ficha(960));
          return antes;
        }()) {}
  void Abre(int nficha) {
    c->Run([nficha] {
      TPedidoTela p{"", "frmConsulta_Clinica_Teste", 0};
      AbreTela(p.Com("NFICHA", Variant(nficha)));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  // A copy of the PDF the viewer shows ("" when none is open); the viewer closes.
  std::string Pdf() {
    std::string arquivo;
    c->Run([&] {
      for (TComponent* x : Session::Current().Root().Components())
        if (auto* f = dynamic_cast<TfrmImpressao*>(x); f && f->Visible()) arquivo = f->Arquivo;
    });
    if (arquivo.empty()) return {};
    const std::filesystem::path copia = m.dbs.dir / ("impresso-" + std::to_string(impressos_++) + ".pdf");
    std::filesystem::copy_file(arquivo, copia, std::filesystem::copy_options::overwrite_existing);
    c->Click("frmImpressao.btnSair");
    return copia.string();
  }

 private:
  int impressos_ = 0;
};

}  // namespace vel::test
