// The address registers: countries, municipalities, districts and streets, with
// the district and street search dialogs.
#pragma once

namespace vel {

void RegistraTelasEnderecos();

}  // namespace vel
