// A household's row turned into the household and territorial registration record:
// the code tables of the layout, the state code of the address, the record's
// identifiers, every element in the order the file holds it, and the send mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "esus/export/cadastro_individual/u_mapeamento_ci.h"
#include "esus/export/u_marcas_esus.h"
#include "esus/export/u_xml_esus.h"
#include "platform/core/datetime.h"

namespace vel::esus {

// The household's columns (the search row) and its responsible's (the detail row).
using TLinhaCDT = TLinhaCI;

// The code tables over the stored option texts. Each row compares as it was built:
// "Chão Batido" and "Apartamento" exactly as stored, the other access and dwelling
// kinds trimmed, every other table exactly.
enum class TTabelaCDT { Abastecimento, PosseTerra, Lixo, Escoamento, Paredes, Acesso, Domicilio, Tratamento, Renda };
std::optional<int64_t> CodigoCDT(TTabelaCDT tabela, std::string_view texto);
// "tipoDeImovel": any text in no row (blank included) gives 1.
int64_t TipoImovelCDT(std::string_view texto);

// The state's DNE number from an IBGE municipality code (its first two digits).
// Nothing for a prefix of no state (a blank code included).
std::optional<std::string> RetornaCodigoUFDNE(std::string_view municipio);

// The household key (the four key columns as stored, joined) fit for a file name:
// no path separator, no "." and no control character.
bool ChaveValidaCDT(std::string_view chave);
// key + "-FCDT-" + the counter in at least 4 digits + "-0000-000000000".
std::string UuidCDT(std::string_view chave, int64_t envio);

// The current unit's values the record carries.
struct TUnidadeCDT {
  int64_t CNES = 0;
  std::string Municipio;  // CD_MUNICIPIO as stored
};

// Fills "cadastroDomiciliar" under the envelope. Throws Exception, leaving the
// household out, for a TP_LOCALIZACAO, ST_MORADIA or CD_TIPOLOGR that is not a
// number and for a family item whose responsible has no birth date.
void PreencheCadastroDomiciliar(TNoESUS envelope, const TLinhaCDT& domicilio, const TLinhaCDT& responsavel,
                                const TUnidadeCDT& unidade, bool prefereCPF, TDateTime hoje);

// The household's send mark, to run once the batch is packed: the send's date and
// time and ENVIO + 1.
void MarcaEnvioCDT(TMarcasESUS& marcas, const TLinhaCDT& domicilio, TDateTime agora);

}  // namespace vel::esus
