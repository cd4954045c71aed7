#include "reception/sheets/u_dmi_ficha_atendimento.h"

#include "data/u_classe_base.h"
#include "data/u_executa_sql.h"
#include "data/u_log_servidor.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaacomp.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_itens.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "ficha_ambulatorial_template.h"
#include "reports/framework/u_cache_layout.h"
#include "reports/framework/u_mm_relatorio.h"
#include "reports/framework/u_report_class.h"

namespace vel {

namespace {

// The sheets of the unit with everything a sheet layout prints; the numbers are
// appended as parameters :N0, :N1 ...
constexpr const char* kImpressao =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.CD_TIPOFICHA, F.CD_TIPO_ATEND, F.NMATRICULA, F.CD_MEDICO, "
    "F.IMPRESSA, F.POSCONSULTA, F.CD_CARATER_ATEND, F.CD_ESPEC, F.CD_CONVENIO, F.PESO, F.ESTATURA, F.TEMPERATURA, "
    "F.PRESSAO1, F.PRESSAO2, F.BPM, F.RECEITA, F.CINTURA, F.GLICEMIA_CAPILAR, F.RPM, F.IMC, F.SATURACAO, F.ALERGIA, "
    "F.IDADE, F.PER_ENCEFALICO, F.PER_TORAXICO, F.HR_ABRIU_TRIAGEM, F.HR_CONCLUIU_TRIAGEM, F.ORDEM_ATENDIMENTO, "
    "F.FLG_GESTANTE, F.CD_AUTORIZACAO, F.NFICHA_ANTERIOR, F.CD_MEDICO_COMP, "
    "U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CD_MUNICIPIO, MU.MUNICIPIO, MU.UF, "
    "T.TIPOFICHA, T.LAYOUT_COMUM, TA.DE_TIPO_ATEND, CA.DE_CARATER_ATEND, "
    "P.NOME AS PACIENTE, P.ESUS_APELIDO AS NOME_SOCIAL, P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.NCARTAO, P.CD_BAIRRO, "
    "P.CD_MUNICIPIO AS CD_MUNICIPIO_P, P.CEP, P.RG, P.DTEMRG AS RG_EMISSAO, P.PAI, P.MAE, P.SEGMENTO, P.AREA, "
    "P.MICROAREA, P.FAMILIA, P.CD_RACA, P.USOMUN, P.EMPRESA, P.PROFISSAO, P.EMPRESA_FONE, P.CPF, P.ESTADO_CIVIL, "
    "P.SEXO, P.FONE, P.FONE2, P.CELULAR, P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.NUM_CONVENIO, P.ALERTA, "
    "P.HIPERTENSO, P.DIABETICO, P.INSULINA, P.AMPUTADO, P.HEMODIALISE, P.OBESO, P.INFARTADO, "
    "P.OUTRAS_CORONARIOPATIAS, P.AVC, P.FLG_DPOC, P.FUMANTE, P.SEDENTARIO, P.FLG_ALCOOLISMO, P.FLG_DEP_QUIMICO, "
    "P.ESUS_CANCER, P.ESUS_ACAMADO, P.ESUS_DOMICILIADO, P.ESUS_MORADOR_RUA, P.GESTANTE, P.RELIGIAO, P.NCERTIDAO, "
    "P.LIVRO, P.FOLHA, P.TERMO, P.DTEMCERTIDAO, "
    "CAST(CASE P.TIPOCERTIDAO WHEN '2' THEN 'CASAMENTO' WHEN '3' THEN 'DIVORCIO' WHEN '4' THEN 'SEP. JUDICIAL' "
    "ELSE 'NASCIMENTO' END AS VARCHAR(15)) AS TIPOCERTIDAO, "
    "TL.TIPO AS TIPOLOGR, RG.DESCRICAO AS BAIRRO, MP.MUNICIPIO AS MUNICIPIO_P, MP.UF AS UF_P, "
    "MN.MUNICIPIO AS NATURALIDADE, RA.RACA, TE.DE_TIPOESC, "
    "D.CD_DOMICILIO AS CODDOMICILIO, D.QT_HABITANTES AS TOTHABITANTES, CC.USOMUN AS PRONTUARIO_FISICO, "
    "M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.CPF AS CPF_MEDICO, M.NUMEROCR AS CR_MEDICO, "
    "MC.NOME AS MEDICO_COMPLEMENTAR, MC.NUMEROCR AS CRM_MEDICO_COMPLEMENTAR, "
    "MC.TIPCODIGO AS TIPO_DOCTO_MEDICO_COMPLEMENTAR, E.ESPECIFICACAO, E.CD_CBO, CB.DE_CBO, "
    "CO.NOME AS CONVENIO, CO.REGISTRO_ANS, CO.CD_HOSP_CONVENIO, R.DE_RISCO, "
    "(SELECT FIRST 1 AG.OBS FROM AGENDA AG WHERE AG.CD_UNIDADE = F.CD_UNIDADE AND AG.NFICHA = F.NFICHA) AS OBS, "
    "(SELECT FIRST 1 TV.DE_TIPO_VAGA FROM AGENDA AG LEFT JOIN TIPO_VAGA TV ON TV.CD_TIPO_VAGA = AG.CD_TIPO_VAGA "
    "WHERE AG.CD_UNIDADE = F.CD_UNIDADE AND AG.NFICHA = F.NFICHA) AS DE_TIPO_VAGA, MF.DE_MOTIVO_FALTA "
    "FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO "
    "LEFT JOIN TIPOFICHA T ON T.CD_TIPOFICHA = F.CD_TIPOFICHA "
    "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN TU_CARATER_ATENDIMENTO CA ON CA.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN RUAS RU ON RU.CD_LOGRADOURO = P.CD_LOGRADOURO "
    "LEFT JOIN TIPOLOGR TL ON TL.CD_TIPOLOGR = RU.CD_TIPOLOGR "
    "LEFT JOIN REGIAO RG ON RG.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN RACA RA ON RA.CD_RACA = P.CD_RACA "
    "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
    "LEFT JOIN DOMICILIO D ON D.SEGMENTO = P.SEGMENTO AND D.AREA = P.AREA AND D.MICROAREA = P.MICROAREA "
    "AND D.FAMILIA = P.FAMILIA "
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = F.NMATRICULA AND CC.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CADMEDICO MC ON MC.CD_MEDICO = F.CD_MEDICO_COMP "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO "
    "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
    "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ";

// " AND (F.NFICHA IN (:N0, :N1 ...))" for n numbers: names only, the values are bound.
std::string CondicaoFichas(size_t n) {
  std::string s = " AND (F.NFICHA IN (";
  for (size_t i = 0; i < n; ++i) s += (i ? ", :N" : ":N") + std::to_string(i);
  return s + "))";
}

// The history query of the municipality's kind, its parameters beside.
int ConsultaHistorico(const std::string& tipo) {
  if (tipo == "E") return 24;
  if (tipo == "P") return 34;
  if (tipo == "A") return 44;
  return 4;  // "G", blank and any other value: every specialty and professional
}

void Le(TClientDataSet& destino, const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> p) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  for (auto& [nome, valor] : p) d.cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
  destino.Close();
  d.cdsGet_Data.OpenSetDataTo(destino);
  d.cdsGet_Data.Close();
}

}  // namespace

