// The pickers opened by name: each takes its inputs as the request's values (the
// names of its public properties in upper case) and gives back every column of
// the chosen row.
#pragma once

namespace vel {

void RegistraTelasPesquisas();

}  // namespace vel
