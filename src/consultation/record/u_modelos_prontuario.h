// The built-in designs of the patient's printed record, "PRONTUÁRIO DE PACIENTE":
// the synthetic one (tables of attendances, diagnoses, procedures and medicines
// withdrawn) and the analytic one (each attendance with its triage, conduct,
// description and procedures, then diseases, exams done elsewhere, other
// procedures, medicines withdrawn and prescribed). Both open with the patient's
// personal data (pipeline "Paciente") under the unit's header ("CabUnidade").
#pragma once

#include <string>

namespace vel {

std::string TemplateProntuarioSintetico();
std::string TemplateProntuarioAnalitico();

}  // namespace vel