bool NumerosFichas(const std::vector<std::string>& Itens, std::vector<int64_t>& Numeros, std::string& Invalido) {
  Numeros.clear();
  for (const std::string& item : Itens) {
    std::string resto = item;
    for (char& c : resto)
      if (c == '\r' || c == '\n' || c == ';') c = ',';
    size_t ini = 0;
    while (ini <= resto.size()) {
      size_t fim = resto.find(',', ini);
      if (fim == std::string::npos) fim = resto.size();
      const std::string t = Trim(resto.substr(ini, fim - ini));
      ini = fim + 1;
      if (t.empty()) continue;
      int64_t n = 0;
      if (!TryStrToInt64(t, n)) {
        Invalido = t;
        return false;
      }
      Numeros.push_back(n);
    }
  }
  return true;
}

TdmiFichaAtendimento::TdmiFichaAtendimento(TComponent* owner) : TDataModule(owner, "dmiFichaAtendimento") {
  cdsFicAte.BeforeOpen = [](TDataSet& ds) {
    TClasse_Base::AddFields(ds);
    TClasse_Base::AddFieldsCalculated(ds, "IDADE2", ftString, 30);
  };
  // The detailed age at the sheet's date.
  cdsFicAte.OnCalcFields = [](TDataSet& ds) {
    const TField& nasc = ds.FieldByName("DATANASCIMENTO");
    const TField& data = ds.FieldByName("DATA");
    if (nasc.IsNull() || data.IsNull()) return;
    ds.FieldByName("IDADE2").SetAsString(IdadeDetalhada(DateToStr(data.AsDateTime()), DateToStr(nasc.AsDateTime())));
  };
  for (report::DataSetPipeline* p :
       {&ppFichaAtendimento, &ppUltimas, &ppMedicamentos, &ppAcompanhantes, &ppDatas, &ppCabUni})
    FichaAmbulatorial.AddPipeline(*p);
  FichaAmbulatorial.SetTemplateOriginal(ficha_ambulatorial_template());
  // The per-sheet lists follow the sheet that prints.
  FichaAmbulatorial.OnBeforePrint("detail", [this](report::HookContext& c) {
    CarregaDadosFicha(c.Field("FichaAtendimento", "CD_UNIDADE"), c.Field("FichaAtendimento", "NFICHA"));
  });
  FichaAmbulatorial.OnGetText("lblTituloFicha", [](report::HookContext& c) {
    const Variant tipo = c.Field("FichaAtendimento", "TIPOFICHA");
    c.Text = "FICHA DE ATENDIMENTO " + Utf8Upper(tipo.IsNull() ? std::string() : tipo.AsString());
  });
  FichaAmbulatorial.OnBeforePrint("lblSemHistorico", [this](report::HookContext& c) { c.Visible = cdsUltimas.Tag == 1; });
  FichaAmbulatorial.OnBeforePrint("lblSemMedicamentos",
                                  [this](report::HookContext& c) { c.Visible = cdsMedicamentos.Tag == 1; });
}

