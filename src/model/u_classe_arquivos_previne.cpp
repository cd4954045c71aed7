#include "model/u_classe_arquivos_previne.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ARQ_NOME", .obrigatorio = true},
    {.campo = "ARQ_DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "ARQUIVO"},
};
constexpr std::string_view kChave[] = {"ARQ_NOME"};
std::string BaseArquivos_previne() { return "SELECT * FROM ARQUIVOS_PREVINE"; }
}  // namespace

TCampos TArquivos_previne_T::Campos() const { return kCampos; }
TNomes TArquivos_previne_T::Chave() const { return kChave; }

std::string TArquivos_previne_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseArquivos_previne();
    case 1: return BaseArquivos_previne() + " WHERE ARQ_NOME IS NULL";
    case 2: return BaseArquivos_previne() + " WHERE ARQ_NOME = :ARQ_NOME";
    case 3: return "SELECT ARQ_NOME, ARQ_DATA FROM ARQUIVOS_PREVINE WHERE ARQ_NOME = :ARQ_NOME";
    default: return {};
  }
}

}  // namespace vel
