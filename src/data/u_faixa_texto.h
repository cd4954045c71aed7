// A typed text code held to the length of the text column it is compared with: a
// longer one stops the statement with the engine's "string right truncation", and
// no row can hold it, so a screen refuses it as it refuses a code nobody has.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/variant.h"

namespace vel {

class TCustomEdit;

// The lengths (characters) of the text codes the screens take, as db/schema declares
// them; a test holds them to the catalogue.
inline constexpr size_t kTamMedico = 7;          // CD_MEDICO of CADMEDICO and of every sheet
inline constexpr size_t kTamEspecialidade = 3;   // CD_ESPEC of ESPECIALIDADES and of the sheets
inline constexpr size_t kTamCid = 5;             // CD_CID of CID
inline constexpr size_t kTamMunicipio = 7;       // CD_MUNICIPIO of CADMUN (the IBGE code)
inline constexpr size_t kTamProcedimento = 11;   // CD_PROCED of CADPROCED
inline constexpr size_t kTamTipoFicha = 3;       // CD_TIPOFICHA of the sheets
inline constexpr size_t kTamCarater = 2;         // CD_CARATER_ATEND of the sheets
inline constexpr size_t kTamTipoVigilancia = 2;  // CD_VIG_TIPO of VIG_TIPO
inline constexpr size_t kTamNacionalidade = 3;   // CD_NACIONALIDADE of NACIONALIDADE
inline constexpr size_t kTamTipoVagaGuia = 10;   // CD_ENCA_TIPO_VAGA of ENCA_TIPO_VAGA and of the guides
inline constexpr size_t kTamVeiculo = 10;        // CD_VEICULO of VEIC and of the trips
inline constexpr size_t kTamMotorista = 10;      // CD_MOTORISTA of the trips (CADFUNC.CD_FUNC)
inline constexpr size_t kTamApac = 13;           // APAC of FICHAATENDIMENTO_APAC
inline constexpr size_t kTamRequisicao = 12;     // NR_REQUI of SADT and of the requisitions
inline constexpr size_t kTamGestacao = 12;       // CD_GESTACAO of the pregnancies
inline constexpr size_t kTamBairro = 5;          // CD_BAIRRO of REGIAO and of the streets
inline constexpr size_t kTamUF = 2;              // UF of CADMUN
inline constexpr size_t kTamLoteVacina = 12;     // LOTE of PNI_MOVIMENTO

// Whether the text, trimmed, fits a text column of `tamanho` characters.
bool TextoNaColuna(std::string_view texto, size_t tamanho);

// The code as the value of a parameter compared with (=) a text column of `tamanho`
// characters: null, which equals no row's, when it is longer than the column.
Variant CodigoNaColuna(std::string_view codigo, size_t tamanho);

// A screen's check of a typed code before its statement: whether the edit's text
// fits a text column of `tamanho` characters; when it does not, `mensagem` (of
// `tipo`, as Mensagem takes it), the focus on the edit, and false.
bool EditNaColuna(TCustomEdit& Edit, size_t tamanho, const std::string& mensagem, int tipo = 2);

// The declared length of a CHAR or VARCHAR column of the main database, read from
// its catalogue once per process; 0 for a column of another type or a name the
// catalogue lacks (an expression).
size_t TamanhoColunaTexto(std::string_view Tabela, std::string_view Coluna);

}  // namespace vel