void TdmiFichaAtendimento::CopiaUnidade() {
  cdsUA.Close();
  cdsUA.SetData(dm().cdsUA.Data());
}

void TdmiFichaAtendimento::AbreFichas(const std::vector<int64_t>& Numeros) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(std::string(kImpressao) + CondicaoFichas(Numeros.size()) + " ORDER BY F.NFICHA");
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  for (size_t i = 0; i < Numeros.size(); ++i)
    d.cdsGet_Data.Params.ParamByName("N" + std::to_string(i)).SetValue(Variant(Numeros[i]));
  cdsFicAte.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsFicAte);
  d.cdsGet_Data.Close();
  Aux_NFicha = -1;
  cdsFicAte.First();
  if (!cdsFicAte.IsEmpty())
    CarregaDadosFicha(cdsFicAte.FieldByName("CD_UNIDADE").Value(), cdsFicAte.FieldByName("NFICHA").Value());
}

// History, medication, companions and sessions of one sheet; the sheet already
// loaded is not read again.
void TdmiFichaAtendimento::CarregaDadosFicha(const Variant& Unidade, const Variant& NFicha) {
  if (NFicha.IsNull()) return;
  const int nficha = NFicha.AsInt();
  if (nficha == Aux_NFicha && cdsUltimas.Active()) return;
  TClientDataSet linha(nullptr, "cdsLinhaFicha");
  Le(linha,
     "SELECT F.NMATRICULA, F.CD_ESPEC, F.CD_MEDICO, F.NFICHA_ANTERIOR FROM FICHAATENDIMENTO F "
     "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA",
     {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  const Variant nmat = linha.FieldByName("NMATRICULA").Value();
  const Variant espec = linha.FieldByName("CD_ESPEC").Value();
  const Variant medico = linha.FieldByName("CD_MEDICO").Value();
  const Variant anterior = linha.FieldByName("NFICHA_ANTERIOR").Value();

  const int tipo = ConsultaHistorico(Utf8Upper(Trim(dmVel().vTipoHistoricoFA)));
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(tipo));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(nmat);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Unidade);
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(NFicha);
  if (tipo == 24 || tipo == 44) d.cdsGet_Data.Params.ParamByName("CD_ESPEC").SetValue(espec);
  if (tipo == 34 || tipo == 44) d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetValue(medico);
  cdsUltimas.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsUltimas);
  d.cdsGet_Data.Close();
  cdsUltimas.Tag = 0;
  if (cdsUltimas.IsEmpty()) {
    Le(cdsUltimas, TFichaatendimento.Get_SQL(10), {});
    cdsUltimas.Tag = 1;
  }

  Le(cdsMedicamentos, TItens.Get_SQL(8), {{"NMATRICULA", nmat}});
  cdsMedicamentos.Tag = 0;
  if (cdsMedicamentos.IsEmpty()) {
    Le(cdsMedicamentos, TItens.Get_SQL(10), {});
    cdsMedicamentos.Tag = 1;
  }

  Le(cdsFicAco, TFichaacomp.Get_SQL(3), {{"CD_UNIDADE", Unidade}, {"NFICHA", NFicha}});
  // A sheet that continues none has no sessions.
  Le(cdsDatas,
     "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = :CD_UNIDADE "
     "AND F.NFICHA_ANTERIOR = :NFICHA_ANTERIOR ORDER BY F.DATA, F.NFICHA",
     {{"CD_UNIDADE", Unidade}, {"NFICHA_ANTERIOR", anterior}});
  Aux_NFicha = nficha;
}

