/*
 * Supplies this area's table of class names and object addresses, built at compile time.
 */
#include "data/u_registro_classes.h"

#include "data/u_classe_campos_obrigatorios.h"
#include "data/u_classe_importa.h"
#include "data/u_classe_pk.h"
#include "data/u_classe_rdbdatabase.h"
#include "data/u_classe_turno.h"

namespace vel {

std::span<const TClasseRegistrada> ClassesData() {
  // Static storage is needed: the returned span only points at the array, which must outlive the
  // call.
  static constexpr TClasseRegistrada c[] = {
      {"TCadsocial_obrigatorios", &TCadsocial_obrigatorios},
      {"TCampos_obrigatorios", &TCampos_obrigatorios},
      {"TImporta", &TImporta},
      {"TPk", &TPk},
      {"TRdbdatabase", &TRdbdatabase},
      {"TTurno", &TTurno},
  };
  return c;
}

}  // namespace vel
