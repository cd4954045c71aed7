// What the consulting room's referral and request editors share: the datasets a
// new or loaded referral is edited in (the shared cdsEnc and cdsEncBlob, the
// editor's own item list with the referral item rules), the lookup lists, the
// default diagnosis, the pregnancy field's rule, the service rule with the
// previous request of the same service, the unit's vacancies and quotas checked
// by items (in the editors),
// the type's flags read from the chosen type, models, repeats and the one save.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/clientdataset.h"

namespace vel {

class TControl;
class TCustomEdit;
class TForm;
class TLabel;

// A field a referral type may require: its flag, message and the edit checked.
struct TExigencia {
  const char* flag;
  const char* mensagem;
  TCustomEdit* controle;
};

// The referral type of a code, as the save reads it.
struct TTipoGuia {
  bool existe = false;
  std::string flgTipo, alerta;
  std::map<std::string, std::string, std::less<>> flags;  // FLAG_EXIGE_x, trimmed
  bool Exige(std::string_view flag) const {
    auto i = flags.find(flag);
    return i != flags.end() && i->second == "S";
  }
};

class TEdicaoGuia {
 public:
  // Kind 'E' (referral guides) or 'S' (exam requests). The referral list's items
  // (DaLista) are not limited by the unit's vacancies and quotas, the editors' are.
  TEdicaoGuia(TForm& Tela, TClientDataSet& Itens, char Tipo, bool DaLista = false);

  TClientDataSet& Itens;
  const char Tipo;
  // Told after the service rule ran (the editor shows the last request).
  std::function<void()> AoMudarServico;

  // The lists of the combos: vacancy types, active services, destinations,
  // occupations (guides) and the active types of the kind.
  void CarregaListas();
  // Loads and prepares the referral: Tag 1 a new one of the sheet in cdsPos, 2 the
  // stored Id; the items opened and a row begun. False when there is nothing to edit.
  bool Prepara(int Tag, const Variant& Id);
  // The sheet's first diagnosis, else its procedures' first, else the e-SUS one,
  // while the referral has none.
  void PropoeCID();
  // Whether the pregnancy code is shown; a man's code is cleared.
  bool MostraGestacao();
  // The type of a code (empty when none).
  static TTipoGuia LeTipo(const std::string& CdEncam);
  // The type of the referral being edited.
  TTipoGuia TipoAtual() const;
  // The latest referral date of the patient ("" when none): of every guide type,
  // or of the code given.
  std::string UltimaGuia(const std::string& CdEncam) const;

  // The sheet's band: number, opening, health plan, the patient's name.
  static void Cabecalho(TLabel& Ficha, TLabel& Abertura, TLabel& Convenio, TLabel& Paciente);
  // Shows or hides the pregnancy code's controls by MostraGestacao; whether shown.
  bool AplicaGestacao(std::initializer_list<TControl*> Controles);
  // The pregnancy picker for the patient; its code into the referral being edited.
  void BuscaGestacao();
  // The first required field left empty: its message, the focus there; false.
  static bool ConfereExigencias(const TTipoGuia& Tipo, std::initializer_list<TExigencia> Exigencias);
  // The end of a save: the kind of the type chosen, the referral and texts posted,
  // the three datasets applied; closed when it went through (true). A refused post
  // or save keeps everything as typed.
  bool FinalizaGravacao(const TTipoGuia& Tipo);

  // Posts the item row being edited or inserted; false (the row kept) when its
  // checks refuse it, with their message.
  bool PostaItem();
  // A new item of a service; false when refused (the row is cancelled).
  bool NovoItem(const Variant& Servico, const Variant& Procedimento = Variant::Null(),
                const Variant& Comum = Variant::Null(), const Variant& Obs = Variant::Null());
  // The items of a model; the header takes each item's type, destination and
  // (guides) occupation. The number of rows added.
  int AplicaModelo(const Variant& Modelo);
  // The item grid's commands: a new row with the service search, the search for
  // the current row, the current row removed, the row being edited closed (posted
  // when it has a service, else dropped; false when its checks refused it), the
  // services chosen among the most common, and the grid's keys (Insert, F2,
  // Delete, F4, Up, Down: false for any other key).
  void IncluiItem();
  void BuscaServico();
  void ExcluiItem();
  bool FechaItem();
  void EscolheServicos();
  bool TeclaItens(int Key);
  // The title of the service search.
  std::string TituloServicos = "Serviços";

  // The three datasets in one transaction; false when the save was refused.
  bool Grava();
  // Leaves without saving.
  void Cancela();

 private:
  TForm& tela_;
  void RegraServico(TField& Campo);
  void ConfereItem(TDataSet& Item);
};

// The unit's vacancies of the month of the scheduled date against the items the
// referral will have (ItensComEste counts the row being posted): false, with the
// message, when they are not enough. The stored referral's own items of that unit
// and month are among the booked already and are not counted twice. Skipped without
// a unit or a scheduled date, or without vacancies for the month.
bool ConfereVagasUnidade(const Variant& Unidade, const Variant& Agendada, int ItensComEste, const Variant& IdGuia);
// The unit's quota of the month of the request date against the items the
// referral will have (ItensComEste counts the row being posted): false, with the
// message, when the referrals left are fewer. A stored referral of that unit and
// month is already among those requested and is not counted twice. Skipped
// without a unit or a request date, or without a quota for the month.
bool ConfereCotasUnidade(const Variant& Unidade, const Variant& DataGuia, int ItensComEste, const Variant& IdGuia);
// The occupations a referral may name.
extern const char* const kFiltroCBOGuia;
// The pregnancy code's age rule: a woman of 10 to 55 whole years on the day.
bool IdadeGestacao(TDateTime Nascimento, TDateTime Hoje);

}  // namespace vel