bool TdmiFichaAtendimento::Imprimir() {
  std::vector<int64_t> numeros;
  std::string invalido;
  if (!NumerosFichas(Fichas, numeros, invalido)) {
    Mensagem("Número de ficha inválido: " + invalido, 2);
    return false;
  }
  if (numeros.empty()) return false;
  const int unidade = UnidadeAtualSessao();
  if (dmVel().vAtualizaHoraImpFA) {
    // The hour of the print; a failure never stops the print.
    TParams p;
    p.CreateParam("HORA").SetValue(HoraParam(Time()));
    p.CreateParam("CD_UNIDADE").SetAsInteger(unidade);
    for (size_t i = 0; i < numeros.size(); ++i) p.CreateParam("N" + std::to_string(i)).SetValue(Variant(numeros[i]));
    try {
      ExecutaSQLComErro(
          "UPDATE FICHAATENDIMENTO F SET F.HORA = :HORA WHERE (F.CD_UNIDADE = :CD_UNIDADE)" + CondicaoFichas(numeros.size()),
          p);
    } catch (const std::exception& e) {
      LogServidor(std::string("Hora da impressão da ficha: ") + e.what());
    }
  }
  AbreFichas(numeros);
  struct Fecha {
    TdmiFichaAtendimento& m;
    ~Fecha() {
      for (TClientDataSet* c : {&m.cdsFicAte, &m.cdsUltimas, &m.cdsMedicamentos, &m.cdsFicAco, &m.cdsDatas, &m.cdsUA})
        c->Close();
    }
  } fecha{*this};
  if (cdsFicAte.IsEmpty()) {
    Mensagem("Não há dados para impressão!", 2);
    return false;
  }
  const std::string layout = TextoCampo(cdsFicAte, "LAYOUT_COMUM");
  if (layout.empty()) {
    MensagemIcone("Não foi configurado um modelo de impressão para o tipo de ficha: \r\r\"" +
                      TextoCampo(cdsFicAte, "TIPOFICHA") +
                      "\"\r\rConfigure em Cadastros>Tabelas SIA-SUS>Tipos de Ficha\r\rEssa ficha não será impressa!",
                  mtInformation);
    return false;
  }
  CopiaUnidade();
  FichaAmbulatorial.CarregaTemplateOriginal();
  try {
    CarregaLayoutRelatorio(FichaAmbulatorial, layout);
  } catch (const std::exception& e) {
    // A stored layout this system cannot read: the built-in design prints.
    LogServidor("Layout " + layout + ": " + e.what());
    FichaAmbulatorial.CarregaTemplateOriginal();
  }
  FichaAmbulatorial.DeviceType = DiretoImpressora ? "Printer" : "Screen";
  // The framework tells the user why a print failed; the cached copy of the layout
  // goes so that the next print reads it again from the table.
  if (!REL().Rel_GerarRelatorioImpressao("rpt_ficha_atendimento", FichaAmbulatorial)) {
    TCacheLayout::DaSessao().Invalida(layout);
    return false;
  }
  return true;
}

void TdmiFichaAtendimento::AbreLayout(const std::string& Origem, const std::string& Titulo) {
  CopiaUnidade();
  AbreFichas({-1});
  Le(cdsUltimas, TFichaatendimento.Get_SQL(10), {});
  Le(cdsMedicamentos, TItens.Get_SQL(10), {});
  Le(cdsFicAco, TFichaacomp.Get_SQL(1), {});
  Le(cdsDatas, "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA FROM FICHAATENDIMENTO F WHERE 1 = 0", {});
  AbreGerenciadorLayout(*this, Origem, Titulo, FichaAmbulatorial, FichaAmbulatorial);
  for (TClientDataSet* c : {&cdsFicAte, &cdsUltimas, &cdsMedicamentos, &cdsFicAco, &cdsDatas, &cdsUA}) c->Close();
}

}  // namespace vel
