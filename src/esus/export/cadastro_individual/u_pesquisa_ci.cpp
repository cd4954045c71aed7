/*
 * Builds and runs the single query that lists a unit's patients for the individual registration
 * export. The statement is put together from a fixed column list, a subquery that picks one
 * posting per patient, a territory test and one condition for each filter in use. An optional
 * condition and its parameter are added under the same test in two separate places, so the two
 * must be changed together. The query runs on the session's shared cdsGet_Data, and the rows end
 * up in the caller's dataset.
 */
#include "esus/export/cadastro_individual/u_pesquisa_ci.h"

#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/cadastro_individual/u_mapeamento_ci.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// The export reads these columns by name, so a renamed or dropped one breaks it. The birth date
// comes twice, as stored and one day ahead; DTOBITO comes only one day ahead, under its own name,
// and stays null when null. A null ESUS_RESP_FAMILIA reads as 'N'.
constexpr const char* kColunas =
    "SELECT P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, P.USOMUN, "
    "P.NCARTAO, P.CD_RACA, P.RG, P.CPF, P.MAE, P.PAI, P.FLG_FLUTUANTE, P.MUNNASCTO, P.CD_MUNICIPIO, P.MICROAREA, "
    "P.ESUS_FLG_REVISADO, P.ESUS_DT_ENVIO, P.ESUS_HR_ENVIO, P.FUMANTE, P.FLG_ALCOOLISMO, P.FLG_DEP_QUIMICO, "
    "P.HIPERTENSO, P.DIABETICO, P.INSULINA, P.AVC, P.INFARTADO, P.HANSENIASE, P.TUBERCULOSE, P.ESTADO_CIVIL, "
    "P.SEGMENTO, P.AREA, P.FAMILIA, P.GESTANTE, P.CARDIACO, P.HEMODIALISE, P.FLG_DPOC, P.SMENTAL, P.FONE, "
    "P.CELULAR, P.EMAIL, P.SITUACAO_MERCADO, P.PIS, P.CD_ETNIA, P.CD_CBO_PROFISSAO, P.DEF_AUDITIVA, P.DEF_VISUAL, "
    "P.DEF_MENTAL, P.DEF_FISICA, P.DEF_OUTRA, P.FREQESCOLA, P.ESCOLARIDADE, P.OBITO, CASE WHEN P.DTOBITO IS NOT "
    "NULL THEN P.DTOBITO+1 ELSE P.DTOBITO END AS DTOBITO, P.CERTOBITO, P.ESUS_RESP_ENF, P.ESUS_RESP_OUTR, "
    "P.ESUS_RESP_NS, P.ESUS_CARD_INSUF, P.ESUS_CARD_OUTR, P.ESUS_CARD_NS, P.ESUS_RENA_INSUF, P.ESUS_RENA_OUTR, "
    "P.ESUS_RENA_NS, P.ESUS_INTERNA_ANO, P.ESUS_CAUSA_INTERNA, P.ESUS_CANCER, P.ESUS_ASMA, P.ESUS_MATERNIDADE, "
    "P.ESUS_CONSIDERA_PESO, P.ESUS_QUEM_CUIDA, P.ESUS_APELIDO, P.ESUS_CURANDEIRO, P.ESUS_ETNIA, "
    "P.ESUS_ORIENTACAO_SEXUAL, P.ESUS_GENERO, P.ESUS_MORADOR_RUA, P.ESUS_TEMPO_RUA, P.ESUS_INSTITUICAO_RUA, "
    "P.ESUS_BENEFICIO_RUA, P.ESUS_REF_FAM_RUA, P.ESUS_PARENTESCO, P.ESUS_PARENTESCO_RUA, P.ESUS_ACAMADO, "
    "P.ESUS_DOMICILIADO, P.ESUS_PLANTAS, P.ESUS_QUAL_PLANTA, P.ESUS_OUTRA_PRATICA, P.ESUS_FREQ_ALIM_RUA, "
    "P.ESUS_ALIM_REST_POP, P.ESUS_ALIM_GRUP_REL, P.ESUS_ALIM_DOA_REST, P.ESUS_ALIM_DOA_POP, P.ESUS_ALIM_OUTRO, "
    "P.ESUS_RUA_BANHO, P.ESUS_RUA_SANITARIO, P.ESUS_RUA_HIG_BUCAL, P.ESUS_CONDICAO1, P.ESUS_CONDICAO2, "
    "P.ESUS_CONDICAO3, P.ESUS_GRUPO, P.ESUS_CD_COMUNIT, P.ESUS_PLANO_PRIVADO, P.FLG_NACIONALIDADE, "
    "P.CD_NACIONALIDADE, P.DTNATURALIZACAO, P.PORTNATURA, P.DTCHEGADABRASIL, P.ENVIO, P.ESUS_SITUACAO, "
    "UPE.CD_MEDICO, UPE.INE, E.CD_CBO, M.CNS AS CNS_MEDICO, M.NOME AS MEDICO, COALESCE(P.ESUS_RESP_FAMILIA,'N') AS ESUS_RESP_FAMILIA, "
    "CAST('N' AS CHAR(1)) AS EXCLUIR FROM CADSOCIAL P ";

