#include "data/u_faixa_texto.h"

#include <map>
#include <mutex>
#include <string>

#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/core/component.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"
#include "platform/ui/edit.h"

namespace vel {

bool TextoNaColuna(std::string_view texto, size_t tamanho) { return Utf8Length(Trim(texto)) <= tamanho; }

Variant CodigoNaColuna(std::string_view codigo, size_t tamanho) {
  return TextoNaColuna(codigo, tamanho) ? Variant(codigo) : Variant::Null();
}

bool EditNaColuna(TCustomEdit& Edit, size_t tamanho, const std::string& mensagem, int tipo) {
  if (TextoNaColuna(Edit.Text(), tamanho)) return true;
  Mensagem(mensagem, tipo);
  Edit.SetFocus();
  return false;
}

size_t TamanhoColunaTexto(std::string_view Tabela, std::string_view Coluna) {
  // The schema does not change while the process runs: a column is read once.
  static std::mutex mu;
  static std::map<std::string, size_t> lidas;
  const std::string tabela = UpperAscii(Trim(Tabela)), coluna = UpperAscii(Trim(Coluna));
  const std::string chave = tabela + "." + coluna;
  {
    std::lock_guard trava(mu);
    if (auto i = lidas.find(chave); i != lidas.end()) return i->second;
  }
  TClientDataSet& cds = SessaoDados().DatasetValidacao();
  cds.Close();
  cds.SetCommandText(
      "SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
      "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :COLUNA");
  cds.Params.ParamByName("TABELA").SetAsString(tabela);
  cds.Params.ParamByName("COLUNA").SetAsString(coluna);
  cds.Open();
  const bool achou = !cds.IsEmpty();
  // CHAR (14) and VARCHAR (37); a name the catalogue lacks is asked again next time.
  const int tipo = achou ? static_cast<int>(cds.Field(0).AsInteger()) : 0;
  const size_t tamanho =
      (tipo == 14 || tipo == 37) && !cds.Field(1).IsNull() ? static_cast<size_t>(cds.Field(1).AsInteger()) : 0;
  cds.Close();
  if (achou) {
    std::lock_guard trava(mu);
    lidas.emplace(chave, tamanho);
  }
  return tamanho;
}

}  // namespace vel
