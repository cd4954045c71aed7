// TfrmPesquisa_Simples: the generic lookup dialog over any table, and its openers.
// The caller names the table (the text after FROM), the code column and the name
// column(s), an optional condition and the register screen that "Novo" opens.
// Table, columns and condition are constants of the calling code, never text a
// user typed: the search text goes in as a parameter, and so do the values a
// condition takes from what the user typed (ParametrosFiltro).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/f_pesquisa_base.h"

namespace vel {

class TField;

class TfrmPesquisa_Simples : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesquisa_Simples(TComponent* owner, std::string name = "frmPesquisa_Simples");

  std::string Descricao;
  std::string Tabela;
  std::string Campo_Codigo;
  std::string Campo_Nome;
  std::string Filtro;
  // The register screen (a registered form's name) that "Novo" opens with Tag 10.
  std::string Classe_Novo;
  // Values bound to the condition's parameters (":NAME" in Filtro).
  std::vector<std::pair<std::string, Variant>> ParametrosFiltro;

  // The SQL of the search with the current settings and text (ConfiguraColunas
  // must have run); the search text is the parameter PESQUISA.
  TConsultaPesquisa MontaSQL() override;
  void ConfiguraColunas();

 protected:
  std::string SecaoPreferencia() const override;
  void AoMostrar() override;

 private:
  void btnnovoClick();
  std::string campos_;  // the full column list of the SELECT
};

// The session's dialog; after an opener returned, the chosen row stays readable
// in its cdsPesquisa until the event ends.
TfrmPesquisa_Simples& frmPesquisa_Simples();

// The text after the first "." ("C.NOME" -> "NOME").
std::string NomeCampoSemAlias(const std::string& Nome);
// " AND " when the text already has a WHERE, else " WHERE ".
std::string ConectorWhere(const std::string& SQL);

void PesquisaCampoNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                       const std::string& Campo_Nome, TField& Campo, const std::string& Classe_Novo);
void PesquisaCampo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                   const std::string& Campo_Nome, TField& Campo);
void PesquisaCampoFiltroNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                             const std::string& Campo_Nome, const std::string& Filtro, TField& Campo,
                             const std::string& Classe_Novo);
void PesquisaCampoFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                         const std::string& Campo_Nome, const std::string& Filtro, TField& Campo);
void PesquisaCampoRetorno(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                          const std::string& Campo_Nome, const std::string& Campo_Retorno, TField& Campo);
void PesquisaCampoRetornoNovo(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                              const std::string& Campo_Nome, const std::string& Campo_Retorno, TField& Campo,
                              const std::string& Classe_Novo);
void PesquisaEdit(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                  const std::string& Campo_Nome, TCustomEdit& Edit);
void PesquisaEditCodigoNome(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                            const std::string& Campo_Nome, TCustomEdit& EditCodigo, TCustomEdit& EditNome);
void PesquisaEditFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                        const std::string& Campo_Nome, const std::string& Filtro, TCustomEdit& Edit);
// The same with what the user typed bound to the condition's parameters.
void PesquisaEditFiltro(const std::string& Descricao, const std::string& Tabela, const std::string& Campo_Codigo,
                        const std::string& Campo_Nome, const std::string& Filtro, TCustomEdit& Edit,
                        std::vector<std::pair<std::string, Variant>> Parametros);

}  // namespace vel
