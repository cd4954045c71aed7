/*
 * Connects the filter boxes of the vaccination screens to the searches and fills the patient data
 * of their records. A screen calls Valida to report a bad box, then Le to turn the boxes into the
 * TFiltrosVacinacao that the search commands take. The free functions work on the record's dataset
 * instead: one computes the age, the others copy the patient's name and birth date into it.
 */
#include "vaccination/u_filtros_vacinacao.h"

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "platform/db/clientdataset.h"
#include "platform/text/encoding.h"

namespace vel {

// The handlers capture this object, so it must stay at the same address for as long as the buttons
// and boxes can fire them.
TFiltrosTelaVacinacao::TFiltrosTelaVacinacao(TForm& Tela) : tela_(Tela) {
  edData1.OnExit = [this](TComponent&) {
    // Only an empty end date is filled, which makes one typed date a one-day period; an end date
    // already given is kept.
    if (edData1.Date() > 0 && edData2.Date() <= 0) edData2.SetDate(edData1.Date());
  };
  btnPesquisa_Vacina.OnClick = [this](TComponent&) {
    PesquisaEdit("Vacina", "CADVACINA", "CD_VACINA", "DE_VACINA", edVacina);
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
    if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
    edPaciente.SetText(r.Valor("NMATRICULA").AsString());
    if (AposPaciente) AposPaciente();
  };
}

TFiltrosTelaVacinacao::~TFiltrosTelaVacinacao() = default;

bool TFiltrosTelaVacinacao::Valida() {
  // Stops at the first box that fails and moves the focus there, so the user sees one message at a
  // time.
  for (auto [e, nome] :
       {std::pair<TEdit*, const char*>{&edControle, "Controle"}, {&edPaciente, "Paciente"}, {&edVacina, "Vacina"}}) {
    if (!FiltroNumerico(e->Text())) {
      Mensagem(std::string("O filtro \"") + nome + "\" aceita somente números!", 0);
      e->SetFocus();
      return false;
    }
  }
  return true;
}

TFiltrosVacinacao TFiltrosTelaVacinacao::Le(bool Agendadas) const {
  TFiltrosVacinacao f;
  // Text that isn't numeric is read as no filter: "12a" gives "", which widens the search without
  // a message. Valida must therefore run first where the user should be told.
  f.Controle = FiltroNumerico(edControle.Text()) ? edControle.Text() : "";
  f.Paciente = FiltroNumerico(edPaciente.Text()) ? edPaciente.Text() : "";
  f.Vacina = FiltroNumerico(edVacina.Text()) ? edVacina.Text() : "";
  f.De = edData1.Date();
  f.Ate = edData2.Date();
  f.Agendadas = Agendadas;
  f.SomenteUnidade = chUnidadeAtual.Checked();
  f.Unidade = UnidadeVacinacao();
  return f;
}

// Reads the current row of cdsUA, so the result follows whichever unit that dataset stands on.
Variant UnidadeVacinacao() { return dm().cdsUA.FieldByName("CD_UNIDADE").Value(); }

// Must be called before the dataset opens, because IDADE is added in BeforeOpen and OnCalcFields
// then writes to it. Both assignments replace earlier handlers.
void LigaIdadeVacinacao(TClientDataSet& Registro) {
  Registro.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE", ftString, 10);
  };
  Registro.OnCalcFields = [](TDataSet& ds) {
    const std::string data = ds.FieldByName("DATA").AsString(), nasc = ds.FieldByName("DATANASCIMENTO").AsString();
    // The age is taken at the record's DATA, not today. If either date is empty, IDADE is left
    // unwritten.
    if (!DataVazia(data) && !DataVazia(nasc)) ds.FieldByName("IDADE").SetAsString(std::to_string(CalculaIdade(data, nasc)));
  };
}

bool EscolhePacienteVacinacao(TDataSet& Registro) {
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  // A cancelled search or one without a number leaves the record untouched.
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return false;
  Registro.FieldByName("NMATRICULA").SetValue(r.Valor("NMATRICULA"));
  Registro.FieldByName("PACIENTE").SetValue(r.Valor("NOME"));
  Registro.FieldByName("DATANASCIMENTO").SetValue(r.Valor("DATANASCIMENTO"));
  return true;
}

bool SaidaPacienteVacinacao(TDataSet& Registro) {
  const std::string codigo = Trim(Registro.FieldByName("NMATRICULA").AsString());
  // A blank code passes without a query.
  if (codigo.empty()) return true;
  TParams p;
  p.CreateParam("NMATRICULA").SetAsInteger(StrToIntSeguro(codigo));
  TClientDataSet c{nullptr, "cdsPacienteVacinacao"};
  c.SetData(RetornaDadosSQL("SELECT NOME, DATANASCIMENTO, ATIVO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA", p));
  // A closed result and an empty one are handled alike: the patient search opens and, on a choice,
  // fills the code, name and birth date itself.
  if (!c.Active() || c.IsEmpty()) {
    EscolhePacienteVacinacao(Registro);
    return true;
  }
  // Any value but "T" refuses the patient, before the name and birth date are copied. This is the
  // only path that returns false.
  if (c.FieldByName("ATIVO").AsString() != "T") {
    Mensagem("Paciente INATIVO !!! Impossível realizar lançamento.", 1);
    return false;
  }
  Registro.FieldByName("PACIENTE").SetValue(c.FieldByName("NOME").Value());
  Registro.FieldByName("DATANASCIMENTO").SetValue(c.FieldByName("DATANASCIMENTO").Value());
  return true;
}

}  // namespace vel
