#include "esus/u_filtros_registro_esus.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/f_especialidade_profissional.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "model/u_especialidade_profissional.h"
#include "frame/u_mm.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"

namespace vel {

void PeriodoRegistroESUS(TDateEdit& De, TDateEdit& Ate, std::string& Data1, std::string& Data2) {
  if (De.Date() <= 0 && Ate.Date() <= 0) {
    Mensagem("Informe o perído para pesquisa!", 2);
    De.SetFocus();
    throw EAbort();
  }
  if (De.Date() <= 0 || Ate.Date() <= 0) {
    Mensagem("Data inválida!", 1);
    De.SetFocus();
    throw EAbort();
  }
  Data1 = FormatDateTime("dd/mm/yyyy", De.Date());
  Data2 = FormatDateTime("dd/mm/yyyy", Ate.Date());
}

void NumeroRegistroESUS(TComandoCadastro& q, const std::string& Coluna, const std::string& Param, const std::string& Texto) {
  int64_t n = 0;
  if (!InteiroNaFaixa(Trim(Texto), n)) throw EConvertError("Conteúdo inválido para pesquisa!");
  q.SQL += " AND " + Coluna + " = :" + Param;
  q.Params.CreateParam(Param).SetValue(Variant(static_cast<long long>(n)));
}

void DatasRegistroESUS(TComandoCadastro& q, const std::string& Coluna, const std::string& Data1, const std::string& Data2) {
  q.SQL += " AND " + Coluna + " BETWEEN :DATA1 AND :DATA2";
  q.Params.CreateParam("DATA1").SetValue(Variant::FromDate(StrToDate(Data1)));
  q.Params.CreateParam("DATA2").SetValue(Variant::FromDate(StrToDate(Data2)));
}

bool ProfissionalRegistroESUS(TEdit& Filtro, TCustomEdit& Codigo, TButton& BuscaFiltro, TButton& BuscaCodigo) {
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  const bool vinculado = !medico.empty();
  Filtro.SetText(medico);
  // The screen states keep these as set here (Tag 1 read-only, 66 off).
  Filtro.Tag = vinculado ? 1 : 3;
  Codigo.Tag = vinculado ? 1 : 0;
  BuscaFiltro.Tag = vinculado ? 66 : 88;
  BuscaCodigo.Tag = vinculado ? 66 : 0;
  Filtro.SetReadOnly(vinculado);
  Codigo.SetReadOnly(vinculado);
  return vinculado;
}

bool BuscaProfissionalRegistroESUS(TClientDataSet& Registro) {
  const bool lotacao = dmVel().vValidarLotacao;
  TPedidoTela p{"", lotacao ? "frmPesq_Lotacao" : "frmPesq_Profissional", 0};
  p.Com("UNIDADE", Variant("A"));
  TResultadoTela r = AbreTela(p, lotacao ? "Lotações" : "Pesquisa de Profissionais");
  if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return false;
  Registro.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
  if (lotacao && !r.Valor("CD_ESPEC").IsNull()) Registro.FieldByName("CD_ESPEC").SetAsString(r.Valor("CD_ESPEC").AsString());
  return true;
}

void EspecialidadeRegistroESUS(TClientDataSet& Registro) {
  const std::string medico = Trim(Registro.FieldByName("CD_MEDICO").AsString());
  if (medico.empty()) return;
  TClientDataSet& m = dmVel().cdsMedEsp;
  m.Close();
  EspecialidadeDoProfissional(dm().cdsGet_Data, m, Registro.FieldByName("CD_UNIDADE").AsInteger(), medico,
                              Registro.FieldByName("CD_ESPEC"), Registro.FieldByName("CD_ESPEC").Value(),
                              EscolheEspecialidade);
  m.Close();
}

void RecusaPesquisaRegistroESUS(const std::exception& e, TEdit& Numero) {
  Mensagem(e.what(), 1);
  Numero.SetFocus();
  throw EAbort();
}

}  // namespace vel
