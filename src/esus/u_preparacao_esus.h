// Preparing the e-SUS sheet of an encounter for entry: the page of its record kind,
// the defaults of the complement and of the encounter row, the entries derived from
// its procedures, production and CIAP codes, the highlights of the patient's known
// conditions and the texts of the primary-care indicators I4 and I5. One plan for
// the consultation frame and the stand-alone attendance form; their differences are
// the flags of TDiferencasESUS. The preparation saves nothing and leaves the
// encounter in edit and the complement in edit or insert state; what is shown
// (pages, panels, bold boxes, labels, handlers to run) comes back in TFichaPreparada
// for the screen to apply.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "esus/u_derivacoes_esus.h"
#include "platform/core/datetime.h"

namespace vel {

class TClientDataSet;

// Where the frame's and the form's preparations differ.
struct TDiferencasESUS {
  bool RelerComplemento;          // read again (unsaved CIDs kept) / the row the list loaded
  bool RelerListas;               // procedure, vaccination and production lists read again
  bool ProfissionalExecutante;    // the performing professional's rule
  bool OrigemDoTipoESUS;          // FLG_TIPO_ORIGEM from the attendance type's FLG_TIPO_ESUS
  bool OrigemTodosIndividuais;    // origin type for every individual kind / "AI" and "AIT"
  bool TodosIndividuais;          // every other kind prepared as individual / "AI", "AIT", "PRC"
  bool DestacaGestante;           // DestacarGestante
  bool GestanteMenosPRC;          // pregnancy check for every individual kind but "PRC" / "AI", "AIT"
  bool CliquePreNatal;            // the prenatal box's click with diabetes and hypertension
  bool IndicadoresTodos;          // highlights and I4, I5 for every individual kind / "AI", "PRC"
  bool CiapAIS;                   // problem codes also for "AIS" / "AI" only
  bool ListaCiapFicha;            // the encounter's CIAP list into the problem codes
  bool PrimeiraPassagemComMarca;  // the first procedure pass needs FLG_ESUS neither "T" nor "S"
  bool PrimeiraPassagemAIT;       // the first pass also for "AIT"
  bool SegundaPassagemCompleta;   // every procedure marks or fills / the first one to a slot
  bool OdontoDaConsulta;          // dental codes read into cdsProFic / into dm.cdsAux
  std::string_view PaginaOdonto;  // the dental sheet's inner page
  std::string_view PaginaAD;      // the home-care sheet's inner page
  std::string_view PaginaFicha;   // the individual sheet's front page
  std::string_view FimI5;         // what ends the I5 texts
};
const TDiferencasESUS& Diferencas(TVarianteESUS Variante);

// The datasets a preparation works on. Lista (PROCEDESUS) and Producao (PRODUCAO)
// are the screen's own, on their providers; Consulta is the consultation's
// procedure dataset (the frame's dental codes replace its rows), CiapsFicha the
// encounter's CIAP list (read only when open).
struct TDadosPreparacao {
  TClientDataSet& Ficha;  // dmVel.cdsPos on the encounter
  TClientDataSet& Esus;   // dmVel.cdsESUS
  TClientDataSet& Lista;
  TClientDataSet& Producao;
  TClientDataSet& Vacinas;  // dmVel.cdsFAVac
  TClientDataSet* Consulta = nullptr;
  TClientDataSet* CiapsFicha = nullptr;
  int Unidade = 0;
  std::string UsuarioMedico;
  // The frame's dental sheet: the procedure codes its host screen holds, saved or
  // not, in place of Consulta's; and what the sheet held after its last dental
  // derivation (empty before the first). With it the quantities and the list are
  // counted again at every preparation while nothing was typed over them.
  std::function<std::vector<std::string>()> CodigosTela;
  std::optional<TContagemOdonto>* ContagemOdonto = nullptr;
};

struct TFichaPreparada {
  std::string Pagina, PaginaInterna;  // the sheet and its inner page
  bool FichaVisivel = false;          // tsIndividual_Ficha (form: front and back)
  bool ProcedimentosVisivel = false;  // tsIndividual_Procedimentos
  bool ExecutanteHabilitado = false;  // pnExecutante_FP and its search button
  bool FemininoHabilitado = false;    // the vaccination sheet's women-only boxes
  bool NegritoHipertensao = false, NegritoDiabetes = false, NegritoCitopatologico = false;
  std::string I4, I5Penta, I5VIP;
  // What the screen still runs: DestacarGestante, Mostra_Indicadores, the DUM exit,
  // ESUS_Verifica_SADT, and the click handlers of the named check boxes.
  bool DestacarGestante = false, MostraIndicadores = false, SaidaDUM = false, VerificaSADT = false;
  std::vector<std::string> Cliques;
};

// The performing professional of the procedures sheet (CD_MEDICO_POS, CD_ESPEC_POS)
// by the municipal setting ("C" when null); true when its panel is enabled.
bool ProfissionalExecutante(TClientDataSet& Ficha, const std::string& Configuracao, const std::string& Tipo,
                            const std::string& UsuarioMedico);
// The attendance type of an individual sheet: "A" from an appointment, "U" urgency,
// "P" scheduled return, else "C".
std::string TipoOrigem(bool DeAgendamento, const std::string& Carater, const std::string& TipoAtendimento);
// Whole months of 30.4375 days between birth and the encounter, and the food-marker
// page of that age.
int IdadeMeses(TDateTime Nascimento, TDateTime Data);
std::string_view PaginaMarcadores(int Meses);
// "Reenviar ESUS" of the form: the record was exported (DATA1), or for "PRC" its
// procedures record was (DATA2).
bool Reenviar(const std::string& Tipo, const std::string& Data1, const std::string& Data2);

// The preparation of the encounter's sheet (Ficha on it, Esus open).
TFichaPreparada PreparaFichaESUS(TVarianteESUS Variante, TDadosPreparacao& Dados);

// The attendance form's "Lançamentos" on the current row of its list (CD_UNIDADE,
// NFICHA, DATA, and the export dates DATA1 and DATA2), the encounter and its
// complement loaded by the list: nothing selected, a closed competence (the sheet
// opens, saving stays refused for the whole edit), the form's preparation, "INC" or
// "ALT", and "Reenviar ESUS". A failure is told and leaves the datasets as they are.
struct TLancamentoESUS {
  bool Aberto = false;
  bool SalvarHabilitado = true;
  std::string Estado;
  bool Reenviar = false;
  TFichaPreparada Ficha;
};
TLancamentoESUS LancamentoESUS(TClientDataSet& Lista, TDadosPreparacao& Dados);

}  // namespace vel
