#include "programmes/u_fichas_programa.h"

#include <cstdint>

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "platform/core/datetime.h"
#include "platform/text/encoding.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"

namespace vel {

bool CondicaoFicha(const TFiltrosFichas& Filtros, std::string& Sql, TParametrosFichas& Parametros) {
  int64_t n = 0;
  if (!InteiroNaFaixa(Trim(Filtros.Ficha.Text()), n)) {
    Mensagem("Número de ficha inválido!", 1);
    Filtros.Ficha.SetFocus();
    return false;
  }
  Sql += " AND F.NFICHA = :NFICHA";
  Parametros.emplace_back("NFICHA", Variant(n));
  return true;
}

bool CondicoesPeriodo(const TFiltrosFichas& Filtros, std::string& Sql, TParametrosFichas& Parametros) {
  TDateEdit &d1 = Filtros.Data1, &d2 = Filtros.Data2;
  if (d1.Date() == 0 && d2.Date() == 0) {
    Mensagem("Informe o perído para pesquisa!", 2);
    d1.SetFocus();
    return false;
  }
  if (d1.Date() == 0 || d2.Date() == 0) {
    Mensagem("Data inválida!", 1);
    d1.SetFocus();
    return false;
  }
  Sql += " AND F.DATA BETWEEN :DATA1 AND :DATA2";
  Parametros.emplace_back("DATA1", Variant::FromDateTime(DateOf(d1.Date())));
  Parametros.emplace_back("DATA2", Variant::FromDateTime(DateOf(d2.Date())));
  const std::string paciente = Trim(Filtros.Paciente.Text()), medico = Trim(Filtros.Medico.Text());
  if (!paciente.empty()) {
    int64_t n = 0;
    if (!InteiroNaFaixa(paciente, n)) {
      Mensagem("Matrícula inválida!", 1);
      Filtros.Paciente.SetFocus();
      return false;
    }
    Sql += " AND F.NMATRICULA = :NMATRICULA";
    Parametros.emplace_back("NMATRICULA", Variant(n));
  }
  if (!medico.empty()) {
    // Longer than the column: no sheet has it, and the engine would stop the read.
    if (!TextoNaColuna(medico, kTamMedico)) {
      Mensagem("Profissional inválido!", 1);
      Filtros.Medico.SetFocus();
      return false;
    }
    Sql += " AND F.CD_MEDICO = :CD_MEDICO";
    Parametros.emplace_back("CD_MEDICO", Variant(medico));
  }
  return true;
}

void LigaFiltrosFichas(const TFiltrosFichas& Filtros, std::function<bool()> Editando, std::function<void()> Pesquisa) {
  TFiltrosFichas f = Filtros;
  f.Ficha.OnExit = [f, Editando = std::move(Editando), Pesquisa = std::move(Pesquisa)](TComponent&) {
    if (Trim(f.Ficha.Text()).empty() || Editando()) return;
    f.Data1.SetDate(0);
    f.Data2.SetDate(0);
    f.Paciente.SetText({});
    f.Medico.SetText({});
    Pesquisa();
  };
  f.Data1.OnExit = [f](TComponent&) {
    if (f.Data1.Date() != 0 && f.Data2.Date() == 0) f.Data2.SetDate(f.Data1.Date());
  };
}

}  // namespace vel
