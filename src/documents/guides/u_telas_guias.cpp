#include "documents/guides/u_telas_guias.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "documents/guides/u_dm_solicitacoes_guias.h"
#include "documents/u_telas_documentos.h"
#include "frame/u_registro_telas.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

void RegistraTelasGuias() {
  // In: GUIA (ID_GUIA_ENCA), DIRETO_IMPRESSORA, IMPRESSAO (the print's name). Tag 0 prints with every layout of the
  // guide's type, 1 writes the stored PDF (out: ARQUIVO, empty when none), 2 opens the
  // layout manager of "GUIAS" over the datasets read empty, 3 prints the receipt, 4 opens
  // the layout manager of the receipts, "GUIAS_COMP".
  RegistraTela("dmiSolicitacoesGuias", [](TPedidoTela& p) {
    TdmiSolicitacoesGuias& m = dmiSolicitacoesGuias();
    const Variant guia = p.Valor("GUIA");
    const std::string texto = guia.IsNull() ? std::string() : Trim(guia.AsString());
    p.Resultado.ModalResult = mrOk;
    if (p.Tag == 2) {
      m.CarregarCampos();
      AbreGerenciadorLayout(m, "GUIAS", "Guias de Encaminhamento e Solicitações", m.SADT, m.SADT);
      return;
    }
    if (p.Tag == 4) {
      m.CarregarCampos();
      AbreGerenciadorLayout(m, "GUIAS_COMP", "Comprovantes de Encaminhamento", m.Comprovante, m.Comprovante);
      return;
    }
    const int n = StrToIntSeguro(texto);
    if (n <= 0) {
      Mensagem("Número de guia inválido: " + texto, 1);
      p.Resultado.ModalResult = mrCancel;
      return;
    }
    m.Guia = n;
    m.DiretoImpressora = DiretoImpressora(p);
    if (p.Tag == 1) {
      std::string arquivo;
      if (!m.GerarPDF(arquivo)) arquivo.clear();
      p.Devolve("ARQUIVO", Variant(arquivo));
      return;
    }
    if (p.Tag == 3) m.Imprime_Comprovante();
    else if (const Variant nome = p.Valor("IMPRESSAO"); !nome.IsNull()) m.Imprimir(nome.AsString());
    else m.Imprimir();
  });
}

}  // namespace vel
