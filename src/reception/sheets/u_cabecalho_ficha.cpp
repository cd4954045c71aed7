#include "reception/sheets/u_cabecalho_ficha.h"

#include "platform/ui/dbcontrols.h"

namespace vel {

void LigaCabecalhoFicha(TDataSource& Ficha, TDBEdit& NFicha, TDBEdit& Data, TDBEdit& Hora, TDBEdit& Tipo, TDBEdit& Paciente,
                        TDBEdit& Idade, TDBEdit& Medico, TDBEdit& Especialidade) {
  auto liga = [&Ficha](TDBEdit& e, const char* campo, const char* rotulo) {
    e.SetDataSource(&Ficha);
    e.SetDataField(campo);
    e.SetFieldLabel(rotulo);
    e.SetTabStop(false);
  };
  liga(NFicha, "NFICHA", "Ficha: ");
  liga(Data, "DATA", "Data:");
  liga(Hora, "HORA", "Hora:");
  liga(Tipo, "TIPOFICHA", "Tipo de Ficha:");
  liga(Paciente, "PACIENTE", "Paciente:");
  liga(Idade, "IDADE", "Idade:");
  liga(Medico, "MEDICO", "Profissional:");
  liga(Especialidade, "ESPECIFICACAO", "Especialidade:");
}

}  // namespace vel
