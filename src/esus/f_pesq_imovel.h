// TfrmPesq_Imovel: "Localizando Imóvel", the search of a registered property
// (DOMICILIO) of the working unit's territory by address, number and type,
// optionally only within the micro-areas of the professional vCodigo. The caller
// reads the current row of cdsPesquisa on 1 (SEGMENTO, AREA, MICROAREA, FAMILIA,
// ENDERECO, NUMERO ...). A property is listed once, however many postings cover it.
#pragma once

#include <string>

#include "frame/f_pesquisa_base.h"

namespace vel {

class TfrmPesq_Imovel final : public TfrmPesquisa_Base {
 public:
  explicit TfrmPesq_Imovel(TComponent* owner);
  ~TfrmPesq_Imovel() override;

  std::string vCodigo, vNome;

  TLabel lbTipo{this, "lbTipo", "Tipo de Imóvel"};
  TComboBox cmbTipo{this, "cmbTipo"};
  TLabel lbEndereco{this, "lbEndereco", "Endereço"};
  TEdit edEndereco{this, "edEndereco"};
  TLabel lbNumero{this, "lbNumero", "Número"};
  TEdit edNumero{this, "edNumero"};
  TPanel pnAdicional{this, "pnAdicional"};
  TCheckBox chCompativeis{this, "chCompativeis"};

  // What the search filters on, every value bound.
  struct TFiltros {
    int Unidade = 0;
    std::string Endereco{}, Numero{};
    bool Contendo = false;
    int Tipo = 0;          // entry of cmbTipo; 0 every type
    std::string Medico{};  // only the properties of this professional's postings
  };
  static TConsultaPesquisa Consulta(const TFiltros& f);
  TConsultaPesquisa MontaSQL() override;

 protected:
  std::string SecaoPreferencia() const override { return "PESQ_IMOVEL"; }
  void AoMostrar() override;
};

TfrmPesq_Imovel& frmPesq_Imovel();

}  // namespace vel
