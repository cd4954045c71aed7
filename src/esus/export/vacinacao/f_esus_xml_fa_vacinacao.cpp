#include "esus/export/vacinacao/f_esus_xml_fa_vacinacao.h"

#include "esus/export/u_colunas_fichas_esus.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_FA_Vacinacao& frmESUS_XML_FA_Vacinacao() { return SessionInstance<TfrmESUS_XML_FA_Vacinacao>(); }

void RegistraExportadorVacinacaoESUS() {
  RegistraExportadorESUS("frmESUS_XML_FA_Vacinacao", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_FA_Vacinacao(); });
}

TfrmESUS_XML_FA_Vacinacao::TfrmESUS_XML_FA_Vacinacao(TComponent* owner)
    : TfrmESUS_XML_Atendimento(owner, "frmESUS_XML_FA_Vacinacao", ".: Exportação das \"Fichas de Vacinação\" para o ESUS",
                               "Selecione as Fichas e Clique em \"Gerar Lote\" para iniciar Exportação...", "FDVC",
                               kFichasFV) {
  ColunasFichasESUS(dbgLista);
}

TfrmESUS_XML_FA_Vacinacao::~TfrmESUS_XML_FA_Vacinacao() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_FA_Vacinacao::Tipo() const {
  static const TTipoExportacaoESUS t = TipoMembroESUS(MembroESUS("frmESUS_XML_FA_Vacinacao"));
  return t;
}

// The first CIAP's code, and the sheet's count of vaccines.
std::string_view TfrmESUS_XML_FA_Vacinacao::ColunasCalculadas() const {
  return "C1.CD_SIA AS CD_SIA, (SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA V WHERE V.CD_UNIDADE = F.CD_UNIDADE AND "
         "V.NFICHA = F.NFICHA) AS VACINAS, ";
}

// A sheet without vaccines has no record: no file, no marks.
bool TfrmESUS_XML_FA_Vacinacao::Exporta() { return cdsLista.FieldByName("VACINAS").AsInteger() >= 1; }

// The sheet's vaccines in the order read, into the window's own list (the
// session's vaccine list may hold a consultation's unsaved doses).
std::vector<TVacinaFV> TfrmESUS_XML_FA_Vacinacao::LeVacinas() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_vacina.Get_SQL(5));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(cdsLista.FieldByName("NFICHA").Value());
  d.cdsGet_Data.OpenSetDataTo(cdsVacinas);
  std::vector<TVacinaFV> r;
  auto texto = [this](const char* c) {
    TField& f = cdsVacinas.FieldByName(c);
    return f.IsNull() ? std::string() : f.AsString();
  };
  for (cdsVacinas.First(); !cdsVacinas.Eof(); cdsVacinas.Next()) {
    TField& data = cdsVacinas.FieldByName("DT_VACINA_ESUS");
    r.push_back({cdsVacinas.FieldByName("CD_VACINA").AsLargeInt(), cdsVacinas.FieldByName("CD_ESTRATEGIA").AsLargeInt(),
                 cdsVacinas.FieldByName("CD_DOSE").AsLargeInt(), texto("DE_LOTE"), texto("DE_FABRICANTE"), texto("CD_GRUPO"),
                 data.IsNull() ? TDateTime(0) : data.AsDateTime()});
  }
  return r;
}

bool TfrmESUS_XML_FA_Vacinacao::TemBCG() {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento_vacina.Get_SQL(3));
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(cdsLista.FieldByName("NFICHA").Value());
  d.cdsGet_Data.Open();
  const bool bcg = d.cdsGet_Data.FieldByName("BCG").AsInteger() >= 1;
  d.cdsGet_Data.Close();
  return bcg;
}

void TfrmESUS_XML_FA_Vacinacao::Registro(TNoESUS envelope) {
  const bool bcg = TemBCG();
  PreencheVacinacao(envelope, Linha(), Unidade(), PrefereCPF, LeVacinas(), bcg);
}

}  // namespace vel::esus
