// Pieces the consultation screens (clinical and dental) build alike on the sheet in
// consultation (dmVel's cdsPos through dmConsulta's dsPos): the SOAP texts and the
// complaint, the read-only triage values with the previous sheet's beside them, the
// patient's risk factors brought up to date, and the sheet given back unattended.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vel {

class TClientDataSet;
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBMemo;
class TForm;
class TLabel;
class TTabSheet;
class TWinControl;
class TfraConsulta_Clinica_Triagem;

// The memos and fields of the sections on the sheet: alerts, subjective (RECEITA),
// objective (CONDUTA_TRIAGEM), assessment (DESCEXCLI), plan (CONDUTA), the complaint
// code and its description (read-only), and the pregnancy answer (read-only).
struct TTextosConsulta {
  TDBMemo *Alerta, *AlertaRestrito, *Subjetivo, *Objetivo, *Avaliacao, *Plano;
  TDBEdit *CodigoQueixa, *DescricaoQueixa;
  TDBComboBox* Gestante;
};
void LigaTextosConsulta(const TTextosConsulta& Textos, TDataSource& Ficha);

// One triage value shown: its column and title.
struct TCampoValor {
  const char* campo;
  const char* titulo;
};
struct TValorMostrado {
  const char* campo;
  TLabel* titulo;
  TDBEdit* valor;
  TLabel* anterior;
};
// Title, read-only edit and the previous sheet's value under it, in rows across the
// panel (Largura wide); the controls are named Prefixo + campo ("lbTri_PESO",
// "dbeTri_PESO") and "lbAnt_" + campo.
std::vector<TValorMostrado> CriaValoresTriagem(TForm& Tela, TWinControl& Painel, TDataSource& Ficha,
                                               std::span<const TCampoValor> Campos, const std::string& PrefixoTitulo,
                                               const std::string& PrefixoValor, int Largura);
// "Anterior: " and the previous sheet's value, or nothing.
void MostraValoresAnteriores(const std::vector<TValorMostrado>& Valores, TClientDataSet& Anterior);

// The automatic plan summary (mmCondutaAuto) and its three buttons at the right of
// the plan text, in the plan section "pnPlano" of a column of sections Largura wide.
void PoeResumoConduta(TForm& Tela, int Largura);

// What a consultation screen hands its triage frame.
struct TQuadroTriagem {
  bool Sinais = true, APS = true;
  std::string EspecPadrao;
  bool Procedimento = false, Escuta = false, Grafico = false, Gestante = false;
  std::string ProfissionalPadrao;  // for a user without a professional link
};
// The sheet's triage copy (dmVel's cdsTri, open) in edit with its first opening time,
// the user's professional (else the default one) and the sheet's specialty; then a
// new triage frame named Nome on it, filling Aba, in place of the one Quadro held.
void MontaQuadroTriagem(TForm& Tela, const char* Nome, TTabSheet& Aba, TfraConsulta_Clinica_Triagem*& Quadro,
                        const TQuadroTriagem& Dados);

// The patient register in edit mode for the sheet's patient (not for a floating
// one), then the risk factors read again with their query.
void AtualizaFatores(TClientDataSet& Fatores, const std::string& SQL);

}  // namespace vel
