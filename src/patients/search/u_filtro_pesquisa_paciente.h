// The query of the patient search dialog: one filter by the chosen field and
// match mode over the register's list (active patients only, by name). What the
// user typed reaches the query only as parameters.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

// The search fields, by the index the preference "FILTRO" keeps.
enum TCampoPesquisaPaciente {
  cpNome,
  cpMae,
  cpRG,
  cpNascimento,
  cpCartao,
  cpMatricula,
  cpUsoMunicipal,
  cpAreaMaFamilia,
  cpMaFamilia,
  cpProntuario,
  cpEndereco,
  cpPai,
  cpMatriculaAnterior,
  cpCPF,
  cpNomeSocial,
  cpTelefone,
  cpQuantos
};
extern const char* const kCamposPesquisaPaciente[cpQuantos];

struct TPesquisaPaciente {
  enum TResultado { Pronta, Vazia, MatriculaInvalida, DataInvalida } Resultado = Pronta;
  TConsultaPesquisa Consulta;  // with the registration unit as CD_UNIDADE_CADASTRO
  std::string Conteudo;        // the content as the field shows it afterwards (the phone rewritten)
};

// Campo: a TCampoPesquisaPaciente; Opcao 0 "Começando", 1 "Contendo".
TPesquisaPaciente MontaPesquisaPaciente(int Campo, int Opcao, const std::string& Conteudo, int Unidade);
// The list's local sort and the content's mask of a field.
std::string IndicePesquisaPaciente(int Campo);
std::string MascaraPesquisaPaciente(int Campo);

}  // namespace vel
