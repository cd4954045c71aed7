// The entries of an e-SUS sheet derived from what the encounter already records:
// the procedure codes of its procedures and production rows mark or count the
// boxes of the sheet, or go to its free slots (individual sheets) or to its e-SUS
// procedure list (home-care and dental sheets), and its CIAP codes fill the two
// problem codes. The consultation frame and the stand-alone attendance form derive
// with the same tables; TVarianteESUS says which of the two prepares the sheet.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"

namespace vel {

class TDataSet;
class TClientDataSet;

enum class TVarianteESUS : uint8_t { Quadro, Formulario };

// The box a procedure code sets on each sheet; empty when the code has none. On the
// individual sheet the form knows no box for the two rapid tests only the frame maps
// ("0214010040", "0214010082").
std::string_view MarcaAtencaoDomiciliar(std::string_view Codigo);
std::string_view QuantidadeOdontologica(std::string_view Codigo);
std::string_view MarcaIndividual(std::string_view Codigo, TVarianteESUS Variante);
// The CIAP codes never carried into CD_SIA1 or CD_SIA2.
bool CiapExcluido(std::string_view Codigo);

// The codes of a dataset's CD_PROCED in row order (blank ones left out).
std::vector<std::string> CodigosProcedimento(TClientDataSet& Dados);

// A code into the first empty slot CD_PROCED1 ... CD_PROCED6 of the complement;
// false when it is in a slot already or all six are in use.
bool ColocaNaVaga(TDataSet& Esus, const std::string& Codigo);
int VagasOcupadas(TDataSet& Esus);
// A code into the sheet's procedure list: its row's quantity raised by 1, or a new
// row of the encounter with quantity 1; posted, not applied.
void ColocaNaLista(TClientDataSet& Lista, const std::string& Codigo, const Variant& Unidade, const Variant& NFicha);

// Home-care marks ("AD"): only while no mark is "S" and the list is empty. True when
// it ran.
bool DerivaAtencaoDomiciliar(TDataSet& Esus, TClientDataSet& Lista, const std::vector<std::string>& Codigos,
                             const Variant& Unidade, const Variant& NFicha);
// The dental derivation's gate: every quantity blank and the list empty.
bool DerivacaoOdontologicaAberta(TDataSet& Esus, TClientDataSet& Lista);
// Dental quantities ("AOI"): only while every quantity is blank and the list is
// empty; the frame leaves first listening ("0301040079") out of the list.
bool DerivaOdontologica(TDataSet& Esus, TClientDataSet& Lista, const std::vector<std::string>& Codigos,
                        const Variant& Unidade, const Variant& NFicha, TVarianteESUS Variante);

// The dental sheet's quantities (by column) and its list's codes with their
// quantities, as a derivation counts codes or as the sheet holds them; the list's
// codes also in the order they first came.
struct TContagemOdonto {
  std::map<std::string, int> Quantidades, Lista;
  std::vector<std::string> OrdemLista;
  bool operator==(const TContagemOdonto& o) const { return Quantidades == o.Quantidades && Lista == o.Lista; }
};
TContagemOdonto ContaOdontologica(const std::vector<std::string>& Codigos, TVarianteESUS Variante);
// What the complement's quantities and the list hold now (a blank quantity is none).
TContagemOdonto ContagemOdontologica(TDataSet& Esus, TClientDataSet& Lista);
// A count written over the sheet: its quantities set and the others blank, the
// list's rows of its codes at their quantities, new codes appended, the rest
// deleted. Posted, not applied.
void AplicaContagemOdonto(TDataSet& Esus, TClientDataSet& Lista, const TContagemOdonto& Contagem, const Variant& Unidade,
                          const Variant& NFicha);
// Individual marks, and the free slots for the codes without one.
void DerivaIndividual(TDataSet& Esus, const std::vector<std::string>& Codigos, TVarianteESUS Variante);
// The problem codes: the subjective CIAP into a blank CD_SIA1; in the frame, the
// encounter's CIAP list (CD_SIA of its rows, in order) into the blank CD_SIA1 and
// CD_SIA2. Only three-character codes outside the excluded ones.
void DerivaCIAP(TDataSet& Esus, const std::string& CiapSubjetivo, const std::vector<std::string>& CiapsFicha);

}  // namespace vel
