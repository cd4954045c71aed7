// Merging two other medicines: every row that names the one removed (prescription
// items, model items, a sheet's medicines, administration model items and the
// patients' continuous-use lists) is moved to the one kept, then the removed one
// is deleted; all in one save with its audit rows, or nothing.
#pragma once

#include <string>

namespace vel {

// The rows of prescription items that name the medicine.
int ReferenciasMedicamento(int CdMedicamento);
// Rights of the session user on other medicines: the INC / EXC flag of his (or his
// profile's) row of "Cad_Outros_Medicamentos"; user 0 and a user without any
// permission row (one who sees every menu) have them.
bool PodeIncluirOutrosMedicamentos();
bool PodeExcluirOutrosMedicamentos();
// False when nothing changed (the save's error was shown, or the right is missing).
bool UnificaOutrosMedicamentos(int Removido, int Fica);

}  // namespace vel
