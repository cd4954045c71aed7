#include "model/u_classe_enca_mensal.h"

namespace vel {

std::string TextoMensal(int TipoSQL, std::string_view Base, std::string_view Alias, std::string_view Chave) {
  const std::string b(Base), a(Alias);
  switch (TipoSQL) {
    case 0:
    case 9: return b;
    case 1: return b + " WHERE " + a + ".ANO IS NULL";
    case 2: return b + " WHERE " + a + ".ANO = :ANO AND " + a + ".MES = :MES ";
    case 3: {
      const std::string c(Chave);
      return b + " WHERE " + a + ".ANO = :ANO AND " + a + ".MES = :MES AND " + a + "." + c + " = :" + c + " ";
    }
    default: return {};
  }
}

std::string TextoMensalDestino(int TipoSQL, std::string_view Base, std::string_view Disponivel) {
  const std::string b(Base);
  switch (TipoSQL) {
    case 0:
    case 9: return b;
    case 1: return b + " WHERE EV.ANO IS NULL";
    case 2: return b + " WHERE EV.ANO = :ANO AND EV.MES = :MES AND EV.CONT = :CONT ";
    case 3: return std::string(Disponivel);
    default: return {};
  }
}

}  // namespace vel
