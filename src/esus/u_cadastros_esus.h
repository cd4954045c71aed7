// The queries of the agents' registrations browser: the households and the
// individually registered patients of the chosen agent (or of the whole unit),
// and the members of a household, each row with the agent that serves it. Every
// value typed or chosen goes in as a parameter.
#pragma once

#include <optional>
#include <string>

#include "frame/f_pesquisa_base.h"
#include "platform/core/datetime.h"

namespace vel::cadastros_esus {

// What the browser filters by. An agent is chosen when MicroArea is not empty.
struct TFiltro {
  int Unidade = 0;
  std::string Medico;  // the agent's professional code (empty: every agent)
  std::string Segmento, Area, MicroArea;
  bool ForaArea = false;  // "Mostrar Fora de Área": the agent's micro-area and "FA"
  // Households.
  std::string Familia, Prontuario, Endereco, Numero;
  // Patients.
  std::string FamiliaPaciente, Matricula, Paciente;
  std::optional<TDateTime> Nascimento;
};

// Each list reads only the columns its grid shows, colours by or hands to the sheets
// the browser opens (their keys); a sheet reads the rest of its record itself.
//
// Households (never a family "0000"), one row each: the territory key, CD_DOMICILIO,
// TP_IMOVEL, the address, DT_ATUALIZACAO, BAIRRO, NOME_RESPONSAVEL, CNS_RESPONSAVEL
// and CD_AGENTE (empty: no posting serves the micro-area).
TConsultaPesquisa Domicilios(const TFiltro& Filtro);
// Active patients that are not floating, one row each: the territory key and the
// address of their household (empty without one), NMATRICULA, NOME, SEXO,
// DATANASCIMENTO, NCARTAO, DT_ALTEROU, BAIRRO, NOME_RESPONSAVEL, CNS_RESPONSAVEL and
// CD_AGENTE. A Matrícula that is not a whole number finds no patient.
TConsultaPesquisa Pacientes(const TFiltro& Filtro);
// The members of the household of the key: NMATRICULA, NOME, SEXO, DATANASCIMENTO,
// ESUS_RESP_FAMILIA, NCARTAO, CPF and DT_ALTEROU.
TConsultaPesquisa Membros(const std::string& Segmento, const std::string& Area, const std::string& MicroArea,
                          const std::string& Familia);

// A household code filter as typed: its integer value in four digits ("12" ->
// "0012"); text that is not a number becomes "0000".
std::string CodigoFamilia(const std::string& Texto);
// The address of a patient removed from the micro-area: "[ATUALIZAR] " and the old
// address, at most 50 characters.
std::string EnderecoRemovido(const std::string& Endereco);

}  // namespace vel::cadastros_esus
