#include "admin/u_unificacao_admin.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "platform/core/variant.h"

namespace vel {

std::string RotuloComReferencias(const TTextosUnificacao& t, const std::string& Nome, const std::string& Codigo) {
  Tdm& d = dm();
  d.cdsAux.Close();
  // Table and column are constants of the register; only the code is a value.
  d.cdsAux.SetCommandText(std::string("SELECT COUNT(") + t.Campo + ") AS QTDE FROM " + t.Tabela + " WHERE " + t.Campo +
                          " = :CODIGO");
  d.cdsAux.Params.ParamByName("CODIGO").SetAsString(Codigo);
  d.cdsAux.Open();
  const long long n = d.cdsAux.FieldByName("QTDE").AsLargeInt();
  d.cdsAux.Close();
  return Nome + " com " + std::to_string(n) + " referência(s)";
}

std::string AjudaUnificacao(const TTextosUnificacao& t) {
  return std::string(t.Primeira) + "\r\r\r" + "Siga os seguintes passos para realizar a operação: \r\r" + t.Passo1 + "\r\r" +
         t.Passo2 + "\r\r" + "3) Clique no botão Unificar.";
}

std::string PerguntaUnificacao(const TTextosUnificacao& t, const std::string& CodRemovido, const std::string& RotRemovido,
                               const std::string& CodFica, const std::string& RotFica) {
  return std::string(t.Abertura) + "\r\r" + CodRemovido + "-" + RotRemovido + "\r\r" + t.Substituto + "\r\r" + CodFica +
         "-" + RotFica + "\r\r\r" + "Atenção, pois esta alteração não terá como ser desfeita!" + "\r\r" +
         "Confirma mesmo assim?" + " ?";
}

TCadastroUnificavel::TCadastroUnificavel(TForm& Tela, const TTextosUnificacao& Textos)
    : TTelaCadastro(Tela), unificacao_(Textos) {
  // The merge's statements run while the mask is shown.
  btnUnificar.SetScreenMask("Aguarde ...");
}

TCadastroUnificavel::~TCadastroUnificavel() = default;

std::string TCadastroUnificavel::AjudaUnificar() { return AjudaUnificacao(unificacao_); }

std::string TCadastroUnificavel::RotuloUnificar(const std::string& Codigo) {
  return RotuloComReferencias(unificacao_, ValorLista(Textos().CampoNome), Codigo);
}

std::string TCadastroUnificavel::PerguntaUnificar(const std::string& CodRemovido, const std::string& RotRemovido,
                                                  const std::string& CodFica, const std::string& RotFica) {
  return PerguntaUnificacao(unificacao_, CodRemovido, RotRemovido, CodFica, RotFica);
}

void TCadastroUnificavel::MensagemUnificado(const std::string&, const std::string&) {
  Mensagem("Unificação realizada com sucesso!", 2);
}

}  // namespace vel
