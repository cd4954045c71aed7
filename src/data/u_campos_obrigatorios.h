// Required fields before a save, as each municipality configures them: per table
// (CAMPOS_OBRIGATORIOS) and per patient field and screen (CADSOCIAL_OBRIGATORIOS,
// required 'S' or recommended 'X'); and the refusal of an inactive patient.
// Screens stop the save when these answer false.
#pragma once

#include <string>

namespace vel {

class TDataSet;
class TField;

// True when every required field of Tabela is filled in the current record.
bool ValidaCamposObrigatorios(const std::string& Tabela, TDataSet& DataSet);
// The check itself over rows of CAMPOS_OBRIGATORIOS (CAMPO, DESCRICAO): the first
// empty field of the record is named to the user and answers false; fields the
// record lacks are not asked for.
bool ConfereCamposObrigatorios(TDataSet& Regras, TDataSet& Registro);
// A field holding only blanks is empty.
bool CampoVazio(const TField& f);

// Coluna is the flag column of the screen ("FLG_PACIENTE"). 'S' and empty refuses;
// 'X' and empty asks whether to go on.
bool ValidaObrigatoriosPaciente(TDataSet& DataSet, const std::string& Coluna);
// False, with the warning, for a patient marked inactive; true otherwise.
bool PacienteAtivo(const std::string& NMatricula);

}  // namespace vel
