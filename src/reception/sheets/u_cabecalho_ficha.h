// The header of an encounter sheet shown over its record on the screens that work
// on one sheet of a list (the absence, the extension, the post-consultation entry).
#pragma once

namespace vel {

class TDataSource;
class TDBEdit;

// The header of the sheet open in Ficha: number, date, hour, type, patient, age,
// professional and specialty, shown and left out of the tab order.
void LigaCabecalhoFicha(TDataSource& Ficha, TDBEdit& NFicha, TDBEdit& Data, TDBEdit& Hora, TDBEdit& Tipo, TDBEdit& Paciente,
                        TDBEdit& Idade, TDBEdit& Medico, TDBEdit& Especialidade);

}  // namespace vel
