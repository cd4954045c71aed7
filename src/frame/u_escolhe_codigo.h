// The pickers most filters open beside a code edit. Before writing the call again in
// a screen of its own, use these.
#pragma once

namespace vel {

class TEdit;

// The patient picker (frmPesq_Paciente): the chosen patient's registration number
// goes into the edit. True when one was chosen.
bool EscolhePaciente(TEdit& Matricula);
// The professional picker of the session's unit (frmPesq_Profissional): the chosen
// professional's code goes into the edit. True when one was chosen.
bool EscolheProfissional(TEdit& Codigo);

}  // namespace vel
