#include "reports/framework/u_classe_relatorio.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "NOME", .rotulo = "Nome", .tamanho = 20, .obrigatorio = true},
    {.campo = "DESCRICAO", .rotulo = "Descrição", .tamanho = 60},
    {.campo = "ORIGEM", .rotulo = "Origem", .tamanho = 25},
    {.campo = "LAYOUT", .rotulo = "Layout"},
    {.campo = "LAYOUT_ANTERIOR", .rotulo = "Layout Anterior"},
    {.campo = "FLG_PADRAO", .rotulo = "Padrão"},
};
constexpr std::string_view kChave[] = {"NOME"};
constexpr std::string_view kCalculados[] = {"FLG_IMP"};

constexpr const char* kBase = "SELECT R.*, COALESCE(R.FLG_PADRAO,'N') AS FLG_IMP FROM RELATORIO R ";

}  // namespace

TCampos TRelatorio_T::Campos() const { return kCampos; }
TNomes TRelatorio_T::Chave() const { return kChave; }
TNomes TRelatorio_T::SemFlagSeHouver() const { return kCalculados; }

std::string TRelatorio_T::Get_SQL(int TipoSQL) const {
  const std::string base = kBase;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE R.NOME IS NULL";
    case 2: return base + " WHERE R.NOME = :NOME";
    case 3: return "SELECT R.*, COALESCE(R.FLG_PADRAO,'N') AS FLG_IMP FROM RELATORIO R WHERE (R.ORIGEM = :ORIGEM) ";
    case 4: return base + " WHERE R.ID_RELATORIO = :ID_RELATORIO";
    case 5:
      return "SELECT FIRST 1 R.*, COALESCE(R.FLG_PADRAO,'N') AS FLG_IMP FROM RELATORIO R WHERE (R.ORIGEM = :ORIGEM) "
             "AND (R.FLG_PADRAO='S') ";
    case 6: return "SELECT R.NOME, COALESCE(R.FLG_PADRAO,'N') AS FLG_IMP FROM RELATORIO R WHERE (R.ORIGEM = :ORIGEM) ";
    case 7:
      return "SELECT R.NOME, R.DESCRICAO, R.CD_UNIDADE_EXCLUSIVA, R.FLG_PADRAO, CASE WHEN R.CD_UNIDADE_EXCLUSIVA = "
             ":CD_UNIDADE THEN 'S'      WHEN EXISTS(SELECT * FROM RELATORIO WHERE (ORIGEM = R.ORIGEM) AND "
             "(CD_UNIDADE_EXCLUSIVA IS NOT NULL) AND (CD_UNIDADE_EXCLUSIVA = :CD_UNIDADE)) THEN 'N'      ELSE "
             "R.FLG_PADRAO END AS FLG_IMP FROM RELATORIO R WHERE (ORIGEM = :ORIGEM) ";
    default: return {};
  }
}

}  // namespace vel