// A posting U of the unit on the patient's main or secondary micro-area and area.
constexpr const char* kPostagem =
    "((U.MICROAREA = P.MICROAREA) OR (U.MICROAREA = P.MICROAREA_EXC)) AND ((COALESCE(U.AREA, P.AREA) = P.AREA) OR "
    "(COALESCE(U.AREA, P.AREA_EXC) = P.AREA_EXC))";

}  // namespace

void PesquisaCI(const TFiltrosPesquisaCI& f, TClientDataSet& destino) {
  const std::string matricula = Trim(f.Matricula), agente = Trim(f.Agente);
  int64_t nmatricula = 0;
  // Checked before the shared query is touched, so a bad entry stops here with nothing run. Blank
  // means no filter on the number.
  if (!matricula.empty() && !InteiroNaFaixa(matricula, nmatricula)) throw Exception("Informe uma matrícula numérica!");
  // The one posting of each patient: the first of the ordered matching ones.
  std::string escolha = std::string("SELECT FIRST 1 U.CD_MEDICO || '|' || U.CD_ESPEC FROM UNIDADE_PROF_ESPEC U WHERE ") +
                        "U.CD_UNIDADE = :UNIDADE2 AND " + kPostagem;
  // The professional narrows the choice of posting, not the finished list. A patient with postings
  // of two professionals is therefore found under either, and his row carries the one asked for.
  if (!agente.empty()) escolha += " AND U.CD_MEDICO = CAST(:AGENTE AS VARCHAR(60))";  // any text: none matches
  // A posting on the patient's own micro-area beats one on the micro-area he left: with 03 and 05
  // in MICROAREA_EXC, 05 is used only if nothing matches 03. The two codes then settle ties, so
  // repeated searches choose alike.
  escolha += " ORDER BY CASE WHEN U.MICROAREA = P.MICROAREA THEN 0 ELSE 1 END, U.CD_MEDICO, U.CD_ESPEC";
  // The '|' keeps joined codes apart: without it 1 with 23 and 12 with 3 would look the same. This
  // join drops a patient without a posting, while the left joins keep one whose specialty or
  // professional row is missing. EXISTS tests the territory without repeating a patient for each
  // matching row.
  std::string sql = std::string(kColunas) +
                    "JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = :UNIDADE1 AND UPE.CD_MEDICO || '|' || "
                    "UPE.CD_ESPEC = (" +
                    escolha +
                    ") LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC LEFT JOIN CADMEDICO M ON M.CD_MEDICO = "
                    "UPE.CD_MEDICO WHERE (P.FLG_FLUTUANTE IS NULL OR P.FLG_FLUTUANTE <> 'T') AND EXISTS (SELECT * FROM "
                    "CADUNI_PSF WHERE (CD_UNIDADE = :UNIDADE3) AND ((SEGMENTO = P.SEGMENTO) OR (SEGMENTO = "
                    "P.SEGMENTO_EXC)) AND ((AREA = P.AREA) OR (AREA = P.AREA_EXC)))";
  // Date 0 means no bound. Either the registration date or the change date can meet it, so a
  // patient registered long ago but changed recently still passes.
  if (f.DataInicial != 0) sql += " AND ((P.DATAMATRICULA >= :DATA1A) OR (P.DT_ALTEROU >= :DATA1B))";
  if (f.DataFinal != 0) sql += " AND ((P.DATAMATRICULA <= :DATA2A) OR (P.DT_ALTEROU <= :DATA2B))";
  if (!matricula.empty()) sql += " AND (P.NMATRICULA = :NMATRICULA)";
  // A patient who moved or died has been sent once his exit went, whatever a later
  // change of his row did to the send date.
  if (f.SomenteNaoEnviados)
    sql +=
        " AND (P.ESUS_DT_ENVIO IS NULL) AND (COALESCE(P.ESUS_SITUACAO, '') NOT IN ('M', 'O') OR "
        "P.ESUS_SAIDA_ENVIADA IS DISTINCT FROM " +
        SaidaCI("P") + ")";
  sql += " ORDER BY P.NOME";

  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  TParams& p = d.cdsGet_Data.Params;
  // The unit appears in three places, each with its own parameter name, and all three must get the
  // same value.
  for (const char* u : {"UNIDADE1", "UNIDADE2", "UNIDADE3"}) p.ParamByName(u).SetValue(Variant(f.Unidade));
  // When the code becomes null the comparison holds for no posting, and the list comes out empty
  // instead of unfiltered.
  if (!agente.empty()) p.ParamByName("AGENTE").SetValue(CodigoNaColuna(agente, kTamMedico));  // null: nobody
  if (f.DataInicial != 0)
    for (const char* n : {"DATA1A", "DATA1B"}) p.ParamByName(n).SetValue(DataParam(f.DataInicial));
  if (f.DataFinal != 0)
    for (const char* n : {"DATA2A", "DATA2B"}) p.ParamByName(n).SetValue(DataParam(f.DataFinal));
  // The cast relies on the InteiroNaFaixa check above having accepted the text.
  if (!matricula.empty()) p.ParamByName("NMATRICULA").SetValue(Variant(static_cast<int>(nmatricula)));
  d.cdsGet_Data.OpenSetDataTo(destino);
}

}  // namespace vel::esus
