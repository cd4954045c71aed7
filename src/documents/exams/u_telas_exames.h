// The screens of the services done at other entities: the register (main menu,
// Ate_Exames_Outros) and the consultation's dialog of the exams evaluated.
#pragma once

namespace vel {

void RegistraTelasExames();

}  // namespace vel
