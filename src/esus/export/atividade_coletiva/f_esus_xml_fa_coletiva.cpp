/*
 * Exports collective activity sheets through the shared attendance window, replacing its grid
 * columns, search, identifier and record builder. ConsultaLista passes the filters and cdsLista to
 * the activity search, and the other methods work on the current row of that list. Registro runs
 * two queries for that activity, its professionals and its participants, copies the rows into
 * plain values and hands them to the mapping. The queries and the unit come from the session's
 * data module.
 */
#include "esus/export/atividade_coletiva/f_esus_xml_fa_coletiva.h"

#include "esus/export/atividade_coletiva/u_mapeamento_fac.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_coletiva_pacientes.h"
#include "model/u_classe_coletiva_prof.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Coletiva& frmESUS_XML_FA_Coletiva() { return SessionInstance<TfrmESUS_XML_FA_Coletiva>(); }

void RegistraExportadorColetivaESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Coletiva", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Coletiva(); });
}

TfrmESUS_XML_FA_Coletiva::TfrmESUS_XML_FA_Coletiva(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Coletiva",
                               ".: Exportação das \"Fichas de Atividade Coletiva\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDAC",
                               {}) {  // the activities are the search's own
  // Clearing first leaves just the columns added here, whatever the base constructor put in the
  // grid.
  dbgLista.ClearColumns();
  dbgLista.AddColumn("EXCLUIR", "Enviar", 60);
  dbgLista.AddColumn("NCOLETIVA", "Nº Ficha", 70);
  dbgLista.AddColumn("DATA", "Data", 85);
  dbgLista.AddColumn("HR_INICIO", "Início", 70);
  dbgLista.AddColumn("HR_FIM", "Fim", 70);
  dbgLista.AddColumn("DE_LOCAL", "Local", 200);
  dbgLista.AddColumn("MEDICO", "Profissional Responsável", 300);
  dbgLista.AddColumn("INE", "INE", 80);
  dbgLista.AddColumn("QTD_PARTICIPANTES", "Nº Part.", 65);
  dbgLista.AddColumn("DATA_ENVIO", "Ult. Envio", 85);
  dbgLista.AddColumn("HORA_ENVIO", "...", 70);
}

TfrmESUS_XML_FA_Coletiva::~TfrmESUS_XML_FA_Coletiva() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Coletiva::Tipo() const {
  // Looked up by the window's name at the first call and kept, so this text must stay the one the
  // member is listed under.
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Coletiva"));
  return t;
}

void TfrmESUS_XML_FA_Coletiva::Pesquisa() {
  TfrmESUS_XML_Atendimento::Pesquisa();
  // Runs after the base search and replaces its caption; a list that is not open is left alone, as
  // it has no count to show.
  if (cdsLista.Active()) lbTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Ficha(s) de Atividade encontrada(s)");
}

void TfrmESUS_XML_FA_Coletiva::ConsultaLista(const TFiltrosPesquisaAtendimentoESUS& f) { PesquisaFAC(f, cdsLista); }

std::string TfrmESUS_XML_FA_Coletiva::Identificacao() { return "atividade " + cdsLista.FieldByName("NCOLETIVA").AsString(); }

// The CNES with its seven digits, as every member: the return import reads the
// activity's number from fixed characters.
std::string TfrmESUS_XML_FA_Coletiva::UUID() {
  TClientDataSet& ua = dm().cdsUA;
  return UuidMembroESUS(*Tipo().Membro, ua.FieldByName("CNES").AsInteger(), cdsLista.FieldByName("NCOLETIVA").AsLargeInt(),
                        ua.FieldByName("CD_UNIDADE").AsInteger());
}

void TfrmESUS_XML_FA_Coletiva::Registro(TNoESUS envelope) {
  Tdm& d = dm();
  // Runs one statement for the current unit and activity and delivers the rows to destino. Any
  // statement passed in must have the parameters CD_UNIDADE and NCOLETIVA.
  const auto le = [&](const std::string& sql, TClientDataSet& destino) {
    // The same query dataset serves both reads, so it is closed before its text changes; the
    // parameters are set after the text they belong to.
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
    d.cdsGet_Data.Params.ParamByName("NCOLETIVA").SetValue(cdsLista.FieldByName("NCOLETIVA").Value());
    d.cdsGet_Data.OpenSetDataTo(destino);
  };
  le(TColetiva_prof.Get_SQL(3), cdsLisPro);
  le(TColetiva_pacientes.Get_SQL(2), cdsACPac);
  // A null text reads as empty, so a null flag compares unequal to "S" and counts as false.
  const auto texto = [](TDataSet& ds, const char* c) {
    TField& f = ds.FieldByName(c);
    return f.IsNull() ? std::string() : f.AsString();
  };
  // A null weight or height reads as 0.0, the same as a stored zero.
  const auto numero = [](TDataSet& ds, const char* c) {
    TField& f = ds.FieldByName(c);
    return f.IsNull() ? 0.0 : f.AsFloat();
  };
  std::vector<TProfissionalFAC> profissionais;
  for (cdsLisPro.First(); !cdsLisPro.Eof(); cdsLisPro.Next())
    profissionais.push_back({texto(cdsLisPro, "MEDICO_CNS"), texto(cdsLisPro, "CD_CBO")});
  std::vector<TParticipanteFAC> participantes;
  for (cdsACPac.First(); !cdsACPac.Eof(); cdsACPac.Next()) {
    TField& nascimento = cdsACPac.FieldByName("DATANASCIMENTO");
    // The values fill the participant by position: the three flags and the two numbers have
    // matching types, so a swapped pair would still compile. A null birth date goes on as date 0.
    participantes.push_back({texto(cdsACPac, "NCARTAO"), nascimento.IsNull() ? TDateTime(0) : nascimento.AsDateTime(),
                             texto(cdsACPac, "FLG_ALTERACAO") == "S", texto(cdsACPac, "FLG_PAROU_FUMAR") == "S",
                             texto(cdsACPac, "FLG_PAROU_GRUPO") == "S", numero(cdsACPac, "PESO"),
                             numero(cdsACPac, "ESTATURA"), texto(cdsACPac, "SEXO")});
  }
  PreencheAtividadeColetiva(envelope, Linha(), Unidade(), profissionais, participantes);
}

}  // namespace vel::esus
