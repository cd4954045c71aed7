#include "reception/sheets/u_cabecalho_ficha.h"

#include "platform/ui/dbcontrols.h"

namespace vel {

void LigaCabecalhoFicha(TDataSource& Ficha, TDBEdit& NFicha, TDBEdit& Data, TDBEdit& Hora, TDBEdit& Tipo, TDBEdit& Paciente,
                        TDBEdit& Idade, TDBEdit& Medico, TDBEdit& Especialidade) {
  struct Campo {
    TDBEdit* e;
    const char* campo;
    const char* rotulo;
  };
  for (auto [e, campo, rotulo] : {Campo{&NFicha, "NFICHA", "Ficha: "},
                                  {&Data, "DATA", "Data:"},
                                  {&Hora, "HORA", "Hora:"},
                                  {&Tipo, "TIPOFICHA", "Tipo de Ficha:"},
                                  {&Paciente, "PACIENTE", "Paciente:"},
                                  {&Idade, "IDADE", "Idade:"},
                                  {&Medico, "MEDICO", "Profissional:"},
                                  {&Especialidade, "ESPECIFICACAO", "Especialidade:"}}) {
    e->SetDataSource(&Ficha);
    e->SetDataField(campo);
    e->SetFieldLabel(rotulo);
    e->SetTabStop(false);
  }
}

}  // namespace vel
