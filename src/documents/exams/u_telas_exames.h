// The screens of the services done at other entities: the register (main menu,
// Ate_Exames_Outros), the consultation's dialog of the exams evaluated and the
// print of the filled encounter sheet that lists them with the other documents.
#pragma once

namespace vel {

void RegistraTelasExames();

}  // namespace vel
